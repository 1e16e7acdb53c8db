/*
 * Shows a list owned elsewhere as three read-only text columns. The rows are read at each request,
 * so that list has to outlive the model.
 */
#include "alarmsrcdev_model.h"

#include "alarmrecord_form.h"

AlarmSrcDevModelEx::AlarmSrcDevModelEx(QAbstractItemView* pView, const QList<CAlarmBean>* pList, QObject* parent)
    : ModelEx(pView, parent), m_pList(pList)
{
    SetCheckable(false);
    m_lstHeader << tr("Alarm Source") << tr("Alarm Type") << tr("Alarm Time");
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pList->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // Turning away columns above 2 here leaves the default branch below with column 2, the time,
    // alone.
    if (!index.isValid() || index.row() >= m_pList->size() || index.column() > 2)
        return QVariant();
    // Roles other than the text are left to the base model.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CAlarmBean& a = m_pList->at(index.row());
    switch (index.column()) {
    case 0:
        return QString::fromStdString(a.strSource);
    case 1:
        return AlarmRecordForm::GetAlarmTypeText(false, a.nAlarmType, a.nSubType);
    default:
        return QString::fromStdString(a.strAlarmTime);
    }
}
