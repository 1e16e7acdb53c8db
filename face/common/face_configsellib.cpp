#include "face/common/face_configsellib.h"

#include "svc/servicemanager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

FaceConfigSelLib::FaceConfigSelLib(bool forAddToLib, QWidget* parent) : QWidget(parent), m_bForAddToLib(forAddToLib)
{
    setObjectName(QStringLiteral("FaceConfigSelLib"));
    resize(275, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    pLayout->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    m_pHeader = new QPushButton(tr("Face Library"), pFrame);
    m_pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    m_pList = new QListWidget(pFrame);
    m_pList->setObjectName(QStringLiteral("listWidget"));
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pTable = new QTableWidget(pFrame);
    m_pTable->setObjectName(QStringLiteral("FaceAddToLibTableWidget"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setFrameShadow(QFrame::Plain);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setAlternatingRowColors(true);
    pInner->addWidget(m_pHeader);
    pInner->addWidget(m_pList);
    pInner->addWidget(m_pTable);
    if (m_bForAddToLib) {
        m_pList->clear();
        m_pList->hide();
    } else {
        m_pTable->clear();
        m_pTable->hide();
    }
    m_pBtnGroup = new QButtonGroup(this);
    m_pBtnGroup->setExclusive(true);
    CServiceManager::GetInstance()->FaceGetAllLib(m_lstAllLib);
    if (!m_lstAllLib.empty()) {
        m_lstLib = m_lstAllLib;
        RefreshLibList();
    }
}

FaceConfigSelLib::~FaceConfigSelLib() = default;

QString FaceConfigSelLib::Caption(const CFaceLibInfo& oLib) const
{
    if (oLib.m_lLibId == 1)
        return tr("Root Library(%1)").arg(oLib.m_nFaceCount);
    return QStringLiteral("%1(%2)").arg(oLib.m_strLibName).arg(oLib.m_nFaceCount);
}

void FaceConfigSelLib::RefreshLibList()
{
    if (m_bForAddToLib) {
        m_pTable->clear();
        m_pTable->setRowCount(0);
        int row = 0;
        for (const CFaceLibInfo& lib : m_lstLib) {
            if ((m_lFixLibId != -1 && lib.m_lLibId != m_lFixLibId) || lib.m_lLibId == 1)
                continue;
            m_pTable->setColumnCount(3);
            m_pTable->horizontalHeader()->hide();
            m_pTable->verticalHeader()->hide();
            m_pTable->setShowGrid(false);
            m_pTable->setFrameShape(QFrame::NoFrame);
            m_pTable->setRowCount(row + 1);
            m_pTable->setColumnWidth(0, 15);
            m_pTable->setColumnWidth(1, 30);
            AddLibRow(row, lib);
            ++row;
        }
        return;
    }
    for (QAbstractButton* b : m_pBtnGroup->buttons())
        m_pBtnGroup->removeButton(b);
    m_pList->clear();
    for (const CFaceLibInfo& lib : m_lstLib) {
        if (m_lFixLibId != -1 ? lib.m_lLibId != m_lFixLibId : (lib.m_lLibId == 1 || lib.m_nFaceCount == 0))
            continue;
        auto* pItem = new QListWidgetItem(m_pList);
        pItem->setSizeHint(QSize(50, 40));
        pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lib.m_lLibId));
        auto* pRow = new QWidget(m_pList);
        auto* pRowLayout = new QHBoxLayout(pRow);
        auto* pRadio = new QRadioButton(pRow);
        if (lib.m_lLibId == m_lFixLibId) {
            pRadio->setChecked(true);
            pRadio->hide();
        } else {
            m_pBtnGroup->addButton(pRadio);
            pRowLayout->addWidget(pRadio);
        }
        auto* pIcon = new QLabel(pRow);
        pIcon->setPixmap(QPixmap(QStringLiteral(":/pic/widget/folder_unexpand.png")));
        pRowLayout->addWidget(pIcon);
        pRowLayout->addWidget(new QLabel(Caption(lib), pRow));
        pRowLayout->addStretch();
        m_pList->setItemWidget(pItem, pRow);
    }
}

void FaceConfigSelLib::AddLibRow(int nRow, const CFaceLibInfo& oLib)
{
    m_pTable->setItem(nRow, 0, new QTableWidgetItem(QString()));
    m_pTable->setCellWidget(nRow, 1, new QCheckBox(m_pTable));
    auto* pItem = new QTableWidgetItem(QIcon(oLib.m_bMonitor ? QStringLiteral(":/pic/widget/folder_monitor_lib.png")
                                                             : QStringLiteral(":/pic/widget/folder_unexpand.png")),
                                       Caption(oLib));
    pItem->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(oLib.m_lLibId));
    m_pTable->setItem(nRow, 2, pItem);
}

void FaceConfigSelLib::GetTaskInfo(CFaceTaskInfo& task) const
{
    for (int i = 0; i < m_pList->count(); ++i) {
        QListWidgetItem* pItem = m_pList->item(i);
        QWidget* pRow = m_pList->itemWidget(pItem);
        if (!pRow)
            continue;
        auto* pRadio = pRow->findChild<QRadioButton*>();
        if (pRadio && pRadio->isChecked()) {
            task.m_lLibId = pItem->data(Qt::UserRole).toLongLong();
            return;
        }
    }
}

void FaceConfigSelLib::GetFaceCount(int& count) const
{
    count = 0;
    CFaceTaskInfo scratch;
    scratch.m_lLibId = 0;
    GetTaskInfo(scratch);
    if (scratch.m_lLibId == 0)
        return;
    for (const CFaceLibInfo& lib : m_lstLib) {
        if (lib.m_lLibId == scratch.m_lLibId)
            count = lib.m_nFaceCount;
    }
}

void FaceConfigSelLib::SetLibId(const qint64& lLibId)
{
    if (lLibId <= 0)
        return;
    m_lFixLibId = lLibId;
    RefreshLibList();
}

void FaceConfigSelLib::GetCheckedLibs(QList<qint64>& ids) const
{
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        auto* pBox = qobject_cast<QAbstractButton*>(m_pTable->cellWidget(r, 1));
        QTableWidgetItem* pItem = m_pTable->item(r, 2);
        if (pBox && pBox->isChecked() && pItem)
            ids << pItem->data(Qt::UserRole).toLongLong();
    }
}

void FaceConfigSelLib::SetCheckedLib(qint64 lLibId, bool bChecked)
{
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        auto* pBox = qobject_cast<QAbstractButton*>(m_pTable->cellWidget(r, 1));
        QTableWidgetItem* pItem = m_pTable->item(r, 2);
        if (pBox && pItem && pItem->data(Qt::UserRole).toLongLong() == lLibId)
            pBox->setChecked(bChecked);
    }
}
