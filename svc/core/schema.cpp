#include "schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Moves the organisations listed in org_move (old_id -> new_id) with
// everything that names them, then empties the list.
void appendOrgMoves(QStringList& out)
{
    out << QStringLiteral("INSERT INTO organisations (id, parent_id, org_type, name, code, sort_order, logical)"
                          " SELECT m.new_id, o.parent_id, o.org_type, o.name, o.code, o.sort_order, o.logical"
                          " FROM organisations o JOIN org_move m ON m.old_id = o.id")
        << QStringLiteral("UPDATE organisations SET parent_id = (SELECT new_id FROM org_move WHERE old_id = parent_id)"
                          " WHERE parent_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE devices SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE org_channels SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("UPDATE kvm_group_walls SET org_id = (SELECT new_id FROM org_move WHERE old_id = org_id)"
                          " WHERE org_id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("DELETE FROM organisations WHERE id IN (SELECT old_id FROM org_move)")
        << QStringLiteral("DELETE FROM org_move");
}

} // namespace

// Organisations 1 to 5 are the service's own: 1 the signal sources, 2 the
// IPC cameras, 3 the input nodes, 5 the default group. Whatever else holds
// an id from 1 to 4 moves past the highest id; then the three built-in
// folders take their ids. Logical folders that gather channels become
// channel groups (type 2).
QStringList CSchema::OrgIdMoves()
{
    // The folder each fixed id is meant for.
    const QString target1 = QStringLiteral("(logical = 1 AND parent_id = 0 AND code = '' AND name = 'Signal Source')");
    const QString target2 = QStringLiteral("(logical = 1 AND parent_id = 0 AND code = '' AND name = 'IPC')");
    const QString target3 = QStringLiteral("(logical = 1 AND code = '$$ORG_KVMIN')");
    QStringList out;
    out << QStringLiteral("CREATE TEMP TABLE org_move (old_id INTEGER PRIMARY KEY, new_id INTEGER NOT NULL UNIQUE)");
    out << QStringLiteral("INSERT INTO org_move (old_id, new_id)"
                          " SELECT id, (SELECT MAX(id) FROM organisations) + ROW_NUMBER() OVER (ORDER BY id)"
                          " FROM organisations WHERE id BETWEEN 1 AND 4"
                          " AND NOT (id = 1 AND %1) AND NOT (id = 2 AND %2) AND NOT (id = 3 AND %3)")
               .arg(target1, target2, target3);
    appendOrgMoves(out);
    const QString pick = QStringLiteral("INSERT INTO org_move (old_id, new_id)"
                                        " SELECT id, %1 FROM organisations WHERE %2 AND id <> %1"
                                        " AND NOT EXISTS (SELECT 1 FROM organisations WHERE id = %1)"
                                        " ORDER BY sort_order, id LIMIT 1");
    out << pick.arg(QStringLiteral("1"), target1) << pick.arg(QStringLiteral("2"), target2)
        << pick.arg(QStringLiteral("3"), target3);
    appendOrgMoves(out);
    out << QStringLiteral("DROP TABLE org_move");
    out << QStringLiteral("UPDATE organisations SET org_type = 2 WHERE logical = 1 AND org_type = 0"
                          " AND code NOT IN ('$$ORG_Favorite', '$$ORG_TVWall')");
    return out;
}

