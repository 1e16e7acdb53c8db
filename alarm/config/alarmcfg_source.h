#pragma once
// What a click on a node of an alarm source tree names: the node's id when
// it is a node of the source type, -1 for any other node; false (and the
// log line "pItem is null") for a valid index without a node.

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QCoreApplication>
#include <QThread>

inline bool AlarmCfgClickedSource(const QModelIndex& index, int nSourceType, qint64& lId)
{
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "voalarmconfig_form", __LINE__, QStringLiteral("pItem is null"));
        return false;
    }
    const CTreeItemBean& bean = pItem->GetBean();
    lId = bean.lNodeType == nSourceType ? bean.varId.toLongLong() : -1;
    return true;
}
