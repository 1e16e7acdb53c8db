#pragma once
// The e-map page (page 6): the map resource tree on the left, on the right
// an operation bar over the picture map view. "Map" (permission 4) is the
// review mode, "Edit Map" (permission 3) the edit mode; a user with both
// starts in edit mode. The service's map notices become coalesced refreshes
// of the view and the tree; LocateChannel shows a channel's spot.

#include "framework/pageform.h"
#include "svc/emap/beans_emap.h"
#include "svc/observer.h"

#include <QElapsedTimer>
#include <QMap>

#include <atomic>
#include <list>

class CustomCheck;
class CustomIconBtn;
class DeferredBuild;
class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class WidgetForm;

class CustomWebView;
class JsContext;
class QWebChannel;

class MapForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    bool LocateChannel(CHN_ID lChnId);
    // The pointer came on an entry that opens the page: with the geographic
    // map on, the web engine starts now (in a turn of its own) rather than
    // after the click.
    static void PrepareOpening();

    void InitPage() override;
    void OnPageClose() override;
    void Update(CEventBean* pEvent) override;

    bool IsReviewMode() const { return m_bReviewMode; }
    // The geographic map view, made on first use.
    CustomWebView* WebView();
    bool HasWebView() const { return m_pWebView != nullptr; }
    // Whether the geographic map is the shown view.
    bool IsGisShown() const;
    MapWidget* MapView() const { return widget; }
    MapRelation* Relation() const { return mapRelation; }
    MapTreeWdt* ChannelTree() const { return mapTreeWdt; }
    QPushButton* ReviewButton() const { return reviewMapBtn; }
    QPushButton* EditButton() const { return editMapBtn; }
    QWidget* EditPanel() const { return editPanel; }
    QWidget* PreviewPanel() const { return previewPanel; }
    CustomIconBtn* DeleteButton() const { return btnDel; }
    CustomIconBtn* AddAreaButton() const { return btnAddArea; }
    CustomIconBtn* EditItemButton() const { return btnEdit; }
    QPushButton* PicManageButton() const { return btnPicManage; }
    QFrame* PicFrame() const { return oPic; }
    // Map reloads run for map notices so far (they are coalesced).
    int MapReloadCount() const { return m_nMapReloads; }
    CustomIconBtn* SelectButton() const { return btnSel; }
    CustomIconBtn* CloseAllButton() const { return btnClearSel; }
    CustomIconBtn* ClearAlarmButton() const { return btnClearAlarm; }
    CustomCheck* VideoCheck() const { return cbVideo; }
    CustomCheck* AlarmCheck() const { return cbAlarm; }
    CustomCheck* DoorCheck() const { return cbDoor; }
    COMMON_ID CurrentMapId() const { return m_lCurMapId; }

public slots:
    void reviewClicked();
    void editClicked();
    void slotSelectMap(COMMON_ID lHotzoneId);
    void setBtnState(bool enabled);
    void OnReportEvent(const CEventBean& oEvent);
    void openVideoSlot(WidgetForm* pPlayWdt, QPoint p);
    void OnSetBtnVisible(bool bVisible);
    void OnUpdateCloseAllStatus(bool enabled);
    void OnSelChecked(bool bChecked);
    void OnAlarmCheck(bool bChecked);
    void OnDoorCheck(bool bChecked);
    void OnVideoCheck(bool bChecked);
    void on_btnPicManage_clicked();
    void RunMapRefresh();

signals:
    void closeAllLiveWdt();
    void close_playback();
    void report_event(const CEventBean& oEvent);
    void sel_map(COMMON_ID lMapId);
    void find_point(COMMON_ID lId);
    void sigModeSwitch(bool isReviewMode);
    void sigSaveMapZoomCenter();
    void sigRefreshMarkers();
    void sigPressCtrlKey();
    void sigReleaseCtrlKey();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What waits for the page's first paint on a showing: the web engine's
    // start, the geographic map view, then the map tree's fill, each in a
    // turn of its own. Without a paint it goes ahead after this long.
    static constexpr int kFirstPaintWaitMs = 250;
    void AfterFirstPaint();
    void SetupForm();
    void EnsureWebView();
    void LoadGisPage();
    void LoadPage();
    void LoadEmapConfig();
    void ChooseView();

    DeferredBuild* m_pAfterPaint = nullptr; // the steps after the first paint
    std::atomic<bool> m_bShown{false};
    // Map notices wait 500 ms (at most 2 s in a stream) so that a burst,
    // such as a dropped camera group, reloads the map once.
    QTimer* m_pMapRefreshTimer = nullptr;
    QElapsedTimer m_oFirstPending;
    QMap<COMMON_ID, bool> m_mapPendingRefresh;
    int m_nMapReloads = 0;
    bool m_bReviewMode = false;
    bool m_bNoRootMap = true;
    bool m_bJustLoaded = false; // loaded by the constructor in this turn
    bool m_bTreeHeld = false;   // the map tree waits for the first paint
    bool m_bPaintPending = false; // shown, not painted yet
    QButtonGroup* m_pModeGroup = nullptr;
    std::list<tagEventGroup> m_lstEventGroup;
    CEmapConfigBean m_oEmapConfig;
    COMMON_ID m_lCurMapId = 0;

    QFrame* frame = nullptr;
    QFrame* frameMapRightTop = nullptr;
    QPushButton* reviewMapBtn = nullptr;
    QPushButton* editMapBtn = nullptr;
    QFrame* frameLeft = nullptr;
    MapRelation* mapRelation = nullptr;
    MapTreeWdt* mapTreeWdt = nullptr;
    QFrame* mapSplitterRight = nullptr;
    QFrame* OperBtnFrame = nullptr;
    QWidget* widgetView = nullptr;
    CustomWebView* m_pWebView = nullptr;
    JsContext* m_pJsContext = nullptr;
    QWebChannel* m_pWebChannel = nullptr;
    bool m_bGisPageLoaded = false;
    bool m_bWebConfigSet = false; // the view takes the settings record when made
    QLabel* m_pWaitLabel = nullptr; // in the web view's place until it exists
    QWidget* editPanel = nullptr;
    QWidget* previewPanel = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnAddArea = nullptr;
    CustomIconBtn* btnEdit = nullptr;
    QFrame* oPic = nullptr;
    QPushButton* btnPicManage = nullptr;
    CustomIconBtn* btnSel = nullptr;
    CustomIconBtn* btnClearSel = nullptr;
    CustomIconBtn* btnClearAlarm = nullptr;
    CustomCheck* cbVideo = nullptr;
    CustomCheck* cbAlarm = nullptr;
    CustomCheck* cbDoor = nullptr;
    MapWidget* widget = nullptr;
};
