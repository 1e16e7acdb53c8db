// Which recorded run a pane plays for a time and a speed, which segment a
// whole-day playback starts from, the run inside one record, the margins of
// the speed codes and what keeping panes in step does.

#include "video/video_background.h"

#include "video_test_util.h"

#include <QtTest>

using video_test::Segments;
using video_test::T;
using video_test::Text;

class tst_VideoBackgroundRun : public QObject
{
    Q_OBJECT
private slots:
    void speedMargin_data();
    void speedMargin();
    void chooseRun_data();
    void chooseRun();
    void chooseDayRecord_data();
    void chooseDayRecord();
    void chooseRecordRun_data();
    void chooseRecordRun();
    void syncStep_data();
    void syncStep();
    void tagEditSource_data();
    void tagEditSource();
};

void tst_VideoBackgroundRun::speedMargin_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("margin");

    QTest::newRow("1/4 forward") << 1 << 0;
    QTest::newRow("1/2 forward") << 2 << 1;
    QTest::newRow("normal forward") << 3 << 3;
    QTest::newRow("2x forward") << 4 << 6;
    QTest::newRow("16x forward") << 7 << 48;
    QTest::newRow("normal backward") << 103 << 3;
    QTest::newRow("8x backward") << 106 << 24;
    QTest::newRow("fast 2x") << 201 << 6;
    QTest::newRow("fast 256x backward") << 308 << 768;
    QTest::newRow("unknown code") << 0 << 0;
}

void tst_VideoBackgroundRun::speedMargin()
{
    QFETCH(int, speed);
    QFETCH(int, margin);
    QCOMPARE(VideoBackground::SpeedMargin(speed), margin);
}

void tst_VideoBackgroundRun::chooseRun_data()
{
    QTest::addColumn<QString>("segments");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("smart");
    // Empty begin: no run.
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");

    const QString strTwo = QStringLiteral("10:00:00~10:10:00/1;10:20:00~10:30:00/2");
    const QString strRun = QStringLiteral(
        "10:00:00~10:10:00/1;10:10:01~10:20:00/1;10:20:01~10:30:00/1;10:30:01~10:40:00/2");

    QTest::newRow("forward, inside a segment")
        << strTwo << "10:05:00" << 3 << false << "10:00:00" << "10:10:00" << "10:05:00" << 1;
    QTest::newRow("forward, two seconds before the end: next segment")
        << strTwo << "10:09:58" << 3 << false << "10:20:00" << "10:30:00" << "10:20:00" << 2;
    QTest::newRow("forward, three seconds before the end: still this one")
        << strTwo << "10:09:57" << 3 << false << "10:00:00" << "10:10:00" << "10:09:57" << 1;
    QTest::newRow("forward, in a gap: next begin is the start")
        << strTwo << "10:15:00" << 3 << false << "10:20:00" << "10:30:00" << "10:20:00" << 2;
    QTest::newRow("forward, same key extends, other key ends the run")
        << strRun << "10:05:00" << 3 << false << "10:00:00" << "10:30:00" << "10:05:00" << 1;
    QTest::newRow("forward 16x, thirty seconds before the end: skipped")
        << strTwo << "10:09:30" << 7 << false << "10:20:00" << "10:30:00" << "10:20:00" << 2;
    QTest::newRow("forward 1x, thirty seconds before the end: taken")
        << strTwo << "10:09:30" << 3 << false << "10:00:00" << "10:10:00" << "10:09:30" << 1;
    QTest::newRow("forward 1/4, last second of a segment: taken")
        << strTwo << "10:09:59" << 1 << false << "10:00:00" << "10:10:00" << "10:09:59" << 1;
    QTest::newRow("forward, nothing after the time")
        << strTwo << "11:00:00" << 3 << false << "" << "" << "" << 0;
    QTest::newRow("forward, smart segment never starts a run")
        << "10:00:00~10:10:00/1/5;10:20:00~10:30:00/1" << "10:05:00" << 3 << false << "10:20:00" << "10:30:00"
        << "10:20:00" << 1;
    QTest::newRow("forward, smart segment never extends a run")
        << "10:00:00~10:10:00/1;10:10:01~10:20:00/1/5" << "10:05:00" << 3 << false << "10:00:00" << "10:10:00"
        << "10:05:00" << 1;
    QTest::newRow("forward, run clipped at 00:00:00")
        << "-1 23:50:00~00:10:00/1" << "00:05:00" << 3 << false << "00:00:00" << "00:10:00" << "00:05:00" << 1;
    QTest::newRow("forward, run clipped at 23:59:59")
        << "23:50:00~+1 00:10:00/1;+1 00:10:01~+1 01:00:00/1" << "23:55:00" << 3 << false << "23:50:00"
        << "23:59:59" << "23:55:00" << 1;
    QTest::newRow("forward, a segment of the next day is not played")
        << "23:00:00~23:30:00/1;+1 00:00:30~+1 01:00:00/2" << "23:45:00" << 3 << false << "" << "" << "" << 0;
    QTest::newRow("backward, after the last end: its end minus 3")
        << strTwo << "11:00:00" << 103 << false << "10:20:00" << "10:30:00" << "10:29:57" << 2;
    QTest::newRow("backward, inside a segment")
        << strTwo << "10:25:00" << 103 << false << "10:20:00" << "10:30:00" << "10:25:00" << 2;
    QTest::newRow("backward, margin before a begin: still taken")
        << strTwo << "10:19:57" << 103 << false << "10:20:00" << "10:30:00" << "10:19:57" << 2;
    QTest::newRow("backward, beyond the margin: the earlier segment")
        << strTwo << "10:19:56" << 103 << false << "10:00:00" << "10:10:00" << "10:09:57" << 1;
    QTest::newRow("backward, same key extends backward")
        << "10:00:00~10:10:00/1;10:10:01~10:20:00/1;10:20:01~10:30:00/2" << "10:15:00" << 103 << false
        << "10:00:00" << "10:20:00" << "10:15:00" << 1;
    QTest::newRow("backward, before every segment")
        << strTwo << "09:00:00" << 103 << false << "" << "" << "" << 0;
    QTest::newRow("backward, run clipped at 00:00:00")
        << "-1 23:50:00~00:10:00/1" << "00:05:00" << 103 << false << "00:00:00" << "00:10:00" << "00:05:00" << 1;
    QTest::newRow("smart playback plays forward whatever the speed")
        << strTwo << "10:15:00" << 103 << true << "10:20:00" << "10:30:00" << "10:20:00" << 2;
}

