#include "alarmconfig_planmodel.h"

#include <QTableView>

AlarmConfigPlanModel::AlarmConfigPlanModel(QAbstractItemView* view, QList<CAlarmPlanInfo>* plans, QObject* parent)
    : ModelEx(view, parent), m_pPlans(plans)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Time Template") << tr("Status");
    connect(this, &ModelEx::changePos, this, &AlarmConfigPlanModel::OnChangePos);
}

int AlarmConfigPlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pPlans->size();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AlarmConfigPlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pPlans->size())
        return QVariant();
    const CAlarmPlanInfo& oPlan = m_pPlans->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstChecked.contains(oPlan.m_lPlanId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromStdString(oPlan.m_strName);
    case 2:
        return m_mapTemplate.value(oPlan.m_lTemplateId);
    case 3:
        return oPlan.m_lEnable ? tr("Enabled") : tr("Disabled");
    default:
        return QVariant();
    }
}

bool AlarmConfigPlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pPlans->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 lId = m_pPlans->at(index.row()).m_lPlanId;
    if (value.toInt() == 0)
        m_lstChecked.removeOne(lId);
    else
        m_lstChecked.append(lId);
    emit dataChanged(index, index);
    return true;
}

void AlarmConfigPlanModel::CheckAll()
{
    if (m_lstChecked.size() == m_pPlans->size()) {
        m_lstChecked.clear();
    } else {
        m_lstChecked.clear();
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int row = 0; row < m_pPlans->size(); ++row) {
            if (!pTable || !pTable->isRowHidden(row))
                m_lstChecked.append(m_pPlans->at(row).m_lPlanId);
        }
    }
    Refresh();
}

void AlarmConfigPlanModel::OnChangePos(int nFrom, int nTo)
{
    if (nFrom < m_pPlans->size() && nTo < m_pPlans->size())
        m_pPlans->swapItemsAt(nFrom, nTo);
}
