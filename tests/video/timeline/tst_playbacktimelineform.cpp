// The timeline form: its initial look, clicks turning into play requests (or
// synchronised ones), the play position ignored during synchronised playback,
// the sync clock on an injected clock, its tolerance and speed changes, a standing play position repainted with
// the marks the page writes, record results of the shown day and of
// another day, zooming through the buttons, visible rows, the smart-search
// mode, the date button with its calendar, a scroll into the next day, and
// the lock highlight.

#include "timeline_test_util.h"

#include "video/timeline/playbacktimelinedelegate.h"
#include "video/timeline/playbacktimelineform.h"

#include "widgets/time/custom_calendar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace timeline_test;

namespace {

// Owns a shown form with all three rows visible, for the tests that click, look at visibility or
// need a real layout. Tests that only check values build a bare PlayBackTimelineForm, which is
// quicker to set up but never shown.
struct FormFixture
{
    FormFixture()
    {
        pForm.reset(new PlayBackTimelineForm);
        pForm->resize(718, 160);
        pForm->SetRowsVisible(true, true, true);
        pForm->show();
        // Lets the pending show and layout events run, so that section widths and row positions
        // are final before a test reads them.
        QCoreApplication::processEvents();
    }

    TimelineView* View() const { return pForm->GetTimelineView(); }
    TimeLineViewHeader* Header() const { return View()->GetHeader(); }
    // Looks the button up by object name and returns null when there is none. The callers use the
    // result at once, so a renamed button ends the test run rather than failing one check.
    QPushButton* Button(const char* szName) const { return pForm->findChild<QPushButton*>(QLatin1String(szName)); }
    QString DateText() const { return Button("btndateEdit")->text(); }
    // The width of column 0, over which the visible time span is spread; clicks are turned into
    // times with it.
    int Width() const { return Header()->sectionSize(0); }
    void ClickRow(int nRow, int x)
    {
        // 10 pixels below the top of the row lies well inside its 26 pixels. The row has to be
        // visible.
        const QPoint oPos(x, View()->rowViewportPosition(nRow) + 10);
        // The click goes to the viewport, since that is the widget of a scroll area that receives
        // the mouse; the view itself would not handle it the same way.
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, oPos);
    }

    std::unique_ptr<PlayBackTimelineForm> pForm;
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int nPaints = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++nPaints;
        // The base class returns false, so the paint event still reaches the widget: it is
        // counted, not swallowed.
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// Two recordings on the centre source, one on the device source and no entry for backup, so the
// map has two keys. Tests that check the sizes of a copied map rely on these numbers.
QMap<RECORD_SRC_E, RECORD_LIST> DayRecords(const QDate& oDate)
{
    QMap<RECORD_SRC_E, RECORD_LIST> map;
    map[RECORD_SRC_CENTER] = RECORD_LIST{Record(At(oDate, 1), At(oDate, 2)), Record(At(oDate, 8), At(oDate, 9), 1)};
    map[RECORD_SRC_DEVICE] = RECORD_LIST{Record(At(oDate, 3), At(oDate, 5), 5, 2)};
    return map;
}

} // namespace

class tst_PlayBackTimelineForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void initialState();
    void clickPlaysRecord_data();
    void clickPlaysRecord();
    void playPosIgnoredDuringSync_data();
    void playPosIgnoredDuringSync();
    void syncClockAndTolerance_data();
    void syncClockAndTolerance();
    void syncClockSpeedChangeKeepsItsTime();
    void tickAsksForPlayTimeOutsideSync();
    void standingPlayPosIsRepainted_data();
    void standingPlayPosIsRepainted();
    void standingPlayPosShowsMarksOfThePage_data();
    void standingPlayPosShowsMarksOfThePage();
    void resultOfShownDayKeepsWindow();
    void resultOfAnotherDayJumps();
    void resultIsCopiedAndNullMapShowsNothing();
    void zoomButtons();
    void rowsVisible_data();
    void rowsVisible();
    void smartSearchMode();
    void scrollIntoNextDayUpdatesDate();
    void dateButtonTogglesCalendar();
    void lockHighlight();

private:
    // The clock of synchronised playback runs on this.
    qint64 m_nNowMs = 1000000;
};

