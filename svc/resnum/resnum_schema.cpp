#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the resource numbers in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::ResnumSteps()
{
    return {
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
    };
}
