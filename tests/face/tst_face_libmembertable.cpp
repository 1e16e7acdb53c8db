// The member table: the model's cells and checks, the check-all toggle with
// filtered rows, the Operation icons' hit test on strict bounds, and row
// stores that follow the model's size past 32 rows.
#include "face/lib/face_libmemberdelegate.h"
#include "face/lib/face_libmembermodel.h"
#include "face/lib/face_libmemberview.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 4294967297. Cut to 32 bits it would be 1, an id no other member has, so a lost upper half shows
// up in the id comparisons.
const qint64 kBig = (Q_INT64_C(1) << 32) + 1;

// The defaults give a free member with a readable birth date; tests override the date to get a
// missing or an unreadable one.
CFaceInfo member(qint64 lId, const char* pszName, int nMonitor = 0, const char* pszBirth = "19800102")
{
    CFaceInfo face;
    face.m_lFaceId = lId;
    face.m_strName = pszName;
    face.m_nGender = 2;
    face.m_strBirthday = pszBirth;
    face.m_nIdType = 2;
    face.m_strIdNo = "TEST000123";
    face.m_nMonitor = nMonitor;
    return face;
}

} // namespace

class tst_FaceLibMemberTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cells_data();
    void cells();
    void inUseStatusCell();
    void userRoleIs64Bit();
    void rowOutsideTheList();
    void uncheckRemovesOneOccurrence();
    void checkAll_data();
    void checkAll();
    void sortReordersThePageList();
    void hitTest_data();
    void hitTest();
    void iconRects();
    void storesFollowTheRowCount();
    void clickOnIcons();

private:
    // The model works on this list through a pointer. Tests change it directly, and the model
    // takes over a new length with Refresh().
    QList<CFaceInfo> m_lstMembers;
    FaceLibMemberViewEx* m_pView = nullptr;
    FaceLibMemeberModel* m_pModel = nullptr;
};

// Row 1 (Bob) is in use and has no birth date, row 2 (Chen) has an unreadable one; the cell tests
// rely on these rows. The list is filled before the model is built, so the rows are there without
// a Refresh().
void tst_FaceLibMemberTable::init()
{
    m_lstMembers = {member(kBig, "Alice"), member(2, "Bob", 1, ""), member(3, "Chen", 0, "garbage"),
                    member(4, "Dana"), member(5, "Eve")};
    m_pView = new FaceLibMemberViewEx;
    m_pModel = new FaceLibMemeberModel(m_pView, &m_lstMembers);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new FaceLibMemberDelegate(m_pView, m_pView));
    m_pView->resize(1200, 400);
}

// View and model are deleted one by one, so the model must not become a child of the view it is
// constructed with: the view would delete it first.
void tst_FaceLibMemberTable::cleanup()
{
    delete m_pView;
    delete m_pModel;
    m_pView = nullptr;
    m_pModel = nullptr;
}

// Stored codes and dates come out as texts: gender 2 as "Female", ID type 2 as "Passport",
// "19800102" as "1980/01/02". A date that is missing or unreadable gives an empty text, not the
// raw value.
void tst_FaceLibMemberTable::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("display");
    QTest::newRow("check column is empty") << 0 << 0 << QVariant(QString());
    QTest::newRow("name") << 0 << 1 << QVariant(QStringLiteral("Alice"));
    QTest::newRow("gender") << 0 << 2 << QVariant(QStringLiteral("Female"));
    QTest::newRow("birth as yyyy/MM/dd") << 0 << 3 << QVariant(QStringLiteral("1980/01/02"));
    QTest::newRow("no birth") << 1 << 3 << QVariant(QString());
    QTest::newRow("unreadable birth") << 2 << 3 << QVariant(QString());
    QTest::newRow("id type") << 0 << 7 << QVariant(QStringLiteral("Passport"));
    QTest::newRow("id no") << 0 << 8 << QVariant(QStringLiteral("TEST000123"));
    QTest::newRow("not in use") << 0 << 9 << QVariant(QStringLiteral("Not In Use"));
    QTest::newRow("in use") << 1 << 9 << QVariant(QStringLiteral("In Use"));
    // The operation column answers with no value at all, where the check column gives an empty
    // string.
    QTest::newRow("operation has no text") << 0 << 10 << QVariant();
}

