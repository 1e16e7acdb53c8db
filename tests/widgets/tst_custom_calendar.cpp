#include "widgets/time/calendarplayback.h"
#include "widgets/time/custom_calendar.h"

#include "framework/color_define.h"
#include "svc/video/beans_video.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace {

CRecMonthResult MonthResult(int year, int month, const QMap<int, int>& dayStatus)
{
    CRecMonthResult result;
    result.oMonthInfo.nYear = year;
    result.oMonthInfo.nMonth = month;
    for (auto it = dayStatus.cbegin(); it != dayStatus.cend(); ++it)
        result.arrDayStatus[it.key() - 1] = it.value();
    return result;
}

// Exposes the cell painting for direct rendering.
class ProbeGrid : public CalendarPlayback
{
public:
    using CalendarPlayback::paintCell;
};

int DarkestGray(const QImage& image, const QRect& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

class tst_CustomCalendar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void weekBand_data();
    void weekBand();
    void markColor_data();
    void markColor();
    void paintCell_data();
    void paintCell();
    void marksKeptAndCleared();
    void dayPageBounds_data();
    void dayPageBounds();
    void monthPageYearSteps_data();
    void monthPageYearSteps();
    void monthPageNextStopsAt2036();
    void yearPages();
    void chooseYearAndMonth();
    void monthPopupMode();
    void dateTimePopupMode();
    void dayClickByMode_data();
    void dayClickByMode();
    void popupDateOutsideRange();
    void timeFormat_data();
    void timeFormat();
    void emptyItemIgnored();
    void unknownMonthTextLogged();

private:
    QPushButton* Item(int index) const { return m_items.at(index); }
    QPushButton* Button(const char* name) const
    {
        return m_cal->findChild<QPushButton*>(QLatin1String(name));
    }
    QFrame* Frame(const char* name) const { return m_cal->findChild<QFrame*>(QLatin1String(name)); }
    QPair<int, int> Title() const
    {
        int year = 0;
        int month = 0;
        m_cal->GetCurYearMonth(year, month);
        return qMakePair(year, month);
    }
    QStringList ItemTexts() const;

    std::unique_ptr<CustomCalendar> m_cal;
    // Today, read before and after the calendar was made.
    QDate m_oTodayBefore;
    QDate m_oTodayAfter;
    CalendarPlayback* m_grid = nullptr;
    QList<QPushButton*> m_items;
};

void tst_CustomCalendar::init()
{
    m_oTodayBefore = QDate::currentDate();
    m_cal.reset(new CustomCalendar);
    m_oTodayAfter = QDate::currentDate();
    m_grid = m_cal->findChild<CalendarPlayback*>(QStringLiteral("calendarWidget"));
    QVERIFY(m_grid);
    m_items = m_cal->findChildren<QPushButton*>(QStringLiteral("BtnCustomDate"));
    QCOMPARE(m_items.size(), 12);
}

void tst_CustomCalendar::cleanup()
{
    m_cal.reset();
    svc_test::StopLogCapture();
}

QStringList tst_CustomCalendar::ItemTexts() const
{
    QStringList texts;
    for (QPushButton* item : m_items)
        texts << item->text();
    return texts;
}

