#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the behaviour searches in the store's one version history.
std::vector<CSchema::Step> CSchema::BehaviourSteps()
{
    return {
        {68,
         QStringLiteral("behaviour analysis of channels; behaviour searches"),
         {
             // The cameras that analyse behaviour, with the two ability
             // words of the analysis (non-zero: offered).
             QStringLiteral("CREATE TABLE IF NOT EXISTS channel_vca ("
                            " chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
                            " ability_a INTEGER NOT NULL DEFAULT 0,"
                            " ability_b INTEGER NOT NULL DEFAULT 0)"),
             // A search reads one type on a few channels over a time range.
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_alarms_type_source_time"
                            " ON alarms(alarm_type, source_id, alarm_time)"),
         }},
    };
}
