/*
 * Serves the table straight from the page's channel list, which it shares and does not copy. Check
 * marks are held apart from the list, as channel ids in m_lstCheckedId, so they stay with their
 * channel when OnChangePos swaps entries. The view changes marks one at a time through setData,
 * ToggleCheckAll changes them together, and data turns the ids back into check states.
 */
#include "group_devmodelex.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QTableView>

GroupDevModelEx::GroupDevModelEx(QAbstractItemView* pView, QList<CChannelBean>* pLstChannel, QObject* parent)
    : ModelEx(pView, parent)
    , m_pLstChannel(pLstChannel)
    , m_pView(pView)
{
    InitHeaders();
    // Direct, so the list entries have changed places by the time the emit of changePos returns.
    connect(this, &ModelEx::changePos, this, &GroupDevModelEx::OnChangePos, Qt::DirectConnection);
}

void GroupDevModelEx::InitHeaders()
{
    m_lstHeader = QStringList{QStringLiteral("√"), tr("Name"), tr("IP Address"), tr("Status")};
    // Must match the place of the address in the header list and in data().
    SetIpColumn(2);
}

int GroupDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a table have no rows below them.
    return parent.isValid() || !m_pLstChannel ? 0 : m_pLstChannel->size();
}

int GroupDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant GroupDevModelEx::data(const QModelIndex& index, int role) const
{
    // The list belongs to the page and can shrink while the view still holds an older index, hence
    // the row test.
    if (!index.isValid() || !m_pLstChannel || index.row() >= m_pLstChannel->size())
        return QVariant();
    const CChannelBean& oChn = m_pLstChannel->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstCheckedId.contains(oChn.lChnId) ? Qt::Checked : Qt::Unchecked;
    // Status 1 is online; rows with any other status are greyed.
    if (role == Qt::ForegroundRole)
        return QBrush(QColor(oChn.nStatus == 1 ? QStringLiteral("#ffffff") : QStringLiteral("#666666")));
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return QString::fromStdString(oChn.strName);
        // The channel knows only its device's id, so the address is looked up in the service each
        // time the cell is asked for.
        case 2: {
            CDeviceBean oDev;
            CServiceManager::GetInstance()->DevGetElement(oChn.nDevId, oDev);
            return QString::fromStdString(oDev.strIp);
        }
        case 3:
            // Any status other than 1 is taken as an error code, and its text becomes the reason
            // in the brackets.
            return oChn.nStatus == 1 ? tr("Online")
                                     : tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextInSentence(oChn.nStatus));
        default: return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

bool GroupDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && m_pLstChannel && index.row() < m_pLstChannel->size()) {
        const qint64 lId = m_pLstChannel->at(index.row()).lChnId;
        // Only the two plain states are handled; a partly checked value changes nothing.
        if (value.toInt() == Qt::Unchecked) {
            m_lstCheckedId.removeOne(lId);
            emit dataChanged(index, index);
        } else if (value.toInt() == Qt::Checked) {
            // Each id is held once. The removal above takes out a single entry, and ToggleCheckAll
            // compares list sizes, so a duplicate would upset both.
            if (!m_lstCheckedId.contains(lId))
                m_lstCheckedId.append(lId);
            emit dataChanged(index, index);
        }
    }
    return true;
}

void GroupDevModelEx::ToggleCheckAll()
{
    if (!m_pLstChannel)
        return;
    // With 5 channels and 3 checked the sizes differ, so the marks are dropped and set anew for
    // the shown rows; with all 5 checked they are just dropped.
    const bool bAll = m_lstCheckedId.size() == m_pLstChannel->size();
    m_lstCheckedId.clear();
    if (!bAll) {
        // If the view is not a QTableView the cast gives null, and every row counts as shown.
        auto* pTable = qobject_cast<QTableView*>(m_pView);
        for (int i = 0; i < m_pLstChannel->size(); ++i) {
            if (!pTable || !pTable->isRowHidden(i))
                m_lstCheckedId.append(m_pLstChannel->at(i).lChnId);
        }
    }
    Refresh();
}

void GroupDevModelEx::OnChangePos(int lRow1, int lRow2)
{
    // Both rows are tested because swapItemsAt requires valid positions.
    if (m_pLstChannel && lRow1 >= 0 && lRow2 >= 0 && lRow1 < m_pLstChannel->size() && lRow2 < m_pLstChannel->size())
        m_pLstChannel->swapItemsAt(lRow1, lRow2);
}
