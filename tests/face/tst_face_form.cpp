// The face recognition page: which tabs a user's permissions give, that
// each shown tab is reset, and that building the tabs twice repeats none.
#include "face/face_form.h"
#include "face/lib/face_libform.h"
#include "face/live/face_liveform.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/task/face_configform.h"
#include "framework/user_rights.h"

#include "tests/face/face_test_site.h"

#include <QTabWidget>
#include <QtTest>

using namespace face_test;

// One site serves all the tests, so the permissions of role 1 carry over from one test to the
// next. Each test therefore sets them before it builds its FaceForm. InitPage() then lays out the
// tabs, and a page is built when its tab is first selected or when an accessor such as LibForm()
// asks for it.
class tst_FaceForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void tabs_data();
    void tabs();
    void initTwiceKeepsOneTab();
    void tabsBuiltWhenFirstSelected();
    void closeKeepsLibraryState();
    void withoutRight20NothingChanges();

private:
    Site m_site;
};

void tst_FaceForm::initTestCase()
{
    QCOMPARE(m_site.Start(), 0);
}

void tst_FaceForm::cleanupTestCase()
{
    m_site.Stop();
}

// The rows fix which permission gives which tab: 20 the library, 21 the tasks, 22 realtime, 23 the
// alarm records, 24 the pass-thru records. Tabs keep this order, and a missing permission closes
// the gap: {20, 22} puts realtime second.
void tst_FaceForm::tabs_data()
{
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<QStringList>("tabs");
    using L = QList<int>;
    QTest::newRow("none of the five") << L{1, 2} << QStringList();
    QTest::newRow("library management") << L{20} << QStringList{"Face Library Management"};
    QTest::newRow("20 and 22") << L{20, 22} << QStringList{"Face Library Management", "Realtime Monitoring"};
    QTest::newRow("all five") << L{20, 21, 22, 23, 24}
                              << QStringList{"Face Library Management", "Monitoring Task", "Realtime Monitoring",
                                             "Alarm Records", "Pass-Thru Records"};
    QTest::newRow("realtime only") << L{22} << QStringList{"Realtime Monitoring"};
    QTest::newRow("records only: no library tab") << L{24} << QStringList{"Pass-Thru Records"};
    QTest::newRow("alarm records only") << L{23} << QStringList{"Alarm Records"};
    QTest::newRow("tasks only: no library tab") << L{21} << QStringList{"Monitoring Task"};
}

void tst_FaceForm::tabs()
{
    QFETCH(QList<int>, permissions);
    QFETCH(QStringList, tabs);
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    FaceForm form;
    const qint64 lLib = AddLib(QStringLiteral("Tab%1").arg(permissions.size()));
    // A library is chosen before InitPage() so that a reset has something to clear. LibForm()
    // gives the page even to a role that has no library tab.
    form.LibForm()->OnQueryLib(lLib);
    form.InitPage();
    QStringList got;
    for (int i = 0; i < form.TabWidget()->count(); ++i)
        got << form.TabWidget()->tabText(i);
    QCOMPARE(got, tabs);
    const bool bLib = tabs.contains(QStringLiteral("Face Library Management"));
    // isHidden() is used because the form itself is never shown here, so isVisible() would be
    // false in every row.
    QCOMPARE(form.LibForm()->isHidden(), !bLib);
    // A shown tab is reset (no library chosen); a hidden one is left as it was.
    QCOMPARE(form.LibForm()->CurrentLibId(), bLib ? COMMON_ID(-1) : lLib);
    // Without tabs the current index is -1, so there is nothing to check.
    if (!tabs.isEmpty())
        QCOMPARE(form.TabWidget()->currentIndex(), 0);
}

void tst_FaceForm::initTwiceKeepsOneTab()
{
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
    FaceForm form;
    form.InitPage();
    // Chosen between the two calls, so that the second InitPage() has to reset the page again and
    // not just leave the tabs alone.
    form.LibForm()->OnQueryLib(1);
    form.InitPage();
    // Five and not ten: the second call must not append the tabs once more.
    QCOMPARE(form.TabWidget()->count(), 5);
    // Each page asked for first: it takes its tab's place when built.
    QWidget* const pages[] = {form.LibForm(), form.ConfigForm(), form.LiveForm(), form.RecordForm(),
                               form.RecordPassing()};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.TabWidget()->widget(i), pages[i]);
    QCOMPARE(form.LibForm()->CurrentLibId(), COMMON_ID(-1));
    QCOMPARE(form.TabWidget()->currentIndex(), 0);
}

