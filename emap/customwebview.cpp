/*
 * Shows a map page in a web engine view and links it to the service. Outgoing JSON messages pass
 * through Send, and incoming ones arrive in slotRecvMsgFromJavaScript, which picks a handler by
 * command name. m_mapPoints holds the elements the view knows, and handlers look up ids from the
 * page there before acting on an element. m_bReviewMode separates the two uses: editing is refused
 * while it is set, whereas live video, playback, wall and alarm actions need it. Nothing reaches
 * the page until slotLoadMap has marked it ready, unless m_bSendAlways is set.
 */
#include "emap/customwebview.h"
#include "framework/user_rights.h"
#include "emap/map_calls.h"
#include "emap/map_hooks.h"
#include "emap/map_live_follow.h"
#include "emap/map_sellist.h"
#include "emap/map_types.h"
#include "emap/mapalarmdlg.h"
#include "emap/mapplaybackdlg.h"
#include "emap/mappointedit.h"
#include "emap/mapwidget.h"
#include "emap/mapzoneedit.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "video/video_playdlg.h"
#include "video/widget_form.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

using namespace GisMessages;

namespace {

void logLine(int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "customwebview", nLine,
                            strText);
}

// Only local content: every scheme but file: and qrc: is blocked, each
// blocked address logged once.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const QString strScheme = url.scheme();
        if (strScheme == QLatin1String("file") || strScheme == QLatin1String("qrc") || strScheme == QLatin1String("data"))
            return;
        // Blocking comes before the log check, so a repeated address is still blocked although it
        // is not logged again.
        info.block(true);
        const QString strUrl = url.toString();
        if (!m_setLogged.contains(strUrl)) {
            m_setLogged.insert(strUrl);
            logLine(__LINE__, QStringLiteral("Blocked request [%1]").arg(strUrl));
        }
    }

private:
    QSet<QString> m_setLogged;
};

// The page's confirm questions look like the program's own.
class GisPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Both arguments are ignored: whatever text a script passes to confirm(), the user sees the
    // delete question. The page can therefore use confirm() only for deletions.
    bool javaScriptConfirm(const QUrl&, const QString&) override
    {
        return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QObject::tr("Are you sure you want to delete it?"))
               == QDialog::Accepted;
    }
};

// Set by the first mapProfile call and never reset. It tells that the profile was requested here,
// not that a view exists.
bool g_bEngineStarted = false;

// The shared profile keeps nothing on disk for the map's pages.
QWebEngineProfile* mapProfile()
{
    g_bEngineStarted = true;
    // This is the process-wide default profile, so the cache and cookie policies set here also
    // apply to any other page that uses it.
    QWebEngineProfile* pProfile = QWebEngineProfile::defaultProfile();
    pProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    pProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    return pProfile;
}

} // namespace

void CustomWebView::StartEngine()
{
    // The returned profile is dropped. The call is made for its effects: the profile is configured
    // and the started flag set without creating a view.
    mapProfile();
}

bool CustomWebView::EngineStarted()
{
    return g_bEngineStarted;
}

CustomWebView::CustomWebView(QWidget* parent)
    : QWebEngineView(parent)
{
    setAcceptDrops(true);
    // Turns off the view's built-in menu. Menu choices come from the page instead, as
    // RightClickMenu messages.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The page's own interceptor lets only local content through.
    auto* pPage = new GisPage(mapProfile(), this);
    pPage->setUrlRequestInterceptor(new LocalOnlyInterceptor(pPage));
    QWebEngineSettings* pSettings = pPage->settings();
    // The page is loaded from a file, so it may read other local files but must not reach remote
    // addresses.
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    pSettings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    setPage(pPage);
    m_pPage = pPage;
    // Created once, hidden, and reused by ShowAlarmPopup for every element, whereas the playback
    // dialog and wall picker are made on first use.
    m_pAlarmDlg = new MapAlarmDlg(this);
    m_pAlarmDlg->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    m_pAlarmDlg->hide();
    m_pDotTimer = new QTimer(this);
    // One second between dot updates. The timer is only set up here; slotSwitchMode starts it for
    // review mode and stops it otherwise.
    m_pDotTimer->setInterval(1000);
    connect(m_pDotTimer, &QTimer::timeout, this, &CustomWebView::slotShowHideDot);
    // The live windows go with the view, as the picture map's do.
    m_pLiveFollow = new MapLiveFollow(this);
    connect(m_pLiveFollow, &MapLiveFollow::viewShown, this, [this](bool bShown) {
        for (WidgetForm* pWnd : qAsConst(m_mapLiveWnd))
            MapLiveFollow::Follow(pWnd, bShown);
    });
}

