// The user management page reached from the home page after a real login to
// the demo installation, in a real X server (xvfb-run): the administrator
// adds a role with two cameras and a user with that role; the new user sees
// only those cameras and the modules the role gives, and changes the own
// password through the title bar. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/h48 xvfb-run -a tst_user_page_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/frame/frametitle.h"
#include "app/login/login_dlg.h"

#include "framework/color_define.h"
#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "user/role_respermission.h"
#include "user/roleform.h"
#include "user/role_syspermission.h"
#include "user/roleinfo.h"
#include "user/userform.h"
#include "user/usermanage_form.h"
#include "user/usermanage_info.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/stays_still.h"
#include "tests/wall/page/modal_answer.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// Drives one running program through login, role editor, role list, user dialog and live view. The
// slots form one chain: the role made by adminAddsRoleWithCameras is picked in
// adminAddsUserWithRole, whose user then logs in and changes the password. Control passes through
// m_pDlg, whose frame is looked up anew by the helpers. Modal dialogs are handled by a ModalAnswer
// set up before the click that opens them, with bAnswered telling that its lambda ran to the end.
const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);
const CHN_ID kChnOther = MakeChnId(3, 101);
const char kRole[] = "Night Guards";
const char kUser[] = "guard1";
const char kPwd[] = "Guard_Pass1";
const char kNewPwd[] = "Guard_Pass2";

} // namespace

class tst_UserPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs these slots in the order of declaration, and each relies on the session and
    // data the former ones left, so neither reorder them nor expect a later one to pass when run
    // alone.
    void adminOpensPageFromHome();
    void roleEditorSystemTreeDrawnDisabled();
    void adminAddsRoleWithCameras();
    void adminAddsUserWithRole();
    void newUserSeesOnlyItsRights();
    void newUserChangesOwnPassword();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    CUserManageForm* Page() const;
    void ClickTab(CUserManageForm* pPage, int nRow);
    // The role list shown (its tab clicked), null when it does not show.
    CRoleForm* RolePage();
    static void TypePassword(QWidget* pDlg, int nIndex, const QString& strText);
};

void tst_UserPageE2e::initTestCase()
{
    // A skip here also skips the test slots that follow. The offscreen platform is turned away
    // because hovering and drawn colours are checked on real windows.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_UserPageE2e::cleanupTestCase()
{
    // Qt Test calls this slot even when initTestCase was skipped or failed, so EndProgram can run
    // without StartProgram having been reached.
    EndProgram();
}

Frame* tst_UserPageE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    // A visible frame means a session is open, and it has to be logged out before the login dialog
    // can be used again. A failed logout or login gives null, and the frame is fetched again after
    // the login instead of reusing pFrame.
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

CUserManageForm* tst_UserPageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    // Gives null when there is no frame yet, and also when the page under that tab is of another
    // class or absent, since qobject_cast passes null on. Callers that dereference it directly
    // need the page opened first.
    return pFrame ? qobject_cast<CUserManageForm*>(pFrame->GetPage(TAB_PAGE_USER_MANAGE)) : nullptr;
}

// The row number doubles as the index in the stack: row 0 is the user list, row 1 the role list. A
// QVERIFY that fails here returns only from this helper; the calling slot runs on, though the
// failure is recorded.
void tst_UserPageE2e::ClickTab(CUserManageForm* pPage, int nRow)
{
    TreeViewEx* pTree = pPage->TabTree();
    const QRect rc = pTree->visualRect(pTree->model()->index(nRow, 0));
    QVERIFY(rc.isValid());
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    QTRY_COMPARE(pPage->Stack()->currentIndex(), nRow);
}

CRoleForm* tst_UserPageE2e::RolePage()
{
    CUserManageForm* pPage = Page();
    if (!pPage)
        return nullptr;
    ClickTab(pPage, 1);
    CRoleForm* pRoles = pPage->RolePage();
    // The click only switches the stack, so the wait covers the time until the list is on screen;
    // on timeout the caller gets null and fails its own QVERIFY.
    return QTest::qWaitFor([pRoles] { return pRoles->isVisible(); }) ? pRoles : nullptr;
}

// Picks the box by its place among the children of that object name, so the order in the dialog
// matters. An index past the end makes value() return null, which QVERIFY catches. The text is set
// without key presses, so callers run the slot for leaving the field themselves.
void tst_UserPageE2e::TypePassword(QWidget* pDlg, int nIndex, const QString& strText)
{
    // Old, new and confirmation, all styled "ModifyPasswd".
    CustomEdit* pEdit = pDlg->findChildren<CustomEdit*>(QStringLiteral("ModifyPasswd")).value(nIndex);
    QVERIFY(pEdit);
    pEdit->setFocus();
    pEdit->setText(strText);
}

