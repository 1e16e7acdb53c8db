/*
 * Converts between a pane's stored area in wall positions and its widget rectangle on the canvas,
 * and turns left-button drags into proposed areas. SetArea stores an area and asks for its screen
 * rectangle through a signal. Hover moves pick a grip, a left press freezes it, and the following
 * moves change the widget's geometry but not the stored area. The release converts the pixels
 * back, clamps the result and emits pane_moved. As SetArea is the one place that writes m_oArea,
 * the UpdateGeometry at the end of a drag shows whatever the receiver has committed.
 */
#include "wall_panebase.h"
#include "wall/wall_log.h"
#include "wall_trace.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>

#include "svc/settings/beans_settings.h"
#include "svc/servicemanager.h"
#include "wall_scene.h"

namespace {

// Width of the resize bands along the edges, and how far the two top
// corners reach down (further than the top band, so that the corners stay
// reachable under the window's title bar).
const int kBand = 20;
// With the pane's top at y = 0, a cursor at y = 22 near the left edge still gets GRIP_TOPLEFT,
// while the same height in the middle of the pane gets no grip.
const int kTopCorner = 25;

} // namespace

// The maxima are kept as pointers, so they must outlive the pane; a null pointer reads as 0, which
// SetArea refuses. The parent is also remembered as the canvas.
WallPaneBase::WallPaneBase(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent)
    : QWidget(parent), m_pMaxX(pMaxX), m_pMaxY(pMaxY), m_pCanvas(parent)
{
    setObjectName(QStringLiteral("WallPaneBase"));
    resize(400, 300);
}

WallPaneBase::~WallPaneBase() = default;

WallScene* WallPaneBase::Scene() const
{
    // Null both without a parent and with a parent of another type; CanvasSize and CanvasOwnRes
    // have a fallback for that.
    return qobject_cast<WallScene*>(m_pCanvas);
}

void WallPaneBase::SetArea(const QRectF& oArea)
{
    const qint64 lMaxX = m_pMaxX ? *m_pMaxX : 0;
    const qint64 lMaxY = m_pMaxY ? *m_pMaxY : 0;
    // Checked before m_oArea is written, so a refused area leaves the previous one stored and the
    // widget where it was.
    if (lMaxX == 0 || lMaxY == 0) {
        WallLog("wall_panebase", 4, __LINE__, QStringLiteral("Invalid param: %1 %2").arg(lMaxX).arg(lMaxY));
        return;
    }
    m_oArea = oArea;
    QRectF oRect;
    // oRect is read right after the emit, so the receiver has to be connected directly; a queued
    // answer would come too late.
    emit convert_pos_2_screen(m_oArea, oRect);
    setGeometry(qRound(oRect.left()), qRound(oRect.top()), qRound(oRect.width()),
                qRound(oRect.height()));
}

