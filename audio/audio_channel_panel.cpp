#include "audio_channel_panel.h"

#include "svc/servicemanager.h"

#include <QHash>

AudioChannelPanel::AudioChannelPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
}

void AudioChannelPanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CChannelBean> lstVideo;
    int nRet = pSvc->OrgGetLogicChnList(lOrgId, CHANNEL_TYPE_VIDEO, 0, lstVideo);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return;
    }
    // The audio channels of each device once, by their video channel.
    QHash<qint64, QHash<qint64, CChannelBean>> mapByDev;
    for (const CChannelBean& oVideo : lstVideo) {
        auto itDev = mapByDev.find(oVideo.nDevId);
        if (itDev == mapByDev.end()) {
            std::list<CChannelBean> lstAudio;
            nRet = pSvc->DevGetChannelList(oVideo.nDevId, CHANNEL_TYPE_AUDIO, m_ulAbility, lstAudio);
            if (nRet != 0)
                ReportQueryFailure(nRet);
            QHash<qint64, CChannelBean> byVideo;
            for (const CChannelBean& oAudio : lstAudio)
                byVideo.insert(oAudio.lVideoChnId, oAudio);
            itDev = mapByDev.insert(oVideo.nDevId, byVideo);
        }
        auto itAudio = itDev->constFind(oVideo.lChnId);
        if (itAudio != itDev->constEnd())
            lstChn.push_back(itAudio.value());
    }
    // Audio channels filed in the organisation themselves.
    std::list<CChannelBean> lstOwn;
    if (pSvc->OrgGetLogicChnList(lOrgId, CHANNEL_TYPE_AUDIO, m_ulAbility, lstOwn) == 0)
        lstChn.splice(lstChn.end(), lstOwn);
}
