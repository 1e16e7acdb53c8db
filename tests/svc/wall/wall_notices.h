#pragma once
// Wall notices (group 7) as an observer saw them, with the lists of codes
// 47 and 49 copied during the callback (they live only that long).

#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QList>
#include <QPair>
#include <mutex>
#include <vector>

namespace wall_test {

struct SeenNotice
{
    int code = 0;
    qint64 p1 = 0;                          // lParam1 (a pointer for code 49)
    qint64 kind = 0;                        // lParam2
    qint64 p3 = 0;                          // lParam3
    QList<QPair<qint64, qint64>> items;     // (lId, lWallId) of the CEventRes list (codes 47, 49, 50, 53)
};

class WallNotices : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        SeenNotice n;
        n.code = e->nType;
        n.p1 = e->lParam1;
        n.kind = e->lParam2;
        n.p3 = e->lParam3;
        if ((e->nType == EVENT_WALL_WNDS_CHANGED || e->nType == EVENT_WALL_SCENES_CHANGED
             || e->nType == EVENT_WALL_PICTURES_CHANGED || e->nType == EVENT_WALL_LEDS_CHANGED)
            && e->lParam1 != 0) {
            for (const CEventRes& r : *reinterpret_cast<const std::list<CEventRes>*>(e->lParam1))
                n.items << qMakePair(r.lId, r.lWallId);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(n);
    }

    std::vector<SeenNotice> Of(int code)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SeenNotice> out;
        for (const SeenNotice& n : m_seen) {
            if (n.code == code)
                out.push_back(n);
        }
        return out;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<SeenNotice> m_seen;
};

} // namespace wall_test
