/*
 * Keeps the settings twice, m_lstLoaded as the device reported them and m_lstParam with the edits,
 * and shows one entry of the second at a time. m_lShown names that entry. Switching inputs,
 * comparing and saving all begin with ReadForm, which moves the widgets' contents into the entry
 * shown, so the lists are up to date before anything is decided from them.
 */
#include "alarm_input.h"

#include "widgets/inputs/customedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace {

// Compares just the four fields that the form edits; callers have already paired the two entries
// by lInputId.
bool sameSettings(const tagAlarmInputParam& a, const tagAlarmInputParam& b)
{
    return a.nEnable == b.nEnable && a.nContactMode == b.nContactMode && a.strName == b.strName
           && a.strAlarmId == b.strAlarmId;
}

} // namespace

AlarmInput::AlarmInput(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmInput"));
    resize(297, 193);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    auto* pRows = new QVBoxLayout;
    pRow->addLayout(pRows);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    pOuter->addStretch(1);
    auto addRow = [&](const QString& strLabel, QWidget* pField) {
        auto* pLine = new QHBoxLayout;
        auto* pLabel = new QLabel(strLabel, this);
        pLabel->setFixedWidth(100);
        pLine->addWidget(pLabel);
        pField->setFixedWidth(140);
        pLine->addWidget(pField);
        pRows->addLayout(pLine);
    };
    m_pSwitchInIdCombo = new QComboBox(this);
    m_pSwitchInIdCombo->setObjectName(QStringLiteral("oSwitchInIdCombo"));
    m_pAlarmNameEdit = new CustomEdit(this);
    m_pAlarmNameEdit->setObjectName(QStringLiteral("oAlarmNameEdit"));
    m_pAlarmIdEdit = new CustomEdit(this);
    m_pAlarmIdEdit->setObjectName(QStringLiteral("oAlarmIdEdit"));
    m_pStatusCombo = new QComboBox(this);
    m_pStatusCombo->setObjectName(QStringLiteral("oStatusCombo"));
    m_pEnableCheck = new QCheckBox(tr("Enable Alarm Input"), this);
    m_pEnableCheck->setObjectName(QStringLiteral("oEnableCheck"));
    m_pEnableCheck->setMinimumWidth(140);
    addRow(tr("Select Alarm"), m_pSwitchInIdCombo);
    addRow(tr("Alarm Name"), m_pAlarmNameEdit);
    addRow(tr("Alarm ID"), m_pAlarmIdEdit);
    addRow(tr("Status"), m_pStatusCombo);
    auto* pLine = new QHBoxLayout;
    // Puts the check box under the fields: the label width of 100 plus the gap that the other rows
    // have after their label.
    pLine->addSpacing(100 + pLine->spacing());
    pLine->addWidget(m_pEnableCheck);
    pRows->addLayout(pLine);

    m_pAlarmNameEdit->SetInputLimit(6, 20, 1);
    m_pAlarmIdEdit->SetInputLimit(1, 20, 1);
    m_pStatusCombo->setView(new QListView(this));
    m_pSwitchInIdCombo->setView(new QListView(this));
    InitStatusCombo();
    connect(m_pSwitchInIdCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmInput::changeBySwitchId);
}

AlarmInput::~AlarmInput() = default;

// The item data 1 and 2 are the nContactMode values that ShowParam looks up and ReadForm writes
// back; the texts are for display only.
void AlarmInput::InitStatusCombo()
{
    m_pStatusCombo->clear();
    m_pStatusCombo->addItem(tr("N.O."), 1);
    m_pStatusCombo->addItem(tr("N.C."), 2);
}

// The pointer leads into the list itself, so a write through it changes the entry; it is good
// until the list is cleared or assigned.
tagAlarmInputParam* AlarmInput::Find(std::list<tagAlarmInputParam>& lst, qint64 lInputId)
{
    for (tagAlarmInputParam& p : lst) {
        if (p.lInputId == lInputId)
            return &p;
    }
    return nullptr;
}

