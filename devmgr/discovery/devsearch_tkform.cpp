#include "devsearch_tkform.h"

#include "devsearch_config.h"
#include "devsearch_threads.h"
#include "devsearch_tkmodel.h"
#include "devsearch_tkview.h"

#include "devmgr/batchaddinfo.h"
#include "devmgr/devaddinfo.h"
#include "devmgr/devdecoder_info.h"
#include "devmgr/devencode_info.h"
#include "devmgr/dev_task.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Wide enough for four three-digit octets in the style sheet's boxes.
constexpr int kAddressWidth = 200;

constexpr int kDevExists = 7;
constexpr int kIpcNvrBit = 2;
constexpr int kInvalidIp = 5045;

QLabel* NamedLabel(const QString& strText, const char* szName, QWidget* parent)
{
    auto* pLabel = new QLabel(strText, parent);
    pLabel->setObjectName(QLatin1String(szName));
    return pLabel;
}

// The device record a found device is added as.
CDeviceBean ToDevice(const CDiscoveryBean& b)
{
    CDeviceBean dev;
    const std::string strName = CServiceManager::GetInstance()->MakeupDevCamName(
        1, static_cast<tagDevSubType>(b.nDevSubType), b.strDevMark.c_str(), b.strModel.c_str(), b.strIp.c_str());
    dev.strName = strName;
    dev.strIp = b.strIp;
    dev.nPort = b.nPort;
    dev.nDevClass = b.nDevClass;
    dev.nDevSubType = b.nDevSubType;
    dev.strDevId = b.strDevMark;
    dev.strModel = b.strModel;
    dev.strDevDesc = b.strDevDesc;
    dev.strVersion = b.strVersion;
    dev.nProtocol = b.nProtocol;
    // The kind the device lists file it under.
    dev.bDecoder = b.nDevClass == 1 ? 1 : 0;
    if (b.nDevClass == 0)
        dev.nDevType = b.nDevSubType;
    return dev;
}

} // namespace

