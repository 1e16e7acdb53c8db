// Pictures of play sessions: surfaces over native windows, the generated
// picture and its mark, snapshots, frame grabs and stream figures.

#include "tests/svc/demosite_fixture.h"
#include "tests/stays_still.h"

#include "svc/resultcode.h"
#include "svc/video/frame_painter.h"
#include "svc/video/motion.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRasterWindow>
#include <QThread>
#include <QtTest>

#include <time.h>

namespace {

const CHN_ID kChn = MakeChnId(1, 101);
const CHN_ID kChn2 = MakeChnId(2, 102);
const QDate kToday(2026, 12, 10);

// A real native window with a plain fill, for the tests that need a surface placed over it. Other
// tests pass made-up numbers as handles and have no window at all.
class Pane : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::darkGray); }
};

// Shows the window at that size; false when it never gets exposed.
bool showPane(QWindow& pane, const QSize& size)
{
    pane.resize(size);
    pane.show();
    return QTest::qWaitForWindowExposed(&pane);
}

// winId creates the native window if there is none yet. The number it returns is the handle under
// which the library keeps the session.
void* handleOf(QWindow* w)
{
    return reinterpret_cast<void*>(w->winId());
}

// The library's surface is a direct child window of the pane. Pane makes no children of its own,
// so the first child is the surface and null means there is none.
QWindow* surfaceOf(QWindow* pane)
{
    const QList<QWindow*> children = pane->findChildren<QWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return children.isEmpty() ? nullptr : children.first();
}

// Compares red, green and blue separately and ignores alpha; all three must lie within the
// tolerance. With a tolerance of 2, (26, 24, 24) matches (24, 24, 24) and (27, 24, 24) does not. A
// tolerance of 0 asks for equal colours.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class tst_AvPicture : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void surfaceOnlyWhileSessionOpen();
    void surfaceFollowsResize();
    void surfaceGoesWithWindow();
    void surfaceForSessionFromWorker();
    void framesOnlyForVisibleSurfaces();
    void backgroundByChannel();
    void markMovesOnlyInMotion_data();
    void markMovesOnlyInMotion();
    void letterboxOrStretch_data();
    void letterboxOrStretch();
    void zoomCrop();
    void snapshotFile_data();
    void snapshotFile();
    void snapshotErrors();
    void snapshotInRepeatedHour();
    void videoDataYuv();
    void streamFigures_data();
    void streamFigures();
    void statisticsFollowState();
};

// No manual clock is set here. Tests that depend on the time of day set one themselves;
// snapshotFile searches around the real time.
void tst_AvPicture::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    svc_test::SetSnapshotDir(m_dir->path() + QStringLiteral("/snap"));
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_AvPicture::cleanup()
{
    svc_test::ResetVideo();
    LeaveDemoSite();
}

// Follows the surface through two sessions on the same pane, one ended by AvStopPlay and one by
// DetachPlayCtrl. In both cases it must be gone without the event loop running in between.
void tst_AvPicture::surfaceOnlyWhileSessionOpen()
{
    Pane pane;
    QVERIFY(showPane(pane, QSize(320, 180)));
    void* hwnd = handleOf(&pane);
    QVERIFY(!svc_test::HasSurface(hwnd));

    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    // The surface may appear after AvPlayLive has returned, so the wait runs the event loop until
    // it is there.
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 3000);
    QWindow* surface = surfaceOf(&pane);
    QVERIFY(surface);
    QCOMPARE(surface->size(), pane.size());
    QTRY_VERIFY_WITH_TIMEOUT(!svc_test::LastFrame(hwnd).isNull(), 3000);

    // Stopping on the GUI thread removes it before the call returns.
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
    QVERIFY(!svc_test::HasSurface(hwnd));
    QVERIFY(!surfaceOf(&pane));

    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 1), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 3000);
    m_svc->DetachPlayCtrl(hwnd);
    // A plain check instead of a waiting one: a removal left to the event loop would fail here.
    QVERIFY(!svc_test::HasSurface(hwnd));
    QVERIFY(!surfaceOf(&pane));
}

