/*
 * Presents an alarm source list owned by the caller as a table with a check column. Reload reads
 * the names and type texts into a cache keyed by nNo, and data only looks them up there, so an
 * entry added to the list shows blank texts until Reload runs. Checks are also kept by nNo rather
 * than by row, which lets rows swap places without touching them. The list is held by bare pointer
 * and must outlive the model.
 */
#include "alarmsrc_model.h"

#include "alarm/alarmrecord_form.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QAbstractItemView>
#include <QTableView>

// A device alarm gives the device's name alone, "Gate"; other sources are looked up as a channel
// and joined to its device, "Gate:Cam1". The result is empty when the channel cannot be read.
QString GetAlarmSourceName(const CAlarmSrcBean& oSrc)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->IsDeviceAlarm(oSrc.nAlarmType, oSrc.lSrcId) != 0) {
        CDeviceBean oDev;
        pSvc->DevGetElement(oSrc.lSrcId, oDev);
        return QString::fromStdString(oDev.strName);
    }
    CChannelBean oChn;
    if (pSvc->GetChnInfo(oSrc.lSrcId, oChn) != 0)
        return QString();
    CDeviceBean oDev;
    pSvc->DevGetElement(oChn.nDevId, oDev);
    return QString::fromStdString(oDev.strName) + QLatin1Char(':') + QString::fromStdString(oChn.strName);
}

AlarmSrcModel::AlarmSrcModel(QAbstractItemView* pView, QList<CAlarmSrcItem>* pAlarmSrc, QObject* parent)
    : ModelEx(pView, parent), m_pAlarmSrc(pAlarmSrc)
{
    m_lstHeader << QStringLiteral("√") << tr("No.") << tr("Alarm Source") << tr("Alarm Type");
    if (pView)
        pView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &ModelEx::changePos, this, &AlarmSrcModel::OnChangePos);
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pAlarmSrc ? 0 : m_pAlarmSrc->size();
}

int AlarmSrcModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const CAlarmSrcItem& oItem = m_pAlarmSrc->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstChecked.contains(oItem.nNo) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        // The number shown is the row's position plus one, not nNo, so it changes with a swap
        // while the key stays.
        return QString::number(index.row() + 1);
    case 2:
        return m_mapText.value(oItem.nNo).first;
    case 3:
        return m_mapText.value(oItem.nNo).second;
    default:
        return QVariant();
    }
}

bool AlarmSrcModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const int nNo = m_pAlarmSrc->at(index.row()).nNo;
    // Unchecked is 0 in Qt, so a partial check would count as checked too.
    if (value.toInt() == 0)
        m_lstChecked.removeOne(nNo);
    else
        m_lstChecked.append(nNo);
    emit dataChanged(index, index);
    return true;
}

void AlarmSrcModel::Reload()
{
    // Built aside and swapped in whole, so texts of entries no longer in the list go.
    QHash<int, QPair<QString, QString>> mapText;
    for (const CAlarmSrcItem& oItem : *m_pAlarmSrc) {
        mapText.insert(oItem.nNo, qMakePair(GetAlarmSourceName(oItem.oSrc),
                                            AlarmRecordForm::GetAlarmTypeText(true, oItem.oSrc.nAlarmType,
                                                                              qint64(oItem.oSrc.nSubType))));
    }
    m_mapText.swap(mapText);
    Refresh();
}

// With 5 rows, 5 checks are cleared, while 0 to 4 checks are replaced by a fresh set in row order.
// Rows the view hides are skipped: with 2 of the 5 hidden, 3 end up checked.
void AlarmSrcModel::ToggleCheckAll()
{
    const int nChecked = m_lstChecked.size();
    m_lstChecked.clear();
    if (nChecked != rowCount()) {
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int row = 0; row < rowCount(); ++row) {
            if (!pTable || !pTable->isRowHidden(row))
                m_lstChecked.append(m_pAlarmSrc->at(row).nNo);
        }
    }
    Refresh();
}

void AlarmSrcModel::OnChangePos(int nFrom, int nTo)
{
    if (nFrom < m_pAlarmSrc->size() && nTo < m_pAlarmSrc->size())
        m_pAlarmSrc->swapItemsAt(nFrom, nTo);
}
