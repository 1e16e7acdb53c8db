// The time scale of the recording timeline: the zoom table, the time/pixel
// mapping of the hover position, the visible start, the day rule with free
// scroll off, steps and drags across midnight, zooming about the pointer,
// and where the ticks, flags and marker are painted.

#include "timeline_test_util.h"

#include "video/timeline/timelineviewheader.h"

#include <QSignalSpy>
#include <QtTest>

using namespace timeline_test;

// Checks the header from outside, through its getters, its signals and the pixels it paints. Each
// slot builds its own header, so nothing carries over between tests, and a slot with a _data twin
// runs once per row of that table. The fixture's header is 600 px wide unless a width is passed,
// so a pixel x stands for x * span / 600 seconds after the visible start. Signal spies are created
// after the set-up calls, so their counts hold just what the steps under test emit.
class tst_TimeLineViewHeader : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void zoomTable_data();
    void zoomTable();
    void levelOutsideTableIgnored_data();
    void levelOutsideTableIgnored();
    void hoverTime_data();
    void hoverTime();
    void keepInDay_data();
    void keepInDay();
    void stepsAtFullDayStayInDay();
    void freeStepsCrossMidnight();
    void dragMovesWindowAndDay();
    void lastSecondOfDayKeepsDay();
    void zoomAboutPointer_data();
    void zoomAboutPointer();
    void zoomKeepsDayWithoutFreeScroll();
    void ticksOnLocalDivisions_data();
    void ticksOnLocalDivisions();
    void playMarkerAndFlags();
};

void tst_TimeLineViewHeader::initialState()
{
    // Today, read before and after: midnight may pass in between.
    const QDate oBefore = QDate::currentDate();
    // Built without the fixture, so the values below are the header's own defaults.
    TimeLineViewHeader oHeader;
    const QDate oAfter = QDate::currentDate();
    QCOMPARE(oHeader.GetShowLevel(), 10);
    QCOMPARE(oHeader.GetShowTime(), 86400);
    QCOMPARE(oHeader.GetDivisions(), 12);
    const QDate oDate = oHeader.GetDate();
    QVERIFY(oDate == oBefore || oDate == oAfter);
    // Noon is the one centre at which a 24 h window covers exactly one date: 43200 s lie on either
    // side.
    QCOMPARE(int(oHeader.GetCenterTime()), At(oDate, 12));
    QVERIFY(oHeader.IsFreeScroll());
    QCOMPARE(oHeader.height(), 21);
    // Starts at a value that is not expected, so a getter that left its argument untouched would
    // fail the test.
    N_TIME_T nPlay = -5;
    oHeader.GetPlayTime(nPlay);
    QCOMPARE(nPlay, 0);
}

void tst_TimeLineViewHeader::zoomTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("divisions");
    // Both arrays are indexed by zoom level and must stay in step with the loop's 11 rows. Each
    // span is a whole multiple of its division count, for example 57600 / 8 = 7200 s.
    const int arrSpan[] = {300, 600, 1200, 3600, 7200, 14400, 28800, 43200, 57600, 72000, 86400};
    const int arrDiv[] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("level %d", i) << i << arrSpan[i] << arrDiv[i];
}

void tst_TimeLineViewHeader::zoomTable()
{
    QFETCH(int, level);
    QFETCH(int, span);
    QFETCH(int, divisions);
    ViewFixture oFix;
    // At level 10 the window around 9:30 begins at 21:30 of the day before, so this row relies on
    // free scroll being on; the day rule would move the centre.
    const int nCenter = At(Day(), 9, 30);
    oFix.Header()->SetCenterTime(nCenter);
    QSignalSpy spyChanged(oFix.Header(), &TimeLineViewHeader::timeLineChanged);
    oFix.Header()->SetShowLevel(level);
    QCOMPARE(oFix.Header()->GetShowTime(), span);
    QCOMPARE(oFix.Header()->GetDivisions(), divisions);
    QCOMPARE(oFix.Header()->GetShowLevel(), level);
    QCOMPARE(oFix.Header()->GetDivisionSeconds(), span / divisions);
    // A remainder would make the integer division above drop a part of a second from every
    // division.
    QCOMPARE(span % divisions, 0);
    // No pointer over the rows: the centre stays.
    QCOMPARE(int(oFix.Header()->GetCenterTime()), nCenter);
    QCOMPARE(oFix.Header()->GetVisibleStart(), nCenter - span / 2);
    // Exactly one signal is expected in every row, also for level 10, which the header already has
    // before the call.
    QCOMPARE(spyChanged.count(), 1);
    QCOMPARE(spyChanged.at(0).at(0).value<long>(), long(nCenter));
    QCOMPARE(spyChanged.at(0).at(1).value<long>(), long(span));
}

