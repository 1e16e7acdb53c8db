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
             // Non-zero: the channel's camera analyses behaviour (the two
             // ability words of the analysis).
             QStringLiteral("ALTER TABLE channels ADD COLUMN vca_a INTEGER NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE channels ADD COLUMN vca_b INTEGER NOT NULL DEFAULT 0"),
             // A search reads one type on a few channels over a time range.
             QStringLiteral("CREATE INDEX idx_alarms_type_source_time ON alarms(alarm_type, source_id, alarm_time)"),
         }},
    };
}
