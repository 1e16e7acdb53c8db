#pragma once
// The electronic maps of a site file: "maps" (floor plans, drawn when first
// needed) and "emap" (settings, system icons, the tree of maps, hot zones
// and hot spots). Checked with the rest of the file, written in its
// transaction.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QSqlDatabase;

class CEmapSite
{
public:
    struct Site
    {
        QJsonArray maps;
        QJsonObject emap;
    };

    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
