// The disk distribution table: drags along the bar set the added amount of
// the row (never beyond the free amount), hovering changes nothing, and
// rows the lists do not cover or with unusable amounts are drawn and
// dragged over without harm.

#include "groups/devdisk_tableview.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The amounts follow the name as total, free, assigned. Nothing checks that they fit together, so
// guardedRows_data() can build impossible rows such as 150 free of 100.
CDiskDistributeBean Disk(const char* name, int total, int remain, int assigned)
{
    CDiskDistributeBean d;
    d.strName = name;
    d.nTotal = total;
    d.nRemain = remain;
    d.nAssigned = assigned;
    return d;
}

} // namespace

// QFETCH and addColumn need the bean as a metatype before they can carry a QList of it. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CDiskDistributeBean)

class tst_DevDiskTableView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dragSetsAmount_data();
    void dragSetsAmount();
    void hoverChangesNothing();
    void columnTwoShowsSum();
    void guardedRows_data();
    void guardedRows();

private:
    void Move(int x, int row, Qt::MouseButtons buttons);
    QImage Paint();

    std::unique_ptr<QStandardItemModel> m_pModel;
    std::unique_ptr<DevDiskTableView> m_pView;
    // The view gets the addresses of both lists in init() and writes dragged amounts through them.
    // The tests therefore change the lists in place, and the lists must outlive the view.
    QList<CDiskDistributeBean> m_lstDisk;
    QList<uint> m_lstAdd;
};

void tst_DevDiskTableView::init()
{
    m_pModel.reset(new QStandardItemModel(2, 3));
    m_pView.reset(new DevDiskTableView);
    m_pView->setModel(m_pModel.get());
    m_pView->resize(460, 200);
    m_pView->setColumnWidth(0, 100);
    m_pView->setColumnWidth(1, 201);
    m_pView->setColumnWidth(2, 100);
    for (int r = 0; r < 2; ++r)
        m_pView->setRowHeight(r, 60);
    // Row 0 has 400 of 1000 free and can take an amount. Row 1 is full, so a drag there must leave
    // it at 0.
    m_lstDisk = {Disk("Disk 1", 1000, 400, 100), Disk("Disk 2", 500, 0, 500)};
    m_lstAdd = {0, 0};
    m_pView->SetDiskData(&m_lstDisk, &m_lstAdd);
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
}

void tst_DevDiskTableView::cleanup()
{
    // The view goes first because it still refers to the model.
    m_pView.reset();
    m_pModel.reset();
}

void tst_DevDiskTableView::Move(int x, int row, Qt::MouseButtons buttons)
{
    // Half of the 60 pixel row height, so the move lands in the middle of the row.
    const QPoint pt(x, m_pView->rowViewportPosition(row) + 30);
    // A move has no causing button, hence Qt::NoButton. The held buttons in the next argument are
    // what tell a drag from a hover.
    QMouseEvent oEvent(QEvent::MouseMove, pt, m_pView->viewport()->mapToGlobal(pt), Qt::NoButton, buttons,
                       Qt::NoModifier);
    // sendEvent() delivers at once, so the lists and the spy can be checked as soon as Move()
    // returns.
    QApplication::sendEvent(m_pView->viewport(), &oEvent);
}

QImage tst_DevDiskTableView::Paint()
{
    return m_pView->grab().toImage();
}

void tst_DevDiskTableView::dragSetsAmount_data()
{
    // Column 1 from x 100 to 300 (width 201: c1 = 200); row 0 starts its
    // added segment at 200 * 600 / 1000 = 120, at x 220.
    QTest::addColumn<int>("x");
    QTest::addColumn<uint>("amount");
    QTest::addColumn<int>("emitted");
    QTest::newRow("at the start") << 220 << 0u << 0;
    // The free 400 spans x 220 to 300, so 40 of those 80 pixels give 200. The right edge gives the
    // whole 400.
    QTest::newRow("half way to the end") << 260 << 200u << 1;
    QTest::newRow("the right edge") << 300 << 400u << 1;
    QTest::newRow("in column 2") << 350 << 0u << 0;
    QTest::newRow("left of the start") << 150 << 0u << 0;
}

