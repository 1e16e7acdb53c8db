#pragma once
// What the structured cameras of the simulated installation see: a batch of
// persons, faces, non-motor vehicles and vehicles drawn from one seed, and
// the pictures of each, drawn again from their codes and seeds (never
// stored). The scene of a batch is drawn from the batch's seed alone; its
// key is "mix:scene:<seed>".

#include "svc/mixed/beans_mixed.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace MixedGen {

constexpr int kSceneWidth = 1280;
constexpr int kSceneHeight = 720;

// The code tables' sizes: a code lies in 0..n-1.
constexpr int kGenders = 3;
constexpr int kAgeGroups = 6;
constexpr int kNations = 3;
constexpr int kGlasses = 4;
constexpr int kSleeves = 3;
constexpr int kColors = 21;
constexpr int kTrousers = 3;
constexpr int kShoes = 3;
constexpr int kHair = 3;
constexpr int kBags = 3;
constexpr int kDirections = 10;
constexpr int kNonMotorTypes = 6;
constexpr int kSpeedLevels = 5;
constexpr int kVehicleTypes = 29;
constexpr int kVehicleColors = 20;
constexpr int kPlateColors = 20;
constexpr int kPlateTypes = 23;

// A batch: the report's lists (ids 0, pictures empty unless drawn) and,
// per person, the index of its face in faces (-1: none shown).
struct Batch
{
    quint64 seed = 0;               // of the scene; 0 none
    CStructDataInfo data;
    std::vector<int> faceOfPerson;
    // Picture seeds, in the order of the lists: face, person, non-motor,
    // vehicle, plate (0: the picture is empty).
    std::vector<quint64> faceSeeds, personSeeds, nonMotorSeeds, vehicleSeeds, plateSeeds;
};

// The batch of seed (the scene key's number; positive, below 2^62).
Batch Make(quint64 seed, bool pictures);
// A seed for the batch of a channel's n-th report.
quint64 SeedOf(CHN_ID chnId, quint64 n);
QString SceneKey(quint64 seed);
// The seed of a scene key, or 0 when the key is not one.
quint64 SceneSeedOf(const std::string& key);

// Pictures (JPEG, or empty bytes for a few seeds). Each says in its text
// kFigureKey what it shows: "face", "pedestrian"; a non-motor vehicle by
// its type with its riders seated ("bicycle", "e-bike", "tricycle",
// "motorcycle", "scooter"; an unknown type a bicycle); a vehicle by its
// type's body ("car", "suv", "van", "truck", "bus", "motorcycle",
// "tricycle"), in that body's own proportions.
constexpr char kFigureKey[] = "Figure";
QByteArray FacePicture(int gender, int ageGroup, int glasses, int hair, quint64 seed);
QByteArray PersonPicture(const PersonAttr& a, quint64 seed);
QByteArray NonMotorPicture(int type, const QList<PersonAttr>& riders, quint64 seed);
QByteArray VehiclePicture(int vehicleType, int vehicleColor, const QString& plate, int plateColor, quint64 seed);
QByteArray PlatePicture(const QString& plate, int plateColor, quint64 seed);
QByteArray Scene(quint64 seed);

// A plate number of the demo (province character, letter, five more).
QString RandomPlate(quint64 seed);

} // namespace MixedGen
