/*
 * Holds the data of one wall and converts points and rectangles between three scales: wall
 * positions with a fixed number of units per screen, the pixels drawn in the widget, and the
 * pixels of the wall's output. SetWallInfo has to run first, as it sets the position range and the
 * output size that the conversions depend on. Walls with their own column widths and row heights
 * are converted column by column and row by row, others by one factor per axis. Each resize, zoom
 * steps included, fits the panes to the new draw area.
 */
#include "wall_scene.h"
#include "wall_scene_p.h"

#include "wall_basemappane.h"
#include "wall_customscreen.h"
#include "wall_screen.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStringList>

#include <climits>
#include <cmath>

namespace {

const qint64 POS_PER_SCREEN = WALL_POS_UNITS;   // per screen column and row

// Nearest integer, halves away from zero; non-finite values give 0.
qint64 RoundAway(double d)
{
    if (!std::isfinite(d))
        return 0;
    // llround has no defined result for values outside its integer type, so the value is capped
    // first; at 1e15 a double still holds whole numbers exactly.
    const double dLimit = 1e15;
    return std::llround(qBound(-dLimit, d, dLimit));
}

// Truncated toward zero into 32 bits; out-of-range values are capped.
qint32 TruncPos(double d)
{
    if (!std::isfinite(d))
        return 0;
    // Converting a double that does not fit into 32 bits is undefined in C++, so the cap has to
    // come before the cast.
    return qint32(qBound(double(INT_MIN), d, double(INT_MAX)));
}

} // namespace

using namespace wall_scene_p;

// Reads the size from text such as "1920x1080": any single non-digit character may separate the
// two numbers. Two separators in a row give an empty second part and thus height 0. The outputs
// are written even when the result is false.
bool wall_scene_p::CustomScreenSize(const CVideoWallInfo& oWall, int& nWidth, int& nHeight)
{
    static const QRegularExpression reNonDigit(QStringLiteral("[^0-9]"));
    const std::string& strText = oWall.strCustomFmt.empty() ? oWall.stCustom.strFormat : oWall.strCustomFmt;
    const QStringList lstPart = QString::fromStdString(strText).split(reNonDigit);
    nWidth = lstPart.value(0).toInt();
    nHeight = lstPart.value(1).toInt();
    return nWidth > 0 && nHeight > 0;
}

