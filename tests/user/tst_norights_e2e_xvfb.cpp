// The whole program in a real X server: the administrator makes a role
// without rights and a user in it through the user management page; that
// user logs in, is offered no module that asks a right, and the service
// refuses every changing operation of its rights table; on each page it
// can open, no control it may see and click leads to a refused operation.

#include "admin_steps.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_form.h"
#include "app/frame/frame.h"
#include "favourites/chnlres_info.h"
#include "framework/user_rights.h"
#include "recplan/recplan_chnpanel.h"
#include "recplan/recplan_form.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "wall/page/resorder_form.h"
#include "app/login/login_dlg.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/beans.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/session/session_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// These names tie the tests together: adminMakesRoleAndUser() stores them through the dialogs,
// userOfferedNoModuleOfARight() logs in with them, and serviceRefusesEveryChange() compares the
// session's user with kUser.
const char kRole[] = "No Rights";
const char kUser[] = "visitor1";
const char kPwd[] = "Visitor_Pass1";

using OpCall = std::function<int(CServiceManager*)>;

// The operations to try, keyed by name. The entries come from the included list, which is compiled
// in place as the map's initialiser, so each must fit OpCall: it takes the service manager and
// returns the result code. The map is built on the first call and kept for the rest of the run.
const std::map<QString, OpCall>& tableCalls()
{
    static const std::map<QString, OpCall> calls = {
#include "../svc/session/optable_calls.inc"
    };
    return calls;
}

// Module buttons whose pages ask a right (the rest are offered to all).
const PAGE_BTN_E kRightModules[] = {
    PAGE_BTN_LIVE, PAGE_BTN_PLAYBACK, PAGE_BTN_DEV_MANAGE, PAGE_BTN_USER_MANAGE,
    static_cast<PAGE_BTN_E>(3),  static_cast<PAGE_BTN_E>(4),  static_cast<PAGE_BTN_E>(5),
    static_cast<PAGE_BTN_E>(6),  static_cast<PAGE_BTN_E>(8),  static_cast<PAGE_BTN_E>(9),
    static_cast<PAGE_BTN_E>(10), static_cast<PAGE_BTN_E>(11), static_cast<PAGE_BTN_E>(12),
    static_cast<PAGE_BTN_E>(13), static_cast<PAGE_BTN_E>(14), static_cast<PAGE_BTN_E>(15),
    static_cast<PAGE_BTN_E>(21), static_cast<PAGE_BTN_E>(22), PAGE_BTN_REC_PLAN,
};

// The camera that adminMayUseThem() looks up in the schedule's tree and clicks.
const CHN_ID kChnA = MakeChnId(1, 101);
const WALL_ID kLargeWall = 2;

// A control of a page: its object name and, where the style's name is
// shared, its text; the operation it leads to.
struct PageControl
{
    // Object name as findChildren() matches it; several controls of one page may share it.
    const char* name;
    // Null when the name alone is enough. When set, only buttons with exactly this text match.
    const char* text;
    // Operation name as UserRights::MayCall() takes it.
    const char* op;
};

// The changing controls of the Recording Schedule (right 34), which a user
// holding every right may use.
const std::vector<PageControl>& kRecPlanControls()
{
    // The order counts: adminMayUseThem() walks indices 0 to 2 only, so an entry put in before the
    // last one changes which controls are looked up there.
    static const std::vector<PageControl> controls = {{"btnFirst", "Save", "CameraSetLocalRecordPlan"},
                                                      {"btnFour", "Copy To", "CopyRecplan"},
                                                      {"openCheckBox", nullptr, "CameraSetLocalRecordPlan"},
                                                      {"CommandLinkBtn", "Edit Template", "TempModifyElement"}};
    return controls;
}