int AlarmInput::LoadConfig(int nDevId)
{
    m_lstParam.clear();
    m_lstLoaded.clear();
    // Must be reset before changeBySwitchId below. That starts with ReadForm, and a leftover id 0
    // would put the old device's text into the new device's entry 0.
    m_lShown = -1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CResourceBean> lstInput;
    const int nRet = pSvc->DevGetSwitchInList(qint64(nDevId), lstInput);
    // Sent before the code is looked at, so the receiver also hears of a failed query or an empty
    // list.
    emit showInputNumberSig(lstInput);
    if (nRet != 0)
        return nRet;
    if (lstInput.empty())
        return 1;
    {
        // Clearing and refilling would run changeBySwitchId while the lists are still empty; it is
        // called once by hand at the end instead.
        const QSignalBlocker blocker(m_pSwitchInIdCombo);
        m_pSwitchInIdCombo->clear();
        // The label counts from 1 and the item data from 0: lId 0 reads "Alarm Input 1".
        for (const CResourceBean& oIn : lstInput)
            m_pSwitchInIdCombo->addItem(tr("Alarm Input %1").arg(oIn.lId + 1), oIn.lId);
        m_pSwitchInIdCombo->setCurrentIndex(0);
    }
    std::list<tagAlarmInputParam> lstParam;
    if (int nCode = pSvc->DevGetAlarmInputConfig(qint64(nDevId), lstParam))
        return nCode;
    if (lstParam.empty())
        return 1;
    m_lstLoaded = lstParam;
    m_lstParam = lstParam;
    changeBySwitchId();
    return 0;
}

void AlarmInput::ReadForm()
{
    tagAlarmInputParam* pParam = Find(m_lstParam, m_lShown);
    if (!pParam)
        return;
    pParam->nEnable = m_pEnableCheck->isChecked() ? 1 : 0;
    pParam->strAlarmId = m_pAlarmIdEdit->text().toStdString();
    pParam->strName = m_pAlarmNameEdit->text().toStdString();
    // An unknown stored contact mode shows no item and is kept.
    if (m_pStatusCombo->currentIndex() >= 0)
        pParam->nContactMode = m_pStatusCombo->currentData().toInt();
}

void AlarmInput::ShowParam(const tagAlarmInputParam& oParam)
{
    m_pEnableCheck->setChecked(oParam.nEnable != 0);
    m_pAlarmIdEdit->setText(QString::fromStdString(oParam.strAlarmId));
    m_pAlarmNameEdit->setText(QString::fromStdString(oParam.strName));
    m_pStatusCombo->setCurrentIndex(m_pStatusCombo->findData(oParam.nContactMode));
}

// The combo box already stands on the new input while m_lShown still names the old one. Going from
// id 0 to id 1, ReadForm fills entry 0, and only then does m_lShown become 1.
void AlarmInput::changeBySwitchId()
{
    // The edits of the input shown stay with that input.
    ReadForm();
    const QVariant varId = m_pSwitchInIdCombo->currentData();
    tagAlarmInputParam* pParam = varId.isValid() ? Find(m_lstParam, varId.toLongLong()) : nullptr;
    if (!pParam) {
        // With no entry shown, ReadForm finds nothing to write to and the text left in the form
        // goes nowhere.
        m_lShown = -1;
        return;
    }
    m_lShown = pParam->lInputId;
    ShowParam(*pParam);
}

bool AlarmInput::IsModified()
{
    ReadForm();
    for (const tagAlarmInputParam& p : m_lstParam) {
        const tagAlarmInputParam* pLoaded = Find(m_lstLoaded, p.lInputId);
        if (!pLoaded || !sameSettings(p, *pLoaded))
            return true;
    }
    return false;
}

int AlarmInput::SaveConfig(int nDevId)
{
    ReadForm();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (tagAlarmInputParam& p : m_lstParam) {
        tagAlarmInputParam* pLoaded = Find(m_lstLoaded, p.lInputId);
        if (pLoaded && sameSettings(p, *pLoaded))
            continue;
        // The service gets a copy, so p keeps what the form gave it.
        tagAlarmInputParam oSend = p;
        if (int nRet = pSvc->DevSetAlarmInputConfig(qint64(nDevId), oSend))
            return nRet;
        // Updated after each success, so a repeated save skips what is stored: if inputs 0, 1 and
        // 2 changed and 1 fails, the next save sends 1 and 2.
        if (pLoaded)
            *pLoaded = p;
    }
    return 0;
}
