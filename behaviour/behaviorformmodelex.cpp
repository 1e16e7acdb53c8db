/*
 * Shows a record list it does not own as a read-only table of four text columns. Each call reads
 * the list afresh through the pointer, so the list must outlive the model, and whoever changes it
 * has to let the view know.
 */
#include "behaviorformmodelex.h"

BehaviorFormModelEx::BehaviorFormModelEx(QAbstractItemView* pView, QList<CBehaviorBean>* pList, QObject* parent)
    : ModelEx(pView, parent), m_pList(pList)
{
    SetCheckable(false);
    m_lstHeader << tr("Device") << tr("Channel") << tr("Alarm Time") << tr("Alarm Type");
    connect(this, &ModelEx::changePos, this, &BehaviorFormModelEx::OnChangePos);
}

int BehaviorFormModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

int BehaviorFormModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant BehaviorFormModelEx::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current size because a view may still hold an index from
    // before the list became shorter.
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CBehaviorBean& rec = m_pList->at(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromStdString(rec.strDevName);
    case 1:
        return QString::fromStdString(rec.strChnName);
    case 2:
        return QString::fromStdString(rec.strAlarmTime);
    case 3:
        return Behavior::GetAlarmTypeText(rec.nAlarmType);
    default:
        return QVariant();
    }
}

bool BehaviorFormModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    // Reports success for a valid index but stores nothing, so the records stay as they are.
    return index.isValid();
}

// Swaps the records in the shared list itself, so everything else that reads the list sees the new
// order. Both rows are checked because swapItemsAt requires valid positions.
void BehaviorFormModelEx::OnChangePos(int lRow1, int lRow2)
{
    if (m_pList && lRow1 >= 0 && lRow2 >= 0 && lRow1 < m_pList->size() && lRow2 < m_pList->size())
        m_pList->swapItemsAt(lRow1, lRow2);
}