void tst_CustomCalendar::construction()
{
    QCOMPARE(m_cal->GetCalendarMode(), 0);
    QCOMPARE(m_cal->GetShownPage(), 0);
    // Midnight may pass while the calendar is made.
    const QDate today = m_cal->GetSelectedDate();
    QVERIFY(today == m_oTodayBefore || today == m_oTodayAfter);
    QCOMPARE(Title(), qMakePair(today.year(), today.month()));
    QVERIFY(Button("btnMonthPrevious") && Button("btnMonthNext") && Button("btnOk"));
    QVERIFY(Button("btnYearInCalendar") && Button("btnMonthInCalendar"));
    QVERIFY(Frame("oFrameYearMonthInCalendar") && Frame("oFrameWeekInCalendar"));
    QVERIFY(Frame("PanelBackgroud5")->isHidden());
    QVERIFY(Frame("PanelBackgroud8")->isHidden());
    QVERIFY(!Frame("frameMonth")->isHidden());
    QCOMPARE(Button("btnOk")->text(), QStringLiteral("OK"));

    QCOMPARE(m_grid->minimumDate(), QDate(2001, 1, 1));
    QCOMPARE(m_grid->maximumDate(), QDate(2036, 12, 31));
    QCOMPARE(m_grid->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
    QCOMPARE(m_grid->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton",
                             "qt_calendar_yearbutton"})
        QVERIFY(m_grid->findChild<QWidget*>(QLatin1String(name))->isHidden());
}

void tst_CustomCalendar::weekBand_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("Monday first") << QLocale(QLocale::German, QLocale::Germany)
                                  << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QTest::newRow("Sunday first") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

void tst_CustomCalendar::weekBand()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);

    const QLocale saved;
    QLocale::setDefault(locale);
    CustomCalendar calendar;
    QLocale::setDefault(saved);

    QStringList shown;
    for (const char* name : {"label_sun", "label_mon", "label_tue", "label_wed", "label_thu", "label_fri",
                             "label_sat"}) {
        QLabel* label = calendar.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QCOMPARE(label->styleSheet(), QStringLiteral("QLabel{color: #FFFFFF;}"));
        shown << label->text();
    }
    QCOMPARE(shown, labels);
}

void tst_CustomCalendar::markColor_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QColor>("color");

    QTest::newRow("status 1") << QDate(2024, 5, 3) << CLR_CAL_MARK1;
    QTest::newRow("status 2") << QDate(2024, 5, 4) << CLR_CAL_MARK2;
    QTest::newRow("other status") << QDate(2024, 5, 5) << CLR_CAL_CELL;
    QTest::newRow("status 0") << QDate(2024, 5, 6) << CLR_CAL_CELL;
    QTest::newRow("day 31") << QDate(2024, 5, 31) << CLR_CAL_MARK2;
    QTest::newRow("same day, next month") << QDate(2024, 6, 3) << CLR_CAL_CELL;
    QTest::newRow("same day, next year") << QDate(2025, 5, 3) << CLR_CAL_CELL;
}

void tst_CustomCalendar::markColor()
{
    QFETCH(QDate, date);
    QFETCH(QColor, color);

    const CRecMonthResult result = MonthResult(2024, 5, {{3, 1}, {4, 2}, {5, 7}, {31, 2}});
    QCOMPARE(CalendarPlayback::MarkColor(result, date), color);
    // A default result describes no month.
    QCOMPARE(CalendarPlayback::MarkColor(CRecMonthResult(), date), CLR_CAL_CELL);
}

void tst_CustomCalendar::paintCell_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("shownMonth");

    QTest::newRow("marked 1") << QDate(2024, 5, 3) << CLR_CAL_MARK1 << false << true;
    QTest::newRow("marked 2") << QDate(2024, 5, 4) << CLR_CAL_MARK2 << false << true;
    QTest::newRow("plain") << QDate(2024, 5, 6) << CLR_CAL_CELL << false << true;
    QTest::newRow("selected") << QDate(2024, 5, 15) << CLR_CAL_CELL << true << true;
    QTest::newRow("next month") << QDate(2024, 6, 1) << CLR_CAL_CELL << false << false;
    // A marked day of the neighbouring month at the page edge is marked too.
    QTest::newRow("previous month marked") << QDate(2024, 4, 30) << CLR_CAL_MARK1 << false << false;
}

