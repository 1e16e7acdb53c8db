/*
 * Checks a widget that lays out a list of id and text pairs as checkboxes in rows of seven and
 * reports the ids of the checked ones as comma-separated text. The tests feed lists through
 * SetCheckList, read the boxes back from the grid layout, and compare them with the ids and the
 * widgets' state. Many of them call SetCheckList twice, because boxes are reused between lists:
 * surplus ones leave the layout and are hidden but remain children of the widget. Counting the
 * layout's items therefore gives the boxes in use, while findChildren gives those ever created. A
 * data path in a temporary directory is set once for the whole run, and each test gets a new
 * widget.
 */
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customcheck_manager.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Entries = QList<QPair<int, QString>>;

// Ids run upwards from firstId and the text repeats the id, so MakeEntries(4, 50) gives 50 to 53
// with "Type 50" to "Type 53". A count of 0 gives an empty list. Tests pass a different firstId
// for a second list so that leftovers of the first can be told apart.
Entries MakeEntries(int count, int firstId = 1)
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.append(qMakePair(firstId + i, QStringLiteral("Type %1").arg(firstId + i)));
    return entries;
}

} // namespace

class tst_CustomCheckManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form();
    void gridPlaces_data();
    void gridPlaces();
    void boxesCarryTextAndId();
    void checkedIds_data();
    void checkedIds();
    void checkedIdsReplacesGivenText();
    void tooLargeListIsRefused();
    void emptyListHidesAll();
    void shrinkReusesAndHides();
    void growReusesThenCreates();
    void checkAllCoversBoxesInUse_data();
    void checkAllCoversBoxesInUse();

private:
    QList<CustomCheck*> GridBoxes() const;
    QString CheckedIds() const;

    // Removes its directory when the test object is destroyed, which is after cleanupTestCase has
    // run.
    QTemporaryDir m_dataDir;
    std::unique_ptr<CustomCheckManager> m_grid;
    // Owned by m_grid, so it is valid only between init and cleanup.
    QGridLayout* m_layout = nullptr;
};

void tst_CustomCheckManager::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // QTemporaryDir::path() has no trailing slash, so one is added here.
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
}

void tst_CustomCheckManager::cleanupTestCase()
{
    // The path is reset while the directory still exists, so the setting does not outlive it.
    svc_test::SetDataPath(QString());
}

void tst_CustomCheckManager::init()
{
    m_grid.reset(new CustomCheckManager);
    m_layout = m_grid->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(m_layout);
    // isVisible() is true only when the parents are shown too, so without this the visibility
    // checks on the boxes would fail.
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
}

void tst_CustomCheckManager::cleanup()
{
    m_grid.reset();
}

// The boxes in grid order, as the layout holds them.
QList<CustomCheck*> tst_CustomCheckManager::GridBoxes() const
{
    QList<CustomCheck*> boxes;
    // An item that is not a CustomCheck enters the list as null instead of being skipped, so
    // positions in the list match the layout's indexes; gridPlaces checks for null.
    for (int i = 0; i < m_layout->count(); ++i)
        boxes << qobject_cast<CustomCheck*>(m_layout->itemAt(i)->widget());
    return boxes;
}

QString tst_CustomCheckManager::CheckedIds() const
{
    QString ids;
    m_grid->GetCheckedIds(ids);
    return ids;
}

