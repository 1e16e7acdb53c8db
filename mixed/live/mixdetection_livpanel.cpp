#include "mixed/live/mixdetection_livpanel.h"

#include "video/playing_channels.h"
#include "video/screen_ids.h"

#include <QMutexLocker>

namespace {

constexpr int kScreen = ScreenId::kMixedLive;

} // namespace

MixDetectionLivPanel::MixDetectionLivPanel(QWidget* parent) : LiveVideoBasePanel(parent)
{
    const QList<CHN_ID> lstPlaying = PlayingChannels::Instance()->Channels(kScreen);
    m_setPlaying = QSet<CHN_ID>(lstPlaying.begin(), lstPlaying.end());
    connect(PlayingChannels::Instance(), &PlayingChannels::changed, this, &MixDetectionLivPanel::OnPlayingChanged);
    InitTree(false, true, false, true);
}

bool MixDetectionLivPanel::MarkedPlaying(CHN_ID lChnId) const
{
    QMutexLocker lock(&m_mutex);
    return m_setPlaying.contains(lChnId);
}

bool MixDetectionLivPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (oChn.nMixDetect != 1)
        return false;
    if (MarkedPlaying(oChn.lChnId))
        lstStatusIcon.append(QStringLiteral(":/pic/status/playing_sign.png"));
    return LiveVideoBasePanel::FilterChannel(oChn, lstStatusIcon);
}

void MixDetectionLivPanel::OnPlayingChanged(int nScreen)
{
    if (nScreen != kScreen)
        return;
    const QList<CHN_ID> lstPlaying = PlayingChannels::Instance()->Channels(kScreen);
    QSet<CHN_ID> now(lstPlaying.begin(), lstPlaying.end());
    {
        QMutexLocker lock(&m_mutex);
        if (now == m_setPlaying)
            return;
        m_setPlaying.swap(now);
    }
    RefreshTree();
}
