/*
 * Searches the service for intrusion and line-crossing alarms and shows them page by page with
 * picture, playback and export. A search opens a service handle, a one-second timer polls it to
 * 100 percent, and then the first page is fetched in the GUI thread; later pages are fetched by a
 * worker and taken over in OnRefreshList. Table, tiles, picture panel and playback all work from
 * m_lstRecords, so the page position and the views must be brought up to date after each change of
 * it. m_ulHandle is shared with the worker and is taken by an atomic exchange before it is
 * stopped.
 */
#include "behavior_form.h"

#include "behaviorexportthread.h"
#include "behaviorformmodelex.h"
#include "behaviorformpictablewidget.h"
#include "behaviorformviewex.h"
#include "behaviorpanel.h"
#include "behaviorshowpictrue.h"

#include "framework/nofocusdelegate.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/txt_errcode.h"
#include "framework/user_rights.h"
#include "framework/waitwidget.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "video/common_videoplay_wdt.h"
#include "video/video_types.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/panels/form_full_screen.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/showpicturewidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The frame gets no border of its own. Several frames may share one object name, as the two
// "PanelBackgroud" frames do, so a name need not identify a single widget.
QFrame* newFrame(QWidget* parent, const char* szName)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(szName));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// Buttons made here take no keyboard focus, so clicking one leaves the focus where it was. The
// style name becomes the object name and is shared by buttons of a kind, such as the three quick
// range buttons.
QPushButton* newButton(QWidget* parent, const QString& strText, const char* szStyle)
{
    auto* b = new QPushButton(strText, parent);
    b->setObjectName(QLatin1String(szStyle));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// SetupForm must run first, because all that follows works on the widgets it creates. The
// connections come last, so setting the initial values triggers none of this form's slots.
BehaviorForm::BehaviorForm(QWidget* parent) : PageForm(parent)
{
    SetupForm();
    // State.
    for (CustomDateTimeEdit* pEdit : {oStartTime, oEndTime}) {
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        pEdit->setDate(QDate::currentDate());
        pEdit->SetCalendarMode(2);
        pEdit->SetTimeFormat(0);
        pEdit->SetPopupAbove(false);
    }
    // The default range is the whole current day to the second, from 00:00:00 to 23:59:59.
    oStartTime->setTime(QTime(0, 0, 0));
    oEndTime->setTime(QTime(23, 59, 59));
    stackedWidget->setCurrentWidget(behaviorpictableWidget);
    radioCross->setChecked(true);
    // The model gets the address of m_lstRecords, and so does the tile widget below. The list must
    // therefore be changed in place and keep living as long as both; a change shows up only after
    // a refresh.
    m_pModel = new BehaviorFormModelEx(behaviorTableView, &m_lstRecords, nullptr);
    behaviorTableView->setModel(m_pModel);
    behaviorTableView->setItemDelegate(new NoFocusDelegate(behaviorTableView));
    behaviorTableView->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 4; ++c)
        behaviorTableView->setColumnWidth(c, 200);
    behaviorpictableWidget->SetDataList(&m_lstRecords);
    m_pTimer = new QTimer(this);
    // One progress query a second while a search is running.
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &BehaviorForm::OnGetSearchProgress);
    oPictureCtrl->installEventFilter(this);
    blankframe->installEventFilter(this);
    oPictureCtrl->show();
    blankframe->hide();
    // There is one page size, 12 records, which fills three rows of four tiles. The choice of page
    // size is hidden as there is nothing to choose.
    widget_bottom->SetPerPageItems({{QStringLiteral("12"), uint(Behavior::kPageSize)}});
    widget_bottom->SetPerPageVisible(false);
    // The overlay is created without this form as parent and is attached to its host when first
    // shown. The destructor deletes it.
    m_pWait = new WaitWidget(false);
    m_pWait->hide();
    // Widgets.
    btnExport->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                            QStringLiteral(":/pic/button/export_active.png"), QString());
    m_pViewGroup = new QButtonGroup(this);
    m_pViewGroup->setExclusive(true);
    m_pViewGroup->addButton(btnPic);
    m_pViewGroup->addButton(btnTable);
    btnPic->setChecked(true);
    SetCtrlEnabled(false);
    // The press on these buttons is caught in eventFilter, which sets the two times; the clicked
    // slots connected below only move the check mark.
    for (QPushButton* b : {btnToday, btnLast3days, btnLast7days})
        b->installEventFilter(this);
    oBehaviorPanel->ReloadDevices();
    // Connections.
    connect(behaviorTableView, &QAbstractItemView::entered, this, &BehaviorForm::mouseEnterEncView);
    connect(btnDivider, &QPushButton::clicked, this, &BehaviorForm::OnbtnDividerClicked);
    connect(btnSearch, &QPushButton::clicked, this, &BehaviorForm::OnSearchBtnClicked);
    connect(btnReset, &QPushButton::clicked, this, &BehaviorForm::OnResetBtnClicked);
    connect(btnExport, &QPushButton::clicked, this, &BehaviorForm::OnExportBtnClicked);
    connect(btnToday, &QPushButton::clicked, this, &BehaviorForm::OnBtnTodayClicked);
    connect(btnLast3days, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast3dayClicked);
    connect(btnLast7days, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast7daysClicked);
    connect(btnPic, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicClicked);
    connect(btnTable, &QPushButton::clicked, this, &BehaviorForm::OnBtnTableClicked);
    connect(btnPicDownload, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicDownloadClicked);
    connect(oPlaybackPanel, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked, this,
            &BehaviorForm::OnBtnBackFullScreenClicked);
    connect(btnPicFullScreen, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicFullScreenClicked);
    connect(behaviorTableView, &BehaviorFormViewEx::linkPictureSignal, this, &BehaviorForm::OnLinkPicture);
    connect(behaviorTableView, &BehaviorFormViewEx::linkPlayBackSignal, this, &BehaviorForm::OnLinkPlayBack);
    connect(behaviorpictableWidget, &QTableWidget::cellClicked, this, &BehaviorForm::OnCellClicked);
    connect(widget_bottom, &CommonPageControlWdt::page_search, this, &BehaviorForm::OnPageChangeSearch);
    // The watcher lives in the GUI thread, so OnRefreshList runs there and may touch widgets even
    // though the fetch ran in a worker.
    connect(&m_oWatcher, &QFutureWatcher<int>::finished, this, &BehaviorForm::OnRefreshList);
    // A row chosen in the picture panel is passed on as the table view's own signal. It thus ends
    // in OnLinkPicture just like a link clicked in the table, and the second connection tells the
    // tile widget of the same row.
    connect(oPicturePanel, &CShowPictureWidget::linkPictureRow, behaviorTableView,
            &BehaviorFormViewEx::linkPictureSignal);
    connect(oPicturePanel, &CShowPictureWidget::linkPictureRow, behaviorpictableWidget,
            &BehaviorFormPicTableWidget::OnLinkSlot);
    UpdateRights();
}

