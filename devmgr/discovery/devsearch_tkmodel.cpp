#include "devsearch_tkmodel.h"

#include <QFont>

OnLineDevTKModel::OnLineDevTKModel(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent)
    : OnLineDevListModel(pView, pList, parent)
{
    InitHeader();
}

void OnLineDevTKModel::InitHeader()
{
    m_lstHeader = QStringList{QStringLiteral("\u221A"), tr("Added"),        tr("IP Address"),
                              tr("Port"),               tr("Device Type"),  tr("Device Model"),
                              tr("Serial No."),         tr("Version"),      tr("Operation")};
}

int OnLineDevTKModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString OnLineDevTKModel::TypeText(const CDiscoveryBean& oBean)
{
    if (oBean.nDevClass == 1)
        return tr("Output Node");
    if (oBean.nDevClass != 0 || oBean.nProtocol == 2)
        return QString();
    switch (oBean.nDevSubType) {
    case DEV_SUBTYPE_NVR:
        return QStringLiteral("NVR");
    case DEV_SUBTYPE_IPC:
        return QStringLiteral("IPC");
    case DEV_SUBTYPE_INPUT_NODE:
        return tr("Input Node");
    default:
        return tr("Other");
    }
}

QVariant OnLineDevTKModel::data(const QModelIndex& index, int role) const
{
    const COnLineDevItem* pItem = RowOf(index);
    if (!pItem)
        return QVariant();
    const COnLineDevItem& item = *pItem;
    const CDiscoveryBean& b = item.oBean;
    if (role == Qt::CheckStateRole && index.column() == 0 && !item.bAdded)
        return item.bCheck ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return QString();
        case 1:
            return item.bAdded ? tr("Yes") : tr("No");
        case 2:
            return QString::fromStdString(b.strIp);
        case 3:
            return b.nPort;
        case 4:
            return TypeText(b);
        case 5:
            return QString::fromStdString(b.strModel);
        case 6:
            return QString::fromStdString(b.strSerialNo);
        case 7:
            return QString::fromStdString(b.strVersion);
        default:
            return QVariant();
        }
    }
    if (role == Qt::FontRole) {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPointSize(9);
        return font;
    }
    return ModelEx::data(index, role);
}

void OnLineDevTKModel::SetAllChecked(bool bCheck)
{
    if (!m_pList)
        return;
    for (COnLineDevItem& item : *m_pList)
        item.bCheck = bCheck;
    Refresh();
}
