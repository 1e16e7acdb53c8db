/*
 * Builds a form in the constructor, fills it when one of the three setters runs, and writes the
 * entry back through the service on OK. The kind given at construction picks the range, the
 * duplicate check, the member record and the service call, so the setter that is called must be
 * the one for that kind. OK tests the entry in a fixed order: empty, range, duplicate, then save.
 * A member record is replaced only after the service has returned 0, so until then it holds the
 * values last known to be saved.
 */
#include "chnlres_edit.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/user_rights.h"
#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/pasteguard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

// The kind is set in the initialiser list because the tooltip and the rights check below already
// depend on it. Name, number and stream box have no content until a setter has run.
ChnlResEdit::ChnlResEdit(int nKind, QWidget* parent, int nStream) : DialogEx(parent), m_nKind(nKind)
{
    setObjectName(QStringLiteral("ChnlResEdit"));
    resize(353, 182);
    SetTitle(tr("Edit ID"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(15);
    pLayout->setContentsMargins(9, 40, 9, 9);

    auto* pGrid = new QGridLayout();
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setVerticalSpacing(5);
    pGrid->setContentsMargins(10, 0, 25, 0);
    m_pLabel = new QLabel(tr("Signal Source"), this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    auto* pLabelId = new QLabel(tr("ID"), this);
    pLabelId->setObjectName(QStringLiteral("label_2"));
    m_pLabelStream = new QLabel(tr("Stream Type"), this);
    m_pLabelStream->setObjectName(QStringLiteral("label_3"));

    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("lineEdit"));
    // QLineEdit also cuts text set by code, so a longer name is shown, and returned by GetResName,
    // with its first 20 characters only. Saving is not affected: on_btnOK_clicked never reads the
    // name from this field.
    m_pNameEdit->setMaxLength(20);
    PasteGuard::Install(m_pNameEdit);
    m_pNameEdit->setEnabled(false);
    m_pIdEdit = new QLineEdit(this);
    m_pIdEdit->setObjectName(QStringLiteral("lineEdit_2"));
    // Digits only; the range is checked on OK, where the operator is told.
    m_pIdEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), m_pIdEdit));
    m_pIdEdit->setToolTip(tr("%1 to %2").arg(MinResId(m_nKind)).arg(MaxResId(m_nKind)));
    for (QLineEdit* pEdit : {m_pNameEdit, m_pIdEdit}) {
        pEdit->setFixedWidth(160);
        pEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pStreamCombo = new QComboBox(this);
    m_pStreamCombo->setObjectName(QStringLiteral("comboBox"));
    m_pStreamCombo->setView(new QListView(m_pStreamCombo));

    pGrid->addWidget(m_pLabel, 0, 0);
    pGrid->addWidget(m_pNameEdit, 0, 1);
    pGrid->addWidget(pLabelId, 1, 0);
    pGrid->addWidget(m_pIdEdit, 1, 1);
    pGrid->addWidget(m_pLabelStream, 2, 0);
    pGrid->addWidget(m_pStreamCombo, 2, 1);
    pLayout->addLayout(pGrid);

    auto* pButtons = new QHBoxLayout();
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* pBtn : {m_pBtnOk, m_pBtnCancel}) {
        pBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pButtons->addWidget(pBtn);
    }
    pLayout->addLayout(pButtons);
    // Connected by hand. Running connectSlotsByName as well would connect Cancel twice, since its
    // object name matches on_btnCancel_clicked.
    connect(m_pBtnOk, &QPushButton::clicked, this, &ChnlResEdit::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &ChnlResEdit::on_btnCancel_clicked);
    // The style sheet's name for the OK button.
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    // The keys are spelled exactly like the service functions that on_btnOK_clicked calls for each
    // kind.
    UserRights::Guard(m_pBtnOk, m_nKind == kKindChannel ? "ChnlResModifyElement"
                                : m_nKind == kKindWall  ? "WallResModifylement"
                                                        : "PatrolResModifylement");

    SetCanMaximize(false);
    TxtRc::SetDefaultButton(m_pBtnOk);
    m_pStreamCombo->setCurrentIndex(nStream);
}

ChnlResEdit::~ChnlResEdit() = default;