void tst_CustomCalendar::paintCell()
{
    QFETCH(QDate, date);
    QFETCH(QColor, fill);
    QFETCH(bool, selected);
    QFETCH(bool, shownMonth);

    ProbeGrid grid;
    grid.setCurrentPage(2024, 5);
    grid.setSelectedDate(QDate(2024, 5, 15));
    grid.SetRecMonthResult(MonthResult(2024, 5, {{3, 1}, {4, 2}}));
    if (date.month() == 4) // the result may describe the neighbouring month
        grid.SetRecMonthResult(MonthResult(2024, 4, {{30, 1}}));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        grid.paintCell(&painter, image.rect(), date);
    }

    if (selected) {
        QCOMPARE(image.pixelColor(1, 15), CLR_CAL_SELECTED);
        QCOMPARE(image.pixelColor(38, 15), CLR_CAL_SELECTED);
        QCOMPARE(image.pixelColor(20, 1), CLR_CAL_SELECTED);
    } else {
        // A one-pixel white border around the fill.
        QCOMPARE(image.pixelColor(0, 15), CLR_CAL_CELL);
        QCOMPARE(image.pixelColor(39, 15), CLR_CAL_CELL);
        QCOMPARE(image.pixelColor(20, 0), CLR_CAL_CELL);
        QCOMPARE(image.pixelColor(1, 15), fill);
        QCOMPARE(image.pixelColor(38, 28), fill);
    }
    QCOMPARE(image.pixelColor(4, 4), fill);
    // The day number: dark in the shown month, grey outside it.
    const int darkest = DarkestGray(image, QRect(8, 6, 24, 18));
    if (shownMonth)
        QVERIFY2(darkest < 0x80, qPrintable(QString::number(darkest)));
    else
        QVERIFY2(darkest >= 0xB0 && darkest < 0xF0, qPrintable(QString::number(darkest)));
}

void tst_CustomCalendar::marksKeptAndCleared()
{
    const CRecMonthResult result = MonthResult(2024, 5, {{3, 1}});
    m_cal->SetDateTime(QDateTime(QDate(2024, 5, 10), QTime(8, 0)));
    m_cal->SetRecMonthResult(result);
    QCOMPARE(m_grid->GetRecMonthResult().oMonthInfo.nMonth, 5);
    QCOMPARE(m_grid->GetRecMonthResult().arrDayStatus[2], 1);

    m_cal->ClearRecMonthResult();
    QCOMPARE(m_grid->GetRecMonthResult().oMonthInfo.nYear, 0);

    m_cal->SetRecMonthResult(result);
    m_cal->SetDateTime(QDateTime(QDate(2024, 5, 11), QTime(8, 0)));
    QCOMPARE(m_grid->GetRecMonthResult().oMonthInfo.nYear, 0);
    QCOMPARE(m_grid->GetRecMonthResult().arrDayStatus[2], 0);
}

void tst_CustomCalendar::dayPageBounds_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QDate>("selected");

    QTest::newRow("next at December 2036") << QDate(2036, 12, 15) << true << QDate(2036, 12, 15);
    QTest::newRow("previous at January 2001") << QDate(2001, 1, 10) << false << QDate(2001, 1, 10);
    QTest::newRow("next from 31 January") << QDate(2024, 1, 31) << true << QDate(2024, 2, 29);
    QTest::newRow("previous from 31 March") << QDate(2023, 3, 31) << false << QDate(2023, 2, 28);
    QTest::newRow("next over the year") << QDate(2020, 12, 5) << true << QDate(2021, 1, 5);
    QTest::newRow("previous over the year") << QDate(2021, 1, 5) << false << QDate(2020, 12, 5);
}

void tst_CustomCalendar::dayPageBounds()
{
    QFETCH(QDate, start);
    QFETCH(bool, next);
    QFETCH(QDate, selected);

    m_cal->SetDateTime(QDateTime(start, QTime(0, 0)));
    QSignalSpy spyPage(m_cal.get(), &CustomCalendar::currentpage_changed);
    Button(next ? "btnMonthNext" : "btnMonthPrevious")->click();
    QCOMPARE(m_cal->GetSelectedDate(), selected);
    QCOMPARE(Title(), qMakePair(selected.year(), selected.month()));
    QCOMPARE(spyPage.count(), start.month() == selected.month() ? 0 : 1);
    QCOMPARE(m_cal->GetShownPage(), 0);
}

