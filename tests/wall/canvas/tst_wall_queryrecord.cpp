// The record query dialog: the start-time check against the day's
// recordings (gaps, nothing after the time, another day, missing source),
// the recordings handed out with their source, the speed table and the
// outcomes of OK and Cancel.

#include "wall/canvas/wall_queryrecord.h"

#include "framework/txt_rc.h"
#include "video/timeline/playbacktimelineform.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

// Drives one dialog per test against a freshly started demo service: init() builds both, and
// cleanup() destroys the dialog before it stops the service. ShowDay() stands in for the search
// and hands the DayRecords() map straight to OnRefreshRecord(), so a test that judges a time
// against those recordings has to call it first. checkTime() calls the check itself, while
// okOutcome() reaches it through the time edit and the OK button. Expected times are built from
// m_oDate, the date the dialog reports, and not from a second look at the clock.
const QString kNoRecording = QStringLiteral("No recording for the specified time.");

// QDateTime without a zone takes local time, so the result is the epoch second of a wall-clock
// time on this machine. At(d, 8, 30) lies 1800 seconds after At(d, 8).
N_TIME_T At(const QDate& oDate, int nHour, int nMinute = 0)
{
    return QDateTime(oDate, QTime(nHour, nMinute)).toSecsSinceEpoch();
}

// Every record belongs to demo camera 1, so two maps from DayRecords() can differ only by date,
// times and source.
CRecordBean Rec(N_TIME_T lBegin, N_TIME_T lEnd, RECORD_SRC_E enSrc)
{
    CRecordBean oRec;
    oRec.lChnId = wall_test::DemoCamera(1);
    oRec.nStartTime = lBegin;
    oRec.nEndTime = lEnd;
    oRec.nRecordSrc = enSrc;
    return oRec;
}

// The day's recordings: the device has 08:00-09:00, 10:00-11:00 and one
// that starts after midnight; the centre has 06:00-12:00.
QMap<RECORD_SRC_E, RECORD_LIST> DayRecords(const QDate& oDate)
{
    QMap<RECORD_SRC_E, RECORD_LIST> mapDay;
    // addDays() carries over month and year ends, so the third device record lies on the following
    // day on the 31st too.
    const QDate oNext = oDate.addDays(1);
    // Leaves two gaps for the tests: 09:00 to 10:00, closed by a start on the same day, and 11:00
    // to 00:30, closed only by a start on the next day.
    mapDay[RECORD_SRC_DEVICE] = {Rec(At(oDate, 8), At(oDate, 9), RECORD_SRC_DEVICE),
                                 Rec(At(oDate, 10), At(oDate, 11), RECORD_SRC_DEVICE),
                                 Rec(At(oNext, 0, 30), At(oNext, 1), RECORD_SRC_DEVICE)};
    // One block that covers the device's morning gap and ends at 12:00 with nothing after it.
    // RECORD_SRC_BACKUP gets no entry at all, which the "source without recordings" row relies on.
    mapDay[RECORD_SRC_CENTER] = {Rec(At(oDate, 6), At(oDate, 12), RECORD_SRC_CENTER)};
    return mapDay;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name plus _data and runs init() and
// cleanup() around every data row, so neither dialog nor service state passes from one row to the
// next.
class tst_WallQueryRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checkTime_data();
    void checkTime();
    void okOutcome_data();
    void okOutcome();
    void cancelAndCloseReject();
    void recordWithoutSource();
    void speedTable_data();
    void speedTable();
    void noSessionResetsTheControls();
    void invalidChannelAsksNoMarks();

private:
    // Shows the day's recordings as the search's answer for the dialog's date.
    void ShowDay();
    // Looks the widget up by object name and gives null when the name is not found; callers use
    // the result unchecked, so a renamed widget crashes the test instead of failing it.
    QTimeEdit* TimeEdit() const { return m_pDlg->findChild<QTimeEdit*>(QStringLiteral("NoPopupDateTimeEdit")); }
    // A button of the dialog's own bars (the calendar has buttons of the same names).
    QPushButton* Button(const char* pszName) const
    {
        // The bars are searched in this order and the first match wins; a bar that is not found is
        // skipped, and null comes back when neither holds the button.
        for (const char* pszBar : {"PanelBackgroud8", "PlayCtrlPanel"}) {
            if (QWidget* pBar = m_pDlg->findChild<QWidget*>(QLatin1String(pszBar)))
                if (auto* pButton = pBar->findChild<QPushButton*>(QLatin1String(pszName)))
                    return pButton;
        }
        return nullptr;
    }

    // Declared before m_pDlg because members are destroyed in reverse order: the dialog goes first
    // even if cleanup() did not get to reset it.
    wall_test::DemoService m_oSvc;
    std::unique_ptr<WallQueryRecord> m_pDlg;
    QDate m_oDate;
};

