/*
 * Draws a channel's simulated picture and puts it on a target or converts it to YUV 4:2:0 planes.
 * StateOf gathers all that a picture shows into a CFrameState, and AtTime moves such a state to
 * another picture time. Draw then paints from the state, the moving-scene switch and the image
 * size, so equal inputs give equal pixels. Changed compares two states and names the region to
 * redraw, which Draw takes as its clip and the partial ToYuv420 as its rectangle. For this the two
 * must agree on shape sizes and text bands, and so they share the small size helpers.
 */
#include "frame_painter.h"

#include "../commonutil.h"
#include "motion.h"
#include "play_session.h"
#include "../ptz/ptz_sim.h"

#include <cmath>

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <atomic>

namespace {

// Read in MovingBody alone, so turning it off removes the element from the drawing and from the
// region Changed computes at once. Atomic, as it is read and set without a lock.
std::atomic<bool> g_movingScene{true};

// The crossing element's lane, speed and direction of a channel.
struct CCrossing
{
    double lane = 0.5;      // centre line, fraction of the height
    double speed = 0.15;    // picture widths per second
    bool leftward = false;
    // HSV hue in degrees, 0 to 359.
    int hue = 0;
};

// Radius of the element's wheels, at least 1.5 pixels. They are centred on the body's lower edge
// and so reach this far below it; Draw and Changed add the same amount to the body when they work
// out its bounds.
double wheelRadius(double bodyHeight)
{
    return std::max(1.5, bodyHeight * 0.22);
}

// Derives the look from the channel number alone, so that every call for a channel gives the same
// element without anything being stored. The multiplication spreads neighbouring numbers over the
// 64 bits, and each property takes bits of its own: lane 0.32 to 0.68, speed 0.10 to 0.22. Channel
// 0 gives lane 0.32, speed 0.10, rightward and hue 0.
CCrossing crossingOf(CHN_ID chnId)
{
    const quint64 h = static_cast<quint64>(chnId) * 0x9e3779b97f4a7c15ULL;
    CCrossing c;
    c.lane = 0.32 + static_cast<double>((h >> 11) % 37) / 100.0;
    c.speed = 0.10 + static_cast<double>((h >> 23) % 13) / 100.0;
    c.leftward = ((h >> 37) & 1) != 0;
    c.hue = static_cast<int>((h >> 41) % 360);
    return c;
}

} // namespace

// Returns the element's centre as fractions of the picture. The way is 1.12 widths long, from
// -0.06 to 1.06; as the body is 0.16 wide, 0.02 of it still shows at either end. At speed 0.10 one
// crossing takes 11.2 seconds.
QPointF CFramePainter::MovingPosition(CHN_ID chnId, qint64 pictureMs)
{
    const CCrossing c = crossingOf(chnId);
    // The element enters on one side as it leaves on the other, so that
    // some of it is always in the picture.
    const double period = 1.12 / c.speed;
    // Shifts each channel by a part of its own period, so that channels of equal speed need not
    // cross in step.
    const double offset = static_cast<double>(static_cast<quint64>(chnId) % 97) / 97.0 * period;
    const double t = std::fmod(static_cast<double>(pictureMs % 86400000LL) / 1000.0 + offset, period);
    const double along = t * c.speed - 0.06;
    return QPointF(c.leftward ? 1.0 - along : along, c.lane);
}

void CFramePainter::SetMovingScene(bool on)
{
    g_movingScene.store(on);
}

// The body in pixels without its wheels, or an empty rectangle while the moving scene is off;
// callers test for that. On a 1920 x 1080 picture it measures about 307 x 119, and tiny pictures
// keep at least 6 x 4.
QRectF CFramePainter::MovingBody(const CFrameState& st, int w, int h)
{
    if (!g_movingScene.load())
        return QRectF();
    const QPointF at = MovingPosition(st.lChnId, st.nPictureMs);
    const double bw = std::max(6.0, w * 0.16);
    const double bh = std::max(4.0, h * 0.11);
    return QRectF(at.x() * w - bw / 2, at.y() * h - bh / 2, bw, bh);
}

