/*
 * Builds the key of a node from its own record and that of its parent, and hashes the same fields
 * that operator== compares, as QHash needs.
 */
#include "trees/treeitemkey.h"

#include "trees/treeitem.h"

TreeItemKey::TreeItemKey(qint64 parentId, qint64 id, int type, int parentType)
    : lParentId(parentId)
    , lId(id)
    , nType(type)
    , nParentType(parentType)
{
}

namespace {

// The id as a number, or 0 and the text for ids that are not integers.
void SplitId(const QVariant& varId, qint64& lId, QString& strId)
{
    bool bOk = false;
    // A text made of digits converts too: "12" and 12 both give the number 12 and no text.
    lId = varId.toLongLong(&bOk);
    if (!bOk) {
        lId = 0;
        strId = varId.toString();
    }
}

} // namespace

TreeItemKey TreeItemKey::Of(const TreeItem* pItem)
{
    if (!pItem || !pItem->Parent())
        return TreeItemKey();
    TreeItemKey key(0, 0, pItem->Record().lNodeType, 29);
    SplitId(pItem->Record().varId, key.lId, key.strId);
    const TreeItem* pParent = pItem->Parent();
    // A top-level node keeps the parent id 0 and type 29 set above.
    if (pParent->Parent()) {
        SplitId(pParent->Record().varId, key.lParentId, key.strParentId);
        key.nParentType = pParent->Record().lNodeType;
    }
    return key;
}

uint qHash(const TreeItemKey& key, uint seed) noexcept
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.lId);
    seed = combine(seed, key.lParentId);
    seed = combine(seed, key.nType);
    seed = combine(seed, key.nParentType);
    // Keys without text ids skip the string hashing; equal keys still take the same branch.
    if (!key.strId.isEmpty() || !key.strParentId.isEmpty()) {
        seed = combine(seed, key.strId);
        seed = combine(seed, key.strParentId);
    }
    return seed;
}
