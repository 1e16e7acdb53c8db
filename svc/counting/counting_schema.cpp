#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of people counting in the store's one version history.
std::vector<CSchema::Step> CSchema::CountingSteps()
{
    return {
        {74,
         QStringLiteral("people counting channels and their counts"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS channel_counting ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " filled_until INTEGER NOT NULL DEFAULT 0)"),
             // People entered and left per channel and minute (t: the
             // minute's first second), and the same summed per hour.
             QStringLiteral("CREATE TABLE IF NOT EXISTS people_counts ("
                            " chn_id INTEGER NOT NULL, t INTEGER NOT NULL,"
                            " entered INTEGER NOT NULL, left_num INTEGER NOT NULL,"
                            " PRIMARY KEY (chn_id, t)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS people_counts_hour ("
                            " chn_id INTEGER NOT NULL, t INTEGER NOT NULL,"
                            " entered INTEGER NOT NULL, left_num INTEGER NOT NULL,"
                            " PRIMARY KEY (chn_id, t)) WITHOUT ROWID"),
         }},
    };
}
