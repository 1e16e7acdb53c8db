/*
 * Shows one layout as a grid and turns mouse drags into joined windows. The widget works on its
 * own copy, m_oLayout: a mouse release goes through Select, which sets the selection bounds and
 * highlight flags, and OnJoinSlots or OnCancelJoinSlots then rewrites the cells inside those
 * bounds through JoinSelection. An edit recounts the windows in Changed before it emits
 * current_layoutchange, so receivers get an nWndNum that fits the cells. m_arrGroup marks the
 * group numbers in use and has to change together with the cells, which are stored row by row at
 * index row * nCols + column.
 */
#include "view_customlaywidget.h"

#include "video/views/view_log.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

ViewCustomLayWidget::ViewCustomLayWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(false);
}

QList<QRect> ViewCustomLayWidget::WindowCells(const CCustomLayout& oLayout)
{
    QList<QRect> lstOut;
    const int nRows = oLayout.nRows;
    const int nCols = oLayout.nCols;
    if (nRows <= 0 || nCols <= 0 || oLayout.lstElems.size() < nRows * nCols)
        return lstOut;
    auto at = [&](int r, int c) { return oLayout.lstElems.at(r * nCols + c); };
    int r = 0;
    int c = 0;
    // A joined window is reported once, at its top-left cell. In a 3 x 3 layout whose top-left 2 x
    // 2 cells share group 0, the walk gives one 2 x 2 window and five single ones, so 6 windows.
    while (r < nRows) {
        if (c >= nCols) {
            c = 0;
            ++r;
            continue;
        }
        const int v = at(r, c);
        if (v == -1) {
            lstOut << QRect(c, r, 1, 1);
            ++c;
            continue;
        }
        // The same group in the cell above means this window was already reported from an earlier
        // row.
        if (r > 0 && at(r - 1, c) == v) {
            ++c;
            continue;
        }
        // Width is measured along the top row and height down the left column only, which is
        // enough because a group fills a whole rectangle.
        int w = 1;
        while (c + w < nCols && at(r, c + w) == v)
            ++w;
        int h = 1;
        while (r + h < nRows && at(r + h, c) == v)
            ++h;
        lstOut << QRect(c, r, w, h);
        c += w;
    }
    return lstOut;
}

void ViewCustomLayWidget::DrawIcon(CCustomLayout& oLayout)
{
    QImage oIcon(36, 36, QImage::Format_ARGB32);
    oIcon.fill(QColor(232, 232, 232));
    const QList<QRect> lstWnd = WindowCells(oLayout);
    if (!lstWnd.isEmpty()) {
        QPainter oPainter(&oIcon);
        oPainter.setPen(QPen(QColor(102, 102, 102)));
        // Scaling to 35 instead of 36 keeps the last outline inside the image: with 3 columns the
        // lines fall at about 0, 11.7, 23.3 and 35.
        const double dW = 35.0 / oLayout.nCols;
        const double dH = 35.0 / oLayout.nRows;
        for (const QRect& rc : lstWnd)
            oPainter.drawRect(QRectF(rc.x() * dW, rc.y() * dH, rc.width() * dW, rc.height() * dH));
    }
    oLayout.oIcon = oIcon;
}

// Splits the drawable size into whole cells plus the pixels left over. The result stays invalid
// for an empty layout or a widget too small for one pixel per cell, which spares callers a
// division by zero.
ViewCustomLayWidget::Geometry ViewCustomLayWidget::Geo() const
{
    Geometry g;
    const int nRows = m_oLayout.nRows;
    const int nCols = m_oLayout.nCols;
    if (nRows <= 0 || nCols <= 0)
        return g;
    const unsigned W = unsigned(std::max(0, width() - 1));
    const unsigned H = unsigned(std::max(0, height() - 1));
    g.cw = int(W / unsigned(nCols));
    g.ch = int(H / unsigned(nRows));
    g.rw = int(W % unsigned(nCols));
    g.rh = int(H % unsigned(nRows));
    g.valid = g.cw > 0 && g.ch > 0;
    return g;
}

// Gives the x of grid line k, with the leftover pixels spread one each over the first columns. For
// W = 401 and 3 columns, cw is 133 and rw is 2, so the lines lie at 0, 134, 268 and 401, the last
// exactly on the edge.
int ViewCustomLayWidget::LineX(const Geometry& g, int k) const
{
    return k * g.cw + std::min(k, g.rw);
}

int ViewCustomLayWidget::LineY(const Geometry& g, int k) const
{
    return k * g.ch + std::min(k, g.rh);
}

QRect ViewCustomLayWidget::CellRect(int nRow, int nCol) const
{
    const Geometry g = Geo();
    if (!g.valid)
        return QRect();
    return QRect(LineX(g, nCol), LineY(g, nRow), g.cw, g.ch);
}

