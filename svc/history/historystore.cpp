#include "historystore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
const char* const kSource = "historystore";
}

int CHistoryStore::List(CStore& store, const QString& user, std::list<qint64>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT chn_id FROM live_history WHERE user_name = ?"
                                                " ORDER BY played DESC"),
                                 {user});
    if (rc != SVC_OK)
        return rc;
    ReadRows(q, out, [](QSqlQuery& row) { return row.value(0).toLongLong(); });
    return SVC_OK;
}

int CHistoryStore::Add(CStore& store, const QString& user, const std::list<qint64>& ids)
{
    std::list<qint64> lstValid;
    for (qint64 id : ids) {
        if (id > 0)
            lstValid.push_back(id);
    }
    if (lstValid.empty())
        return SVC_ERR_INVALID_PARAM;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!RunLoggedSql(db, q,
                          QStringLiteral("SELECT COALESCE(MAX(played), 0) FROM live_history WHERE user_name = ?"),
                          {user}, kSource, __LINE__, "history top")
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        // The last of the list first, so the first ends on top.
        qint64 nPlayed = q.value(0).toLongLong() + static_cast<qint64>(lstValid.size());
        for (qint64 id : lstValid) {
            QSqlQuery put(db);
            if (!RunLoggedSql(db, put,
                              QStringLiteral("INSERT INTO live_history (user_name, chn_id, played) VALUES (?, ?, ?)"
                                             " ON CONFLICT (user_name, chn_id) DO UPDATE SET played = excluded.played"
                                             " WHERE excluded.played > live_history.played"),
                              {user, id, nPlayed}, kSource, __LINE__, "history add"))
                return int(SVC_ERR_DB_OPERATE);
            --nPlayed;
        }
        QSqlQuery trim(db);
        if (!RunLoggedSql(db, trim,
                          QStringLiteral("DELETE FROM live_history WHERE user_name = ? AND chn_id NOT IN"
                                         " (SELECT chn_id FROM live_history WHERE user_name = ?"
                                         " ORDER BY played DESC LIMIT ?)"),
                          {user, user, int(kMaxItems)}, kSource, __LINE__, "history trim"))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int CHistoryStore::Remove(CStore& store, const QString& user, const QSet<qint64>& ids)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        for (qint64 id : ids) {
            QSqlQuery q(db);
            if (!RunLoggedSql(db, q, QStringLiteral("DELETE FROM live_history WHERE user_name = ? AND chn_id = ?"),
                              {user, id}, kSource, __LINE__, "history delete"))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

int CHistoryStore::RemoveAll(CStore& store, const QString& user)
{
    QSqlQuery q;
    return RunStoreQuery(store, q, QStringLiteral("DELETE FROM live_history WHERE user_name = ?"), {user});
}