void tst_DevDiskTableView::dragSetsAmount()
{
    QFETCH(int, x);
    QFETCH(uint, amount);
    QFETCH(int, emitted);
    QSignalSpy oSpy(m_pView.get(), &DevDiskTableView::data_changed);
    Move(x, 0, Qt::LeftButton);
    QCOMPARE(m_lstAdd.at(0), amount);
    QCOMPARE(oSpy.count(), emitted);
    // Without an emission the spy is empty and first() must not be called.
    if (emitted)
        QCOMPARE(oSpy.first().first().value<QModelIndex>().row(), 0);
    QVERIFY(m_lstAdd.at(0) <= uint(m_lstDisk.at(0).nRemain));
}

void tst_DevDiskTableView::hoverChangesNothing()
{
    QSignalSpy oSpy(m_pView.get(), &DevDiskTableView::data_changed);
    // With the left button held, x 290 would mean 70 * 400 / 80 = 350, so the 0 below is due to
    // the missing button alone.
    Move(290, 0, Qt::NoButton);
    QCOMPARE(m_lstAdd.at(0), 0u);
    QCOMPARE(oSpy.count(), 0);
    // Nothing free: no position gives the full row an amount.
    for (int x = 100; x <= 300; x += 20)
        Move(x, 1, Qt::LeftButton);
    QCOMPARE(m_lstAdd.at(1), 0u);
    QCOMPARE(oSpy.count(), 0);
}

void tst_DevDiskTableView::columnTwoShowsSum()
{
    // On the 200 pixel bar the added segment starts at 200 * 40 / 100 = 80, at x 180, and 25 of
    // 100 makes it 50 pixels wide.
    m_lstDisk[0] = Disk("Disk 1", 100, 60, 40);
    m_lstAdd[0] = 25;
    const QImage oWith = Paint();
    m_lstAdd[0] = 0;
    const QImage oWithout = Paint();
    // The green segment shows only with an amount.
    bool bGreen = false;
    // The grabbed image includes the horizontal header, while rowViewportPosition() counts from
    // below it.
    const int y = m_pView->rowViewportPosition(0) + 30 + m_pView->horizontalHeader()->height();
    for (int x = 100; x < 300 && !bGreen; ++x)
        bGreen = oWith.pixelColor(x, y) == QColor(0, 255, 0);
    QVERIFY(bGreen);
    for (int x = 100; x < 300; ++x)
        QVERIFY(oWithout.pixelColor(x, y) != QColor(0, 255, 0));
}

void tst_DevDiskTableView::guardedRows_data()
{
    QTest::addColumn<QList<CDiskDistributeBean>>("disks");
    QTest::addColumn<QList<uint>>("added");
    QTest::newRow("no rows in the lists") << QList<CDiskDistributeBean>{} << QList<uint>{};
    QTest::newRow("no added amounts") << QList<CDiskDistributeBean>{Disk("A", 100, 50, 0), Disk("B", 100, 50, 0)}
                                      << QList<uint>{};
    QTest::newRow("disk list shorter than the model") << QList<CDiskDistributeBean>{} << QList<uint>{0, 0};
    // A total of 0 leaves no scale to divide by. The 7 already added to the second row must
    // survive the drags.
    QTest::newRow("a total of 0") << QList<CDiskDistributeBean>{Disk("A", 0, 0, 0), Disk("B", 0, 10, 0)}
                                  << QList<uint>{0, 7};
    // 150 free of 100 would put the start of the added segment at -50, and -5 free would put it at
    // 105, past the end.
    QTest::newRow("more free than the total")
        << QList<CDiskDistributeBean>{Disk("A", 100, 150, 0), Disk("B", 100, -5, 0)} << QList<uint>{0, 0};
}

void tst_DevDiskTableView::guardedRows()
{
    QFETCH(QList<CDiskDistributeBean>, disks);
    QFETCH(QList<uint>, added);
    // Assigning keeps the list objects at the addresses the view holds, so SetDiskData() need not
    // be called again.
    m_lstDisk = disks;
    m_lstAdd = added;
    const QList<uint> before = m_lstAdd;
    QSignalSpy oSpy(m_pView.get(), &DevDiskTableView::data_changed);
    Paint();
    for (int row = 0; row < 2; ++row) {
        // Nine positions from 100 to 300, both edges of the bar included.
        for (int x = 100; x <= 300; x += 25)
            Move(x, row, Qt::LeftButton);
    }
    QCOMPARE(m_lstAdd, before);
    QCOMPARE(oSpy.count(), 0);
    // Before any lists at all.
    DevDiskTableView oBare;
    oBare.setModel(m_pModel.get());
    oBare.resize(300, 200);
    oBare.grab();
}

QTEST_MAIN(tst_DevDiskTableView)
#include "tst_devdisk_tableview.moc"
