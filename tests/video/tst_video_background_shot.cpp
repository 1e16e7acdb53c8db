// Writes video_background.png into $WC_SHOT_DIR: a bare native widget, the
// pane's window, showing the live picture of a demo channel that the session
// worker started on its own thread. Skipped when WC_SHOT_DIR is not set. Run
// it under a real X server:
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_video_background_shot

#include "video/video_background.h"

#include "video_svc_fixture.h"
#include "tests/shot_util.h"
#include "svc/ptz/ptz_testseam.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QtTest>

using namespace video_test;
using shot_test::DistinctColours;

class tst_VideoBackgroundShot : public QObject
{
    Q_OBJECT
private slots:
    void shot();
};

void tst_VideoBackgroundShot::shot()
{
    WC_SHOT_DIR_OR_SKIP(strDir);

    SvcFixture oSvc;
    QVERIFY(oSvc.Start());
    svc_test::UseRealClock();
    RegisterVideoMetaTypes();

    QWidget oPane;
    oPane.setAttribute(Qt::WA_NativeWindow);
    oPane.setAttribute(Qt::WA_DontCreateNativeAncestors);
    oPane.setWindowTitle(QStringLiteral("Video pane"));
    oPane.setStyleSheet(QStringLiteral("background: #101010;"));
    oPane.resize(640, 360);
    oPane.move(40, 40);
    oPane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPane));
    const N_HWND hWnd = reinterpret_cast<N_HWND>(oPane.winId());

    QThread oThread;
    auto* pWorker = new VideoBackground;
    pWorker->moveToThread(&oThread);
    oThread.start();
    const CHN_ID lChn = DemoChannel();
    QMetaObject::invokeMethod(pWorker, [=] { pWorker->OnPlayLive(hWnd, lChn, 0); }, Qt::QueuedConnection);

    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hWnd), 10000);
    const qint64 nFrames = svc_test::FramesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > nFrames + 10, 10000);
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    QCOMPARE(oStatus.nPlayType, int(PLAYTYPE_LIVE));
    QCOMPARE(oStatus.lChnId, lChn);

    QScreen* pScreen = oPane.screen();
    QVERIFY(pScreen);
    const QImage oFirst = pScreen->grabWindow(oPane.winId()).toImage();
    QTRY_VERIFY_WITH_TIMEOUT(pScreen->grabWindow(oPane.winId()).toImage() != oFirst, 5000);
    const QImage oSecond = pScreen->grabWindow(oPane.winId()).toImage();
    QVERIFY(!oSecond.isNull());
    QCOMPARE(oSecond.size(), oPane.size() * oPane.devicePixelRatioF());
    // The library's picture, not the pane's plain background, and it moves.
    QVERIFY2(DistinctColours(oSecond) > 8, "the grab shows no picture");
    QVERIFY2(oFirst != oSecond, "the picture does not move");
    QVERIFY(oSecond.save(QDir(strDir).filePath(QStringLiteral("video_background.png"))));

    QMetaObject::invokeMethod(pWorker, [=] { pWorker->OnStopPlay(hWnd); }, Qt::QueuedConnection);
    oThread.quit();
    QVERIFY(oThread.wait(10000));
    delete pWorker;
    QTRY_VERIFY_WITH_TIMEOUT(!svc_test::HasSurface(hWnd), 5000);
    oSvc.Stop();
}

QTEST_MAIN(tst_VideoBackgroundShot)
#include "tst_video_background_shot.moc"
