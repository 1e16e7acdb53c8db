#pragma once
// One node of a resource tree: its record, children, row buttons, icons and
// the geometry the delegate measured at its last paint. Owned by its parent;
// the invisible root is owned by the model.

#include "trees/treeitembean.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class TreeItem
{
public:
    explicit TreeItem(TreeItem* pParent = nullptr);
    ~TreeItem(); // deletes the children

    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // Assigns the record; the pinyin forms of its text replace the record's
    // (worked out when first asked for: most nodes of a large tree are
    // never sorted).
    void SetBean(const CTreeItemBean& bean);
    void SetBean(CTreeItemBean&& bean);
    // The record, with the pinyin forms of its text.
    const CTreeItemBean& GetBean() const
    {
        if (!m_bPinyinReady)
            FillPinyin();
        return m_oBean;
    }
    // The record as stored: what GetBean gives except that lstPinyin may not
    // be filled yet. For code that reads ids, types, texts and states only.
    const CTreeItemBean& Record() const { return m_oBean; }
    const QString& GetText() const { return m_oBean.strText; }
    // Replaces the text (and its pinyin forms) only.
    void SetText(const QString& strText);
    // Changes the online state only.
    void SetState(int nState) { m_oBean.nState = nState; }

    void SetIcon(const QString& strIcon) { m_strIcon = strIcon; }
    const QString& GetIcon() const { return m_strIcon; }
    void SetOverlayIcons(const QStringList& lstIcons) { m_lstOverlayIcons = lstIcons; }
    const QStringList& GetOverlayIcons() const { return m_lstOverlayIcons; }
    // Row buttons in drawing order: (button id, image path).
    void SetButtons(const QList<QPair<int, QString>>& lstButtons) { m_lstButtons = lstButtons; }
    const QList<QPair<int, QString>>& GetButtons() const { return m_lstButtons; }
    // Per button position, the image shown while the mouse is on it.
    void SetHoverIcons(const QStringList& lstIcons) { m_lstHoverIcons = lstIcons; }
    const QStringList& GetHoverIcons() const { return m_lstHoverIcons; }
    void SetExpanded(bool bExpanded) { m_bExpanded = bExpanded; }
    bool IsExpanded() const { return m_bExpanded; }
    // The check state is kept by the model (TreeModel::setData).
    bool IsChecked() const { return m_bChecked; }
    void SetHoverButton(int nPos) { m_nHoverButton = nPos; }
    int GetHoverButton() const { return m_nHoverButton; }
    void SetSpare(bool bSpare) { m_bSpare = bSpare; }
    bool IsSpare() const { return m_bSpare; }
    void SetTextRole(int nRole) { m_nTextRole = nRole; }
    int GetTextRole() const { return m_nTextRole; }

    // Geometry of the last paint (written by the delegate, read by the view).
    void SetRowRect(const QRect& rc) { m_rcRow = rc; }
    const QRect& GetRowRect() const { return m_rcRow; }
    void SetTextRect(const QRect& rc) { m_rcText = rc; }
    const QRect& GetTextRect() const { return m_rcText; }
    void SetIconRect(const QRect& rc) { m_rcIcon = rc; }
    const QRect& GetIconRect() const { return m_rcIcon; }
    void SetButtonX(int nX) { m_nButtonX = nX; }
    int GetButtonX() const { return m_nButtonX; }

    void AppendChild(TreeItem* pChild);
    // Takes the child out and deletes it.
    void RemoveChild(TreeItem* pChild);
    TreeItem* Child(int nRow) const;
    int ChildCount() const { return m_lstChildren.size(); }
    bool HasChildren() const { return !m_lstChildren.isEmpty(); }
    const QList<TreeItem*>& Children() const { return m_lstChildren; }
    // strBase and the smallest number from 1 that no child's name takes
    // (its text before a count in "(...)"), as a new library is named.
    QString FreeChildName(const QString& strBase) const;
    TreeItem* Parent() const { return m_pParent; }
    // Index in the parent's list (kept up to date, O(1)); 0 for the root.
    int Row() const { return m_nRow; }
    int ColumnCount() const { return 1; }

    bool HasId() const { return !m_oBean.varId.isNull(); }
    // Column 1: the permission text; any other column: the text.
    QVariant Data(int nColumn) const;

private:
    friend class TreeModel;
    void RenumberFrom(int nRow);
    void FillPinyin() const;

    TreeItem* m_pParent = nullptr;
    QList<TreeItem*> m_lstChildren;
    CTreeItemBean m_oBean;
    QList<QPair<int, QString>> m_lstButtons;
    QStringList m_lstHoverIcons;
    bool m_bExpanded = false;
    bool m_bChecked = false;
    QRect m_rcRow;
    QRect m_rcText;
    QRect m_rcIcon;
    int m_nButtonX = 0;
    QString m_strIcon;
    QStringList m_lstOverlayIcons;
    bool m_bSpare = false;
    int m_nHoverButton = -1;
    int m_nTextRole = 0;
    int m_nRow = 0;
    // The keyword filter of the model: whether the node is filtered out,
    // the children it lets through and the node's row among its parent's.
    bool m_bFiltered = false;
    std::vector<TreeItem*> m_vecShown;
    int m_nShownRow = 0;
    mutable bool m_bPinyinReady = false;
};
