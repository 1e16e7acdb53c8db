/*
 * Checks the table whose column 0 can hold a check button per row and whose header click checks or
 * unchecks the rows together. Each test gets a fresh table, fills it through AddRow with a chosen
 * kind of cell widget, and then works on it through SetRowChecked, CheckAllTableRow or a simulated
 * header click. The state is read back with IsRowChecked and IsAllRowsChecked, and the ids of
 * checked rows, kept in the Qt::UserRole data of the column 0 items, with GetCheckedRowData.
 * Hidden rows and a switched-off check column are covered as well.
 */
#include "widgets/buttons/customcentercheck.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customtablewdt.h"

#include "framework/nofocusdelegate.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// What a page puts into column 0 of a row.
enum CellKind {
    PlainBox,    // a QCheckBox as the cell widget
    CenterBox,   // a CustomCenterCheck
    LabelledBox, // a CustomCheck: its second child is the box as well
    RadioButton, // any other button works too
    NoButton,    // a container without a button
    NoWidget,    // no cell widget at all
};

} // namespace

// Needed so that the enum can be a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CellKind)

class tst_CustomTableWdt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settings();
    void rowCheckByCellKind_data();
    void rowCheckByCellKind();
    void allRowsChecked_data();
    void allRowsChecked();
    void headerClickOnColumnZero_data();
    void headerClickOnColumnZero();
    void headerClickTogglesBack();
    void headerClickEmitsToggledNotClicked();
    void headerClickOnOtherColumn();
    void headerClickOnEmptyTable();
    void checkColumnOff();
    void checkedRowData();
    void checkedRowDataKeepsListAndSkipsRowsWithoutItem();
    void hiddenRows_data();
    void hiddenRows();

private:
    void AddRow(CellKind kind, bool withItem, quint32 id = 0);
    void AddRows(int count, CellKind kind = CenterBox);
    void ClickHeader(int section);

    std::unique_ptr<CustomTableWdt> m_table;
};

// A new table per test and data row, so no check state, rows or check column flag carry over.
// Three columns leave two besides the check column for the header click tests.
void tst_CustomTableWdt::init()
{
    m_table.reset(new CustomTableWdt);
    m_table->setColumnCount(3);
    m_table->resize(400, 300);
}

// Destroys the table together with the cell widgets and items it owns.
void tst_CustomTableWdt::cleanup()
{
    m_table.reset();
}

// Appends one row. The table takes ownership of the cell widget and the items, so nothing here is
// deleted by hand. The widget and the column 0 item are independent: a row may have either, both
// or neither.
void tst_CustomTableWdt::AddRow(CellKind kind, bool withItem, quint32 id)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    switch (kind) {
    case PlainBox:
        m_table->setCellWidget(row, 0, new QCheckBox);
        break;
    case CenterBox:
        m_table->setCellWidget(row, 0, new CustomCenterCheck);
        break;
    case LabelledBox:
        m_table->setCellWidget(row, 0, new CustomCheck);
        break;
    case RadioButton: {
        auto* radio = new QRadioButton;
        // Radio buttons under one parent exclude each other by default, and the checked one of
        // such a group cannot be unchecked by setChecked(false). Switching this off gives each row
        // its own state.
        radio->setAutoExclusive(false);
        m_table->setCellWidget(row, 0, radio);
        break;
    }
    case NoButton: {
        // Two plain children give the container something to search through, so the row lookup
        // must test for a button and not just take a child.
        auto* container = new QWidget;
        new QWidget(container);
        new QWidget(container);
        m_table->setCellWidget(row, 0, container);
        break;
    }
    case NoWidget:
        break;
    }
    if (withItem) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, id);
        m_table->setItem(row, 0, item);
    }
    m_table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("row %1").arg(row)));
}

// Ids count up from 100 in the order of this call, so they repeat if it is called twice on the
// same table.
void tst_CustomTableWdt::AddRows(int count, CellKind kind)
{
    for (int i = 0; i < count; ++i)
        AddRow(kind, true, quint32(100 + i));
}

