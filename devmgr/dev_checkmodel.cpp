#include "dev_checkmodel.h"

#include "framework/txt_errcode.h"

#include <QColor>
#include <QSet>
#include <QTableView>

DevCheckModel::DevCheckModel(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent)
    : ModelEx(pView, parent)
    , m_pDevices(pDevices)
{
    connect(this, &ModelEx::changePos, this, &DevCheckModel::OnChangePos, Qt::DirectConnection);
}

int DevCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pDevices ? 0 : m_pDevices->size();
}

const CDeviceBean* DevCheckModel::Row(int nRow) const
{
    if (!m_pDevices || nRow < 0 || nRow >= m_pDevices->size())
        return nullptr;
    return &m_pDevices->at(nRow);
}

bool DevCheckModel::IsChecked(int nRow) const
{
    const CDeviceBean* pDev = Row(nRow);
    return pDev && m_lstChecked.contains(pDev->lDevId);
}

bool DevCheckModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const CDeviceBean* pDev = Row(index.row());
    if (!pDev || role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const int nState = value.toInt();
    if (nState == Qt::Unchecked)
        m_lstChecked.removeOne(pDev->lDevId);
    else if (nState == Qt::Checked && !m_lstChecked.contains(pDev->lDevId))
        m_lstChecked.append(pDev->lDevId);
    else
        return true;
    emit dataChanged(index, index);
    return true;
}

bool DevCheckModel::IsRowShown(int nRow) const
{
    auto* pTable = qobject_cast<QTableView*>(GetView());
    return !pTable || !pTable->isRowHidden(nRow);
}

void DevCheckModel::DropHiddenChecks()
{
    QSet<qint64> setShown;
    for (int i = 0; i < rowCount(); ++i) {
        if (IsRowShown(i))
            setShown.insert(m_pDevices->at(i).lDevId);
    }
    for (int i = m_lstChecked.size() - 1; i >= 0; --i) {
        if (!setShown.contains(m_lstChecked.at(i)))
            m_lstChecked.removeAt(i);
    }
}

void DevCheckModel::Filter(QString strKey)
{
    ModelEx::Filter(strKey);
    DropHiddenChecks();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void DevCheckModel::ToggleCheckAll()
{
    QList<qint64> lstShown;
    for (int i = 0; i < rowCount(); ++i) {
        if (IsRowShown(i))
            lstShown.append(m_pDevices->at(i).lDevId);
    }
    const QList<qint64> lstChecked = CheckedIds();
    const bool bAllChecked = !lstShown.isEmpty() && lstChecked.size() == lstShown.size();
    m_lstChecked = bAllChecked ? QList<qint64>() : lstShown;
    Refresh();
}

QList<qint64> DevCheckModel::CheckedIds() const
{
    QSet<qint64> setShown;
    for (int i = 0; i < rowCount(); ++i) {
        if (IsRowShown(i))
            setShown.insert(m_pDevices->at(i).lDevId);
    }
    QList<qint64> lstOut;
    for (qint64 lId : m_lstChecked) {
        if (setShown.contains(lId))
            lstOut.append(lId);
    }
    return lstOut;
}

void DevCheckModel::ClearChecked()
{
    m_lstChecked.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

const CDeviceBean* DevCheckModel::FirstChecked() const
{
    const QList<qint64> lstChecked = CheckedIds();
    for (int i = 0; i < rowCount(); ++i) {
        if (lstChecked.contains(m_pDevices->at(i).lDevId))
            return &m_pDevices->at(i);
    }
    return nullptr;
}

void DevCheckModel::OnChangePos(int a, int b)
{
    if (!m_pDevices || a < 0 || b < 0 || a >= m_pDevices->size() || b >= m_pDevices->size())
        return;
    m_pDevices->swapItemsAt(a, b);
}

QString DevCheckModel::AddressText(const CDeviceBean& dev)
{
    return QString::fromStdString(dev.strAltAddr.empty() ? dev.strIp : dev.strAltAddr);
}

QString DevCheckModel::StateText(int nState)
{
    return nState == 1 ? tr("Online")
                       : tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetDevStateTextInSentence(nState));
}

QColor DevCheckModel::StateColor(int nState)
{
    return QColor(nState == 1 ? QStringLiteral("#FFFFFF") : QStringLiteral("#666666"));
}
