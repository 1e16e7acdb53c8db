/*
 * Polls the service for YUV 4:2:0 frames on a timer, converts them to RGB and paints them with an
 * optional zoom, motion grid and selection. updateVideo() hands each frame to ShowFrame(), which
 * stores it as m_oPicture for paintEvent(). The widget starts out stopped; StartGrab() and
 * StopGrab() switch the timer and m_bStopped together. A mouse drag narrows the source rectangle
 * in digital zoom or is reported by a signal in 3D zoom, and with both off a click toggles a grid
 * cell. Grid, painting and selection share m_rcDraw, the widget's area.
 */
#include "video_playwidget.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "video_playwidget", nLine, strText);
}

// BT.601 coefficients in 16-bit fixed point, built once for all instances.
struct ColourTables
{
    int crv[256];  // 1.596 * (V - 128)
    int cbu[256];  // 2.018 * (U - 128)
    int cgu[256];  // 0.391 * (U - 128)
    int cgv[256];  // 0.813 * (V - 128)
    int lum[256];  // 1.164 * (Y - 16)
    uchar clip[1024];

    ColourTables()
    {
        for (int i = 0; i < 256; ++i)
        {
            const int d = i - 128;
            crv[i] = 104597 * d;
            cbu[i] = 132201 * d;
            cgu[i] = 25675 * d;
            cgv[i] = 53279 * d;
            lum[i] = (i - 16) * 76309;
        }
        // Index 384 stands for colour value 0. The 384 entries below it clamp negative results to
        // 0, and those from 640 up clamp to 255.
        for (int i = 0; i < 1024; ++i)
            clip[i] = static_cast<uchar>(i < 384 ? 0 : (i < 640 ? i - 384 : 255));
    }
};

const ColourTables& Tables()
{
    static const ColourTables s_oTables;
    return s_oTables;
}

// Needs an arithmetic right shift for negative sums. The tables give values from -277 to 534, thus
// indices 107 to 918, inside the 1024 entries; larger coefficients need a new check. Y 126 with U
// and V 128 gives 110 * 76309 = 8393990, which shifts down to grey 128.
inline uchar Clip(const ColourTables& t, int nValue)
{
    return t.clip[384 + (nValue >> 16)];
}

// Chroma plane size for the data at hand; false when the data is too short.
bool ChromaLayout(qint64 nSrcSize, int nWidth, int nHeight, int& nCw, int& nCh)
{
    const qint64 nLuma = qint64(nWidth) * nHeight;
    // Odd sizes are tried with chroma rounded up, then rounded down. A 5 x 5 frame needs 25 + 2 *
    // 9 = 43 bytes for 3 x 3 planes; with 40 bytes it is read with 2 x 2 planes, which need 33.
    // Surplus bytes are ignored.
    nCw = (nWidth + 1) / 2;
    nCh = (nHeight + 1) / 2;
    if (nSrcSize >= nLuma + 2 * qint64(nCw) * nCh)
        return true;
    nCw = nWidth / 2;
    nCh = nHeight / 2;
    return nCw > 0 && nCh > 0 && nSrcSize >= nLuma + 2 * qint64(nCw) * nCh;
}

bool SizeInBounds(int nWidth, int nHeight)
{
    return nWidth > 0 && nHeight > 0 && nWidth <= VideoPlayWidget::kMaxSide && nHeight <= VideoPlayWidget::kMaxSide;
}

} // namespace

