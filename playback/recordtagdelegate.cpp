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

namespace {

const QColor kTagTextNormal(0xCC, 0xCC, 0xCC);
const QColor kTagTextMarked(0xFF, 0x99, 0x33);
const QColor kTagTextTime(0x99, 0x99, 0x99);

} // namespace

RecordTagDelegate::RecordTagDelegate(QObject* parent)
    : ParentDelegate(parent)
{
}

void RecordTagDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* pItem = playback_rows::NodeOf(index);
    if (!pItem) {
        PlaybackLog("recordtagdelegate", 4, __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    const QRect& rc = option.rect;
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bHover = option.state & QStyle::State_MouseOver;
    const CTreeItemBean& oBean = pItem->Record();

    painter->save();
    painter->setFont(option.font);
    playback_rows::PaintBackground(painter, rc, bSelected ? CLR_ROW_SELECTED : bHover ? CLR_ROW_HOVER : CLR_ROW_NORMAL);
    const QColor clrText = bSelected ? CLR_ROW_TEXT : oBean.nState == 1 ? kTagTextMarked : kTagTextNormal;
    const int nButtons = (bSelected || bHover) ? pItem->GetButtons().size() : 0;

    if (oBean.lNodeType == TREE_NODE_DEVICE) {
        int nLeft = rc.left() + 6;
        if (pItem->HasChildren())
            nLeft = rc.left() + playback_rows::PaintFold(painter, rc, pItem->IsExpanded());
        const QRect rcText(nLeft, rc.top(), rc.right() - nLeft, rc.height());
        painter->setPen(clrText);
        painter->drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(pItem->GetText(), Qt::ElideRight, rcText.width()));
    } else {
        const int nLeft = rc.left() + 24;
        const int nWidth = qMax(0, rc.right() - nLeft - playback_rows::BUTTON_SIZE * nButtons);
        const QRect rcName(nLeft, rc.top() + 4, nWidth, rc.height() / 2 - 4);
        const QRect rcTime(nLeft, rc.top() + rc.height() / 2, nWidth, rc.height() / 2 - 4);
        painter->setPen(clrText);
        painter->drawText(rcName, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(pItem->GetText(), Qt::ElideRight, nWidth));
        const QString strTime = oBean.varId.toString().section(QLatin1Char('$'), -1);
        painter->setPen(bSelected ? CLR_ROW_TEXT : kTagTextTime);
        painter->drawText(rcTime, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(strTime, Qt::ElideRight, nWidth));
    }
    if (nButtons)
        playback_rows::PaintButtons(painter, rc, pItem, bHover);
    else
        pItem->SetRowRect(rc);
    painter->restore();
}

QSize RecordTagDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    const TreeItem* pItem = playback_rows::NodeOf(index);
    const bool bChannel = pItem && pItem->Record().lNodeType == TREE_NODE_DEVICE;
    return QSize(playback_rows::ROW_WIDTH, bChannel ? playback_rows::ROW_LOW : playback_rows::ROW_HIGH);
}