void tst_UserPageE2e::adminOpensPageFromHome()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_USER_MANAGE), 1);
    QVERIFY(app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE));
    QVERIFY(Page()->UserPage()->isVisible());
    QVERIFY(Page()->UserPage()->Users().size() >= 2);
    Shot(pFrame, QStringLiteral("user_1_page.png"));
}

namespace {

// The colour of the row's background right of its text, as the view draws it.
QColor RowBackground(QTreeView* pView, const QModelIndex& index)
{
    // Samples one pixel 3 from the right edge at half height: for a row 200 wide and 24 high that
    // is (197, 12). The row must be scrolled into view and its text must end before that point.
    const QRect rc = pView->visualRect(index);
    return pView->viewport()->grab(rc).toImage().pixelColor(rc.width() - 3, rc.height() / 2);
}

// Whether the row's text is drawn in the colour, not only blended into it.
bool TextDrawnIn(QTreeView* pView, const QModelIndex& index, const QColor& clr)
{
    // Glyph edges are blended with the background, so an exact match needs at least one pixel
    // fully covered by a stroke. The scan begins at x = 40, so whatever is drawn further left
    // cannot count as text.
    const QImage image = pView->viewport()->grab(pView->visualRect(index)).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 40; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == clr)
                return true;
        }
    }
    return false;
}

} // namespace