void tst_TimeLineViewHeader::levelOutsideTableIgnored_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("negative") << -1;
    // The first level past the end of the table, whose valid levels are 0 to 10.
    QTest::newRow("11") << 11;
    QTest::newRow("large") << 1000;
}

void tst_TimeLineViewHeader::levelOutsideTableIgnored()
{
    QFETCH(int, level);
    ViewFixture oFix;
    // Level 3 is neither the default nor an end of the table, so falling back to 10 or clamping to
    // 0 or 10 would show up as a change.
    oFix.Header()->SetShowLevel(3);
    const double dCenter = oFix.Header()->GetCenterTime();
    QSignalSpy spyChanged(oFix.Header(), &TimeLineViewHeader::timeLineChanged);
    oFix.Header()->SetShowLevel(level);
    QCOMPARE(oFix.Header()->GetShowLevel(), 3);
    // Compared as doubles without a cast, so that even a shift of a fraction of a second is
    // noticed.
    QCOMPARE(oFix.Header()->GetCenterTime(), dCenter);
    QCOMPARE(spyChanged.count(), 0);
}

void tst_TimeLineViewHeader::hoverTime_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("offset");   // expected, from the visible start
    // 600 px rows: level 10 is 144 s a pixel, level 0 half a second.
    QTest::newRow("day, left edge") << 10 << 0 << 0;
    QTest::newRow("day, centre") << 10 << 300 << 43200;
    QTest::newRow("day, 1 px") << 10 << 1 << 144;
    QTest::newRow("day, last px") << 10 << 599 << 86256;
    // 3 px make 1.5 s and 599 px make 299.5 s; the expected 1 and 299 show that the part of a
    // second is cut off, not rounded.
    QTest::newRow("5 min, 3 px") << 0 << 3 << 1;
    QTest::newRow("5 min, 599 px") << 0 << 599 << 299;
    QTest::newRow("1 h, 100 px") << 3 << 100 << 600;
    // The value -1 goes through the same mapping as any other x and lands one pixel, 144 s, before
    // the visible start.
    QTest::newRow("no hover") << 10 << -1 << -144;
}

void tst_TimeLineViewHeader::hoverTime()
{
    QFETCH(int, level);
    QFETCH(int, x);
    QFETCH(int, offset);
    ViewFixture oFix;
    // The offsets in the table hold for this width alone.
    QCOMPARE(oFix.Header()->sectionSize(0), int(ViewFixture::kWidth));
    oFix.Header()->SetCenterTime(At(Day(), 12));
    // The level is set while no pointer is over the rows, so the centre stays at noon. With the
    // hover position set first, the zoom would turn about that pixel and move the visible start.
    oFix.Header()->SetShowLevel(level);
    QSignalSpy spyTip(oFix.Header(), &TimeLineViewHeader::sigtimeTip);
    oFix.Header()->SetHoverPos(x);
    QCOMPARE(spyTip.count(), 1);
    QCOMPARE(spyTip.at(0).at(0).toDouble(), double(x));
    const int nStart = oFix.Header()->GetVisibleStart();
    QCOMPARE(nStart, At(Day(), 12) - oFix.Header()->GetShowTime() / 2);
    QCOMPARE(oFix.Header()->GetHoverTime(), nStart + offset);
}

