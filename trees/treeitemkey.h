#pragma once
// Identity of a tree node across rebuilds: its id and type and those of its
// parent (the invisible root counts as id 0, type 29). Ids that are not
// integers (vehicle brands) are kept as text, with 0 as their number, so
// that such nodes stay apart.

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

class TreeItem;

class TreeItemKey
{
public:
    TreeItemKey() = default; // the empty key: -1, -1, 29, 29
    TreeItemKey(qint64 parentId, qint64 id, int type, int parentType);

    // The key of a node; the empty key for null or the root.
    static TreeItemKey Of(const TreeItem* pItem);

    bool IsEmpty() const { return *this == TreeItemKey(); }
    bool operator==(const TreeItemKey& o) const
    {
        return lParentId == o.lParentId && lId == o.lId && nType == o.nType && nParentType == o.nParentType
            && strId == o.strId && strParentId == o.strParentId;
    }
    bool operator!=(const TreeItemKey& o) const { return !(*this == o); }

    qint64 lParentId = -1;
    qint64 lId = -1;
    int nType = 29;
    int nParentType = 29;
    QString strId;       // text id; empty for integer ids
    QString strParentId; // the parent's text id; empty for integer ids
};

// Mixes all four fields: the channels of one device share the low 32 bits of
// their ids, so a hash of those bits alone would put them in one bucket.
uint qHash(const TreeItemKey& key, uint seed = 0) noexcept;
