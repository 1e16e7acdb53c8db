#include "vehicle_configform.h"
#include "framework/window_front.h"

#include "recognition/common/face_notice.h"
#include "recognition/lib/task_table.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "vehicle/vehicle_form.h"
#include "vehicle_configdialog.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int g_pollMs = 1000;

const char kDisableStyle[] =
    "QPushButton {max-height:24px;min-height:24px;max-width:24px;min-width:24px;"
    "background-image:url(:/pic/button/disable_normal.png);background-repeat:no-repeat;"
    "background-position:center;border:0px;}"
    "QPushButton:hover {background-color: #5498E6;background-image:url(:/pic/button/disable_active.png);}"
    "QPushButton:pressed {background-color: #3C7DC7;}";
const char kEnableStyle[] =
    "QPushButton {max-height:24px;min-height:24px;max-width:24px;min-width:24px;"
    "background-image:url(:/pic/button/enable_normal.png);background-repeat:no-repeat;"
    "background-position:center;border:0px;}"
    "QPushButton:hover {background-color: #5498E6;background-image:url(:/pic/button/enable_active.png);}"
    "QPushButton:pressed {background-color: #3C7DC7;}";

void logLine(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level,
                            "vehicle_configform", line, text);
}

} // namespace

VehicleConfigForm::VehicleConfigForm(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<CEventBean>("CEventBean");
    setObjectName(QStringLiteral("VehicleConfigForm"));
    resize(943, 573);
    auto* pRoot = new QHBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 0);
    auto* frameLeft = new QFrame(this);
    frameLeft->setObjectName(QStringLiteral("frameLeft"));
    auto* pLeft = new QVBoxLayout(frameLeft);
    pLeft->setContentsMargins(6, 6, 0, 6);
    auto* pTools = new QHBoxLayout;
    btnAdd = new CustomIconBtn(frameLeft);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(tr("Add"));
    btnAdd->setIconSize(QSize(24, 24));
    btnDel = new CustomIconBtn(frameLeft);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setText(tr("Delete"));
    btnDel->setIconSize(QSize(24, 24));
    pTools->addWidget(btnAdd);
    pTools->addWidget(btnDel);
    pTools->addStretch();
    tableWidget = new QTableWidget(frameLeft);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::NoFrame);
    pLeft->addLayout(pTools);
    pLeft->addWidget(tableWidget, 1);
    pRoot->addWidget(frameLeft);
    connect(btnAdd, &QPushButton::clicked, this, &VehicleConfigForm::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &VehicleConfigForm::on_btnDel_clicked);

    btnAdd->SetIconFiles(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
                         QString());
    btnDel->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    tableWidget->setColumnCount(8);
    tableWidget->setHorizontalHeaderLabels({tr("√"), tr("Name"), tr("Start time"), tr("End time"), tr("Remarks"),
                                            tr("Alarm Type"), tr("Status"), tr("Operation")});
    const int widths[] = {30, 300, 200, 200, 600, 200, 200, 200};
    for (int i = 0; i < 8; ++i)
        tableWidget->setColumnWidth(i, widths[i]);
    tableWidget->setMouseTracking(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setItemDelegate(new NoFocusDelegate(tableWidget));
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->verticalHeader()->hide();
    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &VehicleConfigForm::checkAll);
    connect(this, &VehicleConfigForm::report_event, this, &VehicleConfigForm::OnReportEvent, Qt::QueuedConnection);
    connect(this, &VehicleConfigForm::task_start, this, &VehicleConfigForm::OnStartProgress);
    tableWidget->hideColumn(kColStart);
    tableWidget->hideColumn(kColEnd);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VehicleConfigForm::OnRefreshProgress, Qt::UniqueConnection);
    m_bAttached = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE_TASK) == 0;
}

VehicleConfigForm::~VehicleConfigForm()
{
    if (m_bAttached)
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE_TASK);
    delete m_pTimer;
    delete m_pProgressDlg;
}

void VehicleConfigForm::SetPollInterval(int ms)
{
    g_pollMs = ms;
}

void VehicleConfigForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(btnAdd);
}

void VehicleConfigForm::ResetPage()
{
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    RefreshTaskList();
}

