#include "viewconfig_model.h"

#include <QTableView>

ViewConfigModel::ViewConfigModel(QAbstractItemView* pView, QList<CViewBean>* pViews)
    : ModelEx(pView, nullptr), m_pViews(pViews)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Remarks");
    connect(this, &ModelEx::changePos, this, &ViewConfigModel::OnChangePos);
}

int ViewConfigModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pViews->size();
}

int ViewConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ViewConfigModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole)
        return ModelEx::data(index, role);
    if (!index.isValid() || index.row() >= m_pViews->size())
        return QVariant();
    const CViewBean& oView = m_pViews->at(index.row());
    if (role == Qt::CheckStateRole)
        return index.column() == 0 ? QVariant(m_setCheck.contains(oView.lViewId) ? Qt::Checked : Qt::Unchecked)
                                   : QVariant();
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromStdString(oView.strName);
    case 2:
        return QString::fromStdString(oView.strDesc);
    default:
        return QVariant();
    }
}

bool ViewConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_pViews->size())
        return true;
    const qint64 lId = m_pViews->at(index.row()).lViewId;
    if (value.toInt() == 0)
        m_setCheck.remove(lId);
    else
        m_setCheck.insert(lId);
    emit dataChanged(index, index);
    return true;
}

void ViewConfigModel::CheckAll()
{
    const bool bAll = m_setCheck.size() == m_pViews->size();
    m_setCheck.clear();
    if (!bAll) {
        auto* pTable = qobject_cast<QTableView*>(m_pView.data());
        for (int i = 0; i < m_pViews->size(); ++i) {
            if (!pTable || !pTable->isRowHidden(i))
                m_setCheck.insert(m_pViews->at(i).lViewId);
        }
    }
    Refresh();
}

void ViewConfigModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_pViews->size() && b < m_pViews->size())
        m_pViews->swapItemsAt(a, b);
}
