/*
 * Feeds both channel trees with counting channels alone: each FilterChannel drops channels whose
 * nCountAbility is 0 before the base class decides on the rest. The real-time tree also keeps two
 * kinds of marks: the counting list, set from outside and shown as an icon, and the playing
 * registry, whose address its LiveTreeModel is given.
 */
#include "passenger_panels.h"

#include "trees/treeviewex.h"
#include "video/playing_channels.h"
#include "video/screen_ids.h"

namespace {

constexpr int kScreen = ScreenId::kCounting;

} // namespace

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent) : LiveVideoBasePanel(parent)
{
    SetModel(new LiveTreeModel(findChild<TreeViewEx*>(), &m_mapPlaying, true, this));
    connect(PlayingChannels::Instance(), &PlayingChannels::changed, this, &PassengerRealChnPanel::OnPlayingChanged);
    SetChnType(static_cast<tagChannelType>(0), 1);
    InitTree(true, true, false, true);
}

bool PassengerRealChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (oChn.nCountAbility == 0)
        return false;
    lstStatusIcon.clear();
    if (m_lstCountChnId.contains(oChn.lChnId))
        lstStatusIcon.append(QStringLiteral(":/pic/status/chn_counting.png"));
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}

void PassengerRealChnPanel::BuildTree()
{
    DevicePanel::BuildTree();
}

// Adds nothing, and neither does the override for logical organisations below, so no channels
// reach the tree through these two calls.
void PassengerRealChnPanel::GetDevChannels(const QSet<qint64>&, std::map<qint64, std::list<CChannelBean>>&) {}

void PassengerRealChnPanel::GetLogicOrgChannels(qint64, std::list<CChannelBean>&) {}

void PassengerRealChnPanel::SetCountingChannels(const QList<qint64>& lstId)
{
    // The list is replaced before the refresh, since FilterChannel reads it when it chooses the
    // icons.
    m_lstCountChnId = lstId;
    RefreshTree();
}

void PassengerRealChnPanel::OnPlayingChanged(int nScreen)
{
    if (nScreen != kScreen)
        return;
    LiveTreeModel::Registry now;
    PlayingChannels* pMarks = PlayingChannels::Instance();
    for (CHN_ID lChn : pMarks->Channels(kScreen)) {
        const QList<N_HWND> wnds = pMarks->Windows(kScreen, lChn);
        now.insert(lChn, QSet<N_HWND>(wnds.begin(), wnds.end()));
    }
    // The same channels are playing and only their windows differ. If a channel goes from one
    // window to two, the registry is updated but nothing is repainted.
    if (now.keys() == m_mapPlaying.keys()) {
        m_mapPlaying = now;
        return;
    }
    m_mapPlaying = now;
    update();
    if (auto* pView = findChild<TreeViewEx*>())
        pView->viewport()->update();
}

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    SetChnType(static_cast<tagChannelType>(0), 1);
    InitTree(true, false, false, false);
}

bool PassengerVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (oChn.nCountAbility == 0)
        return false;
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}