CustomWebView::~CustomWebView()
{
    // Watching ends first: QWidget's destructor hides a shown window after
    // this class's members are gone.
    delete m_pLiveFollow;
    slotCloseAllLiveWdt();
    // The page is also a child of the view. Deleting it here takes it off the child list, so the
    // base destructor does not delete it a second time.
    delete m_pPage;
}

namespace {
QString& defaultPagePath()
{
    // A function-local static is built on first use, so the path can be set before any view
    // exists.
    static QString s_strPath;
    return s_strPath;
}
} // namespace

void CustomWebView::SetDefaultPagePath(const QString& strPath)
{
    defaultPagePath() = strPath;
}

// The view's own path wins, then the shared default, then the page under the module directory.
// That last path is joined without a separator, so GetModulePath has to end with one.
QString CustomWebView::PagePath() const
{
    if (!m_strPagePath.isEmpty())
        return m_strPagePath;
    if (!defaultPagePath().isEmpty())
        return defaultPagePath();
    return CCommonUtil::GetModulePath() + QStringLiteral("html/gis/GISMap.htm");
}

void CustomWebView::LoadPage()
{
    // Reset before loading, so that Send drops messages meant for the old page until
    // slotLoadMap(true) arrives.
    m_bPageReady = false;
    load(QUrl::fromLocalFile(PagePath()));
}

bool CustomWebView::DotTimerActive() const
{
    return m_pDotTimer->isActive();
}

QString CustomWebView::ConfigFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Settings are kept per server and user, in a group named server_user. An empty result means the
// user could not be read, and LoadZoomCenter and OnSaveZoomCenter then leave the file alone.
QString CustomWebView::ConfigGroup()
{
    CUserBean oUser;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(oUser) != 0)
        return QString();
    return QString::fromStdString(oUser.strServerIp) + QLatin1Char('_') + QString::fromStdString(oUser.strUserName);
}

// Dropped messages are not queued. slotLoadMap makes up for that by sending the map settings, mode
// and full marker list once the page is ready. Delivery to the page is left to whoever is
// connected to the signal.
void CustomWebView::Send(const QJsonObject& o)
{
    // before the page has loaded a message would be lost anyway
    if (!m_bPageReady && !m_bSendAlways)
        return;
    emit sigSendMsgToJavaScript(page(), Serialise(o));
}

// Evaluated on each call, so a mode switch or a changed right counts at once. Handlers that change
// elements ask again when the page's message arrives, because the mode may have changed since the
// page was last told.
bool CustomWebView::MayEdit() const
{
    return !m_bReviewMode && UserRights::Holds(SvcOps::kEmapEdit);
}

// An empty path stands for no picture, whether the id is negative or the lookup fails.
QString CustomWebView::GetPicPath(qint64 lIconId) const
{
    CEmapPic oPic;
    if (lIconId < 0 || CServiceManager::GetInstance()->PicGetElement(lIconId, oPic) != 0)
        return QString();
    return oPic.strPath;
}

// Fails only for a channel element whose channel cannot be read; a map element always succeeds
// with type 3. On failure the other fields are already filled but the marker type is not set, so
// callers must discard the marker.
bool CustomWebView::MarkerOf(const CEmapPointBean& oBean, Marker& out) const
{
    out.lId = oBean.lId;
    out.lParentId = oBean.lParentId;
    out.bMap = oBean.bMap != 0;
    out.lLinkId = oBean.lLinkId;
    out.nStyle = oBean.nColor;
    out.strPicUrl = GetPicPath(oBean.nIconId);
    out.dLon = oBean.dPosX;
    out.dLat = oBean.dPosY;
    out.strName = QString::fromStdString(oBean.strName);
    if (oBean.bMap) {
        out.nMarkerType = 3;
        return true;
    }
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(oBean.lLinkId, oChn) != 0)
        return false;
    out.nMarkerType = MarkerTypeOf(false, oChn.nChnType);
    return true;
}

