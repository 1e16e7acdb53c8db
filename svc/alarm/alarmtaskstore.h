#pragma once
// Alarm-to-wall tasks in the store: one row per task (its wall, its name
// and the whole scene as JSON, every field kept), apart from the walls'
// saved scenes. Every statement uses bound parameters.

#include "svc/wall/beans_wall.h"

#include <QList>
#include <QString>

#include <list>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CAlarmTaskStore
{
public:
    static int AllTasks(CStore& store, std::list<CVideoWallSceneInfo>& out);
    // 8 for an unknown task.
    static int Task(CStore& store, qint64 taskId, CVideoWallScene& out);
    // A new task (taskId -1, its new id in taskId) or a whole replacement
    // (8 unknown task).
    static int Store(CStore& store, qint64& taskId, const CVideoWallScene& task);
    // 8 unknown task; name the task's name.
    static int Delete(CStore& store, qint64 taskId, std::string& name);

    // The scene as JSON text and back (ids as text).
    static QString ToText(const CVideoWallScene& task);
    static bool FromText(const QString& text, CVideoWallScene& task);

    // Units of the alarm text budget the stored text costs: 3 per
    // character, 50, 20 and 38 for ${0}, ${1} and ${2}; -1 when the text
    // holds "${" in any other form.
    static int TextCost(const QString& text);
    static constexpr int kTextBudget = 127;

    // The site file's "alarmTasks".
    static bool ParseSite(const QJsonObject& root, QList<CVideoWallScene>& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const QList<CVideoWallScene>& tasks, QString& error);
};
