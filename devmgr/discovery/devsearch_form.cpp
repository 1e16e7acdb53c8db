#include "devsearch_form.h"

#include "framework/user_rights.h"
#include "discovery_settings.h"
#include "devsearch_config.h"
#include "onlinedev_delegate.h"
#include "onlinedev_modelex.h"

#include "devmgr/dev_task.h"
#include "devmgr/devencode_info.h"
#include "devmgr/devmodify_ipaddress_dlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

constexpr int kDevExists = 7;
const char kRxc[] = "RXC";

CustomIconBtn* ToolButton(QWidget* parent, const char* szName, const QString& strText, const QString& strTip,
                          const QString& strIcon)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setText(strText);
    pBtn->setToolTip(strTip);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(strIcon, QString(), QString());
    return pBtn;
}

} // namespace

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevSearchForm"));
    resize(698, 462);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    m_pToolPanel = new QFrame(this);
    m_pToolPanel->setObjectName(QStringLiteral("ToolPanel5"));
    auto* pTools = new QHBoxLayout(m_pToolPanel);
    pTools->setSpacing(6);
    pTools->setContentsMargins(0, 0, 0, 0);
    m_pLblInfo = new QLabel(m_pToolPanel);
    m_pLblInfo->setObjectName(QStringLiteral("lblOnlineInfo"));
    pTools->addWidget(m_pLblInfo);
    m_pBtnAdd = ToolButton(m_pToolPanel, "btnAdd", tr("Add"), tr("Add"), QStringLiteral(":/pic/button/add_normal.png"));
    m_pBtnRefresh = ToolButton(m_pToolPanel, "btnRefresh", tr("Refresh"), tr("Refresh"),
                               QStringLiteral(":/pic/button/refresh_normal.png"));
    m_pBtnConfig = ToolButton(m_pToolPanel, "btnConfig", tr("Search Config"), tr("Configuration"),
                              QStringLiteral(":/pic/title/config.png"));
    pTools->addWidget(m_pBtnAdd);
    pTools->addWidget(m_pBtnRefresh);
    pTools->addWidget(m_pBtnConfig);
    m_pKeyword = new SearchEdit(m_pToolPanel);
    m_pKeyword->setObjectName(QStringLiteral("oOnlineSearchWidget"));
    pTools->addWidget(m_pKeyword, 1);
    pMain->addWidget(m_pToolPanel);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("DevSearchTableView"));
    m_pTable->setFixedWidth(198);
    m_pTable->setFrameShape(QFrame::NoFrame);
    pMain->addWidget(m_pTable, 1);

    m_pToolPanel->installEventFilter(this);
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pBtnAdd), static_cast<QWidget*>(m_pBtnConfig),
                             static_cast<QWidget*>(m_pBtnRefresh), static_cast<QWidget*>(m_pLblInfo)})
        pWidget->hide();

    // The model stays checkable for the view, which makes the checks follow
    // the selection; its cells offer no check box.
    m_pModel = new OnLineDevModelEx(m_pTable, &m_lstOnline);
    m_pTable->setModel(m_pModel);
    m_pTable->setMouseTracking(true);
    const int aWidth[] = {25, 120, 25};
    for (int i = 0; i < 3; ++i)
        m_pTable->setColumnWidth(i, aWidth[i]);
    m_pDelegate = new OnLineDevDelegate(m_pTable);
    m_pDelegate->SetRowHeight(200);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->horizontalHeader()->hide();

    connect(m_pTable, &QAbstractItemView::entered, this, &DevSearchForm::mouseEnterOnlineView);
    connect(m_pTable, &QAbstractItemView::entered, this, &DevSearchForm::slot_tooltip);
    connect(m_pTable, &TableViewEx::sigMousePressChange, this, &DevSearchForm::addToDefaultGroup_slot);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevSearchForm::onOnlineTableViewHeaderClicked);
    connect(m_pKeyword, &SearchEdit::input_changed, this, &DevSearchForm::onLineDevFilter);
    connect(m_pBtnRefresh, &QAbstractButton::clicked, this, &DevSearchForm::on_btnRefresh_clicked);
    connect(m_pBtnConfig, &QAbstractButton::clicked, this, &DevSearchForm::on_btnConfig_clicked);

    qRegisterMetaType<CDiscoveryBean>("CDiscoveryBean");
    connect(this, &DevSearchForm::updateDate_sig, this, &DevSearchForm::onLineDevUpdate_slot);

    m_pWebAction = new QAction(tr("Access Web Page"), this);
    connect(m_pWebAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    m_pEditAddrAction = new QAction(tr("Modify IP Address"), this);
    connect(m_pEditAddrAction, &QAction::triggered, this, &DevSearchForm::doEditNetworkAddress);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &DevSearchForm::show_OnlineViewContextMenu);

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setInterval(kRefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);
    CServiceManager::GetInstance()->DevOnvifAttachEvent(this);
}

