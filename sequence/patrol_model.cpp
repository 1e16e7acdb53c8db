#include "patrol_model.h"

#include <QAbstractItemView>
#include <QTableView>

PatrolModel::PatrolModel(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent)
    : ModelEx(pView, parent), m_pList(pList)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Remarks");
    connect(this, &ModelEx::changePos, this, &PatrolModel::OnChangePos);
}

int PatrolModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pList->size();
}

int PatrolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PatrolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pList->size())
        return QVariant();
    const CPatrolBean& p = m_pList->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1:
            return QString::fromStdString(p.strName);
        case 2:
            return QString::fromStdString(p.strDesc);
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole) {
        if (index.column() == 0)
            return m_setCheck.contains(p.lId) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    return ModelEx::data(index, role);
}

bool PatrolModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pList->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 lId = m_pList->at(index.row()).lId;
        if (value.toInt() == 0)
            m_setCheck.remove(lId);
        else
            m_setCheck.insert(lId);
        emit dataChanged(index, index);
    }
    return true;
}

void PatrolModel::ToggleCheckAll()
{
    auto* pTable = qobject_cast<QTableView*>(m_pView.data());
    QSet<qint64> setShown;
    for (int i = 0; i < m_pList->size(); ++i) {
        if (!pTable || !pTable->isRowHidden(i))
            setShown.insert(m_pList->at(i).lId);
    }
    const bool bAllShownChecked = !setShown.isEmpty() && m_setCheck.contains(setShown);
    m_setCheck.clear();
    if (!bAllShownChecked)
        m_setCheck = setShown;
    Refresh();
}

void PatrolModel::OnChangePos(int nFrom, int nTo)
{
    if (nFrom < m_pList->size() && nTo < m_pList->size() && nFrom >= 0 && nTo >= 0)
        m_pList->swapItemsAt(nFrom, nTo);
}