// The order matters: no more polls, then the service search is ended, then the page fetch is
// waited for, since its lambda uses this object. The members it reads must still exist until it
// returns.
BehaviorForm::~BehaviorForm()
{
    m_pTimer->stop();
    OnStopSearch();
    m_oWatcher.waitForFinished();
    // The export is asked to stop before it is waited for.
    if (m_pExportThread) {
        m_pExportThread->OnSetExportStop(true);
        m_pExportThread->wait();
        delete m_pExportThread;
    }
    // The view is a child widget and is destroyed only after this body has run, so it lets go of
    // the model before the model is deleted.
    behaviorTableView->setModel(nullptr);
    delete m_pModel;
    delete m_pWait;
}

// Builds the widget tree and the layouts only; values, models and connections are set by the
// constructor. The splitter holds the channel panel on the left and, on the right, conditions,
// results, the side panel and the page control.
void BehaviorForm::SetupForm()
{
    setObjectName(QStringLiteral("BehaviorForm"));
    resize(1436, 833);
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setContentsMargins(0, 0, 0, 0);
    frame = newFrame(this, "oFrameBehaviorForm");
    pPageLayout->addWidget(frame);
    auto* pFrameLayout = new QHBoxLayout(frame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->setHandleWidth(8);
    splitter->setChildrenCollapsible(true);
    pFrameLayout->addWidget(splitter);

    // Left: the channel panel.
    ChannelFrame = newFrame(splitter, "ChannelFrame");
    ChannelFrame->setMinimumSize(262, 300);
    auto* pLeft = new QVBoxLayout(ChannelFrame);
    pLeft->setContentsMargins(0, 0, 0, 0);
    pLeft->setSpacing(0);
    titelButton = newButton(ChannelFrame, tr("Channel"), "PanelCtrl");
    titelButton->setMinimumHeight(30);
    titelButton->setStyleSheet(QStringLiteral("margin-left:0px;"));
    pLeft->addWidget(titelButton);
    oBehaviorPanel = new BehaviorPanel(ChannelFrame);
    oBehaviorPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pLeft->addWidget(oBehaviorPanel, 1);
    splitter->addWidget(ChannelFrame);

    // Right: conditions, results, picture and playback.
    frame_2 = newFrame(splitter, "frame_2");
    auto* pRight = new QVBoxLayout(frame_2);
    pRight->setContentsMargins(10, 6, 0, 0);
    pRight->setSpacing(6);
    AlarmTimeFrame = newFrame(frame_2, "AlarmTimeFrame");
    auto* pTimeRow = new QHBoxLayout(AlarmTimeFrame);
    pTimeRow->setContentsMargins(0, 0, 0, 0);
    pTimeRow->addWidget(new QLabel(tr("Search Time："), AlarmTimeFrame));
    oStartTime = new CustomDateTimeEdit(AlarmTimeFrame);
    oEndTime = new CustomDateTimeEdit(AlarmTimeFrame);
    for (CustomDateTimeEdit* pEdit : {oStartTime, oEndTime}) {
        pEdit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        pEdit->setMinimumSize(220, 25);
    }
    pTimeRow->addWidget(oStartTime);
    pTimeRow->addWidget(new QLabel(QStringLiteral("~"), AlarmTimeFrame));
    pTimeRow->addWidget(oEndTime);
    btnToday = newButton(AlarmTimeFrame, tr("Today"), "QuickSearchBtn");
    btnLast3days = newButton(AlarmTimeFrame, tr("Last 3 days"), "QuickSearchBtn");
    btnLast7days = newButton(AlarmTimeFrame, tr("Last 7 days"), "QuickSearchBtn");
    for (QPushButton* b : {btnToday, btnLast3days, btnLast7days}) {
        b->setCheckable(true);
        pTimeRow->addSpacing(20);
        pTimeRow->addWidget(b);
    }
    pTimeRow->addStretch(1);
    pRight->addWidget(AlarmTimeFrame);

    AlarmTypeFrame = newFrame(frame_2, "AlarmTypeFrame");
    auto* pTypeRow = new QHBoxLayout(AlarmTypeFrame);
    pTypeRow->setContentsMargins(0, 0, 0, 0);
    pTypeRow->addWidget(new QLabel(tr("Alarm Type："), AlarmTypeFrame));
    radioCross = new QRadioButton(tr("Cross Line Detection"), AlarmTypeFrame);
    radioIntrus = new QRadioButton(tr("Intrusion Detection"), AlarmTypeFrame);
    radioCross->setObjectName(QStringLiteral("radioCross"));
    radioIntrus->setObjectName(QStringLiteral("radioIntrus"));
    pTypeRow->addWidget(radioCross);
    pTypeRow->addSpacing(20);
    pTypeRow->addWidget(radioIntrus);
    pTypeRow->addStretch(1);
    btnSearch = newButton(AlarmTypeFrame, tr("Search"), "btnFirst");
    btnReset = newButton(AlarmTypeFrame, tr("Reset"), "btnFour");
    for (QPushButton* b : {btnSearch, btnReset}) {
        b->setMinimumSize(80, 25);
        pTypeRow->addWidget(b);
    }
    pRight->addWidget(AlarmTypeFrame);

    line = newFrame(frame_2, "HorLine");
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    pRight->addWidget(line);

    auto* frame_3 = newFrame(frame_2, "frame_3");
    auto* pMiddle = new QHBoxLayout(frame_3);
    pMiddle->setContentsMargins(0, 0, 0, 0);
    pMiddle->setSpacing(0);
    frame_1 = newFrame(frame_3, "frame_1");
    frame_1->setMinimumSize(320, 300);
    auto* pResults = new QVBoxLayout(frame_1);
    pResults->setContentsMargins(0, 0, 6, 0);
    auto* pTools = new QHBoxLayout;
    btnExport = new CustomIconBtn(frame_1);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(tr("Export"));
    btnExport->setMinimumSize(80, 30);
    btnExport->setIconSize(QSize(24, 24));
    pTools->addWidget(btnExport);
    pTools->addStretch(1);
    btnPic = newButton(frame_1, QString(), "btnPic");
    btnPic->setToolTip(tr("Image"));
    btnTable = newButton(frame_1, QString(), "btnTable");
    btnTable->setToolTip(tr("List"));
    for (QPushButton* b : {btnPic, btnTable}) {
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        pTools->addWidget(b);
    }
    pResults->addLayout(pTools);
    stackedWidget = new QStackedWidget(frame_1);
    behaviorpictableWidget = new BehaviorFormPicTableWidget(stackedWidget);
    behaviorpictableWidget->setObjectName(QStringLiteral("behaviorpictableWidget"));
    behaviorTableView = new BehaviorFormViewEx(stackedWidget);
    behaviorTableView->setObjectName(QStringLiteral("behaviorTableView"));
    stackedWidget->addWidget(behaviorpictableWidget);
    stackedWidget->addWidget(behaviorTableView);
    pResults->addWidget(stackedWidget, 1);
    pMiddle->addWidget(frame_1, 1);

    frame_4 = newFrame(frame_3, "frame_4");
    frame_4->setFixedWidth(10);
    auto* pDividerCol = new QVBoxLayout(frame_4);
    pDividerCol->setContentsMargins(0, 0, 0, 0);
    pDividerCol->addStretch(1);
    btnDivider = newButton(frame_4, QString(), "btnRightPanelCtrlLight");
    btnDivider->setFixedSize(10, 80);
    // Checked means that the side panel is hidden; UpdateRightPanel keeps the button and the panel
    // in step.
    btnDivider->setCheckable(true);
    pDividerCol->addWidget(btnDivider);
    pDividerCol->addStretch(1);
    pMiddle->addWidget(frame_4);

    rightframe = newFrame(frame_3, "PanelBackgroud");
    // Minimum and maximum are equal, which fixes the width at 328. Full screen has to lift the
    // maximum for the panel to grow, and puts 328 back afterwards.
    rightframe->setMinimumWidth(328);
    rightframe->setMaximumWidth(328);
    auto* pSide = new QVBoxLayout(rightframe);
    pSide->setContentsMargins(0, 0, 0, 0);
    pSide->setSpacing(0);
    oPlaybackPanel = new CommonVideoPlayWdt(rightframe);
    oPlaybackPanel->setMinimumHeight(260);
    // The strip's title keeps its full text at the panel's width.
    if (auto* pTitle = oPlaybackPanel->findChild<QFrame*>(QStringLiteral("frameback")))
        if (pTitle->layout())
            pTitle->layout()->setContentsMargins(10, 0, 10, 0);
    // The stretch factors share out the spare height: playback 8, picture title 1, picture 6,
    // button row 1, and none for the blank strip.
    pSide->addWidget(oPlaybackPanel, 8);
    pSide->addSpacing(0);
    framepic = newFrame(rightframe, "PanelBackgroud");
    framepic->setMinimumHeight(40);
    auto* pPicTitle = new QHBoxLayout(framepic);
    labelpic = new QLabel(tr("Alarm Image"), framepic);
    labelpic->setMinimumSize(100, 12);
    pPicTitle->addWidget(labelpic);
    pSide->addWidget(framepic, 1);
    oPicturePanel = new CShowPictureWidget(rightframe);
    oPicturePanel->setMinimumHeight(200);
    pSide->addWidget(oPicturePanel, 6);
    blankframe = newFrame(rightframe, "blankframe");
    blankframe->setMinimumHeight(5);
    pSide->addWidget(blankframe, 0);
    oPictureCtrl = newFrame(rightframe, "oPictureCtrl");
    oPictureCtrl->setMinimumHeight(40);
    oPictureCtrl->setMaximumHeight(44);
    auto* pPicButtons = new QHBoxLayout(oPictureCtrl);
    pPicButtons->addStretch(1);
    btnPicDownload = newButton(oPictureCtrl, QString(), "btnPicDownload");
    btnPicDownload->setToolTip(tr("Download"));
    btnPicFullScreen = newButton(oPictureCtrl, QString(), "btnVCAFullScreen");
    btnPicFullScreen->setToolTip(tr("Full Screen"));
    for (QPushButton* b : {btnPicDownload, btnPicFullScreen}) {
        b->setFixedSize(24, 24);
        b->setIconSize(QSize(16, 16));
        // A click toggles these buttons by itself, so their slots set the check mark again: the
        // download button is released at once, the full screen button follows the actual state.
        b->setCheckable(true);
        pPicButtons->addWidget(b);
    }
    pSide->addWidget(oPictureCtrl, 1);
    pMiddle->addWidget(rightframe);
    pRight->addWidget(frame_3, 1);

    widget_bottom = new CommonPageControlWdt(frame_2);
    pRight->addWidget(widget_bottom);
    splitter->addWidget(frame_2);
    // Extra width goes to the right part; the channel panel keeps its width when the window grows.
    splitter->setStretchFactor(1, 1);
}

void BehaviorForm::UpdateRights()
{
    UserRights::Guard(btnSearch, "BehaviorSearchStart");
}

// The page starts from empty results and default conditions each time it is initialised, and the
// right to search is applied anew.
void BehaviorForm::InitPage()
{
    OnResetBtnClicked();
    UpdateRights();
}

void BehaviorForm::OnPageClose()
{
    OnResetBtnClicked();
}

bool BehaviorForm::IsPolling() const
{
    return m_pTimer->isActive();
}

bool BehaviorForm::IsWaiting() const
{
    return !m_pWait->isHidden();
}

// Wraps a row around the list, for stepping past either end. With 12 rows, -1 gives 11 and 12
// gives 0; how far outside the row lies makes no difference, so -5 also gives 11. An empty list
// gives -1, which is no valid index.
int BehaviorForm::WrapIndex(int lRow, int n)
{
    if (n <= 0)
        return -1;
    if (lRow < 0)
        return n - 1;
    return lRow >= n ? 0 : lRow;
}

// Keeps a row inside the list without wrapping. With 12 rows, -1 gives 0 and 12 gives 11; an empty
// list gives -1. It must be tested first, since qBound needs a lower bound that is not above the
// upper one.
int BehaviorForm::ClampIndex(int lRow, int n)
{
    if (n <= 0)
        return -1;
    return qBound(0, lRow, n - 1);
}

QString BehaviorForm::ExportFolder(const QString& strParent, const QString& strStamp)
{
    return Behavior::FreeFolder(strParent, strStamp);
}

void BehaviorForm::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

// The host is looked up on every call, because the form's parent may have changed since the last
// one, and the overlay is attached again only when it did. It takes the page's size and is raised
// so that no sibling widget covers it.
void BehaviorForm::ShowOverlay()
{
    QWidget* pHost = parentWidget() ? parentWidget() : this;
    if (m_pWait->GetAttached() != pHost)
        m_pWait->AttachTo(pHost);
    m_pWait->setGeometry(0, 0, width(), height());
    m_pWait->show();
    m_pWait->raise();
}

void BehaviorForm::HideOverlay()
{
    m_pWait->hide();
}

// ---- conditions -------------------------------------------------------------

void BehaviorForm::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void BehaviorForm::OnbtnDividerClicked()
{
    m_bRightPanelShown = !m_bRightPanelShown;
    UpdateRightPanel();
}

void BehaviorForm::UpdateRightPanel()
{
    btnDivider->show();
    rightframe->setVisible(m_bRightPanelShown);
    btnDivider->setChecked(!m_bRightPanelShown);
}

// These are checkable buttons, so a click on the one already checked switches it off before this
// slot runs. Setting all three states restores the mark and keeps at most one of them checked.
void BehaviorForm::OnBtnTodayClicked()
{
    btnToday->setChecked(true);
    btnLast3days->setChecked(false);
    btnLast7days->setChecked(false);
}

void BehaviorForm::OnBtnLast3dayClicked()
{
    btnToday->setChecked(false);
    btnLast3days->setChecked(true);
    btnLast7days->setChecked(false);
}

void BehaviorForm::OnBtnLast7daysClicked()
{
    btnToday->setChecked(false);
    btnLast3days->setChecked(false);
    btnLast7days->setChecked(true);
}

void BehaviorForm::ResetCondition()
{
    stackedWidget->setCurrentWidget(behaviorpictableWidget);
    btnPic->setChecked(true);
    for (QPushButton* b : {btnToday, btnLast3days, btnLast7days})
        b->setChecked(false);
    const QDateTime start(QDate::currentDate(), QTime(0, 0, 0));
    oStartTime->setDateTime(start);
    // 86399 seconds are one day less a second, which gives 23:59:59 on a day of 24 hours.
    oEndTime->setDateTime(start.addSecs(86399));
    radioCross->setChecked(true);
    m_bRightPanelShown = true;
    rightframe->show();
    btnDivider->setChecked(false);
    SetCtrlEnabled(false);
    // The total goes with the page position. The view refreshes, page changes and export test this
    // total to see whether there are results.
    widget_bottom->Reset();
}

// Tells the user about the first condition that fails and returns false. Nothing is changed, so
// the results on display survive a refused search.
bool BehaviorForm::CheckCondition()
{
    QList<qint64> lstChn;
    if (!oBehaviorPanel->GetCheckedChannels(lstChn)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one channel.")));
        return false;
    }
    // Equal times are refused too; a range must be at least one second long.
    if (oStartTime->dateTime() >= oEndTime->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        return false;
    }
    return true;
}

// Takes a snapshot of the conditions. Later restarts of the search use m_oCond and not the
// widgets, so edits made meanwhile have no effect until the next click on Search.
void BehaviorForm::GetSearchCond()
{
    oBehaviorPanel->GetSelDevName(m_strDevName);
    QList<qint64> lstChn;
    oBehaviorPanel->GetCheckedChannels(lstChn);
    m_oCond.lstChnId = lstChn;
    // The count goes to the service beside the list and must be set whenever the list is.
    m_oCond.nChnCount = lstChn.size();
    m_oCond.nStartTime = oStartTime->dateTime().toSecsSinceEpoch();
    m_oCond.nEndTime = oEndTime->dateTime().toSecsSinceEpoch();
}

// ---- search -----------------------------------------------------------------

void BehaviorForm::OnSearchBtnClicked()
{
    StartSearch();
}

// The check comes first so that a refused search leaves everything as it was. The old search must
// be stopped before m_nAlarmType changes, because the stop call passes the type the handle was
// started with. ClearResult also empties m_oCond, so the conditions can be read only after it.
void BehaviorForm::StartSearch()
{
    if (!CheckCondition())
        return;
    m_pTimer->stop();
    OnStopSearch();
    ClearResult();
    widget_bottom->Reset();
    SetCtrlEnabled(false);
    GetSearchCond();
    // Cross line is also the fallback should neither button be checked.
    m_nAlarmType = radioCross->isChecked() ? Behavior::kCrossLine
                                           : (radioIntrus->isChecked() ? Behavior::kIntrusion : Behavior::kCrossLine);
    m_bSkipFirstFetch = false;
    StartServiceSearch(true);
}

// Opens a search with the stored type and conditions. The handle is overwritten, so a former one
// has to be stopped by the caller beforehand. On failure the error is shown, no handle is stored
// and no polling begins.
bool BehaviorForm::StartServiceSearch(bool bOverlay)
{
    unsigned handle = Behavior::kNoHandle;
    const int rc = BehaviorSearchApi::Current()->Start(m_nAlarmType, m_oCond, handle);
    if (rc != 0) {
        ShowError(rc);
        return false;
    }
    m_ulHandle = handle;
    if (bOverlay)
        ShowOverlay();
    m_pTimer->start();
    return true;
}

// Empties the records and all that was derived from them. The list goes first, since the model
// reads it when it is refreshed.
void BehaviorForm::ClearResult()
{
    m_lstRecords.clear();
    // An empty channel list also marks that there is no search to run again, which OnTabChanged
    // relies on when the page is entered.
    m_oCond.lstChnId.clear();
    m_oCond.nChnCount = 0;
    m_pModel->Refresh();
    behaviorpictableWidget->clear();
    behaviorpictableWidget->setRowCount(0);
    oPicturePanel->Clear();
    oPlaybackPanel->ClosePlay();
    m_lPlayChn = 0;
    m_nPlayFrom = 0;
}

// Stops the polling and the service search before the results are cleared, so that no further poll
// can bring in a first page. The resume flag is dropped as well, or entering the page again would
// restart the search just reset.
void BehaviorForm::OnResetBtnClicked()
{
    m_bResumeSearch = false;
    OnStopSearchProgress();
    HideOverlay();
    ClearResult();
    ResetCondition();
}

void BehaviorForm::OnGetSearchProgress()
{
    // One copy is used for the whole poll, because a failed page fetch may clear the handle from
    // the worker at the same time.
    const unsigned handle = m_ulHandle.load();
    if (handle == Behavior::kNoHandle) {
        m_pTimer->stop();
        HideOverlay();
        return;
    }
    unsigned progress = 0;
    const int rc = BehaviorSearchApi::Current()->Progress(m_nAlarmType, handle, progress);
    // The search is given up at the first failed poll. The overlay is removed before the message
    // so that it does not stay over the page.
    if (rc != 0) {
        OnStopSearchProgress();
        HideOverlay();
        ShowError(rc);
        return;
    }
    // Not finished yet; the next tick asks again.
    if (progress < 100)
        return;
    // The timer is stopped before the fetch, so a finished search is fetched once and not again at
    // the next tick.
    m_pTimer->stop();
    // After a search was reopened for records still on display, the page shown must not be
    // replaced by the first one. The flag holds for one search and is used up here.
    if (m_bSkipFirstFetch)
        m_bSkipFirstFetch = false;
    else
        OnFirstGetSearchPicData();
    HideOverlay();
}

// Fetches from record 0 in the GUI thread while the overlay is up. On success the handle stays
// open, because later pages and the export need it; on an error or an empty result it is stopped
// at once.
void BehaviorForm::OnFirstGetSearchPicData()
{
    CBehaviorSearchResult result;
    const int rc = BehaviorSearchApi::Current()->Data(
        m_nAlarmType, CBehaviorSearchInfo(m_ulHandle.load(), widget_bottom->GetPerPageNum(), 0), result);
    if (rc != 0) {
        OnStopSearch();
        ShowError(rc);
        return;
    }
    if (result.lstPicData.empty()) {
        OnStopSearch();
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("No records found.")));
        return;
    }
    // The page control must know the total before the views are refreshed, as both refresh methods
    // do nothing while it is 0. With 30 records found, the first page is start 0, 12 rows, total
    // 30.
    m_ulShownStart = 0;
    widget_bottom->SetPageInfo(0, static_cast<uint>(result.lstPicData.size()), static_cast<uint>(result.nTotal));
    Behavior::ParseSearchResult(result, m_strDevName, m_nAlarmType, m_lstRecords);
    // Just the view in use is filled. The other one catches up when the user switches to it.
    if (btnTable->isChecked())
        RefreshTableView();
    if (btnPic->isChecked())
        RefreshPicTable();
}

