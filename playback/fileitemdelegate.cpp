#include "fileitemdelegate.h"

#include "playback_rowpaint.h"

#include "framework/color_define.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"

#include <QPainter>

namespace {

const QColor kFileChannelRow(0x26, 0x2B, 0x34);
const QColor kFileChannelRowOpen(0x2B, 0x31, 0x3C);
const QColor kFileTextDim(0x99, 0x99, 0x99);

} // namespace

FileItemDelegate::FileItemDelegate(QObject* parent)
    : ParentDelegate(parent)
{
}

void FileItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem || index.column() != 0)
        return;
    const QRect& rc = option.rect;
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bHover = option.state & QStyle::State_MouseOver;
    const bool bChannel = pItem->Record().lNodeType == TREE_NODE_CAMERA;

    painter->save();
    painter->setFont(option.font);
    QColor clr = CLR_ROW_NORMAL;
    if (bSelected)
        clr = CLR_ROW_SELECTED;
    else if (bHover)
        clr = CLR_ROW_HOVER;
    else if (bChannel)
        clr = pItem->IsExpanded() ? kFileChannelRowOpen : kFileChannelRow;
    playback_rows::PaintBackground(painter, rc, clr);

    int nLeft = rc.left() + 6;
    if (bChannel && pItem->HasChildren())
        nLeft = rc.left() + playback_rows::PaintFold(painter, rc, pItem->IsExpanded());

    const QPixmap pixIcon = playback_rows::Picture(pItem->GetIcon());
    if (!pixIcon.isNull()) {
        const int nIconTop = rc.top() + (rc.height() - pixIcon.height()) / 2;
        painter->drawPixmap(nLeft, nIconTop, pixIcon);
        for (const QString& strStatus : pItem->GetOverlayIcons())
            painter->drawPixmap(nLeft, nIconTop, playback_rows::Picture(strStatus));
        nLeft += pixIcon.width() + 6;
    } else if (!pItem->GetOverlayIcons().isEmpty()) {
        for (const QString& strStatus : pItem->GetOverlayIcons())
            painter->drawPixmap(nLeft, rc.top() + (rc.height() - playback_rows::BUTTON_SIZE) / 2, playback_rows::Picture(strStatus));
        nLeft += playback_rows::BUTTON_SIZE + 6;
    }

    const bool bButtons = bSelected || bHover;
    QRect rcText(nLeft, rc.top(), rc.right() - nLeft - (bButtons ? playback_rows::BUTTON_SIZE * pItem->GetButtons().size() : 0),
                 rc.height());
    painter->setPen(CLR_ROW_TEXT);
    const QString& strText = pItem->GetText();
    const int nSplit = strText.indexOf(QLatin1Char('~'));
    if (!pixIcon.isNull() && nSplit >= 0) {
        const QRect rcTop(rcText.left(), rc.top() + 4, rcText.width(), rc.height() / 2 - 4);
        const QRect rcBottom(rcText.left(), rc.top() + rc.height() / 2, rcText.width(), rc.height() / 2 - 4);
        painter->drawText(rcTop, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(strText.left(nSplit), Qt::ElideRight, rcTop.width()));
        painter->setPen(bSelected ? CLR_ROW_TEXT : kFileTextDim);
        painter->drawText(rcBottom, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(strText.mid(nSplit + 1), Qt::ElideRight, rcBottom.width()));
    } else {
        painter->drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(strText, Qt::ElideRight, qMax(0, rcText.width())));
    }
    if (bButtons)
        playback_rows::PaintButtons(painter, rc, pItem, bHover);
    else
        pItem->SetRowRect(rc);
    painter->restore();
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    const TreeItem* pItem = playback_rows::NodeOf(index);
    const bool bIcon = pItem && !pItem->GetIcon().isEmpty();
    return QSize(playback_rows::ROW_WIDTH, bIcon ? playback_rows::ROW_HIGH : playback_rows::ROW_LOW);
}
