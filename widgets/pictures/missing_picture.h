#pragma once
// The picture of a record whose picture is missing: the grey "unknown"
// picture stretched to the size asked, with "No image." written across its
// lower part. Image() is safe on any thread.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace MissingPicture {

extern const char* const kPerson;  // ":/pic/status/load_pic_fail_2.png"
extern const char* const kVehicle; // ":/pic/status/vehicle_unidentified_snap.png"

QString Text();
QImage Image(const QSize& size, const char* pszPicture = kPerson);
QPixmap Pixmap(const QSize& size, const char* pszPicture = kPerson);

} // namespace MissingPicture
