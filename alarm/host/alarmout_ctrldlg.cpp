#include "alarmout_ctrldlg.h"

#include "alarmhost_batch.h"

#include "framework/txt_rc.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "video/pane_dialogs.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#define ALARMOUT_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "alarmout_ctrldlg", __LINE__, text)

namespace {

enum { COL_NAME = 0, COL_STATUS = 1, COL_OPERATION = 2 };

QString StateText(int nState)
{
    switch (nState) {
    case ALARM_OUT_TRIGGER:
        return AlarmOutCtrlDlg::tr("Triggered");
    case ALARM_OUT_CLEAR:
        return AlarmOutCtrlDlg::tr("Cleared");
    default:
        return AlarmOutCtrlDlg::tr("Unknown");
    }
}

} // namespace

AlarmOutCtrlDlg::AlarmOutCtrlDlg(CHN_ID lChnId, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmOutCtrlDlg"));
    setWindowTitle(tr("Alarm Output Control"));
    SetTitle(tr("Alarm Output Control"));
    resize(560, 420);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(pLayout->contentsMargins().left(), 40, pLayout->contentsMargins().right(),
                                pLayout->contentsMargins().bottom());
    auto* pTop = new QHBoxLayout;
    pTop->setObjectName(QStringLiteral("horizontalLayout"));
    m_pBtnTriggerAll = new CustomIconBtn(this);
    m_pBtnTriggerAll->setObjectName(QStringLiteral("btnTriggerAll"));
    m_pBtnTriggerAll->setText(tr("Trigger All"));
    m_pBtnTriggerAll->setIconSize(QSize(24, 24));
    m_pBtnClearAll = new CustomIconBtn(this);
    m_pBtnClearAll->setObjectName(QStringLiteral("btnClearAll"));
    m_pBtnClearAll->setText(tr("Clear All"));
    m_pBtnClearAll->setIconSize(QSize(24, 24));
    pTop->addWidget(m_pBtnTriggerAll);
    pTop->addWidget(m_pBtnClearAll);
    pTop->addStretch();
    pLayout->addLayout(pTop);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pLayout->addWidget(m_pTable);
    auto* pBottom = new QHBoxLayout;
    pBottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    pBottom->addStretch();
    m_pBtnClose = new QPushButton(tr("Close"), this);
    m_pBtnClose->setObjectName(QStringLiteral("btnClose"));
    pBottom->addWidget(m_pBtnClose);
    pLayout->addLayout(pBottom);
    QMetaObject::connectSlotsByName(this);

    m_pBtnTriggerAll->SetIconFiles(QStringLiteral(":/pic/button/trigger_normal.png"),
                                   QStringLiteral(":/pic/button/trigger_active.png"), QString());
    m_pBtnClearAll->SetIconFiles(QStringLiteral(":/pic/button/clear_normal.png"),
                                 QStringLiteral(":/pic/button/clear_active.png"), QString());
    m_pBtnClose->setObjectName(QStringLiteral("btnFirst"));
    TxtRc::SetDefaultButton(m_pBtnClose);

    m_pTable->setColumnCount(3);
    m_pTable->setHorizontalHeaderLabels({tr("Channel"), tr("Status"), tr("Operation")});
    m_pTable->setColumnWidth(COL_NAME, 200);
    m_pTable->setColumnWidth(COL_STATUS, 80);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();

    UserRights::Guard(m_pBtnTriggerAll, "AlarmOutTrigger");
    UserRights::Guard(m_pBtnClearAll, "AlarmOutTrigger");
    m_lChnId = lChnId;
    RefreshTable();
}

AlarmOutCtrlDlg::~AlarmOutCtrlDlg() = default;

void AlarmOutCtrlDlg::InstallPaneHook()
{
    PaneDialogs::SetAlarmOutDialog([](QWidget* parent, CHN_ID lChnId) {
        AlarmOutCtrlDlg oDlg(lChnId, parent);
        oDlg.exec();
    });
}

