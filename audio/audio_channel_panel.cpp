#include "audio_channel_panel.h"

#include "svc/servicemanager.h"

#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QFrame* plainFrame(QWidget* parent, QFrame::Shadow eShadow)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(eShadow);
    return pFrame;
}

} // namespace

AudioChannelPanel::AudioChannelPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
}

QVBoxLayout* AudioChannelPanel::PlaceInColumn(QSplitter* pSplitter, const QString& strTitle, int nFrameMargin)
{
    auto* pLeft = new QWidget(pSplitter);
    pLeft->setObjectName(QStringLiteral("oLeftPanel"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* pLeftFrame = plainFrame(pLeft, QFrame::Plain);
    auto* pLeftFrameLayout = new QVBoxLayout(pLeftFrame);
    pLeftFrameLayout->setSpacing(0);
    pLeftFrameLayout->setContentsMargins(nFrameMargin, nFrameMargin, nFrameMargin, nFrameMargin);
    auto* pBtnGroup = new QPushButton(strTitle, pLeftFrame);
    pBtnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    pBtnGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    pLeftFrameLayout->addWidget(pBtnGroup);
    QFrame* pGroupFrame = plainFrame(pLeftFrame, QFrame::Raised);
    auto* pGroupLayout = new QHBoxLayout(pGroupFrame);
    pGroupLayout->setSpacing(0);
    pGroupLayout->setContentsMargins(0, 0, 0, 0);
    setParent(pGroupFrame);
    pGroupLayout->addWidget(this);
    pLeftFrameLayout->addWidget(pGroupFrame);
    pLeftLayout->addWidget(pLeftFrame, 1);
    return pLeftLayout;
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
