#pragma once
// Steps of the administrator on the user management page of the running
// program, through the page's own dialogs: a role (with the rights given,
// none when empty) and a user in it.

#include "user/role_syspermission.h"
#include "user/roleform.h"
#include "user/roleinfo.h"
#include "user/userform.h"
#include "user/usermanage_form.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace admin_steps {

inline bool ClickTab(CUserManageForm* pPage, int nRow)
{
    TreeViewEx* pTree = pPage->TabTree();
    const QRect rc = pTree->visualRect(pTree->model()->index(nRow, 0));
    if (!rc.isValid())
        return false;
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    return QTest::qWaitFor([pPage, nRow] { return pPage->Stack()->currentIndex() == nRow; }, 5000);
}

// "Add" on the role list, the name typed, the rights checked, "OK"; true
// once the list shows the role.
inline bool AddRole(CUserManageForm* pPage, const QString& strName, const QList<int>& lstRights)
{
    if (!ClickTab(pPage, 1))
        return false;
    CRoleForm* pRoles = pPage->RolePage();
    bool bAnswered = false;
    ModalAnswer answer("CRoleInfo", [&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<CRoleInfo*>(pDlg);
        pInfo->findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(strName);
        TreeModel* pSys = pInfo->SysTab()->Model();
        for (int nRight : lstRights) {
            TreeItem* pRight = pSys->FindItem(QVariant(CRoleSysPermission::RightNode(nRight)), TREE_NODE_CATEGORY);
            if (pRight)
                pSys->setData(pSys->IndexOf(pRight), Qt::Checked, Qt::CheckStateRole);
        }
        bAnswered = true;
        pInfo->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pRoles->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click();
    if (!QTest::qWaitFor([&bAnswered] { return bAnswered; }, 5000))
        return false;
    return QTest::qWaitFor(
        [pRoles, strName] {
            for (const CRoleBean& r : pRoles->Roles()) {
                if (r.strRoleName == strName)
                    return true;
            }
            return false;
        },
        5000);
}

// "Add" on the user list with name, role and password; true once the list
// shows the user in the role.
inline bool AddUser(CUserManageForm* pPage, const QString& strUser, const QString& strRole, const QString& strPwd)
{
    if (!ClickTab(pPage, 0))
        return false;
    UserForm* pUsers = pPage->UserPage();
    bool bAnswered = false;
    ModalAnswer answer("CUserManageInfo", [&](QDialog* pDlg) {
        pDlg->findChild<CustomEdit*>(QStringLiteral("editUsername"))->setText(strUser);
        auto* pRole = pDlg->findChild<QComboBox*>(QStringLiteral("comRole"));
        pRole->setCurrentIndex(pRole->findText(strRole));
        // Old (hidden here), new and confirmation, all styled "ModifyPasswd".
        const QList<CustomEdit*> lstPwd = pDlg->findChildren<CustomEdit*>(QStringLiteral("ModifyPasswd"));
        for (int i : {1, 2}) {
            if (CustomEdit* pEdit = lstPwd.value(i)) {
                pEdit->setFocus();
                pEdit->setText(strPwd);
            }
        }
        QMetaObject::invokeMethod(pDlg, "on_editPassword_editingFinished");
        bAnswered = true;
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pUsers->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click();
    if (!QTest::qWaitFor([&bAnswered] { return bAnswered; }, 5000))
        return false;
    const std::string name = strUser.toStdString(), role = strRole.toStdString();
    return QTest::qWaitFor(
        [pUsers, name, role] {
            for (const CUserBean& u : pUsers->Users()) {
                if (u.strUserName == name)
                    return u.strRoleName == role;
            }
            return false;
        },
        5000);
}

} // namespace admin_steps
