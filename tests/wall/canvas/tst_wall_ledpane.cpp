/*
 * Checks the LED pane at two levels with the service clock pinned, so the expected texts can be
 * written out as literals. init() sets that clock to 13:05:09 on 5 March 2026 before a test and
 * cleanup() removes it afterwards; timeText and clockTicks move it themselves. The table-driven
 * tests hand a style built by style() straight to the static text functions, without a widget. The
 * widget tests push a CVideoWallLEDBean through SetContent and read back the label's text, style
 * sheet and font, or click the status buttons and count the signals.
 */
#include "wall/canvas/wall_ledpane.h"
#include "wall/canvas/wall_paneledstatus.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The LED pane: the clock texts (twelve date formats with hidden parts,
// 12/24-hour time, AM/PM, weekday, rows) on the library's clock, the text,
// style and enabled state of the pane, its toggle and the ticking clock.
class tst_WallLedPane : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy stores arguments by meta type, so COMMON_ID must be registered under its name
    // before a test spies on a signal that carries one.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init();
    void cleanup();

    void dateText_data();
    void dateText();
    void timeText_data();
    void timeText();
    void clockText_data();
    void clockText();
    void names();
    void textLedShowsLines();
    void disabledLookAndToggle();
    void toggleAsksTheOppositeState();
    void oneFontSizeRule();
    void clockTicks();
    void transparentWhite();

private:
    // The date and time are taken as local time, so at(13, 5, 9) reads as 13:05:09 again when
    // converted back to local time, whatever zone the machine is in.
    static N_TIME_T at(int h, int m, int s, const QDate& d = QDate(2026, 3, 5))
    {
        return QDateTime(d, QTime(h, m, s)).toSecsSinceEpoch();
    }
    // The rows below fix the meaning of a seven-character flags string, from index 0: weekday,
    // second, minute, hour, day, month, year, with '1' for shown. So "0111000" leaves the time
    // alone and "1111110" drops the year.
    static CWallDigitalClockStyle style(const char* flags, int fmt = 1, int h24 = 1, int ampm = 0, bool single = true)
    {
        CWallDigitalClockStyle s;
        s.strShowFlags = flags;
        s.nDateFormat = fmt;
        s.n24Hour = h24;
        s.nAmPm = ampm;
        s.bSingleRow = single;
        return s;
    }
    void setNow(N_TIME_T t)
    {
        // The function outlives this call, so t is captured by value. Time stands still until the
        // next setNow() or cleanup().
        svc_test::SetClock([t] { return t; });
    }
    // Its address is both of the first two constructor arguments of the panes. As a member it
    // outlives the panes, which are locals of the tests.
    qint64 m_lMax = 30240;
};

void tst_WallLedPane::init()
{
    setNow(at(13, 5, 9));
}

void tst_WallLedPane::cleanup()
{
    svc_test::SetClock(nullptr);
}

