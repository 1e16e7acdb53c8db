#pragma once
// The user editor: login name, password with confirmation and user level
// of one user (add mode without a record), with its permissions: the rights
// table and the cameras and devices each right applies to. The levels
// offered depend on the logged-in user's level; nobody changes his own
// level, name or permissions. The password boxes start empty and an
// untouched box keeps the password. Also the texts of user levels and user
// permissions.

#include "framework/dialogex.h"
#include "svc/session/beans_session.h"

#include <QList>
#include <QModelIndex>
#include <QPair>

class CustomEdit;
class PermissionCameraPanel;
class PermissionDevicePanel;
class PrivilegeModel;
class PrivilegeView;
class QComboBox;
class QPushButton;
class QTabWidget;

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
    PrivilegeModel* Model() const { return m_pModel; }
    PrivilegeView* View() const { return m_pPrivilege; }
    QTabWidget* Tabs() const { return m_pTabWidget; }
    PermissionCameraPanel* CameraPanel() const { return m_pCamera; }
    PermissionDevicePanel* DevicePanelOf() const { return m_pDevice; }

    // Applies a level: the rows it offers and, with bReset (or level 0), its
    // default permissions (everything for levels 0 and 1, nothing for 2).
    void InitPrivilege(int nLevel, bool bReset);
    void ShowResourceTabs(bool bDevice, bool bCamera);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnUserLevelChanged(int index);
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void OnSwitchRow(QModelIndex index);
    void OnClickCheck(QModelIndex index);
    void OnSelCamera();
    void OnSelDevice();

private:
    // Whether the record holds the permission (any of its kinds).
    bool Holds(int nId) const;
    // Grants the permission (each kind) where it is not held yet.
    void Grant(int nId);
    // Checks a tree after the record's entry of one kind; false when the
    // permission has no part of that kind.
    bool LoadKind(int nId, int nKind);
    // The resources of one kind after a tree change, into the record.
    void StoreKind(int nKind);
    void MarkRow(int nId);

    QList<QPair<int, QString>> m_lstPrivilege;
    PrivilegeModel* m_pModel = nullptr;
    PrivilegeView* m_pPrivilege = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    PermissionCameraPanel* m_pCamera = nullptr;
    PermissionDevicePanel* m_pDevice = nullptr;
    int m_nCurPerm = -1;
    bool m_bLoading = false;   // trees being set from the record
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
