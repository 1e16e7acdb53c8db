/*
 * Shows the doors of a tree node in a table and sends open and close commands for them. Picking a
 * node resolves it to devices, then to their door channels, then to rows; each row keeps its
 * door's 64-bit id in the name cell. Row buttons and the two toolbar buttons read ids from those
 * cells and end in SendDoorCommand, which talks to the service and reports failures. The form
 * remembers the last node, so the same selection can be loaded again without a new click in the
 * tree. A command does not touch the table itself, so the shown door states change only when the
 * rows are rebuilt.
 */
#include "accessctrl_chnform.h"

#include "accessctrl_panel.h"

#include "framework/batchofids.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customcentercheck.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QThread>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

// Column order of the door table. The header labels and the width array in the constructor follow
// the same order and must be changed together with it.
enum { kDoorColCheck, kDoorColName, kDoorColDevice, kDoorColStatus, kDoorColDoor, kDoorColAction, kDoorColCount };

// The caller passes __LINE__, so the log names the place of the problem and not this helper.
void logLine(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "accessctrl_chnform",
                            line, text);
}

// Made without a parent, because setCellWidget hands the button over to the table. An empty icon
// path gives plain text, as for the "--" state.
QPushButton* statusButton(const QString& text, const QString& icon)
{
    auto* pBtn = new QPushButton(text);
    pBtn->setObjectName(QStringLiteral("StatusInTable"));
    if (!icon.isEmpty())
        pBtn->setIcon(QIcon(icon));
    pBtn->setFlat(true);
    return pBtn;
}

} // namespace

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlChnForm"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(5, 5, 5, 5);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pOuter->addWidget(pSplitter);

    auto* pLeft = new QWidget(pSplitter);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QPushButton(tr("Device"), pLeft);
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pLeftLayout->addWidget(pTitle);
    m_pPanel = new AccessCtrlPanel(pLeft);
    m_pPanel->setObjectName(QStringLiteral("oDevicePanel"));
    pLeftLayout->addWidget(m_pPanel);

    auto* pRight = new QWidget(pSplitter);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBar = new QHBoxLayout;
    m_pBtnOpen = new CustomIconBtn(pRight);
    m_pBtnOpen->setObjectName(QStringLiteral("btnDoorOpen"));
    m_pBtnOpen->setText(tr("Open Door"));
    m_pBtnOpen->SetIconFiles(QStringLiteral(":/pic/button/open_door_normal.png"),
                             QStringLiteral(":/pic/button/open_door_active.png"), QString());
    m_pBtnClose = new CustomIconBtn(pRight);
    m_pBtnClose->setObjectName(QStringLiteral("btnDoorClose"));
    m_pBtnClose->setText(tr("Close Door"));
    m_pBtnClose->SetIconFiles(QStringLiteral(":/pic/button/close_door_normal.png"),
                              QStringLiteral(":/pic/button/close_door_active.png"), QString());
    // Both stay disabled until a node with at least one door has been loaded; slotSelChanged
    // switches them.
    m_pBtnOpen->setEnabled(false);
    m_pBtnClose->setEnabled(false);
    UserRights::Guard(m_pBtnOpen, "DoorSetCommand");
    UserRights::Guard(m_pBtnClose, "DoorSetCommand");
    pBar->addWidget(m_pBtnOpen);
    pBar->addWidget(m_pBtnClose);
    pBar->addStretch(1);
    pRightLayout->addLayout(pBar);
    m_pTable = new CustomTableWdt(pRight);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setColumnCount(kDoorColCount);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("\u221a"), tr("Channel Name"), tr("Device"), tr("Status"),
                                         tr("Door Status"), tr("Operation")});
    // Five widths for six columns: the operation column keeps the table's own width.
    const int widths[] = {30, 200, 200, 150, 150};
    for (int i = 0; i < 5; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->setVisible(false);
    pRightLayout->addWidget(m_pTable);
    pSplitter->setSizes({100, 400});

    connect(m_pBtnOpen, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnOpenClicked);
    connect(m_pBtnClose, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnCloseClicked);
    // The two panel signals need different overloads. The one without an argument reloads the
    // remembered node, the one with an id loads that node and remembers it.
    connect(m_pPanel, &DevicePanel::sel_changed, this, qOverload<>(&AccessCtrlChnForm::slotSelChanged));
    connect(m_pPanel, &DevicePanel::sigSelChanged, this, qOverload<ORG_ID>(&AccessCtrlChnForm::slotSelChanged));
}

