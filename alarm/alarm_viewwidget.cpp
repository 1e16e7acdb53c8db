/*
 * Shows the live video linked to incoming alarms beside a list of these alarms. Update copies a
 * service event into a notice and emits it over a queued connection; OnReportEvent then adds or
 * removes alarms and asks for the pop-up. m_listAlarm (newest first) and m_mapLink hold the same
 * alarm ids and must change together, while the table reads m_listShown, a copy renewed in
 * OnRefresh. One single-shot timer spaces the refreshes, another retries the pop-up, and a tick
 * each second runs down the play times of the panes.
 */
#include "alarm_viewwidget.h"

#include "alarm_notice.h"
#include "alarmrecord_confirmdlg.h"
#include "alarmlinkdev_model.h"
#include "alarmsrcdev_model.h"

#include "framework/user_rights.h"
#include "framework/tableviewex.h"
#include "framework/widget_title.h"
#include "svc/servicemanager.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/customcheck.h"
#include "video/playctrl_layout.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <list>
#include <string>

namespace {

const char kCaptionStyle[] = "QPushButton {max-height:30px;min-height:30px;background-color: #F4F5F7;border:0px;"
                             "color:#757575;padding-left:6px;text-align:left;}";
const char kSeparatorStyle[] = "QLabel {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                               "stop:0 #141414, stop:1 #424242); max-width:2px;}";

// The label belongs to the parent widget, which deletes it.
QLabel* separator(QWidget* parent, const char* pName)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setObjectName(QLatin1String(pName));
    pLabel->setFixedSize(2, 31);
    pLabel->setStyleSheet(QLatin1String(kSeparatorStyle));
    return pLabel;
}

} // namespace

// BuildForm runs first because the connections use the widgets it creates. The service is attached
// last, so no event meets a half-built window.
AlarmViewWidget::AlarmViewWidget(int nScreen, QWidget* parent) : QWidget(parent)
{
    // A queued connection copies its argument by type, so the type has to be known to Qt before
    // the first notice is emitted.
    qRegisterMetaType<AlarmViewNotice>("AlarmViewNotice");
    BuildForm(nScreen);
    m_pTick = new QTimer(this);
    // One tick a second: the play times compared in OnTimeout therefore count in seconds.
    m_pTick->setInterval(1000);
    connect(m_pTick, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);
    m_pTick->start();
    m_pRefreshTimer = new QTimer(this);
    // Single shot, because OnRefreshDue decides each time whether another interval follows.
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &AlarmViewWidget::OnRefreshDue);
    m_pPopUpTimer = new QTimer(this);
    // Fires RequestPopUp again, which starts it anew for as long as the operator is busy.
    m_pPopUpTimer->setSingleShot(true);
    m_pPopUpTimer->setInterval(kPopUpRetryMs);
    connect(m_pPopUpTimer, &QTimer::timeout, this, &AlarmViewWidget::RequestPopUp);
    // A child in no layout, so it floats over the window where on_btnLayout_clicked moves it.
    m_pLayoutPicker = new PlayCtrlLayout(this, false);
    m_pLayoutPicker->hide();
    connect(m_pLayoutPicker, &PlayCtrlLayout::OnClickLayout, m_pVideo, &VideoManager::SetPaneLayout);
    // Queued, so that the lists and widgets are touched in the window's own thread whatever thread
    // calls Update, and Update returns before any of that work.
    connect(this, &AlarmViewWidget::report_event, this, &AlarmViewWidget::OnReportEvent, Qt::QueuedConnection);
    connect(m_pSrcTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);
    connect(m_pCkLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(m_pCkRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(m_pTitle, &WidgetTitle::minWdtSig, this, &AlarmViewWidget::OnMinimize);
    // Closed collapsed, it opens again whole.
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, [this] {
        Expand();
        hide();
    });
    // The folded window has just its title bar left; eventFilter watches it for the click that
    // opens the window.
    m_pTitle->installEventFilter(this);
    connect(m_pVideo, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    m_pVideo->SetSelPane(0);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_POPUP);
}

// The service was given this pointer as an observer, so it is taken back before the members go.
AlarmViewWidget::~AlarmViewWidget()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_POPUP);
}