void tst_VideoBackgroundRun::chooseRun()
{
    QFETCH(QString, segments);
    QFETCH(QString, time);
    QFETCH(int, speed);
    QFETCH(bool, smart);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, start);
    QFETCH(int, key);

    const VideoBackground::CPlayRun oRun = VideoBackground::ChooseRun(Segments(segments), T(time), speed, smart);
    QCOMPARE(oRun.bFound, !begin.isEmpty());
    if (!oRun.bFound)
        return;
    QCOMPARE(Text(oRun.lBegin), begin);
    QCOMPARE(Text(oRun.lEnd), end);
    QCOMPARE(Text(oRun.lStart), start);
    QCOMPARE(oRun.nRunKey, key);
    QVERIFY(oRun.lBegin <= oRun.lEnd);
}

void tst_VideoBackgroundRun::chooseDayRecord_data()
{
    QTest::addColumn<QString>("segments");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("src");

    const QString strTwo = QStringLiteral("10:00:00~10:10:00/1/0/1;10:20:00~10:30:00/2/0/4");
    QTest::newRow("forward: first segment ending after the time") << strTwo << "10:15:00" << 3 << true << 4;
    QTest::newRow("backward: first segment beginning before it") << strTwo << "10:15:00" << 103 << true << 1;
    QTest::newRow("forward: nothing ends later") << strTwo << "11:00:00" << 3 << false << 0;
    QTest::newRow("backward: nothing begins earlier") << strTwo << "09:00:00" << 103 << false << 0;
    QTest::newRow("smart segments are playable here")
        << "10:00:00~10:10:00/1/5/4" << "10:05:00" << 3 << true << 4;
    QTest::newRow("a segment of another day does not count")
        << "-1 10:00:00~-1 11:00:00/1/0/2" << "08:00:00" << 103 << false << 0;
    QTest::newRow("plays from the source the segment was found in")
        << "10:00:00~10:10:00/1/0/1" << "10:05:00" << 3 << true << 1;
    QTest::newRow("a segment without source plays from the device")
        << "10:00:00~10:10:00/1/0/0" << "10:05:00" << 3 << true << 2;
}

