#include "plan_grid.h"

#include "svc/commonutil.h"

#include <algorithm>
#include <cmath>

namespace {

void setSect(CTimeSectBean& t, int start, int end)
{
    CCommonUtil::SecCountToString2(start, t.strStartTime);
    CCommonUtil::SecCountToString2(end, t.strEndTime);
}

} // namespace

int PlanGrid::Secs(const std::string& text)
{
    return CCommonUtil::TimeStringToSecCount2(text.c_str());
}

bool PlanGrid::IsEmpty(const CTimeSectBean& t)
{
    return Secs(t.strStartTime) == 0 && Secs(t.strEndTime) == 0;
}

int PlanGrid::RowOfDay(int day)
{
    return (day + 7) % 8;
}

int PlanGrid::DayOfRow(int row)
{
    return (row + 1) % 8;
}

int PlanGrid::SlotAt(int x, int left, int width)
{
    if (width <= 0)
        return -1;
    return std::max(-1, static_cast<int>(std::floor(double(x - left) / width * kSlots)));
}

int PlanGrid::SecondAt(int x, int left, int width)
{
    if (width <= 0)
        return -1;
    return static_cast<int>(std::floor(double(x - left) / width * kDaySecs));
}

bool PlanGrid::Occupied(const Sects& sects, int second)
{
    if (second < 0)
        return false;
    for (const CTimeSectBean& t : sects) {
        if (Secs(t.strStartTime) <= second && second < Secs(t.strEndTime))
            return true;
    }
    return false;
}

PlanGrid::AddResult PlanGrid::AddInterval(Sects& sects, int a, int b)
{
    bool changed = false;
    for (CTimeSectBean& t : sects) {
        const int s = Secs(t.strStartTime), e = Secs(t.strEndTime);
        if (a >= s && b <= e)
            return ADD_COVERED;
        if (a >= s && a <= e && b > e) {
            setSect(t, s, b);
            changed = true;
        } else if (a < s && b >= s && b < e) {
            setSect(t, a, e);
            changed = true;
        } else if (a < s && b > e) {
            setSect(t, a, b);
            changed = true;
        }
        if (changed)
            break;
    }
    if (!changed) {
        for (CTimeSectBean& t : sects) {
            if (IsEmpty(t)) {
                setSect(t, a, b);
                changed = true;
            }
        }
    }
    if (!changed)
        return ADD_FULL;
    Normalise(sects);
    return ADD_PLACED;
}

bool PlanGrid::EraseInterval(Sects& sects, int a, int b)
{
    bool whole = true;
    for (CTimeSectBean& t : sects) {
        const int s = Secs(t.strStartTime), e = Secs(t.strEndTime);
        if (s >= a && e <= b) {
            setSect(t, 0, 0);
        } else if (s >= a && s <= b) {
            setSect(t, b, e);
        } else if (e >= a && e <= b) {
            setSect(t, s, a);
        } else if (s < a && b < e) {
            CTimeSectBean* pFree = nullptr;
            for (CTimeSectBean& other : sects) {
                if (IsEmpty(other)) {
                    pFree = &other;
                    break;
                }
            }
            if (!pFree) {
                whole = false;
                continue;
            }
            setSect(*pFree, b, e);
            setSect(t, s, a);
        }
    }
    Normalise(sects);
    return whole;
}

void PlanGrid::Normalise(Sects& sects)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < 7; ++i) {
            CTimeSectBean& p = sects[i];
            CTimeSectBean& q = sects[i + 1];
            int s1 = Secs(p.strStartTime), e1 = Secs(p.strEndTime);
            int s2 = Secs(q.strStartTime), e2 = Secs(q.strEndTime);
            if (e1 == kDaySecs)
                CCommonUtil::SecCountToString2(kDaySecs, p.strEndTime);
            if (e2 == kDaySecs)
                CCommonUtil::SecCountToString2(kDaySecs, q.strEndTime);
            if (s2 == 0 && e2 == 0)
                continue;
            if ((s1 == 0 && e1 == 0) || s2 < s1) {
                std::swap(p.strStartTime, q.strStartTime);
                std::swap(p.strEndTime, q.strEndTime);
                changed = true;
            } else if (s2 <= e1) {
                setSect(p, s1, std::max(e1, e2));
                setSect(q, 0, 0);
                changed = true;
            }
        }
    }
}

bool PlanGrid::InsertHoliday(std::list<CExPlanBean>& dates, const CExPlanBean& date)
{
    auto it = dates.begin();
    while (it != dates.end() && it->strDate < date.strDate)
        ++it;
    if (it != dates.end() && it->strDate == date.strDate)
        return false;
    dates.insert(it, date);
    Renumber(dates);
    return true;
}

void PlanGrid::Renumber(std::list<CExPlanBean>& dates)
{
    int index = 1;
    for (CExPlanBean& d : dates)
        d.nIndex = index++;
}

CExPlanBean PlanGrid::NewHoliday(const QString& date)
{
    CExPlanBean ex;
    ex.strDate = date.toStdString();
    for (CTimeSectBean& t : ex.arrTimeSect)
        t.strStartTime = t.strEndTime = "00:00:00";
    return ex;
}

int PlanGrid::CheckPeriods(const QList<QPair<QTime, QTime>>& periods, int& first, int& second)
{
    first = second = -1;
    const QTime zero(0, 0, 0);
    auto nonEmpty = [&](int i) { return periods[i].first != zero || periods[i].second != zero; };
    for (int i = 0; i < periods.size(); ++i) {
        if (nonEmpty(i) && periods[i].first >= periods[i].second) {
            first = i;
            return 1;
        }
    }
    for (int p = 0; p < periods.size(); ++p) {
        for (int q = 0; q < periods.size(); ++q) {
            if (p == q || !nonEmpty(p) || !nonEmpty(q))
                continue;
            const QTime s = periods[q].first, e = periods[q].second;
            const bool startIn = periods[p].first >= s && periods[p].first <= e;
            const bool endIn = periods[p].second >= s && periods[p].second <= e;
            if (startIn || endIn) {
                first = p;
                second = q;
                return 2;
            }
        }
    }
    return 0;
}