void AccessCtrlChnForm::GetOrgDevices(ORG_ID lOrgId, std::list<CDeviceBean>& lstDev)
{
    lstDev.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<COrgBean> lstSub;
    // If the sub-organisations cannot be read the list stays empty, even when the node has devices
    // of its own.
    if (pSvc->OrgGetOrgList(lOrgId, lstSub) != 0)
        return;
    COrgBean oOrg;
    bool bTopLevel = false;
    {
        // A top-level organisation of the tree (parent 0) lists every
        // access-control device of the installation.
        std::list<COrgBean> lstTop;
        if (pSvc->OrgGetOrgList(0, lstTop) == 0) {
            for (const COrgBean& o : lstTop)
                bTopLevel = bTopLevel || o.lOrgId == lOrgId;
        }
    }
    // A top-level node without sub-organisations does not take this path; it lists just its own
    // devices below.
    if (bTopLevel && !lstSub.empty()) {
        std::list<qint64> lstId;
        pSvc->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ACCESS), lstId);
        for (qint64 id : lstId) {
            CDeviceBean oDev;
            // An id whose device cannot be read is left out, and the rest are still listed.
            if (pSvc->DevGetElement(id, oDev) == 0)
                lstDev.push_back(oDev);
        }
        return;
    }
    // Only one level down is visited: devices of a sub-organisation's own sub-organisations are
    // not collected. A device can appear twice in the result, which slotSelChanged sorts out.
    pSvc->OrgGetDevList(lOrgId, lstDev);
    for (const COrgBean& o : lstSub) {
        std::list<CDeviceBean> lstMore;
        pSvc->OrgGetDevList(o.lOrgId, lstMore);
        lstDev.splice(lstDev.end(), lstMore);
    }
}

// Rebuilds the whole table for a node, which also clears the check marks. The id may be an
// organisation's or a device's.
void AccessCtrlChnForm::slotSelChanged(ORG_ID lOrgId)
{
    m_lOrgId = lOrgId;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CDeviceBean> lstDev;
    const qint64 lDevId = m_pPanel->GetCurrentId(2);
    // The id alone does not tell the kind of node, so it is compared with the panel's current id
    // at level 2. A match means a device node and gives that one device; otherwise the id is
    // treated as an organisation.
    if (lDevId > 0 && lDevId == lOrgId) {
        CDeviceBean oDev;
        if (pSvc->DevGetElement(lDevId, oDev) == 0)
            lstDev.push_back(oDev);
    } else {
        GetOrgDevices(lOrgId, lstDev);
    }
    // The doors first, then the rows in one go: the table lays out once.
    std::vector<std::pair<const CDeviceBean*, std::list<CChannelBean>>> doors;
    int nRows = 0;
    QSet<qint64> seen;
    for (const CDeviceBean& oDev : lstDev) {
        // A device reached through both the organisation and one of its sub-organisations gets its
        // rows only once.
        if (seen.contains(oDev.lDevId))
            continue;
        seen.insert(oDev.lDevId);
        std::list<CChannelBean> lstChn;
        pSvc->DevGetChannelList(oDev.lDevId, CHANNEL_TYPE_DOOR, 128, lstChn);
        // Filtered before counting, so that nRows matches the rows AddDeviceRows will fill and no
        // blank rows are left at the end.
        lstChn.remove_if([](const CChannelBean& c) { return c.nChnType != CHANNEL_TYPE_DOOR; });
        nRows += int(lstChn.size());
        doors.emplace_back(&oDev, std::move(lstChn));
    }
    // Hidden while filled: the cell widgets are laid out and shown once.
    const bool bVisible = m_pTable->isVisibleTo(m_pTable->parentWidget());
    m_pTable->setVisible(false);
    m_pTable->clearContents();
    // Going through zero rows discards the old cell widgets. Offline doors set nothing in the last
    // two columns, so buttons of an earlier door could otherwise remain there.
    m_pTable->setRowCount(0);
    m_pTable->setRowCount(nRows);
    // This is the next row to write, and it must be 0 before the first device. With two devices of
    // 2 and 3 doors, the second starts at row 2 and the count ends at 5.
    m_nRowCount = 0;
    for (const auto& d : doors)
        AddDeviceRows(*d.first, d.second);
    m_pTable->setVisible(bVisible);
    m_pBtnOpen->setEnabled(m_nRowCount > 0);
    m_pBtnClose->setEnabled(m_nRowCount > 0);
}

