// The vehicle code texts and their inverse functions.

#include "vehicle/vehicle_form.h"

#include <QtTest>

// Checks the static code-to-text functions of VehicleForm and the inverse ones for plate colour,
// vehicle colour and plate type. Qt Test pairs a slot with the _data slot of its name and runs it
// once per row, so texts and codes hold just the lookup and compare while the rows hold the cases.
// A "table" column picks the function under test. The rows favour the ends of each code range,
// where a fallback text or code takes over.
class tst_VehicleTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        // Column names and types must match the QFETCH calls in texts(), which look the values up
        // by name at run time.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("plate colour 3") << "plateColor" << 3 << "Red";
        QTest::newRow("plate colour 18") << "plateColor" << 18 << "Gradated Green";
        // Codes on either side of 0 to 19 read as "Other", the same text as the real code 19.
        QTest::newRow("plate colour 19") << "plateColor" << 19 << "Other";
        QTest::newRow("plate colour 20") << "plateColor" << 20 << "Other";
        QTest::newRow("plate colour -1") << "plateColor" << -1 << "Other";
        QTest::newRow("vehicle colour 18") << "vehicleColor" << 18 << "Gradated Green";
        QTest::newRow("vehicle colour 0") << "vehicleColor" << 0 << "Black";
        QTest::newRow("plate type 0") << "plateType" << 0 << "Large Vehicle Plate";
        QTest::newRow("plate type 18") << "plateType" << 18 << "Border Crossing Vehicle (Hong Kong) Plate";
        QTest::newRow("plate type 22") << "plateType" << 22 << "Other";
        QTest::newRow("plate type 23") << "plateType" << 23 << "Other";
        QTest::newRow("vehicle type 27") << "vehicleType" << 27 << "Other";
        // 28 has a text of its own between two codes that read "Other", so one upper limit cannot
        // decide the fallback here.
        QTest::newRow("vehicle type 28") << "vehicleType" << 28 << "Unknown";
        QTest::newRow("vehicle type 29") << "vehicleType" << 29 << "Other";
        QTest::newRow("vehicle type 40") << "vehicleType" << 40 << "Other";
        QTest::newRow("vehicle type 10") << "vehicleType" << 10 << "SUV";
        QTest::newRow("reason 0") << "reason" << 0 << "All";
        QTest::newRow("reason 2") << "reason" << 2 << "Stolen Vehicle";
        QTest::newRow("reason 65535") << "reason" << 65535 << "Other";
        QTest::newRow("reason -3") << "reason" << -3 << "Other";
        QTest::newRow("alarm type 0") << "alarmType" << 0 << "Match Alarm";
        QTest::newRow("alarm type 1") << "alarmType" << 1 << "Not Match Alarm";
        // Unknown alarm types and speed units give an empty text, not "Other".
        QTest::newRow("alarm type 2") << "alarmType" << 2 << "";
        QTest::newRow("speed unit 0") << "speedUnit" << 0 << "km/h";
        QTest::newRow("speed unit 1") << "speedUnit" << 1 << "mph";
        QTest::newRow("speed unit 2") << "speedUnit" << 2 << "";
        QTest::newRow("speed unit 7") << "speedUnit" << 7 << "";
    }
    void texts()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(QString, text);
        QString got;
        // The last branch takes whatever name is left, so a misspelt table name in a row would be
        // tested as a speed unit.
        if (table == "plateColor")
            got = VehicleForm::PlateColorText(code);
        else if (table == "vehicleColor")
            got = VehicleForm::VehicleColorText(code);
        else if (table == "plateType")
            got = VehicleForm::PlateTypeText(code);
        else if (table == "vehicleType")
            got = VehicleForm::VehicleTypeText(code);
        else if (table == "reason")
            got = VehicleForm::MonitorReasonText(code);
        else if (table == "alarmType")
            got = VehicleForm::AlarmTypeText(code);
        else
            got = VehicleForm::SpeedUnitText(code);
        QCOMPARE(got, text);
    }

    void roundTrip()
    {
        // Stops at 19 because the trip back is not unique beyond it: 20 reads "Other", and "Other"
        // returns 19. Within the range two codes sharing a text would fail here.
        for (int code = 0; code <= 19; ++code) {
            QCOMPARE(VehicleForm::PlateColorCode(VehicleForm::PlateColorText(code)), code);
            QCOMPARE(VehicleForm::VehicleColorCode(VehicleForm::VehicleColorText(code)), code);
        }
        // Plate types run to 22, their code for "Other"; 23 would come back as 22.
        for (int code = 0; code <= 22; ++code)
            QCOMPARE(VehicleForm::PlateTypeCode(VehicleForm::PlateTypeText(code)), code);
    }

    void codes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("plate type Other") << "plateType" << "Other" << 22;
        // The inverse lookup is case-sensitive: "military plate" falls to 22, while "Military
        // Plate" in the next row finds 21.
        QTest::newRow("plate type, case differs") << "plateType" << "military plate" << 22;
        QTest::newRow("plate type Military") << "plateType" << "Military Plate" << 21;
        // The text is not trimmed, so one leading blank turns 3 into the fallback 19.
        QTest::newRow("colour with a blank") << "plateColor" << " Red" << 19;
        QTest::newRow("colour Red") << "plateColor" << "Red" << 3;
        QTest::newRow("vehicle colour gradated") << "vehicleColor" << "Gradated Green" << 18;
        QTest::newRow("vehicle colour empty") << "vehicleColor" << "" << 19;
    }
    void codes()
    {
        QFETCH(QString, table);
        QFETCH(QString, text);
        QFETCH(int, code);
        // As in texts(), the last choice takes the remaining table, here the vehicle colours.
        const int got = table == "plateType"   ? VehicleForm::PlateTypeCode(text)
                        : table == "plateColor" ? VehicleForm::PlateColorCode(text)
                                                : VehicleForm::VehicleColorCode(text);
        QCOMPARE(got, code);
    }
};

// A core application without a GUI is enough, since the tests call static functions and create no
// form.
QTEST_GUILESS_MAIN(tst_VehicleTexts)
#include "tst_vehicle_texts.moc"
