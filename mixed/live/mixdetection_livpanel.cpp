/*
 * Lists the channels whose mixed flag is 1 and marks those playing on one screen. OnPlayingChanged
 * copies the playing ids into m_setPlaying under the mutex and asks for a refresh; BuildTree then
 * starts a new list, and FilterChannel checks both sets for a channel.
 */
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

void MixDetectionLivPanel::BuildTree()
{
    // Ids kept from the last build would make FilterChannel refuse those channels in this one.
    m_setListed.clear();
    LiveVideoBasePanel::BuildTree();
}

bool MixDetectionLivPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    // A camera the installation files in two folders (under "Signal Source"
    // and in "IPC") is listed in the first.
    if (oChn.nMixDetect != 1 || m_setListed.contains(oChn.lChnId))
        return false;
    if (MarkedPlaying(oChn.lChnId))
        lstStatusIcon.append(QStringLiteral(":/pic/status/playing_sign.png"));
    if (!LiveVideoBasePanel::FilterChannel(oChn, lstStatusIcon))
        return false;
    // Noted only once the base class accepts it, so a refused entry doesn't block the same channel
    // in a later folder.
    m_setListed.insert(oChn.lChnId);
    return true;
}

void MixDetectionLivPanel::OnPlayingChanged(int nScreen)
{
    if (nScreen != kScreen)
        return;
    const QList<CHN_ID> lstPlaying = PlayingChannels::Instance()->Channels(kScreen);
    QSet<CHN_ID> now(lstPlaying.begin(), lstPlaying.end());
    {
        // Released before RefreshTree, as MarkedPlaying takes the same mutex.
        QMutexLocker lock(&m_mutex);
        if (now == m_setPlaying)
            return;
        m_setPlaying.swap(now);
    }
    RefreshTree();
}
