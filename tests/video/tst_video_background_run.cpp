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
    void syncAction_data();
    void syncAction();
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

void tst_VideoBackgroundRun::syncAction_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("action");

    // Reference 100, threshold 2.
    QTest::newRow("forward, ahead: paused") << 103 << true << int(VideoBackground::SYNC_PAUSE);
    QTest::newRow("forward, behind: jumps") << 97 << true << int(VideoBackground::SYNC_SEEK);
    QTest::newRow("forward, lower band edge") << 98 << true << int(VideoBackground::SYNC_NONE);
    QTest::newRow("forward, upper band edge") << 102 << true << int(VideoBackground::SYNC_NONE);
    QTest::newRow("forward, on time") << 100 << true << int(VideoBackground::SYNC_NONE);
    QTest::newRow("backward, ahead: paused") << 97 << false << int(VideoBackground::SYNC_PAUSE);
    QTest::newRow("backward, behind: jumps") << 103 << false << int(VideoBackground::SYNC_SEEK);
    QTest::newRow("backward, lower band edge") << 98 << false << int(VideoBackground::SYNC_NONE);
    QTest::newRow("backward, upper band edge") << 102 << false << int(VideoBackground::SYNC_NONE);
}

void tst_VideoBackgroundRun::syncAction()
{
    QFETCH(int, time);
    QFETCH(bool, forward);
    QFETCH(int, action);
    QCOMPARE(int(VideoBackground::SyncAction(time, 100, 2, forward)), action);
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
