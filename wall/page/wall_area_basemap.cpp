// Background picture notices of the wall area.

#include "wall/page/wall_area.h"

#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_videowall.h"

#include <QTabWidget>

void WallArea::UpdateBaseMaps(const std::list<CEventRes>& lstChanges, int nAction)
{
    std::map<COMMON_ID, COMMON_ID> mapToWall;
    // Keyed by the notice's id: when an id occurs twice in the list, the wall of the later entry
    // wins.
    for (const CEventRes& oRes : lstChanges)
        mapToWall[oRes.lId] = oRes.lWallId;
    if (mapToWall.empty())
        return;
    for (int i = 0; i < m_pTabWidget->count(); ++i) {
        // Each canvas asked gets the whole map, entries of other walls included.
        WallVideoWall* pWall = WallAt(i);
        if (pWall && pWall->GetWallScene()->UpdateBaseMaps(mapToWall, nAction)) {
            emit refreshctrlpanel(pWall->GetWallId());
            return;
        }
    }
}