void tst_VideoBackgroundRun::chooseDayRecord()
{
    QFETCH(QString, segments);
    QFETCH(QString, time);
    QFETCH(int, speed);
    QFETCH(bool, found);
    QFETCH(int, src);

    const VideoBackground::CPlayRun oRun = VideoBackground::ChooseDayRecord(Segments(segments), T(time), speed);
    QCOMPARE(oRun.bFound, found);
    if (!found)
        return;
    // The whole day of the time, from the time.
    QCOMPARE(Text(oRun.lBegin), QStringLiteral("00:00:00"));
    QCOMPARE(Text(oRun.lEnd), QStringLiteral("23:59:59"));
    QCOMPARE(oRun.lStart, T(time));
    QCOMPARE(oRun.nRecordSrc, src);
}

void tst_VideoBackgroundRun::chooseRecordRun_data()
{
    QTest::addColumn<QString>("segments");
    QTest::addColumn<QString>("startTime");  // empty: 0
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("begin");      // empty: no run
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");

    // The record spans 10:00:00 to 10:30:00.
    const QString strSegs = QStringLiteral(
        "10:00:00~10:10:00/1;10:10:01~10:20:00/1;10:20:01~10:40:00/1");
    const QString strKeys = QStringLiteral("10:00:00~10:10:00/1;10:10:01~10:20:00/2");
    QTest::newRow("from the start, forward: first segment")
        << strSegs << "" << 3 << "10:00:00" << "10:10:00" << "10:00:00" << 1;
    QTest::newRow("from the start, backward: last segment from its end")
        << strSegs << "" << 103 << "10:20:01" << "10:40:00" << "10:40:00" << 1;
    QTest::newRow("forward from inside, run ends with the record")
        << strSegs << "10:05:00" << 3 << "10:05:00" << "10:30:00" << "10:05:00" << 1;
    QTest::newRow("forward, another key ends the walk")
        << strKeys << "10:05:00" << 3 << "10:05:00" << "10:10:00" << "10:05:00" << 1;
    QTest::newRow("backward from inside, run begins with the record")
        << strSegs << "10:15:00" << 103 << "10:00:00" << "10:15:00" << "10:15:00" << 1;
    QTest::newRow("forward, after every segment: no run")
        << strKeys << "10:45:00" << 3 << "" << "" << "" << 0;
    QTest::newRow("no segments: no run") << "" << "10:05:00" << 3 << "" << "" << "" << 0;
}

void tst_VideoBackgroundRun::chooseRecordRun()
{
    QFETCH(QString, segments);
    QFETCH(QString, startTime);
    QFETCH(int, speed);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, start);
    QFETCH(int, key);

    CRecordBean oRecord;
    oRecord.lChnId = 1;
    oRecord.nStartTime = T(QStringLiteral("10:00:00"));
    oRecord.nEndTime = T(QStringLiteral("10:30:00"));
    oRecord.nRecordSrc = 4;
    const N_TIME_T lStart = startTime.isEmpty() ? 0 : T(startTime);
    const VideoBackground::CPlayRun oRun =
        VideoBackground::ChooseRecordRun(oRecord, Segments(segments), lStart, speed);
    QCOMPARE(oRun.bFound, !begin.isEmpty());
    if (!oRun.bFound)
        return;
    QCOMPARE(Text(oRun.lBegin), begin);
    QCOMPARE(Text(oRun.lEnd), end);
    QCOMPARE(Text(oRun.lStart), start);
    QCOMPARE(oRun.nRunKey, key);
    QCOMPARE(oRun.nRecordSrc, 4);
}

