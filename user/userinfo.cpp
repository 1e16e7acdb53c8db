#include "userinfo.h"

#include "permission_camerapanel.h"
#include "permission_devicepanel.h"
#include "privilege_model.h"
#include "privilege_view.h"
#include "user_notice.h"
#include "usermanage_info.h"

#include "framework/nofocusdelegate.h"
#include "svc/commonutil.h"
#include "trees/tree_node_type.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

CustomEdit* formEdit(const char* name, QWidget* parent)
{
    auto* p = new CustomEdit(parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

// The resource kinds a row of the rights table chooses (0 cameras, 1 devices).
QList<int> kindsOfRow(int nId)
{
    return nId == 500 || nId == 800 ? QList<int>{0, 1} : QList<int>{0};
}

bool isMenu(int nId)
{
    return CCommonUtil::IsMenuPermissionType(nId) != 0;
}

// All ids minus the excluded ones (the list of a level 0 or 1 user names
// what is NOT granted).
std::list<qint64> without(const QList<qint64>& all, const QList<qint64>& excluded)
{
    std::list<qint64> out;
    for (qint64 id : all) {
        if (!excluded.contains(id))
            out.push_back(id);
    }
    return out;
}

} // namespace

QString UserInfo::UserLevelText(int nLevel)
{
    switch (nLevel) {
    case 0:
        return tr("Super Administrator");
    case 1:
        return tr("Administrator");
    case 2:
        return tr("Operator");
    default:
        return QString();
    }
}

QString UserInfo::PermissionText(int nId)
{
    switch (nId) {
    case 100: return tr("Live View");
    case 101: return tr("PTZ Control");
    case 102: return tr("Snapshot");
    case 103: return tr("Local Recording");
    case 200: return tr("Play Local Recordings & Snapshots");
    case 201: return tr("Play Remote Recording");
    case 202: return tr("Download Remote Recording");
    case 300: return tr("Edit E-map");
    case 400: return tr("GH Video Wall");
    case 500: return tr("Two-way Audio");
    case 501: return tr("Broadcast");
    case 600: return tr("Group Management");
    case 601: return tr("Encoding Device Management");
    case 602: return tr("Decoding Device Management");
    case 603: return tr("Storage Device Management");
    case 604: return tr("Stream Media Server Management");
    case 605: return tr("Device Management");
    case 700: return tr("Device Configuration");
    case 701: return tr("Device Time Synchronization");
    case 800: return tr("Alarm Configuration");
    case 801: return tr("Alarm Acknowledgement");
    case 900: return tr("Recording Schedule");
    case 1000: return tr("User Management");
    case 1100: return tr("Client Configuration");
    case 1101: {
        CCustomizedInfo info;
        CServiceManager::GetInstance()->GetSysConfig(13, info);
        return tr("Exit %1").arg(QString::fromStdString(info.strSoftwareName));
    }
    case 1200: return tr("People Counting");
    default: return QString();
    }
}

UserInfo::UserInfo(CUserBean* user, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    resize(725, 563);
    setWindowTitle(tr("User Info"));
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(9, 9, 9, 9);
    pGrid->addItem(new QSpacerItem(40, kTitleHeight, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0, 1, 2);
    auto* pLeft = new QFormLayout;
    pLeft->setObjectName(QStringLiteral("formLayout"));
    m_pLevel = new QComboBox(this);
    m_pLevel->setObjectName(QStringLiteral("cbUserLevel"));
    m_pLevel->setMinimumWidth(95);
    m_pEditUsername = formEdit("editUsername", this);
    pLeft->addRow(tr("User Level"), m_pLevel);
    pLeft->addRow(tr("Username"), m_pEditUsername);
    auto* pRight = new QFormLayout;
    pRight->setObjectName(QStringLiteral("formLayout_2"));
    m_pEditPassword = formEdit("editPassword", this);
    m_pEditConfirm = formEdit("editConfirm", this);
    pRight->addRow(tr("Password"), m_pEditPassword);
    pRight->addRow(tr("Confirm Password"), m_pEditConfirm);
    pGrid->addLayout(pLeft, 1, 0);
    pGrid->addLayout(pRight, 1, 1);
    m_pPrivilege = new PrivilegeView(this);
    m_pPrivilege->setObjectName(QStringLiteral("oPrivilege"));
    m_pPrivilege->setFrameShape(QFrame::NoFrame);
    pGrid->addWidget(m_pPrivilege, 2, 0);
    auto* pConfig = new QFrame(this);
    pConfig->setObjectName(QStringLiteral("oConfig"));
    pConfig->setFocusPolicy(Qt::ClickFocus);
    auto* pConfigLayout = new QVBoxLayout(pConfig);
    pConfigLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* pPanels = new QVBoxLayout;
    pPanels->setObjectName(QStringLiteral("verticalLayout"));
    m_pCamera = new PermissionCameraPanel(pConfig);
    m_pCamera->setObjectName(QStringLiteral("oCamera"));
    m_pDevice = new PermissionDevicePanel(pConfig);
    m_pDevice->setObjectName(QStringLiteral("oDevice"));
    pPanels->addWidget(m_pCamera);
    pPanels->addWidget(m_pDevice);
    pConfigLayout->addLayout(pPanels);
    pGrid->addWidget(pConfig, 2, 1);
    pGrid->setRowStretch(2, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOK);
    pButtons->addWidget(m_pBtnCancel);
    pGrid->addLayout(pButtons, 3, 1);
    QMetaObject::connectSlotsByName(this);

    m_pEditUsername->SetInputLimit(3, 32, 1);
    m_pEditPassword->SetInputLimit(4, 32, 0);
    m_pEditConfirm->SetInputLimit(4, 32, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(m_pBtnOK);
    m_pBtnOK->setObjectName(QStringLiteral("btnPublic"));
    m_pLevel->setView(new QListView(m_pLevel));
    SetTitle(tr("User Info"));

    // The trees again, with check boxes; the tabs hold them by the row.
    m_pCamera->InitTree(true, false, false, false);
    m_pDevice->InitTree(true, false, false, false);
    m_pTabWidget = new QTabWidget(nullptr);
    pPanels->addWidget(m_pTabWidget);
    m_pModel = new PrivilegeModel(m_pPrivilege, &m_lstPrivilege, nullptr);
    m_pPrivilege->setModel(m_pModel);
    m_pPrivilege->setItemDelegate(new NoFocusDelegate(m_pPrivilege));
    m_pPrivilege->setColumnWidth(0, 25);
    m_pPrivilege->setColumnWidth(1, 0);
    m_pPrivilege->setColumnWidth(2, 100);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean self;
    pSvc->SessionQueryUserInfo(self);
    if (user) {
        m_bAdd = false;
        m_pBtnOK->setText(tr("OK"));
        // The whole record: the list's copy lacks level and permissions.
        if (pSvc->UserGetElement(user->lUserId, m_userBean) != 0)
            m_userBean = *user;
        if (self.strUserName == m_userBean.strUserName) {
            m_bSelf = true;
            m_pLevel->setEnabled(false);
            m_pEditUsername->setEnabled(false);
        }
        for (int j = 0; j <= 2; ++j) {
            if (j > self.nUserLevel || (j == self.nUserLevel && m_bSelf))
                m_pLevel->addItem(UserLevelText(j), j);
        }
        m_pLevel->setCurrentIndex(m_pLevel->findData(m_userBean.nUserLevel));
        m_pEditUsername->setText(QString::fromStdString(m_userBean.strUserName));
        InitPrivilege(m_userBean.nUserLevel, false);
    } else {
        m_bAdd = true;
        m_pBtnOK->setText(tr("Add"));
        for (int j = 0; j <= 2; ++j) {
            if (j > self.nUserLevel)
                m_pLevel->addItem(UserLevelText(j), j);
        }
        // A new user is an operator unless the operator level is not offered.
        const int nOperator = m_pLevel->findData(2);
        m_pLevel->setCurrentIndex(nOperator >= 0 ? nOperator : m_pLevel->count() - 1);
        InitPrivilege(m_pLevel->currentData().toInt(), true);
    }
    connect(m_pLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserInfo::OnUserLevelChanged);
    connect(m_pPrivilege, &QAbstractItemView::entered, this, &UserInfo::mouseEnterView);
    connect(m_pPrivilege->horizontalHeader(), &QHeaderView::sectionPressed, this, &UserInfo::onTableViewHeaderClicked);
    connect(m_pPrivilege, &PrivilegeView::switch_row, this, &UserInfo::OnSwitchRow);
    connect(m_pPrivilege, &PrivilegeView::click_check, this, &UserInfo::OnClickCheck);
    connect(m_pCamera, &DevicePanel::sel_changed, this, &UserInfo::OnSelCamera);
    connect(m_pDevice, &DevicePanel::sel_changed, this, &UserInfo::OnSelDevice);
    m_nCurPerm = -1;
    m_pCamera->hide();
    m_pDevice->hide();
    m_pTabWidget->hide();
}

UserInfo::~UserInfo()
{
    delete m_pModel;
    delete m_pTabWidget;
}

void UserInfo::OnUserLevelChanged(int index)
{
    InitPrivilege(m_pLevel->itemData(index).toInt(), true);
}

bool UserInfo::Holds(int nId) const
{
    if (isMenu(nId)) {
        const int n = CCommonUtil::ConvertPermToNormal(nId, 0);
        return std::find(m_userBean.lstMenuPerm.begin(), m_userBean.lstMenuPerm.end(), n)
               != m_userBean.lstMenuPerm.end();
    }
    for (int nKind : kindsOfRow(nId)) {
        const int n = CCommonUtil::ConvertPermToNormal(nId, nKind);
        if (n != -1 && m_userBean.mapResPerm.count(n))
            return true;
    }
    return false;
}

void UserInfo::Grant(int nId)
{
    if (isMenu(nId)) {
        const int n = CCommonUtil::ConvertPermToNormal(nId, 0);
        if (std::find(m_userBean.lstMenuPerm.begin(), m_userBean.lstMenuPerm.end(), n) == m_userBean.lstMenuPerm.end())
            m_userBean.lstMenuPerm.push_back(n);
        return;
    }
    for (int nKind : kindsOfRow(nId)) {
        const int n = CCommonUtil::ConvertPermToNormal(nId, nKind);
        if (n == -1)
            return;
        if (!m_userBean.mapResPerm.count(n)) {
            CUserPermissionParam param;
            param.nPermType = n;
            m_userBean.mapResPerm[n] = param;
        }
    }
}

void UserInfo::MarkRow(int nId)
{
    m_pModel->Mark(nId);
    m_pPrivilege->viewport()->update();
}

void UserInfo::InitPrivilege(int nLevel, bool bReset)
{
    m_bAdmin = nLevel != 2;
    m_lstPrivilege.clear();
    m_pModel->Checked().clear();
    if (!m_bSelf) {
        static const QList<int> adminOnly{300, 605, 900, 1000, 1100};
        for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
            const int nId = PERMISSION_CAPABILITY_SET[i];
            if (m_bAdmin || !adminOnly.contains(nId))
                m_lstPrivilege.append(qMakePair(nId, PermissionText(nId)));
        }
        if (bReset || nLevel == 0) {
            m_userBean.lstMenuPerm.clear();
            m_userBean.mapResPerm.clear();
            if (m_bAdmin) {
                for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i)
                    Grant(PERMISSION_CAPABILITY_SET[i]);
            }
        }
        for (const auto& row : m_lstPrivilege) {
            if (CCommonUtil::ConvertPermToNormal(row.first, 0) != -1 && Holds(row.first))
                m_pModel->Mark(row.first);
        }
    }
    m_pModel->Reset();
}

void UserInfo::ShowResourceTabs(bool bDevice, bool bCamera)
{
    m_pTabWidget->clear();
    m_pCamera->setVisible(bCamera);
    m_pDevice->setVisible(bDevice);
    if (bCamera)
        m_pTabWidget->addTab(m_pCamera, tr("Camera"));
    if (bDevice)
        m_pTabWidget->addTab(m_pDevice, tr("Device"));
    m_pTabWidget->setVisible(bCamera || bDevice);
}

bool UserInfo::LoadKind(int nId, int nKind)
{
    const int n = CCommonUtil::ConvertPermToNormal(nId, nKind);
    if (n == -1)
        return false;
    DevicePanel* pPanel = nKind == 0 ? static_cast<DevicePanel*>(m_pCamera) : m_pDevice;
    const int nType = nKind == 0 ? TREE_NODE_CAMERA : TREE_NODE_DEVICE;
    QList<qint64> ids;
    const auto it = m_userBean.mapResPerm.find(n);
    if (it != m_userBean.mapResPerm.end()) {
        const QList<qint64> listed(it->second.lstResId.begin(), it->second.lstResId.end());
        if (m_bAdmin) {
            QList<qint64> all;
            if (nKind == 0)
                m_pCamera->GetAllChnIds(all);
            else
                m_pDevice->GetAllDevIds(all);
            const std::list<qint64> granted = without(all, listed);
            ids = QList<qint64>(granted.begin(), granted.end());
        } else {
            ids = listed;
        }
    }
    m_bLoading = true;
    pPanel->SetCheckedIds(ids, nType);
    m_bLoading = false;
    return true;
}

void UserInfo::OnSwitchRow(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_lstPrivilege.size())
        return;
    const int nId = m_lstPrivilege.at(index.row()).first;
    m_nCurPerm = nId;
    static const QList<int> noResources{300, 400, 605, 801, 1000, 1100, 1101, 1200};
    if (nId == 700 || nId == 701) {
        ShowResourceTabs(true, false);
        LoadKind(nId, 1);
    } else if (noResources.contains(nId)) {
        ShowResourceTabs(false, false);
    } else if (nId == 500 || nId == 800) {
        if (m_pTabWidget->count() != 2)
            ShowResourceTabs(true, true);
        if (LoadKind(nId, 1))
            LoadKind(nId, 0);
    } else {
        ShowResourceTabs(false, true);
        LoadKind(nId, 0);
    }
}

