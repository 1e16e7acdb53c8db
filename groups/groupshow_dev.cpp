#include "groupshow_dev.h"

#include "framework/notice_failure.h"

#include "group_org_ops.h"
#include "group_devmodelex.h"
#include "group_tk_import.h"

#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/panels/groupinfo.h"
#include "widgets/buttons/customiconbtn.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

GroupShowDev::GroupShowDev(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupShowDev"));
    resize(640, 412);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    pOuter->addWidget(pFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTool = new QFrame(pFrame);
    pTool->setObjectName(QStringLiteral("ToolPanel"));
    auto* pToolLayout = new QHBoxLayout(pTool);
    pToolLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pToolLayout->setSpacing(6);
    pToolLayout->setContentsMargins(20, 0, 0, 0);
    auto makeButton = [pTool, pToolLayout](const QString& strName, const QString& strText, const QString& strIcon) {
        auto* pBtn = new CustomIconBtn(pTool);
        pBtn->setObjectName(strName);
        pBtn->setText(strText);
        pBtn->setMinimumSize(0, 30);
        pBtn->setMaximumSize(16777215, 30);
        pBtn->setIconSize(QSize(24, 24));
        pBtn->SetIconFiles(strIcon, QString(), QString());
        pToolLayout->addWidget(pBtn);
        return pBtn;
    };
    m_pBtnAdd = makeButton(QStringLiteral("oGroupAddBtn"), tr("Import Camera"), QStringLiteral(":/pic/button/add_normal.png"));
    m_pBtnModify = makeButton(QStringLiteral("oGroupModifyBtn"), tr("Edit"), QStringLiteral(":/pic/button/edit_normal.png"));
    m_pBtnDel = makeButton(QStringLiteral("oGroupDelBtn"), tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"));
    m_pBtnConfig = makeButton(QStringLiteral("oGroupConfigBtn"), tr("Configuration"), QStringLiteral(":/pic/button/config.png"));
    pToolLayout->addStretch(1);
    m_pSearch = new SearchEdit(pTool);
    m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
    m_pSearch->setMinimumSize(200, 0);
    pToolLayout->addWidget(m_pSearch);
    pFrameLayout->addWidget(pTool);
    m_pView = new TableViewEx(pFrame);
    m_pView->setObjectName(QStringLiteral("oGroupTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pFrameLayout->addWidget(m_pView, 1);

    connect(m_pBtnAdd, &QPushButton::clicked, this, &GroupShowDev::on_oGroupAddBtn_clicked);
    connect(m_pBtnModify, &QPushButton::clicked, this, &GroupShowDev::on_oGroupModifyBtn_clicked);
    connect(m_pBtnDel, &QPushButton::clicked, this, &GroupShowDev::on_oGroupDelBtn_clicked);
    connect(m_pBtnConfig, &QPushButton::clicked, this, &GroupShowDev::on_oGroupConfigBtn_clicked);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &GroupShowDev::on_oGroupTableView_doubleClicked);

    InitMenu();
    m_pModel = new GroupDevModelEx(m_pView, &m_lstChannel, this);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new NoFocusDelegate(m_pView));
    m_lOrgId = 1;
    showCamera(1);
    const int arrWidth[] = {20, 220, 180, 200};
    for (int i = 0; i < 4; ++i)
        m_pView->setColumnWidth(i, arrWidth[i]);
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &GroupShowDev::OnRefreshAllCamera, Qt::QueuedConnection);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &GroupShowDev::onGroupTableViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::entered, this, &GroupShowDev::mouseEnterGroupDevView);
    connect(m_pSearch, &SearchEdit::input_changed, this, &GroupShowDev::onFilter);
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &GroupShowDev::report_event, this, &GroupShowDev::OnEventReport, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

GroupShowDev::~GroupShowDev()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void GroupShowDev::InitMenu()
{
    m_pActConfig = new QAction(tr("Configuration"), this);
    connect(m_pActConfig, &QAction::triggered, this, &GroupShowDev::on_remoteCfg);
    m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pView, &QWidget::customContextMenuRequested, this, &GroupShowDev::showGroupViewContextMenu);
}

void GroupShowDev::Update(CEventBean* pEvent)
{
    if (pEvent)
        emit report_event(*pEvent); // by value: a notice queued for a closed page is freed
}

void GroupShowDev::OnEventReport(const CEventBean& oEvent)
{
    if (oEvent.nType == EVENT_CHANNELS_CHANGED)
        m_pRefreshTimer->start(kRefreshDelayMs);
}

