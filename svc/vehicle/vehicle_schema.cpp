#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the vehicle records in the store's one version history.
std::vector<CSchema::Step> CSchema::VehicleSteps()
{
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
    };
}
