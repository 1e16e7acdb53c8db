// The mixed-traffic generator describes what a camera could see: clothes
// in cloth colours, plates in plate colours, cars in paint colours and the
// kinds of street traffic; about 2 % of the codes lie outside their tables
// on purpose ("Unknown" in the pages).

#include "svc/mixed/mixedgen.h"

#include <QSet>
#include <QtTest>

class tst_MixedGen : public QObject
{
    Q_OBJECT
private slots:
    void codesAUserWouldBelieve()
    {
        // Cloth: never "Transparent", "No Color" or the plate greens.
        const QSet<int> noCloth{13, 17, 18, 19};
        // Plates: blue, yellow, the greens, white, black.
        const QSet<int> plates{4, 5, 8, 17, 18, 1, 0};
        // Paint: never "Transparent", "No Color", pink, purple or cyan.
        const QSet<int> noPaint{9, 10, 11, 12, 15, 16, 17, 18};
        int persons = 0, vehicles = 0, outside = 0, motorcycles = 0;
        QSet<int> types;
        for (quint64 seed = 1; seed <= 3000; ++seed) {
            const MixedGen::Batch b = MixedGen::Make(seed, false);
            for (const CStructPersonInfo& p : b.data.persons) {
                ++persons;
                QVERIFY2(!noCloth.contains(p.upperColor) && !noCloth.contains(p.lowerColor),
                         qPrintable(QStringLiteral("%1 %2").arg(p.upperColor).arg(p.lowerColor)));
            }
            for (const CStructVehicleInfo& v : b.data.vehicles) {
                ++vehicles;
                const bool inTable = v.plateColor >= 0 && v.plateColor < MixedGen::kPlateColors;
                outside += inTable ? 0 : 1;
                QVERIFY2(!inTable || plates.contains(v.plateColor), qPrintable(QString::number(v.plateColor)));
                QVERIFY2(!noPaint.contains(v.vehicleColor), qPrintable(QString::number(v.vehicleColor)));
                types.insert(v.vehicleType);
                motorcycles += v.vehicleType == 6 ? 1 : 0;
            }
        }
        QVERIFY(persons > 1000 && vehicles > 1000);
        QVERIFY(outside < vehicles / 20);
        QVERIFY(types.size() >= 12);
        QVERIFY(motorcycles > 0);
    }

    // A non-motor vehicle is seen with its rider: none comes without one
    // (a card of blank attributes).
    void ridersAlways()
    {
        int nonMotors = 0;
        for (quint64 seed = 1; seed <= 3000; ++seed) {
            const MixedGen::Batch b = MixedGen::Make(seed, false);
            for (const CStructNonMotorVehicleInfo& v : b.data.nonMotorVehicles) {
                ++nonMotors;
                QVERIFY(!v.riders.isEmpty());
            }
        }
        QVERIFY(nonMotors > 500);
    }
};

QTEST_APPLESS_MAIN(tst_MixedGen)
#include "tst_mixed_gen.moc"