void CustomWebView::LoadZoomCenter()
{
    const QString strGroup = ConfigGroup();
    if (strGroup.isEmpty())
        return;
    QSettings oSet(ConfigFile(), QSettings::IniFormat);
    oSet.beginGroup(strGroup);
    const int nZoom = oSet.value(QStringLiteral("ZoomLevel"), 0).toInt();
    // Zero doubles as "nothing saved", in which case the configured centre is kept along with the
    // configured level. With a saved level of 12 but no longitude key, the longitude becomes 0.0.
    if (nZoom != 0) {
        m_oConfig.nInitLevel = nZoom;
        m_oConfig.dCenterLon = oSet.value(QStringLiteral("CenterLongitude"), 0.0).toDouble();
        m_oConfig.dCenterLat = oSet.value(QStringLiteral("CenterLatitude"), 0.0).toDouble();
    }
}

void CustomWebView::slotLoadMap(bool isload)
{
    if (!isload)
        return;
    // The order matters here: Send needs the ready flag, and the LoadMap message needs the saved
    // zoom and centre. Mode and markers follow, so a freshly loaded page starts outside review
    // mode with the dot timer stopped.
    m_bPageReady = true;
    m_bReloading = false;
    LoadZoomCenter();
    Send(LoadMap(m_oConfig.nMapType, m_oConfig.dCenterLon, m_oConfig.dCenterLat, m_oConfig.nInitLevel,
                 m_oConfig.nPointLevel));
    slotSwitchMode(false);
    slotRefreshMarkers();
}

void CustomWebView::slotAddHotspot(CEmapPointBean& oBean)
{
    Marker m;
    if (!MarkerOf(oBean, m))
        return;
    // Has to be read before the insert, after which every id would look known.
    const bool bKnown = m_mapPoints.contains(oBean.lId);
    m_mapPoints.insert(oBean.lId, oBean);
    // During a reload elements are only collected; slotPointsLoaded sends them together.
    if (m_bReloading)
        return;
    if (!bKnown) {
        Send(AddHotspot(m));
        return;
    }
    // A known element may have changed in any field, so the whole marker list is sent again,
    // followed by the dots.
    slotRefreshMarkers();
    slotShowHideDot();
}

// Begins a reload, which continues with slotAddHotspot per element and ends with slotPointsLoaded.
// The page is not told yet, so its present markers stay until the new list is sent.
void CustomWebView::slotClearPoints()
{
    m_mapPoints.clear();
    m_bReloading = true;
}

void CustomWebView::slotPointsLoaded()
{
    // The flag is also cleared by slotLoadMap, which sends the markers itself, so there may be
    // nothing left to do.
    if (!m_bReloading)
        return;
    m_bReloading = false;
    // one list instead of one message per element; the page keeps the
    // unchanged markers and their dots
    slotRefreshMarkers();
    if (m_bReviewMode)
        slotShowHideDot();
}

void CustomWebView::slotSwitchMode(bool isReviewMode)
{
    m_bReviewMode = isReviewMode;
    Send(ModeSwitch(isReviewMode));
    if (isReviewMode) {
        // Starting a running timer would restart its interval, so a repeated switch to review mode
        // leaves it alone.
        if (!m_pDotTimer->isActive())
            m_pDotTimer->start();
    } else {
        m_pDotTimer->stop();
    }
}

void CustomWebView::slotSwitchChannelType(QList<CHN_TYPE_E>& oTypeList)
{
    QList<int> lst;
    for (CHN_TYPE_E e : oTypeList)
        lst << int(e);
    Send(ChannelTypeSwitch(lst));
}

// Combines two sources: the picture comes from the service's record, the position from the view's
// copy. An element the view does not hold is still sent, with no marker data, so the page gets the
// id, the stored flag and the picture path. If a channel's type cannot be read, nothing is sent.
void CustomWebView::slotLocate(COMMON_ID lPointId)
{
    CEmapPointBean oStored;
    const bool bStored = CServiceManager::GetInstance()->EmapGetElement(lPointId, oStored) == 0;
    const QString strPic = bStored ? GetPicPath(oStored.nIconId) : QString();
    auto it = m_mapPoints.constFind(lPointId);
    if (it == m_mapPoints.constEnd()) {
        Send(Locate(lPointId, bStored, strPic, nullptr));
        return;
    }
    Marker m;
    m.bMap = it->bMap != 0;
    m.dLon = it->dPosX;
    m.dLat = it->dPosY;
    if (bStored && oStored.bMap) {
        m.nMarkerType = 3;
    } else {
        CChannelBean oChn;
        if (CServiceManager::GetInstance()->GetChnInfo(it->lLinkId, oChn) != 0)
            return;
        m.nMarkerType = MarkerTypeOf(false, oChn.nChnType);
    }
    Send(Locate(lPointId, bStored, strPic, &m));
}