void tst_CustomCalendar::monthPageYearSteps_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QDate>("selected");

    QTest::newRow("next from 2035") << QDate(2035, 5, 31) << true << QDate(2036, 5, 31);
    QTest::newRow("previous from 2002") << QDate(2002, 2, 10) << false << QDate(2001, 2, 10);
    QTest::newRow("previous at 2001") << QDate(2001, 7, 1) << false << QDate(2001, 7, 1);
    QTest::newRow("next from a leap day") << QDate(2024, 2, 29) << true << QDate(2025, 2, 28);
}

void tst_CustomCalendar::monthPageYearSteps()
{
    QFETCH(QDate, start);
    QFETCH(bool, next);
    QFETCH(QDate, selected);

    m_cal->SetDateTime(QDateTime(start, QTime(0, 0)));
    Button("btnMonthInCalendar")->click();
    QCOMPARE(m_cal->GetShownPage(), 1);
    Button(next ? "btnMonthNext" : "btnMonthPrevious")->click();
    // The grid follows at once and the page stays.
    QCOMPARE(m_cal->GetSelectedDate(), selected);
    QCOMPARE(Title(), qMakePair(selected.year(), selected.month()));
    QCOMPARE(m_cal->GetShownPage(), 1);
    QVERIFY(!Frame("PanelBackgroud5")->isHidden());
}

void tst_CustomCalendar::monthPageNextStopsAt2036()
{
    m_cal->SetDateTime(QDateTime(QDate(2036, 5, 31), QTime(0, 0)));
    Button("btnMonthInCalendar")->click();
    QSignalSpy spyPage(m_cal.get(), &CustomCalendar::currentpage_changed);
    for (int i = 0; i < 3; ++i)
        Button("btnMonthNext")->click();
    QCOMPARE(Title(), qMakePair(2036, 5));
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2036, 5, 31));
    // No year the grid cannot show is ever announced.
    QCOMPARE(spyPage.count(), 0);

    // From December 2036 the calendar stays on December 2036.
    m_cal->SetDateTime(QDateTime(QDate(2036, 12, 31), QTime(0, 0)));
    Button("btnMonthNext")->click();
    QCOMPARE(Title(), qMakePair(2036, 12));
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2036, 12, 31));
}

void tst_CustomCalendar::yearPages()
{
    m_cal->SetDateTime(QDateTime(QDate(2005, 3, 10), QTime(0, 0)));
    Button("btnYearInCalendar")->click();
    QCOMPARE(m_cal->GetShownPage(), 2);
    QVERIFY(Frame("frameMonth")->isHidden());
    QCOMPARE(ItemTexts().first(), QStringLiteral("2001"));
    QCOMPARE(ItemTexts().last(), QStringLiteral("2012"));

    svc_test::StartLogCapture();
    Button("btnMonthPrevious")->click();
    QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, 3);
    QCOMPARE(lines.at(0).source, QStringLiteral("custom_calendar"));
    QCOMPARE(lines.at(0).text, QStringLiteral("Invalid year page [-1]"));
    QCOMPARE(ItemTexts().first(), QStringLiteral("2001"));

    Button("btnMonthNext")->click();
    QCOMPARE(ItemTexts().first(), QStringLiteral("2013"));
    Button("btnMonthNext")->click();
    QCOMPARE(ItemTexts().first(), QStringLiteral("2025"));
    QCOMPARE(ItemTexts().last(), QStringLiteral("2036"));
    Button("btnMonthNext")->click();
    lines = svc_test::CapturedLog();
    QCOMPARE(lines.last().text, QStringLiteral("Invalid year page [3]"));
    QCOMPARE(ItemTexts().first(), QStringLiteral("2025"));
    // Stepping pages never moves the selection.
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2005, 3, 10));

    // A year on the title before 2001 opens the first page after a log line.
    Item(0)->click();
    Button("btnYearInCalendar")->setText(QStringLiteral("1999"));
    Button("btnYearInCalendar")->click();
    lines = svc_test::CapturedLog();
    QCOMPARE(lines.last().level, 4);
    QCOMPARE(lines.last().text, QStringLiteral("Invalid year [1999]"));
    QCOMPARE(ItemTexts().first(), QStringLiteral("2001"));
}