// The exchange takes the handle and leaves kNoHandle in one atomic step. If this thread and the
// worker both want to stop the search, only one of them gets the handle and a second stop call
// does not happen. Calling this without a search does nothing.
void BehaviorForm::OnStopSearch()
{
    const unsigned handle = m_ulHandle.exchange(Behavior::kNoHandle);
    if (handle == Behavior::kNoHandle)
        return;
    const int rc = BehaviorSearchApi::Current()->Stop(m_nAlarmType, handle);
    // A failed stop is logged but not shown; the handle has been given up by then and is not tried
    // again.
    if (rc != 0)
        Behavior::Log(4, __LINE__, QStringLiteral("Stop behavior search failed, lRet:%1").arg(rc));
}

void BehaviorForm::OnStopSearchProgress()
{
    m_pTimer->stop();
    OnStopSearch();
}

// Leaving the page ends the service search but keeps conditions and records. Coming back either
// runs an unfinished search again or reopens a handle for the records still shown, so that paging
// and export go on working.
void BehaviorForm::OnTabChanged(TAB_PAGE_E nCurPage)
{
    if (nCurPage != GetPageType()) {
        // Leaving: the timer and the overlay go with the search.
        if (m_pTimer->isActive() && !m_bSkipFirstFetch)
            m_bResumeSearch = true;
        // The fetch may now fail because its handle is being stopped. The flag lets OnRefreshList
        // keep quiet about an error the user did not cause.
        if (m_oWatcher.isRunning())
            m_bLeftDuringFetch = true;
        m_pTimer->stop();
        HideOverlay();
        OnStopSearch();
        return;
    }
    // Nothing to do when a search is still open, or when none was made since the last reset.
    if (m_ulHandle.load() != Behavior::kNoHandle || m_oCond.lstChnId.isEmpty())
        return;
    if (m_bResumeSearch) {
        // A search left unfinished runs again.
        m_bResumeSearch = false;
        m_bSkipFirstFetch = false;
        StartServiceSearch(true);
    } else if (widget_bottom->GetTotalNum() != 0) {
        // The records on display stay; only the handle is new.
        m_bSkipFirstFetch = true;
        if (!StartServiceSearch(false))
            m_bSkipFirstFetch = false;
    }
}

