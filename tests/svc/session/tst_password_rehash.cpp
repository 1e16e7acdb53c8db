/*
 * Compares the password_hash column of the users table before and after logins made through the
 * service. Every case starts a fresh demo site with a fixed clock and the program's own hash
 * limits. Each look at the column goes through raw(), which stops the service, works on the SQLite
 * file over a connection of its own and starts the service again. For that reason the cases log
 * out before looking after a successful login, and log in anew afterwards.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/core/passwordhash.h"
#include "svc/resultcode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Stored password hashes across logins: the PBKDF2 form of earlier versions
// becomes Argon2id at the next successful login, and a stored hash asking too
// much work refuses the login.
class tst_PasswordRehash : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loginRenewsOlderHash_data();
    void loginRenewsOlderHash();
    void newUserGetsArgon2id();
    void excessiveStoredHashRefused();

private:
    int login(const std::string& password, const std::string& user = "admin")
    {
        return m_svc->SessionLogin("127.0.0.1", 9000, user, password, LOGIN_FORM_SERVER, std::string());
    }
    // The stored hash of a user, read from the database with the service stopped.
    QString storedHash(const QString& user);
    bool setStoredHash(const QString& user, const QString& hash);
    bool raw(const std::function<bool(QSqlDatabase&)>& fn);
};

void tst_PasswordRehash::init()
{
    QVERIFY(UseDemoSite());
    // The renewed hashes are checked for the program's own limits.
    svc_test::SetQuickPasswordHashes(false);
    // Time stands still at one second, for the start of the service and for each login of the
    // case.
    svc_test::SetClock([] { return static_cast<N_TIME_T>(1700000000); });
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_PasswordRehash::cleanup()
{
    // Takes out the fixed clock set in init().
    svc_test::SetClock(nullptr);
    LeaveDemoSite();
}

// True only if the file opened, fn returned true and the service came up again.
bool tst_PasswordRehash::raw(const std::function<bool(QSqlDatabase&)>& fn)
{
    m_svc->CleanupService();
    bool ok = false;
    {
        // The inner block ends the life of db before removeDatabase(); Qt warns of a connection
        // still in use when a handle to it is alive. For the same reason fn must keep its queries
        // local.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rehash_raw"));
        db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
        ok = db.open() && fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rehash_raw"));
    // StartupService() stands first in the condition, so the service is started again even when
    // the file did not open or fn failed.
    return m_svc->StartupService() == 0 && ok;
}

// An empty string means no such user or a failed step, so the startsWith checks of the callers
// fail on it.
QString tst_PasswordRehash::storedHash(const QString& user)
{
    QString hash;
    const bool ok = raw([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT password_hash FROM users WHERE name = ?"));
        q.addBindValue(user);
        // After exec() the query stands before the first row; next() moves onto it and is false
        // when no user has the name.
        if (!q.exec() || !q.next())
            return false;
        hash = q.value(0).toString();
        return true;
    });
    return ok ? hash : QString();
}

bool tst_PasswordRehash::setStoredHash(const QString& user, const QString& hash)
{
    return raw([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE users SET password_hash = ? WHERE name = ?"));
        q.addBindValue(hash);
        q.addBindValue(user);
        // An UPDATE that matches no name still executes without error; the row count turns a user
        // that does not exist into false.
        return q.exec() && q.numRowsAffected() == 1;
    });
}

void tst_PasswordRehash::loginRenewsOlderHash_data()
{
    QTest::addColumn<bool>("sealed");
    QTest::newRow("plain password") << false;
    QTest::newRow("sealed password") << true;
}

void tst_PasswordRehash::loginRenewsOlderHash()
{
    QFETCH(bool, sealed);
    std::string password = "123456";
    if (sealed)
        QCOMPARE(CCommonUtil::Encrypt("123456", password), 0);
    // In the sealed row password now holds what Encrypt wrote, and the logins below that must
    // succeed send that form. SessionUnlock gets the plain password in both rows.
    const QString seeded = storedHash(QStringLiteral("admin"));
    // The case needs a hash of the older form to start from; otherwise the renewal below would
    // show nothing.
    QVERIFY2(seeded.startsWith(QStringLiteral("pbkdf2-sha256$10000$")), qPrintable(seeded));

    // A wrong password changes nothing.
    QCOMPARE(login("654321"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(storedHash(QStringLiteral("admin")), seeded);

    QCOMPARE(login(password), 0);
    m_svc->SessionLogout();
    const QString renewed = storedHash(QStringLiteral("admin"));
    QVERIFY2(renewed.startsWith(QStringLiteral("$argon2id$")), qPrintable(renewed));
    QVERIFY(!CPasswordHash::NeedsRehash(renewed));
    QVERIFY(!renewed.contains(QStringLiteral("123456")));

    // The renewed hash lets the same password in, and no other; it is kept.
    QCOMPARE(login("1234567"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(login(password), 0);
    QCOMPARE(m_svc->SessionUnlock("123456"), 0);
    m_svc->SessionLogout();
    // A hash that NeedsRehash() passes must stay as it is, so the second successful login leaves
    // the very same string.
    QCOMPARE(storedHash(QStringLiteral("admin")), renewed);
}

void tst_PasswordRehash::newUserGetsArgon2id()
{
    QCOMPARE(login("123456"), 0);
    CUserBean u;
    u.strUserName = "night_guard";
    u.nUserLevel = 2;
    u.nRoleId = 2;
    u.strPassword = "Night_Pass1";
    QCOMPARE(m_svc->UserAddElement(u), 0);
    m_svc->SessionLogout();
    // Pins the cost as well as the kind: Argon2 version 19, 65536 KiB (64 MiB) of memory, 2 passes
    // and 1 lane.
    QVERIFY(storedHash(QStringLiteral("night_guard")).startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    QCOMPARE(login("Night_Pass1", "night_guard"), 0);
}

void tst_PasswordRehash::excessiveStoredHashRefused()
{
    // The PBKDF2 form asking ten million rounds (many seconds of work):
    // refused as a wrong password (counted) without computing, left in place.
    const QString costly = CPasswordHash::MakeWithSalt(QStringLiteral("123456"), QByteArrayLiteral("0123456789abcdef"),
                                                       CPasswordHash::kDefaultIterations)
                               .replace(QStringLiteral("$10000$"), QStringLiteral("$10000000$"));
    // Only the stated count is raised, from 10000 to 10000000; the digest behind it was made with
    // 10000 rounds.
    QVERIFY(setStoredHash(QStringLiteral("admin"), costly));
    QCOMPARE(login("123456"), int(SVC_ERR_WRONG_LOGIN));
    CUserBean attempt;
    QCOMPARE(m_svc->SessionQueryUserInfo(attempt), 0);
    // One wrong login leaves four tries, so the refusal went through the same count as a mistyped
    // password.
    QCOMPARE(attempt.nRemainTimes, 4);
    QCOMPARE(storedHash(QStringLiteral("admin")), costly);
}

QTEST_MAIN(tst_PasswordRehash)
#include "tst_password_rehash.moc"