// Nothing is returned here. The values come in later, in an incoming message of the same name,
// which OnSaveZoomCenter writes to the settings.
void CustomWebView::slotGetMapZoomCenter()
{
    Send(Simple(QStringLiteral("SaveZoomCenter")));
}

void CustomWebView::slotRefreshMarkers()
{
    QList<Marker> lst;
    for (const CEmapPointBean& oBean : qAsConst(m_mapPoints)) {
        Marker m;
        // An element whose channel cannot be read is left out of this list but stays in
        // m_mapPoints, so a later refresh can show it again.
        if (MarkerOf(oBean, m))
            lst << m;
    }
    Send(InitMarkers(lst));
}

// Removes the element from the view and the page only. The service is not called, so a real
// deletion has to go through DeleteElements.
void CustomWebView::slotDeleteMarkers(COMMON_ID lMarkerID)
{
    m_mapPoints.remove(lMarkerID);
    Send(DeleteMarker(lMarkerID));
}

void CustomWebView::slotShowHideDot()
{
    // The full set of dots is sent each time. Outside review mode the list stays empty, and in
    // review mode an element without related alarms is left out. The timer repeats this every
    // second, with one service query per element.
    QList<Marker> lst;
    if (m_bReviewMode) {
        for (const CEmapPointBean& oBean : qAsConst(m_mapPoints)) {
            std::list<qint64> lstAlarm;
            CServiceManager::GetInstance()->EmapGetRelatedAlarm(oBean.lId, lstAlarm);
            if (lstAlarm.empty())
                continue;
            Marker m;
            if (!MarkerOf(oBean, m))
                continue;
            lst << m;
        }
    }
    Send(UpdateRedPoint(lst));
}

void CustomWebView::slotPressCtrlKey()
{
    Send(Simple(QStringLiteral("PressCtrlKey")));
}

void CustomWebView::slotReleaseCtrlKey()
{
    Send(Simple(QStringLiteral("ReleaseCtrlKey")));
}

void CustomWebView::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted without a look at its data, and the base class is not called, so the
    // engine does not handle the drag itself.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CustomWebView::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CustomWebView::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // The channel id travels as a dynamic property on the mime object, not as a data format, so
    // only drags started inside this program can carry it. A missing property reads as 0, which
    // OnDropPoint ignores.
    DropChannel(event->mimeData()->property("id").toLongLong(), event->posF());
}

void CustomWebView::DropChannel(qint64 lChnId, const QPointF& pt)
{
    // Only the page can turn view pixels into longitude and latitude. The channel is remembered
    // here until the page's DropPoint message brings the coordinates to OnDropPoint.
    m_lDropChnId = lChnId;
    if (!MayEdit())
        return;
    Send(DropPoint(pt.x(), pt.y()));
}

// Text that does not parse and unknown commands are ignored. Apart from AddHotZone, which is
// checked here, each handler tests the mode and rights it needs, so a new command has to bring its
// own check.
void CustomWebView::slotRecvMsgFromJavaScript(const QString& msg)
{
    QJsonObject o;
    if (!Parse(msg, o))
        return;
    const QString strCmd = CommandOf(o);
    if (strCmd == QLatin1String("AddHotZone")) {
        if (MayEdit())
            emit sigAddHotZone(ReadNumber(o.value(QLatin1String("Lon"))), ReadNumber(o.value(QLatin1String("Lat"))),
                               m_oConfig);
    } else if (strCmd == QLatin1String("DropPoint")) {
        OnDropPoint(o);
    } else if (strCmd == QLatin1String("DeleteHotspot")) {
        OnDeleteHotspot(o);
    } else if (strCmd == QLatin1String("ModifyPoints")) {
        OnModifyPoints(o);
    } else if (strCmd == QLatin1String("ClearAlarm")) {
        OnClearAlarm(o);
    } else if (strCmd == QLatin1String("SaveZoomCenter")) {
        OnSaveZoomCenter(o);
    } else if (strCmd == QLatin1String("RightClickMenu")) {
        // One command serves two purposes: Type true is a menu action, false a colour choice.
        if (ReadBool(o.value(QLatin1String("Type"))))
            OnRightClickMenu(o);
        else
            OnColour(o);
    } else if (strCmd == QLatin1String("DoubleClick")) {
        OnDoubleClick(o);
    } else if (strCmd == QLatin1String("Select")) {
        OnSelect(o);
    } else if (strCmd == QLatin1String("CloseAllPanes")) {
        slotCloseAllLiveWdt();
    }
}

