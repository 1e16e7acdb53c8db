#include "recordtagdelegate.h"

#include "playback_rowpaint.h"

#include "framework/color_define.h"
#include "playback_log.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

RecordTagDelegate::RecordTagDelegate(QObject* parent)
    : ParentDelegate(parent)
{
}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem) {
        PlaybackLog("recordtag_delegate", 4, __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    QRect rcStored = option.rect;
    rcStored.setLeft(0);
    pItem->SetRowRect(rcStored);
    const QRect& rc = option.rect;
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bHover = option.state & QStyle::State_MouseOver;
    const CTreeItemBean& oBean = pItem->Record();
    const bool bChannel = oBean.lNodeType == TREE_NODE_DEVICE;

    painter->save();
    painter->setFont(option.font);
    const QRect rcRow(rc.left() - 40, rc.top() + 1, rc.right() - (rc.left() - 40) + 1, rc.height() - 1);
    const QColor clrPlain = bChannel ? (pItem->IsExpanded() ? playback_rows::CLR_CHANNEL_OPEN : playback_rows::CLR_CHANNEL_FOLDED) : playback_rows::CLR_OTHER_ROW;
    playback_rows::PaintRowBackground(painter, rcRow, !bChannel, bSelected, bHover, clrPlain);
    if (pItem->HasChildren()) {
        const QPixmap pix = playback_rows::FoldPicture(pItem->IsExpanded());
        painter->drawPixmap((24 - pix.width()) / 2, rc.top() + 5 + (24 - pix.height()) / 2, pix);
    }

    int nIndent = (index.flags() & Qt::ItemIsUserCheckable) ? 20 : 0;
    nIndent += bChannel ? 24 : 16;
    QRect rcFull, rcUpper, rcLower;
    playback_rows::TextBands(rc, nIndent, rcFull, rcUpper, rcLower);
    QColor clrText = playback_rows::CLR_TEXT_DIM;
    if (bSelected) {
        clrText = Qt::white;
        const int nButtons = playback_rows::BUTTON_SIZE * pItem->GetButtons().size();
        for (QRect* p : {&rcFull, &rcUpper, &rcLower})
            p->setRight(p->right() - nButtons);
    } else if (pItem->HasChildren() && pItem->IsExpanded()) {
        clrText = Qt::white;
    } else if (oBean.nState == 1) {
        // The list's current tag.
        clrText = playback_rows::CLR_TEXT_LIT;
    }
    painter->setPen(clrText);
    const int nFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (bChannel) {
        painter->drawText(rcFull, nFlags, pItem->GetText());
    } else {
        painter->drawText(rcUpper, nFlags, pItem->GetText());
        painter->drawText(rcLower, nFlags, oBean.varId.toString().section(QLatin1Char('$'), -1));
    }
    if (bSelected || bHover)
        playback_rows::PaintButtons(painter, rc, pItem, bHover);
    pItem->SetRowRect(rcStored);
    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem) {
        PlaybackLog("recordtag_delegate", 4, __LINE__, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), playback_rows::ROW_HIGH);
    }
    if (index.column() != 0)
        return QSize(option.rect.width(), playback_rows::ROW_HIGH);
    const bool bChannel = pItem->Record().lNodeType == TREE_NODE_DEVICE;
    return QSize(playback_rows::ROW_WIDTH, bChannel ? playback_rows::ROW_LOW : playback_rows::ROW_HIGH);
}
