/*
 * Checks the table model base class ModelEx through the small TestTableModel, with and without a
 * TableViewEx: defaults, flags, headers, row colours, sorting, filtering, hover and the check
 * state passed on to the view. Most tests fill a model with TestRow values, call one operation,
 * then read back the column texts, the hidden rows of the view or the colours. The sort is checked
 * twice, against fixed expectations and against ReferenceSort, a plain adjacent-swap sort run on
 * random rows. The text comparison is a static setting of ModelEx shared by the whole run, so
 * initTestCase must install it before any sort and cleanupTestCase takes it out.
 */
#include "test_tablemodel.h"

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "trees/pinyin_manager.h"

#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Selects how a column is compared, both in ReferenceSort and, through SetKind, in the model under
// test. The two must agree on the meaning of each value, or the random comparison tests two
// different orders.
enum ColumnKind
{
    KindText,
    KindIp,
    KindNumber,
    KindUserRole
};

// Owned here for the whole run because PinyinCompare is a plain function and has no object of its
// own to ask. It is filled in initTestCase and emptied in cleanupTestCase.
std::unique_ptr<PinyinManager> s_pPinyin;

// Adapter with the signature that ModelEx::SetTextCompare takes. It dereferences s_pPinyin without
// a null check, so it may be installed only while that object exists.
int PinyinCompare(const QString& a, const QString& b)
{
    return s_pPinyin->Compare(a, b);
}

// The rows' first-column texts in the order the literal adjacent-swap sort
// of the list models leaves them: compare each pair of neighbours, n - 1
// passes, swap when out of order.
QStringList ReferenceSort(QVector<TestRow> vecRows, int nColumn, Qt::SortOrder eOrder, ColumnKind eKind)
{
    // A signed count matters here: for an empty list n - 1 is -1 and the outer loop does not run
    // at all.
    const int n = vecRows.size();
    for (int i = 0; i < n - 1; ++i) {
        for (int j = 0; j < n - i - 1; ++j) {
            // Both references are used only before the swap. vecRows may still share its data with
            // the caller's list, and the first non-const access in the swap then detaches it,
            // leaving a and b on the old data.
            const TestRow& a = vecRows.at(j);
            const TestRow& b = vecRows.at(j + 1);
            int c = 0;
            switch (eKind) {
            case KindIp: {
                const quint32 x = CCommonUtil::ToULongIp(a.lstText.at(nColumn).toLocal8Bit().constData());
                const quint32 y = CCommonUtil::ToULongIp(b.lstText.at(nColumn).toLocal8Bit().constData());
                c = x < y ? -1 : (x > y ? 1 : 0);
                break;
            }
            case KindNumber:
                // Equal numbers give -1, never 0. Ascending order therefore leaves ties alone,
                // while descending order swaps them at each meeting: equal rows id0, id1, id2
                // become id1, id2, id0 after the first pass and id2, id1, id0 after the second.
                c = a.lstText.at(nColumn).toLongLong() <= b.lstText.at(nColumn).toLongLong() ? -1 : 1;
                break;
            case KindUserRole:
                // The sign is the reverse of the number case, so ascending puts the largest value
                // first. Ties give -1 here as well and are turned round by a descending sort.
                c = a.llUser < b.llUser ? 1 : -1;
                break;
            case KindText:
                c = ModelEx::CompareText(a.lstText.at(nColumn), b.lstText.at(nColumn));
                break;
            }
            // A result of 0 matches neither condition, so rows that compare equal with that result
            // keep their order in both directions.
            if ((c > 0 && eOrder == Qt::AscendingOrder) || (c < 0 && eOrder == Qt::DescendingOrder))
                std::swap(vecRows[j], vecRows[j + 1]);
        }
    }
    // The first column holds the ids from MakeRows, which tell rows with equal values apart.
    // Returning the sorted column itself would hide a wrong order of ties.
    QStringList lst;
    for (const TestRow& row : vecRows)
        lst << row.lstText.at(0);
    return lst;
}