void tst_TimeLineViewHeader::keepInDay_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("asked");      // centre asked for, seconds after 00:00
    QTest::addColumn<int>("expected");   // centre kept
    // Half of 300 s is 150 s, so the centre can come no closer to 00:00 than 150.
    QTest::newRow("5 min at 00:00:10") << 0 << 10 << 150;
    // The upper limit counts from the day's last second, 86399, and not from 86400: the centre
    // stops at 86249.
    QTest::newRow("5 min at 23:59:50") << 0 << 86390 << 86399 - 150;
    QTest::newRow("5 min inside") << 0 << 3600 << 3600;
    QTest::newRow("1 h at 00:10") << 3 << 600 << 1800;
    QTest::newRow("20 h at noon") << 9 << 43200 << 43200;
    // Half of 20 h is 36000 s, which leaves the centre the range 36000 to 50399; 80000 is pulled
    // back to its end.
    QTest::newRow("20 h late") << 9 << 80000 << 86399 - 36000;
    QTest::newRow("20 h early") << 9 << 1000 << 36000;
    // With the full day in view the lower limit is 43200, noon.
    QTest::newRow("24 h early") << 10 << 100 << 43200;
}

void tst_TimeLineViewHeader::keepInDay()
{
    QFETCH(int, level);
    QFETCH(int, asked);
    QFETCH(int, expected);
    ViewFixture oFix;
    oFix.Header()->SetFreeScroll(false);
    // Noon leaves room for half of any span in the table, so the level change does not shift the
    // centre and the result below comes from the last SetCenterTime alone.
    oFix.Header()->SetCenterTime(DayStart() + 43200);
    oFix.Header()->SetShowLevel(level);
    oFix.Header()->SetCenterTime(DayStart() + asked);
    QCOMPARE(int(oFix.Header()->GetCenterTime()) - DayStart(), expected);
    QCOMPARE(oFix.Header()->GetDate(), Day());
    // In the rows held at the lower limit the start falls exactly on 00:00, for example 36000 -
    // 36000 = 0.
    QVERIFY(oFix.Header()->GetVisibleStart() >= DayStart());
}

void tst_TimeLineViewHeader::stepsAtFullDayStayInDay()
{
    ViewFixture oFix;
    oFix.Header()->SetFreeScroll(false);
    oFix.Header()->SetCenterTime(At(Day(), 12));
    QSignalSpy spyDate(oFix.Header(), &TimeLineViewHeader::date_changed);
    oFix.Header()->onClickLeft();
    // A step to the left would ask for a centre before noon; the lower limit for 24 h, 43200,
    // brings it back to 12:00.
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 12));
    oFix.Header()->onClickLeft();
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 12));
    oFix.Header()->onClickRight();
    // A step to the right runs into the upper limit instead, 86399 - 43200 = 43199, which is
    // 11:59:59. The second click ends on the same value, so the limit does not creep.
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 11, 59, 59));
    oFix.Header()->onClickRight();
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 11, 59, 59));
    QCOMPARE(spyDate.count(), 0);
    QCOMPARE(oFix.Header()->GetDate(), Day());
}

void tst_TimeLineViewHeader::freeStepsCrossMidnight()
{
    ViewFixture oFix;
    oFix.Header()->SetShowLevel(4);   // 2 h, 30 min steps
    oFix.Header()->SetCenterTime(At(Day(), 23, 10));
    QSignalSpy spyDate(oFix.Header(), &TimeLineViewHeader::date_changed);
    QSignalSpy spyChanged(oFix.Header(), &TimeLineViewHeader::timeLineChanged);
    oFix.Header()->onClickRight();   // 23:40
    // The centre decides the day, not the window: at 23:40 the 2 h window already reaches 00:40 of
    // the next day, yet no date is reported.
    QCOMPARE(spyDate.count(), 0);
    oFix.Header()->onClickRight();   // 00:10 next day
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDate(), Day().addDays(1));
    QCOMPARE(oFix.Header()->GetDate(), Day().addDays(1));
    oFix.Header()->onClickLeft();    // 23:40 again
    QCOMPARE(spyDate.count(), 2);
    QCOMPARE(spyDate.at(1).at(0).toDate(), Day());
    // Every step reports the new window, while the date signal comes just for the two steps that
    // cross midnight.
    QCOMPARE(spyChanged.count(), 3);
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 23, 40));
}

