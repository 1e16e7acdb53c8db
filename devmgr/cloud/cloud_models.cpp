/*
 * Shows cloud device records as table rows with check boxes. CloudCheckModel does the work for all
 * four lists: data() finds the record by row, looks up the column's field in Columns() and formats
 * it in Text(). The derived models supply the column order, the captions, the status text and the
 * test for bright text. The records belong to the caller's list, while the checks are kept apart
 * as device ids, so swapping rows leaves the checks alone.
 */
#include "cloud_models.h"

#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QColor>
#include <QTableView>

namespace {

QString utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), int(s.size()));
}

QString localName(const CDeviceBean& dev)
{
    return utf8(CServiceManager::GetInstance()->MyCloudGetAlias(dev.lDevId));
}

QString localTime(N_TIME_T t)
{
    return utf8(CCommonUtil::GetLocalTimeString(t));
}

} // namespace

CloudCheckModel::CloudCheckModel(QAbstractItemView* pView, QObject* parent)
    : ModelEx(pView, parent)
{
    // A direct connection swaps the records inside the emit, so the emitter finds the list already
    // in its new order when it goes on.
    connect(this, &ModelEx::changePos, this, &CloudCheckModel::OnChangePos, Qt::DirectConnection);
}

const QColor& CloudCheckModel::BrightText()
{
    static const QColor c(0xFF, 0xFF, 0xFF);
    return c;
}

const QColor& CloudCheckModel::DimText()
{
    static const QColor c(0x66, 0x66, 0x66);
    return c;
}

int CloudCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

// Count() is 0 for a null list, so the range test also keeps At() from following a null pointer.
const CDeviceBean* CloudCheckModel::Device(int nRow) const
{
    return nRow >= 0 && nRow < Count() ? &At(nRow) : nullptr;
}

// Walks the list and not the ids: with 7 checked before 3 and the rows in the order 3, 7, the
// result is device 3.
const CDeviceBean* CloudCheckModel::FirstChecked() const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_lstCheckedId.contains(At(i).lDevId))
            return &At(i);
    }
    return nullptr;
}

QVariant CloudCheckModel::data(const QModelIndex& index, int role) const
{
    const CDeviceBean* pDev = index.isValid() ? Device(index.row()) : nullptr;
    if (!pDev || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 returns no value at all, so the check box stands without a text.
        return index.column() == 0 ? QVariant() : QVariant(Text(*pDev, index.row(), index.column()));
    case Qt::ForegroundRole:
        return Bright(*pDev) ? BrightText() : DimText();
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return m_lstCheckedId.contains(pDev->lDevId) ? int(Qt::Checked) : int(Qt::Unchecked);
        // Check states of the other columns are left to ModelEx.
        return ModelEx::data(index, role);
    default:
        return ModelEx::data(index, role);
    }
}

bool CloudCheckModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const CDeviceBean* pDev = Device(index.row());
    // Other roles and columns change nothing but still report true; false is kept for an invalid
    // index.
    if (!pDev || role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const int nState = value.toInt();
    if (nState == Qt::Unchecked)
        m_lstCheckedId.removeOne(pDev->lDevId);
    else if (nState == Qt::Checked)
        m_lstCheckedId.append(pDev->lDevId);
    else
        return true;
    // Tells the view to repaint the box, as the ids are not part of the records it shows.
    emit dataChanged(index, index);
    return true;
}

void CloudCheckModel::CheckAll()
{
    // The count is taken before the clear because it decides what follows. With 5 devices and 3
    // checked, the visible rows get checked; with all 5 checked, the list stays empty.
    const int n = m_lstCheckedId.size();
    m_lstCheckedId.clear();
    if (n != Count()) {
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int i = 0; i < Count(); ++i) {
            // Rows hidden by the filter are passed over; a view that is no QTableView has no
            // hidden rows to ask for, so every device is taken.
            if (!pTable || !pTable->isRowHidden(i))
                m_lstCheckedId.append(At(i).lDevId);
        }
    }
    Refresh();
}

void CloudCheckModel::OnChangePos(int lRow1, int lRow2)
{
    // Both rows must lie in the list, since the swap itself does no range test.
    if (lRow1 >= 0 && lRow2 >= 0 && lRow1 < Count() && lRow2 < Count())
        Swap(lRow1, lRow2);
}

void CloudCheckModel::FilterByStatus(const QString& strKey)
{
    auto* pTable = qobject_cast<QTableView*>(GetView());
    // Without a table there are no rows to hide, and the key is not remembered either.
    if (!pTable)
        return;
    // The status is read from the last column, so a model that filters must keep kStatus at the
    // end of its Columns().
    const int nLast = columnCount() - 1;
    for (int r = 0; r < Count(); ++r) {
        const bool bShow = Text(At(r), r, nLast).contains(strKey, Qt::CaseInsensitive);
        // The two flags are equal just when the row is in the wrong state, hidden but wanted or
        // shown but not wanted; rows already right are not touched.
        if (pTable->isRowHidden(r) == bShow)
            pTable->setRowHidden(r, !bShow);
    }
    m_strFilter = strKey;
}

int CloudCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns().size();
}