void tst_PlayBackTimelineForm::initTestCase()
{
    // Signal spies keep the arguments as variants, so the project's own types have to be known to
    // the meta-type system before the first spy reads them back with value<>().
    RegisterVideoMetaTypes();
    // The source is shared by all forms of the program and captures this test object; no test
    // waits in real time for the clock to move.
    SyncClock::SetTimeSource([this] { return m_nNowMs; });
}

void tst_PlayBackTimelineForm::cleanupTestCase()
{
    // The lambda refers to this object, so it is taken out before the object goes.
    SyncClock::SetTimeSource(nullptr);
}

void tst_PlayBackTimelineForm::initialState()
{
    // Today, read before and after: midnight may pass in between.
    const QDate oBefore = QDate::currentDate();
    PlayBackTimelineForm oForm;
    const QDate oAfter = QDate::currentDate();
    QCOMPARE(oForm.GetShowLevel(), 10);
    const QDate oDate = oForm.GetDate();
    QVERIFY(oDate == oBefore || oDate == oAfter);
    QCOMPARE(oForm.GetChnId(), CHN_ID(-1));
    QCOMPARE(int(oForm.GetPlaySrc()), 0);
    QVERIFY(oForm.GetRecordMap().isEmpty());
    QVERIFY(oForm.GetTimelineView()->GetHeader()->IsFreeScroll());
    // Level 10 shows the whole day: its centre is noon, and 43200 s before that is midnight.
    QCOMPARE(oForm.GetVisibleStart(), N_TIME_T(At(oDate, 12) - 43200));
    // Only the device row, and the table sized for one row.
    QVERIFY(oForm.GetTimelineView()->isRowHidden(0));
    QVERIFY(!oForm.GetTimelineView()->isRowHidden(1));
    QVERIFY(oForm.GetTimelineView()->isRowHidden(2));
    // One row of 26 pixels and 22 pixels for the rest of the table.
    QCOMPARE(oForm.GetTimelineView()->height(), 48);
    auto* pSmart = oForm.findChild<QPushButton*>(QStringLiteral("PlaybacktimeSmart"));
    // isHidden() is asked instead of isVisible(), because the form is not shown here and
    // isVisible() would be false for every child.
    QVERIFY(pSmart && pSmart->isHidden());
    QVERIFY(oForm.findChild<QPushButton*>(QStringLiteral("WallCalendar"))->isHidden());
    QVERIFY(oForm.findChild<QWidget*>(QStringLiteral("FramePlaybackTimeLine")));
    QVERIFY(oForm.findChild<QWidget*>(QStringLiteral("PanelBackgroud3")));
    QStringList lstLegend;
    for (QLabel* pLabel : oForm.findChildren<QLabel*>(QStringLiteral("PlaybacktimeTextLabel")))
        lstLegend << pLabel->text();
    QCOMPARE(lstLegend, QStringList({"Normal", "Event", "Smart"}));
    // Starts at 0 so that the -1 below must have been written by GetPlayTime().
    N_TIME_T lPlay = 0;
    oForm.GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(-1));
}

void tst_PlayBackTimelineForm::clickPlaysRecord_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("src");
    QTest::newRow("centre") << false << 0 << 1;
    QTest::newRow("device") << false << 1 << 2;
    QTest::newRow("backup") << false << 2 << 4;
    QTest::newRow("sync, backup") << true << 2 << 4;
}