void tst_AvPicture::surfaceFollowsResize()
{
    Pane pane;
    QVERIFY(showPane(pane, QSize(320, 180)));
    void* hwnd = handleOf(&pane);
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 3000);
    pane.resize(500, 400);
    QTRY_COMPARE_WITH_TIMEOUT(surfaceOf(&pane)->size(), QSize(500, 400), 3000);
    // The next frames are drawn at the new size: letterboxed 16:9 in 500 wide.
    const qint64 before = svc_test::FramesDrawn();
    // Two more frames are awaited, because the first may still have been started at the old size.
    // In 500 by 400 a 16:9 picture is 500 wide and about 281 high, so the width is the one that
    // fills the pane.
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > before + 1, 3000);
    QCOMPARE(svc_test::LastFrame(hwnd).width(), 500);
}

void tst_AvPicture::surfaceGoesWithWindow()
{
    // Created on the heap so that it can be deleted while the session is still open.
    auto* pane = new Pane;
    QVERIFY(showPane(*pane, QSize(200, 100)));
    void* hwnd = handleOf(pane);
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 3000);
    delete pane;
    QVERIFY(!svc_test::HasSurface(hwnd));
    // The session outlives the window; the library keeps drawing nothing.
    test_wait::StaysStill(100);
    // The handle no longer belongs to a window, but it still names the session, which must stop
    // normally.
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