void tst_CustomCheckManager::form()
{
    QCOMPARE(m_grid->objectName(), QStringLiteral("CustomCheckManager"));
    QVERIFY(m_grid->windowTitle().isEmpty());
    auto* outer = qobject_cast<QHBoxLayout*>(m_grid->layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(outer->count(), 2);
    QCOMPARE(outer->itemAt(0)->layout(), static_cast<QLayout*>(m_layout));
    QSpacerItem* spacer = outer->itemAt(1)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(257, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    QCOMPARE(m_layout->horizontalSpacing(), 10);
    QCOMPARE(m_layout->verticalSpacing(), 6);
    // A new widget holds no boxes at all; they are created when a list asks for them.
    QCOMPARE(m_layout->count(), 0);
    QVERIFY(m_grid->findChildren<CustomCheck*>().isEmpty());
    QVERIFY(CheckedIds().isEmpty());
}

void tst_CustomCheckManager::gridPlaces_data()
{
    // The expected place is that of the last entry, at index count - 1. For 20 entries that is
    // index 19: row 19 / 7 = 2, column 19 % 7 = 5. The rows 7 and 8 sit on both sides of the first
    // line break, and 64 is the largest list accepted.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("lastColumn");

    QTest::newRow("one") << 1 << 0 << 0;
    QTest::newRow("one row") << 7 << 0 << 6;
    QTest::newRow("second row starts") << 8 << 1 << 0;
    QTest::newRow("three rows") << 20 << 2 << 5;
    QTest::newRow("63") << 63 << 8 << 6;
    QTest::newRow("64 fills ten rows") << 64 << 9 << 0;
}

void tst_CustomCheckManager::gridPlaces()
{
    QFETCH(int, count);
    QFETCH(int, lastRow);
    QFETCH(int, lastColumn);

    m_grid->SetCheckList(MakeEntries(count));
    const QList<CustomCheck*> boxes = GridBoxes();
    QCOMPARE(boxes.size(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY(boxes.at(i));
        QVERIFY(boxes.at(i)->isVisible());
        QCOMPARE(boxes.at(i)->parentWidget(), m_grid.get());
        QCOMPARE(boxes.at(i)->GetId(), qint64(i + 1));
        // The starting values are no valid place or span, so a position that was not filled in
        // fails the comparisons.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        m_layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, i / 7);
        QCOMPARE(column, i % 7);
        QCOMPARE(rowSpan, 1);
        QCOMPARE(columnSpan, 1);
        if (i == count - 1) {
            QCOMPARE(row, lastRow);
            QCOMPARE(column, lastColumn);
        }
    }
    // findChildren also counts hidden boxes and boxes outside the layout, so this shows that no
    // spare ones were made.
    QCOMPARE(m_grid->findChildren<CustomCheck*>().size(), count);
}

void tst_CustomCheckManager::boxesCarryTextAndId()
{
    // The ids cover a negative value, zero and the largest 32-bit int. Widened without its sign,
    // -3 would turn into 4294967293.
    const Entries entries{{-3, QStringLiteral("Below zero")},
                          {0, QStringLiteral("Zero")},
                          {2147483647, QStringLiteral("\u5165\u4fb5")}};
    m_grid->SetCheckList(entries);
    const QList<CustomCheck*> boxes = GridBoxes();
    QCOMPARE(boxes.size(), 3);
    for (int i = 0; i < entries.size(); ++i) {
        // The id is widened with its sign.
        QCOMPARE(boxes.at(i)->GetId(), qint64(entries.at(i).first));
        auto* label = boxes.at(i)->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->text(), entries.at(i).second);
        QCOMPARE(label->toolTip(), entries.at(i).second);
    }
}

void tst_CustomCheckManager::checkedIds_data()
{
    QTest::addColumn<QList<int>>("ids");
    // These are positions in the grid, not ids: slots 2 and 4 of the ids 1 to 7 select 3 and 5.
    QTest::addColumn<QList<int>>("checkedSlots");
    QTest::addColumn<QString>("expected");

    const QList<int> oneToSeven{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("3 and 5 of 1..7") << oneToSeven << QList<int>{2, 4} << QStringLiteral("3,5");
    QTest::newRow("none checked") << oneToSeven << QList<int>{} << QString();
    QTest::newRow("only the first") << oneToSeven << QList<int>{0} << QStringLiteral("1");
    QTest::newRow("only the last") << oneToSeven << QList<int>{6} << QStringLiteral("7");
    QTest::newRow("all") << QList<int>{4, 9, 12} << QList<int>{0, 1, 2} << QStringLiteral("4,9,12");
    // The text follows the position of the boxes, so 30 stays ahead of 10; sorting the ids would
    // break this row.
    QTest::newRow("grid order, not id order") << QList<int>{30, 10, 20} << QList<int>{0, 1, 2}
                                              << QStringLiteral("30,10,20");
    QTest::newRow("negative and zero") << QList<int>{-1, 0, 5} << QList<int>{0, 1} << QStringLiteral("-1,0");
    QTest::newRow("empty list") << QList<int>{} << QList<int>{} << QString();
}

void tst_CustomCheckManager::checkedIds()
{
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, checkedSlots);
    QFETCH(QString, expected);

    Entries entries;
    for (int id : ids)
        entries.append(qMakePair(id, QStringLiteral("Type %1").arg(id)));
    m_grid->SetCheckList(entries);
    const QList<CustomCheck*> boxes = GridBoxes();
    // Boxes are checked only after SetCheckList, because it unchecks every box it puts to use.
    for (int slot : checkedSlots)
        boxes.at(slot)->setChecked(true);
    QCOMPARE(CheckedIds(), expected);
}

void tst_CustomCheckManager::checkedIdsReplacesGivenText()
{
    m_grid->SetCheckList(MakeEntries(3));
    // GetCheckedIds writes into the caller's string. With nothing checked it must still clear it,
    // or the old content would pass for a result.
    QString ids = QStringLiteral("stale");
    m_grid->GetCheckedIds(ids);
    QVERIFY2(ids.isEmpty(), qPrintable(ids));

    GridBoxes().at(1)->setChecked(true);
    ids = QStringLiteral("9,9");
    m_grid->GetCheckedIds(ids);
    QCOMPARE(ids, QStringLiteral("2"));
}

void tst_CustomCheckManager::tooLargeListIsRefused()
{
    m_grid->SetCheckList(MakeEntries(5));
    const QList<CustomCheck*> before = GridBoxes();
    // One checked box gives the first grid a state that a refused call could lose, beside its ids
    // and widgets.
    before.at(3)->setChecked(true);

    svc_test::StartLogCapture();
    // 65 is one above the limit. The ids start at 100, so a list applied in part would show among
    // the old ids 1 to 5.
    m_grid->SetCheckList(MakeEntries(65, 100));
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).level, 3);
    QCOMPARE(log.at(0).source, QStringLiteral("customcheck_manager"));
    QCOMPARE(log.at(0).text, QStringLiteral("Alarm list is too large[65]"));

    // The previous grid is untouched and still works.
    QCOMPARE(GridBoxes(), before);
    QCOMPARE(m_grid->findChildren<CustomCheck*>().size(), 5);
    QVERIFY(before.at(3)->isChecked());
    QCOMPARE(before.at(0)->GetId(), qint64(1));
    QCOMPARE(CheckedIds(), QStringLiteral("4"));
    m_grid->OnCheckAllAlarmType(true);
    QCOMPARE(CheckedIds(), QStringLiteral("1,2,3,4,5"));

    // Exactly 64 is fine and creates no box beyond that.
    svc_test::StartLogCapture();
    m_grid->SetCheckList(MakeEntries(64));
    const int logged = svc_test::CapturedLog().size();
    svc_test::StopLogCapture();
    QCOMPARE(logged, 0);
    QCOMPARE(GridBoxes().size(), 64);
    // Five boxes exist from the first list. A total of 64 means they were reused and 59 added;
    // building a new set would give 69.
    QCOMPARE(m_grid->findChildren<CustomCheck*>().size(), 64);
}

