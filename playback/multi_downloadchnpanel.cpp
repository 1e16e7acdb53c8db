/*
 * Replaces the two channel queries of the playback tree with ones filtered by channel type and
 * ability.
 */
#include "playback/multi_downloadchnpanel.h"

#include "svc/servicemanager.h"

// The tree is built in this body because a virtual call made inside the base constructor would not
// reach the overrides below.
MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* parent)
    : PlaybackVideoChnPanel(parent, DerivedBuilds())
{
    // Built through this class's queries.
    InitTree(true, false, false, false);
}

MultiDownloadChnPanel::~MultiDownloadChnPanel() = default;

void MultiDownloadChnPanel::GetDevChannels(const QSet<qint64>& setDevId,
                                           std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    const int nRet = CServiceManager::GetInstance()->DevGetChannelList(
        setDevId, static_cast<tagChannelType>(kChannelType), kAbilityMask, mapChn);
    // The failure is only reported; the caller gets no return code.
    if (nRet != 0)
        ReportQueryFailure(nRet);
}

void MultiDownloadChnPanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    const int nRet = CServiceManager::GetInstance()->OrgGetLogicChnList(
        lOrgId, static_cast<tagChannelType>(kChannelType), kAbilityMask, lstChn);
    if (nRet != 0)
        ReportQueryFailure(nRet);
}