// Order matters near the end: the video view and both models are set up before the buttons that
// act on them are connected.
void AlarmViewWidget::BuildForm(int nScreen)
{
    setObjectName(QStringLiteral("WidgetBK"));
    setWindowTitle(tr("Alarm Triggered Live Video"));
    // A tool window over the main window: shown without taking the focus,
    // never grabbing input, moved by its title bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(1160, 680);
    // OnMinimize has to lift this minimum before it can fold the window, and Expand puts it back.
    setMinimumSize(1160, 680);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setObjectName(QStringLiteral("verticalLayout_4"));
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("titleWidget"));
    m_pTitle->setFixedHeight(34);
    m_pTitle->SetTitle(tr("Alarm-triggered View"));
    m_pTitle->ShowAlarm(true);
    m_pTitle->ShowMinBtn(true);
    pRoot->addWidget(m_pTitle);

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    pRoot->addWidget(m_pSplitter, 1);
    auto* pLeft = new QWidget(m_pSplitter);
    pLeft->setObjectName(QStringLiteral("layoutWidget"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBtnRecord = new QPushButton(tr("Alarm Info"), pLeft);
    pBtnRecord->setObjectName(QStringLiteral("btnRecord"));
    pBtnRecord->setStyleSheet(QLatin1String(kCaptionStyle));
    m_pSrcTable = new TableViewEx(pLeft);
    m_pSrcTable->setObjectName(QStringLiteral("srcDevTable"));
    m_pSrcTable->SetCheckable(false);
    m_pSrcTable->setFrameShape(QFrame::NoFrame);
    m_pSrcTable->setShowGrid(true);
    auto* pBtnVideo = new QPushButton(tr("Linked Video Channel"), pLeft);
    pBtnVideo->setObjectName(QStringLiteral("btnVideo"));
    pBtnVideo->setStyleSheet(QLatin1String(kCaptionStyle));
    m_pDestTable = new TableViewEx(pLeft);
    m_pDestTable->setObjectName(QStringLiteral("destDevTable"));
    m_pDestTable->SetCheckable(false);
    m_pDestTable->setFrameShape(QFrame::NoFrame);
    m_pDestTable->setShowGrid(true);
    auto* pRecordFrame = new QFrame(pLeft);
    pRecordFrame->setObjectName(QStringLiteral("Link_View_Frame_3"));
    pRecordFrame->setFixedHeight(34);
    auto* pRecordLayout = new QHBoxLayout(pRecordFrame);
    pRecordLayout->setSpacing(0);
    m_pBtnGotoRecord = new QPushButton(pRecordFrame);
    m_pBtnGotoRecord->setObjectName(QStringLiteral("btnGotoRecord"));
    m_pBtnGotoRecord->setMinimumHeight(32);
    m_pBtnGotoRecord->setToolTip(tr("Alarm Records"));
    pRecordLayout->addWidget(m_pBtnGotoRecord);
    pRecordLayout->addStretch(1);
    pLeftLayout->addWidget(pBtnRecord);
    pLeftLayout->addWidget(m_pSrcTable, 2);
    pLeftLayout->addWidget(pBtnVideo);
    pLeftLayout->addWidget(m_pDestTable, 1);
    pLeftLayout->addWidget(pRecordFrame);

    auto* pRight = new QWidget(m_pSplitter);
    pRight->setObjectName(QStringLiteral("oRightPanel"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setSpacing(0);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(pRight);
    pFrame->setObjectName(QStringLiteral("frame"));
    pRightLayout->addWidget(pFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pVideo = new LiveVideoManager(pFrame);
    m_pVideo->setObjectName(QStringLiteral("oVideoPlay"));
    pFrameLayout->addWidget(m_pVideo, 1);
    auto* pBar = new QFrame(pFrame);
    pBar->setObjectName(QStringLiteral("Link_View_Frame_2"));
    auto* pBarLayout = new QHBoxLayout(pBar);
    pBarLayout->setSpacing(6);
    m_pBtnLayout = new QPushButton(pBar);
    m_pBtnLayout->setObjectName(QStringLiteral("btnLayout"));
    m_pCkLock = new CustomCheck(pBar);
    m_pCkLock->setObjectName(QStringLiteral("ckLock"));
    m_pCkLock->setText(tr("Lock Layout"));
    m_pCkRefresh = new CustomCheck(pBar);
    m_pCkRefresh->setObjectName(QStringLiteral("ckRefresh"));
    m_pCkRefresh->setText(tr("Lock Current Live View"));
    m_pBtnGotoMap = new QPushButton(pBar);
    m_pBtnGotoMap->setObjectName(QStringLiteral("btnGotoMap"));
    m_pBtnGotoMap->setToolTip(tr("Locate on Map"));
    m_pBtnConfirm = new QPushButton(tr("Acknowledge"), pBar);
    m_pBtnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    // A click on the button leaves the keyboard focus where it is.
    m_pBtnConfirm->setFocusPolicy(Qt::NoFocus);
    m_pBtnFullScreen = new QPushButton(pBar);
    m_pBtnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    m_pBtnFullScreen->setCheckable(true);
    m_pBtnFullScreen->setToolTip(tr("Full Screen"));
    pBarLayout->addWidget(m_pBtnLayout);
    pBarLayout->addWidget(separator(pBar, "label_2"));
    pBarLayout->addWidget(m_pCkLock);
    pBarLayout->addWidget(m_pCkRefresh);
    pBarLayout->addWidget(separator(pBar, "label_4"));
    pBarLayout->addWidget(m_pBtnGotoMap);
    pBarLayout->addStretch(1);
    pBarLayout->addWidget(m_pBtnConfirm);
    pBarLayout->addWidget(m_pBtnFullScreen);
    pFrameLayout->addWidget(pBar);
    // Extra width goes to the video at index 1; the alarm list keeps its own.
    m_pSplitter->setStretchFactor(1, 1);
    // The two widths add up to 1158, the window's 1160 less a margin of 1 on each side.
    m_pSplitter->setSizes({392, 766});
    // The bar's buttons show their pictures.
    const auto iconStyle = [](QPushButton* pBtn, const char* pNormal, const char* pHover, int nSize) {
        pBtn->setFixedSize(nSize, nSize);
        // No padding: the application's button padding would leave the
        // picture a few pixels wide.
        pBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:0px;background:transparent;image:url(%1);}"
                                           "QPushButton:hover{image:url(%2);}")
                                .arg(QLatin1String(pNormal), QLatin1String(pHover)));
    };
    iconStyle(m_pBtnLayout, ":/pic/play_ctrl/layout_normal.png", ":/pic/play_ctrl/layout_hover.png", 32);
    iconStyle(m_pBtnGotoMap, ":/pic/tree/location_normal.png", ":/pic/tree/location_active.png", 32);
    iconStyle(m_pBtnFullScreen, ":/pic/playback/full_screen_normal.png", ":/pic/playback/full_screen_hover.png", 32);
    iconStyle(m_pBtnGotoRecord, ":/pic/button/alarmrecord_goto_normal.png",
              ":/pic/button/alarmrecord_goto_active.png", 32);

    m_pVideo->Init(nScreen, true, 0);
    // The models get pointers to the lists of this window, so a changed list must be followed by
    // Refresh or Reload for the table to follow.
    m_pSrcModel = new AlarmSrcDevModelEx(m_pSrcTable, &m_listShown, this);
    m_pSrcTable->setModel(m_pSrcModel);
    m_pSrcTable->horizontalHeader()->setStretchLastSection(true);
    m_pSrcTable->setColumnWidth(0, 150);
    m_pSrcTable->setColumnWidth(1, 90);
    m_pSrcTable->setColumnWidth(2, 150);
    m_pLinkModel = new AlarmLinkDevModelEx(m_pDestTable, &m_lstLinkChn, this);
    m_pDestTable->setModel(m_pLinkModel);
    m_pDestTable->horizontalHeader()->setStretchLastSection(true);
    m_pDestTable->setColumnWidth(0, 100);

    connect(m_pBtnLayout, &QPushButton::clicked, this, &AlarmViewWidget::on_btnLayout_clicked);
    connect(m_pBtnFullScreen, &QPushButton::clicked, this, &AlarmViewWidget::on_btnFullScreen_clicked);
    connect(m_pBtnGotoMap, &QPushButton::clicked, this, &AlarmViewWidget::on_btnGotoMap_clicked);
    connect(m_pBtnGotoRecord, &QPushButton::clicked, this, &AlarmViewWidget::on_btnGotoRecord_clicked);
    UserRights::Guard(m_pBtnConfirm, "AlarmCheck");
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &AlarmViewWidget::on_btnConfirm_clicked);
}