// The row number comes along with the record because strShareOwner and nShareValidUntil lie in
// CloudShareDevInfo and cannot be reached through a CDeviceBean reference.
QString CloudCheckModel::Text(const CDeviceBean& dev, int nRow, int nColumn) const
{
    // A column outside the list reads as kCheck and so gives an empty text.
    switch (Columns().value(nColumn, kCheck)) {
    case kAdded:
        return dev.nManaged ? CloudCheckModel::tr("Yes") : CloudCheckModel::tr("No");
    case kName:
        return utf8(dev.strName);
    case kLocalName:
        return localName(dev);
    case kModel:
        return utf8(dev.strModel);
    case kConfig:
        return utf8(dev.strDevConfig);
    case kIp:
        return utf8(dev.strIp);
    case kStatus:
        return StatusText(dev);
    case kOwner:
        return Owner(nRow);
    case kValidUntil:
        return localTime(ValidUntil(nRow));
    case kCheck:
    case kOperation:
        break;
    }
    return QString();
}

CloudShareDevInfo MakeCloudShareDevInfo(const CDeviceBean& dev)
{
    CloudShareDevInfo info;
    // Assigning through the base reference copies the whole device part in one go; the share
    // fields are not in it and are filled one by one from their counterparts.
    static_cast<CDeviceBean&>(info) = dev;
    info.strShareDevCode = dev.strDevCode;
    info.strShareDevName = dev.strName;
    info.strShareOwner = dev.strOwner;
    info.nShareValidUntil = dev.nValidUntil;
    return info;
}

// Own managed devices ----------------------------------------------------

CloudDevModelEx::CloudDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent)
    : CloudRowsModel<CDeviceBean>(pView, pList, parent)
{
    // The captions stand in the same order as Columns(), which alone gives the column count; a
    // column added to one must be added to the other.
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("Cloud Name"), tr("Local Name"), tr("Model"),
                              tr("Device Configuration"), tr("IP Address"), tr("Status"), tr("Operation")};
    // 5 is the place of kIp in Columns(), counted from 0, and must move with it.
    SetIpColumn(5);
}

const QVector<CloudCheckModel::Field>& CloudDevModelEx::Columns() const
{
    // Static because callers get a reference that has to outlive the call, and columnCount() and
    // Text() ask for it again and again.
    static const QVector<Field> kColumns{kCheck, kName, kLocalName, kModel, kConfig, kIp, kStatus, kOperation};
    return kColumns;
}

QString CloudDevModelEx::StatusText(const CDeviceBean& dev) const
{
    if (dev.nStatus == 1)
        return tr("Online");
    // Status 4 is looked up as error 5023; other codes go to the error texts unchanged.
    const int nCode = dev.nStatus == 4 ? 5023 : dev.nStatus;
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextInSentence(nCode));
}

// Every own device ---------------------------------------------------------

CloudDevManageModelEx::CloudDevManageModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent)
    : CloudRowsModel<CDeviceBean>(pView, pList, parent)
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("Added"), tr("Cloud Name"), tr("Local Name"),
                              tr("Model"), tr("IP Address"), tr("Status")};
    // Still 5 here: kAdded comes in before the name, but there is no kConfig before kIp.
    SetIpColumn(5);
}

const QVector<CloudCheckModel::Field>& CloudDevManageModelEx::Columns() const
{
    static const QVector<Field> kColumns{kCheck, kAdded, kName, kLocalName, kModel, kIp, kStatus};
    return kColumns;
}

QString CloudDevManageModelEx::StatusText(const CDeviceBean& dev) const
{
    // Tests the same flag as Bright(), so the text and the row's colour agree.
    return dev.nCloudOnline ? tr("Online") : tr("Offline");
}

// Shared managed devices ---------------------------------------------------

CloudShareDevModelEx::CloudShareDevModelEx(QAbstractItemView* pView, QList<CloudShareDevInfo>* pList,
                                           QObject* parent)
    : CloudRowsModel<CloudShareDevInfo>(pView, pList, parent)
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("Device Name"), tr("Model"), tr("Device Configuration"),
                              tr("IP Address"), tr("Status"), tr("Owner"), tr("Valid Until"), tr("Operation")};
    // There is no local name column in the shared lists, which puts kIp at 4.
    SetIpColumn(4);
}

const QVector<CloudCheckModel::Field>& CloudShareDevModelEx::Columns() const
{
    static const QVector<Field> kColumns{kCheck, kName, kModel, kConfig, kIp, kStatus, kOwner, kValidUntil, kOperation};
    return kColumns;
}

QString CloudShareDevModelEx::StatusText(const CDeviceBean& dev) const
{
    if (dev.nStatus == 1)
        return tr("Online");
    // No code is translated here, so status 4 is looked up as 4, unlike in the list of own
    // devices.
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextInSentence(dev.nStatus));
}

// Every shared device ------------------------------------------------------

CloudShareDevManageModelEx::CloudShareDevManageModelEx(QAbstractItemView* pView, QList<CloudShareDevInfo>* pList,
                                                       QObject* parent)
    : CloudRowsModel<CloudShareDevInfo>(pView, pList, parent)
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("Added"), tr("Device Name"), tr("Model"),
                              tr("IP Address"), tr("Owner"), tr("Valid Until"), tr("Status")};
    SetIpColumn(4);
}

const QVector<CloudCheckModel::Field>& CloudShareDevManageModelEx::Columns() const
{
    // kStatus closes the row, as FilterByStatus() needs.
    static const QVector<Field> kColumns{kCheck, kAdded, kName, kModel, kIp, kOwner, kValidUntil, kStatus};
    return kColumns;
}

QString CloudShareDevManageModelEx::StatusText(const CDeviceBean& dev) const
{
    return dev.nCloudOnline ? tr("Online") : tr("Offline");
}

