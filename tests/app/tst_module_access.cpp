/*
 * Compares the verdicts of ModuleAccess on buttons and tab pages with tables of expected results.
 * The demo service is started and its administrator logged in once; the tests then narrow
 * capabilities, the permissions of role 1 or the disk mode, and register or remove creators in
 * PageFactory. All of that outlives a single data row, so the tests note in members what they
 * change in PageFactory, and cleanup() undoes it and offers every capability and permission again
 * for the next row.
 */
#include "app/home/module_access.h"
#include "app/home/page_factory.h"

#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"

#include "app_test_env.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// An empty page: registering a creator for it makes a page number count as built without the
// content of the real page.
class FakePage : public PageForm
{
public:
    void InitPage() override {}
};

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

class tst_ModuleAccess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void moduleAccess_data();
    void moduleAccess();
    void permissionsAskedInOrderUntilGranted();
    void pageAccess_data();
    void pageAccess();
    void invalidButtonLogged();
    void diskMode();

private:
    QTemporaryDir m_oDir;
    QList<int> m_lstRegistered;
    // Creators replaced by a row, put back afterwards.
    QList<QPair<int, PageFactory::PageCreator>> m_lstReplaced;
    // True once m_fnDialog holds the runner to put back. The saved runner may itself be empty, so
    // its value cannot tell cleanup() whether it was replaced.
    bool m_bDialog = false;
    PageFactory::DialogRunner m_fnDialog;
};

void tst_ModuleAccess::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
}

void tst_ModuleAccess::init()
{
    m_lstRegistered.clear();
    m_bDialog = false;
}

void tst_ModuleAccess::cleanup()
{
    // Fakes go first, saved creators after, because a page can be in both lists. In the live view
    // row with page 3 that page was emptied and then given a fake; clearing it last would leave it
    // without its default creator.
    for (int nPage : m_lstRegistered)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), nullptr);
    for (const auto& oPair : m_lstReplaced)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(oPair.first), oPair.second);
    m_lstReplaced.clear();
    if (m_bDialog)
        PageFactory::SetDialogRunner(PAGE_BTN_CLIENT_CONFIG, m_fnDialog);
    m_fnDialog = nullptr;
    // These settings live in the running service, so a capability withheld by one row would
    // otherwise decide the next. The disk mode is not reset here; diskMode() does that itself.
    app_test::OfferAllCapabilities();
    app_test::GrantAllPermissions();
    svc_test::ClearFailures();
}

void tst_ModuleAccess::cleanupTestCase()
{
    Svc()->SessionLogout();
    Svc()->CleanupService();
}