void CustomWebView::OnDropPoint(const QJsonObject& o)
{
    if (!MayEdit() || m_lDropChnId == 0)
        return;
    const double dLon = ReadNumber(o.value(QLatin1String("Lon")));
    const double dLat = ReadNumber(o.value(QLatin1String("Lat")));
    // A channel may appear only once on a map. A second drop shows the existing spot instead of
    // adding another.
    for (const CEmapPointBean& oBean : qAsConst(m_mapPoints)) {
        if (!oBean.bMap && oBean.lLinkId == m_lDropChnId) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("The channel already exists on the map."));
            slotLocate(oBean.lId);
            return;
        }
    }
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lDropChnId, oChn) != 0)
        return;
    CEmapPointBean oNew;
    oNew.bMap = 0;
    oNew.lLinkId = m_lDropChnId;
    oNew.lParentId = m_lMapId;
    oNew.dPosX = dLon;
    oNew.dPosY = dLat;
    oNew.nIconId = MapWidget::GetDefaultIconId(oChn);
    oNew.strName = oChn.strName;
    // one drop, one spot
    m_lDropChnId = 0;
    // The new element is not put into m_mapPoints here; the view learns of it through
    // slotAddHotspot.
    const int nRet = CServiceManager::GetInstance()->EmapAddElement(oNew);
    if (nRet != 0)
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
}

void CustomWebView::OnDeleteHotspot(const QJsonObject& o)
{
    const QJsonValue ids = o.value(QLatin1String("PointIDs"));
    if (!ids.isArray())
        return;
    if (!MayEdit()) {
        // refused: both replies carry the rights code, nothing changes
        const int nCode = SVC_ERR_NO_PERMISSION;
        // Two replies, because the normal path below also sends two, one for spots and one for
        // zones.
        Send(DeleteHotspotReply(nCode, ids));
        Send(DeleteHotspotReply(nCode, ids));
        return;
    }
    std::list<CBatchTaskResult> lstSpots, lstZones;
    // Ids are split by kind because the service deletes spots and zones with different calls. For
    // ids 5, 6 and 9, with 5 a spot, 6 a zone and 9 not held, the batches are {5} and {6}.
    for (qint64 lId : ReadIdList(ids)) {
        auto it = m_mapPoints.constFind(lId);
        // only held ids reach the service
        if (it == m_mapPoints.constEnd())
            continue;
        CBatchTaskResult r;
        r.lId = lId;
        (it->bMap ? lstZones : lstSpots).push_back(r);
    }
    DeleteElements(lstSpots, ids, false);
    DeleteElements(lstZones, ids, true);
}

void CustomWebView::DeleteElements(std::list<CBatchTaskResult>& lstBatch, const QJsonValue& ids, bool bZone)
{
    // An empty batch skips the service and keeps code 0 but is still answered, so the page gets
    // both replies. Each reply repeats the full id list from the request, not just this batch.
    int nCode = 0;
    if (!lstBatch.empty())
        nCode = bZone ? MapCalls::DelHotZones(lstBatch) : MapCalls::DelHotPoints(lstBatch);
    if (nCode == 0) {
        // the page drops the markers at once
        for (const CBatchTaskResult& r : lstBatch)
            slotDeleteMarkers(r.lId);
    }
    Send(DeleteHotspotReply(nCode, ids));
}

void CustomWebView::OnModifyPoints(const QJsonObject& o)
{
    if (!MayEdit())
        return;
    const ModifyPoints mp = ReadModifyPoints(o);
    auto it = m_mapPoints.constFind(mp.lId);
    // an element the view does not hold is not built from page fields
    if (it == m_mapPoints.constEnd())
        return;
    CEmapPointBean oRec = *it;
    // The page's idea of the kind has to match the record: 1 for a zone, 0 for a spot.
    if (mp.nType != (oRec.bMap ? 1 : 0))
        return;
    if (mp.bMove) {
        oRec.dPosX = mp.dLon;
        oRec.dPosY = mp.dLat;
        // The service is asked first with a changed copy, and m_mapPoints takes the new position
        // only if it agrees.
        const int nRet = MapCalls::ModifyElement(oRec);
        if (nRet != 0)
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        else
            m_mapPoints.insert(oRec.lId, oRec);
        return;
    }
    if (oRec.bMap) {
        // The dialog works from the copy, not the iterator, because m_mapPoints can change while
        // exec runs its own event loop.
        MapZoneEdit oDlg(oRec, this);
        oDlg.exec();
    } else {
        MapPointEdit oDlg(oRec, this);
        oDlg.exec();
    }
}

