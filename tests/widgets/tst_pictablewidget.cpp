/*
 * Checks the picture table with fake tiles set as cell widgets: checking tiles and reading their
 * ids, reporting clicks and moving the selection frame. The table sees a tile only through the
 * PicTableTile interface, so no real pictures are needed. A test starts with an empty table of 2
 * rows and 3 columns, fills some cells with Put() and leaves the rest empty. The table is never
 * shown; clicks are imitated by emitting its cellClicked signal.
 */
#include "widgets/pictures/pictablewidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A tile with or without a check box that records its selection frame.
class FakeTile : public PicTableTile
{
public:
    FakeTile(COMMON_ID id, bool bCheckable) : m_id(id), m_bCheckable(bCheckable) {}
    COMMON_ID GetId() const override { return m_id; }
    bool IsChecked() const override { return m_bCheckable && m_bChecked; }
    void SetChecked(bool bChecked) override
    {
        // A tile without a check box ignores the request, so IsChecked() stays false for it
        // whatever it is told.
        if (m_bCheckable)
            m_bChecked = bChecked;
    }
    void SetSelected(bool bSelected) override { m_bSelected = bSelected; }
    bool m_bSelected = false;

private:
    COMMON_ID m_id;
    bool m_bCheckable;
    bool m_bChecked = false;
};

// 4294967297, an id that needs more than 32 bits. Cut down to 32 bits it would become 1, so a lost
// upper half shows up as a wrong id.
const COMMON_ID kBig = (Q_INT64_C(1) << 32) + 1;

} // namespace

class tst_PicTableWidget : public QObject
{
    Q_OBJECT

private slots:
    // Lets signal arguments of this type be recorded by QSignalSpy and read back as COMMON_ID.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init();
    void cleanup();

    void checkAllAndRead();
    void getCheckedIdsAppends();
    void setCheckedIdsEmptyKeepsState();
    void isAllChecked_data();
    void isAllChecked();
    void clickReportsFullId();
    void clickOnEmptyCellEmitsNothing();
    void currentCellMovesTheFrame();
    void setCurrentIdLastRowWins();

private:
    FakeTile* Put(int nRow, int nColumn, COMMON_ID id, bool bCheckable = true);
    PicTableWidget* m_pTable = nullptr;
};

void tst_PicTableWidget::init()
{
    m_pTable = new PicTableWidget;
    m_pTable->setRowCount(2);
    m_pTable->setColumnCount(3);
    m_pTable->resize(600, 400);
}

void tst_PicTableWidget::cleanup()
{
    // The tiles go with the table, which owns its cell widgets.
    delete m_pTable;
    m_pTable = nullptr;
}

FakeTile* tst_PicTableWidget::Put(int nRow, int nColumn, COMMON_ID id, bool bCheckable)
{
    auto* pTile = new FakeTile(id, bCheckable);
    // The table takes ownership of the tile; the returned pointer is for looking at it and is good
    // until cleanup().
    m_pTable->setCellWidget(nRow, nColumn, pTile);
    return pTile;
}

void tst_PicTableWidget::checkAllAndRead()
{
    Put(0, 0, 1);
    Put(0, 2, kBig);
    Put(1, 0, 3);
    // This widget and the empty cells have to be passed over by all three calls tested below.
    m_pTable->setCellWidget(1, 1, new QWidget); // not a tile
    m_pTable->CheckAll(true);
    QList<COMMON_ID> ids;
    m_pTable->GetCheckedIds(ids);
    // The order is row by row, left to right. Reading column by column would give 1, 3, kBig
    // instead.
    QCOMPARE(ids, (QList<COMMON_ID>{1, kBig, 3}));
    QVERIFY(m_pTable->IsAllChecked());
    m_pTable->CheckAll(false);
    // GetCheckedIds adds to the list it is given, so the old ids must be cleared first.
    ids.clear();
    m_pTable->GetCheckedIds(ids);
    QVERIFY(ids.isEmpty());
}

