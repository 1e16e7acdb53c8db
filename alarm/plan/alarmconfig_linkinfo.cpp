/*
 * Edits the general data of a plan: name, time template, sound, alarm text, enable flag and
 * remarks. LoadPlan fills the widgets from a record and SavePlan writes them back, while the
 * plan's id and rules are left alone. The alarm text has two forms, with translated names in the
 * editor and numbers in the record, and ConvertExpressions translates between them on load and
 * save. The expression menu follows the text and offers the placeholders it doesn't contain yet.
 * The wizard calls CheckInput, IsNameUsed and GetTemplateIndex before it lets the user go on.
 */
#include "alarmconfig_linkinfo.h"

#include "plan_notice.h"
#include "soundtextedit.h"

#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkInfo"));
    resize(644, 484);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(120, 30, 190, 80);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(10);
    pOuter->addLayout(pGrid);
    pOuter->addStretch(1);
    const auto label = [this](const QString& text, const char* name) {
        auto* p = new QLabel(text, this);
        p->setObjectName(QLatin1String(name));
        p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return p;
    };
    m_pNameEdit = new CustomEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    m_pNameEdit->setFixedWidth(200);
    m_pTemplate = new QComboBox(this);
    m_pTemplate->setObjectName(QStringLiteral("cbxTemplate"));
    m_pTemplate->setFixedWidth(200);
    m_pTempDesc = new QTextEdit(this);
    m_pTempDesc->setObjectName(QStringLiteral("oTempDesc"));
    // Display only: OnActiveTemplate fills in the description of the chosen template.
    m_pTempDesc->setEnabled(false);
    m_pTempDesc->setFixedHeight(98);
    m_pSoundOn = new QRadioButton(tr("Enable"), this);
    m_pSoundOn->setObjectName(QStringLiteral("btnEnableSound"));
    m_pSoundOff = new QRadioButton(tr("Disable"), this);
    m_pSoundOff->setObjectName(QStringLiteral("btnDisableSound"));
    auto* pSoundRow = new QHBoxLayout;
    pSoundRow->setSpacing(20);
    pSoundRow->addWidget(m_pSoundOn);
    pSoundRow->addWidget(m_pSoundOff);
    pSoundRow->addStretch(1);
    m_pSoundText = new SoundTextEdit(this);
    m_pSoundText->setObjectName(QStringLiteral("oSoundTextEdit"));
    m_pExpression = new QPushButton(tr("Expression"), this);
    m_pExpression->setObjectName(QStringLiteral("btnExpression"));
    m_pEnable = new CustomCheck(this);
    m_pEnable->setObjectName(QStringLiteral("checkEnable"));
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("oDescEdit"));
    m_pRemarks->setFixedHeight(80);
    pGrid->addWidget(label(tr("Name"), "label_5"), 0, 0);
    pGrid->addWidget(m_pNameEdit, 0, 1, 1, 2);
    pGrid->addWidget(label(tr("Time Template"), "label"), 1, 0);
    pGrid->addWidget(m_pTemplate, 1, 1, 1, 2);
    pGrid->addWidget(m_pTempDesc, 2, 1, 1, 2);
    pGrid->addWidget(label(tr("Alarm Sound"), "label_6"), 3, 0);
    pGrid->addLayout(pSoundRow, 3, 1, 1, 2);
    pGrid->addWidget(label(tr("Alarm Content"), "label_2"), 4, 0);
    pGrid->addWidget(m_pSoundText, 4, 1);
    pGrid->addWidget(m_pExpression, 4, 2);
    pGrid->addWidget(m_pEnable, 5, 1, 1, 2);
    auto* pRemarkLabel = label(tr("Remarks"), "label_3");
    pRemarkLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    pGrid->addWidget(pRemarkLabel, 6, 0);
    pGrid->addWidget(m_pRemarks, 6, 1, 1, 2);

    m_pNameEdit->SetInputLimit(1, 64, 1);
    m_pRemarks->SetLimit(128, 0);
    m_pEnable->setText(tr("Enable Alarm Plan"));
    m_pExpression->setObjectName(QStringLiteral("btnStep"));
    // Created without a parent, like the menu below, so the destructor has to delete both.
    m_pSoundGroup = new QButtonGroup;
    m_pSoundGroup->setExclusive(true);
    m_pSoundGroup->addButton(m_pSoundOn);
    m_pSoundGroup->addButton(m_pSoundOff);
    // The keys are saved inside the alarm text, so they must keep their meaning for plans already
    // stored. The names are only shown and may differ by language.
    m_mapExpression.insert(0, tr("Organization"));
    m_mapExpression.insert(1, tr("Device"));
    m_mapExpression.insert(2, tr("Alarm Source"));
    m_mapExpression.insert(3, tr("Alarm Time"));
    m_mapExpression.insert(4, tr("Alarm Type"));
    m_pSoundText->SetExpressions(m_mapExpression.values());
    m_pSoundText->setPlaceholderText(tr("Please enter text or select expression"));
    m_pMenu = new QMenu;
    m_pExpression->setMenu(m_pMenu);
    // textChanged also fires for setText, so text set by the code updates the menu as typing does.
    connect(m_pSoundText, &QLineEdit::textChanged, this, &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(m_pMenu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    RebuildExpressionMenu();
}

// The button doesn't own its menu. It is made to let go of it before the menu is deleted, which
// works here because child widgets are destroyed after this body.
AlarmConfigLinkInfo::~AlarmConfigLinkInfo()
{
    m_pExpression->setMenu(nullptr);
    delete m_pMenu;
    delete m_pSoundGroup;
}

// Clearing first keeps a second load from listing templates twice; if the read fails, the box
// stays empty. The template's id is the item's data, which SavePlan and OnActiveTemplate read
// back.
void AlarmConfigLinkInfo::LoadTemplates()
{
    m_pTemplate->clear();
    std::list<CPlanTemplateInfo> lstTemplate;
    if (const int nRet = CServiceManager::GetInstance()->TemplateGetAll(lstTemplate)) {
        PlanNotice::WarnCode(nRet);
        return;
    }
    for (const CPlanTemplateInfo& oTpl : lstTemplate)
        m_pTemplate->addItem(QString::fromStdString(oTpl.m_strName), QVariant::fromValue<qint64>(oTpl.m_lId));
}

// Can run more than once: the wizard calls it again when the chosen template turns out to be
// deleted.
void AlarmConfigLinkInfo::LoadPlan(CAlarmPlanBean& record)
{
    LoadTemplates();
    // A second connection would run the handler twice for one choice.
    if (!m_bTemplateConnected) {
        connect(m_pTemplate, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigLinkInfo::OnActiveTemplate);
        m_bTemplateConnected = true;
    }
    m_pNameEdit->setText(QString::fromStdString(record.m_strName));
    m_pRemarks->setPlainText(QString::fromStdString(record.m_strRemark));
    m_pEnable->setChecked(record.m_lEnable != 0);
    (record.m_lSoundEnable != 0 ? m_pSoundOn : m_pSoundOff)->setChecked(true);
    QString strText = QString::fromStdString(record.m_strSoundText);
    ConvertExpressions(false, strText);
    m_pSoundText->setText(strText);
    RebuildExpressionMenu();
    // A template that is gone leaves the box without a current entry, so
    // that Next asks for one.
    m_pTemplate->setCurrentIndex(m_pTemplate->findData(QVariant::fromValue<qint64>(record.m_lTemplateId)));
    // activated is sent for a user's choice and not for setCurrentIndex, so the description has to
    // be filled in by hand here.
    OnActiveTemplate();
}

void AlarmConfigLinkInfo::SavePlan(CAlarmPlanBean& record)
{
    record.m_lSoundEnable = m_pSoundOn->isChecked() ? 1 : 0;
    record.m_lEnable = m_pEnable->isChecked() ? 1 : 0;
    // 0 stands for no choice; the item's id is stored, not its position in the box.
    record.m_lTemplateId = m_pTemplate->currentIndex() >= 0 ? m_pTemplate->currentData().toLongLong() : 0;
    // Trimmed as in IsNameUsed, so the name that was checked is the one that gets stored.
    record.m_strName = m_pNameEdit->text().trimmed().toStdString();
    record.m_strRemark = m_pRemarks->GetText().toStdString();
    QString strText = m_pSoundText->text();
    ConvertExpressions(true, strText);
    record.m_strSoundText = strText.toStdString();
}

bool AlarmConfigLinkInfo::CheckInput()
{
    // A name of blanks alone counts as empty.
    if (m_pNameEdit->text().trimmed().isEmpty()) {
        PlanNotice::Warn(tr("Please enter alarm plan name."));
        return false;
    }
    return true;
}

// Any nonzero code counts as used, including a failed call, so the wizard doesn't advance on a
// name it couldn't check. The warning is already shown here; callers need none of their own.
bool AlarmConfigLinkInfo::IsNameUsed(qint64 lPlanId)
{
    CAlarmPlanInfo oInfo;
    oInfo.m_lPlanId = lPlanId;
    oInfo.m_strName = m_pNameEdit->text().trimmed().toStdString();
    if (const int nRet = CServiceManager::GetInstance()->CheckAlarmNameExit(oInfo)) {
        PlanNotice::WarnCode(nRet);
        return true;
    }
    return false;
}

int AlarmConfigLinkInfo::GetTemplateIndex() const
{
    return m_pTemplate->currentIndex();
}

// Leaves the index at -1, the value for which Next asks the user to choose a template.
void AlarmConfigLinkInfo::ClearTemplate()
{
    m_pTemplate->setCurrentIndex(-1);
}

// Swaps every known placeholder, so "${Device} offline" is stored as "${1} offline" and turned
// back on load, in whatever language the names then have. Unknown placeholders such as "${9}" pass
// through unchanged. As only the text decides, a "${1}" typed by hand is shown as "${Device}"
// after loading.
void AlarmConfigLinkInfo::ConvertExpressions(bool bToStored, QString& text) const
{
    for (auto it = m_mapExpression.constBegin(); it != m_mapExpression.constEnd(); ++it) {
        const QString strShown = QStringLiteral("${") + it.value() + QLatin1Char('}');
        const QString strStored = QStringLiteral("${%1}").arg(it.key());
        if (bToStored)
            text.replace(strShown, strStored);
        else
            text.replace(strStored, strShown);
    }
}

// Offers just the placeholders missing from the text; one that is deleted from the text comes back
// into the menu. Clearing the menu deletes its old actions, so no pointer to one may be kept
// across this call.
void AlarmConfigLinkInfo::RebuildExpressionMenu()
{
    m_pMenu->clear();
    const QString strText = m_pSoundText->text();
    for (const QString& strName : m_mapExpression) {
        const QString token = QStringLiteral("${") + strName + QLatin1Char('}');
        if (!strText.contains(token))
            m_pMenu->addAction(token);
    }
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    RebuildExpressionMenu();
}

void AlarmConfigLinkInfo::OnTriggered(QAction* action)
{
    if (!action) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "alarmconfig_linkinfo", __LINE__, QStringLiteral("action is null"));
        return;
    }
    const QString strText = m_pSoundText->text();
    const int nCursor = m_pSoundText->cursorPosition();
    // Inserts at the cursor: "ab|cd" becomes "ab${Device}cd", and anything past 128 characters is
    // cut from the end. The action's text is read before setText, whose textChanged rebuilds the
    // menu and may delete the action, so action must not be used after this line.
    m_pSoundText->setText((strText.left(nCursor) + action->text() + strText.mid(nCursor)).left(128));
    m_pSoundText->end(false);
}

// Runs on a user's choice and at the end of LoadPlan. Without a current entry there is no id to
// look up, and if the lookup fails the description is left as it was.
void AlarmConfigLinkInfo::OnActiveTemplate()
{
    if (m_pTemplate->currentIndex() < 0)
        return;
    CPlanTemplateInfo oTpl;
    if (CServiceManager::GetInstance()->TempGetInfo(m_pTemplate->currentData().toLongLong(), oTpl) == 0)
        m_pTempDesc->setPlainText(QString::fromStdString(oTpl.m_strDesc));
}
