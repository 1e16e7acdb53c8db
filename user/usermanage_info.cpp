#include "usermanage_info.h"

#include "user_notice.h"

#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPwdMin = 9;
constexpr int kPwdMax = 32;
enum Row { RowName, RowRole, RowOld, RowPassword, RowGrade, RowConfirm };

const char* const kBarStyle[3] = {
    "width:72px;\nheight:11px;\nbackground:rgba(235,55,3,1);\nborder-width:0;\nborder-style:outset;",
    "width:72px;\nheight:11px;\nbackground:rgba(247,128,26,1);\nborder-width:0;\nborder-style:outset;",
    "width:72px;\nheight:11px;\nbackground:rgba(53,195,15,1);\nborder-width:0;\nborder-style:outset;"};
const char kLevelStyle[] = "width:11px;\nheight:12px;\nfont-size:12px;\nfont-family:SimSun;\n"
                           "color:rgba(102,102,102,1);\nline-height:0px;";

QLabel* gridLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* p = new QLabel(text, parent);
    p->setObjectName(QLatin1String(name));
    p->setMinimumHeight(30);
    return p;
}

// A password edit with its show button in a styled frame.
QFrame* passwordFrame(const char* frameName, CustomEdit*& pEdit, const char* editName, QPushButton*& pBtn,
                      const char* btnName, QWidget* parent)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QLatin1String(frameName));
    pFrame->setFrameShape(QFrame::StyledPanel);
    pFrame->setFrameShadow(QFrame::Raised);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(11, 11, 11, 11);
    pEdit = new CustomEdit(pFrame);
    pEdit->setObjectName(QLatin1String(editName));
    pEdit->setMinimumHeight(24);
    pBtn = new QPushButton(pFrame);
    pBtn->setObjectName(QLatin1String(btnName));
    pBtn->setFixedSize(24, 24);
    pRow->addWidget(pEdit);
    pRow->addWidget(pBtn);
    return pFrame;
}

} // namespace

CUserManageInfo::CUserManageInfo(CUserBean* user, int mode, QWidget* parent) : DialogEx(parent), m_nMode(mode)
{
    BuildForm();
    // Tool and frameless only: bypassing the window manager would take the
    // keyboard away from the dialog on X11.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetCanMaximize(false);
    SetTitle(tr("User Information"));

    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOK->setObjectName(QStringLiteral("btnPublic"));
    m_pGradeFrame->setObjectName(QStringLiteral("PasswordStrenthFrame"));
    for (CustomEdit* p : {m_pEditOldPassword, m_pEditPassword, m_pEditConfirm}) {
        p->setObjectName(QStringLiteral("ModifyPasswd"));
        p->parentWidget()->setObjectName(QStringLiteral("frame_Modify_Pwd"));
    }
    for (QPushButton* p : {m_pBtnShowOldPwd, m_pBtnShowPwd, m_pBtnShowConfirmPwd})
        p->setObjectName(QStringLiteral("ShowPassword"));

    m_pEditUsername->SetInputLimit(3, 32, 1);
    m_pEditUsername->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_pEditPassword->SetInputLimit(7, kPwdMax, kPwdMin);
    m_pEditConfirm->SetInputLimit(7, kPwdMax, kPwdMin);
    connect(m_pEditPassword, &CustomEdit::sigEditEnd, this, &CUserManageInfo::on_editPassword_editingFinished);

    std::list<CRoleBean> roles;
    m_pComRole->setView(new QListView(m_pComRole));
    m_pComRole->clear();
    // The roles are read where a role is chosen: a password change is every
    // user's, the role list the user manager's.
    const int rc = m_nMode == ModeAdd || m_nMode == ModeEdit ? CServiceManager::GetInstance()->getRoleList(roles) : 0;
    if (rc != 0)
        UserNotice::Error(rc);
    for (const CRoleBean& r : roles) {
        if (r.nRoleId != 1)
            m_pComRole->addItem(r.strRoleName, r.nRoleId);
    }
    if (user && !user->strRoleName.empty()) {
        const int nIndex = m_pComRole->findText(QString::fromStdString(user->strRoleName));
        if (nIndex >= 0)
            m_pComRole->setCurrentIndex(nIndex);
    }

    if (m_nMode != ModeAdd && user)
        m_userBean = *user;
    if (m_nMode == ModeAdd)
        m_userBean.nUserLevel = 2;   // a new user is an operator
    const bool bAdd = m_nMode == ModeAdd, bEdit = m_nMode == ModeEdit, bReset = m_nMode == ModeReset,
               bOwn = m_nMode == ModeOwn;
    ShowRow(RowName, bAdd || bEdit);
    ShowRow(RowRole, bAdd || bEdit);
    ShowRow(RowOld, bOwn);
    ShowRow(RowPassword, !bEdit);
    ShowRow(RowGrade, !bEdit);
    ShowRow(RowConfirm, !bEdit);
    if (bEdit)
        m_pEditUsername->setText(QString::fromStdString(m_userBean.strUserName));
    if (bReset)
        SetTitle(tr("Reset password"));
    InitPwdDisplay();
    TxtRc::SetDefaultButton(m_pBtnOK);
}