// Play and stop are called on a worker thread, while windows belong to the GUI thread. The calls
// must hand the surface work over and return without waiting for it.
void tst_AvPicture::surfaceForSessionFromWorker()
{
    Pane pane;
    QVERIFY(showPane(pane, QSize(320, 180)));
    void* hwnd = handleOf(&pane);
    int rc = -1;
    QThread* worker = QThread::create([&] { rc = m_svc->AvPlayLive(kChn, hwnd, 0); });
    worker->start();
    // This wait blocks the GUI thread, so a call that needed that thread to finish would run into
    // the five seconds. It also ends the worker before rc is read.
    QVERIFY(worker->wait(5000));
    delete worker;
    QCOMPARE(rc, int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 3000);
    // The surface must live on the GUI thread even though the session was opened from another one.
    QCOMPARE(surfaceOf(&pane)->thread(), QCoreApplication::instance()->thread());
    // Stopped from a worker: gone once the GUI thread has run.
    worker = QThread::create([&] { rc = m_svc->AvStopPlay(hwnd); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_VERIFY_WITH_TIMEOUT(!svc_test::HasSurface(hwnd), 3000);
}

// Counts drawn frames in three situations: an exposed pane, the same pane hidden, and a session
// whose handle has no window. The count may grow in the first case alone.
void tst_AvPicture::framesOnlyForVisibleSurfaces()
{
    Pane pane;
    QVERIFY(showPane(pane, QSize(160, 90)));
    void* hwnd = handleOf(&pane);
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    // The count is taken as a starting value because it covers the library as a whole, not one
    // window. Five more frames take about 200 ms at 25 per second.
    const qint64 start = svc_test::FramesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() >= start + 5, 3000);   // about 25 per second

    pane.hide();
    QTRY_VERIFY_WITH_TIMEOUT(!pane.isExposed(), 3000);
    QTest::qWait(100); // frames already on their way when the pane hid may still land
    const qint64 hidden = svc_test::FramesDrawn();
    test_wait::StaysStill(300);
    QCOMPARE(svc_test::FramesDrawn(), hidden);

    // A session without any window draws nothing either.
    void* none = reinterpret_cast<void*>(quintptr(0x7777));
    QCOMPARE(m_svc->AvPlayLive(kChn2, none, 0), int(SVC_OK));
    test_wait::StaysStill(200);
    // Still compared with the count taken when the pane hid: neither the hidden session nor the
    // new one may have added a frame.
    QCOMPARE(svc_test::FramesDrawn(), hidden);
    QVERIFY(!svc_test::HasSurface(none));
}

// The handles are plain numbers without windows; LastFrame still gives a picture for such a
// session, so colours can be compared without showing anything.
void tst_AvPicture::backgroundByChannel()
{
    void* a = reinterpret_cast<void*>(quintptr(0x101));
    void* b = reinterpret_cast<void*>(quintptr(0x102));
    QCOMPARE(m_svc->AvPlayLive(kChn, a, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayLive(kChn2, b, 0), int(SVC_OK));
    const QImage ia = svc_test::LastFrame(a);
    const QImage ib = svc_test::LastFrame(b);
    QVERIFY(!ia.isNull() && !ib.isNull());
    const QPoint middle(ia.width() / 2, ia.height() / 2);
    // The two channels must differ by more than 10 in at least one colour component, so that
    // rounding cannot pass for a different background.
    QVERIFY(!near(ia.pixel(middle), ib.pixel(middle), 10));
    // The same channel on another window has the same background.
    void* c = reinterpret_cast<void*>(quintptr(0x103));
    QCOMPARE(m_svc->AvPlayLive(kChn, c, 0), int(SVC_OK));
    QVERIFY(near(svc_test::LastFrame(c).pixel(middle), ia.pixel(middle), 2));
    // Lost live shows the dark "no signal" picture.
    svc_test::SetChannelOnline(kChn, 0);
    QVERIFY(near(svc_test::LastFrame(a).pixel(middle), qRgb(24, 24, 24), 2));
}

void tst_AvPicture::markMovesOnlyInMotion_data()
{
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside a motion interval") << true;
    QTest::newRow("outside every interval") << false;
}

// Compares the drawn mark with the position CMotion gives for the same instant, at two moments two
// seconds apart. In motion the mark must have left its first place; at rest it must stay there.
void tst_AvPicture::markMovesOnlyInMotion()
{
    QFETCH(bool, inside);
    const N_TIME_T day = QDateTime(kToday, QTime(0, 0)).toSecsSinceEpoch();
    const std::vector<CMotionInterval> motion = CMotion::Intervals(kChn, day);
    QVERIFY(motion.size() >= 2);
    // Inside: a second into the first interval; outside: just before it.
    const N_TIME_T t = inside ? motion[0].begin + 1 : motion[0].begin - 5;
    // Set before the session starts, so that the first frame belongs to exactly the time t that is
    // given to MarkAt.
    svc_test::UseManualClock(t);
    void* hwnd = reinterpret_cast<void*>(quintptr(0x201));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));

    // Starts with the wrong value, so the comparison below proves that MarkAt has set it.
    bool moving = !inside;
    const QPointF p1 = CMotion::MarkAt(kChn, qint64(t) * 1000, &moving);
    QCOMPARE(moving, inside);
    const QImage f1 = svc_test::LastFrame(hwnd);
    // The mark is yellow during motion and light grey at rest.
    const QRgb mark = inside ? qRgb(255, 220, 40) : qRgb(200, 200, 200);
    // MarkAt answers fractions of the picture, so they are scaled by the frame's size: (0.5, 0.25)
    // in a frame of 640 by 360 would be pixel (320, 90).
    QVERIFY(near(f1.pixel(QPointF(p1.x() * f1.width(), p1.y() * f1.height()).toPoint()), mark, 12));

    svc_test::AdvanceClock(2000);
    // MarkAt takes milliseconds while t is in seconds. The 2000 ms added to the clock therefore
    // appear here as t + 2 before the multiplication.
    const QPointF p2 = CMotion::MarkAt(kChn, (qint64(t) + 2) * 1000, &moving);
    const QImage f2 = svc_test::LastFrame(hwnd);
    QVERIFY(near(f2.pixel(QPointF(p2.x() * f2.width(), p2.y() * f2.height()).toPoint()), mark, 12));
    if (inside) {
        QVERIFY(p1 != p2);
        // Where the mark was, the background shows again.
        QVERIFY(!near(f2.pixel(QPointF(p1.x() * f2.width(), p1.y() * f2.height()).toPoint()), mark, 12));
    } else {
        QCOMPARE(p1, p2);
    }
}