void tst_CustomCalendar::chooseYearAndMonth()
{
    m_cal->SetDateTime(QDateTime(QDate(2005, 3, 31), QTime(0, 0)));
    m_cal->show();
    QSignalSpy spyDate(m_cal.get(), &CustomCalendar::selected_datetime);
    QSignalSpy spySelection(m_cal.get(), &CustomCalendar::selection_changed);

    Button("btnYearInCalendar")->click();
    Button("btnMonthNext")->click();
    Button("btnMonthNext")->click();
    Item(5)->click(); // 2030
    QCOMPARE(m_cal->GetShownPage(), 0);
    QVERIFY(Frame("PanelBackgroud5")->isHidden());
    QVERIFY(!Frame("frameMonth")->isHidden());
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2030, 3, 31));

    Button("btnMonthInCalendar")->click();
    QCOMPARE(ItemTexts(), (QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                       "Dec"}));
    Item(3)->click(); // Apr: the 31st does not exist
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2030, 4, 30));
    QCOMPARE(Title(), qMakePair(2030, 4));
    QVERIFY(spySelection.count() >= 2);
    QCOMPARE(spySelection.last().at(0).toDate(), QDate(2030, 4, 30));
    // Only the month pop-up reports a choice.
    QCOMPARE(spyDate.count(), 0);
    QVERIFY(!m_cal->isHidden());
}

void tst_CustomCalendar::monthPopupMode()
{
    m_cal->SetCalendarMode(3);
    m_cal->show();
    QCOMPARE(m_cal->GetShownPage(), 1);
    QVERIFY(Frame("frameMonth")->isHidden());
    QVERIFY(!Frame("PanelBackgroud5")->isHidden());
    QCOMPARE(Item(0)->text(), QStringLiteral("Jan"));

    m_cal->SetPopupDateTime(QDateTime(QDate(2020, 7, 4), QTime(9, 30)));
    QSignalSpy spyDate(m_cal.get(), &CustomCalendar::selected_datetime);
    Item(2)->click(); // Mar
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDateTime(), QDateTime(QDate(2020, 3, 1), QTime(0, 0, 0, 0)));
    QVERIFY(m_cal->isHidden());

    // Set back to another mode: the day page without time row.
    m_cal->SetCalendarMode(1);
    QCOMPARE(m_cal->GetShownPage(), 0);
    QVERIFY(!Frame("frameMonth")->isHidden());
    QVERIFY(Frame("PanelBackgroud5")->isHidden());
    QVERIFY(Frame("PanelBackgroud8")->isHidden());
}

void tst_CustomCalendar::dateTimePopupMode()
{
    m_cal->SetCalendarMode(2);
    QVERIFY(!Frame("PanelBackgroud8")->isHidden());
    m_cal->SetDateTime(QDateTime(QDate(2022, 8, 9), QTime(13, 14, 15)));
    m_cal->show();

    QSignalSpy spyClick(m_cal.get(), &CustomCalendar::calendar_clicked);
    QSignalSpy spyDate(m_cal.get(), &CustomCalendar::selected_datetime);
    m_grid->setSelectedDate(QDate(2022, 8, 20));
    emit m_grid->clicked(QDate(2022, 8, 20));
    QCOMPARE(spyClick.count(), 0);
    QVERIFY(!m_cal->isHidden());

    Button("btnOk")->click();
    QCOMPARE(spyDate.count(), 1);
    QCOMPARE(spyDate.at(0).at(0).toDateTime(), QDateTime(QDate(2022, 8, 20), QTime(13, 14, 15)));
    QVERIFY(m_cal->isHidden());
}