void tst_VideoBackgroundRun::syncStep_data()
{
    // A session playing the run 100 s .. 200 s (last frame 200.999 s); the
    // master at x1 unless the row says otherwise; tolerance 40 ms.
    QTest::addColumn<int>("paneMs");
    QTest::addColumn<int>("paneSpeed");
    QTest::addColumn<bool>("panePaused");
    QTest::addColumn<int>("masterMs");
    QTest::addColumn<int>("masterSpeed");
    QTest::addColumn<bool>("masterRunning");
    QTest::addColumn<int>("speed");   // expected step
    QTest::addColumn<int>("seekMs");
    QTest::addColumn<int>("pause");

    QTest::newRow("on time") << 150000 << 3 << false << 150000 << 3 << true << 0 << -1 << -1;
    QTest::newRow("a frame behind: left") << 150000 << 3 << false << 150040 << 3 << true << 0 << -1 << -1;
    QTest::newRow("a frame ahead: left") << 150040 << 3 << false << 150000 << 3 << true << 0 << -1 << -1;
    QTest::newRow("more than a frame behind: moved on") << 150000 << 3 << false << 150041 << 3 << true << 0
                                                         << 150041 << -1;
    QTest::newRow("seconds ahead: moved back, not paused")
        << 158000 << 3 << false << 150000 << 3 << true << 0 << 150000 << -1;
    QTest::newRow("other speed: the master's") << 150000 << 3 << false << 150000 << 6 << true << 6 << -1 << -1;
    QTest::newRow("other speed while paused: the speed resumes it")
        << 150000 << 3 << true << 150000 << 6 << true << 6 << -1 << -1;
    QTest::newRow("paused, master runs: resumed") << 150000 << 3 << true << 150000 << 3 << true << 0 << -1 << 0;
    QTest::newRow("running, master stands: moved and paused")
        << 150000 << 3 << false << 151000 << 3 << false << 0 << 151000 << 1;
    QTest::newRow("master before the run: waits at its first frame")
        << 103000 << 3 << false << 90000 << 3 << true << 0 << 100000 << 1;
    QTest::newRow("master before the run, waiting there: left")
        << 100000 << 3 << true << 90000 << 3 << true << 0 << -1 << -1;
    QTest::newRow("master past the run: plays out its last frame")
        << 150000 << 3 << false << 260000 << 3 << true << 0 << 200999 << -1;
    QTest::newRow("played out, master past the run: left")
        << 200999 << 3 << false << 260000 << 3 << true << 0 << -1 << -1;
    QTest::newRow("backward, behind: moved on") << 150000 << 103 << false << 149000 << 103 << true << 0 << 149000
                                                << -1;
    QTest::newRow("backward, master after the run: waits at its last frame")
        << 190000 << 103 << false << 230000 << 103 << true << 0 << 200999 << 1;
    QTest::newRow("backward, master before the run: plays out its first frame")
        << 150000 << 103 << false << 90000 << 103 << true << 0 << 100000 << -1;
}

void tst_VideoBackgroundRun::syncStep()
{
    QFETCH(int, paneMs);
    QFETCH(int, paneSpeed);
    QFETCH(bool, panePaused);
    QFETCH(int, masterMs);
    QFETCH(int, masterSpeed);
    QFETCH(bool, masterRunning);
    QFETCH(int, speed);
    QFETCH(int, seekMs);
    QFETCH(int, pause);

    CPlayStatusBean oSession;
    oSession.nPlayType = PLAYTYPE_RECORD;
    oSession.nBeginTime = 100;
    oSession.nEndTime = 200;
    oSession.nSpeed = paneSpeed;
    oSession.bPause = panePaused ? 1 : 0;
    CSyncPoint oRef;
    oRef.nMediaMs = masterMs;
    oRef.nSpeed = masterSpeed;
    oRef.bRunning = masterRunning;
    const VideoBackground::CSyncStep oStep = VideoBackground::SyncStep(oSession, paneMs, oRef, masterMs, 40);
    QCOMPARE(oStep.nSpeed, speed);
    QCOMPARE(oStep.nSeekMs, qint64(seekMs));
    QCOMPARE(oStep.nPause, pause);
}

void tst_VideoBackgroundRun::tagEditSource_data()
{
    QTest::addColumn<int>("tagSrc");
    QTest::addColumn<int>("editSrc");

    QTest::newRow("centre") << 1 << 1;
    QTest::newRow("device") << 2 << 2;
    QTest::newRow("backup") << 4 << 4;
    QTest::newRow("local") << 8 << 8;
    QTest::newRow("none: centre") << 0 << 1;
    QTest::newRow("a mask: centre") << 6 << 1;
}

void tst_VideoBackgroundRun::tagEditSource()
{
    QFETCH(int, tagSrc);
    QFETCH(int, editSrc);
    CPlaybackTagInfo oTag;
    oTag.nRecordSrc = tagSrc;
    QCOMPARE(VideoBackground::TagEditSource(oTag), editSrc);
}

QTEST_APPLESS_MAIN(tst_VideoBackgroundRun)
#include "tst_video_background_run.moc"