void tst_AvPicture::letterboxOrStretch_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("topBlack");
    QTest::newRow("keep ratio") << 1 << true;
    QTest::newRow("stretch") << 0 << false;
}

// Checks first that the session keeps the ratio it was given, then passes the reported value to
// the painter and looks at the result.
void tst_AvPicture::letterboxOrStretch()
{
    QFETCH(int, ratio);
    QFETCH(bool, topBlack);
    void* hwnd = reinterpret_cast<void*>(quintptr(0x301));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvSetRenderScale(hwnd, ratio), int(SVC_OK));
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), int(SVC_OK));
    QCOMPARE(st.nDisplayRatio, ratio);

    // A square target for a 16:9 picture.
    CFrameState state;
    state.lChnId = kChn;
    state.resolution = QSize(1920, 1080);
    state.nDisplayRatio = st.nDisplayRatio;
    QImage target(400, 400, QImage::Format_RGB32);
    QPainter painter(&target);
    CFramePainter::PaintTarget(painter, target.size(), state);
    painter.end();
    // Kept in ratio, the picture is 400 by 225 in the square target, which leaves black bars of
    // about 87 rows above and below. Row 20 lies in the upper bar, row 200 in the picture.
    // Stretched, the picture covers row 20 as well.
    QCOMPARE(near(target.pixel(200, 20), qRgb(0, 0, 0), 0), topBlack);
    QVERIFY(!near(target.pixel(200, 200), qRgb(0, 0, 0), 8));
}

// Draws the same state once in full and once zoomed, and compares the two pixel by pixel. The
// second part passes zoom rectangles through the service and checks the result codes alone.
void tst_AvPicture::zoomCrop()
{
    CFrameState state;
    state.lChnId = kChn;
    state.strName = QStringLiteral("A Entrance");
    state.strMode = QStringLiteral("LIVE");
    state.resolution = QSize(640, 360);
    state.nPictureMs = QDateTime(kToday, QTime(12, 0)).toMSecsSinceEpoch();
    state.mark = QPointF(0.75, 0.75);
    const QImage full = CFramePainter::Picture(state, QSize(640, 360));

    // The zoom rectangle is in fractions of the picture: this is the lower right quarter, pixels
    // 320 to 639 across and 180 to 359 down in the full picture.
    state.rcZoom = QRectF(0.5, 0.5, 0.5, 0.5);
    state.nDisplayRatio = 0;
    QImage target(640, 360, QImage::Format_RGB32);
    QPainter painter(&target);
    CFramePainter::PaintTarget(painter, target.size(), state);
    painter.end();
    // Each target pixel shows the pixel of the lower right quarter.
    int same = 0, total = 0;
    // Samples a grid of 40 by 23 points, 920 in all. A target pixel maps back to half its offset
    // inside the quarter: (100, 60) shows the full picture's (370, 210).
    for (int y = 4; y < 360; y += 16) {
        for (int x = 4; x < 640; x += 16) {
            ++total;
            same += near(target.pixel(x, y), full.pixel(320 + x / 2, 180 + y / 2), 40) ? 1 : 0;
        }
    }
    // Nine in ten must match, that is 828 of the 920. Enlarging changes pixels along sharp edges,
    // so a full match cannot be asked for.
    QVERIFY2(same * 10 >= total * 9, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(total)));
    // The mark at (0.75, 0.75) now sits in the middle.
    QVERIFY(near(target.pixel(320, 180), full.pixel(480, 270), 40));

    // Through the library: a zoom rectangle in pane pixels, then back.
    void* hwnd = reinterpret_cast<void*>(quintptr(0x302));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    // In a pane of 200 by 100 this is again the lower right quarter.
    QRect r(100, 50, 100, 50);
    QCOMPARE(m_svc->AvDigitalZoom(hwnd, 1, &r, 200, 100), int(SVC_OK));
    // A pane width of 0 gives nothing to scale the rectangle by and must be refused.
    QCOMPARE(m_svc->AvDigitalZoom(hwnd, 1, &r, 0, 100), int(SVC_ERR_INVALID_PARAM));
    // Switching the zoom off needs no rectangle, so null is accepted here.
    QCOMPARE(m_svc->AvDigitalZoom(hwnd, 0, nullptr, 200, 100), int(SVC_OK));
}