void tst_CustomCalendar::dayClickByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hides");

    QTest::newRow("embedded") << 0 << false;
    QTest::newRow("date pop-up") << 1 << true;
}

void tst_CustomCalendar::dayClickByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, hides);

    m_cal->SetCalendarMode(mode);
    m_cal->show();
    QSignalSpy spyClick(m_cal.get(), &CustomCalendar::calendar_clicked);
    emit m_grid->clicked(QDate(2023, 4, 5));
    QCOMPARE(spyClick.count(), 1);
    QCOMPARE(spyClick.at(0).at(0).toDate(), QDate(2023, 4, 5));
    QCOMPARE(m_cal->isHidden(), hides);
}

void tst_CustomCalendar::popupDateOutsideRange()
{
    auto* timeEdit = m_cal->findChild<QTimeEdit*>(QStringLiteral("timeEdit"));
    // Today, read before and after: midnight may pass in between.
    auto popsUpToday = [this](const QDateTime& oAsked) {
        const QDate oBefore = QDate::currentDate();
        m_cal->SetPopupDateTime(oAsked);
        const QDate oAfter = QDate::currentDate();
        return m_cal->GetSelectedDate() == oBefore || m_cal->GetSelectedDate() == oAfter;
    };
    QVERIFY(popsUpToday(QDateTime(QDate(1999, 5, 5), QTime(10, 0))));
    QCOMPARE(timeEdit->time(), QTime(0, 0, 0));

    QVERIFY(popsUpToday(QDateTime(QDate(2037, 1, 1), QTime(10, 0))));

    m_cal->ShowDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2036, 12, 31));
    QCOMPARE(timeEdit->time(), QTime(23, 59, 59));

    // An invalid date changes neither the page nor the selection.
    m_cal->SetDateTime(QDateTime());
    QCOMPARE(m_cal->GetSelectedDate(), QDate(2036, 12, 31));
}

void tst_CustomCalendar::timeFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("display");

    QTest::newRow("1") << 1 << "HH:mm";
    QTest::newRow("2") << 2 << "HH";
    QTest::newRow("0") << 0 << "HH:mm:ss";
    QTest::newRow("other") << 9 << "HH:mm:ss";
}

void tst_CustomCalendar::timeFormat()
{
    QFETCH(int, format);
    QFETCH(QString, display);
    m_cal->SetTimeFormat(format);
    QCOMPARE(m_cal->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->displayFormat(), display);
}

void tst_CustomCalendar::emptyItemIgnored()
{
    m_cal->SetDateTime(QDateTime(QDate(2010, 6, 6), QTime(0, 0)));
    Button("btnMonthInCalendar")->click();
    Item(4)->setText(QString());
    Item(4)->click();
    QCOMPARE(m_cal->GetShownPage(), 1);
    QCOMPARE(Title(), qMakePair(2010, 6));

    m_cal->SetTimeVisible(true);
    QVERIFY(!Frame("PanelBackgroud8")->isHidden());
    m_cal->SetTimeVisible(false);
    QVERIFY(Frame("PanelBackgroud8")->isHidden());
}

void tst_CustomCalendar::unknownMonthTextLogged()
{
    svc_test::StartLogCapture();
    Button("btnMonthInCalendar")->setText(QStringLiteral("Foo"));
    QCOMPARE(Title().second, 1);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).level, 3);
    QCOMPARE(lines.at(0).text, QStringLiteral("Invalid month [Foo]"));
}

QTEST_MAIN(tst_CustomCalendar)
#include "tst_custom_calendar.moc"
