#pragma once
// A drawing surface that grabs the decoded frames of a pane's window from the
// service library instead of letting the library draw: every 40 ms it fetches
// the current YUV 4:2:0 frame, converts it to 24-bit RGB and repaints. It also
// keeps the state of digital zoom, drag-rectangle (3D) zoom and a 22 x 18
// motion-detection grid.
//
// The RGB buffer is sized from the frames themselves; frames whose data is too
// short for their size, or whose size is out of bounds, are refused.

#include "svc/video/beans_video.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QTimer;

class VideoPlayWidget : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kGridColumns = 22,
        kGridRows = 18,
        kTickMs = 40,
        kMaxSide = 8192 // larger frames are refused
    };
    typedef std::array<std::array<int, kGridColumns>, kGridRows> MotionMatrix;

    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    // The pane window whose frames are grabbed.
    void SetVideoHwnd(N_HWND hWnd) { m_hWnd = hWnd; }
    N_HWND GetVideoHwnd() const { return m_hWnd; }

    void StartGrab();
    void StopGrab();
    bool IsStopped() const { return m_bStopped; }
    bool IsTimerActive() const;
    void Reset();

    // Takes one frame as if the library had delivered it: false (and no
    // frame) when the frame is refused.
    bool ShowFrame(const CVideoData& oFrame);
    bool HasFrame() const { return m_bHasFrame; }
    QSize GetFrameSize() const { return QSize(m_nWidth, m_nHeight); }
    qint64 GetBufferSize() const { return static_cast<qint64>(m_vecRgb.size()); }
    const QPixmap& GetPicture() const { return m_oPicture; }

    void SetText(const QString& strText);
    QString GetText() const;

    bool IsDigitalZoom() const { return m_bDigitalZoom; }
    bool Is3DZoom() const { return m_b3DZoom; }
    double GetScale() const { return m_fScale; }
    QRectF GetDrawRect() const { return m_rcDraw; }
    QRectF GetSelectRect() const { return m_rcSelect; }
    QColor GetBackgroundColor() const { return m_clrBackground; }
    QColor GetZoomFrameColor() const { return m_clrZoomFrame; }

    void SetGridShown(bool bShow);
    bool IsGridShown() const { return m_bGridShown; }
    QRectF GetGridCell(int nRow, int nColumn) const;
    void SetMotionCells(const MotionMatrix& oCells);
    const MotionMatrix& GetMotionCells() const { return m_oCells; }

    // Planar YUV 4:2:0 (Y, then U, then V) to RGB888, rows of nWidth * 3
    // bytes. Odd sizes take chroma planes of (n + 1) / 2 samples per line and
    // row, or n / 2 when the data holds only those. False, with nothing
    // written, when a size is out of bounds or either buffer is too short.
    static bool ConvertYuv420(const uchar* pSrc, qint64 nSrcSize, int nWidth, int nHeight, uchar* pDst,
                              qint64 nDstSize);
    static qint64 RgbSize(int nWidth, int nHeight);

signals:
    void showVideo();
    void setMotionDetectMacro();
    void do3DZoomSignal(QPoint startPos, QPoint stopPos);

public slots:
    void updateVideo();
    void OnSetDigitalZoom(bool bOn);
    void OnSet3DZoom(bool bOn);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FillBlack();
    void ClearSelection();
    void RebuildGrid();
    // The part of the frame shown in the drawing rectangle.
    QRectF SourceRect() const;

    N_HWND m_hWnd = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uchar> m_vecRgb;
    QPixmap m_oPicture;
    QLabel* m_pLabel = nullptr;
    QColor m_clrBackground;
    QColor m_clrZoomFrame;
    QTimer* m_pTimer = nullptr;

    QRectF m_rcDraw;
    QRectF m_rcSelect;
    QPointF m_ptRef[4];
    double m_fScale = 1.0;
    QRectF m_rcZoomSource; // frame pixels shown while digital zoom is on
    bool m_bSelecting = false;
    bool m_bStopped = true;
    bool m_bDigitalZoom = false;
    bool m_b3DZoom = false;
    bool m_bGridShown = false;
    bool m_bHasFrame = false;
    QSize m_oRefusedSize; // the last refused frame size, logged once

    QVector<QRectF> m_vecGrid;
    MotionMatrix m_oCells {};
};
