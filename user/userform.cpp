#include "userform.h"

#include "user_model.h"
#include "user_notice.h"
#include "user_tabledelegate.h"
#include "user_tableview.h"
#include "userinfo.h"
#include "usermanage_info.h"

#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

constexpr qint64 kDefaultUsers = 3;

CustomIconBtn* toolButton(const char* name, const QString& text, const QString& icon, QWidget* parent)
{
    auto* p = new CustomIconBtn(parent);
    p->setObjectName(QLatin1String(name));
    p->setText(text);
    p->setMaximumHeight(31);
    p->setIconSize(QSize(24, 24));
    p->SetIconFiles(icon, QString(), QString());
    return p;
}

} // namespace

UserForm::UserForm(QWidget* parent) : PageForm(parent)
{
    resize(654, 469);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(4);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("verticalFrame"));
    pLayout->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(0);
    pInner->setContentsMargins(10, 0, 10, 0);
    auto* pTools = new QFrame(pFrame);
    pTools->setObjectName(QStringLiteral("userF"));
    auto* pRow = new QHBoxLayout(pTools);
    pRow->setSpacing(6);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pBtnAdd = toolButton("btnAdd", tr("Add"), QStringLiteral(":/pic/button/add_normal.png"), pTools);
    m_pBtnEdit = toolButton("btnEdit", tr("Edit"), QStringLiteral(":/pic/button/edit_normal.png"), pTools);
    m_pBtnDel = toolButton("btnDel", tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"), pTools);
    m_pSearch = new SearchEdit(pTools);
    m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
    m_pSearch->setFixedWidth(180);
    pRow->addWidget(m_pBtnAdd);
    pRow->addWidget(m_pBtnEdit);
    pRow->addWidget(m_pBtnDel);
    pRow->addStretch();
    pRow->addWidget(m_pSearch);
    pInner->addWidget(pTools);
    m_pTableView = new UserTableView(pFrame);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    m_pTableView->setFrameShape(QFrame::NoFrame);
    m_pTableView->horizontalHeader()->setStretchLastSection(true);
    pInner->addWidget(m_pTableView);
    QMetaObject::connectSlotsByName(this);

    m_pBtnEdit->hide();
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    pTools->setObjectName(QStringLiteral("ToolPanel"));

    m_pUserModel = new UserModel(m_pTableView, &m_lstUser, this);
    m_pTableView->setModel(m_pUserModel);
    m_pTableView->setItemDelegate(new UserTableDelegate(m_pTableView));
    m_pTableView->setColumnWidth(0, 25);
    m_pTableView->setColumnWidth(1, 300);
    m_pTableView->setColumnWidth(2, 300);

    connect(m_pTableView, &QAbstractItemView::entered, this, &UserForm::mouseEnterView);
    connect(m_pTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserForm::onTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &UserForm::onFilter);
    connect(m_pTableView, &UserTableView::sigUserEdit, this, &UserForm::on_sigUserEdit);
    connect(m_pTableView, &UserTableView::sigUserPasswordReset, this, &UserForm::on_sigPasswordReset);
    connect(m_pTableView, &UserTableView::sigUserDel, this, &UserForm::on_sigUserDel);
    connect(this, &UserForm::refreshInfo, this, &UserForm::RefreshUserList, Qt::QueuedConnection);

    RefreshUserList();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_USER);
}

UserForm::~UserForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_USER);
    delete m_pTableView->itemDelegate();
}

void UserForm::InitPage()
{
    RefreshUserList();
}

void UserForm::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == 118)
        emit refreshInfo();
}

void UserForm::RefreshUserList()
{
    m_lstUser.clear();
    m_pUserModel->CheckedIds().clear();
    std::list<CUserBean> users;
    const int rc = CServiceManager::GetInstance()->UserGetList(users);
    if (rc == 0) {
        for (const CUserBean& u : users)
            m_lstUser.append(u);
    }
    m_pUserModel->Refresh();
    if (rc != 0)
        UserNotice::Error(rc);
}