// Clicks the middle of the section, away from the edges where a press would start a resize. The
// mouse event goes to the viewport, which is the widget that receives it in a scroll area. Callers
// show the table first so that the sections are laid out.
void tst_CustomTableWdt::ClickHeader(int section)
{
    QHeaderView* header = m_table->horizontalHeader();
    const QPoint pos(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                     header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void tst_CustomTableWdt::settings()
{
    QHeaderView* header = m_table->horizontalHeader();
    QCOMPARE(header->defaultAlignment(), Qt::AlignCenter);
    QCOMPARE(m_table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(m_table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(m_table->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(header->stretchLastSection());
    QVERIFY(!header->highlightSections());
    QVERIFY(!m_table->showGrid());
    QVERIFY(qobject_cast<NoFocusDelegate*>(m_table->itemDelegate()));
    // With the table as its parent, the delegate is destroyed along with it; the view does not own
    // a delegate set on it.
    QCOMPARE(m_table->itemDelegate()->parent(), static_cast<QObject*>(m_table.get()));
}

void tst_CustomTableWdt::rowCheckByCellKind_data()
{
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<bool>("hasButton");

    QTest::newRow("check box") << PlainBox << true;
    QTest::newRow("centred check") << CenterBox << true;
    QTest::newRow("labelled check") << LabelledBox << true;
    QTest::newRow("radio button") << RadioButton << true;
    QTest::newRow("container without button") << NoButton << false;
    QTest::newRow("no cell widget") << NoWidget << false;
}

// For kinds without a button SetRowChecked must do nothing, so the row still reads as unchecked
// afterwards; that is why the result is compared with hasButton and not with true.
void tst_CustomTableWdt::rowCheckByCellKind()
{
    QFETCH(CellKind, kind);
    QFETCH(bool, hasButton);

    AddRow(kind, true, 1);
    QVERIFY(!m_table->IsRowChecked(0));
    m_table->SetRowChecked(0, true);
    QCOMPARE(m_table->IsRowChecked(0), hasButton);
    m_table->SetRowChecked(0, false);
    QVERIFY(!m_table->IsRowChecked(0));

    if (kind == CenterBox) {
        auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(0, 0));
        // Checks the widget directly, past the table, to show that the table reads the state from
        // the button and keeps no copy of its own.
        check->setChecked(true);
        QVERIFY(m_table->IsRowChecked(0));
    }
    // Rows out of range read as unchecked and are left alone.
    QVERIFY(!m_table->IsRowChecked(5));
    // Nothing is compared after this call; the point is that it returns.
    m_table->SetRowChecked(-1, true);
}

void tst_CustomTableWdt::allRowsChecked_data()
{
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<bool>("all");

    // With no rows there is no unchecked one, so the answer is true.
    QTest::newRow("no rows") << QList<bool>() << true;
    QTest::newRow("one unchecked") << QList<bool>{false} << false;
    QTest::newRow("one checked") << QList<bool>{true} << true;
    QTest::newRow("first unchecked") << QList<bool>{false, true, true} << false;
    QTest::newRow("last unchecked") << QList<bool>{true, true, false} << false;
    QTest::newRow("all checked") << QList<bool>{true, true, true, true} << true;
}

void tst_CustomTableWdt::allRowsChecked()
{
    QFETCH(QList<bool>, checked);
    QFETCH(bool, all);

    AddRows(checked.size());
    for (int row = 0; row < checked.size(); ++row)
        m_table->SetRowChecked(row, checked.at(row));
    QCOMPARE(m_table->IsAllRowsChecked(), all);
}

// One unchecked row is enough for a click to check them all; rows are unchecked only when every
// one was checked before. Starting from true, false, true the click therefore gives three checked
// rows.
void tst_CustomTableWdt::headerClickOnColumnZero_data()
{
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<bool>("after");

    QTest::newRow("none checked") << QList<bool>{false, false, false} << true;
    QTest::newRow("some checked") << QList<bool>{true, false, true} << true;
    QTest::newRow("all checked") << QList<bool>{true, true, true} << false;
    QTest::newRow("single checked") << QList<bool>{true} << false;
}

void tst_CustomTableWdt::headerClickOnColumnZero()
{
    QFETCH(QList<bool>, before);
    QFETCH(bool, after);

    AddRows(before.size());
    for (int row = 0; row < before.size(); ++row)
        m_table->SetRowChecked(row, before.at(row));

    // The click needs a window on screen with its header laid out, so the test waits until the
    // table is exposed.
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
    ClickHeader(0);
    for (int row = 0; row < before.size(); ++row)
        QCOMPARE(m_table->IsRowChecked(row), after);
}

// Calls the slot directly with column 0, so no window is needed. Two cell kinds are mixed to show
// that one call handles them together: with row 1 alone checked the first call checks all four,
// the second unchecks them.
void tst_CustomTableWdt::headerClickTogglesBack()
{
    AddRows(2, PlainBox);
    AddRows(2, LabelledBox);
    m_table->SetRowChecked(1, true);

    m_table->CheckAllTableRow(0);
    QVERIFY(m_table->IsAllRowsChecked());
    m_table->CheckAllTableRow(0);
    for (int row = 0; row < 4; ++row)
        QVERIFY(!m_table->IsRowChecked(row));
}

// A page listening to clicked must not take a header click for the user clicking each row. toggled
// still fires, but just for rows whose state really changes.
void tst_CustomTableWdt::headerClickEmitsToggledNotClicked()
{
    AddRows(3);
    m_table->SetRowChecked(2, true);
    // QSignalSpy cannot be copied, while QList needs copyable elements, so the spies are held
    // through shared pointers.
    QList<std::shared_ptr<QSignalSpy>> toggled;
    QList<std::shared_ptr<QSignalSpy>> clicked;
    for (int row = 0; row < 3; ++row) {
        auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, 0));
        toggled << std::make_shared<QSignalSpy>(check, &CustomCenterCheck::toggled);
        clicked << std::make_shared<QSignalSpy>(check, QOverload<bool>::of(&CustomCenterCheck::clicked));
    }

    m_table->CheckAllTableRow(0);
    // Rows 0 and 1 changed; row 2 was checked already.
    QCOMPARE(toggled.at(0)->count(), 1);
    QCOMPARE(toggled.at(1)->count(), 1);
    QCOMPARE(toggled.at(2)->count(), 0);
    // First emission, first argument: the new state.
    QCOMPARE(toggled.at(0)->at(0).at(0).toBool(), true);
    for (const auto& spy : clicked)
        QCOMPARE(spy->count(), 0);
}

void tst_CustomTableWdt::headerClickOnOtherColumn()
{
    AddRows(3);
    // One checked row among three makes either mistake visible: checking all would change rows 0
    // and 2, unchecking all would change row 1.
    m_table->SetRowChecked(1, true);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));

    ClickHeader(1);
    ClickHeader(2);
    m_table->CheckAllTableRow(-1);
    QVERIFY(!m_table->IsRowChecked(0));
    QVERIFY(m_table->IsRowChecked(1));
    QVERIFY(!m_table->IsRowChecked(2));
}

