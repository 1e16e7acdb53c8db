// The e-mail settings page against a small SMTP server on 127.0.0.1: the
// checks before a test mail in their order, one mail per filled recipient in
// the order 1, 2, 3 with a notice each, a refused login, a stalled server
// ended by the time limit, the password sealed at rest, and the field rules.
#include "sysconfig/pages/sysconfig_mail.h"

#include "svc/commonutil.h"
#include "svc/mail/mail_testseam.h"
#include "tests/notices_capture.h"
#include "tests/svc/local_smtp_server.h"
#include "tests/sysconfig/sysconfig_fixture.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

using namespace sysconfig_test;

// One service, started on the demo site with the administrator logged in, serves the whole run,
// while the SMTP server is made new around each test function and data row. A typical test gives
// the server its cues, builds a page, lets Fill point it at the server, and then compares the
// notices from Send with the mails the server took. Pages read their record when they are built,
// so a record must be stored before the page is made.
class tst_SysConfigMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void demoAccountShown();
    void checkOrder_data();
    void checkOrder();
    void oneMailPerRecipient();
    void onlyThirdRecipient();
    void loginRefused();
    void stallEndsAtTimeLimit();
    void passwordSealedAtRest();
    void resetShowsStoredPassword();
    void fieldRules_data();
    void fieldRules();

private:
    // Fills the page for the test server; recipients as given.
    void Fill(SysConfigMail& page, const QStringList& lstTo);
    // Presses "Send Test Email" and waits for the last notice.
    QStringList Send(SysConfigMail& page, test_notices::Notices& oNotices);

    // Data folder of the running service. As a member it lasts until the test object goes, which
    // is after cleanupTestCase has dropped the service.
    QTemporaryDir m_oDir;
    // Replaced for every test, so its port has to be asked for through Port() each time and not
    // remembered.
    std::unique_ptr<LocalSmtpServer> m_pServer;
};

// When a check fails here, Qt Test skips the test functions, so none of them has to cope with a
// service that did not start.
void tst_SysConfigMail::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

// The service stops before its data folder goes: it writes there until then.
void tst_SysConfigMail::cleanupTestCase()
{
    demo_service::Drop();
}

// Runs before each data row too. The mail record goes back to its reset state first, because some
// tests store credentials that would otherwise show up in the next page.
void tst_SysConfigMail::init()
{
    QCOMPARE(svc()->ResetSysConfig(SYSCFG_EMAIL), 0);
    m_pServer.reset(new LocalSmtpServer);
}

// Runs after a failed test as well, so an armed store failure or the short limits of the stall
// test cannot reach the next one.
void tst_SysConfigMail::cleanup()
{
    m_pServer.reset();
    svc_test::ClearFailures();
    svc_test::SetMailTimeLimits(0, 0, 0);
}

// Replaces server, port, sender and all three recipients. Authentication, username and password
// are left as the page loaded them, so a test that needs a login sets them afterwards.
void tst_SysConfigMail::Fill(SysConfigMail& page, const QStringList& lstTo)
{
    page.SMTPSvr->setText(QStringLiteral("127.0.0.1"));
    // The test server's own port takes the place of the one in the demo record.
    page.Port->setText(QString::number(m_pServer->Port()));
    page.Sender->setText(QStringLiteral("wallclient@demo.local"));
    CustomEdit* arrTo[] = {page.Receiver1, page.Receiver2, page.Receiver3};
    // QStringList::value gives an empty string past the end, so a list of one address also empties
    // recipients 2 and 3.
    for (int i = 0; i < 3; ++i)
        arrTo[i]->setText(lstTo.value(i));
}

