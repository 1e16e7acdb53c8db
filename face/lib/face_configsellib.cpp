#include "face_configsellib.h"

#include "svc/servicemanager.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const qint64 kRootLibId = 1;

} // namespace

FaceConfigSelLib::FaceConfigSelLib(bool forAddToLib, QWidget* parent) : QWidget(parent), m_bForAddToLib(forAddToLib)
{
    setObjectName(QStringLiteral("FaceConfigSelLib"));
    resize(275, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableLib"));
    m_pTable->setColumnCount(1);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    pLayout->addWidget(m_pTable);
    m_pBtnGroup = new QButtonGroup(this);
    m_pBtnGroup->setExclusive(true);
    CServiceManager::GetInstance()->FaceGetAllLib(m_lstAllLib);
    m_lstLib = m_lstAllLib;
    BuildRows();
}

FaceConfigSelLib::~FaceConfigSelLib() = default;

void FaceConfigSelLib::BuildRows()
{
    m_pTable->setRowCount(0);
    for (const CFaceLibInfo& lib : m_lstLib) {
        if (lib.m_lLibId == kRootLibId && m_lFixLibId != kRootLibId)
            continue;
        if (!m_bForAddToLib && lib.m_nFaceCount <= 0)
            continue;
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        if (m_bForAddToLib) {
            auto* pItem = new QTableWidgetItem(lib.m_strLibName);
            pItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(lib.m_lLibId));
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            pItem->setCheckState(Qt::Unchecked);
            pItem->setIcon(QIcon(lib.m_bMonitor ? QStringLiteral(":/pic/status/monitor_sign.png")
                                                : QStringLiteral(":/pic/tree/folder_unexpand.png")));
            m_pTable->setItem(row, 0, pItem);
        } else {
            auto* pRadio = new QRadioButton(lib.m_strLibName, m_pTable);
            pRadio->setProperty("libId", QVariant::fromValue<qint64>(lib.m_lLibId));
            m_pBtnGroup->addButton(pRadio);
            m_pTable->setCellWidget(row, 0, pRadio);
        }
    }
}

void FaceConfigSelLib::GetCheckedLibs(QList<qint64>& ids) const
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* pItem = m_pTable->item(row, 0);
        if (pItem && pItem->checkState() == Qt::Checked)
            ids.append(pItem->data(Qt::UserRole).toLongLong());
    }
}

qint64 FaceConfigSelLib::GetSelectedLib() const
{
    if (QAbstractButton* pBtn = m_pBtnGroup->checkedButton())
        return pBtn->property("libId").toLongLong();
    return -1;
}

void FaceConfigSelLib::SetCheckedLib(qint64 lLibId, bool bChecked)
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        QTableWidgetItem* pItem = m_pTable->item(row, 0);
        if (pItem && pItem->data(Qt::UserRole).toLongLong() == lLibId)
            pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
}

int FaceConfigSelLib::RowCount() const
{
    return m_pTable->rowCount();
}