void GroupShowDev::OnRefreshAllCamera()
{
    showCamera(m_lOrgId);
}

void GroupShowDev::GetLogicOrgChannels(ORG_ID lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    for (int nType = 0; nType <= 10; ++nType) {
        std::list<CChannelBean> lstPart;
        const int nRet = CServiceManager::GetInstance()->OrgGetLogicChnList(lOrgId, tagChannelType(nType), 0, lstPart);
        // A group deleted meanwhile shows nothing, quietly.
        if (NoticeFailure::ObjectGone(nRet)) {
            lstChn.clear();
            return;
        }
        if (nRet != 0) {
            GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
            continue;
        }
        lstChn.splice(lstChn.end(), lstPart);
    }
}

void GroupShowDev::showCamera(ORG_ID lOrgId)
{
    m_lOrgId = lOrgId;
    m_lstChannel.clear();
    m_pModel->m_lstCheckedId.clear();
    std::list<CChannelBean> lstChn;
    GetLogicOrgChannels(lOrgId, lstChn);
    for (CChannelBean& oChn : lstChn)
        m_lstChannel.append(std::move(oChn));
    m_pModel->Refresh();
    ++m_nLoads;
}

void GroupShowDev::onGroupTableViewHeaderClicked(int nSection)
{
    if (nSection == 0)
        m_pModel->ToggleCheckAll();
}

void GroupShowDev::mouseEnterGroupDevView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void GroupShowDev::onFilter(QString str)
{
    m_pModel->Filter(str);
}

void GroupShowDev::on_oGroupModifyBtn_clicked()
{
    if (m_pModel->m_lstCheckedId.size() != 1) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, tr("Please select a record."));
        return;
    }
    const qint64 lChnId = m_pModel->m_lstCheckedId.first();
    GroupInfo oDlg(this);
    oDlg.setWindowTitle(tr("Channel Info"));
    for (const CChannelBean& oChn : qAsConst(m_lstChannel)) {
        if (oChn.lChnId == lChnId) {
            oDlg.SetName(QString::fromStdString(oChn.strName));
            break;
        }
    }
    if (oDlg.exec() != QDialog::Accepted)
        return;
    // The whole stored record with the new name: the service replaces
    // everything the channel keeps with what it is sent.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    int nRet = pSvc->GetChnInfo(lChnId, oChn);
    if (nRet == 0) {
        oChn.strName = oDlg.GetName().trimmed().toStdString();
        nRet = pSvc->ModifyChnInfo(oChn);
    }
    if (nRet != 0)
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, GroupOrgOps::ErrText(nRet));
}

void GroupShowDev::on_oGroupTableView_doubleClicked(QModelIndex index)
{
    Q_UNUSED(index);
    if (m_pBtnModify->isEnabled())
        on_oGroupModifyBtn_clicked();
}

void GroupShowDev::on_oGroupDelBtn_clicked()
{
    if (m_pModel->m_lstCheckedId.isEmpty()) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, tr("Please select one or more devices."));
        return;
    }
    // Taken before the question: a reload may empty the list meanwhile.
    const QSet<qint64> setIds(m_pModel->m_lstCheckedId.begin(), m_pModel->m_lstCheckedId.end());
    const ORG_ID lOrgId = m_lOrgId;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Deleting a device may affect existing services. Continue?"))
        != 1)
        return;
    const int nRet = CServiceManager::GetInstance()->AvDelChnsByOrg(lOrgId, setIds);
    GroupOrgOps::ShowNotice(PopMsg::Kind::Info, nRet == 0 ? tr("Deleted successfully.") : tr("Failed to delete."));
}

void GroupShowDev::on_oGroupAddBtn_clicked()
{
    GroupTkImport oDlg(this, GroupTkImport::kOrgTypeChannel);
    oDlg.exec();
}

void GroupShowDev::showGroupViewContextMenu()
{
    const int nRow = m_pView->currentIndex().row();
    if (nRow < 0 || nRow >= m_lstChannel.size())
        return;
    QMenu oMenu;
    if (m_lstChannel.at(nRow).nStatus == 1)
        oMenu.addAction(m_pActConfig);
    oMenu.exec(QCursor::pos());
}

void GroupShowDev::on_oGroupConfigBtn_clicked()
{
    on_remoteCfg();
}

void GroupShowDev::on_remoteCfg()
{
    if (m_pModel->m_lstCheckedId.size() != 1) {
        GroupOrgOps::ShowNotice(PopMsg::Kind::Failure, tr("Please select a record."));
        return;
    }
    emit config_channel(m_pModel->m_lstCheckedId.first());
}