// The system tab of a new role's editor: its nodes cannot be changed and are
// drawn so, text included, in the style sheet's colour of disabled text, and
// they do not light up under the mouse (the resource tree's nodes do).
void tst_UserPageE2e::roleEditorSystemTreeDrawnDisabled()
{
    CRoleForm* pRoles = RolePage();
    QVERIFY(pRoles);
    bool bAnswered = false;
    // Must exist before btnAdd is clicked below, because the dialog is answered while it is open.
    // A failing check inside leaves just the lambda, before bAnswered is set, so the wait at the
    // end of the slot fails too.
    ModalAnswer answer("CRoleInfo", [&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<CRoleInfo*>(pDlg);
        auto* pTabs = pInfo->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        // A resource node lights up under the mouse.
        pTabs->setCurrentIndex(1);
        auto* pResView = pInfo->ResTab()->findChild<QTreeView*>(QStringLiteral("treeResource"));
        TreeModel* pRes = pInfo->ResTab()->ResModel();
        const QModelIndex camera = pRes->IndexOf(pRes->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
        QTRY_VERIFY(pResView->isVisible());
        pResView->scrollTo(camera);
        QTest::mouseMove(pResView->viewport(), pResView->visualRect(camera).center());
        // This positive case comes first to show that a mouse move does produce the hover colour
        // here; without it, the missing highlight on the system tab would prove nothing.
        QTRY_COMPARE(RowBackground(pResView, camera), QColor(CLR_TREE_HOVER));
        // A right of the system tab does not.
        pTabs->setCurrentIndex(0);
        auto* pSysView = pInfo->SysTab()->findChild<QTreeView*>(QStringLiteral("treeView"));
        TreeModel* pSys = pInfo->SysTab()->Model();
        const QModelIndex live =
            pSys->IndexOf(pSys->FindItem(QVariant(CRoleSysPermission::RightNode(0)), TREE_NODE_CATEGORY));
        QTRY_VERIFY(pSysView->isVisible());
        pSysView->scrollTo(live);
        // A row outside the viewport could be neither hovered nor grabbed, and the check for no
        // highlight would then pass without meaning.
        QVERIFY(pSysView->viewport()->rect().contains(pSysView->visualRect(live)));
        // The same move as over the resource node above.
        QTest::mouseMove(pSysView->viewport(), pSysView->visualRect(live).center());
        const QPalette pal = pSysView->palette();
        QCOMPARE(pal.color(QPalette::Disabled, QPalette::Text), QColor(0x7A, 0x82, 0x90));
        // A QTRY_ check would succeed at once, before a late highlight could arrive, so the normal
        // colour has to hold over the whole interval.
        QVERIFY(test_wait::StaysStill([&] { return RowBackground(pSysView, live) == QColor(CLR_TREE_NORMAL); }, 300));
        // The two checks belong together: the disabled colour must be found in the row and the
        // active one must not, so a row drawn partly in each fails.
        QVERIFY(TextDrawnIn(pSysView, live, pal.color(QPalette::Disabled, QPalette::Text)));
        QVERIFY(!TextDrawnIn(pSysView, live, pal.color(QPalette::Active, QPalette::Text)));
        Shot(pDlg, QStringLiteral("user_2a_role_system_tab.png"));
        bAnswered = true;
        // Leaves through the cancel button, as the role the later slots need is added in
        // adminAddsRoleWithCameras. The flag is set first because the click may end the dialog.
        pInfo->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    pRoles->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click();
    QTRY_VERIFY(bAnswered);
}

void tst_UserPageE2e::adminAddsRoleWithCameras()
{
    CRoleForm* pRoles = RolePage();
    QVERIFY(pRoles);
    bool bAnswered = false;
    ModalAnswer answer("CRoleInfo", [&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<CRoleInfo*>(pDlg);
        pInfo->findChild<CustomEdit*>(QStringLiteral("editRoleName"))->setText(QLatin1String(kRole));
        pInfo->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        TreeModel* pRes = pInfo->ResTab()->ResModel();
        for (CHN_ID id : {kChnA, kChnB}) {
            TreeItem* pCam = pRes->FindItem(QVariant(id), TREE_NODE_CAMERA);
            // A camera not found is passed over here; it shows up later, when
            // newUserSeesOnlyItsRights requires both ids in the tree of the new user.
            if (pCam)
                pRes->setData(pRes->IndexOf(pCam), Qt::Checked, Qt::CheckStateRole);
        }
        // The slot is called by its name, so renaming it still compiles; invokeMethod would then
        // just print a warning and return false, and the import step would be lost.
        QMetaObject::invokeMethod(pInfo->ResTab(), "on_btnImport_clicked");
        // The rights are the administrator's to give: live view and playback.
        TreeModel* pSys = pInfo->SysTab()->Model();
        // RightNode() turns 0 and 1 into the tree ids of the two rights. The check state goes
        // straight to the model, since the view draws these nodes disabled and a click would not
        // change them.
        for (int nRight : {0, 1}) {
            TreeItem* pRight = pSys->FindItem(QVariant(CRoleSysPermission::RightNode(nRight)), TREE_NODE_CATEGORY);
            QVERIFY(pRight);
            pSys->setData(pSys->IndexOf(pRight), Qt::Checked, Qt::CheckStateRole);
        }
        Shot(pDlg, QStringLiteral("user_2_role_editor.png"));
        bAnswered = true;
        pInfo->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pRoles->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click();
    QTRY_VERIFY(bAnswered);
    // The macro evaluates its expression on each try, so the lambda is called again and reads the
    // current Roles() every time; a result computed beforehand would never see the reloaded list.
    QTRY_VERIFY([pRoles] {
        for (const CRoleBean& r : pRoles->Roles()) {
            if (r.strRoleName == QLatin1String(kRole))
                return true;
        }
        return false;
    }());
    Shot(m_pDlg->GetFrame(), QStringLiteral("user_3_roles.png"));
}

void tst_UserPageE2e::adminAddsUserWithRole()
{
    CUserManageForm* pPage = Page();
    QVERIFY(pPage);
    ClickTab(pPage, 0);
    UserForm* pUsers = pPage->UserPage();
    bool bAnswered = false;
    ModalAnswer answer("CUserManageInfo", [&](QDialog* pDlg) {
        pDlg->findChild<CustomEdit*>(QStringLiteral("editUsername"))->setText(QLatin1String(kUser));
        auto* pRole = pDlg->findChild<QComboBox*>(QStringLiteral("comRole"));
        // If the role is missing, findText() gives -1 and the combo box ends up with no selection;
        // the comparison of strRoleName after saving then fails.
        pRole->setCurrentIndex(pRole->findText(QLatin1String(kRole)));
        TypePassword(pDlg, 1, QLatin1String(kPwd));
        TypePassword(pDlg, 2, QLatin1String(kPwd));
        // The strength mark as the operator sees it on leaving the field.
        QMetaObject::invokeMethod(pDlg, "on_editPassword_editingFinished");
        Shot(pDlg, QStringLiteral("user_4_user_dialog.png"));
        bAnswered = true;
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pUsers->findChild<CustomIconBtn*>(QStringLiteral("btnAdd"))->click();
    QTRY_VERIFY(bAnswered);
    // Finding the name is not enough: the row must also carry the role. As long as either is
    // missing the lambda gives false and the macro tries again.
    QTRY_VERIFY([pUsers] {
        for (const CUserBean& u : pUsers->Users()) {
            if (u.strUserName == kUser)
                return u.strRoleName == kRole;
        }
        return false;
    }());
    Shot(m_pDlg->GetFrame(), QStringLiteral("user_5_users.png"));
}

void tst_UserPageE2e::newUserSeesOnlyItsRights()
{
    Frame* pFrame = LoginAs(QLatin1String(kUser), QLatin1String(kPwd));
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_USER_MANAGE), 0);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_DEV_MANAGE), 0);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_LIVE), 1);
    QAbstractButton* pUserTile = app_test::HomeTile(pFrame, PAGE_BTN_USER_MANAGE);
    // Both ways of withholding the module pass: no tile at all, or one that is there but hidden.
    QVERIFY(!pUserTile || !pUserTile->isVisible());
    Shot(pFrame, QStringLiteral("user_6_home_of_guard.png"));
    // The live view is open in its tab already (or offered as a tile).
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_LIVE);
    if (pTile && pTile->isVisible())
        pTile->click();
    else
        pFrame->GetTabWidget()->SelectPage(TAB_PAGE_LIVE1);
    // The live view page the tile opened (the next one not open yet).
    auto* pLive = qobject_cast<LiveForm*>(pFrame->GetPage(pFrame->GetTabWidget()->GetCurrentPage()));
    // pLive was read once above, so this waits only for that page to become visible; if the
    // current page is not a LiveForm, the pointer stays null and the check fails after the
    // timeout.
    QTRY_VERIFY(pLive && pLive->isVisible());
    TreeModel* pModel = pLive->GetChannelPanel()->GetModel();
    // Waits until the channel tree is filled. The check for the absent camera counts only after
    // this, because an empty tree would pass it as well.
    QTRY_VERIFY(pModel->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
    QVERIFY(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA));
    QVERIFY(!pModel->FindItem(QVariant(kChnOther), TREE_NODE_CAMERA));
    QList<TreeItem*> items;
    pModel->GetAllItems(items);
    // A camera may show in more than one folder: its id counts once.
    QSet<qint64> setCameras;
    for (const TreeItem* p : items) {
        if (p->Record().lNodeType == TREE_NODE_CAMERA)
            setCameras.insert(p->Record().varId.toLongLong());
    }
    // Comparing whole sets also catches a camera other than kChnOther that the role does not give.
    QCOMPARE(setCameras, (QSet<qint64>{kChnA, kChnB}));
    pLive->GetChannelPanel()->findChild<TreeViewEx*>()->expandAll();
    Shot(pFrame, QStringLiteral("user_7_live_of_guard.png"));
}