// The stream number decides the picture size and the format decides the file type; a snapshot has
// the stream's size, not that of a window.
void tst_AvPicture::snapshotFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("decodedAs");

    QTest::newRow("jpeg main") << QStringLiteral("jpg") << 0 << QSize(1920, 1080) << QByteArray("jpeg");
    QTest::newRow("jpeg sub") << QStringLiteral("jpg") << 1 << QSize(704, 576) << QByteArray("jpeg");
    QTest::newRow("bmp third") << QStringLiteral("bmp") << 2 << QSize(352, 288) << QByteArray("bmp");
}

void tst_AvPicture::snapshotFile()
{
    QFETCH(QString, format);
    QFETCH(int, stream);
    QFETCH(QSize, size);
    QFETCH(QByteArray, decodedAs);

    QCOMPARE(svc_test::SetSnapshotFormat(format), int(SVC_OK));
    void* hwnd = reinterpret_cast<void*>(quintptr(0x401));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, stream), int(SVC_OK));
    QString file;
    QCOMPARE(m_svc->AvSnapshot(hwnd, 1, file), int(SVC_OK));
    QVERIFY(QFileInfo(file).isAbsolute());
    QCOMPARE(QFileInfo(file).absolutePath(), QDir(m_dir->path() + QStringLiteral("/snap")).absolutePath());
    QImageReader reader(file);
    QCOMPARE(reader.format(), decodedAs);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // It shows the channel's picture: the background of the frame.
    const QImage frame = svc_test::LastFrame(hwnd);
    // The points are taken at the same fractions of both images, since their sizes may differ. The
    // tolerance of 24 allows for the loss in JPEG.
    QVERIFY(near(image.pixel(image.width() / 2, image.height() / 3),
                 frame.pixel(frame.width() / 2, frame.height() / 3), 24));

    // Two quick snapshots do not overwrite each other; both are found.
    QString second;
    QCOMPARE(m_svc->AvSnapshot(hwnd, 0, second), int(SVC_OK));
    QVERIFY(second != file);
    std::map<qint64, SNAP_LIST> snaps;
    // The session ran on the real clock, so the search covers a minute on either side of the
    // present time.
    const N_TIME_T now = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(m_svc->AvSearchSnap({kChn, kChn2}, now - 60, now + 60, snaps), int(SVC_OK));
    QCOMPARE(int(snaps[kChn].size()), 2);
    // The index operator adds an empty list when the channel is missing from the map, so this
    // holds whether or not the search made an entry for it.
    QVERIFY(snaps[kChn2].empty());
}

// When summer time ends, 02:00-03:00 comes twice: a snapshot taken in the
// second of them is found at its own time (its name cannot tell the two
// apart, so a search of the first finds it as well).
void tst_AvPicture::snapshotInRepeatedHour()
{
    const QByteArray oldZone = qgetenv("TZ");
    // Kept apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the changed TZ; setting the variable alone need not change its
    // local time.
    tzset();
    // Puts the zone back in its destructor, so that this also happens when a failed check returns
    // from the test early. Otherwise later tests would run in the wrong zone.
    struct RestoreZone
    {
        QByteArray zone;
        bool had;
        ~RestoreZone()
        {
            if (had)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
        }
    } restore{oldZone, hadZone};

    // 2026-10-25 01:10:00 UTC is 02:10:00 CET, the second 02:10 of that day.
    const N_TIME_T now = QDateTime(QDate(2026, 10, 25), QTime(1, 10), Qt::UTC).toSecsSinceEpoch();
    // Confirms that the zone change has taken effect; without it the rest of the test would not
    // touch the repeated hour.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("hh:mm")), QStringLiteral("02:10"));
    svc_test::UseManualClock(now);
    void* hwnd = reinterpret_cast<void*>(quintptr(0x403));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QString file;
    QCOMPARE(m_svc->AvSnapshot(hwnd, 1, file), int(SVC_OK));
    std::map<qint64, SNAP_LIST> snaps;
    QCOMPARE(m_svc->AvSearchSnap({kChn}, now - 60, now + 60, snaps), int(SVC_OK));
    QCOMPARE(int(snaps[kChn].size()), 1);
    // The first 02:10 of that day is 00:10 UTC, 3600 seconds earlier. A snapshot filed under that
    // time would fall outside the searched two minutes.
    QVERIFY(qAbs(snaps[kChn].front().nSnapTime - now) <= 1);
}