void AlarmOutCtrlDlg::RefreshTable()
{
    std::list<CChannelBean> lstOut;
    CServiceManager::GetInstance()->GetRelatedChnList(m_lChnId, CHANNEL_TYPE_ALARM_OUT, lstOut);
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_lstOutChnId.clear();
    for (const CChannelBean& oOut : lstOut) {
        const int nRow = m_pTable->rowCount();
        m_pTable->insertRow(nRow);
        auto* pName = new QTableWidgetItem(QString::fromStdString(oOut.strName));
        pName->setData(Qt::UserRole, QVariant::fromValue<qint64>(oOut.lChnId));
        m_pTable->setItem(nRow, COL_NAME, pName);

        auto* pCell = new QWidget;
        auto* pCellLayout = new QHBoxLayout(pCell);
        pCellLayout->setAlignment(Qt::AlignCenter);
        pCellLayout->setContentsMargins(0, 0, 0, 0);
        auto* pTrigger = new QPushButton;
        pTrigger->setObjectName(QStringLiteral("Action_Trigger"));
        pTrigger->setToolTip(tr("Trigger"));
        auto* pClear = new QPushButton;
        pClear->setObjectName(QStringLiteral("Action_Clear"));
        pClear->setToolTip(tr("Clear"));
        pCellLayout->addWidget(pTrigger);
        pCellLayout->addWidget(pClear);
        m_pTable->setCellWidget(nRow, COL_OPERATION, pCell);
        UserRights::Guard(pTrigger, "AlarmOutTrigger");
        UserRights::Guard(pClear, "AlarmOutTrigger");
        if (oOut.nStatus == 1) {
            m_lstOutChnId.append(oOut.lChnId);
            connect(pTrigger, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnTrigger);
            connect(pClear, &QPushButton::clicked, this, &AlarmOutCtrlDlg::OnClear);
        } else {
            pTrigger->setEnabled(false);
            pClear->setEnabled(false);
        }

        auto* pStatus = new QTableWidgetItem(StateText(oOut.nAlarmOutState));
        pStatus->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(nRow, COL_STATUS, pStatus);
        if (oOut.nAlarmOutState == ALARM_OUT_TRIGGER)
            pTrigger->hide();
        else if (oOut.nAlarmOutState == ALARM_OUT_CLEAR)
            pClear->hide();
    }
    UpdateAllButtons();
}

void AlarmOutCtrlDlg::UpdateAllButtons()
{
    // A command for no online output would only be reported as a success.
    const bool bAny = !m_lstOutChnId.isEmpty();
    m_pBtnTriggerAll->setEnabled(bAny);
    m_pBtnClearAll->setEnabled(bAny);
}

void AlarmOutCtrlDlg::OnRowCommand(tagAlarmOutAction eAction)
{
    auto* pButton = qobject_cast<QPushButton*>(sender());
    if (!pButton || !pButton->parentWidget())
        return;
    const QPoint ptCell = pButton->parentWidget()->frameGeometry().topLeft();
    const int nRow = m_pTable->indexAt(ptCell).row();
    if (nRow < 0) {
        ALARMOUT_LOG(4, QStringLiteral("Invalid row [%1]").arg(nRow));
        return;
    }
    QTableWidgetItem* pItem = m_pTable->item(nRow, COL_NAME);
    if (!pItem) {
        ALARMOUT_LOG(4, QStringLiteral("pItem is nul"));
        return;
    }
    SendCommand(eAction, {pItem->data(Qt::UserRole).toLongLong()});
}

void AlarmOutCtrlDlg::OnTrigger()
{
    OnRowCommand(ALARM_OUT_TRIGGER);
}

void AlarmOutCtrlDlg::OnClear()
{
    OnRowCommand(ALARM_OUT_CLEAR);
}

void AlarmOutCtrlDlg::on_btnTriggerAll_clicked()
{
    SendCommand(ALARM_OUT_TRIGGER, m_lstOutChnId);
}

void AlarmOutCtrlDlg::on_btnClearAll_clicked()
{
    SendCommand(ALARM_OUT_CLEAR, m_lstOutChnId);
}

void AlarmOutCtrlDlg::on_btnClose_clicked()
{
    reject();
}

void AlarmOutCtrlDlg::SendCommand(tagAlarmOutAction eAction, const QList<qint64>& lstIds)
{
    // The table may be rebuilt below: keep the ids.
    std::list<CBatchTaskResult> lstRecords = BatchOfIds(lstIds);
    ShowBatchOutcome(CServiceManager::GetInstance()->AlarmOutTrigger(eAction, lstRecords), lstRecords, true);
    RefreshTable();
}
