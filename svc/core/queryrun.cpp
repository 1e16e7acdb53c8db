#include "queryrun.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

void bindInOrder(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
}

} // namespace

bool RunLoggedQuery(QSqlQuery& q, const char* source, int line, const char* what)
{
    if (q.exec())
        return true;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, source, line,
                            QStringLiteral("%1: %2").arg(QLatin1String(what), q.lastError().text()));
    return false;
}

bool RunLoggedSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, const char* source,
                  int line, const char* what)
{
    q = QSqlQuery(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return RunLoggedQuery(q, source, line, what);
    bindInOrder(q, values);
    return RunLoggedQuery(q, source, line, what);
}

bool RunWithValues(QSqlQuery& q, const QVariantList& values, QString& error)
{
    bindInOrder(q, values);
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}

int RunStoreQuery(CStore& store, QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    q = QSqlQuery(db);
    if (!q.prepare(sql))
        return SVC_ERR_DB_OPERATE;
    bindInOrder(q, values);
    return q.exec() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

bool CStoreQuery::Run(const QVariantList& values, const char* source, int line, const char* what)
{
    bindInOrder(*m_query, values);
    return RunLoggedQuery(*m_query, source, line, what);
}

bool CStoreQuery::Run(const QVariantList& values, QString& error)
{
    if (!m_prepared) {
        error = m_query->lastError().text();
        return false;
    }
    return RunWithValues(*m_query, values, error);
}

namespace {

// Runs one of the statements of a write transaction.
bool runTxStatement(const QSqlDatabase& db, const QString& sql)
{
    CStoreQuery q(db, sql);
    return q.IsPrepared() && q->exec();
}

} // namespace

CWriteTx::CWriteTx(const QSqlDatabase& db) : m_db(db)
{
    if (m_db.isOpen())
        m_open = runTxStatement(m_db, QStringLiteral("BEGIN IMMEDIATE"));
}

CWriteTx::~CWriteTx()
{
    if (m_open && !m_done)
        runTxStatement(m_db, QStringLiteral("ROLLBACK"));
}

bool CWriteTx::Commit()
{
    m_done = runTxStatement(m_db, QStringLiteral("COMMIT"));
    return m_done;
}