void tst_FaceLibMemberTable::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, display);
    // Pins the columns to 0 through 10; the numbers used in the rows above and in the icon tests
    // depend on it.
    QCOMPARE(m_pModel->columnCount(), 11);
    QCOMPARE(m_pModel->data(m_pModel->index(row, column), Qt::DisplayRole), display);
}

void tst_FaceLibMemberTable::inUseStatusCell()
{
    const QModelIndex inUse = m_pModel->index(1, 9);
    const QModelIndex free = m_pModel->index(0, 9);
    // A null pixmap has cache key 0, and a missing decoration would convert to just that, so both
    // checks ask for a real picture.
    QVERIFY(m_pModel->data(inUse, Qt::DecorationRole).value<QPixmap>().cacheKey() != 0);
    QVERIFY(!m_pModel->data(inUse, Qt::DecorationRole).value<QPixmap>().isNull());
    QVERIFY(!m_pModel->data(free, Qt::DecorationRole).isValid());
    // The in-use status cell keeps the base alignment; every other cell is centred.
    QVERIFY(!m_pModel->data(inUse, Qt::TextAlignmentRole).isValid());
    const int nCentred = Qt::AlignHCenter | Qt::AlignVCenter;
    QCOMPARE(m_pModel->data(free, Qt::TextAlignmentRole).toInt(), nCentred);
    QCOMPARE(m_pModel->data(m_pModel->index(1, 1), Qt::TextAlignmentRole).toInt(), nCentred);
}

