/*
 * Runs the task page: a table of monitoring tasks on the left, the paged members of the current
 * task on the right. RefreshTaskList() rebuilds the left side and QueryMemberPage() the right,
 * tied together by m_lCurTaskId, which is -1 for none. Changes to tasks lead to OnStartProgress(),
 * which polls the deployment behind a modal dialog, publishes events and may show the results.
 * Service events enter through Update() and refresh either side. m_listMember holds the page as
 * fetched, m_listShowInfo the rows displayed from it.
 */
#include "face/task/face_configform.h"

#include "face/lib/face_libmemberdlg.h"
#include "recognition/common/face_notice.h"
#include "recognition/lib/task_table.h"
#include "face/task/face_configresult.h"
#include "face/task/faceconfig_dialog.h"
#include "face/task/faceconfig_modify.h"
#include "face/task/taskconinfo_delegate.h"
#include "face/task/taskconinfo_model.h"
#include "face/task/taskconinfo_view.h"
#include "framework/nofocusdelegate.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QThread>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace {

// Shared by all forms of the process and read when the timer starts, so a new value counts from
// the next follow-up on.
int g_pollMs = 1000;

// The object name is also the key by which FaceConfigForm::Button() finds the button again.
QPushButton* pageButton(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(24, 24);
    return b;
}

void logLine(int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "face_configform", line,
                            text);
}

void info(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, text, QString(), -1, QString()));
}

} // namespace

FaceConfigForm::FaceConfigForm(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &FaceConfigForm::OnRefreshProgress, Qt::UniqueConnection);
    // A queued signal stores a copy of its argument until delivery, for which Qt has to know the
    // type.
    qRegisterMetaType<CEventBean>("CEventBean");
    // Queued, so the slot runs from this widget's event loop and not inside the service's call to
    // Update(), whichever thread that comes from.
    connect(this, &FaceConfigForm::report_event, this, &FaceConfigForm::OnReportEvent, Qt::QueuedConnection);
    // The form listens to its own signal: an emit of task_start in this class calls
    // OnStartProgress() directly and returns only after the follow-up is over.
    connect(this, &FaceConfigForm::task_start, this, &FaceConfigForm::OnStartProgress);
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_TASK, EVENT_GROUP_DEVICE};
    CServiceManager::GetInstance()->AttachServiceEvent(this, groups);
}

// Detaches first, with the same groups as the constructor attached, so that no event reaches a
// form that is being taken apart.
FaceConfigForm::~FaceConfigForm()
{
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_TASK, EVENT_GROUP_DEVICE};
    CServiceManager::GetInstance()->DetachServiceEvent(this, groups);
    delete m_pTimer;
    delete m_pProgressDlg;
}