void VehicleConfigForm::Update(CEventBean* pEvent)
{
    if (!pEvent || pEvent->nType != 100)
        return;
    emit report_event(*pEvent);
}

void VehicleConfigForm::OnReportEvent(CEventBean oEvent)
{
    if (oEvent.nType == 100)
        RefreshTaskList();
}

void VehicleConfigForm::RefreshTaskList()
{
    std::list<CVehicleTaskInfo> lstTask;
    CServiceManager::GetInstance()->VehicleGetTaskList(lstTask);
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    for (const CVehicleTaskInfo& task : lstTask) {
        const int row = tableWidget->rowCount();
        tableWidget->setRowCount(row + 1);
        AddTaskRow(row, task);
    }
}

void VehicleConfigForm::AddTaskRow(int row, const CVehicleTaskInfo& task)
{
    tableWidget->setCellWidget(row, kColCheck, new QCheckBox(tableWidget));
    auto item = [&](int column, const QString& text) {
        return TaskTable::SetText(tableWidget, row, column, text, false);
    };
    item(kColName, QString::fromStdString(task.strTaskName))
        ->setData(Qt::UserRole, QVariant::fromValue<qint64>(task.lTaskId));
    item(kColStart, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nStartTime)));
    item(kColEnd, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.nEndTime)));
    item(kColRemarks, QString::fromStdString(task.strRemarks));
    item(kColAlarmType, VehicleForm::AlarmTypeText(task.nAlarmType));
    item(kColStatus, task.nEnable == 1 ? tr("In Use") : tr("Not In Use"))->setData(Qt::UserRole, task.nEnable);

    const TaskTable::Buttons buttons = TaskTable::AddButtons(tableWidget, row, kColOperation, tr("Edit"),
                                                             tr("Delete"),
                                                             task.nEnable == 1 ? tr("Disable") : tr("Enable"));
    buttons.pEnable->setStyleSheet(QString::fromLatin1(task.nEnable == 1 ? kDisableStyle : kEnableStyle));
    connect(buttons.pEdit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
    connect(buttons.pDelete, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
    connect(buttons.pEnable, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
}

int VehicleConfigForm::SenderRow() const
{
    return TaskTable::RowOfButton(tableWidget, kColOperation, sender());
}

COMMON_ID VehicleConfigForm::RowTaskId(int row) const
{
    const QTableWidgetItem* pItem = row >= 0 ? tableWidget->item(row, kColName) : nullptr;
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : -1;
}

void VehicleConfigForm::checkAll(int col)
{
    if (col != kColCheck)
        return;
    bool bAll = true;
    for (int row = 0; row < tableWidget->rowCount() && bAll; ++row) {
        auto* pBox = qobject_cast<QCheckBox*>(tableWidget->cellWidget(row, kColCheck));
        if (pBox && !pBox->isChecked())
            bAll = false;
    }
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        if (auto* pBox = qobject_cast<QCheckBox*>(tableWidget->cellWidget(row, kColCheck)))
            pBox->setChecked(!bAll);
}

void VehicleConfigForm::on_btnAdd_clicked()
{
    VehicleConfigDialog dlg(this);
    connect(&dlg, &VehicleConfigDialog::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

void VehicleConfigForm::OnClickEdit()
{
    const int row = SenderRow();
    if (row < 0 || !tableWidget->item(row, kColName))
        return;
    VehicleConfigModifyDlg dlg(RowTaskId(row));
    connect(&dlg, &VehicleConfigModifyDlg::task_start, this, &VehicleConfigForm::OnStartProgress);
    dlg.exec();
}

void VehicleConfigForm::DeleteTasks(std::list<CBatchTaskResult>& lstTask)
{
    QPointer<VehicleConfigForm> guard(this);
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1 || !guard)
        return;
    const int nRet = CServiceManager::GetInstance()->VehicleDeleteTaskInfoList(lstTask);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstTask, false);
    emit task_start(QString(), -1);
}

void VehicleConfigForm::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> lstTask;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        auto* pBox = qobject_cast<QCheckBox*>(tableWidget->cellWidget(row, kColCheck));
        if (pBox && pBox->isChecked() && tableWidget->item(row, kColName)) {
            CBatchTaskResult entry;
            entry.lId = RowTaskId(row);
            lstTask.push_back(entry);
        }
    }
    if (lstTask.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one monitoring task."), QString(), -1));
        return;
    }
    DeleteTasks(lstTask);
}

