#pragma once
// The picture map view: one map picture in a graphics view with the map's
// hot zones and hot spots as items on top. It fits, zooms and pans the
// picture, keeps each map's zoom and scroll position in the service (at most
// one write per 250 ms per map), drives the eagle-eye thumbnail, filters
// hot spots by channel kind, follows channel and alarm notices, switches its
// items between review and edit mode, and carries the map's actions:
// deleting and finding elements, clearing alarms, selection, live windows,
// playback and the video wall.

#include <QGraphicsView>
#include <QList>
#include <QPixmap>

#include <list>

#include "map_types.h"
#include "svc/device/beans_device.h"
#include "svc/emap/beans_emap.h"

class MapAlarmDlg;
class MapGraphicsItem;
class MapPlaybackDlg;
class MapLiveFollow;
class MapPosSaver;
class MapPreviewPanel;
class MapScene;
class QPushButton;
class QScrollBar;
class QSlider;
class WidgetForm;

class MapWidget : public QGraphicsView
{
    Q_OBJECT
public:
    enum
    {
        kZoomMin = 300,
        kZoomMax = 450,
        kZoomOne = 400,
        kZoomStep = 40,
        kDelayMs = 500,
        kFitNamesMs = 80, // names fitted to the room beside their spots once loading, filtering or zooming pauses
        kMaxLayer = 5
    };

    explicit MapWidget(QWidget* parent = nullptr);
    ~MapWidget() override;

    bool LoadRootMap();
    bool LoadMap(COMMON_ID lMapId, bool bFit);
    bool LoadGisMap();
    void RestoreMapPos();
    void LoadHotPoints();
    void ClearMap();
    void RefreshMap(COMMON_ID lMapId, bool bReload);
    void SetReviewMode(bool bReview);
    void ShowMapTools(bool bShow);
    COMMON_ID GetGisMapId() const { return m_lGisMapId; }
    // The geographic map's element: the top-level map without a picture,
    // created under strName when there is none; -1 when that fails.
    COMMON_ID InitGisMap(const QString& strName);
    // Forgets the geographic map (the settings no longer enable it).
    void ResetGisMap() { m_lGisMapId = -1; }
    void DelayRefreshChn();
    void DelayRefreshAlarm();
    int GetLiveWndCount() const;
    void ApplyFilter();

    // State, for the page and tests.
    const CEmapBean& CurrentMap() const { return m_oCurMap; }
    const QList<MapGraphicsItem*>& Items() const { return m_lstItems; }
    MapGraphicsItem* ItemOf(COMMON_ID lId) const;
    int ZoomValue() const;
    double AppliedZoom() const { return m_dScale; }
    int FitZoom() const { return m_nFitZoom; }
    // Icon refreshes run so far (OnRefreshChn), for tests and the benchmark.
    int ChnRefreshCount() const { return m_nChnRefreshes; }
    bool IsReviewMode() const { return m_bReviewMode; }
    bool IsSelectMode() const { return m_bSelectMode; }
    // The names wait to be fitted to the zoom (kFitNamesMs after it changed).
    bool NamesFitPending() const { return m_bFitNamesPending; }
    const QList<CHN_TYPE_E>& FilterTypes() const { return m_lstFilterTypes; }
    QSlider* ZoomSlider() const { return m_pSlider; }
    QWidget* ToolPanel() const { return m_pToolPanel; }
    QPushButton* ResetButton() const { return m_pBtnReset; }
    QPushButton* ZoomInButton() const { return m_pBtnZoomIn; }
    QPushButton* ZoomOutButton() const { return m_pBtnZoomOut; }
    QPushButton* AddMapButton() const { return m_pBtnAddMap; }
    MapPreviewPanel* PreviewPanel() const { return m_pPreviewPanel; }
    MapAlarmDlg* AlarmDlg() const { return m_pAlarmDlg; }
    // Made on first use.
    MapPlaybackDlg* PlaybackDlg();
    QWidget* WallPicker();
    MapPosSaver* PosSaver() const { return m_pPosSaver; }
    double ThumbWidth() const { return m_dThumbWidth; }
    double ThumbHeight() const { return m_dThumbHeight; }
    // The fit zoom of a picture in a view: 400 - n for the smallest n >=
    // nMinSteps with 1.02^n >= max(W / view width, H / view height).
    // The icon kind of a spot of the channel (tagPicType), -1 none.
    static int GetIconType(const CChannelBean& oChn);
    // A default icon text as an id: -1 for empty or non-decimal text.
    static qint64 ParseIconId(const QString& strId);
    // The logged-in user's default icon for the channel's kind, -1 none.
    static qint64 GetDefaultIconId(const CChannelBean& oChn);
    // A tree node dropped at a scene point: channel nodes (3, 5, 8, 9),
    // camera groups (0, 19) and devices (2); false when nothing was tried
    // or a single channel was not added.
    bool DropNode(const QPointF& ptScene, int nNodeType, qint64 lId);
    static int FitZoomOf(double dPicW, double dPicH, int nViewW, int nViewH, int nMinSteps, double* pFactor = nullptr);

public slots:
    void OnZoomin();
    void OnZoomout();
    void OnReset();
    void sliderValueChanged(int nSliderValue);
    void hScrollBarValueChanged(int hVar);
    void vScrollBarValueChanged(int vVar);
    void resetPos(int w, int h, bool isShow);
    void moveMapSlot(double startX, double startY, double width, double height);
    void OnFilterMap();
    void OnFilterMap(QList<CHN_TYPE_E>& lstTypes);
    void OnAlarmFilter(bool bAlarm);
    void OnVideoFilter(bool bVideo);
    void OnDoorFilter(bool bDoor);
    void goToSelfMap(COMMON_ID lHotzoneId);
    void backParentMapSlot(COMMON_ID mapId);
    void OnRefreshChn();
    void OnRefreshAlarm();
    void showAlarmDlg(COMMON_ID itemId);
    void closeAlarmDlg();
    // Writes the pending view positions now (the page closes).
    void FlushMapPos();

