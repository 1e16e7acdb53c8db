#include "face_livechnpanel.h"

#include "trees/treeviewex.h"
#include "video/playing_channels.h"
#include "video/screen_ids.h"

namespace {

constexpr int kScreen = ScreenId::kFaceLive;

} // namespace

FaceLiveChnPanel::FaceLiveChnPanel(QWidget* parent) : LiveVideoBasePanel(parent)
{
    SetModel(new LiveTreeModel(findChild<TreeViewEx*>(), &m_mapPlaying, false, this));
    connect(PlayingChannels::Instance(), &PlayingChannels::changed, this, &FaceLiveChnPanel::OnPlayingChanged);
    InitTree(false, true, false, true);
}

bool FaceLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (oChn.lFaceAbility == 0)
        return false;
    lstStatusIcon.clear();
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}

void FaceLiveChnPanel::OnPlayingChanged(int nScreen)
{
    if (nScreen != kScreen)
        return;
    LiveTreeModel::Registry now;
    PlayingChannels* pMarks = PlayingChannels::Instance();
    for (CHN_ID lChn : pMarks->Channels(kScreen)) {
        const QList<N_HWND> wnds = pMarks->Windows(kScreen, lChn);
        now.insert(lChn, QSet<N_HWND>(wnds.begin(), wnds.end()));
    }
    const bool bKeysChanged = now.keys() != m_mapPlaying.keys();
    m_mapPlaying = now;
    if (!bKeysChanged)
        return;
    update();
    if (auto* pView = findChild<TreeViewEx*>())
        pView->viewport()->update();
}