void CustomWebView::OnColour(const QJsonObject& o)
{
    if (!MayEdit())
        return;
    auto it = m_mapPoints.constFind(ReadId(o.value(QLatin1String("ID"))));
    if (it == m_mapPoints.constEnd())
        return;
    const int nStyle = ReadInt(o.value(QLatin1String("Style")));
    // Styles 0 to 6 are accepted; 7 or -1 is dropped without a notice.
    if (nStyle < 0 || nStyle > 6)
        return;
    CEmapPointBean oRec = *it;
    oRec.nColor = nStyle;
    const int nRet = MapCalls::ModifyElement(oRec);
    if (nRet != 0)
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
    else
        m_mapPoints.insert(oRec.lId, oRec);
}

void CustomWebView::OnClearAlarm(const QJsonObject& o)
{
    if (!m_bReviewMode)
        return;
    int nCleared = 0;
    for (qint64 lId : ReadIdList(o.value(QLatin1String("PointIDs")))) {
        if (!m_mapPoints.contains(lId))
            continue;
        CServiceManager::GetInstance()->EmapClearAlarm(lId);
        // Counts the held ids passed to the service. An empty list, or one with only unknown ids,
        // leaves 0 and leads to the hint to select a hot spot.
        ++nCleared;
    }
    if (nCleared > 0)
        PopInfo::Notify(PopMsg::Kind::Info, tr("Alarm cleared successfully."));
    else
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select the hot spot(s) where an alarm is being reported."));
}

void CustomWebView::OnSaveZoomCenter(const QJsonObject& o)
{
    const ZoomCenter z = ReadZoomCenter(o);
    const QString strGroup = ConfigGroup();
    if (strGroup.isEmpty())
        return;
    QSettings oSet(ConfigFile(), QSettings::IniFormat);
    oSet.beginGroup(strGroup);
    // Key names and group must match LoadZoomCenter, which reads them at the next page load. A
    // level of 0 would be taken there as nothing saved.
    oSet.setValue(QStringLiteral("ZoomLevel"), z.nZoom);
    oSet.setValue(QStringLiteral("CenterLongitude"), z.dLon);
    oSet.setValue(QStringLiteral("CenterLatitude"), z.dLat);
    oSet.endGroup();
    oSet.sync();
}

void CustomWebView::OnDoubleClick(const QJsonObject& o)
{
    auto it = m_mapPoints.constFind(ReadId(o.value(QLatin1String("ID"))));
    if (it == m_mapPoints.constEnd())
        return;
    const int nType = ReadInt(o.value(QLatin1String("Type")));
    // Type has to agree with the record here too. A zone opens in either mode, a spot only in
    // review mode.
    if (it->bMap) {
        if (nType == 1)
            emit sigDbClickHotZone(it->lId);
        return;
    }
    if (nType != 0 || !m_bReviewMode)
        return;
    emit sigDbClickHotspot(it->lLinkId);
    OpenLiveWnd(*it, QPoint(ReadInt(o.value(QLatin1String("PosX"))), ReadInt(o.value(QLatin1String("PosY")))));
}

void CustomWebView::OnRightClickMenu(const QJsonObject& o)
{
    // the viewing actions belong to review mode
    if (!m_bReviewMode)
        return;
    const qint64 lId = ReadId(o.value(QLatin1String("ID")));
    const QPoint pt(ReadInt(o.value(QLatin1String("PosX"))), ReadInt(o.value(QLatin1String("PosY"))));
    auto it = m_mapPoints.constFind(lId);
    const bool bHeld = it != m_mapPoints.constEnd();
    // Stays empty for a zone or an unknown id, and playback and wall output do nothing with an
    // empty list. The alarm pop-up needs only a held element, so it works for zones as well.
    QList<CHN_ID> lstChn;
    if (bHeld && !it->bMap)
        lstChn << it->lLinkId;
    switch (ReadInt(o.value(QLatin1String("Action")))) {
    case 0:
        if (bHeld && !it->bMap)
            OpenLiveWnd(*it, pt);
        break;
    case 1:
        OpenPlayback(lstChn);
        break;
    case 2:
        OpenToWall(lstChn);
        break;
    case 3:
        if (bHeld)
            ShowAlarmPopup(lId);
        break;
    default:
        break;
    }
}