// Returns the notice texts collected so far, not just those of this mail run: a test that sends
// twice with the same oNotices finds the earlier texts in front. When the page's checks refuse the
// input, nothing is being sent and the texts come back without waiting.
QStringList tst_SysConfigMail::Send(SysConfigMail& page, test_notices::Notices& oNotices)
{
    // The spy is connected before the click, and wait() then runs the event loop in which the
    // sending goes on.
    QSignalSpy spy(&page, &SysConfigMail::sigTestMailDone);
    page.btnSend->click();
    if (!page.IsSending())
        return oNotices.Texts();
    // QVERIFY leaves its function with a plain return, which does not compile in a function with a
    // result. The lambda gives it a void function; a failure still marks the test as failed, but
    // Send carries on.
    [&] { QVERIFY(!page.btnSend->isEnabled()); }();
    [&] { QVERIFY(spy.wait(20000)); }();
    [&] { QVERIFY(page.btnSend->isEnabled()); }();
    return oNotices.Texts();
}

// Checks the reset record as the page loads it, so Fill is not used and the port is the stored
// 2525. With authentication off the username field must be disabled.
void tst_SysConfigMail::demoAccountShown()
{
    SysConfigMail page;
    QCOMPARE(page.SMTPSvr->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(page.Port->text(), QStringLiteral("2525"));
    QCOMPARE(page.Sender->text(), QStringLiteral("wallclient@demo.local"));
    QCOMPARE(page.Receiver1->text(), QStringLiteral("operator@demo.local"));
    QVERIFY(!page.UseAuth->isChecked());
    QVERIFY(!page.Username->isEnabled());
}

// The rows follow the order of the checks, and a row leaves the fields of later checks empty as
// well. "no server" lacks server, user, password, recipient and port at once, yet expects the
// server notice, which proves that this check comes first.
void tst_SysConfigMail::checkOrder_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no server") << "" << true << "" << "" << "" << "" << "Please enter the SMTP server address.";
    QTest::newRow("no user") << "127.0.0.1" << true << "" << "" << "" << "" << "Please enter the username.";
    QTest::newRow("no password") << "127.0.0.1" << true << "mailer" << "" << "" << "" << "Please enter the password.";
    // With authentication off, the empty username and password must not be complained about, so
    // the recipient is the first thing missing.
    QTest::newRow("no recipient") << "127.0.0.1" << false << "" << "" << "" << "" << "Please enter the recipient's address.";
    QTest::newRow("empty port") << "127.0.0.1" << false << "" << "" << "a@b.c" << "" << "Please enter a port from 1 to 65535.";
    // 0 is a number but lies just below the accepted range of 1 to 65535, so it gets the same
    // notice as an empty field.
    QTest::newRow("port 0") << "127.0.0.1" << false << "" << "" << "a@b.c" << "0" << "Please enter a port from 1 to 65535.";
}

void tst_SysConfigMail::checkOrder()
{
    QFETCH(QString, server);
    QFETCH(bool, auth);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, to);
    QFETCH(QString, port);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    SysConfigMail page;
    // Fill comes first to give the sender a valid value; the row's own values then overwrite the
    // server and port it set.
    Fill(page, QStringList{to});
    page.SMTPSvr->setText(server);
    page.UseAuth->setChecked(auth);
    page.Username->setText(user);
    page.Password->setText(password);
    page.Port->setText(port);
    page.btnSend->click();
    QVERIFY(!page.IsSending());
    // Comparing the whole list also proves that the checks stop at the first fault and do not
    // report the later ones.
    QCOMPARE(oNotices.Texts(), QStringList{notice});
    QCOMPARE(oNotices.All().value(0).lType, 0);
    // No command may have reached the server: the input is refused before any mail dialogue
    // begins.
    QVERIFY(m_pServer->Commands().isEmpty());
}

