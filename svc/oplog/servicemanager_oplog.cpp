// The operation log: queries by condition text, paging, the test seams.

#include "logcondition.h"
#include "oplogstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QMutex>

namespace {

const char kOpLogOpSource[] = "servicemanager_oplog";

// The condition of the last successful query, for LogGetElement.
struct OpLogLastQuery
{
    // Guards the fields below. There is one instance for the process, so a new query replaces the
    // one being paged.
    QMutex mutex;
    bool valid = false;
    QString where;
    QVariantList values;
    // Where the last page ended: the next one starts after its last record.
    qint64 nextStart = -1;
    // Belongs to nextStart and is used only by a page that starts exactly there.
    qint64 lastId = 0;
};

OpLogLastQuery& opLogLastQuery()
{
    static OpLogLastQuery s_last;
    return s_last;
}

// The records the session's user may see: a super administrator every
// record, an operator the own, anyone else the own and the operators'.
void opLogRestrictToLevel(CServiceManagerPrivate& d, QString& where, QVariantList& values)
{
    if (!d.session.LoggedIn())
        return;
    CUserBean user;
    d.session.QueryUserInfo(user);
    if (user.nUserLevel == 0)
        return;
    const QString own = QString::fromStdString(user.strUserName);
    if (user.nUserLevel == 2) {
        where = QStringLiteral("(%1) AND user_name = ?").arg(where);
        // Binding goes by position: the name is appended last because its placeholder follows
        // those of the condition.
        values << own;
        return;
    }
    // One IN list, so that the user index serves it.
    where = QStringLiteral("(%1) AND user_name IN (SELECT ? UNION SELECT name FROM users WHERE user_level = 2)")
                .arg(where);
    values << own;
}

} // namespace

int CServiceManager::LogQueryElement(const char* condition, unsigned* count)
{
    // Set first, so that the failures below leave 0 and not an old number.
    if (count)
        *count = 0;
    SVC_CALL("LogQueryElement");
    if (!count)
        return SVC_ERR_INVALID_PARAM;
    QString where;
    QVariantList values;
    // A null condition is read as an empty one, for which Parse gives "1", so that the text itself
    // excludes no record.
    if (!LogCondition::Parse(QString::fromUtf8(condition ? condition : ""), where, values))
        return LogOperationResult(SVC_ERR_INVALID_PARAM, kOpLogOpSource, __LINE__, "LogQueryElement", "condition");
    // Done before counting and keeping, so that the count and the later pages share the same
    // restriction.
    opLogRestrictToLevel(*d, where, values);
    unsigned found = 0;
    if (const int rc = COpLogStore::Count(*d->store, where, values, found))
        return LogOperationResult(rc, kOpLogOpSource, __LINE__, "LogQueryElement");
    OpLogLastQuery& last = opLogLastQuery();
    QMutexLocker lock(&last.mutex);
    // Reached only after a successful count: a failed query leaves the previous one in place for
    // paging.
    last.valid = true;
    last.where = where;
    last.values = values;
    last.nextStart = -1;
    last.lastId = 0;
    *count = found;
    return SVC_OK;
}

int CServiceManager::LogGetElement(int start, unsigned count, std::list<CLogBean>& lstLog)
{
    lstLog.clear();
    SVC_CALL("LogGetElement");
    QString where;
    QVariantList values;
    qint64 beforeId = 0;
    OpLogLastQuery& last = opLogLastQuery();
    {
        // The condition is copied under the lock and the lock released, so that the SQL below does
        // not hold up other callers.
        QMutexLocker lock(&last.mutex);
        if (!last.valid)
            return SVC_ERR_INVALID_PARAM;
        where = last.where;
        values = last.values;
        // After a page from 0 with 50 records nextStart is 50. A call with start 50 then reads on
        // below lastId, while a jump to 200 leaves beforeId 0 and skips rows by offset.
        if (start > 0 && start == last.nextStart)
            beforeId = last.lastId;
    }
    qint64 lastId = 0;
    if (const int rc = COpLogStore::Page(*d->store, where, values, start, count, lstLog, beforeId, &lastId))
        return LogOperationResult(rc, kOpLogOpSource, __LINE__, "LogGetElement");
    {
        QMutexLocker lock(&last.mutex);
        // A query made meanwhile starts afresh.
        if (last.where == where && last.values == values && !lstLog.empty()) {
            // Counts the records really given: a page from 100 with 20 records sets 120. An empty
            // page leaves the mark as it was.
            last.nextStart = start + static_cast<qint64>(lstLog.size());
            last.lastId = lastId;
        }
    }
    return SVC_OK;
}

void svc_test::SetOperationLogLimit(qint64 limit)
{
    COpLogStore::SetRetentionLimit(limit);
}

int svc_test::AddOperationLogs(const std::list<CLogBean>& records, const QString& devName)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        qint64 purged = 0;
        const int rc = COpLogStore::AddMany(*d.store, records, devName, purged);
        // One notice for the whole batch, sent only after AddMany has committed.
        if (rc == SVC_OK && purged > 0)
            d.Emit(EVENT_OPERATION_LOG_PURGED, EVENT_GROUP_OPERATION_LOG, purged);
        return rc;
    });
}