void tst_WallLedPane::dateText_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    const char* const all = "1111111";
    QTest::newRow("1") << all << 1 << "2026-03-05";
    QTest::newRow("2") << all << 2 << "03/05/2026";
    // Day 5 and month 3 are different single digits, so a swapped order or a wrong leading zero
    // shows. Format 3 pads the month but not the day; formats 5, 8 and 9 pad the day but not the
    // month.
    QTest::newRow("3") << all << 3 << "5/03/2026";
    QTest::newRow("4") << all << 4 << "2026 03 05";
    QTest::newRow("5") << all << 5 << "2026/3/05";
    QTest::newRow("6") << all << 6 << "March 05,2026";
    QTest::newRow("7") << all << 7 << "05/03/2026";
    QTest::newRow("8") << all << 8 << "05,3,2026";
    QTest::newRow("9") << all << 9 << "05/3 2026";
    QTest::newRow("10") << all << 10 << "05 Mar.2026";
    QTest::newRow("11") << all << 11 << "05-March-2026";
    QTest::newRow("12") << all << 12 << QStringLiteral("2026年3月05日");
    QTest::newRow("13 empty") << all << 13 << "";
    QTest::newRow("0 empty") << all << 0 << "";
    // A hidden part takes one separator with it: 03/05/2026 becomes 03/05. Where the separators
    // differ, the one that stays matters: format 9 without its month turns "05/3 2026" into "05
    // 2026", keeping the blank and not the slash.
    QTest::newRow("2 year hidden") << "1111110" << 2 << "03/05";
    QTest::newRow("5 month hidden") << "1111101" << 5 << "2026/05";
    QTest::newRow("9 month hidden") << "1111101" << 9 << "05 2026";
    QTest::newRow("8 month hidden") << "1111101" << 8 << "05,2026";
    QTest::newRow("10 day hidden") << "1111011" << 10 << "Mar.2026";
    QTest::newRow("1 day hidden") << "1111011" << 1 << "2026-03";
    QTest::newRow("6 month hidden") << "1111101" << 6 << "05,2026";
    QTest::newRow("11 year hidden") << "1111110" << 11 << "05-March";
    QTest::newRow("12 month hidden") << "1111101" << 12 << QStringLiteral("2026年05日");
    // In the ten-character form the year is off although index 6 is '1'. The result fits day,
    // month and year being the last three characters, here 1, 1, 0.
    QTest::newRow("10-char editor form") << "0000111110" << 1 << "03-05";
    // Two characters do not reach the date switches. Format 1 then shows the full date, while
    // format 12 gives an empty text.
    QTest::newRow("short flags show all") << "10" << 1 << "2026-03-05";
    QTest::newRow("short flags, 12 empty") << "10" << 12 << "";
    QTest::newRow("all date parts hidden") << "1111000" << 1 << "";
}

void tst_WallLedPane::dateText()
{
    QFETCH(QString, flags);
    QFETCH(int, format);
    QFETCH(QString, text);
    // The temporary byte array lives to the end of the full expression, so the pointer from
    // constData() stays valid while style() and DateText run.
    QCOMPARE(WallLedPane::DateText(style(flags.toLatin1().constData(), format)), text);
}

void tst_WallLedPane::timeText_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("h24");
    QTest::addColumn<int>("ampm");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("text");
    QTest::newRow("24-hour") << "1111111" << 1 << 0 << 13 << "13:05:09";
    QTest::newRow("12-hour PM") << "1111111" << 0 << 1 << 13 << "PM 01:05:09";
    QTest::newRow("12-hour without AM/PM") << "1111111" << 0 << 0 << 13 << "01:05:09";
    QTest::newRow("24-hour ignores AM/PM") << "1111111" << 1 << 1 << 13 << "13:05:09";
    // Hour 0 must read 12 AM and hour 12 must read 12 PM; a plain hour modulo 12 would print 00
    // for both.
    QTest::newRow("just after midnight") << "1111111" << 0 << 1 << 0 << "AM 12:05:09";
    QTest::newRow("noon") << "1111111" << 0 << 1 << 12 << "PM 12:05:09";
    QTest::newRow("seconds only") << "1100111" << 1 << 0 << 13 << "09";
    QTest::newRow("seconds hidden") << "1011111" << 1 << 0 << 13 << "13:05";
    QTest::newRow("minutes hidden") << "1101111" << 1 << 0 << 13 << "13:09";
    QTest::newRow("hour hidden keeps 24-hour minutes") << "1110111" << 0 << 0 << 13 << "05:09";
    // Five characters are too few for the time and give an empty text, unlike the date, which is
    // then shown in full. Six are enough, as the last row of clockText_data shows.
    QTest::newRow("short flags") << "11111" << 1 << 0 << 13 << "";
    // With hour, minute and second hidden the AM/PM mark goes too, so no lone "PM" is left.
    QTest::newRow("everything hidden") << "1000111" << 0 << 1 << 13 << "";
}