void tst_TimeLineViewHeader::dragMovesWindowAndDay()
{
    ViewFixture oFix;
    // One hour after midnight, so that a drag of 4 h takes the centre into the day before, to
    // 21:00.
    oFix.Header()->SetCenterTime(At(Day(), 1));
    QSignalSpy spyDate(oFix.Header(), &TimeLineViewHeader::date_changed);
    QWidget* pScale = oFix.Header()->viewport();
    // A drag to the right by 100 px at 144 s a pixel shows 4 h earlier.
    QTest::mousePress(pScale, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    // Built by hand so that the event carries the left button as held, which is what makes a move
    // a drag.
    QMouseEvent oMove(QEvent::MouseMove, QPoint(300, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pScale, &oMove);
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 1) - 14400);
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDate(), Day().addDays(-1));
    QCOMPARE(oFix.Header()->cursor().shape(), Qt::ClosedHandCursor);
    // Back to the left by 300 px: 12 h later, one crossing.
    QMouseEvent oBack(QEvent::MouseMove, QPoint(0, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pScale, &oBack);
    // From 21:00 the 300 px add 43200 s and give 09:00, which is 28800 s after the 01:00 the test
    // began with.
    QCOMPARE(int(oFix.Header()->GetCenterTime()), At(Day(), 1) + 28800);
    QCOMPARE(spyDate.count(), 2);
    QCOMPARE(oFix.Header()->GetDate(), Day());
    QTest::mouseRelease(pScale, Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
    QCOMPARE(oFix.Header()->cursor().shape(), Qt::OpenHandCursor);
}

void tst_TimeLineViewHeader::lastSecondOfDayKeepsDay()
{
    ViewFixture oFix;
    oFix.Header()->SetShowLevel(0); // 300 s over 600 px: half a second a pixel
    oFix.Header()->SetCenterTime(At(Day(), 23, 59, 59));
    QSignalSpy spyDate(oFix.Header(), &TimeLineViewHeader::date_changed);
    QWidget* pScale = oFix.Header()->viewport();
    // Sends a move with the left button held to viewport position x. One pixel to the left shows
    // half a second later.
    auto dragTo = [&](int x) {
        QMouseEvent oMove(QEvent::MouseMove, QPoint(x, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pScale, &oMove);
    };
    QTest::mousePress(pScale, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    // 23:59:59.5 is still the day's last second.
    dragTo(299);
    // An exact comparison is fine here, since a half has an exact form in a double. If the date
    // were taken from a rounded time, this centre would already count as the next day.
    QCOMPARE(oFix.Header()->GetCenterTime(), At(Day(), 23, 59, 59) + 0.5);
    QCOMPARE(oFix.Header()->GetDate(), Day());
    QCOMPARE(spyDate.count(), 0);
    // Midnight belongs to the next day.
    dragTo(298);
    QCOMPARE(oFix.Header()->GetCenterTime(), double(DayStart(Day().addDays(1))));
    QCOMPARE(oFix.Header()->GetDate(), Day().addDays(1));
    QCOMPARE(spyDate.count(), 1);
    // Half a second back is the old day again.
    dragTo(299);
    QCOMPARE(oFix.Header()->GetDate(), Day());
    QCOMPARE(spyDate.count(), 2);
    QTest::mouseRelease(pScale, Qt::LeftButton, Qt::NoModifier, QPoint(299, 10));
}

void tst_TimeLineViewHeader::zoomAboutPointer_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("x");
    // Worked through: x = 150 is 06:00 in the day view. At half a second a pixel it lies 75 s
    // after the new start, so the window begins at 05:58:45.
    QTest::newRow("day to 5 min, left quarter") << 10 << 0 << 150;
    QTest::newRow("day to 5 min, right") << 10 << 0 << 500;
    // Zooming out moves the centre: 11:36 is under the pointer, 60 px now take 720 s, so the
    // window starts at 11:24 and is centred on 12:24.
    QTest::newRow("1 h to 2 h, left") << 3 << 4 << 60;
    // At x = 300 the pointer is on the centre, so the zoom has nothing to shift.
    QTest::newRow("5 min to 10 min, centre") << 0 << 1 << 300;
}

void tst_TimeLineViewHeader::zoomAboutPointer()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, x);
    ViewFixture oFix;
    oFix.Header()->SetCenterTime(At(Day(), 12));
    oFix.Header()->SetShowLevel(from);
    // Set after the starting level, which would otherwise be applied about the pointer too, and
    // before the zoom under test.
    oFix.Header()->SetHoverPos(x);
    // Hover times are whole seconds, cut separately before and after the zoom; this is why the
    // check below allows a difference of one.
    const int nBefore = oFix.Header()->GetHoverTime();
    oFix.Header()->SetShowLevel(to);
    QCOMPARE(oFix.Header()->GetShowLevel(), to);
    // The instant under the pointer stays within a second.
    QVERIFY2(qAbs(oFix.Header()->GetHoverTime() - nBefore) <= 1,
             qPrintable(QStringLiteral("%1 -> %2").arg(nBefore).arg(oFix.Header()->GetHoverTime())));
}

