/*
 * Gives the e-map its playback page, wall picker and alarm texts as lambdas, so the map code
 * handles only PageForm and QWidget pointers.
 */
#include "map_hooks_install.h"

#include "alarm/alarmrecord_form.h"
#include "emap/map_hooks.h"
#include "playback/page/playback_form.h"
#include "wall/page/wall_select.h"

void MapHooksInstall::Install()
{
    MapHooks::Playback oPlayback;
    oPlayback.fnMakePage = [](int nScreen, QWidget* pParent) -> PageForm* { return new PlayBackForm(nScreen, pParent); };
    oPlayback.fnPlay = [](PageForm* pPage, QList<CHN_ID>& lstChn) {
        // The cast is unchecked: the page must be one made by fnMakePage above. The same holds for
        // fnShow and fnMake below.
        auto* pForm = static_cast<PlayBackForm*>(pPage);
        pForm->SelectChannels(lstChn);
        // While a query is running only the selection changes; no second query is started.
        if (!pForm->IsTaskRunning())
            pForm->on_btnQuery_clicked();
    };
    MapHooks::SetPlayback(std::move(oPlayback));

    MapHooks::WallPicker oPicker;
    oPicker.fnMake = [](QWidget* pParent) -> QWidget* { return new WallSelect(1, pParent); };
    oPicker.fnShow = [](QWidget* pPicker, QList<CHN_ID>& lstChn) {
        auto* pSelect = static_cast<WallSelect*>(pPicker);
        // One channel or none gives false, two or more give true.
        pSelect->SetMultiChannel(lstChn.size() > 1);
        pSelect->SetChnList(lstChn);
        pSelect->show();
    };
    MapHooks::SetWallPicker(std::move(oPicker));

    MapHooks::SetAlarmTypeText(
        [](int nType, qint64 lSubType) { return AlarmRecordForm::GetAlarmTypeText(false, nType, lSubType); });
}
