#include "devmgr/encode/devencodecfg.h"
#include "framework/user_rights.h"
#include "devmanage_tk_form.h"

#include "devaddinfo.h"
#include "devchannel_edit.h"
#include "devinfo.h"
#include "devmanage_tk_model.h"
#include "devmanage_tk_threads.h"
#include "devmanager_tk_view.h"
#include "dev_opdelegate.h"
#include "dev_formdlg.h"
#include "dev_toolbar.h"
#include "statuswindow_tk.h"
#include "discovery/devsearch_tkform.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "svc/session/optable.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kCoalesceMs = 500;
} // namespace

DevManageTKForm::DevManageTKForm(QWidget* parent)
    : PageForm(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevManageTKForm"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    DevToolBar oBar(this, QStringLiteral("DevManageNum"));
    m_pLblNum = oBar.pCount;
    m_pBtnAutoSearch = oBar.AddButton("btnAutoSearch", tr("Auto Search"), tr("Auto Search"), QStringLiteral("search"));
    m_pBtnAdd = oBar.AddButton("btnAdd", tr("Add"), tr("Add"), QStringLiteral("add"));
    m_pBtnDel = oBar.AddButton("btnDel", tr("Delete"), tr("Delete"), QStringLiteral("del_2"));
    m_pBtnRefresh = oBar.AddButton("btnRefresh", tr("Refresh"), QString(), QStringLiteral("refresh"));
    m_pBtnStatus = oBar.AddButton("btnStaust", tr("Status"), tr("Status"), QStringLiteral("dev_status"));
    m_pBtnSync = oBar.AddButton("btnSyncChannel", tr("Sync Channel"), QString(), QStringLiteral("dev_syncchl"));
    m_pBtnConfig = oBar.AddButton("oEncConfigBtn", tr("Configuration"), tr("Configuration"), QStringLiteral("more_set"),
                                  false);
    oBar.pLayout->addStretch(1);
    pMain->addWidget(oBar.pFrame);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("DevManageFrame"));
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new DevManagerTKView(pFrame);
    m_pView->setObjectName(QStringLiteral("EncTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pFrameLayout->addWidget(m_pView);
    pMain->addWidget(pFrame);

    m_pModel = new DevManageTKModel(m_pView, &m_lstDevices);
    m_pView->setModel(m_pModel);
    m_pDelegate = new DevManageDelegate(m_pView);
    m_pView->setItemDelegate(m_pDelegate);
    const int aWidth[] = {25, 180, 250, 150, 150, 230, 240, 150};
    for (int i = 0; i < 8; ++i)
        m_pView->setColumnWidth(i, aWidth[i]);

    m_pSearch = new DevSearchTKForm(this);
    LoadDevices();
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pBtnAutoSearch, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnAutoSearch_clicked);
    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnAdd_clicked);
    connect(m_pBtnDel, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnDel_clicked);
    connect(m_pBtnRefresh, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnRefresh_clicked);
    connect(m_pBtnStatus, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnStaust_clicked);
    connect(m_pBtnSync, &QAbstractButton::clicked, this, &DevManageTKForm::on_btnSyncChannel_clicked);
    connect(m_pBtnConfig, &QAbstractButton::clicked, this, &DevManageTKForm::on_oEncConfigBtn_clicked);
    connect(m_pView, &DevOpTableView::sigDevEdit, this, &DevManageTKForm::on_oModifyEncDevBtn_clicked);
    connect(m_pView, &DevOpTableView::sigDelDlg, this, &DevManageTKForm::on_btnDel_clicked);
    connect(m_pView, &DevOpTableView::sigRemote, this, &DevManageTKForm::doRemoteConfig);
    connect(m_pView, &DevOpTableView::sigChnNameEdit, this, &DevManageTKForm::OnChnNameEdit);
    connect(m_pView, &QAbstractItemView::entered, this, &DevManageTKForm::mouseEnterEncView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevManageTKForm::onTableViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &DevManageTKForm::on_oEncTableView_doubleClicked);
    connect(this, &DevManageTKForm::notifyBindedFullChn, this, &DevManageTKForm::OnNotifyBindedFullChn,
            Qt::QueuedConnection);
    connect(this, &DevManageTKForm::refresh_all, this, &DevManageTKForm::OnRePortRefresh, Qt::QueuedConnection);
    connect(this, &DevManageTKForm::dev_status_changed, this, &DevManageTKForm::OnDevStatusChanged,
            Qt::QueuedConnection);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevManageTKForm::OnRefresh);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pStatusTimer = new QTimer;
    m_pStatusTimer->setSingleShot(true);
    connect(m_pStatusTimer, &QTimer::timeout, this, &DevManageTKForm::OnRefreshDevStatus);
}