VideoPlayWidget::VideoPlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_pTimer(new QTimer(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // Lets presses and drags over the text reach this widget, which handles zoom and grid.
    m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pLabel->hide();
    pLayout->addWidget(m_pLabel);
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
    // Comes last, as it works on the timer. The timer itself runs only after StartGrab().
    Reset();
}

VideoPlayWidget::~VideoPlayWidget() = default;

// 0 marks a size out of bounds, which ShowFrame() uses as its test. Widening to 64 bits comes
// before the multiplication.
qint64 VideoPlayWidget::RgbSize(int nWidth, int nHeight)
{
    if (!SizeInBounds(nWidth, nHeight))
        return 0;
    return qint64(nWidth) * nHeight * 3;
}

bool VideoPlayWidget::ConvertYuv420(const uchar* pSrc, qint64 nSrcSize, int nWidth, int nHeight, uchar* pDst,
                                    qint64 nDstSize)
{
    if (!pSrc || !pDst || !SizeInBounds(nWidth, nHeight) || nDstSize < RgbSize(nWidth, nHeight))
        return false;
    int nCw = 0;
    int nCh = 0;
    if (!ChromaLayout(nSrcSize, nWidth, nHeight, nCw, nCh))
        return false;

    const ColourTables& t = Tables();
    // The planes lie back to back as Y, U, V without row padding.
    const uchar* pY = pSrc;
    const uchar* pU = pY + qint64(nWidth) * nHeight;
    const uchar* pV = pU + qint64(nCw) * nCh;
    uchar* pOut = pDst;
    for (int y = 0; y < nHeight; ++y)
    {
        // The clamp matters for chroma rounded down: with 5 rows and nCh 2, row 4 would ask for
        // chroma row 2 and gets row 1. The columns below need the same.
        const int nChromaRow = qMin(y / 2, nCh - 1);
        const uchar* pRowY = pY + qint64(y) * nWidth;
        const uchar* pRowU = pU + qint64(nChromaRow) * nCw;
        const uchar* pRowV = pV + qint64(nChromaRow) * nCw;
        for (int x = 0; x < nWidth; ++x)
        {
            const int nChromaCol = qMin(x / 2, nCw - 1);
            const int u = pRowU[nChromaCol];
            const int v = pRowV[nChromaCol];
            const int lum = t.lum[pRowY[x]];
            pOut[0] = Clip(t, lum + t.crv[v]);
            pOut[1] = Clip(t, lum - t.cgu[u] - t.cgv[v]);
            pOut[2] = Clip(t, lum + t.cbu[u]);
            // Rows are packed, 15 bytes for 5 pixels, so ShowFrame() must pass the stride to
            // QImage, which otherwise expects rows aligned to 4 bytes.
            pOut += 3;
        }
    }
    return true;
}

bool VideoPlayWidget::IsTimerActive() const
{
    return m_pTimer->isActive();
}

void VideoPlayWidget::FillBlack()
{
    // An existing picture keeps its size. The minimum of 1 x 1 is needed because a pixmap without
    // area stays null and cannot be filled.
    if (m_oPicture.isNull())
        m_oPicture = QPixmap(size().expandedTo(QSize(1, 1)));
    m_oPicture.fill(Qt::black);
}

void VideoPlayWidget::ClearSelection()
{
    m_bSelecting = false;
    m_rcSelect = QRectF();
}

void VideoPlayWidget::StartGrab()
{
    // A second call while running changes nothing, so it does not disturb a drag in progress.
    if (!m_bStopped)
        return;
    m_bStopped = false;
    m_ptRef[0] = QPointF();
    ClearSelection();
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

void VideoPlayWidget::StopGrab()
{
    if (m_bStopped)
        return;
    m_bStopped = true;
    FillBlack();
    m_pTimer->stop();
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<uchar>().swap(m_vecRgb);
    m_bHasFrame = false;
    update();
}

void VideoPlayWidget::Reset()
{
    StopGrab();
    // StopGrab() returns early when already stopped, so the picture is blackened here as well.
    FillBlack();
    m_fScale = 1.0;
    m_bDigitalZoom = false;
    m_b3DZoom = false;
    m_clrBackground = QColor(248, 248, 248);
    m_bStopped = true;
    // Must be set before RebuildGrid(), which divides this rectangle into cells.
    m_rcDraw = QRectF(0, 0, width(), height());
    for (QPointF& pt : m_ptRef)
        pt = QPointF();
    m_rcSelect = QRectF();
    m_rcZoomSource = QRectF();
    m_bSelecting = false;
    m_clrZoomFrame = QColor(255, 0, 0, 100);
    if (m_bGridShown)
        RebuildGrid();
    update();
}

bool VideoPlayWidget::ShowFrame(const CVideoData& oFrame)
{
    const qint64 nRgb = RgbSize(oFrame.nWidth, oFrame.nHeight);
    int nCw = 0;
    int nCh = 0;
    if (nRgb == 0 || !ChromaLayout(oFrame.data.size(), oFrame.nWidth, oFrame.nHeight, nCw, nCh))
    {
        const QSize oSize(oFrame.nWidth, oFrame.nHeight);
        // Logs a run of refused frames of one size once. An accepted frame resets the remembered
        // size, so a later refusal is logged again.
        if (oSize != m_oRefusedSize)
        {
            m_oRefusedSize = oSize;
            Log(3, __LINE__, QStringLiteral("Frame refused: %1 x %2 with %3 bytes")
                                 .arg(oFrame.nWidth)
                                 .arg(oFrame.nHeight)
                                 .arg(oFrame.data.size()));
        }
        m_bHasFrame = false;
        return false;
    }
    m_oRefusedSize = QSize();

    m_nWidth = oFrame.nWidth;
    m_nHeight = oFrame.nHeight;
    // The buffer only grows; a smaller frame uses its front part.
    if (static_cast<qint64>(m_vecRgb.size()) < nRgb)
        m_vecRgb.resize(static_cast<size_t>(nRgb));
    ConvertYuv420(reinterpret_cast<const uchar*>(oFrame.data.constData()), oFrame.data.size(), m_nWidth, m_nHeight,
                  m_vecRgb.data(), static_cast<qint64>(m_vecRgb.size()));
    // The buffer is reused for the next frame: the picture takes a copy.
    m_oPicture = QPixmap::fromImage(
        QImage(m_vecRgb.data(), m_nWidth, m_nHeight, m_nWidth * 3, QImage::Format_RGB888).copy());
    m_bHasFrame = true;
    // update() only schedules the repaint, so showVideo() is normally emitted before the new
    // picture is on screen.
    update();
    emit showVideo();
    return true;
}

void VideoPlayWidget::updateVideo()
{
    if (m_bStopped)
    {
        FillBlack();
        return;
    }
    CVideoData oFrame;
    const int nRet = CServiceManager::GetInstance()->AvGetVideoData(m_hWnd, oFrame);
    if (nRet == 0 && !oFrame.data.isEmpty() && ShowFrame(oFrame))
        return;
    // The last picture stays on screen when a tick brings no usable frame.
    m_bHasFrame = false;
    if (m_b3DZoom)
        update();
}

void VideoPlayWidget::OnSetDigitalZoom(bool bOn)
{
    m_bDigitalZoom = bOn;
    // Switching on changes no view yet: SourceRect() returns the whole picture until a drag has
    // set m_rcZoomSource.
    if (bOn)
        return;
    m_fScale = 1.0;
    m_ptRef[0] = QPointF();
    ClearSelection();
    m_rcZoomSource = QRectF();
    update();
}

void VideoPlayWidget::OnSet3DZoom(bool bOn)
{
    m_b3DZoom = bOn;
}

void VideoPlayWidget::SetText(const QString& strText)
{
    m_pLabel->setText(strText);
    m_pLabel->setVisible(!strText.isEmpty());
}

QString VideoPlayWidget::GetText() const
{
    return m_pLabel->text();
}

void VideoPlayWidget::SetGridShown(bool bShow)
{
    m_bGridShown = bShow;
    if (bShow)
        RebuildGrid();
    update();
}

void VideoPlayWidget::RebuildGrid()
{
    // Cells get whole-number sizes and the last row and column take up the remainder, ending 1
    // short of the edge so their outline stays visible. A width of 103 in 10 columns would give
    // cells of 10 and a last one from 90 to 102.
    const double fCellW = qRound(m_rcDraw.width() / kGridColumns);
    const double fCellH = qRound(m_rcDraw.height() / kGridRows);
    const double fLeft = m_rcDraw.left();
    const double fTop = m_rcDraw.top();
    m_vecGrid.resize(kGridRows * kGridColumns);
    for (int i = 0; i < kGridRows; ++i)
    {
        const double fY1 = fTop + i * fCellH;
        const double fY2 = (i == kGridRows - 1) ? m_rcDraw.bottom() - 1 : fTop + (i + 1) * fCellH;
        for (int j = 0; j < kGridColumns; ++j)
        {
            const double fX1 = fLeft + j * fCellW;
            const double fX2 = (j == kGridColumns - 1) ? m_rcDraw.right() - 1 : fLeft + (j + 1) * fCellW;
            m_vecGrid[i * kGridColumns + j] = QRectF(QPointF(fX1, fY1), QPointF(fX2, fY2));
        }
    }
}

QRectF VideoPlayWidget::GetGridCell(int nRow, int nColumn) const
{
    // Gives an empty rectangle for a cell outside the grid or before the grid is built; it
    // contains no point, so a click cannot hit it.
    if (nRow < 0 || nRow >= kGridRows || nColumn < 0 || nColumn >= kGridColumns
        || m_vecGrid.size() != kGridRows * kGridColumns)
        return QRectF();
    return m_vecGrid.at(nRow * kGridColumns + nColumn);
}

void VideoPlayWidget::SetMotionCells(const MotionMatrix& oCells)
{
    // Does not emit setMotionDetectMacro(); that signal reports clicks only.
    m_oCells = oCells;
    update();
}

QRectF VideoPlayWidget::SourceRect() const
{
    if (m_bDigitalZoom && m_rcZoomSource.isValid())
        return m_rcZoomSource;
    return QRectF(0, 0, m_oPicture.width(), m_oPicture.height());
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rcDraw = QRectF(0, 0, width(), height());
    if (m_bGridShown)
        RebuildGrid();
}

void VideoPlayWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter oPainter(this);
    oPainter.fillRect(rect(), m_clrBackground);
    // Stretches the source to the whole widget without keeping its aspect ratio. Grid and
    // selection are painted afterwards so they lie on top.
    if (!m_oPicture.isNull())
        oPainter.drawPixmap(m_rcDraw, m_oPicture, SourceRect());
    if (m_bGridShown && m_vecGrid.size() == kGridRows * kGridColumns)
    {
        oPainter.setPen(QColor(255, 255, 255, 120));
        for (int i = 0; i < kGridRows; ++i)
        {
            for (int j = 0; j < kGridColumns; ++j)
            {
                const QRectF& rc = m_vecGrid.at(i * kGridColumns + j);
                if (m_oCells[i][j] != 0)
                    oPainter.fillRect(rc, m_clrZoomFrame);
                oPainter.drawRect(rc);
            }
        }
    }
    if (m_bSelecting && m_rcSelect.isValid())
    {
        // Built from the three colour parts alone, so the outline is opaque around the translucent
        // fill.
        oPainter.setPen(QColor(m_clrZoomFrame.red(), m_clrZoomFrame.green(), m_clrZoomFrame.blue()));
        oPainter.fillRect(m_rcSelect, m_clrZoomFrame);
        oPainter.drawRect(m_rcSelect);
    }
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler ignores the event, so it also travels on to the parent widget.
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Either zoom mode takes the press before the grid does.
    if (m_bDigitalZoom || m_b3DZoom)
    {
        m_bSelecting = true;
        m_ptRef[0] = event->localPos();
        m_ptRef[1] = event->localPos();
        m_rcSelect = QRectF();
        return;
    }
    if (!m_bGridShown)
        return;
    for (int i = 0; i < kGridRows; ++i)
    {
        for (int j = 0; j < kGridColumns; ++j)
        {
            // Neighbouring cells share an edge and contains() counts edges as inside; returning at
            // the first hit keeps such a click from toggling two cells.
            if (GetGridCell(i, j).contains(event->localPos()))
            {
                m_oCells[i][j] = m_oCells[i][j] ? 0 : 1;
                update();
                emit setMotionDetectMacro();
                return;
            }
        }
    }
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_bSelecting)
        return;
    m_ptRef[1] = event->localPos();
    // normalized() allows dragging in any direction, and the intersection keeps the frame inside
    // the widget.
    m_rcSelect = QRectF(m_ptRef[0], m_ptRef[1]).normalized().intersected(m_rcDraw);
    update();
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!m_bSelecting || event->button() != Qt::LeftButton)
        return;
    m_ptRef[1] = event->localPos();
    const QRectF rcSel = QRectF(m_ptRef[0], m_ptRef[1]).normalized().intersected(m_rcDraw);
    if (m_b3DZoom)
    {
        // Passes the unclipped start and end points in drag order, so the receiver can tell the
        // direction. A plain click is reported too.
        emit do3DZoomSignal(m_ptRef[0].toPoint(), m_ptRef[1].toPoint());
    }
    else if (m_bDigitalZoom && rcSel.width() >= 4 && rcSel.height() >= 4 && m_rcDraw.width() > 0
             && m_rcDraw.height() > 0 && !m_oPicture.isNull())
    {
        // Map the selection into the part of the frame shown now.
        const QRectF rcSrc = SourceRect();
        // Zooms build on each other. With a 1920 x 1080 picture in a 960 x 540 widget both factors
        // are 2, and a selection of 480 x 270 at (240, 135) maps to 960 x 540 at (480, 270), scale
        // 2. The same drag again has factor 1 and gives 480 x 270 at (720, 405), scale 4.
        const double fSx = rcSrc.width() / m_rcDraw.width();
        const double fSy = rcSrc.height() / m_rcDraw.height();
        m_rcZoomSource = QRectF(rcSrc.left() + (rcSel.left() - m_rcDraw.left()) * fSx,
                                rcSrc.top() + (rcSel.top() - m_rcDraw.top()) * fSy, rcSel.width() * fSx,
                                rcSel.height() * fSy);
        m_fScale = m_oPicture.width() / m_rcZoomSource.width();
    }
    // Also ends drags under 4 units in width or height, which leave the zoom unchanged.
    ClearSelection();
    update();
}