void tst_TimeLineViewHeader::zoomKeepsDayWithoutFreeScroll()
{
    // Zooming out about a pointer near the end of an early window must not
    // carry the window into the day before.
    ViewFixture oFix;
    oFix.Header()->SetFreeScroll(false);
    oFix.Header()->SetCenterTime(At(Day(), 12));
    oFix.Header()->SetShowLevel(0);
    // The 5 min window now covers 00:00 to 00:05, the earliest place the day rule allows.
    oFix.Header()->SetCenterTime(At(Day(), 0, 2, 30));
    // Pixel 540 is 270 s, 00:04:30. At level 9 a pixel takes 120 s, so keeping that instant in
    // place would need a start 64800 s earlier, on the day before. The day rule must win over the
    // pointer.
    oFix.Header()->SetHoverPos(540);
    QSignalSpy spyDate(oFix.Header(), &TimeLineViewHeader::date_changed);
    oFix.Header()->SetShowLevel(9);
    QCOMPARE(oFix.Header()->GetDate(), Day());
    QCOMPARE(oFix.Header()->GetVisibleStart(), DayStart());
    QCOMPARE(spyDate.count(), 0);
}

void tst_TimeLineViewHeader::ticksOnLocalDivisions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("center");   // seconds after 00:00
    QTest::addColumn<int>("width");
    // The odd 100 s put the window's start at 11:59:10, between two minutes, so ticks counted from
    // the window's edge would be found out.
    QTest::newRow("5 min: every minute") << 0 << 12 * 3600 + 100 << 600;
    QTest::newRow("1 h: every 10 min") << 3 << 8 * 3600 + 1234 << 600;
    QTest::newRow("day: every even hour") << 10 << 43200 << 600;
    // Widths that no division count divides: ticks still sit where the bars put their times.
    QTest::newRow("day, 611 px") << 10 << 43200 << 611;
    QTest::newRow("12 h, 607 px") << 7 << 30000 << 607;
}

