/*
 * Keeps a node's record and its place in the tree. A node owns its children, and each child stores
 * its own row, which appending and removing keep equal to its index in the list. Changing the text
 * only marks the pinyin forms as stale; GetBean fills them again through FillPinyin when they are
 * next needed.
 */
#include "trees/treeitem.h"

#include <QCoreApplication>

TreeItem::TreeItem(TreeItem* pParent)
    : m_pParent(pParent)
{
}

// Deletes the whole subtree but does not take the node out of its parent's list; RemoveChild does
// both.
TreeItem::~TreeItem()
{
    qDeleteAll(m_lstChildren);
}

void TreeItem::SetBean(const CTreeItemBean& bean)
{
    m_oBean = bean;
    // The forms that came with the record are not relied on, even if it was copied from a filled
    // one.
    m_bPinyinReady = false;
}

void TreeItem::SetBean(CTreeItemBean&& bean)
{
    m_oBean = std::move(bean);
    m_bPinyinReady = false;
}

void TreeItem::FillPinyin() const
{
    // A cache of the text: filling it does not change the record's value.
    PinyinManager::GetInstance()->GetPinyin(m_oBean.strText, const_cast<QList<PinyinUnit>&>(m_oBean.lstPinyin));
    m_bPinyinReady = true;
}

void TreeItem::SetText(const QString& strText)
{
    m_oBean.strText = strText;
    m_bPinyinReady = false;
}

void TreeItem::AppendChild(TreeItem* pChild)
{
    if (!pChild)
        return;
    // The child is not taken out of any earlier parent's list, so it must not be in one.
    pChild->m_pParent = this;
    pChild->m_nRow = m_lstChildren.size();
    m_lstChildren.append(pChild);
}

void TreeItem::RemoveChild(TreeItem* pChild)
{
    if (!pChild)
        return;
    int nRow = pChild->m_nRow;
    // The stored row is tried first and the list is searched only if it does not match. A node
    // that is not a child here is left alone, not deleted.
    if (nRow < 0 || nRow >= m_lstChildren.size() || m_lstChildren.at(nRow) != pChild)
        nRow = m_lstChildren.indexOf(pChild);
    if (nRow < 0)
        return;
    m_lstChildren.removeAt(nRow);
    // Later siblings have moved up by one, so their stored rows must follow.
    RenumberFrom(nRow);
    delete pChild;
}

void TreeItem::RenumberFrom(int nRow)
{
    for (int i = nRow; i < m_lstChildren.size(); ++i)
        m_lstChildren.at(i)->m_nRow = i;
}

TreeItem* TreeItem::Child(int nRow) const
{
    if (nRow < 0 || nRow >= m_lstChildren.size())
        return nullptr;
    return m_lstChildren.at(nRow);
}

QVariant TreeItem::Data(int nColumn) const
{
    if (nColumn != 1)
        return m_oBean.strText;
    switch (m_oBean.nPermission) {
    case 0:
        return QCoreApplication::translate("QObject", "Invisible");
    case 1:
        return QCoreApplication::translate("QObject", "Visible");
    case 2:
        return QCoreApplication::translate("QObject", "Controllable");
    case 3:
        return QCoreApplication::translate("QObject", "Fully Controllable");
    default:
        return QString();
    }
}

// With children "Lib1(3)" and "Lib3" and the base "Lib", the names compared are "Lib1" and "Lib3",
// so the result is "Lib2".
QString TreeItem::FreeChildName(const QString& strBase) const
{
    QStringList lstNames;
    for (const TreeItem* pChild : m_lstChildren) {
        const QString& strText = pChild->GetText();
        const int nParen = strText.lastIndexOf(QLatin1Char('('));
        lstNames.append(nParen < 0 ? strText : strText.left(nParen));
    }
    int n = 1;
    while (lstNames.contains(strBase + QString::number(n)))
        ++n;
    return strBase + QString::number(n);
}