// The pages every user is offered, and their changing controls.
struct PageControls
{
    // Names the data row of the page and opens the text of a failed check.
    const char* page;
    PAGE_BTN_E btn;
    TAB_PAGE_E tab;
    // Every entry must be found on the page, so a control listed here may be hidden or disabled
    // but not absent.
    std::vector<PageControl> controls;
};

const std::vector<PageControls>& kPages()
{
    // The position of a page is its data row's index and the number in its screenshot's name.
    // Alarm Records with its Acknowledge button must stay first, since adminMayUseThem() reaches
    // it through front().
    static const std::vector<PageControls> pages = {
        {"Alarm Records", PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD,
         {{"btnPublic", "Acknowledge", "AlarmCheck"}}},
        {"Resource ID", PAGE_BTN_RES_ORDER, TAB_PAGE_RES_ORDER,
         {{"btnPublic", "Add", "ChnlResAddElement"}, {"btnPublic", "Delete", "ChnlResDeleteElement"}}},
        {"Screen Control", PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG,
         {{"btnWallContral", nullptr, "VideoWallManualSwitchPower"}}},
    };
    return pages;
}

// The widgets under root of that name (and text, when given).
QList<QWidget*> FindControls(QWidget* pRoot, const PageControl& control)
{
    QList<QWidget*> found;
    // The search goes through all levels below the root but leaves out the root itself.
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>(QLatin1String(control.name))) {
        auto* pButton = qobject_cast<QAbstractButton*>(pWidget);
        // A wanted text drops widgets that are no buttons as well as buttons worded otherwise. On
        // the Resource ID page "btnPublic" alone would match both Add and Delete; the text tells
        // them apart.
        if (control.text && (!pButton || pButton->text() != QLatin1String(control.text)))
            continue;
        found << pWidget;
    }
    return found;
}

// A control the user cannot reach: hidden by the page or disabled.
bool Unusable(const QWidget* pWidget)
{
    // isHidden() looks at the widget's own state, so a control on a page that is merely covered or
    // inside a hidden parent still counts as usable. isEnabled() is also false when a parent is
    // disabled.
    return pWidget->isHidden() || !pWidget->isEnabled();
}

} // namespace

// The tests are steps of one story and run in the order of their declaration, against one running
// program. The first stores the role and the user, the second logs that user in, the next three
// work in that session, and the last goes back to the administrator. Moving or running one alone
// takes away the state it starts from.
class tst_NoRightsE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminMakesRoleAndUser();
    void userOfferedNoModuleOfARight();
    void pagesShowNoRefusedControl_data();
    void pagesShowNoRefusedControl();
    void alarmPopupRefusesAcknowledge();
    void serviceRefusesEveryChange();
    void adminMayUseThem();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    void CheckControls(QWidget* pPage, const PageControls& page);
};

void tst_NoRightsE2e::initTestCase()
{
    // A skip in initTestCase() skips all tests of the class, so the later ones need no such check
    // of their own.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_NoRightsE2e::cleanupTestCase()
{
    // QtTest calls this also after initTestCase() has skipped or failed.
    EndProgram();
}

// Changes the session through the login dialog. A visible frame means that somebody is still
// logged in, so that session is ended first, even if it belongs to the same user. Null is returned
// when the logout or the login fails, and the callers verify the pointer before using it.
Frame* tst_NoRightsE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible() && !app_test::LogoutWhenIdle(m_pDlg))
        return nullptr;
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

