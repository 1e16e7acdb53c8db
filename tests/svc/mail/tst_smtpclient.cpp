// The test-mail client against a small SMTP server on 127.0.0.1: the
// dialogue, the login, the refusals, a stalled server ended by the time
// limit, the input refused before connecting, and SendMail's right.
#include "svc/mail/smtpclient.h"

#include "svc/commonutil.h"
#include "svc/mail/mail_testseam.h"
#include "svc/servicemanager.h"
#include "tests/demo_service.h"
#include "tests/svc/local_smtp_server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An account with one recipient and no login; the tests add the second and third recipient, the
// login or TLS where they need them.
CEmailParam accountFor(quint16 port)
{
    CEmailParam a;
    a.strSmtpServer = "127.0.0.1";
    a.nSmtpPort = port;
    a.strSender = "wallclient@demo.local";
    a.strReceiver1 = "operator@demo.local";
    return a;
}

CEmailLetter letter()
{
    CEmailLetter l;
    l.strSubject = "Test Mail";
    l.strContent = "This is a test mail.";
    return l;
}

// The password in the form CCommonUtil::Encrypt gives it, as opposed to the one typed by the user;
// the login rows use both.
std::string sealed(const std::string& plain)
{
    std::string out;
    CCommonUtil::Encrypt(plain, out);
    return out;
}

} // namespace

// Most tests call CSmtpClient directly, each with a LocalSmtpServer of its own on a fresh port.
// Send() blocks the test thread, which works because the server answers from another one. The
// service is started once for the whole class, and its login session is shared, so a test that
// switches the user has to switch back.
class tst_SmtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void mailReachesEveryRecipient();
    void senderFallsBackToUser();
    void login_data();
    void login();
    void failures_data();
    void failures();
    void stallEndsAtTimeLimit();
    void refusedBeforeConnecting_data();
    void refusedBeforeConnecting();
    void subjectAndBody_data();
    void subjectAndBody();
    void sendMailAsksTheRight();

private:
    // Removed with the test object, which is after cleanupTestCase() has run.
    QTemporaryDir m_oDir;
};

void tst_SmtpClient::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

// The service stops before its data folder goes: it writes there until then.
void tst_SmtpClient::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_SmtpClient::cleanup()
{
    // Runs after each test and data row, passed or failed, so the short limits of
    // stallEndsAtTimeLimit do not carry over to what runs next.
    svc_test::SetMailTimeLimits(0, 0, 0);
}

void tst_SmtpClient::mailReachesEveryRecipient()
{
    LocalSmtpServer server;
    CEmailParam a = accountFor(server.Port());
    // An empty recipient between two filled ones must be skipped; it must neither end the list nor
    // cause a RCPT of its own.
    a.strReceiver2 = "";
    a.strReceiver3 = "guard@demo.local";
    QCOMPARE(CSmtpClient::Send(a, letter()), 0);
    const QList<LocalSmtpServer::Mail> mails = server.Mails();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails[0].from, QByteArray("wallclient@demo.local"));
    QCOMPARE(mails[0].to, (QList<QByteArray>{"operator@demo.local", "guard@demo.local"}));
    QVERIFY(mails[0].data.contains("Subject: Test Mail\r\n"));
    QVERIFY(mails[0].data.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    // The first blank line parts the headers from the text. The content was given without a line
    // end, so the closing CRLF is the client's.
    QVERIFY(mails[0].data.contains("\r\n\r\nThis is a test mail.\r\n"));
    // The account did not ask for a login, so none may be sent although the server offers one.
    QVERIFY(mails[0].authUser.isEmpty());
    // The server thread may read the last line a moment later.
    QTRY_COMPARE(server.Commands().last(), QStringLiteral("QUIT"));
}

void tst_SmtpClient::senderFallsBackToUser()
{
    LocalSmtpServer server;
    CEmailParam a = accountFor(server.Port());
    a.strSender.clear();
    a.strMailUser = "mailer";
    QCOMPARE(CSmtpClient::Send(a, letter()), 0);
    // The user name becomes the envelope sender as it stands, even without a domain. value(0)
    // gives an empty Mail if none arrived, so the check fails cleanly.
    QCOMPARE(server.Mails().value(0).from, QByteArray("mailer"));
}

