/*
 * Exercises a date-time field that opens a pop-up calendar when pressed and takes over the date
 * picked there. init() puts the field into a shown window with a known value, Press() toggles the
 * calendar with a real mouse click, and Grid() finds the day grid inside the calendar so that
 * tests can send its signal. From there the tests follow the value both ways: from the field into
 * the calendar at opening, and from a day click or the OK button back into the field. What a day
 * click does depends on the calendar mode, which dayClick() covers with one row per mode.
 */
#include "widgets/time/customdatetimeedit.h"

#include "widgets/time/calendarplayback.h"
#include "widgets/time/custom_calendar.h"

#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// A date-time field inside a window, away from the screen's edges.
class tst_CustomDateTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void popupPosition_data();
    void popupPosition();
    void secondPressCloses();
    void reopensAfterOutsideClose();
    void pressShowsFieldValue();
    void pressDoesNotMoveCursorSection();
    void modeReappliedAtPress();
    void dayClick_data();
    void dayClick();
    void confirmInTimeMode();
    void timeFormatPassedOn();
    void withoutParent();

private:
    // Clicks close to the top-left corner, away from the right edge where an edit of this type has
    // its arrow buttons.
    void Press() { QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    // Finds the grid by object name and yields null if that name changes; the tests use the result
    // without a check.
    CalendarPlayback* Grid() const { return m_edit->Calendar()->findChild<CalendarPlayback*>(QStringLiteral("calendarWidget")); }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so this pointer is valid just between init() and cleanup().
    CustomDateTimeEdit* m_edit = nullptr;
};

void tst_CustomDateTimeEdit::init()
{
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(20, 20, 20, 20);
    m_edit = new CustomDateTimeEdit(m_window.get());
    m_edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // The start value that most later comparisons refer to; its odd time, 13:14:15, shows whether
    // a date change leaves the time alone.
    m_edit->setDateTime(QDateTime(QDate(2023, 4, 10), QTime(13, 14, 15)));
    layout->addWidget(m_edit);
    // Leaves room above the field: with a margin of 20 it starts near y = 420, so a calendar 240
    // high opens at about 180, still on the screen.
    m_window->setGeometry(300, 400, 260, 60);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_CustomDateTimeEdit::cleanup()
{
    // Deletes the field along with the window, hence the pointer is cleared right after.
    m_window.reset();
    m_edit = nullptr;
}

void tst_CustomDateTimeEdit::construction()
{
    CustomCalendar* calendar = m_edit->Calendar();
    QVERIFY(calendar);
    QCOMPARE(calendar->parentWidget(), static_cast<QWidget*>(m_edit));
    QVERIFY(calendar->windowFlags() & Qt::Popup);
    QVERIFY(calendar->windowFlags() & Qt::FramelessWindowHint);
    // Minimum and maximum agree, so the calendar has a fixed size; popupPosition() counts on the
    // height of 240.
    QCOMPARE(calendar->minimumSize(), QSize(285, 240));
    QCOMPARE(calendar->maximumSize(), QSize(285, 240));
    QVERIFY(calendar->isHidden());
    QVERIFY(m_edit->IsPopupAbove());
    QCOMPARE(m_edit->GetCalendarMode(), 0);
    QCOMPARE(m_edit->minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(m_edit->maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
}

void tst_CustomDateTimeEdit::popupPosition_data()
{
    QTest::addColumn<bool>("above");
    QTest::newRow("above") << true;
    QTest::newRow("below") << false;
}

void tst_CustomDateTimeEdit::popupPosition()
{
    QFETCH(bool, above);
    m_edit->SetPopupAbove(above);
    Press();
    CustomCalendar* calendar = m_edit->Calendar();
    QVERIFY(calendar->isVisible());
    const QPoint topLeft = m_edit->mapToGlobal(QPoint(0, 0));
    if (above) {
        // The calendar's bottom-left corner meets the field's top-left corner.
        QCOMPARE(calendar->pos(), QPoint(topLeft.x(), topLeft.y() - 240));
        // QRect::bottom() is top + height - 1, so one is added to get the edge. A calendar at y =
        // 180 with height 240 has bottom() 419, and the field starts at 420.
        QCOMPARE(calendar->geometry().bottom() + 1, topLeft.y());
    } else {
        QCOMPARE(calendar->pos(), QPoint(topLeft.x(), topLeft.y() + m_edit->height()));
    }
}

void tst_CustomDateTimeEdit::secondPressCloses()
{
    Press();
    QVERIFY(m_edit->Calendar()->isVisible());
    // The click is sent to the field itself while the calendar is open, so it is the field's own
    // press handling that must close it.
    Press();
    QVERIFY(!m_edit->Calendar()->isVisible());
    Press();
    QVERIFY(m_edit->Calendar()->isVisible());
}

void tst_CustomDateTimeEdit::reopensAfterOutsideClose()
{
    Press();
    m_edit->Calendar()->hide(); // as a click elsewhere closes a pop-up
    // One press has to be enough here. A field that merely counted its presses would take this one
    // for the closing press and leave the calendar hidden.
    Press();
    QVERIFY(m_edit->Calendar()->isVisible());
}

void tst_CustomDateTimeEdit::pressShowsFieldValue()
{
    m_edit->SetCalendarMode(2);
    Press();
    CustomCalendar* calendar = m_edit->Calendar();
    QCOMPARE(calendar->GetSelectedDate(), QDate(2023, 4, 10));
    QCOMPARE(calendar->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->time(), QTime(13, 14, 15));
    // Closes the calendar again; without this the next press would close it instead of opening it
    // with the new value.
    Press();

    // A later value is shown at the next opening.
    m_edit->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5)));
    Press();
    QCOMPARE(calendar->GetSelectedDate(), QDate(2030, 1, 2));
}

