/*
 * Drives the task window from service notices and from its own buttons. A notice reaches Update on
 * the service's thread, is copied into a CTaskNotice and crosses to the window's thread through
 * the queued report_event; onEventReport then changes the download list or the configuration tree.
 * The download model works on m_listTask by address, so adding or removing rows must be followed
 * by Reload, while changed rows are collected by task id and repainted together by FlushRows.
 * Buttons send the service commands by task id and leave a row's state alone: it changes when the
 * next report arrives.
 */
#include "task_window.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "platform/file_programs.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The first four widths equal those of the header buttons made in BuildForm and must change
// together with them. The next four add up to 200 and lie under the single 330 wide "Operation"
// button.
const int kColumnWidths[DL_COL_COUNT] = {20, 350, 280, 150, 60, 50, 50, 40};

// One cell of the hand-made header that replaces the table's own, which the constructor hides. The
// size is fixed so that the cell stays in line with its column.
QPushButton* HeaderButton(const QString& strText, int nWidth, QWidget* parent)
{
    auto* pButton = new QPushButton(strText, parent);
    pButton->setObjectName(QStringLiteral("HeaderBtn"));
    pButton->setFixedSize(nWidth, 30);
    return pButton;
}

// The full name of a task's file in its local folder.
QString TaskFilePath(const CDownloadTaskItem& oTask)
{
    // Converts the save path as PrepareFolder does, so file and folder agree, but creates nothing
    // on disk.
    QString strFolder;
    CCommonUtil::ConvertFolderPath(QString::fromStdString(oTask.strSavePath), strFolder);
    // An empty file name yields the folder itself, so a result from here does not prove that the
    // task has a file yet.
    return QDir::toNativeSeparators(QDir(strFolder).filePath(QString::fromStdString(oTask.strFileName)));
}

} // namespace

