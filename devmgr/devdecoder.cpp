#include "devdecoder.h"

#include "framework/user_rights.h"
#include "decode_viewex.h"
#include "decoder_devmodelex.h"
#include "dev_formdlg.h"
#include "dev_opdelegate.h"
#include "dev_task.h"
#include "dev_toolbar.h"
#include "devdecoder_info.h"
#include "discovery/devsearch_tkform.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

DevDecoder::DevDecoder(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    setObjectName(QStringLiteral("DevDecoder"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    DevToolBar oBar(this, QStringLiteral("lblNum"));
    m_pLblNum = oBar.pCount;
    m_pBtnAutoSearch = oBar.AddButton("btnAutoSearch", tr("Auto Search"), QString(), QStringLiteral("search"));
    m_pBtnAdd = oBar.AddButton("btnAdd", tr("Add"), QString(), QStringLiteral("add"), false);
    m_pBtnDel = oBar.AddButton("btnDel", tr("Delete"), QString(), QStringLiteral("del_2"));
    m_pBtnRefresh = oBar.AddButton("btnRefresh", tr("Refresh"), QString(), QStringLiteral("refresh"));
    oBar.pLayout->addStretch(1);
    m_pSearch = new SearchEdit(oBar.pFrame);
    m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
    m_pSearch->setFixedWidth(180);
    oBar.pLayout->addWidget(m_pSearch);
    pMain->addWidget(oBar.pFrame);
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

    m_pSearchDlg = new DevSearchTKForm(this);
    connect(m_pBtnAutoSearch, &QAbstractButton::clicked, this, &DevDecoder::on_btnAutoSearch_clicked);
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
    const bool bRight = UserRights::Holds(SvcOps::kDevManage);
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
    if (DevFormDialog::ReadDevices(DEVICE_TYPE_DECODER, m_lstDevices) != 0) {
        m_pModel->Refresh();
        return;
    }
    m_pModel->Refresh();
    m_pLblNum->setText(tr("Managed Device(%1)").arg(m_lstDevices.size()));
}

void DevDecoder::on_btnRefresh_clicked()
{
    CServiceManager::GetInstance()->DevRefreshDeviceList(DEVICE_TYPE_DECODER);
    emit update_signal();
}

void DevDecoder::on_btnAutoSearch_clicked()
{
    m_pSearchDlg->setModal(true);
    m_pSearchDlg->show();
    m_pSearchDlg->StartSearch(1, 8);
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
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please select a device."));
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
    const QList<qint64> lstId = DevFormDialog::AskForChecked(m_pModel, DevFormDialog::DeleteQuestion());
    if (lstId.isEmpty())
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
        DevFormDialog::Notice(PopMsg::Kind::Failure, tr("Please select a device."));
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