// ---- pages ------------------------------------------------------------------

int BehaviorForm::SearchPageData(uint ulStart, uint ulCount, QList<CBehaviorBean>* pRows)
{
    // Runs in a worker thread, so it touches no widget and leaves m_lstRecords alone. The rows go
    // into the caller's own list and the error code is returned for OnRefreshList to show.
    CBehaviorSearchResult result;
    const int rc =
        BehaviorSearchApi::Current()->Data(m_nAlarmType, CBehaviorSearchInfo(m_ulHandle.load(), ulCount, ulStart), result);
    if (rc != 0) {
        // After a failed fetch the search is ended here. The exchange ensures that a stop made by
        // the GUI thread at the same moment is not repeated.
        const unsigned handle = m_ulHandle.exchange(Behavior::kNoHandle);
        if (handle != Behavior::kNoHandle) {
            const int rcStop = BehaviorSearchApi::Current()->Stop(m_nAlarmType, handle);
            if (rcStop != 0)
                Behavior::Log(4, __LINE__, QStringLiteral("Stop behavior search failed, lRet:%1").arg(rcStop));
        }
        return rc;
    }
    Behavior::ParseSearchResult(result, m_strDevName, m_nAlarmType, *pRows);
    return 0;
}

// One fetch at a time: a request made while another is running is dropped. That also keeps
// m_pFetched and m_ulFetchStart belonging to the fetch whose end is reported next.
void BehaviorForm::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    if (widget_bottom->GetTotalNum() == 0 || m_oWatcher.isRunning())
        return;
    ShowOverlay();
    // Each fetch fills a new list. The lambda holds its own shared pointer, so the list stays
    // alive until the worker is done with it, whatever happens to the member.
    m_pFetched = std::make_shared<QList<CBehaviorBean>>();
    m_ulFetchStart = ulStartNum;
    std::shared_ptr<QList<CBehaviorBean>> pRows = m_pFetched;
    m_oWatcher.setFuture(QtConcurrent::run([this, ulStartNum, ulPageNumber, pRows] {
        return SearchPageData(ulStartNum, ulPageNumber, pRows.get());
    }));
    // The page control moves to the requested page at once. If the fetch then brings nothing,
    // OnRefreshList moves it back to m_ulShownStart.
    widget_bottom->SetPageInfo(ulStartNum, ulPageNumber, widget_bottom->GetTotalNum());
}

