#pragma once
// The geographic map view: a web view holding the offline map page. It keeps
// the elements it announced to the page, turns requests into page messages
// and carries out the page's commands with the service. Edit commands act
// only in edit mode, with the edit right, on elements the view holds.

#include "emap/gismessages.h"
#include "emap/map_types.h"
#include "svc/emap/beans_emap.h"

#include <QJsonObject>
#include <QMap>
#include <QWebEngineView>

class MapAlarmDlg;
class MapLiveFollow;
class MapPlaybackDlg;
class QTimer;
class QWebEngineUrlRequestInterceptor;
class WidgetForm;

class CustomWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit CustomWebView(QWidget* parent = nullptr);
    ~CustomWebView() override;

    void SetConfig(const CEmapConfigBean& oConfig) { m_oConfig = oConfig; }
    const CEmapConfigBean& Config() const { return m_oConfig; }
    void SetMapId(COMMON_ID lMapId) { m_lMapId = lMapId; }
    COMMON_ID MapId() const { return m_lMapId; }
    // The page file; empty: html/gis/GISMap.htm beside the program.
    void SetPagePath(const QString& strPath) { m_strPagePath = strPath; }
    // The page file of views without a path of their own (tests: the
    // program folder's page when the binary lives elsewhere).
    static void SetDefaultPagePath(const QString& strPath);
    QString PagePath() const;
    // Loads the page file into the view.
    void LoadPage();

    // A resource with that id dropped at pt (view pixels).
    void DropChannel(qint64 lChnId, const QPointF& pt);

    bool IsReviewMode() const { return m_bReviewMode; }
    bool Holds(COMMON_ID lId) const { return m_mapPoints.contains(lId); }
    int HeldCount() const { return m_mapPoints.size(); }
    bool DotTimerActive() const;
    // Open live windows by channel id.
    const QMap<CHN_ID, WidgetForm*>& LiveWindows() const { return m_mapLiveWnd; }
    // Made on first use.
    MapPlaybackDlg* PlaybackDlg();
    QWidget* WallPicker();
    MapAlarmDlg* AlarmDlg() const { return m_pAlarmDlg; }
    // Tests: messages go out also before a page has loaded.
    void SetSendAlways(bool b) { m_bSendAlways = b; }

    // Starts the web engine with the map's profile, as the first view
    // would; true once it has started in this process.
    static void StartEngine();
    static bool EngineStarted();

    // The group of the logged-in user in config.ini.
    static QString ConfigGroup();
    static QString ConfigFile();

signals:
    void sigSendMsgToJavaScript(QWebEnginePage* page, const QString& msg);
    void sigAddHotZone(double x, double y, CEmapConfigBean& oConfig);
    void sigDbClickHotZone(COMMON_ID lZoneId);
    void sigDbClickHotspot(CHN_ID lChnId);

public slots:
    void slotRecvMsgFromJavaScript(const QString& msg);
    void slotLoadMap(bool isload);
    void slotAddHotspot(CEmapPointBean& oBean);
    // A reload: slotClearPoints, the elements by slotAddHotspot, then
    // slotPointsLoaded hands the page the whole list, which drops what is
    // no longer in it.
    void slotClearPoints();
    void slotPointsLoaded();
    void slotSwitchMode(bool isReviewMode);
    void slotSwitchChannelType(QList<CHN_TYPE_E>& oTypeList);
    void slotLocate(COMMON_ID lPointId);
    void slotGetMapZoomCenter();
    void slotRefreshMarkers();
    void slotDeleteMarkers(COMMON_ID lMarkerID);
    void slotShowHideDot();
    void slotPressCtrlKey();
    void slotReleaseCtrlKey();
    void slotCloseWdt(WidgetForm* widget);
    void slotCloseAllLiveWdt();
    void slotClosePlayback();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Send(const QJsonObject& o);
    bool MayEdit() const;
    // false for a hot spot whose channel cannot be read
    bool MarkerOf(const CEmapPointBean& oBean, GisMessages::Marker& out) const;
    QString GetPicPath(qint64 lIconId) const;
    void LoadZoomCenter();
    void OnDropPoint(const QJsonObject& o);
    void OnDeleteHotspot(const QJsonObject& o);
    void OnModifyPoints(const QJsonObject& o);
    void OnClearAlarm(const QJsonObject& o);
    void OnSaveZoomCenter(const QJsonObject& o);
    void OnColour(const QJsonObject& o);
    void OnDoubleClick(const QJsonObject& o);
    void OnRightClickMenu(const QJsonObject& o);
    void OnSelect(const QJsonObject& o);
    // false when no new window opened
    bool OpenLiveWnd(const CEmapPointBean& oPoint, const QPoint& pt);
    void OpenPlayback(QList<CHN_ID>& lstChn);
    void OpenToWall(QList<CHN_ID>& lstChn);
    void ShowAlarmPopup(COMMON_ID lId);
    void OnMousePress();
    void DeleteElements(std::list<CBatchTaskResult>& lstBatch, const QJsonValue& ids, bool bZone);

    QMap<COMMON_ID, CEmapPointBean> m_mapPoints;
    QMap<CHN_ID, WidgetForm*> m_mapLiveWnd;
    MapPlaybackDlg* m_pPlaybackDlg = nullptr;
    QWidget* m_pWallSelect = nullptr;
    MapAlarmDlg* m_pAlarmDlg = nullptr;
    bool m_bAlarmDlgFresh = false;
    CEmapConfigBean m_oConfig;
    COMMON_ID m_lMapId = -1;
    qint64 m_lDropChnId = 0;
    bool m_bReviewMode = false;
    QTimer* m_pDotTimer = nullptr;
    MapLiveFollow* m_pLiveFollow = nullptr;
    QString m_strPagePath;
    QWebEnginePage* m_pPage = nullptr;
    bool m_bPageReady = false;
    bool m_bSendAlways = false;
    // between slotClearPoints and slotPointsLoaded: elements are only kept
    bool m_bReloading = false;
};
