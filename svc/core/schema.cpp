/*
 * Brings a database up to this program's tables by running numbered steps, then renews the stored
 * comparison keys if they were made under another key version. The steps come from the list here
 * and from one function per domain, and are sorted once into a single history. Migrate compares
 * that history with SQLite's user_version and runs each later step in its own transaction, which
 * also writes the new number, so a failure leaves the database at the last finished step. The key
 * rebuild comes last because it needs the tables the steps create.
 */
#include "schema.h"

#include "idkey.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Each domain keeps its steps beside its store (svc/<domain>/<domain>_schema.cpp);
// together they are one history ordered by version. Step 1 holds the first
// release's tables of several domains.
std::vector<CSchema::Step> allSteps()
{
    // Steps already run are not run again, so editing one changes new databases alone. A change to
    // existing tables needs a new step numbered above all others: a database at version 147 skips
    // anything numbered 147 or lower, even if it was added later.
    std::vector<CSchema::Step> steps = {
        {1,
         QStringLiteral("organisations, devices, channels, users, settings"),
         {
             QStringLiteral("CREATE TABLE organisations ("
                            " id INTEGER PRIMARY KEY,"
                            " parent_id INTEGER NOT NULL DEFAULT 0,"
                            " org_type INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL,"
                            " code TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX idx_org_parent ON organisations(parent_id, sort_order)"),
             QStringLiteral("CREATE TABLE devices ("
                            " id INTEGER PRIMARY KEY CHECK (id > 0 AND id < 2147483648),"
                            " org_id INTEGER NOT NULL,"
                            " name TEXT NOT NULL,"
                            " ip TEXT NOT NULL DEFAULT '',"
                            " alt_addr TEXT NOT NULL DEFAULT '',"
                            " port INTEGER NOT NULL DEFAULT 0,"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " model TEXT NOT NULL DEFAULT '',"
                            " version TEXT NOT NULL DEFAULT '',"
                            " serial TEXT NOT NULL DEFAULT '',"
                            " description TEXT NOT NULL DEFAULT '',"
                            " dev_type INTEGER NOT NULL,"
                            " dev_class INTEGER NOT NULL DEFAULT 0,"
                            " dev_kind INTEGER NOT NULL DEFAULT 0,"
                            " dev_sub_type INTEGER NOT NULL DEFAULT 0,"
                            " is_decoder INTEGER NOT NULL DEFAULT 0,"
                            " protocol INTEGER NOT NULL DEFAULT 0,"
                            " status INTEGER NOT NULL DEFAULT 0,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX idx_dev_org ON devices(org_id, sort_order)"),
             QStringLiteral("CREATE INDEX idx_dev_class ON devices(dev_class, sort_order)"),
             QStringLiteral("CREATE TABLE channels ("
                            " id INTEGER PRIMARY KEY,"
                            " device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
                            " chn_no INTEGER NOT NULL CHECK (chn_no > 0),"
                            " chn_type INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL,"
                            " status INTEGER NOT NULL DEFAULT 1,"
                            " signal_state INTEGER NOT NULL DEFAULT 0,"
                            " ability INTEGER NOT NULL DEFAULT 0,"
                            " privilege INTEGER NOT NULL DEFAULT 0,"
                            " interface_type INTEGER NOT NULL DEFAULT 0,"
                            " feature INTEGER NOT NULL DEFAULT 0,"
                            " ptz INTEGER NOT NULL DEFAULT 0,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " UNIQUE (device_id, chn_no))"),
             QStringLiteral("CREATE INDEX idx_chn_device ON channels(device_id, chn_type, sort_order)"),
             QStringLiteral("CREATE TABLE users ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE,"
                            " password_hash TEXT NOT NULL,"
                            " user_level INTEGER NOT NULL DEFAULT 2,"
                            " role_id INTEGER NOT NULL DEFAULT 0,"
                            " role_name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
         }},
        {147,
         QStringLiteral("version of the stored comparison keys"),
         {
             // IdKey::Version of the keys the store holds; none until they
             // are first made afresh at an open.
             QStringLiteral("CREATE TABLE IF NOT EXISTS id_key_version ("
                            " id INTEGER PRIMARY KEY CHECK (id = 1),"
                            " version TEXT NOT NULL)"),
         }},
    };
    // A domain's steps take part only when its function stands in this list. Each call returns a
    // vector by value that lives until the inner loop ends, so its steps can be moved out.
    for (std::vector<CSchema::Step> (*part)() :
         {&CSchema::DeviceSteps, &CSchema::WallSteps, &CSchema::PtzSteps, &CSchema::SessionSteps,
          &CSchema::CloudSteps, &CSchema::VideoSteps, &CSchema::ViewSteps, &CSchema::ResnumSteps,
          &CSchema::SequenceSteps, &CSchema::HistorySteps, &CSchema::AlarmSteps, &CSchema::EncodeSteps,
          &CSchema::RecplanSteps, &CSchema::BehaviourSteps, &CSchema::AudioSteps, &CSchema::NetkbSteps,
          &CSchema::EmapSteps, &CSchema::FaceSteps, &CSchema::RecognitionSteps, &CSchema::CountingSteps,
          &CSchema::AccessSteps, &CSchema::SettingsSteps, &CSchema::VehicleSteps, &CSchema::VehicleLibSteps,
          &CSchema::VehicleTaskSteps, &CSchema::MixedSteps})
        for (CSchema::Step& step : part())
            steps.push_back(std::move(step));
    // Migrate depends on ascending order, because user_version records only the last step done. If
    // step 5 ran before step 3 and step 3 then failed, the next run would see 5 and skip 3 for
    // good. Steps of equal version keep the order in which they were gathered.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const CSchema::Step& a, const CSchema::Step& b) { return a.version < b.version; });
    return steps;
}

// The store's keys afresh when the key they were made by is not this
// program's (its rule or the ICU library it runs with).
bool rebuildKeys(QSqlDatabase& db, QString& error)
{
    const QString version = IdKey::Version();
    QString failure;
    {
        // The block destroys the query, and with it any read still open, before the transaction
        // begins.
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT version FROM id_key_version WHERE id = 1"));
        if (!query.exec()) {
            error = QStringLiteral("cannot read the version of the keys: %1").arg(query.lastError().text());
            return false;
        }
        // The versions are compared for equality, not order, so going back to an earlier key
        // version also rebuilds. A table without a row, as step 147 leaves it, falls through to
        // the rebuild as well.
        if (query.next() && query.value(0).toString() == version)
            return true;
    }
    if (!db.transaction()) {
        error = QStringLiteral("cannot begin the keys' rebuild: %1").arg(db.lastError().text());
        return false;
    }
    {
        QSqlQuery query(db);
        // The statements of both domains share one transaction, so the store does not end up with
        // face keys of one version and vehicle keys of another.
        for (const QString& statement : CSchema::FaceKeyRebuild() + CSchema::VehicleLibKeyRebuild()) {
            if (!query.exec(statement)) {
                failure = query.lastError().text();
                break;
            }
        }
        if (failure.isEmpty()) {
            // Written in the same transaction as the keys: if the rebuild fails, the old version
            // stays and the next Migrate tries again. The fixed id 1 makes this replace the single
            // row.
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO id_key_version (id, version) VALUES (1, ?)"));
            query.addBindValue(version);
            if (!query.exec())
                failure = query.lastError().text();
        }
    }
    if (failure.isEmpty() && !db.commit())
        failure = db.lastError().text();
    // The error text was copied into failure beforehand, since the rollback can change the
    // connection's last error.
    if (!failure.isEmpty()) {
        db.rollback();
        error = QStringLiteral("the rebuild of the keys for %1 failed: %2").arg(version, failure);
        return false;
    }
    return true;
}

} // namespace

