/*
 * Runs the e-map page, which switches between picture maps in widget and a geographic map in
 * m_pWebView, a view made only when first needed. The constructor builds and connects the widgets
 * and loads the settings; LoadPage repeats that load later. IsGisShown derives the visible view
 * from m_oEmapConfig.nMapType and m_lCurMapId, and ChooseView applies it. After the page's first
 * paint, AfterFirstPaint fills the map tree and brings up the web engine in steps. Service events
 * enter through Update, travel as a queued signal and are carried out in OnReportEvent.
 */
#include "mapform.h"
#include "customwebview.h"
#include "jscontext.h"

#include "map_types.h"
#include "maprelation.h"
#include "maptreewdt.h"
#include "mapmanagedlg.h"
#include "mapwidget.h"

#include "framework/deferred_build.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/session/optable.h"
#include "video/widget_form.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customiconbtn.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWebChannel>
#include <QWebEnginePage>

namespace {


bool holds(int nPermission)
{
    return UserRights::Holds(nPermission);
}

// strIcon is a base name: edit gives edit_normal.png and edit_active.png.
CustomIconBtn* iconButton(const QString& strName, const QString& strText, const QString& strIcon, QWidget* pParent)
{
    auto* pBtn = new CustomIconBtn(pParent);
    pBtn->setObjectName(strName);
    pBtn->setText(strText);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(strIcon),
                       QStringLiteral(":/pic/button/%1_active.png").arg(strIcon), QString());
    return pBtn;
}

} // namespace

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
{
    // report_event is a queued signal, and Qt can copy its CEventBean argument into the event
    // queue only if the type is registered.
    qRegisterMetaType<CEventBean>("CEventBean");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    SetupForm();
    m_bShown = false;
    // Made without a parent, so the destructor has to delete it.
    m_pModeGroup = new QButtonGroup();
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(reviewMapBtn);
    m_pModeGroup->addButton(editMapBtn);
    m_bNoRootMap = true;
    // The geographic map view starts the web engine: it is made when the
    // geographic map is first shown, after the page itself (EnsureWebView).
    m_pWaitLabel = new QLabel(tr("Loading the map..."), widgetView);
    m_pWaitLabel->setObjectName(QStringLiteral("mapWaitLabel"));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    widgetView->layout()->addWidget(m_pWaitLabel);

    // clicked comes from a click and not from setChecked. Code that chooses a mode itself
    // therefore calls editClicked or reviewClicked as well, as LoadPage and setBtnState do.
    connect(editMapBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(reviewMapBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    connect(mapRelation, &MapRelation::sel_map, widget, &MapWidget::goToSelfMap);
    connect(mapRelation, &MapRelation::find_point, widget, &MapWidget::FindItem);
    connect(mapRelation, &MapRelation::sig_livetowall, widget, &MapWidget::slot_playLiveToTVWall);
    connect(this, &MapForm::find_point, widget, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, widget, &MapWidget::goToSelfMap);
    connect(mapTreeWdt, &MapTreeWdt::filter_map, widget,
            static_cast<void (MapWidget::*)(QList<CHN_TYPE_E>&)>(&MapWidget::OnFilterMap));
    connect(widget, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(widget, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(widget, &MapWidget::current_map, mapRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, widget, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, widget, &MapWidget::ClosePlaybackSlot);
    connect(widget, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    // The cast picks the overload without arguments; EnsureWebView connects the web view to the
    // other one, which takes two doubles and a configuration.
    connect(btnAddArea, &QPushButton::clicked, widget, static_cast<void (MapWidget::*)()>(&MapWidget::slotAddArea));
    connect(btnEdit, &QPushButton::clicked, widget, &MapWidget::onEdit);
    connect(btnDel, &QPushButton::clicked, widget, &MapWidget::onDel);
    connect(btnPicManage, &QPushButton::clicked, this, &MapForm::on_btnPicManage_clicked);
    connect(btnSel, QOverload<bool>::of(&QPushButton::clicked), widget, &MapWidget::OnSelect);
    connect(btnClearSel, &QPushButton::clicked, widget, &MapWidget::OnClearSel);
    connect(btnClearAlarm, &QPushButton::clicked, widget, &MapWidget::OnClearAlarm);
    connect(cbAlarm, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnAlarmFilter);
    connect(cbVideo, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnVideoFilter);
    connect(cbDoor, QOverload<bool>::of(&CustomCheck::clicked), widget, &MapWidget::OnDoorFilter);
    connect(widget, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(widget, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(widget, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(widget, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(widget, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);
    // Queued although sender and receiver are the same object: Update returns at once and the work
    // is done in a later turn of the event loop.
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    // Slots run in the order they were connected, so widget has already been sent to the map by
    // goToSelfMap when the view is chosen here.
    connect(mapRelation, &MapRelation::sel_map, this, &MapForm::slotSelectMap);
    // The last view position is written when the page closes.
    connect(this, &MapForm::sigSaveMapZoomCenter, widget, &MapWidget::FlushMapPos);
    // Keeps m_lCurMapId in step when the widget changes the map by itself.
    connect(widget, &MapWidget::current_map, this, [this](CEmapBean& oMap) { slotSelectMap(oMap.lId); });

    // Steps on zero timers, not queued calls: while queued calls follow one
    // another the loop's timers wait, and the steps make one long stretch.
    m_pAfterPaint = new DeferredBuild(this);

    m_pMapRefreshTimer = new QTimer(this);
    m_pMapRefreshTimer->setSingleShot(true);
    m_pMapRefreshTimer->setInterval(500);
    connect(m_pMapRefreshTimer, &QTimer::timeout, this, &MapForm::RunMapRefresh);

    // Until the channel tree gives its kinds, every kind of spot is shown.
    widget->OnFilterMap();
    // The page comes on the screen in one turn; its map tree is filled in
    // the next.
    mapRelation->HoldRebuilds(true);
    // Comes after the connections, so that signals sent while loading, such as closeAllLiveWdt,
    // reach their slots.
    LoadPage();
    m_bJustLoaded = true;
    m_bTreeHeld = true;
    // A zero timer runs once control is back in the event loop, so m_bJustLoaded covers just the
    // turn in which the page is built. If the page has been shown by then, m_bPaintPending is set
    // and AfterFirstPaint releases the tree instead.
    QTimer::singleShot(0, mapRelation, [this] {
        m_bJustLoaded = false;
        // shown meanwhile: filled after the first paint
        if (m_bTreeHeld && !m_bPaintPending) {
            m_bTreeHeld = false;
            mapRelation->HoldRebuilds(false);
        }
    });
    m_lstEventGroup = {EVENT_GROUP_EMAP, EVENT_GROUP_DEVICE};
    // Attached last, when the widgets and the timer that the event handlers use exist. The
    // destructor detaches with the same group list.
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstEventGroup);
}

// More than a getter: the first call makes the web view and with it starts the web engine. Code
// that only wants to know whether a view exists tests m_pWebView.
CustomWebView* MapForm::WebView()
{
    EnsureWebView();
    return m_pWebView;
}

void MapForm::EnsureWebView()
{
    // Makes the view and its connections once; a second pass would connect each signal twice.
    if (m_pWebView)
        return;
    m_pWebView = new CustomWebView(widgetView);
    m_pWebView->setObjectName(QStringLiteral("webView"));
    widgetView->layout()->addWidget(m_pWebView);
    m_pWaitLabel->hide();
    m_pJsContext = new JsContext(this);
    m_pWebChannel = new QWebChannel(this);
    // The page's script finds the object under this name, so the name can change only together
    // with the script.
    m_pWebChannel->registerObject(QStringLiteral("context"), m_pJsContext);
    m_pWebView->page()->setWebChannel(m_pWebChannel);

    // Signals sent before these connections were made did not reach the view. The state they
    // carried is handed over at the end of this method.
    connect(this, &MapForm::closeAllLiveWdt, m_pWebView, &CustomWebView::slotCloseAllLiveWdt);
    connect(this, &MapForm::close_playback, m_pWebView, &CustomWebView::slotClosePlayback);
    connect(this, &MapForm::sigSaveMapZoomCenter, m_pWebView, &CustomWebView::slotGetMapZoomCenter);
    // Messages from the script arrive at m_pJsContext and go on to the view; the view's messages
    // return to the script through the same object.
    connect(m_pJsContext, &JsContext::sigRecvMsg, m_pWebView, &CustomWebView::slotRecvMsgFromJavaScript);
    connect(m_pWebView, &CustomWebView::sigSendMsgToJavaScript, m_pJsContext, &JsContext::slotSendMsgToBS);
    connect(m_pWebView, &QWebEngineView::loadFinished, m_pWebView, &CustomWebView::slotLoadMap);
    connect(m_pWebView, &CustomWebView::sigAddHotZone, widget,
            static_cast<void (MapWidget::*)(double, double, CEmapConfigBean&)>(&MapWidget::slotAddArea));
    // A double click on a hot zone has two effects: widget goes to the zone's map, and
    // slotSelectMap then brings the matching view to the front.
    connect(m_pWebView, &CustomWebView::sigDbClickHotZone, widget, &MapWidget::goToSelfMap);
    connect(m_pWebView, &CustomWebView::sigDbClickHotZone, this, &MapForm::slotSelectMap);
    connect(widget, &MapWidget::sigClearGisPoints, m_pWebView, &CustomWebView::slotClearPoints);
    connect(widget, &MapWidget::sigFindGisPoint, m_pWebView, &CustomWebView::slotLocate);
    connect(widget, &MapWidget::sigAddHotspotGis, m_pWebView, &CustomWebView::slotAddHotspot);
    connect(widget, &MapWidget::sigGisPointsLoaded, m_pWebView, &CustomWebView::slotPointsLoaded);
    connect(mapTreeWdt, &MapTreeWdt::filter_map, m_pWebView, &CustomWebView::slotSwitchChannelType);
    connect(mapRelation, &MapRelation::sigDeleteMap, m_pWebView, &CustomWebView::slotDeleteMarkers);
    connect(this, &MapForm::find_point, m_pWebView, &CustomWebView::slotLocate);
    connect(this, &MapForm::sigModeSwitch, m_pWebView, &CustomWebView::slotSwitchMode);
    connect(this, &MapForm::sigRefreshMarkers, m_pWebView, &CustomWebView::slotRefreshMarkers);
    connect(this, &MapForm::sigPressCtrlKey, m_pWebView, &CustomWebView::slotPressCtrlKey);
    connect(this, &MapForm::sigReleaseCtrlKey, m_pWebView, &CustomWebView::slotReleaseCtrlKey);

    // what the page told the view before it existed
    if (m_bWebConfigSet)
        m_pWebView->SetConfig(m_oEmapConfig);
    // -1 tells the view that there is no geographic map.
    m_pWebView->SetMapId(m_oEmapConfig.nMapType != 0 ? widget->GetGisMapId() : -1);
    // Called directly because an earlier sigModeSwitch had no view to reach.
    m_pWebView->slotSwitchMode(m_bReviewMode);
}

// Loads the geographic map's page at most once, and only while the form is shown and a geographic
// map is set up. Both callers come here through the event loop, so the form may have been hidden
// or the settings changed since they asked; that is why all the conditions are tested here again.
void MapForm::LoadGisPage()
{
    if (m_bGisPageLoaded || !m_bShown || m_oEmapConfig.nMapType == 0 || widget->GetGisMapId() == -1)
        return;
    EnsureWebView();
    // the page asks for the markers once it has loaded
    m_bGisPageLoaded = true;
    m_pWebView->slotClearPoints();
    m_pWebView->LoadPage();
    // A plan chosen meanwhile (a locate) stays; the geographic map gets its
    // elements when it is shown.
    if (m_lCurMapId <= 0 || m_lCurMapId == widget->GetGisMapId())
        widget->LoadRootMap();
}

MapForm::~MapForm()
{
    // Detached first, so that the service does not keep a receiver that is being destroyed.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstEventGroup);
    delete m_pModeGroup;
}

// Builds the widget tree only; the signals are connected in the constructor, apart from those of
// the web view. widget and widgetView share one layout on the right side, and ChooseView shows one
// of them at a time.
void MapForm::SetupForm()
{
    setObjectName(QStringLiteral("MapForm"));
    resize(1118, 555);
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setFixedHeight(32);
    auto* pTopLayout = new QHBoxLayout(frame);
    pTopLayout->setSpacing(0);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    frameMapRightTop = new QFrame(frame);
    frameMapRightTop->setFrameShape(QFrame::NoFrame);
    pTopLayout->addWidget(frameMapRightTop);
    auto* pTopInner = new QHBoxLayout(frameMapRightTop);
    pTopInner->setSpacing(0);
    pTopInner->setContentsMargins(0, 0, 0, 0);
    auto* pModeFrame = new QFrame(frameMapRightTop);
    pModeFrame->setObjectName(QStringLiteral("mapLeftTopFrame"));
    pTopInner->addWidget(pModeFrame);
    auto* pModeLayout = new QHBoxLayout(pModeFrame);
    pModeLayout->setSpacing(4);
    pModeLayout->setContentsMargins(5, 0, 0, 0);
    reviewMapBtn = new QPushButton(tr("Map"), pModeFrame);
    editMapBtn = new QPushButton(tr("Edit Map"), pModeFrame);
    for (QPushButton* pBtn : {reviewMapBtn, editMapBtn}) {
        pBtn->setMinimumWidth(79);
        pBtn->setFixedHeight(25);
        pBtn->setCheckable(true);
        pModeLayout->addWidget(pBtn);
    }
    reviewMapBtn->setObjectName(QStringLiteral("reviewMapBtn"));
    editMapBtn->setObjectName(QStringLiteral("editMapBtn"));
    pModeLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pPageLayout->addWidget(frame);

    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pSplitter->setFrameShape(QFrame::NoFrame);
    pSplitter->setLineWidth(0);
    pSplitter->setHandleWidth(3);
    auto* pLeftHost = new QWidget(pSplitter);
    auto* pLeftLayout = new QVBoxLayout(pLeftHost);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    frameLeft = new QFrame(pLeftHost);
    frameLeft->setMinimumWidth(200);
    pLeftLayout->addWidget(frameLeft);
    auto* pLeftInner = new QVBoxLayout(frameLeft);
    pLeftInner->setSpacing(0);
    pLeftInner->setContentsMargins(1, 1, 1, 1);
    oPic = new QFrame(frameLeft);
    oPic->setObjectName(QStringLiteral("oPic"));
    oPic->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* pPicLayout = new QVBoxLayout(oPic);
    pPicLayout->setSpacing(0);
    pPicLayout->setContentsMargins(0, 3, 0, 3);
    btnPicManage = new QPushButton(tr("Picture Management"), oPic);
    btnPicManage->setIcon(QIcon(QStringLiteral(":/pic/minibtn/pic_manage.png")));
    pPicLayout->addWidget(btnPicManage);
    pLeftInner->addWidget(oPic);
    mapRelation = new MapRelation(frameLeft);
    mapRelation->setObjectName(QStringLiteral("mapRelation"));
    pLeftInner->addWidget(mapRelation);
    mapTreeWdt = new MapTreeWdt(frameLeft);
    mapTreeWdt->setObjectName(QStringLiteral("mapTreeWdt"));
    mapTreeWdt->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pLeftInner->addWidget(mapTreeWdt);
    pSplitter->addWidget(pLeftHost);

    mapSplitterRight = new QFrame(pSplitter);
    auto* pRightLayout = new QVBoxLayout(mapSplitterRight);
    OperBtnFrame = new QFrame(mapSplitterRight);
    OperBtnFrame->setObjectName(QStringLiteral("OperBtnFrame"));
    auto* pOperLayout = new QHBoxLayout(OperBtnFrame);
    pOperLayout->setSpacing(0);
    // The left margin stays as the style sets it; the other three are fixed.
    const QMargins mDefault = pOperLayout->contentsMargins();
    pOperLayout->setContentsMargins(mDefault.left(), 2, 1, 2);
    editPanel = new QWidget(OperBtnFrame);
    editPanel->setObjectName(QStringLiteral("editPanel"));
    auto* pEditLayout = new QHBoxLayout(editPanel);
    pEditLayout->setSpacing(5);
    pEditLayout->setContentsMargins(0, 0, 0, 0);
    btnAddArea = iconButton(QStringLiteral("btnAddArea"), tr("Add Hot Zone"), QStringLiteral("add_area"), editPanel);
    btnEdit = iconButton(QStringLiteral("btnEdit"), tr("Edit"), QStringLiteral("edit"), editPanel);
    btnDel = iconButton(QStringLiteral("btnDel"), tr("Delete"), QStringLiteral("del"), editPanel);
    pEditLayout->addWidget(btnAddArea);
    pEditLayout->addWidget(btnEdit);
    pEditLayout->addWidget(btnDel);
    pOperLayout->addWidget(editPanel);
    previewPanel = new QWidget(OperBtnFrame);
    previewPanel->setObjectName(QStringLiteral("previewPanel"));
    previewPanel->setCursor(Qt::ArrowCursor);
    auto* pPreviewLayout = new QHBoxLayout(previewPanel);
    pPreviewLayout->setSpacing(5);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    btnSel = iconButton(QStringLiteral("btnSel"), tr("Select"), QStringLiteral("sel"), previewPanel);
    btnSel->setCheckable(true);
    btnClearSel = iconButton(QStringLiteral("btnClearSel"), tr("Close All"), QStringLiteral("close_all"), previewPanel);
    // Stays disabled until the widget reports through updateCloseAll that there is something to
    // close.
    btnClearSel->setEnabled(false);
    btnClearAlarm =
        iconButton(QStringLiteral("btnClearAlarm"), tr("Clear Alarm"), QStringLiteral("clear_alarm"), previewPanel);
    pPreviewLayout->addWidget(btnSel);
    pPreviewLayout->addWidget(btnClearSel);
    pPreviewLayout->addWidget(btnClearAlarm);
    auto* pFilterHost = new QWidget(previewPanel);
    pFilterHost->setObjectName(QStringLiteral("previewFilter_2"));
    auto* pFilterLayout = new QHBoxLayout(pFilterHost);
    pFilterLayout->setSpacing(20);
    // Here it is the right margin that is taken over from the style.
    const QMargins mFilter = pFilterLayout->contentsMargins();
    pFilterLayout->setContentsMargins(15, 7, mFilter.right(), 7);
    cbVideo = new CustomCheck(pFilterHost);
    cbVideo->setObjectName(QStringLiteral("cbVideo"));
    cbVideo->setText(tr("Video"));
    cbAlarm = new CustomCheck(pFilterHost);
    cbAlarm->setObjectName(QStringLiteral("cbAlarm"));
    cbAlarm->setText(tr("Alarm Input"));
    cbDoor = new CustomCheck(pFilterHost);
    cbDoor->setObjectName(QStringLiteral("cbDoor"));
    cbDoor->setText(tr("Door Access Control"));
    for (CustomCheck* pCheck : {cbVideo, cbAlarm, cbDoor}) {
        pCheck->setChecked(true);
        pFilterLayout->addWidget(pCheck);
    }
    pPreviewLayout->addWidget(pFilterHost);
    pOperLayout->addWidget(previewPanel);
    pOperLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRightLayout->addWidget(OperBtnFrame);
    widget = new MapWidget(mapSplitterRight);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setCursor(Qt::OpenHandCursor);
    widget->setFrameShape(QFrame::NoFrame);
    pRightLayout->addWidget(widget);
    widgetView = new QWidget(mapSplitterRight);
    widgetView->setObjectName(QStringLiteral("widgetView"));
    widgetView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* pViewLayout = new QVBoxLayout(widgetView);
    pViewLayout->setContentsMargins(0, 0, 0, 0);
    pRightLayout->addWidget(widgetView);
    // Hidden from the start, so the picture map has the space until ChooseView decides otherwise.
    widgetView->hide();
    pSplitter->addWidget(mapSplitterRight);
    // Factors 0 and 1 give extra width to the map side, while the left column keeps its width when
    // the window grows.
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    pPageLayout->addWidget(pSplitter);

    // The names from here on replace earlier ones, and several widgets share a name. Looking up
    // reviewMapBtn or editMapBtn by object name finds nothing after this.
    frameMapRightTop->setObjectName(QStringLiteral("PanelBackgroud"));
    frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    mapSplitterRight->setObjectName(QStringLiteral("PanelBackgroud1"));
    reviewMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    editMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    btnPicManage->setObjectName(QStringLiteral("btnStep"));
    // LoadPage shows or hides the two mode buttons by the view and edit rights; these four buttons
    // are guarded one by one, each under the name of its operation.
    UserRights::Guard(btnAddArea, "EmapAddElement");
    UserRights::Guard(btnEdit, "EmapModifyElement");
    UserRights::Guard(btnDel, "EmapDelHotPoints");
    UserRights::Guard(btnClearAlarm, "EmapClearAlarm");
}

void MapForm::InitPage()
{
    // Built in this turn: the constructor has loaded the page a moment ago
    // from the same rights and settings.
    if (m_bJustLoaded) {
        // Skips one call only; the next InitPage loads the page again.
        m_bJustLoaded = false;
        return;
    }
    LoadPage();
}

// The live windows and the playback close first. The last signal reaches two receivers: the
// widget, which flushes its pending position, and the web view if it has been made.
void MapForm::OnPageClose()
{
    emit closeAllLiveWdt();
    emit close_playback();
    emit sigSaveMapZoomCenter();
}

// Reads the rights and settings again and enters a mode. The settings must come before the mode,
// because editClicked and reviewClicked end in ChooseView, which depends on them. A user with both
// rights starts in edit mode; with neither right both buttons are hidden and no mode is entered.
// The root map is loaded last, into the mode just chosen.
void MapForm::LoadPage()
{
    emit closeAllLiveWdt();
    // nMapType is still the value of the previous load here; LoadEmapConfig reads the new one
    // further down.
    if (m_oEmapConfig.nMapType == 0)
        widget->ClearMap();
    const bool bView = holds(SvcOps::kEmapView);
    const bool bEdit = holds(SvcOps::kEmapEdit);
    reviewMapBtn->setVisible(bView);
    editMapBtn->setVisible(bEdit);
    LoadEmapConfig();
    if (bEdit) {
        editMapBtn->setChecked(true);
        editClicked();
    } else if (bView) {
        reviewMapBtn->setChecked(true);
        reviewClicked();
    }
    widget->LoadRootMap();
}

// Starts the web engine ahead of the page when the settings ask for a geographic map. It uses no
// member of the form, and its timer hangs on the application object, so the start does not depend
// on a form that stays alive. It does nothing when the engine already runs, the settings can't be
// read or only picture maps are in use.
void MapForm::PrepareOpening()
{
    if (CustomWebView::EngineStarted())
        return;
    CEmapConfigBean oConfig;
    oConfig.nMapType = 1;
    if (CServiceManager::GetInstance()->EmapGetConfigure(oConfig) != 0 || oConfig.nMapType == 0)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { CustomWebView::StartEngine(); });
}

// Settles which kind of map the page works with. nMapType ends as 0 for picture maps only, and
// settings that can't be read count as 0 too. Another value means a geographic map, whose id is
// then given to the tree, to the web view and to m_lCurMapId. The web view may not exist yet, so
// each call to it is guarded, and EnsureWebView catches up later.
void MapForm::LoadEmapConfig()
{
    m_oEmapConfig = CEmapConfigBean();
    m_oEmapConfig.nMapType = 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->EmapGetConfigure(m_oEmapConfig) != 0 || m_oEmapConfig.nMapType == 0) {
        // picture maps only: no geographic id is kept anywhere
        m_oEmapConfig.nMapType = 0;
        widget->ResetGisMap();
        mapRelation->SetGisMapId(-1);
        if (m_pWebView) {
            m_pWebView->SetMapId(-1);
            m_pWebView->slotClearPoints();
        }
        return;
    }
    m_bNoRootMap = false;
    // The geographic map counts as a top-level map, so the mode buttons and dragging are enabled
    // even without a picture map.
    setBtnState(true);
    if (m_oEmapConfig.nMapType != 1)
        return;
    CDeviceVerInfo oVer;
    pSvc->GetDevVersion(oVer);
    std::string strLang;
    pSvc->GetSysConfig(14, &strLang);
    const bool bChs = strLang == "Chs";
    QString strName;
    // The value 1 is replaced by a concrete one. With the language Chs it becomes 2 when
    // nInternational is set and 4 when it is not; with another language it becomes 3 either way,
    // and only the map's name differs.
    if (oVer.nInternational != 0) {
        m_oEmapConfig.nMapType = bChs ? 2 : 3;
        strName = tr("Google Map");
    } else {
        m_oEmapConfig.nMapType = bChs ? 4 : 3;
        strName = tr("AutoNavi amap");
    }
    // Remembered so that a web view made later gets this configuration from EnsureWebView.
    m_bWebConfigSet = true;
    if (m_pWebView)
        m_pWebView->SetConfig(m_oEmapConfig);
    const COMMON_ID lId = widget->InitGisMap(strName);
    if (lId == -1) {
        // no element for the geographic map: the page works with picture maps
        m_oEmapConfig.nMapType = 0;
        mapRelation->SetGisMapId(-1);
        if (m_pWebView)
            m_pWebView->SetMapId(-1);
        return;
    }
    mapRelation->SetGisMapId(lId);
    if (m_pWebView)
        m_pWebView->SetMapId(lId);
    // Makes the geographic map the current one, so the ChooseView that follows in LoadPage brings
    // its view to the front.
    m_lCurMapId = lId;
    // the page file is loaded when the page is first shown
    if (m_bShown && !m_bGisPageLoaded)
        QTimer::singleShot(0, this, &MapForm::LoadGisPage);
}

// The test against -1 matters: without it, a current id of -1 would match a missing geographic map
// and show an empty web view.
bool MapForm::IsGisShown() const
{
    return m_oEmapConfig.nMapType != 0 && widget->GetGisMapId() != -1 && widget->GetGisMapId() == m_lCurMapId;
}

// Has to be called after each change of m_lCurMapId or nMapType, since it does not watch them. The
// old view is hidden before the new one is shown, so the two never share the layout and squeeze
// each other.
void MapForm::ChooseView()
{
    if (IsGisShown()) {
        OperBtnFrame->hide();
        widget->hide();
        widgetView->show();
        return;
    }
    widgetView->hide();
    OperBtnFrame->show();
    widget->show();
}

void MapForm::keyPressEvent(QKeyEvent* event)
{
    // Ctrl is passed to the web view as a signal only while the geographic map is in front, and
    // the base class does not see it then. With a picture map it takes the usual way through
    // PageForm.
    if (event->key() == Qt::Key_Control && IsGisShown()) {
        emit sigPressCtrlKey();
        return;
    }
    PageForm::keyPressEvent(event);
}

void MapForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control && IsGisShown()) {
        emit sigReleaseCtrlKey();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

void MapForm::reviewClicked()
{
    // Set before the calls into the widget: OnSetBtnVisible reads the flag, and the widget may
    // send setBtnVisible while it switches.
    m_bReviewMode = true;
    mapTreeWdt->hide();
    oPic->hide();
    // Drag and drop events of a scroll area go to its viewport, so the widget and its viewport are
    // switched together.
    widget->setAcceptDrops(false);
    widget->viewport()->setAcceptDrops(false);
    // The review check boxes decide again which spots show.
    widget->OnFilterMap();
    widget->SetReviewMode(true);
    mapRelation->SetReviewMode(true);
    if (m_bNoRootMap)
        widget->ShowMapTools(false);
    ChooseView();
    // Without a web view both signals go nowhere. The mode is made up for in EnsureWebView, and
    // the markers are asked for by the page once it has loaded.
    emit sigModeSwitch(true);
    emit sigRefreshMarkers();
}

// The counterpart of reviewClicked: drops are accepted, the channel tree and the picture button
// appear, and the alarm window, which belongs to review mode, is closed.
void MapForm::editClicked()
{
    m_bReviewMode = false;
    widget->setAcceptDrops(true);
    widget->viewport()->setAcceptDrops(true);
    widget->SetReviewMode(false);
    mapRelation->SetReviewMode(false);
    widget->closeAlarmDlg();
    mapTreeWdt->show();
    oPic->show();
    if (m_bNoRootMap)
        widget->ShowMapTools(false);
    // the geographic map's live windows go before its mode changes
    if (IsGisShown())
        emit closeAllLiveWdt();
    ChooseView();
    emit sigModeSwitch(false);
}

void MapForm::on_btnPicManage_clicked()
{
    MapManageDlg oDlg(this);
    oDlg.exec();
}

// Records the current map and picks the view for it; loading the map's contents is left to
// goToSelfMap, which the signals involved also reach. The tree, a double click in the web view,
// the widget's own current_map signal and LocateChannel all end here.
void MapForm::slotSelectMap(COMMON_ID lHotzoneId)
{
    m_lCurMapId = lHotzoneId;
    ChooseView();
}

void MapForm::setBtnState(bool enabled)
{
    // Set before a mode is entered below, because editClicked and reviewClicked read it to decide
    // whether to hide the map tools.
    m_bNoRootMap = !enabled;
    // Channels are placed only once a top-level map exists.
    mapTreeWdt->SetDragEnabled(enabled);
    editMapBtn->setEnabled(enabled);
    reviewMapBtn->setEnabled(enabled);
    if (enabled)
        return;
    // With no top-level map the page falls back to edit mode, where one can be added, or to review
    // mode without the edit right. Both buttons are disabled by now, but setChecked and the direct
    // call work on a disabled button, where a click would not.
    if (holds(SvcOps::kEmapEdit)) {
        editMapBtn->setChecked(true);
        editClicked();
    } else {
        reviewMapBtn->setChecked(true);
        reviewClicked();
    }
}

// Lets through only the event types that OnReportEvent handles; a type added there has to be added
// here too.
void MapForm::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 57:
    case 58:
    case 62:
        break;
    case 0:  // device status
    case 33: // devices changed
    case 34: // channels changed
        // These may be dropped while the page is hidden, since showEvent asks for the same two
        // refreshes. The three types above pass in either state.
        if (!m_bShown)
            return;
        break;
    default:
        return;
    }
    emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

void MapForm::OnReportEvent(const CEventBean& oEvent)
{
    switch (oEvent.nType) {
    case 57:
        mapRelation->RefreshLater();
        // Tested before the entry is added below, so the clock starts with the first event of a
        // batch and not with each one.
        if (m_mapPendingRefresh.isEmpty())
            m_oFirstPending.start();
        // One entry per map, with the flags joined by OR: three events for map 12 with lParam2 0,
        // 1 and 0 lead to one reload with true.
        m_mapPendingRefresh[oEvent.lParam1] |= oEvent.lParam2 != 0;
        // Each event restarts the 500 ms, but only until the batch is 1500 ms old, so a steady
        // stream can't put the reload off for ever. With events every 200 ms from 0 the last
        // restart is at 1400; the event at 1600 leaves the timer alone, and the reload comes at
        // 1900.
        if (!m_pMapRefreshTimer->isActive() || m_oFirstPending.elapsed() < 1500)
            m_pMapRefreshTimer->start();
        break;
    case 58:
        widget->DelayRefreshAlarm();
        break;
    case 0:
    case 33:
    case 34:
        widget->DelayRefreshChn();
        mapRelation->RefreshLater();
        break;
    case 62:
        // Rights and settings are read anew, so this event can change the visible buttons, the
        // mode and the kind of map.
        LoadPage();
        break;
    default:
        break;
    }
}

void MapForm::RunMapRefresh()
{
    const QMap<COMMON_ID, bool> mapPending = m_mapPendingRefresh;
    // Emptied before the reloads start: an event that arrives during RefreshMap opens a new batch
    // and does not touch the map being walked.
    m_mapPendingRefresh.clear();
    for (auto it = mapPending.cbegin(); it != mapPending.cend(); ++it) {
        ++m_nMapReloads;
        widget->RefreshMap(it.key(), it.value());
    }
}

// Shows the map that holds the channel and points at its element. The order counts: the view is
// chosen first, then widget goes to the map, and only then can find_point find the element on it.
// The form's own sel_map is connected to the widget alone, so slotSelectMap is called directly. A
// channel without an element gives a message and false.
bool MapForm::LocateChannel(CHN_ID lChnId)
{
    CEmapPointBean oPoint;
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(lChnId, oPoint) == 0) {
        slotSelectMap(oPoint.lParentId);
        emit sel_map(oPoint.lParentId);
        emit find_point(oPoint.lId);
        return true;
    }
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Info, tr("The channel is not added on any map."), QString(), -1, QString()));
    return false;
}

void MapForm::openVideoSlot(WidgetForm* pPlayWdt, QPoint p)
{
    if (!pPlayWdt)
        return;
    // The window opens 30 to the right of p and 20 above it, so p = (100, 200) gives the corner
    // (130, 180), which InsideScreen then corrects. Its size must be final by now, as the
    // correction is worked out from it.
    pPlayWdt->move(MapLimits::InsideScreen(QRect(QPoint(p.x() + 30, p.y() - 20), pPlayWdt->size())));
    pPlayWdt->show();
}

void MapForm::OnSetBtnVisible(bool bVisible)
{
    // At most one of the two panels is visible: true shows the one of the current mode, false
    // hides both.
    editPanel->setVisible(bVisible && !m_bReviewMode);
    previewPanel->setVisible(bVisible && m_bReviewMode);
}

void MapForm::OnUpdateCloseAllStatus(bool enabled)
{
    btnClearSel->setEnabled(enabled);
}

void MapForm::OnSelChecked(bool bChecked)
{
    // setChecked sends no clicked, and OnSelect hangs on clicked, so the widget's report does not
    // come back to it as a new command.
    btnSel->setChecked(bChecked);
}

void MapForm::OnAlarmCheck(bool bChecked)
{
    cbAlarm->setChecked(bChecked);
}

void MapForm::OnDoorCheck(bool bChecked)
{
    cbDoor->setChecked(bChecked);
}

void MapForm::OnVideoCheck(bool bChecked)
{
    cbVideo->setChecked(bChecked);
}

void MapForm::showEvent(QShowEvent* event)
{
    // Set first, because AfterFirstPaint and LoadGisPage do no web work while it is false.
    m_bShown = true;
    // the page is on the screen (with its waiting note) before the rest
    m_bPaintPending = true;
    // Stands in for a paint event that fails to come in time. Whichever runs first clears
    // m_bPaintPending, and the other then does nothing.
    QTimer::singleShot(kFirstPaintWaitMs, this, [this] {
        if (m_bPaintPending)
            AfterFirstPaint();
    });
    widget->DelayRefreshChn();
    mapRelation->RefreshLater();
    PageForm::showEvent(event);
}

bool MapForm::event(QEvent* event)
{
    const bool bRet = PageForm::event(event);
    // The base class has handled the paint by now, and the zero timer moves the rest out of the
    // paint event. Several paints may queue a timer before the first one runs, so the flag is
    // tested again inside.
    if (event->type() == QEvent::Paint && m_bPaintPending)
        QTimer::singleShot(0, this, [this] {
            if (m_bPaintPending)
                AfterFirstPaint();
        });
    return bRet;
}

void MapForm::AfterFirstPaint()
{
    m_bPaintPending = false;
    // the map tree fills while the geographic map's page loads
    const auto fnTree = [this] {
        // The constructor's timer or an earlier showing may have released the tree already; the
        // flag keeps the release to a single one.
        if (!m_bTreeHeld)
            return;
        m_bTreeHeld = false;
        mapRelation->HoldRebuilds(false);
    };
    // the web engine starts only when the map is first shown, in a turn of
    // its own; the view is made and its page asked for in the next
    if (!m_bShown || m_bGisPageLoaded || m_oEmapConfig.nMapType == 0 || widget->GetGisMapId() == -1) {
        // No web work is due: the page is hidden again, its map is already loaded or there are
        // picture maps only. The tree need not wait for the engine then.
        fnTree();
        return;
    }
    // Each step is a turn of its own, so input and painting get their chance in between. The form
    // can be hidden meanwhile; LoadGisPage checks for that itself.
    m_pAfterPaint->Add([] { CustomWebView::StartEngine(); });
    m_pAfterPaint->Add([this] { LoadGisPage(); });
    m_pAfterPaint->Add(fnTree);
}

void MapForm::hideEvent(QHideEvent* event)
{
    // Leaves m_bPaintPending alone. If the page is hidden before its first paint, the timer from
    // showEvent still calls AfterFirstPaint, which then starts no web engine but does fill the
    // tree.
    m_bShown = false;
    PageForm::hideEvent(event);
}
