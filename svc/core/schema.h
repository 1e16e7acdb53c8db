#pragma once
// The store's schema: an ordered list of migration steps. The version reached
// is kept in PRAGMA user_version; each step runs in its own transaction.

#include <QString>
#include <QStringList>
#include <vector>

class QSqlDatabase;

class CSchema
{
public:
    struct Step
    {
        int version;            // user_version after the step
        QString name;
        QStringList statements;
    };

    static const std::vector<Step>& Steps();
    static int LatestVersion();
    // The statements that give the default organisations their fixed ids.
    static QStringList OrgIdMoves();

    // The version of the database, -1 when it cannot be read.
    static int Version(QSqlDatabase& db);

    // Applies every step above the database's version. A failing step is
    // rolled back and ends the migration; the error names the step.
    static bool Migrate(QSqlDatabase& db, QString& error);
};
