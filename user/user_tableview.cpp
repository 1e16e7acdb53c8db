#include "user_tableview.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

#include <QMouseEvent>

UserTableView::UserTableView(QWidget* parent) : IconTableView(3, 3, parent) {}

UserTableView::~UserTableView() = default;

QString UserTableView::GetIconPath(int, int nKind)
{
    switch (nKind) {
    case 0:
        return QStringLiteral(":/pic/button/edit_diable.png");
    case 6:
        return QStringLiteral(":pic/button/lock_disabled.png");
    case 5:
        return QStringLiteral(":pic/button/del_disabled.png");
    default:
        return QString();
    }
}

void UserTableView::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != OperColumn())
        return;
    const bool bRole1 = index.data(Qt::UserRole).toInt() == 1;
    switch (IconAt(index.row(), event->pos())) {
    case IconEdit:
        if (!bRole1)
            emit sigUserEdit();
        break;
    case IconLock: {
        CUserBean self;
        CServiceManager::GetInstance()->SessionQueryUserInfo(self);
        if (self.nRoleId == 1)
            emit sigUserPasswordReset();
        break;
    }
    case IconDelete:
        if (!bRole1)
            emit sigUserDel();
        break;
    default:
        break;
    }
}
