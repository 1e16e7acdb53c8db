#include "playback/playback_videochnpanel.h"

#include "playback/playback_log.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent, bool bAsync)
    : PlaybackVideoChnPanel(parent, DerivedBuilds())
{
    SetAsyncBuild(bAsync);
    InitTree(true, false, false, false);
}

PlaybackVideoChnPanel::PlaybackVideoChnPanel(QWidget* parent, DerivedBuilds)
    : LogicDevicePanel(parent)
{
    // The kinds first, so that the tree is built once.
    m_setChnType = {CHANNEL_TYPE_VIDEO};
    m_ulAbility = 0;
}

PlaybackVideoChnPanel::~PlaybackVideoChnPanel()
{
    // A build on the worker calls this class's hooks: it ends first.
    StopBuild();
}

void PlaybackVideoChnPanel::OnShowColFlag(bool bNeed)
{
    m_bShowColBtn = bNeed;
}

bool PlaybackVideoChnPanel::SetBoundChannels(const QList<CHN_ID>& lstChn)
{
    const QMutexLocker lock(&m_boundMutex);
    if (lstChn == m_lstBound)
        return false;
    m_lstBound = lstChn;
    return true;
}

QList<CHN_ID> PlaybackVideoChnPanel::BoundChannels() const
{
    const QMutexLocker lock(&m_boundMutex);
    return m_lstBound;
}

void PlaybackVideoChnPanel::SetPlaybackType(int nType)
{
    m_nPlaybackType = nType;
    InitTree(nType != 300, false, false, false);
}

bool PlaybackVideoChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    lstStatusIcon.clear();
    bool bBound = false;
    {
        const QMutexLocker lock(&m_boundMutex);
        bBound = m_lstBound.contains(oChn.lChnId);
    }
    if (bBound)
        lstStatusIcon << QStringLiteral(":/pic/status/res_bind.png");
    return LogicDevicePanel::FilterChannel(oChn, lstStatusIcon);
}

void PlaybackVideoChnPanel::onTreeItemLeftClicked(long nBtn, QModelIndex& index)
{
    LogicDevicePanel::onTreeItemLeftClicked(nBtn, index);
    if (m_nPlaybackType != 300 || !index.isValid())
        return;
    const TreeItem* pItem = qobject_cast<const TreeModel*>(index.model()) ? TreeModel::ItemOf(index) : nullptr;
    if (!pItem) {
        PlaybackLog("playback_form", 4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    m_lSmartChn = pItem->GetBean().lNodeType == 3 ? pItem->GetBean().varId.toLongLong() : -1;
    emit select_chn(m_lSmartChn);
}

bool PlaybackVideoChnPanel::GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                         QStringList& lstBtnIcon)
{
    if (m_bShowColBtn)
        AddFavouriteButton(oChn, lstBtn, lstBtnIcon);
    return true;
}