// Puts the original position into column 0 as "id0", "id1" and so on, the value into column 1 and
// an empty text into column 2. After a sort the id still says where the row came from.
QVector<TestRow> MakeRows(const QStringList& lstValue, const QList<qint64>& lstUser = {})
{
    QVector<TestRow> vecRows;
    for (int i = 0; i < lstValue.size(); ++i) {
        TestRow row;
        row.lstText << QStringLiteral("id%1").arg(i) << lstValue.at(i) << QString();
        // QList::value gives 0 past the end, so the user values may be left out or be fewer than
        // the rows.
        row.llUser = lstUser.value(i);
        vecRows << row;
    }
    return vecRows;
}

// Sets all three special columns in one go, with -1 for those not chosen, so that no earlier
// choice stays active. For KindText all three are -1 and the column falls back to the text
// comparison.
void SetKind(ModelEx& model, ColumnKind eKind, int nColumn)
{
    model.SetIpColumn(eKind == KindIp ? nColumn : -1);
    model.SetNumberColumn(eKind == KindNumber ? nColumn : -1);
    model.SetUserRoleNumberColumn(eKind == KindUserRole ? nColumn : -1);
}

// Filtering is visible only in the view's hidden rows, so the filter tests read the result here.
// nRows comes from the caller and should match the model's row count.
QVector<int> VisibleRows(const QTableView& view, int nRows)
{
    QVector<int> vec;
    for (int r = 0; r < nRows; ++r) {
        if (!view.isRowHidden(r))
            vec << r;
    }
    return vec;
}

} // namespace

// Needed before these types can be used in addColumn and QFETCH. The macro specialises a Qt
// template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ColumnKind)
Q_DECLARE_METATYPE(Qt::SortOrder)

class tst_ModelEx : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these two once, before the first and after the last test. A slot whose name
    // ends in _data fills the table for the test of the same name, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();

    void defaults();
    void flags();
    void headerData_data();
    void headerData();
    void rowColours_data();
    void rowColours();
    void colourRolesNeedValidIndex();

    void sort_data();
    void sort();
    void sortMatchesAdjacentSwaps_data();
    void sortMatchesAdjacentSwaps();
    void sortEdgeColumns_data();
    void sortEdgeColumns();
    void sortKeepsSelectionOnItsRow();
    void sortWithoutSwapSlotChangesNothing();
    void defaultTextOrderWithoutPinyin();

    void filter_data();
    void filter();
    void filterWithoutViewKeepsNothing();
    void refreshKeepsFilterAndSort();

    void hoverRow();
    void setCheckableReachesView();

private:
    // Holds the readings file and removes it together with the test object, so nothing is left on
    // disk after the run.
    QTemporaryDir m_dir;
};

// Builds the pinyin data from a small file of its own, which keeps the expected order of Chinese
// names independent of any installed data. The comparison is installed last, when the object it
// uses is ready.
void tst_ModelEx::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString strPath = m_dir.filePath(QStringLiteral("readings.txt"));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 上 shang, 京 jing, 北 bei, 海 hai, 阿 a
    file.write("# readings\n"
               "U+4E0A\tkMandarin\tsh\xC3\xA0ng\n"
               "U+4EAC\tkMandarin\tj\xC4\xABng\n"
               "U+5317\tkMandarin\tb\xC4\x9Bi\n"
               "U+6D77\tkMandarin\th\xC7\x8Ei\n"
               "U+963F\tkMandarin\t\xC4\x81\n");
    // Closing flushes the buffered text to disk. Without it PinyinManager could open a file that
    // is still empty or incomplete.
    file.close();
    s_pPinyin = std::make_unique<PinyinManager>(strPath);
    // Five readings from six lines: the line starting with # must not count, and each of the
    // others must have been understood. A failure here explains wrong name orders in later tests.
    QCOMPARE(s_pPinyin->ReadingCount(), 5);
    ModelEx::SetTextCompare(&PinyinCompare);
}

// The function pointer goes first and the object second, so that there is no moment at which
// ModelEx could call PinyinCompare with s_pPinyin empty.
void tst_ModelEx::cleanupTestCase()
{
    ModelEx::SetTextCompare(nullptr);
    s_pPinyin.reset();
}

