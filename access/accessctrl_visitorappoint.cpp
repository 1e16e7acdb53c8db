/*
 * Runs the visitor sign-in wizard and the sign-out dialog. The wizard holds two pages in one
 * window and switches between them by hiding and showing widgets, so input on the hidden page is
 * kept. OK copies both pages into a worker thread that stores the person first and the permissions
 * second, and m_pThread is non-null for as long as that save is pending. While it is, the cancel
 * and close paths do nothing; OnSaveFinished clears the pointer, then accepts the dialog or leaves
 * it open for another try. The sign-out dialog reuses the basic page read-only and deletes the
 * person directly from the GUI thread.
 */
#include "accessctrl_visitorappoint.h"

#include "accessctrl_visitorbasic.h"
#include "accessctrl_visitorpermission.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the error text for a service result code; both dialogs report their failures through it.
void errorNotice(int rc)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
}

const char kCurrentStep[] = "QLabel{color:#FF9933;}";
// Light grey: black would vanish on the dark dialog background.
const char kOtherStep[] = "QLabel{color:#C8CED6;}";

} // namespace

// Copies both records, so the worker runs on its own data and not on the widgets.
VisitorRegisterThread::VisitorRegisterThread(const CAcsPersonInfo& info, const CAcsPersonPermissionInfo& permission)
    : m_info(info), m_permission(permission)
{
}

// Runs on the worker thread. The id decides the first call: 0 adds a person, any other value
// modifies that one. The permissions come second because they need the person's id.
int VisitorRegisterThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The stage is set before each call, so after an early return FailedAt() names the step that
    // failed.
    m_eStage = StagePerson;
    int rc = 0;
    if (m_info.lPersonId == 0) {
        rc = pSvc->AcsAddPersonInfo(m_info);
        // Stays true when the permissions fail later, which tells the dialog that the person
        // already exists.
        m_bAdded = rc == 0;
    } else {
        rc = pSvc->AcsModifyPersonInfo(m_info);
    }
    if (rc != 0)
        return rc;
    m_eStage = StagePermission;
    // Must come after the person step: for a new visitor the id was still 0 until the add call
    // filled it into m_info.
    m_permission.lPersonId = m_info.lPersonId;
    rc = pSvc->AcsSetPersonPermission(m_permission);
    if (rc != 0)
        return rc;
    m_eStage = StageDone;
    return 0;
}