void tst_WallLedPane::timeText()
{
    QFETCH(QString, flags);
    QFETCH(int, h24);
    QFETCH(int, ampm);
    QFETCH(int, hour);
    QFETCH(QString, text);
    setNow(at(hour, 5, 9));
    QCOMPARE(WallLedPane::TimeText(style(flags.toLatin1().constData(), 1, h24, ampm)), text);
}

void tst_WallLedPane::clockText_data()
{
    // 5 March 2026 is a Thursday.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("text");
    // Rows are joined by a carriage return in the order date, weekday, time. A hidden part leaves
    // no empty row behind, and the single-row form joins with a blank instead.
    QTest::newRow("three rows") << "1111111" << 1 << false << "2026-03-05\rThursday\r13:05:09";
    QTest::newRow("weekday hidden, two rows") << "0111111" << 1 << false << "2026-03-05\r13:05:09";
    QTest::newRow("only the time") << "0111000" << 1 << false << "13:05:09";
    QTest::newRow("single row keeps the date's blanks") << "0111111" << 4 << true << "2026 03 05 13:05:09";
    QTest::newRow("date only") << "0000111" << 1 << true << "2026-03-05";
    QTest::newRow("six switches: no weekday") << "111111" << 1 << true << "2026-03-05 13:05:09";
}

void tst_WallLedPane::clockText()
{
    QFETCH(QString, flags);
    QFETCH(int, format);
    QFETCH(bool, single);
    QFETCH(QString, text);
    QCOMPARE(WallLedPane::ClockText(style(flags.toLatin1().constData(), format, 1, 0, single)), text);
}

void tst_WallLedPane::names()
{
    // Weekdays count from 1 for Monday to 7 for Sunday, as in QDate::dayOfWeek(). Numbers outside
    // the range give an empty text.
    QCOMPARE(WallLedPane::WeekdayText(1), QStringLiteral("Monday"));
    QCOMPARE(WallLedPane::WeekdayText(7), QStringLiteral("Sunday"));
    QCOMPARE(WallLedPane::WeekdayText(0), QString());
    QCOMPARE(WallLedPane::WeekdayText(8), QString());
    QCOMPARE(WallLedPane::MonthName(1), QStringLiteral("January"));
    QCOMPARE(WallLedPane::MonthName(12), QStringLiteral("December"));
    QCOMPARE(WallLedPane::MonthName(13), QString());
}

void tst_WallLedPane::textLedShowsLines()
{
    WallLedPane oPane(&m_lMax, &m_lMax, nullptr);
    CVideoWallLEDBean led;
    // The carriage return between lines must reach the label as a newline. The colour's leading
    // zero must survive as well: 0x0a0b0c has to become #0a0b0c.
    led.strText = "first\rsecond";
    led.oFont.nColor = 0x0a0b0c;
    led.nBgColor = 0x102030;
    led.nTransparent = 0;
    oPane.SetContent(led);
    QCOMPARE(oPane.Label()->text(), QStringLiteral("first\nsecond"));
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("color: #0a0b0c;")));
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("rgba(16, 32, 48, 255)")));
    QVERIFY(!oPane.IsClockRunning());
    led.nTransparent = 100;
    oPane.SetContent(led);
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("rgba(16, 32, 48, 0)")));
}

void tst_WallLedPane::disabledLookAndToggle()
{
    WallLedPane oPane(&m_lMax, &m_lMax, nullptr);
    CVideoWallLEDBean led;
    led.strText = "x";
    led.oFont.nColor = 0xff0000;
    oPane.SetContent(led);
    oPane.SetLedEnabled(false);
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("color:#6a6a6a")));
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("2px Dashed")));
    QVERIFY(!oPane.Label()->styleSheet().contains(QStringLiteral("#ff0000")));
    // The tool tip names what the next click asks for, not the present state, so a disabled pane
    // offers "Enable" with the button checked.
    QCOMPARE(oPane.Status()->DisableBtn()->toolTip(), QStringLiteral("Enable"));
    QVERIFY(oPane.Status()->DisableBtn()->isChecked());
    oPane.SetContent(led);
    oPane.SetLedEnabled(true);
    QCOMPARE(oPane.Status()->DisableBtn()->toolTip(), QStringLiteral("Disable"));
    QVERIFY(!oPane.Status()->DisableBtn()->isChecked());
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("#ff0000")));
}