void CFramePainter::PaintMovingScene(QPainter& p, const CFrameState& st, int w, int h)
{
    const QRectF body = MovingBody(st, w, h);
    if (body.isEmpty())
        return;
    const CCrossing c = crossingOf(st.lChnId);
    const double bw = body.width();
    const double bh = body.height();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(c.hue, 200, 235));
    p.drawRect(body);
    // A window towards its heading and two wheels, so that the direction shows.
    p.setBrush(QColor(30, 30, 40));
    // The window sits at the front: near the left edge when the element goes left, near the right
    // edge otherwise.
    const double ww = bw * 0.28;
    p.drawRect(QRectF(c.leftward ? body.left() + bw * 0.08 : body.right() - bw * 0.08 - ww, body.top() + bh * 0.15,
                      ww, bh * 0.35));
    const double r = wheelRadius(bh);
    p.drawRect(QRectF(body.left() + bw * 0.18 - r, body.bottom() - r, 2 * r, 2 * r));
    p.drawRect(QRectF(body.right() - bw * 0.18 - r, body.bottom() - r, 2 * r, 2 * r));
    p.restore();
}

// Nominal sizes by stream number, with any unlisted number treated like the main stream. StateOf
// replaces them where the encoder settings or a video file give a size.
QSize CFramePainter::Resolution(int stream)
{
    switch (stream) {
    case 1: return QSize(704, 576);
    case 2: return QSize(352, 288);
    default: return QSize(1920, 1080);
    }
}

int CFramePainter::EncodeType(int stream)
{
    switch (stream) {
    case 1: return 1;
    case 2: return 0;
    default: return 2;
    }
}

// The order of the tests decides which text wins: a lost signal hides everything else, a live
// session never shows a pause or an end, and a pause hides the end and the speed. A factor below 1
// is written as a fraction, so 0.25 forward gives "PLAYBACK x1/4" and backward "PLAYBACK x-1/4".
QString CFramePainter::ModeText(const CPlaySession& s)
{
    if (s.nPlayType == PLAYTYPE_LIVE_LOST)
        return QStringLiteral("NO SIGNAL");
    if (s.eKind == CPlaySession::Live)
        return s.bConnecting ? QStringLiteral("CONNECTING") : QStringLiteral("LIVE");
    if (s.bPaused)
        return QStringLiteral("PAUSED");
    if (s.bEnded)
        return QStringLiteral("END");
    const double f = s.Factor();
    const QString factor = f >= 1 ? QString::number(f) : QStringLiteral("1/%1").arg(qRound(1 / f));
    const QString what = s.eKind == CPlaySession::File ? QStringLiteral("FILE") : QStringLiteral("PLAYBACK");
    return s.IsForward() ? QStringLiteral("%1 x%2").arg(what, factor) : QStringLiteral("%1 x-%2").arg(what, factor);
}