// The meaning of lParam1 hangs on the event type: an alarm id for a checked alarm, a pointer to
// the alarm for linked video. The type is therefore tested before any cast, and what the pointers
// lead to is copied, so the queued notice needs nothing of the event later.
void AlarmViewWidget::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    AlarmViewNotice oNotice;
    oNotice.nType = pEvent->nType;
    if (pEvent->nType == EVENT_ALARM_CHECKED) {
        oNotice.lAlarmId = pEvent->lParam1;
        emit report_event(oNotice);
        return;
    }
    if (pEvent->nType != EVENT_ALARM_LINK_LIVE)
        return;
    // A null list leaves the notice without links, which LoadLinkedVideo takes as an alarm without
    // video.
    if (const auto* pLinks = reinterpret_cast<const std::list<CLinkLiveBean>*>(pEvent->lParam2)) {
        for (const CLinkLiveBean& oLink : *pLinks)
            oNotice.lstLink << oLink;
    }
    if (const auto* pAlarm = reinterpret_cast<const CAlarmBean*>(pEvent->lParam1))
        oNotice.oAlarm = *pAlarm;
    emit report_event(oNotice);
}

void AlarmViewWidget::OnReportEvent(const AlarmViewNotice& oNotice)
{
    // Notices still queued when the session ended.
    if (!m_bActive)
        return;
    if (oNotice.nType == EVENT_ALARM_LINK_LIVE) {
        // Added before the pop-up is asked for, so the window opens with the new alarm already in
        // it.
        AddAlarm(oNotice.oAlarm, oNotice.lstLink);
        RequestPopUp();
    } else if (oNotice.nType == EVENT_ALARM_CHECKED) {
        // An id that is no longer held is passed over, for instance one just acknowledged in this
        // window.
        RemoveAlarms({oNotice.lAlarmId});
    }
}