void tst_PlayBackTimelineForm::clickPlaysRecord()
{
    QFETCH(bool, sync);
    QFETCH(int, row);
    QFETCH(int, src);
    FormFixture oFix;
    oFix.pForm->SetSync(sync);
    oFix.pForm->SetDate(Day());
    // The spies are made after SetDate(), so they count only what the click sends.
    QSignalSpy spyPlay(oFix.pForm.get(), &PlayBackTimelineForm::playRecord);
    QSignalSpy spySync(oFix.pForm.get(), &PlayBackTimelineForm::playSyncRecord);
    QSignalSpy spySlider(oFix.pForm.get(), &PlayBackTimelineForm::time_changeslider);
    // A quarter of the width is a quarter of the day: with a width of 600, x = 150 gives 21600 s,
    // which is 06:00.
    const int x = oFix.Width() / 4;
    oFix.ClickRow(row, x);
    // The same sum the form has to arrive at, with the fraction of a second cut off. No records
    // are loaded, so a click asks for its time even where nothing is recorded.
    const N_TIME_T lExpected = oFix.Header()->GetVisibleStart() + N_TIME_T(double(x) / oFix.Width() * 86400);
    QSignalSpy& spyHit = sync ? spySync : spyPlay;
    QCOMPARE(spyHit.count(), 1);
    // Exactly one of the two requests may go out; a click that sent both would start playback
    // twice.
    QCOMPARE((sync ? spyPlay : spySync).count(), 0);
    QCOMPARE(spyHit.at(0).at(0).value<N_TIME_T>(), lExpected);
    QCOMPARE(int(spyHit.at(0).at(1).value<RECORD_SRC_E>()), src);
    QCOMPARE(spySlider.count(), 1);
    if (sync)
    {
        // In synchronised mode the click itself also makes its row the source, both for playing
        // and for the sync clock, without waiting for an answer.
        QCOMPARE(int(oFix.pForm->GetPlaySrc()), src);
        QCOMPARE(int(oFix.pForm->m_enSyncSrc), src);
        QCOMPARE(oFix.View()->GetDelegate()->GetPlayingRow(), row);
        // While synchronised, another source still shows the sync source's row.
        oFix.pForm->SetPlaySrc(RECORD_SRC_CENTER);
        QCOMPARE(oFix.View()->GetDelegate()->GetPlayingRow(), row);
    }
}

void tst_PlayBackTimelineForm::playPosIgnoredDuringSync_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("expected");   // marker after SetPlayPos(noon)
    QTest::newRow("not synchronised") << false << At(Day(), 12);
    QTest::newRow("synchronised") << true << -1;
}

void tst_PlayBackTimelineForm::playPosIgnoredDuringSync()
{
    QFETCH(bool, sync);
    QFETCH(int, expected);
    PlayBackTimelineForm oForm;
    oForm.SetSync(sync);
    oForm.SetPlayPos(At(Day(), 12));
    N_TIME_T lPlay = 0;
    oForm.GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(expected));
    // Passing -1 removes the marker; in the synchronised case there is none and it stays that way.
    oForm.SetPlayPos(-1);
    oForm.GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(-1));
}

void tst_PlayBackTimelineForm::syncClockAndTolerance_data()
{
    // The speed is a code, not a factor: 3 is normal, 5 is 4x, 1 is a quarter, and 103 runs
    // backwards at normal speed.
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("factor");   // negative: backwards
    QTest::newRow("normal") << 3 << 1.0;
    QTest::newRow("4x") << 5 << 4.0;
    QTest::newRow("8x") << 6 << 8.0;
    QTest::newRow("1/2") << 2 << 0.5;
    QTest::newRow("1/4") << 1 << 0.25;
    QTest::newRow("16x") << 7 << 16.0;
    QTest::newRow("backwards") << 103 << -1.0;
}