// Collects the session's state for one picture. The channel and the PTZ flags must be set before
// AtTime, which reads them. The resolution is settled in three steps, each overriding the one
// before: the nominal size, the encoder's size for the stream, and the video file's own size.
CFrameState CFramePainter::StateOf(const CPlaySession& s, qint64 nowMs, qint64 wallMs)
{
    CFrameState st;
    st.lChnId = s.lChnId;
    st.strName = s.strChnName;
    st.nStream = s.nStream;
    st.resolution = Resolution(s.nStream);
    st.strMode = ModeText(s);
    st.bSignal = s.nPlayType != PLAYTYPE_LIVE_LOST && !s.bConnecting;
    // A PTZ camera: live where it points now, recorded where it pointed at
    // the picture's time.
    if (s.bPtz && s.eKind != CPlaySession::File) {
        st.bPtz = true;
        st.bPtzAtTime = s.eKind != CPlaySession::Live;
        if (!st.bPtzAtTime) {
            const CPtzPosition pos = CPtzSim::Position(s.lChnId);
            st.dPan = pos.dPan;
            st.dTilt = pos.dTilt;
            st.dZoom = pos.dZoom;
        }
    }
    AtTime(st, s.PictureMs(nowMs, wallMs));
    st.nDisplayRatio = s.nDisplayRatio;
    st.rcZoom = s.rcZoom;
    st.rcArea = s.rcArea;
    CEncodePicture enc;
    if (CEncodeView::Get(s.lChnId, enc)) {
        // The stream number is checked before it is used as an index, and an empty encoder size
        // leaves the nominal one in place.
        if (s.nStream >= 0 && s.nStream < 3 && !enc.resolution[s.nStream].isEmpty())
            st.resolution = enc.resolution[s.nStream];
        st.nBrightness = enc.nBrightness;
        st.nMirror = enc.nMirror;
        st.osd = enc.osd;
    }
    if (s.eKind == CPlaySession::File && s.bVideoFile)
        st.resolution = s.fileSize;
    return st;
}

// Changes only what depends on the picture time: the time itself, the motion mark with its moving
// flag, and a recorded camera's position. A live camera keeps the position StateOf read, so a
// state moved on this way does not follow a live camera that turns.
void CFramePainter::AtTime(CFrameState& st, qint64 pictureMs)
{
    st.nPictureMs = pictureMs;
    st.mark = CMotion::MarkAt(st.lChnId, pictureMs, &st.bMoving);
    if (st.bPtz && st.bPtzAtTime) {
        const CPtzPosition pos = CPtzSim::PositionAt(st.lChnId, pictureMs);
        st.dPan = pos.dPan;
        st.dTilt = pos.dTilt;
        st.dZoom = pos.dZoom;
    }
}

QImage CFramePainter::Picture(const CFrameState& st, const QSize& size)
{
    // A new QImage holds undefined pixels, so the whole of it is drawn. At least 2 x 2 pixels keep
    // it paintable and give the YUV conversion one full block.
    QImage image(size.expandedTo(QSize(2, 2)), QImage::Format_RGB32);
    Draw(image, st, QRegion(image.rect()));
    return image;
}