// Builds both halves and connects them last. The per-page box is filled before its signal is
// connected, so its first selection does not start a query on a half-built form.
void FaceConfigForm::BuildForm()
{
    setObjectName(QStringLiteral("FaceConfigForm"));
    resize(770, 435);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 10, 0, 0);

    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("frameLeft"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    auto* pTools = new QHBoxLayout;
    QPushButton* pAdd = CustomIconBtn::MakeToolButton("btnAdd", tr("Add"), "add", pLeft);
    QPushButton* pDel = CustomIconBtn::MakeToolButton("btnDel", tr("Delete"), "del", pLeft);
    pTools->addWidget(pAdd);
    pTools->addWidget(pDel);
    pTools->addStretch();
    pLeftLayout->addLayout(pTools);
    m_pTable = new QTableWidget(pLeft);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setColumnCount(7);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("\u221a"), tr("Task Name"), tr("Start time"), tr("End time"),
                                         tr("Remarks"), tr("Status"), tr("Operation")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setItemDelegate(new NoFocusDelegate(m_pTable));
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->hide();
    // Narrow enough that status and buttons show beside the detail panel.
    const int widths[] = {30, 170, 200, 200, 170, 100, 110};
    for (int c = 0; c < 7; ++c)
        m_pTable->setColumnWidth(c, widths[c]);
    // The two time columns are hidden but still filled by AddTaskRow(), and the column numbers
    // stay as they are.
    m_pTable->setColumnHidden(kColStart, true);
    m_pTable->setColumnHidden(kColEnd, true);
    // The remarks take the room left; the buttons keep what they need.
    m_pTable->horizontalHeader()->setStretchLastSection(false);
    m_pTable->horizontalHeader()->setSectionResizeMode(kColRemarks, QHeaderView::Stretch);
    // Lets the check box column be 30 wide; the style's own minimum could be larger and would then
    // win.
    m_pTable->horizontalHeader()->setMinimumSectionSize(30);
    pLeftLayout->addWidget(m_pTable);
    pLayout->addWidget(pLeft, 1);

    m_pShowHide = new QPushButton(this);
    m_pShowHide->setObjectName(QStringLiteral("btnHideVertical"));
    m_pShowHide->setCheckable(true);
    m_pShowHide->setFixedWidth(10);
    m_pShowHide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    pLayout->addWidget(m_pShowHide);

    m_pFrameRight = new QFrame(this);
    m_pFrameRight->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* pRight = new QVBoxLayout(m_pFrameRight);
    pRight->setSpacing(0);
    pRight->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new QPushButton(m_pFrameRight);
    m_pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    m_pTitle->hide();
    pRight->addWidget(m_pTitle);
    m_pDetails = new TaskConInfoTableView(m_pFrameRight);
    m_pDetails->setObjectName(QStringLiteral("tableDetails"));
    m_pDetails->setFrameShape(QFrame::NoFrame);
    // The model gets the address of m_listShowInfo, not a copy. Whoever changes that list has to
    // call Refresh() afterwards, as each method here does.
    m_pModel = new TaskConInfoModelEx(m_pDetails, &m_listShowInfo, this);
    m_pDetails->setModel(m_pModel);
    m_pDetails->setItemDelegate(new TaskConInfoViewDelegate(m_pDetails, m_pDetails));
    const int detailWidths[] = {30, 150, 140, 100};
    for (int c = 0; c < 4; ++c)
        m_pDetails->setColumnWidth(c, detailWidths[c]);
    // The names take the room left, not the two icons of "Operation".
    m_pDetails->horizontalHeader()->setStretchLastSection(false);
    m_pDetails->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pDetails->setSortingEnabled(false);
    pRight->addWidget(m_pDetails, 1);
    auto* pPaging = new QHBoxLayout;
    pPaging->setSpacing(20);
    pPaging->addStretch();
    m_pLabelTotal = new QLabel(tr("Total 0"), m_pFrameRight);
    m_pLabelTotal->setObjectName(QStringLiteral("labelTotal"));
    m_pPerPage = new QComboBox(m_pFrameRight);
    m_pPerPage->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPage->setMaximumWidth(50);
    m_pPerPage->addItems({QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50")});
    auto* pPerPageLabel = new QLabel(tr("Per Page"), m_pFrameRight);
    auto* pGroup1 = new QHBoxLayout;
    pGroup1->addWidget(m_pLabelTotal);
    pGroup1->addWidget(m_pPerPage);
    pGroup1->addWidget(pPerPageLabel);
    pPaging->addLayout(pGroup1);
    auto* pGroup2 = new QHBoxLayout;
    auto* pHome = pageButton("FirstPage", m_pFrameRight);
    auto* pPrev = pageButton("PrevPage", m_pFrameRight);
    auto* pNext = pageButton("NextPage", m_pFrameRight);
    auto* pLast = pageButton("LastPage", m_pFrameRight);
    m_pPageEdit = new QLineEdit(QStringLiteral("1"), m_pFrameRight);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    // Lets 0 and pages past the end through; setCurrentPage() brings them back into range.
    m_pPageEdit->setValidator(new QIntValidator(0, 99999, m_pPageEdit));
    m_pPageEdit->setFixedWidth(40);
    m_pTotalPages = new QLabel(QStringLiteral("/1"), m_pFrameRight);
    m_pTotalPages->setObjectName(QStringLiteral("totalNumberLable"));
    for (QWidget* w : std::initializer_list<QWidget*>{pHome, pPrev, pNext, pLast, m_pPageEdit, m_pTotalPages})
        pGroup2->addWidget(w);
    pPaging->addLayout(pGroup2);
    pRight->addLayout(pPaging);
    m_pFrameRight->hide();
    pLayout->addWidget(m_pFrameRight, 1);
    // These are the buttons Button() can find. The ones inside the table rows are not among them,
    // since they come and go with each refresh.
    m_lstButtons = {pAdd, pDel, pHome, pPrev, pNext, pLast, m_pShowHide};

    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &FaceConfigForm::checkAll);
    connect(m_pTable, &QTableWidget::cellClicked, this, &FaceConfigForm::OnSetTableDetails);
    connect(m_pDetails, &TaskConInfoTableView::expand_row, this, &FaceConfigForm::OnExpandRow);
    connect(m_pDetails, &TaskConInfoTableView::show_member, this, &FaceConfigForm::OnShowMember);
    connect(m_pDetails, &TaskConInfoTableView::start_monitor, this, &FaceConfigForm::OnGetMonitor);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &FaceConfigForm::setCurrentPage);
    connect(m_pPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceConfigForm::OnPerPageChanged);
    connect(pAdd, &QPushButton::clicked, this, &FaceConfigForm::on_btnAdd_clicked);
    connect(pDel, &QPushButton::clicked, this, &FaceConfigForm::on_btnDel_clicked);
    connect(pHome, &QPushButton::clicked, this, &FaceConfigForm::on_homeBtn_clicked);
    connect(pPrev, &QPushButton::clicked, this, &FaceConfigForm::on_prevBtn_clicked);
    connect(pNext, &QPushButton::clicked, this, &FaceConfigForm::on_nextBtn_clicked);
    connect(pLast, &QPushButton::clicked, this, &FaceConfigForm::on_lastBtn_clicked);
    connect(m_pShowHide, &QPushButton::clicked, this, &FaceConfigForm::on_btnShowHide_clicked);
}

