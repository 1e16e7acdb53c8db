#include "user_model.h"

UserModel::UserModel(QAbstractItemView* pView, QList<CUserBean>* pLstUser, QObject* parent)
    : IdListModel(pView, parent), m_pLstUser(pLstUser)
{
    m_lstHeader << QStringLiteral("\u221A") << tr("Username") << tr("Role") << tr("Operator");
    connect(this, &ModelEx::changePos, this, &UserModel::OnChangePos);
}

UserModel::~UserModel() = default;

int UserModel::RecordCount() const
{
    return m_pLstUser ? m_pLstUser->size() : 0;
}

qint64 UserModel::RecordId(int nRow) const
{
    return m_pLstUser->at(nRow).lUserId;
}

int UserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool UserModel::IsLocked(const CUserBean& user)
{
    return user.nRemainTimes == 0 && user.nLockMinutes > 0;
}

QVariant UserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    const CUserBean& user = m_pLstUser->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColCheck)
            return QString();
        if (index.column() == ColName) {
            if (IsLocked(user))
                return tr("%1 (Locked)").arg(QString::fromStdString(user.strUserName));
            return QString::fromStdString(user.strUserName);
        }
        if (index.column() == ColRole)
            return QString::fromStdString(user.strRoleName);
        return QVariant();
    case Qt::UserRole:
        return static_cast<int>(user.nRoleId);
    case Qt::UserRole + 1:
        return user.lUserId;
    default:
        return IdListModel::data(index, role);
    }
}

void UserModel::OnChangePos(int nRow1, int nRow2)
{
    if (m_pLstUser && nRow1 >= 0 && nRow2 >= 0 && nRow1 < m_pLstUser->size() && nRow2 < m_pLstUser->size())
        m_pLstUser->swapItemsAt(nRow1, nRow2);
}
