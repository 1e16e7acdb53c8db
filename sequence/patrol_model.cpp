/*
 * Toggles the checks of the sequence page's shown rows; the set is cleared first, so hidden rows
 * lose their checks either way.
 */
#include "patrol_model.h"

PatrolModel::PatrolModel(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent)
    : NameRemarksModel(pView, parent), m_pList(pList)
{
}

void PatrolModel::ToggleCheckAll()
{
    const QSet<qint64> setShown = ShownIds();
    const bool bAllShownChecked = !setShown.isEmpty() && m_setCheck.contains(setShown);
    m_setCheck.clear();
    if (!bAllShownChecked)
        m_setCheck = setShown;
    Refresh();
}
