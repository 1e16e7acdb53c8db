// Settings records 7, 10 and 11, the defaults restored by a reset, the
// sealed mail password and the migration of the old audio and recording codes.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/settings/beans_settings.h"

#include <QtTest>

// QtTest carries the column values in a QVariant, so a record type must be known to Qt's meta-type
// system before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(CLogParam)
Q_DECLARE_METATYPE(CServiceParam)
Q_DECLARE_METATYPE(CEmailParam)

namespace {

// The values differ from the defaults that resetRestoresDefaults() checks, and the password is a
// text unlikely to occur elsewhere, so it can be searched for in the log and the database.
CEmailParam sampleMail()
{
    CEmailParam p;
    p.strSmtpServer = "smtp.example.org";
    p.nSmtpPort = 465;
    p.bEnableSsl = 1;
    p.bEnableAuth = 1;
    p.strMailUser = "watch";
    p.strMailPassword = "Mail-Secret-7";
    p.strSender = "wall@example.org";
    p.strReceiver1 = "a@example.org";
    p.strReceiver2 = "b@example.org";
    p.strReceiver3 = "c@example.org";
    return p;
}

} // namespace

// Each row runs on its own demo site, so a refused record is expected to leave the defaults.
// init() does not log in: most tests read and store records without a session, and only the test
// of the password right opens one.
class tst_SettingsRecords : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void logRecord_data();
    void logRecord();
    void serviceRecord_data();
    void serviceRecord();
    void mailRecord_data();
    void mailRecord();
    void mailPasswordSealedAtRest();
    void mailPasswordOnlyWithClientConfiguration_data();
    void mailPasswordOnlyWithClientConfiguration();
    void resetRestoresDefaults_data();
    void resetRestoresDefaults();
    void oldCodesMigrated_data();
    void oldCodesMigrated();
    void customizedClientName();
    void gpuFlagsFromSiteFile();
};

void tst_SettingsRecords::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_SettingsRecords::cleanup()
{
    // The switch lies outside the service and outlives it. Put back here, it is undone even when
    // the GPU test stops at a failed check.
    svc_test::SetNoGpu(false);
    LeaveDemoSite();
}

void tst_SettingsRecords::logRecord_data()
{
    QTest::addColumn<CLogParam>("rec");
    QTest::addColumn<int>("expected");
    auto make = [](int op, int alarm) {
        CLogParam p;
        p.nOpLogRetention = op;
        p.nAlarmLogRetention = alarm;
        return p;
    };
    QTest::newRow("10 and 30 days") << make(0, 1) << int(SVC_OK);
    QTest::newRow("60 days, permanent") << make(2, 3) << int(SVC_OK);
    // Codes 0 to 3 are valid. This row and the next take the nearest values outside, one for each
    // field.
    QTest::newRow("operation log code 4") << make(4, 0) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("alarm log code -1") << make(0, -1) << int(SVC_ERR_INVALID_PARAM);
}

void tst_SettingsRecords::logRecord()
{
    QFETCH(CLogParam, rec);
    QFETCH(int, expected);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOG, rec), expected);
    // The restart makes the following read come from the store and not from what the running
    // service remembers.
    QCOMPARE(Restart(), int(SVC_OK));
    CLogParam read;
    // 99 is neither a valid code nor the default, so a read that leaves the field untouched is
    // noticed.
    read.nOpLogRetention = 99;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOG, read), int(SVC_OK));
    QVERIFY(read == (expected == SVC_OK ? rec : CLogParam()));
}

void tst_SettingsRecords::serviceRecord_data()
{
    QTest::addColumn<CServiceParam>("rec");
    QTest::addColumn<int>("expected");
    // The flag must be 0 or 1, and the minutes must be one of the offered intervals: 5 and 1440
    // pass while 7, which lies between them, is refused.
    auto make = [](int on, int minutes) {
        CServiceParam p;
        p.bAutoTimeSync = on;
        p.nSyncInterval = minutes;
        return p;
    };
    QTest::newRow("on, 5 minutes") << make(1, 5) << int(SVC_OK);
    QTest::newRow("off, a day") << make(0, 1440) << int(SVC_OK);
    QTest::newRow("interval 7") << make(1, 7) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("flag 2") << make(2, 60) << int(SVC_ERR_INVALID_PARAM);
    // Builds on a record that is otherwise valid (off, 60 minutes), so only the two addresses
    // decide the result.
    auto cloud = [make](const char* reg, const char* pwd) {
        CServiceParam p = make(0, 60);
        p.strCloudRegisterUrl = reg;
        p.strCloudPasswordUrl = pwd;
        return p;
    };
    QTest::newRow("cloud pages, own addresses")
        << cloud("http://cloud.site.local:8080/signup", "https://cloud.site.local/reset?x=1") << int(SVC_OK);
    QTest::newRow("cloud page, no scheme") << cloud("cloud.site.local/signup", "https://a.b/") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("cloud page, file") << cloud("https://a.b/", "file:///etc/passwd") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("cloud page, empty") << cloud("", "https://a.b/") << int(SVC_ERR_INVALID_PARAM);
    // Three slashes leave the host empty: the scheme is fine and /x is already the path.
    QTest::newRow("cloud page, no host") << cloud("https://a.b/", "https:///x") << int(SVC_ERR_INVALID_PARAM);
}

