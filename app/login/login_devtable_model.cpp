#include "login_devtable_model.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

#include <QBrush>
#include <QColor>

LoginDevModelEx::LoginDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent)
    : ModelEx(pView, parent)
    , m_pDevList(pList)
{
    m_lstHeader << QStringLiteral("\u221A") << tr("Device ICON") << tr("Device Name") << tr("Current Device")
                << tr("Operation");
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &LoginDevModelEx::ReadCurrentDevice);
    connect(this, &ModelEx::changePos, this, &LoginDevModelEx::OnChangePos);
    ReadCurrentDevice();
    SetIpColumn(ColName);
    SetUserRoleNumberColumn(ColCurrent);
    sort(ColCurrent, Qt::AscendingOrder);
}

LoginDevModelEx::~LoginDevModelEx() = default;

void LoginDevModelEx::ReadCurrentDevice()
{
    m_strCurrentIp.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (!pSvc || pSvc->SessionGetLoginStatus() == 0)
        return;
    CUserBean user;
    pSvc->SessionQueryUserInfo(user);
    m_strCurrentIp = user.strServerIp;
}

const CDeviceBean* LoginDevModelEx::Row(int nRow) const
{
    if (!m_pDevList || nRow < 0 || nRow >= m_pDevList->size())
        return nullptr;
    return &m_pDevList->at(nRow);
}

int LoginDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pDevList ? 0 : m_pDevList->size();
}

int LoginDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool LoginDevModelEx::IsCurrentDevice(int nRow) const
{
    const CDeviceBean* pDev = Row(nRow);
    return pDev && !m_strCurrentIp.empty() && pDev->strIp == m_strCurrentIp;
}

QVariant LoginDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const CDeviceBean* pDev = Row(index.row());
    if (!pDev)
        return QVariant();
    switch (role) {
    case Qt::ForegroundRole:
        return QBrush(QColor(0xFF, 0xFF, 0xFF));
    case Qt::DisplayRole:
        if (index.column() == ColName)
            return QString::fromStdString(pDev->strName) + QLatin1Char('\n') + QString::fromStdString(pDev->strIp);
        return QVariant();
    case Qt::UserRole:
        if (index.column() == ColIcon)
            return pDev->nDevSubType;
        if (index.column() == ColCurrent)
            return IsCurrentDevice(index.row());
        return QVariant();
    case OnlineRole:
        return pDev->nStatus == 1;
    case Qt::CheckStateRole:
        return QVariant();
    default:
        return ModelEx::data(index, role);
    }
}

bool LoginDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const CDeviceBean* pDev = Row(index.row());
    if (pDev && role == Qt::CheckStateRole && index.column() == ColState) {
        const int nState = value.toInt();
        if (nState == Qt::Unchecked) {
            for (int i = 0; i < m_lstChecked.size(); ++i) {
                if (m_lstChecked.at(i).lDevId == pDev->lDevId) {
                    m_lstChecked.removeAt(i);
                    break;
                }
            }
            emit dataChanged(index, index);
        } else if (nState == Qt::Checked) {
            m_lstChecked.append(*pDev);
            emit dataChanged(index, index);
        }
    }
    return true;
}

Qt::ItemFlags LoginDevModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == ColState)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool LoginDevModelEx::IsChecked(qint64 lDevId) const
{
    for (const CDeviceBean& dev : m_lstChecked) {
        if (dev.lDevId == lDevId)
            return true;
    }
    return false;
}

void LoginDevModelEx::ClearChecked()
{
    m_lstChecked.clear();
}

void LoginDevModelEx::PruneChecked()
{
    QList<CDeviceBean> lstKept;
    for (const CDeviceBean& marked : m_lstChecked) {
        if (!m_pDevList)
            break;
        for (const CDeviceBean& dev : *m_pDevList) {
            if (dev.lDevId == marked.lDevId) {
                lstKept.append(dev);
                break;
            }
        }
    }
    m_lstChecked.swap(lstKept);
}

void LoginDevModelEx::OnChangePos(int lRow1, int lRow2)
{
    if (!m_pDevList || lRow1 < 0 || lRow2 < 0 || lRow1 >= m_pDevList->size() || lRow2 >= m_pDevList->size())
        return;
    m_pDevList->swapItemsAt(lRow1, lRow2);
}