void CustomWebView::OnSelect(const QJsonObject& o)
{
    if (!m_bReviewMode || ReadInt(o.value(QLatin1String("Mode"))) != 0)
        return;
    QList<CEmapPointBean> lstSel;
    QMap<qint64, QPoint> mapPos;
    for (const QJsonValue& v : o.value(QLatin1String("PointList")).toArray()) {
        const QJsonObject p = v.toObject();
        const qint64 lId = ReadId(p.value(QLatin1String("ID")));
        auto it = m_mapPoints.constFind(lId);
        if (it == m_mapPoints.constEnd() || it->bMap)
            continue;
        // An id listed twice is offered once, but its last position wins: with (10,10) and then
        // (40,40), the live window opens near (40,40).
        if (!mapPos.contains(lId))
            lstSel << *it;
        mapPos.insert(lId, QPoint(ReadInt(p.value(QLatin1String("PosX"))), ReadInt(p.value(QLatin1String("PosY")))));
    }
    if (lstSel.isEmpty())
        return;
    MapSelList oList(lstSel, this);
    if (oList.exec() != QDialog::Accepted)
        return;
    const QList<qint64> lstIds = oList.GetSelIds();
    QList<CHN_ID> lstChn;
    // Elements are looked up again by id, since some may have been removed while the selection
    // dialog was open.
    for (qint64 lId : lstIds) {
        auto it = m_mapPoints.constFind(lId);
        if (it != m_mapPoints.constEnd())
            lstChn << it->lLinkId;
    }
    switch (oList.GetOperType()) {
    case MapSelList::kOperLive: {
        int nCount = m_mapLiveWnd.size();
        for (qint64 lId : lstIds) {
            auto it = m_mapPoints.constFind(lId);
            if (it == m_mapPoints.constEnd())
                continue;
            // A channel that already has a window does not need a free place. With a limit of 4
            // and 3 windows open, the first of two new channels opens; the second brings the
            // notice and ends the loop, so later ids are not tried.
            if (nCount >= MapLimits::kMaxLiveWnd && !m_mapLiveWnd.contains(it->lLinkId)) {
                PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 channels of live video are allowed.").arg(MapLimits::kMaxLiveWnd));
                break;
            }
            if (OpenLiveWnd(*it, mapPos.value(lId)))
                ++nCount;
        }
        break;
    }
    case MapSelList::kOperPlayback:
        OpenPlayback(lstChn);
        break;
    case MapSelList::kOperWall:
        OpenToWall(lstChn);
        break;
    default:
        break;
    }
}

// Returns true only when a new window was created, which is what OnSelect counts. Reusing the
// channel's window restarts live play and moves it, yet returns false, just as a refusal does.
bool CustomWebView::OpenLiveWnd(const CEmapPointBean& oPoint, const QPoint& pt)
{
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(oPoint.lLinkId, oChn) != 0 || oChn.nChnType != CHN_TYPE_VIDEO)
        return false;
    if (oChn.nStatus != 1) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_OFFLINE));
        return false;
    }
    WidgetForm* pWnd = m_mapLiveWnd.value(oPoint.lLinkId, nullptr);
    const bool bNew = pWnd == nullptr;
    if (bNew) {
        // Checked here as well as in OnSelect, because a double click or menu action comes
        // straight to this method.
        if (m_mapLiveWnd.size() >= MapLimits::kMaxLiveWnd) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 channels of live video are allowed.").arg(MapLimits::kMaxLiveWnd));
            return false;
        }
        pWnd = new WidgetForm(true, this, MapLimits::kLiveWndFlags);
        // Lets the window appear without taking the focus from the map.
        pWnd->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(pWnd, &WidgetForm::wdtClosedSelf, this, &CustomWebView::slotCloseWdt);
        m_mapLiveWnd.insert(oPoint.lLinkId, pWnd);
    }
    pWnd->SetTitle(QString::fromStdString(oPoint.strName));
    pWnd->m_lChnId = oPoint.lLinkId;
    pWnd->GetVideoPlayDlg()->PlayLive(oPoint.lLinkId);
    // The page gives positions relative to the view. With the view's corner at (100,50) on screen
    // and a point at (200,100), the target is (330,130) before it is fitted to the screen.
    pWnd->move(MapLimits::InsideScreen(QRect(pt + mapToGlobal(QPoint(0, 0)) + QPoint(30, -20), pWnd->size())));
    pWnd->show();
    return bNew;
}

