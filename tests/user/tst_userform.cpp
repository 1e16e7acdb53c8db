// The user list: row icons by the logged-in user's role and the row's role,
// operation cells beyond 1,024 rows, deleting with the current and default
// users filtered, reloads on notice 118.
#include "user/user_model.h"
#include "user/user_tableview.h"
#include "user/userform.h"

#include "user_test_site.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "svc/resultcode.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using user_test::Site;

// Checks the user list against a service started by Site, with init() adding the users guard,
// third and boss for each run. Tests that build a UserForm log in first, because what the list
// allows depends on who is logged in. Actions go in either as real clicks on the row icons or as
// slots called by name on ids put into the model's CheckedIds(). Results are read from signal
// spies, captured notices, or the service itself, so a row vanishing from the view is not taken as
// proof of deletion.
class tst_UserForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iconsPerRowAndLevel_data();
    void iconsPerRowAndLevel();
    void iconCellsBeyond1024Rows();
    void deleteButtonFiltersCurrentAndDefault();
    void deleteIconRefusesOwnAccount();
    void deleteActsOnTheConfirmedUsers_data();
    void deleteActsOnTheConfirmedUsers();
    void notice118Reloads();
    void lockedUserShownAndUnlocked();
    void headerTogglesVisibleRows();

private:
    // Shows the form, checks the row of the user and presses at the icon.
    void PressIcon(UserForm& form, const char* name, int nIcon);
    int RowOf(const UserForm& form, const char* name) const;
    Site m_site;
    qint64 m_guardRole = 0;
};

void tst_UserForm::init()
{
    QVERIFY(m_site.Start());
    m_guardRole = Site::AddRole(QStringLiteral("Guards"), 1, {{MakeChnId(1, 101), 1}});
    // The tests give their other users roles 1 and 2 directly; an id above 3 shows that the new
    // role is distinct from those.
    QVERIFY(m_guardRole > 3);
    QVERIFY(Site::AddUser("guard", 2, m_guardRole) > 0);
    QVERIFY(Site::AddUser("third", 2, 2) > 0);
    QVERIFY(Site::AddUser("boss", 1, 1) > 0);
}

void tst_UserForm::cleanup()
{
    // Runs after each test and each data row, failed ones included, so the next init() can start
    // the site and add the same user names again.
    m_site.Stop();
}

// The result is an index into Users(), and PressIcon uses it as a row of the view too, which holds
// only while no filter is set. It goes stale after a reload. A missing name gives -1, which must
// not be passed to at().
int tst_UserForm::RowOf(const UserForm& form, const char* name) const
{
    for (int r = 0; r < form.Users().size(); ++r) {
        if (form.Users().at(r).strUserName == name)
            return r;
    }
    return -1;
}

void tst_UserForm::PressIcon(UserForm& form, const char* name, int nIcon)
{
    const int nRow = RowOf(form, name);
    QVERIFY(nRow >= 0);
    UserTableView* pView = form.View();
    // The icon rects are known only for cells that have been drawn, and repaint() draws at once
    // where update() would wait for the event loop. A row without a recorded rect gives a null
    // one.
    pView->viewport()->repaint();
    const QRect rc = pView->IconRect(nRow);
    QVERIFY(!rc.isNull());
    // Icons stand 32 pixels apart, and 12 more lands inside one: with the cell starting at x =
    // 300, icon 1 is pressed at 300 + 32 + 12 = 344.
    const QPoint pt(rc.left() + nIcon * 32 + 12, rc.center().y());
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
}

void tst_UserForm::iconsPerRowAndLevel_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("signal");   // 0 edit, 1 reset, 2 delete, -1 none

    // The icon column uses the same numbers as the signal column, so a row either expects the
    // signal of the icon pressed or -1 for silence.
    QTest::newRow("role 1 resets any row") << "admin" << "third" << 1 << 1;
    QTest::newRow("role 1 resets a role-1 row") << "admin" << "boss" << 1 << 1;
    QTest::newRow("edit of an operator") << "admin" << "third" << 0 << 0;
    QTest::newRow("delete of an operator") << "admin" << "third" << 2 << 2;
    QTest::newRow("no edit of a role-1 user") << "admin" << "boss" << 0 << -1;
    QTest::newRow("no delete of a role-1 user") << "admin" << "boss" << 2 << -1;
    // guard is a level 2 user with the role added in init(): for it the reset icon on the same row
    // stays dead while the edit icon works.
    QTest::newRow("other role resets nothing") << "guard" << "third" << 1 << -1;
    QTest::newRow("other role edits") << "guard" << "third" << 0 << 0;
}