CUserManageInfo::~CUserManageInfo() = default;

void CUserManageInfo::BuildForm()
{
    setObjectName(QStringLiteral("CUserManageInfo"));
    resize(357, 325);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->addSpacing(kTitleHeight);
    m_pGrid = new QGridLayout;
    m_pGrid->setHorizontalSpacing(10);
    m_pGrid->setVerticalSpacing(6);

    m_pEditUsername = new CustomEdit(this);
    m_pEditUsername->setObjectName(QStringLiteral("editUsername"));
    m_pEditUsername->setMinimumHeight(20);
    m_pComRole = new QComboBox(this);
    m_pComRole->setObjectName(QStringLiteral("comRole"));
    m_pComRole->setMinimumHeight(20);
    m_pGrid->addWidget(gridLabel("lblUserName", tr("Username"), this), RowName, 0);
    m_pGrid->addWidget(m_pEditUsername, RowName, 1);
    m_pGrid->addWidget(gridLabel("lblRole", tr("Role"), this), RowRole, 0);
    m_pGrid->addWidget(m_pComRole, RowRole, 1);
    m_pGrid->addWidget(gridLabel("lblOldPassword", tr("Old Password"), this), RowOld, 0);
    m_pGrid->addWidget(passwordFrame("frame", m_pEditOldPassword, "editOldPassword", m_pBtnShowOldPwd,
                                     "btnShowOldPwd", this),
                       RowOld, 1);
    m_pGrid->addWidget(gridLabel("lblPassword", tr("Password"), this), RowPassword, 0);
    m_pGrid->addWidget(passwordFrame("frame_2", m_pEditPassword, "editPassword", m_pBtnShowPwd, "btnShowPwd", this),
                       RowPassword, 1);

    m_pGradeFrame = new QFrame(this);
    m_pGradeFrame->setObjectName(QStringLiteral("gradeFrame"));
    m_pGradeFrame->setMinimumHeight(30);
    const char* const names[6] = {"weakIcon", "midIcon", "strongIcon", "weakLevel", "midLevel", "strongLevel"};
    const QString texts[3] = {tr("Weak"), tr("Medium"), tr("Strong")};
    for (int i = 0; i < 6; ++i) {
        auto* pMark = new QLabel(m_pGradeFrame);
        pMark->setObjectName(QLatin1String(names[i]));
        const int x = 1 + 75 * (i % 3);
        if (i < 3) {
            pMark->setGeometry(x, 1, 69, 11);
            pMark->setStyleSheet(QLatin1String(kBarStyle[i]));
        } else {
            pMark->setGeometry(x, 10, 69, 16);
            pMark->setText(texts[i - 3]);
            pMark->setAlignment(Qt::AlignCenter);
            pMark->setStyleSheet(QLatin1String(kLevelStyle));
        }
        m_pMarks[i] = pMark;
    }
    m_pGrid->addWidget(m_pGradeFrame, RowGrade, 1);
    m_pGrid->addWidget(gridLabel("lblConfirmPassword", tr("Confirm Password"), this), RowConfirm, 0);
    m_pGrid->addWidget(passwordFrame("frame_3", m_pEditConfirm, "editCofirmPassword", m_pBtnShowConfirmPwd,
                                     "btnShowCofirmPwd", this),
                       RowConfirm, 1);
    pLayout->addLayout(m_pGrid);
    pLayout->addStretch();

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOK);
    pButtons->addWidget(m_pBtnCancel);
    pLayout->addLayout(pButtons);
    QMetaObject::connectSlotsByName(this);
}

