/*
 * Shows the recording schedule of the camera selected in the tree and lets the operator change,
 * store and copy it. m_oPlan holds the state last read or stored, m_oEditPlan the edited one. The
 * schedule itself is edited inside m_pEdit, so GetPlan has to bring it into m_oEditPlan before
 * that is compared or sent. A change of selection goes through LoadCamera, which first offers to
 * save, then locks and empties the page, and unlocks it only as far as the camera's answer allows.
 * Copies run as service tasks and report back through m_pCopyWatch.
 */
#include "recplan_form.h"

#include "recplan_chnpanel.h"
#include "recplan_copywatch.h"
#include "recplan_copyto.h"
#include "recplan_edit.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "widgets/buttons/customcheck.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

RecPlanForm::RecPlanForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("RecPlanForm"));
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setHandleWidth(3);
    pOuter->addWidget(pSplitter);

    auto* pLeft = new QFrame(pSplitter);
    pLeft->setMinimumWidth(150);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pCaption = new QLabel(tr("Camera"), pLeft);
    pCaption->setFixedHeight(25);
    pCaption->setAlignment(Qt::AlignCenter);
    pLeftLayout->addWidget(pCaption);
    m_pTree = new RecPlanChnPanel(pLeft);
    m_pTree->setObjectName(QStringLiteral("groupPanelWidget"));
    pLeftLayout->addWidget(m_pTree);

    auto* pRight = new QFrame(pSplitter);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(10, 0, 0, 0);
    auto* pBar = new QFrame(pRight);
    pBar->setObjectName(QStringLiteral("s2lBotTopFrame"));
    pBar->setFixedHeight(40);
    auto* pBarLayout = new QHBoxLayout(pBar);
    m_pOpenCheck = new CustomCheck(pBar);
    m_pOpenCheck->setObjectName(QStringLiteral("openCheckBox"));
    m_pOpenCheck->setText(tr("Enable"));
    pBarLayout->addWidget(m_pOpenCheck);
    m_pStorageBtn = new QPushButton(tr("Storage Capacity"), pBar);
    m_pStorageBtn->setObjectName(QStringLiteral("localStorageBtn"));
    pBarLayout->addWidget(m_pStorageBtn);
    pBarLayout->addStretch();
    pRightLayout->addWidget(pBar);
    auto* pLine = new QFrame(pRight);
    pLine->setObjectName(QStringLiteral("line_2"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pRightLayout->addWidget(pLine);
    m_pEdit = new RecPlanEdit(pRight);
    m_pEdit->setObjectName(QStringLiteral("oLocalPlan"));
    pRightLayout->addWidget(m_pEdit);
    auto* pButtons = new QHBoxLayout;
    // Copies run in the service's background: their progress and results
    // show here while the operator goes on.
    m_pCopyStatus = new QLabel(pRight);
    m_pCopyStatus->setObjectName(QStringLiteral("copyStatusLabel"));
    m_pCopyStatus->setWordWrap(true);
    m_pCopyStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pButtons->addWidget(m_pCopyStatus, 1);
    m_pCopyProgress = new QProgressBar(pRight);
    m_pCopyProgress->setObjectName(QStringLiteral("copyProgressBar"));
    m_pCopyProgress->setFixedWidth(200);
    m_pCopyProgress->setVisible(false);
    pButtons->addWidget(m_pCopyProgress);
    m_pSaveBtn = new QPushButton(tr("Save"), pRight);
    m_pSaveBtn->setFixedHeight(30);
    m_pCopyBtn = new QPushButton(tr("Copy To"), pRight);
    m_pCopyBtn->setFixedHeight(30);
    pButtons->addWidget(m_pSaveBtn);
    pButtons->addWidget(m_pCopyBtn);
    pRightLayout->addLayout(pButtons);

    connect(m_pOpenCheck, QOverload<>::of(&CustomCheck::clicked), this, &RecPlanForm::on_openCheckBox_clicked);
    connect(m_pStorageBtn, &QPushButton::clicked, this, &RecPlanForm::on_localStorageBtn_clicked);
    connect(m_pSaveBtn, &QPushButton::clicked, this, &RecPlanForm::on_oLocalSaveBtn_clicked);
    connect(m_pCopyBtn, &QPushButton::clicked, this, &RecPlanForm::on_oLocalCopyBtn_clicked);

    pCaption->setObjectName(QStringLiteral("PanelCtrl"));
    pLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    pRight->setObjectName(QStringLiteral("PanelBackgroud1"));
    m_pStorageBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pStorageBtn->setCursor(Qt::PointingHandCursor);
    m_pSaveBtn->setObjectName(QStringLiteral("btnFirst"));
    m_pCopyBtn->setObjectName(QStringLiteral("btnFour"));
    m_pCopyBtn->setEnabled(false);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    // No camera is chosen yet, so the page starts locked, with the empty default schedule in the
    // grid.
    EnableControls(false);
    m_pOpenCheck->setEnabled(false);
    m_pEdit->SetPlan(m_oEditPlan.oPlan);
    m_pStorageBtn->setEnabled(true);
    connect(m_pTree, &DevicePanel::sel_changed, this, &RecPlanForm::OnSelChanged);
    // As a child of the page the watch is destroyed with it, and its destructor detaches it from
    // the service.
    m_pCopyWatch = new RecPlanCopyWatch(this);
    connect(m_pCopyWatch, &RecPlanCopyWatch::progress, this, &RecPlanForm::OnCopyProgress);
    connect(m_pCopyWatch, &RecPlanCopyWatch::finished, this, &RecPlanForm::OnCopyFinished);
}

RecPlanForm::~RecPlanForm() = default;

void RecPlanForm::InitPage()
{
    // The earlier copies are forgotten before the line is cleared. Otherwise a late notice would
    // bring the old progress back.
    m_pCopyWatch->Forget();
    m_pCopyProgress->setVisible(false);
    m_pCopyStatus->clear();
    m_pCopyStatus->setToolTip(QString());
    m_pTree->RefreshTree();
    // No camera is selected and no question is asked: edits still open at this point are dropped.
    LoadCamera(-1, false);
}

void RecPlanForm::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

// The user right is combined with the request, so passing true never unlocks the page for a user
// without it. The storage button is hidden instead of disabled. Callers adjust single buttons
// afterwards, so this call has to come first.
void RecPlanForm::EnableControls(bool bEnable)
{
    bEnable = bEnable && UserRights::MayCall("CameraSetLocalRecordPlan");
    m_pCopyBtn->setEnabled(bEnable);
    m_pSaveBtn->setEnabled(bEnable);
    m_pStorageBtn->setVisible(bEnable);
    m_pOpenCheck->setEnabled(bEnable);
    m_pEdit->EnableEdit(bEnable);
}

// Besides comparing, this brings the schedule from m_pEdit into m_oEditPlan. AskSaveChanges relies
// on that when it sends m_oEditPlan without another GetPlan.
bool RecPlanForm::IsChanged()
{
    m_pEdit->GetPlan(m_oEditPlan.oPlan);
    return m_oEditPlan.nEnable != m_oPlan.nEnable || m_oEditPlan.nSupportStorage != m_oPlan.nSupportStorage
           || m_oEditPlan.nSupportHoliday != m_oPlan.nSupportHoliday || m_oEditPlan.oStoreSrc != m_oPlan.oStoreSrc
           || m_oEditPlan.oPlan != m_oPlan.oPlan;
}

// Returns true when the page may move on: nothing to save, saving declined, or saving succeeded.
// Only a failed save gives false. An enabled Save button is the sign that an editable schedule is
// loaded, so a locked page never asks.
bool RecPlanForm::AskSaveChanges()
{
    if (!m_pSaveBtn->isEnabled() || m_lChnId == -1 || !IsChanged())
        return true;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("The recording schedule has been changed. Save the settings?"))
        != 1)
        return true;
    const int rc = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_oEditPlan);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    m_oPlan = m_oEditPlan;
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Configuration succeeded")));
    return true;
}

