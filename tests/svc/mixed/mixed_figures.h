#pragma once
// What the mixed-traffic pictures say they show (the generator's text
// MixedGen::kFigureKey) and what each type of record is to be seen as.

#include "svc/mixed/mixedgen.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QString>

namespace mixed_figures {

// What a picture says it shows; empty for none or for no picture.
inline QString FigureOf(const QByteArray& picture)
{
    QBuffer buffer;
    buffer.setData(picture);
    QImageReader reader(&buffer);
    return reader.text(QLatin1String(MixedGen::kFigureKey));
}

// What a non-motor vehicle type is seen as; an unknown type is a bicycle.
inline QString NonMotorFigure(int type)
{
    switch (type) {
    case 2: return QStringLiteral("tricycle");
    case 3: return QStringLiteral("motorcycle");
    case 4: return QStringLiteral("scooter");
    case 5: return QStringLiteral("e-bike");
    default: return QStringLiteral("bicycle");
    }
}

// What a type of the vehicle type table is seen as.
inline QString VehicleFigure(int type)
{
    static const QSet<int> buses{1, 14, 22}, trucks{4, 7, 8, 15, 23, 24, 25, 26}, vans{3, 11, 12},
        tall{10, 16, 17}, motorcycles{5, 6};
    if (buses.contains(type))
        return QStringLiteral("bus");
    if (trucks.contains(type))
        return QStringLiteral("truck");
    if (vans.contains(type))
        return QStringLiteral("van");
    if (tall.contains(type))
        return QStringLiteral("suv");
    if (motorcycles.contains(type))
        return QStringLiteral("motorcycle");
    return type == 0 ? QStringLiteral("tricycle") : QStringLiteral("car");
}

} // namespace mixed_figures