void tst_UserForm::iconsPerRowAndLevel()
{
    QFETCH(QString, login);
    QFETCH(QString, row);
    QFETCH(int, icon);
    QFETCH(int, signal);
    QCOMPARE(Site::Login(login.toLatin1().constData(), login == QLatin1String("admin") ? user_test::kAdminPwd
                                                                                        : user_test::kPwd),
             0);
    UserForm form;
    form.resize(900, 500);
    form.show();
    // The icons can be pressed only in a window that is shown and painted, hence the size and the
    // wait for exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy edit(form.View(), &UserTableView::sigUserEdit);
    QSignalSpy reset(form.View(), &UserTableView::sigUserPasswordReset);
    QSignalSpy del(form.View(), &UserTableView::sigUserDel);
    // The slots open dialogs: answer each at once.
    MessageBoxWatcher boxes(false);
    // Cuts every connection from the view to the form, so a press does not run the form's slots.
    // The spies are connected separately and keep counting.
    QObject::disconnect(form.View(), nullptr, &form, nullptr);
    PressIcon(form, row.toLatin1().constData(), icon);
    // All three counts are checked each time, so an icon that sends the wrong signal, or a second
    // one besides its own, fails as well.
    QCOMPARE(edit.count(), signal == 0 ? 1 : 0);
    QCOMPARE(reset.count(), signal == 1 ? 1 : 0);
    QCOMPARE(del.count(), signal == 2 ? 1 : 0);
}

void tst_UserForm::iconCellsBeyond1024Rows()
{
    UserTableView view;
    // With rows 40 pixels high, row 1500 starts at y = 60000. The rect is stored by hand because a
    // view this short of data would never draw such a row.
    const QRect rc(300, 40 * 1500, 200, 40);
    view.SetIconRect(1500, rc);
    QCOMPARE(view.IconRect(1500), rc);
    // x = 337 is 5 pixels into the second icon, which starts at 300 + 32; x = 326 below lies past
    // the end of the first and before the second.
    QCOMPARE(view.IconAt(1500, QPoint(300 + 32 + 5, rc.center().y())), int(UserTableView::IconLock));
    QCOMPARE(view.IconAt(1500, QPoint(300 + 26, rc.center().y())), -1);   // between the icons
    QCOMPARE(view.IconRect(2000), QRect());
}

void tst_UserForm::deleteButtonFiltersCurrentAndDefault()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    test_notices::Notices notices;
    UserForm form;
    const qint64 lThird = form.Users().at(RowOf(form, "third")).lUserId;
    // CheckedIds() hands out the model's own collection, so this is the same as ticking the rows.
    // User 1 is the logged-in admin, and 2 is filtered as well; only third may go.
    form.Model()->CheckedIds() << 1 << 2 << lThird;
    MessageBoxWatcher boxes(true);
    // Called in the same thread, the slot runs directly, with its question answered by the
    // watcher, and is finished when the next line checks the outcome.
    QMetaObject::invokeMethod(&form, "on_btnDel_clicked");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(notices.Texts().contains(QStringLiteral("The current user and default user cannot be deleted.")));
    CUserBean u;
    QCOMPARE(CServiceManager::GetInstance()->UserGetElement(lThird, u), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(CServiceManager::GetInstance()->UserGetElement(2, u), 0);
}

void tst_UserForm::deleteIconRefusesOwnAccount()
{
    QCOMPARE(Site::Login("guard", user_test::kPwd), 0);
    test_notices::Notices notices;
    UserForm form;
    const qint64 lSelf = form.Users().at(RowOf(form, "guard")).lUserId;
    form.Model()->CheckedIds() << lSelf;
    // The watcher would agree to any question, so the account survives only if the slot itself
    // refuses.
    MessageBoxWatcher boxes(true);
    QMetaObject::invokeMethod(&form, "on_sigUserDel");
    QVERIFY(notices.Texts().contains(QStringLiteral("users cannot delete themselves.")));
    CUserBean u;
    QCOMPARE(CServiceManager::GetInstance()->UserGetElement(lSelf, u), 0);
}

// The list reloads (a user notice) while the question is open: what the
// operator confirmed is what is deleted, or refused.
void tst_UserForm::deleteActsOnTheConfirmedUsers_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("button, another user") << false << "third" << QString() << true;
    QTest::newRow("icon, another user") << true << "third" << QString() << true;
    // An empty notice in the other rows means that none is looked for, not that none may come.
    QTest::newRow("icon, own account") << true << "guard" << "users cannot delete themselves." << false;
}