// Tells whether popping up now would disturb the operator: a mouse button is down, a popup is
// open, or a modal dialog is up that does not descend from this window.
bool AlarmViewWidget::OperatorBusy() const
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget())
        return true;
    // A modal dialog of the program stays in front: the window waits.
    for (const QObject* p = QApplication::activeModalWidget(); p; p = p->parent()) {
        // The dialog was opened from this window, such as the one to acknowledge, and does not
        // hold it back.
        if (p == this)
            return false;
        // The top of the parent chain was reached without meeting this window, so the dialog
        // belongs elsewhere.
        if (!p->parent())
            return true;
    }
    // Reached when there is no modal dialog at all, since the loop returns for any chain it walks.
    return false;
}

// Called for each new alarm and again by the retry timer until the window is open or may open. It
// does not show the window itself; it unfolds it and emits show_alarm_view.
void AlarmViewWidget::RequestPopUp()
{
    // Open (whole or folded): the new alarm is shown in place.
    if (!m_bActive || isVisible()) {
        m_pPopUpTimer->stop();
        EndHold();
        return;
    }
    // A press, click or drag in progress belongs to the page below, a menu
    // or a modal dialog to the operator: the window comes when they are done.
    // Until then nobody sees its video, and the play times wait.
    if (m_fnBusy ? m_fnBusy() : OperatorBusy()) {
        // OnTimeout does not count while this is set; EndHold clears it.
        m_bHeldBack = true;
        // Started just when idle: starting a running timer begins its interval anew, so a stream
        // of alarms would keep putting the retry off.
        if (!m_pPopUpTimer->isActive())
            m_pPopUpTimer->start();
        return;
    }
    m_pPopUpTimer->stop();
    // Unfolded before the signal, so whoever shows the window shows it whole.
    Expand();
    EndHold();
    emit show_alarm_view();
}

void AlarmViewWidget::EndHold()
{
    // RequestPopUp comes here for each alarm that arrives while the window is open. Without this
    // test each of them would set the running play times back to zero.
    if (!m_bHeldBack)
        return;
    m_bHeldBack = false;
    // Seen from now: the linked video plays its whole play times.
    RestartPlayTimes();
}

// Ending a session stops the timers, hides the window and empties all lists. A call with the value
// already set does nothing, so the service is not attached twice from here.
void AlarmViewWidget::SetActive(bool bActive)
{
    if (bActive == m_bActive)
        return;
    // Set before anything else, as notices already queued are still delivered after the detach and
    // OnReportEvent drops them by this flag.
    m_bActive = bActive;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (bActive) {
        pSvc->AttachServiceEvent(this, EVENT_GROUP_ALARM_POPUP);
        return;
    }
    pSvc->DetachServiceEvent(this, EVENT_GROUP_ALARM_POPUP);
    m_pPopUpTimer->stop();
    m_bHeldBack = false;
    m_pRefreshTimer->stop();
    m_pTick->stop();
    // With these flags down, the OnRefresh at the end neither loads video nor leaves a refresh
    // due.
    m_bRefreshPending = false;
    m_bReloadVideo = false;
    m_bBurst = false;
    // Full screen is left before CloseView, because OnFullScreen calls showNormal and would bring
    // a hidden window back.
    if (m_bFullScreen)
        OnFullScreen();
    CloseView();
    // The next session starts with an empty window.
    m_listAlarm.clear();
    m_mapLink.clear();
    m_oCurAlarm = CAlarmBean();
    m_lstPlayTime.clear();
    m_nMaxPlayTime = -1;
    m_nElapsed = 0;
    // LoadLinkedVideo compares new channels with this list, so it must not keep those of the ended
    // session once the panes are closed.
    m_lstLinkChn.clear();
    m_pLinkModel->Reload();
    m_pVideo->CloseAllPanes();
    // Copies the now empty alarm list to the table and clears its selection.
    OnRefresh();
}

void AlarmViewWidget::CloseView()
{
    // The picker keeps its own shown state as a child and would otherwise come back with the
    // window.
    m_pLayoutPicker->hide();
    Expand();
    hide();
}

// OnMinimize is a toggle, so without the test a folded window would open instead. In full screen
// OnMinimize returns and nothing folds.
void AlarmViewWidget::Fold()
{
    if (!m_bCollapsed && isVisible())
        OnMinimize();
}

