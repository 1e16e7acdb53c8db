#pragma once
// One element on a picture map: a hot zone (leads into its sub-map) or a hot
// spot (a camera, alarm input or door). It draws its icon in its colour, its
// name and, while the element has alarms in review mode, a blinking dot. In
// edit mode it is dragged within the scene and stores its new position; in
// review mode it offers live view, playback, the wall and the alarm actions
// and opens a small live window of its camera.

#include <QGraphicsItem>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QStaticText>

#include "svc/emap/beans_emap.h"

class MapWidget;
class QAction;
class QMenu;
class QTimer;
class WidgetForm;

class MapGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum
    {
        kNoChannel = 11,
        kBlinkMs = 600
    };

    explicit MapGraphicsItem(CEmapPointBean& oPoint);
    ~MapGraphicsItem() override;

    bool IsMap() const { return m_oPoint.bMap != 0; }
    COMMON_ID GetId() const { return m_oPoint.lId; }
    COMMON_ID GetLinkId() const { return m_oPoint.lLinkId; }
    const CEmapPointBean& GetPointBean() const { return m_oPoint; }
    int GetChnType() const { return m_nChnType; }
    bool IsAlarm() const { return m_bAlarm; }
    bool IsDotShown() const { return m_bDotShown; }
    bool HasLiveWnd() const { return m_pLiveWnd != nullptr; }
    bool IsLiveWndHidden() const { return m_bLiveWndHidden; }
    WidgetForm* LiveWnd() const { return m_pLiveWnd; }
    bool IsReviewMode() const { return m_bReviewMode; }
    void SetMapView(MapWidget* pView) { m_pMapView = pView; }
    const QRect& IconRect() const { return m_rcIcon; }
    // The name's plate under the icon (or above it), in item coordinates.
    QRectF NamePlateRect(bool bAbove) const { return bAbove ? m_rcNamePlate.translated(0, m_dAboveShift) : m_rcNamePlate; }
    // The plate the whole name would take under the icon, in item coordinates.
    QRectF WholeNamePlateRect() const { return m_rcWholePlate; }
    // The name as drawn: whole, or cut to the room the view gives it.
    const QString& ShownName() const { return m_strElided; }
    // The width the view lets the name take beside the spot, in pixels
    // (never less than the icon width + 40): the name is cut only past it.
    void SetNameRoom(int nRoom);
    // The icon with the ring of its outline, in item coordinates.
    QRectF SpotRect() const { return QRectF(m_rcIcon).adjusted(-3, -3, 3, 3); }
    // The name goes above the icon where something covers it below.
    void SetNameAbove(bool bAbove);
    bool IsNameAbove() const { return m_bNameAbove; }
    // The blinking ring of an element in alarm, in item coordinates.
    static QRectF AlarmRingRect(const QRect& rcIcon);
    // The context menus, built on first use.
    QMenu* EditMenu();
    QMenu* ReviewMenu();
    int SignCount() const { return m_lstSigns.size(); }
    int SpotSignCount() const { return m_lstSpotSigns.size(); }

    void SetAlarm(bool bAlarm);
    void UpdateIcon();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Where a drag to pointer (in item coordinates) leaves the item: inside
    // the scene rectangle it follows the pointer; beyond an edge it is held
    // inside. bInside tells which.
    static QPointF ClampedPos(const QRectF& rcScene, const QPointF& ptItem, const QPointF& ptPointer,
                              const QSize& szIcon, bool& bInside);

public slots:
    void setReviewMode(bool isReviewMode);
    void ShowHideDot();
    void preview();
    void playback();
    void slot_liveView2TVWall();
    void showAlarmActionTriggered();
    void clearAlarmActionTriggered();
    void deleteActionTriggered();
    void wdtClosedSlot(WidgetForm* pForm);
    void showVideoSlot(bool bShow);
    void closePlayView();

signals:
    void backToSlefMap(COMMON_ID lId);
    void clearAlarmSig(MapGraphicsItem* pItem, bool bShowMsg);
    void deleteItemSelf(MapGraphicsItem* pItem);
    void editItemSelf(MapGraphicsItem* pItem);
    void showAlarmDlgSig(COMMON_ID lId);
    void playbackSig(COMMON_ID lChnId);
    void sig_playLiveToTVWall(COMMON_ID lChnId);
    void openVideo(WidgetForm* pWnd, MapGraphicsItem* pItem);
    void closeAlarmSig();
    void selectOne(MapGraphicsItem* pItem);
    void selectOrignals();
    void wdtStatusChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetPointBean(const CEmapPointBean& oPoint);
    void CreateMenus();
    // Stores a dropped position; false (with the notice) when the service
    // refused it, after the item went back.
    bool StorePosition(const QPointF& ptOld);
    static QString FindIconFile(const CEmapPic& oPic);
    // An icon file as a 24 x 24 picture, loaded once per file.
    static QPixmap ScaledIcon(const QString& strFile);
    // The outline, icon and signs in one picture, shared by every item that
    // looks the same; the name is drawn apart.
    QPixmap Body(bool bSelected) const;
    // Where the body picture lies in item coordinates: the outline's box.
    QRect BodyRect() const { return m_pathOutline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1); }
    void UpdateLook();
    static QPainterPath OutlineOf(const QSize& szIcon, bool bMap);

    bool m_bReviewMode = false;
    bool m_bDotShown = false;
    QRect m_rcIcon;
    QPixmap m_pixIcon;
    QPixmap m_pixAlarmDot;
    QList<QPixmap> m_lstSigns;
    QList<QPixmap> m_lstSpotSigns;
    QTimer* m_pBlinkTimer = nullptr;
    CEmapPointBean m_oPoint;
    int m_nChnType = kNoChannel;
    WidgetForm* m_pLiveWnd = nullptr;
    MapWidget* m_pMapView = nullptr;
    bool m_bLiveWndHidden = true;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pReviewMenu = nullptr;
    bool m_bAlarm = false;
    QPainterPath m_pathOutline; // in item coordinates
    QString m_strElided;        // the name cut to the room (at least the icon width + 40)
    int m_nNameRoom = 0;        // the room the view gives the name
    QRectF m_rcWholePlate;      // the plate of the whole name
    QStaticText m_oName;        // m_strElided laid out once
    QPointF m_ptName;           // its top-left, centred under the icon
    QRectF m_rcNamePlate;       // the plate under it
    double m_dAboveShift = 0;   // from under the icon to above it
    bool m_bNameAbove = false;
    mutable QPixmap m_arrBody[2]; // Body(false), Body(true) once made
    QPointF m_ptPress; // position at the left press, to tell a move
    bool m_bPressed = false;
};
