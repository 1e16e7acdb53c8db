#include "emap/customwebview.h"
#include "emap/map_calls.h"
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

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QMimeData>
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

const int kPermEdit = 3;

void notice(int nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText, QString(), -1, QString()));
}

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
    bool javaScriptConfirm(const QUrl&, const QString&) override
    {
        return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QObject::tr("Are you sure you want to delete it?"))
               == QDialog::Accepted;
    }
};

} // namespace

CustomWebView::CustomWebView(QWidget* parent)
    : QWebEngineView(parent)
{
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The shared profile keeps nothing on disk for this page; the page's own
    // interceptor lets only local content through.
    QWebEngineProfile* pProfile = QWebEngineProfile::defaultProfile();
    pProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    pProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* pPage = new GisPage(pProfile, this);
    pPage->setUrlRequestInterceptor(new LocalOnlyInterceptor(pPage));
    QWebEngineSettings* pSettings = pPage->settings();
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    pSettings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    setPage(pPage);
    m_pPage = pPage;
    m_pDotTimer = new QTimer(this);
    m_pDotTimer->setInterval(1000);
    connect(m_pDotTimer, &QTimer::timeout, this, &CustomWebView::slotShowHideDot);
}

CustomWebView::~CustomWebView()
{
    delete m_pPage;
}

QString CustomWebView::PagePath() const
{
    if (!m_strPagePath.isEmpty())
        return m_strPagePath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/html/gis/GISMap.htm");
}

void CustomWebView::LoadPage()
{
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

QString CustomWebView::ConfigGroup()
{
    CUserBean oUser;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(oUser) != 0)
        return QString();
    return QString::fromStdString(oUser.strServerIp) + QLatin1Char('_') + QString::fromStdString(oUser.strUserName);
}

void CustomWebView::Send(const QJsonObject& o)
{
    // before the page has loaded a message would be lost anyway
    if (!m_bPageReady && !m_bSendAlways)
        return;
    emit sigSendMsgToJavaScript(page(), Serialise(o));
}

bool CustomWebView::MayEdit() const
{
    return !m_bReviewMode && CServiceManager::GetInstance()->SessionQueryUserPermission(kPermEdit) != 0;
}

QString CustomWebView::GetPicPath(qint64 lIconId) const
{
    CEmapPic oPic;
    if (lIconId < 0 || CServiceManager::GetInstance()->PicGetElement(lIconId, oPic) != 0)
        return QString();
    return oPic.strPath;
}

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
    m_bPageReady = true;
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
    const bool bKnown = m_mapPoints.contains(oBean.lId);
    m_mapPoints.insert(oBean.lId, oBean);
    if (!bKnown) {
        Send(AddHotspot(m));
        return;
    }
    slotRefreshMarkers();
    slotShowHideDot();
}

void CustomWebView::slotClearPoints()
{
    m_mapPoints.clear();
}

void CustomWebView::slotSwitchMode(bool isReviewMode)
{
    m_bReviewMode = isReviewMode;
    Send(ModeSwitch(isReviewMode));
    if (isReviewMode) {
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

void CustomWebView::slotGetMapZoomCenter()
{
    Send(Simple(QStringLiteral("SaveZoomCenter")));
}

void CustomWebView::slotRefreshMarkers()
{
    QList<Marker> lst;
    for (const CEmapPointBean& oBean : qAsConst(m_mapPoints)) {
        Marker m;
        if (MarkerOf(oBean, m))
            lst << m;
    }
    Send(InitMarkers(lst));
}

void CustomWebView::slotDeleteMarkers(COMMON_ID lMarkerID)
{
    m_mapPoints.remove(lMarkerID);
    Send(DeleteMarker(lMarkerID));
}

void CustomWebView::slotShowHideDot()
{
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
    DropChannel(event->mimeData()->property("id").toLongLong(), event->posF());
}

void CustomWebView::DropChannel(qint64 lChnId, const QPointF& pt)
{
    m_lDropChnId = lChnId;
    if (!MayEdit())
        return;
    Send(DropPoint(pt.x(), pt.y()));
}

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
        if (!ReadBool(o.value(QLatin1String("Type"))))
            OnColour(o);
    } else if (strCmd == QLatin1String("DoubleClick")) {
        OnDoubleClick(o);
    }
}

void CustomWebView::OnDropPoint(const QJsonObject& o)
{
    if (!MayEdit() || m_lDropChnId == 0)
        return;
    const double dLon = ReadNumber(o.value(QLatin1String("Lon")));
    const double dLat = ReadNumber(o.value(QLatin1String("Lat")));
    for (const CEmapPointBean& oBean : qAsConst(m_mapPoints)) {
        if (!oBean.bMap && oBean.lLinkId == m_lDropChnId) {
            notice(0, tr("The channel already exists on the map."));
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
    const int nRet = CServiceManager::GetInstance()->EmapAddElement(oNew);
    if (nRet != 0)
        notice(0, TxtErrCode::GetInstance()->GetErrText(nRet));
}

void CustomWebView::OnDeleteHotspot(const QJsonObject& o)
{
    const QJsonValue ids = o.value(QLatin1String("PointIDs"));
    if (!ids.isArray())
        return;
    if (!MayEdit()) {
        // refused: both replies carry the rights code, nothing changes
        const int nCode = SVC_ERR_NO_PERMISSION;
        Send(DeleteHotspotReply(nCode, ids));
        Send(DeleteHotspotReply(nCode, ids));
        return;
    }
    std::list<CBatchTaskResult> lstSpots, lstZones;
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
    int nCode = 0;
    if (!lstBatch.empty())
        nCode = bZone ? MapCalls::DelHotZones(lstBatch) : MapCalls::DelHotPoints(lstBatch);
    if (nCode == 0) {
        for (const CBatchTaskResult& r : lstBatch)
            m_mapPoints.remove(r.lId);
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
    if (mp.nType != (oRec.bMap ? 1 : 0))
        return;
    if (mp.bMove) {
        oRec.dPosX = mp.dLon;
        oRec.dPosY = mp.dLat;
        const int nRet = MapCalls::ModifyElement(oRec);
        if (nRet != 0)
            notice(0, TxtErrCode::GetInstance()->GetErrText(nRet));
        else
            m_mapPoints.insert(oRec.lId, oRec);
        return;
    }
    if (oRec.bMap) {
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
    if (nStyle < 0 || nStyle > 6)
        return;
    CEmapPointBean oRec = *it;
    oRec.nColor = nStyle;
    const int nRet = MapCalls::ModifyElement(oRec);
    if (nRet != 0)
        notice(0, TxtErrCode::GetInstance()->GetErrText(nRet));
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
        ++nCleared;
    }
    if (nCleared > 0)
        notice(1, tr("Alarm cleared successfully."));
    else
        notice(1, tr("Please select the hot spot(s) where an alarm is being reported."));
}

void CustomWebView::OnSaveZoomCenter(const QJsonObject& o)
{
    const ZoomCenter z = ReadZoomCenter(o);
    const QString strGroup = ConfigGroup();
    if (strGroup.isEmpty())
        return;
    QSettings oSet(ConfigFile(), QSettings::IniFormat);
    oSet.beginGroup(strGroup);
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
    if (it->bMap)
        emit sigDbClickHotZone(it->lId);
    else if (m_bReviewMode)
        emit sigDbClickHotspot(it->lLinkId);
}