DevSearchTKForm::DevSearchTKForm(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevSearchTKForm"));
    setFixedSize(1178, 721);
    setWindowTitle(QString());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    RegisterDiscoveryTypes();

    auto* pOuter = new QHBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pBorder = new QFrame(this);
    pBorder->setObjectName(QStringLiteral("FrameBorder"));
    pOuter->addWidget(pBorder);
    auto* pBorderLayout = new QHBoxLayout(pBorder);
    pBorderLayout->setContentsMargins(1, 1, 1, 1);
    auto* pBack = new QFrame(pBorder);
    pBack->setObjectName(QStringLiteral("FrameBackGound"));
    pBack->setMinimumHeight(100);
    pBorderLayout->addWidget(pBack);
    auto* pBackLayout = new QVBoxLayout(pBack);
    pBackLayout->setContentsMargins(0, 0, 0, 0);
    auto* pMain = new QVBoxLayout;
    pMain->setSpacing(6);
    pMain->setContentsMargins(0, 0, 0, 15);
    pBackLayout->addLayout(pMain);

    m_pTitle = new QFrame(pBack);
    m_pTitle->setObjectName(QStringLiteral("FrameTitle2"));
    m_pTitle->setFixedHeight(32);
    auto* pTitleLayout = new QHBoxLayout(m_pTitle);
    pTitleLayout->setContentsMargins(10, 0, 10, 0);
    pTitleLayout->addWidget(NamedLabel(tr("Auto Search"), "label_5", m_pTitle));
    pTitleLayout->addStretch(1);
    m_pBtnClose = new QPushButton(m_pTitle);
    m_pBtnClose->setObjectName(QStringLiteral("FrameClose"));
    m_pBtnClose->setFixedSize(20, 22);
    m_pBtnClose->setAutoDefault(false);
    m_pBtnClose->setToolTip(tr("Close"));
    pTitleLayout->addWidget(m_pBtnClose);
    pMain->addWidget(m_pTitle);

    auto* pBar = new QFrame(pBack);
    pBar->setObjectName(QStringLiteral("FrameBackGound"));
    pBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pBarLayout = new QVBoxLayout(pBar);
    pBarLayout->setContentsMargins(15, 3, 15, 3);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    pBarLayout->addLayout(pRow);
    m_pBtnBatchAdd = new CustomIconBtn(pBar);
    m_pBtnBatchAdd->setObjectName(QStringLiteral("btnBatchAdd"));
    m_pBtnBatchAdd->setText(tr("Batch Add"));
    m_pBtnBatchAdd->setMinimumSize(100, 30);
    m_pBtnBatchAdd->SetIconFiles(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    pRow->addWidget(m_pBtnBatchAdd);
    pRow->addSpacing(98);
    pRow->addStretch(1);
    pRow->addWidget(NamedLabel(tr("IP Address"), "IPlabel", pBar));
    m_pStart = new IpAddress(pBar);
    m_pStart->setObjectName(QStringLiteral("StartAddress"));
    m_pStart->setFixedWidth(kAddressWidth);
    pRow->addWidget(m_pStart);
    pRow->addWidget(NamedLabel(QStringLiteral("-"), "IPlabels", pBar));
    m_pEnd = new IpAddress(pBar);
    m_pEnd->setObjectName(QStringLiteral("EndAddress"));
    m_pEnd->setFixedWidth(kAddressWidth);
    pRow->addWidget(m_pEnd);
    pRow->addWidget(NamedLabel(tr("Status"), "labels", pBar));
    m_pStatus = new QComboBox(pBar);
    m_pStatus->setObjectName(QStringLiteral("Combox"));
    m_pStatus->setView(new QListView(m_pStatus));
    pRow->addWidget(m_pStatus);
    pRow->addWidget(NamedLabel(tr("Device Type"), "labels", pBar));
    m_pType = new QComboBox(pBar);
    m_pType->setObjectName(QStringLiteral("Combox"));
    m_pType->setView(new QListView(m_pType));
    m_pType->setMinimumWidth(80);
    pRow->addWidget(m_pType);
    m_pBtnSearch = new CustomIconBtn(pBar);
    m_pBtnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_pBtnSearch->setText(tr("Search"));
    m_pBtnSearch->setMinimumHeight(30);
    m_pBtnSearch->SetIconFiles(QStringLiteral(":/pic/button/refresh_normal.png"), QString(), QString());
    pRow->addWidget(m_pBtnSearch);
    pMain->addWidget(pBar);

    auto* pTableLayout = new QVBoxLayout;
    pTableLayout->setContentsMargins(15, 0, 15, 0);
    m_pView = new DevSearchTKView(pBack);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pTableLayout->addWidget(m_pView);
    pMain->addLayout(pTableLayout);

    m_pModel = new OnLineDevTKModel(m_pView, &m_lstShow);
    m_pView->setModel(m_pModel);
    m_pDelegate = new DevServerDelegate(m_pView);
    m_pDelegate->SetRowHeight(40);
    m_pView->setItemDelegate(m_pDelegate);
    const int aWidth[] = {25, 100, 150, 80, 100, 220, 220, 180, 0};
    for (int i = 0; i < OnLineDevTKModel::kColumns; ++i)
        m_pView->setColumnWidth(i, aWidth[i]);
    m_pView->setFocus();

    m_pStatus->addItem(tr("All"), 2);
    m_pStatus->addItem(tr("Not Added"), 0);
    m_pStatus->addItem(tr("Added"), 1);

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevSearchTKForm::OnRefresh);
    connect(m_pBtnClose, &QPushButton::clicked, this, &DevSearchTKForm::on_btn_Close_clicked);
    connect(m_pBtnBatchAdd, &QPushButton::clicked, this, &DevSearchTKForm::on_btnBatchAdd_clicked);
    connect(m_pBtnSearch, &QPushButton::clicked, this, &DevSearchTKForm::on_btnSearch_clicked);
    connect(m_pView, &DevSearchTKView::sigDevAdd, this, &DevSearchTKForm::doDevAdd);
    connect(m_pView, &DevSearchTKView::sigIsAdded, this, &DevSearchTKForm::IsAdded, Qt::DirectConnection);
    connect(m_pStatus, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevSearchTKForm::StatusChanged);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevSearchTKForm::onOnlineTableViewHeaderClicked);
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DevSearchTKForm::TypeChanged);
    connect(this, &DevSearchTKForm::refresh_all, this, &DevSearchTKForm::OnRefreshAll, Qt::QueuedConnection);
    connect(m_pStart, &IpAddress::text_changed, this, &DevSearchTKForm::OnStartChanged);
    connect(m_pEnd, &IpAddress::text_changed, this, &DevSearchTKForm::OnEndChanged);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

