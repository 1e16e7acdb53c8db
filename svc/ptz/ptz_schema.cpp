/*
 * Gives the PTZ part of the database's version history as two steps, each with its version number,
 * a description and its SQL statements in running order. Step 20 alters the table that step 4
 * creates, so the lower number has to run first. The rows hang on their channel: with foreign keys
 * enforced, deleting a channel removes its presets, guard and patrols, and the patrols take their
 * points with them.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the PTZ in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::PtzSteps()
{
    // A database that has passed a step keeps what that step made, so a change to these tables
    // belongs in a new step and not in the text of an old one. SQLite adds a NOT NULL column only
    // with a default that is not null; presets stored before step 20 thus read pan 0, tilt 0, zoom
    // 1. The target_id of a guard has no range check, as its meaning depends on mode.
    return {
        {4,
         QStringLiteral("PTZ presets of channels"),
         {
             QStringLiteral("CREATE TABLE ptz_presets ("
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " preset_no INTEGER NOT NULL CHECK (preset_no BETWEEN 1 AND 255),"
                            " name TEXT NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (chn_id, preset_no))"),
             QStringLiteral("CREATE INDEX idx_ptz_presets_order ON ptz_presets(chn_id, sort_order)"),
         }},
        {20,
         QStringLiteral("PTZ preset positions, patrol routes and auto guard"),
         {
             // Where the camera stood when the preset was stored.
             QStringLiteral("ALTER TABLE ptz_presets ADD COLUMN pan REAL NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE ptz_presets ADD COLUMN tilt REAL NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE ptz_presets ADD COLUMN zoom REAL NOT NULL DEFAULT 1"),
             // Routes 1..15 and the recorded patrol 16 (its moves in track:
             // "ms pan tilt zoom" samples separated by ";").
             QStringLiteral("CREATE TABLE ptz_cruises ("
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " route_no INTEGER NOT NULL CHECK (route_no BETWEEN 1 AND 16),"
                            " name TEXT NOT NULL,"
                            " track TEXT NOT NULL DEFAULT '',"
                            " PRIMARY KEY (chn_id, route_no))"),
             QStringLiteral("CREATE TABLE ptz_cruise_points ("
                            " chn_id INTEGER NOT NULL,"
                            " route_no INTEGER NOT NULL,"
                            " idx INTEGER NOT NULL,"
                            " preset_no INTEGER NOT NULL CHECK (preset_no BETWEEN 1 AND 255),"
                            " pause_time INTEGER NOT NULL,"
                            " speed INTEGER NOT NULL DEFAULT 0,"
                            " reserved INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (chn_id, route_no, idx),"
                            " FOREIGN KEY (chn_id, route_no) REFERENCES ptz_cruises(chn_id, route_no) ON DELETE CASCADE)"),
             QStringLiteral("CREATE TABLE ptz_guards ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " enabled INTEGER NOT NULL CHECK (enabled IN (0, 1)),"
                            " mode INTEGER NOT NULL CHECK (mode BETWEEN 0 AND 2),"
                            " target_id INTEGER NOT NULL,"
                            " idle_time INTEGER NOT NULL CHECK (idle_time BETWEEN 10 AND 3600))"),
         }},
    };
}
