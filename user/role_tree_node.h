#pragma once
// Appends one node to a tree model of the user and role pages: a copy of a
// temporary node with the value, node type, text, icon, overlays and state.

#include <QString>
#include <QStringList>
#include <QVariant>

class TreeItem;
class TreeModel;

TreeItem* AppendRoleTreeNode(TreeModel* pModel, TreeItem* pParent, const QVariant& value, int nNodeType,
                             const QString& strText, const QString& strIcon = QString(),
                             const QStringList& lstOverlay = QStringList(), int nStatus = 0);