// Tells two verdicts apart. The rule weighs capability and permission; access also needs something
// to open, a page creator or a dialog runner. The e-map with permissions 3 and 4 but no page
// therefore gives rule 1 and access 0. An empty permissions list means that none is held.
void tst_ModuleAccess::moduleAccess_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("capsOff");
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<QList<int>>("pages");  // pages built besides the home page
    QTest::addColumn<bool>("dialog");       // the client configuration dialog is built
    QTest::addColumn<int>("rule");          // capability and permission alone
    QTest::addColumn<int>("access");        // what the menus offer

    using L = QList<int>;
    QTest::newRow("home") << 0 << L() << L() << L() << false << 1 << 1;
    QTest::newRow("home, capability 0 withheld") << 0 << L{0} << L() << L() << false << 0 << 0;
    QTest::newRow("e-map with permission 4 only") << 3 << L() << L{4} << L{6} << false << 1 << 1;
    QTest::newRow("e-map with permission 3 only") << 3 << L() << L{3} << L{6} << false << 1 << 1;
    QTest::newRow("e-map with neither 3 nor 4") << 3 << L() << L{0, 1, 2, 5} << L{6} << false << 0 << 0;
    QTest::newRow("e-map, capability 15 withheld") << 3 << L{15} << L{3, 4} << L{6} << false << 0 << 0;
    QTest::newRow("e-map page not built") << 3 << L() << L{3, 4} << L() << false << 1 << 0;
    QTest::newRow("alarm records ask no permission") << 7 << L() << L() << L{11} << false << 1 << 1;
    QTest::newRow("recording schedule with permission 34") << 18 << L() << L{34} << L{22} << false << 1 << 1;
    QTest::newRow("recording schedule without permission 34") << 18 << L() << L{0, 1, 33, 36} << L{22} << false << 0 << 0;
    // Button and capability numbers are separate series: button 25 asks for capability 27, so
    // withholding capability 25 changes nothing.
    QTest::newRow("environment control by capability 27, not 25") << 25 << L{25} << L() << L{27} << false << 1 << 1;
    QTest::newRow("environment control, capability 27 withheld") << 25 << L{27} << L() << L{27} << false << 0 << 0;
    // Button 8 opens a dialog and not a page, so the dialog column alone makes access 0 here and 1
    // in the granted row.
    QTest::newRow("client configuration without its dialog") << 8 << L() << L{36} << L() << false << 1 << 0;
    QTest::newRow("client configuration without permission 36") << 8 << L() << L{0} << L() << true << 0 << 0;
    QTest::newRow("client configuration, capability 13 withheld") << 8 << L{13} << L{36} << L() << true << 0 << 0;
    QTest::newRow("client configuration granted") << 8 << L() << L{36} << L() << true << 1 << 1;
    QTest::newRow("door access with page 16") << 13 << L() << L{17} << L{16} << false << 1 << 1;
    QTest::newRow("mixed traffic with 30 and page 24") << 22 << L() << L{30} << L{24} << false << 1 << 1;
    QTest::newRow("mixed traffic with 31 only") << 22 << L() << L{31} << L{24} << false << 1 << 1;
    QTest::newRow("mixed traffic without 30 or 31") << 22 << L() << L{29, 32} << L{24} << false << 0 << 0;
    QTest::newRow("mixed traffic, capability 22 withheld") << 22 << L{22} << L{30, 31} << L{24} << false << 0 << 0;
    QTest::newRow("behaviour search page not built") << 21 << L() << L{38} << L() << false << 1 << 0;
    QTest::newRow("behaviour search page built") << 21 << L() << L{38} << L{19} << false << 1 << 1;
    QTest::newRow("live view without a live page") << 1 << L() << L{0} << L() << false << 1 << 0;
    QTest::newRow("live view with live page 3") << 1 << L() << L{0} << L{3} << false << 1 << 1;
    QTest::newRow("live view without permission 0") << 1 << L() << L{1} << L{1} << false << 0 << 0;
    QTest::newRow("screen control by capability 20") << 20 << L{7} << L() << L{8} << false << 1 << 1;
    QTest::newRow("device management needs 32") << 16 << L() << L{33} << L{20} << false << 0 << 0;
    QTest::newRow("resource ID page built in") << 23 << L() << L() << L() << false << 1 << 1;
    QTest::newRow("resource ID, capability 23 withheld") << 23 << L{23} << L() << L() << false << 0 << 0;
}

