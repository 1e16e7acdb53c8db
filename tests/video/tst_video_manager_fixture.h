#pragma once
// A pane grid inside a page widget on the demo site, with helpers to play
// channels in its panes and to wait for the panes' workers.

#include "video/video_background.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "video_svc_fixture.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace video_test {

// The online video channels of the demo recorders 101 and 102.
inline QList<CHN_ID> OnlineChannels()
{
    QList<CHN_ID> lst;
    for (qint64 lDev : {101, 102})
    {
        std::list<CChannelBean> lstChn;
        CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lstChn);
        for (const CChannelBean& oChn : lstChn)
        {
            if (oChn.nStatus != 0)
                lst << oChn.lChnId;
        }
    }
    return lst;
}

// Lets the pane's worker serve every request queued before this call.
inline void FlushWorker(VideoPlay* pPane)
{
    QMetaObject::invokeMethod(pPane->GetBackground(), []() {}, Qt::BlockingQueuedConnection);
}

// Plays the channel live and waits until the pane reports it.
inline bool PlayAndWait(VideoPlay* pPane, CHN_ID lChnId, int nStream, int nTimeoutMs = 5000)
{
    pPane->PlayLive(lChnId, nStream);
    return QTest::qWaitFor(
        [&]() {
            const CPlayStatusBean& oStatus = pPane->GetPlayStatus();
            return oStatus.nPlayType == PLAYTYPE_LIVE && oStatus.lChnId == lChnId;
        },
        nTimeoutMs);
}

class GridHost
{
public:
    VideoManager* Make(int nScreen, bool bLive, int nPaneCount, QSize oSize = QSize(800, 600))
    {
        m_pPage.reset(new QWidget);
        m_pPage->resize(oSize);
        QVBoxLayout* pLayout = new QVBoxLayout(m_pPage.get());
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pGrid = new VideoManager(m_pPage.get());
        pLayout->addWidget(m_pGrid);
        m_pGrid->Init(nScreen, bLive, nPaneCount);
        m_pPage->show();
        return m_pGrid;
    }

    void Reset()
    {
        m_pPage.reset();
        m_pGrid = nullptr;
    }

    QWidget* Page() const { return m_pPage.get(); }
    VideoManager* Grid() const { return m_pGrid; }

private:
    std::unique_ptr<QWidget> m_pPage;
    VideoManager* m_pGrid = nullptr;
};

} // namespace video_test
