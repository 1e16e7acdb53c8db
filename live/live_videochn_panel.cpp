/*
 * Decides which devices enter the live channel tree and which buttons their rows carry. The base
 * panel builds the tree and calls the filter and button hooks here while doing so. The set of
 * devices being refreshed is shared between SetDeviceRefreshing and GetDevButtons under a mutex.
 */
#include "live_videochn_panel.h"

#include "video/live_tree_model.h"

#include "trees/treeviewex.h"

namespace {

// Used by both FilterDevice and GetDevButtons, so a device kept for refreshing also gets the
// button for it.
bool refreshableKind(int nKind)
{
    return nKind == 1 || nKind == 36869;
}

} // namespace

LiveVideoChnPanel::LiveVideoChnPanel(QWidget* parent)
    : LiveVideoBasePanel(parent)
{
    // The tree marks the channels playing on any live page.
    SetModel(new LiveTreeModel(findChild<TreeViewEx*>(), &PlayingRegistry(), false, this));
    RegisterPanel(this);
    // A site's tree takes long to build: the page stays responsive meanwhile.
    SetAsyncBuild(true);
    // Comes after the model and the build mode are set.
    InitTree(false, true, false, true);
}

LiveVideoChnPanel::~LiveVideoChnPanel()
{
    // The build calls this class's hooks.
    StopBuild();
}

void LiveVideoChnPanel::SetDeviceRefreshing(DEV_ID lDevId, bool bRefreshing)
{
    const QMutexLocker lock(&m_refreshingMutex);
    // A set, not a counter: one false ends the state however often true was reported.
    if (bRefreshing)
        m_setRefreshing.insert(lDevId);
    else
        m_setRefreshing.remove(lDevId);
}

void LiveVideoChnPanel::OnShowColFlag(bool bNeed)
{
    m_bShowColFlag = bNeed;
}

bool LiveVideoChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    const int nType = oDev.nDevClass;
    if (nType != 0 && nType != 4 && nType != 5 && nType != 8)
        return false;
    // Accepted without asking the base filter, but only after the class test above has passed.
    if (m_bDevRefresh && refreshableKind(oDev.nDevKind)) {
        bShowDevNode = true;
        return true;
    }
    return LiveVideoBasePanel::FilterDevice(oDev, bShowDevNode);
}

bool LiveVideoChnPanel::GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                      QStringList& lstBtnIcon)
{
    if (m_bShowColFlag)
        AddFavouriteButton(oChn, lstBtn, lstBtnIcon);
    return true;
}

bool LiveVideoChnPanel::GetDevButtons(const CDeviceBean& oDev, QList<QPair<int, QString>>& lstBtn,
                                      QStringList& lstBtnIcon)
{
    if (!m_bDevRefresh || !refreshableKind(oDev.nDevKind))
        return true;
    bool bBusy = false;
    {
        // The lock covers just the lookup.
        const QMutexLocker lock(&m_refreshingMutex);
        bBusy = m_setRefreshing.contains(oDev.lDevId);
    }
    const QString strIcon = bBusy ? QStringLiteral(":/pic/button/refresh_dev_wait.png")
                                  : QStringLiteral(":/pic/button/refresh_dev.png");
    // A busy device gets a different button id as well as another icon, so a click on it can be
    // told from a refresh request.
    lstBtn.append(qMakePair(bBusy ? int(kBtnRefreshing) : int(kBtnRefresh), strIcon));
    lstBtnIcon.append(strIcon);
    return true;
}
