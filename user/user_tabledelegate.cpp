#include "user_tabledelegate.h"

#include "user_tableview.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

#include <QPainter>

UserTableDelegate::UserTableDelegate(UserTableView* pView) : NoFocusDelegate(nullptr), m_pView(pView) {}

UserTableDelegate::~UserTableDelegate() = default;

void UserTableDelegate::PaintCell(const NoFocusDelegate* pDelegate, QPainter* painter,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fore = index.data(Qt::ForegroundRole);
    opt.palette.setColor(QPalette::HighlightedText,
                         fore.canConvert<QBrush>() ? fore.value<QBrush>().color() : fore.value<QColor>());
    pDelegate->NoFocusDelegate::paint(painter, opt, index);
}

void UserTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    PaintCell(this, painter, option, index);
    if (index.column() != m_pView->OperColumn())
        return;
    m_pView->SetIconRect(index.row(), option.rect);
    CUserBean self;
    CServiceManager::GetInstance()->SessionQueryUserInfo(self);
    if (self.nRoleId == 1)
        IconTableView::DrawIcon(painter, option.rect, UserTableView::IconLock, UserTableView::GetIconPath(index.row(), 6));
    if (index.data(Qt::UserRole).toInt() != 1) {
        IconTableView::DrawIcon(painter, option.rect, UserTableView::IconEdit, UserTableView::GetIconPath(index.row(), 0));
        IconTableView::DrawIcon(painter, option.rect, UserTableView::IconDelete,
                                UserTableView::GetIconPath(index.row(), 5));
    }
}