void tst_SettingsRecords::serviceRecord()
{
    QFETCH(CServiceParam, rec);
    QFETCH(int, expected);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_SERVICE, rec), expected);
    QCOMPARE(Restart(), int(SVC_OK));
    CServiceParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SERVICE, read), int(SVC_OK));
    QVERIFY(read == (expected == SVC_OK ? rec : CServiceParam()));
}

void tst_SettingsRecords::mailRecord_data()
{
    QTest::addColumn<CEmailParam>("rec");
    QTest::addColumn<int>("expected");
    CEmailParam p = sampleMail();
    QTest::newRow("full account") << p << int(SVC_OK);
    // Each row begins again from the full account, so it differs in one field and an earlier
    // change does not carry over.
    p = sampleMail();
    p.strMailPassword.clear();
    QTest::newRow("no password") << p << int(SVC_OK);
    p = sampleMail();
    // One above 65535, the highest TCP port.
    p.nSmtpPort = 65536;
    QTest::newRow("port 65536") << p << int(SVC_ERR_INVALID_PARAM);
    p = sampleMail();
    p.bEnableSsl = 2;
    QTest::newRow("TLS flag 2") << p << int(SVC_ERR_INVALID_PARAM);
    p = sampleMail();
    p.strReceiver2 = std::string(33, 'r');
    QTest::newRow("receiver of 33 characters") << p << int(SVC_ERR_INVALID_PARAM);
}

void tst_SettingsRecords::mailRecord()
{
    QFETCH(CEmailParam, rec);
    QFETCH(int, expected);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, rec), expected);
    QCOMPARE(Restart(), int(SVC_OK));
    CEmailParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, read), int(SVC_OK));
    // Nothing had been stored before, so a refused record leaves the defaults to be read.
    if (expected != SVC_OK) {
        QVERIFY(read == CEmailParam());
        return;
    }
    // The password comes back sealed; everything else as written.
    std::string plain;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(read.strMailPassword, plain), 0);
    QCOMPARE(plain, rec.strMailPassword);
    // Puts the plain text in place of the sealed one, which lets the whole record be compared in
    // one go.
    read.strMailPassword = rec.strMailPassword;
    QVERIFY(read == rec);
}