void tst_ModuleAccess::moduleAccess()
{
    QFETCH(int, button);
    QFETCH(QList<int>, capsOff);
    QFETCH(QList<int>, permissions);
    QFETCH(QList<int>, pages);
    QFETCH(bool, dialog);
    QFETCH(int, rule);
    QFETCH(int, access);

    for (int nCap : capsOff)
        QCOMPARE(svc_test::SetUiCapability(nCap, false), 0);
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    // The live view pages are built by default: a row that lists none of
    // them sees them absent.
    if (button == PAGE_BTN_LIVE) {
        // SetPageCreator() returns the creator it replaces, kept here for cleanup(). This has to
        // come before the loop over pages, or it would remove the fake the row has just
        // registered. With pages {3} the live pages are all emptied, then page 3 alone gets a
        // fake.
        for (int nPage = TAB_PAGE_LIVE1; nPage <= TAB_PAGE_LIVE4; ++nPage)
            m_lstReplaced << qMakePair(nPage, PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), nullptr));
    }
    // The behaviour search page is built by default too.
    if (button == PAGE_BTN_BEHAVIOR && pages.isEmpty())
        m_lstReplaced << qMakePair(int(TAB_PAGE_BEHAVIOR), PageFactory::SetPageCreator(TAB_PAGE_BEHAVIOR, nullptr));
    for (int nPage : pages) {
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), [](Frame*) { return new FakePage; });
        m_lstRegistered << nPage;
    }
    // The client configuration dialog is built by default: replaced either way.
    if (dialog || button == PAGE_BTN_CLIENT_CONFIG) {
        // A null runner makes the dialog count as not built. The runner returned is the one
        // cleanup() puts back.
        m_fnDialog = PageFactory::SetDialogRunner(PAGE_BTN_CLIENT_CONFIG,
                                                  dialog ? PageFactory::DialogRunner([](QWidget*) {}) : nullptr);
        m_bDialog = true;
    }
    const PAGE_BTN_E eBtn = static_cast<PAGE_BTN_E>(button);
    QCOMPARE(ModuleAccess::CheckModuleRule(eBtn), rule);
    QCOMPARE(ModuleAccess::CheckModuleAccess(eBtn), access);
}

// Counts the permission queries through injected failures: a failed query
// answers "not held", so a rule that stops at the first grant asks once.
void tst_ModuleAccess::permissionsAskedInOrderUntilGranted()
{
    // The e-map suits this test because permission 3 or 4 alone opens it. The last argument of
    // FailOperation() is the number of calls that fail.
    PageFactory::SetPageCreator(TAB_PAGE_EMAP, [](Frame*) { return new FakePage; });
    m_lstRegistered << TAB_PAGE_EMAP;
    QCOMPARE(svc_test::SetRolePermissions(1, {3, 4}), 0);
    // The first query (permission 3) fails: permission 4 still grants.
    svc_test::FailOperation("SessionQueryUserPermission", 1, 1);
    QCOMPARE(ModuleAccess::CheckModuleAccess(PAGE_BTN_EMAP), 1);
    // Both queries fail: no access.
    svc_test::FailOperation("SessionQueryUserPermission", 1, 2);
    QCOMPARE(ModuleAccess::CheckModuleAccess(PAGE_BTN_EMAP), 0);
    // A capability that does not answer asks no permission at all: the
    // injected failure is still there for the next query.
    svc_test::FailOperation("GetUiCapability", 1, 1);
    svc_test::FailOperation("SessionQueryUserPermission", 1, 1);
    QCOMPARE(ModuleAccess::CheckModuleAccess(PAGE_BTN_EMAP), 0);
    // Role 1 holds permission 3, so a 0 here can only come from the failure still waiting; the
    // second call gets the real answer. Had the check above asked for a permission, this first
    // call would already return 1.
    QCOMPARE(Svc()->SessionQueryUserPermission(3), 0);
    QCOMPARE(Svc()->SessionQueryUserPermission(3), 1);
}

