#include "alarmhost_tabform.h"

#include "alarmhost_batch.h"
#include "alarmhost_ctrlpanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "widgets/buttons/customcentercheck.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/pictures/picture_decode.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The texts of this form, named for lupdate in the context of each form built
// on it (see Tr()).
[[maybe_unused]] const char* const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Device"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "√"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Channel Name"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Status"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Alarm Status"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Operation"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Online"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Offline"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Please select at least one item."),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Device"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "√"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Channel Name"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Status"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Alarm Status"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Operation"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Online"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Offline"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Please select at least one item."),
};

QPushButton* statusButton(const QString& strText, const QString& strIcon, QWidget* pParent)
{
    auto* pBtn = new QPushButton(strText, pParent);
    pBtn->setObjectName(QStringLiteral("StatusInTable"));
    if (!strIcon.isEmpty())
        pBtn->setIcon(FileIcon(strIcon));
    return pBtn;
}

} // namespace

AlarmHostTabForm::AlarmHostTabForm(const Spec& spec, QTableWidget* pTable, QWidget* parent)
    : QWidget(parent), m_spec(spec), m_pTable(pTable)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(5, 5, 5, 5);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pOuter->addWidget(pSplitter);

    auto* pLeft = new QWidget(pSplitter);
    pLeft->setObjectName(QStringLiteral("layoutWidget"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pHeading = new QPushButton(QCoreApplication::translate(spec.szContext, "Device"), pLeft);
    pHeading->setObjectName(QStringLiteral("PanelCtrl"));
    m_pDevicePanel = new AlarmHostCtrlPanel(pLeft);
    m_pDevicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    pLeftLayout->addWidget(pHeading);
    pLeftLayout->addWidget(m_pDevicePanel);

    auto* pRight = new QWidget(pSplitter);
    pRight->setObjectName(QStringLiteral("layoutWidget_2"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBar = new QHBoxLayout;
    auto makeBtn = [&](const char* szName, const char* szText, const char* szIcon) {
        auto* pBtn = new CustomIconBtn(pRight);
        pBtn->setObjectName(QLatin1String(szName));
        pBtn->setText(Tr(szText));
        pBtn->setIconSize(QSize(24, 24));
        pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(szIcon)),
                           QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(szIcon)), QString());
        pBar->addWidget(pBtn);
        return pBtn;
    };
    m_pBtnFirst = makeBtn(spec.szFirstBtn, spec.szFirstText, spec.szFirstIcon);
    m_pBtnSecond = makeBtn(spec.szSecondBtn, spec.szSecondText, spec.szSecondIcon);
    pBar->addStretch(1);
    pRightLayout->addLayout(pBar);
    m_pTable->setParent(pRight);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pRightLayout->addWidget(m_pTable);
    pSplitter->addWidget(pLeft);
    pSplitter->addWidget(pRight);

    connect(m_pDevicePanel, &DevicePanel::sel_changed, this, &AlarmHostTabForm::OnSelChanged);
    connect(m_pBtnFirst, &QPushButton::clicked, this, [this] { OnBatchCommand(m_spec.eFirst); });
    connect(m_pBtnSecond, &QPushButton::clicked, this, [this] { OnBatchCommand(m_spec.eSecond); });

    m_pTable->setColumnCount(ColCount);
    m_pTable->setHorizontalHeaderLabels({Tr("√"), Tr("Channel Name"), Tr("Device"), Tr("Status"), Tr("Alarm Status"),
                                         Tr("Operation")});
    const int kWidths[] = {30, 200, 200, 150, 150};
    for (int i = 0; i < 5; ++i)
        m_pTable->setColumnWidth(i, kWidths[i]);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->hide();
    pSplitter->setSizes({100, 400});
    m_pBtnFirst->setEnabled(false);
    m_pBtnSecond->setEnabled(false);
}

QString AlarmHostTabForm::Tr(const char* szText) const
{
    return QCoreApplication::translate(m_spec.szContext, szText);
}

void AlarmHostTabForm::OnSelChanged()
{
    ShowDevice(m_pDevicePanel->GetCurrentId(TREE_NODE_DEVICE));
}

void AlarmHostTabForm::ShowDevice(qint64 lDevId)
{
    m_lDevId = lDevId;
    CDeviceBean oDev;
    std::list<CChannelBean> lstChn;
    if (lDevId > 0) {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        pSvc->DevGetElement(lDevId, oDev);
        pSvc->DevGetChannelList(lDevId, CHANNEL_TYPE_ALARM_POINT, 64, lstChn);
    }
    m_pBtnFirst->setEnabled(!lstChn.empty());
    m_pBtnSecond->setEnabled(!lstChn.empty());
    RefreshTable(oDev, lstChn);
}

void AlarmHostTabForm::RefreshTable(const CDeviceBean& oDev, const std::list<CChannelBean>& lstChn)
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CChannelBean& oChn : lstChn) {
        if ((oChn.nIsGroup != 0) != m_spec.bPartitions)
            continue;
        const int nRow = m_pTable->rowCount();
        m_pTable->setRowCount(nRow + 1);
        AddTableRow(nRow, oDev, oChn);
    }
}

