// The live snapshot item: its key for each kind, 64-bit and negative ids,
// and the split back, which refuses keys that do not parse.

#include "mixed/mix_snapitem.h"

#include <QtTest>

class tst_MixSnapItem : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void split_data();
    void split();
};

void tst_MixSnapItem::keys_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("person 4711") << 0 << qint64(4711) << "4711$0";
    QTest::newRow("face beyond 32 bits") << 1 << qint64(9000000000LL) << "9000000000$1";
    QTest::newRow("non-motor negative") << 2 << qint64(-7) << "-7$2";
    QTest::newRow("person near 2^63") << 0 << qint64(Q_INT64_C(9223372036854775807)) << "9223372036854775807$0";
}

void tst_MixSnapItem::keys()
{
    QFETCH(int, kind);
    QFETCH(qint64, id);
    QFETCH(QString, key);
    CStructFaceInfo face;
    face.id = id;
    CStructPersonInfo person;
    person.id = id;
    CStructNonMotorVehicleInfo nonMotor;
    nonMotor.id = id;
    const CMixSnapItem item = kind == 1 ? CMixSnapItem(face) : kind == 2 ? CMixSnapItem(nonMotor) : CMixSnapItem(person);
    QCOMPARE(item.nType, kind);
    QCOMPARE(item.strKey, key);
    QCOMPARE(item.Id(), id);
    // Only the record of its kind carries the id.
    QCOMPARE(item.oFaceInfo.id, kind == 1 ? id : 0);
    QCOMPARE(item.oNonMotorInfo.id, kind == 2 ? id : 0);
    QCOMPARE(item.oPersonInfo.id, kind == 0 ? id : 0);
}

void tst_MixSnapItem::split_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("kind");
    QTest::newRow("negative") << "-7$2" << true << qint64(-7) << 2;
    QTest::newRow("beyond 32 bits") << "9000000000$1" << true << qint64(9000000000LL) << 1;
    QTest::newRow("near 2^63") << "9223372036854775807$0" << true << qint64(Q_INT64_C(9223372036854775807)) << 0;
    QTest::newRow("empty") << "" << false << qint64(-1) << -1;
    QTest::newRow("no separator") << "4711" << false << qint64(-1) << -1;
    QTest::newRow("empty id") << "$0" << false << qint64(-1) << -1;
    QTest::newRow("empty kind") << "12$" << false << qint64(-1) << -1;
    QTest::newRow("letters") << "x$y" << false << qint64(-1) << -1;
    QTest::newRow("beyond 2^63") << "9223372036854775808$0" << false << qint64(-1) << -1;
}

void tst_MixSnapItem::split()
{
    QFETCH(QString, key);
    QFETCH(bool, ok);
    QFETCH(qint64, id);
    QFETCH(int, kind);
    qint64 lId = -1;
    int nType = -1;
    QCOMPARE(CMixSnapItem::SplitKey(key, lId, nType), ok);
    QCOMPARE(lId, id);
    QCOMPARE(nType, kind);
}

QTEST_GUILESS_MAIN(tst_MixSnapItem)
#include "tst_mix_snapitem.moc"