void tst_PicTableWidget::getCheckedIdsAppends()
{
    Put(0, 0, 7)->SetChecked(true);
    QList<COMMON_ID> ids{99};
    m_pTable->GetCheckedIds(ids);
    QCOMPARE(ids, (QList<COMMON_ID>{99, 7}));
}

void tst_PicTableWidget::setCheckedIdsEmptyKeepsState()
{
    FakeTile* a = Put(0, 0, 1);
    FakeTile* b = Put(0, 1, kBig);
    a->SetChecked(true);
    m_pTable->SetCheckedIds({});
    QVERIFY(a->IsChecked());
    // The call only adds checks: the first tile is not in the list and keeps its own.
    m_pTable->SetCheckedIds({kBig});
    QVERIFY(a->IsChecked());
    QVERIFY(b->IsChecked());
}

void tst_PicTableWidget::isAllChecked_data()
{
    QTest::addColumn<int>("nTiles");
    QTest::addColumn<bool>("bWithPlainTile");
    QTest::addColumn<bool>("bExpected");
    // With no tile to contradict it, the answer is true.
    QTest::newRow("no tiles") << 0 << false << true;
    QTest::newRow("checked tiles") << 3 << false << true;
    // Two checked tiles and one that cannot be checked: that one counts as unchecked and makes the
    // result false.
    QTest::newRow("a tile without check box") << 2 << true << false;
}

void tst_PicTableWidget::isAllChecked()
{
    QFETCH(int, nTiles);
    QFETCH(bool, bWithPlainTile);
    QFETCH(bool, bExpected);
    // The tiles fill row 0 from the left, so nTiles may not exceed the 3 columns. The plain tile
    // goes to row 1 and replaces none of them.
    for (int i = 0; i < nTiles; ++i)
        Put(0, i, i + 1)->SetChecked(true);
    if (bWithPlainTile)
        Put(1, 0, 50, false)->SetChecked(true);
    QCOMPARE(m_pTable->IsAllChecked(), bExpected);
}

void tst_PicTableWidget::clickReportsFullId()
{
    Put(1, 2, kBig);
    QSignalSpy spy(m_pTable, &PicTableWidget::picClicked);
    emit m_pTable->cellClicked(1, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<COMMON_ID>(), kBig);
}

void tst_PicTableWidget::clickOnEmptyCellEmitsNothing()
{
    Put(0, 0, 1);
    QSignalSpy spy(m_pTable, &PicTableWidget::picClicked);
    // The cell has no widget, and the tile elsewhere in the table must not be reported for it.
    emit m_pTable->cellClicked(1, 1);
    QCOMPARE(spy.count(), 0);
}

void tst_PicTableWidget::currentCellMovesTheFrame()
{
    FakeTile* a = Put(0, 0, 1);
    FakeTile* b = Put(1, 0, 2);
    m_pTable->setCurrentCell(0, 1); // an empty cell: nothing framed
    QVERIFY(!a->m_bSelected && !b->m_bSelected);
    m_pTable->setCurrentCell(0, 0);
    QVERIFY(a->m_bSelected);
    // The old tile must lose its frame in the same step in which the new one gains it.
    m_pTable->setCurrentCell(1, 0);
    QVERIFY(!a->m_bSelected);
    QVERIFY(b->m_bSelected);
}

void tst_PicTableWidget::setCurrentIdLastRowWins()
{
    Put(0, 1, kBig);
    Put(1, 2, kBig);
    // The same id sits in rows 0 and 1, and the later row becomes current. The current column is 0
    // although the tile is in column 2: only the row follows the id.
    m_pTable->SetCurrentId(kBig);
    QCOMPARE(m_pTable->currentRow(), 1);
    QCOMPARE(m_pTable->currentColumn(), 0);
}

QTEST_MAIN(tst_PicTableWidget)
#include "tst_pictablewidget.moc"