// The order matters: BuildForm makes the widgets that the models and connections below use, and
// the service is attached last, when everything a notice touches exists.
TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
{
    // A queued signal stores its arguments until delivery, which Qt does through the metatype.
    qRegisterMetaType<CTaskNotice>("CTaskNotice");
    BuildForm();
    // A button group is exclusive by default: checking one tab button unchecks the other, so the
    // tab slots only ever check their own.
    m_pTabGroup = new QButtonGroup(this);
    for (QPushButton* pButton : {m_pBtnConfig, m_pBtnDownload}) {
        pButton->setObjectName(QStringLiteral("CustomTabBtn2"));
        pButton->setCheckable(true);
        m_pTabGroup->addButton(pButton);
    }
    // Matches BuildForm, which leaves the download page shown and hides the configuration page.
    m_pBtnDownload->setChecked(true);

    m_pDownloadModel = new DownloadInfoModel(m_pTable, &m_listTask);
    m_pTable->setModel(m_pDownloadModel);
    m_pTaskTreeModel = new TaskTreeModel(m_pTree, this);
    m_pTree->setModel(m_pTaskTreeModel);
    for (int i = 0; i < DL_COL_COUNT; ++i)
        m_pTable->setColumnWidth(i, kColumnWidths[i]);
    m_pTable->verticalHeader()->setDefaultSectionSize(46);
    m_pTable->horizontalHeader()->hide();
    m_pTable->setAlternatingRowColors(false);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);

    // A single-shot timer of 0 ms fires once the events already pending are handled. Starting it
    // again while it is active just restarts it, so five reports waiting in the queue lead to one
    // FlushRows.
    m_pFlush = new QTimer(this);
    m_pFlush->setSingleShot(true);
    m_pFlush->setInterval(0);
    connect(m_pFlush, &QTimer::timeout, this, &TaskWindow::FlushRows);

    connect(m_pBtnConfig, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(m_pBtnDownload, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    connect(m_pTable, &TableViewEx::mouse_over_reset, this, &TaskWindow::OnMouseLeaveView);
    connect(m_pTable, &RecDownloadTableView::btn_operator, this, &TaskWindow::OnBtnOpeartor);
    connect(m_pTable, &RecDownloadTableView::btn_openfolder_del, this, &TaskWindow::OnBtnOpenFolderAndDel);
    connect(m_pTable, &QAbstractItemView::entered, this, &TaskWindow::on_tableView_RecDownload_entered);
    // Must stay queued: the signal is emitted on the service's thread and the slot works with
    // widgets and m_listTask.
    connect(this, &TaskWindow::report_event, this, &TaskWindow::onEventReport, Qt::QueuedConnection);
    connect(m_pBtnCheck, &QPushButton::clicked, this, &TaskWindow::OnSelectAll);
    connect(this, &TaskWindow::check_event, m_pDownloadModel, &DownloadInfoModel::CheckAll);
    connect(m_pBtnStopAll, &QPushButton::clicked, this, &TaskWindow::on_pushButtonStopAll_clicked);
    connect(m_pBtnClean, &QPushButton::clicked, this, &TaskWindow::on_pushButton_CleanFinishedTask_clicked);
    connect(m_pBtnClose, &QPushButton::clicked, this, &TaskWindow::on_pushButtonClose_clicked);
    // From here on Update may be called, even before the constructor's caller has the pointer.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK);
}

TaskWindow::~TaskWindow()
{
    // Detached first, before the models and lists that notices lead to are torn down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK);
    // Deleted here because the model was given the address of m_listTask, which is destroyed after
    // this body; the child widgets go later still, in the base class.
    delete m_pDownloadModel;
}

// Both pages are put into the same outer layout with equal stretch. Hiding one gives its room to
// the other, which is how the tab slots switch pages.
void TaskWindow::BuildForm()
{
    setWindowTitle(tr("Task Management"));
    SetTitle(tr("Task Management"));
    resize(1176, 713);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(10);
    // The layout spans the whole dialog, so the top margin adds the title's height to keep the
    // content below it.
    pOuter->setContentsMargins(14, 14 + kTitleHeight, 14, 20);
    pOuter->addSpacing(20);

    auto* pTabs = new QHBoxLayout;
    m_pBtnConfig = new QPushButton(tr("Batch Configuration"), this);
    m_pBtnDownload = new QPushButton(tr("Recording Download"), this);
    m_pBtnConfig->setMinimumWidth(200);
    m_pBtnDownload->setMinimumWidth(200);
    pTabs->addWidget(m_pBtnConfig);
    pTabs->addWidget(m_pBtnDownload);
    pTabs->addStretch();
    pOuter->addLayout(pTabs);

    m_pTabDownload = new QWidget(this);
    m_pTabDownload->setObjectName(QStringLiteral("tab_download"));
    auto* pDownload = new QVBoxLayout(m_pTabDownload);
    pDownload->setSpacing(10);
    pDownload->setContentsMargins(0, 0, 0, 0);
    auto* pCommands = new QHBoxLayout;
    pCommands->setSpacing(4);
    m_pBtnStopAll = new QPushButton(tr("Stop Download"), m_pTabDownload);
    m_pBtnStopAll->setObjectName(QStringLiteral("IconToolBtn"));
    m_pBtnStopAll->setIcon(QIcon(QStringLiteral(":/pic/minibtn/stop_normal.png")));
    m_pBtnClean = new QPushButton(m_pTabDownload);
    m_pBtnClean->setObjectName(QStringLiteral("IconToolBtn_Del"));
    m_pBtnClean->setIcon(QIcon(QStringLiteral(":/pic/bigbtn/download_del_normal.png")));
    m_pBtnClean->setToolTip(tr("Clear Finished Tasks"));
    auto* pLabel = new QLabel(tr("Clear Finished Tasks"), m_pTabDownload);
    pCommands->addWidget(m_pBtnStopAll);
    pCommands->addStretch();
    pCommands->addWidget(m_pBtnClean);
    pCommands->addWidget(pLabel);
    pDownload->addLayout(pCommands);

    m_pNoProgramBar = new QFrame(m_pTabDownload);
    m_pNoProgramBar->setObjectName(QStringLiteral("frame_noProgram"));
    auto* pNoProgram = new QHBoxLayout(m_pNoProgramBar);
    pNoProgram->setContentsMargins(0, 0, 0, 0);
    pNoProgram->addWidget(new QLabel(tr("No program is set to open this file."), m_pNoProgramBar));
    m_pBtnNoProgramFolder = new QPushButton(tr("Open Folder"), m_pNoProgramBar);
    m_pBtnNoProgramFolder->setObjectName(QStringLiteral("btnNoProgramFolder"));
    pNoProgram->addWidget(m_pBtnNoProgramFolder);
    pNoProgram->addStretch();
    // Stays hidden until PlayFile meets a file that no program opens.
    m_pNoProgramBar->hide();
    connect(m_pBtnNoProgramFolder, &QPushButton::clicked, this, &TaskWindow::OnNoProgramFolder);
    pDownload->addWidget(m_pNoProgramBar);

    auto* pFrameTable = new QFrame(m_pTabDownload);
    pFrameTable->setObjectName(QStringLiteral("frame_table"));
    auto* pTableLayout = new QVBoxLayout(pFrameTable);
    pTableLayout->setSpacing(0);
    pTableLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QFrame(pFrameTable);
    pTitle->setObjectName(QStringLiteral("frame_Title"));
    auto* pTitleLayout = new QHBoxLayout(pTitle);
    pTitleLayout->setSpacing(0);
    pTitleLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnCheck = HeaderButton(QStringLiteral("\u221A"), 20, pTitle);
    pTitleLayout->addWidget(m_pBtnCheck);
    pTitleLayout->addWidget(HeaderButton(tr("File Name"), 350, pTitle));
    pTitleLayout->addWidget(HeaderButton(tr("Start and End Time"), 280, pTitle));
    pTitleLayout->addWidget(HeaderButton(tr("Download Progress"), 150, pTitle));
    pTitleLayout->addWidget(HeaderButton(tr("Operation"), 330, pTitle));
    pTitleLayout->addStretch();
    pTableLayout->addWidget(pTitle);
    m_pTable = new RecDownloadTableView(pFrameTable);
    m_pTable->setObjectName(QStringLiteral("tableView_RecDownload"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    pTableLayout->addWidget(m_pTable);
    pDownload->addWidget(pFrameTable);
    pOuter->addWidget(m_pTabDownload, 1);

    m_pTabConfig = new QWidget(this);
    m_pTabConfig->setObjectName(QStringLiteral("tab_devmaintenance"));
    auto* pConfig = new QVBoxLayout(m_pTabConfig);
    pConfig->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TaskTreeViewEx(m_pTabConfig);
    m_pTree->setObjectName(QStringLiteral("treeView_device"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pConfig->addWidget(m_pTree);
    pOuter->addWidget(m_pTabConfig, 1);
    m_pTabConfig->hide();

    auto* pFrame = new QFrame(this);
    pFrame->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(pFrame);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(14);
    pButtons->addStretch();
    m_pBtnClose = new QPushButton(tr("Close"), this);
    m_pBtnClose->setObjectName(QStringLiteral("btnOk"));
    pButtons->addWidget(m_pBtnClose);
    pOuter->addLayout(pButtons);
    TxtRc::SetDefaultButton(m_pBtnClose);
}

// Callers here pass 1 with download notices, 2 with the configuration start and -1 with failures
// and prompts.
void TaskWindow::Notice(PopMsg::Kind nKind, const QString& strText, int nNumber)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText, QString(), nNumber, QString()));
}

// ---- main window --------------------------------------------------------------

void TaskWindow::ShowTab(int nType)
{
    if (nType == 1)
        OnShowDownloadTab();
    else if (nType == 2)
        OnShowConfigTab();
}

bool TaskWindow::IsDownloadPageShown() const
{
    // isHidden asks for the page's own state. isVisible would answer false for both pages whenever
    // the window itself is closed.
    return !m_pTabDownload->isHidden();
}

bool TaskWindow::IsDownloading() const
{
    for (const CDownloadTaskItem& oTask : m_listTask) {
        if (oTask.IsRunning())
            return true;
    }
    return false;
}

// The result counts all rows, not the stops sent: with five rows of which two are running, two
// stops go out and 5 is returned. Reports caused by the stops arrive queued and so do not alter
// the list inside the loop.
int TaskWindow::StopAllDownloads()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CDownloadTaskItem& oTask : m_listTask) {
        if (oTask.IsRunning())
            pSvc->BatchTaskStop(oTask.nTaskId);
    }
    return m_listTask.size();
}

