#include "alarmhistory_model.h"

#include "alarm/alarmrecord_form.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QTableView>

ALarmHistoryModelEx::ALarmHistoryModelEx(QAbstractItemView* pView, QList<CAlarmBean>* pList)
    : ModelEx(pView), m_pAlarmList(pList)
{
    m_lstHeader << QStringLiteral("\u221A") << tr("Alarm Time") << tr("Alarm Source") << tr("Alarm Type")
                << tr("Alarm Level") << tr("Remarks") << tr("Alarm Status") << tr("Acknowledged By")
                << tr("Acknowledged At") << tr("Remarks") << tr("Preview");
    connect(this, &ModelEx::changePos, this, &ALarmHistoryModelEx::OnChangePos);
}

int ALarmHistoryModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pAlarmList->size();
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(kColumns);
}

QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pAlarmList->size())
        return QVariant();
    const CAlarmBean& a = m_pAlarmList->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_listCheckedIds.contains(a.lAlarmId) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::UserRole && index.column() == kPreviewColumn)
        return a.bHasPicture;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case 1:
            return QString::fromStdString(a.strAlarmTime);
        case 2:
            return QString::fromStdString(a.strSource);
        case 3:
            return TypeText(a);
        case 6:
            return AlarmRecordForm::GetAlarmStatusText(a.bConfirmed);
        case 7:
            return QString::fromStdString(a.strConfirmUser);
        case 8:
            return QString::fromStdString(a.strConfirmTime);
        case 9:
            return QString::fromStdString(a.strConfirmDesc);
        default:
            return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

bool ALarmHistoryModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pAlarmList->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const qint64 id = m_pAlarmList->at(index.row()).lAlarmId;
        if (value.toInt() == Qt::Unchecked)
            m_listCheckedIds.removeOne(id);
        else if (value.toInt() == Qt::Checked && !m_listCheckedIds.contains(id))
            m_listCheckedIds.append(id);
        emit dataChanged(index, index);
    }
    return true;
}

QString ALarmHistoryModelEx::TypeText(const CAlarmBean& a) const
{
    // Sub-type names come from the service: asked once per type and sub-type.
    const quint64 key = (quint64(quint32(a.nAlarmType)) << 32) | quint32(a.nSubType);
    auto it = m_mapTypeText.constFind(key);
    if (it == m_mapTypeText.constEnd())
        it = m_mapTypeText.insert(key, AlarmRecordForm::GetAlarmTypeText(false, a.nAlarmType, qint64(a.nSubType)));
    return it.value();
}

bool ALarmHistoryModelEx::HasPicture(int nRow) const
{
    return nRow >= 0 && nRow < m_pAlarmList->size() && m_pAlarmList->at(nRow).bHasPicture;
}

void ALarmHistoryModelEx::ToggleCheckAll()
{
    const bool bAll = m_listCheckedIds.size() == m_pAlarmList->size();
    m_listCheckedIds.clear();
    if (!bAll) {
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int nRow = 0; nRow < m_pAlarmList->size(); ++nRow)
            if (!pTable || !pTable->isRowHidden(nRow))
                m_listCheckedIds.append(m_pAlarmList->at(nRow).lAlarmId);
    }
    Refresh();
}

void ALarmHistoryModelEx::OnGetAlarmInfoSlot(int nRow)
{
    if (nRow < 0 || nRow >= m_pAlarmList->size())
        return;
    const CAlarmBean& a = m_pAlarmList->at(nRow);
    const QDateTime t =
        QDateTime::fromString(QString::fromStdString(a.strAlarmTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    emit open_history_pic(a.lSourceId, t.toMSecsSinceEpoch() / 1000, a.nAlarmType, a.nSubType);
}

void ALarmHistoryModelEx::OnChangePos(int nRow1, int nRow2)
{
    if (nRow1 >= 0 && nRow2 >= 0 && nRow1 < m_pAlarmList->size() && nRow2 < m_pAlarmList->size())
        m_pAlarmList->swapItemsAt(nRow1, nRow2);
}