void tst_WallQueryRecord::init()
{
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // service that did not start.
    QCOMPARE(m_oSvc.Start(), 0);
    // Today, read before and after: midnight may pass in between.
    const QDate oBefore = QDate::currentDate();
    m_pDlg.reset(new WallQueryRecord);
    const QDate oAfter = QDate::currentDate();
    // The dialog's own date is kept, not oBefore or oAfter. If midnight passes during
    // construction, the expected times still belong to the day the dialog shows.
    m_oDate = m_pDlg->GetDate();
    QVERIFY(m_oDate == oBefore || m_oDate == oAfter);
}

void tst_WallQueryRecord::cleanup()
{
    // Tests that start a capture leave stopping it to this line, because a failed QCOMPARE returns
    // from them early. It also runs after tests that captured nothing.
    svc_test::StopLogCapture();
    m_pDlg.reset();
    m_oSvc.Stop();
}

void tst_WallQueryRecord::ShowDay()
{
    QMap<RECORD_SRC_E, RECORD_LIST> mapDay = DayRecords(m_oDate);
    // The call gets a copy, so m_oDate stays the basis of the expected times whatever happens to
    // the argument.
    QDate oDate = m_oDate;
    m_pDlg->OnRefreshRecord(oDate, &mapDay, 0);
    // All three device records count, including the one after midnight. A QCOMPARE in a helper
    // returns from the helper only: on failure the test is marked failed but its remaining lines
    // still run.
    QCOMPARE(m_pDlg->GetTimeline()->GetRecordMap().value(RECORD_SRC_DEVICE).size(), size_t(3));
}

void tst_WallQueryRecord::checkTime_data()
{
    // The source travels as int, which needs no metatype registration, and checkTime() casts it
    // back to RECORD_SRC_E.
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("startHour");     // of the start time once accepted
    QTest::addColumn<int>("startMinute");

    QTest::newRow("inside a recording") << int(RECORD_SRC_DEVICE) << 8 << 30 << true << 8 << 30;
    // 09:30 is past the first record's end at 09:00, and the next start on the same day is 10:00,
    // so the time moves forward by 30 minutes.
    QTest::newRow("gap moves to the next start") << int(RECORD_SRC_DEVICE) << 9 << 30 << true << 10 << 0;
    QTest::newRow("before the first recording") << int(RECORD_SRC_DEVICE) << 0 << 0 << true << 8 << 0;
    // The end time belongs to the recording: 11:00 equals nEndTime of the second record and is
    // accepted unmoved.
    QTest::newRow("at a recording's last second") << int(RECORD_SRC_DEVICE) << 11 << 0 << true << 11 << 0;
    // The next device start after 23:00 is 00:30 tomorrow. Moving there would leave the dialog's
    // date, so the time is refused. The two zeros of a refused row are not compared.
    QTest::newRow("next recording on another day") << int(RECORD_SRC_DEVICE) << 23 << 0 << false << 0 << 0;
    QTest::newRow("nothing recorded after the time") << int(RECORD_SRC_CENTER) << 13 << 0 << false << 0 << 0;
    // 08:30 lies inside a device recording, so this refusal shows that only the source asked for
    // is looked at.
    QTest::newRow("source without recordings") << int(RECORD_SRC_BACKUP) << 8 << 30 << false << 0 << 0;
}

void tst_WallQueryRecord::checkTime()
{
    QFETCH(int, src);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, accepted);
    QFETCH(int, startHour);
    QFETCH(int, startMinute);

    test_notices::Notices oNotices;
    ShowDay();
    N_TIME_T t = At(m_oDate, hour, minute);
    const N_TIME_T lAsked = t;
    const N_TIME_T lStartBefore = m_pDlg->GetStartTime();
    // CheckTime() may change t: on success it holds the start actually used, which is why the time
    // asked for was saved beforehand.
    QCOMPARE(m_pDlg->CheckTime(t, static_cast<RECORD_SRC_E>(src)), accepted);
    if (accepted) {
        QCOMPARE(t, At(m_oDate, startHour, startMinute));
        QCOMPARE(m_pDlg->GetStartTime(), t);
        QCOMPARE(oNotices.Count(), 0);
    } else {
        // Refused: nothing moves, the operator is told.
        QCOMPARE(t, lAsked);
        // Compared with the value read before the call, because a refusal must keep the earlier
        // start time and not clear it.
        QCOMPARE(m_pDlg->GetStartTime(), lStartBefore);
        const QList<PopMsg> lstMsg = oNotices.All();
        QCOMPARE(lstMsg.size(), 1);
        QCOMPARE(lstMsg.first().strMsg, kNoRecording);
        QCOMPARE(lstMsg.first().lType, 1);
    }
}