// ---- notices -----------------------------------------------------------------------

void TaskWindow::Update(CEventBean* pEvent)
{
    // lParam2 carries a pointer for each of the three kinds handled below, so a null one leaves
    // nothing to copy.
    if (!pEvent || pEvent->nType != EVENT_TASK_PROGRESS || !pEvent->lParam2)
        return;
    // The data is copied here because the slot runs later, when the sender's objects may be gone.
    // This thread must not touch the widgets or the list.
    CTaskNotice oNotice;
    oNotice.nKind = static_cast<int>(pEvent->lParam3);
    // lParam3 decides which type lParam2 points to. A kind added here also needs its case in
    // onEventReport.
    switch (pEvent->lParam3) {
    case 1:
        oNotice.oTask = *reinterpret_cast<const CDownloadTaskBean*>(pEvent->lParam2);
        break;
    case 2:
        // Only this kind reads the task id from lParam1; the other two carry it inside their bean.
        oNotice.nConfigTaskId = static_cast<int>(pEvent->lParam1);
        for (qint64 lId : *reinterpret_cast<const std::list<qint64>*>(pEvent->lParam2))
            oNotice.lstIds.append(lId);
        break;
    case 3:
        oNotice.oResult = *reinterpret_cast<const CNewSubRecplanBean*>(pEvent->lParam2);
        break;
    default:
        return;
    }
    emit report_event(oNotice);
}

