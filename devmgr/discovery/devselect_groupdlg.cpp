#include "devselect_groupdlg.h"

#include "devmgr/dev_okcancel.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/panels/groupinfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr qint64 kDefaultGroup = 1;
constexpr int kNameExists = 2033;
} // namespace

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevSelectGroupDlg"));
    resize(330, 427);
    setWindowTitle(tr("Select Group"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setContentsMargins(9, 2, 9, 9);
    pMain->addSpacing(30);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFixedHeight(28);
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pBar = new QHBoxLayout(pFrame);
    pBar->setContentsMargins(2, 2, 2, 2);
    pBar->addWidget(new QLabel(tr("Group"), pFrame));
    m_pBtnAdd = new QPushButton(pFrame);
    m_pBtnAdd->setObjectName(QStringLiteral("addBtn"));
    m_pBtnAdd->setFlat(true);
    m_pBtnAdd->setFixedSize(20, 20);
    m_pBtnAdd->setIconSize(QSize(24, 24));
    m_pBtnAdd->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    m_pBtnAdd->setToolTip(tr("Add"));
    pBar->addWidget(m_pBtnAdd);
    pMain->addWidget(pFrame);
    m_pFilter = new SearchEdit(this);
    m_pFilter->setObjectName(QStringLiteral("oGroupFilter"));
    m_pFilter->setMinimumHeight(25);
    pMain->addWidget(m_pFilter);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oGroupTree"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pMain->addWidget(m_pTree);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    for (QPushButton* pBtn : {m_pBtnOk, m_pBtnCancel})
        pBtn->setMinimumWidth(60);
    DevOkCancel::AddRow(pMain, m_pBtnOk, m_pBtnCancel);

    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, false, this);
    m_pTree->setItemDelegate(m_pDelegate);
    LoadGroups();
    m_lSelGroupId = kDefaultGroup;
    connect(m_pFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
    connect(m_pBtnOk, &QPushButton::clicked, this, &DevSelectGroupDlg::on_okBtn_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &DevSelectGroupDlg::on_cancleBtn_clicked);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &DevSelectGroupDlg::on_addBtn_clicked);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void DevSelectGroupDlg::LoadGroups()
{
    m_pModel->ClearItems(false);
    std::list<CGroupBean> lstGroup;
    if (CServiceManager::GetInstance()->GroupQueryElement(lstGroup, 1) != 0)
        return;
    for (const CGroupBean& group : lstGroup) {
        TreeItem oItem;
        CTreeItemBean oBean;
        oBean.varId = group.lGroupId;
        oBean.strText = group.lGroupId == kDefaultGroup ? tr("Default Group") : QString::fromStdString(group.strName);
        oItem.SetBean(oBean);
        oItem.SetIcon(QStringLiteral(":/pic/widget/folder_expand.png"));
        m_pModel->AppendItem(&oItem, nullptr);
    }
    m_pModel->ResetAndExpand();
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    TreeItem* pItem = m_pTree->GetCurrentItem();
    if (!pItem) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a group.")));
        return;
    }
    m_lSelGroupId = pItem->GetBean().varId.toLongLong();
    accept();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    reject();
}

QString DevSelectGroupDlg::AskGroupName()
{
    GroupInfo oDlg(this);
    return oDlg.exec() == QDialog::Accepted ? oDlg.GetName() : QString();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    const QString strName = AskGroupName();
    if (strName.isEmpty())
        return;
    if (strName.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(kNameExists)));
        return;
    }
    CGroupBean oGroup;
    oGroup.strName = strName.toStdString();
    const int nRet = CServiceManager::GetInstance()->GroupAddElement(oGroup);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    LoadGroups();
}

void DevSelectGroupDlg::onFilterGroup(QString str)
{
    m_pModel->FilterItems(str);
}
