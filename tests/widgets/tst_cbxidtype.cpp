/*
 * Checks a combo box that maps identity document kinds to numeric codes. The codes have gaps (0,
 * 2, 3, 99), so the tests keep list index and code apart and look at what happens to a code that
 * is not in the list.
 */
#include "widgets/inputs/cbxidtype.h"

#include <QtTest>

class tst_CbxIdType : public QObject
{
    Q_OBJECT

private slots:
    void items();
    void setAndGet_data();
    void setAndGet();
    void unknownAfterKnownClearsSelection();
};

void tst_CbxIdType::items()
{
    CbxIdType combo;
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < combo.count(); ++i) {
        texts << combo.itemText(i);
        data << combo.itemData(i).toInt();
    }
    // The order counts as well as the content. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(texts, (QStringList{"ID Card", "Passport", "Driver's License", "Other"}));
    QCOMPARE(data, (QList<int>{0, 2, 3, 99}));
}

void tst_CbxIdType::setAndGet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");

    QTest::newRow("ID card") << 0 << 0 << "ID Card" << 0;
    QTest::newRow("passport") << 2 << 1 << "Passport" << 2;
    QTest::newRow("driver's licence") << 3 << 2 << "Driver's License" << 3;
    QTest::newRow("other") << 99 << 3 << "Other" << 99;
    // 1 falls in the gap between 0 and 2: the selection goes to -1 and the answer is 0.
    QTest::newRow("1: no such kind") << 1 << -1 << "" << 0;
    QTest::newRow("negative") << -1 << -1 << "" << 0;
    QTest::newRow("100") << 100 << -1 << "" << 0;
}

void tst_CbxIdType::setAndGet()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, answer);

    CbxIdType combo;
    // Starts on Passport, so an index of -1 afterwards proves that an unknown code cleared a
    // selection.
    combo.setCurrentIndex(1);
    combo.SetIdType(type);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), text);
    QCOMPARE(combo.GetIdType(), answer);
}

void tst_CbxIdType::unknownAfterKnownClearsSelection()
{
    CbxIdType combo;
    combo.SetIdType(99);
    QCOMPARE(combo.GetIdType(), 99);
    combo.SetIdType(1);
    QCOMPARE(combo.currentIndex(), -1);
    // 0 is also the code of ID Card, so only the index tells no selection from that entry.
    QCOMPARE(combo.GetIdType(), 0);
    combo.SetIdType(2);
    QCOMPARE(combo.GetIdType(), 2);
}

QTEST_MAIN(tst_CbxIdType)
#include "tst_cbxidtype.moc"
