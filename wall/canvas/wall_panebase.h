#pragma once
// Base of every rectangle placed on the wall canvas (windows, LED banners,
// background pictures). Keeps the pane's area in wall position units, places
// the widget from it and turns drags of the body or of an edge into a
// proposed new area (pane_moved). Coordinate conversions are asked of the
// canvas through signals with out-parameters, answered synchronously.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <functional>

class QMouseEvent;
class WallScene;

class WallPaneBase : public QWidget
{
    Q_OBJECT

public:
    // The edge or corner under the cursor, or being dragged.
    enum GRIP_E
    {
        GRIP_TOP = 0,
        GRIP_BOTTOM = 1,
        GRIP_LEFT = 2,
        GRIP_RIGHT = 3,
        GRIP_TOPLEFT = 4,
        GRIP_BOTTOMLEFT = 5,
        GRIP_BOTTOMRIGHT = 6,
        GRIP_TOPRIGHT = 7,
        GRIP_NONE = 8
    };

    // pMaxX, pMaxY: the canvas's maximum positions, read at every use (not
    // owned). parent: the canvas.
    WallPaneBase(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent);
    ~WallPaneBase() override;

    // Places the pane on oArea (position units). Nothing happens, apart from
    // a log line, while the canvas has no wall (maximum X or Y is 0).
    void SetArea(const QRectF& oArea);
    // SetArea with the stored area.
    void UpdateGeometry();
    // The last area accepted by SetArea (null until then).
    const QRectF& GetArea() const { return m_oArea; }

    void SetFixed(bool bFixed) { m_bFixed = bFixed; }
    bool IsFixed() const { return m_bFixed; }

    int GetGrip() const { return m_nGrip; }
    // A title bar lies inside the top edge band: over it, outside a drag, a
    // press moves the pane instead of resizing its top edge or corners (they
    // still resize from just below the bar).
    void ClearTopGrip();

    // Derived panes pass the mouse events of their child widgets here; the
    // event is handled as the pane's own.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // --- mouse geometry, free of widget state ---

    // Grip of the hover zone that (x, y) falls in; L, T, R, B are the pane's
    // top-left and bottom-right pixels (inclusive).
    static int HitGrip(int L, int T, int R, int B, int x, int y);
    // Cursor shown for a grip.
    static Qt::CursorShape GripCursor(int nGrip);
    // Rectangle of a resize in progress: tl..br is the pane in canvas
    // pixels, c the cursor in canvas pixels, W x H the drawing area.
    static QRect ResizeRect(int nGrip, const QPoint& tl, const QPoint& br, const QPoint& c,
                            int nMinWidth, int nMinHeight, int W, int H);
    // Top-left of a pane of size w x h dragged to pt, kept inside W x H.
    static QPoint ClampMove(const QPoint& pt, int w, int h, int W, int H);
    // Conversion of one canvas pixel to position units; pos holds the
    // current value on entry.
    typedef std::function<void(int nPixel, qint32& lPos)> PosConv;
    // Rectangle (position units, inclusive right/bottom) proposed at a left
    // release, before it is kept on the wall. oArea: the stored area;
    // tl, br: the pane's corners in canvas pixels; bOwnRes: the wall's
    // columns and rows have resolutions of their own.
    static QRect ReleaseRect(const QRectF& oArea, int nGrip, bool bChanged, bool bOwnRes,
                             const QPoint& tl, const QPoint& br,
                             const PosConv& toX, const PosConv& toY);
    // Keeps a released rectangle inside 0..lMaxX, 0..lMaxY.
    static QRect ClampToWall(const QRect& rc, qint64 lMaxX, qint64 lMaxY);
    // Whether rc (converted to QRectF) equals oArea within qFuzzyCompare.
    static bool SameArea(const QRect& rc, const QRectF& oArea);
    // Raises the widgets (children of one parent) one after the other, so
    // that they lie on top in that order; the first ones that already lie
    // so, none with a native window, are left alone (a raise in place only
    // repaints them). bPastHidden: hidden children above them do not count.
    static void RaiseInOrder(const QList<QWidget*>& lstWidget, bool bPastHidden = false);

signals:
    // A drag or resize ended on oArea (position units, inclusive right and
    // bottom). The receiver commits it with SetArea or refuses it; when it
    // returns, the widget is placed on the stored area again.
    void pane_moved(QRect& oArea);
    void convert_screen_2_pos_x(int nPosX, qint32& lPosX);
    void convert_screen_2_pos_y(int nPosY, qint32& lPosY);
    void convert_pos_2_screen(QRectF oArea, QRectF& oRect);
    void convert_pos_2_pixel(QRectF oArea, QRectF& oPixel);

protected:
    // The canvas given at construction (null when the parent is no canvas).
    WallScene* Scene() const;
    // Whether "Selected window always on top" is on (read from the wall settings).
    static bool IsSelWndOnTop();

private:
    // Raises the pane when "Selected window always on top" is on.
    void RaiseIfOnTop();
    // The canvas's drawing width and height (widget pixels).
    void CanvasSize(int& W, int& H) const;
    // Whether the canvas's wall has resolutions of its own per column and row.
    bool CanvasOwnRes() const;

    QRectF m_oArea;
    const qint64* m_pMaxX = nullptr;
    const qint64* m_pMaxY = nullptr;
    QWidget* m_pCanvas = nullptr;
    bool m_bFixed = false;
    bool m_bPressed = false;
    bool m_bChanged = false;
    int m_nGrip = GRIP_NONE;
    QPoint m_ptDrag;
};