namespace {

int titlePixels(int h)
{
    return std::max(8, h / 14);
}

int linePixels(int h)
{
    return std::max(7, h / 20);
}

int marginPixels(int h)
{
    return std::max(2, h / 40);
}

double markRadius(int h)
{
    return std::max(3.0, h * 0.05);
}

// Texts need the GUI's fonts: without a QGuiApplication (a service in a
// console program) pictures are drawn without them.
bool withTexts()
{
    // Without any application object instance() is null, the cast gives null too, and no texts are
    // drawn.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

// Paints in layers: background, PTZ scene, crossing element, mark and corner, then mirroring,
// brightness, and the texts last so that they stay readable. Pixels outside the clip are kept, so
// for a partial redraw the image must still hold the picture drawn for the earlier state.
void CFramePainter::Draw(QImage& image, const CFrameState& st, const QRegion& wanted)
{
    // A mirrored picture is turned whole.
    const QRegion clip = st.nMirror != 0 ? QRegion(image.rect()) : wanted.intersected(image.rect());
    if (clip.isEmpty())
        return;
    QPainter p(&image);
    p.setClipRegion(clip);
    const int w = image.width();
    const int h = image.height();
    if (!st.bSignal) {
        p.fillRect(image.rect(), QColor(24, 24, 24));
    } else {
        // A fixed background hue per channel; the multiplication sets neighbours apart, with
        // channel 1 at hue 169 and channel 2 at 339.
        const int hue = static_cast<int>((static_cast<quint64>(st.lChnId) * 2654435761ULL >> 8) % 360);
        p.fillRect(image.rect(), QColor::fromHsv(hue, 120, 110));
        // The scene a PTZ camera looks at, under the motion mark.
        if (st.bPtz)
            PaintPtzScene(p, st, w, h);
        // Shapes outside the clip are not rasterised at all (antialiased
        // edges reach a pixel beyond them).
        const auto touches = [&](const QRectF& r) { return clip.intersects(r.toAlignedRect().adjusted(-1, -1, 1, 1)); };
        const QRectF body = MovingBody(st, w, h);
        if (!body.isEmpty() && touches(body.adjusted(0, 0, 0, wheelRadius(body.height()))))
            PaintMovingScene(p, st, w, h);
        // The mark: brighter while it moves.
        const double r = markRadius(h);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        const QPointF mark(st.mark.x() * w, st.mark.y() * h);
        if (touches(QRectF(mark.x() - r, mark.y() - r, 2 * r, 2 * r))) {
            p.setBrush(st.bMoving ? QColor(255, 220, 40) : QColor(200, 200, 200));
            p.drawEllipse(mark, r, r);
        }
        // A lit corner, so that the mirror mode shows.
        if (touches(QRectF(0, h * 0.12, w * 0.22, h * 0.38))) {
            p.setBrush(QColor(250, 250, 250, 170));
            p.drawPolygon(QPolygonF({QPointF(0, h * 0.12), QPointF(w * 0.22, h * 0.12), QPointF(0, h * 0.5)}));
        }
        // The painter has to let go of the image before a new one is assigned to it. Beginning
        // again resets the painter's state, which is why the clip is set a second time.
        p.end();
        image = Mirrored(image, st.nMirror);
        p.begin(&image);
        p.setClipRegion(clip);
        if (st.nBrightness != 128) {
            // The brightness is a white or black veil that grows with the distance from 128, its
            // neutral value: 178 gives white at alpha 50 * 9 / 5 = 90. The cap of 230 keeps the
            // scene faintly visible even at 0.
            const int a = std::min(230, std::abs(st.nBrightness - 128) * 9 / 5);
            p.fillRect(image.rect(), st.nBrightness > 128 ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a));
        }
    }
    if (!withTexts())
        return;
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(titlePixels(h));
    font.setBold(true);
    p.setFont(font);
    const int margin = marginPixels(h);
    const QRect inner(margin, margin, w - 2 * margin, h - 2 * margin);
    // Texts are laid out only where they are drawn.
    if (clip.intersects(QRect(0, 0, w, margin + titlePixels(h) * 2))) {
        p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, st.strName);
        p.drawText(inner, Qt::AlignRight | Qt::AlignTop, st.strMode);
    }
    // The strip at the bottom that holds the stream and the time, 27 + 2 * 54 = 135 pixels at
    // height 1080. Changed reports a strip of the same height when the second changes; the two
    // formulas must stay equal, or old digits would remain.
    const int band = margin + linePixels(h) * 2;
    if (clip.intersects(QRect(0, h - band, w, band))) {
        font.setBold(false);
        font.setPixelSize(linePixels(h));
        p.setFont(font);
        const QString streamName = st.nStream == STREAM_TYPE_SUB     ? QStringLiteral("Sub")
                                   : st.nStream == STREAM_TYPE_THIRD ? QStringLiteral("Third")
                                                                     : QStringLiteral("Main");
        p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("%1 %2x%3").arg(streamName).arg(st.resolution.width()).arg(st.resolution.height()));
        p.drawText(inner, Qt::AlignRight | Qt::AlignBottom,
                   QDateTime::fromMSecsSinceEpoch(st.nPictureMs).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    if (st.bSignal)
        PaintOsd(p, st, w, h);
}

// Returns what must be drawn again to turn the picture of state a into that of b, at the same
// size. Differences that touch the whole picture give all of it; otherwise the region is put
// together from the moving shapes and the time strip. It is empty when nothing visible moved.
QRegion CFramePainter::Changed(const CFrameState& a, const CFrameState& b, const QSize& size)
{
    const QRect all(QPoint(0, 0), size);
    // A mirrored picture counts as changed throughout, because Draw turns it whole and the shapes
    // no longer lie where their coordinates say. rcZoom and nDisplayRatio are not compared, as
    // they take effect only in PaintPicture.
    if (a.lChnId != b.lChnId || a.strName != b.strName || a.nStream != b.nStream || a.resolution != b.resolution
        || a.strMode != b.strMode || a.bSignal != b.bSignal || a.bPtz != b.bPtz
        || (a.bPtz && (a.dPan != b.dPan || a.dTilt != b.dTilt || a.dZoom != b.dZoom)) || a.nBrightness != b.nBrightness
        || a.nMirror != 0 || b.nMirror != 0)
        return QRegion(all);
    const int w = size.width();
    const int h = size.height();
    QRegion changed;
    // Antialiased edges reach a pixel or two beyond the shapes.
    const auto grown = [](const QRectF& r) { return r.toAlignedRect().adjusted(-2, -2, 2, 2); };
    if (b.bSignal) {
        // The crossing element with its wheels below its body.
        const auto element = [&](const CFrameState& st) {
            const QRectF body = MovingBody(st, w, h);
            return body.isEmpty() ? body : body.adjusted(0, 0, 0, wheelRadius(body.height()));
        };
        const QRectF from = element(a);
        const QRectF to = element(b);
        if (from != to) {
            // Both places are needed: the old one to wipe the element away, the new one to show
            // it. The mark below is handled in the same way.
            changed += grown(from);
            changed += grown(to);
        }
        if (a.mark != b.mark || a.bMoving != b.bMoving) {
            const double r = markRadius(h);
            changed += grown(QRectF(a.mark.x() * w - r, a.mark.y() * h - r, 2 * r, 2 * r));
            changed += grown(QRectF(b.mark.x() * w - r, b.mark.y() * h - r, 2 * r, 2 * r));
        }
    }
    // The second shown, without a time zone look-up per frame.
    const auto second = [](qint64 ms) { return ms >= 0 ? ms / 1000 : (ms - 999) / 1000; };
    // The seconds are rounded down for times before 1970 as well: -1 ms falls in second -1, where
    // plain division would put it in second 0 and miss the change.
    if (second(a.nPictureMs) != second(b.nPictureMs)) {
        // The time under the picture, and OSD texts that may show it.
        if (!b.osd.isEmpty())
            return QRegion(all);
        const int band = marginPixels(h) + linePixels(h) * 2;
        changed += QRect(0, h - band, w, band);
    }
    return changed.intersected(all);
}

// Modes 1 to 3 flip vertically, horizontally and both ways; 4 and 5 turn clockwise and
// anticlockwise. Any other value returns the picture as it is.
QImage CFramePainter::Mirrored(const QImage& image, int mirror)
{
    switch (mirror) {
    case 1: return image.mirrored(false, true);
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4:
    case 5: {
        QTransform t;
        t.rotate(mirror == 4 ? 90 : -90);
        // A quarter turn makes 1920 x 1080 into 1080 x 1920, which is stretched back to the old
        // size. Draw goes on with the width, height and clip it took before, so size and format
        // must not change here.
        return image.transformed(t).scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(image.format());
    }
    default: return image;
    }
}

void CFramePainter::PaintOsd(QPainter& p, const CFrameState& st, int w, int h)
{
    if (st.osd.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, h / 16));
    font.setBold(true);
    p.save();
    p.setFont(font);
    // The line step comes from the pixel size plus a gap of 2, not from font metrics.
    const int lineH = font.pixelSize() + 2;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(st.nPictureMs);
    for (const CEncodeOsdText& area : st.osd) {
        // OSD positions run from 0 to 9999 over the picture, whatever its size: 5000 on a width of
        // 1920 gives pixel 960. The product is formed in 64 bits so that it cannot overflow.
        const int x = static_cast<int>(qint64(area.pos.x()) * w / 9999);
        int y = static_cast<int>(qint64(area.pos.y()) * h / 9999);
        for (const auto& item : area.items) {
            QString text;
            // The item's number selects where its text comes from. Number 12 falls back to the
            // channel name when it has no text of its own, and an unknown number leaves the text
            // empty.
            switch (item.first) {
            case 1: text = item.second; break;
            case 2: text = at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); break;
            case 12: text = item.second.isEmpty() ? st.strName : item.second; break;
            case 14: text = QStringLiteral("People: 0"); break;
            case 16: text = at.toString(QStringLiteral("hh:mm:ss")); break;
            case 17: text = at.toString(QStringLiteral("yyyy-MM-dd")); break;
            default: break;
            }
            // An empty item takes up no line, so the items after it move up.
            if (text.isEmpty())
                continue;
            // The text is drawn twice, first in black one pixel down and to the right, so that the
            // white stays legible on a bright scene.
            p.setPen(QColor(0, 0, 0, 200));
            p.drawText(QRect(x + 1, y + 1, w, lineH), Qt::AlignLeft | Qt::AlignTop, text);
            p.setPen(Qt::white);
            p.drawText(QRect(x, y, w, lineH), Qt::AlignLeft | Qt::AlignTop, text);
            y += lineH;
        }
    }
    p.restore();
}