void UserInfo::OnClickCheck(QModelIndex index)
{
    if (!index.isValid() || index.row() >= m_lstPrivilege.size())
        return;
    const int nId = m_lstPrivilege.at(index.row()).first;
    const bool bChecked = m_pModel->Checked().contains(nId);
    if (isMenu(nId)) {
        const int n = CCommonUtil::ConvertPermToNormal(nId, 0);
        if (bChecked)
            Grant(nId);
        else
            m_userBean.lstMenuPerm.remove(n);
    } else if (bChecked) {
        Grant(nId);
    } else {
        for (int nKind : kindsOfRow(nId)) {
            const int n = CCommonUtil::ConvertPermToNormal(nId, nKind);
            if (n == -1)
                break;
            m_userBean.mapResPerm.erase(n);
        }
    }
    OnSwitchRow(index);
}

void UserInfo::StoreKind(int nKind)
{
    if (m_bLoading)
        return;
    const int n = CCommonUtil::ConvertPermToNormal(m_nCurPerm, nKind);
    if (n == -1)
        return;
    QList<qint64> checked, all;
    if (nKind == 0) {
        m_pCamera->GetCheckedChnIds(checked, false, false);
        m_pCamera->GetAllChnIds(all);
    } else {
        m_pDevice->GetCheckedDevIds(checked, false);
        m_pDevice->GetAllDevIds(all);
    }
    const std::list<qint64> ids =
        m_bAdmin ? without(all, checked) : std::list<qint64>(checked.begin(), checked.end());
    auto it = m_userBean.mapResPerm.find(n);
    if (it == m_userBean.mapResPerm.end()) {
        CUserPermissionParam param;
        param.nPermType = n;
        param.lstResId = ids;
        m_userBean.mapResPerm[n] = param;
        MarkRow(m_nCurPerm);
    } else {
        it->second.lstResId = ids;
    }
    // An administrator's two-part right: the other part excludes every
    // resource until some are chosen.
    if (m_bAdmin && (m_nCurPerm == 500 || m_nCurPerm == 800)) {
        const int nOther = 1 - nKind;
        QList<qint64> otherChecked, otherAll;
        if (nOther == 0) {
            m_pCamera->GetCheckedChnIds(otherChecked, false, false);
            m_pCamera->GetAllChnIds(otherAll);
        } else {
            m_pDevice->GetCheckedDevIds(otherChecked, false);
            m_pDevice->GetAllDevIds(otherAll);
        }
        const int nOtherNormal = CCommonUtil::ConvertPermToNormal(m_nCurPerm, nOther);
        if (otherChecked.isEmpty() && nOtherNormal != -1 && !m_userBean.mapResPerm.count(nOtherNormal)) {
            CUserPermissionParam param;
            param.nPermType = nOtherNormal;
            param.lstResId = std::list<qint64>(otherAll.begin(), otherAll.end());
            m_userBean.mapResPerm[nOtherNormal] = param;
        }
    }
}

