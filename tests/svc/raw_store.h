#pragma once
// Writes straight into a stopped service's database, as an older program
// left it, for the tests of the migrations.

#include "svc/core/idkey.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Runs the statements in order on the database file, with the store's SQL
// functions that its triggers call; false (with a warning) at the first
// that fails.
inline bool RunOnStore(const QString& strFile, const QStringList& lstSql)
{
    const QString strConnection = QStringLiteral("raw_store");
    bool bOk = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
        db.setDatabaseName(strFile);
        bOk = db.open() && IdKey::RegisterSql(db);
        QSqlQuery q(db);
        for (const QString& strSql : lstSql) {
            if (!bOk)
                break;
            bOk = q.exec(strSql);
            if (!bOk)
                qWarning("%s: %s", qPrintable(strSql), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(strConnection);
    return bOk;
}
