#pragma once
// Running prepared store queries with their failure reported.

#include <QSqlQuery>
#include <QVariant>

#include <list>

class CStore;
class QString;

// Runs a prepared query; on failure logs "<what>: <driver error>" at level 4
// under the given source file name and line, and returns false.
bool RunLoggedQuery(QSqlQuery& q, const char* source, int line, const char* what);

// Binds values to the placeholders in order and runs the prepared query; on
// failure error holds the driver's text and false comes back.
bool RunWithValues(QSqlQuery& q, const QVariantList& values, QString& error);

// Makes q a query of sql on the store's connection of this thread, binds
// values in order and runs it: SVC_OK, SVC_ERR_DB_CONNECT when the store is
// not open, SVC_ERR_DB_OPERATE when the query fails.
int RunStoreQuery(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values);

// Replaces out with one record per remaining row of an executed query,
// made by read(q).
template <typename T, typename Read>
void ReadRows(QSqlQuery& q, std::list<T>& out, Read read)
{
    std::list<T> rows;
    while (q.next())
        rows.push_back(read(q));
    out.swap(rows);
}
