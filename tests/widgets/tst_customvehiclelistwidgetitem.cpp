// The vehicle strip item: its own copy of the record, and the order by
// snapshot time then id (never by its text).
#include "widgets/tables/customvehiclelistwidgetitem.h"

#include <QListWidget>
#include <QtTest>

class tst_CustomVehicleListWidgetItem : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void keepsItsOwnCopy();
    void sortedListNewestFirst();
};

namespace {

// Sets the two fields the order depends on; the others keep the values a new record has.
CVehicleRecordLogInfo rec(qint64 id, N_TIME_T t)
{
    CVehicleRecordLogInfo r;
    r.lRecordId = id;
    r.nSnapTime = t;
    return r;
}

// 4294967297, one past the 32-bit range: cut to 32 bits it would read as 1 and collide with the
// small ids used below.
const qint64 kBig = (qint64(1) << 32) + 1;

} // namespace

void tst_CustomVehicleListWidgetItem::order_data()
{
    QTest::addColumn<qint64>("timeA");
    QTest::addColumn<qint64>("idA");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<qint64>("timeB");
    QTest::addColumn<qint64>("idB");
    QTest::addColumn<QString>("textB");
    QTest::addColumn<bool>("less");
    // Ids and texts point the other way in the first two rows, so a comparison that looked at
    // either before the time would give the wrong answer.
    QTest::newRow("earlier time") << qint64(100) << kBig << "b" << qint64(200) << qint64(1) << "a" << true;
    QTest::newRow("later time") << qint64(300) << qint64(1) << "a" << qint64(200) << kBig << "b" << false;
    QTest::newRow("same time, smaller id") << qint64(5) << kBig << "z" << qint64(5) << kBig + 1 << "a" << true;
    // Equal records must not be less than each other, as sorting needs a strict order; the
    // differing texts must not break the tie.
    QTest::newRow("same time, same id") << qint64(5) << kBig << "a" << qint64(5) << kBig << "b" << false;
    // Texts that do not sort as the times do (a local format, or a year of
    // more digits): the time decides.
    QTest::newRow("text misleads") << qint64(4102444800) << qint64(1) << "01/01/2100" << qint64(4070908800)
                                   << qint64(2) << "12/31/2098" << false;
    QTest::newRow("64-bit times") << (qint64(1) << 33) << qint64(1) << "" << (qint64(1) << 33) + 1 << qint64(1)
                                  << "" << true;
}

// The items have no list, so the comparison is tested on its own, apart from any sorting by a
// widget. The id is also read back through Qt::UserRole in full 64 bits.
void tst_CustomVehicleListWidgetItem::order()
{
    QFETCH(qint64, timeA);
    QFETCH(qint64, idA);
    QFETCH(QString, textA);
    QFETCH(qint64, timeB);
    QFETCH(qint64, idB);
    QFETCH(QString, textB);
    QFETCH(bool, less);
    const CVehicleRecordLogInfo a = rec(idA, timeA);
    const CVehicleRecordLogInfo b = rec(idB, timeB);
    CustomVehicleListWidgetItem itemA(nullptr, &a);
    CustomVehicleListWidgetItem itemB(nullptr, &b);
    itemA.setText(textA);
    itemB.setText(textB);
    QCOMPARE(itemA < itemB, less);
    QCOMPARE(itemA.data(Qt::UserRole).toLongLong(), idA);
}

void tst_CustomVehicleListWidgetItem::keepsItsOwnCopy()
{
    // The count is shared by the whole class, so later checks are made relative to this starting
    // value.
    const int nBefore = CustomVehicleListWidgetItem::LiveCount();
    QListWidget list;
    {
        CVehicleRecordLogInfo r = rec(kBig, 10);
        r.baSmallPicData = QByteArray("plate");
        auto* pItem = new CustomVehicleListWidgetItem(&list, &r);
        // Changes the source after the item was built; the item must still hold the old bytes, and
        // it is used after the source record has gone out of scope.
        r.baSmallPicData = QByteArray("changed");
        QCOMPARE(pItem->m_oRecord.baSmallPicData, QByteArray("plate"));
        QCOMPARE(list.count(), 1);
    }
    // A null record is allowed and gives an item with id 0.
    CustomVehicleListWidgetItem empty(nullptr, nullptr);
    QCOMPARE(empty.m_oRecord.lRecordId, qint64(0));
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nBefore + 2);
    // The list deletes the item it owns, while the one on the stack lives on, so the count falls
    // from two above the start to one.
    list.clear();
    QCOMPARE(CustomVehicleListWidgetItem::LiveCount(), nBefore + 1);
}

// The two items with time 50 come first, the larger id ahead: kBig + 2, then kBig. After them come
// time 30 (kBig + 3) and time 10 (kBig + 1).
void tst_CustomVehicleListWidgetItem::sortedListNewestFirst()
{
    QListWidget list;
    const qint64 times[] = {50, 10, 50, 30};
    for (int i = 0; i < 4; ++i) {
        const CVehicleRecordLogInfo r = rec(kBig + i, times[i]);
        // The list passed to the constructor takes the item in and owns it, so the pointer need
        // not be kept.
        new CustomVehicleListWidgetItem(&list, &r);
    }
    // Descending order turns the item's own less-than around, which puts the newest snapshot at
    // the top.
    list.sortItems(Qt::DescendingOrder);
    QList<qint64> ids;
    for (int i = 0; i < list.count(); ++i)
        ids << list.item(i)->data(Qt::UserRole).toLongLong();
    QCOMPARE(ids, (QList<qint64>{kBig + 2, kBig, kBig + 3, kBig + 1}));
}

QTEST_MAIN(tst_CustomVehicleListWidgetItem)
#include "tst_customvehiclelistwidgetitem.moc"