void tst_SettingsRecords::mailPasswordSealedAtRest()
{
    // Capturing starts before the password is first handed over and ends after the shutdown, so
    // the log of its whole way through the service is searched.
    svc_test::StartLogCapture();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));
    CEmailParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, read), int(SVC_OK));
    // What comes back must already differ from the plain text; the decryption further down shows
    // that it still holds the same password.
    QVERIFY(read.strMailPassword != sampleMail().strMailPassword);
    // Stored back as read (sealed), it stays the same password.
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, read), int(SVC_OK));
    CEmailParam again;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, again), int(SVC_OK));
    std::string plain;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(again.strMailPassword, plain), 0);
    QCOMPARE(plain, sampleMail().strMailPassword);
    // The service is stopped before its files are read, so the database is closed and its last
    // writes are on disk.
    m_svc->CleanupService();
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    for (const svc_test::LogLine& l : lines)
        QVERIFY2(!l.text.contains(QStringLiteral("Mail-Secret-7")), qPrintable(l.text));
    QFile db(m_dir->path() + QStringLiteral("/wallclient.db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QVERIFY(!db.readAll().contains("Mail-Secret-7"));
    QFile wal(m_dir->path() + QStringLiteral("/wallclient.db-wal"));
    // SQLite normally removes the write-ahead log when the last connection closes, so a missing
    // file is fine and is not counted as a failure.
    if (wal.open(QIODevice::ReadOnly))
        QVERIFY(!wal.readAll().contains("Mail-Secret-7"));
}

void tst_SettingsRecords::mailPasswordOnlyWithClientConfiguration_data()
{
    QTest::addColumn<QString>("user");        // empty: no session
    QTest::addColumn<QList<int>>("rights");   // of the operator's role
    QTest::addColumn<bool>("password");
    QTest::newRow("operator with live view only") << "operator" << QList<int>{0} << false;
    // Together with the next row this shows that right 36 is the one that matters: here all the
    // others listed do not release the password, there 0 and 36 do.
    QTest::newRow("operator with every right but configuration")
        << "operator" << QList<int>{0, 1, 2, 32, 33, 34, 35} << false;
    QTest::newRow("operator with client configuration") << "operator" << QList<int>{0, 36} << true;
    QTest::newRow("administrator") << "admin" << QList<int>{0} << true;
    // Without a login there is no user whose rights could be checked, and the password is
    // delivered.
    QTest::newRow("no session") << "" << QList<int>{0} << true;
}

// The sealed mail password reaches only a user who may configure the
// client; the rest of the record reads the same for everyone.
void tst_SettingsRecords::mailPasswordOnlyWithClientConfiguration()
{
    QFETCH(QString, user);
    QFETCH(QList<int>, rights);
    QFETCH(bool, password);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));
    // The rights are set before the login, so the session begins with them. Role 2 is the
    // operator's; the admin row passes with {0} because that list is not the admin's.
    QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(rights.begin(), rights.end())), 0);
    if (user == QLatin1String("admin"))
        QCOMPARE(demo_service::LoginAdmin(), 0);
    else if (!user.isEmpty())
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    CEmailParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, read), int(SVC_OK));
    std::string plain;
    if (password) {
        QCOMPARE(CCommonUtil::ClearTextDecrypt(read.strMailPassword, plain), 0);
        QCOMPARE(plain, sampleMail().strMailPassword);
    } else {
        QVERIFY(read.strMailPassword.empty());
    }
    // The password was checked above, so it is levelled out here in both cases, and the comparison
    // covers the other fields.
    read.strMailPassword = sampleMail().strMailPassword;
    QVERIFY(read == sampleMail());
}

void tst_SettingsRecords::resetRestoresDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("video") << int(SYSCFG_VIDEO);
    QTest::newRow("audio") << int(SYSCFG_AUDIO);
    QTest::newRow("log") << int(SYSCFG_LOG);
    QTest::newRow("service") << int(SYSCFG_SERVICE);
    QTest::newRow("e-mail") << int(SYSCFG_EMAIL);
}

// Stores values other than the defaults in all five records, resets one of them and reads all five
// again. So it shows both that the named record falls back and that the reset does not touch its
// neighbours.
void tst_SettingsRecords::resetRestoresDefaults()
{
    QFETCH(int, type);
    CVideoParam video;
    video.nStreamType = 1;
    video.nProcessMode = 1;
    video.nDisplayMode = 1;
    video.nStreamPolicy = 1;
    CAudioParam audio;
    audio.nAudioCodec = 6;
    audio.nSampleRate = 1;
    CLogParam log;
    log.nOpLogRetention = 0;
    CServiceParam service;
    service.bAutoTimeSync = 1;
    service.nSyncInterval = 15;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_AUDIO, audio), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOG, log), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_SERVICE, service), int(SVC_OK));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_EMAIL, sampleMail()), int(SVC_OK));

    QCOMPARE(m_svc->ResetSysConfig(type), int(SVC_OK));
    CVideoParam v;
    CAudioParam a;
    CLogParam l;
    CServiceParam s;
    CEmailParam e;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, v), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, a), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOG, l), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_SERVICE, s), int(SVC_OK));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_EMAIL, e), int(SVC_OK));
    if (type == SYSCFG_VIDEO) {
        QCOMPARE(v.nStreamType, 10);
        // Each of the three was stored as 1, so a field the reset missed would make the sum larger
        // than 0.
        QCOMPARE(v.nProcessMode + v.nDisplayMode + v.nStreamPolicy, 0);
    } else {
        QCOMPARE(v.nStreamType, 1);
    }
    // After its own reset the audio record shows the defaults, codec 2 and rate 0; in the other
    // rows it keeps the stored 6 and 1.
    QCOMPARE(a.nAudioCodec, type == SYSCFG_AUDIO ? 2 : 6);
    QCOMPARE(a.nSampleRate, type == SYSCFG_AUDIO ? 0 : 1);
    QCOMPARE(l.nOpLogRetention, type == SYSCFG_LOG ? 3 : 0);
    // This field was never changed, so it reads 3 in each row, whether or not the log record was
    // reset.
    QCOMPARE(l.nAlarmLogRetention, 3);
    QCOMPARE(s.bAutoTimeSync, type == SYSCFG_SERVICE ? 0 : 1);
    QCOMPARE(s.nSyncInterval, type == SYSCFG_SERVICE ? 60 : 15);
    if (type == SYSCFG_EMAIL) {
        QVERIFY(e == CEmailParam());
        // The defaults name the local mail sink of the demo's test mail.
        QCOMPARE(e.strSmtpServer, std::string("127.0.0.1"));
        QCOMPARE(e.nSmtpPort, 2525);
        QCOMPARE(e.strReceiver1, std::string("operator@demo.local"));
    } else {
        QCOMPARE(e.strSmtpServer, sampleMail().strSmtpServer);
    }
}

