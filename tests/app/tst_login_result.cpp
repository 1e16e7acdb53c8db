/*
 * Checks the functions of LoginResult by table: what to do when a login worker reports back, which
 * text the user sees for a failure or a forced new login, and which characters a server address
 * may hold. Each test slot reads one row from its _data slot and makes one call. No service is
 * started and the slots share no state, so their order does not matter.
 */
#include "app/login/login_result.h"

#include "framework/txt_errcode.h"

#include <QtTest>

class tst_LoginResult : public QObject
{
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
    void failureText_data();
    void failureText();
    void reloginReason_data();
    void reloginReason();
    void rightsNotice_data();
    void rightsNotice();
    void checkUsername_data();
    void checkUsername();
};

// The worker must be the current one and the handle must still be there; only then does the
// relogin flag choose between the two failure outcomes. If either is missing, the return code
// alone decides between Ignore and LogoutLate.
void tst_LoginResult::decide_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("handle");
    QTest::addColumn<bool>("relogin");
    QTest::addColumn<int>("ret");
    QTest::addColumn<int>("outcome");

    QTest::newRow("login ok") << true << true << false << 0 << int(LoginResult::EnterSession);
    QTest::newRow("login wrong password") << true << true << false << 5013 << int(LoginResult::ShowFailure);
    QTest::newRow("login locked") << true << true << false << 2065 << int(LoginResult::ShowFailure);
    QTest::newRow("reconnect ok") << true << true << true << 0 << int(LoginResult::EnterSession);
    QTest::newRow("reconnect no server") << true << true << true << 2035 << int(LoginResult::ShowFailureRelogin);
    // -1 is treated like a server error code: anything but 0 counts as a failed reconnect.
    QTest::newRow("reconnect stopped early") << true << true << true << -1 << int(LoginResult::ShowFailureRelogin);
    QTest::newRow("cancelled, failed") << true << false << true << 2035 << int(LoginResult::Ignore);
    // A login that succeeds after the cancel has still opened a session, so it must be logged out;
    // ignoring it would leave that session behind.
    QTest::newRow("cancelled, late success") << true << false << true << 0 << int(LoginResult::LogoutLate);
    QTest::newRow("stale worker, failed") << false << true << false << 5013 << int(LoginResult::Ignore);
    // Same rule for a worker that has been replaced: its failure can be dropped, its success has
    // to be undone.
    QTest::newRow("stale worker, late success") << false << true << true << 0 << int(LoginResult::LogoutLate);
}

void tst_LoginResult::decide()
{
    QFETCH(bool, current);
    QFETCH(bool, handle);
    QFETCH(bool, relogin);
    QFETCH(int, ret);
    QFETCH(int, outcome);
    QCOMPARE(int(LoginResult::Decide(current, handle, relogin, ret)), outcome);
}

void tst_LoginResult::failureText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("remain");
    QTest::addColumn<int>("lockMinutes");
    QTest::addColumn<QString>("text");

    // Success gives an empty text even though the attempt and lock values are filled in.
    QTest::newRow("success") << 0 << 3 << 30 << QString();
    // While attempts remain, the count goes into the text and the 30 minutes are not mentioned.
    QTest::newRow("5013 three left") << 5013 << 3 << 30
                                     << "Incorrect username or password. Locked after 3 failed attempts.";
    // With no attempts left the same code 5013 switches to the lock message, which uses the
    // minutes instead.
    QTest::newRow("5013 none left") << 5013 << 0 << 30 << "The user has been locked. Please try again in 30 minutes.";
    // 2065 means locked whatever the count says: 4 attempts remain here and the lock text still
    // appears.
    QTest::newRow("2065 locked") << 2065 << 4 << 15 << "The user has been locked. Please try again in 15 minutes.";
    // The expected text is read from the shared error table, so rewording an entry there does not
    // break this row.
    QTest::newRow("other code") << 2035 << 3 << 30 << TxtErrCode::GetInstance()->GetErrText(2035);
    // A code without an entry still gives a text, with the number in it.
    QTest::newRow("unknown code") << 987654 << 0 << 0 << "Unknown error(987654).";
}

void tst_LoginResult::failureText()
{
    QFETCH(int, code);
    QFETCH(int, remain);
    QFETCH(int, lockMinutes);
    QFETCH(QString, text);
    QCOMPARE(LoginResult::FailureText(code, remain, lockMinutes), text);
}

void tst_LoginResult::reloginReason_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Your permission has been changed. Please log in again.";
    QTest::newRow("1") << 1 << "User information changed. Please log in again.";
    QTest::newRow("2") << 2 << "Server is restarting. Please log in again.";
    QTest::newRow("3") << 3 << "Disconnected from server. Please log in again.";
    QTest::newRow("4") << 4 << "User role has been changed. Please log in again.";
    QTest::newRow("5") << 5
                       << "The relevant organization(s) assigned to your role(s) has changed. Please log in again.";
    QTest::newRow("6") << 6 << "An alarm subscription exception has occurred. Please log in again.";
    // Reasons 6 and 7 share one text.
    QTest::newRow("7") << 7 << "An alarm subscription exception has occurred. Please log in again.";
    QTest::newRow("8") << 8 << "You are not allowed to log in during this period. Please contact admin.";
    // The last reason with a text; 9 and negative values give an empty string.
    QTest::newRow("9") << 9 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_LoginResult::reloginReason()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    QCOMPARE(LoginResult::ReloginReasonText(reason), text);
}

void tst_LoginResult::rightsNotice_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // These values are numbered separately from the relogin reasons: 4 gives another text here
    // than in ReloginReasonText().
    QTest::newRow("4") << 4 << "The user information has been changed,Please log in agin.";
    QTest::newRow("0") << 0 << "The user permission has changed,Please log in agin.";
    // The neighbours of 0 on both sides have no text, so a sign test or a boolean test on the
    // value would fail here.
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("1") << 1 << QString();
}

void tst_LoginResult::rightsNotice()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(LoginResult::RightsNoticeText(value), text);
}

// The rows hold server addresses, although the function speaks of a user name.
void tst_LoginResult::checkUsername_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ipv4") << "192.168.1.10" << true;
    QTest::newRow("domain") << "vms.example.com" << true;
    // Empty passes, because only unsuitable characters are rejected; a caller that needs a value
    // has to test for that itself.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("space inside") << "192.168. 1.10" << false;
    // Blanks are not trimmed, so one at the end is enough to refuse the text.
    QTest::newRow("trailing space") << "10.0.0.1 " << false;
    QTest::newRow("non-ascii") << QString::fromUtf8("服务器") << false;
    // toStdString() yields UTF-8, so this letter reaches the check as two bytes, both above the
    // ASCII range.
    QTest::newRow("latin-1 letter") << QString::fromUtf8("h\u00f6st") << false;
}

void tst_LoginResult::checkUsername()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(LoginResult::CheckUsername(text.toStdString()), ok);
}

QTEST_GUILESS_MAIN(tst_LoginResult)
#include "tst_login_result.moc"
