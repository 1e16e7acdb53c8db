// The two alarm history search forms: the condition each state of the
// controls sends (table rows), the refused time range, the quick ranges on
// the library clock's day, Reset that searches, and the users offered for
// "Acknowledged By".

#include "alarm/alarm_levelcheck.h"
#include "alarm/alarmrecord_level.h"
#include "alarm/history/alarm_usercombobox.h"
#include "alarm/history/alarmrecord_history.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"
#include "alarm/history/alarmrecord_server.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customcheck_manager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// 1797076800 leaves 43200 when divided by 86400, so it is noon UTC. The tests turn it into a day
// with QDateTime's local time, so the expected ranges follow the time zone of the machine.
const N_TIME_T kNoon = 1797076800; // a fixed day of the test clock

// "key/operator/value" of every entry but the three time entries at the end.
QStringList Entries(const CAlarmQueryCond& cond)
{
    // The order of lstItem is kept, so comparing the result with a row also checks the order in
    // which the form adds its entries.
    QStringList out;
    // Key 5 marks the time entries. Their values change with the day and the time zone, so they
    // are left out here and the table rows can hold fixed texts. The value is the last arg(), so a
    // percent sign in it is not taken for a place marker.
    for (const CAlarmQueryCondItem& item : cond.lstItem)
        if (item.nKey != 5)
            out << QStringLiteral("%1/%2/%3").arg(item.nKey).arg(item.nOperator).arg(item.strValue.c_str());
    return out;
}

QStringList TimeEntries(const CAlarmQueryCond& cond)
{
    // The key is dropped because it is 5 for each entry kept. What is left reads "operator/value",
    // again in the order of the condition.
    QStringList out;
    for (const CAlarmQueryCondItem& item : cond.lstItem)
        if (item.nKey == 5)
            out << QStringLiteral("%1/%2").arg(item.nOperator).arg(item.strValue.c_str());
    return out;
}

void CheckBoxes(CustomCheckManager* pGrid, const QList<int>& lstIndex)
{
    // The numbers are positions among the grid's child boxes, not type codes. The grid must
    // already hold the boxes of the wanted main type. A position past the end is skipped, so a
    // wrong row shows up later as a missing code.
    const QList<CustomCheck*> boxes = pGrid->findChildren<CustomCheck*>();
    for (int i : lstIndex)
        if (i < boxes.size())
            boxes.at(i)->setChecked(true);
}

void SetLevelsOff(AlarmRecordLevel* pLevel, const QList<int>& lstOff)
{
    // The boxes are cleared first and OnSelectLevel() is called once after the last of them, so
    // the filter takes in the final state. It also runs for an empty list, and the rows without
    // switched-off levels show that this adds no level entry.
    for (int n : lstOff)
        pLevel->LevelCheck(n)->setChecked(false);
    pLevel->OnSelectLevel();
}

QList<int> Ints(const QString& text)
{
    // "0,3" becomes 0 and 3. SkipEmptyParts matters for the empty text: without it the split would
    // give one empty part, toInt() would make it 0, and rows meant to leave the boxes alone would
    // touch box 0.
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << part.toInt();
    return out;
}

} // namespace

class tst_AlarmRecordHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void deviceCondition_data();
    void deviceCondition();
    void deviceTimeRange();
    void refusesStartNotBeforeEnd();
    void quickRangesOnClockDay_data();
    void quickRangesOnClockDay();
    void mainTypeShowsItsControls_data();
    void mainTypeShowsItsControls();
    void resetSearchesRefreshDoesNot();
    void serverCondition_data();
    void serverCondition();
    void usersOffered();

private:
    // Shared by all the tests. StartCase() and StopCase() frame the whole run, Start() and Stop()
    // each test and each table row.
    alarm_test::ClockedService m_oService{kNoon};
};

void tst_AlarmRecordHistory::initTestCase()
{
    m_oService.StartCase();
}

void tst_AlarmRecordHistory::cleanupTestCase()
{
    m_oService.StopCase();
}

void tst_AlarmRecordHistory::init()
{
    QVERIFY(m_oService.Start());
}

void tst_AlarmRecordHistory::cleanup()
{
    m_oService.Stop();
}