// Builds both pages at once, then lets OnPreBtnClicked set up the first step. The page widgets
// exist for the dialog's whole life, so SetMode and SetData may be called before it is shown.
AccessCtrlVisitorAppointDetail::AccessCtrlVisitorAppointDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorAppointDetail"));
    setFixedSize(1000, 700);
    SetCanMaximize(false);
    SetTitle(tr("Sign In"));
    auto* pMain = new QVBoxLayout(this);
    // The top margin leaves the title strip free: its height plus 10 pixels.
    pMain->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    pMain->setSpacing(10);

    m_pTop = new QFrame(this);
    m_pTop->setFixedSize(682, 63);
    auto* pSteps = new QHBoxLayout(m_pTop);
    pSteps->setSpacing(6);
    m_pBtnFirst = new QPushButton(m_pTop);
    m_pLabelFirst = new QLabel(tr("Complete Basic Info"), m_pTop);
    m_pLabelFirst->setObjectName(QStringLiteral("labelBasicInfo"));
    auto* pCenter = new QLabel(m_pTop);
    pCenter->setObjectName(QStringLiteral("label_center"));
    pCenter->setFixedWidth(1);
    m_pBtnSecond = new QPushButton(m_pTop);
    m_pLabelSecond = new QLabel(tr("Assign Access Permission"), m_pTop);
    m_pLabelSecond->setObjectName(QStringLiteral("labelPer"));
    auto* pRight = new QLabel(m_pTop);
    pRight->setObjectName(QStringLiteral("label_right"));
    pRight->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    for (QPushButton* p : {m_pBtnFirst, m_pBtnSecond}) {
        p->setFixedSize(33, 33);
        p->setCheckable(true);
        // A push button in a QDialog is auto-default unless told otherwise; without this, Enter
        // could press a step button that has the focus.
        p->setAutoDefault(false);
    }
    pSteps->addWidget(m_pBtnFirst);
    pSteps->addWidget(m_pLabelFirst);
    pSteps->addWidget(pCenter);
    pSteps->addWidget(m_pBtnSecond);
    pSteps->addWidget(m_pLabelSecond);
    pSteps->addWidget(pRight);
    pMain->addWidget(m_pTop, 0, Qt::AlignHCenter);

    auto* pBody = new QHBoxLayout;
    m_pBasic = new AccessCtrlVisitorBasicInfo(this);
    m_pBasic->setObjectName(QStringLiteral("wdt_visitorBasicInfo"));
    m_pPermission = new AccessCtrlVisitorPermissionInfo(this);
    m_pPermission->setObjectName(QStringLiteral("wdt_visitorPermission"));
    pBody->addWidget(m_pBasic);
    pBody->addWidget(m_pPermission);
    pMain->addLayout(pBody, 1);

    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("frame_bottom"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->setSpacing(10);
    m_pBtnReset = new QPushButton(tr("Reset"), pBottom);
    m_pBtnPre = new QPushButton(tr("Previous"), pBottom);
    m_pBtnNext = new QPushButton(tr("Next"), pBottom);
    m_pBtnOk = new QPushButton(tr("OK"), pBottom);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pBottom);
    pButtons->addWidget(m_pBtnReset);
    pButtons->addStretch();
    pButtons->addWidget(m_pBtnPre);
    pButtons->addWidget(m_pBtnNext);
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addWidget(pBottom);

    TxtRc::SetDefaultButton(m_pBtnNext);
    m_pTop->setObjectName(QStringLiteral("frameTwoStep"));
    m_pBtnFirst->setObjectName(QStringLiteral("BtnFirstStep"));
    m_pBtnSecond->setObjectName(QStringLiteral("BtnSecondStep"));
    m_pBtnReset->setObjectName(QStringLiteral("btnFour"));
    // Previous and Next share one object name, so a lookup by name cannot tell them apart; use the
    // accessors.
    m_pBtnPre->setObjectName(QStringLiteral("btnStep"));
    m_pBtnNext->setObjectName(QStringLiteral("btnStep"));
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Called directly, before any click, to hide the second page and its buttons.
    OnPreBtnClicked();
    connect(m_pBtnPre, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(m_pBtnFirst, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnPreBtnClicked);
    connect(m_pBtnNext, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(m_pBtnSecond, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnNextBtnClicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnBtnOkClicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnCancelBtnClicked);
    connect(m_pBtnReset, &QPushButton::clicked, this, &AccessCtrlVisitorAppointDetail::OnRestData);
}

AccessCtrlVisitorAppointDetail::~AccessCtrlVisitorAppointDetail()
{
    // The connection is cut before the thread is let go, so that a save ending later cannot call
    // into a destroyed dialog. The pointer is not used after Abandon().
    if (m_pThread) {
        disconnect(m_pThread, nullptr, this, nullptr);
        m_pThread->Abandon();
        m_pThread = nullptr;
    }
}

// Reaches the basic page only; the permission page has no mode here.
void AccessCtrlVisitorAppointDetail::SetMode(int nMode)
{
    m_pBasic->SetMode(nMode);
}

// Fills both pages. The person id travels with the basic page and later decides whether OK adds or
// modifies.
void AccessCtrlVisitorAppointDetail::SetData(const CAcsPersonInfo& info, const CAcsPersonPermissionInfo& permission)
{
    m_pBasic->SetPersonInfo(info);
    m_pPermission->SetPermission(permission);
}

// Sets both buttons each time instead of only the current one: they are checkable, so a click
// toggles them before the slot runs. Step 0 is the basic page, step 1 the permissions.
void AccessCtrlVisitorAppointDetail::MarkStep(int nStep)
{
    m_pBtnFirst->setChecked(nStep == 0);
    m_pBtnSecond->setChecked(nStep == 1);
    m_pLabelFirst->setStyleSheet(QString::fromLatin1(nStep == 0 ? kCurrentStep : kOtherStep));
    m_pLabelSecond->setStyleSheet(QString::fromLatin1(nStep == 1 ? kCurrentStep : kOtherStep));
}

void AccessCtrlVisitorAppointDetail::OnPreBtnClicked()
{
    m_pPermission->hide();
    m_pBasic->show();
    m_pBtnOk->hide();
    m_pBtnPre->hide();
    m_pBtnReset->show();
    m_pBtnNext->show();
    MarkStep(0);
}

// Both Next and the second step button lead here, so the second page cannot be reached without
// passing the check. Clicking the step button while already on that page runs the check again.
void AccessCtrlVisitorAppointDetail::OnNextBtnClicked()
{
    if (!m_pBasic->CheckBasicInfo()) {
        // The click on the step button has already checked it; this puts the marks back to the
        // first step.
        MarkStep(0);
        return;
    }
    m_pBasic->hide();
    QString name;
    m_pBasic->GetVisitorName(name);
    // The name is handed over on each entry, so a change made after going back shows up here too.
    m_pPermission->SetName(name);
    m_pPermission->show();
    m_pBtnOk->show();
    TxtRc::SetDefaultButton(m_pBtnOk);
    m_pBtnPre->show();
    m_pBtnNext->hide();
    m_pBtnReset->hide();
    MarkStep(1);
}

void AccessCtrlVisitorAppointDetail::OnBtnOkClicked()
{
    // A pending save blocks a second one. The basic page is not checked again, because OK is
    // visible only after OnNextBtnClicked has accepted it.
    if (m_pThread || !m_pPermission->CheckValid())
        return;
    CAcsPersonInfo info;
    m_pBasic->GetPersonInfo(info);
    CAcsPersonPermissionInfo permission;
    m_pPermission->GetPermission(permission);
    m_pThread = new VisitorRegisterThread(info, permission);
    connect(m_pThread, &TaskThread::sig_Ended, this, &AccessCtrlVisitorAppointDetail::OnSaveFinished);
    m_pBtnOk->setEnabled(false);
    m_pBtnPre->setEnabled(false);
    m_pThread->start();
}

// Runs when the worker signals its end. Everything needed is read from the thread before it is
// scheduled for deletion.
void AccessCtrlVisitorAppointDetail::OnSaveFinished()
{
    VisitorRegisterThread* pThread = m_pThread;
    // Cleared first, so that the dialog counts as idle again and its close paths work.
    m_pThread = nullptr;
    if (!pThread)
        return;
    m_pBtnOk->setEnabled(true);
    m_pBtnPre->setEnabled(true);
    m_nLastResult = pThread->GetResult();
    // A person just added keeps its id, so that a retry modifies it instead
    // of registering the visitor twice.
    if (pThread->Added())
        m_pBasic->SetPersonId(pThread->Person().lPersonId);
    // The thread is the sender of the signal being handled, so it is deleted later from the event
    // loop and not here.
    pThread->deleteLater();
    if (m_nLastResult != 0) {
        // The dialog stays open with its input. Example: a new visitor gets id 57, then the
        // permissions fail; the page now holds 57, and the next OK modifies person 57 and sets the
        // permissions again.
        errorNotice(m_nLastResult);
        return;
    }
    accept();
}

void AccessCtrlVisitorAppointDetail::OnCancelBtnClicked()
{
    // A running save ends with its own answer; closing now would hide it.
    if (!m_pThread)
        reject();
}

void AccessCtrlVisitorAppointDetail::OnCloseWindow()
{
    if (!m_pThread)
        DialogEx::OnCloseWindow();
}

// QDialog also calls this for the Escape key, which does not pass through the Cancel button, so
// the guard is needed here as well.
void AccessCtrlVisitorAppointDetail::reject()
{
    if (!m_pThread)
        DialogEx::reject();
}

// Clears both pages, although the button shows only on the first step. The person id is cleared
// too, so a save after this adds a new person.
void AccessCtrlVisitorAppointDetail::OnRestData()
{
    m_pBasic->ResetData();
    m_pPermission->ResetData();
}

AccessctrlVisitorBasicInfoDisplay::AccessctrlVisitorBasicInfoDisplay(QWidget* parent) : DialogEx(parent)
{
    resize(627, 422);
    SetTitle(tr("Visitor Info"));
    SetCanMaximize(false);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(10, 0, 10, 10);
    pMain->addItem(new QSpacerItem(606, kTitleHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBasic = new AccessCtrlVisitorBasicInfo(this);
    m_pBasic->setObjectName(QStringLiteral("wdt_basicInfo"));
    m_pBasic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pMain->addWidget(m_pBasic);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->addItem(new QSpacerItem(505, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnCancel = new QPushButton(tr("Cancel"), pFrame);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOk = new QPushButton(tr("Sign Out"), pFrame);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnOk->setAutoDefault(false);
    pRow->addWidget(m_pBtnCancel);
    pRow->addWidget(m_pBtnOk);
    pMain->addWidget(pFrame);
    // Signing out deletes the person: Enter must not do it.
    TxtRc::SetDefaultButton(m_pBtnCancel);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked);
}

// Keeps only the id, which is all that signing out needs; the rest goes straight to the page.
void AccessctrlVisitorBasicInfoDisplay::SetVisitorInfo(const CAcsPersonInfo& info)
{
    m_personInfo = CAcsPersonInfo();
    m_personInfo.lPersonId = info.lPersonId;
    m_pBasic->SetMode(1);
    m_pBasic->SetPersonInfo(info);
    // Tiles added after SetMode: read-only too.
    m_pBasic->SetMode(1);
}

void AccessctrlVisitorBasicInfoDisplay::OnBtnOkClicked()
{
    // The service deletes in batches, so the one person goes in as a list of one. On failure the
    // dialog stays open and can be tried again.
    std::list<CBatchTaskResult> lst(1);
    lst.front().lId = m_personInfo.lPersonId;
    const int rc = CServiceManager::GetInstance()->AcsBatchDeletePerson(lst);
    if (rc != 0) {
        errorNotice(rc);
        return;
    }
    accept();
}

void AccessctrlVisitorBasicInfoDisplay::OnBtnCancelClicked()
{
    reject();
}
