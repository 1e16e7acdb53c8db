// Pre-start settings in "config.ini": display scaling and the stored
// encoder passwords. Runs without an application object, as main() does.

#include "app/startup/startup.h"
#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The application attributes and the data path belong to the whole process, so init() and
// cleanup() put them back around each test function and each data row.
class tst_AppConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStart();
    void dpiScale_data();
    void dpiScale();
    void encoderPasswords_data();
    void encoderPasswords();

private:
    // Valid only after init(). It must name the same file that PrepareAppConfig() finds through
    // the data path.
    QString ConfigPath() const { return m_pDir->filePath(QStringLiteral("config.ini")); }
    QScopedPointer<QTemporaryDir> m_pDir;
};

void tst_AppConfig::init()
{
    // Replacing the pointer deletes the former directory with its config.ini, so each row begins
    // without a file.
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    svc_test::SetDataPath(m_pDir->path() + QLatin1Char('/'));
    // Both flags start as false; one that is true later can only have been set by
    // PrepareAppConfig().
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void tst_AppConfig::cleanup()
{
    // Also runs after a failed check, so a capture begun in dpiScale() does not leak into the next
    // row.
    svc_test::StopLogCapture();
    svc_test::SetDataPath(QString());
}

void tst_AppConfig::firstStart()
{
    QVERIFY(!QFileInfo::exists(ConfigPath()));
    // The result is the scaling value in force. With no file it is 1, which is also written to the
    // new file.
    QCOMPARE(PrepareAppConfig(), 1);
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    QSettings settings(ConfigPath(), QSettings::IniFormat);
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("Display")});
    QCOMPARE(settings.value(QStringLiteral("Display/EnableDpiScale")).toString(), QStringLiteral("1"));
    // No password keys appear from nothing.
    QVERIFY(!settings.contains(QStringLiteral("EncoderUserInfo/Password")));
    QVERIFY(!settings.contains(QStringLiteral("EncoderUserInfo/BatchPassword")));
}

// Numbers are taken as they are, so "2" stays 2 and counts as on. Text that is no number, and an
// empty value, fall back to 1 and must leave a line in the log.
void tst_AppConfig::dpiScale_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("applied");
    QTest::addColumn<bool>("logged");
    QTest::newRow("off") << QStringLiteral("0") << 0 << false;
    QTest::newRow("on") << QStringLiteral("1") << 1 << false;
    QTest::newRow("other non-zero") << QStringLiteral("2") << 2 << false;
    QTest::newRow("not a number") << QStringLiteral("yes") << 1 << true;
    QTest::newRow("empty") << QString() << 1 << true;
}

void tst_AppConfig::dpiScale()
{
    QFETCH(QString, stored);
    QFETCH(int, applied);
    QFETCH(bool, logged);
    {
        // The block matters: QSettings writes its changes to disk when destroyed, and that must
        // happen before PrepareAppConfig() reads the file.
        QSettings settings(ConfigPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Display/EnableDpiScale"), stored);
        // An unrelated key, there to show that rewriting the scaling value leaves the rest of the
        // file alone.
        settings.setValue(QStringLiteral("Login/Servers"), QStringLiteral("10.0.0.1$10.0.0.2"));
    }
    svc_test::StartLogCapture();
    QCOMPARE(PrepareAppConfig(), applied);
    // Exactly one of the two attributes is set: for 2 it is high DPI scaling, for 0 it is the
    // fixed 96 DPI.
    QCOMPARE(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling), applied != 0);
    QCOMPARE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi), applied == 0);

    QSettings settings(ConfigPath(), QSettings::IniFormat);
    // The value in force is written back, so a stored "yes" reads "1" afterwards.
    QCOMPARE(settings.value(QStringLiteral("Display/EnableDpiScale")).toString(), QString::number(applied));
    QCOMPARE(settings.value(QStringLiteral("Login/Servers")).toString(), QStringLiteral("10.0.0.1$10.0.0.2"));
    bool bLogged = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog())
        bLogged = bLogged || (line.level == 3 && line.text.contains(QStringLiteral("EnableDpiScale")));
    // Works both ways: a bad value must be logged and a good one must not.
    QCOMPARE(bLogged, logged);
}

// The case with neither password is covered by firstStart().
void tst_AppConfig::encoderPasswords_data()
{
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<bool>("withBatch");
    QTest::newRow("both") << true << true;
    QTest::newRow("single only") << true << false;
    QTest::newRow("batch only") << false << true;
}

void tst_AppConfig::encoderPasswords()
{
    QFETCH(bool, withPassword);
    QFETCH(bool, withBatch);
    {
        QSettings settings(ConfigPath(), QSettings::IniFormat);
        if (withPassword)
            settings.setValue(QStringLiteral("EncoderUserInfo/Password"), QStringLiteral("admin123"));
        if (withBatch)
            settings.setValue(QStringLiteral("EncoderUserInfo/BatchPassword"), QStringLiteral("batch#1"));
    }
    PrepareAppConfig();

    QSettings settings(ConfigPath(), QSettings::IniFormat);
    const QList<QPair<QString, QString>> keys = {{QStringLiteral("EncoderUserInfo/Password"), QStringLiteral("admin123")},
                                                 {QStringLiteral("EncoderUserInfo/BatchPassword"), QStringLiteral("batch#1")}};
    QStringList lstStored;
    for (int i = 0; i < keys.size(); ++i) {
        // The position in keys decides which flag applies, so the single password has to stay
        // first.
        const bool bPresent = i == 0 ? withPassword : withBatch;
        // A key that was absent must stay absent and not turn up holding an encrypted empty
        // password.
        QCOMPARE(settings.contains(keys[i].first), bPresent);
        if (!bPresent)
            continue;
        const std::string strStored = settings.value(keys[i].first).toString().toStdString();
        // The encrypted text itself is not fixed by the test: it must differ from the plain one
        // and decrypt back to it.
        QVERIFY(strStored != keys[i].second.toStdString());
        std::string strPlain;
        QCOMPARE(CCommonUtil::ClearTextDecrypt(strStored, strPlain), 0);
        QCOMPARE(QString::fromStdString(strPlain), keys[i].second);
        lstStored << QString::fromStdString(strStored);
    }

    // The next start leaves the stored form as it is.
    PrepareAppConfig();
    // Opened anew to read the file as the second start left it. Encrypting again would change the
    // text, and one decryption would no longer give the password. Absent keys are skipped in both
    // lists, so they compare in the same order.
    QSettings again(ConfigPath(), QSettings::IniFormat);
    QStringList lstAgain;
    for (const auto& key : keys) {
        if (again.contains(key.first))
            lstAgain << again.value(key.first).toString();
    }
    QCOMPARE(lstAgain, lstStored);
}

// No application object is made, because high DPI scaling has to be chosen before one is
// constructed.
QTEST_APPLESS_MAIN(tst_AppConfig)
#include "tst_app_config.moc"
