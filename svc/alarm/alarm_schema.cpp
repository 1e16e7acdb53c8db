/*
 * Lists the schema steps that build and later reshape the alarm tables, each as a version number,
 * a short title and its SQL statements. The numbers rise but leave gaps, because the history is
 * shared with other parts of the store. Later steps build on earlier ones: 48 and 55 index the
 * alarms table of 41, 59 moves linkage rows created by 49, and 70 rewrites stored sub-types.
 * Several tables refer to devices and channels, which must exist by then, and their rows go when
 * the device or channel is deleted.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the alarms in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::AlarmSteps()
{
    // Statement order matters within a step. In 59 the links are copied before their actions,
    // whose foreign key needs them, and the device's rows are deleted only after copying: a type
    // 40 link on a device with two cameras becomes two camera links, then the device's own goes.
    // OR IGNORE keeps linkage a camera already has. In 55 the names are gathered from alarms
    // already stored, so old alarms are found by name too. In 70, 101 becomes 100401; the range
    // test leaves converted values alone, so none is shifted twice.
    return {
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
        {59,
         QStringLiteral("camera alarm linkage kept per camera"),
         {
             // Linkage of camera alarms (types above 35 but the alarm
             // inputs 601, 602) was kept under the camera's device: each of
             // the device's cameras takes a copy.
             QStringLiteral("INSERT OR IGNORE INTO alarm_links (link_id, alarm_type, input_name, send_mail)"
                            " SELECT c.id, l.alarm_type, l.input_name, l.send_mail FROM alarm_links l"
                            " JOIN channels c ON c.device_id = l.link_id AND c.chn_type = 0"
                            " WHERE l.alarm_type > 35 AND l.alarm_type NOT IN (601, 602)"),
             QStringLiteral("INSERT OR IGNORE INTO alarm_link_acts (link_id, alarm_type, input_name, element_id,"
                            " to_wall, preset_no, live_time, alarm_out, preset_name, out_name)"
                            " SELECT c.id, a.alarm_type, a.input_name, a.element_id, a.to_wall, a.preset_no,"
                            " a.live_time, a.alarm_out, a.preset_name, a.out_name FROM alarm_link_acts a"
                            " JOIN channels c ON c.device_id = a.link_id AND c.chn_type = 0"
                            " WHERE a.alarm_type > 35 AND a.alarm_type NOT IN (601, 602)"),
             QStringLiteral("DELETE FROM alarm_link_acts WHERE alarm_type > 35 AND alarm_type NOT IN (601, 602)"
                            " AND link_id IN (SELECT id FROM devices)"),
             QStringLiteral("DELETE FROM alarm_links WHERE alarm_type > 35 AND alarm_type NOT IN (601, 602)"
                            " AND link_id IN (SELECT id FROM devices)"),
         }},
        {70,
         QStringLiteral("external alarm channels, hardware alarm devices, door access sub-types"),
         {
             // The bell kind of each external alarm channel (type 9).
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_ext_channels ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " bell INTEGER NOT NULL CHECK (bell IN (0, 1)))"),
             // Devices that raise their hardware alarms (temperature, fan) themselves.
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_hw_devices ("
                            " device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE)"),
             // Door access sub-types moved from 101..104 to 100401..100404.
             QStringLiteral("UPDATE alarms SET sub_type = sub_type + 100300"
                            " WHERE alarm_type = 801 AND sub_type BETWEEN 101 AND 104"),
         }},
        {71,
         QStringLiteral("alarm plans and the sub-types alarm plans offer"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_plans ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " name TEXT NOT NULL UNIQUE,"
                            " template_id INTEGER NOT NULL,"
                            " enable INTEGER NOT NULL CHECK (enable IN (0, 1)),"
                            " sound_enable INTEGER NOT NULL CHECK (sound_enable IN (0, 1)),"
                            " sound_text TEXT NOT NULL DEFAULT '',"
                            " remark TEXT NOT NULL DEFAULT '')"),
             // acts: the rule's four action lists as JSON, every field kept.
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_plan_rules ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " plan_id INTEGER NOT NULL REFERENCES alarm_plans(id) ON DELETE CASCADE,"
                            " pos INTEGER NOT NULL,"
                            " alarm_type INTEGER NOT NULL,"
                            " sub_type INTEGER NOT NULL,"
                            " src_id INTEGER NOT NULL,"
                            " link_src INTEGER NOT NULL CHECK (link_src IN (0, 1)),"
                            " acts TEXT NOT NULL,"
                            " UNIQUE (plan_id, alarm_type, sub_type, src_id))"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_alarm_plan_rules_src ON alarm_plan_rules(src_id, alarm_type)"),
             // grp 5005 alarm control panels, 5006 door access.
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_subtype_groups ("
                            " grp INTEGER NOT NULL CHECK (grp IN (5005, 5006)),"
                            " code INTEGER NOT NULL,"
                            " pos INTEGER NOT NULL,"
                            " PRIMARY KEY (grp, code))"),
             QStringLiteral("INSERT OR IGNORE INTO alarm_subtype_groups (grp, code, pos) VALUES"
                            " (5005, 1, 0), (5005, 2, 1), (5005, 3, 2), (5005, 4, 3), (5005, 5, 4), (5005, 6, 5),"
                            " (5006, 100401, 0), (5006, 100402, 1), (5006, 100403, 2), (5006, 100404, 3)"),
         }},
        {78,
         QStringLiteral("alarm-to-wall tasks"),
         {
             // body: the whole task scene as JSON, every field kept.
             QStringLiteral("CREATE TABLE IF NOT EXISTS alarm_tasks ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " wall_id INTEGER NOT NULL,"
                            " name TEXT NOT NULL,"
                            " body TEXT NOT NULL)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_alarm_tasks_wall ON alarm_tasks(wall_id)"),
         }},
    };
}
