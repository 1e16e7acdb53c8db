#include "onlinedev_listmodel.h"

OnLineDevListModel::OnLineDevListModel(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent)
    : ModelEx(pView, parent)
    , m_pList(pList)
{
    connect(this, &ModelEx::changePos, this, &OnLineDevListModel::OnChangePos);
}

int OnLineDevListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

const COnLineDevItem* OnLineDevListModel::RowOf(const QModelIndex& index) const
{
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return nullptr;
    return &m_pList->at(index.row());
}

bool OnLineDevListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!RowOf(index))
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    (*m_pList)[index.row()].bCheck = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    return true;
}

void OnLineDevListModel::OnChangePos(int i, int j)
{
    if (m_pList && i >= 0 && j >= 0 && i < m_pList->size() && j < m_pList->size())
        m_pList->swapItemsAt(i, j);
}
