/*
 * Lets the operator edit a private copy of a sequence, m_patrolInfo, and sends it to the service
 * on OK. ShowPatrolInfo moves the record into the widgets, and SavePatrolInfo collects it again
 * after the checks have passed. The steps live in PatrolList in between, so the vecRes of
 * m_patrolInfo is out of date while the dialog is being used. m_bAdd decides between adding and
 * modifying, and m_capability limits the number of steps for both ways of picking channels.
 */
#include "patrol_dlg.h"

#include "patrol_chnpanel.h"
#include "patrol_list.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Asks the service at the time of the call, whereas m_capability holds what was read when the
// dialog was built.
bool patrolDlgAutoStream()
{
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    return oCap.bAutoStream != 0;
}

} // namespace

PatrolDlg::PatrolDlg(const CPatrolBean* pBean, QWidget* parent) : DialogEx(parent)
{
    // The form.
    resize(1224, 700);
    setWindowTitle(tr("Sequence Resource Info"));
    SetTitle(windowTitle());
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(20);
    pMain->setContentsMargins(9, 40, 9, 9);

    auto* pRow1 = new QHBoxLayout;
    pRow1->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setMinimumWidth(280);
    pRow1->addWidget(oNameEdit);
    pRow1->addWidget(new QLabel(tr("Interval(s)"), this));
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    oInterval->setFixedWidth(80);
    pRow1->addWidget(oInterval);
    pRow1->addStretch();
    pMain->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout;
    pRow2->setSpacing(10);
    frame = new QFrame(this);
    frame->setMinimumWidth(280);
    frame->setMaximumWidth(330);
    auto* pFrameLayout = new QVBoxLayout(frame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(1, 1, 1, 1);
    btnVideoChannel = new QPushButton(tr("Video Channel"), frame);
    pFrameLayout->addWidget(btnVideoChannel);
    oChn = new PatrolChnPanel(frame);
    oChn->setObjectName(QStringLiteral("oChn"));
    pFrameLayout->addWidget(oChn);
    pRow2->addWidget(frame);
    auto* pAddCol = new QVBoxLayout;
    pAddCol->addStretch();
    btnAdd = new QPushButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setIconSize(QSize(60, 24));
    pAddCol->addWidget(btnAdd);
    pAddCol->addStretch();
    pRow2->addLayout(pAddCol);
    oList = new PatrolList(this);
    oList->setMinimumWidth(300);
    pRow2->addWidget(oList, 1);
    pMain->addLayout(pRow2, 1);

    frame_2 = new QFrame(this);
    frame_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pRemarks = new QHBoxLayout(frame_2);
    auto* pLabelCol = new QVBoxLayout;
    pLabelCol->addWidget(new QLabel(tr("Remarks"), frame_2));
    pLabelCol->addStretch();
    pRemarks->addLayout(pLabelCol);
    oDescEdit = new MulitLineEdit(frame_2);
    oDescEdit->setFixedHeight(60);
    pRemarks->addWidget(oDescEdit);
    pMain->addWidget(frame_2);

    auto* pRow4 = new QHBoxLayout;
    pRow4->addStretch();
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pRow4->addWidget(btnOK);
    pRow4->addWidget(btnCancel);
    pMain->addLayout(pRow4);
    // The slots are connected by hand, so the object names changed further down have no effect on
    // them.
    connect(btnOK, &QPushButton::clicked, this, &PatrolDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &PatrolDlg::on_btnCancel_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolDlg::on_btnAdd_clicked);

    // 1. Limits.
    oDescEdit->SetLimit(128, 0);
    oInterval->SetNumRange(300, 5, nullptr);
    oNameEdit->SetInputLimit(1, 64, 1);
    // 2.
    oList->SetEditMode(true);
    // 3. Style names.
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    frame_2->setFrameShape(QFrame::NoFrame);
    // Replaces the name set while the form was built. From here on a lookup by object name finds
    // "btnStep1" and "btnOk", not "btnAdd" and "btnOK".
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnVideoChannel->setObjectName(QStringLiteral("PanelCtrl"));
    TxtRc::SetDefaultButton(btnOK);
    // 4.
    if (pBean) {
        m_bAdd = false;
        // Taken as a copy, so the caller's record stays as it was when the dialog is cancelled,
        // and it need not outlive the constructor.
        m_patrolInfo = *pBean;
    }
    // 5.
    connect(oChn, &PatrolChnPanel::dbclick_item, this, &PatrolDlg::on_DbClickTreeItemButton);
    // 6.
    CVideoWallInfo oWall;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, m_capability);
    // 7.
    ShowPatrolInfo();
}

