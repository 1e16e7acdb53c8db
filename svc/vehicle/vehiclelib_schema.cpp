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
             // plate_key: the plate's comparison key (wc_id_key), by which
             // duplicates are found, plates searched and records matched.
             // Rows keep their plate as stored.
             QStringLiteral("ALTER TABLE vehicle_members ADD COLUMN plate_key TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("UPDATE vehicle_members SET plate_key = wc_id_key(plate)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_members_plate_key ON vehicle_members (plate_key)"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_vehicle_members_plate_key_insert AFTER INSERT"
                            " ON vehicle_members"
                            " BEGIN UPDATE vehicle_members SET plate_key = wc_id_key(NEW.plate) WHERE id = NEW.id; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_vehicle_members_plate_key_update AFTER UPDATE OF plate"
                            " ON vehicle_members"
                            " BEGIN UPDATE vehicle_members SET plate_key = wc_id_key(NEW.plate) WHERE id = NEW.id; END"),
         }},
    };
}