// An empty table counts as all checked, so the click takes the unchecking side with no row to work
// on. It must add no rows and yield no ids.
void tst_CustomTableWdt::headerClickOnEmptyTable()
{
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
    ClickHeader(0);
    QCOMPARE(m_table->rowCount(), 0);
    QVERIFY(m_table->IsAllRowsChecked());
    QList<quint32> ids;
    m_table->GetCheckedRowData(ids);
    QVERIFY(ids.isEmpty());
}

// With the check column off, a header click changes nothing and GetCheckedRowData adds nothing,
// even though row 0 is checked.
void tst_CustomTableWdt::checkColumnOff()
{
    AddRows(3);
    m_table->SetRowChecked(0, true);
    m_table->SetCheckColumn(false);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));

    ClickHeader(0);
    m_table->CheckAllTableRow(0);
    QVERIFY(m_table->IsRowChecked(0));
    QVERIFY(!m_table->IsRowChecked(1));

    // The 7 put in beforehand shows that the list is left as it is, neither extended nor cleared.
    QList<quint32> ids{7};
    m_table->GetCheckedRowData(ids);
    QCOMPARE(ids, QList<quint32>{7});

    // Row operations work whatever the flag.
    m_table->SetRowChecked(2, true);
    QVERIFY(m_table->IsRowChecked(2));

    // Rows 0 and 2 are checked and row 1 is not, so the first click after switching the column on
    // checks all three.
    m_table->SetCheckColumn(true);
    ClickHeader(0);
    QVERIFY(m_table->IsAllRowsChecked());
}