void RecPlanForm::OnSelChanged()
{
    LoadCamera(m_pTree->GetCurrentId(TREE_NODE_CAMERA));
}

// False means only that the page stays on the old camera. A camera that cannot be read still
// returns true: it becomes the current one, with the page locked and empty.
bool RecPlanForm::LoadCamera(qint64 lChnId, bool bAsk)
{
    if (bAsk && !AskSaveChanges()) {
        // Stay on the camera whose edits could not be saved.
        if (m_lChnId != -1)
            m_pTree->OnSetSelectChn(m_lChnId);
        return false;
    }
    // Everything is reset before the service is asked, so each early return below leaves a locked,
    // empty page and no values of the previous camera. With Save disabled, the next change of
    // selection asks nothing either.
    m_pOpenCheck->setChecked(false);
    EnableControls(false);
    m_pEdit->ResetPlan();
    m_oPlan = CLocalRecordPlanBean();
    m_oEditPlan = CLocalRecordPlanBean();
    m_lChnId = lChnId;
    if (lChnId == -1)
        return true;
    // The low 32 bits of the camera id are the device id, read as a signed number. 0x200000005
    // gives 5, and low bits of 0xffffffff give -1.
    m_lDevId = static_cast<qint64>(static_cast<qint32>(lChnId & 0xffffffff));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceBean dev;
    if (const int rc = pSvc->DevGetElement(m_lDevId, dev)) {
        ShowError(rc);
        return true;
    }
    // For any other status the page stays locked without a message.
    if (dev.nStatus != 1)
        return true;
    CLocalRecordPlanBean plan;
    const int rc = pSvc->CameraGetLocalRecordPlan(lChnId, plan);
    // Code 4 is not reported as an error: the schedule that came with it is shown further down,
    // but locked.
    if (rc != 0 && rc != 4) {
        ShowError(rc);
        return true;
    }
    m_oPlan = plan;
    m_oEditPlan = plan;
    // Holiday support and the schedule are set before the controls are enabled, because enabling
    // decides on the holiday button from both.
    m_pEdit->SetHolidaySupport(plan.nSupportHoliday != 0);
    m_pEdit->SetPlan(m_oEditPlan.oPlan);
    if (rc == 4) {
        EnableControls(false);
        return true;
    }
    EnableControls(true);
    if (plan.nEnable == 0) {
        m_pOpenCheck->setChecked(false);
        // A schedule that is switched off is shown but cannot be edited. EnableSaveRow has to
        // follow, since EnableControls(false) also locks the check box needed to switch it on
        // again.
        EnableControls(false);
        EnableSaveRow();
    } else {
        m_pOpenCheck->setChecked(true);
        // EnableControls shows the storage button without looking at the camera, so the camera's
        // support is applied after it.
        m_pStorageBtn->setVisible(plan.nSupportStorage != 0);
    }
    return true;
}

