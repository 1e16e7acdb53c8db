/*
 * Supplies the schema step that creates the keyboard's camera and wall tables, plus an index for
 * finding a channel's group.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The network keyboard's steps in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::NetkbSteps()
{
    // A number calls up one target and a target has one number, as both columns are unique.
    // Deleting a channel or wall removes its entry by cascade. The ranges repeat
    // NETKB_CAMERA_NO_MAX and NETKB_WALL_NO_MAX as literals, so they must agree.
    return {
        {69,
         QStringLiteral("network keyboard cameras and walls"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS netkb_cameras ("
                            " keyboard_no INTEGER PRIMARY KEY CHECK (keyboard_no BETWEEN 1 AND 99999999),"
                            " chn_id INTEGER NOT NULL UNIQUE REFERENCES channels(id) ON DELETE CASCADE,"
                            " stream INTEGER NOT NULL DEFAULT 0 CHECK (stream BETWEEN 0 AND 2))"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS netkb_walls ("
                            " keyboard_no INTEGER PRIMARY KEY CHECK (keyboard_no BETWEEN 1 AND 254),"
                            " wall_id INTEGER NOT NULL UNIQUE REFERENCES walls(id) ON DELETE CASCADE)"),
             // GroupGetCamera finds a camera's group by its channel.
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_group_member_chn ON channel_group_members(chn_id)"),
         }},
    };
}
