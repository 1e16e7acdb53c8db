#pragma once
// Draws the rows of the resource trees: fold arrow of top-level rows,
// background by selection and hover, check box, node icon with its status
// overlays and playing sign, elided text and the row's image buttons. Writes
// the row, text and icon rectangles and the button start into the node, where
// the view hit-tests them. Column 1 shows and edits the permission level of
// permission resources (node type 26) with a combo box.

#include "trees/parentdelegate.h"

#include <QColor>

class TreeItemDelegate : public ParentDelegate
{
    Q_OBJECT

public:
    // Data role a model answers with whether a camera channel is playing.
    static constexpr int PLAYING_ROLE = Qt::UserRole + 1;

    TreeItemDelegate(bool bDrawBranch, bool bAlwaysShowButtons, QObject* parent = nullptr);

    // Background of rows that are neither selected nor hovered.
    void SetBackgroundColor(const QColor& clr) { m_clrBackground = clr; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void sigClickedItem(QModelIndex index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void PaintBackground(QPainter* painter, const QStyleOptionViewItem& option, int nType) const;

    bool m_bDrawBranch;
    bool m_bAlwaysShowButtons;
    QColor m_clrBackground;
};