    // Actions on the map.
    void addMapBtnClick();
    void slotAddArea();
    // A hot zone on the geographic map at that longitude and latitude.
    void slotAddArea(double dLon, double dLat, CEmapConfigBean& oConfig);
    void onEdit();
    void onEditGrapItem(MapGraphicsItem* grapItem);
    void onDel();
    void onDelGrapItem(MapGraphicsItem* grapItem);
    void DelItems(std::list<CBatchTaskResult>& oZoneResult, std::list<CBatchTaskResult>& oPointResult);
    void OnClearAlarm();
    void clearAlarmSlot(MapGraphicsItem* pMapGraphicsItem, bool isShowMsg);
    void FindItem(COMMON_ID lId);
    void OnSelect(bool bSel);
    void RubberBandDragMode();
    void ScrollHandDragMode();
    void selectOneSlot(MapGraphicsItem* pItem);
    void OnClearSel();
    void closeAllLiveWdtSlot();
    void OnUpdateCloseAll();
    void openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* grapItem);
    void playbackVideo(CHN_ID lItemId);
    void slot_playLiveToTVWall(CHN_ID lItemId);
    void showplayLiveOnTVWallDlg(QList<CHN_ID>& oChnList);
    void ClosePlaybackSlot();
    // Live windows for the selected camera spots ids, at most 4 open in all.
    void OpenLiveWindows(const QList<qint64>& lstIds);

signals:
    void drawRectSig(double x, double y, double w, double h);
    void root_map_exist(bool bExist);
    void show_video(bool bShow);
    void openVideo(WidgetForm* pWnd, QPoint pt);
    void current_map(CEmapBean& oMap);
    void updateCloseAll(bool bEnabled);
    void setBtnVisible(bool bVisible);
    void setSelChecked(bool bChecked);
    void setAlarmCheck(bool bChecked);
    void setVideoCheck(bool bChecked);
    void setDoorCheck(bool bChecked);
    void sigClearGisPoints();
    void sigAddHotspotGis(CEmapPointBean& oPoint);
    // every element of the geographic map announced since sigClearGisPoints
    void sigGisPointsLoaded();
    void sigFindGisPoint(COMMON_ID lId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddGraphicsItem(CEmapPointBean& oPoint);
    void ConnectItem(MapGraphicsItem* pItem);
    void ClearItems();
    void CreateThumbnail();
    void UpdatePreviewRect();
    void KeepNamesClear();
    // Gives each shown name the room beside its spot that no other spot or
    // name takes, at the current zoom; DelayFitNames does it once after a
    // run of changes.
    void FitNames();
    void DelayFitNames();
    // Puts the eagle-eye in a corner of the view where it covers no spot
    // (bottom right first); folds it when no corner is free.
    void PlacePreview();
    void RestorePreviewState();
    void RaiseTools();
    void SavePos();
    void PlaybackChannels(QList<CHN_ID>& lstChn);
    bool AddHotPoint(QPointF pt, qint64 lChnId, bool bSilent);
    void AddGroupCameras(QPointF pt, qint64 lGroupId);
    void AddDeviceChannels(QPointF pt, qint64 lDevId);
    void AddChannelsInRow(QPointF pt, const QList<qint64>& lstChnId);

    QPixmap m_pixmap;
    double m_dScale = kZoomOne;
    MapScene* m_pScene = nullptr;
    QSlider* m_pSlider = nullptr;
    QScrollBar* m_pHScrollBar = nullptr;
    QScrollBar* m_pVScrollBar = nullptr;
    QPushButton* m_pBtnReset = nullptr;
    QPushButton* m_pBtnZoomIn = nullptr;
    QPushButton* m_pBtnZoomOut = nullptr;
    QPushButton* m_pBtnAddMap = nullptr;
    QWidget* m_pToolPanel = nullptr;
    int m_nFitZoom = kZoomOne;
    double m_dPicWidth = 0;
    double m_dPicHeight = 0;
    bool m_bAlarmDlgPending = false;
    bool m_bAlarmDlgShown = false;
    double m_dFitWidth = 0;
    double m_dFitHeight = 0;
    bool m_bRefitPending = false;
    bool m_bSyncFromPreview = false;
    double m_dThumbWidth = 0;
    double m_dThumbHeight = 0;
    bool m_bPreviewShown = true; // as the operator left it
    bool m_bPlacingPreview = false;
    bool m_bRestoring = false;
    bool m_bReviewMode = false;
    bool m_bChnRefreshPending = false;
    bool m_bAlarmRefreshPending = false;
    bool m_bFitNamesPending = false;
    bool m_bAlarmFilter = true;
    bool m_bDoorFilter = true;
    bool m_bVideoFilter = true;
    bool m_bSelectMode = false;
    CEmapBean m_oCurMap;
    COMMON_ID m_lGisMapId = -1;
    QList<MapGraphicsItem*> m_lstItems; // ascending element id
    QList<CHN_TYPE_E> m_lstFilterTypes;
    QWidget* m_pWallSelect = nullptr;
    MapAlarmDlg* m_pAlarmDlg = nullptr;
    MapPreviewPanel* m_pPreviewPanel = nullptr;
    MapPlaybackDlg* m_pPlaybackDlg = nullptr;
    MapPosSaver* m_pPosSaver = nullptr;
    MapLiveFollow* m_pLiveFollow = nullptr;
    int m_nChnRefreshes = 0;
};
