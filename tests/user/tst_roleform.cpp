// The role list: icons only for roles above 3, the delete icon filtered as
// the button, vanished ids dropped, reloads merged and 117 relayed as 118.
#include "user/role_model.h"
#include "user/role_tableview.h"
#include "user/roleform.h"

#include "user_test_site.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "svc/resultcode.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using user_test::Site;

namespace {

// Counts the relayed notices and ignores every other event type. The count is atomic, so Update()
// may run on another thread than the test that polls it.
class Counter118 : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        if (e->nType == 118)
            ++count;
    }
    std::atomic<int> count{0};
};

} // namespace

// Each test, and each data row, gets its own started site with a fresh "Guards" role, so a
// deletion in one does not reach the next.
class tst_RoleForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iconsOnlyAboveDefaultRoles_data();
    void iconsOnlyAboveDefaultRoles();
    void deleteIconRefusesDefaultRoles();
    void vanishedIdsDropped();
    void notice117ReloadsOnceAndRelays();

private:
    // The position in Roles() serves as the row of the view; -1 when the id is not listed.
    int RowOf(const CRoleForm& form, qint64 id) const
    {
        for (int r = 0; r < form.Roles().size(); ++r) {
            if (form.Roles().at(r).nRoleId == id)
                return r;
        }
        return -1;
    }
    Site m_site;
    qint64 m_role = 0;
};

void tst_RoleForm::init()
{
    QVERIFY(m_site.Start());
    m_role = Site::AddRole(QStringLiteral("Guards"), 0, {});
    // Ids up to 3 belong to the default roles; the tests need one that is not protected.
    QVERIFY(m_role > 3);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
}

void tst_RoleForm::cleanup()
{
    m_site.Stop();
}

void tst_RoleForm::iconsOnlyAboveDefaultRoles_data()
{
    // A role of -1 stands for m_role. The table is filled before init() runs, so the real id is
    // not known here.
    QTest::addColumn<int>("role");
    // 0 is the edit icon, 1 the delete icon.
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("acts");

    QTest::newRow("edit of role 2") << 2 << 0 << false;
    QTest::newRow("delete of role 3") << 3 << 1 << false;
    QTest::newRow("edit of a new role") << -1 << 0 << true;
    QTest::newRow("delete of a new role") << -1 << 1 << true;
}

void tst_RoleForm::iconsOnlyAboveDefaultRoles()
{
    QFETCH(int, role);
    QFETCH(int, icon);
    QFETCH(bool, acts);
    CRoleForm form;
    form.resize(800, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Cuts the form's own slots off, so a click is only recorded by the two spies and neither
    // edits nor deletes.
    QObject::disconnect(form.View(), nullptr, &form, nullptr);
    QSignalSpy edit(form.View(), &RoleTableView::sigRoleEdit);
    QSignalSpy del(form.View(), &RoleTableView::sigRoleDel);
    const int nRow = RowOf(form, role < 0 ? m_role : role);
    QVERIFY(nRow >= 0);
    form.View()->viewport()->repaint();
    // Rows of default roles keep no operation cell: use the new role's.
    const QRect rcNew = form.View()->IconRect(RowOf(form, m_role));
    QVERIFY(!rcNew.isNull());
    QCOMPARE(form.View()->IconRect(RowOf(form, 2)), QRect());
    const QRect rcRow = form.View()->visualRect(form.Model()->index(nRow, 2));
    // Icons lie 32 pixels apart, and the click goes 12 pixels into one: icon 0 at 12, icon 1 at 44
    // from the left edge of column 2. Default roles are clicked at the same place, where nothing
    // may answer.
    const QPoint pt(rcRow.left() + icon * 32 + 12, rcRow.center().y());
    QTest::mouseClick(form.View()->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    // Both spies are added up, so a click that raised the wrong signal, or both, is noticed as
    // well.
    QCOMPARE(edit.count() + del.count(), acts ? 1 : 0);
    if (acts)
        QCOMPARE(icon == 0 ? edit.count() : del.count(), 1);
}

void tst_RoleForm::deleteIconRefusesDefaultRoles()
{
    test_notices::Notices notices;
    CRoleForm form;
    // One default role among the checked ones stops the whole deletion: role 2 and the deletable
    // m_role must both still be there afterwards.
    form.Model()->CheckedIds() << 2 << m_role;
    MessageBoxWatcher boxes(true);
    QMetaObject::invokeMethod(&form, "on_sigRoleDel");
    QVERIFY(notices.Texts().contains(QStringLiteral("The default role cannot be deleted.")));
    CRoleBean r;
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(m_role, r), 0);
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(2, r), 0);
}

void tst_RoleForm::vanishedIdsDropped()
{
    test_notices::Notices notices;
    CRoleForm form;
    // No role has the id 9999. It is dropped silently while m_role is still deleted, and no id
    // stays checked.
    form.Model()->CheckedIds() << 9999 << m_role;
    MessageBoxWatcher boxes(true);
    QMetaObject::invokeMethod(&form, "on_sigRoleDel");
    CRoleBean r;
    QCOMPARE(CServiceManager::GetInstance()->getRoleBeanByID(m_role, r), int(SVC_ERR_NOT_FOUND));
    QVERIFY(form.Model()->CheckedIds().isEmpty());
    QVERIFY(notices.Texts().isEmpty());
}

void tst_RoleForm::notice117ReloadsOnceAndRelays()
{
    Counter118 counter;
    CServiceManager::GetInstance()->AttachServiceEvent(&counter, EVENT_GROUP_USER);
    CRoleForm form;
    // Counted, not assumed, since the site brings roles of its own.
    const int nBefore = form.Roles().size();
    for (int i = 0; i < 3; ++i)
        QVERIFY(Site::AddRole(QStringLiteral("burst %1").arg(i), 0, {}) > 0);
    QTRY_COMPARE(form.Roles().size(), nBefore + 3);
    // The reloads may be merged but the relays are not: three added roles give three notices of
    // type 118.
    QTRY_COMPARE(counter.count.load(), 3);
    // With the list complete, no further reload may be waiting.
    QVERIFY(!form.IsRefreshPending());
    CServiceManager::GetInstance()->DetachServiceEvent(&counter, EVENT_GROUP_USER);
}

QTEST_MAIN(tst_RoleForm)
#include "tst_roleform.moc"
