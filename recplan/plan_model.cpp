#include "plan_model.h"

PlanModel::PlanModel(QAbstractItemView* pView, QList<PlanRow>* pRows, QObject* parent)
    : ModelEx(nullptr, parent), m_pRows(pRows)
{
    Q_UNUSED(pView);
    SetCheckable(false);
    m_lstHeader << QString() << QString();
}

int PlanModel::rowCount(const QModelIndex&) const
{
    return m_pRows ? m_pRows->size() : 0;
}

int PlanModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const PlanRow& row = m_pRows->at(index.row());
    if (index.column() == 0)
        return row.strName;
    if (index.column() == 1)
        return row.strText;
    return QVariant();
}

bool PlanModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}