// The last two checks look at the view, although the test never touches it: passing the view to
// the model's constructor is what makes it checkable and sortable.
void tst_ModelEx::defaults()
{
    TableViewEx view;
    TestTableModel model(&view, 3);
    QVERIFY(model.IsCheckable());
    QCOMPARE(model.GetHoverRow(), -1);
    QCOMPARE(model.GetFilter(), QString());
    QCOMPARE(model.GetSortColumn(), -1);
    QCOMPARE(model.GetSortOrder(), Qt::AscendingOrder);
    QCOMPARE(model.GetView(), &view);
    QVERIFY(view.IsCheckable());
    QVERIFY(view.isSortingEnabled());
}

// Runs without a view to show that the flags depend on the model alone. The check box belongs to
// column 0 and goes away with SetCheckable(false); an invalid index gets no flags whatever the
// setting.
void tst_ModelEx::flags()
{
    TestTableModel model(nullptr, 3);
    model.SetColumnTexts(1, {QStringLiteral("a")});
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
    QCOMPARE(model.flags(model.index(0, 0)), base | Qt::ItemIsUserCheckable);
    QCOMPARE(model.flags(model.index(0, 1)), base);
    model.SetCheckable(false);
    QCOMPARE(model.flags(model.index(0, 0)), base);
}

void tst_ModelEx::headerData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("first") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("H0"));
    QTest::newRow("last") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("H2"));
    // A model with three columns has the header texts H0 to H2, so section 3 is the first one past
    // the end and must give an empty QVariant instead of reading beyond the list.
    QTest::newRow("beyond list") << 3 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("negative") << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    // Vertical headers are left to Qt's base model, which numbers rows from 1, so section 1 gives
    // 2.
    QTest::newRow("vertical is the base's") << 1 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant(2);
    QTest::newRow("other role") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
}

void tst_ModelEx::headerData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    TestTableModel model(nullptr, 3);
    model.SetColumnTexts(0, {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), expected);
}