void CustomWebView::OpenPlayback(QList<CHN_ID>& lstChn)
{
    // nothing to play: no dialog
    MapPlaybackDlg::Open(m_pPlaybackDlg, this, lstChn);
}

MapPlaybackDlg* CustomWebView::PlaybackDlg()
{
    return MapPlaybackDlg::Ensure(m_pPlaybackDlg, this);
}

QWidget* CustomWebView::WallPicker()
{
    // The flags are set only when the picker was still null, because setWindowFlags hides a window
    // that is already showing.
    if (!m_pWallSelect && MapHooks::EnsureWallPicker(m_pWallSelect, this))
        m_pWallSelect->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    return m_pWallSelect;
}

void CustomWebView::OpenToWall(QList<CHN_ID>& lstChn)
{
    if (!lstChn.isEmpty())
        MapHooks::ShowWallPicker(WallPicker(), lstChn);
}

void CustomWebView::ShowAlarmPopup(COMMON_ID lId)
{
    const QPoint pt = QCursor::pos();
    m_pAlarmDlg->SetPointId(lId);
    // Opens slightly up and left of the pointer, in screen coordinates, so that the pointer ends
    // up over the pop-up.
    m_pAlarmDlg->move(pt - QPoint(20, 20));
    m_pAlarmDlg->show();
    m_bAlarmDlgFresh = true;
}

void CustomWebView::OnMousePress()
{
    // After ShowAlarmPopup the flag is set: press one starts the refresh and clears it, press two
    // hides the pop-up, and further presses return here.
    if (!m_pAlarmDlg->isVisible() && !m_bAlarmDlgFresh)
        return;
    // the first press after the pop-up opened keeps it, the next one closes it
    if (m_bAlarmDlgFresh) {
        m_pAlarmDlg->StartRefresh();
        m_pAlarmDlg->show();
    } else {
        m_pAlarmDlg->hide();
    }
    m_bAlarmDlgFresh = false;
}

void CustomWebView::mousePressEvent(QMouseEvent* event)
{
    OnMousePress();
    QWebEngineView::mousePressEvent(event);
}

bool CustomWebView::event(QEvent* event)
{
    // the engine's render widget gets the mouse, not the view itself
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
        // Both child events lead here for the same widget. Installing a filter again only moves it
        // to the front, so a press is still reported once.
        QObject* pChild = static_cast<QChildEvent*>(event)->child();
        if (pChild && pChild->isWidgetType() && qobject_cast<WidgetForm*>(pChild) == nullptr
            && pChild != m_pAlarmDlg && pChild != m_pPlaybackDlg && pChild != m_pWallSelect)
            pChild->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool CustomWebView::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only noted. The base class decides the result, so the engine's widget still
    // gets its event.
    if (event->type() == QEvent::MouseButtonPress)
        OnMousePress();
    return QWebEngineView::eventFilter(watched, event);
}

void CustomWebView::slotCloseWdt(WidgetForm* widget)
{
    for (auto it = m_mapLiveWnd.begin(); it != m_mapLiveWnd.end(); ++it) {
        if (it.value() == widget) {
            // Taken out of the map first, so that opening the same channel again makes a new
            // window instead of reusing one about to be deleted. The loop must end here, as the
            // iterator is no longer valid.
            m_mapLiveWnd.erase(it);
            // the window is still in its own close event
            widget->hide();
            widget->deleteLater();
            return;
        }
    }
}

void CustomWebView::slotCloseAllLiveWdt()
{
    const QList<WidgetForm*> lst = m_mapLiveWnd.values();
    // Emptied before the deletions, so a close signal sent by a window on its way out finds no
    // entry in slotCloseWdt. The windows are deleted directly, so this must not be called from one
    // of their own event handlers.
    m_mapLiveWnd.clear();
    for (WidgetForm* p : lst)
        delete p;
}

void CustomWebView::slotClosePlayback()
{
    MapPlaybackDlg::CloseShown(m_pPlaybackDlg);
}
