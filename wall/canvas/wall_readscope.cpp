/*
 * Keeps one process-wide cache, created on first use, and a count of the scopes open on the GUI
 * thread; the static readers use the cache while that count is above zero. The cache needs no
 * lock, since each access comes after a check for the GUI thread. When the outermost scope ends,
 * the cache is emptied or its kept part is swapped back into the Kept object it started from.
 */
#include "wall_readscope.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

#include <unordered_map>
#include <utility>

namespace {

// The int beside each record is the service's return code, so a failed read is reused like a good
// one for as long as its entry lives.
struct WallReadCache
{
    int nDepth = 0;
    std::unordered_map<CHN_ID, std::pair<int, CChannelBean>> mapChn;
    bool bAudioRead = false;
    int nAudioRet = 0;
    std::map<qint64, std::list<CVideoWallAudioOut>> mapAudio;
    std::map<WALL_ID, std::pair<int, CRXCCapability>> mapCap;
};

WallReadCache& ReadCache()
{
    static WallReadCache oCache;
    return oCache;
}

bool OnGuiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp && QThread::currentThread() == pApp->thread();
}

bool ReadScopeActive()
{
    return OnGuiThread() && ReadCache().nDepth > 0;
}

} // namespace

WallReadScope::WallReadScope()
{
    if (OnGuiThread())
        ++ReadCache().nDepth;
}

WallReadScope::WallReadScope(Kept* pKept)
{
    if (!OnGuiThread())
        return;
    WallReadCache& oCache = ReadCache();
    // The count goes up for a nested scope too. That scope leaves m_pKept null, so its destructor
    // just counts down and the outer scope stays in charge of the cache.
    if (oCache.nDepth++ > 0 || !pKept)
        return;
    m_pKept = pKept;
    m_nClears = pKept->nClears;
    oCache.bAudioRead = pKept->bAudioRead;
    oCache.nAudioRet = pKept->nAudioRet;
    // The cache is empty when an outermost scope opens, so the swap hands over the maps without a
    // copy and leaves those of pKept empty meanwhile.
    oCache.mapAudio.swap(pKept->mapAudio);
    oCache.mapCap.swap(pKept->mapCap);
}

WallReadScope::~WallReadScope()
{
    if (!OnGuiThread())
        return;
    WallReadCache& oCache = ReadCache();
    if (oCache.nDepth > 0 && --oCache.nDepth == 0) {
        // A Clear() during the scope has raised the counter, say from 3 to 4; the reads may then
        // be outdated and are dropped.
        if (m_pKept && m_pKept->nClears == m_nClears) {
            m_pKept->bAudioRead = oCache.bAudioRead;
            m_pKept->nAudioRet = oCache.nAudioRet;
            m_pKept->mapAudio.swap(oCache.mapAudio);
            m_pKept->mapCap.swap(oCache.mapCap);
        }
        oCache.mapChn.clear();
        oCache.bAudioRead = false;
        oCache.mapAudio.clear();
        oCache.mapCap.clear();
    }
}

void WallReadScope::Kept::Clear()
{
    ++nClears;
    bAudioRead = false;
    nAudioRet = 0;
    mapAudio.clear();
    mapCap.clear();
}

int WallReadScope::ChnInfo(CHN_ID lChnId, CChannelBean& oChn)
{
    if (!ReadScopeActive())
        return CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
    WallReadCache& oCache = ReadCache();
    auto it = oCache.mapChn.find(lChnId);
    if (it == oCache.mapChn.end()) {
        CChannelBean oRead;
        const int nRet = CServiceManager::GetInstance()->GetChnInfo(lChnId, oRead);
        it = oCache.mapChn.emplace(lChnId, std::make_pair(nRet, oRead)).first;
    }
    oChn = it->second.second;
    return it->second.first;
}

int WallReadScope::AudioOutList(std::map<qint64, std::list<CVideoWallAudioOut>>& mapOut)
{
    if (!ReadScopeActive())
        return CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut);
    WallReadCache& oCache = ReadCache();
    if (!oCache.bAudioRead) {
        oCache.mapAudio.clear();
        oCache.nAudioRet = CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(oCache.mapAudio);
        oCache.bAudioRead = true;
    }
    mapOut = oCache.mapAudio;
    return oCache.nAudioRet;
}

int WallReadScope::WallCap(CVideoWallInfo& oWall, CRXCCapability& oCap)
{
    if (!ReadScopeActive())
        return CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    WallReadCache& oCache = ReadCache();
    auto it = oCache.mapCap.find(oWall.lWallId);
    if (it == oCache.mapCap.end()) {
        CRXCCapability oRead;
        const int nRet = CServiceManager::GetInstance()->VideoWallGetCap(oWall, oRead);
        it = oCache.mapCap.emplace(oWall.lWallId, std::make_pair(nRet, oRead)).first;
    }
    oCap = it->second.second;
    return it->second.first;
}
