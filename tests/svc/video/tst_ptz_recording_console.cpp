// A service in a console program (no GUI, so no fonts) writes the video of
// a PTZ camera: its pictures are drawn without texts.

#include "svc/resultcode.h"
#include "svc/video/video_file.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class tst_PtzRecordingConsole : public QObject
{
    Q_OBJECT

private slots:
    void writesWithoutFonts_data();
    void writesWithoutFonts();
};

void tst_PtzRecordingConsole::writesWithoutFonts_data()
{
    QTest::addColumn<bool>("ptz");
    QTest::newRow("fixed camera") << false;
    QTest::newRow("PTZ camera") << true;
}

void tst_PtzRecordingConsole::writesWithoutFonts()
{
    QFETCH(bool, ptz);
    // QTEST_GUILESS_MAIN makes a plain QCoreApplication, so the cast gives null. With an
    // application that has a GUI this line fails, and the test cannot pass by accident with fonts
    // at hand.
    QVERIFY(!qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    svc_test::SetQuickVideoFiles(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CVideoFileSpec spec;
    spec.lChnId = MakeChnId(1, 201);
    spec.strName = QStringLiteral("IPC Lobby PTZ");
    // The date and time are local, and the spec counts in milliseconds, so the length of 2000 is
    // two seconds.
    spec.nBeginMs = QDateTime(QDate(2026, 12, 10), QTime(9, 30)).toMSecsSinceEpoch();
    spec.nLengthMs = 2000;
    spec.bPtz = ptz;
    const QString path = dir.filePath(QStringLiteral("ptz.mp4"));
    QCOMPARE(CVideoFile::Write(path, spec), int(SVC_OK));
    CVideoFileInfo info;
    // Probe gets nothing but the path, so the channel id compared below has to come back from what
    // Write produced for that path.
    QCOMPARE(CVideoFile::Probe(path, info), int(SVC_OK));
    QCOMPARE(info.strCodec, QStringLiteral("h264"));
    QCOMPARE(info.lChnId, spec.lChnId);
    svc_test::SetQuickVideoFiles(false);
}

QTEST_GUILESS_MAIN(tst_PtzRecordingConsole)
#include "tst_ptz_recording_console.moc"
