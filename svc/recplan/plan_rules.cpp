#include "plan_rules.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

int planSecs(const std::string& text)
{
    return CCommonUtil::TimeStringToSecCount2(text.c_str());
}

// A well-formed time text: empty or "hh:mm:ss" up to "24:00:00".
bool planWellFormed(const std::string& text)
{
    if (text.empty())
        return true;
    if (text == "24:00:00")
        return true;
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool ok[3];
    const int h = parts[0].toInt(&ok[0]), m = parts[1].toInt(&ok[1]), s = parts[2].toInt(&ok[2]);
    return ok[0] && ok[1] && ok[2] && h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

int planCheckDay(const std::array<CTimeSectBean, 8>& sects)
{
    std::vector<std::pair<int, int>> spans;
    for (const CTimeSectBean& t : sects) {
        if (!planWellFormed(t.strStartTime) || !planWellFormed(t.strEndTime))
            return SVC_ERR_INVALID_PARAM;
        const int s = planSecs(t.strStartTime), e = planSecs(t.strEndTime);
        if (s == 0 && e == 0)
            continue;
        if (s >= e)
            return SVC_ERR_INVALID_PARAM;
        spans.emplace_back(s, e);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first <= spans[i - 1].second)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

QJsonArray planSectsToJson(const std::array<CTimeSectBean, 8>& sects)
{
    QJsonArray a;
    for (const CTimeSectBean& t : sects) {
        a.append(QJsonArray{QString::fromStdString(t.strStartTime), QString::fromStdString(t.strEndTime),
                            t.nRecordType, t.nResourceId});
    }
    return a;
}

bool planSectsFromJson(const QJsonValue& v, std::array<CTimeSectBean, 8>& sects)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 8)
        return false;
    for (int i = 0; i < 8; ++i) {
        const QJsonArray t = a[i].toArray();
        if (t.size() != 4)
            return false;
        sects[i].strStartTime = t[0].toString().toStdString();
        sects[i].strEndTime = t[1].toString().toStdString();
        sects[i].nRecordType = t[2].toInt();
        sects[i].nResourceId = t[3].toInt(-1);
    }
    return true;
}

std::vector<std::pair<int, int>> planSpansOf(const std::array<CTimeSectBean, 8>& sects)
{
    std::vector<std::pair<int, int>> out;
    for (const CTimeSectBean& t : sects) {
        const int s = planSecs(t.strStartTime), e = planSecs(t.strEndTime);
        if (s < e)
            out.emplace_back(s, e);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

int PlanRules::Check(const CPlanBean& plan)
{
    for (const CDayPlanBean& day : plan.arrDayPlan) {
        if (const int rc = planCheckDay(day.arrTimeSect))
            return rc;
    }
    if (plan.lstExPlan.size() > static_cast<size_t>(kMaxHolidays))
        return SVC_ERR_INVALID_PARAM;
    QSet<QString> dates;
    for (const CExPlanBean& ex : plan.lstExPlan) {
        const QString date = QString::fromStdString(ex.strDate);
        if (!QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid() || dates.contains(date))
            return SVC_ERR_INVALID_PARAM;
        dates.insert(date);
        if (const int rc = planCheckDay(ex.arrTimeSect))
            return rc;
    }
    return SVC_OK;
}

QString PlanRules::ToText(const CPlanBean& plan)
{
    QJsonArray days;
    for (const CDayPlanBean& day : plan.arrDayPlan)
        days.append(planSectsToJson(day.arrTimeSect));
    QJsonArray holidays;
    for (const CExPlanBean& ex : plan.lstExPlan)
        holidays.append(QJsonObject{{QStringLiteral("date"), QString::fromStdString(ex.strDate)},
                                    {QStringLiteral("periods"), planSectsToJson(ex.arrTimeSect)}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("days"), days}, {QStringLiteral("holidays"), holidays}})
            .toJson(QJsonDocument::Compact));
}

bool PlanRules::FromText(const QString& text, CPlanBean& plan)
{
    plan = CPlanBean();
    if (text.isEmpty()) {
        for (CDayPlanBean& day : plan.arrDayPlan) {
            for (CTimeSectBean& t : day.arrTimeSect)
                t.strStartTime = t.strEndTime = "00:00:00";
        }
        return true;
    }
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    if (days.size() != 8)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (!planSectsFromJson(days[i], plan.arrDayPlan[i].arrTimeSect))
            return false;
    }
    int index = 1;
    for (const QJsonValue& v : o.value(QStringLiteral("holidays")).toArray()) {
        CExPlanBean ex;
        ex.nIndex = index++;
        ex.strDate = v.toObject().value(QStringLiteral("date")).toString().toStdString();
        if (!planSectsFromJson(v.toObject().value(QStringLiteral("periods")), ex.arrTimeSect))
            return false;
        plan.lstExPlan.push_back(ex);
    }
    return true;
}

std::vector<std::pair<int, int>> PlanRules::DaySpans(const CPlanBean& plan, const QDate& date)
{
    const std::string text = date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    for (const CExPlanBean& ex : plan.lstExPlan) {
        if (ex.strDate == text)
            return planSpansOf(ex.arrTimeSect);
    }
    // Qt: 1 Monday .. 7 Sunday, as the day indexes.
    return planSpansOf(plan.arrDayPlan[date.dayOfWeek()].arrTimeSect);
}

void PlanRules::ClipToSpans(std::vector<CRecordBean>& records, qint64 dayStart,
                            const std::vector<std::pair<int, int>>& spans)
{
    std::vector<CRecordBean> out;
    for (const CRecordBean& r : records) {
        for (const auto& span : spans) {
            // A span's end is exclusive, a record's inclusive.
            const qint64 begin = std::max<qint64>(r.nStartTime, dayStart + span.first);
            const qint64 end = std::min<qint64>(r.nEndTime, dayStart + span.second - 1);
            if (begin > end)
                continue;
            CRecordBean part = r;
            part.nStartTime = begin;
            part.nEndTime = end;
            if (r.nEndTime > r.nStartTime)
                part.nFileSize = r.nFileSize * (end - begin + 1) / (r.nEndTime - r.nStartTime + 1);
            out.push_back(part);
        }
    }
    records.swap(out);
}

CPlanBean PlanRules::AllDay()
{
    CPlanBean plan;
    for (CDayPlanBean& day : plan.arrDayPlan) {
        for (CTimeSectBean& t : day.arrTimeSect)
            t.strStartTime = t.strEndTime = "00:00:00";
        day.arrTimeSect[0].strEndTime = "24:00:00";
    }
    return plan;
}

CPlanBean PlanRules::WorkDay()
{
    CPlanBean plan;
    for (CDayPlanBean& day : plan.arrDayPlan) {
        for (CTimeSectBean& t : day.arrTimeSect)
            t.strStartTime = t.strEndTime = "00:00:00";
        if (day.nDay >= 1 && day.nDay <= 5) {
            day.arrTimeSect[0].strStartTime = "08:00:00";
            day.arrTimeSect[0].strEndTime = "18:00:00";
        }
    }
    return plan;
}