// Takes over a fetched page in the GUI thread. Nothing on display changes until the fetch has
// proved to hold rows; on an error or an empty page the old records stay and just the page control
// is set back. If records 0 to 11 are shown and the page from 12 fails, it returns to start 0 with
// 12 rows.
void BehaviorForm::OnRefreshList()
{
    HideOverlay();
    const int rc = m_oWatcher.result();
    // The total comes from the first page of the search and stays the same while paging.
    const uint total = widget_bottom->GetTotalNum();
    // A fetch whose search ended when the page was left says nothing.
    if (rc != 0 && m_bLeftDuringFetch) {
        m_bLeftDuringFetch = false;
        widget_bottom->SetPageInfo(m_ulShownStart, static_cast<uint>(m_lstRecords.size()), total);
        return;
    }
    // Cleared for a successful fetch too, or the error of a later fetch would be swallowed.
    m_bLeftDuringFetch = false;
    if (rc != 0) {
        ShowError(rc);
        // The records on display stay, and so does their position.
        widget_bottom->SetPageInfo(m_ulShownStart, static_cast<uint>(m_lstRecords.size()), total);
        return;
    }
    if (!m_pFetched || m_pFetched->isEmpty()) {
        widget_bottom->SetPageInfo(m_ulShownStart, static_cast<uint>(m_lstRecords.size()), total);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("No records found.")));
        return;
    }
    // Assigned in place, since the model and the tile widget hold the address of this list.
    m_lstRecords = *m_pFetched;
    m_pFetched.reset();
    m_ulShownStart = m_ulFetchStart;
    // The row count is the real one, so a short last page is given correctly: of 30 records the
    // page from 24 has 6 rows.
    widget_bottom->SetPageInfo(m_ulShownStart, static_cast<uint>(m_lstRecords.size()), total);
    // The picture belonged to a row of the former page. It is cleared and the controls are
    // disabled until a record of the new page is picked.
    oPicturePanel->Clear();
    SetCtrlEnabled(false);
    if (btnTable->isChecked())
        RefreshTableView();
    if (btnPic->isChecked())
        RefreshPicTable();
}