void UserForm::mouseEnterView(QModelIndex index)
{
    m_pUserModel->SetHoverRow(index.row());
}

void UserForm::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pUserModel->ToggleAllChecked();
}

void UserForm::onFilter(QString str)
{
    m_pUserModel->Filter(str);
}

void UserForm::on_btnAdd_clicked()
{
    RefreshUserList();
    CUserManageInfo dlg(nullptr, CUserManageInfo::ModeAdd, this);
    dlg.exec();
}

bool UserForm::OneCheckedUser(CUserBean& out)
{
    const QList<qint64>& ids = m_pUserModel->CheckedIds();
    if (ids.size() != 1) {
        UserNotice::Refuse(tr("Please select one user."));
        return false;
    }
    for (const CUserBean& u : m_lstUser) {
        if (u.lUserId == ids.first()) {
            out = u;
            return true;
        }
    }
    return false;
}

void UserForm::on_sigUserEdit()
{
    CUserBean user;
    if (!OneCheckedUser(user))
        return;
    CUserManageInfo dlg(&user, CUserManageInfo::ModeEdit, this);
    dlg.exec();
}

void UserForm::on_sigPasswordReset()
{
    CUserBean user;
    if (!OneCheckedUser(user))
        return;
    // A locked user is unlocked first; the list follows the notice.
    if (UserModel::IsLocked(user)) {
        const QString strName = QString::fromStdString(user.strUserName);
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("User %1 is locked. Unlock the user?").arg(strName)) != 1)
            return;
        if (const int rc = CServiceManager::GetInstance()->UserUnlock(user.lUserId))
            UserNotice::Error(rc);
        return;
    }
    CUserManageInfo dlg(&user, CUserManageInfo::ModeReset, this);
    dlg.exec();
}

void UserForm::on_btnEdit_clicked()
{
    CUserBean user;
    if (!OneCheckedUser(user))
        return;
    UserInfo dlg(&user, this);
    dlg.exec();
}

void UserForm::on_btnDel_clicked()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean self;
    pSvc->SessionQueryUserInfo(self);
    if (m_pUserModel->CheckedIds().isEmpty()) {
        UserNotice::Refuse(tr("Please select one or more users."));
        return;
    }
    // The users confirmed, whatever a reload of the list meanwhile does.
    const QList<qint64> lstChecked = m_pUserModel->CheckedIds();
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    std::list<qint64> ids;
    bool bRemoved = false;
    for (qint64 id : lstChecked) {
        CUserBean user;
        pSvc->UserGetElement(id, user);
        if (user.strUserName == self.strUserName || id == self.lUserId || id <= kDefaultUsers) {
            bRemoved = true;
            continue;
        }
        ids.push_back(id);
    }
    if (bRemoved)
        UserNotice::Refuse(tr("The current user and default user cannot be deleted."));
    if (ids.empty())
        return;
    if (const int rc = pSvc->UserDelElements(ids))
        UserNotice::Error(rc);
}

void UserForm::on_sigUserDel()
{
    if (m_pUserModel->CheckedIds().size() != 1) {
        UserNotice::Refuse(tr("Please select one user."));
        return;
    }
    // The user confirmed: a reload of the list while the question is open
    // clears the checks.
    const qint64 lId = m_pUserModel->CheckedIds().first();
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    CUserBean self;
    CServiceManager::GetInstance()->SessionQueryUserInfo(self);
    if (lId == self.lUserId) {
        UserNotice::Refuse(tr("users cannot delete themselves."));
        return;
    }
    if (lId <= kDefaultUsers) {
        UserNotice::Refuse(tr("The current user and default user cannot be deleted."));
        return;
    }
    std::list<qint64> ids{lId};
    if (const int rc = CServiceManager::GetInstance()->UserDelElements(ids))
        UserNotice::Error(rc);
}