// Does nothing until a node has been picked; -1 stands for none.
void AccessCtrlChnForm::slotSelChanged()
{
    if (m_lOrgId != -1)
        slotSelChanged(m_lOrgId);
}

void AccessCtrlChnForm::AddDeviceRows(const CDeviceBean& oDev, const std::list<CChannelBean>& lstChn)
{
    for (const CChannelBean& oChn : lstChn) {
        if (oChn.nChnType != CHANNEL_TYPE_DOOR)
            continue;
        // Not needed when the table was sized beforehand, as slotSelChanged does; it lets the
        // method append to a table that is too short.
        if (m_nRowCount >= m_pTable->rowCount())
            m_pTable->setRowCount(m_nRowCount + 1);
        AddDoorRow(m_nRowCount, oDev, oChn);
        ++m_nRowCount;
    }
}

// Fills one existing row. An offline door gets only its check box, names and status; the door
// state and the buttons are left out.
void AccessCtrlChnForm::AddDoorRow(int nRow, const CDeviceBean& oDev, const CChannelBean& oChn)
{
    m_pTable->setCellWidget(nRow, kDoorColCheck, new CustomCenterCheck);
    auto* pName = new QTableWidgetItem(QString::fromStdString(oChn.strName));
    // The whole 64-bit id: (channel number << 32) | device id.
    pName->setData(Qt::UserRole, qlonglong(oChn.lChnId));
    pName->setTextAlignment(Qt::AlignCenter);
    m_pTable->setItem(nRow, kDoorColName, pName);
    auto* pDev = new QTableWidgetItem(QString::fromStdString(oDev.strName));
    pDev->setTextAlignment(Qt::AlignCenter);
    m_pTable->setItem(nRow, kDoorColDevice, pDev);
    const bool bOnline = oChn.nStatus == 1;
    m_pTable->setCellWidget(nRow, kDoorColStatus,
                            bOnline ? statusButton(tr("Online"), QStringLiteral(":/pic/status/status_online.png"))
                                    : statusButton(tr("Offline"), QStringLiteral(":/pic/status/status_offline.png")));
    if (!bOnline)
        return;
    if (oChn.nDoorState == DOOR_STATE_OPEN)
        m_pTable->setCellWidget(nRow, kDoorColDoor, statusButton(tr("Open"), QStringLiteral(":/pic/status/status_open.png")));
    else if (oChn.nDoorState == DOOR_STATE_CLOSED)
        m_pTable->setCellWidget(nRow, kDoorColDoor, statusButton(tr("Closed"), QStringLiteral(":/pic/status/status_close.png")));
    else
        m_pTable->setCellWidget(nRow, kDoorColDoor, statusButton(QStringLiteral("--"), QString()));
    auto* pCell = new QWidget;
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignCenter);
    auto* pOpen = new QPushButton(pCell);
    pOpen->setObjectName(QStringLiteral("Action_Open"));
    pOpen->setToolTip(tr("Open Door"));
    auto* pClose = new QPushButton(pCell);
    pClose->setObjectName(QStringLiteral("Action_Close"));
    pClose->setToolTip(tr("Close Door"));
    pLayout->addWidget(pOpen);
    pLayout->addWidget(pClose);
    // Only the useful button is shown: an open door offers closing, a closed one offers opening.
    // In any other state both are visible, since neither command can be ruled out.
    pOpen->setVisible(oChn.nDoorState != DOOR_STATE_OPEN);
    pClose->setVisible(oChn.nDoorState != DOOR_STATE_CLOSED);
    UserRights::Guard(pOpen, "DoorSetCommand");
    UserRights::Guard(pClose, "DoorSetCommand");
    connect(pOpen, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickOpen);
    connect(pClose, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickClose);
    m_pTable->setCellWidget(nRow, kDoorColAction, pCell);
}