// ---- views ------------------------------------------------------------------

void BehaviorForm::RefreshTableView()
{
    if (widget_bottom->GetTotalNum() != 0)
        m_pModel->Refresh();
}

// Rebuilds all tiles from the current page. Records fill the grid row by row: number 5, counted
// from 0, goes to row 5 / 4 = 1 and column 5 % 4 = 1. Six records therefore make two rows, the
// second with two empty cells.
void BehaviorForm::RefreshPicTable()
{
    if (widget_bottom->GetTotalNum() == 0)
        return;
    behaviorpictableWidget->clear();
    behaviorpictableWidget->setRowCount(0);
    behaviorpictableWidget->setColumnCount(Behavior::kColumns);
    int rows = 0;
    for (int i = 0; i < m_lstRecords.size(); ++i) {
        const int row = i / Behavior::kColumns;
        // The row has to exist before a tile can be placed in it, so the table grows by one row
        // whenever a new one begins.
        if (row >= rows) {
            rows = row + 1;
            behaviorpictableWidget->setRowCount(rows);
        }
        auto* pTile = new BehaviorShowPictrue(behaviorpictableWidget);
        pTile->SetData(m_lstRecords.at(i));
        pTile->SetSelected(false);
        // The table takes ownership of the tile and deletes it when the cell is cleared, so tiles
        // are not deleted here.
        behaviorpictableWidget->setCellWidget(row, i % Behavior::kColumns, pTile);
    }
    behaviorpictableWidget->setRowCount(rows);
    behaviorpictableWidget->resizeRowsToContents();
    behaviorpictableWidget->resizeColumnsToContents();
}

// The tiles are built anew on each switch, because pages that arrived while the table was in front
// did not reach them.
void BehaviorForm::OnBtnPicClicked()
{
    stackedWidget->setCurrentWidget(behaviorpictableWidget);
    RefreshPicTable();
}

void BehaviorForm::OnBtnTableClicked()
{
    stackedWidget->setCurrentWidget(behaviorTableView);
    RefreshTableView();
}

// Switches the controls that need a chosen record: playback, picture download and the previous and
// next buttons. It is called with false whenever the choice is lost and with true once a record
// was picked.
void BehaviorForm::SetCtrlEnabled(bool bEnable)
{
    oPlaybackPanel->ResetCtrlState(bEnable);
    btnPicDownload->setEnabled(bEnable);
    oPicturePanel->SetPrevNextEnabled(bEnable, true);
}

void BehaviorForm::OnCellClicked(int row, int column)
{
    if (m_lstRecords.isEmpty())
        return;
    // All marks are removed first, so at most one tile ends up selected. The cast skips cells that
    // hold no tile.
    for (int r = 0; r < behaviorpictableWidget->rowCount(); ++r) {
        for (int c = 0; c < behaviorpictableWidget->columnCount(); ++c) {
            if (auto* pTile = qobject_cast<BehaviorShowPictrue*>(behaviorpictableWidget->cellWidget(r, c)))
                pTile->SetSelected(false);
        }
    }
    // The reverse of the layout in RefreshPicTable: row 1, column 2 is record 6. With 10 records
    // the cell at row 2, column 3 gives 11, which lies past the end, so no record is shown for it.
    const int index = row * Behavior::kColumns + column;
    if (index >= 0 && index < m_lstRecords.size()) {
        if (auto* pTile = qobject_cast<BehaviorShowPictrue*>(behaviorpictableWidget->cellWidget(row, column)))
            pTile->SetSelected(true);
        oPicturePanel->ShowPictureData(index, m_lstRecords.at(index).baPicData);
        OnLinkPlayBack(index);
    }
    SetCtrlEnabled(true);
}