void tst_UserForm::deleteActsOnTheConfirmedUsers()
{
    QFETCH(bool, icon);
    QFETCH(QString, checked);
    QFETCH(QString, notice);
    QFETCH(bool, deleted);
    const bool bOwn = checked == QLatin1String("guard");
    QCOMPARE(Site::Login(bOwn ? "guard" : "admin", bOwn ? user_test::kPwd : user_test::kAdminPwd), 0);
    test_notices::Notices notices;
    UserForm form;
    const qint64 lId = form.Users().at(RowOf(form, qPrintable(checked))).lUserId;
    form.Model()->CheckedIds() << lId;
    // The question is answered only after the reload it asked for has run.
    bool bReloaded = false;
    // The slot called below blocks in the question's own event loop, and this timer is what still
    // runs there. The first tick that finds the box starts the reload, and later ticks answer it.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
            return;
        if (!bReloaded) {
            emit form.refreshInfo();
            bReloaded = true;
            return;
        }
        // The reload drops the ticks. Answering only once they are gone forces the slot to work
        // with the ids it took before asking; reading them again from the model would delete
        // nobody.
        if (!form.Model()->CheckedIds().isEmpty())
            return;
        if (auto* pBtn = pBox->findChild<QPushButton*>(QStringLiteral("btnOk")))
            pBtn->click();
    });
    answer.start();
    QMetaObject::invokeMethod(&form, icon ? "on_sigUserDel" : "on_btnDel_clicked");
    // Shows that the question really appeared and the reload was asked for; otherwise the checks
    // below would say nothing about the order of events.
    QVERIFY(bReloaded);
    QVERIFY(form.Model()->CheckedIds().isEmpty());
    if (!notice.isEmpty())
        QVERIFY2(notices.Texts().contains(notice), qPrintable(notices.Texts().join(QLatin1Char('|'))));
    CUserBean u;
    QCOMPARE(CServiceManager::GetInstance()->UserGetElement(lId, u), deleted ? int(SVC_ERR_NOT_FOUND) : 0);
}

// A user locked by wrong passwords shows its lock; the lock icon asks and
// lifts it, and the list follows the notice.
void tst_UserForm::lockedUserShownAndUnlocked()
{
    // Five wrong passwords in a row are what locks the account; each of these logins must be
    // refused.
    for (int i = 0; i < 5; ++i)
        QVERIFY(Site::Login("third", "wrong") != 0);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    UserForm form;
    const int nRow = RowOf(form, "third");
    QVERIFY(nRow >= 0);
    const QModelIndex name = form.Model()->index(nRow, UserModel::ColName);
    QCOMPARE(name.data().toString(), QStringLiteral("third (Locked)"));
    // The slot takes its user from the ticked ids, as the icon would leave them, so the id is put
    // there before the call.
    form.Model()->CheckedIds() << form.Users().at(nRow).lUserId;
    MessageBoxWatcher boxes(true);
    QMetaObject::invokeMethod(&form, "on_sigPasswordReset");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("third")));
    // The row is looked up again on each try, since the reload replaces the list. Should the name
    // be missing for a moment, row -1 gives an invalid index and an empty text, not a crash.
    QTRY_COMPARE(form.Model()->index(RowOf(form, "third"), UserModel::ColName).data().toString(),
                 QStringLiteral("third"));
    // The password given by AddUser still works, so lifting the lock has not changed it.
    QCOMPARE(Site::Login("third", user_test::kPwd), 0);
}

void tst_UserForm::notice118Reloads()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    UserForm form;
    const int nBefore = form.Users().size();
    // Added behind the list's back: only the notice shows it.
    QVERIFY(Site::AddUser("late", 2, 2) > 0);
    QTRY_COMPARE(form.Users().size(), nBefore + 1);
    QVERIFY(RowOf(form, "late") >= 0);
}

void tst_UserForm::headerTogglesVisibleRows()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    UserForm form;
    form.show();
    form.Model()->Filter(QStringLiteral("gua"));   // only "guard"
    form.Model()->ToggleAllChecked();
    // The site holds more users than this one, so a count of 1 shows that the toggle leaves rows
    // hidden by the filter alone.
    QCOMPARE(form.Model()->CheckedIds().size(), 1);
    form.Model()->ToggleAllChecked();
    QVERIFY(form.Model()->CheckedIds().isEmpty());
}

QTEST_MAIN(tst_UserForm)
#include "tst_userform.moc"