void tst_FaceLibMemberTable::userRoleIs64Bit()
{
    // The member's id is available from any cell of the row, not just the check column; column 4
    // is an arbitrary one.
    QCOMPARE(m_pModel->data(m_pModel->index(0, 4), Qt::UserRole).toLongLong(), kBig);
    // Ticks are kept as member ids, not as row numbers, so the id must reach CheckedIds() in its
    // full 64 bits.
    m_pModel->setData(m_pModel->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(m_pModel->CheckedIds(), QList<qint64>{kBig});
    QCOMPARE(m_pModel->data(m_pModel->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m_pModel->data(m_pModel->index(4, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void tst_FaceLibMemberTable::rowOutsideTheList()
{
    QVERIFY(!m_pModel->data(m_pModel->index(5, 1)).isValid());
    // Taken while row 4 still exists. The index stays valid as an object after the list shrinks
    // without a Refresh(), so data() has to compare the row with the list itself or it would read
    // past the end.
    const QModelIndex last = m_pModel->index(4, 1);
    m_lstMembers.removeLast();
    // The list shrank under the model: the old last row answers nothing.
    QVERIFY(!m_pModel->data(last, Qt::DisplayRole).isValid());
    QVERIFY(!m_pModel->data(last, Qt::UserRole).isValid());
}

void tst_FaceLibMemberTable::uncheckRemovesOneOccurrence()
{
    // CheckedIds() hands out the model's own list, so a test can plant a state that clicking would
    // not give, such as a duplicate. Row 3 is id 4, and one uncheck turns {4, 4, 5} into {4, 5}.
    m_pModel->CheckedIds() = {4, 4, 5};
    QVERIFY(m_pModel->setData(m_pModel->index(3, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(m_pModel->CheckedIds(), (QList<qint64>{4, 5}));
    // Another role on another column is still answered with true; the invalid index below gets
    // false.
    QVERIFY(m_pModel->setData(m_pModel->index(3, 3), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!m_pModel->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
}

// The result is in list order and free of duplicates, whatever was ticked before: {2, 3, 4}
// becomes the five ids starting with kBig.
void tst_FaceLibMemberTable::checkAll_data()
{
    QTest::addColumn<QList<qint64>>("before");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<qint64>>("after");
    QTest::newRow("all checked: unchecks all") << QList<qint64>{kBig, 2, 3, 4, 5} << "" << QList<qint64>{};
    QTest::newRow("3 of 5: checks all") << QList<qint64>{2, 3, 4} << "" << QList<qint64>{kBig, 2, 3, 4, 5};
    QTest::newRow("none: checks all") << QList<qint64>{} << "" << QList<qint64>{kBig, 2, 3, 4, 5};
    QTest::newRow("filtered rows stay unchecked") << QList<qint64>{} << "Chen" << QList<qint64>{3};
    // One shown row that is ticked does not count as "all checked", so the toggle checks again and
    // 3 stays; it is not cleared.
    QTest::newRow("filtered, the shown one checked") << QList<qint64>{3} << "Chen" << QList<qint64>{3};
}

void tst_FaceLibMemberTable::checkAll()
{
    QFETCH(QList<qint64>, before);
    QFETCH(QString, filter);
    QFETCH(QList<qint64>, after);
    m_pModel->Refresh();
    m_pModel->Filter(filter);
    // Set after Refresh() and Filter(), so that neither can alter the ticks the toggle starts
    // from.
    m_pModel->CheckedIds() = before;
    m_pModel->CheckAll();
    QCOMPARE(m_pModel->CheckedIds(), after);
}

// Sorting rearranges the caller's list itself, keeping row n of the table equal to entry n of the
// list. A row number remembered from before a sort may therefore mean another person.
void tst_FaceLibMemberTable::sortReordersThePageList()
{
    m_pModel->sort(1, Qt::DescendingOrder);
    QCOMPARE(QString::fromStdString(m_lstMembers.first().m_strName), QStringLiteral("Eve"));
    QCOMPARE(m_pModel->data(m_pModel->index(0, 1)).toString(), QStringLiteral("Eve"));
}

void tst_FaceLibMemberTable::hitTest_data()
{
    // A cell at (100, 40) of 150 x 40: L 100, R 249, T 40, B 79; the edit
    // icon starts at x 149, the delete icon ends at x 200, y from 48 to 72.
    QTest::addColumn<QPoint>("point");
    // Both edges are outside on either axis. With this cell edit answers for x 150 to 172, delete
    // for x 177 to 199, and both for y 49 to 70.
    QTest::addColumn<int>("hit");
    const int none = FaceLibMemberViewEx::HOVER_NONE, edit = FaceLibMemberViewEx::HOVER_EDIT,
              del = FaceLibMemberViewEx::HOVER_DEL;
    QTest::newRow("first pixel column of edit") << QPoint(149, 60) << none;
    QTest::newRow("just inside edit") << QPoint(150, 60) << edit;
    QTest::newRow("last inside edit") << QPoint(172, 60) << edit;
    QTest::newRow("edit's right edge") << QPoint(173, 60) << none;
    QTest::newRow("gap") << QPoint(175, 60) << none;
    QTest::newRow("delete's left edge") << QPoint(176, 60) << none;
    QTest::newRow("inside delete") << QPoint(177, 60) << del;
    QTest::newRow("last inside delete") << QPoint(199, 60) << del;
    QTest::newRow("delete's right edge") << QPoint(200, 60) << none;
    QTest::newRow("top edge") << QPoint(160, 48) << none;
    QTest::newRow("just below the top") << QPoint(160, 49) << edit;
    QTest::newRow("bottom edge") << QPoint(160, 71) << none;
    QTest::newRow("just above the bottom") << QPoint(160, 70) << edit;
    QTest::newRow("outside the cell") << QPoint(20, 60) << none;
}

// HitIcon() needs just the cell's rectangle and a point, so the bounds can be tested without
// showing or painting a view.
void tst_FaceLibMemberTable::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    QCOMPARE(FaceLibMemberViewEx::HitIcon(QRect(100, 40, 150, 40), point), hit);
}

// Two icons of 24 x 24 stand 3 pixels apart, with a margin of 49 on either side: edit starts at
// 100 + 49 = 149, delete at 249 - 49 - 24 = 176. The top is 40 + (40 - 24) / 2 = 48.
void tst_FaceLibMemberTable::iconRects()
{
    const QRect rc(100, 40, 150, 40);
    QCOMPARE(FaceLibMemberViewEx::EditIconRect(rc), QRect(149, 48, 24, 24));
    QCOMPARE(FaceLibMemberViewEx::DelIconRect(rc), QRect(176, 48, 24, 24));
    // Odd sizes: halves round toward zero.
    const QRect odd(0, 0, 151, 41);
    QCOMPARE(FaceLibMemberViewEx::EditIconRect(odd).left(), 49);
    // The right edge of a QRect is left + width - 1, here 150, so delete starts at 77. For the
    // top, (41 - 24) / 2 = 8.5 becomes 8.
    QCOMPARE(FaceLibMemberViewEx::DelIconRect(odd).left(), 150 - 49 - 24);
    QCOMPARE(FaceLibMemberViewEx::EditIconRect(odd).top(), 8);
}

// Five members and 41 more make 46 rows, so the last row is 45; after one removal it is 44. Both
// lie past row 32.
void tst_FaceLibMemberTable::storesFollowTheRowCount()
{
    for (int i = 0; i < 41; ++i)
        m_lstMembers.append(member(100 + i, "Extra"));
    m_pModel->Refresh();
    // Valid when taken, stale after the removal and Refresh() below. It stands for a late call
    // about a row that is gone.
    const QModelIndex gone = m_pModel->index(45, 10);
    m_lstMembers.removeLast();
    m_pModel->Refresh();
    QCOMPARE(m_pModel->rowCount(), 45);
    const QRect rc(10, 1600, 150, 40);
    m_pView->SetOperationRect(m_pModel->index(44, 10), rc);
    QCOMPARE(m_pView->OperationRect(44), rc);
    // Rows the model has not: nothing stored, nothing answered.
    m_pView->SetOperationRect(gone, rc);
    QCOMPARE(m_pView->OperationRect(45), QRect());
    QCOMPARE(m_pView->OperationRect(-1), QRect());
    QCOMPARE(m_pView->HoverState(1000), int(FaceLibMemberViewEx::HOVER_NONE));
}

void tst_FaceLibMemberTable::clickOnIcons()
{
    m_pView->show();
    // The operation rectangles are stored while painting, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_pView));
    m_pView->setColumnWidth(10, 150);
    const QRect rcCell = m_pView->visualRect(m_pModel->index(3, 10));
    QVERIFY(rcCell.isValid());
    // The new column width takes effect with a later repaint, so this polls with the event loop
    // running. The clicks below must wait for it, as they are matched against the stored
    // rectangle.
    QTRY_COMPARE(m_pView->OperationRect(3), rcCell); // stored by the paint
    QSignalSpy editSpy(m_pView, &FaceLibMemberViewEx::signalEdit);
    QSignalSpy delSpy(m_pView, &FaceLibMemberViewEx::signalDel);
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {},
                      FaceLibMemberViewEx::EditIconRect(rcCell).center());
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {},
                      FaceLibMemberViewEx::DelIconRect(rcCell).center());
    // Two pixels in from the left is inside the cell but well within the 49-pixel margin, so
    // neither signal may follow.
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {}, QPoint(rcCell.left() + 2, rcCell.center().y()));
    QCOMPARE(editSpy.count(), 1);
    QCOMPARE(editSpy.at(0).at(0).toInt(), 3);
    QCOMPARE(delSpy.count(), 1);
    QCOMPARE(delSpy.at(0).at(0).toInt(), 3);
    // Below the last row: no index, the current index goes, nothing emitted.
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {}, QPoint(rcCell.center().x(), 390));
    // Still the two signals from the icon clicks: neither the click in the margin nor the one
    // below the rows added another.
    QCOMPARE(editSpy.count() + delSpy.count(), 2);
    QVERIFY(!m_pView->currentIndex().isValid());
}

// As the class with Q_OBJECT is defined in this .cpp, the moc output has to be included after it.
QTEST_MAIN(tst_FaceLibMemberTable)
#include "tst_face_libmembertable.moc"
