// A local .mp4 recording played in a playback pane of the whole program,
// after a real login in a real X server (xvfb-run): "Play Local Recording"
// plays it with its real length on the pane's progress bar, the pane shows
// the file's moving pictures (two screen grabs, saved under /tmp, differ
// where the video is), pause holds the picture, and a damaged file gives
// the text of its result code and leaves the pane playing. A phone's video
// (1280x720 at 30 frames a second with a sound track) plays through the
// same menu item; a click on the pane's progress bar seeks it and a step of
// the pane moves it by one of its frames: the pane shows that frame and
// the bar stands where it was clicked. With WC_SHOT_DIR set the steps are
// saved as local_phone_*.png.
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "playback/page/playback_form.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/video/video_file.h"
#include "svc/video/video_testseam.h"
#include "video/pane_dialogs.h"
#include "video/video_background.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"

#include "video/custom_slider.h"

#include "app_test_env.h"
#include "tests/notices_capture.h"
#include "tests/phone_video.h"
#include "tests/stays_still.h"

#include <QDateTime>
#include <QDir>
#include <QScreen>
#include <QSlider>
#include <QWindow>
#include <QtTest>

class tst_LocalFileE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void localMp4PlaysInPane();
    void phoneVideoSeeksAndSteps();

private:
    // The pane as the screen shows it.
    static QImage Grab(VideoPlay* pPane)
    {
        QWidget* pTop = pPane->window();
        const QPoint oAt = pPane->mapTo(pTop, QPoint(0, 0));
        return pTop->windowHandle()->screen()->grabWindow(pTop->winId(), oAt.x(), oAt.y(), pPane->width(),
                                                          pPane->height()).toImage();
    }
    // Share of the sampled points whose grey level differs by more than 24.
    static double Changed(const QImage& a, const QImage& b)
    {
        int nChanged = 0, n = 0;
        for (int y = 4; y < qMin(a.height(), b.height()); y += 6) {
            for (int x = 4; x < qMin(a.width(), b.width()); x += 6) {
                nChanged += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24 ? 1 : 0;
                ++n;
            }
        }
        return n ? double(nChanged) / n : 0;
    }
    // Where the phone video's bar stands in a grab of the pane, as a share
    // of the picture's width (along its middle row: the video's blue ground
    // and white bar, not the letterbox black nor the pane's frame); -1
    // without a picture or a bar.
    static double BarShare(const QImage& oGrab)
    {
        const int y = oGrab.height() / 2;
        int nLeft = -1, nRight = -1, nBarSum = 0, nBar = 0;
        for (int x = 0; x < oGrab.width(); ++x) {
            const QRgb px = oGrab.pixel(x, y);
            const bool bWhite = qMin(qRed(px), qMin(qGreen(px), qBlue(px))) > 170;
            if (bWhite || qBlue(px) > qRed(px) + 20) {
                nLeft = nLeft < 0 ? x : nLeft;
                nRight = x;
            }
            if (bWhite) {
                nBarSum += x;
                ++nBar;
            }
        }
        if (nBar == 0 || nRight <= nLeft)
            return -1;
        return (double(nBarSum) / nBar + 0.5 - nLeft) / (nRight - nLeft + 1);
    }
    static double ExpectedBarShare(int nFrame)
    {
        return (PhoneBarX(nFrame) + kPhoneBarWidth / 2.0) / kPhoneWidth;
    }
    void SavePane(VideoPlay* pPane, const QString& strName)
    {
        if (!m_strShots.isEmpty())
            QVERIFY(Grab(pPane).save(QDir(m_strShots).filePath(strName)));
    }
};

void tst_LocalFileE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    app_test::StandClocksAtAfternoon();
}

