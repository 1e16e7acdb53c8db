/*
 * Turns a layout number and a pixel size into the lines that divide a picture area, and paints
 * them dotted over the frame. GetLines maps the number either to an even grid or to a list of
 * segments on a coarse lattice, and the helpers above it scale these to pixels. paintEvent calls
 * it with the current size at each repaint, so the lines follow a resize without any cached state.
 */
#include "wall_grid.h"

#include <QPainter>
#include <QPen>

namespace {

// One segment of a c x r lattice, in lattice points.
struct LatticeSeg
{
    // Coordinates run from 0 to c and 0 to r inclusive; on a 3 x 3 lattice, 3 is the far edge.
    int x1, y1, x2, y2;
};

// n-1 vertical lines dividing the rectangle into n columns.
void AddColumns(QVector<QLine>& lstLines, const QRect& rc, int n)
{
    // Integer division leaves the remainder to the last column: 100 pixels in 3 columns put lines
    // at 33 and 66, so the last is 34 wide. n must not be 0.
    const int nStep = rc.width() / n;
    for (int i = 1; i < n; ++i)
        lstLines.append(QLine(rc.left() + i * nStep, rc.top(), rc.left() + i * nStep, rc.bottom()));
}

// n-1 horizontal lines dividing the rectangle into n rows.
void AddRows(QVector<QLine>& lstLines, const QRect& rc, int n)
{
    const int nStep = rc.height() / n;
    for (int i = 1; i < n; ++i)
        lstLines.append(QLine(rc.left(), rc.top() + i * nStep, rc.right(), rc.top() + i * nStep));
}

void AddGrid(QVector<QLine>& lstLines, const QRect& rc, int n)
{
    AddColumns(lstLines, rc, n);
    AddRows(lstLines, rc, n);
}

// Joins each listed pair of points of a c x r lattice laid over the
// rectangle; point (p, q) is the pixel (p * (W / c), q * (H / r)).
void AddLattice(QVector<QLine>& lstLines, const QRect& rc, int c, int r, std::initializer_list<LatticeSeg> lstSeg)
{
    // Cells share one whole-pixel step, so segments meet exactly. A height of 101 on 3 rows gives
    // step 33, and a full-height segment ends at 99.
    const int nStepX = rc.width() / c;
    const int nStepY = rc.height() / r;
    for (const LatticeSeg& s : lstSeg)
        lstLines.append(QLine(rc.left() + s.x1 * nStepX, rc.top() + s.y1 * nStepY, rc.left() + s.x2 * nStepX,
                              rc.top() + s.y2 * nStepY));
}

} // namespace

WallGrid::WallGrid(QWidget* parent)
    : QFrame(parent)
{
}

QVector<QLine> WallGrid::GetLines(int nLayout, int nWidth, int nHeight)
{
    QVector<QLine> lstLines;
    const QRect rc(0, 0, nWidth, nHeight);
    // A zero or negative width or height yields no lines.
    if (rc.isEmpty())
        return lstLines;

    switch (nLayout) {
    case 1:
        AddColumns(lstLines, rc, 2);
        break;
    case 2:
        AddColumns(lstLines, rc, 3);
        break;
    case 3:
        AddGrid(lstLines, rc, 2);
        break;
    case 4:
        // A full-height left column, a 2 x 2 picture at the top right and two single cells beneath
        // it: four pictures.
        AddLattice(lstLines, rc, 3, 3, {{1, 0, 1, 3}, {1, 2, 3, 2}, {2, 2, 2, 3}});
        break;
    case 6:
        AddLattice(lstLines, rc, 3, 3, {{1, 0, 1, 3}, {2, 0, 2, 3}, {1, 1, 2, 1}, {1, 2, 2, 2}});
        break;
    case 7:
        AddLattice(lstLines, rc, 3, 3, {{1, 0, 1, 3}, {2, 0, 2, 3}, {2, 1, 3, 1}, {2, 2, 3, 2}});
        break;
    case 8:
        // A 2 x 2 picture at the top left with five single cells along the right and bottom: six
        // pictures. Cases 10 and 12 repeat this scheme with 3 x 3 and 4 x 4 pictures, giving 8 and
        // 10.
        AddLattice(lstLines, rc, 3, 3, {{2, 0, 2, 3}, {2, 1, 3, 1}, {0, 2, 3, 2}, {1, 2, 1, 3}});
        break;
    case 9:
        AddLattice(lstLines, rc, 3, 3, {{1, 0, 1, 3}, {2, 0, 2, 3}, {1, 1, 3, 1}, {1, 2, 3, 2}});
        break;
    case 10:
        AddLattice(lstLines, rc, 4, 4,
                   {{3, 0, 3, 4}, {0, 3, 4, 3}, {3, 1, 4, 1}, {3, 2, 4, 2}, {1, 3, 1, 4}, {2, 3, 2, 4}});
        break;
    case 11:
        AddGrid(lstLines, rc, 3);
        break;
    case 12:
        AddLattice(lstLines, rc, 5, 5,
                   {{4, 0, 4, 5}, {0, 4, 5, 4}, {4, 1, 5, 1}, {4, 2, 5, 2}, {4, 3, 5, 3}, {1, 4, 1, 5},
                    {2, 4, 2, 5}, {3, 4, 3, 5}});
        break;
    case 13:
        // Two 2 x 2 pictures on top and eight single cells below.
        AddLattice(lstLines, rc, 4, 4, {{2, 0, 2, 4}, {0, 2, 4, 2}, {0, 3, 4, 3}, {1, 2, 1, 4}, {3, 2, 3, 4}});
        break;
    case 14:
        // The segments at 2 stop short of the middle, leaving a 2 x 2 centre ringed by 12 cells.
        // Case 16 does the same with a 3 x 3 centre and 16 cells.
        AddLattice(lstLines, rc, 4, 4,
                   {{0, 1, 4, 1}, {0, 2, 1, 2}, {3, 2, 4, 2}, {0, 3, 4, 3}, {1, 0, 1, 4}, {2, 0, 2, 1},
                    {2, 3, 2, 4}, {3, 0, 3, 4}});
        break;
    case 15:
        AddGrid(lstLines, rc, 4);
        break;
    case 16:
        AddLattice(lstLines, rc, 5, 5,
                   {{0, 1, 5, 1}, {0, 2, 1, 2}, {4, 2, 5, 2}, {0, 3, 1, 3}, {4, 3, 5, 3}, {0, 4, 5, 4},
                    {1, 0, 1, 5}, {2, 0, 2, 1}, {2, 4, 2, 5}, {3, 0, 3, 1}, {3, 4, 3, 5}, {4, 0, 4, 5}});
        break;
    case 17:
        AddGrid(lstLines, rc, 5);
        break;
    case 19:
        AddGrid(lstLines, rc, 6);
        break;
    case 20:
        AddGrid(lstLines, rc, 8);
        break;
    default:
        // 0 and 5 (one picture), 18 and unknown values: no lines.
        break;
    }
    return lstLines;
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    // The frame is painted first so that the lines lie on top of it.
    QFrame::paintEvent(event);
    if (!m_bDrawLines)
        return;
    const QVector<QLine> lstLines = GetLines(m_nLayout, width(), height());
    if (lstLines.isEmpty())
        return;
    QPainter oPainter(this);
    oPainter.setRenderHint(QPainter::Antialiasing);
    oPainter.setPen(QPen(QBrush(Qt::black), 1, Qt::DotLine));
    oPainter.drawLines(lstLines);
}
