/*
 * Checks that a remembered password is kept only in protected form and can be read back, first on
 * LoginSecret directly and then through LoginDefaults, which keeps server, user and password in an
 * ini file. initTestCase() points the service data path at a temporary folder before any slot
 * calls Protect(). The two tests of the defaults use different ini files in that folder, so
 * neither sees the other's values.
 */
#include "app/login/login_defaults.h"
#include "app/login/login_secret.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_LoginSecret : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void protect_data();
    void protect();
    void revealDamaged();
    void defaultsLiveInSettings();
    void defaultsFollowTheSetting();

private:
    QTemporaryDir m_oDir;
};

void tst_LoginSecret::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    // QTemporaryDir::path() has no trailing slash, so it is added here.
    svc_test::SetDataPath(m_oDir.path() + QLatin1Char('/'));
}

void tst_LoginSecret::cleanupTestCase()
{
    svc_test::SetDataPath(QString());
}

void tst_LoginSecret::protect_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<bool>("stored");
    // With neither option set, Protect() returns an empty string, so there is nothing to store.
    QTest::newRow("neither") << false << false << false;
    QTest::newRow("save password") << true << false << true;
    // Automatic login needs the password later, so it is stored even when saving was not asked
    // for.
    QTest::newRow("automatic login") << false << true << true;
    QTest::newRow("both") << true << true << true;
}

void tst_LoginSecret::protect()
{
    QFETCH(bool, save);
    QFETCH(bool, autoLogin);
    QFETCH(bool, stored);
    const QString strPassword = QStringLiteral("Admin@123");
    const std::string strOut = LoginSecret::Protect(strPassword, save, autoLogin);
    QCOMPARE(!strOut.empty(), stored);
    if (stored) {
        QVERIFY(QString::fromStdString(strOut).indexOf(strPassword) < 0); // never in clear
        QCOMPARE(LoginSecret::Reveal(strOut), strPassword);
    }
}

void tst_LoginSecret::revealDamaged()
{
    std::string strOut = LoginSecret::Protect(QStringLiteral("Admin@123"), true, false);
    QVERIFY(!strOut.empty());
    // Swaps one character near the end for a different one: 'A' becomes 'B' and anything else
    // becomes 'A', so the text is sure to change.
    strOut[strOut.size() - 2] = strOut[strOut.size() - 2] == 'A' ? 'B' : 'A';
    // Damaged input gives an empty password, not a partly wrong one.
    QVERIFY(LoginSecret::Reveal(strOut).isEmpty());
    QVERIFY(LoginSecret::Reveal(std::string()).isEmpty());
    // The same holds for text that never came from Protect().
    QVERIFY(LoginSecret::Reveal("plain text").isEmpty());
}

void tst_LoginSecret::defaultsLiveInSettings()
{
    const QString strIni = m_oDir.filePath(QStringLiteral("defaults.ini"));
    QString strServer;
    QString strUser;
    QString strPassword;
    // The ini file does not exist yet, so Read() has to supply the values and write them to the
    // file as well.
    LoginDefaults(strIni).Read(strServer, strUser, strPassword);
    QVERIFY(!strServer.isEmpty());
    QVERIFY(!strUser.isEmpty());
    QCOMPARE(strPassword.size(), 6);
    for (const QChar c : strPassword)
        QVERIFY(c.isDigit());

    // Written once into the settings, the password only in protected form.
    QSettings settings(strIni, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("LoginDefaults/Server")).toString(), strServer);
    QCOMPARE(settings.value(QStringLiteral("LoginDefaults/User")).toString(), strUser);
    const QString strStored = settings.value(QStringLiteral("LoginDefaults/Password")).toString();
    QVERIFY(!strStored.isEmpty());
    QVERIFY(!strStored.contains(strPassword));
    QFile file(strIni);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes too, which would catch the clear password under any other key of the
    // file.
    QVERIFY(!file.readAll().contains(strPassword.toLatin1()));
}

void tst_LoginSecret::defaultsFollowTheSetting()
{
    const QString strIni = m_oDir.filePath(QStringLiteral("custom.ini"));
    {
        // The inner scope matters: the QSettings destructor writes pending changes, so the file is
        // complete before LoginDefaults opens it.
        QSettings settings(strIni, QSettings::IniFormat);
        settings.setValue(QStringLiteral("LoginDefaults/Server"), QStringLiteral("10.1.2.3"));
        settings.setValue(QStringLiteral("LoginDefaults/User"), QStringLiteral("operator"));
        settings.setValue(QStringLiteral("LoginDefaults/Password"),
                          QString::fromStdString(LoginSecret::Protect(QStringLiteral("654321"), true, false)));
    }
    QString strServer;
    QString strUser;
    QString strPassword;
    // Values already in the file win over the built-in ones, and the protected password comes back
    // in clear.
    LoginDefaults(strIni).Read(strServer, strUser, strPassword);
    QCOMPARE(strServer, QStringLiteral("10.1.2.3"));
    QCOMPARE(strUser, QStringLiteral("operator"));
    QCOMPARE(strPassword, QStringLiteral("654321"));
}

QTEST_GUILESS_MAIN(tst_LoginSecret)
#include "tst_login_secret.moc"