void CFramePainter::PaintPtzScene(QPainter& p, const CFrameState& st, int w, int h)
{
    // 60 x 34 degrees at zoom 1; the world: a horizon at tilt 0, a grid line
    // every 15 degrees of pan, and a tower every 45 degrees with its bearing.
    const double fovH = 60.0 / st.dZoom;
    // The angles seen shrink as the zoom grows, 30 x 17 degrees at zoom 2, and everything measured
    // in degrees grows on the picture accordingly. The zoom is a divisor here and must not be 0.
    const double fovV = 34.0 / st.dZoom;
    const double pxPerDegX = w / fovH;
    const double pxPerDegY = h / fovV;
    auto xOf = [&](double pan) {
        // The difference is brought into -180 to 180, so that the scene runs on across the seam.
        // With the camera at 170 the tower at -180 differs by -350, which becomes 10, and it
        // stands 10 degrees to the right of the centre.
        double d = pan - st.dPan;
        while (d > 180)
            d -= 360;
        while (d < -180)
            d += 360;
        return w / 2.0 + d * pxPerDegX;
    };
    // Looking up moves the horizon down: at height 1080 and zoom 1 a degree is about 31.8 pixels,
    // so a tilt of 10 puts it near 858.
    const double yHorizon = h / 2.0 + st.dTilt * pxPerDegY;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 40, 150));
    // With the horizon below the picture the ground gets height 0 rather than a negative one.
    p.drawRect(QRectF(0, yHorizon, w, std::max(0.0, h - yHorizon)));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int pan = -180; pan < 180; pan += 15) {
        const double x = xOf(pan);
        if (x >= 0 && x <= w)
            p.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.drawLine(QPointF(0, yHorizon), QPointF(w, yHorizon));
    // Texts need the GUI's fonts (as in Draw).
    const bool texts = withTexts();
    const int fontPixels = std::max(8, h / 18);
    if (texts) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(fontPixels);
        p.setFont(font);
    }
    for (int pan = -180; pan < 180; pan += 45) {
        const double x = xOf(pan);
        const double tw = 4 * pxPerDegX;
        const double th = 10 * pxPerDegY;
        // A tower is skipped only when it lies wholly beside the picture; one cut by the edge is
        // still drawn.
        if (x + tw < 0 || x - tw > w)
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((pan + 180) % 360, 160, 200));
        p.drawRect(QRectF(x - tw / 2, yHorizon - th, tw, th));
        if (!texts)
            continue;
        p.setPen(Qt::white);
        p.drawText(QRectF(x - 40, yHorizon + 2, 80, fontPixels * 1.5), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("%1°").arg(pan));
    }
    // Centre cross and the position.
    p.setPen(QPen(QColor(255, 80, 80), 1));
    p.drawLine(QPointF(w / 2.0 - 8, h / 2.0), QPointF(w / 2.0 + 8, h / 2.0));
    p.drawLine(QPointF(w / 2.0, h / 2.0 - 8), QPointF(w / 2.0, h / 2.0 + 8));
    if (!texts) {
        p.restore();
        return;
    }
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.12, w, fontPixels * 1.6), Qt::AlignHCenter,
               QStringLiteral("PTZ %1° / %2°  x%3")
                   .arg(std::lround(st.dPan))
                   .arg(std::lround(st.dTilt))
                   .arg(st.dZoom, 0, 'f', 1));
    p.restore();
}

