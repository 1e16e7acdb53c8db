/*
 * Lists the steps, numbered 94 and 103, that create and index the tables for vehicle cameras,
 * libraries, members and plate records. Each step holds its number, a text and SQL statements
 * whose order matters: vehicle_records has to exist before its index, and step 103 builds on that
 * table from step 94. Step 103 adds two structures derived from the records, a trigram index of
 * plates and a table of camera names per channel. Both are first filled from the rows already
 * present and from then on follow new rows through triggers.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the vehicle records in the store's one version history.
std::vector<CSchema::Step> CSchema::VehicleSteps()
{
    // The FTS table has external content: it reads plates from vehicle_records and keeps only the
    // trigrams. To drop an entry it must therefore be handed the old id and plate with the
    // 'delete' command; with other text, stale trigrams would stay behind. That is why the update
    // trigger deletes with the old values before it inserts the new ones. A plate AB1234 is held
    // as AB1, B12, 123 and 234; a change to AB1235 removes these four and adds AB1, B12, 123 and
    // 235. A record's chn_id references no table, so records can outlast their channel.
    return {
        {94,
         QStringLiteral("vehicle cameras, libraries, members and plate records"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS channel_vehicle ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " ability INTEGER NOT NULL DEFAULT 1)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_libs ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_members ("
                            " id INTEGER PRIMARY KEY,"
                            " plate TEXT NOT NULL,"
                            " plate_color INTEGER NOT NULL DEFAULT 0,"
                            " plate_type INTEGER NOT NULL DEFAULT 0,"
                            " vehicle_type INTEGER NOT NULL DEFAULT 0,"
                            " vehicle_color INTEGER NOT NULL DEFAULT 0,"
                            " photo_seed INTEGER NOT NULL DEFAULT 0)"),     // 0: no photo
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_lib_members ("
                            " lib_id INTEGER NOT NULL REFERENCES vehicle_libs(id) ON DELETE CASCADE,"
                            " member_id INTEGER NOT NULL REFERENCES vehicle_members(id) ON DELETE CASCADE,"
                            " PRIMARY KEY (lib_id, member_id))"),
             // A record keeps the seeds of its pictures, not the pictures.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_records ("
                            " id INTEGER PRIMARY KEY,"
                            " kind INTEGER NOT NULL,"
                            " alarm_type INTEGER NOT NULL DEFAULT 0,"
                            " snap_time INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " camera TEXT NOT NULL DEFAULT '',"
                            " plate TEXT NOT NULL DEFAULT '',"
                            " plate_color INTEGER NOT NULL DEFAULT 0,"
                            " plate_type INTEGER NOT NULL DEFAULT 0,"
                            " vehicle_type INTEGER NOT NULL DEFAULT 0,"
                            " vehicle_color INTEGER NOT NULL DEFAULT 0,"
                            " speed REAL NOT NULL DEFAULT 0,"
                            " speed_unit INTEGER NOT NULL DEFAULT 0,"
                            " member_id INTEGER NOT NULL DEFAULT 0,"
                            " reason INTEGER NOT NULL DEFAULT 0,"
                            " plate_seed INTEGER NOT NULL DEFAULT 0,"
                            " scene_seed INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_records_kind_time"
                            " ON vehicle_records (kind, snap_time, id)"),
         }},
        {103,
         QStringLiteral("vehicle record plate trigrams, camera names and channel index"),
         {
             // Plate parts of three characters or more, kept in step with the records.
             QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS vehicle_plate_fts USING fts5("
                            "plate, content='vehicle_records', content_rowid='id', tokenize='trigram')"),
             QStringLiteral("INSERT INTO vehicle_plate_fts (vehicle_plate_fts) VALUES ('rebuild')"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS vehicle_records_fts_ins AFTER INSERT ON vehicle_records BEGIN"
                            " INSERT INTO vehicle_plate_fts (rowid, plate) VALUES (new.id, new.plate); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS vehicle_records_fts_del AFTER DELETE ON vehicle_records BEGIN"
                            " INSERT INTO vehicle_plate_fts (vehicle_plate_fts, rowid, plate)"
                            " VALUES ('delete', old.id, old.plate); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS vehicle_records_fts_upd AFTER UPDATE OF id, plate"
                            " ON vehicle_records BEGIN"
                            " INSERT INTO vehicle_plate_fts (vehicle_plate_fts, rowid, plate)"
                            " VALUES ('delete', old.id, old.plate);"
                            " INSERT INTO vehicle_plate_fts (rowid, plate) VALUES (new.id, new.plate); END"),
             // Every (channel, camera name) pair a record holds: a camera text
             // turns into channel ids here. Pairs outlive their records, which
             // only widens the channel set; the records' own names still decide.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_record_cameras ("
                            " chn_id INTEGER NOT NULL,"
                            " camera TEXT NOT NULL,"
                            " PRIMARY KEY (chn_id, camera)) WITHOUT ROWID"),
             QStringLiteral("INSERT OR IGNORE INTO vehicle_record_cameras (chn_id, camera)"
                            " SELECT DISTINCT chn_id, camera FROM vehicle_records"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS vehicle_records_cam_ins AFTER INSERT ON vehicle_records BEGIN"
                            " INSERT OR IGNORE INTO vehicle_record_cameras (chn_id, camera)"
                            " VALUES (new.chn_id, new.camera); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS vehicle_records_cam_upd AFTER UPDATE OF chn_id, camera"
                            " ON vehicle_records BEGIN"
                            " INSERT OR IGNORE INTO vehicle_record_cameras (chn_id, camera)"
                            " VALUES (new.chn_id, new.camera); END"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_records_kind_chn"
                            " ON vehicle_records (kind, chn_id, plate_color, snap_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_records_kind_cause"
                            " ON vehicle_records (kind, alarm_type, reason, snap_time)"),
         }},
    };
}