void tst_LocalFileE2e::cleanupTestCase()
{
    PaneDialogs::SetFileChooser(nullptr);
    if (m_pDlg)
        m_pDlg->Logout(true);
    app_test::RunClocksFree();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_LocalFileE2e::localMp4PlaysInPane()
{
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(1280, 800);

    // Four seconds of a camera's sub stream, written as recordings are.
    svc_test::SetQuickVideoFiles(false);
    CVideoFileSpec oSpec;
    oSpec.lChnId = MakeChnId(1, 101);
    oSpec.strName = QStringLiteral("Lobby PTZ");
    oSpec.nStream = 1;
    oSpec.nBeginMs = QDateTime(QDate(2026, 3, 9), QTime(10, 15)).toMSecsSinceEpoch();
    oSpec.nLengthMs = 4000;
    const QString strFile = QDir(m_oDir.path()).filePath(QStringLiteral("elsewhere/Lobby PTZ_20260309101500000.mp4"));
    QVERIFY(QDir().mkpath(QFileInfo(strFile).path()));
    QCOMPARE(CVideoFile::Write(strFile, oSpec), 0);
    svc_test::SetQuickVideoFiles(true);

    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    VideoPlay* pPane = pPage->Pane(0);
    QVERIFY(pPane && pPane->isVisible());

    // "Play Local Recording": the file chooser answers the file.
    QString strChosen = strFile;
    PaneDialogs::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return strChosen; });
    pPane->OnPlayLocalVideo();
    QTRY_VERIFY_WITH_TIMEOUT(pPane->GetPlaybackMgr()->IsRecordMode(), 5000);
    // The progress bar spans the file's real length.
    QCOMPARE(pPane->GetPlaybackMgr()->GetCurRecord().first.nStartTime, N_TIME_T(0));
    QCOMPARE(pPane->GetPlaybackMgr()->GetCurRecord().first.nEndTime, N_TIME_T(4));

    // Its pictures move as it plays.
    QTRY_VERIFY_WITH_TIMEOUT(!svc_test::LastFrame(pPane->GetHwnd()).isNull(), 5000);
    QImage oBlack(pPane->size(), QImage::Format_RGB32);
    oBlack.fill(Qt::black);
    QTRY_VERIFY_WITH_TIMEOUT(Changed(Grab(pPane), oBlack) > 0.3, 5000);
    const QImage oFirst = Grab(pPane);
    QVERIFY(oFirst.save(QDir(m_oDir.path()).filePath(QStringLiteral("shown_1.png"))));
    svc_test::AdvanceClock(1500);
    QTRY_VERIFY_WITH_TIMEOUT(Changed(Grab(pPane), oFirst) > 0.005, 5000);
    const QImage oSecond = Grab(pPane);
    QVERIFY(Changed(oSecond, oBlack) > 0.3);
    QVERIFY(oSecond.save(QDir(m_oDir.path()).filePath(QStringLiteral("shown_2.png"))));
    QTRY_VERIFY_WITH_TIMEOUT(pPane->findChild<QSlider*>() && pPane->findChild<QSlider*>()->isVisible(), 5000);

    // Paused, the picture holds: over many drawn frames, also when the clock goes on.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    void* hWnd = pPane->GetHwnd();
    const auto afterFrames = [](int nFrames) {
        const qint64 nFrom = svc_test::FramesDrawn();
        return QTest::qWaitFor([&] { return svc_test::FramesDrawn() >= nFrom + nFrames; }, 5000);
    };
    QCOMPARE(pSvc->AvPausePlay(hWnd, 1), 0);
    const qint64 nPausedMs = svc_test::SessionMediaMs(hWnd);
    QImage oHeld;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage oBefore = svc_test::LastFrame(hWnd);
            afterFrames(3);
            oHeld = svc_test::LastFrame(hWnd);
            return !oHeld.isNull() && oHeld == oBefore;
        }(),
        5000);
    svc_test::AdvanceClock(1000);
    QVERIFY(afterFrames(5));
    QCOMPARE(svc_test::SessionMediaMs(hWnd), nPausedMs);
    QVERIFY(svc_test::LastFrame(hWnd) == oHeld);

    // A damaged file: nothing shown, the pane plays on.
    const QString strBad = QDir(m_oDir.path()).filePath(QStringLiteral("elsewhere/damaged.mp4"));
    QFile oBad(strBad);
    QVERIFY(oBad.open(QIODevice::WriteOnly));
    QFile oGood(strFile);
    QVERIFY(oGood.open(QIODevice::ReadOnly));
    oBad.write(oGood.read(oGood.size() / 3));
    oBad.close();
    test_notices::Notices oNotices;
    QSignalSpy oAnswers(pPane->GetBackground(), &VideoBackground::finish_playfile);
    strChosen = strBad;
    pPane->OnPlayLocalVideo();
    QTRY_COMPARE_WITH_TIMEOUT(oAnswers.count(), 1, 5000);
    QCOMPARE(oAnswers.at(0).at(1).toInt(), int(SVC_ERR_FILE_CORRUPTED));
    QVERIFY(test_wait::StaysStill([&]() { return oNotices.Count() == 0; }, 200));
    QCOMPARE(pPane->GetPlaybackMgr()->GetCurRecord().first.nEndTime, N_TIME_T(4));
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    QCOMPARE(oStatus.nPlayType, int(PLAYTYPE_RECORD_SPEED));
    pSvc->AvStopPlay(hWnd);
}