void CUserManageInfo::ShowRow(int nRow, bool bShow)
{
    for (int nColumn = 0; nColumn < 2; ++nColumn) {
        if (QLayoutItem* pItem = m_pGrid->itemAtPosition(nRow, nColumn)) {
            if (QWidget* pWidget = pItem->widget())
                pWidget->setVisible(bShow);
        }
    }
}

void CUserManageInfo::InitPwdDisplay()
{
    for (QLabel* p : m_pMarks)
        p->hide();
    for (CustomEdit* p : {m_pEditPassword, m_pEditConfirm, m_pEditOldPassword})
        p->setEchoMode(QLineEdit::Password);
}

int CUserManageInfo::GetPasswordLevel(const QString& strPassword)
{
    const int nLength = strPassword.size();
    int nScore = 0;
    if (nLength >= 1 && nLength <= 3)
        nScore += 5;
    else if (nLength >= 4 && nLength <= 8)
        nScore += 20;
    else if (nLength >= 9)
        nScore += 10;
    bool bLower = false, bUpper = false;
    int nDigits = 0, nOther = 0;
    for (const QChar c : strPassword) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            bLower = true;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            bUpper = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++nDigits;
        else
            ++nOther;
    }
    nScore += 18 * (int(bLower) + int(bUpper) + int(nDigits > 0) + int(nOther > 0));
    if (nDigits > 2)
        nScore += 2;
    if (nOther > 1)
        nScore += 6;
    if (nScore == 0)
        return 0;
    if (nScore <= 44)
        return 1;
    return nScore <= 73 ? 2 : 3;
}

std::string CUserManageInfo::PasswordForm(const QString& strPassword)
{
    std::string out;
    if (CCommonUtil::Encrypt(strPassword.toStdString(), out) != 0)
        return strPassword.toStdString();
    return out;
}

void CUserManageInfo::ShowStrength(int nLevel)
{
    for (int i = 0; i < 3; ++i) {
        m_pMarks[i]->setVisible(nLevel == i + 1);
        m_pMarks[i + 3]->setVisible(nLevel == i + 1);
    }
}

void CUserManageInfo::on_editPassword_editingFinished()
{
    const int nLevel = GetPasswordLevel(m_pEditPassword->text());
    ShowStrength(nLevel);
    if (nLevel == 1)
        UserNotice::Info(tr("Please enter a strong password."));
}

void CUserManageInfo::on_editCofirmPassword_editingFinished()
{
    if (m_pEditPassword->text().isEmpty() || m_pEditConfirm->text().isEmpty()) {
        ShowStrength(0);
        return;
    }
    if (m_pEditPassword->text() != m_pEditConfirm->text())
        UserNotice::Info(tr("The passwords entered are not the same. Please try again."));
}

bool CUserManageInfo::CheckPassword()
{
    const QString strPwd = m_pEditPassword->text();
    if (strPwd.size() < kPwdMin) {
        UserNotice::Info(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                            "hyphens (-), and @ (@).")
                             .arg(kPwdMin)
                             .arg(kPwdMax));
        return false;
    }
    if (GetPasswordLevel(strPwd) < 3) {
        UserNotice::Info(tr("Please enter a strong password."));
        return false;
    }
    return true;
}

