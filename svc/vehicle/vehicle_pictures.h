#pragma once
// The pictures of plate records, drawn from their seeds: the same seeds give
// the same bytes every time. Nothing is stored; a small cache keeps the last
// pictures drawn.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QPainter;
class QRectF;

namespace VehiclePictures {

constexpr int kPlateWidth = 300;
constexpr int kPlateHeight = 100;
constexpr int kSceneWidth = 1280;
constexpr int kSceneHeight = 720;
constexpr int kPhotoWidth = 320;
constexpr int kPhotoHeight = 240;

// The plate close-up (JPEG) of a plate in its colour code.
QByteArray Plate(const QString& plate, int plateColor, quint64 seed);
// The scene (JPEG): a gate lane with the car of its colour and type code,
// the plate, the camera's name and the time (local) on screen.
QByteArray Scene(const QString& plate, int plateColor, int vehicleColor, int vehicleType, const QString& camera,
                 qint64 snapTime, quint64 seed);
// A member's photo (JPEG): the car parked with its plate.
QByteArray MemberPhoto(const QString& plate, int plateColor, int vehicleColor, int vehicleType, quint64 seed);

// The drawing of the pictures above into r of a painter: the car with its
// plate, or the plate face alone.
void DrawCar(QPainter& p, const QRectF& r, int vehicleColor, int vehicleType, const QString& plate, int plateColor);
// What DrawCar draws a vehicle type as ("car", "suv", "van", "truck", "bus",
// "motorcycle", "tricycle"), and the part of area, bottom centred, that
// holds the front of that body in its own proportions.
const char* BodyName(int vehicleType);
QRectF BodyRect(const QRectF& area, int vehicleType);
void DrawPlate(QPainter& p, const QRectF& r, const QString& plate, int plateColor);

// Records without a scene and records whose scene bytes do not decode,
// chosen by id (about 2 % and 1 %).
bool SceneMissing(qint64 recordId);
bool SceneBroken(qint64 recordId);

} // namespace VehiclePictures