// The old codecs 0, 1 and 2 become 1, 2 and 6. The old rate in hertz becomes a code: 8000 gives 0
// and 16000 gives 1, while 48000 gives 0 as well.
void tst_SettingsRecords::oldCodesMigrated_data()
{
    QTest::addColumn<QString>("audio");     // stored by the older program
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("rate");
    QTest::newRow("G.711A at 8 kHz, TS") << "{\"codec\":0,\"sampleRate\":8000}"
                                         << "{\"localFormat\":0,\"downloadFormat\":0}" << 1 << 0;
    QTest::newRow("G.711U at 16 kHz, MP4") << "{\"codec\":1,\"sampleRate\":16000}"
                                           << "{\"localFormat\":1,\"downloadFormat\":1}" << 2 << 1;
    QTest::newRow("AAC at 48 kHz, mixed") << "{\"codec\":2,\"sampleRate\":48000}"
                                          << "{\"localFormat\":1,\"downloadFormat\":0}" << 6 << 0;
}

void tst_SettingsRecords::oldCodesMigrated()
{
    QFETCH(QString, audio);
    QFETCH(QString, record);
    QFETCH(int, codec);
    QFETCH(int, rate);
    // The service must let go of the database before the test writes to it, and the conversion
    // runs only on the next start.
    m_svc->CleanupService();
    const QString file = m_dir->path() + QStringLiteral("/wallclient.db");
    // Makes an SQL text literal: a single quote inside the value is doubled, as SQL requires.
    auto quoted = [](QString s) { return QStringLiteral("'") + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("'"); };
    // Replaces the two stored records with the older form and sets the version back to 71, so the
    // next start takes the database for an old one and converts it.
    QVERIFY(RunOnStore(file, {QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('sysconfig.1', %1)").arg(quoted(audio)),
                              QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('sysconfig.3', %1)").arg(quoted(record)),
                              QStringLiteral("PRAGMA user_version = 71")}));
    // Converting twice would show in the codec: in the first row 0 becomes 1, and a second
    // conversion would turn that 1 into 2.
    for (int pass = 0; pass < 2; ++pass) {
        // The second start does not convert again.
        QCOMPARE(m_svc->StartupService(), int(SVC_OK));
        CAudioParam a;
        CRecordCfgParam r;
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_AUDIO, a), int(SVC_OK));
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, r), int(SVC_OK));
        QCOMPARE(a.nAudioCodec, codec);
        QCOMPARE(a.nSampleRate, rate);
        // Both formats end as 0 whichever mix was stored, so the expected value needs no column.
        QCOMPARE(r.nLocalRecFormat, 0);
        QCOMPARE(r.nDownloadFormat, 0);
        // Stops the service so that the next pass is a real start on the converted store.
        m_svc->CleanupService();
    }
}

void tst_SettingsRecords::customizedClientName()
{
    // Nothing is stored beforehand, so the name read is the one a fresh demo site gives.
    CCustomizedInfo info;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_CUSTOMIZED, info), int(SVC_OK));
    QCOMPARE(info.strClientName, std::string("Video Wall Client"));
}

void tst_SettingsRecords::gpuFlagsFromSiteFile()
{
    tagGpuAbleState state;
    QCOMPARE(m_svc->SetGpuMode(1, state), int(SVC_OK));
    QCOMPARE(state.bH264, 1);
    QCOMPARE(state.bH265, 0);
    svc_test::SetNoGpu(true);
    // The same state object is passed again, so the call has to overwrite bH264, which is still 1
    // from the first call, and not just leave it alone.
    QCOMPARE(m_svc->SetGpuMode(1, state), int(SVC_OK));
    QCOMPARE(state.bH264 + state.bH265, 0);
}

QTEST_GUILESS_MAIN(tst_SettingsRecords)
#include "tst_settings_records.moc"
