/*
 * Builds the face tables through numbered steps and offers a separate rebuild of the ID key table.
 * Each step pairs a version number with a title and SQL statements that depend on their order:
 * tables come before the triggers, indexes and fills that use them. After that, triggers keep the
 * derived tables face_lib_counts and face_member_keys in line with face_members and
 * face_lib_members, so code that writes members does not touch them itself. Two things must be in
 * place beforehand: the devices table for step 80, and the SQL function wc_id_key on the
 * connection for step 144 and for later member writes.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The face libraries' steps in the store's one version history
// (CSchema::Steps). They may run again over their own tables.
std::vector<CSchema::Step> CSchema::FaceSteps()
{
    // Version gaps belong to the shared history, so a number must not be reused. A rerun meets
    // existing data: INSERT OR IGNORE keeps a renamed root, and step 112 empties the counts before
    // filling them. With 3 members, 2 of them in library 5, it stores (1, 3) and (5, 2); a library
    // without members has no row until the insert trigger adds one. Rows with lib_id 1 are left
    // out of the second fill, as they would collide with the root's primary key. Step 144's update
    // trigger deletes by OLD.id first, since a changed id would otherwise leave the old key
    // behind.
    return {
        {65,
         QStringLiteral("face libraries, members, attributes and monitoring tasks"),
         {
             // Library 1 is the root: it holds every member without rows of
             // its own in face_lib_members.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_libs ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL)"),
             QStringLiteral("INSERT OR IGNORE INTO face_libs (id, name) VALUES (1, 'Root Library')"),
             // Pictures are shared by content; a generated portrait may be
             // kept as its seeds alone (data NULL) and drawn when read.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_pictures ("
                            " id INTEGER PRIMARY KEY,"
                            " digest BLOB NOT NULL UNIQUE,"
                            " data BLOB,"
                            " identity INTEGER,"
                            " rendering INTEGER,"
                            " gender INTEGER NOT NULL DEFAULT 0,"
                            " feature BLOB NOT NULL)"),
             // name_key: the name folded for the contains search.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_members ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " name_key TEXT NOT NULL,"
                            " gender INTEGER NOT NULL DEFAULT 0,"
                            " birthday TEXT NOT NULL DEFAULT '',"
                            " nationality TEXT NOT NULL DEFAULT '',"
                            " province TEXT NOT NULL DEFAULT '',"
                            " city TEXT NOT NULL DEFAULT '',"
                            " id_type INTEGER NOT NULL DEFAULT 0,"
                            " id_no TEXT NOT NULL,"
                            " pic_name TEXT NOT NULL DEFAULT '',"
                            " pic_id INTEGER REFERENCES face_pictures (id),"
                            " poor_picture INTEGER NOT NULL DEFAULT 0,"
                            " UNIQUE (id_type, id_no))"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_lib_members ("
                            " lib_id INTEGER NOT NULL,"
                            " member_id INTEGER NOT NULL,"
                            " PRIMARY KEY (lib_id, member_id)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_properties ("
                            " id INTEGER PRIMARY KEY,"
                            " enable INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_member_values ("
                            " member_id INTEGER NOT NULL,"
                            " property_id INTEGER NOT NULL,"
                            " value TEXT NOT NULL,"
                            " PRIMARY KEY (member_id, property_id)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_tasks ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " remarks TEXT NOT NULL DEFAULT '',"
                            " status INTEGER NOT NULL DEFAULT 1,"
                            " alarm_type INTEGER NOT NULL DEFAULT 0,"
                            " start_time INTEGER NOT NULL DEFAULT 0,"
                            " end_time INTEGER NOT NULL DEFAULT 0,"
                            " lib_id INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_task_faces ("
                            " task_id INTEGER NOT NULL,"
                            " member_id INTEGER NOT NULL,"
                            " PRIMARY KEY (task_id, member_id)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_task_devices ("
                            " task_id INTEGER NOT NULL,"
                            " dev_id INTEGER NOT NULL,"
                            " sort_order INTEGER NOT NULL,"
                            " PRIMARY KEY (task_id, dev_id)) WITHOUT ROWID"),
             // The deployment state of each member of a task on each device:
             // status 0 inactive, 1 active; result the device's code.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_task_states ("
                            " task_id INTEGER NOT NULL,"
                            " member_id INTEGER NOT NULL,"
                            " dev_id INTEGER NOT NULL,"
                            " status INTEGER NOT NULL DEFAULT 0,"
                            " result INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (task_id, member_id, dev_id)) WITHOUT ROWID"),
         }},
        {66,
         QStringLiteral("face member search indexes"),
         {
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_lib_members_member ON face_lib_members (member_id, lib_id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_members_gender ON face_members (gender, id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_task_faces_member ON face_task_faces (member_id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_task_states_member ON face_task_states (member_id)"),
         }},
        {80,
         QStringLiteral("face monitoring capability and capacity of the devices"),
         {
             // A device's capability bits (0x40000 face monitoring) and the
             // faces it can monitor; no row: none. Rerunnable, so a table of
             // its own rather than columns added to devices.
             QStringLiteral("CREATE TABLE IF NOT EXISTS device_abilities ("
                            " dev_id INTEGER PRIMARY KEY,"
                            " ability INTEGER NOT NULL DEFAULT 0,"
                            " face_capacity INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_device_abilities_delete AFTER DELETE ON devices"
                            " BEGIN DELETE FROM device_abilities WHERE dev_id = OLD.id; END"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_task_states_device ON face_task_states (dev_id, status)"),
         }},
        {99,
         QStringLiteral("device capability changes count as tree changes"),
         {
             // The tree copy carries each device's capability bits.
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_tree_device_abilities_insert AFTER INSERT ON device_abilities"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_tree_device_abilities_update AFTER UPDATE ON device_abilities"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_tree_device_abilities_delete AFTER DELETE ON device_abilities"
                            " BEGIN UPDATE tree_version SET version = version + 1; END"),
         }},
        {112,
         QStringLiteral("face library member counts kept by triggers"),
         {
             // n: the members of each library, the root's (id 1) from
             // face_members; read by the adds' limit checks.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_lib_counts ("
                            " lib_id INTEGER PRIMARY KEY,"
                            " n INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_lib_members_count_insert AFTER INSERT ON face_lib_members"
                            " BEGIN INSERT INTO face_lib_counts (lib_id, n) VALUES (NEW.lib_id, 1)"
                            " ON CONFLICT (lib_id) DO UPDATE SET n = n + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_lib_members_count_delete AFTER DELETE ON face_lib_members"
                            " BEGIN UPDATE face_lib_counts SET n = n - 1 WHERE lib_id = OLD.lib_id; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_members_count_insert AFTER INSERT ON face_members"
                            " BEGIN INSERT INTO face_lib_counts (lib_id, n) VALUES (1, 1)"
                            " ON CONFLICT (lib_id) DO UPDATE SET n = n + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_members_count_delete AFTER DELETE ON face_members"
                            " BEGIN UPDATE face_lib_counts SET n = n - 1 WHERE lib_id = 1; END"),
             // Counted afresh, so that a second run stays right.
             QStringLiteral("DELETE FROM face_lib_counts"),
             QStringLiteral("INSERT INTO face_lib_counts (lib_id, n) SELECT 1, COUNT(*) FROM face_members"),
             QStringLiteral("INSERT INTO face_lib_counts (lib_id, n)"
                            " SELECT lib_id, COUNT(*) FROM face_lib_members WHERE lib_id <> 1 GROUP BY lib_id"),
         }},
        {144,
         QStringLiteral("face member ID number keys"),
         {
             // The comparison key of each member's ID number (wc_id_key), by
             // which duplicates are found and numbers searched; members keep
             // their number as stored. Kept by triggers; a second run stays
             // right.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_member_keys ("
                            " member_id INTEGER PRIMARY KEY REFERENCES face_members (id) ON DELETE CASCADE,"
                            " id_type INTEGER NOT NULL,"
                            " id_key TEXT NOT NULL)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_member_keys_key ON face_member_keys (id_type, id_key)"),
             QStringLiteral("INSERT OR REPLACE INTO face_member_keys (member_id, id_type, id_key)"
                            " SELECT id, id_type, wc_id_key(id_no) FROM face_members"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_member_keys_insert AFTER INSERT ON face_members"
                            " BEGIN INSERT OR REPLACE INTO face_member_keys (member_id, id_type, id_key)"
                            " VALUES (NEW.id, NEW.id_type, wc_id_key(NEW.id_no)); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_member_keys_update AFTER UPDATE OF id, id_type, id_no"
                            " ON face_members"
                            " BEGIN DELETE FROM face_member_keys WHERE member_id = OLD.id;"
                            " INSERT OR REPLACE INTO face_member_keys (member_id, id_type, id_key)"
                            " VALUES (NEW.id, NEW.id_type, wc_id_key(NEW.id_no)); END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_face_member_keys_delete AFTER DELETE ON face_members"
                            " BEGIN DELETE FROM face_member_keys WHERE member_id = OLD.id; END"),
         }},
        {150,
         QStringLiteral("face member ID number key index"),
         {
             // A number searched without its type, by the member searches
             // and the record searches.
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_member_keys_id_key ON face_member_keys (id_key)"),
         }},
    };
}

// Recomputes the key of each member from the stored id_no. The triggers of step 144 refresh only
// the members being written, so keys stored earlier stay as they were if wc_id_key comes to give
// other results; this covers that case. It only returns the SQL: the caller runs it on a
// connection where wc_id_key is registered. Members are read and not changed, so the triggers on
// face_members do not fire.
QStringList CSchema::FaceKeyRebuild()
{
    // The order matters: the plain INSERT has no OR REPLACE, so a row left in place would fail on
    // the member_id primary key. Both statements belong in one transaction, because between them
    // the table is empty and a search or duplicate check by key would find nobody. Two members
    // whose numbers give the same key both get a row, as the index on (id_type, id_key) is not
    // unique; only the exact pair of id_type and id_no is unique, in face_members. An empty
    // face_members simply leaves an empty key table.
    return {
        QStringLiteral("DELETE FROM face_member_keys"),
        QStringLiteral("INSERT INTO face_member_keys (member_id, id_type, id_key)"
                       " SELECT id, id_type, wc_id_key(id_no) FROM face_members"),
    };
}