void tst_NoRightsE2e::adminMakesRoleAndUser()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    auto* pPage = app_test::OpenFromHome<CUserManageForm>(pFrame, PAGE_BTN_USER_MANAGE, TAB_PAGE_USER_MANAGE);
    QVERIFY(pPage);
    // The empty list of rights is what makes this the role without rights.
    QVERIFY(admin_steps::AddRole(pPage, QLatin1String(kRole), {}));
    // The role holds the large wall, so that Screen Control shows it (and
    // its controls) to the user; still without any right.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CRoleBean> roles;
    QCOMPARE(pSvc->getRoleList(roles), 0);
    const auto it = std::find_if(roles.begin(), roles.end(),
                                 [](const CRoleBean& r) { return r.strRoleName == QLatin1String(kRole); });
    QVERIFY(it != roles.end());
    CRoleBean role;
    // The list serves to find the id; the record that is changed and written back is the one read
    // by that id.
    QCOMPARE(pSvc->getRoleBeanByID(it->nRoleId, role), 0);
    role.mapWallPermission[kLargeWall] = 1;
    // Marks lstRights as given, so that the empty list means no rights at all; the role editor's
    // system tab writes the same pair for a role with every right withheld.
    role.nRightsSet = 1;
    QCOMPARE(pSvc->modifyRoleElement(role), 0);
    // Read back from the service to prove that adding the wall brought no right with it.
    QCOMPARE(pSvc->getRoleBeanByID(it->nRoleId, role), 0);
    QVERIFY(role.lstRights.empty());
    // The role has to exist by now, because the user is given it by name.
    QVERIFY(admin_steps::AddUser(pPage, QLatin1String(kUser), QLatin1String(kRole), QLatin1String(kPwd)));
}

void tst_NoRightsE2e::userOfferedNoModuleOfARight()
{
    Frame* pFrame = LoginAs(QLatin1String(kUser), QLatin1String(kPwd));
    QVERIFY(pFrame);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Rights 0 to 38 are asked one by one, and each must be answered with 0.
    for (int nRight = 0; nRight <= 38; ++nRight)
        QCOMPARE(pSvc->SessionQueryUserPermission(nRight), 0);
    for (PAGE_BTN_E eBtn : kRightModules) {
        QCOMPARE(Frame::CheckModuleAccess(eBtn), 0);
        QAbstractButton* pTile = app_test::HomeTile(pFrame, eBtn);
        // A tile may be missing or just invisible; both mean that the module is not offered.
        QVERIFY2(!pTile || !pTile->isVisible(), qPrintable(QString::number(eBtn)));
    }
    Shot(pFrame, QStringLiteral("norights_home.png"));
}

void tst_NoRightsE2e::pagesShowNoRefusedControl_data()
{
    QTest::addColumn<int>("index");
    // Only the index travels through the data table, so PageControls need not be known to the
    // meta-type system.
    for (size_t i = 0; i < kPages().size(); ++i)
        QTest::newRow(kPages()[i].page) << int(i);
}

void tst_NoRightsE2e::pagesShowNoRefusedControl()
{
    QFETCH(int, index);
    const PageControls& page = kPages()[size_t(index)];
    // No login here: the session is the one userOfferedNoModuleOfARight() left open.
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame && pFrame->isVisible());
    QCOMPARE(Frame::CheckModuleAccess(page.btn), 1);
    auto* pPage = app_test::OpenFromHome<PageForm>(pFrame, page.btn, page.tab);
    QVERIFY(pPage);
    QTest::qWait(200); // the page's later parts are built and drawn; no signal says so
    CheckControls(pPage, page);
    // Taken even when a control fails: a failed QVERIFY2 inside CheckControls() leaves that helper
    // only, and this function goes on.
    Shot(pFrame, QStringLiteral("norights_page_%1.png").arg(index));
}

void tst_NoRightsE2e::CheckControls(QWidget* pPage, const PageControls& page)
{
    for (const PageControl& control : page.controls) {
        // Text for a failure, such as "Alarm Records: btnPublic Acknowledge". A null text is
        // replaced by an empty one.
        const QString strWhat = QStringLiteral("%1: %2 %3")
                                    .arg(QLatin1String(page.page), QLatin1String(control.name),
                                         QLatin1String(control.text ? control.text : ""));
        // First make sure that the operation is really refused to this user; otherwise a usable
        // control would be no mistake.
        QVERIFY2(!UserRights::MayCall(control.op), qPrintable(strWhat));
        const QList<QWidget*> found = FindControls(pPage, control);
        // Without this a renamed control would pass unnoticed, as the loop below would have
        // nothing to check.
        QVERIFY2(!found.isEmpty(), qPrintable(strWhat));
        for (QWidget* pWidget : found)
            QVERIFY2(Unusable(pWidget), qPrintable(strWhat));
    }
}

