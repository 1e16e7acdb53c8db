#pragma once
// The record behind one node of a resource tree.

#include "trees/pinyin_manager.h"
#include "trees/tree_node_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class CTreeItemBean
{
public:
    CTreeItemBean();
    CTreeItemBean(const CTreeItemBean&) = default;
    CTreeItemBean(CTreeItemBean&&) = default;
    // Copies every field, nKind included.
    CTreeItemBean& operator=(const CTreeItemBean&) = default;
    CTreeItemBean& operator=(CTreeItemBean&&) = default;
    virtual ~CTreeItemBean();

    // Compares varId, varExtra, strText, nState, nState2, lstExtra and
    // lNodeType; not the pinyin, nKind or nPermission.
    bool operator==(const CTreeItemBean& other) const;
    bool operator!=(const CTreeItemBean& other) const { return !(*this == other); }

    QVariant varId;              // 64-bit resource id; text for vehicle brands
    QString strText;             // text of column 0
    QList<PinyinUnit> lstPinyin; // pinyin forms of strText (sorting only)
    int nState = 0;              // 1 online
    int nState2 = 0;             // copied from the resource, not interpreted
    QStringList lstExtra;        // carried, not interpreted
    int lNodeType = TREE_NODE_NONE;
    int nKind = 0;               // organisation type of organisation nodes
    int nPermission = 0;         // 0 Invisible, 1 Visible, 2 Controllable, 3 Fully Controllable
    QVariant varExtra;           // channel nodes: address of the owning device
};