void VehicleConfigForm::OnClickDelete()
{
    const int row = SenderRow();
    if (row < 0 || !tableWidget->item(row, kColName))
        return;
    CBatchTaskResult entry;
    entry.lId = RowTaskId(row);
    std::list<CBatchTaskResult> lstTask{entry};
    DeleteTasks(lstTask);
}

void VehicleConfigForm::OnClickEnable()
{
    const int row = SenderRow();
    if (row < 0) {
        logLine(3, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    const QTableWidgetItem* pStatus = tableWidget->item(row, kColStatus);
    if (!tableWidget->item(row, kColName) || !pStatus) {
        logLine(3, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    const COMMON_ID lTaskId = RowTaskId(row);
    const int nStored = pStatus->data(Qt::UserRole).toInt();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVehicleTaskInfo task;
    int nRet = pSvc->VehicleGetTaskInfo(lTaskId, task);
    if (nRet == 0) {
        task.nEnable = nStored == 0 ? 1 : 0;
        nRet = pSvc->VehicleModifyTaskInfo(task);
    }
    // A refused switch is told, not swallowed.
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

// ---- progress follow-up ----

void VehicleConfigForm::PublishEnd()
{
    CServiceManager::ReportEventW(CEventBean(92, -1, 0, -1), EVENT_GROUP_VEHICLE_TASK);
    CServiceManager::ReportEventW(CEventBean(100, -1, 0, -1), EVENT_GROUP_VEHICLE_TASK);
}

void VehicleConfigForm::OnStartProgress(QString strTaskName, COMMON_ID lTaskId)
{
    m_pTimer->stop();
    m_pTimer->start(g_pollMs);
    if (!m_pProgressDlg) {
        m_pProgressDlg = new ProgressBarDialog(this, 100);
        m_pProgressDlg->HideStopBtn();
        m_pProgressDlg->SetCloseBtnHidden(true);
        m_pProgressDlg->SetTaskInfo(strTaskName, lTaskId);
        m_pProgressDlg->SetTitle(tr("Monitoring Task"));
    }
    ProgressBarDialog* pDlg = m_pProgressDlg;
    pDlg->ResetProgress(100, false);
    m_nFollowEnd = 0;
    m_oPoll.Reset();
    pDlg->setModal(true);
    QPointer<VehicleConfigForm> guard(this);
    pDlg->exec();
    if (!guard)
        return;
    m_pTimer->stop();
    m_nLastEnd = m_nFollowEnd != 0 ? m_nFollowEnd : 4;
    m_nFollowEnd = 0;
}

void VehicleConfigForm::EndFollow(int nEnd)
{
    m_nFollowEnd = nEnd;
    m_pTimer->stop();
    ProgressBarDialog* pDlg = m_pProgressDlg;
    m_pProgressDlg = nullptr;
    if (pDlg) {
        if (nEnd == 1)
            pDlg->OnChangeProgressByCurrentPos(100);
        pDlg->done(QDialog::Rejected);
        // The dialog's own exec() is still on the stack.
        pDlg->deleteLater();
    }
    PublishEnd();
}

void VehicleConfigForm::OnRefreshProgress()
{
    int nPercent = 0;
    const TaskProgressPoll::Step step = m_oPoll.Poll(nPercent);
    if (step == TaskProgressPoll::kFailed) {
        FaceNotice::Error(m_oPoll.Code());
        EndFollow(2);
        return;
    }
    if (step == TaskProgressPoll::kDone) {
        EndFollow(1);
        return;
    }
    if (!m_pProgressDlg) {
        m_pTimer->stop();
        return;
    }
    m_pProgressDlg->OnChangeProgressByCurrentPos(nPercent);
    if (step == TaskProgressPoll::kStalled) {
        FaceNotice::Warn(tr("The monitoring task made no progress for two minutes; the follow-up has stopped."));
        EndFollow(3);
    }
}