// Ids come back in row order, not sorted. 4000000000 is above the largest signed 32-bit value,
// 2147483647, so it would be lost if read as an int. Row 1 stays unchecked and its id 0 must not
// appear.
void tst_CustomTableWdt::checkedRowData()
{
    AddRow(CenterBox, true, 4000000000u);
    AddRow(PlainBox, true, 0);
    AddRow(CenterBox, true, 17);
    AddRow(LabelledBox, true, 3);
    m_table->SetRowChecked(0, true);
    m_table->SetRowChecked(2, true);
    m_table->SetRowChecked(3, true);

    QList<quint32> ids;
    m_table->GetCheckedRowData(ids);
    QCOMPARE(ids, (QList<quint32>{4000000000u, 17, 3}));
}

// Being checked is not enough: row 0 is checked but has no item to hold an id, and row 2 has an id
// but no button to check. Both are passed over, and 21 and 23 are appended after the 1 and 2
// already in the list.
void tst_CustomTableWdt::checkedRowDataKeepsListAndSkipsRowsWithoutItem()
{
    AddRow(CenterBox, false);
    AddRow(CenterBox, true, 21);
    AddRow(NoWidget, true, 22);
    AddRow(CenterBox, true, 23);
    m_table->CheckAllTableRow(0);
    QVERIFY(m_table->IsRowChecked(0));
    QVERIFY(!m_table->IsRowChecked(2));

    QList<quint32> ids{1, 2};
    m_table->GetCheckedRowData(ids);
    QCOMPARE(ids, (QList<quint32>{1, 2, 21, 23}));
}

// Rows hidden by a filter: the header click leaves them as they are and
// the 64-bit form leaves them out; ids beyond 32 bits are kept whole.
void tst_CustomTableWdt::hiddenRows_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("checkedAfter");
    QTest::addColumn<QList<qint64>>("ids");
    // 4294967301, which would shrink to 5 if it passed through 32 bits.
    const qint64 big = (qint64(1) << 32) + 5;
    QTest::newRow("none hidden, checked two") << QList<int>{} << QList<int>{0, 2} << 0 << QList<int>{0, 2}
                                              << QList<qint64>{big, big + 2};
    // Row 2 stays checked while hidden, but its id is not returned.
    QTest::newRow("hidden checked row left out") << QList<int>{2} << QList<int>{0, 2} << 0 << QList<int>{0, 2}
                                                 << QList<qint64>{big};
    QTest::newRow("check all shown only") << QList<int>{1} << QList<int>{} << 1 << QList<int>{0, 2, 3}
                                          << QList<qint64>{big, big + 2, big + 3};
    // Rows 0, 2 and 3 are all checked, so the click unchecks them. Row 1 is hidden and keeps its
    // check, yet gives no id, so the list is empty.
    QTest::newRow("shown all checked: unchecked, hidden kept") << QList<int>{1} << QList<int>{0, 1, 2, 3} << 1
                                                               << QList<int>{1} << QList<qint64>{};
    // Row 3 is unchecked but hidden, so it does not count: the shown rows are all checked and the
    // click unchecks them instead of checking.
    QTest::newRow("hidden unchecked does not block uncheck") << QList<int>{3} << QList<int>{0, 1, 2} << 1
                                                             << QList<int>{} << QList<qint64>{};
}

void tst_CustomTableWdt::hiddenRows()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, checked);
    QFETCH(int, clicks);
    QFETCH(QList<int>, checkedAfter);
    QFETCH(QList<qint64>, ids);
    const qint64 big = (qint64(1) << 32) + 5;
    for (int i = 0; i < 4; ++i) {
        // AddRow takes a 32-bit id, so the rows are added without an item and get one here that
        // holds the full 64-bit id.
        AddRow(CenterBox, false);
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, big + i);
        m_table->setItem(i, 0, item);
    }
    // Rows are checked before any is hidden, so the starting state does not depend on how
    // SetRowChecked treats hidden rows.
    for (int row : checked)
        m_table->SetRowChecked(row, true);
    for (int row : hidden)
        m_table->setRowHidden(row, true);
    m_table->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
    for (int i = 0; i < clicks; ++i)
        ClickHeader(0);
    QList<int> now;
    for (int row = 0; row < 4; ++row) {
        if (m_table->IsRowChecked(row))
            now << row;
    }
    QCOMPARE(now, checkedAfter);
    // The element type of the list picks the 64-bit form, the one that leaves hidden rows out.
    QList<qint64> got;
    m_table->GetCheckedRowData(got);
    QCOMPARE(got, ids);
}

QTEST_MAIN(tst_CustomTableWdt)
#include "tst_customtablewdt.moc"