void tst_WallLedPane::toggleAsksTheOppositeState()
{
    WallLedPane oPane(&m_lMax, &m_lMax, nullptr);
    oPane.SetLedId(42);
    QSignalSpy spy(&oPane, &WallLedPane::led_enabled);
    oPane.SetLedEnabled(true);
    oPane.Status()->DisableBtn()->click();
    // The state is set before each click, so the expected request does not depend on what the
    // first click did to the pane.
    oPane.SetLedEnabled(false);
    oPane.Status()->DisableBtn()->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toLongLong(), 42);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(spy.at(1).at(1).toBool(), true);
    QSignalSpy closed(&oPane, &WallLedPane::led_closed);
    QSignalSpy edited(&oPane, &WallLedPane::led_edited);
    oPane.Status()->CloseBtn()->click();
    oPane.Status()->EditBtn()->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(edited.count(), 1);
}

void tst_WallLedPane::oneFontSizeRule()
{
    WallLedPane oPane(&m_lMax, &m_lMax, nullptr);
    // The pane asks for a canvas size by signal and gets it back through the reference d. Sender
    // and receiver share a thread, so the connection is direct and d is filled before the emit
    // returns.
    connect(&oPane, &WallLedPane::cal_RealPointSize, [](qint32 n, double& d) { d = n / 4.0; });
    CVideoWallLEDBean led;
    led.strText = "abc";
    led.oFont.nSize = 2;    // 96 pixels -> 24 on the canvas
    led.oFont.nSpacing = 1; // 48 pixels -> 12
    oPane.SetContent(led);
    // Repeated layouts must replace the font-size rule, not append another; the count below would
    // grow otherwise.
    for (int i = 0; i < 3; ++i)
        oPane.UpdateLayout();
    QCOMPARE(oPane.Label()->styleSheet().count(QStringLiteral("font-size")), 1);
    QVERIFY(oPane.Label()->styleSheet().contains(QStringLiteral("font-size: 24px")));
    QCOMPARE(oPane.Label()->font().pixelSize(), 24);
    QCOMPARE(oPane.Label()->font().letterSpacing(), 12.0);
}

void tst_WallLedPane::clockTicks()
{
    WallLedPane oPane(&m_lMax, &m_lMax, nullptr);
    CVideoWallLEDBean led;
    led.nLedType = 1;
    led.oClockStyle = style("0111000");
    oPane.SetContent(led);
    QVERIFY(oPane.IsClockRunning());
    QCOMPARE(oPane.Label()->text(), QStringLiteral("13:05:09"));
    setNow(at(13, 6, 10));
    // The tick is called directly, so the test need not wait for a real timer.
    oPane.OnClockTick();
    QCOMPARE(oPane.Label()->text(), QStringLiteral("13:06:10"));
    // Turned into a text LED the clock stops.
    led.nLedType = 0;
    led.strText = "still";
    oPane.SetContent(led);
    QVERIFY(!oPane.IsClockRunning());
    // A late tick after the switch to text must not overwrite the text with the time.
    oPane.OnClockTick();
    QCOMPARE(oPane.Label()->text(), QStringLiteral("still"));
}

void tst_WallLedPane::transparentWhite()
{
    QCOMPARE(WallLedPane::TransparentWhite(100).alpha(), 0);
    QCOMPARE(WallLedPane::TransparentWhite(0).alpha(), 255);
    // Transparency is a percentage and alpha its complement: 80 leaves 20 percent of 255, which is
    // 51.
    QCOMPARE(WallLedPane::TransparentWhite(80).alpha(), 51);
}

QTEST_MAIN(tst_WallLedPane)
#include "tst_wall_ledpane.moc"