DevManageTKForm::~DevManageTKForm()
{
    delete m_pStatusTimer;
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pView->setModel(nullptr);
    m_pView->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void DevManageTKForm::Log(int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "devmanage_tk_form",
                            nLine, strText);
}

void DevManageTKForm::UpdateRights()
{
    const bool bRight = UserRights::Holds(SvcOps::kDevManage);
    for (CustomIconBtn* pBtn : {m_pBtnAdd, m_pBtnDel, m_pBtnSync})
        TxtRc::SetRightsEnabled(pBtn, bRight);
}

void DevManageTKForm::LoadDevices()
{
    ++m_nLoads;
    const int nScroll = m_pView->verticalScrollBar()->value();
    QList<CDeviceBean> lstRead;
    m_lstDevices.clear();
    if (DevFormDialog::ReadDevices(DEVICE_TYPE_ENCODER, lstRead) != 0) {
        m_pModel->Refresh();
        return;
    }
    for (const CDeviceBean& dev : qAsConst(lstRead)) {
        if (dev.bDecoder == 0 && (dev.nDevType == 1 || dev.nDevType == 2 || dev.nDevType == -1))
            m_lstDevices.append(dev);
    }
    m_pModel->Refresh();
    m_pView->verticalScrollBar()->setValue(nScroll);
    m_pLblNum->setText(tr("Added Device(%1)").arg(m_lstDevices.size()));
}

void DevManageTKForm::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case EVENT_DEVICE_STATUS:
        emit dev_status_changed(pEvent->lParam1, static_cast<long>(pEvent->lParam2));
        break;
    case EVENT_DEVICES_CHANGED:
        emit refresh_all();
        break;
    case EVENT_CHANNEL_LIMIT:
        emit notifyBindedFullChn();
        break;
    default:
        break;
    }
}

void DevManageTKForm::OnRePortRefresh()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(kCoalesceMs);
}

void DevManageTKForm::OnRefresh()
{
    if (!m_bRefreshPending)
        return;
    LoadDevices();
    m_bRefreshPending = false;
}

void DevManageTKForm::OnDevStatusChanged(DEV_ID lDevId, long /*lStatus*/)
{
    int nRow = -1;
    for (int i = 0; i < m_lstDevices.size() && nRow < 0; ++i) {
        if (m_lstDevices.at(i).lDevId == lDevId)
            nRow = i;
    }
    if (nRow < 0)
        return;
    CDeviceBean dev;
    if (CServiceManager::GetInstance()->DevGetElement(lDevId, dev) == 0)
        m_lstDevices[nRow] = dev;
    if (!m_bStatusPending) {
        m_bStatusPending = true;
        m_pStatusTimer->start(kCoalesceMs);
    }
}

void DevManageTKForm::OnRefreshDevStatus()
{
    m_bStatusPending = false;
    if (m_pModel->rowCount() > 0)
        emit m_pModel->dataChanged(m_pModel->index(0, 0),
                                   m_pModel->index(m_pModel->rowCount() - 1, m_pModel->columnCount() - 1));
    m_pView->viewport()->update();
}

void DevManageTKForm::OnNotifyBindedFullChn()
{
    DevFormDialog::Notice(PopMsg::Kind::Info, tr("No more channels are allowed."));
}

void DevManageTKForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void DevManageTKForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevManageTKForm::on_btnAutoSearch_clicked()
{
    m_pSearch->setModal(true);
    m_pSearch->show();
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    // With the node mode on, encoders belong to the input-node page.
    m_pSearch->SetShowEncoders(oCap.bNodeMode == 0);
    m_pSearch->StartSearch(0, -1);
}

