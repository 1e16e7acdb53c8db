#include "alarmlink_tab.h"

#include "plan_notice.h"

#include "svc/servicemanager.h"
#include "trees/device_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

AlarmLinkTab::AlarmLinkTab(DevicePanel* pTree, const QStringList& lstHeader, QWidget* parent)
    : QWidget(parent), m_pTree(pTree)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pLine = new QFrame(this);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pOuter->addWidget(pLine);
    m_pTopLayout = new QVBoxLayout;
    m_pTopLayout->setSpacing(15);
    m_pTopLayout->setContentsMargins(0, 8, 0, 0);
    pOuter->addLayout(m_pTopLayout);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    m_pTree->setParent(this);
    m_pTree->setObjectName(QStringLiteral("oTree"));
    m_pTree->setMinimumWidth(220);
    pRow->addWidget(m_pTree, 1);
    auto* pMid = new QVBoxLayout;
    m_pBtnAdd = new QPushButton(this);
    m_pBtnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_pBtnAdd->setFixedWidth(40);
    m_pBtnAdd->setIconSize(QSize(60, 24));
    m_pBtnAdd->setToolTip(tr("Add"));
    pMid->addStretch(1);
    pMid->addWidget(m_pBtnAdd);
    pMid->addStretch(1);
    pRow->addLayout(pMid);
    auto* pRight = new QVBoxLayout;
    pRight->setSpacing(10);
    auto* pDelRow = new QHBoxLayout;
    pDelRow->addStretch(1);
    m_pBtnDel = new QPushButton(this);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setToolTip(tr("Delete"));
    pDelRow->addWidget(m_pBtnDel);
    pRight->addLayout(pDelRow);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(pFrame);
    m_pTable->setObjectName(QStringLiteral("oTable"));
    m_pTable->setMinimumWidth(270);
    m_pTable->setFrameShape(QFrame::NoFrame);
    pFrameLayout->addWidget(m_pTable);
    pRight->addWidget(pFrame, 1);
    m_pTableFrame = pFrame;
    pRow->addLayout(pRight, 1);
    pOuter->addLayout(pRow, 1);
    QMetaObject::connectSlotsByName(this);

    m_pBtnAdd->setObjectName(QStringLiteral("btnStep1"));
    m_pBtnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    m_pBtnDel->setObjectName(QStringLiteral("IconToolBtn_Del"));
    pFrame->setObjectName(QStringLiteral("TableViewframe"));

    m_pTable->setColumnCount(lstHeader.size());
    m_pTable->setHorizontalHeaderLabels(lstHeader);
    m_pTable->setColumnWidth(0, 30);
    if (lstHeader.size() > 2)
        m_pTable->setColumnWidth(1, 95);
    else
        m_pTable->setColumnWidth(1, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTable->verticalHeader()->setDefaultSectionSize(25);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmLinkTab::checkAll);
}

qint64 AlarmLinkTab::RowId(int nRow) const
{
    const QTableWidgetItem* pItem = m_pTable->item(nRow, 1);
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : 0;
}

QList<qint64> AlarmLinkTab::RowIds() const
{
    QList<qint64> lst;
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        lst << RowId(row);
    return lst;
}

void AlarmLinkTab::on_btnAdd_clicked()
{
    QList<qint64> lstChecked;
    if (!m_pTree->GetCheckedChnIds(lstChecked, true, true))
        return;
    AddChannels(lstChecked);
}

void AlarmLinkTab::AddChannels(const QList<qint64>& lstChecked)
{
    const QList<qint64> lstHeld = RowIds();
    QList<qint64> lstNew;
    for (qint64 lId : lstChecked) {
        if (!lstHeld.contains(lId) && !lstNew.contains(lId))
            lstNew << lId;
    }
    const int nRows = m_pTable->rowCount();
    if (lstNew.size() + nRows > kMaxPerSource)
        PlanNotice::Warn(tr("Up to %1 triggered actions are allowed.").arg(int(kMaxPerSource), 0, 10, QLatin1Char(' ')));
    const qint32 nOther = OtherCount();
    if (nOther + nRows + lstNew.size() > kMaxPerPlan)
        PlanNotice::Warn(tr("Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) "
                            "are allowed in one alarm plan.")
                             .arg(int(kMaxPerPlan), 0, 10, QLatin1Char(' ')));
    for (qint64 lId : lstNew) {
        const int nRow = m_pTable->rowCount();
        if (nRow >= kMaxPerSource || nRow + nOther >= kMaxPerPlan)
            break;
        m_pTable->insertRow(nRow);
        AddChnRow(nRow, lId);
    }
}

bool AlarmLinkTab::FillChannelCells(int nRow, qint64 lChnId)
{
    m_pTable->setCellWidget(nRow, 0, new QCheckBox(m_pTable));
    CChannelBean oChn;
    const bool bRead = CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0;
    // A channel that cannot be read keeps its action under a placeholder.
    auto* pItem = new QTableWidgetItem(bRead ? QString::fromStdString(oChn.strName) : tr("Unknown channel"));
    pItem->setData(Qt::UserRole, lChnId);
    m_pTable->setItem(nRow, 1, pItem);
    return bRead;
}

void AlarmLinkTab::ClearTable()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
}

void AlarmLinkTab::on_btnDel_clicked()
{
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        auto* pBox = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0));
        if (pBox && pBox->isChecked())
            m_pTable->removeRow(row);
    }
}

bool AlarmLinkTab::IsAllChecked() const
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        auto* pBox = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0));
        if (pBox && !pBox->isChecked())
            return false;
    }
    return true;
}

void AlarmLinkTab::checkAll(int col)
{
    if (col != 0)
        return;
    const bool bCheck = !IsAllChecked();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (auto* pBox = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, 0)))
            pBox->setChecked(bCheck);
    }
}
