// The plate number entry: provinces from the service, the plate read back,
// its limits, SetPlateNo and SetEditable.

#include "recognition/common/vehicle_plate.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

class tst_VehiclePlate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { m_fixture.Stop(); }

    void provinces()
    {
        VehiclePlate plate;
        QCOMPARE(plate.Combo()->count(), 31);
        QCOMPARE(plate.Combo()->itemText(0), QStringLiteral("京"));
        QCOMPARE(plate.Combo()->itemText(30), QStringLiteral("新"));
        plate.InitPlate(true);
        QCOMPARE(plate.Combo()->count(), 32);
        QCOMPARE(plate.Combo()->itemText(0), QStringLiteral("All"));
        QCOMPARE(plate.Combo()->currentIndex(), 0);
        QVERIFY(plate.Combo()->isVisibleTo(&plate));
    }

    // A search field says that it matches any part of the plate; an input
    // field of a member says nothing of the kind.
    void searchSaysAnyPart()
    {
        VehiclePlate w;
        QVERIFY(w.Edit()->placeholderText().isEmpty());
        w.InitPlate(true);
        QCOMPARE(w.Edit()->placeholderText(), QStringLiteral("Any part of the plate"));
        QVERIFY(w.Edit()->toolTip().contains(QStringLiteral("contains")));
        w.InitPlate(false);
        QVERIFY(w.Edit()->placeholderText().isEmpty());
        QVERIFY(w.Edit()->toolTip().isEmpty());
    }

    void plateNo_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plate");
        QTest::newRow("all, lower case") << true << 0 << "ab123" << "AB123";
        QTest::newRow("province, lower case") << true << 1 << "a12345" << "京A12345";
        QTest::newRow("third province") << false << 2 << "B1" << "冀B1";
        QTest::newRow("first province without all") << false << 0 << "x" << "京X";
        QTest::newRow("only a province") << true << 1 << "" << "京";
    }
    void plateNo()
    {
        QFETCH(bool, showAll);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, plate);
        VehiclePlate w;
        w.InitPlate(showAll);
        w.Combo()->setCurrentIndex(index);
        QTest::keyClicks(w.Edit(), typed);
        std::string got = "unchanged";
        w.GetPlateNo(got);
        QCOMPARE(QString::fromStdString(got), plate);
        QCOMPARE(w.IsEmpty(), typed.isEmpty());
    }

    void limits()
    {
        VehiclePlate w;
        w.InitPlate(true);
        QCOMPARE(w.Edit()->maxLength(), 7);
        w.Combo()->setCurrentIndex(3);
        QCOMPARE(w.Edit()->maxLength(), 6);
        w.Combo()->setCurrentIndex(0);
        QCOMPARE(w.Edit()->maxLength(), 7);
        QTest::keyClicks(w.Edit(), "ab-12");
        QCOMPARE(w.Edit()->text(), QStringLiteral("ab12"));
    }

    void emptyComboLeavesPlate()
    {
        svc_test::FailOperation("VehicleGetPlateProvince", 5, 1);
        VehiclePlate w;
        QCOMPARE(w.Combo()->count(), 0);
        QTest::keyClicks(w.Edit(), "A1");
        std::string got = "kept";
        w.GetPlateNo(got);
        QCOMPARE(got, std::string("kept"));
    }

    void setPlateNo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("edit");
        QTest::newRow("first province") << "京A12345" << 1 << "A12345";
        QTest::newRow("other province, cut to 6") << "沪B123456" << 9 << "B12345";
        QTest::newRow("unknown prefix") << "XA1234" << 0 << "A1234";
    }
    void setPlateNo()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(QString, edit);
        VehiclePlate w;
        w.InitPlate(true);
        w.SetPlateNo(stored.toStdString());
        QCOMPARE(w.Combo()->currentIndex(), index);
        QCOMPARE(w.Edit()->text(), edit);
    }

    void clear()
    {
        VehiclePlate w;
        w.InitPlate(true);
        w.SetPlateNo("京A1");
        w.Clear();
        QCOMPARE(w.Combo()->currentIndex(), 0);
        QVERIFY(w.IsEmpty());
    }

    void editable()
    {
        VehiclePlate w;
        w.SetEditable(false);
        QVERIFY(!w.Combo()->isEnabled());
        QVERIFY(w.Edit()->isReadOnly());
        w.SetEditable(true);
        QVERIFY(w.Combo()->isEnabled());
        QVERIFY(!w.Edit()->isReadOnly());
    }

private:
    demo_service::Fixture m_fixture;
};

QTEST_MAIN(tst_VehiclePlate)
#include "tst_vehicle_plate.moc"