QPoint ViewCustomLayWidget::CellAt(const QPoint& pt) const
{
    const Geometry g = Geo();
    // Cell (0, 0) is also a real cell, so Select checks the geometry itself before it relies on
    // this result.
    if (!g.valid)
        return QPoint(0, 0);
    const int nRow = qBound(0, (pt.y() + g.rh) / g.ch, m_oLayout.nRows - 1);
    const int nCol = qBound(0, (pt.x() + g.rw) / g.cw, m_oLayout.nCols - 1);
    return QPoint(nCol, nRow);
}

QRect ViewCustomLayWidget::Selection() const
{
    if (m_nStartRow < 0)
        return QRect();
    return QRect(QPoint(m_nStartCol, m_nStartRow), QPoint(m_nEndCol, m_nEndRow));
}

void ViewCustomLayWidget::ClearBounds()
{
    m_nStartRow = m_nStartCol = m_nEndRow = m_nEndCol = -1;
}

void ViewCustomLayWidget::ClearSelFlags()
{
    std::fill(std::begin(m_arrSel), std::end(m_arrSel), 0);
}

void ViewCustomLayWidget::ResetSelection()
{
    ClearBounds();
    ClearSelFlags();
    std::fill(std::begin(m_arrGroup), std::end(m_arrGroup), 0);
}

void ViewCustomLayWidget::SetCustomLayout(CCustomLayout& oLayout)
{
    m_oLayout = oLayout;
    // This also clears the group flags, so they are rebuilt from the cells afterwards; otherwise a
    // later join could reuse a number that is still on the grid.
    ResetSelection();
    for (int v : m_oLayout.lstElems) {
        if (v >= 0 && v < kMaxCells)
            m_arrGroup[v] = 1;
    }
    Changed();
}

void ViewCustomLayWidget::Changed()
{
    DrawWindows(0, 0);
    update();
}

void ViewCustomLayWidget::DrawWindows(unsigned int /*nRow*/, unsigned int /*nCol*/)
{
    // The count alone; paintEvent outlines the same walk.
    m_nWalk = WindowCells(m_oLayout).size();
    m_oLayout.nWndNum = m_nWalk;
    m_nWalk = 0;
}

void ViewCustomLayWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const int W = std::max(0, width() - 1);
    const int H = std::max(0, height() - 1);
    p.fillRect(QRect(0, 0, W, H), QColor(0, 0, 0));
    const Geometry g = Geo();
    if (!g.valid)
        return;
    const int nRows = m_oLayout.nRows;
    const int nCols = m_oLayout.nCols;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            if (IsCellSelected(r * nCols + c))
                p.fillRect(CellRect(r, c), QColor(34, 55, 82));
        }
    }
    QPen oGrid(QColor(0, 111, 0));
    oGrid.setStyle(Qt::DashLine);
    p.setPen(oGrid);
    for (int k = 0; k <= nRows; ++k)
        p.drawLine(0, LineY(g, k), W, LineY(g, k));
    for (int k = 0; k <= nCols; ++k)
        p.drawLine(LineX(g, k), 0, LineX(g, k), H);
    if (m_bDragging) {
        QPen oBand(QColor(255, 255, 255));
        oBand.setStyle(Qt::DotLine);
        p.setPen(oBand);
        p.drawRect(QRect(m_ptPress, m_ptDrag).normalized());
    }
    // The window outlines come last so that they cover the dashed grid lines along their borders.
    p.setPen(QPen(QColor(0, 250, 0)));
    const QList<QRect> lstWnd = WindowCells(m_oLayout);
    for (const QRect& rc : lstWnd) {
        const int x0 = LineX(g, rc.x());
        const int y0 = LineY(g, rc.y());
        const int x1 = LineX(g, rc.x() + rc.width());
        const int y1 = LineY(g, rc.y() + rc.height());
        p.drawLine(x0, y0, x1, y0);
        p.drawLine(x0, y0, x0, y1);
        p.drawLine(x1, y0, x1, y1);
        p.drawLine(x0, y1, x1, y1);
    }
    m_oLayout.nWndNum = lstWnd.size();
}

void ViewCustomLayWidget::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    update();
}

void ViewCustomLayWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports held buttons in buttons(), so this is what limits the drag band to the
    // left button.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_bDragging = true;
    m_ptDrag = event->pos();
    update();
}

void ViewCustomLayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A click without a drag has equal press and release points and so selects one cell or one
    // joined window.
    Select(m_ptPress, event->pos());
    m_ptPress = QPoint(0, 0);
    m_ptDrag = QPoint(0, 0);
    m_bDragging = false;
    update();
}

void ViewCustomLayWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void ViewCustomLayWidget::Select(const QPoint& ptA, const QPoint& ptB)
{
    const int nCols = m_oLayout.nCols;
    if (!Geo().valid || m_oLayout.lstElems.size() < m_oLayout.nRows * nCols)
        return;
    const QPoint a = CellAt(ptA);
    const QPoint b = CellAt(ptB);
    const int r0 = std::min(a.y(), b.y());
    const int r1 = std::max(a.y(), b.y());
    const int c0 = std::min(a.x(), b.x());
    const int c1 = std::max(a.x(), b.x());
    // The first cell sets the value that all cells in the dragged rectangle must share, so a
    // selection is either single windows only or lies within one joined window.
    const int v = m_oLayout.lstElems.at(r0 * nCols + c0);
    bool bSame = true;
    for (int r = r0; r <= r1 && bSame; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (m_oLayout.lstElems.at(r * nCols + c) != v) {
                bSame = false;
                break;
            }
        }
    }
    if (!bSame) {
        ClearBounds();
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select windows that are not combined.")));
        return;
    }
    ClearSelFlags();
    if (v == -1) {
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c)
                m_arrSel[r * nCols + c] = 1;
        }
        m_nStartRow = r0;
        m_nStartCol = c0;
        m_nEndRow = r1;
        m_nEndCol = c1;
        return;
    }
    int nFirst = -1;
    int nLast = -1;
    // Touching part of a joined window selects all of it. The first and last matching index are
    // its corners: with 4 columns and cells 5, 6, 9 and 10, index 5 gives row 1, column 1 and
    // index 10 gives row 2, column 2.
    for (int i = 0; i < m_oLayout.lstElems.size() && i < kMaxCells; ++i) {
        if (m_oLayout.lstElems.at(i) != v)
            continue;
        m_arrSel[i] = 1;
        if (nFirst < 0)
            nFirst = i;
        nLast = i;
    }
    m_nStartRow = nFirst / nCols;
    m_nStartCol = nFirst % nCols;
    m_nEndRow = nLast / nCols;
    m_nEndCol = nLast % nCols;
}

void ViewCustomLayWidget::JoinSelection(bool bJoin)
{
    const int nRows = m_oLayout.nRows;
    const int nCols = m_oLayout.nCols;
    int nNew = -1;
    if (bJoin) {
        // The lowest free group number is taken, so with 0 and 2 in use the new window becomes
        // group 1.
        for (int g = 0; g < kMaxCells; ++g) {
            if (m_arrGroup[g] == 0) {
                nNew = g;
                m_arrGroup[g] = 1;
                break;
            }
        }
        if (nNew < 0)
            return;
    }
    for (int r = m_nStartRow; r <= m_nEndRow; ++r) {
        for (int c = m_nStartCol; c <= m_nEndCol; ++c) {
            if (m_oLayout.lstElems.size() < nRows * nCols || r * nCols + c >= m_oLayout.lstElems.size()) {
                ViewLog("view_customlaywidget", 4, __LINE__, QStringLiteral("Array transboundary !"));
                return;
            }
            const int g = m_oLayout.lstElems.at(r * nCols + c);
            // A group met inside the selection is dissolved everywhere and its number freed before
            // the cell is rewritten. Cells that already carry nNew are passed over, or the join
            // would undo itself.
            if (g >= 0 && g != nNew) {
                if (g < kMaxCells)
                    m_arrGroup[g] = 0;
                for (int& v : m_oLayout.lstElems) {
                    if (v == g)
                        v = -1;
                }
            }
            m_oLayout.lstElems[r * nCols + c] = bJoin ? nNew : -1;
        }
    }
}

void ViewCustomLayWidget::OnJoinSlots()
{
    ClearSelFlags();
    // Equal bounds mean a single cell, which has nothing to join, or no selection at all, since
    // the bounds are then all -1.
    if (m_nStartRow == m_nEndRow && m_nStartCol == m_nEndCol) {
        update();
        ClearBounds();
        return;
    }
    if (m_nStartRow < 0)
        return;
    JoinSelection(true);
    Changed();
    emit current_layoutchange(m_oLayout);
    // The bounds are cleared last because JoinSelection reads them.
    ClearBounds();
}

void ViewCustomLayWidget::OnCancelJoinSlots()
{
    ClearSelFlags();
    if (m_nStartRow < 0)
        return;
    JoinSelection(false);
    Changed();
    emit current_layoutchange(m_oLayout);
    ClearBounds();
}

// Changing the number of rows or columns drops all joins, as the old cell indexes no longer fit
// the new width. All groups become free, and the blank layout is emitted for storing.
void ViewCustomLayWidget::Refill(int nRows, int nCols)
{
    m_oLayout.lstElems.clear();
    m_oLayout.nRows = nRows;
    m_oLayout.nCols = nCols;
    for (int i = 0; i < nRows * nCols; ++i)
        m_oLayout.lstElems << -1;
    ResetSelection();
    Changed();
    emit current_layoutchange(m_oLayout);
}

void ViewCustomLayWidget::OnChangeRowSlots(int iRow)
{
    if (m_bSpinLock)
        return;
    Refill(iRow, m_oLayout.nCols);
}

void ViewCustomLayWidget::OnChangeColSlots(int iCol)
{
    if (m_bSpinLock)
        return;
    Refill(m_oLayout.nRows, iCol);
}
