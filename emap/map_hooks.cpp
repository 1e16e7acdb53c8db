#include "map_hooks.h"

namespace {

struct Hooks
{
    MapHooks::Playback oPlayback;
    MapHooks::WallPicker oWallPicker;
    MapHooks::AlarmTypeText fnAlarmTypeText;
};

Hooks& hooks()
{
    static Hooks oHooks;
    return oHooks;
}

} // namespace

void MapHooks::SetPlayback(Playback oHook)
{
    hooks().oPlayback = std::move(oHook);
}

void MapHooks::SetWallPicker(WallPicker oHook)
{
    hooks().oWallPicker = std::move(oHook);
}

void MapHooks::SetAlarmTypeText(AlarmTypeText fnText)
{
    hooks().fnAlarmTypeText = std::move(fnText);
}

const MapHooks::Playback& MapHooks::GetPlayback()
{
    return hooks().oPlayback;
}

const MapHooks::WallPicker& MapHooks::GetWallPicker()
{
    return hooks().oWallPicker;
}

QWidget* MapHooks::EnsureWallPicker(QWidget*& pPicker, QWidget* pParent)
{
    if (!pPicker && hooks().oWallPicker.fnMake)
        pPicker = hooks().oWallPicker.fnMake(pParent);
    return pPicker;
}

void MapHooks::ShowWallPicker(QWidget* pPicker, QList<CHN_ID>& lstChn)
{
    if (pPicker && !lstChn.isEmpty() && hooks().oWallPicker.fnShow)
        hooks().oWallPicker.fnShow(pPicker, lstChn);
}

QString MapHooks::AlarmTypeTextOf(int nType, qint64 lSubType)
{
    return hooks().fnAlarmTypeText ? hooks().fnAlarmTypeText(nType, lSubType) : QString();
}