// The place and size the window has when it is neither folded, maximized nor full screen. Folded
// is tested first because a maximized window keeps m_bMaximized while folded.
QRect AlarmViewWidget::WholeGeometry() const
{
    if (m_bCollapsed)
        return m_rcBeforeCollapse;
    // The saved rectangle starts at 0,0 and carries the size; the position is kept apart. A window
    // of 1160 by 680 at 200,100 is put together again from both.
    if (m_bMaximized)
        return QRect(m_ptSaved, m_rcSaved.size());
    if (m_bFullScreen)
        return m_rcBeforeFull;
    return geometry();
}

// A spontaneous event comes from the window system, for instance when the window is minimized
// there; sigHidden tells of hiding by the program alone.
void AlarmViewWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit sigHidden();
}

void AlarmViewWidget::RemoveAlarms(const QList<qint64>& lstIds)
{
    bool bRemoved = false;
    for (qint64 lId : lstIds) {
        // The map answers 0 for an id it does not hold. An alarm acknowledged here and then
        // reported by the service is therefore removed once, and the second call changes nothing.
        if (!m_mapLink.remove(lId))
            continue;
        bRemoved = true;
        for (int i = 0; i < m_listAlarm.size(); ++i) {
            if (m_listAlarm.at(i).lAlarmId == lId) {
                m_listAlarm.removeAt(i);
                break;
            }
        }
    }
    if (!bRemoved)
        return;
    // Video is reloaded just when the current alarm was among those removed; otherwise what plays
    // is left alone.
    if (HasCurrent() && !m_mapLink.contains(m_oCurAlarm.lAlarmId)) {
        // The acknowledged alarm's video goes; the newest left takes its place.
        m_oCurAlarm = m_listAlarm.isEmpty() ? CAlarmBean() : m_listAlarm.first();
        // With no alarm left the map gives an empty list, on which LoadLinkedVideo closes the
        // panes.
        LoadLinkedVideo(m_mapLink.value(m_oCurAlarm.lAlarmId));
    }
    OnRefresh();
    // Nothing left to acknowledge: nothing left to show.
    if (m_listAlarm.isEmpty())
        CloseView();
}

// Acknowledges the current alarm through m_fnConfirm if one is set, else through the dialog.
void AlarmViewWidget::on_btnConfirm_clicked()
{
    if (!HasCurrent()) {
        AlarmNotice::ShowInfo(tr("Please select at least one record."));
        return;
    }
    // Kept as a copy: the dialog runs its own event loop, in which a new alarm may become the
    // current one before the operator answers.
    const qint64 lId = m_oCurAlarm.lAlarmId;
    // The operator handles the alarm: its video plays on meanwhile.
    m_bAsking = true;
    const bool bDone = m_fnConfirm ? m_fnConfirm({lId}) : [this, lId] {
        AlarmRecordConfirmDlg oDlg(this);
        oDlg.SetAlarmIds({lId});
        // Over the alarm list, so that the linked video stays in sight.
        QWidget* pList = m_pSplitter->widget(0);
        oDlg.adjustSize();
        QRect rcDlg(QPoint(0, 0), oDlg.size());
        rcDlg.moveCenter(pList->mapToGlobal(pList->rect().center()));
        const QRect rcScreen = QApplication::desktop()->availableGeometry(this);
        // right() is the last column within the rectangle, hence the 1. On a screen from 0 to 1919
        // a dialog 400 wide gets a left edge of at most 1520.
        rcDlg.moveLeft(qBound(rcScreen.left(), rcDlg.left(), rcScreen.right() + 1 - rcDlg.width()));
        rcDlg.moveTop(qBound(rcScreen.top(), rcDlg.top(), rcScreen.bottom() + 1 - rcDlg.height()));
        oDlg.move(rcDlg.topLeft());
        return oDlg.exec() == QDialog::Accepted;
    }();
    // The play times count again from here; if the operator gave up the dialog, they also start
    // over.
    m_bAsking = false;
    // The service's notice removes it too; no need to wait for it.
    if (bDone)
        RemoveAlarms({lId});
    else
        RestartPlayTimes();
}

// Sets back the count alone: a pane that OnTimeout has closed is not played again.
void AlarmViewWidget::RestartPlayTimes()
{
    // Only while play times run down (not locked, not all ended).
    if (m_bAuto && m_pTick->isActive())
        m_nElapsed = 0;
}