// The copies must be in place before LoadResInfo, which reads the members. The list may include
// the record itself, as the duplicate check lets the record's own number through.
void ChnlResEdit::SetChnlInfo(const CChnlOrderInfo& oInfo, const QList<CChnlOrderInfo>& lstInfo)
{
    m_oChnlInfo = oInfo;
    m_lstChnlInfo = lstInfo;
    LoadResInfo();
}

void ChnlResEdit::SetWallInfo(const CVideoWallInfo& oWall, const QList<CVideoWallInfo>& lstWall)
{
    m_oWallInfo = oWall;
    m_lstWallInfo = lstWall;
    LoadResInfo();
}

void ChnlResEdit::SetPatrolInfo(const CPatrolBean& oPatrol, const QList<CPatrolBean>& lstPatrol)
{
    m_oPatrolInfo = oPatrol;
    m_lstPatrolInfo = lstPatrol;
    LoadResInfo();
}

QString ChnlResEdit::GetResName() const
{
    return m_pNameEdit->text();
}

void ChnlResEdit::SetResName(const QString& strName)
{
    m_pNameEdit->setText(strName);
}

quint64 ChnlResEdit::MinResId(int nKind)
{
    return nKind == kKindChannel ? 1 : 0;
}

// These limits also keep the casts in on_btnOK_clicked lossless: 4294967295 is the largest
// quint32, and 65535 fits an int.
quint64 ChnlResEdit::MaxResId(int nKind)
{
    return nKind == kKindChannel ? 4294967295ULL : 65535ULL;
}

// The output is zeroed first, so a refused entry leaves 0 behind. Ten digits cannot overflow 64
// bits, which leaves the refusal of large values to the range test: for a channel "4294967296"
// passes the pattern but is one above the maximum. Leading zeros are accepted, so "007" gives 7.
bool ChnlResEdit::ParseResId(int nKind, const QString& strText, quint64& ulValue)
{
    ulValue = 0;
    static const QRegularExpression s_reDigits(QStringLiteral("^[0-9]{1,10}$"));
    if (!s_reDigits.match(strText).hasMatch())
        return false;
    bool bOk = false;
    const quint64 ulRead = strText.toULongLong(&bOk);
    if (!bOk || ulRead < MinResId(nKind) || ulRead > MaxResId(nKind))
        return false;
    ulValue = ulRead;
    return true;
}

void ChnlResEdit::LoadResInfo()
{
    if (m_nKind == kKindChannel) {
        CChannelBean oChn;
        // The record carries only the channel id, so the name is asked from the service. If that
        // fails the name stays blank and the channel is treated as no local input, which means
        // that all three streams are offered.
        const bool bFound = CServiceManager::GetInstance()->GetChnInfo(m_oChnlInfo.nChnId, oChn) == 0;
        m_pNameEdit->setText(bFound ? QString::fromStdString(oChn.strName) : QString());
        m_pStreamCombo->clear();
        m_pStreamCombo->addItem(tr("Main Stream"), STREAM_TYPE_MAIN);
        m_pStreamCombo->addItem(tr("Sub Stream"), STREAM_TYPE_SUB);
        const bool bLocalInput = bFound && (oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2
                                            || oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT);
        if (!bLocalInput)
            m_pStreamCombo->addItem(tr("Third Stream"), STREAM_TYPE_THIRD);
        m_pIdEdit->setText(QString::number(m_oChnlInfo.nResId));
        // The record's stream number is used as a position, so the items must be added in the
        // order main, sub, third. A local input has two items: stream 1 is selected, while stream
        // 2 is not below the count of 2 and leaves the box without a selection.
        m_pStreamCombo->setCurrentIndex(m_oChnlInfo.nStream < m_pStreamCombo->count() ? m_oChnlInfo.nStream : -1);
        m_pLabel->setText(tr("Signal Source"));
        m_pLabelStream->show();
        m_pStreamCombo->show();
        return;
    }
    // From here on every kind that is not a wall is shown as a sequence.
    const bool bWall = m_nKind == kKindWall;
    m_pNameEdit->setText(QString::fromStdString(bWall ? m_oWallInfo.strName : m_oPatrolInfo.strName));
    m_pIdEdit->setText(QString::number(bWall ? m_oWallInfo.nResId : m_oPatrolInfo.nResId));
    m_pLabelStream->hide();
    m_pStreamCombo->hide();
    m_pLabel->setText(bWall ? tr("Video Wall") : tr("Sequence Resource"));
}