// A refused recipient must not end the run. The second address is turned down, yet the third still
// gets its mail, which makes three notices but two mails.
void tst_SysConfigMail::oneMailPerRecipient()
{
    LocalSmtpServer::Cues cues;
    cues.refuseRecipient = "second@demo.local";
    m_pServer->SetCues(cues);
    test_notices::Notices oNotices;
    SysConfigMail page;
    Fill(page, {"first@demo.local", "second@demo.local", "third@demo.local"});
    const QStringList lst = Send(page, oNotices);
    QCOMPARE(lst.size(), 3);
    QCOMPARE(lst[0], QStringLiteral("Successfully sent mail to [first@demo.local]."));
    // The notice window elides the long error text.
    QVERIFY2(lst[1].startsWith("Failed to send mail to [second@demo.local].(Failed to send the email."), qPrintable(lst[1]));
    QCOMPARE(lst[2], QStringLiteral("Successfully sent mail to [third@demo.local]."));
    const QList<LocalSmtpServer::Mail> mails = m_pServer->Mails();
    QCOMPARE(mails.size(), 2);
    QCOMPARE(mails[0].to, QList<QByteArray>{"first@demo.local"});
    // The refused recipient leaves no mail behind, so index 1 holds the third address.
    QCOMPARE(mails[1].to, QList<QByteArray>{"third@demo.local"});
    QVERIFY(mails[0].data.contains("Subject: Test Mail\r\n"));
    QVERIFY(mails[0].data.contains("This is a test mail."));
}

// Empty recipients are skipped without a notice, and an empty first field does not end the search
// for later ones.
void tst_SysConfigMail::onlyThirdRecipient()
{
    test_notices::Notices oNotices;
    SysConfigMail page;
    Fill(page, {"", "", "third@demo.local"});
    QCOMPARE(Send(page, oNotices), QStringList{"Successfully sent mail to [third@demo.local]."});
    QCOMPARE(m_pServer->Mails().size(), 1);
    QCOMPARE(m_pServer->Mails()[0].to, QList<QByteArray>{"third@demo.local"});
}

// Sends twice from one page, first with a bad password and then with the right one, so it also
// shows that a refused login leaves the page able to send again.
void tst_SysConfigMail::loginRefused()
{
    test_notices::Notices oNotices;
    SysConfigMail page;
    Fill(page, {"first@demo.local"});
    page.UseAuth->setChecked(true);
    page.Username->setText(QStringLiteral("mailer"));
    page.Password->setText(QStringLiteral("wrong"));
    QCOMPARE(Send(page, oNotices),
             QStringList{"Failed to send mail to [first@demo.local].(Incorrect username or password.)"});
    page.Password->setText(QStringLiteral("Mail@123"));
    // oNotices still holds the refusal from the first run, so the new result is the last text.
    QCOMPARE(Send(page, oNotices).last(), QStringLiteral("Successfully sent mail to [first@demo.local]."));
    // value(0) gives an empty mail when none arrived, so the comparison fails instead of the index
    // running out of range.
    QCOMPARE(m_pServer->Mails().value(0).authPassword, QByteArray("Mail@123"));
}

// The server goes silent at DATA, so the page can finish only through its own time limit and must
// report that as a timeout.
void tst_SysConfigMail::stallEndsAtTimeLimit()
{
    LocalSmtpServer::Cues cues;
    cues.stallAt = "DATA";
    m_pServer->SetCues(cues);
    // Shortened so that the send ends by itself before the 20 seconds that Send waits are over.
    svc_test::SetMailTimeLimits(2000, 300, 4000);
    test_notices::Notices oNotices;
    SysConfigMail page;
    Fill(page, {"first@demo.local"});
    QCOMPARE(Send(page, oNotices), QStringList{"Failed to send mail to [first@demo.local].(Request timed out.)"});
    QVERIFY(m_pServer->Mails().isEmpty());
}