DevSearchForm::~DevSearchForm()
{
    m_pRefreshTimer->stop();
    CServiceManager::GetInstance()->DevOnvifDetachEvent(this);
    // The children go after the model: none may reach it from here on.
    m_pKeyword->disconnect(this);
    m_pTable->disconnect(this);
    m_pTable->setModel(nullptr);
    m_pTable->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void DevSearchForm::SetDevSubType(int nSubType)
{
    if (nSubType == m_nDevSubType)
        return;
    m_nDevSubType = nSubType;
    // Rows of the former sub type would be listed under the new title.
    if (m_bShown)
        on_btnRefresh_clicked();
}

void DevSearchForm::SetSearchMode(int nMode)
{
    m_nSearchMode = nMode;
    // A group that was absent is created with its defaults.
    DiscoverySettings::Read(nMode, true).Write(nMode);
    delete m_pAddMenu;
    m_pAddMenu = new QMenu(this);
    m_pAddMenu->addAction(tr("Add"), this, &DevSearchForm::addToDefaultGroup_slot);
    if (nMode == 0)
        m_pAddMenu->addAction(tr("Add to Group..."), this, &DevSearchForm::addToGroup_slot);
    m_pBtnAdd->setMenu(m_pAddMenu);
}

void DevSearchForm::ApplyRights()
{
    const bool bRight = UserRights::Holds(SvcOps::kDevManage);
    for (CustomIconBtn* pBtn : {m_pBtnAdd, m_pBtnRefresh, m_pBtnConfig})
        TxtRc::SetRightsEnabled(pBtn, bRight);
}

void DevSearchForm::ShowList(bool bShow)
{
    m_pTable->setVisible(bShow);
}

bool DevSearchForm::IsListVisible() const
{
    return m_pTable->isVisible();
}

QList<CDiscoveryBean> DevSearchForm::ShownDevices() const
{
    QList<CDiscoveryBean> out;
    for (const COnLineDevItem& item : m_lstOnline)
        out << item.oBean;
    return out;
}

void DevSearchForm::showEvent(QShowEvent* pEvent)
{
    WaitTaskWidget::showEvent(pEvent);
    m_bShown = true;
    m_pRefreshTimer->start(kRefreshMs);
    on_btnRefresh_clicked();
    UpdateTitle();
}

void DevSearchForm::hideEvent(QHideEvent* pEvent)
{
    WaitTaskWidget::hideEvent(pEvent);
    m_bShown = false;
    m_pRefreshTimer->stop();
}

bool DevSearchForm::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (pObj == m_pToolPanel && pEvent->type() == QEvent::MouseButtonPress)
        emit click_title();
    return WaitTaskWidget::eventFilter(pObj, pEvent);
}

void DevSearchForm::on_btnRefresh_clicked()
{
    m_pRefreshTimer->start(kRefreshMs);
    m_bFirstProbe = true;
    m_lstOnline.clear();
    m_lstProbe.clear();
    UpdateTitle();
    StartProbe();
}

SendProbeParam DevSearchForm::ProbeOf(int nMode)
{
    const DiscoverySettings oSet = DiscoverySettings::Read(nMode, false);
    SendProbeParam oParam;
    oParam.strStart = oSet.strStart;
    oParam.strEnd = oSet.strEnd;
    // The stored switches choose the probe; a segment needs two valid ends in order.
    const bool bSection = oSet.bSection && !oSet.bAuto && DevSearchConfig::IsValidIp(oSet.strStart)
                          && DevSearchConfig::IsValidIp(oSet.strEnd)
                          && CCommonUtil::ToULongIp(oSet.strStart.toLatin1().constData())
                                 <= CCommonUtil::ToULongIp(oSet.strEnd.toLatin1().constData());
    oParam.bSection = bSection ? 1 : 0;
    oParam.bAuto = bSection ? 0 : 1;
    return oParam;
}