void WallPaneBase::RaiseInOrder(const QList<QWidget*>& lstWidget, bool bPastHidden)
{
    if (lstWidget.isEmpty())
        return;
    const QWidget* pParent = lstWidget.first()->parentWidget();
    // The first widgets of the list that already lie above every other
    // child in order (and have no native window) stay where they are: only
    // the rest is raised. Every raise of a shown widget walks its siblings
    // and those of its ancestors, and repaints it.
    int nInPlace = 0;
    if (pParent) {
        QHash<const QObject*, int> mapIndex;
        mapIndex.reserve(lstWidget.size());
        for (int i = 0; i < lstWidget.size(); ++i)
            mapIndex.insert(lstWidget.at(i), i);
        // From the top of the stack down: members of the list, by their
        // index, until the first other child.
        const QObjectList& lstChild = pParent->children();
        QVector<int> vecTop;
        // Qt keeps child widgets in stacking order, the last one on top, hence the walk from the
        // end.
        for (int i = lstChild.size() - 1; i >= 0; --i) {
            QObject* pChild = lstChild.at(i);
            if (!pChild->isWidgetType())
                continue;
            const auto it = mapIndex.constFind(pChild);
            if (it != mapIndex.constEnd())
                vecTop.append(it.value());
            else if (!bPastHidden || !static_cast<QWidget*>(pChild)->isHidden())
                break;
        }
        // The widgets 0 .. n-1 of the list are in place when they lie in
        // that order in this top block, whatever of the rest lies among them.
        QVector<int> vecPos(lstWidget.size(), -1);
        // Turns the top-down order into heights counted from the bottom of the block. List A, B, C
        // stacked from below as A, C, B gives vecTop {1, 2, 0} and heights A 0, B 2, C 1: A and B
        // stay, and only C is raised.
        for (int k = 0; k < vecTop.size(); ++k)
            vecPos[vecTop.at(k)] = vecTop.size() - 1 - k;
        int nLastPos = -1;
        // A widget outside the top block has height -1, which is not above any nLastPos, so the
        // count ends there.
        while (nInPlace < lstWidget.size() && vecPos.at(nInPlace) > nLastPos
               && lstWidget.at(nInPlace)->internalWinId() == 0) {
            nLastPos = vecPos.at(nInPlace);
            ++nInPlace;
        }
    }
    // Each raise puts the widget above all its siblings, so going through the rest in list order
    // leaves the last one on top.
    for (int i = nInPlace; i < lstWidget.size(); ++i)
        lstWidget.at(i)->raise();
}

void WallPaneBase::UpdateGeometry()
{
    // Runs the conversion again for the unchanged area, which is what a changed canvas scale or an
    // abandoned drag needs.
    SetArea(m_oArea);
}

// ---- mouse geometry --------------------------------------------------------

int WallPaneBase::HitGrip(int L, int T, int R, int B, int x, int y)
{
    const bool bLeft = L <= x && x <= L + kBand;
    const bool bRight = R - kBand <= x && x <= R;
    const bool bTop = T <= y && y <= T + kBand;
    const bool bTopCorner = T <= y && y <= T + kTopCorner;
    const bool bBottom = B - kBand <= y && y <= B;
    // Corners are tested before sides, as a corner point also satisfies a side test. On a pane so
    // small that the bands overlap, the first match wins, starting with the top left. The side
    // tests look at one axis, so the point is expected to lie within the pane.
    if (bLeft && bTopCorner)
        return GRIP_TOPLEFT;
    if (bRight && bBottom)
        return GRIP_BOTTOMRIGHT;
    if (bLeft && bBottom)
        return GRIP_BOTTOMLEFT;
    if (bRight && bTopCorner)
        return GRIP_TOPRIGHT;
    if (bLeft)
        return GRIP_LEFT;
    if (bRight)
        return GRIP_RIGHT;
    if (bTop)
        return GRIP_TOP;
    if (bBottom)
        return GRIP_BOTTOM;
    return GRIP_NONE;
}