void tst_CustomCheckManager::emptyListHidesAll()
{
    m_grid->SetCheckList(MakeEntries(9));
    const QList<CustomCheck*> boxes = GridBoxes();
    m_grid->OnCheckAllAlarmType(true);

    m_grid->SetCheckList(Entries());
    QCOMPARE(m_layout->count(), 0);
    // The pointers taken from the first list may still be used, as boxes dropped from the grid are
    // hidden and not deleted.
    for (CustomCheck* box : boxes)
        QVERIFY(!box->isVisible());
    QVERIFY(CheckedIds().isEmpty());
    // Checking all must cope with an empty grid, and the nine hidden boxes, still checked from
    // before, must not appear in the ids.
    m_grid->OnCheckAllAlarmType(true);
    QVERIFY(CheckedIds().isEmpty());
}

void tst_CustomCheckManager::shrinkReusesAndHides()
{
    m_grid->SetCheckList(MakeEntries(10));
    const QList<CustomCheck*> first = GridBoxes();
    // Checks all ten, so the second list shows both effects: the four reused boxes are cleared and
    // the six hidden ones keep their check.
    m_grid->OnCheckAllAlarmType(true);

    m_grid->SetCheckList(MakeEntries(4, 50));
    const QList<CustomCheck*> second = GridBoxes();
    QCOMPARE(second, first.mid(0, 4));
    // Six boxes are now spare, but all ten are still children and wait for a longer list.
    QCOMPARE(m_grid->findChildren<CustomCheck*>().size(), 10);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(second.at(i)->isVisible());
        QVERIFY2(!second.at(i)->isChecked(), "a box in use starts unchecked");
        QCOMPARE(second.at(i)->GetId(), qint64(50 + i));
    }
    for (int i = 4; i < 10; ++i) {
        QVERIFY(!first.at(i)->isVisible());
        // Hidden boxes keep their state but never count.
        QVERIFY(first.at(i)->isChecked());
    }
    QVERIFY(CheckedIds().isEmpty());

    second.at(2)->setChecked(true);
    QCOMPARE(CheckedIds(), QStringLiteral("52"));
    m_grid->OnCheckAllAlarmType(false);
    // Box 9 is hidden and was checked with the first list. Unchecking all reaches only the four
    // boxes in use, so it stays checked.
    QVERIFY(first.at(9)->isChecked());
    QVERIFY(CheckedIds().isEmpty());
}

