#pragma once
// The tree model of the live channel panels: answers for each camera node
// whether its channel plays in a pane (role Qt::UserRole + 1), from a
// playing-channel registry it is given and does not own.

#include "svc/core/beans_core.h"
#include "trees/treemodel.h"

#include <QMap>
#include <QSet>

class QTreeView;

class LiveTreeModel : public TreeModel
{
    Q_OBJECT
public:
    using Registry = QMap<CHN_ID, QSet<N_HWND>>;

    LiveTreeModel(QTreeView* pView, const Registry* pRegistry, bool bCheckable, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const Registry* m_pRegistry = nullptr;
};