void tst_WallQueryRecord::okOutcome_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("startMinute");

    // Without a play request OK checks the device recordings.
    QTest::newRow("in a recording") << 10 << 15 << true << 10 << 15;
    // 09:00 is the first record's end, which still counts as inside, so it stays; one minute
    // later, in the next row, it jumps to 10:00.
    QTest::newRow("in a gap: the next start") << 9 << 0 << true << 9 << 0;
    QTest::newRow("in the gap after 09:00") << 9 << 1 << true << 10 << 0;
    // The centre's block ends at 12:00, so this time would pass there. The refusal therefore also
    // shows that OK used the device list.
    QTest::newRow("next recording tomorrow") << 12 << 0 << false << 0 << 0;
}

void tst_WallQueryRecord::okOutcome()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, accepted);
    QFETCH(int, startHour);
    QFETCH(int, startMinute);

    test_notices::Notices oNotices;
    // open() shows the dialog and returns at once, so the test can go on to set the time and
    // click; exec() would block here.
    m_pDlg->open();
    ShowDay();
    TimeEdit()->setTime(QTime(hour, minute));
    QTest::mouseClick(Button("btnOk"), Qt::LeftButton);

    if (!accepted) {
        QVERIFY(m_pDlg->isVisible());
        // open() resets the result to 0, and a refused OK must leave it there along with the
        // dialog still on screen.
        QCOMPARE(m_pDlg->result(), 0);
        QCOMPARE(oNotices.Texts(), QStringList{kNoRecording});
        return;
    }
    QVERIFY(!m_pDlg->isVisible());
    QCOMPARE(m_pDlg->result(), 1);
    QCOMPARE(m_pDlg->GetStartTime(), At(m_oDate, startHour, startMinute));
    QCOMPARE(m_pDlg->GetDate(), m_oDate);
    QCOMPARE(oNotices.Count(), 0);
    // The recordings handed out are the ones the timeline showed, although
    // the preview's playback state never cached this date.
    QVERIFY(m_pDlg->GetPreview()->GetPlaybackMgr()->GetRecordCache().isEmpty());
    QMap<RECORD_SRC_E, RECORD_LIST> mapOut;
    // Starts as a source other than the expected one, so the comparison below proves that
    // GetRecord() wrote it.
    RECORD_SRC_E enSrc = RECORD_SRC_NONE;
    m_pDlg->GetRecord(mapOut, enSrc);
    QCOMPARE(enSrc, RECORD_SRC_DEVICE);
    // The whole map is expected, with the centre's block and tomorrow's record, although the
    // chosen source is the device and the start time lies today.
    QVERIFY(mapOut == DayRecords(m_oDate));
    // No preview played: no session to share.
    QCOMPARE(m_pDlg->GetPlaySessionId(), 0u);
}

void tst_WallQueryRecord::cancelAndCloseReject()
{
    m_pDlg->open();
    ShowDay();
    TimeEdit()->setTime(QTime(8, 30));
    // 08:30 is a time OK would accept, so the rejection can come only from the button pressed.
    QTest::mouseClick(Button("btnCancel"), Qt::LeftButton);
    QVERIFY(!m_pDlg->isVisible());
    QCOMPARE(m_pDlg->result(), 0);

    // The title bar's close rejects as well.
    m_pDlg->open();
    m_pDlg->OnCloseWindow();
    QVERIFY(!m_pDlg->isVisible());
    QCOMPARE(m_pDlg->result(), 0);
}