void tst_PlayBackTimelineForm::syncClockAndTolerance()
{
    QFETCH(int, speed);
    QFETCH(double, factor);
    PlayBackTimelineForm oForm;
    oForm.SetSync(true);
    oForm.SetPlaySpeed(speed);
    // Widened to 64 bits before the multiplication, because seconds since the epoch times 1000 do
    // not fit into an int.
    const qint64 nStartMs = qint64(At(Day(), 10)) * 1000;
    // Starts the sync clock at the given second, counting from the current value of m_nNowMs. The
    // speed set before it applies from the first millisecond.
    oForm.OnPlayRecord(nStartMs / 1000, RECORD_SRC_DEVICE);
    // Media time for the clock time passed since the start. At a quarter speed 4250 ms give 1062
    // ms with the fraction cut off; backwards they give -4250 ms.
    auto expectedMs = [&](qint64 nElapsedMs) { return nStartMs + qint64(double(nElapsedMs) * factor); };
    QSignalSpy spySync(&oForm, &PlayBackTimelineForm::sync_play_time);

    // Every tick hands the panes the clock, with one frame interval as the
    // drift they may have.
    for (int i = 1; i <= 4; ++i) {
        m_nNowMs += 1000;
        oForm.OnSyncTimeOut();
        QCOMPARE(spySync.count(), i);
        QCOMPARE(spySync.at(i - 1).at(0).value<RECORD_SRC_E>(), RECORD_SRC_DEVICE);
        // The signal carries whole seconds while the clock counts milliseconds. At a quarter speed
        // the first three ticks therefore still send the start second, and the fourth sends the
        // next one.
        QCOMPARE(spySync.at(i - 1).at(1).value<N_TIME_T>(), N_TIME_T(expectedMs(i * 1000) / 1000));
        // The allowed drift is 40 ms at each speed in the table; it does not grow with the speed.
        QCOMPARE(spySync.at(i - 1).at(2).value<N_TIME_T>(), N_TIME_T(40));
    }
    // The time is the clock's, not a count of ticks: extra ticks move nothing.
    for (int i = 0; i < 3; ++i)
        oForm.OnSyncTimeOut();
    N_TIME_T lPlay = 0;
    oForm.GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(expectedMs(4000) / 1000));
    // Between ticks it runs to the millisecond.
    m_nNowMs += 250;
    CSyncPoint oPoint = oForm.GetSyncPoint();
    // Milliseconds are checked here, which the seconds sent by the signal could not show.
    QCOMPARE(oPoint.nMediaMs, expectedMs(4250));
    QCOMPARE(oPoint.nClockMs, m_nNowMs);
    QCOMPARE(oPoint.nSpeed, speed);
    QVERIFY(oPoint.bRunning);

    // Paused: the clock stands and the panes get nothing.
    oForm.SetSyncPaused(true);
    // Read after the extra ticks above, which have sent their signals too, so the count is no
    // longer 4.
    const int nSent = spySync.count();
    m_nNowMs += 5000;
    oForm.OnSyncTimeOut();
    oForm.OnSyncTimeOut();
    QCOMPARE(spySync.count(), nSent);
    oPoint = oForm.GetSyncPoint();
    // The 5000 ms that passed during the pause must not show up in the media time, neither now nor
    // after resuming.
    QCOMPARE(oPoint.nMediaMs, expectedMs(4250));
    QVERIFY(!oPoint.bRunning);
    // Resumed: on from where it stood.
    oForm.SetSyncPaused(false);
    m_nNowMs += 1000;
    // 4250 ms before the pause and 1000 ms after it, at the same speed. At a quarter speed that is
    // 1062 + 250 = 1312, the same as 5250 / 4 cut off.
    QCOMPARE(oForm.GetSyncPoint().nMediaMs, expectedMs(5250));
}

void tst_PlayBackTimelineForm::syncClockSpeedChangeKeepsItsTime()
{
    PlayBackTimelineForm oForm;
    oForm.SetSync(true);
    const qint64 nStartMs = qint64(At(Day(), 10)) * 1000;
    // No speed was set before this, so the clock starts at normal speed.
    oForm.OnPlayRecord(nStartMs / 1000, RECORD_SRC_DEVICE);
    m_nNowMs += 2000;
    // From normal speed to x8 after two seconds: no jump, then eight times as fast.
    oForm.SetPlaySpeed(6);
    // The time gained so far is kept at the old speed. If the new factor were applied to the whole
    // stretch, the position would jump to 16000 ms instead of 2000.
    QCOMPARE(oForm.GetSyncPoint().nMediaMs, nStartMs + 2000);
    m_nNowMs += 1500;
    // 1500 ms at 8x add 12000 ms to the 2000 already played.
    QCOMPARE(oForm.GetSyncPoint().nMediaMs, nStartMs + 2000 + 12000);
    // A click restarts it at the clicked time with the speed kept.
    oForm.OnPlayRecord(nStartMs / 1000 + 600, RECORD_SRC_CENTER);
    m_nNowMs += 1000;
    // 600 s on from the start, plus 1000 ms at 8x; what had been played before the click no longer
    // counts.
    QCOMPARE(oForm.GetSyncPoint().nMediaMs, nStartMs + 600000 + 8000);
    // The sync time set to 0 and run again: from the visible start.
    oForm.SetSyncPaused(true);
    oForm.SetSyncTime(0);
    oForm.SetSyncPaused(false);
    // The clock is not advanced after resuming, so the media time must be exactly the start of the
    // visible window.
    QCOMPARE(oForm.GetSyncPoint().nMediaMs, qint64(oForm.GetVisibleStart()) * 1000);
}