WallScene::WallScene(bool bLoadScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_bLoadScene(bLoadScene)
{
    // An empty form.
    setObjectName(QStringLiteral("WallScene"));
    resize(492, 361);
    setWindowTitle(QString());
    setAcceptDrops(true);
    setAutoFillBackground(true);

    connect(this, &WallScene::sig_SelectScreen, this, &WallScene::OnDrawRelatedWnds);
    // Sequence notices travel by value to the GUI thread.
    qRegisterMetaType<CEventBean>("CEventBean");
    // A queued call runs later from the event loop of the scene's thread, so the notice may be
    // emitted from another thread; the argument types must be registered for that.
    connect(this, &WallScene::sig_UpdateBindInfo, this, &WallScene::UpdateBindInfo, Qt::QueuedConnection);
    connect(this, &WallScene::sig_WallUpdate, this, &WallScene::OnUpdateWall, Qt::QueuedConnection);
    qRegisterMetaType<WallLedNotice>("WallLedNotice");
    connect(this, &WallScene::sig_LedNotice, this, &WallScene::OnLedNotice, Qt::QueuedConnection);
    SetUpOps();

    // The preview frame of the coordinates dialog, shown only while it runs.
    m_pPreview = new WallCustomScreen(this);
    m_pPreview->hide();
    // resizeEvent uses this pane directly, so it must exist before the first resize event. The
    // resize() above sends none yet, because a hidden widget gets its event when it is shown.
    CreateBaseMapPane();

    // Attached last, since notices may come in from here on and need the connections and panes
    // made above. A failure is logged and the scene goes on without notices.
    if (CServiceManager* pSvc = CServiceManager::GetInstance()) {
        const int nRet = pSvc->AttachServiceEvent(this, EVENT_GROUP_WALL);
        if (nRet != 0)
            Log(4, __LINE__, QStringLiteral("Failed to attach wall notices (%1)").arg(nRet));
    }
}

WallScene::~WallScene()
{
    // No notice may arrive while the panes go.
    if (CServiceManager* pSvc = CServiceManager::GetInstance())
        pSvc->DetachServiceEvent(this, EVENT_GROUP_WALL);
    ClearAllPanes();
    delete m_pPreview;
    m_pPreview = nullptr;
    delete m_pBackground;
    m_pBackground = nullptr;
}

void WallScene::SetSceneMode(int nMode)
{
    m_nSceneMode = nMode;
}

void WallScene::SetKvmMode(bool bKvm)
{
    m_bKvmMode = bKvm;
}

// Takes copies of the wall and its capability, so the limits changed here do not reach the
// caller's objects. The wall must be stored before CalcRealSize, which reads the stored copy.
void WallScene::SetWallInfo(CVideoWallInfo& oWall, CRXCCapability& oCap)
{
    m_oBuildReads.Clear();
    m_lMaxXPos = qint64(oWall.nColumns) * POS_PER_SCREEN;
    m_lMaxYPos = qint64(oWall.nRows) * POS_PER_SCREEN;

    m_oWallInfo = oWall;
    m_oCapability = oCap;
    CalcRealSize();

    if (m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC)
        m_oCapability.nMaxWnd = m_oCapability.nWndPerScreen * int(m_oWallInfo.mapBind.size());
    else
        m_nShowType = 0;    // LEDs and pictures are edited on RXC walls only

    m_lstCell.clear();
    const int nCols = m_oWallInfo.nColumns;
    for (int i = 0; i < m_oWallInfo.nRows; ++i) {
        for (int j = 0; j < nCols; ++j) {
            WallCell oCell;
            // Bindings are keyed row by row, starting at 1: with 3 columns, row 1 and column 2
            // (both from 0) give 1 * 3 + 2 + 1 = 6. A cell without an entry keeps its default
            // channel.
            const auto it = m_oWallInfo.mapBind.find(qint64(i) * nCols + j + 1);
            if (it != m_oWallInfo.mapBind.end())
                oCell.lBindChnId = it->second.lChnId;
            oCell.oPosRect = QRectF(QPointF(j * POS_PER_SCREEN, i * POS_PER_SCREEN),
                                    QPointF((j + 1) * POS_PER_SCREEN, (i + 1) * POS_PER_SCREEN));
            m_lstCell.append(oCell);
        }
    }

    DrawBackground();
}

// True means that both lists reach at least the column and row counts. The conversions rely on
// this when they index the lists without a further check; longer lists are accepted and the
// surplus is ignored.
bool WallScene::HasOwnSizes() const
{
    const CVideoWallInfo& w = m_oWallInfo;
    return w.nSizeSet != 0 && w.nColumns > 0 && w.nRows > 0 && w.lstColWidth.size() >= w.nColumns
           && w.lstRowHeight.size() >= w.nRows;
}

// The output size is the sum of the wall's own sizes, or the format's size times the grid: 1920 x
// 1080 on 4 columns and 2 rows gives 7680 x 2160.
void WallScene::CalcRealSize()
{
    const CVideoWallInfo& w = m_oWallInfo;
    qint64 lWidth = 0;
    qint64 lHeight = 0;
    if (HasOwnSizes()) {
        for (int k = 0; k < w.nColumns; ++k)
            lWidth += w.lstColWidth.at(k);
        for (int k = 0; k < w.nRows; ++k)
            lHeight += w.lstRowHeight.at(k);
    } else {
        int nW = 0;
        int nH = 0;
        if (w.nVideoFmt == VIDEO_FMT_CUSTOM) {
            CustomScreenSize(w, nW, nH);
        } else if (CCommonUtil::GetRealPixel(w.nVideoFmt, nW, nH) == 0) {
            // Unknown format: no output size rather than the previous wall's.
            Log(4, __LINE__, QStringLiteral("Unknown output format %1 of wall %2").arg(w.nVideoFmt).arg(w.lWallId));
            m_nRealWidth = 0;
            m_nRealHeight = 0;
            return;
        }
        lWidth = qint64(nW) * qMax(0, w.nColumns);
        lHeight = qint64(nH) * qMax(0, w.nRows);
    }
    // The sums are kept in 64 bits so that an overflow shows here, before the cast to int. A size
    // of 0 then makes CalcDrawArea return an empty area.
    if (lWidth < 0 || lWidth > INT_MAX || lHeight < 0 || lHeight > INT_MAX) {
        Log(3, __LINE__, QStringLiteral("Invalid output size %1 x %2 of wall %3").arg(lWidth).arg(lHeight).arg(w.lWallId));
        lWidth = 0;
        lHeight = 0;
    }
    m_nRealWidth = int(lWidth);
    m_nRealHeight = int(lHeight);
}

void WallScene::CalcDrawArea(int& lWidth, int& lHeight) const
{
    const int nW = width();
    const int nH = height();
    // In this mode the whole widget is used, whatever the wall's proportions, and even when no
    // wall size is known.
    if (m_bCheckBoxMode) {
        lWidth = nW;
        lHeight = nH;
        return;
    }
    lWidth = 0;
    lHeight = 0;
    const qint64 lCols = m_oWallInfo.nColumns;
    const qint64 lRows = m_oWallInfo.nRows;
    const qint64 lRealW = m_nRealWidth;
    const qint64 lRealH = m_nRealHeight;
    if (lCols <= 0 || lRows <= 0 || lRealW <= 0 || lRealH <= 0)
        return;
    // Compares the two height-to-width ratios by cross multiplication, which avoids a division.
    // For an output of 7680 x 2160 in a widget of 1000 x 800, 6144000 > 2160000 picks the full
    // width.
    if (qint64(nH) * lRealW > qint64(nW) * lRealH) {
        // Taller than the wall: full width, margin below.
        lWidth = nW;
        // The height comes from the width rounded down to whole pixels per column: with 4 columns,
        // a width of 1003 counts as 1000, and 1000 * 2160 / 7680 gives 281.
        lHeight = int((nW / lCols) * lCols * lRealH / lRealW);
    } else {
        lWidth = int((nH / lRows) * lRows * lRealW / lRealH);
        lHeight = nH;
    }
}

int WallScene::GetDrawWidth() const
{
    int lWidth = 0;
    int lHeight = 0;
    CalcDrawArea(lWidth, lHeight);
    return lWidth;
}

int WallScene::GetDrawHeight() const
{
    int lWidth = 0;
    int lHeight = 0;
    CalcDrawArea(lWidth, lHeight);
    return lHeight;
}

// Maps a position on one axis to a widget pixel. With own sizes, full columns before the position
// are summed and the column it falls in adds its share; otherwise one factor serves the whole
// axis.
double WallScene::PosToScreen(double dPos, bool bX) const
{
    const qint64 lMax = bX ? m_lMaxXPos : m_lMaxYPos;
    if (lMax == 0) {
        Log(3, __LINE__, bX ? QStringLiteral("0 == m_lMaxXPos") : QStringLiteral("0 == m_lMaxYPos"));
        return 0;
    }
    int lWidth = 0;
    int lHeight = 0;
    CalcDrawArea(lWidth, lHeight);
    const double dExtent = bX ? lWidth : lHeight;

    const CVideoWallInfo& w = m_oWallInfo;
    // A single screen has nothing to weigh against, so the plain factor below gives the same
    // scale.
    if (HasOwnSizes() && !(w.nColumns == 1 && w.nRows == 1)) {
        const QList<int>& lstSize = bX ? w.lstColWidth : w.lstRowHeight;
        const int nCount = bX ? w.nColumns : w.nRows;
        const qint64 lRef = bX ? w.szScreen.width() : w.szScreen.height();
        qint64 lPos = RoundAway(dPos);
        if (lPos < 0)
            lPos = 0;
        // a is the number of whole screens before the position and b the rest within screen a.
        // Both need lPos >= 0, hence the cap above.
        const qint64 a = lPos / POS_PER_SCREEN;
        const qint64 b = lPos % POS_PER_SCREEN;
        // u(k): the column in reference-screen units (the pixel width itself
        // when no reference size is known).
        qint64 lBefore = 0;
        qint64 lPart = 0;
        qint64 lTotal = 0;
        for (int k = 0; k < nCount; ++k) {
            // Example without a reference size: widths 1920 and 960, a position halfway into the
            // second column and an extent of 600 give 600 * (1920 + 480) / 2880 = 500.
            const qint64 u = lRef > 0 ? qint64(lstSize.at(k)) * POS_PER_SCREEN / lRef : lstSize.at(k);
            if (k < a)
                lBefore += u;
            else if (k == a)
                lPart = u * b / POS_PER_SCREEN;
            lTotal += u;
        }
        if (lTotal == 0) {
            Log(3, __LINE__, bX ? QStringLiteral("0 == sum of column widths") : QStringLiteral("0 == sum of row heights"));
            return 0;
        }
        // Positions at or past the far side stop at the edge of the draw area; the plain factor
        // below has no such cap.
        if (a >= nCount)
            return dExtent;
        return dExtent * double(lBefore + lPart) / double(lTotal);
    }
    return dExtent * dPos / double(lMax);
}

// Inverse of PosToScreen. With widths 1920 and 960 drawn over 600 pixels, the columns take 400 and
// 200; pixel 500 lies 100 into the second, which is one and a half screens.
double WallScene::ScreenToPos(double dPix, bool bX) const
{
    int lWidth = 0;
    int lHeight = 0;
    CalcDrawArea(lWidth, lHeight);
    const int nExtent = bX ? lWidth : lHeight;
    if (nExtent == 0) {
        Log(3, __LINE__, bX ? QStringLiteral("0 == lWidth") : QStringLiteral("0 == lHeight"));
        return 0;
    }
    const qint64 lMax = bX ? m_lMaxXPos : m_lMaxYPos;

    const CVideoWallInfo& w = m_oWallInfo;
    const int nCount = bX ? w.nColumns : w.nRows;
    if (HasOwnSizes() && nCount > 1) {
        const QList<int>& lstSize = bX ? w.lstColWidth : w.lstRowHeight;
        qint64 lSum = 0;
        for (int k = 0; k < nCount; ++k)
            lSum += lstSize.at(k);
        if (lSum == 0) {
            Log(3, __LINE__, bX ? QStringLiteral("0 == sum of column widths") : QStringLiteral("0 == sum of row heights"));
            return 0;
        }
        // Drawn size of column k: w(k). The column of the pixel: how many
        // columns end before it, at most the last one.
        int c = 0;
        double dEnd = 0;
        for (int k = 0; k < nCount; ++k) {
            dEnd += double(qint64(lstSize.at(k)) * nExtent) / double(lSum);
            // The one-pixel allowance keeps a pixel just past a border in the column before it:
            // with a border at 400, pixel 401 still counts to the first column and comes out
            // slightly above one screen.
            if (dPix - 1 > dEnd)
                ++c;
        }
        // A pixel beyond the last column has passed all the ends, so the index would be one too
        // high for the list.
        if (c > nCount - 1)
            c = nCount - 1;
        double dBefore = 0;
        for (int k = 0; k < c; ++k)
            dBefore += double(qint64(lstSize.at(k)) * nExtent) / double(lSum);
        const double dColumn = double(qint64(lstSize.at(c)) * nExtent) / double(lSum);
        // A column drawn less than one pixel wide gives no offset, which also avoids a division by
        // zero.
        const double dWithin = qint64(dColumn) == 0 ? 0.0 : (dPix - dBefore) * double(POS_PER_SCREEN) / dColumn;
        const double dResult = double(c) * double(POS_PER_SCREEN) + dWithin;
        const double dFar = double(nCount) * double(POS_PER_SCREEN);
        return dResult > dFar ? dFar : dResult;
    }
    return double(lMax) * dPix / double(nExtent);
}

double WallScene::PosToScreenX(double dPos) const
{
    return PosToScreen(dPos, true);
}

double WallScene::PosToScreenY(double dPos) const
{
    return PosToScreen(dPos, false);
}

double WallScene::ScreenToPosX(double dX) const
{
    return ScreenToPos(dX, true);
}

double WallScene::ScreenToPosY(double dY) const
{
    return ScreenToPos(dY, false);
}

QPointF WallScene::PosToScreenPt(const QPointF& pt) const
{
    return QPointF(PosToScreenX(pt.x()), PosToScreenY(pt.y()));
}

QPointF WallScene::ScreenToPosPt(const QPointF& pt) const
{
    return QPointF(ScreenToPosX(pt.x()), ScreenToPosY(pt.y()));
}

QRectF WallScene::PosToScreenRect(const QRectF& rc) const
{
    // Both corners are converted on their own, because with own sizes a width has no fixed scale:
    // it depends on which columns the rectangle covers.
    return QRectF(PosToScreenPt(rc.topLeft()), PosToScreenPt(rc.bottomRight()));
}

QRectF WallScene::ScreenToPosRect(const QRectF& rc) const
{
    return QRectF(ScreenToPosPt(rc.topLeft()), ScreenToPosPt(rc.bottomRight()));
}

void WallScene::OnScreen2PosX(const int& nX, qint32& lPos)
{
    lPos = TruncPos(ScreenToPosX(nX));
}

void WallScene::OnScreen2PosY(const int& nY, qint32& lPos)
{
    lPos = TruncPos(ScreenToPosY(nY));
}

void WallScene::OnPos2Screen(const QRectF& oPos, QRectF& oScreen)
{
    oScreen = PosToScreenRect(oPos);
}

// Maps a position on one axis to an output pixel; callers must have checked HasOwnSizes, as the
// lists are indexed directly.
double WallScene::PosToPixelEdge(double dPos, bool bX) const
{
    const CVideoWallInfo& w = m_oWallInfo;
    const QList<int>& lstSize = bX ? w.lstColWidth : w.lstRowHeight;
    const int nCount = bX ? w.nColumns : w.nRows;
    const qint64 lPos = RoundAway(dPos);
    const qint64 a = lPos / POS_PER_SCREEN;
    const qint64 r = lPos % POS_PER_SCREEN;
    // In the first column, and left of or above the wall, the unrounded position is scaled by the
    // first size, so a negative position stays negative.
    if (a <= 0)
        return dPos * double(lstSize.at(0)) / double(POS_PER_SCREEN);
    qint64 lBefore = 0;
    for (int k = 0; k < nCount && k < a; ++k)
        lBefore += lstSize.at(k);
    if (a >= nCount)
        return double(lBefore);     // the far side: all columns
    const qint64 lSize = lstSize.at(int(a));
    // Integer division drops the fraction for columns after the first, while rows keep it: halfway
    // into a second size of 541 after 1080 gives 1350 across and 1350.5 down.
    if (bX)
        return double(lBefore + r * lSize / POS_PER_SCREEN);   // whole pixels
    return double(lBefore) + double(r * lSize) / double(POS_PER_SCREEN);
}

void WallScene::OnPos2Pixel(const QRectF& oPos, QRectF& oPixel)
{
    // On this return oPixel keeps its old value, so a caller has to set it beforehand if it wants
    // a known result.
    if (m_lMaxXPos == 0 || m_lMaxYPos == 0) {
        Log(4, __LINE__, QStringLiteral("Invalid param, max x or y is zero"));
        return;
    }
    QRectF oRect;
    if (HasOwnSizes()) {
        oRect.setLeft(PosToPixelEdge(oPos.left(), true));
        oRect.setRight(PosToPixelEdge(oPos.right(), true));
        oRect.setTop(PosToPixelEdge(oPos.top(), false));
        oRect.setBottom(PosToPixelEdge(oPos.bottom(), false));
    } else {
        const double dMaxX = double(m_lMaxXPos);
        const double dMaxY = double(m_lMaxYPos);
        oRect.setLeft(oPos.left() * m_nRealWidth / dMaxX);
        oRect.setRight(oPos.right() * m_nRealWidth / dMaxX);
        oRect.setTop(oPos.top() * m_nRealHeight / dMaxY);
        oRect.setBottom(oPos.bottom() * m_nRealHeight / dMaxY);
    }
    oPixel = oRect;
}

double WallScene::PixelToPosEdge(double dPix, bool bX) const
{
    const CVideoWallInfo& w = m_oWallInfo;
    const QList<int>& lstSize = bX ? w.lstColWidth : w.lstRowHeight;
    const int nCount = bX ? w.nColumns : w.nRows;
    // The column of the edge: how many columns end before it, at most the last.
    int i = 0;
    qint64 lEnd = 0;
    for (int k = 0; k < nCount; ++k) {
        lEnd += lstSize.at(k);
        // An edge exactly on a border stays in the column that ends there. With a first width of
        // 1920, pixel 1920 gives one full screen, the same position as the start of the next
        // column.
        if (dPix > double(lEnd))
            ++i;
    }
    if (i > nCount - 1)
        i = nCount - 1;
    qint64 lBefore = 0;
    for (int k = 0; k < i; ++k)
        lBefore += lstSize.at(k);
    const int nSize = lstSize.at(i);
    const double dWithin = nSize == 0 ? 0.0 : (dPix - double(lBefore)) * double(POS_PER_SCREEN) / double(nSize);
    return double(i) * double(POS_PER_SCREEN) + dWithin;
}

void WallScene::OnPixel2Pos(const QRectF& oPixel, QRectF& oPos)
{
    // The output size is the divisor further down. On this return oPos is left as it was.
    if (m_nRealWidth == 0 || m_nRealHeight == 0) {
        Log(4, __LINE__, QStringLiteral("Invalid param, real width or height is zero"));
        return;
    }
    double dLeft = 0;
    double dRight = 0;
    double dTop = 0;
    double dBottom = 0;
    if (HasOwnSizes()) {
        dLeft = PixelToPosEdge(oPixel.left(), true);
        dRight = PixelToPosEdge(oPixel.right(), true);
        dTop = PixelToPosEdge(oPixel.top(), false);
        dBottom = PixelToPosEdge(oPixel.bottom(), false);
    } else {
        dLeft = oPixel.left() * double(m_lMaxXPos) / m_nRealWidth;
        dRight = oPixel.right() * double(m_lMaxXPos) / m_nRealWidth;
        dTop = oPixel.top() * double(m_lMaxYPos) / m_nRealHeight;
        dBottom = oPixel.bottom() * double(m_lMaxYPos) / m_nRealHeight;
    }
    // Keep it on the wall.
    if (dLeft < 0)
        dLeft = 0;
    if (dTop < 0)
        dTop = 0;
    if (dRight > double(m_lMaxXPos))
        dRight = double(m_lMaxXPos);
    if (dBottom > double(m_lMaxYPos))
        dBottom = double(m_lMaxYPos);
    oPos = QRectF(QPointF(dLeft, dTop), QPointF(dRight, dBottom));
}

void WallScene::OnCalRealPointSize(qint32 nSize, double& dSize)
{
    dSize = 0;
    // Scales a size in output pixels to the drawn height: 100 on an output 2160 high, drawn 281
    // high, gives about 13. Without an output size the result stays 0.
    if (m_nRealHeight != 0)
        dSize = double(qint64(nSize) * GetDrawHeight()) / double(m_nRealHeight);
}

// Sets the pane's minimum to the capability's smallest window, scaled from output to widget
// pixels. An early return leaves the pane's earlier minimum in place.
void WallScene::SetPaneMinSize(QWidget* pPane)
{
    if (!pPane)
        return;
    const qint64 lMinW = m_oCapability.nMinWndWidth;
    const qint64 lMinH = m_oCapability.nMinWndHeight;
    if (lMinW * lMinH == 0)
        return;
    int nW = 0;
    int nH = 0;
    // The return value alone matters here, as a test for a known format; the sizes are not used.
    if (CCommonUtil::GetRealPixel(m_oWallInfo.nVideoFmt, nW, nH) == 0)
        return;
    if (m_nRealWidth <= 0 || m_nRealHeight <= 0)
        return;
    int lWidth = 0;
    int lHeight = 0;
    CalcDrawArea(lWidth, lHeight);
    // For example, a minimum of 480 on an output 7680 wide, drawn 1000 wide, gives 1000 * 480 /
    // 7680 = 62 pixels.
    pPane->setMinimumWidth(qMax(0, int(qint64(lWidth) * lMinW / m_nRealWidth)));
    pPane->setMinimumHeight(qMax(0, int(qint64(lHeight) * lMinH / m_nRealHeight)));
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        // A widget cannot be made smaller than its minimum, so the minimum for the new draw area
        // has to be set before the geometry; otherwise the old one could hold the pane too large.
        SetPaneMinSize(pScreen);
        pScreen->UpdateGeometry();
    }
    m_pBaseMapPane->UpdateGeometry();
    UpdateLedLayouts();
    DrawBackground();
    WaitTaskWidget::resizeEvent(event);
}

