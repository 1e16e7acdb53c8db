#pragma once
// The generated camera picture: background colour from the channel id, the
// channel's name, stream and resolution, the media time, the mode ("LIVE",
// "PLAYBACK x4", "PAUSED", "NO SIGNAL", ...), an element that crosses the
// picture continuously, and a mark that moves only inside the channel's
// motion intervals. A channel's encoder settings show as set:
// the stream's resolution, brightness and mirror mode on the scene, the OSD
// texts where they are placed.

#include "svc/core/beans_core.h"
#include "../encode/encodeview.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QRegion;
struct CPlaySession;

struct CFrameState
{
    CHN_ID lChnId = 0;
    QString strName;
    int nStream = 0;
    QSize resolution;
    qint64 nPictureMs = 0;      // absolute time shown, ms since 1970
    QString strMode;
    bool bSignal = true;        // false: "NO SIGNAL" picture
    bool bMoving = false;
    QPointF mark;               // fractions of the picture
    int nDisplayRatio = 1;      // 1 letterbox, 0 stretch
    QRectF rcZoom;              // fractions; empty = whole picture
    QRect rcArea;               // drawing rectangle in the target; empty = all
    bool bPtz = false;          // a PTZ camera: the scene is drawn where it points
    bool bPtzAtTime = false;    // AtTime sets where it pointed at the picture's time
    double dPan = 0;            // degrees
    double dTilt = 0;
    double dZoom = 1;
    // Encoder settings of the channel (CEncodeView).
    int nBrightness = 128;
    int nMirror = 0;            // CImageBean::nMirror
    QList<CEncodeOsdText> osd;
};

class CFramePainter
{
public:
    // Resolution and encoding of a stream: 0 main 1920x1080 H.265, 1 sub
    // 704x576 H.264, 2 third 352x288 MJPEG.
    static QSize Resolution(int stream);
    static int EncodeType(int stream);

    static CFrameState StateOf(const CPlaySession& session, qint64 nowMs, qint64 wallMs);
    static QString ModeText(const CPlaySession& session);

    // The state's time (ms since 1970), the motion mark at that time and,
    // for a recorded PTZ picture, where the camera pointed then.
    static void AtTime(CFrameState& state, qint64 pictureMs);

    // The picture at a size (the stream's resolution for snapshots, smaller
    // for the screen).
    static QImage Picture(const CFrameState& state, const QSize& size);
    // Draws the picture into an RGB32 image, only inside clip (a mirrored
    // picture is drawn whole).
    static void Draw(QImage& image, const CFrameState& state, const QRegion& clip);
    // Where the pictures of two states of one channel at a size differ
    // (all of it when more than the time and motion changed).
    static QRegion Changed(const CFrameState& from, const CFrameState& to, const QSize& size);
    // The size the picture is drawn at for a target: the area's size,
    // aspect kept, not beyond the stream's resolution; empty for no area.
    static QSize PictureSize(const CFrameState& state, const QSize& target);
    // Draws the picture into a target of the given size: zoom crop, then
    // letterbox or stretch into the area. Returns the picture it drew.
    static QImage PaintTarget(QPainter& painter, const QSize& target, const CFrameState& state);
    // The same with a picture made elsewhere (a decoded file).
    static void PaintPicture(QPainter& painter, const QSize& target, const CFrameState& state, const QImage& picture);

    // The picture as the mirror mode (CImageBean::nMirror) turns it.
    static QImage Mirrored(const QImage& image, int mirror);
    // The OSD texts of the channel at their places.
    static void PaintOsd(QPainter& painter, const CFrameState& state, int w, int h);

    // The scene a PTZ camera looks at, over the picture.
    static void PaintPtzScene(QPainter& painter, const CFrameState& state, int w, int h);
    // Something that crosses the picture all the time, at the camera's own
    // lane, speed and direction, placed by the picture's time: a frozen
    // stream stands still, a playing one moves.
    static void PaintMovingScene(QPainter& painter, const CFrameState& state, int w, int h);
    // Where the crossing element's centre is at the picture's time, as
    // fractions of the picture.
    static QPointF MovingPosition(CHN_ID chnId, qint64 pictureMs);
    // The crossing element's body in a picture of w x h (empty when off).
    static QRectF MovingBody(const CFrameState& state, int w, int h);
    // Off: pictures without the crossing element (a baseline for benchmarks).
    static void SetMovingScene(bool on);

    // Planar YUV 4:2:0 (BT.601) of an image; width and height rounded down to even.
    static QByteArray ToYuv420(const QImage& image, int& width, int& height);
    // The same for the 2x2 blocks of an RGB32 image that rect touches, into
    // the Y, U and V planes given (whole-image coordinates, strides in bytes).
    static void ToYuv420(const QImage& image, const QRect& rect, uchar* const planes[3], const int strides[3]);
};
