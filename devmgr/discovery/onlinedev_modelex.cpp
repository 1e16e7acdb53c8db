#include "onlinedev_modelex.h"

#include <QAbstractItemView>
#include <QColor>
#include <QTableView>

OnLineDevModelEx::OnLineDevModelEx(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent)
    : ModelEx(pView, parent)
    , m_pList(pList)
{
    InitHeader();
    connect(this, &ModelEx::changePos, this, &OnLineDevModelEx::OnChangePos);
}

void OnLineDevModelEx::InitHeader()
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("IP Address"), tr("Added")};
    SetIpColumn(1);
    SetUserRoleNumberColumn(2);
    sort(2, Qt::AscendingOrder);
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return QVariant();
    const COnLineDevItem& item = m_pList->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return QString();
        if (index.column() == 1)
            return QString::fromStdString(item.oBean.strModel) + QLatin1Char('\n')
                   + QString::fromStdString(item.oBean.strIp);
        return QVariant();
    case Qt::UserRole:
        if (index.column() == 0)
            return item.oBean.nDevSubType;
        if (index.column() == 2)
            return item.bAdded;
        return ModelEx::data(index, role);
    case Qt::BackgroundRole: {
        const QAbstractItemView* pView = GetView();
        if (pView && pView->currentIndex().row() == index.row())
            return QColor(0x5A, 0x70, 0x91);
        if (GetHoverRow() == index.row())
            return QColor(0x36, 0x3A, 0x40);
        return QColor(0x1A, 0x1B, 0x23);
    }
    default:
        return ModelEx::data(index, role);
    }
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pList || index.row() >= m_pList->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    (*m_pList)[index.row()].bCheck = value.toInt() == Qt::Checked;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags OnLineDevModelEx::flags(const QModelIndex& index) const
{
    return ModelEx::flags(index) & ~Qt::ItemIsUserCheckable;
}

void OnLineDevModelEx::ToggleCheckAll()
{
    if (!m_pList)
        return;
    auto* pTable = qobject_cast<QTableView*>(GetView());
    auto hidden = [pTable](int nRow) { return pTable && pTable->isRowHidden(nRow); };
    bool bAllChecked = true;
    for (int i = 0; i < m_pList->size(); ++i) {
        if (!hidden(i) && !m_pList->at(i).bCheck)
            bAllChecked = false;
    }
    for (int i = 0; i < m_pList->size(); ++i)
        (*m_pList)[i].bCheck = !bAllChecked && !hidden(i);
    Refresh();
}

void OnLineDevModelEx::OnChangePos(int i, int j)
{
    if (m_pList && i >= 0 && j >= 0 && i < m_pList->size() && j < m_pList->size())
        m_pList->swapItemsAt(i, j);
}