// The record holds the sealed password while the page shows the plain one, so the page has to
// decrypt on load and seal on save. An armed failure of the store call then proves that an
// untouched page does not save.
void tst_SysConfigMail::passwordSealedAtRest()
{
    CEmailParam r = Read<CEmailParam>(SYSCFG_EMAIL);
    r.bEnableAuth = 1;
    r.strMailUser = "mailer";
    r.strMailPassword = "Mail@123";
    QVERIFY(Store(SYSCFG_EMAIL, r));
    const std::string strSealed = Read<CEmailParam>(SYSCFG_EMAIL).strMailPassword;
    QVERIFY(strSealed != "Mail@123");
    SysConfigMail page;
    QCOMPARE(page.Password->text(), QStringLiteral("Mail@123"));
    // Unchanged: no store.
    svc_test::FailOperation("SetSysConfig.11", 99);
    QCOMPARE(page.SaveConfig(), 0);
    // Must be lifted before the next save, which really has to store.
    svc_test::ClearFailures();
    page.Password->setText(QStringLiteral("New@456"));
    QCOMPARE(page.SaveConfig(), 0);
    const std::string strNew = Read<CEmailParam>(SYSCFG_EMAIL).strMailPassword;
    std::string plain;
    QCOMPARE(CCommonUtil::Decrypt(strNew, plain), 0);
    QCOMPARE(plain, std::string("New@456"));
    // Besides differing from the plain text, the sealed form must not contain it anywhere.
    QVERIFY(strNew.find("New@456") == std::string::npos);
    // Saved again untouched: unchanged.
    svc_test::FailOperation("SetSysConfig.11", 99);
    QCOMPARE(page.SaveConfig(), 0);
}

// After Default the page must show what the record now holds, not the password it was opened with,
// and a following save must leave that record as it is.
void tst_SysConfigMail::resetShowsStoredPassword()
{
    CEmailParam r = Read<CEmailParam>(SYSCFG_EMAIL);
    r.strMailPassword = "Mail@123";
    QVERIFY(Store(SYSCFG_EMAIL, r));
    // Answers the confirmation question with yes; it has to exist before the click on Default.
    Answers oAnswers;
    test_notices::Notices oNotices;
    SysConfigMail page;
    page.btnDefault->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("System configurations saved successfully.")});
    std::string plain;
    CCommonUtil::Decrypt(Read<CEmailParam>(SYSCFG_EMAIL).strMailPassword, plain);
    QCOMPARE(page.Password->text(), QString::fromStdString(plain));
    const CEmailParam d = Read<CEmailParam>(SYSCFG_EMAIL);
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CEmailParam>(SYSCFG_EMAIL), d);
}

void tst_SysConfigMail::fieldRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("address with dots and hyphens") << "Sender" << "a.b-c@d.e" << true;
    QTest::newRow("recipient with plus") << "Receiver2" << "ops+wall@demo.local" << true;
    QTest::newRow("space in an address") << "Receiver1" << "a b@c.d" << false;
    QTest::newRow("two at signs") << "Receiver3" << "a@b@c" << false;
    QTest::newRow("host name") << "SMTPSvr" << "mail-1.example.org" << true;
    QTest::newRow("IPv6 host") << "SMTPSvr" << "::1" << true;
    QTest::newRow("at sign in the host") << "SMTPSvr" << "user@host" << false;
    QTest::newRow("space in the host") << "SMTPSvr" << "mail host" << false;
    // One character more than the host field takes. The limit may come from maxLength and not from
    // the validator, which is why fieldRules checks both.
    QTest::newRow("33 characters") << "SMTPSvr" << QString(33, QLatin1Char('a')) << false;
}

// Asks the validator directly because QLineEdit::setText does not apply it. Intermediate counts as
// taken, since such text can still be typed.
void tst_SysConfigMail::fieldRules()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    SysConfigMail page;
    CustomEdit* pEdit = field == "Sender"      ? page.Sender
                        : field == "Receiver1" ? page.Receiver1
                        : field == "Receiver2" ? page.Receiver2
                        : field == "Receiver3" ? page.Receiver3
                                               : page.SMTPSvr;
    QVERIFY(pEdit->validator());
    // validate() takes the text by non-const reference and may change it, so it works on a copy.
    QString strText = text;
    int nPos = 0;
    const bool bTaken = pEdit->validator()->validate(strText, nPos) != QValidator::Invalid
                        && strText.size() <= pEdit->maxLength();
    QCOMPARE(bTaken, taken);
}

QTEST_MAIN(tst_SysConfigMail)
#include "tst_sysconfig_mail.moc"