void AlarmHostTabForm::AddTableRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn)
{
    m_pTable->setCellWidget(nRow, ColCheck, new CustomCenterCheck(m_pTable));
    auto* pName = new QTableWidgetItem(QString::fromStdString(oChn.strName));
    pName->setData(Qt::UserRole, qint64(oChn.lChnId));
    m_pTable->setItem(nRow, ColName, pName);
    m_pTable->setItem(nRow, ColDevice, new QTableWidgetItem(QString::fromStdString(oDev.strName)));
    const bool bOnline = oChn.nStatus == 1;
    m_pTable->setCellWidget(nRow, ColStatus,
                            statusButton(bOnline ? Tr("Online") : Tr("Offline"),
                                         bOnline ? QStringLiteral(":/pic/status/status_online.png")
                                                 : QStringLiteral(":/pic/status/status_offline.png"),
                                         m_pTable));
    if (!bOnline)
        return;
    QString strState = QStringLiteral("--");
    QString strIcon;
    if (oChn.nPointState == m_spec.eFirst) {
        strState = Tr(m_spec.szFirstState);
        strIcon = QStringLiteral(":/pic/status/status_open.png");
    } else if (oChn.nPointState == m_spec.eSecond) {
        strState = Tr(m_spec.szSecondState);
        strIcon = QStringLiteral(":/pic/status/status_close.png");
    }
    m_pTable->setCellWidget(nRow, ColAlarmStatus, statusButton(strState, strIcon, m_pTable));
    auto* pCell = new QWidget(m_pTable);
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setAlignment(Qt::AlignCenter);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto makeRowBtn = [&](const char* szName, const char* szTip, tagAlarmPointAction eAction) {
        auto* pBtn = new QPushButton(pCell);
        pBtn->setObjectName(QLatin1String(szName));
        // The style sheet may draw the command by the object name; the text
        // tells the two apart without it.
        pBtn->setToolTip(Tr(szTip));
        pBtn->setText(Tr(szTip));
        pLayout->addWidget(pBtn);
        connect(pBtn, &QPushButton::clicked, this, [this, pBtn, eAction] { OnRowCommand(pBtn, eAction); });
        // The command of the state the point is in is not offered.
        pBtn->setVisible(oChn.nPointState != eAction);
        return pBtn;
    };
    makeRowBtn(m_spec.szFirstRowBtn, m_spec.szFirstText, m_spec.eFirst);
    makeRowBtn(m_spec.szSecondRowBtn, m_spec.szSecondText, m_spec.eSecond);
    m_pTable->setCellWidget(nRow, ColOperation, pCell);
}

bool AlarmHostTabForm::IsRowChecked(int nRow) const
{
    auto* pCheck = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, ColCheck));
    return pCheck && pCheck->isChecked();
}

void AlarmHostTabForm::SetRowChecked(int nRow, bool bChecked)
{
    if (auto* pCheck = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(nRow, ColCheck)))
        pCheck->setChecked(bChecked);
}

QPushButton* AlarmHostTabForm::StateButton(int nRow) const
{
    return qobject_cast<QPushButton*>(m_pTable->cellWidget(nRow, ColAlarmStatus));
}

QPushButton* AlarmHostTabForm::RowButton(int nRow, bool bFirst) const
{
    QWidget* pCell = m_pTable->cellWidget(nRow, ColOperation);
    if (!pCell)
        return nullptr;
    return pCell->findChild<QPushButton*>(QLatin1String(bFirst ? m_spec.szFirstRowBtn : m_spec.szSecondRowBtn));
}

void AlarmHostTabForm::OnRowCommand(QObject* pSender, tagAlarmPointAction eAction)
{
    auto* pBtn = qobject_cast<QPushButton*>(pSender);
    if (!pBtn)
        return;
    const QWidget* pCell = pBtn->parentWidget();
    const int nRow = pCell ? m_pTable->indexAt(pCell->frameGeometry().topLeft()).row() : -1;
    if (nRow < 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, m_spec.szLogSource,
                                __LINE__, QStringLiteral("Invalid row [%1]").arg(nRow));
        return;
    }
    const QTableWidgetItem* pItem = m_pTable->item(nRow, ColName);
    if (!pItem) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, m_spec.szLogSource,
                                __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    SendCommand(eAction, {pItem->data(Qt::UserRole).toLongLong()});
}

void AlarmHostTabForm::OnBatchCommand(tagAlarmPointAction eAction)
{
    if (m_pTable->rowCount() == 0)
        return;
    QList<qint64> lstId;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        const QTableWidgetItem* pItem = m_pTable->item(i, ColName);
        if (pItem && IsRowChecked(i))
            lstId << pItem->data(Qt::UserRole).toLongLong();
    }
    SendCommand(eAction, lstId);
}

void AlarmHostTabForm::SendCommand(tagAlarmPointAction eAction, const QList<qint64>& lstId)
{
    if (lstId.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, Tr("Please select at least one item."), QString(), -1, QString()));
        return;
    }
    std::list<CBatchTaskResult> lstResult = BatchOfIds(lstId);
    ShowBatchOutcome(CServiceManager::GetInstance()->AlarmPointSetCommand(eAction, lstResult), lstResult, false);
    // The states the command left, with the row buttons that fit them.
    QList<qint64> lstChecked;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        if (IsRowChecked(i))
            lstChecked << m_pTable->item(i, ColName)->data(Qt::UserRole).toLongLong();
    }
    ShowDevice(m_lDevId);
    for (int i = 0; i < m_pTable->rowCount(); ++i)
        SetRowChecked(i, lstChecked.contains(m_pTable->item(i, ColName)->data(Qt::UserRole).toLongLong()));
}