void DevManageTKForm::on_btnAdd_clicked()
{
    DevInFo oDlg(CDeviceBean(), this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    std::list<CDeviceBean> lst;
    oDlg.GetDevList(lst);
    StartTask(new DevTKAddTKThread(lst, int(lst.size())));
}

void DevManageTKForm::OnTaskResult(int nRet, TaskThread* pThread)
{
    if (auto* pAdd = dynamic_cast<DevTKAddTKThread*>(pThread)) {
        if (nRet != 0) {
            DevFormDialog::NoticeCode(nRet);
            return;
        }
        if (pAdd->HadNoPtz())
            Log(__LINE__, QStringLiteral(" The number of channels  supporting PTZ is empty."));
        if (pAdd->PtzResult() != 0)
            DevFormDialog::NoticeCode(pAdd->PtzResult());
    } else if (auto* pModify = dynamic_cast<DevTKModifyThread*>(pThread)) {
        if (nRet != 0) {
            DevFormDialog::NoticeCode(nRet);
            return;
        }
        if (pModify->HadNoPtz())
            Log(__LINE__, QStringLiteral(" The number of channels  supporting PTZ is empty."));
        else if (pModify->PtzResult() != 0)
            Log(__LINE__, QStringLiteral("Channel PTZ control setting falied."));
    } else if (dynamic_cast<DevTKDeleteThread*>(pThread)) {
        if (nRet != 0)
            DevFormDialog::NoticeCode(nRet);
        else
            m_pModel->ClearChecked();
    } else if (dynamic_cast<DevTKSyncThread*>(pThread) || dynamic_cast<DevTKRenameThread*>(pThread)) {
        if (nRet != 0)
            DevFormDialog::NoticeCode(nRet);
    }
}

bool DevManageTKForm::ReadFirstChecked(CDeviceBean& dev)
{
    const CDeviceBean* pFirst = m_pModel->FirstChecked();
    if (!pFirst) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please select one devices."));
        return false;
    }
    const int nRead = CServiceManager::GetInstance()->DevGetElement(pFirst->lDevId, dev);
    if (nRead != 0)
        DevFormDialog::NoticeCode(nRead);
    return nRead == 0;
}

void DevManageTKForm::on_oModifyEncDevBtn_clicked()
{
    CDeviceBean dev;
    if (!ReadFirstChecked(dev))
        return;
    DevAddInFo oDlg(1, 0, dev, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    oDlg.GetDeviceInfo(dev);
    StartTask(new DevTKModifyThread(dev));
}

void DevManageTKForm::on_oEncTableView_doubleClicked(QModelIndex /*index*/)
{
    on_oModifyEncDevBtn_clicked();
}

void DevManageTKForm::on_btnDel_clicked()
{
    const QList<qint64> lstId = DevFormDialog::AskForChecked(m_pModel, DevFormDialog::DeleteQuestion());
    if (!lstId.isEmpty())
        StartTask(new DevTKDeleteThread(lstId));
}

void DevManageTKForm::on_btnStaust_clicked()
{
    StatusWindowTK oDlg(this);
    oDlg.exec();
}

void DevManageTKForm::on_btnSyncChannel_clicked()
{
    const QList<qint64> lstId =
        DevFormDialog::AskForChecked(m_pModel, tr("Please confirm whether to synchronize channel information?"));
    if (!lstId.isEmpty())
        StartTask(new DevTKSyncThread(lstId));
}

void DevManageTKForm::on_btnRefresh_clicked()
{
    CServiceManager::GetInstance()->DevRefreshDeviceList(DEVICE_TYPE_ENCODER);
    emit refresh_all();
}

void DevManageTKForm::doRemoteConfig()
{
    const QList<qint64> lstId = m_pModel->CheckedIds();
    const CDeviceBean* pFirst = m_pModel->FirstChecked();
    if (lstId.size() != 1 || !pFirst) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please select a device."));
        return;
    }
    DevFormDialog::OpenRemoteConfig(pFirst->lDevId);
}

void DevManageTKForm::on_oEncConfigBtn_clicked()
{
    const QList<qint64> lstId = m_pModel->CheckedIds();
    const CDeviceBean* pFirst = m_pModel->FirstChecked();
    if (lstId.size() != 1 || !pFirst) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please select a device."));
        return;
    }
    CDeviceBean dev;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRead = pSvc->DevGetElement(pFirst->lDevId, dev);
    if (nRead != 0) {
        DevFormDialog::NoticeCode(nRead);
        return;
    }
    if (dev.nStatus != 1) {
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("The device is offline."));
        return;
    }
    std::list<CChannelBean> lstChn;
    pSvc->DevGetChannelList(dev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
    const int nCheck = lstChn.empty() ? 2026 : CDevEncodeCfg::CheckOperate(lstChn.front());
    if (nCheck != 0) {
        DevFormDialog::NoticeCode(nCheck);
        return;
    }
    // Over the page's window, centred on it.
    CDevEncodeCfg oDlg(this);
    oDlg.SetDevice(dev);
    oDlg.exec();
}

void DevManageTKForm::OnChnNameEdit()
{
    CDeviceBean dev;
    if (!ReadFirstChecked(dev))
        return;
    DevChannelEdit oDlg(dev, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    std::list<CDeviceResource> lst;
    oDlg.GetChannels(lst);
    StartTask(new DevTKRenameThread(lst));
}