// Puts the alarm on top of the list and shows it now or with the next refresh. An id already held
// is ignored, so a repeated notice neither doubles the row nor restarts the video.
void AlarmViewWidget::AddAlarm(const CAlarmBean& oAlarm, const QList<CLinkLiveBean>& lstLink)
{
    if (m_mapLink.contains(oAlarm.lAlarmId))
        return;
    m_mapLink.insert(oAlarm.lAlarmId, lstLink);
    m_listAlarm.prepend(oAlarm);
    // The oldest alarms fall off the end, and their links go with them so that the map does not
    // outgrow the list.
    while (m_listAlarm.size() > kMaxAlarms)
        m_mapLink.remove(m_listAlarm.takeLast().lAlarmId);
    // With the live view locked, the alarm the operator looks at stays current and the new one
    // just joins the list.
    if (m_bAuto)
        m_oCurAlarm = oAlarm;
    if (!m_bShowView)
        return;
    // The first alarm after a quiet spell shows and plays at once; a burst
    // ends in one refresh that shows and plays the newest.
    if (!m_bRefreshPending) {
        m_bReloadVideo = m_bAuto;
        OnRefresh();
        // Must follow OnRefresh, which stops the timer and clears the pending flag. The interval
        // opened here makes the alarms that follow wait.
        ScheduleRefresh(false);
        return;
    }
    // Of three alarms within one interval, the first is shown at once and the other two mark the
    // burst; when the timer fires, one refresh shows both and plays the newest.
    m_bBurst = true;
    ScheduleRefresh(m_bAuto);
}

// A refresh already due keeps its time, so a steady stream of alarms cannot postpone it. The
// reload flag is raised here but not lowered: one alarm that asks for video is enough.
void AlarmViewWidget::ScheduleRefresh(bool bReload)
{
    if (!m_bActive)
        return;
    if (!m_bRefreshPending) {
        m_bRefreshPending = true;
        m_pRefreshTimer->start();
    }
    if (bReload)
        m_bReloadVideo = true;
}

void AlarmViewWidget::OnRefreshDue()
{
    // A quiet second: the next alarm shows at once. Within a burst the
    // refreshes stay one a second.
    if (!m_bBurst) {
        m_bRefreshPending = false;
        return;
    }
    OnRefresh();
    // OnRefresh has just cleared the flag and the timer; both are set again so that alarms go on
    // being collected. If none comes by the next call, the interval ends there.
    m_bRefreshPending = true;
    m_pRefreshTimer->start();
}

// Brings the table, the selection and, if asked for, the video into line with m_listAlarm and
// m_oCurAlarm. It also ends any interval running, so AddAlarm and OnRefreshDue open a new one
// after it.
void AlarmViewWidget::OnRefresh()
{
    m_bBurst = false;
    m_bRefreshPending = false;
    m_pRefreshTimer->stop();
    // The table, its highlighted row and the linked channels change together.
    m_listShown = m_listAlarm;
    // The model is renewed before a row is selected, as the row may not exist in it until then.
    m_pSrcModel->Refresh();
    // A current alarm that is no longer listed gives -1, and the selection is cleared rather than
    // left on another alarm's row.
    const int nRow = HasCurrent() ? m_listShown.indexOf(m_oCurAlarm) : -1;
    if (nRow >= 0)
        m_pSrcTable->selectRow(nRow);
    else
        m_pSrcTable->clearSelection();
    if (m_bReloadVideo) {
        LoadLinkedVideo(m_mapLink.value(m_oCurAlarm.lAlarmId));
        m_bReloadVideo = false;
    }
}

// The operator's own choice loads its video even when the live view is locked.
void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_listShown.size())
        return;
    // The row counts in m_listShown, not m_listAlarm. If an alarm was put on top since the last
    // refresh, row 0 of the table is already entry 1 of m_listAlarm.
    m_oCurAlarm = m_listShown.at(index.row());
    m_bReloadVideo = true;
    OnRefresh();
}