void DevSearchForm::StartProbe()
{
    auto* pParam = new SendProbeParam(ProbeOf(m_nSearchMode));
    QtConcurrent::run(&DevSearchForm::ProbeTask, static_cast<void*>(pParam));
}

void DevSearchForm::ProbeTask(void* lpParam)
{
    auto* pParam = static_cast<SendProbeParam*>(lpParam);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pParam->bAuto == 1)
        pSvc->DevOnvifDiscovery();
    if (pParam->bSection == 1)
        pSvc->DevOnvifDiscovery(CCommonUtil::ToULongIp(pParam->strStart.toLatin1().constData()),
                                CCommonUtil::ToULongIp(pParam->strEnd.toLatin1().constData()));
    delete pParam;
}

void DevSearchForm::Update(CDiscoveryBean* pBean)
{
    // Library thread: only handed on, queued, to the GUI thread.
    if (pBean && m_bShown)
        emit updateDate_sig(*pBean);
}

void DevSearchForm::onLineDevUpdate_slot(CDiscoveryBean oBean)
{
    if (m_nSearchMode == 1 ? oBean.nDevSubType != m_nDevSubType : oBean.strDevType == kRxc)
        return;
    COnLineDevItem item;
    item.oBean = oBean;
    if (m_bFirstProbe && !ContainsDevice(m_lstOnline, oBean)) {
        m_lstOnline.append(item);
        UpdateTitle();
    }
    if (!ContainsDevice(m_lstProbe, oBean))
        m_lstProbe.append(item);
}

void DevSearchForm::OnTimeOut()
{
    m_bFirstProbe = false;
    for (int i = m_lstOnline.size() - 1; i >= 0; --i) {
        if (!ContainsDevice(m_lstProbe, m_lstOnline.at(i).oBean))
            m_lstOnline.removeAt(i);
    }
    for (const COnLineDevItem& item : qAsConst(m_lstProbe)) {
        if (!ContainsDevice(m_lstOnline, item.oBean))
            m_lstOnline.append(item);
    }
    UpdateTitle();
    m_lstProbe.clear();
    StartProbe();
}

void DevSearchForm::UpdateTitle()
{
    m_pLblInfo->setText(tr("Online Device ") + QStringLiteral("(%1)").arg(m_lstOnline.size()));
    RefreshAdded();
}

bool DevSearchForm::IsAddedDevice(const std::string& strIp, int nPort) const
{
    CDeviceBean dev;
    dev.strIp = strIp;
    dev.nPort = nPort;
    dev.nDevSubType = -1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Decoder search: the login devices; encoder search: the managed devices.
    return (m_nSearchMode == 1 ? pSvc->LoginDevCheckExist(dev) : pSvc->DevCheckExist(dev)) == kDevExists;
}

void DevSearchForm::RefreshAdded()
{
    for (COnLineDevItem& item : m_lstOnline)
        item.bAdded = IsAddedDevice(item.oBean.strIp, item.oBean.nPort);
    m_pModel->Refresh();
}

void DevSearchForm::GetSelectedDevice(QList<CDeviceBean>& lstDev, bool& bAdded)
{
    lstDev.clear();
    for (const COnLineDevItem& item : qAsConst(m_lstOnline)) {
        if (!item.bCheck)
            continue;
        const CDiscoveryBean& b = item.oBean;
        CDeviceBean dev;
        dev.strIp = b.strIp;
        dev.nPort = b.nPort;
        CDeviceBean stored = dev;
        if (CServiceManager::GetInstance()->GetDevInfoByIpPort(stored) == 0)
            dev = stored;
        dev.strName = b.strName.empty() ? b.strModel : b.strName;
        dev.strModel = b.strModel;
        dev.strDevDesc = b.strDevDesc;
        dev.strIp = b.strIp;
        dev.strVersion = b.strVersion;
        dev.nPort = b.nPort;
        if (m_nSearchMode == 1) {
            dev.nDevSubType = m_nDevSubType;
            dev.nDevClass = 1;
            dev.nFullMode = 1;
        } else {
            dev.nDevSubType = -1;
            dev.nDevClass = 0;
        }
        bAdded = item.bAdded;
        lstDev.append(dev);
        break;
    }
    if (lstDev.isEmpty())
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select the desired device to add."));
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> lst;
    bool bAdded = false;
    GetSelectedDevice(lst, bAdded);
    if (lst.isEmpty())
        return;
    if (IsAddedDevice(lst.first().strIp, lst.first().nPort))
        bAdded = true;
    emit sigTableCurrentChange(lst, bAdded);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> lst;
    bool bAdded = false;
    GetSelectedDevice(lst, bAdded);
    if (lst.isEmpty())
        return;
    if (bAdded) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The device ip address already exists."));
        return;
    }
    // The add-encoder dialog checks its form, then asks for the group.
    DevEncodeInfo oDlg(this);
    oDlg.SetAddDev(lst.first());
    oDlg.SetGroupMode(true);
    if (oDlg.exec() == QDialog::Accepted)
        RefreshAdded();
}

