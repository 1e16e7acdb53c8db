#include "useritem_delegate.h"

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

CUserItemDelegate::CUserItemDelegate(bool bDrawBranch) : TreeItemDelegate(bDrawBranch, false, nullptr) {}

CUserItemDelegate::~CUserItemDelegate() = default;

void CUserItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "usermanage_form",
                                __LINE__, QStringLiteral("pTreeItem is null"));
        return;
    }
    pItem->SetRowRect(option.rect);
    if (index.column() != 0)
        return;
    QColor clrBack(0x30, 0x30, 0x30);
    if (option.state & QStyle::State_Selected)
        clrBack = QColor(0x5A, 0x70, 0x91);
    else if (option.state & QStyle::State_MouseOver)
        clrBack = QColor(0x36, 0x3A, 0x40);
    painter->save();
    painter->fillRect(option.rect, clrBack);
    painter->setPen(Qt::white);
    painter->drawText(option.rect.adjusted(20, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, pItem->GetText());
    painter->restore();
}
