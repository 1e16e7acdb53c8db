#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the electronic maps in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::EmapSteps()
{
    return {
        {63,
         QStringLiteral("electronic maps: elements, pictures and icons, settings"),
         {
             // Pictures and icons: kind is tagPicType; data holds the image
             // bytes, plan the drawing of a floor plan made on first use.
             QStringLiteral("CREATE TABLE IF NOT EXISTS emap_pictures ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 5),"
                            " name TEXT NOT NULL,"
                            " system INTEGER NOT NULL DEFAULT 0 CHECK (system IN (0, 1)),"
                            " data BLOB,"
                            " plan TEXT NOT NULL DEFAULT '')"),
             // Maps, hot zones (is_map 1) and hot spots: parent_id 0 for a
             // top-level map; link_id the picture of a map, the channel of a
             // spot; view_* the saved view of a map; alarm_floor the last
             // alarm id cleared on the element.
             QStringLiteral("CREATE TABLE IF NOT EXISTS emap_elements ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id < 9007199254740992),"
                            " parent_id INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL,"
                            " is_map INTEGER NOT NULL CHECK (is_map IN (0, 1)),"
                            " link_id INTEGER NOT NULL,"
                            " pos_x REAL NOT NULL DEFAULT 0,"
                            " pos_y REAL NOT NULL DEFAULT 0,"
                            " icon_id INTEGER NOT NULL DEFAULT -1,"
                            " color INTEGER NOT NULL DEFAULT 0 CHECK (color BETWEEN 0 AND 6),"
                            " cloud INTEGER NOT NULL DEFAULT 0 CHECK (cloud IN (0, 1)),"
                            " view_x INTEGER NOT NULL DEFAULT 0,"
                            " view_y INTEGER NOT NULL DEFAULT 0,"
                            " view_zoom INTEGER NOT NULL DEFAULT 0,"
                            " alarm_floor INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_emap_elements_parent ON emap_elements(parent_id, id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_emap_elements_link ON emap_elements(link_id) WHERE is_map = 0"),
             // A channel is on a map once.
             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idx_emap_spot_once ON emap_elements(parent_id, link_id)"
                            " WHERE is_map = 0"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS emap_config ("
                            " id INTEGER PRIMARY KEY CHECK (id = 1),"
                            " map_type INTEGER NOT NULL DEFAULT 0,"
                            " center_lat REAL NOT NULL DEFAULT 0,"
                            " center_lon REAL NOT NULL DEFAULT 0,"
                            " init_level INTEGER NOT NULL DEFAULT 0,"
                            " point_level INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("INSERT OR IGNORE INTO emap_config (id) VALUES (1)"),
         }},
        {64,
         QStringLiteral("default map icons per user"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS emap_default_icons ("
                            " server TEXT NOT NULL,"
                            " user_name TEXT NOT NULL,"
                            " kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 5),"
                            " pic_id INTEGER NOT NULL REFERENCES emap_pictures(id) ON DELETE CASCADE,"
                            " PRIMARY KEY (server, user_name, kind))"),
         }},
    };
}
