/*
 * Draws a list row from its tree node in layers: background, fold arrow, icon with status icons,
 * text and buttons. While painting it also stores the row's rectangle in the node, so the node
 * knows where it was last drawn. The size hint uses the same test for an icon as the painting,
 * which keeps row height and text layout in step.
 */
#include "fileitemdelegate.h"

#include "playback_log.h"
#include "playback_rowpaint.h"

#include "trees/tree_node_type.h"
#include "trees/treeitem.h"

#include <QPainter>

namespace {

const QColor kGroupRow(0x28, 0x28, 0x28);

} // namespace

FileItemDelegate::FileItemDelegate(QObject* parent)
    : ParentDelegate(parent)
{
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem)
        return;
    // Stored before the column test, so painting any column records it; the left edge is moved to
    // 0 to include the indentation.
    QRect rcStored = option.rect;
    rcStored.setLeft(0);
    pItem->SetRowRect(rcStored);
    if (index.column() != 0)
        return;
    const QRect& rc = option.rect;
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bHover = option.state & QStyle::State_MouseOver;
    const int nType = pItem->Record().lNodeType;
    const bool bIcon = !pItem->GetIcon().isEmpty();

    painter->save();
    painter->setFont(option.font);
    // Background: the band reaches 60 px further left, over the indentation.
    const QRect rcRow(rc.left() - 60, rc.top() + 1, rc.right() - (rc.left() - 60) + 1, rc.height() - 1);
    QColor clrPlain = playback_rows::CLR_OTHER_ROW;
    if (nType == TREE_NODE_CAMERA)
        clrPlain = pItem->IsExpanded() ? playback_rows::CLR_CHANNEL_OPEN : playback_rows::CLR_CHANNEL_FOLDED;
    else if (nType == TREE_NODE_ORG)
        clrPlain = kGroupRow;
    // The band keeps the cell's right edge: with left 40 and right 239 it starts at -20 and is 239
    // + 20 + 1 = 260 wide. One pixel line at the top stays unpainted.
    playback_rows::PaintRowBackground(painter, rcRow, bIcon, bSelected, bHover, clrPlain);

    if (pItem->HasChildren() && (nType == TREE_NODE_CAMERA || nType == TREE_NODE_ORG)) {
        const QPixmap pix = playback_rows::FoldPicture(pItem->IsExpanded());
        // The arrow is centred in a 24-pixel square: a picture 16 wide is drawn at x = 4 for a
        // camera and at 5 + 4 = 9 for a group.
        const int nFoldLeft = nType == TREE_NODE_CAMERA ? 0 : 5;
        painter->drawPixmap(nFoldLeft + (24 - pix.width()) / 2, rc.top() + 5 + (24 - pix.height()) / 2, pix);
    }

    bool bStatus = false;
    const QRect rcIcon(20, rc.top() + (rc.height() - 24) / 2, 24, 24);
    if (bIcon)
        painter->drawPixmap(rcIcon, playback_rows::Picture(pItem->GetIcon()));
    // Status icons go over the same square as the icon, later ones on top.
    for (const QString& strStatus : pItem->GetOverlayIcons()) {
        painter->drawPixmap(rcIcon, playback_rows::Picture(strStatus));
        bStatus = true;
    }

    // A check box adds 20: a checkable camera row is indented by 40, a plain recording row by 54.
    int nIndent = (index.flags() & Qt::ItemIsUserCheckable) ? 20 : 0;
    nIndent += nType == TREE_NODE_CAMERA ? 20 : nType == TREE_NODE_ORG ? 28 : 54;
    QRect rcFull, rcUpper, rcLower;
    playback_rows::TextBands(rc, nIndent, rcFull, rcUpper, rcLower);
    QColor clrText = playback_rows::CLR_TEXT_DIM;
    if (bSelected) {
        clrText = Qt::white;
        // Keeps one-line text clear of the buttons, which a selected row shows.
        rcFull.setRight(rcFull.right() - playback_rows::BUTTON_SIZE * pItem->GetButtons().size());
    } else if (pItem->HasChildren() && pItem->IsExpanded()) {
        clrText = Qt::white;
    } else if (bStatus) {
        clrText = playback_rows::CLR_TEXT_LIT;
    }
    painter->setPen(clrText);
    const QString strText = index.data(Qt::DisplayRole).toString();
    const int nFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!bIcon) {
        painter->drawText(rcFull, nFlags, strText);
    } else {
        // "10:00~10:30" becomes "10:00" above "10:30"; without "~" the whole text goes in the
        // upper band.
        const int nSplit = strText.indexOf(QLatin1Char('~'));
        painter->drawText(rcUpper, nFlags, nSplit < 0 ? strText : strText.left(nSplit));
        painter->drawText(rcLower, nFlags, nSplit < 0 ? QString() : strText.mid(nSplit + 1));
    }
    if (bSelected || bHover)
        playback_rows::PaintButtons(painter, rc, pItem, bHover);
    pItem->SetRowRect(rcStored);
    painter->restore();
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem) {
        // A missing node is logged and still gets a valid height.
        PlaybackLog("records_filedelegate", 4, __LINE__, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), playback_rows::ROW_HIGH);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), playback_rows::ROW_HIGH);
    return QSize(playback_rows::ROW_WIDTH, pItem->GetIcon().isEmpty() ? playback_rows::ROW_LOW : playback_rows::ROW_HIGH);
}