void UserInfo::OnSelCamera()
{
    StoreKind(0);
}

void UserInfo::OnSelDevice()
{
    StoreKind(1);
}

void UserInfo::onTableViewHeaderClicked(int column)
{
    if (m_bSelf || column != 0)
        return;
    m_pModel->ToggleAllChecked();
    if (m_pModel->AllChecked()) {
        for (const auto& row : m_lstPrivilege)
            Grant(row.first);
    } else {
        m_userBean.lstMenuPerm.clear();
        m_userBean.mapResPerm.clear();
    }
    ShowResourceTabs(false, false);
}

void UserInfo::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void UserInfo::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    if (m_pEditUsername->text().isEmpty()) {
        UserNotice::Info(tr("Please enter a username."));
        return;
    }
    if (m_pEditPassword->text() != m_pEditConfirm->text()) {
        UserNotice::Info(tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // An empty box keeps a stored password; a new administrator needs one.
    if (m_bAdmin && m_bAdd && m_pEditPassword->text().isEmpty()) {
        UserNotice::Info(tr("The admin password must be set."));
        return;
    }
    if (m_pLevel->currentIndex() >= 0)
        m_userBean.nUserLevel = m_pLevel->currentData().toInt();
    m_userBean.strUserName = m_pEditUsername->text().toStdString();
    m_userBean.strPassword = m_pEditPassword->text().isEmpty()
                                 ? std::string(USER_PASSWORD_PLACEHOLDER)
                                 : CUserManageInfo::PasswordForm(m_pEditPassword->text());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? pSvc->UserAddElement(m_userBean) : pSvc->UserModifyElement(m_userBean);
    if (rc != 0) {
        UserNotice::Error(rc);
        return;
    }
    accept();
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}