void tst_PlayBackTimelineForm::tickAsksForPlayTimeOutsideSync()
{
    PlayBackTimelineForm oForm;
    QSignalSpy spyAsk(&oForm, &PlayBackTimelineForm::get_play_time);
    // Outside synchronised playback the form has no clock of its own, so the same tick sends a
    // request for the position instead. In sync mode the count has to stay at 1.
    oForm.OnSyncTimeOut();
    QCOMPARE(spyAsk.count(), 1);
    oForm.SetSync(true);
    oForm.OnSyncTimeOut();
    QCOMPARE(spyAsk.count(), 1);
}

void tst_PlayBackTimelineForm::standingPlayPosIsRepainted_data()
{
    QTest::addColumn<bool>("sync");
    QTest::newRow("position asked for every second") << false;
    QTest::newRow("paused sync clock") << true;
}

void tst_PlayBackTimelineForm::standingPlayPosIsRepainted()
{
    QFETCH(bool, sync);
    FormFixture oFix;
    // A window that is not exposed gets no paint events, and the counters would then stay at 0
    // whatever the form does.
    QVERIFY(QTest::qWaitForWindowExposed(oFix.pForm.get()));
    PaintCounter oRows, oScale;
    // Rows and scale are separate widgets with viewports of their own, so each needs its own
    // counter.
    oFix.View()->viewport()->installEventFilter(&oRows);
    oFix.Header()->viewport()->installEventFilter(&oScale);
    const int nNoon = At(Day(), 12);
    // One second's tick in either mode: the sync timer, or the answer to the form's request for
    // the position. Both bring the same time again and again.
    auto tick = [&]() {
        if (sync)
            oFix.pForm->OnSyncTimeOut();
        else
            oFix.pForm->SetPlayPos(nNoon);
    };

    oFix.pForm->SetSync(sync);
    if (sync) {
        oFix.pForm->OnPlayRecord(nNoon, RECORD_SRC_DEVICE);
        // Paused before m_nNowMs moves, so the clock stands exactly at noon.
        oFix.pForm->SetSyncPaused(true);
    }
    tick();
    // A new position moves the marker on the scale and on the rows.
    QTRY_VERIFY(oRows.nPaints > 0 && oScale.nPaints > 0);
    N_TIME_T lPlay = 0;
    oFix.pForm->GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(nNoon));

    // Every tick repaints the rows and keeps the position where it stands.
    for (int i = 0; i < 3; ++i) {
        oRows.nPaints = 0;
        tick();
        // A repaint is only scheduled by the tick and happens in the event loop, so the check
        // spins the loop until the paint arrives or the time runs out. The counter is reset before
        // each tick so that an earlier paint cannot satisfy it.
        QTRY_VERIFY(oRows.nPaints > 0);
        oFix.pForm->GetPlayTime(lPlay);
        QCOMPARE(lPlay, N_TIME_T(nNoon));
    }
}

void tst_PlayBackTimelineForm::standingPlayPosShowsMarksOfThePage_data()
{
    QTest::addColumn<int>("downloadBegin");
    QTest::addColumn<int>("lockBegin");
    QTest::addColumn<int>("lockEnd");
    const int nTen = At(Day(), 10);
    QTest::newRow("download start chosen") << nTen << -1 << -1;
    // An end of 0 marks a lock whose end is not chosen yet; -1 in both fields means no lock.
    QTest::newRow("lock being chosen") << -1 << nTen << 0;
    QTest::newRow("lock range shown") << -1 << nTen << At(Day(), 11);
}

void tst_PlayBackTimelineForm::standingPlayPosShowsMarksOfThePage()
{
    QFETCH(int, downloadBegin);
    QFETCH(int, lockBegin);
    QFETCH(int, lockEnd);
    FormFixture oFix;
    QVERIFY(QTest::qWaitForWindowExposed(oFix.pForm.get()));
    PaintCounter oRows;
    oFix.View()->viewport()->installEventFilter(&oRows);
    const int nNoon = At(Day(), 12);
    oFix.pForm->SetPlayPos(nNoon);
    QTRY_VERIFY(oRows.nPaints > 0);

    // Paused playback: the page writes a mark, the next tick shows it.
    auto tickAfter = [&](int nDownload, int nLockBegin, int nLockEnd) {
        oRows.nPaints = 0;
        // The marks are plain members written from outside, and writing them triggers nothing. The
        // repaint has to come from SetPlayPos(), even though the position is the same as before;
        // skipping equal positions there would leave old marks on the screen.
        oFix.pForm->m_nDownloadBegin = nDownload;
        oFix.pForm->m_nLockBegin = nLockBegin;
        oFix.pForm->m_nLockEnd = nLockEnd;
        oFix.pForm->SetPlayPos(nNoon);
    };
    tickAfter(downloadBegin, lockBegin, lockEnd);
    QTRY_VERIFY(oRows.nPaints > 0);
    // The mark ended: the next tick takes it away.
    tickAfter(-1, -1, -1);
    QTRY_VERIFY(oRows.nPaints > 0);
}

