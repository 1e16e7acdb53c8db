#include "playing_channels.h"
#include "video/screen_ids.h"

PlayingChannels* PlayingChannels::Instance()
{
    static PlayingChannels* s_pInstance = new PlayingChannels;
    return s_pInstance;
}

bool PlayingChannels::KeepsMarks(int nScreen)
{
    switch (nScreen)
    {
    case ScreenId::kLive1:
    case ScreenId::kLive2:
    case ScreenId::kLive3:
    case ScreenId::kLive4:
    case ScreenId::kCounting:
    case ScreenId::kFaceLive:
    case ScreenId::kMixedLive:
    case ScreenId::kVehicleLive:
        return true;
    default:
        return false;
    }
}

void PlayingChannels::Set(int nScreen, N_HWND hWnd, CHN_ID lChnId)
{
    if (!KeepsMarks(nScreen) || !hWnd)
        return;
    if (lChnId <= 0)
    {
        Clear(nScreen, hWnd);
        return;
    }
    QHash<N_HWND, CHN_ID>& mapWnd = m_mapScreens[nScreen];
    auto it = mapWnd.find(hWnd);
    if (it != mapWnd.end() && it.value() == lChnId)
        return;
    mapWnd.insert(hWnd, lChnId);
    emit window_changed(nScreen, hWnd, lChnId);
    emit changed(nScreen);
}

void PlayingChannels::Clear(int nScreen, N_HWND hWnd)
{
    auto itScreen = m_mapScreens.find(nScreen);
    if (itScreen == m_mapScreens.end())
        return;
    if (itScreen.value().remove(hWnd) > 0) {
        emit window_changed(nScreen, hWnd, -1);
        emit changed(nScreen);
    }
}

void PlayingChannels::Forget(N_HWND hWnd)
{
    QList<int> lstChanged;
    for (auto it = m_mapScreens.begin(); it != m_mapScreens.end(); ++it)
    {
        if (it.value().remove(hWnd) > 0)
            lstChanged << it.key();
    }
    for (int nScreen : lstChanged) {
        emit window_changed(nScreen, hWnd, -1);
        emit changed(nScreen);
    }
}

bool PlayingChannels::IsPlaying(int nScreen, CHN_ID lChnId) const
{
    const auto it = m_mapScreens.constFind(nScreen);
    if (it == m_mapScreens.constEnd())
        return false;
    for (auto itWnd = it.value().constBegin(); itWnd != it.value().constEnd(); ++itWnd)
    {
        if (itWnd.value() == lChnId)
            return true;
    }
    return false;
}

QList<CHN_ID> PlayingChannels::Channels(int nScreen) const
{
    QList<CHN_ID> lstChn;
    const auto it = m_mapScreens.constFind(nScreen);
    if (it == m_mapScreens.constEnd())
        return lstChn;
    for (auto itWnd = it.value().constBegin(); itWnd != it.value().constEnd(); ++itWnd)
    {
        if (!lstChn.contains(itWnd.value()))
            lstChn << itWnd.value();
    }
    return lstChn;
}

QList<N_HWND> PlayingChannels::Windows(int nScreen, CHN_ID lChnId) const
{
    QList<N_HWND> lstWnd;
    const auto it = m_mapScreens.constFind(nScreen);
    if (it == m_mapScreens.constEnd())
        return lstWnd;
    for (auto itWnd = it.value().constBegin(); itWnd != it.value().constEnd(); ++itWnd)
    {
        if (itWnd.value() == lChnId)
            lstWnd << itWnd.key();
    }
    return lstWnd;
}

CHN_ID PlayingChannels::ChannelOf(int nScreen, N_HWND hWnd) const
{
    const auto it = m_mapScreens.constFind(nScreen);
    if (it == m_mapScreens.constEnd())
        return -1;
    return it.value().value(hWnd, -1);
}

int PlayingChannels::Count(int nScreen) const
{
    const auto it = m_mapScreens.constFind(nScreen);
    return it == m_mapScreens.constEnd() ? 0 : it.value().size();
}

void PlayingChannels::ClearAll()
{
    const QHash<int, QHash<N_HWND, CHN_ID> > mapOld = m_mapScreens;
    m_mapScreens.clear();
    for (auto it = mapOld.constBegin(); it != mapOld.constEnd(); ++it) {
        for (auto itWnd = it.value().constBegin(); itWnd != it.value().constEnd(); ++itWnd)
            emit window_changed(it.key(), itWnd.key(), -1);
        emit changed(it.key());
    }
}