// Returns null for a name not in the list. UpdatePageCtrl() uses the result unchecked, so the four
// paging names there must match those given in BuildForm().
QPushButton* FaceConfigForm::Button(const char* name) const
{
    for (QPushButton* b : m_lstButtons) {
        if (b->objectName() == QLatin1String(name))
            return b;
    }
    return nullptr;
}

void FaceConfigForm::SetPollInterval(int ms)
{
    g_pollMs = ms;
}

// Empties both sides and closes the detail panel, but keeps m_lCurTaskId: if the task is still
// listed, RefreshTaskList() selects it again and loads its first page. The page field is set to 1
// beforehand because that query reads it.
void FaceConfigForm::ResetPage()
{
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pTotalPages->setText(QStringLiteral("/1"));
    m_pLabelTotal->setText(tr("Total 0"));
    m_listMember.clear();
    m_listShowInfo.clear();
    m_pModel->Refresh();
    m_pTable->setRowCount(0);
    m_bDetailSet = false;
    m_pFrameRight->hide();
    m_pShowHide->setChecked(false);
    RefreshTaskList();
}

// Passes on only the two event types OnReportEvent() handles, and drops a null event.
void FaceConfigForm::Update(CEventBean* pEvent)
{
    // Task changes, and device changes for the device names shown.
    if (pEvent && (pEvent->nType == 95 || pEvent->nType == 33))
        emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

// A device event reloads just the member page, and only while a task is current; the task table
// shows nothing of devices.
void FaceConfigForm::OnReportEvent(const CEventBean& oEvent)
{
    const int code = oEvent.nType;
    if (code == 95)
        RefreshTaskList();
    else if (code == 33 && m_lCurTaskId != -1)
        QueryMemberPage();
}

// Fills one row and stores what the handlers need later: the task id under Qt::UserRole in the
// name cell, the status under the same role in the status cell. TaskIdOfRow() and OnClickEnable()
// read them back from there, so the shown text may change freely.
void FaceConfigForm::AddTaskRow(int row, const CFaceTaskInfo& task)
{
    auto* pCheck = new QCheckBox(m_pTable);
    m_pTable->setCellWidget(row, kColCheck, pCheck);
    auto item = [&](int column, const QString& text) { return TaskTable::SetText(m_pTable, row, column, text, true); };
    item(kColName, QString::fromStdString(task.m_strTaskName))
        ->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(task.m_lTaskId));
    item(kColStart, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.m_nStartTime)));
    item(kColEnd, QString::fromStdString(CCommonUtil::GetLocalTimeString(task.m_nEndTime)));
    item(kColRemarks, QString::fromStdString(task.m_strRemarks));
    item(kColStatus, task.m_nStatus == 1 ? tr("In Use") : tr("Not In Use"))->setData(Qt::UserRole, task.m_nStatus);
    const TaskTable::Buttons buttons = TaskTable::AddButtons(m_pTable, row, kColOperation, tr("Edit"), tr("Delete"),
                                                             task.m_nStatus == 1 ? tr("Disable") : tr("Enable"));
    QPushButton* pEnable = buttons.pEnable;
    pEnable->setFixedSize(24, 24);
    // The icon shows what a click will do, not the present state: a task in use (status 1) gets
    // the "disable" picture.
    const QString pic = task.m_nStatus == 1 ? QStringLiteral("disable") : QStringLiteral("enable");
    QIcon icon(QStringLiteral(":/pic/button/%1_normal.png").arg(pic));
    icon.addFile(QStringLiteral(":/pic/button/%1_active.png").arg(pic), QSize(), QIcon::Active);
    pEnable->setIcon(icon);
    pEnable->setIconSize(QSize(24, 24));
    pEnable->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"
                                          "QPushButton:hover{background:#5498E6;}"
                                          "QPushButton:pressed{background:#3C7DC7;}"));
    // The buttons carry no row number. The slots ask RowOfSender() at the time of the click, so
    // they need not know where the row stood when it was built.
    connect(buttons.pEdit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
    connect(buttons.pDelete, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
    connect(pEnable, &QPushButton::clicked, this, &FaceConfigForm::OnClickEnable);
}

// Reloads all tasks and carries the selection over by task id, since a task may have moved to
// another row. A current task that is still listed has its members reloaded as well; otherwise the
// detail side is cleared.
void FaceConfigForm::RefreshTaskList()
{
    std::list<CFaceTaskInfo> tasks;
    const int rc = CServiceManager::GetInstance()->FaceGetTaskListAll(tasks);
    if (rc != 0) {
        // The rows shown stay; the operator learns why nothing changed.
        FaceNotice::Error(rc);
        return;
    }
    // Going through 0 rows removes the old items, check boxes and buttons, so nothing of the
    // former list remains. Check marks are lost with them.
    m_pTable->setRowCount(0);
    m_pTable->setRowCount(static_cast<int>(tasks.size()));
    int row = 0;
    bool found = false;
    for (const CFaceTaskInfo& task : tasks) {
        AddTaskRow(row, task);
        if (task.m_lTaskId == m_lCurTaskId) {
            found = true;
            // Selecting by code does not emit cellClicked, so OnSetTableDetails() does not run and
            // the member page stays where it is.
            m_pTable->selectRow(row);
        }
        ++row;
    }
    if (found)
        QueryMemberPage();
    else
        ForgetTask();
}

// Reached when the current task has gone from the list, and also on a refresh while no task is
// current. With m_bDetailSet reset, the next click on a row opens the panel again.
void FaceConfigForm::ForgetTask()
{
    m_lCurTaskId = -1;
    m_listMember.clear();
    m_listShowInfo.clear();
    m_pModel->Refresh();
    m_bDetailSet = false;
    m_pFrameRight->hide();
    m_pShowHide->setChecked(false);
}

// A click on the header of the check column: if at least one row is unchecked, all get checked;
// only when all are checked are they cleared. With 2 of 3 checked, the click checks the third.
void FaceConfigForm::checkAll(int column)
{
    if (column != kColCheck)
        return;
    bool all = true;
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(r, kColCheck));
        all = all && box && box->isChecked();
    }
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        if (auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(r, kColCheck)))
            box->setChecked(!all);
    }
}

