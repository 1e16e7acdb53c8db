// The statements of a store connection watched for the tests: their runs,
// machine steps and query plans (svc_test::WatchStoreStatements).

#include "svc/core/core_testseam.h"

#include "servicemanager_p.h"
#include "store.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <map>

#include <sqlite3.h>

namespace {

// Collects what one store connection runs while a test function is executing. SQLite's profile
// callback feeds each ended run into Take, and a final pass over the connection's statements adds
// runs still open. Query plans are fetched only afterwards, when tracing is off, so the plan
// queries don't count themselves.
struct StatementWatch
{
    // SQL text to index in statements: separately prepared statements with the same text share one
    // entry, and the list keeps the order of first appearance.
    std::map<QByteArray, int> positions;
    QList<svc_test::StoreStatement> statements;

    // The steps of stmt since they were last taken; ended: a run ended.
    void Take(sqlite3_stmt* stmt, bool ended)
    {
        // The last argument resets the counter, so steps already taken are not added again by a
        // later Take.
        const int steps = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
        // An ended run counts even with 0 steps; an open statement counts only if it has stepped
        // since the last take.
        if (!ended && steps == 0)
            return;
        const QByteArray sql(sqlite3_sql(stmt));
        auto it = positions.find(sql);
        if (it == positions.end()) {
            it = positions.emplace(sql, statements.size()).first;
            statements.append(svc_test::StoreStatement());
            statements.last().sql = QString::fromUtf8(sql);
        }
        svc_test::StoreStatement& s = statements[it->second];
        ++s.runs;
        s.steps += steps;
    }
};

int watchTraced(unsigned type, void* watch, void* stmt, void*)
{
    if (type == SQLITE_TRACE_PROFILE)
        static_cast<StatementWatch*>(watch)->Take(static_cast<sqlite3_stmt*>(stmt), true);
    return 0;
}

// The SQLite connection of the running store on this thread.
sqlite3* watchedConnection()
{
    sqlite3* handle = nullptr;
    svc_test::WithRunning([&](CServiceManagerPrivate& d) {
        const QSqlDatabase db = d.store->Connection();
        const QVariant v = db.isOpen() ? db.driver()->handle() : QVariant();
        // The handle is read as a raw pointer, so the type name must match first; another driver
        // leaves the result null.
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
            handle = *static_cast<sqlite3* const*>(v.data());
        return 0;
    });
    return handle;
}

QStringList queryPlanOf(sqlite3* db, const QString& sql)
{
    const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {QStringLiteral("no plan: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)))};
    }
    QStringList lines;
    std::map<int, int> depths;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int parent = sqlite3_column_int(stmt, 1);
        const auto up = depths.find(parent);
        // Parent 0 has no entry and gives depth 0. Row 3 under 0 has no indent, row 7 under 3 gets
        // depth 1, two spaces.
        const int depth = up == depths.end() ? 0 : up->second + 1;
        depths[sqlite3_column_int(stmt, 0)] = depth;
        lines << QString(2 * depth, QLatin1Char(' '))
                     + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    }
    sqlite3_finalize(stmt);
    return lines;
}

} // namespace

namespace svc_test {

QList<StoreStatement> WatchStoreStatements(const std::function<void()>& fn)
{
    sqlite3* db = watchedConnection();
    // Without a connection fn still runs, but nothing is recorded.
    if (!db) {
        fn();
        return {};
    }
    StatementWatch watch;
    // Only what runs from here on counts.
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        sqlite3_stmt_status(s, SQLITE_STMTSTATUS_VM_STEP, 1);
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, watchTraced, &watch);
    fn();
    // The callback holds a pointer to the local watch, so it is removed before the function
    // returns.
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    // Runs not yet ended.
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        watch.Take(s, false);
    for (StoreStatement& s : watch.statements)
        s.plan = queryPlanOf(db, s.sql);
    return watch.statements;
}

} // namespace svc_test
