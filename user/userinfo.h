#pragma once
// The user editor: login name, password with confirmation and user level
// of one user (add mode without a record). The levels offered depend on
// the logged-in user's level; nobody changes his own level or name. The
// password boxes start empty and an untouched box keeps the password.
// Also the texts of user levels and user permissions.

#include "framework/dialogex.h"
#include "svc/beans.h"

class CustomEdit;
class QComboBox;
class QPushButton;

class UserInfo : public DialogEx
{
    Q_OBJECT
public:
    // user: the record to edit (the full record is read again from the
    // service); null for add mode.
    explicit UserInfo(CUserBean* user, QWidget* parent = nullptr);
    ~UserInfo() override;

    // "Super Administrator", "Administrator", "Operator" for 0..2, else "".
    static QString UserLevelText(int nLevel);
    // The text of a user permission id; "" for an unknown id.
    static QString PermissionText(int nId);

    bool IsAdd() const { return m_bAdd; }
    bool IsSelf() const { return m_bSelf; }
    const CUserBean& Record() const { return m_userBean; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);

private:
    CUserBean m_userBean;
    bool m_bAdd = false;
    bool m_bAdmin = false;
    bool m_bSelf = false;
    QComboBox* m_pLevel = nullptr;
    CustomEdit* m_pEditUsername = nullptr;
    CustomEdit* m_pEditPassword = nullptr;
    CustomEdit* m_pEditConfirm = nullptr;
    QPushButton* m_pBtnOK = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