void DevSearchForm::RunMenu(QMenu* pMenu, const QPoint& ptGlobal)
{
    pMenu->exec(ptGlobal);
}

void DevSearchForm::show_OnlineViewContextMenu(QPoint /*pos*/)
{
    if (!m_pBtnAdd->isEnabled() || !m_pTable->currentIndex().isValid())
        return;
    QMenu* pMenu = new QMenu;
    pMenu->addAction(m_pWebAction);
    // Address changes reach the encoder-side devices of a discovery.
    if (m_nSearchMode == 0)
        pMenu->addAction(m_pEditAddrAction);
    RunMenu(pMenu, QCursor::pos());
    delete pMenu;
}

void DevSearchForm::doBrowseWebPage()
{
    const QModelIndex index = m_pTable->currentIndex();
    if (!index.isValid() || index.row() >= m_lstOnline.size())
        return;
    const CDiscoveryBean& b = m_lstOnline.at(index.row()).oBean;
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("http://%1:%2").arg(QString::fromStdString(b.strIp)).arg(b.nPort)));
}

QString DevSearchForm::ProposedMask(const QString& strIp)
{
    const int nFirst = strIp.section(QLatin1Char('.'), 0, 0).toInt();
    if (nFirst >= 1 && nFirst <= 126)
        return QStringLiteral("255.0.0.0");
    if (nFirst >= 128 && nFirst <= 191)
        return QStringLiteral("255.255.0.0");
    return QStringLiteral("255.255.255.0");
}

void DevSearchForm::doEditNetworkAddress()
{
    DevModifyIpAddressDlg oDlg(this);
    const QModelIndex index = m_pTable->currentIndex();
    if (!index.isValid() || index.row() >= m_lstOnline.size())
        return;
    const CDiscoveryBean& b = m_lstOnline.at(index.row()).oBean;
    CDeviceMarker marker;
    marker.strSerialNo = b.strSerialNo;
    marker.strDevMark = b.strDevMark;
    marker.strIp = b.strIp;
    marker.nPort = b.nPort;
    const QString strIp = QString::fromStdString(b.strIp);
    oDlg.SetAddress(strIp, ProposedMask(strIp), QStringLiteral("0.0.0.0"));
    if (oDlg.exec() != QDialog::Accepted)
        return;
    CDeviceAddrBean addr;
    addr.strIp = oDlg.GetIp().toStdString();
    addr.strMask = oDlg.GetMask().toStdString();
    addr.strGateway = oDlg.GetGateway().toStdString();
    const std::string strUser = oDlg.GetUserName().toStdString();
    const std::string strPassword = oDlg.GetPassword().toStdString();
    const int nRet = DevRunTask(
        [&] {
            return CServiceManager::GetInstance()->DevOnvifModifyIpAddr(marker, strUser.c_str(), strPassword.c_str(),
                                                                        addr);
        },
        this);
    if (nRet == 0) {
        on_btnRefresh_clicked();
        PopInfo::Notify(PopMsg::Kind::Info, tr("Configuration succeeded"));
    } else {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
    }
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig oDlg(this);
    oDlg.SetMode(m_nSearchMode);
    if (oDlg.exec() == QDialog::Accepted)
        on_btnRefresh_clicked();
}

void DevSearchForm::onLineDevFilter(QString str)
{
    m_pModel->Filter(str);
}

void DevSearchForm::mouseEnterOnlineView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevSearchForm::slot_tooltip(QModelIndex index)
{
    QToolTip::showText(QCursor::pos(), index.data().toString());
}

void DevSearchForm::onOnlineTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}