// update_status follows each of the three kinds, even when a report matched no row.
void TaskWindow::onEventReport(const CTaskNotice& oNotice)
{
    switch (oNotice.nKind) {
    case 1:
        OnDownloadReport(oNotice.oTask);
        break;
    case 2:
        Notice(PopMsg::Kind::Task, tr("Started to configure recording schedules."), 2);
        AddConfigTask(oNotice.nConfigTaskId, oNotice.lstIds);
        break;
    case 3:
        UpdateConfigResult(static_cast<int>(oNotice.oResult.nTaskId), oNotice.oResult.lDevId, oNotice.oResult.nResult);
        break;
    default:
        return;
    }
    emit update_status();
}

void TaskWindow::OnDownloadReport(const CDownloadTaskBean& oTask)
{
    // A known task is updated in place and ends the search, so the code below the loop sees only
    // ids without a row.
    for (int i = 0; i < m_listTask.size(); ++i) {
        CDownloadTaskItem& oItem = m_listTask[i];
        if (oItem.nTaskId != oTask.nTaskId)
            continue;
        // Compared before the assignment below overwrites the old name; FlushRows then repaints
        // from the file column on.
        if (oItem.strFileName != oTask.strFileName)
            m_bNamesDirty = true;
        oItem = oTask;
        // Ids are kept rather than row numbers, since a row may be added or removed before the
        // timer fires and shift the others.
        m_setDirty.insert(oItem.nTaskId);
        m_pFlush->start();
        const QString strName = QString::fromStdString(oItem.strChnName);
        if (oTask.nState == DOWNLOAD_STATE_FINISHED)
            Notice(PopMsg::Kind::Task, tr("Recording download(%1) completed.").arg(strName), 1);
        else if (oTask.nState == DOWNLOAD_STATE_STOPPED)
            Notice(PopMsg::Kind::Task, tr("Recording download(%1) stopped.").arg(strName), 1);
        return;
    }
    // Only a waiting task opens a new row. When a running download is deleted, its later "stopped"
    // report finds no row and ends here, so the row does not come back.
    if (oTask.nState != DOWNLOAD_STATE_WAITING)
        return;
    CDownloadTaskItem oItem(oTask);
    CChannelBean oChn;
    CServiceManager::GetInstance()->GetChnInfo(oTask.lChnId, oChn);
    oItem.strChnName = oChn.strName;
    // Newest first. This moves all other rows down by one, so the model is reloaded instead of
    // announcing single rows.
    m_listTask.prepend(oItem);
    m_pDownloadModel->Reload();
    Notice(PopMsg::Kind::Task, tr("A recording download task is created(%1).").arg(QString::fromStdString(oItem.strChnName)), 1);
}

void TaskWindow::FlushRows()
{
    // One repaint of the span of rows changed in this burst.
    int nFirst = -1;
    int nLast = -1;
    // Finds the first and last changed row. With rows 2 and 5 changed, the result is one signal
    // for 2 to 5, which repaints 3 and 4 as well.
    for (int i = 0; i < m_listTask.size() && !m_setDirty.isEmpty(); ++i) {
        if (!m_setDirty.contains(m_listTask.at(i).nTaskId))
            continue;
        if (nFirst < 0)
            nFirst = i;
        nLast = i;
    }
    // Cleared even if nothing matched, so the ids of rows removed in the meantime do not linger.
    m_setDirty.clear();
    // Progress moves the bar and the buttons; the file name comes at the end.
    const int nFirstColumn = m_bNamesDirty ? DL_COL_FILE : DL_COL_PROGRESS;
    m_bNamesDirty = false;
    // Every changed row was removed before the timer fired.
    if (nFirst < 0)
        return;
    emit m_pDownloadModel->dataChanged(m_pDownloadModel->index(nFirst, nFirstColumn),
                                       m_pDownloadModel->index(nLast, DL_COL_ACTION));
}