bool CUserManageInfo::ConfirmMatches()
{
    if (m_pEditConfirm->text() == m_pEditPassword->text())
        return true;
    UserNotice::Info(tr("The passwords entered are not the same. Please try again."));
    return false;
}

qint64 CUserManageInfo::ChosenRole()
{
    if (m_pComRole->currentIndex() < 0) {
        UserNotice::Info(tr("Please select a role."));
        return 0;
    }
    return m_pComRole->currentData().toLongLong();
}

void CUserManageInfo::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int rc = 0;
    switch (m_nMode) {
    case ModeAdd: {
        CUserManagerCapability cap;
        pSvc->DevGetUserManagerCap(cap);
        std::list<CUserBean> users;
        if ((rc = pSvc->UserGetList(users)) != 0) {
            UserNotice::Error(rc);
            return;
        }
        if (users.size() >= static_cast<unsigned>(cap.nMaxUserNum)) {
            UserNotice::Info(tr("Maximum number of users."));
            return;
        }
        if (m_pEditUsername->text().isEmpty()) {
            UserNotice::Info(tr("Please enter a username."));
            return;
        }
        if (!CheckPassword() || !ConfirmMatches())
            return;
        const qint64 lRole = ChosenRole();
        if (lRole == 0)
            return;
        m_userBean.strUserName = m_pEditUsername->text().toStdString();
        m_userBean.strPassword = PasswordForm(m_pEditPassword->text());
        m_userBean.nRoleId = lRole;
        rc = pSvc->UserAddElement(m_userBean);
        break;
    }
    case ModeEdit: {
        if (m_pEditUsername->text().isEmpty()) {
            UserNotice::Info(tr("Please enter a username."));
            return;
        }
        const qint64 lRole = ChosenRole();
        if (lRole == 0)
            return;
        // The whole record, so that level and permissions stay as stored.
        CUserBean full;
        if ((rc = pSvc->UserGetElement(m_userBean.lUserId, full)) != 0) {
            UserNotice::Error(rc);
            return;
        }
        full.strUserName = m_pEditUsername->text().toStdString();
        full.nRoleId = lRole;
        rc = pSvc->UserModifyElement(full);
        break;
    }
    case ModeReset:
    case ModeOwn:
        if (!CheckPassword() || !ConfirmMatches())
            return;
        // The service checks the old password against the stored hash.
        m_userBean.strOldPassword =
            m_nMode == ModeOwn ? PasswordForm(m_pEditOldPassword->text()) : std::string();
        m_userBean.strPassword = PasswordForm(m_pEditPassword->text());
        rc = pSvc->UserModifyPassword(m_userBean);
        break;
    default:
        return;
    }
    if (rc != 0) {
        UserNotice::Error(rc);
        return;
    }
    accept();
}

void CUserManageInfo::on_btnCancel_clicked()
{
    reject();
}

void CUserManageInfo::ToggleEcho(CustomEdit* pEdit, QPushButton* pBtn)
{
    if (pEdit->echoMode() == QLineEdit::Password) {
        pEdit->setEchoMode(QLineEdit::Normal);
        pBtn->setStyleSheet(QStringLiteral("QPushButton{background: url(:/pic/button/plaintext_normal.png);border: 0px;}"));
    } else {
        pEdit->setEchoMode(QLineEdit::Password);
        pBtn->setStyleSheet(QStringLiteral("QPushButton{background: url(:/pic/button/ciphertext_normal.png);border: 0px;}"));
    }
}

void CUserManageInfo::on_btnShowPwd_clicked()
{
    ToggleEcho(m_pEditPassword, m_pBtnShowPwd);
}

void CUserManageInfo::on_btnShowOldPwd_clicked()
{
    ToggleEcho(m_pEditOldPassword, m_pBtnShowOldPwd);
}

void CUserManageInfo::on_btnShowCofirmPwd_clicked()
{
    ToggleEcho(m_pEditConfirm, m_pBtnShowConfirmPwd);
}