// The rows cross the offered mechanisms with a sealed and a typed password. A wrong password must
// give the same code by either mechanism.
void tst_SmtpClient::login_data()
{
    QTest::addColumn<QByteArray>("mechs");
    QTest::addColumn<bool>("sealedPassword");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("rc");
    QTest::newRow("plain, sealed password") << QByteArray("PLAIN LOGIN") << true << QByteArray("Mail@123") << 0;
    QTest::newRow("plain, password as typed") << QByteArray("PLAIN") << false << QByteArray("Mail@123") << 0;
    QTest::newRow("login only") << QByteArray("LOGIN") << true << QByteArray("Mail@123") << 0;
    QTest::newRow("wrong password") << QByteArray("PLAIN LOGIN") << true << QByteArray("wrong") << 5013;
    QTest::newRow("wrong password, login") << QByteArray("LOGIN") << false << QByteArray("wrong") << 5013;
}

void tst_SmtpClient::login()
{
    QFETCH(QByteArray, mechs);
    QFETCH(bool, sealedPassword);
    QFETCH(QByteArray, password);
    QFETCH(int, rc);
    LocalSmtpServer server;
    LocalSmtpServer::Cues cues;
    cues.authMechs = mechs;
    server.SetCues(cues);
    CEmailParam a = accountFor(server.Port());
    a.bEnableAuth = 1;
    a.strMailUser = "mailer";
    // Nothing in the account tells which form the password has: Send() itself must cope with both.
    a.strMailPassword = sealedPassword ? sealed(password.toStdString()) : password.toStdString();
    QCOMPARE(CSmtpClient::Send(a, letter()), rc);
    QCOMPARE(server.Mails().size(), rc == 0 ? 1 : 0);
    // The server keeps ten characters of an AUTH line, enough to tell the mechanism. When both are
    // offered PLAIN must be chosen, so the check looks at how the offer starts. Without an AUTH
    // command the text is empty and the check fails.
    const QString authCommand = server.Commands().filter(QStringLiteral("AUTH")).value(0);
    QVERIFY2(authCommand.startsWith(mechs.startsWith("PLAIN") ? "AUTH PLAI" : "AUTH LOGI"), qPrintable(authCommand));
}

// Each row spoils one step and leaves the others in order, so the expected code belongs to that
// step. A refused recipient and a refused message have different codes.
void tst_SmtpClient::failures_data()
{
    QTest::addColumn<QByteArray>("refuseRecipient");
    QTest::addColumn<bool>("refuseData");
    QTest::addColumn<bool>("refuseAuth");
    QTest::addColumn<int>("ssl");
    QTest::addColumn<int>("rc");
    QTest::newRow("recipient refused") << QByteArray("operator@demo.local") << false << false << 0 << 2042;
    QTest::newRow("message refused") << QByteArray() << true << false << 0 << 5042;
    QTest::newRow("authentication refused") << QByteArray() << false << true << 0 << 5013;
    // The server's reply lacks STARTTLS because offerStartTls stays false. The client must give up
    // here; going on unencrypted would deliver the mail and fail the check for an empty list.
    QTest::newRow("TLS asked, no STARTTLS offered") << QByteArray() << false << false << 1 << 5042;
}

void tst_SmtpClient::failures()
{
    QFETCH(QByteArray, refuseRecipient);
    QFETCH(bool, refuseData);
    QFETCH(bool, refuseAuth);
    QFETCH(int, ssl);
    QFETCH(int, rc);
    LocalSmtpServer server;
    LocalSmtpServer::Cues cues;
    cues.refuseRecipient = refuseRecipient;
    cues.refuseData = refuseData;
    cues.refuseAuth = refuseAuth;
    server.SetCues(cues);
    CEmailParam a = accountFor(server.Port());
    a.bEnableSsl = ssl;
    // Only this row logs in, since without an AUTH command the refusal cue would never come into
    // play.
    if (refuseAuth) {
        a.bEnableAuth = 1;
        a.strMailUser = "mailer";
        a.strMailPassword = sealed("Mail@123");
    }
    QCOMPARE(CSmtpClient::Send(a, letter()), rc);
    QVERIFY(server.Mails().isEmpty());
}

void tst_SmtpClient::stallEndsAtTimeLimit()
{
    LocalSmtpServer server;
    LocalSmtpServer::Cues cues;
    // The greeting and EHLO are still answered, so the client is well into the dialogue when the
    // silence begins.
    cues.stallAt = "MAIL";
    server.SetCues(cues);
    svc_test::SetMailTimeLimits(2000, 300, 5000);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CSmtpClient::Send(accountFor(server.Port()), letter()), 5023);
    // The bound lies between the limits set above: over 300 and 2000 ms, but under 5000. A client
    // that came back only at the longest limit would fail here.
    QVERIFY2(timer.elapsed() < 4000, "the stalled reply ended at the reply limit");
    QVERIFY(server.Mails().isEmpty());
}