// The size at which a picture is worth drawing for the target. A 1920 x 1080 stream gives 800 x
// 450 in an area of 800 x 600, and stays 1920 x 1080 in a larger one, where PaintPicture does the
// enlarging. An area wholly outside the target gives an empty size, which PaintTarget takes as
// nothing to draw.
QSize CFramePainter::PictureSize(const CFrameState& st, const QSize& target)
{
    // An empty rcArea stands for the whole target.
    const QRect area = st.rcArea.isEmpty() ? QRect(QPoint(0, 0), target) : st.rcArea.intersected(QRect(QPoint(0, 0), target));
    if (area.isEmpty())
        return QSize();
    // Drawn at the size the area needs, not beyond the stream's resolution.
    const QSize size = st.resolution.scaled(area.size(), Qt::KeepAspectRatio);
    return size.boundedTo(st.resolution).expandedTo(QSize(16, 9));
}

// Returns the picture it painted, or a null image when there was no area to paint and the target
// is only filled black.
QImage CFramePainter::PaintTarget(QPainter& painter, const QSize& target, const CFrameState& st)
{
    const QSize size = PictureSize(st, target);
    if (size.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), target), Qt::black);
        return QImage();
    }
    const QImage picture = Picture(st, size);
    PaintPicture(painter, target, st, picture);
    return picture;
}