void tst_ModuleAccess::pageAccess_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("logged");

    using L = QList<int>;
    QTest::newRow("home") << 0 << L() << L() << 1 << false;
    QTest::newRow("live view 3 judged as live view") << 3 << L{3} << L{0} << 1 << false;
    QTest::newRow("live view 3 without permission 0") << 3 << L{3} << L{1} << 0 << false;
    // Live page 1 and permission 0 do not help: the verdict is on page 3 itself. Keep this row
    // behind the two above, since cleanup() after them is what leaves page 3 without a creator.
    QTest::newRow("live view 3 not built, live view 1 built") << 3 << L{1} << L{0} << 0 << false;
    QTest::newRow("screen control page 8") << 8 << L{8} << L() << 1 << false;
    QTest::newRow("access control page 16 by permission 16") << 16 << L{16} << L{16} << 1 << false;
    QTest::newRow("access control page 16 without 16 to 19") << 16 << L{16} << L{0, 20} << 0 << false;
    QTest::newRow("face page 17 by permission 20") << 17 << L{17} << L{20} << 1 << false;
    QTest::newRow("face page 17 by permission 23") << 17 << L{17} << L{23} << 1 << false;
    QTest::newRow("face page 17 without 20 to 24") << 17 << L{17} << L{19} << 0 << false;
    QTest::newRow("alarm panel page 15 by permission 14") << 15 << L{15} << L{14} << 1 << false;
    QTest::newRow("page 28 is invalid") << 28 << L() << L() << 0 << true;
    QTest::newRow("user management without 33") << 21 << L{21} << L{32} << 0 << false;
}

void tst_ModuleAccess::pageAccess()
{
    QFETCH(int, page);
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, permissions);
    QFETCH(int, access);
    QFETCH(bool, logged);
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    for (int nPage : pages) {
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), [](Frame*) { return new FakePage; });
        m_lstRegistered << nPage;
    }
    svc_test::StartLogCapture();
    QCOMPARE(ModuleAccess::CheckPageAccess(static_cast<TAB_PAGE_E>(page)), access);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    int nInvalid = 0;
    // Other lines may be logged too, so only the exact text counts. Page 28 must log it once; a
    // valid page must not log it, even when access is refused.
    for (const svc_test::LogLine& line : lines) {
        if (line.text == QStringLiteral("Invalid tab page [%1]").arg(page)) {
            QCOMPARE(line.level, 4);
            QCOMPARE(line.source, QStringLiteral("frame"));
            ++nInvalid;
        }
    }
    QCOMPARE(nInvalid, logged ? 1 : 0);
}

void tst_ModuleAccess::invalidButtonLogged()
{
    // Both entry points are tried, one with a number above the buttons used in the tables and one
    // below zero. Each call answers 0 and logs one line.
    svc_test::StartLogCapture();
    QCOMPARE(ModuleAccess::CheckModuleAccess(static_cast<PAGE_BTN_E>(26)), 0);
    QCOMPARE(ModuleAccess::CheckModuleRule(static_cast<PAGE_BTN_E>(-1)), 0);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // Has to hold before the lines are indexed: a failed QCOMPARE leaves the function, so at(0)
    // and at(1) are not reached on a shorter list.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).text, QStringLiteral("Invalid btn [26]"));
    QCOMPARE(lines.at(0).level, 4);
    QCOMPARE(lines.at(1).text, QStringLiteral("Invalid btn [-1]"));
}

void tst_ModuleAccess::diskMode()
{
    PageFactory::SetPageCreator(TAB_PAGE_PLAYBACK, [](Frame*) { return new FakePage; });
    m_lstRegistered << TAB_PAGE_PLAYBACK;
    QCOMPARE(svc_test::SetDiskMode(0), 0);
    QCOMPARE(ModuleAccess::CheckModuleDiskMode(PAGE_BTN_PLAYBACK), 0);
    QCOMPARE(svc_test::SetDiskMode(1), 0);
    QCOMPARE(ModuleAccess::CheckModuleDiskMode(PAGE_BTN_PLAYBACK), 1);
    QCOMPARE(svc_test::SetRolePermissions(1, {0}), 0);
    // The disk mode is still 1 here, but permission 0 alone does not open playback: the mode does
    // not replace the permission.
    QCOMPARE(ModuleAccess::CheckModuleDiskMode(PAGE_BTN_PLAYBACK), 0);
    // cleanup() leaves the disk mode alone, so it goes back to 0 here.
    QCOMPARE(svc_test::SetDiskMode(0), 0);
}

QTEST_MAIN(tst_ModuleAccess)
#include "tst_module_access.moc"