// The record's own number is let through first, so that the stream alone can be changed. With own
// number 5 and a list of 5 and 7, entering 5 or 8 passes and 7 is refused.
bool ChnlResEdit::IsChnlResIdExist(quint64 ulResId) const
{
    if (ulResId == m_oChnlInfo.nResId)
        return false;
    for (const CChnlOrderInfo& oInfo : m_lstChnlInfo) {
        if (oInfo.nResId == ulResId)
            return true;
    }
    return false;
}

bool ChnlResEdit::IsWallResIdExist(quint64 ulResId) const
{
    // 0 stands for no number, so several walls may carry it at once. The casts bring the signed
    // field to the type of the entry; a negative value would become far larger than 65535 and
    // match nothing.
    if (ulResId == static_cast<quint64>(m_oWallInfo.nResId) || ulResId == 0)
        return false;
    for (const CVideoWallInfo& oWall : m_lstWallInfo) {
        if (static_cast<quint64>(oWall.nResId) == ulResId)
            return true;
    }
    return false;
}

bool ChnlResEdit::IsPatrolResIdExist(quint64 ulResId) const
{
    if (ulResId == static_cast<quint64>(m_oPatrolInfo.nResId) || ulResId == 0)
        return false;
    for (const CPatrolBean& oPatrol : m_lstPatrolInfo) {
        if (static_cast<quint64>(oPatrol.nResId) == ulResId)
            return true;
    }
    return false;
}

void ChnlResEdit::ShowNotice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

void ChnlResEdit::on_btnOK_clicked()
{
    const QString strText = m_pIdEdit->text().trimmed();
    if (strText.isEmpty()) {
        ShowNotice(PopMsg::Kind::Info, tr("The Resource ID cannot be empty."));
        return;
    }
    quint64 ulResId = 0;
    if (!ParseResId(m_nKind, strText, ulResId)) {
        ShowNotice(PopMsg::Kind::Info, tr("The ID must be a number from %1 to %2.").arg(MinResId(m_nKind)).arg(MaxResId(m_nKind)));
        return;
    }
    bool bExists = false;
    switch (m_nKind) {
    case kKindChannel: bExists = IsChnlResIdExist(ulResId); break;
    case kKindWall: bExists = IsWallResIdExist(ulResId); break;
    case kKindPatrol: bExists = IsPatrolResIdExist(ulResId); break;
    // An unknown kind closes the dialog as accepted without saving anything.
    default: accept(); return;
    }
    if (bExists) {
        ShowNotice(PopMsg::Kind::Info, tr("The ID already exists."));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nResult = 0;
    if (m_nKind == kKindChannel) {
        // The change is made on a copy, so that after a failed save m_oChnlInfo still holds the
        // old number, which the duplicate check of the next try treats as the record's own.
        CChnlOrderInfo oChanged = m_oChnlInfo;
        oChanged.nResId = static_cast<quint32>(ulResId);
        // Without a selected item the data is invalid and stream 0 is saved.
        const QVariant vStream = m_pStreamCombo->currentData();
        oChanged.nStream = vStream.isValid() ? vStream.toInt() : 0;
        nResult = pSvc->ChnlResModifyElement(oChanged);
        if (nResult == 0)
            m_oChnlInfo = oChanged;
    } else if (m_nKind == kKindWall) {
        CVideoWallInfo oChanged = m_oWallInfo;
        oChanged.nResId = static_cast<int>(ulResId);
        nResult = pSvc->WallResModifylement(oChanged);
        if (nResult == 0)
            m_oWallInfo = oChanged;
    } else {
        CPatrolBean oChanged = m_oPatrolInfo;
        oChanged.nResId = static_cast<int>(ulResId);
        nResult = pSvc->PatrolResModifylement(oChanged);
        if (nResult == 0)
            m_oPatrolInfo = oChanged;
    }
    if (nResult != 0) {
        // The entry stays for another try.
        ShowNotice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nResult));
        return;
    }
    accept();
}

void ChnlResEdit::on_btnCancel_clicked()
{
    reject();
}
