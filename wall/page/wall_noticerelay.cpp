/*
 * Turns a service callback into a WallNotice value and emits it, dropping what concerns other
 * walls on the way. The constructor and destructor attach and detach the same stored group list.
 * The filter id is atomic because the GUI thread sets it while Update reads it, and one counter
 * numbers the notices of all relays in the process.
 */
#include "wall_noticerelay.h"

#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"

WallNoticeRelay::WallNoticeRelay(const std::list<tagEventGroup>& lstGroups, QObject* parent)
    : QObject(parent)
    , m_lstGroups(lstGroups)
{
    // A queued connection copies its arguments through the meta type system, which has to know
    // WallNotice.
    qRegisterMetaType<WallNotice>("WallNotice");
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstGroups);
}

WallNoticeRelay::~WallNoticeRelay()
{
    // Waits for a callback in flight.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstGroups);
}

namespace {

std::atomic<quint64> g_nHeard{0};

} // namespace

quint64 WallNoticeRelay::Heard()
{
    return g_nHeard.load();
}

bool WallNoticeRelay::HasEntryList(int nCode)
{
    return nCode == EVENT_WALL_SCENES_CHANGED || nCode == EVENT_WALL_WNDS_CHANGED
           || nCode == EVENT_WALL_LEDS_CHANGED || nCode == EVENT_WALL_PICTURES_CHANGED;
}

void WallNoticeRelay::Update(CEventBean* pData)
{
    if (!pData)
        return;
    WallNotice oNotice;
    oNotice.oEvent = *pData;
    const WALL_ID lWallId = m_lWallId.load();
    if (HasEntryList(pData->nType)) {
        // The list lives only during this call: copy it, and drop the pointer.
        const auto* pList = reinterpret_cast<const std::list<CEventRes>*>(pData->lParam1);
        oNotice.oEvent.lParam1 = 0;
        if (pList) {
            for (const CEventRes& oRes : *pList) {
                // Entries with wall id 0 or -1 pass for any wall: with wall 5 set, entries for 5,
                // 0 and 7 leave 5 and 0.
                if (lWallId < 0 || oRes.lWallId == lWallId || oRes.lWallId == 0 || oRes.lWallId == -1)
                    oNotice.lstEntries.push_back(oRes);
            }
        }
        // A null list, or one with no entry left, ends here without being counted.
        if (oNotice.lstEntries.empty())
            return;
    } else if (lWallId >= 0
               && (pData->nType == EVENT_WALL_CHANGED || pData->nType == EVENT_WALL_CHANGED_2
                   || pData->nType == EVENT_WALL_AUDIO_CHANGED)
               && pData->lParam1 != lWallId) {
        return;
    }
    oNotice.nHeard = ++g_nHeard;
    emit report_event(oNotice);
}