// A line break inside a field would let its value add lines of its own: the subject row would gain
// a Bcc header, the recipient row a further RCPT command. Such values must be refused whole, like
// an account without a recipient or port.
void tst_SmtpClient::refusedBeforeConnecting_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("LF in the subject") << "subject" << QByteArray("Test\nBcc: x@y.z");
    QTest::newRow("CR in a recipient") << "receiver" << QByteArray("a@b.c\rRCPT TO:<x@y.z>");
    QTest::newRow("LF in the sender") << "sender" << QByteArray("a@b.c\nDATA");
    QTest::newRow("no recipient") << "none" << QByteArray();
    QTest::newRow("port 0") << "port" << QByteArray();
}

void tst_SmtpClient::refusedBeforeConnecting()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    LocalSmtpServer server;
    CEmailParam a = accountFor(server.Port());
    CEmailLetter l = letter();
    if (field == "subject")
        l.strSubject = value.toStdString();
    else if (field == "receiver")
        a.strReceiver2 = value.toStdString();
    else if (field == "sender")
        a.strSender = value.toStdString();
    else if (field == "none")
        a.strReceiver1.clear();
    else
        a.nSmtpPort = 0;
    QCOMPARE(CSmtpClient::Send(a, l), 2);
    // The server records a command as soon as it reads one, so an empty list means that not even
    // EHLO was sent.
    QVERIFY(server.Commands().isEmpty());
}

// The stuffed column shows three rules: a bare LF becomes CRLF, a missing final CRLF is added, and
// a line starting with a dot gets one more. So "." turns into ".." and "..y" into "...y", and no
// line of text can pass for the dot that ends the message.
void tst_SmtpClient::subjectAndBody_data()
{
    QTest::addColumn<QByteArray>("subject");
    QTest::addColumn<QByteArray>("encodedSubject");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("stuffed");
    QTest::newRow("plain") << QByteArray("Test Mail") << QByteArray("Test Mail") << QByteArray("a\nb")
                           << QByteArray("a\r\nb\r\n");
    QTest::newRow("UTF-8 subject, dot line") << QByteArray("测试邮件") << ("=?UTF-8?B?" + QByteArray("测试邮件").toBase64() + "?=")
                                             << QByteArray("x\r\n.\r\n..y") << QByteArray("x\r\n..\r\n...y\r\n");
    // Plain ASCII, yet shaped like an encoded word, which a mail reader could try to decode; it is
    // therefore encoded too.
    QTest::newRow("encoded word look-alike") << QByteArray("=?x?=") << ("=?UTF-8?B?" + QByteArray("=?x?=").toBase64() + "?=")
                                             << QByteArray(".") << QByteArray("..\r\n");
}

void tst_SmtpClient::subjectAndBody()
{
    QFETCH(QByteArray, subject);
    QFETCH(QByteArray, encodedSubject);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, stuffed);
    // The two helpers are checked alone first, so a failure there is told apart from one in the
    // dialogue.
    QCOMPARE(CSmtpClient::EncodedSubject(subject.toStdString()), encodedSubject);
    QCOMPARE(CSmtpClient::DotStuffed(body), stuffed);
    LocalSmtpServer server;
    CEmailLetter l;
    l.strSubject = subject.toStdString();
    l.strContent = body.toStdString();
    QCOMPARE(CSmtpClient::Send(accountFor(server.Port()), l), 0);
    // The server keeps the doubled dots as received, so the body can be compared with the stuffed
    // form directly after the blank line.
    QVERIFY(server.Mails().value(0).data.endsWith("\r\n\r\n" + stuffed));
}

void tst_SmtpClient::sendMailAsksTheRight()
{
    LocalSmtpServer server;
    CEmailParam a = accountFor(server.Port());
    CEmailLetter l = letter();
    QCOMPARE(CServiceManager::GetInstance()->SendMail(a, l), 0);
    QCOMPARE(server.Mails().size(), 1);
    QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    // The same account and letter that just went through are refused for the operator, so the code
    // can only come from the user's right. The count below stays at 1: nothing reached the server.
    QCOMPARE(CServiceManager::GetInstance()->SendMail(a, l), 5070);
    QCOMPARE(server.Mails().size(), 1);
    // Puts back the administrator's session that initTestCase() set up for the class.
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

QTEST_GUILESS_MAIN(tst_SmtpClient)
#include "tst_smtpclient.moc"
