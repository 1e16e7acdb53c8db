#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the mixed-traffic records in the store's one version history.
std::vector<CSchema::Step> CSchema::MixedSteps()
{
    return {
        {106,
         QStringLiteral("mixed-traffic cameras, face, non-motor vehicle and vehicle records"),
         {
             // 1: the channel reports structured snapshots; 2: it is marked
             // but reports none.
             QStringLiteral("CREATE TABLE IF NOT EXISTS channel_mixed ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " flag INTEGER NOT NULL DEFAULT 1)"),
             // Records keep their codes and the seeds of their pictures; a
             // scene is drawn from its batch's seed. They lie in time order,
             // so that a search reads one stretch of its table.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_face_records ("
                            " id INTEGER NOT NULL,"
                            " snap_time INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " camera TEXT NOT NULL DEFAULT '',"
                            " age_group INTEGER NOT NULL DEFAULT 0,"
                            " gender INTEGER NOT NULL DEFAULT 0,"
                            " nation INTEGER NOT NULL DEFAULT 0,"
                            " glasses INTEGER NOT NULL DEFAULT 0,"
                            " sleeve INTEGER NOT NULL DEFAULT 0,"
                            " upper_color INTEGER NOT NULL DEFAULT 0,"
                            " trousers INTEGER NOT NULL DEFAULT 0,"
                            " lower_color INTEGER NOT NULL DEFAULT 0,"
                            " shoes INTEGER NOT NULL DEFAULT 0,"
                            " hair INTEGER NOT NULL DEFAULT 0,"
                            " bag INTEGER NOT NULL DEFAULT 0,"
                            " face_seed INTEGER NOT NULL DEFAULT 0,"
                            " person_seed INTEGER NOT NULL DEFAULT 0,"
                            " scene_seed INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (snap_time, id)) WITHOUT ROWID"),
             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS mixed_face_records_id ON mixed_face_records (id)"),
             // The codes the searches test, narrow: a count reads this alone.
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_face_records_time ON mixed_face_records (snap_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_face_records_codes ON mixed_face_records"
                            " (snap_time, gender, age_group, glasses, sleeve, upper_color, trousers, lower_color,"
                            " shoes, hair, bag, chn_id)"),
             // The first rider's codes sit in the record: the searches test them.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_nonmotor_records ("
                            " id INTEGER NOT NULL,"
                            " snap_time INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " camera TEXT NOT NULL DEFAULT '',"
                            " speed_level INTEGER NOT NULL DEFAULT 0,"
                            " direction INTEGER NOT NULL DEFAULT 0,"
                            " nonmotor_type INTEGER NOT NULL DEFAULT 0,"
                            " riders INTEGER NOT NULL DEFAULT 0,"
                            " r_gender INTEGER,"
                            " r_age_group INTEGER,"
                            " r_sleeve INTEGER,"
                            " r_upper_color INTEGER,"
                            " r_trousers INTEGER,"
                            " r_lower_color INTEGER,"
                            " r_shoes INTEGER,"
                            " r_hair INTEGER,"
                            " r_bag INTEGER,"
                            " pic_seed INTEGER NOT NULL DEFAULT 0,"
                            " scene_seed INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (snap_time, id)) WITHOUT ROWID"),
             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS mixed_nonmotor_records_id"
                            " ON mixed_nonmotor_records (id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_nonmotor_records_time ON mixed_nonmotor_records (snap_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_nonmotor_records_codes ON mixed_nonmotor_records"
                            " (snap_time, r_gender, r_age_group, r_sleeve, r_upper_color, r_trousers, r_lower_color,"
                            " r_shoes, r_hair, r_bag, direction, speed_level, nonmotor_type, chn_id)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_riders ("
                            " record_id INTEGER NOT NULL,"
                            " idx INTEGER NOT NULL,"
                            " gender INTEGER NOT NULL DEFAULT 0,"
                            " age_group INTEGER NOT NULL DEFAULT 0,"
                            " sleeve INTEGER NOT NULL DEFAULT 0,"
                            " upper_color INTEGER NOT NULL DEFAULT 0,"
                            " trousers INTEGER NOT NULL DEFAULT 0,"
                            " lower_color INTEGER NOT NULL DEFAULT 0,"
                            " hat INTEGER NOT NULL DEFAULT 0,"
                            " shoes INTEGER NOT NULL DEFAULT 0,"
                            " hair INTEGER NOT NULL DEFAULT 0,"
                            " bag INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (record_id, idx)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_vehicle_records ("
                            " id INTEGER NOT NULL,"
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
                            " speed_level INTEGER NOT NULL DEFAULT 0,"
                            " direction INTEGER NOT NULL DEFAULT 0,"
                            " logo_code TEXT NOT NULL DEFAULT '',"
                            " pic_seed INTEGER NOT NULL DEFAULT 0,"
                            " plate_seed INTEGER NOT NULL DEFAULT 0,"
                            " scene_seed INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (snap_time, id)) WITHOUT ROWID"),
             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS mixed_vehicle_records_id"
                            " ON mixed_vehicle_records (id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_vehicle_records_time ON mixed_vehicle_records (snap_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_vehicle_records_codes ON mixed_vehicle_records"
                            " (snap_time, vehicle_type, plate_color, plate_type, vehicle_color, direction, speed_level,"
                            " chn_id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_vehicle_records_plate ON mixed_vehicle_records (snap_time, plate)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_vehicle_records_logo"
                            " ON mixed_vehicle_records (logo_code, snap_time, id)"),
         }},
        {107,
         QStringLiteral("digests of the mixed-traffic records for quick counts"),
         {
             // Per kind, half hour and camera: the number of records and
             // each record's codes (and plate and make) packed one after
             // another, so that a count reads a few blobs, not every record.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_record_digest ("
                            " kind INTEGER NOT NULL,"
                            " bucket INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " camera TEXT NOT NULL,"
                            " n INTEGER NOT NULL,"
                            " entries BLOB NOT NULL,"
                            " UNIQUE (kind, bucket, chn_id, camera))"),
             // The counts without the entries: a count with no code tested.
             QStringLiteral("CREATE INDEX IF NOT EXISTS mixed_record_digest_n"
                            " ON mixed_record_digest (kind, bucket, chn_id, camera, n)"),
             // Kinds whose digest is to be built again from the records.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_digest_stale (kind INTEGER PRIMARY KEY)"),
             // Holds a row only inside the store's own writes, which keep the
             // digest; a change or deletion by anyone else marks the kind
             // stale (an insertion shows in the count, checked once a start).
             QStringLiteral("CREATE TABLE IF NOT EXISTS mixed_digest_writer (token INTEGER PRIMARY KEY)"),
             QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind)"
                            " SELECT 1 WHERE EXISTS (SELECT 1 FROM mixed_face_records)"),
             QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind)"
                            " SELECT 2 WHERE EXISTS (SELECT 1 FROM mixed_nonmotor_records)"),
             QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind)"
                            " SELECT 3 WHERE EXISTS (SELECT 1 FROM mixed_vehicle_records)"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_face_records_digest_update AFTER UPDATE ON mixed_face_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (1); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_face_records_digest_delete AFTER DELETE ON mixed_face_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (1); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_nonmotor_records_digest_update AFTER UPDATE ON mixed_nonmotor_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (2); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_nonmotor_records_digest_delete AFTER DELETE ON mixed_nonmotor_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (2); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_vehicle_records_digest_update AFTER UPDATE ON mixed_vehicle_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (3); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS mixed_vehicle_records_digest_delete AFTER DELETE ON mixed_vehicle_records"
                            " WHEN NOT EXISTS (SELECT 1 FROM mixed_digest_writer)"
                            " BEGIN INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (3); END"),
         }},
    };
}