void tst_AlarmRecordHistory::deviceCondition_data()
{
    // How to read a row: mainType is the item data of the combo box, not its index; status is an
    // index; boxes and levelsOff are comma lists for Ints(); entries is what Entries() must
    // return, in order.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("mainType");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("levelsOff");
    QTest::addColumn<QStringList>("entries");
    // An untouched form restricts nothing but the time, so a control left at its default must not
    // add an entry.
    QTest::newRow("defaults") << "" << 6 << "" << 0 << "" << "" << QStringList();
    // The blanks before and after the name must reach the service: the form does not trim the
    // text.
    QTest::newRow("source as typed") << "  Gate 1 " << 6 << "" << 0 << "" << ""
                                     << QStringList{QStringLiteral("7/5/  Gate 1 ")};
    // Picking a main type alone adds no entry. Only checked boxes make one, as the next row shows.
    QTest::newRow("device, nothing checked") << "" << 0 << "" << 0 << "" << "" << QStringList();
    // Boxes 0 and 2 stand for the codes 1 and 3. Several codes share one entry, joined by commas.
    QTest::newRow("device, two checked") << "" << 0 << "0,2" << 0 << "" << ""
                                         << QStringList{QStringLiteral("6/9/1,3")};
    QTest::newRow("VCA") << "" << 2 << "0,3" << 0 << "" << "" << QStringList{QStringLiteral("6/9/901,904")};
    QTest::newRow("event types are sent") << "" << 5 << "1" << 0 << "" << ""
                                          << QStringList{QStringLiteral("6/9/801")};
    QTest::newRow("not acknowledged") << "" << 6 << "" << 1 << "" << "" << QStringList{QStringLiteral("9/0/0")};
    QTest::newRow("acknowledged") << "" << 6 << "" << 2 << "" << "" << QStringList{QStringLiteral("9/0/1")};
    // The user entry (key 10) comes before the status entry (key 9), although the test sets the
    // status first: the order belongs to the form, not to the order of input.
    QTest::newRow("acknowledged by is sent") << "" << 6 << "" << 2 << "operator" << ""
                                             << QStringList{QStringLiteral("10/0/operator"), QStringLiteral("9/0/1")};
    // Of the levels 0 to 4, taking away 0 and 3 leaves 1, 2 and 4.
    QTest::newRow("some levels") << "" << 6 << "" << 0 << "" << "0,3" << QStringList{QStringLiteral("8/9/1,2,4")};
    // With all five levels off an entry with an empty value is still sent. Without it the
    // condition would equal the default one, which does not restrict the level.
    QTest::newRow("no level at all") << "" << 6 << "" << 0 << "" << "0,1,2,3,4" << QStringList{QStringLiteral("8/9/")};
    // Sets each control at once to pin the full order of keys: 7, 6, 10, 9, 8.
    QTest::newRow("everything in order")
        << "Lobby" << 0 << "1" << 1 << "admin" << "4"
        << QStringList{QStringLiteral("7/5/Lobby"), QStringLiteral("6/9/2"), QStringLiteral("10/0/admin"),
                       QStringLiteral("9/0/0"), QStringLiteral("8/9/0,1,2,3")};
}

void tst_AlarmRecordHistory::deviceCondition()
{
    QFETCH(QString, source);
    QFETCH(int, mainType);
    QFETCH(QString, boxes);
    QFETCH(int, status);
    QFETCH(QString, user);
    QFETCH(QString, levelsOff);
    QFETCH(QStringList, entries);
    AlarmRecordHistory form;
    form.SourceEdit()->setText(source);
    // The main type has to be set before the boxes, since it decides which types the grid offers
    // and a change of it clears the checks.
    form.MainTypeCombo()->setCurrentIndex(form.MainTypeCombo()->findData(mainType));
    CheckBoxes(form.TypeGrid(), Ints(boxes));
    form.StatusCombo()->setCurrentIndex(status);
    if (!user.isEmpty()) {
        // The names come from the service, so the list is loaded before a user can be picked.
        // Index 0 is "All" and -1 means not found, hence the check for an index above 0.
        QVERIFY(form.UserCombo()->Reload());
        const int index = form.UserCombo()->findText(user);
        QVERIFY(index > 0);
        form.UserCombo()->setCurrentIndex(index);
    }
    SetLevelsOff(form.LevelFilter(), Ints(levelsOff));
    CAlarmQueryCond cond;
    QVERIFY(form.GetQueryCond(cond));
    QCOMPARE(Entries(cond), entries);
}

