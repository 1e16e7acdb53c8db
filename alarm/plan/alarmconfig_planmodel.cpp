/*
 * Turns a plan list owned elsewhere into the cells of a four-column table; the model holds a
 * pointer to that list, so the list must outlive it.
 */
#include "alarmconfig_planmodel.h"

AlarmConfigPlanModel::AlarmConfigPlanModel(QAbstractItemView* view, QList<CAlarmPlanInfo>* plans, QObject* parent)
    : CheckedListModel(view, parent), m_pPlans(plans)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Time Template") << tr("Status");
    FollowMoves();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AlarmConfigPlanModel::DisplayText(int nRow, int nColumn) const
{
    const CAlarmPlanInfo& oPlan = m_pPlans->at(nRow);
    switch (nColumn) {
    case 1:
        return QString::fromStdString(oPlan.m_strName);
    case 2:
        // An id that is not in the map gives an empty text.
        return m_mapTemplate.value(oPlan.m_lTemplateId);
    case 3:
        return oPlan.m_lEnable ? tr("Enabled") : tr("Disabled");
    default:
        return QVariant();
    }
}