PatrolDlg::~PatrolDlg() = default;

void PatrolDlg::ShowPatrolInfo()
{
    oNameEdit->setText(QString::fromStdString(m_patrolInfo.strName));
    oDescEdit->setPlainText(QString::fromStdString(m_patrolInfo.strDesc));
    // A record without an interval shows the one it gets when saved.
    oInterval->setText(QString::number(m_patrolInfo.nInterval > 0 ? m_patrolInfo.nInterval : 5));
    // The list may show other values than the stored ones, because it resolves streams and presets
    // while loading. OK then saves what the list shows, even if the operator touched no row.
    oList->SetPatrolRes(m_patrolInfo.vecRes);
}

// Returns false when the list refuses a row without a stream type. Name, remarks and interval have
// already been written to m_patrolInfo by then; the next OK overwrites them.
bool PatrolDlg::SavePatrolInfo()
{
    // Surrounding blanks are no part of a name.
    m_patrolInfo.strName = oNameEdit->text().trimmed().toStdString();
    m_patrolInfo.strDesc = oDescEdit->toPlainText().toStdString();
    // Empty text and text that is no number read as 0, so they end up as 5 like a typed "0". The
    // edit is changed too, so the operator sees the value that is stored.
    if (oInterval->text().toInt() <= 0)
        oInterval->setText(QStringLiteral("5"));
    m_patrolInfo.nInterval = oInterval->text().toInt();
    return oList->GetPatrolRes(m_patrolInfo.vecRes);
}

bool PatrolDlg::CheckStream()
{
    return oList->CheckSupportStream();
}

// The service is called only after the entries, the streams, the name and the rows have passed in
// turn. Each early return leaves the dialog open with the input in place, and accept() is reached
// only on a return code of 0.
void PatrolDlg::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    if (!CheckStream())
        return;
    if (oNameEdit->text().trimmed().isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter sequence resource name."));
        return;
    }
    if (!SavePatrolInfo())
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = m_bAdd ? pSvc->PatrolAddElement(m_patrolInfo) : pSvc->PatrolModifyElement(m_patrolInfo);
    if (nRet != 0) {
        // An add that failed must not keep an id a later retry would modify.
        if (m_bAdd)
            m_patrolInfo.lId = -1;
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}

void PatrolDlg::on_btnAdd_clicked()
{
    QList<qint64> lstChecked;
    // When the panel gives no ids, the method ends before UncheckAll, so the check marks stay.
    if (!oChn->GetCheckedChnIds(lstChecked, true, true))
        return;
    QList<qint64> lstRows;
    oList->GetChnIds(lstRows);
    int nCount = lstRows.size();
    const int nMax = m_capability.nMaxPatrolChn;
    const bool bAuto = patrolDlgAutoStream();
    for (qint64 lChnId : lstChecked) {
        // Counted before the step is added. With a limit of 16, 14 rows and 5 checked channels,
        // counts 15 and 16 are added and 17 brings the message and ends the loop. The count
        // follows the attempts: a channel that AddPatrolRes leaves out still uses up a place.
        // Channels already in the list are not filtered, so one can fill several steps.
        ++nCount;
        if (nCount > nMax) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 video channels are allowed.").arg(nMax));
            break;
        }
        CPatrolRes oRes;
        oRes.lChnId = lChnId;
        oRes.nStream = bAuto ? STREAM_TYPE_AUTO : STREAM_TYPE_SUB;
        oList->AddPatrolRes(oRes);
    }
    // Also reached when the limit ended the loop, so the channels that found no place lose their
    // check marks too.
    oChn->UncheckAll();
}

void PatrolDlg::on_DbClickTreeItemButton(CHN_ID lChnId)
{
    QList<qint64> lstRows;
    oList->GetChnIds(lstRows);
    // Tested before adding, hence ">=" where the button's loop has ">" after its increment: with a
    // limit of 16, both allow the sixteenth step and refuse the seventeenth.
    if (lstRows.size() >= m_capability.nMaxPatrolChn) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 video channels are allowed.").arg(m_capability.nMaxPatrolChn));
        return;
    }
    CPatrolRes oRes;
    oRes.lChnId = lChnId;
    oList->AddPatrolRes(oRes);
}