void CFramePainter::PaintPicture(QPainter& painter, const QSize& target, const CFrameState& st, const QImage& picture)
{
    const QRect area = st.rcArea.isEmpty() ? QRect(QPoint(0, 0), target) : st.rcArea.intersected(QRect(QPoint(0, 0), target));
    // Filled first, so that bars beside a fitted picture and the target outside the area come out
    // black.
    painter.fillRect(QRect(QPoint(0, 0), target), Qt::black);
    if (area.isEmpty() || picture.isNull())
        return;
    QRectF source(QPointF(0, 0), QSizeF(picture.size()));
    // rcZoom is given in fractions of the picture: x and y 0.25 with width and height 0.5 take 960
    // x 540 pixels from (480, 270) of a 1920 x 1080 picture. A zoom that misses the picture
    // altogether is ignored and the whole is shown.
    if (!st.rcZoom.isEmpty()) {
        const QRectF z = st.rcZoom.intersected(QRectF(0, 0, 1, 1));
        if (!z.isEmpty())
            source = QRectF(z.x() * picture.width(), z.y() * picture.height(), z.width() * picture.width(),
                            z.height() * picture.height());
    }
    QRectF dest(area);
    // Ratio 1 keeps the proportions of the part shown and centres it: 960 x 540 in an area of 800
    // x 600 becomes 800 x 450 with 75 pixels above and below. Any other value stretches it over
    // the area.
    if (st.nDisplayRatio == 1) {
        const QSizeF fitted = source.size().scaled(dest.size(), Qt::KeepAspectRatio);
        dest = QRectF(dest.x() + (dest.width() - fitted.width()) / 2, dest.y() + (dest.height() - fitted.height()) / 2,
                      fitted.width(), fitted.height());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(dest, picture, source);
}

// Converts a whole picture into one packed buffer, the Y plane followed by U and V. width and
// height are set to the size really converted, rounded down to even numbers: 1921 x 1081 gives
// 1920 x 1080. Where nothing is left, both are 0 and the buffer is empty.
QByteArray CFramePainter::ToYuv420(const QImage& input, int& width, int& height)
{
    const QImage image = input.convertToFormat(QImage::Format_RGB32);
    width = image.width() & ~1;
    height = image.height() & ~1;
    if (width <= 0 || height <= 0) {
        width = height = 0;
        return QByteArray();
    }
    const int cw = width / 2;
    const int ch = height / 2;
    // One byte of Y per pixel and a quarter as many each of U and V, 3110400 bytes for 1920 x
    // 1080. The buffer need not be cleared, since the call below covers every block.
    QByteArray out(width * height + 2 * cw * ch, Qt::Uninitialized);
    uchar* y = reinterpret_cast<uchar*>(out.data());
    uchar* const planes[3] = {y, y + width * height, y + width * height + cw * ch};
    const int strides[3] = {width, cw, cw};
    ToYuv420(image, QRect(0, 0, width, height), planes, strides);
    return out;
}

// Converts only the blocks that wanted touches and leaves the other bytes of the planes alone.
// Offsets count from the image's corner, not from wanted's, so the planes must be laid out for the
// whole image.
void CFramePainter::ToYuv420(const QImage& image, const QRect& wanted, uchar* const planes[3], const int strides[3])
{
    // Whole 2x2 blocks inside the image.
    const int x0 = qMax(0, wanted.left()) & ~1;
    const int y0 = qMax(0, wanted.top()) & ~1;
    // right() is the last column inside the rectangle, so the end is rounded up past it: columns 3
    // to 4 widen to 2 up to, but not including, 6. Without the widening a chroma sample shared
    // with a changed pixel would keep its old value.
    const int x1 = qMin(image.width() & ~1, (wanted.right() + 2) & ~1);
    const int y1 = qMin(image.height() & ~1, (wanted.bottom() + 2) & ~1);
    // The rows are read as 32-bit QRgb values below, so other depths are turned away.
    if (x1 <= x0 || y1 <= y0 || image.depth() != 32)
        return;
    // BT.601 studio range; the results stay within 16..235 (Y) and 16..240
    // (U, V), so no clamping is needed.
    const auto luma = [](QRgb px) {
        return static_cast<uchar>(((66 * qRed(px) + 129 * qGreen(px) + 25 * qBlue(px) + 128) >> 8) + 16);
    };
    for (int row = y0; row < y1; row += 2) {
        const QRgb* l0 = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        const QRgb* l1 = reinterpret_cast<const QRgb*>(image.constScanLine(row + 1));
        uchar* ya = planes[0] + row * strides[0];
        uchar* yb = ya + strides[0];
        uchar* u = planes[1] + (row / 2) * strides[1];
        uchar* v = planes[2] + (row / 2) * strides[2];
        for (int col = x0; col < x1; col += 2) {
            const QRgb a = l0[col], b = l0[col + 1], c = l1[col], d = l1[col + 1];
            ya[col] = luma(a);
            ya[col + 1] = luma(b);
            yb[col] = luma(c);
            yb[col + 1] = luma(d);
            // Four pixels share one U and one V, taken from their mean colour, while each keeps
            // its own Y.
            const int r = (qRed(a) + qRed(b) + qRed(c) + qRed(d)) >> 2;
            const int g = (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d)) >> 2;
            const int bl = (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d)) >> 2;
            // The sum may be negative and is shifted before 128 is added: pure red gives -9562 >>
            // 8 = -38 and so U = 90, pure blue gives 112 and U = 240.
            u[col / 2] = static_cast<uchar>(((-38 * r - 74 * g + 112 * bl + 128) >> 8) + 128);
            v[col / 2] = static_cast<uchar>(((112 * r - 94 * g - 18 * bl + 128) >> 8) + 128);
        }
    }
}
