/*
 * Returns two numbered schema steps, each with a description and the SQL statements that create
 * its tables. Step 9 makes the recordings index with its segments, tags and locks; step 140 adds
 * the tables that note which cameras carry demo marks and for which days these were made. Within
 * step 9 each index follows the table it is built on. No table declares a foreign key, so deleting
 * rows from one leaves the others as they are.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the recordings in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::VideoSteps()
{
    // The composite keys hold one row per channel, source and day in rec_days, and one per channel
    // and day in demo_mark_days, so a plain second insert fails. Segments and locks may have zero
    // length: start 100 with end 100 passes the check, end 99 is refused. Segments are indexed by
    // source before time, tags and locks by channel and time across sources. Step 140 tolerates
    // tables that already exist; step 9 does not.
    return {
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
        {140,
         QStringLiteral("demo tags and locks"),
         {
             // Cameras whose centre recordings carry the demo's tags and locks.
             QStringLiteral("CREATE TABLE IF NOT EXISTS demo_mark_channels (chn_id INTEGER PRIMARY KEY)"),
             // A camera's day whose demo tags and locks were made (once: what
             // the operator deletes stays deleted).
             QStringLiteral("CREATE TABLE IF NOT EXISTS demo_mark_days ("
                            " chn_id INTEGER NOT NULL,"
                            " day_start INTEGER NOT NULL,"
                            " PRIMARY KEY (chn_id, day_start))"),
         }},
    };
}