void tst_WallQueryRecord::recordWithoutSource()
{
    // A play request accepted for source 0 leaves the dialog without a source.
    QMap<RECORD_SRC_E, RECORD_LIST> mapDay;
    // The single record covers 08:30, so the play request below is accepted for source 0.
    mapDay[RECORD_SRC_NONE] = {Rec(At(m_oDate, 8), At(m_oDate, 9), RECORD_SRC_NONE)};
    QDate oDate = m_oDate;
    m_pDlg->OnRefreshRecord(oDate, &mapDay, 0);
    m_pDlg->OnPlayRecord(At(m_oDate, 8, 30), RECORD_SRC_NONE);
    QCOMPARE(m_pDlg->GetSource(), RECORD_SRC_NONE);

    // Both outputs are filled with recognisable values first, so that a call that must leave them
    // alone can be told from one that clears them.
    QMap<RECORD_SRC_E, RECORD_LIST> mapOut = DayRecords(m_oDate);
    RECORD_SRC_E enSrc = RECORD_SRC_BACKUP;
    svc_test::StartLogCapture();
    m_pDlg->GetRecord(mapOut, enSrc);
    QCOMPARE(enSrc, RECORD_SRC_BACKUP);
    QVERIFY(mapOut == DayRecords(m_oDate));
    QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_queryrecord"), "wall_queryrecord", 4,
                               QStringLiteral("Invalid record src[0]")));
}

void tst_WallQueryRecord::speedTable_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Position i pairs codes[i] with texts[i]. The codes do not follow the slider's order, so no
    // arithmetic can replace the table: position 0 is 308 for "-256", position 11 is 3 for "1" and
    // position 19 is 208 for "256".
    const int codes[] = {308, 307, 306, 305, 304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204, 205, 206, 207, 208};
    const char* texts[] = {"-256", "-128", "-64", "-32", "-16", "-8", "-4", "-2", "-1", "1/4",
                           "1/2",  "1",    "2",   "4",   "8",   "16", "32", "64", "128", "256"};
    // The bound is written by hand and must match the length of both arrays; a new speed needs an
    // entry in each and a higher bound.
    for (int i = 0; i < 20; ++i)
        QTest::newRow(qPrintable(QStringLiteral("position %1").arg(i))) << i << codes[i] << QString::fromLatin1(texts[i]);
}

void tst_WallQueryRecord::speedTable()
{
    QFETCH(int, pos);
    QFETCH(int, code);
    QFETCH(QString, text);

    // Checks both directions, so each code belongs to exactly one position and the two lookups
    // cannot drift apart.
    QCOMPARE(WallQueryRecord::SpeedCodeAt(pos), code);
    QCOMPARE(WallQueryRecord::SpeedPosOf(code), pos);
    auto* pSlider = m_pDlg->findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    auto* pLabel = m_pDlg->findChild<QLabel*>(QStringLiteral("label_speed"));
    QVERIFY(pSlider && pLabel);
    // Start from the other end so that every position is a change.
    pSlider->setValue(pos == 19 ? 0 : 19);
    pSlider->setValue(pos);
    QCOMPARE(pLabel->text(), text + QStringLiteral("x"));
    m_pDlg->SetSpeed(PLAY_SPEED_NORMAL);
    QCOMPARE(pSlider->value(), int(WallQueryRecord::kNormalSpeedPos));
    // A code outside the table changes nothing.
    m_pDlg->SetSpeed(code + 1000);
    // The codes end at 308, so adding 1000 gives 1001 to 1308, none of them in the table. Slider
    // and label must both stay at normal speed.
    QCOMPARE(pSlider->value(), int(WallQueryRecord::kNormalSpeedPos));
    QCOMPARE(pLabel->text(), QStringLiteral("1x"));
}

void tst_WallQueryRecord::noSessionResetsTheControls()
{
    auto* pSlider = m_pDlg->findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    // Moves the slider off its normal position first; otherwise the reset checked at the end could
    // not be seen.
    pSlider->setValue(3);
    m_pDlg->RefreshStatus();
    QVERIFY(!pSlider->isEnabled());
    QVERIFY(!Button("CloseOne")->isEnabled());
    // isHidden() is asked because the dialog was never shown: isVisible() would be false for both
    // buttons, while isHidden() tells which one was hidden explicitly.
    QVERIFY(!Button("Resume")->isHidden());
    QVERIFY(Button("Pause")->isHidden());
    QCOMPARE(pSlider->value(), int(WallQueryRecord::kNormalSpeedPos));
}

void tst_WallQueryRecord::invalidChannelAsksNoMarks()
{
    svc_test::StartLogCapture();
    m_pDlg->SetChannel(0);
    QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_queryrecord"), "wall_queryrecord", 3,
                               QStringLiteral("Invalid chn [0]")));
    // The channel is stored even though it was logged as invalid.
    QCOMPARE(m_pDlg->GetChannel(), CHN_ID(0));
    // The day search still ran: the time edit went back to midnight.
    QCOMPARE(TimeEdit()->time(), QTime(0, 0));
}

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(tst_WallQueryRecord)
#include "tst_wall_queryrecord.moc"