// ---- configuration tasks ---------------------------------------------------------

void TaskWindow::AddConfigTask(int nTaskId, const QList<qint64>& lstIds)
{
    // Builds one waiting row per id; UpdateConfigResult later finds a row by its task id and
    // device id and settles it.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QList<CTaskItemInfo> lstRows;
    for (qint64 lId : lstIds) {
        CTaskItemInfo info;
        info.nTaskType = 2;
        info.nTaskId = nTaskId;
        // A channel of a device stands for itself under its device's name.
        const bool bChannel = (lId >> 32) != 0;
        CDeviceBean oDev;
        // A channel id holds its device's id in the low 32 bits and a non-zero value above them.
        // For 0x0000000200000005 the high part is 2, so it is a channel, and device 5 is looked
        // up.
        pSvc->DevGetElement(bChannel ? static_cast<qint64>(static_cast<qint32>(lId)) : lId, oDev);
        info.strDevType = QString::fromStdString(oDev.strDevType);
        info.strAddress = QString::fromStdString(oDev.strIp);
        info.strTitle = info.strDevType + info.strAddress;
        if (bChannel) {
            CChannelBean oChn;
            // If the channel is not found, the title stays that of the device.
            if (pSvc->GetChnInfo(lId, oChn) == 0)
                info.strTitle += QLatin1Char(' ') + QString::fromStdString(oChn.strName);
        }
        info.nProgress = 0;
        info.strStatus = tr("Waiting");
        info.nStatus = 1;
        // The whole id is kept, channel part included, because the result notice is matched
        // against it.
        info.lDevId = lId;
        lstRows.append(info);
    }
    TaskTreeItem* pGroup = m_pTaskTreeModel->AddTaskGroup(nTaskId, lstRows, 2);
    // The open groups are noted before Refresh and expanded again after it, so that a new task
    // does not fold what the user has open.
    QList<TaskTreeItem*> lstExpanded;
    for (int i = 0; i < m_pTaskTreeModel->Root()->ChildCount(); ++i) {
        TaskTreeItem* p = m_pTaskTreeModel->Root()->Child(i);
        if (p->m_bExpanded)
            lstExpanded.append(p);
    }
    m_pTaskTreeModel->Refresh();
    // The new group is opened too, whatever its own flag says.
    lstExpanded.append(pGroup);
    // Indexes are made afresh from Row(), as the new group on top has shifted the older ones.
    for (TaskTreeItem* p : lstExpanded)
        m_pTree->expand(m_pTaskTreeModel->index(p->Row(), 0));
    m_pTree->viewport()->update();
}

void TaskWindow::UpdateConfigResult(int nTaskId, qint64 lDevId, int nResult)
{
    const QString strStatus = nResult != 0 ? TxtErrCode::GetInstance()->GetErrText(nResult) : tr("Succeeded.");
    // Only the row and its group (the average bar) repaint; the tree keeps its state.
    TaskTreeItem* pRoot = m_pTaskTreeModel->Root();
    // A result for an unknown task or device changes nothing; otherwise the first matching row
    // takes it and the search ends.
    for (int i = 0; i < pRoot->ChildCount(); ++i) {
        TaskTreeItem* pGroup = pRoot->Child(i);
        if (pGroup->m_info.nTaskId != nTaskId)
            continue;
        for (TaskTreeItem* pRow : pGroup->m_listChild) {
            if (pRow->m_info.lDevId != lDevId)
                continue;
            pRow->m_info.strStatus = strStatus;
            pRow->m_info.nStatus = nResult != 0 ? 2 : 0;
            // A failed device counts as 100 too, so the group's average can reach the end: with
            // two of four devices reported it stands at 50, whatever their results.
            pRow->m_info.nProgress = 100;
            const QModelIndex oGroup = m_pTaskTreeModel->index(i, 0);
            // A device row's index needs its group's index as parent; the row number alone would
            // address a group.
            const QModelIndex oRow = m_pTaskTreeModel->index(pRow->Row(), 0, oGroup);
            emit m_pTaskTreeModel->dataChanged(oGroup, oGroup);
            emit m_pTaskTreeModel->dataChanged(oRow, oRow);
            return;
        }
    }
}

