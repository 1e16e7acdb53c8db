/*
 * Makes number plates from a random source and derives a vehicle from a plate's text, by hashing
 * that text into the seed of a second random source. Nothing about a plate is stored: the same
 * text gives the same seed, the same draws and so the same vehicle.
 */
#include "svc/vehicle/demo_plates.h"

#include "svc/face/face_rng.h"
#include "svc/vehicle/vehiclestore.h"

#include <vector>

namespace DemoPlates {

const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
const char kSerial[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

QString Plate(CFaceRng& rng)
{
    static const std::vector<std::string> provinces(CVehicleStore::Provinces().begin(),
                                                    CVehicleStore::Provinces().end());
    QString p = QString::fromStdString(provinces[size_t(rng.Pick(int(provinces.size())))]);
    p += QLatin1Char(kLetters[rng.Pick(int(sizeof(kLetters) - 1))]);
    for (int i = 0; i < 5; ++i)
        p += QLatin1Char(kSerial[rng.Pick(int(sizeof(kSerial) - 1))]);
    return p;
}

quint64 Seed(const QString& plate)
{
    // FNV-1a over the UTF-16 units, then mixed.
    quint64 h = 1469598103934665603ull;
    for (const QChar c : plate) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return CFaceRng::Mix(h);
}

Vehicle VehicleOf(const QString& plate)
{
    static const int types[] = {9, 9, 9, 10, 10, 12, 15, 1, 17, 2};
    CFaceRng rng(Seed(plate));
    Vehicle v;
    // The draws follow one fixed order; adding or swapping one would give existing plates another
    // vehicle.
    v.vehicleType = types[rng.Pick(10)];
    v.vehicleColor = rng.Pick(20);
    const int r = rng.Pick(100);
    // The limits are cumulative: 70 in 100 get 4, the next 12 get 5, and r = 85 gives 8.
    v.plateColor = r < 70 ? 4 : r < 82 ? 5 : r < 90 ? 8 : r < 94 ? 1 : r < 97 ? 0 : 17;
    v.plateType = rng.Pick(2);
    return v;
}

} // namespace DemoPlates
