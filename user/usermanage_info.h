#pragma once
// The user information dialog: adds a user (mode 0), renames a user and
// changes its role (mode 1), resets a user's password (mode 2) or changes
// the logged-in user's own password (mode 3), with a strength mark for the
// new password. The service checks every right and the old password.

#include "framework/dialogex.h"
#include "svc/session/beans_session.h"

class CustomEdit;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

class CUserManageInfo : public DialogEx
{
    Q_OBJECT
public:
    enum Mode { ModeAdd = 0, ModeEdit = 1, ModeReset = 2, ModeOwn = 3 };

    // user: the record of modes 1 to 3 (copied), null for mode 0.
    CUserManageInfo(CUserBean* user, int mode, QWidget* parent = nullptr);
    ~CUserManageInfo() override;

    // 0 nothing, 1 weak, 2 medium, 3 strong.
    static int GetPasswordLevel(const QString& strPassword);
    // The one form in which the client hands a typed password to the
    // service (CCommonUtil::Encrypt of its UTF-8 text).
    static std::string PasswordForm(const QString& strPassword);

    int Mode() const { return m_nMode; }

private slots:
    void on_editPassword_editingFinished();
    void on_editCofirmPassword_editingFinished();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnShowPwd_clicked();
    void on_btnShowOldPwd_clicked();
    void on_btnShowCofirmPwd_clicked();

private:
    void BuildForm();
    void InitPwdDisplay();
    void ShowStrength(int nLevel);
    bool CheckPassword();
    bool ConfirmMatches();
    // The role item's id; 0 (with a notice) when the box is empty.
    qint64 ChosenRole();
    void ShowRow(int nRow, bool bShow);
    static void ToggleEcho(CustomEdit* pEdit, QPushButton* pBtn);

    CUserBean m_userBean;
    int m_nMode = ModeAdd;

    QGridLayout* m_pGrid = nullptr;
    CustomEdit* m_pEditUsername = nullptr;
    QComboBox* m_pComRole = nullptr;
    CustomEdit* m_pEditOldPassword = nullptr;
    CustomEdit* m_pEditPassword = nullptr;
    CustomEdit* m_pEditConfirm = nullptr;
    QPushButton* m_pBtnShowOldPwd = nullptr;
    QPushButton* m_pBtnShowPwd = nullptr;
    QPushButton* m_pBtnShowConfirmPwd = nullptr;
    QFrame* m_pGradeFrame = nullptr;
    QLabel* m_pMarks[6] = {};   // weak, mid, strong bars; then their labels
    QPushButton* m_pBtnOK = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