// Goes through three failures on one handle: no session, a session whose channel is offline, and a
// folder that cannot be made. Each has its own result code, and the file name must come back
// empty.
void tst_AvPicture::snapshotErrors()
{
    void* hwnd = reinterpret_cast<void*>(quintptr(0x402));
    QString file = QStringLiteral("old");
    QCOMPARE(m_svc->AvSnapshot(hwnd, 1, file), int(SVC_ERR_NOT_FOUND));
    QVERIFY(file.isEmpty());
    QCOMPARE(m_svc->AvPlayLive(MakeChnId(8, 101), hwnd, 0), 2020);     // offline: lost
    // The failed live start still leaves a session behind, so the answer is 5064 and not the "not
    // found" of the first call.
    QCOMPARE(m_svc->AvSnapshot(hwnd, 1, file), 5064);
    QVERIFY(file.isEmpty());
    // A folder that cannot be made: a failure, no file.
    QFile blocker(m_dir->path() + QStringLiteral("/blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    svc_test::SetSnapshotDir(m_dir->path() + QStringLiteral("/blocked/sub"));
    // Plays an online channel on the same handle, so the failure that follows is due to the folder
    // and not to a missing picture.
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvSnapshot(hwnd, 1, file), 2078);
    QVERIFY(file.isEmpty());
}

void tst_AvPicture::videoDataYuv()
{
    void* hwnd = reinterpret_cast<void*>(quintptr(0x501));
    CVideoData data;
    QCOMPARE(m_svc->AvGetVideoData(hwnd, data), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(data.nWidth, 0);
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvGetVideoData(hwnd, data), int(SVC_OK));
    QVERIFY(data.nWidth > 0 && data.nHeight > 0);
    QCOMPARE(data.nWidth % 2, 0);
    QCOMPARE(data.nHeight % 2, 0);
    // A full luma plane is followed by two chroma planes of half the width and half the height.
    // For 352 by 288 that is 101376 + 2 * 25344 = 152064 bytes. The even sizes checked above make
    // the halves exact.
    QCOMPARE(data.data.size(), data.nWidth * data.nHeight * 3 / 2);
    // Luma and chroma of a background pixel match the picture.
    const QImage frame = svc_test::LastFrame(hwnd);
    const int x = data.nWidth / 2, y = data.nHeight / 3;
    const QRgb px = frame.pixel(x, y);
    // The integer form of the BT.601 conversion with limited range: black gives 16 and white gives
    // 235. Adding 128 before the shift rounds to the nearest value.
    const int expectY = ((66 * qRed(px) + 129 * qGreen(px) + 25 * qBlue(px) + 128) >> 8) + 16;
    const uchar* yPlane = reinterpret_cast<const uchar*>(data.data.constData());
    QVERIFY(qAbs(int(yPlane[y * data.nWidth + x]) - expectY) <= 2);
    // V is the last plane, so the luma plane and one quarter-size chroma plane are skipped.
    const uchar* vPlane = yPlane + data.nWidth * data.nHeight + (data.nWidth / 2) * (data.nHeight / 2);
    // The three factors add up to 0, so a grey pixel gives the neutral value 128.
    const int expectV = ((112 * qRed(px) - 94 * qGreen(px) - 18 * qBlue(px) + 128) >> 8) + 128;
    // One chroma sample covers two by two pixels, so x, y and the row length are halved. The
    // tolerance is a little wider than for luma because a sample stands for four pixels.
    QVERIFY(qAbs(int(vPlane[(y / 2) * (data.nWidth / 2) + x / 2]) - expectV) <= 3);
}

void tst_AvPicture::streamFigures_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("encode");

    QTest::newRow("main") << 0 << QSize(1920, 1080) << 2;
    QTest::newRow("sub") << 1 << QSize(704, 576) << 1;
    QTest::newRow("third") << 2 << QSize(352, 288) << 0;
}

