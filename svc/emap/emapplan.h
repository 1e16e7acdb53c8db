#pragma once
// Pictures drawn by the service: the demo site's floor plans (walls,
// labelled rooms, corridors, north arrow) as JPEG and its icons as PNG,
// from a small JSON description kept in the store.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

class QJsonObject;

class CEmapPlan
{
public:
    // The image of a description: JPEG for a map picture (kind 0), PNG for
    // an icon; empty when the description cannot be read.
    static QByteArray Render(const QString& description, int kind);
    // Whether drawn labels come out (text needs the GUI application).
    static bool CanDrawText();
    // Checks a description as the site file gives it; false with the error.
    static bool Validate(const QJsonObject& plan, int kind, const QString& path, QString& error);

    // Where a plan's picture carries text (room names, title, scale), and
    // its walls (room sides and the outer wall, as thin rectangles), in
    // picture pixels: what the spots placed on it keep clear of.
    static QList<QRectF> TextRects(const QJsonObject& plan);
    static QList<QRectF> WallRects(const QJsonObject& plan);

    // Side of a drawn icon in pixels.
    static constexpr int kIconSize = 24;
};