void tst_TimeLineViewHeader::ticksOnLocalDivisions()
{
    QFETCH(int, level);
    QFETCH(int, center);
    QFETCH(int, width);
    ViewFixture oFix(width);
    QCOMPARE(oFix.Header()->sectionSize(0), width);
    oFix.Header()->SetShowLevel(level);
    oFix.Header()->SetCenterTime(DayStart() + center);
    const QImage oImage = oFix.Header()->viewport()->grab().toImage();
    const int nStart = oFix.Header()->GetVisibleStart();
    const int nSpan = oFix.Header()->GetShowTime();
    const int nDiv = oFix.Header()->GetDivisionSeconds();
    // The comparison is exact, so ticks blended with the background would not be found.
    const QRgb rgbTick = qRgb(0x66, 0x66, 0x66);
    // Tick columns: #666666 over the tick's height, above the base line.
    QList<int> lstTicks;
    for (int x = 0; x < oImage.width(); ++x)
    {
        // Asking for the colour at two heights keeps a stray pixel at one of them from counting as
        // a tick. Both heights lie above the base line at y = 15, which would otherwise match in
        // every column.
        if (oImage.pixel(x, 5) == rgbTick && oImage.pixel(x, 12) == rgbTick)
            lstTicks << x;
    }
    QList<int> lstExpected;
    // Divisions are counted from local midnight; multiples of the raw time value would be off
    // where the zone's offset is no multiple of a division. The first t may lie before the window:
    // a start of 11:59:10 gives 11:59:00, x = -20, which is dropped below.
    for (int t = DayStart() + ((nStart - DayStart()) / nDiv) * nDiv; t <= nStart + nSpan; t += nDiv)
    {
        // Cut to a whole pixel. A tick at the very end of the window gives x = width and falls
        // outside.
        const int x = int(double(t - nStart) / nSpan * width);
        if (x >= 0 && x < width)
            lstExpected << x;
    }
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!lstExpected.isEmpty());
    QCOMPARE(lstTicks, lstExpected);
    // The base line runs across.
    QCOMPARE(oImage.pixel(1, 15), rgbTick);
    QCOMPARE(oImage.pixel(width - 2, 15), rgbTick);
}

void tst_TimeLineViewHeader::playMarkerAndFlags()
{
    ViewFixture oFix;
    oFix.Header()->SetCenterTime(At(Day(), 12));
    oFix.Header()->SetShowLevel(3);   // 11:30 .. 12:30, 6 s a pixel
    // Tells whether a pixel near orange lies in the rectangle, both ends included. Each call grabs
    // the viewport anew, so it sees the state at that moment; the colour ranges leave room for
    // blended edges.
    auto hasOrange = [&](int x0, int x1, int y0, int y1) {
        const QImage oImage = oFix.Header()->viewport()->grab().toImage();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const QColor c = oImage.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 60 && c.green() < 170 && c.blue() < 60)
                    return true;
            }
        return false;
    };
    // 12:10 is 2400 s after the start: 2400 / 3600 * 600 = 400, plus 1.
    const int xMark = int(double(At(Day(), 12, 10) - At(Day(), 11, 30)) / 3600 * ViewFixture::kWidth) + 1;
    // Shows that the area is free of orange beforehand, so the next match must come from
    // SetPlayTime.
    QVERIFY(!hasOrange(xMark - 4, xMark + 4, 16, 20));
    oFix.Header()->SetPlayTime(At(Day(), 12, 10));
    QVERIFY(hasOrange(xMark - 4, xMark + 4, 16, 20));
    // Removing the marker also matters for the flag checks below, which search the full width over
    // rows the marker would reach.
    oFix.Header()->SetPlayTime(-1);
    QVERIFY(!hasOrange(xMark - 4, xMark + 4, 16, 20));

    // A lock flag at its start; none for a start of 0 or outside the window.
    const int xLock = int(double(At(Day(), 11, 40) - At(Day(), 11, 30)) / 3600 * ViewFixture::kWidth) + 1;
    // This lock ends inside the window, so a flag drawn for any overlapping lock, or one pushed to
    // the window's edge, would be seen.
    oFix.lstLocks.push_back(Lock("zero", 0, At(Day(), 11, 45)));
    oFix.lstLocks.push_back(Lock("late", At(Day(), 14), At(Day(), 15)));
    oFix.Header()->viewport()->update();
    QVERIFY(!hasOrange(0, ViewFixture::kWidth - 1, 12, 20));
    // 11:40 is 600 s after the start, which puts xLock at 101; the flag is looked for from there
    // to 110, and nothing may be painted up to 99.
    oFix.lstLocks.push_back(Lock("a", At(Day(), 11, 40), At(Day(), 11, 50)));
    oFix.Header()->viewport()->update();
    QVERIFY(hasOrange(xLock, xLock + 9, 12, 20));
    QVERIFY(!hasOrange(0, xLock - 2, 12, 20));
}

QTEST_MAIN(tst_TimeLineViewHeader)
#include "tst_timelineviewheader.moc"