void BehaviorForm::OnLinkPicture(int lRow)
{
    if (m_lstRecords.isEmpty())
        return;
    // Stepping back from the first row shows the last and stepping on from the last shows the
    // first. The list is known not to be empty here, so the result is a valid index.
    lRow = WrapIndex(lRow, m_lstRecords.size());
    oPicturePanel->ShowPictureData(lRow, m_lstRecords.at(lRow).baPicData);
    behaviorTableView->selectRow(lRow);
    SetCtrlEnabled(true);
}

void BehaviorForm::OnLinkPlayBack(int lRow)
{
    if (m_lstRecords.isEmpty())
        return;
    // Clamped and not wrapped: a row outside the list plays the nearest record, not the one at the
    // other end.
    lRow = ClampIndex(lRow, m_lstRecords.size());
    const CBehaviorBean& rec = m_lstRecords.at(lRow);
    // The text is read as local time with exactly this pattern, the one the record rows are filled
    // with.
    const QDateTime when =
        QDateTime::fromString(QString::fromStdString(rec.strAlarmTime), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const N_TIME_T t = when.toSecsSinceEpoch();
    std::list<CRecordBean> lstRecord;
    // Looks for device recordings from five seconds before to five seconds after the alarm. An
    // alarm at 10:00:30 gives 10:00:25 to 10:00:35.
    const int rc = CServiceManager::GetInstance()->AvSearchRecord(rec.lChnId, RECSRC_DEVICE, RECTYPE_ALL, t - 5, t + 5,
                                                                  lstRecord);
    // An error returns before the player is touched, so the playback of the record chosen before
    // goes on.
    if (rc != 0) {
        ShowError(rc);
        return;
    }
    m_lPlayChn = rec.lChnId;
    m_nPlayFrom = t - 5;
    // The former playback is closed before the new recordings are handed over, and a pause left
    // from it does not carry over.
    oPlaybackPanel->ClosePlay();
    oPlaybackPanel->SetPaused(false);
    QMap<RECORD_SRC_E, RECORD_LIST> mapRecords;
    mapRecords.insert(RECORD_SRC_DEVICE, lstRecord);
    oPlaybackPanel->FinishRecSearch(rec.lChnId, 0, when.date(), mapRecords);
    // The player is told about an empty result too, but a range to play is set only if a recording
    // was found. That range is the ten-second window and not the bounds of the recordings.
    if (!lstRecord.empty()) {
        CRecordBean bean;
        bean.lChnId = rec.lChnId;
        bean.nStartTime = t - 5;
        bean.nEndTime = t + 5;
        bean.nRecordSrc = RECSRC_DEVICE;
        bean.nRecordType = RECTYPE_ALL;
        oPlaybackPanel->SetRecordBean(bean);
    }
}

// ---- picture ----------------------------------------------------------------

void BehaviorForm::OnBtnPicDownloadClicked()
{
    // The button is checkable, so the click left it pressed; it works as a plain push button.
    btnPicDownload->setChecked(false);
    const int row = oPicturePanel->GetCurRow();
    // The panel's row may be outside the list, for instance when no picture is shown, and is
    // checked before use.
    if (row < 0 || row >= m_lstRecords.size())
        return;
    const CBehaviorBean& rec = m_lstRecords.at(row);
    CSnapshotParam param;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_SNAPSHOT, param);
    const QString strFolder = param.strSavePath;
    QString strFile;
    // The order of the tests counts: an empty folder setting ends it before anything is created,
    // and the picture is written only once the folder exists. mkpath also succeeds for a folder
    // that is there already.
    const bool bSaved = !strFolder.isEmpty() && QDir().mkpath(strFolder)
                        && BehaviorExportThread::SavePicture(rec, strFolder, strFile);
    if (!bSaved) {
        Behavior::Log(4, __LINE__, QStringLiteral("Save picture [%1] failed").arg(rec.strPicName));
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            PopMsg::Kind::Failure, tr("The image could not be saved. Check the snapshot folder in the client settings.")));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::File, tr("Image saved successfully (%1).").arg(QDir::toNativeSeparators(strFile)),
                                           QDir::toNativeSeparators(strFolder), -1,
                                           QDir::toNativeSeparators(strFile)));
}

// ---- full screen ------------------------------------------------------------

void BehaviorForm::OnBtnPicFullScreenClicked()
{
    // The flag is switched first, because SetFullScreen arranges the widgets by it.
    m_bPicFullScreen = !m_bPicFullScreen;
    SetFullScreen(m_bPicFullScreen);
    SetPicFullScreenState(m_bPicFullScreen);
}

void BehaviorForm::OnBtnBackFullScreenClicked()
{
    m_bBackFullScreen = !m_bBackFullScreen;
    SetFullScreen(m_bBackFullScreen);
    oPlaybackPanel->SetFullScreenState(m_bBackFullScreen);
}

// Enters or leaves full screen for either mode. The layout is changed first, so the page is
// already reduced to the wanted panel when it grows.
void BehaviorForm::SetFullScreen(bool bOn)
{
    UpdateFullScreenLayout();
    if (bOn) {
        // Read before entering full screen, so that the screen is chosen by the window the page
        // was in until then.
        QWidget* pHost = parentWidget();
        FormFullScreen::Enter(this);
        emit sig_full_screen(GetPageType(), true);
        showMaximized();
        // Full screen opens on the monitor that shows the client. Without a parent or a native
        // window the primary screen is used.
        QScreen* pScreen = pHost && pHost->window()->windowHandle() ? pHost->window()->windowHandle()->screen()
                                                                    : QGuiApplication::primaryScreen();
        if (pScreen)
            setGeometry(pScreen->geometry());
        FormFullScreen::Activate(this);
        // Key events go to the widget with the focus; without this Escape might not reach
        // keyReleaseEvent.
        setFocus();
    } else {
        FormFullScreen::Leave(this);
        emit sig_full_screen(GetPageType(), false);
    }
}

void BehaviorForm::SetPicFullScreenState(bool bOn)
{
    btnPicFullScreen->setChecked(bOn);
    btnPicFullScreen->setToolTip(bOn ? tr("Exit Full Screen") : tr("Full Screen"));
}