void tst_NoRightsE2e::alarmPopupRefusesAcknowledge()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QVERIFY(pView);
    const QList<QWidget*> found = FindControls(pView, {"btnConfirm", nullptr, "AlarmCheck"});
    QCOMPARE(found.size(), 1);
    // A child of a window that has not been shown yet can count as hidden, and Unusable() would
    // then be true whatever the user's rights are.
    pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(pView));
    // Kept in a variable because a failing QVERIFY returns at once; this way the popup is hidden
    // again before the verdict.
    const bool bUnusable = Unusable(found.first());
    pView->hide();
    QVERIFY(bUnusable);
}

void tst_NoRightsE2e::serviceRefusesEveryChange()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean self;
    // Confirms whose session this is: with the administrator logged in, the calls below would
    // really change the store.
    QCOMPARE(pSvc->SessionQueryUserInfo(self), 0);
    QCOMPARE(self.strUserName, std::string(kUser));
    // Events still under way are let through first, so that a late write from an earlier step does
    // not make the two fingerprints differ.
    QVERIFY(svc_test::WaitForEvents());
    const QByteArray before = svc_test::StoreFingerprint();
    QVERIFY(!before.isEmpty());
    // Any other error code fails too: an operation that complains about its arguments has not been
    // stopped by the rights check.
    for (const auto& call : tableCalls())
        QVERIFY2(call.second(pSvc) == SVC_ERR_NO_PERMISSION, qPrintable(call.first));
    // A refusal must also leave no trace, which the return codes alone would not show.
    QCOMPARE(svc_test::StoreFingerprint(), before);
}

void tst_NoRightsE2e::adminMayUseThem()
{
    // The same controls, found by the same names, are there to use for a
    // user holding every right.
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    auto* pPlan = app_test::OpenFromHome<RecPlanForm>(pFrame, PAGE_BTN_REC_PLAN, TAB_PAGE_REC_PLAN);
    QVERIFY(pPlan);
    // The tree may be filled after the page has opened, so the camera is waited for.
    QTRY_VERIFY(pPlan->Tree()->GetModel()->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
    auto* pTree = pPlan->Tree()->findChild<TreeViewEx*>();
    QVERIFY(pTree);
    // A row inside a collapsed branch has no valid rectangle to click on.
    pTree->expandAll();
    TreeModel* pModel = pPlan->Tree()->GetModel();
    const QRect rc = pTree->visualRect(pModel->IndexOf(pModel->FindItem(QVariant(kChnA), TREE_NODE_CAMERA)));
    QVERIFY(rc.isValid());
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    // The schedule's controls are checked only once the page has taken the clicked camera as its
    // current one.
    QTRY_COMPARE(pPlan->CurrentCamera(), kChnA);
    for (size_t i = 0; i < 3; ++i) {
        const PageControl& control = kRecPlanControls()[i];
        QVERIFY2(UserRights::MayCall(control.op), control.name);
        const QList<QWidget*> found = FindControls(pPlan, control);
        QCOMPARE(found.size(), 1);
        QVERIFY2(!Unusable(found.first()), control.name);
    }
    auto* pAlarms = app_test::OpenFromHome<PageForm>(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD);
    QVERIFY(pAlarms);
    // The very entry that CheckControls() found unusable for the user without rights.
    const QList<QWidget*> acks = FindControls(pAlarms, kPages().front().controls.front());
    QCOMPARE(acks.size(), 1);
    QVERIFY(!Unusable(acks.first()));
}

QTEST_MAIN(tst_NoRightsE2e)
#include "tst_norights_e2e_xvfb.moc"
