/*
 * Supplies the wall part of the store's version history as a list of steps, each with a version
 * number, a description and its SQL statements. Later steps build on earlier ones: 11 extends the
 * walls table of 2, 16 refers to the windows of 11, and 28 extends the playbacks of 16, so they
 * must run in ascending order. Deleting a wall cascades to its windows and from there to
 * sub-windows, playbacks and binding entries. Saved scenes hold their own window rows, so changes
 * to the live windows don't touch them. The channels and patrols tables must exist before steps 15
 * and 13.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the walls in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::WallSteps()
{
    // Numbers are shared with the rest of the history, so gaps are normal and a new step needs an
    // unused number. Statement order matters: step 15 adds the last-size columns before its UPDATE
    // fills them. SQLite requires a non-null default for an added NOT NULL column; existing rows
    // take it, so older playbacks get paused 0 and speed 3. SQLite cascades need foreign keys
    // enabled on the connection. Binding example: step_base 2, step_start 100 and stay_time 10
    // give step 5 at clock 135, before wrapping. Audio example: output 1 of device 7 has id
    // 4294967303.
    return {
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
        {25,
         QStringLiteral("numbers of saved scenes and sequence plans"),
         {
             // 0: no number.
             QStringLiteral("ALTER TABLE wall_scenes ADD COLUMN scene_no INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE seq_plans ADD COLUMN plan_no INTEGER NOT NULL DEFAULT 0"),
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
        {142,
         QStringLiteral("splicing offered by a decoder unit"),
         {
             // Without a row: as its kind offers it.
             QStringLiteral("CREATE TABLE IF NOT EXISTS decoder_splice ("
                            " device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
                            " splice INTEGER NOT NULL CHECK (splice IN (0, 1)))"),
         }},
    };
}
