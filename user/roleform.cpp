#include "roleform.h"

#include "role_model.h"
#include "role_tabledelegate.h"
#include "role_tableview.h"
#include "roleinfo.h"
#include "user_notice.h"

#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshDelayMs = 500;

CustomIconBtn* roleToolButton(const char* name, const QString& text, const QString& icon, QWidget* parent)
{
    auto* p = new CustomIconBtn(parent);
    p->setObjectName(QLatin1String(name));
    p->setText(text);
    p->setMinimumHeight(30);
    p->setIconSize(QSize(24, 24));
    p->SetIconFiles(icon, QString(), QString());
    return p;
}

} // namespace

CRoleForm::CRoleForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CRoleForm"));
    resize(675, 459);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    m_pBtnAdd = roleToolButton("btnAdd", tr("Add"), QStringLiteral(":/pic/button/add_normal.png"), this);
    m_pBtnDel = roleToolButton("btnDel", tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"), this);
    m_pSearch = new SearchEdit(this);
    m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
    m_pSearch->setFixedWidth(180);
    pRow->addWidget(m_pBtnAdd);
    pRow->addWidget(m_pBtnDel);
    pRow->addStretch();
    pRow->addWidget(m_pSearch);
    pLayout->addLayout(pRow);
    m_pTableView = new RoleTableView(this);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    m_pTableView->horizontalHeader()->setStretchLastSection(true);
    pLayout->addWidget(m_pTableView);
    QMetaObject::connectSlotsByName(this);

    m_pRoleModel = new RoleModel(m_pTableView, &m_lstRole, this);
    m_pTableView->setModel(m_pRoleModel);
    m_pTableView->setItemDelegate(new RoleTableDelegate(m_pTableView));
    m_pTableView->setColumnWidth(0, 25);
    m_pTableView->setColumnWidth(1, 300);
    m_pTableView->setColumnWidth(2, 300);

    connect(m_pTableView, &QAbstractItemView::entered, this, &CRoleForm::mouseEnterView);
    connect(m_pTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &CRoleForm::onTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &CRoleForm::onFilter);
    connect(m_pTableView, &RoleTableView::sigRoleEdit, this, &CRoleForm::on_sigRoleEdit);
    connect(m_pTableView, &RoleTableView::sigRoleDel, this, &CRoleForm::on_sigRoleDel);
    connect(this, &CRoleForm::refresh_all, this, &CRoleForm::OnRePortRefresh, Qt::QueuedConnection);

    LoadRoleList();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_USER);
}

CRoleForm::~CRoleForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_USER);
    delete m_pTableView->itemDelegate();
}

void CRoleForm::InitPage()
{
    emit refresh_all();
}

void CRoleForm::Update(CEventBean* pEvent)
{
    if (!pEvent || pEvent->nType != 117)
        return;
    emit refresh_all();
    CServiceManager::ReportEventW(CEventBean(118, 0, 0, -1), EVENT_GROUP_USER);
}

void CRoleForm::LoadRoleList()
{
    const int nScroll = m_pTableView->verticalScrollBar()->value();
    m_lstRole.clear();
    std::list<CRoleBean> roles;
    const int rc = CServiceManager::GetInstance()->getRoleList(roles);
    if (rc != 0) {
        m_pRoleModel->Refresh();
        UserNotice::Error(rc);
        return;
    }
    for (const CRoleBean& r : roles)
        m_lstRole.append(r);
    m_pRoleModel->Refresh();
    m_pTableView->verticalScrollBar()->setValue(nScroll);
}

void CRoleForm::OnRePortRefresh()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &CRoleForm::OnRefresh);
}

void CRoleForm::OnRefresh()
{
    if (!m_bRefreshPending)
        return;
    LoadRoleList();
    m_bRefreshPending = false;
}

void CRoleForm::mouseEnterView(QModelIndex index)
{
    m_pRoleModel->SetHoverRow(index.row());
}

void CRoleForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pRoleModel->ToggleAllChecked();
}

void CRoleForm::onFilter(QString str)
{
    m_pRoleModel->Filter(str);
}

void CRoleForm::on_btnAdd_clicked()
{
    CRoleInfo dlg(this);
    dlg.exec();
}

void CRoleForm::on_tableView_doubleClicked(QModelIndex)
{
    on_sigRoleEdit();
}

void CRoleForm::on_sigRoleEdit()
{
    if (m_pRoleModel->CheckedIds().size() != 1) {
        UserNotice::Refuse(tr("Please select one role."));
        return;
    }
    CRoleBean role;
    if (const int rc = CServiceManager::GetInstance()->getRoleBeanByID(m_pRoleModel->CheckedIds().first(), role)) {
        UserNotice::Error(rc);
        return;
    }
    CRoleInfo dlg(this);
    dlg.SetRoleBean(role);
    dlg.exec();
}

std::list<qint64> CRoleForm::ListedCheckedIds() const
{
    std::list<qint64> ids;
    for (qint64 id : m_pRoleModel->CheckedIds()) {
        for (const CRoleBean& r : m_lstRole) {
            if (r.nRoleId == id) {
                ids.push_back(id);
                break;
            }
        }
    }
    return ids;
}

void CRoleForm::DeleteRoles(std::list<qint64> ids)
{
    if (ids.empty()) {
        UserNotice::Refuse(tr("Please select one or more roles."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Deleting the role may affect existing services. Continue?"))
        != 1)
        return;
    for (qint64 id : ids) {
        if (RoleTableView::IsDefaultRole(id)) {
            UserNotice::Refuse(tr("The default role cannot be deleted."));
            return;
        }
    }
    if (const int rc = CServiceManager::GetInstance()->delRoleElement(ids)) {
        UserNotice::Error(rc);
        return;
    }
    m_pRoleModel->CheckedIds().clear();
}

void CRoleForm::on_btnDel_clicked()
{
    DeleteRoles(ListedCheckedIds());
}

void CRoleForm::on_sigRoleDel()
{
    // As the button: vanished ids are dropped and default roles refused.
    DeleteRoles(ListedCheckedIds());
}
