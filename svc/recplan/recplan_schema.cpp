#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the recording schedules and the operation log in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::RecplanSteps()
{
    return {
        {53,
         QStringLiteral("recording schedules, schedule templates and the operation log"),
         {
             // plan: the schedule as JSON text, '' the empty schedule.
             // Templates 1 and 2 are the built-in "All Day" and "Work Day".
             QStringLiteral("CREATE TABLE rec_templates ("
                            " id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 19),"
                            " name TEXT NOT NULL DEFAULT '',"
                            " plan TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("INSERT INTO rec_templates (id, name) VALUES (1, 'All Day'), (2, 'Work Day'),"
                            " (3, ''), (4, ''), (5, ''), (6, ''), (7, ''), (8, ''), (9, ''), (10, '')"),
             QStringLiteral("CREATE TABLE rec_plans ("
                            " chn_id INTEGER PRIMARY KEY,"
                            " enable INTEGER NOT NULL DEFAULT 0,"
                            " support_storage INTEGER NOT NULL DEFAULT 0,"
                            " support_holiday INTEGER NOT NULL DEFAULT 1,"
                            " src_type INTEGER NOT NULL DEFAULT 0,"
                            " src_id INTEGER NOT NULL DEFAULT 0,"
                            " plan TEXT NOT NULL DEFAULT '')"),
             // log_time: "yyyy-MM-dd hh:mm:ss" UTC; ids only grow.
             QStringLiteral("CREATE TABLE op_log ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " log_time TEXT NOT NULL,"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " log_type INTEGER NOT NULL,"
                            " module INTEGER NOT NULL,"
                            " result INTEGER NOT NULL DEFAULT 0,"
                            " code INTEGER NOT NULL,"
                            " param1 TEXT NOT NULL DEFAULT '',"
                            " param2 TEXT NOT NULL DEFAULT '',"
                            " dev_name TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("CREATE INDEX idx_op_log_time ON op_log(log_time)"),
             QStringLiteral("CREATE INDEX idx_op_log_user ON op_log(user_name, log_time)"),
             QStringLiteral("CREATE INDEX idx_op_log_type ON op_log(log_type, module)"),
         }},
        {141,
         QStringLiteral("the time a camera's schedule took effect"),
         {
             // Seconds since 1970; a plan without a row (stored before this
             // step) only clips what the camera records.
             QStringLiteral("CREATE TABLE IF NOT EXISTS rec_plan_since ("
                            " chn_id INTEGER PRIMARY KEY,"
                            " set_time INTEGER NOT NULL)"),
         }},
    };
}