// ---- tabs and rows -------------------------------------------------------------------

void TaskWindow::OnShowConfigTab()
{
    m_pTabConfig->show();
    m_pTabDownload->hide();
    // Needed when the page is shown through ShowTab rather than by a click. setChecked does not
    // emit clicked, so this slot is not entered again.
    m_pBtnConfig->setChecked(true);
}

void TaskWindow::OnShowDownloadTab()
{
    m_pTabConfig->hide();
    m_pTabDownload->show();
    m_pBtnDownload->setChecked(true);
}

void TaskWindow::OnSelectAll()
{
    emit check_event();
}

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index)
{
    m_pDownloadModel->SetHoverRow(index.row());
}

void TaskWindow::OnMouseLeaveView()
{
    // The view's entered signal reports arriving on a cell but not leaving it, so the highlight is
    // cleared here, with -1 for no row.
    m_pDownloadModel->SetHoverRow(-1);
}

bool TaskWindow::OpenLocalPath(const QString& strPath)
{
    // Paths are kept with native separators, while the URL is built from forward slashes. A true
    // result means that the desktop took the request, not that the file was shown.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(strPath)))) {
        Notice(PopMsg::Kind::Info, tr("Failed to open."), -1);
        return false;
    }
    return true;
}

void TaskWindow::PlayFile(const QString& strPath)
{
    if (!FilePrograms::HasProgramFor(strPath)) {
        // Remembered for OnNoProgramFolder; a later file without a program replaces it.
        m_strNoProgramFile = strPath;
        m_pNoProgramBar->show();
        return;
    }
    // Removes the line left by an earlier file.
    m_pNoProgramBar->hide();
    OpenLocalPath(strPath);
}

void TaskWindow::OnNoProgramFolder()
{
    const QFileInfo oInfo(QDir::fromNativeSeparators(m_strNoProgramFile));
    // If the folder does not open, the line stays and the user can try again.
    if (OpenLocalPath(oInfo.absolutePath()))
        m_pNoProgramBar->hide();
}

QString TaskWindow::CreateFolderPath(const QString& strPath)
{
    // An empty path is returned as it is and creates nothing. The result of mkpath is not passed
    // on, so the caller learns of a failure when it opens the folder.
    if (!strPath.isEmpty())
        QDir().mkpath(QDir::fromNativeSeparators(strPath));
    return strPath;
}

QString TaskWindow::PrepareFolder(const QString& strSavePath)
{
    QString strFolder;
    CCommonUtil::ConvertFolderPath(strSavePath, strFolder);
    return CreateFolderPath(strFolder);
}

void TaskWindow::OpenTaskFolder(const CDownloadTaskItem& oTask)
{
    const QString strFolder = PrepareFolder(QString::fromStdString(oTask.strSavePath));
    if (strFolder.isEmpty()) {
        Notice(PopMsg::Kind::Info, tr("Failed to open."), -1);
        return;
    }
    OpenLocalPath(strFolder);
}

void TaskWindow::ShowTaskFile(const CDownloadTaskItem& oTask)
{
    const QString strFull = TaskFilePath(oTask);
    const bool bRunning = oTask.nState == DOWNLOAD_STATE_RUNNING;
    // A waiting task, or one without a file name, skips both file checks and goes straight to its
    // folder.
    const bool bNamed = !oTask.strFileName.empty()
        && (bRunning || oTask.nState == DOWNLOAD_STATE_FINISHED || oTask.nState == DOWNLOAD_STATE_STOPPED);
    if (bNamed && CCommonUtil::FindFileExists(strFull) == 1) {
        CCommonUtil::SelectAssignedFile(strFull);
        return;
    }
    // A running download may still write the file without its extension.
    const int nDot = strFull.lastIndexOf(QLatin1Char('.'));
    // Drops the last dot and what follows: "clip.mp4" is looked for as "clip".
    if (bNamed && bRunning && nDot > 0 && CCommonUtil::FindFileExists(strFull.left(nDot)) == 1) {
        CCommonUtil::SelectAssignedFile(strFull.left(nDot));
        return;
    }
    // No file was found, so the folder is opened, and created first if missing.
    OpenTaskFolder(oTask);
}

