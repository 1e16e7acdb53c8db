#include "devdecoder.h"

#include "decode_viewex.h"
#include "decoder_devmodelex.h"
#include "dev_formdlg.h"
#include "dev_opdelegate.h"
#include "dev_task.h"
#include "devdecoder_info.h"

#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/customiconbtn.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
constexpr int kDevManage = 32;

CustomIconBtn* newButton(QWidget* parent, const char* szName, const QString& strText, const QString& strIcon,
                         bool bActive)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setText(strText);
    pBtn->setMinimumHeight(30);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(strIcon),
                       bActive ? QStringLiteral(":/pic/button/%1_active.png").arg(strIcon) : QString(), QString());
    return pBtn;
}
} // namespace

DevDecoder::DevDecoder(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("DevDecoder"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* pTool = new QFrame(this);
    pTool->setObjectName(QStringLiteral("ToolPanelFrame"));
    auto* pToolLayout = new QHBoxLayout(pTool);
    pToolLayout->setContentsMargins(20, 6, 10, 6);
    m_pLblNum = new QLabel(pTool);
    m_pLblNum->setObjectName(QStringLiteral("lblNum"));
    pToolLayout->addWidget(m_pLblNum);
    m_pBtnAdd = newButton(pTool, "btnAdd", tr("Add"), QStringLiteral("add"), false);
    m_pBtnDel = newButton(pTool, "btnDel", tr("Delete"), QStringLiteral("del_2"), true);
    m_pBtnRefresh = newButton(pTool, "btnRefresh", tr("Refresh"), QStringLiteral("refresh"), true);
    for (CustomIconBtn* pBtn : {m_pBtnAdd, m_pBtnDel, m_pBtnRefresh})
        pToolLayout->addWidget(pBtn);
    pToolLayout->addStretch(1);
    m_pSearch = new SearchEdit(pTool);
    m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
    m_pSearch->setFixedWidth(180);
    pToolLayout->addWidget(m_pSearch);
    pMain->addWidget(pTool);
    m_pView = new DecodeViewEx(this);
    m_pView->setObjectName(QStringLiteral("oTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
    pMain->addWidget(m_pView);

    m_pCfgAction = new QAction(tr("Configuration"), this);
    connect(m_pCfgAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);
    m_pModel = new DecoderDevModelEx(m_pView, &m_lstDevices);
    m_pView->setModel(m_pModel);
    m_pDelegate = new DecoderDevItemDelegate(m_pView, this);
    m_pView->setItemDelegate(m_pDelegate);
    const int aWidth[] = {25, 220, 220, 220, 200, 180};
    for (int i = 0; i < 6; ++i)
        m_pView->setColumnWidth(i, aWidth[i]);

    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &DevDecoder::on_btnAdd_clicked);
    connect(m_pBtnDel, &QAbstractButton::clicked, this, &DevDecoder::on_btnDel_clicked);
    connect(m_pBtnRefresh, &QAbstractButton::clicked, this, &DevDecoder::on_btnRefresh_clicked);
    connect(m_pView, &DevOpTableView::sigDelDlg, this, &DevDecoder::on_btnDel_clicked);
    connect(m_pView, &DevOpTableView::sigDevEdit, this, &DevDecoder::on_btnEdit_clicked);
    connect(m_pView, &DevOpTableView::sigRemote, this, &DevDecoder::on_remoteCfg);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &DevDecoder::on_oTableView_doubleClicked);
    connect(m_pView, &QWidget::customContextMenuRequested, this, &DevDecoder::show_ViewContextMenu);
    connect(m_pView, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevDecoder::onTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate, Qt::QueuedConnection);
    LoadDevices();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

DevDecoder::~DevDecoder()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void DevDecoder::UpdateRights()
{
    const bool bRight = CServiceManager::GetInstance()->SessionQueryUserPermission(kDevManage) == 1;
    TxtRc::SetRightsEnabled(m_pBtnAdd, bRight);
    TxtRc::SetRightsEnabled(m_pBtnDel, bRight);
}

void DevDecoder::Update(CEventBean* pEvent)
{
    if (pEvent && (pEvent->nType == EVENT_DEVICE_STATUS || pEvent->nType == EVENT_DEVICES_CHANGED))
        emit update_signal();
}

void DevDecoder::OnUpdate()
{
    LoadDevices();
}

void DevDecoder::LoadDevices()
{
    ++m_nLoads;
    m_lstDevices.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstId;
    const int nRet = pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstId);
    if (nRet != 0) {
        DevFormDialog::NoticeCode(nRet);
        return;
    }
    for (qint64 lId : lstId) {
        CDeviceBean dev;
        if (pSvc->DevGetElement(lId, dev) == 0)
            m_lstDevices.append(dev);
    }
    m_pModel->Refresh();
    m_pLblNum->setText(tr("Managed Device(%1)").arg(m_lstDevices.size()));
}

void DevDecoder::on_btnRefresh_clicked()
{
    CServiceManager::GetInstance()->DevRefreshDeviceList(DEVICE_TYPE_DECODER);
    emit update_signal();
}

void DevDecoder::on_btnAdd_clicked()
{
    if (!m_pBtnAdd->isEnabled())
        return;
    DevDecoderInfo oDlg(this, true);
    oDlg.SetDevInfo(nullptr);
    oDlg.exec();
}

void DevDecoder::on_btnEdit_clicked()
{
    if (m_pModel->CheckedIds().size() != 1) {
        DevFormDialog::Notice(0, tr("Please select a device."));
        return;
    }
    const CDeviceBean* pFirst = m_pModel->FirstChecked();
    if (!pFirst || !m_pBtnAdd->isEnabled())
        return;
    CDeviceBean dev = *pFirst;
    DevDecoderInfo oDlg(this, false);
    oDlg.SetDevInfo(&dev);
    oDlg.exec();
}

void DevDecoder::on_oTableView_doubleClicked(QModelIndex /*index*/)
{
    on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    if (!m_pBtnDel->isEnabled())
        return;
    const QList<qint64> lstId = m_pModel->CheckedIds();
    if (lstId.isEmpty()) {
        DevFormDialog::Notice(0, tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Deleting the device may affect existing services. Continue?")) != 1)
        return;
    std::list<qint64> lst(lstId.begin(), lstId.end());
    const int nRet = DevRunTask([&lst] { return CServiceManager::GetInstance()->DevDelElements(lst); }, this);
    if (nRet != 0)
        DevFormDialog::NoticeCode(nRet);
    else
        m_pModel->ClearChecked();
}

void DevDecoder::on_remoteCfg()
{
    const CDeviceBean* pFirst = m_pModel->FirstChecked();
    if (m_pModel->CheckedIds().size() != 1 || !pFirst) {
        DevFormDialog::Notice(0, tr("Please select a device."));
        return;
    }
    DevFormDialog::OpenRemoteConfig(pFirst->lDevId);
}

void DevDecoder::show_ViewContextMenu(QPoint /*pt*/)
{
    const int nRow = m_pView->currentIndex().row();
    if (nRow < 0 || nRow >= m_lstDevices.size())
        return;
    QMenu oMenu;
    if (m_lstDevices.at(nRow).nLoginState == 1)
        oMenu.addAction(m_pCfgAction);
    if (!oMenu.actions().isEmpty())
        oMenu.exec(QCursor::pos());
}

void DevDecoder::onFilter(QString strKey)
{
    m_pModel->Filter(strKey);
}

void DevDecoder::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleCheckAll();
}

void DevDecoder::mouseEnterRecView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}
