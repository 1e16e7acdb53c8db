#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the vehicle libraries' own photos and member searches.
std::vector<CSchema::Step> CSchema::VehicleLibSteps()
{
    return {
        {104,
         QStringLiteral("vehicle member photos and member search indexes"),
         {
             // The generated pictures shared by seeded members.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_photo_pool ("
                            " id INTEGER PRIMARY KEY,"
                            " data BLOB NOT NULL)"),
             // A member's photo: its own bytes (added or edited through the
             // client) or a picture of the pool.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_member_photos ("
                            " member_id INTEGER PRIMARY KEY REFERENCES vehicle_members(id) ON DELETE CASCADE,"
                            " pool_id INTEGER NOT NULL DEFAULT 0,"
                            " data BLOB,"
                            " pic_name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_lib_members_member"
                            " ON vehicle_lib_members (member_id, lib_id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_members_vehicle_color"
                            " ON vehicle_members (vehicle_color)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_members_plate_color"
                            " ON vehicle_members (plate_color)"),
         }},
        {143,
         QStringLiteral("vehicle member plate index"),
         {
             // A plate is looked up once per library on every add.
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_members_plate ON vehicle_members (plate)"),
         }},
        {145,
         QStringLiteral("vehicle member plate keys"),
         {
             // The comparison key of each member's plate (wc_id_key), by
             // which duplicates are found, plates searched and records
             // matched; members keep their plate as stored. Kept by
             // triggers; a second run stays right.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_member_keys ("
                            " member_id INTEGER PRIMARY KEY REFERENCES vehicle_members (id) ON DELETE CASCADE,"
                            " plate_key TEXT NOT NULL)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_member_keys_key ON vehicle_member_keys (plate_key)"),
             QStringLiteral("INSERT OR REPLACE INTO vehicle_member_keys (member_id, plate_key)"
                            " SELECT id, wc_id_key(plate) FROM vehicle_members"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_vehicle_member_keys_insert AFTER INSERT ON vehicle_members"
                            " BEGIN INSERT OR REPLACE INTO vehicle_member_keys (member_id, plate_key)"
                            " VALUES (NEW.id, wc_id_key(NEW.plate)); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_vehicle_member_keys_update AFTER UPDATE OF id, plate"
                            " ON vehicle_members"
                            " BEGIN DELETE FROM vehicle_member_keys WHERE member_id = OLD.id;"
                            " INSERT OR REPLACE INTO vehicle_member_keys (member_id, plate_key)"
                            " VALUES (NEW.id, wc_id_key(NEW.plate)); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_vehicle_member_keys_delete AFTER DELETE ON vehicle_members"
                            " BEGIN DELETE FROM vehicle_member_keys WHERE member_id = OLD.id; END"),
         }},
    };
}

QStringList CSchema::VehicleLibKeyRebuild()
{
    return {
        QStringLiteral("DELETE FROM vehicle_member_keys"),
        QStringLiteral("INSERT INTO vehicle_member_keys (member_id, plate_key)"
                       " SELECT id, wc_id_key(plate) FROM vehicle_members"),
    };
}