DevSearchTKForm::~DevSearchTKForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pView->setModel(nullptr);
    m_pView->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void DevSearchTKForm::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_DEVICES_CHANGED)
        emit refresh_all();
}

void DevSearchTKForm::StartSearch(int nDevClass, int nSubTypeMask)
{
    m_nDevClass = nDevClass;
    m_nSubTypeMask = nSubTypeMask;
    const int nKeep = m_pType->count() > 0 ? m_pType->currentData().toInt() : 0;
    m_pType->clear();
    m_pType->addItem(tr("All"), 0);
    if (nDevClass != 1) {
        m_pView->setColumnHidden(OnLineDevTKModel::kVersionColumn, true);
        if (nSubTypeMask & kIpcNvrBit) {
            m_pType->addItem(tr("NVR"), DEV_SUBTYPE_NVR);
            m_pType->addItem(tr("IPC"), DEV_SUBTYPE_IPC);
        }
    } else {
        m_pView->setColumnHidden(OnLineDevTKModel::kVersionColumn, false);
    }
    const int nIndex = m_pType->findData(nKeep);
    m_pType->setCurrentIndex(nIndex >= 0 ? nIndex : 0);
    m_pView->setFocus();

    DevSearchCond cond;
    const QString strStart = m_pStart->text();
    const QString strEnd = m_pEnd->text();
    const QString strNone = QStringLiteral("0.0.0.0");
    if (strStart == strNone && strEnd == strNone) {
        cond.strStartIp = "0";
        cond.strEndIp = "0";
    } else {
        cond.strStartIp = strStart.toStdString();
        cond.strEndIp = strEnd.toStdString();
    }
    cond.nDevClass = m_nDevClass;
    cond.nSubTypeMask = m_nSubTypeMask;
    DEV_COMMDEVICES lstEmpty;
    auto* pThread = new SendProbeThread(cond, lstEmpty, this);
    connect(pThread, &SendProbeThread::sig_DevSearchFinished, this, &DevSearchTKForm::slot_DevSearchFinished,
            Qt::QueuedConnection);
    StartTask(pThread);
}

void DevSearchTKForm::slot_DevSearchFinished(DEV_COMMDEVICES& oDeviceList)
{
    m_lstAll = oDeviceList;
    m_nStatus = m_pStatus->count() > 0 ? m_pStatus->currentData().toInt() : 0;
    m_nType = m_pType->count() > 0 ? m_pType->currentData().toInt() : 0;
    DEV_COMMDEVICES lst;
    FilterDevices(m_nStatus, m_nType, lst);
    SetDevList(lst);
}

void DevSearchTKForm::OnTaskResult(int nRet, TaskThread* pThread)
{
    if (dynamic_cast<SendProbeThread*>(pThread)) {
        m_pModel->Refresh();
    } else if (dynamic_cast<DevBatchAddThread*>(pThread)) {
        // As the single add: a refused batch says why; the rows stay.
        if (nRet != 0)
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
    }
}