void tst_PlayBackTimelineForm::resultOfShownDayKeepsWindow()
{
    FormFixture oFix;
    oFix.pForm->SetDate(Day());
    // Level and centre are moved away from what SetDate() leaves, so that a reset to the whole day
    // would be noticed.
    oFix.Header()->SetShowLevel(3);
    oFix.Header()->SetCenterTime(At(Day(), 8, 30));
    oFix.pForm->SetPlayPos(At(Day(), 8));
    QSignalSpy spyDate(oFix.pForm.get(), &PlayBackTimelineForm::date_changed);
    QSignalSpy spyName(oFix.pForm.get(), &PlayBackTimelineForm::sig_strChnName);
    auto map = DayRecords(Day());
    // The date equals the shown one, so the result only replaces the data: no date_changed, no
    // change of zoom or centre.
    oFix.pForm->SetRecordResult(7, Day(), &map, 20, -1);
    QCOMPARE(spyDate.count(), 0);
    QCOMPARE(oFix.pForm->GetShowLevel(), 3);
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 8, 30));
    QCOMPARE(oFix.pForm->GetChnId(), CHN_ID(7));
    QCOMPARE(spyName.count(), 1);
    // A new result removes the play marker.
    N_TIME_T lPlay = 0;
    oFix.pForm->GetPlayTime(lPlay);
    QCOMPARE(lPlay, N_TIME_T(-1));
    QCOMPARE(oFix.View()->GetDelegate()->GetRecordType(), 20);
}

void tst_PlayBackTimelineForm::resultOfAnotherDayJumps()
{
    FormFixture oFix;
    oFix.pForm->SetDate(Day());
    oFix.Header()->SetShowLevel(0);
    const QDate oOther = Day().addDays(-3);
    QSignalSpy spyDate(oFix.pForm.get(), &PlayBackTimelineForm::date_changed);
    auto map = DayRecords(oOther);
    // A result for a different date takes the form there: the date is announced once, the button
    // text follows, and the window returns to the whole day around noon although level 0 was set.
    oFix.pForm->SetRecordResult(7, oOther, &map, 20, -1);
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDate(), oOther);
    QCOMPARE(oFix.pForm->GetDate(), oOther);
    QCOMPARE(oFix.DateText(), oOther.toString(QStringLiteral("yyyy/MM/dd")));
    QCOMPARE(oFix.pForm->GetShowLevel(), 10);
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(oOther, 12));
    QCOMPARE(oFix.Header()->GetDate(), oOther);
}

void tst_PlayBackTimelineForm::resultIsCopiedAndNullMapShowsNothing()
{
    FormFixture oFix;
    auto map = DayRecords(Day());
    oFix.pForm->SetRecordResult(7, Day(), &map, 20, -1);
    // The caller's map is emptied after the call, so the records found below must be the form's
    // own copy.
    map.clear();
    QCOMPARE(oFix.pForm->GetRecordMap().size(), 2);
    QCOMPARE(int(oFix.pForm->GetRecordMap().value(RECORD_SRC_CENTER).size()), 2);
    // A null map is accepted and counts as a result without records; the earlier ones are not
    // kept.
    oFix.pForm->SetRecordResult(7, Day(), nullptr, 20, -1);
    QVERIFY(oFix.pForm->GetRecordMap().isEmpty());
    oFix.pForm->ClearData();
    QVERIFY(oFix.pForm->GetRecordMap().isEmpty());
    QCOMPARE(int(oFix.pForm->GetPlaySrc()), 0);
}

