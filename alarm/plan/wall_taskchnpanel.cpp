/*
 * Builds a video channel tree and selects a node by channel id; ids below 1 and a missing model
 * give false.
 */
#include "wall_taskchnpanel.h"

#include "trees/treemodel.h"

WallTaskChnPanel::WallTaskChnPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, true, true, false);
    SetChnType(CHANNEL_TYPE_VIDEO, 1);
}

bool WallTaskChnPanel::SetCurrentChn(CHN_ID lChnId)
{
    TreeModel* pModel = GetModel();
    return pModel && lChnId > 0 && pModel->SetCurrentItem(QVariant(qint64(lChnId)), 3, QModelIndex());
}