int DevSearchTKForm::FilterDevices(int nStatus, int nType, DEV_COMMDEVICES& out) const
{
    out.clear();
    for (const CDiscoveryBean& b : m_lstAll) {
        if (!m_bShowEncoders && b.nDevSubType == DEV_SUBTYPE_INPUT_NODE)
            continue;
        bool bTake = false;
        if (nStatus == 2 && nType == 0)
            bTake = true;
        else if (nStatus == 2)
            bTake = b.nDevSubType == nType;
        else if (nType == 0)
            bTake = int(b.bAdded) == nStatus;
        else
            bTake = b.nDevSubType == nType && int(b.bAdded) == nStatus;
        if (bTake)
            out.push_back(b);
    }
    return 0;
}

void DevSearchTKForm::SetDevList(const DEV_COMMDEVICES& lst)
{
    m_lstShow.clear();
    CDeviceVerInfo oVer;
    const bool bOverseas = CServiceManager::GetInstance()->GetDevVersion(oVer) == 0 && oVer.nInternational != 0;
    for (const CDiscoveryBean& b : lst) {
        if (bOverseas && b.nProtocol == 2)
            continue;
        COnLineDevItem item;
        item.oBean = b;
        item.bAdded = b.bAdded;
        m_lstShow.append(item);
    }
}

void DevSearchTKForm::ApplyFilter()
{
    m_nStatus = m_pStatus->count() > 0 ? m_pStatus->currentData().toInt() : 0;
    m_nType = m_pType->count() > 0 ? m_pType->currentData().toInt() : 0;
    DEV_COMMDEVICES lst;
    FilterDevices(m_nStatus, m_nType, lst);
    SetDevList(lst);
    m_pModel->Refresh();
}

void DevSearchTKForm::StatusChanged()
{
    ApplyFilter();
}

void DevSearchTKForm::TypeChanged()
{
    ApplyFilter();
}

void DevSearchTKForm::on_btnSearch_clicked()
{
    const QString strNone = QStringLiteral("0.0.0.0");
    const bool bRange = m_pStart->text() != strNone || m_pEnd->text() != strNone;
    if (bRange && (!DevSearchConfig::IsValidIp(m_pStart->text()) || !DevSearchConfig::IsValidIp(m_pEnd->text()))) {
        PopInfo::Notify(PopMsg::Kind::Info, TxtErrCode::GetInstance()->GetErrText(kInvalidIp));
        return;
    }
    if (m_pStart->GetIpValue() > m_pEnd->GetIpValue()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Start IP should be less than end IP."));
        return;
    }
    StartSearch(m_nDevClass, m_nSubTypeMask);
}

void DevSearchTKForm::OnStartChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    DevSearchConfig::CopySegment(m_pEnd, section1, section2, section3);
}

void DevSearchTKForm::OnEndChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    DevSearchConfig::CopySegment(m_pStart, section1, section2, section3);
}

void DevSearchTKForm::OnRefreshAll()
{
    m_pRefreshTimer->start(kRefreshMs);
}

void DevSearchTKForm::OnRefresh()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (COnLineDevItem& item : m_lstShow) {
        CDeviceBean dev;
        dev.strIp = item.oBean.strIp;
        dev.strDevId = item.oBean.strDevMark;
        dev.nPort = item.oBean.nPort;
        item.bAdded = pSvc->DevCheckExist(dev) == kDevExists;
        for (CDiscoveryBean& b : m_lstAll) {
            const bool bSame = b.nProtocol != 2 ? (b.nPort == item.oBean.nPort && b.strIp == item.oBean.strIp)
                                                : b.strDevMark == item.oBean.strDevMark;
            if (bSame)
                b.bAdded = item.bAdded;
        }
    }
    m_pModel->Refresh();
}

void DevSearchTKForm::IsAdded(int nIndex, bool& bAdded)
{
    bAdded = nIndex >= 0 && nIndex < m_lstShow.size() && m_lstShow.at(nIndex).bAdded;
}

void DevSearchTKForm::onOnlineTableViewHeaderClicked(int column)
{
    if (column != 0)
        return;
    m_pModel->SetAllChecked(m_bCheckAll);
    m_bCheckAll = !m_bCheckAll;
}

