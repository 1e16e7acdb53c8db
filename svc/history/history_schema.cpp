#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the live view history in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::HistorySteps()
{
    return {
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
    };
}
