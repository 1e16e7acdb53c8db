#include "alarmplanrun.h"

#include "alarmcfgstore.h"
#include "alarmplanstore.h"
#include "alarmtypes.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/ptz/ptz_sim.h"
#include "svc/ptz/ptzstore.h"
#include "svc/recplan/plan_rules.h"
#include "svc/recplan/recplanstore.h"
#include "svc/resultcode.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

QString hhmm(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 3600, 2, 10, QLatin1Char('0')).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString daySummary(const std::array<CTimeSectBean, 8>& sects)
{
    CPlanBean one;
    one.arrDayPlan[1].arrTimeSect = sects;
    // 2001-01-01 was a Monday.
    const auto spans = PlanRules::DaySpans(one, QDate(2001, 1, 1));
    QStringList parts;
    for (const auto& span : spans)
        parts << hhmm(span.first) + QLatin1Char('-') + hhmm(span.second);
    return parts.join(QStringLiteral(", "));
}

} // namespace

namespace AlarmPlanRun {

QString Expand(const QString& text, const Values& values)
{
    static const QRegularExpression re(QStringLiteral("\\$\\{([0-4])\\}"));
    const QString value[] = {values.org, values.device, values.source, values.time, values.type};
    QString out;
    int pos = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int n = m.captured(1).toInt();
        out += text.mid(pos, m.capturedStart() - pos);
        // An empty value keeps the token for the client to fill.
        out += value[n].isEmpty() ? m.captured(0) : value[n];
        pos = m.capturedEnd();
    }
    return out + text.mid(pos);
}

QString WeekSummary(const CPlanBean& plan)
{
    static const char* const kDays[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList lines;
    int day = 1;
    while (day <= 7) {
        const QString periods = daySummary(plan.arrDayPlan[day].arrTimeSect);
        int last = day;
        while (last < 7 && daySummary(plan.arrDayPlan[last + 1].arrTimeSect) == periods)
            ++last;
        const QString days = last == day ? QLatin1String(kDays[day])
                                         : QStringLiteral("%1-%2").arg(QLatin1String(kDays[day]), QLatin1String(kDays[last]));
        lines << days + QLatin1Char(' ') + (periods.isEmpty() ? QStringLiteral("none") : periods);
        day = last + 1;
    }
    if (!plan.lstExPlan.empty())
        lines << QStringLiteral("%1 holiday dates").arg(plan.lstExPlan.size());
    return lines.join(QLatin1Char('\n'));
}

bool Covers(const CPlanBean& plan, const QDateTime& local)
{
    const int second = local.time().msecsSinceStartOfDay() / 1000;
    for (const auto& span : PlanRules::DaySpans(plan, local.date())) {
        if (second >= span.first && second < span.second)
            return true;
    }
    return false;
}

bool Apply(CServiceManagerPrivate& d, const CAlarmBean& alarm, qint64 now, std::list<CLinkLiveBean>& lstLive,
           std::list<std::string>& lstText)
{
    CStore& store = *d.store;
    std::list<CAlarmPlanStore::Match> matches;
    if (CAlarmPlanStore::EnabledRules(store, alarm.nAlarmType, alarm.nSubType, alarm.lSourceId, matches) != SVC_OK
        || matches.empty())
        return false;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    std::map<qint64, CPlanBean> templates;
    Values values;
    bool valuesRead = false;
    bool any = false;
    for (const CAlarmPlanStore::Match& m : matches) {
        auto tpl = templates.find(m.plan.m_lTemplateId);
        if (tpl == templates.end()) {
            CPlanTemplateBean bean;
            if (CRecPlanStore::Template(store, m.plan.m_lTemplateId, bean) != SVC_OK)
                continue;
            tpl = templates.emplace(m.plan.m_lTemplateId, bean.oPlan).first;
        }
        if (!Covers(tpl->second, local))
            continue;
        any = true;
        for (const CLinkLiveBean& live : m.rule.m_lstLinkLive) {
            CLinkLiveBean b = live;
            if (b.m_nPlayTime < 0)
                b.m_nPlayTime = 30;
            if (std::none_of(lstLive.begin(), lstLive.end(),
                             [&](const CLinkLiveBean& l) { return l.m_lChnId == b.m_lChnId; }))
                lstLive.push_back(b);
        }
        for (const CLinkPresetBean& p : m.rule.m_lstLinkPreset) {
            CPtzPosition pos;
            if (p.m_nPresetNo > 0 && CPtzStore::PresetPosition(store, p.m_lChnId, p.m_nPresetNo, pos) == SVC_OK)
                CPtzSim::SetPosition(p.m_lChnId, pos);
        }
        for (const CLinkSwitchBean& s : m.rule.m_lstLinkSwitch) {
            CHN_ID outChn = 0;
            bool changed = false;
            if (CAlarmCfgStore::SetOutputState(store, DevIdOfChn(s.m_lChnId), int(ChnNoOfChn(s.m_lChnId)) - 1, 0, outChn,
                                               changed)
                    == SVC_OK
                && changed)
                d.Emit(EVENT_ALARM_OUTPUT_STATE, EVENT_GROUP_DEVICE, outChn, 0);
        }
        if (!m.plan.m_lSoundEnable)
            continue;
        if (!valuesRead) {
            valuesRead = true;
            CDeviceBean dev;
            const DEV_ID devId = AlarmTypes::IsDeviceAlarm(alarm.nAlarmType, alarm.lSourceId)
                                     ? alarm.lSourceId
                                     : DevIdOfChn(alarm.lSourceId);
            COrgBean org;
            if (store.Device(devId, dev) == SVC_OK && store.OrgBean(dev.lOrgId, org) == SVC_OK)
                values.org = QString::fromStdString(org.strName);
            values.device = QString::fromStdString(dev.strName);
            values.source = QString::fromStdString(alarm.strSource);
            values.time = QString::fromStdString(alarm.strAlarmTime);
            std::string sub;
            if (alarm.nSubType > 0 && AlarmTypes::SubTypeName(alarm.nSubType, sub) == SVC_OK)
                values.type = QString::fromStdString(sub);
        }
        lstText.push_back(Expand(QString::fromStdString(m.plan.m_strSoundText), values).toStdString());
    }
    return any;
}

std::list<CLinkWallBean> WallActions(CServiceManagerPrivate& d, const CAlarmBean& alarm, qint64 now)
{
    std::list<CLinkWallBean> out;
    std::list<CAlarmPlanStore::Match> matches;
    if (CAlarmPlanStore::EnabledRules(*d.store, alarm.nAlarmType, alarm.nSubType, alarm.lSourceId, matches) != SVC_OK)
        return out;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    for (const CAlarmPlanStore::Match& m : matches) {
        CPlanTemplateBean bean;
        if (m.rule.m_lstLinkWall.empty() || CRecPlanStore::Template(*d.store, m.plan.m_lTemplateId, bean) != SVC_OK
            || !Covers(bean.oPlan, local))
            continue;
        out.insert(out.end(), m.rule.m_lstLinkWall.begin(), m.rule.m_lstLinkWall.end());
    }
    return out;
}

} // namespace AlarmPlanRun