void RecPlanForm::on_openCheckBox_clicked()
{
    if (m_pOpenCheck->isChecked()) {
        EnableControls(true);
        CLocalRecordPlanBean plan;
        if (const int rc = CServiceManager::GetInstance()->CameraGetDefaultLocalRecordPlan(m_lChnId, plan)) {
            ShowError(rc);
            return;
        }
        // Switching on starts from the camera's default plan, not from the schedule shown before,
        // so unticking and ticking again does not bring that one back. m_oPlan is left alone,
        // which lets IsChanged notice the difference.
        m_oEditPlan = plan;
        m_oEditPlan.oStoreSrc.nSrcType = 0;
        m_oEditPlan.nEnable = 1;
        m_pStorageBtn->setVisible(m_oEditPlan.nSupportStorage != 0);
        m_pEdit->SetHolidaySupport(m_oEditPlan.nSupportHoliday != 0);
        m_pEdit->SetPlan(m_oEditPlan.oPlan);
        return;
    }
    // Switching off changes only the edited state; the service learns of it when the operator
    // saves. The grid is emptied as well, so GetPlan delivers an empty schedule from here on.
    m_oEditPlan.nEnable = 0;
    EnableControls(false);
    m_pEdit->ResetPlan();
    EnableSaveRow();
}

// Opens just the buttons that make sense for a schedule that is switched off. The check box
// follows Save, while copying depends on a right of its own.
void RecPlanForm::EnableSaveRow()
{
    m_pSaveBtn->setEnabled(UserRights::MayCall("CameraSetLocalRecordPlan"));
    m_pOpenCheck->setEnabled(m_pSaveBtn->isEnabled());
    m_pCopyBtn->setEnabled(UserRights::MayCall("CopyRecplan"));
}

void RecPlanForm::on_localStorageBtn_clicked()
{
    CDeviceBean dev;
    CServiceManager::GetInstance()->DevGetElement(m_lDevId, dev);
}