// The result is -1 when there is no such row or cell; callers that must tell this apart pass ok.
qint64 FaceConfigForm::TaskIdOfRow(int row, bool* ok) const
{
    QTableWidgetItem* it = row >= 0 ? m_pTable->item(row, kColName) : nullptr;
    if (ok)
        *ok = it != nullptr;
    return it ? it->data(Qt::UserRole).toLongLong() : -1;
}

// Works only inside a slot called by one of the row buttons, because sender() is null otherwise.
int FaceConfigForm::RowOfSender() const
{
    return TaskTable::RowOfButton(m_pTable, kColOperation, sender());
}

void FaceConfigForm::on_btnAdd_clicked()
{
    FaceConfigDialog dlg(this);
    // A task_start sent while the dialog is in exec() is handled at once, so the progress
    // follow-up runs within that call and the dialog outlives it.
    connect(&dlg, &FaceConfigDialog::task_start, this, &FaceConfigForm::OnStartProgress);
    dlg.exec();
}

void FaceConfigForm::OnClickEdit()
{
    bool ok = false;
    const qint64 id = TaskIdOfRow(RowOfSender(), &ok);
    if (!ok)
        return;
    FaceConfigModify dlg(id, nullptr);
    // Asked before exec(), so a dialog that could not load its task is never shown.
    if (!dlg.Loaded())
        return;
    connect(&dlg, &FaceConfigModify::task_start, this, &FaceConfigForm::OnStartProgress);
    dlg.exec();
}