Qt::CursorShape WallPaneBase::GripCursor(int nGrip)
{
    switch (nGrip) {
    case GRIP_TOPLEFT:
    case GRIP_BOTTOMRIGHT:
        return Qt::SizeFDiagCursor;
    case GRIP_BOTTOMLEFT:
    case GRIP_TOPRIGHT:
        return Qt::SizeBDiagCursor;
    case GRIP_LEFT:
    case GRIP_RIGHT:
        return Qt::SizeHorCursor;
    case GRIP_TOP:
    case GRIP_BOTTOM:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect WallPaneBase::ResizeRect(int nGrip, const QPoint& tl, const QPoint& br, const QPoint& c,
                               int nMinWidth, int nMinHeight, int W, int H)
{
    QRect rc(tl, br);
    // Moves the left edge while more than the minimum width remains, and otherwise leaves it where
    // it is. With the right edge at 399 and a minimum of 100, a cursor at 298 moves the edge (101
    // left) and one at 299 does not.
    auto leftRule = [&]() {
        if (br.x() - c.x() > nMinWidth)
            rc.setLeft(c.x());
    };
    auto topRule = [&]() {
        if (br.y() - c.y() > nMinHeight)
            rc.setTop(c.y());
    };
    switch (nGrip) {
    case GRIP_TOP:
        topRule();
        break;
    case GRIP_BOTTOM:
        // setHeight keeps the top and moves the bottom: a top of 10 and a cursor at 110 give
        // height 100, so the last row is 109.
        rc.setHeight(c.y() - tl.y());
        break;
    case GRIP_LEFT:
        leftRule();
        break;
    case GRIP_RIGHT:
        rc.setWidth(c.x() - tl.x());
        break;
    case GRIP_TOPLEFT:
        leftRule();
        topRule();
        break;
    case GRIP_BOTTOMLEFT:
        rc.setLeft(c.x());
        rc.setHeight(c.y() - tl.y());
        break;
    case GRIP_BOTTOMRIGHT:
        rc.setWidth(c.x() - tl.x());
        rc.setHeight(c.y() - tl.y());
        break;
    case GRIP_TOPRIGHT:
        rc.setWidth(c.x() - tl.x());
        rc.setTop(c.y());
        break;
    default:
        break;
    }
    // keep it on the wall
    if (rc.left() < 0)
        rc.setLeft(0);
    else if (rc.right() > W)
        rc.setRight(W);
    // An overhanging edge is cut back here and the opposite edge keeps its place, whereas
    // ClampMove shifts the whole pane.
    if (rc.top() < 0)
        rc.setTop(0);
    else if (rc.bottom() > H)
        rc.setBottom(H);
    return rc;
}

// The size is not changed, just the corner: a pane 400 wide dragged to x = 700 on a canvas of 1000
// lands at 600.
QPoint WallPaneBase::ClampMove(const QPoint& pt, int w, int h, int W, int H)
{
    QPoint oPt = pt;
    if (oPt.x() < 0)
        oPt.setX(0);
    else if (oPt.x() + w > W)
        oPt.setX(W - w);
    if (oPt.y() < 0)
        oPt.setY(0);
    else if (oPt.y() + h > H)
        oPt.setY(H - h);
    return oPt;
}

QRect WallPaneBase::ReleaseRect(const QRectF& oArea, int nGrip, bool bChanged, bool bOwnRes,
                                const QPoint& tl, const QPoint& br,
                                const PosConv& toX, const PosConv& toY)
{
    // The stored area has a width, the result has inclusive edges: left 0 and width 1920 give a
    // right edge of 1919. These values remain for every edge that is not converted below.
    qint32 L = qRound(oArea.left());
    qint32 T = qRound(oArea.top());
    qint32 R = L + qRound(oArea.width()) - 1;
    qint32 B = T + qRound(oArea.height()) - 1;

    if (nGrip != GRIP_NONE) {
        const bool bL = nGrip == GRIP_LEFT || nGrip == GRIP_TOPLEFT || nGrip == GRIP_BOTTOMLEFT;
        const bool bR = nGrip == GRIP_RIGHT || nGrip == GRIP_BOTTOMRIGHT || nGrip == GRIP_TOPRIGHT;
        const bool bT = nGrip == GRIP_TOP || nGrip == GRIP_TOPLEFT || nGrip == GRIP_TOPRIGHT;
        const bool bB = nGrip == GRIP_BOTTOM || nGrip == GRIP_BOTTOMLEFT || nGrip == GRIP_BOTTOMRIGHT;
        // Only the dragged edges go through the pixel conversion. Converting the others too would
        // let pixel rounding shift edges the user never touched.
        if (bL)
            toX(tl.x(), L);
        if (bR)
            toX(br.x(), R);
        if (bT)
            toY(tl.y(), T);
        if (bB)
            toY(br.y(), B);
    } else if (bChanged) {
        // A body move converts the top-left corner and derives the far corner from the stored
        // size: width 1920 moved to L = 500 gives R = 2419.
        toX(tl.x(), L);
        toY(tl.y(), T);
        if (bOwnRes) {
            // With resolutions per column and row, the same pixel size can cover a different
            // number of positions elsewhere, so the far corner is converted as well.
            toX(br.x(), R);
            toY(br.y(), B);
        } else {
            // keep the size in position units
            R = static_cast<qint32>(L + oArea.width() - 1);
            B = static_cast<qint32>(T + oArea.height() - 1);
        }
    }
    return QRect(QPoint(L, T), QPoint(R, B));
}

// Shifts the rectangle back inside instead of cutting it: 3600..3999 with a maximum of 3840
// becomes 3440..3840. One that is larger than the wall and sticks out ends up as 0..maximum. The
// arithmetic is 64-bit, like the maxima.
QRect WallPaneBase::ClampToWall(const QRect& rc, qint64 lMaxX, qint64 lMaxY)
{
    qint64 L = rc.left(), T = rc.top(), R = rc.right(), B = rc.bottom();
    const qint64 w = R - L + 1;
    const qint64 h = B - T + 1;
    if (L < 0) {
        R = qMin(w, lMaxX);
        L = 0;
    } else if (R > lMaxX) {
        L = lMaxX - w > 0 ? lMaxX - w : 0;
        R = lMaxX;
    }
    if (T < 0) {
        B = qMin(h, lMaxY);
        T = 0;
    } else if (B > lMaxY) {
        T = lMaxY - h > 0 ? lMaxY - h : 0;
        B = lMaxY;
    }
    return QRect(QPoint(int(L), int(T)), QPoint(int(R), int(B)));
}

bool WallPaneBase::SameArea(const QRect& rc, const QRectF& oArea)
{
    // QRectF takes over the QRect's width, which counts both inclusive edges, so it compares
    // directly with the stored width. qFuzzyCompare is relative: next to a 0, nothing but an exact
    // 0 counts as equal.
    const QRectF oRc(rc);
    return qFuzzyCompare(oRc.x(), oArea.x()) && qFuzzyCompare(oRc.y(), oArea.y())
           && qFuzzyCompare(oRc.width(), oArea.width())
           && qFuzzyCompare(oRc.height(), oArea.height());
}

// ---- mouse handlers --------------------------------------------------------

bool WallPaneBase::IsSelWndOnTop()
{
    // Asked of the service at every call; the pane keeps no copy of the setting.
    CWallParam oParam;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_WALL, oParam);
    return oParam.bSelWndOnTop != 0;
}

void WallPaneBase::RaiseIfOnTop()
{
    if (IsSelWndOnTop())
        raise();
}

void WallPaneBase::mousePressEvent(QMouseEvent* event)
{
    const WallTrace oTrace("WallPaneBase::mousePressEvent,");
    if (event->button() == Qt::LeftButton) {
        if (m_bFixed)
            return;
        m_bPressed = true;
        m_bChanged = false;
        // The grip comes from the last hover move; the press does not test the position again. A
        // resize does not raise the pane until the release.
        if (m_nGrip == GRIP_NONE) {
            RaiseIfOnTop();
            // The offset mixes screen and canvas coordinates on purpose: it cancels out in the
            // move. A pane at (100, 50) pressed at screen (900, 700) stores (800, 650), and a
            // cursor at (930, 700) then gives (130, 50).
            m_ptDrag = event->globalPos() - frameGeometry().topLeft();
        }
        return;
    }
    // Returning here keeps the press with the pane; QWidget's handler would ignore it and so pass
    // it on to the parent.
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

// Has to run after mouseMoveEvent for the same cursor position, since every hover move sets the
// grip anew. During a drag it does nothing, so a resize already under way keeps its edge.
void WallPaneBase::ClearTopGrip()
{
    if (m_bPressed || (m_nGrip != GRIP_TOP && m_nGrip != GRIP_TOPLEFT && m_nGrip != GRIP_TOPRIGHT))
        return;
    m_nGrip = GRIP_NONE;
    setCursor(GripCursor(m_nGrip));
}

void WallPaneBase::mouseMoveEvent(QMouseEvent* event)
{
    const WallTrace oTrace("WallPaneBase::mouseMoveEvent,");
    if (!m_bPressed) {
        if (m_bFixed)
            return;
        // Corners and cursor are compared in screen pixels, so hovering does not depend on which
        // widget's coordinates event->pos() uses.
        const QPoint tl = mapToGlobal(rect().topLeft());
        const QPoint br = mapToGlobal(rect().bottomRight());
        const QPoint pt = event->globalPos();
        m_nGrip = HitGrip(tl.x(), tl.y(), br.x(), br.y(), pt.x(), pt.y());
        setCursor(GripCursor(m_nGrip));
        return;
    }

    int W = 0, H = 0;
    CanvasSize(W, H);
    if (m_nGrip != GRIP_NONE) {
        m_bChanged = true;
        // setGeometry works in the parent's coordinates, so the cursor and both corners are mapped
        // there; event->pos() is taken as relative to the pane.
        const QPoint c = mapToParent(event->pos());
        const QPoint tl = mapToParent(rect().topLeft());
        const QPoint br = mapToParent(rect().bottomRight());
        setGeometry(ResizeRect(m_nGrip, tl, br, c, minimumWidth(), minimumHeight(), W, H));
    } else if (!m_bFixed) {
        m_bChanged = true;
        move(ClampMove(event->globalPos() - m_ptDrag, width(), height(), W, H));
        event->accept();
    }
}

void WallPaneBase::mouseReleaseEvent(QMouseEvent* event)
{
    const WallTrace oTrace("WallPaneBase::mouseReleaseEvent,");
    if (event->button() != Qt::LeftButton)
        return;

    m_bPressed = false;
    // Taken before UpdateGeometry below, while the widget still lies where the drag left it.
    const QPoint tl = mapToParent(rect().topLeft());
    const QPoint br = mapToParent(rect().bottomRight());
    const PosConv toX = [this](int nPixel, qint32& lPos) { emit convert_screen_2_pos_x(nPixel, lPos); };
    const PosConv toY = [this](int nPixel, qint32& lPos) { emit convert_screen_2_pos_y(nPixel, lPos); };

    const int nGrip = m_nGrip;
    // Only a body move reads the wall's own resolutions.
    const bool bOwnRes = nGrip == GRIP_NONE && m_bChanged && CanvasOwnRes();
    QRect rc = ReleaseRect(m_oArea, nGrip, m_bChanged, bOwnRes, tl, br, toX, toY);
    if (nGrip != GRIP_NONE) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_nGrip = GRIP_NONE;
    }

    if (!m_bFixed && m_bChanged) {
        rc = ClampToWall(rc, m_pMaxX ? *m_pMaxX : 0, m_pMaxY ? *m_pMaxY : 0);
        if (!SameArea(rc, m_oArea)) {
            // A receiver may delete the pane while handling the signal; after that no member may
            // be touched.
            const QPointer<WallPaneBase> pSelf(this);
            emit pane_moved(rc);
            if (!pSelf)
                return;
        }
    }
    // The widget shows the stored area again: a receiver that took the
    // change has stored it by now; an ignored or refused change (or one too
    // small to count) must not leave the widget where the drag dropped it.
    if (m_bChanged && !m_oArea.isNull())
        UpdateGeometry();
    RaiseIfOnTop();
}

// ---- what the base reads of the canvas -----------------------------------

void WallPaneBase::CanvasSize(int& W, int& H) const
{
    // The drawing size of a WallScene takes precedence over the widget size, which serves any
    // other parent.
    if (const WallScene* pScene = Scene()) {
        W = pScene->GetDrawWidth();
        H = pScene->GetDrawHeight();
    } else if (m_pCanvas) {
        W = m_pCanvas->width();
        H = m_pCanvas->height();
    } else {
        W = H = 0;
    }
}

bool WallPaneBase::CanvasOwnRes() const
{
    if (WallScene* pScene = Scene())
        return pScene->GetWall().nSizeSet != 0;
    return false;
}
