#pragma once
// Alarm plans in the store: the plans with their rules (one per alarm
// source, its four action lists kept as JSON with every field), the
// sub-types the alarm plan groups 5005 and 5006 offer, and the site file's
// "alarmPlans". Every statement uses bound parameters.

#include "svc/alarm/beans_alarm.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QString>

#include <list>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CAlarmPlanStore
{
public:
    static int AllPlans(CStore& store, std::list<CAlarmPlanInfo>& out);
    // 8 for an unknown plan.
    static int Plan(CStore& store, qint64 planId, CAlarmPlanBean& out);
    // Stores a checked plan: a new one (planId -1, the new id in planId)
    // or a whole replacement; rules of kept sources keep their ids, new
    // ones get theirs. 8 unknown plan, 2033 a name taken.
    static int Store(CStore& store, qint64& planId, const CAlarmPlanBean& plan);
    // 8 unknown plan.
    static int Delete(CStore& store, qint64 planId, std::string& name);
    static int SetEnable(CStore& store, qint64 planId, int enable, std::string& name);
    // 0 when no other plan has the name (trimmed), else 2033.
    static int NameFree(CStore& store, qint64 planId, const QString& name);

    // The enabled plans' rules of one alarm source and type, with their plan.
    struct Match
    {
        CAlarmPlanInfo plan;
        CAlarmLinkRule rule;
    };
    static int EnabledRules(CStore& store, int alarmType, int subType, qint64 srcId, std::list<Match>& out);

    // Sub-types offered by group 5005 or 5006, in their order.
    static int SubTypes(CStore& store, int group, std::list<qint64>& out);
    static int SetSubTypes(CStore& store, int group, const std::list<qint64>& codes);

    // Features of the installation (GetDevVersion): 10 with an alarm
    // control panel, 14 with a door access device; extAlarm 1 with external
    // alarm channels.
    static void Features(CStore& store, QList<int>& features, int& extAlarm);

    // The action lists of a rule as JSON text and back.
    static QString ActsToText(const CAlarmLinkRule& rule);
    static bool ActsFromText(const QString& text, CAlarmLinkRule& rule);

    struct Site
    {
        QList<CAlarmPlanBean> plans;
        QList<CVideoWallScene> tasks;   // "alarmTasks", stored first
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