void tst_CustomCheckManager::growReusesThenCreates()
{
    m_grid->SetCheckList(MakeEntries(10));
    const QList<CustomCheck*> first = GridBoxes();
    m_grid->SetCheckList(MakeEntries(3));
    // Leaves one hidden and one visible box checked before the grid grows. Both are reused by the
    // next list and must start unchecked.
    first.at(7)->setChecked(true);     // hidden, checked
    first.at(1)->setChecked(true);

    m_grid->SetCheckList(MakeEntries(12, 200));
    const QList<CustomCheck*> grown = GridBoxes();
    QCOMPARE(grown.size(), 12);
    // Twelve entries take the ten existing boxes in their old order, the seven hidden ones
    // included, and only the last two are new widgets.
    QCOMPARE(grown.mid(0, 10), first);
    QVERIFY(!first.contains(grown.at(10)));
    QVERIFY(!first.contains(grown.at(11)));
    QVERIFY(grown.at(10) != grown.at(11));
    QCOMPARE(m_grid->findChildren<CustomCheck*>().size(), 12);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(grown.at(i)->isVisible());
        QVERIFY(!grown.at(i)->isChecked());
        QCOMPARE(grown.at(i)->GetId(), qint64(200 + i));
        auto* label = grown.at(i)->findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(label->text(), QStringLiteral("Type %1").arg(200 + i));
    }
    QVERIFY(CheckedIds().isEmpty());
}

void tst_CustomCheckManager::checkAllCoversBoxesInUse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("checked");

    QTest::newRow("check 1") << 1 << true;
    QTest::newRow("check 15") << 15 << true;
    QTest::newRow("check 64") << 64 << true;
    QTest::newRow("uncheck 15") << 15 << false;
}

void tst_CustomCheckManager::checkAllCoversBoxesInUse()
{
    QFETCH(int, count);
    QFETCH(bool, checked);

    m_grid->SetCheckList(MakeEntries(count));
    // Sets box 0 against the wanted result. In the uncheck row this gives the call something to
    // clear; in the check rows it changes nothing, since boxes start unchecked.
    GridBoxes().at(0)->setChecked(!checked);
    m_grid->OnCheckAllAlarmType(checked);
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        QCOMPARE(GridBoxes().at(i)->isChecked(), checked);
        expected << QString::number(i + 1);
    }
    // The list was built from all ids, 1 to count, whatever the row. After unchecking, no id may
    // be reported, so the empty string is expected instead.
    QCOMPARE(CheckedIds(), checked ? expected.join(QLatin1Char(',')) : QString());
}

QTEST_MAIN(tst_CustomCheckManager)
#include "tst_customcheck_manager.moc"
