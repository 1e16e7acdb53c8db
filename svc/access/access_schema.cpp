/*
 * Supplies the version steps of the access-control tables, each as a version number, a description
 * and the SQL statements to run. Later steps build on earlier ones: visitors, photos and group
 * memberships refer to the persons of step 76, and doors refer to a channels table created outside
 * these steps. Rows that belong to a person, group or channel go away with it through ON DELETE
 * CASCADE, which SQLite carries out only on connections with foreign keys switched on. Passages
 * hold plain ids and copied texts instead, so they outlive the door and the person they name.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// Door access control's steps in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::AccessSteps()
{
    // The numbers jump from 77 to 87 and from 89 to 146 because the history is shared, so a new
    // step needs a number unused anywhere in it. In step 146 the INSERT must precede the DELETE,
    // which removes its source. An entry ["E00012", -1, "Person 12", 7] becomes a row with the id
    // of person E00012, position -1 and seed 7; entries that are not arrays of four, or whose
    // number matches no person, are left out. A repeated person and position replaces the earlier
    // row. Only this table also follows a changed person id, through ON UPDATE CASCADE.
    return {
        {76,
         QStringLiteral("access-control departments, persons and door states"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_departments ("
                            " id INTEGER PRIMARY KEY,"
                            " parent_id INTEGER NOT NULL DEFAULT 0,"
                            " name TEXT NOT NULL CHECK (length(name) > 0 AND instr(name, ',') = 0))"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_persons ("
                            " id INTEGER PRIMARY KEY,"
                            " number TEXT NOT NULL UNIQUE,"
                            " name TEXT NOT NULL,"
                            " person_type INTEGER NOT NULL DEFAULT 1,"
                            " dept_id INTEGER NOT NULL DEFAULT 0,"
                            " phone TEXT NOT NULL DEFAULT '',"
                            " id_type INTEGER NOT NULL DEFAULT 0,"
                            " id_no TEXT NOT NULL DEFAULT '',"
                            " photo BLOB)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_door_states ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " state INTEGER NOT NULL)"),
         }},
        {77,
         QStringLiteral("access-control passages"),
         {
             // Names, number, phone and department as they were at the passage.
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_passages ("
                            " id INTEGER PRIMARY KEY,"
                            " time INTEGER NOT NULL,"
                            " door_id INTEGER NOT NULL,"
                            " door_name TEXT NOT NULL,"
                            " device_name TEXT NOT NULL DEFAULT '',"
                            " direction INTEGER NOT NULL,"
                            " person_id INTEGER NOT NULL DEFAULT 0,"
                            " person_type INTEGER NOT NULL,"
                            " name TEXT NOT NULL DEFAULT '',"
                            " person_no TEXT NOT NULL DEFAULT '',"
                            " phone TEXT NOT NULL DEFAULT '',"
                            " dept_name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_acs_passages_time ON acs_passages(time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_acs_passages_person ON acs_passages(person_id, time)"),
         }},
        {87,
         QStringLiteral("access-control blacklist"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_blacklist ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " id_type INTEGER NOT NULL,"
                            " id_no TEXT NOT NULL CHECK (length(id_no) BETWEEN 1 AND 32),"
                            " UNIQUE (id_type, id_no))"),
         }},
        {88,
         QStringLiteral("access-control permission groups"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_groups ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " name TEXT NOT NULL UNIQUE CHECK (length(name) BETWEEN 1 AND 64),"
                            " template_id INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_group_doors ("
                            " group_id INTEGER NOT NULL REFERENCES acs_groups(id) ON DELETE CASCADE,"
                            " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
                            " pos INTEGER NOT NULL,"
                            " PRIMARY KEY (group_id, chn_id))"),
         }},
        {89,
         QStringLiteral("access-control visitors"),
         {
             // The visit of a person of type 0; validity and the time its
             // permissions were last sent.
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_visitors ("
                            " person_id INTEGER PRIMARY KEY REFERENCES acs_persons(id) ON DELETE CASCADE,"
                            " gender INTEGER NOT NULL DEFAULT 255,"
                            " visitor_count INTEGER NOT NULL DEFAULT 0,"
                            " organization TEXT NOT NULL DEFAULT '',"
                            " interviewee_id INTEGER NOT NULL DEFAULT 0,"
                            " interviewee_name TEXT NOT NULL DEFAULT '',"
                            " interviewee_dept TEXT NOT NULL DEFAULT '',"
                            " remarks TEXT NOT NULL DEFAULT '',"
                            " major_pic INTEGER NOT NULL DEFAULT 0,"
                            " registered INTEGER NOT NULL DEFAULT 0,"
                            " start_time INTEGER NOT NULL DEFAULT 0,"
                            " end_time INTEGER NOT NULL DEFAULT 0,"
                            " sent_time INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_acs_visitors_registered ON acs_visitors(registered, person_id)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_person_photos ("
                            " person_id INTEGER NOT NULL REFERENCES acs_persons(id) ON DELETE CASCADE,"
                            " pos INTEGER NOT NULL,"
                            " file_name TEXT NOT NULL DEFAULT '',"
                            " data BLOB NOT NULL,"
                            " PRIMARY KEY (person_id, pos))"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_person_groups ("
                            " person_id INTEGER NOT NULL REFERENCES acs_persons(id) ON DELETE CASCADE,"
                            " group_id INTEGER NOT NULL REFERENCES acs_groups(id) ON DELETE CASCADE,"
                            " pos INTEGER NOT NULL,"
                            " PRIMARY KEY (person_id, group_id))"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_acs_persons_type_name ON acs_persons(person_type, name)"),
         }},
        {146,
         QStringLiteral("access-control portraits drawn when first read"),
         {
             // What a seeded portrait not yet drawn is drawn from
             // (AcsPhotos::Portrait(name, seed)); pos -1 the registered
             // photo, else the position of a visitor's photo.
             QStringLiteral("CREATE TABLE IF NOT EXISTS acs_portrait_seeds ("
                            " person_id INTEGER NOT NULL REFERENCES acs_persons(id) ON DELETE CASCADE ON UPDATE CASCADE,"
                            " pos INTEGER NOT NULL,"
                            " name TEXT NOT NULL,"
                            " seed INTEGER NOT NULL,"
                            " PRIMARY KEY (person_id, pos))"),
             // The note of the portraits an earlier start left to draw:
             // [person number, position, name, seed] each.
             QStringLiteral("INSERT OR REPLACE INTO acs_portrait_seeds (person_id, pos, name, seed)"
                            " SELECT p.id, CAST(json_extract(e.value, '$[1]') AS INTEGER), json_extract(e.value, '$[2]'),"
                            " CAST(json_extract(e.value, '$[3]') AS INTEGER)"
                            " FROM settings s, json_each(s.value) e JOIN acs_persons p"
                            " ON p.number = json_extract(e.value, '$[0]')"
                            " WHERE s.key = 'acs_portraits_pending' AND json_valid(s.value)"
                            " AND json_type(e.value) = 'array' AND json_array_length(e.value) = 4"),
             QStringLiteral("DELETE FROM settings WHERE key = 'acs_portraits_pending'"),
         }},
    };
}