void WallScene::SetBaseSize(int nWidth, int nHeight)
{
    // This just stores the size; ResetSize applies it, and both zoom steps do nothing until it is
    // positive.
    m_oBaseSize = QSize(nWidth, nHeight);
}

void WallScene::ResetSize()
{
    if (m_oBaseSize.width() <= 0 || m_oBaseSize.height() <= 0)
        return;     // no base size given yet
    setFixedSize(m_oBaseSize);
}

// Grows the widget by a fifth, up to about six times the base size. The fixed size keeps a layout
// from stretching it, and the change of size brings the panes along through resizeEvent.
void WallScene::on_enLargeBtn_clicked()
{
    const qint64 lW0 = m_oBaseSize.width();
    const qint64 lH0 = m_oBaseSize.height();
    if (lW0 <= 0 || lH0 <= 0)
        return;
    const int nW = width();
    const int nH = height();
    if (nW > 6 * lW0 && nH > 6 * lH0)
        return;
    const int nW1 = int(nW * 1.2);
    const int nH1 = int(nH * 1.2);
    // The step is taken if at least one side stays below the limit. With a base of 500 x 300, 2400
    // x 1440 grows to 2880 x 1728, but 2600 x 1560 would reach 3120 x 1872 and stays as it is.
    if (nW1 < 6 * lW0 || nH1 < 6 * lH0)
        setFixedSize(nW1, nH1);
    else
        setFixedSize(nW, nH);
}

// Shrinks the widget by the factor 1.1 and never leaves both sides below the base size. Steps in
// and out do not cancel: a width of 500 grows to 600 and then shrinks to 545.
void WallScene::on_narrowBtn_clicked()
{
    const int nW0 = m_oBaseSize.width();
    const int nH0 = m_oBaseSize.height();
    if (nW0 <= 0 || nH0 <= 0)
        return;
    const int nW = width();
    const int nH = height();
    if (nW <= nW0 || nH <= nH0) {
        setFixedSize(nW0, nH0);
        return;
    }
    const int nW1 = int(nW / 1.1);
    const int nH1 = int(nH / 1.1);
    // With a base of 500 x 300, 540 x 324 would become 490 x 294, so the base size is set instead.
    if (nW1 > nW0 || nH1 > nH0)
        setFixedSize(nW1, nH1);
    else
        setFixedSize(nW0, nH0);
}
