// The mixed-traffic generator describes what a camera could see: clothes
// in cloth colours, plates in plate colours, cars in paint colours and the
// kinds of street traffic; about 2 % of the codes lie outside their tables
// on purpose ("Unknown" in the pages).

#include "svc/mixed/carlogos.h"
#include "svc/mixed/mixedgen.h"
#include "tests/svc/mixed/mixed_figures.h"

#include <QSet>
#include <QtTest>

using namespace mixed_figures;

namespace {

// The bounding box of the red paint (code 3) in a vehicle picture.
QRect redBody(const QByteArray& picture)
{
    const QImage img = QImage::fromData(picture);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 140 && c.green() < 70 && c.blue() < 70)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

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

    // Every picture shows what its record's type says: a face, a standing
    // pedestrian for a person, the non-motor vehicle of its type with its
    // rider, the body of the vehicle type.
    void picturesShowTheirType()
    {
        int persons = 0, nonMotors = 0, vehicles = 0;
        QSet<QString> seen;
        for (quint64 seed = 1; seed <= 400; ++seed) {
            const MixedGen::Batch b = MixedGen::Make(seed, true);
            for (const CStructFaceInfo& f : b.data.faces)
                QVERIFY(f.facePicture.isEmpty() || FigureOf(f.facePicture) == QLatin1String("face"));
            for (const CStructPersonInfo& p : b.data.persons) {
                if (p.personPicture.isEmpty())
                    continue;
                ++persons;
                QCOMPARE(FigureOf(p.personPicture), QStringLiteral("pedestrian"));
            }
            for (const CStructNonMotorVehicleInfo& v : b.data.nonMotorVehicles) {
                if (v.nonMotorPicture.isEmpty())
                    continue;
                ++nonMotors;
                QCOMPARE(FigureOf(v.nonMotorPicture), NonMotorFigure(v.nonMotorType));
                seen << FigureOf(v.nonMotorPicture);
            }
            for (const CStructVehicleInfo& v : b.data.vehicles) {
                if (v.vehiclePicture.isEmpty())
                    continue;
                ++vehicles;
                QVERIFY2(FigureOf(v.vehiclePicture) == VehicleFigure(v.vehicleType),
                         qPrintable(QStringLiteral("type %1: %2").arg(v.vehicleType).arg(FigureOf(v.vehiclePicture))));
                seen << FigureOf(v.vehiclePicture);
            }
        }
        QVERIFY(persons > 100 && nonMotors > 100 && vehicles > 100);
        for (const char* figure : {"bicycle", "tricycle", "motorcycle", "scooter", "e-bike", "car", "bus", "truck"})
            QVERIFY2(seen.contains(QLatin1String(figure)), figure);
    }

    // A bus stands taller than wide, a car lies wider than tall, whatever
    // the proportions of the picture.
    void busesAndCarsInTheirProportions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("tall");
        QTest::newRow("Bus") << 1 << true;
        QTest::newRow("Large Bus") << 14 << true;
        QTest::newRow("Light Bus") << 22 << true;
        QTest::newRow("Sedan") << 9 << false;
        QTest::newRow("Medium car") << 13 << false;
        QTest::newRow("Three-box Sedan") << 21 << false;
    }
    void busesAndCarsInTheirProportions()
    {
        QFETCH(int, type);
        QFETCH(bool, tall);
        int drawn = 0;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            const QByteArray picture = MixedGen::VehiclePicture(type, 3, QStringLiteral("京A12345"), 1, seed * 977);
            if (picture.isEmpty())
                continue;
            ++drawn;
            const QRect body = redBody(picture);
            QVERIFY(!body.isEmpty());
            const QString size = QStringLiteral("%1 x %2").arg(body.width()).arg(body.height());
            if (tall)
                QVERIFY2(body.height() > body.width(), qPrintable(size));
            else
                QVERIFY2(body.width() > body.height() * 1.4, qPrintable(size));
        }
        QVERIFY(drawn > 30);
    }

    // No snapshot comes with an attribute its card would leave blank: a
    // non-motor vehicle carries its rider, a vehicle its plate and a make
    // with a name.
    void noBlankAttributes()
    {
        int vehicles = 0;
        for (quint64 seed = 1; seed <= 3000; ++seed) {
            const MixedGen::Batch b = MixedGen::Make(seed, false);
            for (const CStructNonMotorVehicleInfo& v : b.data.nonMotorVehicles)
                QVERIFY(!v.riders.isEmpty());
            for (const CStructVehicleInfo& v : b.data.vehicles) {
                ++vehicles;
                QVERIFY(!v.plateNo.isEmpty());
                QString name;
                QVERIFY2(CarLogos::Name(v.logoCode, name) == 0 && !name.isEmpty(), qPrintable(v.logoCode));
            }
        }
        QVERIFY(vehicles > 1000);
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

QTEST_GUILESS_MAIN(tst_MixedGen)
#include "tst_mixed_gen.moc"