void tst_UserPageE2e::newUserChangesOwnPassword()
{
    // No login here: the session of the new user from newUserSeesOnlyItsRights is still open, and
    // it is the own password of that user that gets changed.
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QAction* pChange = nullptr;
    for (QAction* pAction : pFrame->GetTitle()->UserMenu()->actions()) {
        if (pAction->text() == QLatin1String("Change Password"))
            pChange = pAction;
    }
    QVERIFY(pChange);
    bool bAnswered = false;
    ModalAnswer answer("CUserManageInfo", [&](QDialog* pDlg) {
        // Box 0, the old password, is filled only in this dialog for the own account;
        // adminAddsUserWithRole leaves it alone and uses boxes 1 and 2.
        TypePassword(pDlg, 0, QLatin1String(kPwd));
        TypePassword(pDlg, 1, QLatin1String(kNewPwd));
        TypePassword(pDlg, 2, QLatin1String(kNewPwd));
        QMetaObject::invokeMethod(pDlg, "on_editPassword_editingFinished");
        Shot(pDlg, QStringLiteral("user_8_own_password.png"));
        bAnswered = true;
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pChange->trigger();
    QTRY_VERIFY(bAnswered);
    // bAnswered is set before the dialog's button is clicked, so it does not tell that the dialog
    // has gone. Logging out needs the modal window closed first.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // LoginAs logs out the open session and then uses kNewPwd, so success shows that the new
    // password was stored and not just accepted by the dialog.
    QVERIFY(LoginAs(QLatin1String(kUser), QLatin1String(kNewPwd)));
    Shot(m_pDlg->GetFrame(), QStringLiteral("user_9_after_new_password.png"));
}

QTEST_MAIN(tst_UserPageE2e)
#include "tst_user_page_e2e_xvfb.moc"
