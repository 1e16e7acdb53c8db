/*
 * Builds the schema step, numbered 10, that creates the tables for channel groups, views, custom
 * layouts and sequences and fills the layout slots. The statements are SQL texts returned in a
 * list; nothing is run here. Their order matters: the slots can be inserted only once their table
 * exists. Child rows (members, windows, steps) are tied to their parent by ON DELETE CASCADE,
 * which the delete methods of the view store rely on, and CHECK ranges such as the stay time
 * repeat limits tested there in code.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the channel groups, views and sequences in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::ViewSteps()
{
    // Group members reference channels, while windows and steps hold a bare chn_id or patrol_id
    // without a reference. Deleting a channel therefore drops it from its groups, but a view or
    // sequence keeps pointing at the old id. SQLite applies the cascades only on connections where
    // foreign keys are switched on. The recursive query starts at 22 and adds one while x is below
    // 29, which yields eight rows, 22 to 29, with zero sizes and empty cells. Keys such as
    // (view_id, wnd) allow one resource per window.
    return {
        {10,
         QStringLiteral("channel groups, views, custom layouts and sequences"),
         {
             QStringLiteral("CREATE TABLE channel_groups ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TABLE channel_group_members ("
                            " group_id INTEGER NOT NULL REFERENCES channel_groups(id) ON DELETE CASCADE,"
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (group_id, chn_id))"),
             QStringLiteral("CREATE INDEX idx_group_members_order ON channel_group_members(group_id, sort_order)"),
             QStringLiteral("CREATE TABLE views ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " kind INTEGER NOT NULL DEFAULT 1,"
                            " layout INTEGER NOT NULL CHECK (layout BETWEEN 0 AND 29),"
                            " description TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             // A window's channel or sequence may go away: the view keeps
             // the reference and ViewCheckLinkChannel tells.
             QStringLiteral("CREATE TABLE view_windows ("
                            " view_id INTEGER NOT NULL REFERENCES views(id) ON DELETE CASCADE,"
                            " wnd INTEGER NOT NULL CHECK (wnd BETWEEN 0 AND 63),"
                            " res_type INTEGER NOT NULL DEFAULT 0,"
                            " patrol_id INTEGER NOT NULL DEFAULT 0,"
                            " chn_id INTEGER NOT NULL DEFAULT 0,"
                            " stream INTEGER NOT NULL DEFAULT 0,"
                            " preset INTEGER NOT NULL DEFAULT 0,"
                            " play_mode INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (view_id, wnd))"),
             // One row per number 22..29; a free slot has no rows.
             QStringLiteral("CREATE TABLE custom_layouts ("
                            " id INTEGER PRIMARY KEY CHECK (id BETWEEN 22 AND 29),"
                            " row_count INTEGER NOT NULL DEFAULT 0 CHECK (row_count BETWEEN 0 AND 8),"
                            " column_count INTEGER NOT NULL DEFAULT 0 CHECK (column_count BETWEEN 0 AND 8),"
                            " wnd_count INTEGER NOT NULL DEFAULT 0 CHECK (wnd_count BETWEEN 0 AND 64),"
                            " cells TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("INSERT INTO custom_layouts (id)"
                            " WITH RECURSIVE n(x) AS (SELECT 22 UNION ALL SELECT x + 1 FROM n WHERE x < 29)"
                            " SELECT x FROM n"),
             QStringLiteral("CREATE TABLE patrols ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " description TEXT NOT NULL DEFAULT '',"
                            " enabled INTEGER NOT NULL DEFAULT 1,"
                            " stay_time INTEGER NOT NULL CHECK (stay_time BETWEEN 5 AND 300),"
                            " res_id INTEGER NOT NULL DEFAULT 0,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TABLE patrol_steps ("
                            " patrol_id INTEGER NOT NULL REFERENCES patrols(id) ON DELETE CASCADE,"
                            " step_no INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " stream INTEGER NOT NULL DEFAULT 0,"
                            " preset INTEGER NOT NULL DEFAULT 0,"
                            " play_mode INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (patrol_id, step_no))"),
         }},
    };
}
