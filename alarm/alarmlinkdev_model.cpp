/*
 * Serves the table of linked channels from the owner's id list, read through a pointer, and from
 * the names fetched by Reload(). That list must outlive the model, and Reload() has to follow each
 * change to it, since the row count follows the list at once and the names do not.
 */
#include "alarmlinkdev_model.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

AlarmLinkDevModelEx::AlarmLinkDevModelEx(QAbstractItemView* pView, const QList<CHN_ID>* pList, QObject* parent)
    : ModelEx(pView, parent), m_pList(pList)
{
    SetCheckable(false);
    m_lstHeader << tr("Window") << tr("Video Channel");
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pList->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pList->size() || index.column() > 1)
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    if (index.column() == 0)
        return index.row() + 1;
    // value() gives an empty text for a row whose name has not been read yet.
    return m_lstName.value(index.row());
}

void AlarmLinkDevModelEx::Reload()
{
    m_lstName.clear();
    for (CHN_ID lChnId : *m_pList) {
        CChannelBean oChn;
        const bool bOk = CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0;
        m_lstName << (bOk ? QString::fromStdString(oChn.strName) : QString());
    }
    Refresh();
}