const std::vector<CSchema::Step>& CSchema::Steps()
{
    static const std::vector<Step> steps = {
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
        {2,
         QStringLiteral("walls, wall screens and their decoder outputs"),
         {
             QStringLiteral("CREATE TABLE walls ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " wall_type INTEGER NOT NULL DEFAULT 0,"
                            " device_id INTEGER NOT NULL REFERENCES devices(id),"
                            " row_count INTEGER NOT NULL CHECK (row_count > 0),"
                            " column_count INTEGER NOT NULL CHECK (column_count > 0),"
                            " video_fmt INTEGER NOT NULL DEFAULT 0,"
                            " res_id INTEGER NOT NULL DEFAULT 0,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TABLE wall_screens ("
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " screen_no INTEGER NOT NULL CHECK (screen_no > 0),"
                            " output_chn_id INTEGER REFERENCES channels(id) ON DELETE SET NULL,"
                            " PRIMARY KEY (wall_id, screen_no))"),
             QStringLiteral("CREATE INDEX idx_screen_output ON wall_screens(output_chn_id)"),
         }},
        {3,
         QStringLiteral("logical organisations and organisation channel lists"),
         {
             QStringLiteral("ALTER TABLE organisations ADD COLUMN logical INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("CREATE TABLE org_channels ("
                            " org_id INTEGER NOT NULL REFERENCES organisations(id) ON DELETE CASCADE,"
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (org_id, chn_id))"),
             QStringLiteral("CREATE INDEX idx_org_channels_order ON org_channels(org_id, sort_order)"),
         }},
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
        {5,
         QStringLiteral("version of the organisation tree; channel lists read from one index"),
         {
             // Holds every column of a channel list, in list order: the trees
             // of large sites read their channels without visiting the table.
             QStringLiteral("CREATE INDEX idx_chn_device_list ON channels(device_id, chn_type, sort_order, id, name,"
                            " status, signal_state, ability, privilege, interface_type, feature, ptz)"),
             // Every change of organisations, devices, channels or filed
             // channels counts up the version, whoever makes it: the
             // library's copy of the tree is valid while the version stays.
             QStringLiteral("CREATE TABLE tree_version (id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL)"),
             QStringLiteral("INSERT INTO tree_version (id, version) VALUES (1, 0)"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_insert AFTER INSERT ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_update AFTER UPDATE ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_organisations_delete AFTER DELETE ON organisations"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_insert AFTER INSERT ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_update AFTER UPDATE ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_devices_delete AFTER DELETE ON devices"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_insert AFTER INSERT ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_update AFTER UPDATE ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_channels_delete AFTER DELETE ON channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_insert AFTER INSERT ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_update AFTER UPDATE ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER trg_tree_org_channels_delete AFTER DELETE ON org_channels"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
         }},
        {6,
         QStringLiteral("login devices of the full mode and the devices on the simulated network"),
         {
             // Passwords are sealed (CCommonUtil::Encrypt).
             QStringLiteral("CREATE TABLE login_devices ("
                            " id INTEGER PRIMARY KEY CHECK (id > 0 AND id < 2147483648),"
                            " name TEXT NOT NULL,"
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " sub_type INTEGER NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " UNIQUE (ip, port))"),
             QStringLiteral("CREATE INDEX idx_login_devices_type ON login_devices(sub_type, sort_order)"),
             QStringLiteral("CREATE TABLE network_devices ("
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " name TEXT NOT NULL,"
                            " sub_type INTEGER NOT NULL,"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " status INTEGER NOT NULL DEFAULT 1,"
                            " model TEXT NOT NULL DEFAULT '',"
                            " serial TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (ip, port))"),
         }},
        {7,
         QStringLiteral("cloud accounts and the devices they reach"),
         {
             // Account passwords as salted hashes only.
             QStringLiteral("CREATE TABLE cloud_accounts ("
                            " id INTEGER PRIMARY KEY,"
                            " region INTEGER NOT NULL CHECK (region IN (0, 1)),"
                            " name TEXT NOT NULL COLLATE NOCASE,"
                            " password_hash TEXT NOT NULL,"
                            " UNIQUE (region, name))"),
             QStringLiteral("CREATE TABLE cloud_devices ("
                            " account_id INTEGER NOT NULL REFERENCES cloud_accounts(id) ON DELETE CASCADE,"
                            " dev_id TEXT NOT NULL,"
                            " name TEXT NOT NULL,"
                            " status INTEGER NOT NULL DEFAULT 0 CHECK (status IN (0, 1)),"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (account_id, dev_id))"),
             QStringLiteral("CREATE INDEX idx_cloud_devices_order ON cloud_devices(account_id, sort_order)"),
             QStringLiteral("CREATE INDEX idx_cloud_devices_dev ON cloud_devices(dev_id)"),
         }},
        {8,
         QStringLiteral("user rights: permissions of roles, capabilities the installation withholds"),
         {
             QStringLiteral("CREATE TABLE role_permissions ("
                            " role_id INTEGER NOT NULL,"
                            " permission INTEGER NOT NULL CHECK (permission >= 0),"
                            " PRIMARY KEY (role_id, permission))"),
             // A capability without a row is offered.
             QStringLiteral("CREATE TABLE ui_capabilities_off (capability INTEGER PRIMARY KEY CHECK (capability >= 0))"),
             // Installations seeded before rights existed: the administrator
             // role holds every right.
             QStringLiteral("INSERT INTO role_permissions (role_id, permission)"
                            " WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 38)"
                            " SELECT 1, x FROM n"),
         }},
        {9,
         QStringLiteral("recordings index, tags and locks"),
         {
             // A channel's day of one source, once its segments were made.
             QStringLiteral("CREATE TABLE rec_days ("
                            " chn_id INTEGER NOT NULL,"
                            " src INTEGER NOT NULL,"
                            " day_start INTEGER NOT NULL,"
                            " PRIMARY KEY (chn_id, src, day_start))"),
             QStringLiteral("CREATE TABLE rec_segments ("
                            " id INTEGER PRIMARY KEY,"
                            " chn_id INTEGER NOT NULL,"
                            " src INTEGER NOT NULL,"
                            " start_time INTEGER NOT NULL,"
                            " end_time INTEGER NOT NULL CHECK (end_time >= start_time),"
                            " rec_type INTEGER NOT NULL DEFAULT 0,"
                            " run_key INTEGER NOT NULL DEFAULT 0,"
                            " file_name TEXT NOT NULL DEFAULT '',"
                            " file_size INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX idx_rec_segments ON rec_segments(chn_id, src, start_time)"),
             QStringLiteral("CREATE TABLE rec_tags ("
                            " tag_id TEXT PRIMARY KEY,"
                            " chn_id INTEGER NOT NULL,"
                            " src INTEGER NOT NULL,"
                            " tag_time INTEGER NOT NULL,"
                            " name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX idx_rec_tags ON rec_tags(chn_id, tag_time)"),
             QStringLiteral("CREATE TABLE rec_locks ("
                            " lock_id TEXT PRIMARY KEY,"
                            " chn_id INTEGER NOT NULL,"
                            " src INTEGER NOT NULL,"
                            " start_time INTEGER NOT NULL,"
                            " end_time INTEGER NOT NULL CHECK (end_time >= start_time),"
                            " remarks TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX idx_rec_locks ON rec_locks(chn_id, start_time)"),
         }},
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
        {11,
         QStringLiteral("wall screen sizes, login state and the windows of the walls' current scenes"),
         {
             QStringLiteral("ALTER TABLE walls ADD COLUMN custom_fmt TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN size_set INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN screen_width INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN screen_height INTEGER NOT NULL DEFAULT 0"),
             // Comma lists of pixels, one entry per column / row.
             QStringLiteral("ALTER TABLE walls ADD COLUMN col_widths TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN row_heights TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN login_state INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN scene_ctrl INTEGER NOT NULL DEFAULT 0"),
             // Areas in wall position units (10080 per screen), kept as sent.
             QStringLiteral("CREATE TABLE wall_windows ("
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " wnd_id INTEGER NOT NULL CHECK (wnd_id > 0),"
                            " wnd_no INTEGER NOT NULL DEFAULT 0,"
                            " layout INTEGER NOT NULL DEFAULT 0 CHECK (layout BETWEEN 0 AND 29),"
                            " layer INTEGER NOT NULL DEFAULT 0,"
                            " x REAL NOT NULL, y REAL NOT NULL,"
                            " width REAL NOT NULL CHECK (width > 0), height REAL NOT NULL CHECK (height > 0),"
                            " device_id INTEGER NOT NULL DEFAULT 0,"
                            " locked INTEGER NOT NULL DEFAULT 0,"
                            " full_flag INTEGER NOT NULL DEFAULT 0,"
                            " max_state INTEGER NOT NULL DEFAULT 0,"
                            " split_index INTEGER NOT NULL DEFAULT 0,"
                            " seq_id INTEGER NOT NULL DEFAULT -1,"
                            " seq_paused INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (wall_id, wnd_id))"),
             // Only sub-windows with something bound have a row.
             QStringLiteral("CREATE TABLE wall_subwindows ("
                            " wall_id INTEGER NOT NULL,"
                            " wnd_id INTEGER NOT NULL,"
                            " sub_wnd INTEGER NOT NULL CHECK (sub_wnd BETWEEN 0 AND 63),"
                            " chn_id INTEGER NOT NULL DEFAULT 0,"
                            " chn_type INTEGER NOT NULL DEFAULT 0,"
                            " stream INTEGER NOT NULL DEFAULT 0,"
                            " play_type INTEGER NOT NULL DEFAULT 0,"
                            " session_id INTEGER NOT NULL DEFAULT 0,"
                            " preset INTEGER NOT NULL DEFAULT 0,"
                            " signal_state INTEGER NOT NULL DEFAULT 0,"
                            " input_state INTEGER NOT NULL DEFAULT 0,"
                            " audio_chn_id INTEGER NOT NULL DEFAULT 0,"
                            " audio_volume INTEGER NOT NULL DEFAULT 0,"
                            " audio_mute INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (wall_id, wnd_id, sub_wnd),"
                            " FOREIGN KEY (wall_id, wnd_id) REFERENCES wall_windows(wall_id, wnd_id) ON DELETE CASCADE)"),
         }},
        {12,
         QStringLiteral("split layouts and on-screen display capability of decoders"),
         {
             // wall_layouts: comma list of the layouts the decoder's windows
             // offer, null for every wall layout; osd_kinds: comma list.
             QStringLiteral("CREATE TABLE decoder_caps ("
                            " device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
                            " wall_layouts TEXT,"
                            " osd_support INTEGER NOT NULL DEFAULT 0,"
                            " osd_kinds TEXT NOT NULL DEFAULT '',"
                            " wnd_code INTEGER NOT NULL DEFAULT 0)"),
         }},
        {13,
         QStringLiteral("sequences bound to wall windows and the walls' whole-wall sequences"),
         {
             // Stepping: while playing, the step shown is step_base plus the
             // whole stay times since step_start (library clock, seconds);
             // paused_at holds the clock of a pause (play_state 2). Sequence
             // ids are kept when the sequence goes: the client drops the
             // binding on the sequence notice.
             QStringLiteral("CREATE TABLE wall_seq_bindings ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " seq_id INTEGER NOT NULL,"
                            " stay_time INTEGER NOT NULL CHECK (stay_time > 0),"
                            " play_state INTEGER NOT NULL DEFAULT 1 CHECK (play_state BETWEEN 1 AND 3),"
                            " step_base INTEGER NOT NULL DEFAULT 0,"
                            " step_start INTEGER NOT NULL DEFAULT 0,"
                            " paused_at INTEGER NOT NULL DEFAULT 0,"
                            " seq_gone INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX idx_seq_bindings_wall ON wall_seq_bindings(wall_id, id)"),
             // A sequence id can be given again after its sequence went: the
             // bindings of the old one must not show the new one.
             QStringLiteral("CREATE TRIGGER trg_seq_bindings_patrol_gone AFTER DELETE ON patrols"
                            " BEGIN UPDATE wall_seq_bindings SET seq_gone = 1 WHERE seq_id = OLD.id; END"),
             // A window belongs to one binding at most; position orders the
             // windows of a binding.
             QStringLiteral("CREATE TABLE wall_seq_binding_wnds ("
                            " bind_id INTEGER NOT NULL REFERENCES wall_seq_bindings(id) ON DELETE CASCADE,"
                            " wall_id INTEGER NOT NULL,"
                            " wnd_id INTEGER NOT NULL,"
                            " position INTEGER NOT NULL,"
                            " PRIMARY KEY (bind_id, position),"
                            " UNIQUE (wall_id, wnd_id),"
                            " FOREIGN KEY (wall_id, wnd_id) REFERENCES wall_windows(wall_id, wnd_id) ON DELETE CASCADE)"),
             // play_state 0 stopped, 1 playing, 2 paused, 3 resumed.
             QStringLiteral("CREATE TABLE wall_group_seqs ("
                            " wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
                            " status INTEGER NOT NULL DEFAULT 0 CHECK (status IN (0, 1)),"
                            " seq_id INTEGER NOT NULL DEFAULT 0,"
                            " play_state INTEGER NOT NULL DEFAULT 0 CHECK (play_state BETWEEN 0 AND 3))"),
         }},
        {14,
         QStringLiteral("audio outputs of decoders"),
         {
             // port_form 1: the decoder reports its outputs as named ports.
             QStringLiteral("CREATE TABLE decoder_audio ("
                            " device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
                            " port_form INTEGER NOT NULL DEFAULT 0 CHECK (port_form IN (0, 1)))"),
             // chn_id: the id clients name the output by, unique in the
             // installation (a port id, or (out_no << 32) | device_id).
             QStringLiteral("CREATE TABLE decoder_audio_outputs ("
                            " chn_id INTEGER PRIMARY KEY CHECK (chn_id > 0),"
                            " device_id INTEGER NOT NULL REFERENCES decoder_audio(device_id) ON DELETE CASCADE,"
                            " out_no INTEGER NOT NULL CHECK (out_no > 0),"
                            " name TEXT NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " UNIQUE (device_id, out_no))"),
             QStringLiteral("CREATE INDEX idx_audio_outputs_order ON decoder_audio_outputs(device_id, sort_order)"),
             QStringLiteral("CREATE INDEX idx_subwnd_audio ON wall_subwindows(audio_chn_id)"),
         }},
        {15,
         QStringLiteral("wall configuration: custom timings, screen formats, decoder and output capabilities,"
                        " output locating and operator wall groups"),
         {
             QStringLiteral("ALTER TABLE walls ADD COLUMN custom_advanced INTEGER NOT NULL DEFAULT 0"),
             // Timing of a custom output: h/v total, front porch, sync width, polarity.
             QStringLiteral("ALTER TABLE walls ADD COLUMN custom_timing TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN screen_last_width INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE walls ADD COLUMN screen_last_height INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("UPDATE walls SET screen_last_width = screen_width, screen_last_height = screen_height"),
             QStringLiteral("ALTER TABLE wall_screens ADD COLUMN screen_fmt INTEGER NOT NULL DEFAULT 29"),
             // Comma list of the output formats of a decoder output; null: the decoder's.
             QStringLiteral("ALTER TABLE channels ADD COLUMN out_formats TEXT"),
             // Limits of a decoder output that differ from the defaults.
             QStringLiteral("CREATE TABLE decoder_outputs ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " min_width INTEGER NOT NULL, min_height INTEGER NOT NULL,"
                            " max_width INTEGER NOT NULL, max_height INTEGER NOT NULL,"
                            " max_pixels INTEGER NOT NULL, max_bandwidth INTEGER NOT NULL)"),
             // Wall limits of a decoder unit; null: the defaults of its kind.
             QStringLiteral("CREATE TABLE decoder_wall_caps ("
                            " device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
                            " max_wall INTEGER, max_rows INTEGER, max_columns INTEGER, max_screens INTEGER,"
                            " default_fmt INTEGER, formats TEXT, custom_fmt INTEGER)"),
             // Output-locating entries of the wall decoders (device 0) or one decoder.
             QStringLiteral("CREATE TABLE osd_contents ("
                            " device_id INTEGER NOT NULL,"
                            " item_no INTEGER NOT NULL CHECK (item_no BETWEEN 0 AND 31),"
                            " enabled INTEGER NOT NULL DEFAULT 0,"
                            " item_flag INTEGER NOT NULL DEFAULT 0,"
                            " pos_x INTEGER NOT NULL DEFAULT 0,"
                            " pos_y INTEGER NOT NULL DEFAULT 0,"
                            " kind INTEGER NOT NULL DEFAULT 0,"
                            " text BLOB NOT NULL DEFAULT '',"
                            " PRIMARY KEY (device_id, item_no))"),
             // The KVM group (organisation) each operator wall is filed in.
             QStringLiteral("CREATE TABLE kvm_group_walls ("
                            " wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
                            " org_id INTEGER NOT NULL REFERENCES organisations(id) ON DELETE CASCADE,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX idx_kvm_group_walls_org ON kvm_group_walls(org_id, sort_order)"),
         }},
        {16,
         QStringLiteral("recorded video in wall sub-windows"),
         {
             // One row per sub-window that plays back (play type 4); valid
             // while the sub-window's play type is 4 with the same session.
             // pos_time is the recorded second shown at pos_clock (wall
             // clock, seconds): the start, or the last seek.
             QStringLiteral("CREATE TABLE wall_playbacks ("
                            " wall_id INTEGER NOT NULL,"
                            " wnd_id INTEGER NOT NULL,"
                            " sub_wnd INTEGER NOT NULL,"
                            " session_id INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " src INTEGER NOT NULL CHECK (src IN (1, 2, 4)),"
                            " rec_type INTEGER NOT NULL,"
                            " start_time INTEGER NOT NULL,"
                            " end_time INTEGER NOT NULL,"
                            " pos_time INTEGER NOT NULL,"
                            " pos_clock INTEGER NOT NULL,"
                            " PRIMARY KEY (wall_id, wnd_id, sub_wnd),"
                            " FOREIGN KEY (wall_id, wnd_id) REFERENCES wall_windows(wall_id, wnd_id) ON DELETE CASCADE)"),
         }},
        {17,
         QStringLiteral("saved scenes of the walls; scene and view sequence plans"),
         {
             QStringLiteral("CREATE TABLE wall_scenes ("
                            " id INTEGER PRIMARY KEY,"
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " name TEXT NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             // plan_type 0: the scenes of wall_id; 1: views (wall_id -1).
             QStringLiteral("CREATE TABLE seq_plans ("
                            " id INTEGER PRIMARY KEY,"
                            " plan_type INTEGER NOT NULL CHECK (plan_type IN (0, 1)),"
                            " wall_id INTEGER NOT NULL,"
                            " name TEXT NOT NULL,"
                            " remark TEXT NOT NULL DEFAULT '',"
                            " play_state INTEGER NOT NULL DEFAULT 1,"
                            " plan_mode INTEGER NOT NULL CHECK (plan_mode IN (0, 1)),"
                            " interval_s INTEGER NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             // kind 0: the interval list; 1: the timetable (start_time set).
             QStringLiteral("CREATE TABLE seq_plan_items ("
                            " plan_id INTEGER NOT NULL REFERENCES seq_plans(id) ON DELETE CASCADE,"
                            " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
                            " pos INTEGER NOT NULL,"
                            " res_id INTEGER NOT NULL,"
                            " start_time TEXT NOT NULL DEFAULT '',"
                            " PRIMARY KEY (plan_id, kind, pos))"),
         }},
        {18,
         QStringLiteral("resource numbers of channel streams"),
         {
             // id is the entry's key: AUTOINCREMENT never gives a key again.
             QStringLiteral("CREATE TABLE chn_res_numbers ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " res_id INTEGER NOT NULL UNIQUE CHECK (res_id BETWEEN 1 AND 4294967295),"
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " stream INTEGER NOT NULL CHECK (stream BETWEEN 0 AND 2),"
                            " UNIQUE (chn_id, stream))"),
         }},
        {19,
         QStringLiteral("software version of the devices on the simulated network"),
         {
             QStringLiteral("ALTER TABLE network_devices ADD COLUMN version TEXT NOT NULL DEFAULT ''"),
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
        {21,
         QStringLiteral("windows kept in saved scenes; the current scene of each wall"),
         {
             // 0: no current scene.
             QStringLiteral("ALTER TABLE walls ADD COLUMN cur_scene_id INTEGER NOT NULL DEFAULT 0"),
             // The windows of a scene as they stood when it was saved.
             QStringLiteral("CREATE TABLE wall_scene_windows ("
                            " scene_id INTEGER NOT NULL REFERENCES wall_scenes(id) ON DELETE CASCADE,"
                            " wnd_id INTEGER NOT NULL CHECK (wnd_id > 0),"
                            " wnd_no INTEGER NOT NULL DEFAULT 0,"
                            " layout INTEGER NOT NULL DEFAULT 0,"
                            " layer INTEGER NOT NULL DEFAULT 0,"
                            " x REAL NOT NULL, y REAL NOT NULL, width REAL NOT NULL, height REAL NOT NULL,"
                            " device_id INTEGER NOT NULL DEFAULT 0,"
                            " locked INTEGER NOT NULL DEFAULT 0,"
                            " full_flag INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (scene_id, wnd_id))"),
             // Only sub-windows with a channel bound; play_type 0 or live (2, 11).
             QStringLiteral("CREATE TABLE wall_scene_subwindows ("
                            " scene_id INTEGER NOT NULL,"
                            " wnd_id INTEGER NOT NULL,"
                            " sub_wnd INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " chn_type INTEGER NOT NULL DEFAULT 0,"
                            " stream INTEGER NOT NULL DEFAULT 0,"
                            " play_type INTEGER NOT NULL DEFAULT 0,"
                            " preset INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (scene_id, wnd_id, sub_wnd),"
                            " FOREIGN KEY (scene_id, wnd_id) REFERENCES wall_scene_windows(scene_id, wnd_id)"
                            " ON DELETE CASCADE)"),
         }},
        {22,
         QStringLiteral("input modes of the decoders' local inputs"),
         {
             QStringLiteral("CREATE TABLE decoder_input_modes ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " mode INTEGER NOT NULL CHECK (mode IN (0, 1)),"
                            " width INTEGER NOT NULL,"
                            " height INTEGER NOT NULL,"
                            " frame_rate INTEGER NOT NULL,"
                            " advanced INTEGER NOT NULL CHECK (advanced IN (0, 1)),"
                            " h_total INTEGER NOT NULL,"
                            " h_front_porch INTEGER NOT NULL,"
                            " h_sync_width INTEGER NOT NULL,"
                            " v_total INTEGER NOT NULL,"
                            " v_front_porch INTEGER NOT NULL,"
                            " v_sync_width INTEGER NOT NULL)"),
         }},
        {23,
         QStringLiteral("audio source and input configuration of channels; favourites looked up by channel"),
         {
             // 0 no selectable source, 1 independent input, 2 HDMI audio.
             QStringLiteral("ALTER TABLE channels ADD COLUMN audio_source INTEGER NOT NULL DEFAULT 0"
                            " CHECK (audio_source BETWEEN 0 AND 2)"),
             // 1: the local input's resolution may not be configured.
             QStringLiteral("ALTER TABLE channels ADD COLUMN input_cfg_off INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("CREATE INDEX idx_org_channels_chn ON org_channels(chn_id)"),
         }},
        {25,
         QStringLiteral("numbers of saved scenes and sequence plans"),
         {
             // 0: no number.
             QStringLiteral("ALTER TABLE wall_scenes ADD COLUMN scene_no INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE seq_plans ADD COLUMN plan_no INTEGER NOT NULL DEFAULT 0"),
         }},
        {26,
         QStringLiteral("running scene sequence plans"),
         {
             // One row per scene plan that runs or is paused (seq_plans.play_state
             // 0 or 2). Interval steps count from started_at (library clock,
             // seconds), which moves on by the paused time at a resume;
             // paused_at is 0 while running. shown_scene: the scene last
             // switched to, 0 none yet.
             QStringLiteral("CREATE TABLE scene_plan_runs ("
                            " plan_id INTEGER PRIMARY KEY REFERENCES seq_plans(id) ON DELETE CASCADE,"
                            " wall_id INTEGER NOT NULL,"
                            " started_at INTEGER NOT NULL,"
                            " paused_at INTEGER NOT NULL DEFAULT 0,"
                            " shown_scene INTEGER NOT NULL DEFAULT 0)"),
         }},
        {28,
         QStringLiteral("pause and speed of recorded video in wall sub-windows"),
         {
             // While paused the shown second stays pos_time; otherwise it runs
             // from pos_time at pos_clock with the speed (tagPlaybackSpeed).
             QStringLiteral("ALTER TABLE wall_playbacks ADD COLUMN paused INTEGER NOT NULL DEFAULT 0"
                            " CHECK (paused IN (0, 1))"),
             QStringLiteral("ALTER TABLE wall_playbacks ADD COLUMN speed INTEGER NOT NULL DEFAULT 3"),
         }},
        {29,
         QStringLiteral("roles that may add, edit and delete walls and scenes"),
         {
             QStringLiteral("CREATE TABLE role_wall_edit (role_id INTEGER PRIMARY KEY)"),
             // As with the permissions: the administrator role may.
             QStringLiteral("INSERT INTO role_wall_edit (role_id) VALUES (1)"),
         }},
        {30,
         QStringLiteral("virtual LEDs of walls"),
         {
             // record: the LED's area, look, text and clock as JSON.
             QStringLiteral("CREATE TABLE wall_leds ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " enabled INTEGER NOT NULL DEFAULT 1 CHECK (enabled IN (0, 1)),"
                            " led_type INTEGER NOT NULL CHECK (led_type IN (0, 1)),"
                            " record TEXT NOT NULL)"),
             QStringLiteral("CREATE INDEX idx_wall_leds_wall ON wall_leds(wall_id, id)"),
         }},
        {32,
         QStringLiteral("background pictures of walls"),
         {
             // The picture file and its thumbnail as the client sent them;
             // the area in wall position units.
             QStringLiteral("CREATE TABLE wall_pictures ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " name TEXT NOT NULL,"
                            " path TEXT NOT NULL DEFAULT '',"
                            " enabled INTEGER NOT NULL DEFAULT 0 CHECK (enabled IN (0, 1)),"
                            " area_x REAL NOT NULL, area_y REAL NOT NULL,"
                            " area_w REAL NOT NULL, area_h REAL NOT NULL,"
                            " image BLOB NOT NULL,"
                            " thumb BLOB NOT NULL)"),
             QStringLiteral("CREATE INDEX idx_wall_pictures_wall ON wall_pictures(wall_id)"),
         }},
        {34,
         QStringLiteral("display power of the walls"),
         {
             // com_port 0: none chosen. power 0 on, 1 off. An ordered switching
             // is due at delay_due (library clock) while delay_due is not 0.
             QStringLiteral("CREATE TABLE wall_screen_power ("
                            " wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
                            " com_port INTEGER NOT NULL DEFAULT 0,"
                            " protocol TEXT NOT NULL DEFAULT '',"
                            " protocol_index INTEGER NOT NULL DEFAULT -1,"
                            " power INTEGER NOT NULL DEFAULT 0 CHECK (power IN (0, 1)),"
                            " delay_type INTEGER NOT NULL DEFAULT 1,"
                            " delay_due INTEGER NOT NULL DEFAULT 0,"
                            " auto_on INTEGER NOT NULL DEFAULT 0,"
                            " auto_off INTEGER NOT NULL DEFAULT 0)"),
             // day 0 the daily pair, 1..7 Monday..Sunday, 8 holidays.
             QStringLiteral("CREATE TABLE wall_switch_days ("
                            " wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
                            " day INTEGER NOT NULL CHECK (day BETWEEN 0 AND 8),"
                            " on_enable INTEGER NOT NULL,"
                            " off_enable INTEGER NOT NULL,"
                            " on_time TEXT NOT NULL,"
                            " off_time TEXT NOT NULL,"
                            " PRIMARY KEY (wall_id, day))"),
         }},
        {35,
         QStringLiteral("KVM control of operator walls"),
         {
             // 1: the operator wall's KVM control is off (its state 1, else 2).
             QStringLiteral("ALTER TABLE walls ADD COLUMN kvm_off INTEGER NOT NULL DEFAULT 0 CHECK (kvm_off IN (0, 1))"),
         }},
        {36,
         QStringLiteral("live view history per user"),
         {
             // played: larger is newer; channels are kept by id only.
             QStringLiteral("CREATE TABLE live_history ("
                            " user_name TEXT NOT NULL,"
                            " chn_id INTEGER NOT NULL,"
                            " played INTEGER NOT NULL,"
                            " PRIMARY KEY (user_name, chn_id))"),
         }},
        {37,
         QStringLiteral("view sequence plans running on live pages"),
         {
             // One row per live page (live_id) that runs or pauses a view
             // plan. Interval steps count from started_at (library clock),
             // which moves on by the paused time at a resume; paused_at is 0
             // while running. shown_view: the view last switched to, 0 none.
             QStringLiteral("CREATE TABLE view_plan_runs ("
                            " live_id INTEGER PRIMARY KEY,"
                            " plan_id INTEGER NOT NULL REFERENCES seq_plans(id) ON DELETE CASCADE,"
                            " started_at INTEGER NOT NULL,"
                            " paused_at INTEGER NOT NULL DEFAULT 0,"
                            " shown_view INTEGER NOT NULL DEFAULT 0)"),
         }},
        {41,
         QStringLiteral("alarm records"),
         {
             // alarm_time and confirm_time: seconds since 1970 UTC.
             QStringLiteral("CREATE TABLE alarms ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " alarm_type INTEGER NOT NULL,"
                            " sub_type INTEGER NOT NULL DEFAULT 0,"
                            " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 4),"
                            " source_id INTEGER NOT NULL,"
                            " chn_id INTEGER NOT NULL DEFAULT -1,"
                            " alarm_time INTEGER NOT NULL,"
                            " source_name TEXT NOT NULL DEFAULT '',"
                            " has_picture INTEGER NOT NULL DEFAULT 0 CHECK (has_picture IN (0, 1)),"
                            " confirmed INTEGER NOT NULL DEFAULT 0 CHECK (confirmed IN (0, 1)),"
                            " confirm_user TEXT NOT NULL DEFAULT '',"
                            " confirm_time INTEGER NOT NULL DEFAULT 0,"
                            " confirm_desc TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX idx_alarms_time ON alarms(alarm_time)"),
         }},
        {45,
         QStringLiteral("roles: names, system permission groups and resource levels"),
         {
             // res_limited 1: the role sees only the channels it holds a
             // level of (roles written by the role editor); the default
             // roles 1 to 3 see every channel.
             QStringLiteral("CREATE TABLE roles ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE,"
                            " user_manage INTEGER NOT NULL DEFAULT 0,"
                            " dev_manage INTEGER NOT NULL DEFAULT 0,"
                            " wall_manage INTEGER NOT NULL DEFAULT 0,"
                            " operator_manage INTEGER NOT NULL DEFAULT 0,"
                            " res_limited INTEGER NOT NULL DEFAULT 0 CHECK (res_limited IN (0, 1)))"),
             QStringLiteral("INSERT INTO roles (id, name, user_manage, dev_manage, wall_manage, operator_manage)"
                            " VALUES (1, 'Administrator', 1, 1, 1, 1), (2, 'Operator', 0, 0, 0, 0),"
                            " (3, 'Guest', 0, 0, 0, 0)"),
             // kind 0 channels, 1 video walls, 2 operator walls; level 0..3.
             QStringLiteral("CREATE TABLE role_resources ("
                            " role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,"
                            " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
                            " res_id INTEGER NOT NULL,"
                            " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 3),"
                            " PRIMARY KEY (role_id, kind, res_id))"),
         }},
        {46,
         QStringLiteral("user permissions"),
         {
             // perms_set 0: never written, the level's default applies
             // (everything for levels 0 and 1, nothing for level 2).
             QStringLiteral("ALTER TABLE users ADD COLUMN perms_set INTEGER NOT NULL DEFAULT 0 CHECK (perms_set IN (0, 1))"),
             // perm: a normal permission id; res_id null for the entry itself.
             QStringLiteral("CREATE TABLE user_perms ("
                            " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                            " perm INTEGER NOT NULL,"
                            " res_id INTEGER)"),
             QStringLiteral("CREATE INDEX idx_user_perms ON user_perms(user_id, perm)"),
         }},
        {48,
         QStringLiteral("alarm history searches"),
         {
             // Counts by type, level and acknowledged state read one index
             // range per value; pages read the time index newest first.
             QStringLiteral("CREATE INDEX idx_alarms_type_level ON alarms(alarm_type, level, confirmed, alarm_time)"),
             QStringLiteral("CREATE INDEX idx_alarms_level ON alarms(level, confirmed, alarm_time)"),
             QStringLiteral("CREATE INDEX idx_alarms_confirmed ON alarms(confirmed, alarm_time)"),
             // Snapshots are found by source and time.
             QStringLiteral("CREATE INDEX idx_alarms_source_time ON alarms(source_id, alarm_time)"),
         }},
        {49,
         QStringLiteral("device alarm configuration: alarm inputs, linkage, outputs, alarm points"),
         {
             QStringLiteral("CREATE TABLE alarm_input_cfg ("
                            " device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
                            " input_id INTEGER NOT NULL,"
                            " enable INTEGER NOT NULL CHECK (enable IN (0, 1)),"
                            " reserved INTEGER NOT NULL DEFAULT 0,"
                            " contact_mode INTEGER NOT NULL CHECK (contact_mode IN (1, 2)),"
                            " name TEXT NOT NULL,"
                            " alarm_id TEXT NOT NULL,"
                            " PRIMARY KEY (device_id, input_id))"),
             // link_id: the source (a device, or an element's second id);
             // input_name: the alarm input's name, '' for other types.
             QStringLiteral("CREATE TABLE alarm_links ("
                            " link_id INTEGER NOT NULL,"
                            " alarm_type INTEGER NOT NULL,"
                            " input_name TEXT NOT NULL,"
                            " send_mail INTEGER NOT NULL CHECK (send_mail IN (0, 1)),"
                            " PRIMARY KEY (link_id, alarm_type, input_name))"),
             QStringLiteral("CREATE TABLE alarm_link_acts ("
                            " link_id INTEGER NOT NULL,"
                            " alarm_type INTEGER NOT NULL,"
                            " input_name TEXT NOT NULL,"
                            " element_id INTEGER NOT NULL,"
                            " to_wall INTEGER NOT NULL,"
                            " preset_no INTEGER NOT NULL,"
                            " live_time INTEGER NOT NULL,"
                            " alarm_out INTEGER NOT NULL,"
                            " preset_name TEXT NOT NULL,"
                            " out_name TEXT NOT NULL,"
                            " PRIMARY KEY (link_id, alarm_type, input_name, element_id),"
                            " FOREIGN KEY (link_id, alarm_type, input_name)"
                            " REFERENCES alarm_links(link_id, alarm_type, input_name) ON DELETE CASCADE)"),
             // state 0 triggered, 1 cleared (the default of an output never set).
             QStringLiteral("CREATE TABLE alarm_out_states ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " state INTEGER NOT NULL CHECK (state IN (0, 1)))"),
             // is_group 1 a partition, 0 a zone; state 0 armed, 1 disarmed,
             // 2 bypassed, 3 unbypassed.
             QStringLiteral("CREATE TABLE alarm_points ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " is_group INTEGER NOT NULL CHECK (is_group IN (0, 1)),"
                            " state INTEGER NOT NULL CHECK (state BETWEEN 0 AND 3))"),
         }},
        {50,
         QStringLiteral("the simulated network that device discovery probes"),
         {
             // One answering device. dev_class 0 encoder side, 1 decoder
             // side; kind_bit the search mask bit it answers to (2 IPC and
             // NVR, 8 decoders, 16 input nodes); answer_ms how long it takes
             // to answer a probe; password sealed as the client's secrets are.
             QStringLiteral("CREATE TABLE discovery_devices ("
                            " serial TEXT PRIMARY KEY,"
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " mask TEXT NOT NULL DEFAULT '255.255.255.0',"
                            " gateway TEXT NOT NULL DEFAULT '0.0.0.0',"
                            " dev_class INTEGER NOT NULL CHECK (dev_class IN (0, 1)),"
                            " sub_type INTEGER NOT NULL,"
                            " kind_bit INTEGER NOT NULL,"
                            " model TEXT NOT NULL DEFAULT '',"
                            " description TEXT NOT NULL DEFAULT '',"
                            " version TEXT NOT NULL DEFAULT '',"
                            " dev_mark TEXT NOT NULL DEFAULT '',"
                            " dev_type TEXT NOT NULL DEFAULT '',"
                            " protocol INTEGER NOT NULL DEFAULT 0,"
                            " user_name TEXT NOT NULL DEFAULT 'admin',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " answer_ms INTEGER NOT NULL DEFAULT 0 CHECK (answer_ms >= 0),"
                            " UNIQUE (ip, port))"),
         }},
        {52,
         QStringLiteral("encoder channel settings"),
         {
             // One JSON body per channel and part: image, streams, osd, style.
             QStringLiteral("CREATE TABLE chn_encode_cfg ("
                            " chn_id INTEGER NOT NULL,"
                            " part TEXT NOT NULL CHECK (part IN ('image', 'streams', 'osd', 'style')),"
                            " body TEXT NOT NULL,"
                            " PRIMARY KEY (chn_id, part))"),
         }},
        {53,
         QStringLiteral("recording schedules, schedule templates and the operation log"),
         {
             // plan: the schedule as JSON text, '' the empty schedule.
             // Templates 1 and 2 are the built-in "All Day" and "Work Day".
             QStringLiteral("CREATE TABLE rec_templates ("
                            " id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 19),"
                            " name TEXT NOT NULL DEFAULT '',"
                            " plan TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("INSERT INTO rec_templates (id, name) VALUES (1, 'All Day'), (2, 'Work Day'),"
                            " (3, ''), (4, ''), (5, ''), (6, ''), (7, ''), (8, ''), (9, ''), (10, '')"),
             QStringLiteral("CREATE TABLE rec_plans ("
                            " chn_id INTEGER PRIMARY KEY,"
                            " enable INTEGER NOT NULL DEFAULT 0,"
                            " support_storage INTEGER NOT NULL DEFAULT 0,"
                            " support_holiday INTEGER NOT NULL DEFAULT 1,"
                            " src_type INTEGER NOT NULL DEFAULT 0,"
                            " src_id INTEGER NOT NULL DEFAULT 0,"
                            " plan TEXT NOT NULL DEFAULT '')"),
             // log_time: "yyyy-MM-dd hh:mm:ss" UTC; ids only grow.
             QStringLiteral("CREATE TABLE op_log ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " log_time TEXT NOT NULL,"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " log_type INTEGER NOT NULL,"
                            " module INTEGER NOT NULL,"
                            " result INTEGER NOT NULL DEFAULT 0,"
                            " code INTEGER NOT NULL,"
                            " param1 TEXT NOT NULL DEFAULT '',"
                            " param2 TEXT NOT NULL DEFAULT '',"
                            " dev_name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX idx_op_log_time ON op_log(log_time)"),
             QStringLiteral("CREATE INDEX idx_op_log_user ON op_log(user_name, log_time)"),
             QStringLiteral("CREATE INDEX idx_op_log_type ON op_log(log_type, module)"),
         }},
        {55,
         QStringLiteral("alarm source names"),
         {
             // Every source name an alarm was stored with, written with the
             // alarms: a name search matches these few names, then reads the
             // alarms of each from the index. Names of deleted alarms stay;
             // they match no alarm.
             QStringLiteral("CREATE TABLE alarm_source_names (name TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID"),
             QStringLiteral("INSERT OR IGNORE INTO alarm_source_names (name) SELECT DISTINCT source_name FROM alarms"),
             QStringLiteral("CREATE INDEX idx_alarms_source_name ON alarms(source_name, alarm_time)"),
         }},
        {58,
         QStringLiteral("fixed ids of the default organisations; channel groups of type 2"),
         OrgIdMoves(),
        },
        {59,
         QStringLiteral("alarm acknowledgement right of the operator role"),
         {
             // Acknowledging asks right 35; the operator role acknowledged before.
             QStringLiteral("INSERT OR IGNORE INTO role_permissions (role_id, permission)"
                            " SELECT 2, 35 WHERE EXISTS (SELECT 1 FROM roles WHERE id = 2)"),
         }},
    };
    return steps;
}

int CSchema::LatestVersion()
{
    return Steps().back().version;
}

int CSchema::Version(QSqlDatabase& db)
{
    QSqlQuery query(db);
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
    if (current > LatestVersion()) {
        error = QStringLiteral("the database has schema version %1, newer than this program's %2")
                    .arg(current)
                    .arg(LatestVersion());
        return false;
    }
    for (const Step& step : Steps()) {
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
        if (failure.isEmpty() && !db.commit())
            failure = db.lastError().text();
        if (!failure.isEmpty()) {
            db.rollback();
            error = QStringLiteral("step %1 (%2) failed: %3").arg(step.version).arg(step.name, failure);
            return false;
        }
    }
    return true;
}