void tst_PlayBackTimelineForm::zoomButtons()
{
    FormFixture oFix;
    oFix.pForm->SetDate(Day());
    QPushButton* pIn = oFix.Button("TimelineZoomin");
    QPushButton* pOut = oFix.Button("TimelineZoomout");
    const double dCenter = oFix.Header()->GetCenterTime();
    // Out at level 10: nothing changes, a later step in returns to level 10.
    pOut->click();
    // The level reads 10 although the click was noted as a step beyond it. That step has to be
    // taken back first, which is why the first click on zoom in still gives 10 and only the second
    // gives 9.
    QCOMPARE(oFix.pForm->GetShowLevel(), 10);
    QCOMPARE(oFix.Header()->GetCenterTime(), dCenter);
    pIn->click();
    QCOMPARE(oFix.pForm->GetShowLevel(), 10);
    pIn->click();
    QCOMPARE(oFix.pForm->GetShowLevel(), 9);
    // Nine steps lead from 9 to 0; the other six must have no effect.
    for (int i = 0; i < 15; ++i)
        pIn->click();
    QCOMPARE(oFix.pForm->GetShowLevel(), 0);
    oFix.pForm->OnTimelineWheel(false);
    // At the lower end surplus steps are not remembered, unlike at level 10: a single step out
    // leads to 1 at once. False zooms out, true zooms in.
    QCOMPARE(oFix.pForm->GetShowLevel(), 1);
    oFix.pForm->OnTimelineWheel(true);
    QCOMPARE(oFix.pForm->GetShowLevel(), 0);
}

void tst_PlayBackTimelineForm::rowsVisible_data()
{
    QTest::addColumn<bool>("center");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<int>("height");
    // The height is 22 pixels plus 26 for each visible row: 48, 74 and 100.
    QTest::newRow("one") << true << false << false << 48;
    QTest::newRow("two") << false << true << true << 74;
    QTest::newRow("three") << true << true << true << 100;
    // With no row left the table keeps its last height, which is the 74 of the two rows the test
    // shows first.
    QTest::newRow("none keeps the height") << false << false << false << 74;
}

void tst_PlayBackTimelineForm::rowsVisible()
{
    QFETCH(bool, center);
    QFETCH(bool, device);
    QFETCH(bool, backup);
    QFETCH(int, height);
    FormFixture oFix;
    // Gives every case the same start of two rows and 74 pixels; the last case depends on it.
    oFix.pForm->SetRowsVisible(false, true, true);
    oFix.pForm->SetRowsVisible(center, device, backup);
    QCOMPARE(oFix.View()->height(), height);
    const bool arrVisible[] = {center, device, backup};
    const char* arrLabel[] = {"label_center", "label_device", "label_backup"};
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(oFix.View()->isRowHidden(i), !arrVisible[i]);
        // isVisible() needs a shown form, which the fixture provides. Each label has to come and
        // go together with its row.
        QCOMPARE(oFix.pForm->findChild<QLabel*>(QLatin1String(arrLabel[i]))->isVisible(), arrVisible[i]);
    }
}

void tst_PlayBackTimelineForm::smartSearchMode()
{
    FormFixture oFix;
    // Type 300 switches the form to smart search: the date button gives way to the smart button,
    // and the window may no longer leave its day.
    oFix.pForm->SetRecordType(300);
    QVERIFY(!oFix.Button("btndateEdit")->isVisible());
    QVERIFY(oFix.Button("PlaybacktimeSmart")->isVisible());
    QVERIFY(!oFix.Header()->IsFreeScroll());
    oFix.pForm->SetDate(Day());
    oFix.Header()->SetShowLevel(3);
    oFix.Header()->SetCenterTime(At(Day(), 0, 5));
    // Centred on 00:05 the window would begin before midnight, so it is held at the start of the
    // day.
    QCOMPARE(oFix.pForm->GetVisibleStart(), N_TIME_T(DayStart()));
    // Going back to an ordinary type has to undo all three changes.
    oFix.pForm->SetRecordType(0);
    QVERIFY(oFix.Button("btndateEdit")->isVisible());
    QVERIFY(!oFix.Button("PlaybacktimeSmart")->isVisible());
    QVERIFY(oFix.Header()->IsFreeScroll());
}