void TaskWindow::OnBtnOpeartor(int nRow, int nColumn)
{
    if (nRow < 0 || nRow >= m_listTask.size())
        return;
    // A copy, so what follows does not depend on the row staying in place.
    const CDownloadTaskItem oTask = m_listTask.at(nRow);
    const QString strPath = TaskFilePath(oTask);
    // Plays what a stopped download has already saved. A finished one is played from the action
    // column instead.
    if (nColumn == DL_COL_PLAY) {
        if (oTask.nState == DOWNLOAD_STATE_STOPPED && !oTask.strFileName.empty())
            PlayFile(strPath);
        return;
    }
    if (nColumn != DL_COL_ACTION)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // One button with three meanings: it stops a running or waiting task, plays a finished one and
    // restarts a stopped one.
    switch (oTask.nState) {
    case DOWNLOAD_STATE_RUNNING:
    case DOWNLOAD_STATE_WAITING:
        pSvc->BatchTaskStop(oTask.nTaskId);
        break;
    case DOWNLOAD_STATE_FINISHED:
        PlayFile(strPath);
        break;
    case DOWNLOAD_STATE_STOPPED: {
        // Only the copy sent to the service is reset; the row still reads as stopped until a
        // report arrives. The copy keeps the task id, and a report under that id updates this row
        // instead of adding one.
        CDownloadTaskBean oRetry = oTask;
        QString strName = QString::fromStdString(oRetry.strFileName);
        oRetry.strFileName = CCommonUtil::GetRecordFileChnName(strName).toStdString();
        oRetry.nProgress = 0;
        oRetry.nTotalSize = 0;
        oRetry.nDoneSize = 0;
        oRetry.nRate = 0;
        oRetry.nState = DOWNLOAD_STATE_WAITING;
        pSvc->AvRecordReDownload(oRetry);
        break;
    }
    default:
        break;
    }
}

// Needs a valid row, which both callers ensure. The service call comes first because it reads the
// id from the row about to go.
void TaskWindow::RemoveTask(int nRow)
{
    CServiceManager::GetInstance()->AvRecordDownloadTaskClear(m_listTask.at(nRow).nTaskId);
    m_listTask.removeAt(nRow);
}

void TaskWindow::OnBtnOpenFolderAndDel(int nRow, int nColumn)
{
    if (nRow < 0 || nRow >= m_listTask.size())
        return;
    if (nColumn == DL_COL_FOLDER) {
        ShowTaskFile(m_listTask.at(nRow));
    } else if (nColumn == DL_COL_DELETE) {
        // Stopped before RemoveTask clears it in the service. The reports that follow no longer
        // find a row and are dropped.
        if (m_listTask.at(nRow).IsRunning())
            CServiceManager::GetInstance()->BatchTaskStop(m_listTask.at(nRow).nTaskId);
        RemoveTask(nRow);
        m_pDownloadModel->Reload();
        emit update_status();
    }
}

void TaskWindow::on_pushButtonStopAll_clicked()
{
    if (m_pDownloadModel->CheckedIds().isEmpty()) {
        Notice(PopMsg::Kind::Info, tr("Please select at least one record."), -1);
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CDownloadTaskItem& oTask : m_listTask) {
        // Checked rows that are not running are skipped, yet their marks are cleared below with
        // the rest.
        if (oTask.IsRunning() && m_pDownloadModel->IsChecked(oTask.nTaskId))
            pSvc->BatchTaskStop(oTask.nTaskId);
    }
    m_pDownloadModel->ClearChecked();
    // Clearing the marks is not announced from here, so the table is repainted directly.
    m_pTable->viewport()->update();
}

void TaskWindow::on_pushButton_CleanFinishedTask_clicked()
{
    bool bRemoved = false;
    // Runs from the end because removal moves later rows up: after row 2 goes, the old row 3 is
    // row 2, and a rising index would pass over it. Stopped tasks are cleared as well as completed
    // ones.
    for (int i = m_listTask.size() - 1; i >= 0; --i) {
        if (m_listTask.at(i).IsRunning())
            continue;
        RemoveTask(i);
        bRemoved = true;
    }
    // One reload for all the rows removed.
    if (!bRemoved)
        return;
    m_pDownloadModel->Reload();
    emit update_status();
}

void TaskWindow::on_pushButtonClose_clicked()
{
    // Only hidden: the window stays attached to the service, so downloads and their reports go on.
    hide();
}
