/*
 * Serves role rows straight from a list held by pointer and not deleted here, so the list must
 * outlive the model. RecordCount and RecordId supply the row data to the base class, and changePos
 * leads back to a swap in that same list.
 */
#include "role_model.h"

RoleModel::RoleModel(QAbstractItemView* pView, QList<CRoleBean>* pLstRole, QObject* parent)
    : IdListModel(pView, parent), m_pLstRole(pLstRole)
{
    m_lstHeader << QStringLiteral("\u221A") << tr("Role") << tr("Operator");
    connect(this, &ModelEx::changePos, this, &RoleModel::OnChangePos);
}

RoleModel::~RoleModel() = default;

int RoleModel::RecordCount() const
{
    return m_pLstRole ? m_pLstRole->size() : 0;
}

qint64 RoleModel::RecordId(int nRow) const
{
    // Unlike RecordCount, this does not test the pointer or the range: nRow must be a valid row.
    return m_pLstRole->at(nRow).nRoleId;
}

int RoleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    const CRoleBean& r = m_pLstRole->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColCheck)
            return QString();
        if (index.column() == ColName)
            return r.strRoleName;
        return QVariant();
    case Qt::UserRole:
        return r.nRoleId;
    default:
        return IdListModel::data(index, role);
    }
}

void RoleModel::OnChangePos(int nRow1, int nRow2)
{
    // swapItemsAt needs two indexes inside the list, so a move from or to -1 leaves the order
    // alone.
    if (m_pLstRole && nRow1 >= 0 && nRow2 >= 0 && nRow1 < m_pLstRole->size() && nRow2 < m_pLstRole->size())
        m_pLstRole->swapItemsAt(nRow1, nRow2);
}