// Reads size, encoding and rates of an open stream, then forces a failure to see what happens to
// the output values.
void tst_AvPicture::streamFigures()
{
    QFETCH(int, stream);
    QFETCH(QSize, size);
    QFETCH(int, encode);
    void* hwnd = reinterpret_cast<void*>(quintptr(0x601));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, stream), int(SVC_OK));
    int w = 0, h = 0, type = -1;
    QCOMPARE(m_svc->AvVideoGetPictureSize(hwnd, w, h), int(SVC_OK));
    QCOMPARE(QSize(w, h), size);
    QCOMPARE(m_svc->AvVideoGetEncodeType(hwnd, type), int(SVC_OK));
    QCOMPARE(type, encode);
    CStreamStatBean stat;
    QCOMPARE(m_svc->AvVideoGetStatistics(hwnd, stat), int(SVC_OK));
    QCOMPARE(stat.nFrameRate, 25);
    QVERIFY(stat.nBitRate > 0);
    svc_test::FailOperation("AvVideoGetPictureSize", 1, 1);
    QCOMPARE(m_svc->AvVideoGetPictureSize(hwnd, w, h), 1);
    // Both variables still held the size from the successful call, so the zeros show that the
    // failing call cleared them.
    QCOMPARE(w, 0);
    QCOMPARE(h, 0);
}

// Uses one handle for three sessions in turn: live, a paused recording and a lost live channel.
// Each new play call takes the place of the session before it.
void tst_AvPicture::statisticsFollowState()
{
    svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
    void* hwnd = reinterpret_cast<void*>(quintptr(0x701));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    // Moves the clock on by two and a half minutes, after which a loss rate of 2 is expected. The
    // clock then stands still, so the 0 further down comes from the reset alone.
    svc_test::AdvanceClock(150000);
    CStreamStatBean stat;
    QCOMPARE(m_svc->AvVideoGetStatistics(hwnd, stat), int(SVC_OK));
    QCOMPARE(stat.nLostRate, 2);
    QCOMPARE(m_svc->AvVideoResetLostPacketRate(hwnd), int(SVC_OK));
    QCOMPARE(m_svc->AvVideoGetStatistics(hwnd, stat), int(SVC_OK));
    QCOMPARE(stat.nLostRate, 0);

    // A paused recording delivers no frames.
    const N_TIME_T b = QDateTime(kToday.addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    RECORD_LIST list;
    // Covers six whole days, from five days before yesterday's midnight to the last second of
    // yesterday, to be sure of finding a recording.
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, b - 86400 * 5, b + 86399, list), int(SVC_OK));
    QVERIFY(!list.empty());
    CVideoRecordParam p;
    p.lChnId = kChn;
    p.nBeginTime = list.front().nStartTime;
    p.nEndTime = list.front().nEndTime;
    p.nRecordSrc = RECSRC_DEVICE;
    QCOMPARE(m_svc->AvRecordPlay(hwnd, p), int(SVC_OK));
    QCOMPARE(m_svc->AvPausePlay(hwnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvVideoGetStatistics(hwnd, stat), int(SVC_OK));
    QCOMPARE(stat.nFrameRate, 0);
    QCOMPARE(stat.nBitRate, qint64(0));
    // Lost live: no figures.
    QCOMPARE(m_svc->AvPlayLive(MakeChnId(8, 101), hwnd, 0), 2020);
    QCOMPARE(m_svc->AvVideoGetStatistics(hwnd, stat), int(SVC_OK));
    // The call itself succeeds; -1 marks the rate as unknown, unlike the 0 of a stream that has
    // lost nothing.
    QCOMPARE(stat.nLostRate, -1);
}

QTEST_MAIN(tst_AvPicture)
#include "tst_av_picture.moc"