const std::vector<CSchema::Step>& CSchema::Steps()
{
    // Built at the first call and shared from then on; C++ makes this initialisation safe when
    // several threads arrive at once.
    static const std::vector<Step> steps = allSteps();
    return steps;
}

int CSchema::LatestVersion()
{
    // The last step has the highest number because the list is sorted, and the list is never empty
    // since allSteps begins with two steps of its own.
    return Steps().back().version;
}

int CSchema::Version(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // A new database reports 0, so every step from 1 on is due. The -1 for a failed read is kept
    // apart from that, or an unreadable database would be taken for a new one.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool CSchema::Migrate(QSqlDatabase& db, QString& error)
{
    const int current = Version(db);
    if (current < 0) {
        error = QStringLiteral("cannot read the schema version: %1").arg(db.lastError().text());
        return false;
    }
    // The steps fill tables through the store's own SQL functions.
    if (!IdKey::RegisterSql(db)) {
        error = QStringLiteral("cannot add the SQL functions");
        return false;
    }
    // Refused before any step or key rebuild has written to it, as the tables of a later program
    // may differ from what this one expects.
    if (current > LatestVersion()) {
        error = QStringLiteral("the database has schema version %1, newer than this program's %2")
                    .arg(current)
                    .arg(LatestVersion());
        return false;
    }
    for (const Step& step : Steps()) {
        // The version read at the start stays the yardstick for the whole loop: with 1 stored,
        // step 1 is passed over and all higher ones run in turn.
        if (step.version <= current)
            continue;
        if (!db.transaction()) {
            error = QStringLiteral("step %1 (%2): cannot begin a transaction: %3")
                        .arg(step.version)
                        .arg(step.name, db.lastError().text());
            return false;
        }
        QString failure;
        {
            // The query lives in this inner block so that it is gone before the commit or
            // rollback. The first statement that fails ends the step, and the version is then not
            // written.
            QSqlQuery query(db);
            for (const QString& statement : step.statements) {
                if (!query.exec(statement)) {
                    failure = query.lastError().text();
                    break;
                }
            }
            // PRAGMA takes no bound parameters; the number is this program's own.
            if (failure.isEmpty() && !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version)))
                failure = query.lastError().text();
        }
        // SQLite keeps user_version in the database file, under the same transaction as the
        // tables, so both take effect or neither does. If step 147 fails, the number stays at the
        // step before it and the next Migrate starts again with 147.
        if (failure.isEmpty() && !db.commit())
            failure = db.lastError().text();
        if (!failure.isEmpty()) {
            db.rollback();
            error = QStringLiteral("step %1 (%2) failed: %3").arg(step.version).arg(step.name, failure);
            return false;
        }
    }
    // Reached even when no step was due, because the key version can change while the schema stays
    // the same. A failed rebuild makes Migrate fail, but the steps committed above remain.
    return rebuildKeys(db, error);
}