void tst_LocalFileE2e::phoneVideoSeeksAndSteps()
{
    Frame* pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    pFrame->resize(1280, 800);
    const QString strFile = QDir(m_oDir.path()).filePath(QStringLiteral("phone/VID_20260309_101500.mp4"));
    QVERIFY(QDir().mkpath(QFileInfo(strFile).path()));
    QVERIFY(WritePhoneVideo(strFile, 6));

    auto* pPage = app_test::OpenFromHome<PlayBackForm>(pFrame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK);
    QVERIFY(pPage);
    VideoPlay* pPane = pPage->Pane(0);
    QVERIFY(pPane && pPane->isVisible());
    PaneDialogs::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return strFile; });
    pPane->OnPlayLocalVideo();
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlaybackMgr()->GetCurRecord().first.nEndTime, N_TIME_T(6), 5000);
    QVERIFY(pPane->GetPlaybackMgr()->IsRecordMode());
    void* hWnd = pPane->GetHwnd();
    QTRY_VERIFY_WITH_TIMEOUT(BarShare(Grab(pPane)) >= 0, 5000);
    Shot(pFrame, QStringLiteral("local_phone_playing.png"));
    SavePane(pPane, QStringLiteral("local_phone_pane_playing.png"));

    // Paused, a click at two fifths of the progress bar seeks to second 2
    // of 6: frame 60 is shown and the bar stands there.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->AvPausePlay(hWnd, 1), 0);
    CustomSlider* pSlider = pPane->GetSlider();
    QTRY_VERIFY_WITH_TIMEOUT(pSlider->isVisible(), 5000);
    QTest::mouseClick(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(pSlider->width() * 2 / 5, pSlider->height() / 2));
    QTRY_COMPARE_WITH_TIMEOUT(svc_test::SessionMediaMs(hWnd), qint64(2000), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(BarShare(Grab(pPane)) - ExpectedBarShare(60)) < 0.004,
                              qPrintable(QString::number(BarShare(Grab(pPane)))), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(pSlider->value(), 333, 5000);
    Shot(pFrame, QStringLiteral("local_phone_seek.png"));
    SavePane(pPane, QStringLiteral("local_phone_pane_seek.png"));

    // A step of the pane (queued to its worker): the next of the file's
    // frames, 1/30 s on. (The page's step button follows the step flag of a
    // channel, which a foreign file has not.)
    pPane->StepForward();
    QTRY_COMPARE_WITH_TIMEOUT(svc_test::SessionMediaMs(hWnd), qint64(2033), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(BarShare(Grab(pPane)) - ExpectedBarShare(61)) < 0.004,
                              qPrintable(QString::number(BarShare(Grab(pPane)))), 5000);
    QCOMPARE(pSlider->value(), 333);
    Shot(pFrame, QStringLiteral("local_phone_step.png"));
    SavePane(pPane, QStringLiteral("local_phone_pane_step.png"));
    pSvc->AvStopPlay(hWnd);
}

QTEST_MAIN(tst_LocalFileE2e)
#include "tst_local_file_e2e.moc"
