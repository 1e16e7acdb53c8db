// Local video files dropped on a pane: the pane's worker opens them, so the
// GUI thread goes on at once whatever the file is (a fifo, a picture far
// larger than shown, a thousand streams), and the answer reaches the pane.

#include "video/video_play.h"

#include "video/video_background.h"
#include "video/video_playbackmgr.h"

#include "video_svc_fixture.h"

#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"
#include "tests/crafted_video.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace video_test;

namespace {

// A writer end opens without waiting only while a reader waits in the
// fifo's open; opening it ends that wait.
bool ReleaseFifoReader(const QByteArray& name)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

class tst_VideoPlayLocalFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void dropNeverHoldsTheGuiThread_data();
    void dropNeverHoldsTheGuiThread();
    void fileOpensOnThePanesWorker();

private:
    SvcFixture m_oSvc;
    QTemporaryDir m_oDir;
};

void tst_VideoPlayLocalFile::initTestCase()
{
    QVERIFY(m_oSvc.Start());
    QVERIFY(m_oDir.isValid());
}

void tst_VideoPlayLocalFile::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_VideoPlayLocalFile::cleanup()
{
    svc_test::ResetVideo();
}

void tst_VideoPlayLocalFile::dropNeverHoldsTheGuiThread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");     // 0: the file plays
    const int nMissing = SVC_ERR_FILE_MISSING;
    const int nCorrupted = SVC_ERR_FILE_CORRUPTED;
    QTest::newRow("fifo") << QStringLiteral("fifo") << nMissing;
    QTest::newRow("folder") << QStringLiteral("folder") << nMissing;
    QTest::newRow("cut") << QStringLiteral("cut") << nCorrupted;
    QTest::newRow("16000x16000 mp4") << QStringLiteral("16000x16000 mp4") << nCorrupted;
    QTest::newRow("16000x16000 ts") << QStringLiteral("16000x16000 ts") << nCorrupted;
    QTest::newRow("999 streams") << QStringLiteral("999 streams") << nCorrupted;
    QTest::newRow("3 streams") << QStringLiteral("3 streams") << 0;
}

void tst_VideoPlayLocalFile::dropNeverHoldsTheGuiThread()
{
    QFETCH(QString, kind);
    QFETCH(int, answer);

    const QString strFile = crafted_video::Make(QDir(m_oDir.path()), kind);
    if (strFile.isEmpty() && kind != QLatin1String("fifo") && !avcodec_find_encoder_by_name("libx264"))
        QSKIP("no H.264 encoder");
    QVERIFY2(!strFile.isEmpty(), "the file could not be made");

    VideoPlay oPane(false, 0, 0, nullptr, 4);
    const N_HWND hWnd = oPane.GetHwnd();
    test_notices::Notices oNotices;
    QSignalSpy oAnswers(oPane.GetBackground(), &VideoBackground::finish_playfile);

    // The longest stretch between two turns of the GUI thread's event loop.
    QElapsedTimer oSince;
    qint64 nLongest = 0;
    QTimer oTick;
    oTick.setInterval(5);
    connect(&oTick, &QTimer::timeout, this, [&]() {
        nLongest = qMax(nLongest, oSince.restart());
    });

    // A reader that waits in the fifo is let go, and the wait is told.
    std::atomic<bool> bAnswered{false}, bReaderWaited{false};
    std::thread oWatch([&]() {
        const QByteArray name = QFile::encodeName(strFile);
        while (kind == QLatin1String("fifo") && !bAnswered) {
            if (ReleaseFifoReader(name))
                bReaderWaited = true;
            std::this_thread::yield();
        }
    });
    const auto oStopWatch = qScopeGuard([&]() {
        bAnswered = true;
        oWatch.join();
    });

    QMimeData oMime;
    oMime.setUrls({QUrl::fromLocalFile(strFile)});
    QDragEnterEvent oEnter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oPane, &oEnter);
    QVERIFY(oEnter.isAccepted());
    QDropEvent oDrop(QPointF(10, 10), Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    oSince.start();
    oTick.start();
    QApplication::sendEvent(&oPane, &oDrop);
    const qint64 nDropMs = oSince.elapsed();

    QTRY_COMPARE_WITH_TIMEOUT(oAnswers.count(), 1, 20000);
    QCOMPARE(oAnswers.at(0).at(1).toInt(), answer);
    if (answer == 0)
        QTRY_VERIFY_WITH_TIMEOUT(oPane.GetPlaybackMgr()->IsRecordMode(), 20000);
    oTick.stop();
    nLongest = qMax(nLongest, oSince.elapsed());
    QVERIFY2(!bReaderWaited, "the fifo was opened and waited on");
    qInfo("%s: the drop took %lld ms, the GUI thread's longest stretch until the answer %lld ms", qPrintable(kind),
          nDropMs, nLongest);
    // Bounds on blocking only: held on the file, the thread stops for seconds.
    QVERIFY2(nDropMs < 1000, qPrintable(QStringLiteral("the drop took %1 ms").arg(nDropMs)));
    QVERIFY2(nLongest < 1000, qPrintable(QStringLiteral("the GUI thread stopped for %1 ms").arg(nLongest)));
    CPlayStatusBean oStatus;
    QCOMPARE(svc_test::SessionState(hWnd, oStatus), answer == 0);
    // A refused file leaves the pane as it was, without a word.
    QVERIFY(test_wait::StaysStill([&]() { return oNotices.Count() == 0; }, 200));
    QVERIFY(!oPane.GetPlaybackMgr()->IsRecordMode() || answer == 0);
}

// The file is opened by the pane's worker, in the order of its requests:
// while the worker is held in an earlier call, nothing of the file happens.
void tst_VideoPlayLocalFile::fileOpensOnThePanesWorker()
{
    const QString strFile = crafted_video::Make(QDir(m_oDir.path()), QStringLiteral("0 bytes"));
    QVERIFY(!strFile.isEmpty());
    VideoPlay oPane(false, 0, 0, nullptr, 4);
    test_notices::Notices oNotices;
    QSignalSpy oAnswers(oPane.GetBackground(), &VideoBackground::finish_playfile);
    QSemaphore oEntered, oGate;
    const auto oRelease = qScopeGuard([&oGate]() { oGate.release(); });
    QMetaObject::invokeMethod(oPane.GetBackground(), [&]() {
        oEntered.release();
        oGate.acquire();
    }, Qt::QueuedConnection);
    QVERIFY(oEntered.tryAcquire(1, 10000));

    QMimeData oMime;
    oMime.setUrls({QUrl::fromLocalFile(strFile)});
    QDragEnterEvent oEnter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oPane, &oEnter);
    QDropEvent oDrop(QPointF(10, 10), Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oPane, &oDrop);
    QVERIFY2(test_wait::StaysStill([&]() { return oAnswers.count() == 0; }, 300),
             "the file was opened while the pane's worker was busy");
    oGate.release();
    QTRY_COMPARE_WITH_TIMEOUT(oAnswers.count(), 1, 10000);
    QCOMPARE(oAnswers.at(0).at(1).toInt(), int(SVC_ERR_FILE_CORRUPTED));
    QVERIFY(test_wait::StaysStill([&]() { return oNotices.Count() == 0; }, 200));
}

QTEST_MAIN(tst_VideoPlayLocalFile)
#include "tst_video_play_localfile.moc"