void tst_CustomDateTimeEdit::pressDoesNotMoveCursorSection()
{
    m_edit->setCurrentSection(QDateTimeEdit::YearSection);
    // A press over the seconds would select that section in a plain edit.
    QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(m_edit->width() - 30, m_edit->height() / 2));
    QCOMPARE(m_edit->currentSection(), QDateTimeEdit::YearSection);
    // The press must leave the value alone as well as the section.
    QCOMPARE(m_edit->dateTime(), QDateTime(QDate(2023, 4, 10), QTime(13, 14, 15)));
}

void tst_CustomDateTimeEdit::modeReappliedAtPress()
{
    m_edit->SetCalendarMode(3);
    QCOMPARE(m_edit->Calendar()->GetCalendarMode(), 3);
    // Somebody changes the calendar behind the field's back.
    m_edit->Calendar()->SetCalendarMode(0);
    Press();
    // The field keeps its own mode and writes it to the calendar at the press, so the 0 set
    // directly on the calendar is overruled.
    QCOMPARE(m_edit->Calendar()->GetCalendarMode(), 3);
}

void tst_CustomDateTimeEdit::dayClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<bool>("calendarOpen");

    // The clicked day replaces the date and keeps the time: 2023-04-10 13:14:15 becomes 2023-04-22
    // 13:14:15.
    const QDateTime replaced(QDate(2023, 4, 22), QTime(13, 14, 15));
    const QDateTime unchanged(QDate(2023, 4, 10), QTime(13, 14, 15));
    QTest::newRow("mode 0 embedded") << 0 << replaced << true;
    QTest::newRow("mode 1 date") << 1 << replaced << false;
    // With a time to choose as well, the day click alone changes nothing; the value waits for the
    // OK button, as confirmInTimeMode() shows.
    QTest::newRow("mode 2 date and time") << 2 << unchanged << true;
    QTest::newRow("mode 3 month") << 3 << replaced << false;
}

void tst_CustomDateTimeEdit::dayClick()
{
    QFETCH(int, mode);
    QFETCH(QDateTime, expected);
    QFETCH(bool, calendarOpen);

    m_edit->SetCalendarMode(mode);
    Press();
    QVERIFY(m_edit->Calendar()->isVisible());
    // Sends the grid's signal by hand, so the test needs no knowledge of where a day's cell lies.
    emit Grid()->clicked(QDate(2023, 4, 22));
    QCOMPARE(m_edit->dateTime(), expected);
    QCOMPARE(m_edit->Calendar()->isVisible(), calendarOpen);
}

void tst_CustomDateTimeEdit::confirmInTimeMode()
{
    m_edit->SetCalendarMode(2);
    Press();
    CustomCalendar* calendar = m_edit->Calendar();
    emit Grid()->clicked(QDate(2023, 4, 22));
    // Emitting clicked() does not go through the grid's mouse handling, which would also move the
    // selection, so the selection is set separately before OK is pressed.
    Grid()->setSelectedDate(QDate(2023, 4, 22));
    calendar->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->setTime(QTime(6, 7, 8));
    QTest::mouseClick(calendar->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(m_edit->dateTime(), QDateTime(QDate(2023, 4, 22), QTime(6, 7, 8)));
    QVERIFY(!calendar->isVisible());
}

void tst_CustomDateTimeEdit::timeFormatPassedOn()
{
    auto* timeEdit = m_edit->Calendar()->findChild<QTimeEdit*>(QStringLiteral("timeEdit"));
    m_edit->SetTimeFormat(1);
    QCOMPARE(timeEdit->displayFormat(), QStringLiteral("HH:mm"));
    m_edit->SetTimeFormat(2);
    QCOMPARE(timeEdit->displayFormat(), QStringLiteral("HH"));
    // Follows the hour-only format on purpose: 7 has to bring back the full format, not just leave
    // the last one in place.
    m_edit->SetTimeFormat(7);
    QCOMPARE(timeEdit->displayFormat(), QStringLiteral("HH:mm:ss"));
}

void tst_CustomDateTimeEdit::withoutParent()
{
    CustomDateTimeEdit edit(nullptr);
    edit.setGeometry(200, 500, 200, 30);
    // Below the field there is room: at y = 500 with a height of 30 the calendar is expected at
    // 530.
    edit.SetPopupAbove(false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(edit.Calendar()->isVisible());
    const QPoint topLeft = edit.mapToGlobal(QPoint(0, 0));
    QCOMPARE(edit.Calendar()->pos(), QPoint(topLeft.x(), topLeft.y() + edit.height()));
}

// Supplies main() with a QApplication; the .moc include that follows is needed for a Q_OBJECT
// class declared in a .cpp file.
QTEST_MAIN(tst_CustomDateTimeEdit)
#include "tst_customdatetimeedit.moc"
