#pragma once
// The role editor ("Role Information"): the role's name, a copy of another
// role's permissions, and the system and resource permission tabs. OK adds
// or changes the role through the service and closes only when it was
// stored; the default roles 1 to 3 are shown read-only.

#include "framework/dialogex.h"
#include "svc/session/beans_session.h"

#include <list>

class CRoleResPermission;
class CRoleSysPermission;
class CustomEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

class CRoleInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit CRoleInfo(QWidget* parent = nullptr);
    ~CRoleInfo() override;

    void SetRoleBean(CRoleBean role);
    // 0, or 2033 when a listed role has exactly the name.
    static int CheckRoleName(std::list<CRoleBean> roles, const QString& strName);

    bool IsAdd() const { return m_bAdd; }
    CRoleResPermission* ResTab() const { return m_pResTab; }
    CRoleSysPermission* SysTab() const { return m_pSysTab; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_radioBtnCopyRole_clicked();
    void OnCurIndexChanged(int nIndex);

private:
    bool m_bAdd = true;
    CRoleBean m_roleBean;
    CustomEdit* m_pEditName = nullptr;
    QRadioButton* m_pRadioCopy = nullptr;
    QComboBox* m_pCombo = nullptr;
    QTabWidget* m_pTabs = nullptr;
    CRoleSysPermission* m_pSysTab = nullptr;
    CRoleResPermission* m_pResTab = nullptr;
    QPushButton* m_pBtnOK = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
