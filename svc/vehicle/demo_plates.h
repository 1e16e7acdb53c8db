#pragma once
// Plates and vehicles of the generated demo data. A plate reads as a real
// one: a province, a letter, five of digits and letters, never I or O
// (which read as 1 and 0). A plate keeps its vehicle: type, colour, plate
// colour and type follow from the plate alone, so every record of a plate
// shows the same vehicle.

#include <QString>
#include <QtGlobal>

class CFaceRng;

namespace DemoPlates {

// The letters a plate may hold.
extern const char kLetters[];   // A-Z without I and O
extern const char kSerial[];    // 0-9 and kLetters

QString Plate(CFaceRng& rng);
// A well-mixed number of the plate's text: the same for the same plate.
quint64 Seed(const QString& plate);

// The vehicle of a plate in the codes of the vehicle records.
struct Vehicle
{
    int vehicleType = 9;
    int vehicleColor = 0;
    int plateColor = 4;
    int plateType = 0;
};
Vehicle VehicleOf(const QString& plate);

} // namespace DemoPlates