void tst_PlayBackTimelineForm::scrollIntoNextDayUpdatesDate()
{
    // A step across midnight: the date button follows and the new day is asked for once.
    FormFixture oFix;
    oFix.pForm->SetDate(Day());
    oFix.Header()->SetShowLevel(3);
    oFix.Header()->SetCenterTime(At(Day(), 23, 55));
    QSignalSpy spyDate(oFix.pForm.get(), &PlayBackTimelineForm::date_changed);
    // At level 3 one step is ten minutes, which takes the centre from 23:55 to 00:05 and so into
    // the next day.
    oFix.Button("TimelineRight")->click();
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDate(), Day().addDays(1));
    QCOMPARE(oFix.pForm->GetDate(), Day().addDays(1));
    // The answer for that day leaves the window where the scroll put it.
    auto map = DayRecords(Day().addDays(1));
    // The scroll has already made this the shown day. The result therefore counts as one for the
    // current day and does not jump to noon as one for another day would.
    oFix.pForm->SetRecordResult(7, Day().addDays(1), &map, 20, -1);
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day().addDays(1), 0, 5));
}

void tst_PlayBackTimelineForm::dateButtonTogglesCalendar()
{
    FormFixture oFix;
    oFix.pForm->SetDate(Day());
    QSignalSpy spyMonth(oFix.pForm.get(), &PlayBackTimelineForm::pop_calendar_daliyrec);
    oFix.Button("btndateEdit")->click();
    QVERIFY(oFix.pForm->GetCalendar()->isVisible());
    QVERIFY(spyMonth.count() >= 1);
    // Opening the calendar asks for the days with recordings, and the date sent along is the one
    // the form shows.
    QCOMPARE(spyMonth.last().at(0).toDate(), Day());
    oFix.Button("btndateEdit")->click();
    QVERIFY(!oFix.pForm->GetCalendar()->isVisible());
    oFix.Button("btndateEdit")->click();
    QEvent oDeactivate(QEvent::WindowDeactivate);
    // Sent by hand, since real window activation depends on the desktop. sendEvent() delivers at
    // once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(oFix.pForm->GetCalendar(), &oDeactivate);
    QVERIFY(!oFix.pForm->GetCalendar()->isVisible());
    // A day picked in the calendar.
    QSignalSpy spyDate(oFix.pForm.get(), &PlayBackTimelineForm::date_changed);
    // The calendar's signal is emitted directly in place of a click on a day cell. It sets the
    // date, announces it once and centres the window on noon of that day.
    emit oFix.pForm->GetCalendar()->calendar_clicked(Day().addDays(2));
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(oFix.pForm->GetDate(), Day().addDays(2));
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day().addDays(2), 12));
}

void tst_PlayBackTimelineForm::lockHighlight()
{
    PlayBackTimelineForm oForm;
    RECORDLOCK_LIST lstLocks{Lock("a", At(Day(), 9), At(Day(), 10)), Lock("b", At(Day(), 11), At(Day(), 12))};
    oForm.SetLockList(3, Day(), lstLocks);
    // Showing a lock copies its begin and end into the two public fields that the rows are painted
    // from; null sets the begin back to -1.
    oForm.OnShowLock(&lstLocks.back());
    QCOMPARE(oForm.m_nLockBegin, At(Day(), 11));
    QCOMPARE(oForm.m_nLockEnd, At(Day(), 12));
    oForm.OnShowLock(nullptr);
    QCOMPARE(oForm.m_nLockBegin, -1);
    // While a lock is being chosen, another is not shown.
    oForm.m_nLockBegin = At(Day(), 15);
    // A set begin with an end of 0 is a selection in progress. OnShowLock() must leave it alone,
    // or pointing at another lock would lose the start already chosen.
    oForm.m_nLockEnd = 0;
    oForm.OnShowLock(&lstLocks.front());
    QCOMPARE(oForm.m_nLockBegin, At(Day(), 15));
    oForm.m_nLockBegin = -1;
    oForm.m_nLockEnd = -1;
    CPlaybackLockInfo oMissing = Lock("zzz", 1, 2);
    oForm.OnShowLock(&lstLocks.front());
    // This lock is not in the list, yet the highlight is removed all the same: deleting ends the
    // highlight whether or not the lock is found.
    oForm.OnDelLock(oMissing);
    QCOMPARE(oForm.m_nLockBegin, -1);
}

QTEST_MAIN(tst_PlayBackTimelineForm)
#include "tst_playbacktimelineform.moc"
