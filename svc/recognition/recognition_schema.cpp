#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of live recognition in the store's one version history.
std::vector<CSchema::Step> CSchema::RecognitionSteps()
{
    return {
        {82,
         QStringLiteral("face capability of channels; face recognition records"),
         {
             // The cameras that recognise faces.
             QStringLiteral("CREATE TABLE IF NOT EXISTS channel_face ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " ability INTEGER NOT NULL DEFAULT 1)"),
             // A record keeps the seeds of its pictures, not the pictures:
             // the face (identity, rendering, gender) and the scene (scene
             // seed) are drawn again when asked.
             QStringLiteral("CREATE TABLE IF NOT EXISTS face_records ("
                            " id INTEGER PRIMARY KEY,"
                            " chn_id INTEGER NOT NULL,"
                            " rec_time INTEGER NOT NULL,"
                            " record_type INTEGER NOT NULL,"
                            " snapshot INTEGER NOT NULL DEFAULT 0,"
                            " similarity INTEGER NOT NULL DEFAULT 0,"
                            " member_id INTEGER NOT NULL DEFAULT 0,"
                            " identity INTEGER NOT NULL,"
                            " rendering INTEGER NOT NULL,"
                            " gender INTEGER NOT NULL DEFAULT 0,"
                            " scene_seed INTEGER NOT NULL,"
                            " face_left INTEGER NOT NULL, face_top INTEGER NOT NULL,"
                            " face_right INTEGER NOT NULL, face_bottom INTEGER NOT NULL,"
                            " face_empty INTEGER NOT NULL DEFAULT 0,"
                            " alarm_source TEXT NOT NULL DEFAULT '',"
                            " name TEXT NOT NULL DEFAULT '',"
                            " member_gender INTEGER NOT NULL DEFAULT 0,"
                            " birthday TEXT NOT NULL DEFAULT '',"
                            " country TEXT NOT NULL DEFAULT '',"
                            " province TEXT NOT NULL DEFAULT '',"
                            " city TEXT NOT NULL DEFAULT '',"
                            " id_no TEXT NOT NULL DEFAULT '',"
                            " custom_values TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_type_time ON face_records (record_type, rec_time)"),
         }},
        {92,
         QStringLiteral("indexes of the face record searches"),
         {
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_time ON face_records (rec_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_member ON face_records (member_id, rec_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_chn_time ON face_records (chn_id, rec_time)"),
         }},
        {102,
         QStringLiteral("covering indexes of the match alarm searches by name, gender and source"),
         {
             // Record kind first: every alarm search names it, so the count
             // of a search reads one index range and no record rows.
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_type_member_time"
                            " ON face_records (record_type, member_id, rec_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_type_gender_time"
                            " ON face_records (record_type, member_gender, rec_time)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS face_records_type_chn_time"
                            " ON face_records (record_type, chn_id, rec_time)"),
         }},
    };
}