// Shared by all row buttons; the clicked one is found through sender(), so this works only when
// called from a slot that a button triggered.
void AccessCtrlChnForm::OnRowCommand(tagDoorAction eAction)
{
    auto* pBtn = qobject_cast<QPushButton*>(sender());
    if (!pBtn || !pBtn->parentWidget())
        return;
    // The row is worked out from the position at click time, so no row number has to be stored in
    // the button. The holder widget is used because its geometry is in the viewport coordinates
    // that indexAt expects, while the button's own position is relative to the holder.
    const QModelIndex index = m_pTable->indexAt(pBtn->parentWidget()->frameGeometry().topLeft());
    if (index.row() < 0) {
        logLine(3, __LINE__, QStringLiteral("Invalid row [%1]").arg(index.row()));
        return;
    }
    QTableWidgetItem* pItem = m_pTable->item(index.row(), kDoorColName);
    if (!pItem) {
        logLine(4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    // Must stay 64-bit: channel 2 of device 5 is 8589934597, and the lower 32 bits alone would be
    // just 5.
    SendDoorCommand(eAction, {pItem->data(Qt::UserRole).toLongLong()});
}

void AccessCtrlChnForm::OnClickOpen()
{
    OnRowCommand(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::OnClickClose()
{
    OnRowCommand(DOOR_ACTION_CLOSE);
}

// Reads the check boxes directly from the cells and does not look at the online state, so a
// checked offline door is included.
QList<qint64> AccessCtrlChnForm::CheckedDoorIds() const
{
    QList<qint64> lstId;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        auto* pCheck = qobject_cast<CustomCenterCheck*>(m_pTable->cellWidget(row, kDoorColCheck));
        QTableWidgetItem* pItem = m_pTable->item(row, kDoorColName);
        if (pCheck && pCheck->isChecked() && pItem)
            lstId << pItem->data(Qt::UserRole).toLongLong();
    }
    return lstId;
}

void AccessCtrlChnForm::OnBtnOpenClicked()
{
    // An empty table is ignored silently. With rows but no check mark the empty list is passed on,
    // and SendDoorCommand asks for a selection.
    if (m_pTable->rowCount() > 0)
        SendDoorCommand(DOOR_ACTION_OPEN, CheckedDoorIds());
}

void AccessCtrlChnForm::OnBtnCloseClicked()
{
    if (m_pTable->rowCount() > 0)
        SendDoorCommand(DOOR_ACTION_CLOSE, CheckedDoorIds());
}

// An empty string means no door failed, also for an empty list, and the caller then shows nothing.
// Results 0, 0 and a non-zero code give "Result: 2 succeeded, 1 failed."
QString AccessCtrlChnForm::ResultSummary(const std::list<CBatchTaskResult>& lstResult)
{
    int nOk = 0, nFailed = 0;
    for (const CBatchTaskResult& r : lstResult)
        (r.nResult == 0 ? nOk : nFailed)++;
    if (nFailed == 0)
        return QString();
    return tr("Result: %1 succeeded, %2 failed.").arg(nOk).arg(nFailed);
}

// Returns -1 without calling the service when no door is given, otherwise the service's answer.
// That answer covers the call as a whole, so 0 can still come with single doors that failed.
int AccessCtrlChnForm::SendDoorCommand(tagDoorAction eAction, const QList<qint64>& lstId)
{
    if (lstId.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select at least one item.")));
        return -1;
    }
    std::list<CBatchTaskResult> lstItem = BatchOfIds(lstId);
    const int nRet = CServiceManager::GetInstance()->DoorSetCommand(eAction, lstItem);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return nRet;
    }
    // The results are read from the same list that was passed to the service, so it has to outlive
    // the call.
    const QString strSummary = ResultSummary(lstItem);
    if (!strSummary.isEmpty())
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strSummary));
    return nRet;
}