// Opening builds the first tab's page only; the others come when selected,
// once, and take their tab's place.
void tst_FaceForm::tabsBuiltWhenFirstSelected()
{
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
    FaceForm form;
    form.InitPage();
    // The first tab's page follows the laying out.
    QTRY_VERIFY(form.BuiltPage(FaceForm::kLibTab));
    QTRY_COMPARE(form.TabWidget()->currentWidget(), form.BuiltPage(FaceForm::kLibTab));
    // BuiltPage() only reports, with null for a page not built yet. LiveForm() and the other
    // accessors build what they return, so calling one here would spoil the check.
    for (int nTab : {FaceForm::kTaskTab, FaceForm::kLiveTab, FaceForm::kAlarmTab, FaceForm::kPassTab})
        QVERIFY(!form.BuiltPage(nTab));
    // The tab constants serve as positions here, which holds because the role has all five
    // permissions. The page is there as soon as the selection returns, without waiting.
    form.TabWidget()->setCurrentIndex(FaceForm::kLiveTab);
    QWidget* pLive = form.BuiltPage(FaceForm::kLiveTab);
    QVERIFY(qobject_cast<FaceLiveForm*>(pLive));
    QCOMPARE(form.TabWidget()->currentWidget(), pLive);
    // The built page replaces what stood in the tab before; the title must survive that exchange.
    QCOMPARE(form.TabWidget()->tabText(FaceForm::kLiveTab), QStringLiteral("Realtime Monitoring"));
    QVERIFY(!form.BuiltPage(FaceForm::kTaskTab));
    // A second InitPage() and a second selection must give the same page object, not a new one.
    form.InitPage();
    form.TabWidget()->setCurrentIndex(FaceForm::kLiveTab);
    QCOMPARE(form.BuiltPage(FaceForm::kLiveTab), pLive);
    QCOMPARE(form.LiveForm(), static_cast<FaceLiveForm*>(pLive));
}

void tst_FaceForm::closeKeepsLibraryState()
{
    QCOMPARE(svc_test::SetRolePermissions(1, {20}), 0);
    FaceForm form;
    form.InitPage();
    form.LibForm()->OnQueryLib(1);
    // Closing leaves the chosen library alone; it is InitPage() that resets it.
    form.OnPageClose();
    QCOMPARE(form.LibForm()->CurrentLibId(), COMMON_ID(1));
}

// A role without permission 20 (tasks and records only): no library tab,
// the delete button guarded, and the service refuses every change.
void tst_FaceForm::withoutRight20NothingChanges()
{
    // The role needs permission 20 at first, because the library must be added before the right to
    // do so is taken away again.
    QCOMPARE(svc_test::SetRolePermissions(1, {20}), 0);
    const qint64 lLib = AddLib(QStringLiteral("Guarded"));
    QVERIFY(lLib > 1);
    QCOMPARE(svc_test::SeedFaceMembers(lLib, 2, 8), 0);
    // The members before the refused calls, to be compared with the list after them.
    const QList<qint64> ids = MemberIds(lLib);
    QCOMPARE(svc_test::SetRolePermissions(1, {21, 22, 23, 24}), 0);
    FaceForm form;
    form.InitPage();
    QCOMPARE(form.TabWidget()->count(), 4);
    QWidget* pConfig = form.ConfigForm();
    QWidget* pLive = form.LiveForm();
    // Without the library tab the others move up, so the tasks are at position 0 and realtime at
    // 1.
    QCOMPARE(form.TabWidget()->widget(0), pConfig);
    QCOMPARE(form.TabWidget()->widget(1), pLive);
    // The page's own check by operation name comes first; the calls below go to the service
    // directly, which has to refuse them by itself with 5070.
    QVERIFY(!UserRights::MayCall("BatchFaceDelete"));
    QVERIFY(!UserRights::MayCall("FaceAddLib"));
    std::list<qint64> lstIds(ids.begin(), ids.end());
    std::list<CBatchTaskResult> results;
    QCOMPARE(Svc()->BatchFaceDelete(lLib, lstIds, results), 5070);
    CFaceLibInfo lib;
    lib.m_strLibName = QStringLiteral("Refused");
    QCOMPARE(Svc()->FaceAddLib(lib), 5070);
    QCOMPARE(Svc()->FaceDeleteLib(lLib, 1), 5070);
    CCustomProperty p;
    QCOMPARE(Svc()->FaceGetPropertyInfo(1, p), 0); // reads stay allowed
    QCOMPARE(Svc()->FaceEditProperty(p), 5070);
    QCOMPARE(MemberIds(lLib), ids);
    // The site is shared, so the full permissions are put back for whatever test runs next.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22, 23, 24}), 0);
}

QTEST_MAIN(tst_FaceForm)
#include "tst_face_form.moc"