// Plays the linked channels in the panes, entry i in pane i, and starts their play times from
// zero.
void AlarmViewWidget::LoadLinkedVideo(const QList<CLinkLiveBean>& lstLink)
{
    if (lstLink.isEmpty()) {
        // No video of its own: nothing of the previous alarm stays.
        m_pTick->stop();
        m_lstPlayTime.clear();
        m_nMaxPlayTime = -1;
        m_nElapsed = 0;
        // Skipped when no channels are shown, so alarms without video do not close the panes over
        // and over.
        if (!m_lstLinkChn.isEmpty()) {
            m_lstLinkChn.clear();
            m_pLinkModel->Reload();
            m_pVideo->CloseAllPanes();
        }
        return;
    }
    m_lstPlayTime.clear();
    // Stopped here and started again at the end, so that the first second of the new play times is
    // a whole one.
    m_pTick->stop();
    // The count in OnTimeout does not reach -1, so the end test cannot match before a real play
    // time is known.
    m_nMaxPlayTime = -1;
    QList<CHN_ID> lstChn;
    // Links beyond the number of panes are left out, of the play times as well as of the channels,
    // so both lists keep the same indexes.
    for (int i = 0; i < lstLink.size() && i < kMaxPanes; ++i) {
        lstChn << lstLink.at(i).m_lChnId;
        m_lstPlayTime << lstLink.at(i).m_nPlayTime;
        m_nMaxPlayTime = qMax(m_nMaxPlayTime, lstLink.at(i).m_nPlayTime);
    }
    if (!m_bLayoutLocked)
        m_pVideo->SetPaneLayoutByNum(lstChn.size());
    m_nElapsed = 0;
    // The same channels still playing in their panes go on without a
    // restart (a burst of alarms of one plan). Asked as the panes' requests
    // stand: a pane its play time has just stopped shows the channel until
    // the stop is answered.
    bool bPlaying = lstChn == m_lstLinkChn;
    for (int i = 0; bPlaying && i < lstChn.size(); ++i) {
        VideoPlay* pPane = m_pVideo->GetPane(i);
        // A single pane with another channel, or none, is enough to have the whole list played
        // anew.
        bPlaying = pPane && pPane->LiveChannel() == lstChn.at(i);
    }
    if (!bPlaying) {
        m_lstLinkChn = lstChn;
        m_pLinkModel->Reload();
        m_pVideo->PlayChannelList(m_lstLinkChn);
    }
    // Started even when the live view is locked; OnTimeout then returns before counting, and the
    // video plays on.
    m_pTick->start();
}

void AlarmViewWidget::OnTimeout()
{
    // Folded or held back from popping up, nothing is seen; asking to
    // acknowledge, the operator works on the alarm: the play times wait.
    if (!m_bAuto || m_bCollapsed || m_bHeldBack || m_bAsking)
        return;
    // Raised before it is compared, so the first tick counts as 1. With play times of 10 and 30,
    // pane 0 closes at the tenth tick and pane 1 at the thirtieth, which also stops the timer.
    ++m_nElapsed;
    for (int i = 0; i < m_lstPlayTime.size(); ++i) {
        if (m_lstPlayTime.at(i) == m_nElapsed)
            m_pVideo->ClosePane(i);
    }
    // The longest play time is over. With the tick stopped, RestartPlayTimes has no effect until
    // video is loaded or the lock is released.
    if (m_nElapsed == m_nMaxPlayTime) {
        m_nElapsed = 0;
        m_pTick->stop();
    }
}

// The box says locked, so its value is the opposite of m_bAuto. m_nElapsed is kept: play times
// interrupted by the lock go on from where they stood.
void AlarmViewWidget::OnAutoRefreshWindow(bool bNotAuto)
{
    m_bAuto = !bNotAuto;
    if (m_bAuto)
        m_pTick->start();
    else
        m_pTick->stop();
}

void AlarmViewWidget::OnLockWindow(bool bLock)
{
    // Read by LoadLinkedVideo before it fits the layout to the number of channels. The layout
    // picker is connected to the video view directly, so its choice still applies.
    m_bLayoutLocked = bLock;
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    if (m_pLayoutPicker->isVisible()) {
        m_pLayoutPicker->hide();
        return;
    }
    const QPoint ptTopLeft = m_pBtnLayout->mapTo(this, QPoint(0, 0));
    m_pLayoutPicker->adjustSize();
    // Placed 5 pixels above the button, which is why adjustSize comes first: with the button at
    // 640 and a picker 200 high, its top is at 435.
    m_pLayoutPicker->move(ptTopLeft.x(), ptTopLeft.y() - 5 - m_pLayoutPicker->height());
    m_pLayoutPicker->show();
    // Raised above the splitter, a sibling that covers the same area.
    m_pLayoutPicker->raise();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    if (!HasCurrent())
        return;
    // Any result but 0 ends in the warning, and no source id is sent to the map.
    if (CServiceManager::GetInstance()->IsDeviceAlarm(m_oCurAlarm.nAlarmType, m_oCurAlarm.lSourceId) != 0) {
        AlarmNotice::ShowWarning(tr("Cannot locate device on map."));
        return;
    }
    emit locate_chn_on_map(m_oCurAlarm.lSourceId);
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    emit show_alarm_record();
}

