// A live session drawn into a bare native widget under a real X server:
// the picture lies over the widget (whose own updates are off) and shows
// the channel's name, "LIVE", the time and the mark.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/motion.h"
#include "svc/video/video_testseam.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

const CHN_ID kChn = MakeChnId(1, 101);   // "A Entrance"

class GreyPane : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(60, 60, 60)); }
};

} // namespace

class tst_AvSurfaceShot : public QObject
{
    Q_OBJECT

private slots:
    void liveSurfaceOverNativeWidget();
};

void tst_AvSurfaceShot::liveSurfaceOverNativeWidget()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
    svc_test::ResetVideo();
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), int(SVC_OK));

    // A time a few seconds into one of today's motion intervals.
    const QDate today = QDate::currentDate();
    const std::vector<CMotionInterval> motion =
        CMotion::Intervals(kChn, QDateTime(today, QTime(0, 0)).toSecsSinceEpoch());
    QVERIFY(!motion.empty());
    svc_test::UseManualClock(motion[motion.size() / 2].begin + 3);

    QWidget top;
    top.setWindowTitle(QStringLiteral("video surface"));
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pane = new GreyPane;
    pane->setAttribute(Qt::WA_NativeWindow);
    layout->addWidget(pane);
    top.resize(640, 360);
    top.move(0, 0);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // The pane stops its own drawing while a session is open.
    pane->setUpdatesEnabled(false);

    void* hwnd = reinterpret_cast<void*>(pane->winId());
    QCOMPARE(svc->AvPlayLive(kChn, hwnd, 0), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hwnd), 5000);
    const qint64 drawn = svc_test::FramesDrawn();
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > drawn + 3, 5000);
    QTest::qWait(200); // a drawn frame reaches the X server's picture without a signal

    const QImage shot = top.screen()->grabWindow(top.winId()).toImage();
    QVERIFY(!shot.isNull());
    const QImage frame = svc_test::LastFrame(hwnd);
    QVERIFY(!frame.isNull());
    // The grab shows the library's picture, not the grey pane: the middle
    // pixel has the frame's background.
    const QRgb mid = shot.pixel(shot.width() / 2, shot.height() / 2 + 20);
    QVERIFY(qGray(mid) != 60 || qRed(mid) != qGreen(mid));
    const QRgb bg = frame.pixel(frame.width() / 2, frame.height() / 2 + 20);
    QVERIFY2(qAbs(qRed(mid) - qRed(bg)) < 24 && qAbs(qGreen(mid) - qGreen(bg)) < 24 && qAbs(qBlue(mid) - qBlue(bg)) < 24,
             qPrintable(QStringLiteral("grab %1 frame %2").arg(mid, 0, 16).arg(bg, 0, 16)));
    // The moving mark (yellow) is in the grab.
    int yellow = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            yellow += (qRed(p) > 230 && qGreen(p) > 200 && qBlue(p) < 80) ? 1 : 0;
        }
    QVERIFY(yellow > 10);

    const QString shotDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (!shotDir.isEmpty()) {
        QDir().mkpath(shotDir);
        QVERIFY(shot.save(shotDir + QStringLiteral("/video_surface.png")));
    }

    QCOMPARE(svc->AvStopPlay(hwnd), int(SVC_OK));
    svc->DetachPlayCtrl(hwnd);
    QVERIFY(!svc_test::HasSurface(hwnd));
    svc_test::ResetVideo();
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

// Grabs include child native windows only on a real X server: this test runs
// under xvfb-run and uses it even when the environment asks for offscreen.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_AvSurfaceShot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_av_surface_shot.moc"
