#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the running sequence plans in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::SequenceSteps()
{
    return {
        {26,
         QStringLiteral("running scene sequence plans"),
         {
             // One row per scene plan that runs or is paused (seq_plans.play_state
             // 0 or 2). Interval steps count from started_at (library clock,
             // seconds), which moves on by the paused time at a resume;
             // paused_at is 0 while running. shown_scene: the scene last
             // switched to, 0 none yet.
             QStringLiteral("CREATE TABLE scene_plan_runs ("
                            " plan_id INTEGER PRIMARY KEY REFERENCES seq_plans(id) ON DELETE CASCADE,"
                            " wall_id INTEGER NOT NULL,"
                            " started_at INTEGER NOT NULL,"
                            " paused_at INTEGER NOT NULL DEFAULT 0,"
                            " shown_scene INTEGER NOT NULL DEFAULT 0)"),
         }},
        {37,
         QStringLiteral("view sequence plans running on live pages"),
         {
             // One row per live page (live_id) that runs or pauses a view
             // plan. Interval steps count from started_at (library clock),
             // which moves on by the paused time at a resume; paused_at is 0
             // while running. shown_view: the view last switched to, 0 none.
             QStringLiteral("CREATE TABLE view_plan_runs ("
                            " live_id INTEGER PRIMARY KEY,"
                            " plan_id INTEGER NOT NULL REFERENCES seq_plans(id) ON DELETE CASCADE,"
                            " started_at INTEGER NOT NULL,"
                            " paused_at INTEGER NOT NULL DEFAULT 0,"
                            " shown_view INTEGER NOT NULL DEFAULT 0)"),
         }},
    };
}