// Folds the window to its title bar, or opens it if it is folded. The bar is 36 high: the title's
// 34 and the margin of 1 above and below.
void AlarmViewWidget::OnMinimize()
{
    if (m_bCollapsed) {
        Expand();
        return;
    }
    // A frameless tool window has no minimised state of its own everywhere:
    // it folds to its title bar (where it was, or where it docks) until a
    // click opens it again.
    if (m_bFullScreen)
        return;
    // Geometry and minimum size are saved before anything changes them; Expand restores both.
    m_rcBeforeCollapse = geometry();
    m_szMinBeforeCollapse = minimumSize();
    m_bCollapsed = true;
    // A maximized window has to be normal to take the bar's size. m_bMaximized stays set, and by
    // it Expand maximizes the window again.
    if (m_bMaximized)
        showNormal();
    m_pSplitter->hide();
    // With the minimum of 1160 by 680 in force the window could not shrink to the bar.
    setMinimumSize(0, 0);
    // Kept whole within the main window it stood over (or the screen),
    // which the wide window may overhang.
    QRect rcBar(m_rcBeforeCollapse.topLeft(), QSize(kCollapsedWidth, m_pTitle->height() + 2));
    QRect rcScreen = QApplication::desktop()->availableGeometry(this);
    if (QWidget* pOwner = parentWidget() ? parentWidget()->window() : nullptr) {
        // The owner counts when it is visible and the middle of this window lay over it; otherwise
        // the bar is kept within the screen.
        if (pOwner->isVisible() && pOwner->geometry().contains(m_rcBeforeCollapse.center()))
            rcScreen = pOwner->geometry();
    }
    // The docking place replaces the old position but still passes through the limits below.
    if (m_fnDock)
        rcBar.moveTopLeft(m_fnDock(rcBar.size()));
    rcBar.moveLeft(qBound(rcScreen.left(), rcBar.left(), rcScreen.right() + 1 - rcBar.width()));
    rcBar.moveTop(qBound(rcScreen.top(), rcBar.top(), rcScreen.bottom() + 1 - rcBar.height()));
    setGeometry(rcBar);
}

// Does nothing unless folded, so CloseView and RequestPopUp can call it without asking first.
void AlarmViewWidget::Expand()
{
    if (!m_bCollapsed)
        return;
    m_bCollapsed = false;
    m_pSplitter->show();
    // The flag is down and the splitter shown before the old size returns, so the contents are
    // laid out in the whole window.
    setMinimumSize(m_szMinBeforeCollapse);
    setGeometry(m_rcBeforeCollapse);
    if (m_bMaximized)
        showMaximized();
    // Opened again (after locating, or folded by the operator): the linked
    // video plays its whole play times from now.
    RestartPlayTimes();
}

bool AlarmViewWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A click on the folded title bar (not a drag) opens the window again.
    if (pWatched == m_pTitle && m_bCollapsed) {
        if (pEvent->type() == QEvent::MouseButtonPress) {
            // Taken in screen coordinates: the bar may move along with a drag, and a position
            // within it would then hardly change.
            m_ptTitlePress = static_cast<QMouseEvent*>(pEvent)->globalPos();
        } else if (pEvent->type() == QEvent::MouseButtonRelease) {
            const QPoint ptMoved = static_cast<QMouseEvent*>(pEvent)->globalPos() - m_ptTitlePress;
            // Opened from the event loop, after the title bar has finished with this release,
            // rather than in the middle of it.
            if (ptMoved.manhattanLength() < QApplication::startDragDistance())
                QTimer::singleShot(0, this, &AlarmViewWidget::Expand);
        } else if (pEvent->type() == QEvent::MouseButtonDblClick) {
            // The double click that would maximise opens it instead.
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Toggles between the whole screen and the saved place; a folded window is just opened.
void AlarmViewWidget::OnMaximize()
{
    if (m_bCollapsed) {
        Expand();
        return;
    }
    if (m_bMaximized) {
        showNormal();
        // This brings back the size, with the corner at 0,0; the move that follows brings back the
        // position.
        setGeometry(m_rcSaved);
        move(m_ptSaved);
        m_bMaximized = false;
        return;
    }
    // Read before showMaximized changes them. rect() has no position, hence the second value.
    m_rcSaved = rect();
    m_ptSaved = pos();
    showMaximized();
    // Limited to the available area, which leaves out space the desktop reserves, such as a task
    // bar.
    setGeometry(QApplication::desktop()->availableGeometry(this));
    m_bMaximized = true;
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

// Toggles full screen for the button, the Escape key, the video view's signal and the end of a
// session, so a caller that wants one state must test m_bFullScreen first.
void AlarmViewWidget::OnFullScreen()
{
    m_bFullScreen = !m_bFullScreen;
    m_pTitle->setVisible(!m_bFullScreen);
    m_pSplitter->widget(0)->setVisible(!m_bFullScreen);
    // Keeps the button right when the change came from elsewhere. setChecked does not emit
    // clicked, so this method is not entered again.
    m_pBtnFullScreen->setChecked(m_bFullScreen);
    m_pVideo->SetFullScreen(m_bFullScreen);
    if (m_bFullScreen) {
        // Must be read before showFullScreen, after which the window's geometry is that of the
        // screen.
        m_rcBeforeFull = geometry();
        showFullScreen();
    } else {
        showNormal();
        setGeometry(m_rcBeforeFull);
    }
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Without the second test Escape would switch a normal window to full screen.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}
