// Test seams of the operation table.
#include "optable.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/core_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/session/session_testseam.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace svc_test {

QList<OperationRow> OperationRows()
{
    QList<OperationRow> rows;
    for (const SvcOps::OpRow& r : SvcOps::Rows())
        rows.append(OperationRow{QLatin1String(r.op), r.right, r.second, int(r.join), r.logCode, r.byArgs,
                                 QString::fromUtf8(r.why ? r.why : "")});
    return rows;
}

QByteArray StoreFingerprint()
{
    // Hashing every row of a store with large record tables is slow, and the
    // rights tests take two fingerprints per operation. SQLite tells when
    // anything was written: data_version moves with every commit of another
    // connection, total_changes() with every change of this one. While both
    // stand still the last digest still holds.
    static QString s_strKey;
    static QByteArray s_digest;
    QByteArray digest;
    WithRunning([&](CServiceManagerPrivate& d) {
        QSqlDatabase db = d.store->Connection();
        QSqlQuery state(db);
        QString strKey;
        if (state.exec(QStringLiteral("SELECT (SELECT data_version FROM pragma_data_version), total_changes()"))
            && state.next()) {
            strKey = QStringLiteral("%1|%2|%3|%4")
                         .arg(db.connectionName(), db.databaseName(), state.value(0).toString(),
                              state.value(1).toString());
        }
        state.finish();
        if (!strKey.isEmpty() && strKey == s_strKey) {
            digest = s_digest;
            return 0;
        }
        QStringList tables;
        QSqlQuery names(db);
        if (!names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
            return 1;
        while (names.next())
            tables << names.value(0).toString();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& table : tables) {
            if (table.startsWith(QLatin1String("op_log")) || table.startsWith(QLatin1String("sqlite_")))
                continue;
            QSqlQuery rows(db);
            // Table names come from the database itself.
            if (!rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table)))
                continue;
            hash.addData(table.toUtf8());
            while (rows.next()) {
                const QSqlRecord rec = rows.record();
                for (int i = 0; i < rec.count(); ++i)
                    hash.addData(rows.value(i).toString().toUtf8() + '\x1f');
                hash.addData("\x1e", 1);
            }
        }
        digest = hash.result();
        s_strKey = strKey;
        s_digest = digest;
        return 0;
    });
    return digest;
}

} // namespace svc_test