void RecPlanForm::on_oLocalSaveBtn_clicked()
{
    // The grid's current schedule has to be fetched first, or the one from the last GetPlan or
    // load would be sent.
    m_pEdit->GetPlan(m_oEditPlan.oPlan);
    const int rc = CServiceManager::GetInstance()->CameraSetLocalRecordPlan(m_lChnId, m_oEditPlan);
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Configuration succeeded")));
    // Taken over only after success, so edits that failed to save still count as changed and are
    // offered again when the selection changes.
    m_oPlan = m_oEditPlan;
}

void RecPlanForm::on_oLocalCopyBtn_clicked()
{
    auto* pDlg = new RecPlanCopyTo(QList<qint64>{m_lDevId}, this);
    if (pDlg->exec() == QDialog::Accepted) {
        QList<qint64> lstIds;
        pDlg->GetSelectedChnIds(lstIds);
        // The service gets the cameras in the same order as the watch, which counts a finished
        // camera only when it is next in the list.
        std::list<qint64> lstTargets(lstIds.begin(), lstIds.end());
        // The copy takes the schedule as it stands in the grid, whether or not it has been saved
        // for this camera.
        m_pEdit->GetPlan(m_oEditPlan.oPlan);
        // The service takes the copy as a task and answers at once.
        int nTaskId = 0;
        const int rc = CServiceManager::GetInstance()->CopyRecplan(lstTargets, m_oEditPlan, 0, &nTaskId);
        if (rc != 0)
            ShowError(rc);
        else
            m_pCopyWatch->Watch(nTaskId, lstIds);
    }
    // The page is the dialog's parent, so without this each dialog would stay in memory until the
    // page is destroyed.
    delete pDlg;
}

QString RecPlanForm::CopyStatusText() const
{
    return m_pCopyStatus->text();
}

// The numbers cover all copies followed. With 2 of 3 and 1 of 5 done it shows 3/8; once the first
// copy ends it drops out and 1/5 remains. A total of 0 means that none is left: the bar goes, and
// the text is left to OnCopyFinished.
void RecPlanForm::OnCopyProgress(int nDone, int nTotal)
{
    if (nTotal <= 0) {
        m_pCopyProgress->setVisible(false);
        return;
    }
    // The range comes first because the bar ignores a value outside its current range.
    m_pCopyProgress->setRange(0, nTotal);
    m_pCopyProgress->setValue(nDone);
    m_pCopyProgress->setFormat(QStringLiteral("%v/%m"));
    m_pCopyProgress->setVisible(true);
    m_pCopyStatus->setText(tr("Copying the recording schedule: %1 of %2 cameras done.").arg(nDone).arg(nTotal));
    m_pCopyStatus->setToolTip(QString());
}

void RecPlanForm::OnCopyFinished(const RecPlanCopyResult& oResult)
{
    const int nFailed = oResult.lstFailed.size();
    const QString strSummary = tr("Result: %1 succeeded, %2 failed.").arg(oResult.nSucceeded).arg(nFailed);
    QStringList lstFailed;
    for (const auto& failed : oResult.lstFailed) {
        CChannelBean chn;
        QString strName;
        if (CServiceManager::GetInstance()->GetChnInfo(failed.first, chn) == 0)
            strName = QString::fromStdString(chn.strName);
        // A camera whose name cannot be read, or is empty, is listed by its id so that no failure
        // goes missing.
        if (strName.isEmpty())
            strName = QString::number(failed.first);
        // Both texts are filled in by one call, so a camera name that contains "%2" is not taken
        // for a placeholder.
        lstFailed << tr("%1 (%2)").arg(strName, TxtErrCode::GetInstance()->GetErrText(failed.second));
    }
    // A copy that ends while another runs keeps the line for the running one.
    if (!m_pCopyWatch->IsRunning()) {
        QString strText = tr("Copy To") + QStringLiteral(": ") + strSummary;
        if (nFailed > 0)
            strText += QLatin1Char(' ') + tr("Failed: %1").arg(lstFailed.join(QStringLiteral(", ")));
        m_pCopyStatus->setText(strText);
        m_pCopyStatus->setToolTip(lstFailed.join(QLatin1Char('\n')));
    }
    // The message appears for each copy that ends, even when the status line is kept for another
    // one.
    PopInfo::GetInstance()->ShowMsg(PopMsg(nFailed > 0 ? PopMsg::Kind::Failure : PopMsg::Kind::Info, strSummary));
}

void RecPlanForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    TxtRc::SetDefaultButton(m_pSaveBtn);
}