// The rows fix the order of precedence: the current row's colour wins over the hover colour, which
// wins over the normal one. Without a view the model knows no current row, and only hover can
// change the colour.
void tst_ModelEx::rowColours_data()
{
    QTest::addColumn<bool>("withView");
    QTest::addColumn<int>("currentRow"); // -1: none
    QTest::addColumn<int>("hoverRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("background");

    // QColor::name() returns lower-case #rrggbb, so these texts must be lower case to compare
    // equal.
    const QString selected = QStringLiteral("#5a7091");
    const QString hover = QStringLiteral("#363a40");
    const QString normal = QStringLiteral("#222730");
    QTest::newRow("no view, hovered row") << false << -1 << 1 << 1 << hover;
    QTest::newRow("no view, other row") << false << -1 << 1 << 0 << normal;
    QTest::newRow("current row") << true << 2 << -1 << 2 << selected;
    QTest::newRow("current beats hover") << true << 2 << 2 << 2 << selected;
    QTest::newRow("hovered, not current") << true << 2 << 1 << 1 << hover;
    QTest::newRow("neither") << true << 2 << 1 << 0 << normal;
    QTest::newRow("view without current index") << true << -1 << -1 << 0 << normal;
}

void tst_ModelEx::rowColours()
{
    QFETCH(bool, withView);
    QFETCH(int, currentRow);
    QFETCH(int, hoverRow);
    QFETCH(int, row);
    QFETCH(QString, background);

    TableViewEx view;
    // In the rows without a view the model is only not told about it; the view still displays the
    // model below. What counts for the colour is the pointer given to the constructor.
    TestTableModel model(withView ? &view : nullptr, 3);
    model.SetColumnTexts(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    view.setModel(&model);
    // NoUpdate moves the current index without selecting anything, which shows that the colour
    // follows the current index and not the selection.
    if (currentRow >= 0)
        view.selectionModel()->setCurrentIndex(model.index(currentRow, 1), QItemSelectionModel::NoUpdate);
    model.SetHoverRow(hoverRow);

    for (int c = 0; c < model.columnCount(); ++c) {
        const QModelIndex idx = model.index(row, c);
        QCOMPARE(model.data(idx, Qt::BackgroundRole).value<QColor>().name(), background);
        QCOMPARE(model.data(idx, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    }
    // The base answers no other role.
    QVERIFY(!model.ModelEx::data(model.index(row, 1), Qt::DisplayRole).isValid());
    QVERIFY(!model.ModelEx::data(model.index(row, 1), Qt::ToolTipRole).isValid());
}

void tst_ModelEx::colourRolesNeedValidIndex()
{
    TestTableModel model(nullptr, 2);
    // The qualified call bypasses the override in TestTableModel, so the answer comes from ModelEx
    // itself and not from the test model's own cell data.
    QVERIFY(!model.ModelEx::data(QModelIndex(), Qt::BackgroundRole).isValid());
    QVERIFY(!model.ModelEx::data(QModelIndex(), Qt::ForegroundRole).isValid());
}

void tst_ModelEx::sort_data()
{
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<qint64>>("userValues");
    QTest::addColumn<QStringList>("expected"); // the values in their new order

    // Chosen so that address order and text order differ: as numbers 9 comes before 10 and 200, as
    // text "9" comes last. The row at the end of this table sorts the same list as text.
    const QStringList ips{QStringLiteral("10.0.0.1"), QStringLiteral("200.0.0.1"), QStringLiteral("9.0.0.1")};
    QTest::newRow("ip ascending") << KindIp << Qt::AscendingOrder << ips << QList<qint64>()
                                  << QStringList{"9.0.0.1", "10.0.0.1", "200.0.0.1"};
    QTest::newRow("ip descending") << KindIp << Qt::DescendingOrder << ips << QList<qint64>()
                                   << QStringList{"200.0.0.1", "10.0.0.1", "9.0.0.1"};
    const QStringList nums{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("-3"), QStringLiteral("100")};
    QTest::newRow("number ascending") << KindNumber << Qt::AscendingOrder << nums << QList<qint64>()
                                      << QStringList{"-3", "9", "10", "100"};
    QTest::newRow("number descending") << KindNumber << Qt::DescendingOrder << nums << QList<qint64>()
                                       << QStringList{"100", "10", "9", "-3"};
    // QString::toInt gives 0 for values out of its range, so a 32-bit conversion would see three
    // equal values and leave the input order as it was.
    QTest::newRow("number beyond 32 bits")
        << KindNumber << Qt::AscendingOrder << QStringList{"5000000000", "-5000000000", "0"} << QList<qint64>()
        << QStringList{"-5000000000", "0", "5000000000"};
    const QStringList users{QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("u3")};
    // The sort must use llUser and not the displayed text: 7000000000, 5, -1 gives u2, u1, u3,
    // whereas the texts alone would stay u1, u2, u3.
    QTest::newRow("user role ascending: largest first")
        << KindUserRole << Qt::AscendingOrder << users << QList<qint64>{5, 7000000000LL, -1}
        << QStringList{"u2", "u1", "u3"};
    QTest::newRow("user role descending: smallest first")
        << KindUserRole << Qt::DescendingOrder << users << QList<qint64>{5, 7000000000LL, -1}
        << QStringList{"u3", "u1", "u2"};
    const QStringList names{QString::fromUtf8("上海"), QStringLiteral("zeta"), QString::fromUtf8("北京"),
                            QStringLiteral("Abc"), QStringLiteral("9x")};
    // Digits come first, then Latin letters, then Chinese by reading: bei before shang.
    QTest::newRow("names ascending, pinyin")
        << KindText << Qt::AscendingOrder << names << QList<qint64>()
        << QStringList{"9x", "Abc", "zeta", QString::fromUtf8("北京"), QString::fromUtf8("上海")};
    QTest::newRow("names descending, pinyin")
        << KindText << Qt::DescendingOrder << names << QList<qint64>()
        << QStringList{QString::fromUtf8("上海"), QString::fromUtf8("北京"), "zeta", "Abc", "9x"};
    // The character reads "a" and would come before "z" if only the readings were compared. The
    // kind of script decides first.
    QTest::newRow("latin letter before chinese")
        << KindText << Qt::AscendingOrder << QStringList{QString::fromUtf8("阿"), QStringLiteral("z")}
        << QList<qint64>() << QStringList{"z", QString::fromUtf8("阿")};
    QTest::newRow("ip column as text would differ")
        << KindText << Qt::AscendingOrder << ips << QList<qint64>()
        << QStringList{"10.0.0.1", "200.0.0.1", "9.0.0.1"};
}

void tst_ModelEx::sort()
{
    QFETCH(ColumnKind, kind);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, values);
    QFETCH(QList<qint64>, userValues);
    QFETCH(QStringList, expected);

    TableViewEx view;
    TestTableModel model(&view, 3);
    view.setModel(&model);
    // The column kind must be set before sort(), which picks its comparison by it.
    SetKind(model, kind, 1);
    model.SetRows(MakeRows(values, userValues));
    model.sort(1, order);

    QCOMPARE(model.ColumnTexts(1), expected);
    QCOMPARE(model.GetSortColumn(), 1);
    QCOMPARE(model.GetSortOrder(), order);
    // Each row moved whole.
    for (const TestRow& row : qAsConst(model.m_vecRows)) {
        // Cuts off "id" and gets the row's original index, for example 3 from "id3". Text and user
        // value at that index must still be together in this row.
        const int i = row.lstText.at(0).mid(2).toInt();
        QCOMPARE(row.lstText.at(1), values.at(i));
        QCOMPARE(row.llUser, userValues.value(i));
    }
}

void tst_ModelEx::sortMatchesAdjacentSwaps_data()
{
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<Qt::SortOrder>("order");
    for (ColumnKind kind : {KindText, KindIp, KindNumber, KindUserRole}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // The names are built from the numbers because each row of the table needs a name of
            // its own, here eight of them for four kinds and two orders.
            QTest::addRow("kind %d order %d", int(kind), int(order)) << kind << order;
        }
    }
}

// Many equal values: the order of ties is where shortcuts go wrong.
void tst_ModelEx::sortMatchesAdjacentSwaps()
{
    QFETCH(ColumnKind, kind);
    QFETCH(Qt::SortOrder, order);

    // A fixed seed gives the same rows in each run, so a failure can be repeated.
    QRandomGenerator rng(4711);
    // The mixture produces ties in each kind. Read as numbers, seven of the nine texts are 0,
    // because toLongLong gives 0 for whatever is not a whole number; only -4 and 12 differ.
    const QStringList texts{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b"),
                            QString::fromUtf8("北"), QString::fromUtf8("上"), QStringLiteral("10.0.0.2"),
                            QStringLiteral("9.1.1.1"), QStringLiteral("-4"), QStringLiteral("12")};
    for (int round = 0; round < 200; ++round) {
        // The upper bound is excluded, so n runs from 0 to 11 and the empty and single-row models
        // are drawn too.
        const int n = rng.bounded(0, 12);
        QStringList values;
        QList<qint64> users;
        for (int i = 0; i < n; ++i) {
            values << texts.at(rng.bounded(texts.size()));
            // Only 0 to 3 can occur, which makes equal user values frequent.
            users << rng.bounded(0, 4);
        }
        const QVector<TestRow> rows = MakeRows(values, users);

        TableViewEx view;
        TestTableModel model(&view, 3);
        view.setModel(&model);
        SetKind(model, kind, 1);
        model.SetRows(rows);
        model.sort(1, order);

        QStringList actual;
        for (const TestRow& row : qAsConst(model.m_vecRows))
            actual << row.lstText.at(0);
        // Ids are compared, not values, so two equal rows in the wrong order make the test fail.
        QCOMPARE(actual, ReferenceSort(rows, 1, order, kind));
        // Any order of n rows can be reached with at most n - 1 swaps if each one puts a row in
        // its final place. Sorting 11 rows by neighbour swaps could take 55, so the limit of 10
        // shows that the model works out the order first. qMax covers n = 0.
        QVERIFY(model.m_nSwaps <= qMax(0, n - 1));
    }
}

void tst_ModelEx::sortEdgeColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rows");

    QTest::newRow("column -1") << -1 << 3;
    QTest::newRow("column beyond") << 5 << 3;
    QTest::newRow("empty model") << 1 << 0;
    QTest::newRow("one row") << 1 << 1;
}

void tst_ModelEx::sortEdgeColumns()
{
    QFETCH(int, column);
    QFETCH(int, rows);

    TestTableModel model(nullptr, 3);
    QStringList values;
    // The values run downwards, 3, 2, 1 for three rows, so a sort wrongly carried out on column 1
    // would show at once.
    for (int i = 0; i < rows; ++i)
        values << QString::number(rows - i);
    model.SetRows(MakeRows(values));
    model.sort(column, Qt::AscendingOrder);
    QCOMPARE(model.ColumnTexts(1), values);
    QCOMPARE(model.m_nSwaps, 0);
    // The requested column is remembered even when it is out of range or there was nothing to
    // sort.
    QCOMPARE(model.GetSortColumn(), column);
}

// The row with "c" moves from 0 to 2, and selection, current index and row colour must all move
// with it. A selection that stayed on row 0 would silently point to "a".
void tst_ModelEx::sortKeepsSelectionOnItsRow()
{
    TableViewEx view;
    TestTableModel model(&view, 3);
    view.setModel(&model);
    model.SetColumnTexts(1, {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    view.selectRow(0); // "c"
    // Sets the current index to a known cell and, because of NoUpdate, leaves the selection made
    // by selectRow as it is.
    view.selectionModel()->setCurrentIndex(model.index(0, 1), QItemSelectionModel::NoUpdate);

    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(model.ColumnTexts(1), (QStringList{"a", "b", "c"}));
    const QModelIndexList rows = view.selectionModel()->selectedRows(1);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().data().toString(), QStringLiteral("c"));
    QCOMPARE(view.currentIndex().row(), 2);
    QCOMPARE(model.data(model.index(2, 1), Qt::BackgroundRole).value<QColor>().name(), QStringLiteral("#5a7091"));
}

void tst_ModelEx::sortWithoutSwapSlotChangesNothing()
{
    TableViewEx view;
    // The false argument gives a model without the slot that swaps two rows. The sort must then
    // leave both rows and selection alone and report the problem in the log.
    TestTableModel model(&view, 3, false);
    view.setModel(&model);
    model.SetColumnTexts(1, {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    view.selectRow(0);

    // The capture covers just the sort, and its lines are copied before it stops. The checks come
    // afterwards, so a failing one, which leaves the function, cannot leave the capture running.
    svc_test::StartLogCapture();
    model.sort(1, Qt::AscendingOrder);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QCOMPARE(model.ColumnTexts(1), (QStringList{"c", "a", "b"}));
    QCOMPARE(view.selectionModel()->selectedRows(1).first().row(), 0);
    // One matching line is enough; other lines in the log do not matter.
    bool bLogged = false;
    for (const svc_test::LogLine& line : lines)
        bLogged = bLogged || (line.level == 3 && line.source == QLatin1String("modelex"));
    QVERIFY(bLogged);
}

void tst_ModelEx::defaultTextOrderWithoutPinyin()
{
    ModelEx::SetTextCompare(nullptr);
    TestTableModel model(nullptr, 3);
    model.SetRows(MakeRows({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("ab"), QStringLiteral("a")}));
    model.sort(1, Qt::AscendingOrder);
    // Restored before the check, because QCOMPARE returns from the test on failure and the later
    // tests would then run without the pinyin order.
    ModelEx::SetTextCompare(&PinyinCompare);
    // Case ignored, ties keep their order, a prefix sorts first.
    QCOMPARE(model.ColumnTexts(1), (QStringList{"A", "a", "ab", "b"}));
}

void tst_ModelEx::filter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVector<int>>("visible");

    // The key is "abc" and the cell "xABCx 1", so this needs a match that ignores case, lies
    // inside the text and is found outside the first columns.
    QTest::newRow("lower key, upper text in column 2") << QStringLiteral("abc") << QVector<int>{1};
    QTest::newRow("upper key") << QStringLiteral("ROOM") << QVector<int>{0, 2};
    // Row 0 matches in its first column already, rows 1 and 2 only in their last, so a filter that
    // looks at one column would miss some.
    QTest::newRow("matches in any column") << QStringLiteral("1") << QVector<int>{0, 1, 2};
    QTest::newRow("no row") << QStringLiteral("zzz") << QVector<int>{};
    QTest::newRow("empty key shows all") << QString() << QVector<int>{0, 1, 2};
    QTest::newRow("chinese") << QString::fromUtf8("北京") << QVector<int>{2};
}

void tst_ModelEx::filter()
{
    QFETCH(QString, key);
    QFETCH(QVector<int>, visible);

    TableViewEx view;
    TestTableModel model(&view, 3);
    view.setModel(&model);
    QVector<TestRow> rows(3);
    rows[0].lstText = QStringList{"cam1", "room 1", "x"};
    rows[1].lstText = QStringList{"cam2", "hall", "xABCx 1"};
    rows[2].lstText = QStringList{"cam3", "Room", QString::fromUtf8("北京 1")};
    model.SetRows(rows);

    model.Filter(QStringLiteral("zzz")); // hide everything first: rows must show again
    model.Filter(key);
    QCOMPARE(VisibleRows(view, 3), visible);
    QCOMPARE(model.GetFilter(), key);
    // Filtering hides rows in the view and removes none from the model, so row numbers stay valid
    // while a filter is set.
    QCOMPARE(model.rowCount(), 3);
}

// Without a view there are no rows to hide, and the key is not stored either: GetFilter() stays
// empty.
void tst_ModelEx::filterWithoutViewKeepsNothing()
{
    TestTableModel model(nullptr, 3);
    model.SetColumnTexts(1, {QStringLiteral("a")});
    model.Filter(QStringLiteral("a"));
    QCOMPARE(model.GetFilter(), QString());
}

void tst_ModelEx::refreshKeepsFilterAndSort()
{
    TableViewEx view;
    TestTableModel model(&view, 3);
    view.setModel(&model);
    model.SetRows(MakeRows({QStringLiteral("a1"), QStringLiteral("b2"), QStringLiteral("a3")}));
    model.Filter(QStringLiteral("A"));
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(model.ColumnTexts(1), (QStringList{"b2", "a3", "a1"}));
    // Row "b2" was hidden at position 1 and moves to position 0 in the descending order. The
    // hidden state has to be worked out for the new positions, or "a3" would vanish in its place.
    QCOMPARE(VisibleRows(view, 3), (QVector<int>{1, 2}));

    // The rows are replaced; a refresh applies the filter and sort again.
    model.SetRows(MakeRows({QStringLiteral("c"), QStringLiteral("a5"), QStringLiteral("xa"),
                            QStringLiteral("a0")}));
    model.Refresh();
    QCOMPARE(model.ColumnTexts(1), (QStringList{"xa", "c", "a5", "a0"}));
    QCOMPARE(VisibleRows(view, 4), (QVector<int>{0, 2, 3}));
    QCOMPARE(model.GetSortColumn(), 1);
    QCOMPARE(model.GetFilter(), QStringLiteral("A"));

    // Never sorted: a refresh filters only.
    TestTableModel fresh(&view, 3);
    // The view now shows a model whose sort column is still -1, while the filter is set below.
    // This separates the two things a refresh can do.
    view.setModel(&fresh);
    fresh.SetRows(MakeRows({QStringLiteral("b"), QStringLiteral("a")}));
    fresh.Filter(QStringLiteral("b"));
    fresh.SetRows(MakeRows({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("bb")}));
    fresh.Refresh();
    // The rows keep the order in which they were set, and the new row "bb" is filtered like the
    // others.
    QCOMPARE(fresh.ColumnTexts(1), (QStringList{"b", "a", "bb"}));
    QCOMPARE(VisibleRows(view, 3), (QVector<int>{0, 2}));
}

void tst_ModelEx::hoverRow()
{
    TableViewEx view;
    TestTableModel model(&view, 2);
    view.setModel(&model);
    model.SetColumnTexts(1, {QStringLiteral("a"), QStringLiteral("b")});
    model.SetHoverRow(1);
    QCOMPARE(model.GetHoverRow(), 1);
    // Emitting the signal by hand shows that the model's constructor connected it; no real mouse
    // movement is needed.
    emit view.mouse_over_reset();
    QCOMPARE(model.GetHoverRow(), -1);
    model.SetHoverRow(0);
    model.OnMouseLeaveView();
    // Checks the colour instead of the stored row: row 0 was hovered and must be drawn in the
    // normal colour again after the mouse has left.
    QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>().name(), QStringLiteral("#222730"));
}

// The view never gets this model through setModel, so the setting can reach it only by the pointer
// handed to the constructor.
void tst_ModelEx::setCheckableReachesView()
{
    TableViewEx view;
    TestTableModel model(&view, 2);
    model.SetCheckable(false);
    QVERIFY(!view.IsCheckable());
    QVERIFY(!model.IsCheckable());
    model.SetCheckable(true);
    QVERIFY(view.IsCheckable());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ModelEx)
#include "tst_modelex.moc"