void tst_AlarmRecordHistory::deviceTimeRange()
{
    AlarmRecordHistory form;
    // Taken from the fixed clock rather than from the system date, so the test gives the same
    // result on whatever day it runs.
    const QDate today = QDateTime::fromSecsSinceEpoch(kNoon).date();
    // Today on the library clock, the whole day.
    QCOMPARE(form.StartEdit()->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    QCOMPARE(form.EndEdit()->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    CAlarmQueryCond cond;
    QVERIFY(form.GetQueryCond(cond));
    const QString start = QString::number(QDateTime(today, QTime(0, 0, 0)).toSecsSinceEpoch());
    const QString end = QString::number(QDateTime(today, QTime(23, 59, 59)).toSecsSinceEpoch());
    // The start is sent once, with operator 3. The end is sent twice, with the operators 4 and 7.
    QCOMPARE(TimeEntries(cond), (QStringList{"3/" + start, "4/" + end, "7/" + end}));
    // The time entries come last.
    QCOMPARE(cond.lstItem.back().nOperator, 7);
}

void tst_AlarmRecordHistory::refusesStartNotBeforeEnd()
{
    AlarmRecordHistory form;
    // Equal times are the edge of the rule: a range of no length is refused, not only a reversed
    // one.
    form.EndEdit()->setDateTime(form.StartEdit()->dateTime());
    alarm_test::NoticeLog log;
    CAlarmQueryCond cond;
    QVERIFY(!form.GetQueryCond(cond));
    // A refusal leaves the caller's condition untouched, without a half-filled list of entries.
    QVERIFY(cond.lstItem.empty());
    // value(0) gives an empty text when no notice came, so a missing notice fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(log.lstText.value(0), QStringLiteral("The start time should be earlier than the end time."));
    // The search button searches nothing then.
    form.QueryButton()->click();
    QVERIFY(!form.Results()->IsQuerying());
    QCOMPARE(form.Results()->RequestCount(), 0);

    AlarmRecordServer server;
    // The server form is held to the same rule, here with an end one second before the start.
    server.EndEdit()->setDateTime(server.StartEdit()->dateTime().addSecs(-1));
    QVERIFY(!server.GetQueryCond(cond));
}

void tst_AlarmRecordHistory::quickRangesOnClockDay_data()
{
    QTest::addColumn<int>("button");
    // The number of days includes today.
    QTest::addColumn<int>("days");
    QTest::newRow("today") << 0 << 1;
    QTest::newRow("last 3 days") << 1 << 3;
    QTest::newRow("last 7 days") << 2 << 7;
}

void tst_AlarmRecordHistory::quickRangesOnClockDay()
{
    QFETCH(int, button);
    QFETCH(int, days);
    AlarmRecordHistory form;
    form.show();
    // A range far from the clock's day. "Today" is also the range of a new form, so without this
    // the first row would pass even if the button did nothing.
    form.StartEdit()->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    form.EndEdit()->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    QPushButton* buttons[] = {form.TodayButton(), form.Last3DaysButton(), form.Last7DaysButton()};
    // Another button goes first, so the check mark has to move. For "last 7 days" (2) this is (2 +
    // 1) % 3 = 0, the "today" button.
    buttons[(button + 1) % 3]->click();
    QTest::mouseClick(buttons[button], Qt::LeftButton);
    const QDate today = QDateTime::fromSecsSinceEpoch(kNoon).date();
    // Today counts as one of the days: for 3 days the start is midnight two days back, for 1 day
    // it is today's midnight.
    QCOMPARE(form.StartEdit()->dateTime(), QDateTime(today.addDays(-(days - 1)), QTime(0, 0, 0)));
    QCOMPARE(form.EndEdit()->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons[i]->isChecked(), i == button);
}

void tst_AlarmRecordHistory::mainTypeShowsItsControls_data()
{
    QTest::addColumn<int>("mainType");
    QTest::addColumn<bool>("grid");
    QTest::newRow("All") << 6 << false;
    QTest::newRow("Device") << 0 << true;
    QTest::newRow("VCA") << 2 << true;
    QTest::newRow("Event") << 5 << true;
}

void tst_AlarmRecordHistory::mainTypeShowsItsControls()
{
    QFETCH(int, mainType);
    QFETCH(bool, grid);
    AlarmRecordHistory form;
    // isVisible() is true only inside a window that is shown, so the form must be on screen before
    // the controls are checked.
    form.show();
    // Ticked before the main type changes, so the test can see below that the change clears it.
    form.CheckAll()->setChecked(true);
    form.MainTypeCombo()->setCurrentIndex(form.MainTypeCombo()->findData(mainType));
    QCOMPARE(form.TypeGrid()->isVisible(), grid);
    QCOMPARE(form.CheckAll()->isVisible(), grid);
    QVERIFY(!form.SubTypeButton()->isVisible());
    // "All" has no type boxes, so the checks on them would mean nothing.
    if (!grid)
        return;
    QVERIFY(!form.CheckAll()->isChecked());
    QString ids;
    form.TypeGrid()->GetCheckedIds(ids);
    QVERIFY(ids.isEmpty());
    // "Select All" checks every type box.
    form.CheckAll()->setChecked(true);
    // The ids come as one comma list. Its number of parts must match the number of types the
    // service knows for this group, so a type without a box would be noticed.
    form.TypeGrid()->GetCheckedIds(ids);
    std::list<qint64> codes;
    CServiceManager::GetInstance()->GetAlarmType(AlarmRecordHistory::TypeGroupOf(mainType), codes);
    QCOMPARE(ids.split(QLatin1Char(',')).size(), int(codes.size()));
}

void tst_AlarmRecordHistory::resetSearchesRefreshDoesNot()
{
    // The alarms lie in the minute before the clock's time, inside the default range that Reset
    // restores. The total of 3 at the end depends on that.
    QCOMPARE(svc_test::StoreAlarms(3, kNoon - 60, kNoon), 0);
    AlarmRecordHistory form;
    form.SourceEdit()->setText(QStringLiteral("x"));
    form.StartEdit()->setTime(QTime(10, 0));
    // Clears the fields just as Reset does but sends nothing: the request count stays at 0.
    form.RefreshPage();
    QVERIFY(form.SourceEdit()->text().isEmpty());
    QCOMPARE(form.StartEdit()->time(), QTime(0, 0));
    QCOMPARE(form.Results()->RequestCount(), 0);
    form.SourceEdit()->setText(QStringLiteral("x"));
    form.ResetButton()->click();
    QVERIFY(form.SourceEdit()->text().isEmpty());
    // The search answers later through the event loop, so the test has to wait before it reads the
    // count and the total.
    QTRY_VERIFY(!form.Results()->IsQuerying());
    QCOMPARE(form.Results()->RequestCount(), 1);
    QCOMPARE(form.Results()->Total(), 3u);
}

void tst_AlarmRecordHistory::serverCondition_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("entries");
    // The fifteen codes 300 to 314, in the order of the boxes.
    QStringList all;
    for (int code = 300; code <= 314; ++code)
        all << QString::number(code);
    // The entry 0/0/1 stands first in each row here, whatever the controls say. A new form has no
    // type checked and so sends no type entry.
    QTest::newRow("after construction") << false << "" << 0 << QStringList{QStringLiteral("0/0/1")};
    QTest::newRow("two types") << false << "0,2" << 0
                               << QStringList{QStringLiteral("0/0/1"), QStringLiteral("6/9/300,302")};
    // Reset does not go back to the state after construction: it checks each type box, so all
    // fifteen codes are listed.
    QTest::newRow("after reset every type") << true << "" << 0
                                            << QStringList{QStringLiteral("0/0/1"), "6/9/" + all.join(',')};
    QTest::newRow("not acknowledged") << false << "" << 1
                                      << QStringList{QStringLiteral("0/0/1"), QStringLiteral("9/0/0")};
}

void tst_AlarmRecordHistory::serverCondition()
{
    QFETCH(bool, reset);
    QFETCH(QString, boxes);
    QFETCH(int, status);
    QFETCH(QStringList, entries);
    AlarmRecordServer form;
    if (reset) {
        form.ResetButton()->click();
        // Reset also starts a search. It has to finish before the controls are changed for the
        // condition under test.
        QTRY_VERIFY(!form.Results()->IsQuerying());
    }
    CheckBoxes(form.TypeGrid(), Ints(boxes));
    form.StatusCombo()->setCurrentIndex(status);
    CAlarmQueryCond cond;
    QVERIFY(form.GetQueryCond(cond));
    QCOMPARE(Entries(cond), entries);
    // The server form sends three time entries as well. Their values are not compared here.
    QCOMPARE(TimeEntries(cond).size(), 3);
}

void tst_AlarmRecordHistory::usersOffered()
{
    UserComboBox box;
    QVERIFY(box.Reload());
    // The entry that stands for no particular user comes first, so real names start at index 1.
    QCOMPARE(box.itemText(0), QStringLiteral("All"));
    QVERIFY(box.findText(QStringLiteral("admin")) > 0);
    // A failing user query: a notice and an empty box.
    alarm_test::NoticeLog log;
    svc_test::FailOperation("UserQueryNames", 1001, 1);
    QVERIFY(!box.Reload());
    // The names of the first Reload() are gone after the failure, and so is "All": the box does
    // not keep an old list.
    QCOMPARE(box.count(), 0);
    QCOMPARE(log.lstKind.value(0), 0);
}

QTEST_MAIN(tst_AlarmRecordHistory)
#include "tst_alarmrecord_history.moc"
