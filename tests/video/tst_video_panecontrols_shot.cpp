// Screenshot of a pane's control bar and status overlays over a playing
// video, under a real X server. Runs only when WC_SHOT_DIR names the folder
// for the picture.

#include "video/video_playctrl.h"
#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"

#include "video_svc_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// A single slot does everything, since the picture needs the whole chain from the demo site
// through a live session to the drawn overlays.
class TestPaneControlsShot : public QObject
{
    Q_OBJECT

private slots:
    void shot();
};

void TestPaneControlsShot::shot()
{
    // An unset variable and an empty one both read as an empty string, so either one skips the
    // test.
    const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (strDir.isEmpty())
        QSKIP("WC_SHOT_DIR not set");
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");

    QFile qss(QStringLiteral(WC_SOURCE_DIR "/resources/res/style_wall.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));

    // The site has to run before it is asked for a camera; a channel id of -1 means there is none.
    video_test::DemoSite oSite;
    QVERIFY(oSite.Start());
    const CHN_ID lChn = video_test::DemoSite::FirstCamera().lChnId;
    QVERIFY(lChn != -1);

    // The pane: a dark frame holding the video area and the overlays.
    QWidget frame;
    frame.setObjectName(QStringLiteral("shotFrame"));
    frame.setStyleSheet(QStringLiteral("#shotFrame { background: #101114; }"));
    frame.resize(720, 405);
    QVBoxLayout* pLayout = new QVBoxLayout(&frame);
    pLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* pVideo = new QWidget(&frame);
    // The video area needs a native window of its own: its id is the handle under which the
    // service plays, reports and stops the session.
    pVideo->setAttribute(Qt::WA_NativeWindow);
    pLayout->addWidget(pVideo);
    const N_HWND hWnd = reinterpret_cast<N_HWND>(pVideo->winId());
    // The frame owns the three overlays as their parent. The bean is a local declared after the
    // frame, so it is destroyed first, while the widgets it was given still exist.
    VideoPlayCtrl* pBar = new VideoPlayCtrl(hWnd, true, &frame);
    video_playmanualstatus* pManual = new video_playmanualstatus(&frame);
    VideoPlayStatus* pStatus = new VideoPlayStatus(pManual, &frame);
    VideoPlayStatusBean bean(pBar, pStatus, pManual);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    CServiceManager::GetInstance()->AvPlayLive(lChn, hWnd, 0);
    // Each poll fills st, so after the wait it holds the real live session's values, to which the
    // flags below are added in this local copy.
    CPlayStatusBean st;
    QTRY_VERIFY_WITH_TIMEOUT(CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, st) == 0
                                 && st.nPlayType == PLAYTYPE_LIVE,
                             5000);
    st.bLocalRecord = 1;
    st.bManualRecord = 1;
    st.bSound = 1;
    bean.UpdateStatus(st, true);
    bean.UpdateCapability((1 << 2) | (1 << 5) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 9) | (1 << 11) | (1 << 12)
                              | (1 << 13) | (1 << 16),
                          true, 0);
    bean.SetLocalRecording(true);
    // The bar sits one pixel in from the left, right and bottom edges: in a frame 720 wide it
    // starts at x 1 and is 718 wide.
    pBar->setGeometry(1, frame.height() - pBar->height() - 1, frame.width() - 2, pBar->height());
    pBar->show();
    pBar->ShowBar();
    pStatus->labelRecTime->setText(QStringLiteral("00:01:27"));
    pStatus->SetAlarm(true);
    pStatus->ShowCloseLater(true);
    // The overlay is aligned to the right edge only once the close button is shown, because its
    // width at that moment sets the position.
    QTRY_VERIFY_WITH_TIMEOUT(!pStatus->btnClose->isHidden(), 1000);
    pStatus->move(frame.width() - pStatus->width(), 1);
    pStatus->raise();
    pManual->move(0, 1);
    pManual->raise();
    QTRY_VERIFY_WITH_TIMEOUT(!pBar->labCamInfo->text().isEmpty(), 3000);
    QTest::qWait(600); // the picture reaches the screen; no signal says so
    // What a user should see: the recording time, the close button, the
    // central recording note and the bar's buttons and stream text.
    QVERIFY(pStatus->isVisible());
    QVERIFY(pStatus->labelRecTime->isVisible());
    QVERIFY(pManual->isVisible());
    QVERIFY(pBar->btnRec->isChecked());
    QVERIFY(pBar->labCamInfo->text().startsWith(QStringLiteral("Main(")));

    QVERIFY(QDir().mkpath(strDir));
    // Grabbing from the screen also captures what is drawn straight into the native video window,
    // which rendering the widgets alone would leave out.
    const QImage image = frame.screen()->grabWindow(frame.winId()).toImage();
    QVERIFY(!image.isNull());
    const QString strFile = QDir(strDir).filePath(QStringLiteral("pane_controls.png"));
    QVERIFY(image.save(strFile));
    qInfo("saved %s", qPrintable(strFile));

    // The session is stopped while the window it plays into still exists; the service state and
    // the site follow.
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
    svc_test::ResetVideo();
    oSite.Stop();
}

QTEST_MAIN(TestPaneControlsShot)
#include "tst_video_panecontrols_shot.moc"
