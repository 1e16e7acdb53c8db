/*
 * Defines a record's starting ids and its equality.
 */
#include "trees/treeitembean.h"

// Both variants start as a 64-bit zero, not as null, so TreeItem::HasId is true even for a fresh
// record.
CTreeItemBean::CTreeItemBean()
    : varId(qint64(0))
    , varExtra(qint64(0))
{
}

CTreeItemBean::~CTreeItemBean() = default;

bool CTreeItemBean::operator==(const CTreeItemBean& other) const
{
    return varId == other.varId && varExtra == other.varExtra && strText == other.strText
        && nState == other.nState && nState2 == other.nState2 && lstExtra == other.lstExtra
        && lNodeType == other.lNodeType;
}