// Derives the visible widgets from the two full screen flags alone, so the flags must be up to
// date before the call. If both were set, the picture mode would win. With neither set, the normal
// layout is restored.
void BehaviorForm::UpdateFullScreenLayout()
{
    const bool bAny = m_bPicFullScreen || m_bBackFullScreen;
    QList<QWidget*> lstSide{ChannelFrame, frame_4, AlarmTimeFrame, AlarmTypeFrame, widget_bottom, line, frame_1};
    if (bAny) {
        rightframe->setMaximumWidth(QWIDGETSIZE_MAX);
        for (QWidget* w : lstSide)
            w->hide();
    }
    if (m_bPicFullScreen) {
        oPicturePanel->SetPrevNextEnabled(true, true);
        framepic->hide();
        oPlaybackPanel->hide();
        // In this mode the picture buttons give way to a thin strip. eventFilter swaps the two
        // when the mouse enters the strip or leaves the buttons.
        oPictureCtrl->hide();
        blankframe->show();
    } else if (m_bBackFullScreen) {
        oPlaybackPanel->SetPlayAreaHidden(true);
        framepic->hide();
        oPictureCtrl->hide();
        oPicturePanel->hide();
    }
    if (!bAny) {
        rightframe->setMaximumWidth(328);
        for (QWidget* w : lstSide)
            w->show();
        framepic->show();
        oPlaybackPanel->show();
        oPictureCtrl->show();
        oPicturePanel->show();
        blankframe->hide();
        oPlaybackPanel->SetPlayAreaHidden(false);
    }
}

// Escape leaves whichever full screen mode is on, through the same slot as its button, so flag,
// layout and button change together. The key ends here even when no mode is on.
void BehaviorForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_bPicFullScreen)
            OnBtnPicFullScreenClicked();
        else if (m_bBackFullScreen)
            OnBtnBackFullScreenClicked();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

bool BehaviorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Just in picture full screen: the button row hides when the mouse leaves it or the window
    // loses activation, and returns when the mouse enters the strip in its place. One of the two
    // stays visible, so the buttons can be reached again.
    if (m_bPicFullScreen) {
        if (watched == oPictureCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            oPictureCtrl->hide();
            blankframe->show();
        } else if (watched == blankframe && event->type() == QEvent::Enter) {
            oPictureCtrl->show();
            blankframe->hide();
        }
    }
    if (event->type() == QEvent::MouseButtonPress
        && (watched == btnToday || watched == btnLast3days || watched == btnLast7days)) {
        const QDate today = QDate::currentDate();
        // Today counts as one of the days, so three days go back 2 and seven go back 6. On the
        // 10th, "Last 3 days" gives the 8th 00:00:00 to the 10th 23:59:59.
        const int back = watched == btnToday ? 0 : (watched == btnLast3days ? 2 : 6);
        oStartTime->setDateTime(QDateTime(today.addDays(-back), QTime(0, 0, 0)));
        oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    }
    // The event is passed on, so the button still gets its press and sends its click.
    return PageForm::eventFilter(watched, event);
}

// ---- export -----------------------------------------------------------------

void BehaviorForm::OnExportBtnClicked()
{
    if (widget_bottom->GetTotalNum() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please search first.")));
        return;
    }
    const QString strParent = FileDialogs::ExistingFolder(this, tr("Export To"), QString(), FileDialogs::Documents);
    // An empty path means that no folder was chosen; the export ends without a message.
    if (strParent.isEmpty())
        return;
    // A folder of this second exists already: the next free name.
    const QString strFolder =
        ExportFolder(strParent, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    if (!QDir().mkpath(strFolder)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, tr("Failed to create folder %1.").arg(QDir::toNativeSeparators(strFolder))));
        return;
    }
    StartExport(QDir(strFolder).filePath(tr("Behavior Records.csv")));
}

// Exports through one thread object and one dialog, both made on first use and kept. Their
// connections are made just then, since connecting again for each export would deliver every
// signal several times.
void BehaviorForm::StartExport(const QString& strFile)
{
    if (!m_pExportThread) {
        m_pExportThread = new BehaviorExportThread;
        // Queued, so the slots run later in this form's thread whichever thread sends the signal;
        // they open popups and touch widgets.
        connect(m_pExportThread, &SuperExportThread::sig_exprotfinished, this, &BehaviorForm::OnExprotFinished,
                Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int>(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<PopMsg::Kind, QString>(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    // The thread did not accept the file, so nothing is started and no progress dialog appears.
    if (!m_pExportThread->SetExportFile(strFile))
        return;
    // The handle may be kNoHandle here, for example after a failed page fetch ended the search
    // while its records stayed on display.
    m_pExportThread->SetSearchInfo(m_ulHandle.load(), m_nAlarmType, oBehaviorPanel->GetSelDevState(),
                                   QString::fromStdString(m_strDevName), m_lstRecords);
    if (!m_pProgressDlg) {
        m_pProgressDlg = new ProgressBarDialog(this, 100);
        m_pProgressDlg->SetTitle(tr("Export Behavior Records"));
        connect(m_pExportThread, &SuperExportThread::sig_progress, m_pProgressDlg,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pProgressDlg, &ProgressBarDialog::sig_stop, this, &BehaviorForm::OnStopExport, Qt::DirectConnection);
    }
    // The dialog is used again for each export, so the progress of the last one is cleared before
    // it is shown.
    m_pProgressDlg->ResetProgress(100, true);
    // Blocks input to the page while the dialog is up, so the user cannot begin a new search or a
    // second export meanwhile.
    m_pProgressDlg->setWindowModality(Qt::ApplicationModal);
    m_pProgressDlg->show();
    m_pExportThread->start();
}

// Asks the thread to stop and returns without waiting, which keeps the window responsive. The end
// is reported through OnExprotFinished.
void BehaviorForm::OnStopExport()
{
    if (m_pExportThread)
        m_pExportThread->OnSetExportStop(true);
}

// Hides the dialog before the notice is shown, since an application modal window would block
// clicks on it. The result code is then passed on to listeners of this page.
void BehaviorForm::OnExprotFinished(QString strPathFile, QString ofilePath, QString strCovertPath, int nResult)
{
    if (m_pProgressDlg)
        m_pProgressDlg->hide();
    SuperExportThread::ShowFinishedNotice(strPathFile, ofilePath, strCovertPath, nResult);
    emit sigExportFinished(nResult);
}

// Two overloads serve the thread's two error signals: this one has the code turned into text, the
// other shows a finished text with its own kind of message.
void BehaviorForm::slot_ShowErrMsg(int nCode)
{
    ShowError(nCode);
}

void BehaviorForm::slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg));
}
