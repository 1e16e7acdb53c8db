#include "onlinedev_modelex.h"

#include <QAbstractItemView>
#include <QColor>
#include <QTableView>

OnLineDevModelEx::OnLineDevModelEx(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent)
    : OnLineDevListModel(pView, pList, parent)
{
    InitHeader();
}

void OnLineDevModelEx::InitHeader()
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("IP Address"), tr("Added")};
    SetIpColumn(1);
    SetUserRoleNumberColumn(2);
    sort(2, Qt::AscendingOrder);
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    const COnLineDevItem* pItem = RowOf(index);
    if (!pItem)
        return QVariant();
    const COnLineDevItem& item = *pItem;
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