void DevSearchTKForm::GetCheckedDevices(std::list<CDeviceBean>& lstDev)
{
    lstDev.clear();
    for (const COnLineDevItem& item : qAsConst(m_lstShow)) {
        if (item.bCheck && !item.bAdded)
            lstDev.push_back(ToDevice(item.oBean));
    }
    if (lstDev.empty())
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select one or more devices."));
}

void DevSearchTKForm::on_btnBatchAdd_clicked()
{
    std::list<CDeviceBean> lst;
    GetCheckedDevices(lst);
    if (lst.empty())
        return;
    if (m_nDevClass == 1) {
        DevDecoderInfo oDlg(this, true);
        oDlg.SetBatchAddDevs(QList<CDeviceBean>(lst.begin(), lst.end()));
        oDlg.setWindowModality(Qt::ApplicationModal);
        oDlg.exec();
    } else if (m_nSubTypeMask & kIpcNvrBit) {
        BatchAddInFo oDlg(lst, this);
        if (oDlg.exec() != QDialog::Accepted)
            return;
        oDlg.GetDeviceList(lst);
        StartTask(new DevBatchAddThread(lst));
    } else {
        auto* pDlg = new DevEncodeInfo(nullptr);
        pDlg->SetBatchAddDevs(lst);
        pDlg->exec();
        delete pDlg;
    }
}

void DevSearchTKForm::doDevAdd()
{
    std::list<CDeviceBean> lst;
    GetCheckedDevices(lst);
    if (lst.empty())
        return;
    CDeviceBean oForm;
    for (const CDeviceBean& dev : lst) {
        oForm.strIp = dev.strIp;
        oForm.strName = dev.strName;
        oForm.strDevId = dev.strDevId;
        oForm.nDevClass = dev.nDevClass;
        oForm.nDevSubType = dev.nDevSubType;
        oForm.nProtocol = dev.nProtocol;
        oForm.nPort = dev.nPort;
    }
    if (m_nDevClass == 1) {
        auto* pDlg = new DevDecoderInfo(this, true);
        pDlg->SetAddDev(QList<CDeviceBean>(lst.begin(), lst.end()));
        pDlg->exec();
        delete pDlg;
    } else if (m_nSubTypeMask & kIpcNvrBit) {
        DevAddInFo oDlg(0, 1, oForm, this);
        if (oDlg.exec() != QDialog::Accepted)
            return;
        oDlg.GetDeviceList(lst);
        const int nRet = DevRunTask([&lst] { return CServiceManager::GetInstance()->DevAddElement(lst); }, this);
        if (nRet != 0)
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
    } else {
        auto* pDlg = new DevEncodeInfo(nullptr);
        pDlg->SetAddDev(lst.front());
        pDlg->exec();
        delete pDlg;
    }
}

void DevSearchTKForm::on_btn_Close_clicked()
{
    accept();
}

bool DevSearchTKForm::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(e)->key();
        if (nKey == Qt::Key_Enter || nKey == Qt::Key_Return)
            return false;
    }
    return QWidget::event(e);
}

void DevSearchTKForm::mousePressEvent(QMouseEvent* e)
{
    if (e->pos().y() <= m_pTitle->height()) {
        m_ptPress = e->globalPos();
        m_bPressed = true;
    }
    WaitTaskDialog::mousePressEvent(e);
}

void DevSearchTKForm::mouseMoveEvent(QMouseEvent* e)
{
    if ((e->buttons() & Qt::LeftButton) && m_bPressed) {
        move(pos() + e->globalPos() - m_ptPress);
        m_ptPress = e->globalPos();
    }
    WaitTaskDialog::mouseMoveEvent(e);
}

void DevSearchTKForm::mouseReleaseEvent(QMouseEvent* e)
{
    m_bPressed = false;
    WaitTaskDialog::mouseReleaseEvent(e);
}