// Shared by the row button and the tool button. The service gets the list by reference, and the
// same list is then shown to the operator as the result for each task.
void FaceConfigForm::DeleteTasks(std::list<CBatchTaskResult>& list)
{
    const int rc = CServiceManager::GetInstance()->FaceDeleteTaskInfoList(list);
    if (rc != 0) {
        // Nothing was deleted: no deployment to follow.
        FaceNotice::Error(rc);
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(list, false);
    // No name and the id -1, as a deletion can cover several tasks. The call lasts until the
    // follow-up has ended.
    emit task_start(QString(), -1);
}

void FaceConfigForm::on_btnDel_clicked()
{
    if (m_pTable->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> list;
    // Collects by check box, not by selected row; a row without a box or an id is passed over.
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(r, kColCheck));
        bool ok = false;
        const qint64 id = TaskIdOfRow(r, &ok);
        if (box && box->isChecked() && ok) {
            CBatchTaskResult item;
            item.lId = id;
            list.push_back(item);
        }
    }
    if (list.empty()) {
        info(tr("Please select at least one monitoring task."));
        return;
    }
    if (!FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        return;
    DeleteTasks(list);
}

void FaceConfigForm::OnClickDelete()
{
    bool ok = false;
    // The id is taken before the question is asked, so the deletion no longer depends on the row,
    // which a refresh may replace in the meantime.
    const qint64 id = TaskIdOfRow(RowOfSender(), &ok);
    if (!ok)
        return;
    if (!FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        return;
    std::list<CBatchTaskResult> list(1);
    list.front().lId = id;
    DeleteTasks(list);
}

// Fetches the whole task, changes only its status and sends the whole back, so the other settings
// stay as the service has them.
void FaceConfigForm::OnClickEnable()
{
    const int row = RowOfSender();
    if (row < 0) {
        logLine(__LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    bool ok = false;
    const qint64 id = TaskIdOfRow(row, &ok);
    QTableWidgetItem* pStatus = m_pTable->item(row, kColStatus);
    if (!ok || !pStatus) {
        logLine(__LINE__, QStringLiteral("pItem is null"));
        return;
    }
    CFaceTaskInfo task;
    int rc = CServiceManager::GetInstance()->FaceGetTaskInfo(id, task);
    if (rc == 0) {
        // The new status is the opposite of the one the row shows, so the click does what the
        // button's icon promised: a shown 1 becomes 0, a shown 0 becomes 1.
        task.m_nStatus = pStatus->data(Qt::UserRole).toInt() != 0 ? 0 : 1;
        rc = CServiceManager::GetInstance()->FaceModifyTaskInfo(task);
    }
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    emit task_start(QString::fromStdString(task.m_strTaskName), task.m_lTaskId);
}

// Clicks on the check box and button columns are left to the widgets in them. Any other cell makes
// its task the current one and loads its first page.
void FaceConfigForm::OnSetTableDetails(int row, int column)
{
    if (column == kColCheck || column == kColOperation)
        return;
    bool ok = false;
    const qint64 id = TaskIdOfRow(row, &ok);
    if (!ok)
        return;
    m_lCurTaskId = id;
    ShowTaskDetail();
    // Opens the panel by itself only once. After that m_bDetailSet stays true, so a panel the
    // operator has folded away is not forced open by the next click.
    if (!m_bDetailSet) {
        m_pFrameRight->show();
        m_pShowHide->setChecked(true);
        m_bDetailSet = true;
    }
}

// At least 1, because UpdatePageCtrl() divides by it.
int FaceConfigForm::PerPage() const
{
    return qMax(1, m_pPerPage->currentText().toInt());
}

// Starts a newly chosen task on page 1. The page field has to be reset before QueryMemberPage(),
// which takes its page number from there; otherwise the new task would open on the old one's page.
void FaceConfigForm::ShowTaskDetail()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CFaceTaskInfo task;
    svc->FaceGetTaskInfo(m_lCurTaskId, task);
    if (!task.m_strTaskName.empty()) {
        m_pTitle->setText(tr("Task Name %1").arg(QString::fromStdString(task.m_strTaskName)));
        m_pTitle->show();
    }
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pTotalPages->setText(QStringLiteral("/1"));
    CAlarmQueryCond cond;
    cond.nStart = 0;
    cond.nCount = static_cast<quint32>(PerPage());
    const int rc = svc->FaceTaskConfigQueryElement(cond, MONITOR_TYPE_FACE, m_lCurTaskId, m_nTotalNum);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    QueryMemberPage();
}

// Loads the page named in the page field and rebuilds the right side from it. The page is fetched
// before anything is cleared, so a failure leaves the members shown in place. Page 3 at 30 a page
// starts at 60; with 15 members returned the label reads "61 - 75 Total 75".
void FaceConfigForm::QueryMemberPage()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const int size = PerPage();
    const int page = qMax(1, m_pPageEdit->text().toInt());
    const int start = (page - 1) * size;
    std::list<CFaceTaskConfigMemberInfo> list;
    const int rc = svc->FaceTaskConfigGetElement(start, size, MONITOR_TYPE_FACE, m_lCurTaskId, list);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    int total = 0;
    CAlarmQueryCond cond;
    cond.nCount = static_cast<quint32>(size);
    // The total is asked for again with each page, as members may have come or gone; if that
    // fails, the last known total stays.
    if (svc->FaceTaskConfigQueryElement(cond, MONITOR_TYPE_FACE, m_lCurTaskId, total) == 0)
        m_nTotalNum = total;
    m_listMember.clear();
    // Each device is looked up once per page.
    std::map<qint64, std::string> names;
    // The members carry only device ids, so the names are filled in here, before the copy into
    // m_listMember. OnExpandRow() later takes them from there without asking the service again.
    for (CFaceTaskConfigMemberInfo& m : list) {
        for (CFaceTaskConfigDevInfo& d : m.m_listDevInfo) {
            auto found = names.find(d.m_lDevId);
            if (found == names.end()) {
                CDeviceBean dev;
                svc->DevGetElement(d.m_lDevId, dev);
                found = names.emplace(d.m_lDevId, dev.strName).first;
            }
            d.m_strDevName = found->second;
        }
        m_listMember.append(m);
    }
    if (m_listMember.isEmpty())
        m_pLabelTotal->setText(tr("Total 0"));
    else
        m_pLabelTotal->setText(tr("%1 - %2 Total %3").arg(start + 1).arg(start + m_listMember.size()).arg(m_nTotalNum));
    UpdatePageCtrl();
    BuildMemberRows();
}

// Rounds the page count up: 61 members at 30 a page give (61 + 29) / 30 = 3. An empty list counts
// as one page, which turns off all four buttons on page 1.
void FaceConfigForm::UpdatePageCtrl()
{
    const int size = PerPage();
    m_nPageCount = (m_nTotalNum + size - 1) / size;
    if (m_nPageCount == 0)
        m_nPageCount = 1;
    m_pTotalPages->setText(QStringLiteral("/%1").arg(m_nPageCount));
    // Remembers the page just loaded; setCurrentPage() compares with it to tell whether the field
    // was really changed.
    m_nCurPage = m_pPageEdit->text().toInt();
    Button("FirstPage")->setEnabled(m_nCurPage != 1);
    Button("PrevPage")->setEnabled(m_nCurPage != 1);
    Button("NextPage")->setEnabled(m_nCurPage != m_nPageCount);
    Button("LastPage")->setEnabled(m_nCurPage != m_nPageCount);
}

// Makes one row for each member and none for devices, so a new page or a refresh folds up whatever
// was expanded.
void FaceConfigForm::BuildMemberRows()
{
    m_listShowInfo.clear();
    m_listShowInfo.reserve(m_listMember.size());
    for (const CFaceTaskConfigMemberInfo& m : m_listMember) {
        CFaceTaskConfigShowInfo row;
        row.m_bMemberRow = 1;
        row.m_nStatus = m.m_nStatus;
        row.m_lMemberId = m.m_lMemberId;
        row.m_strMemberName = m.m_strMemberName;
        m_listShowInfo.append(row);
    }
    m_pModel->Refresh();
}

void FaceConfigForm::on_homeBtn_clicked()
{
    m_pPageEdit->setText(QStringLiteral("1"));
    QueryMemberPage();
}

void FaceConfigForm::on_prevBtn_clicked()
{
    const int page = m_pPageEdit->text().toInt();
    if (page > 1) {
        m_pPageEdit->setText(QString::number(page - 1));
        QueryMemberPage();
    }
}

// m_nPageCount is the count from the last loaded page; on that last page the click does nothing.
void FaceConfigForm::on_nextBtn_clicked()
{
    const int page = m_pPageEdit->text().toInt();
    if (page < m_nPageCount) {
        m_pPageEdit->setText(QString::number(page + 1));
        QueryMemberPage();
    }
}

void FaceConfigForm::on_lastBtn_clicked()
{
    m_pPageEdit->setText(QString::number(m_nPageCount));
    QueryMemberPage();
}

// Brings a typed number into 1 to m_nPageCount and shows the corrected value. The signal also
// comes when the field merely loses the focus, so an unchanged page is not fetched again.
void FaceConfigForm::setCurrentPage()
{
    int page = m_pPageEdit->text().toInt();
    if (page < 1)
        page = 1;
    if (page > m_nPageCount)
        page = m_nPageCount;
    m_pPageEdit->setText(QString::number(page));
    if (page != m_nCurPage)
        QueryMemberPage();
}

// Goes back to page 1, because the same page number would point at other members under the new
// size.
void FaceConfigForm::OnPerPageChanged(int index)
{
    Q_UNUSED(index);
    m_pPageEdit->setText(QStringLiteral("1"));
    if (m_lCurTaskId != -1)
        QueryMemberPage();
}

// Sets the button from the panel's visibility, not from its own toggled state, so the two can't
// drift apart. Marking the detail as set keeps a later row click from opening a panel closed here.
void FaceConfigForm::on_btnShowHide_clicked()
{
    m_bDetailSet = true;
    m_pFrameRight->setVisible(!m_pFrameRight->isVisible());
    m_pShowHide->setChecked(m_pFrameRight->isVisible());
    if (m_lCurTaskId != -1)
        QueryMemberPage();
}

// Folds a member's devices in or out. In the list a member row is followed directly by its device
// rows, and the next member row ends the group; clicks on device rows are ignored.
void FaceConfigForm::OnExpandRow(int row)
{
    if (row < 0 || row >= m_listShowInfo.size() || m_listShowInfo.at(row).m_bMemberRow == 0)
        return;
    CFaceTaskConfigShowInfo& member = m_listShowInfo[row];
    member.m_bExpand = member.m_bExpand ? 0 : 1;
    if (member.m_bExpand) {
        // The device rows are gathered first and inserted after the search, because inserting into
        // the list would invalidate the member reference still in use in the loop.
        QList<CFaceTaskConfigShowInfo> devices;
        for (const CFaceTaskConfigMemberInfo& m : m_listMember) {
            if (m.m_lMemberId != member.m_lMemberId)
                continue;
            for (const CFaceTaskConfigDevInfo& d : m.m_listDevInfo) {
                CFaceTaskConfigShowInfo dev;
                dev.m_nStatus = d.m_nStatus;
                dev.m_lMemberId = m.m_lMemberId;
                dev.m_strMemberName = m.m_strMemberName;
                dev.m_lDevId = d.m_lDevId;
                dev.m_strDevName = d.m_strDevName;
                devices.append(dev);
            }
            break;
        }
        // Three devices of the member in row 2 go to rows 3, 4 and 5, in the order the service
        // gave them.
        for (int i = 0; i < devices.size(); ++i)
            m_listShowInfo.insert(row + 1 + i, devices.at(i));
    } else {
        // Stops at the next member row or at the end of the list, so only this member's devices
        // are removed. For a member without devices the range is empty and nothing is erased.
        int end = row + 1;
        while (end < m_listShowInfo.size() && m_listShowInfo.at(end).m_bMemberRow == 0)
            ++end;
        m_listShowInfo.erase(m_listShowInfo.begin() + row + 1, m_listShowInfo.begin() + end);
    }
    m_pModel->Refresh();
}

void FaceConfigForm::OnShowMember(int row)
{
    if (row < 0 || row >= m_listShowInfo.size())
        return;
    CFaceInfo face;
    CServiceManager::GetInstance()->FaceGetMemberInfo(m_listShowInfo.at(row).m_lMemberId, face);
    FaceLibMemberDlg dlg(&face, 2, nullptr);
    dlg.exec();
}

// Asks for monitoring again from a detail row. A device row requests just that device; a member
// row requests those of its devices whose status is 0 and leaves the rest alone.
void FaceConfigForm::OnGetMonitor(int row)
{
    if (row < 0 || row >= m_listShowInfo.size())
        return;
    const CFaceTaskConfigShowInfo& shown = m_listShowInfo.at(row);
    CFaceTaskConfigMemberInfo request;
    request.m_lMemberId = shown.m_lMemberId;
    if (shown.m_bMemberRow) {
        for (const CFaceTaskConfigMemberInfo& m : m_listMember) {
            if (m.m_lMemberId != shown.m_lMemberId)
                continue;
            for (const CFaceTaskConfigDevInfo& d : m.m_listDevInfo) {
                if (d.m_nStatus == 0) {
                    // The request carries only the device's id; name and status are left at their
                    // defaults.
                    CFaceTaskConfigDevInfo dev;
                    dev.m_lDevId = d.m_lDevId;
                    request.m_listDevInfo.push_back(dev);
                }
            }
            break;
        }
    } else {
        CFaceTaskConfigDevInfo dev;
        dev.m_lDevId = shown.m_lDevId;
        request.m_listDevInfo.push_back(dev);
    }
    std::list<CFaceTaskConfigMemberInfo> list{request};
    OnMonitorFailedList(m_lCurTaskId, list);
}

// Serves both the detail rows and the signal of the result dialog. Once the service has accepted
// the list, the emit starts a new follow-up for the same task.
void FaceConfigForm::OnMonitorFailedList(COMMON_ID lTaskId, std::list<CFaceTaskConfigMemberInfo>& oList)
{
    const int rc = CServiceManager::GetInstance()->FaceIncrementTaskInfo(lTaskId, MONITOR_TYPE_FACE, oList);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    emit task_start(QString(), lTaskId);
}

// Type 95 is the one on which OnReportEvent() reloads the task list, and this form is attached to
// the group, so the page refreshes itself by way of the event.
void FaceConfigForm::PublishEnd()
{
    CServiceManager::ReportEventW(CEventBean(88, -1, 0, -1), EVENT_GROUP_FACE_TASK);
    CServiceManager::ReportEventW(CEventBean(95, -1, 0, -1), EVENT_GROUP_FACE_TASK);
}

// Follows a deployment to its end. exec() blocks here while its event loop delivers the timer
// ticks to OnRefreshProgress(), which closes the dialog and leaves the outcome in m_nFollowEnd: 0
// means the operator closed it, 1 done, 2 failed or stalled. An end of 1 or 2 publishes the
// events, but only 1 goes on to the results.
void FaceConfigForm::OnStartProgress(QString strTaskName, COMMON_ID lTaskId)
{
    m_pTimer->stop();
    if (!m_pProgressDlg) {
        m_pProgressDlg = new ProgressBarDialog(this, 100);
        m_pProgressDlg->HideStopBtn();
        m_pProgressDlg->SetCloseBtnHidden(true);
        m_pProgressDlg->SetTitle(tr("Monitoring Task"));
    }
    ProgressBarDialog* dlg = m_pProgressDlg;
    dlg->SetTaskInfo(strTaskName, lTaskId);
    dlg->ResetProgress(100, false);
    // Outcome and poll state are reset before the timer starts, so nothing of an earlier follow-up
    // counts in this one.
    m_nFollowEnd = 0;
    m_oPoll.Reset();
    // Has to be started before exec(), which does not return until the dialog is closed.
    m_pTimer->start(g_pollMs);
    dlg->setModal(true);
    dlg->exec();
    m_pTimer->stop();
    const int end = m_nFollowEnd;
    m_nFollowEnd = 0;
    if (end == 0)
        return;     // closed by the operator: kept for the next follow-up
    const qint64 taskId = dlg->GetTaskId();
    // The dialog is let go before the results are shown: a retry from there enters this method
    // again and then builds a dialog of its own. The comparison spares a newer dialog that may
    // have taken its place.
    if (m_pProgressDlg == dlg)
        m_pProgressDlg = nullptr;
    dlg->deleteLater();
    PublishEnd();
    if (end != 1)
        return;
    FaceConfigResult result(taskId, this);
    connect(&result, &FaceConfigResult::sig_MonitorFaliedList, this, &FaceConfigForm::OnMonitorFailedList);
    ++m_nResultShown;
    emit result_dialog(&result);
    result.exec();
}

// One timer tick: a single poll, after which the bar moves or the dialog is closed. A hidden or
// missing dialog only stops the timer, so nothing is polled without a follow-up on screen.
void FaceConfigForm::OnRefreshProgress()
{
    ProgressBarDialog* dlg = m_pProgressDlg;
    if (!dlg || !dlg->isVisible()) {
        m_pTimer->stop();
        return;
    }
    int percent = 0;
    const TaskProgressPoll::Step step = m_oPoll.Poll(percent);
    if (step == TaskProgressPoll::kFailed) {
        FaceNotice::Error(m_oPoll.Code());
        m_nFollowEnd = 2;
        m_pTimer->stop();
        dlg->done(QDialog::Rejected);
        return;
    }
    if (step == TaskProgressPoll::kDone) {
        m_pTimer->stop();
        // Fills the bar to 100, as the last poll may have reported less.
        dlg->OnChangeProgressByCurrentPosV1(100);
        m_nFollowEnd = 1;
        dlg->done(QDialog::Accepted);
        return;
    }
    dlg->OnChangeProgressByCurrentPosV1(percent);
    // Comes after the bar has been moved, so the dialog still takes the last percentage. It ends
    // like a failure, with outcome 2: events are published, no results shown.
    if (step == TaskProgressPoll::kStalled) {
        FaceNotice::Warn(tr("The deployment made no progress for two minutes; the follow-up has stopped."));
        m_nFollowEnd = 2;
        m_pTimer->stop();
        dlg->done(QDialog::Rejected);
    }
}
