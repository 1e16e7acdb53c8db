#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/settings/beans_settings.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <string>

namespace {

CStartupParam sampleStartup()
{
    CStartupParam p;
    p.nAutoLogin = 1;
    p.nSavePwd = 1;
    p.bWinAutoLogin = 0;
    p.strWinUser = "winuser";
    p.strWinPassword = "WinPass#1";
    p.nLoginType = 0;
    p.strServerIp = "127.0.0.1";
    p.nPort = 9000;
    p.strUser = "admin";
    p.strPassword = "Plain-Admin@123";
    p.nCloudRegion = 1;
    p.strCloudUser = "cloud@example.org";
    p.strCloudPwd = "Cloud-Secret-9";
    p.strCloudDevId = "DEV-0042";
    return p;
}

std::string opened(const std::string& sealed)
{
    std::string plain;
    return CCommonUtil::ClearTextDecrypt(sealed, plain) == 0 ? plain : std::string("<does not open>");
}

} // namespace

class tst_SysConfig : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void beforeStartup();
    void languageBeforeStartupReadsTheStore();
    void startupRecordRoundTrip();
    void startupPasswordsStoredSealedOnly();
    void sealedPasswordKeptAsGiven();
    void damagedSealedPasswordRefused();
    void invalidStartupRecord_data();
    void invalidStartupRecord();
    void languageAndFormMode();
    void customizedRecordIsReadOnly();
    void mismatch_data();
    void mismatch();
    void resetRestoresDefaults();
    void injectedReadFailureEmptiesTheRecord();

private:
    void start() { QCOMPARE(m_svc->StartupService(), 0); }
    void restart()
    {
        CServiceManager::DelInstance();
        m_svc = CServiceManager::GetInstance();
    }
    QByteArray storeBytes() const
    {
        QByteArray all;
        for (const QString& name : QDir(m_dir->path()).entryList({QStringLiteral("wallclient.db*")}, QDir::Files)) {
            QFile f(m_dir->filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
};

void tst_SysConfig::init()
{
    QVERIFY(UseDemoSite());
}

void tst_SysConfig::cleanup()
{
    LeaveDemoSite();
}

void tst_SysConfig::beforeStartup()
{
    std::string lang = "junk";
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LANGUAGE, lang), 0);
    QCOMPARE(lang, std::string("Eng"));
    CCustomizedInfo info;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_CUSTOMIZED, &info), 0);
    QVERIFY(!info.strTitle.empty());
    CStartupParam p = sampleStartup();
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, p), int(SVC_ERR_FAILED));
    QCOMPARE(p.strUser, std::string());     // left value-initialised
    QCOMPARE(p.nPort, 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string("Chs")), int(SVC_ERR_FAILED));
    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_LANGUAGE), int(SVC_ERR_FAILED));
    // Reading it created no database.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("wallclient.db"))));
}

void tst_SysConfig::languageBeforeStartupReadsTheStore()
{
    start();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string("Chs")), 0);
    restart();
    std::string lang;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LANGUAGE, &lang), 0);  // pointer form, not started
    QCOMPARE(lang, std::string("Chs"));
    start();
    lang.clear();
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LANGUAGE, lang), 0);
    QCOMPARE(lang, std::string("Chs"));
}

void tst_SysConfig::startupRecordRoundTrip()
{
    start();
    CStartupParam fresh;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, fresh), 0);
    QCOMPARE(fresh.strServerIp, std::string());
    QCOMPARE(fresh.strPassword, std::string());
    QCOMPARE(fresh.nAutoLogin, 0);
    QCOMPARE(fresh.nPort, 9000);

    const CStartupParam in = sampleStartup();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, in), 0);
    restart();
    start();
    CStartupParam out;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, &out), 0);
    QCOMPARE(out.nAutoLogin, in.nAutoLogin);
    QCOMPARE(out.nSavePwd, in.nSavePwd);
    QCOMPARE(out.bWinAutoLogin, in.bWinAutoLogin);
    QCOMPARE(out.strWinUser, in.strWinUser);
    QCOMPARE(out.nLoginType, in.nLoginType);
    QCOMPARE(out.strServerIp, in.strServerIp);
    QCOMPARE(out.nPort, in.nPort);
    QCOMPARE(out.strUser, in.strUser);
    QCOMPARE(out.nCloudRegion, in.nCloudRegion);
    QCOMPARE(out.strCloudUser, in.strCloudUser);
    QCOMPARE(out.strCloudDevId, in.strCloudDevId);
    QCOMPARE(opened(out.strPassword), in.strPassword);
    QCOMPARE(opened(out.strCloudPwd), in.strCloudPwd);
    QCOMPARE(opened(out.strWinPassword), in.strWinPassword);

    // The record read back can be stored again unchanged.
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, out), 0);
    CStartupParam again;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, again), 0);
    QCOMPARE(again.strPassword, out.strPassword);
}

void tst_SysConfig::startupPasswordsStoredSealedOnly()
{
    start();
    const CStartupParam in = sampleStartup();
    svc_test::StartLogCapture();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, in), 0);
    CStartupParam out;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, out), 0);
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    for (const std::string& field : {out.strPassword, out.strCloudPwd, out.strWinPassword})
        QVERIFY(field.rfind("enc1:", 0) == 0);
    m_svc->CleanupService();
    const QByteArray bytes = storeBytes();
    QVERIFY(bytes.contains("cloud@example.org"));   // the record is there
    for (const char* secret : {"Plain-Admin@123", "Cloud-Secret-9", "WinPass#1"}) {
        QVERIFY2(!bytes.contains(secret), secret);
        for (const svc_test::LogLine& line : log)
            QVERIFY(!line.text.contains(QLatin1String(secret)));
    }
}

void tst_SysConfig::sealedPasswordKeptAsGiven()
{
    start();
    CStartupParam in = sampleStartup();
    QCOMPARE(CCommonUtil::ClearTextEncrypt("Given-Secret", in.strPassword), 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, in), 0);
    CStartupParam out;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, out), 0);
    QCOMPARE(out.strPassword, in.strPassword);
    // An empty password stays empty.
    in.strPassword.clear();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, in), 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, out), 0);
    QCOMPARE(out.strPassword, std::string());
}

void tst_SysConfig::damagedSealedPasswordRefused()
{
    start();
    const CStartupParam good = sampleStartup();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, good), 0);
    CStartupParam bad = sampleStartup();
    bad.strUser = "someone-else";
    QCOMPARE(CCommonUtil::ClearTextEncrypt("x-secret", bad.strCloudPwd), 0);
    bad.strCloudPwd[bad.strCloudPwd.size() - 2] = bad.strCloudPwd[bad.strCloudPwd.size() - 2] == 'A' ? 'B' : 'A';
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, bad), int(SVC_ERR_INVALID_PARAM));
    CStartupParam out;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, out), 0);
    QCOMPARE(out.strUser, good.strUser);    // nothing was written
}

void tst_SysConfig::invalidStartupRecord_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("port too big") << 0 << 65536;
    QTest::newRow("negative port") << 0 << -1;
    QTest::newRow("auto login 2") << 1 << 2;
    QTest::newRow("save password -1") << 2 << -1;
    QTest::newRow("login type 2") << 3 << 2;
    QTest::newRow("cloud region 7") << 4 << 7;
}

void tst_SysConfig::invalidStartupRecord()
{
    QFETCH(int, field);
    QFETCH(int, value);
    start();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), 0);
    CStartupParam p = sampleStartup();
    p.strUser = "changed";
    int* fields[] = {&p.nPort, &p.nAutoLogin, &p.nSavePwd, &p.nLoginType, &p.nCloudRegion};
    *fields[field] = value;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, p), int(SVC_ERR_INVALID_PARAM));
    CStartupParam out;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, out), 0);
    QCOMPARE(out.strUser, std::string("admin"));
}

void tst_SysConfig::languageAndFormMode()
{
    start();
    int mode = 9;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, mode), 0);
    QCOMPARE(mode, 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOGIN_FORM_MODE, 1), 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, mode), 0);
    QCOMPARE(mode, 1);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOGIN_FORM_MODE, 2), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, mode), 0);
    QCOMPARE(mode, 1);

    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string("Chs")), 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string("../../etc")), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string()), int(SVC_ERR_INVALID_PARAM));
    std::string lang;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LANGUAGE, lang), 0);
    QCOMPARE(lang, std::string("Chs"));
}

void tst_SysConfig::customizedRecordIsReadOnly()
{
    start();
    CCustomizedInfo info;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_CUSTOMIZED, info), 0);
    QVERIFY(!info.strTitle.empty());
    QVERIFY(!info.strSoftwareName.empty());
    const std::map<std::string, std::string> languages{{"Chs", "简体中文"}, {"Eng", "English"}};
    QVERIFY(info.mapLanguage == languages);
    QCOMPARE(info.strLanguage, std::string("Eng"));
    QCOMPARE(info.strIntlOnly, std::string());
    QCOMPARE(info.nShowProgress, 1);
    CCustomizedInfo changed = info;
    changed.strTitle = "Mine";
    QVERIFY(m_svc->SetSysConfig(SYSCFG_CUSTOMIZED, changed) != 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_CUSTOMIZED, info), 0);
    QVERIFY(info.strTitle != "Mine");
}

void tst_SysConfig::mismatch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("record");    // 0 int, 1 std::string, 2 CStartupParam, 3 CCustomizedInfo
    QTest::addColumn<int>("expected");
    QTest::newRow("language as int") << 14 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("form mode as text") << 17 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("start-up as text") << 4 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("start-up as customisation") << 4 << 3 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("customisation as start-up") << 13 << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown type") << 99 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative type") << -1 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("video record as int") << 0 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("log record as int") << 7 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("service record as text") << 10 << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("e-mail record as start-up") << 11 << 2 << int(SVC_ERR_INVALID_PARAM);
}

void tst_SysConfig::mismatch()
{
    QFETCH(int, type);
    QFETCH(int, record);
    QFETCH(int, expected);
    start();
    int number = 77;
    std::string text = "keep";
    CStartupParam startup;
    startup.strUser = "keep";
    CCustomizedInfo custom;
    custom.strTitle = "keep";
    switch (record) {
    case 0:
        QCOMPARE(m_svc->GetSysConfig(type, number), expected);
        QCOMPARE(m_svc->SetSysConfig(type, number), expected);
        QCOMPARE(number, 77);
        break;
    case 1:
        QCOMPARE(m_svc->GetSysConfig(type, &text), expected);
        QCOMPARE(m_svc->SetSysConfig(type, &text), expected);
        QCOMPARE(text, std::string("keep"));
        break;
    case 2:
        QCOMPARE(m_svc->GetSysConfig(type, startup), expected);
        QCOMPARE(m_svc->SetSysConfig(type, startup), expected);
        QCOMPARE(startup.strUser, std::string("keep"));
        break;
    default:
        QCOMPARE(m_svc->GetSysConfig(type, custom), expected);
        QCOMPARE(custom.strTitle, std::string("keep"));
        break;
    }
}

void tst_SysConfig::resetRestoresDefaults()
{
    start();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LANGUAGE, std::string("Chs")), 0);
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_LOGIN_FORM_MODE, 1), 0);
    for (int type : {SYSCFG_STARTUP, SYSCFG_LANGUAGE, SYSCFG_LOGIN_FORM_MODE, SYSCFG_CUSTOMIZED})
        QCOMPARE(m_svc->ResetSysConfig(type), 0);
    CStartupParam p;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, p), 0);
    QCOMPARE(p.strUser, std::string());
    QCOMPARE(p.strPassword, std::string());
    QCOMPARE(p.nPort, 9000);
    std::string lang;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LANGUAGE, lang), 0);
    QCOMPARE(lang, std::string("Eng"));
    int mode = 5;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_LOGIN_FORM_MODE, mode), 0);
    QCOMPARE(mode, 0);
    QCOMPARE(m_svc->ResetSysConfig(99), int(SVC_ERR_INVALID_PARAM));
}

void tst_SysConfig::injectedReadFailureEmptiesTheRecord()
{
    start();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_STARTUP, sampleStartup()), 0);
    svc_test::FailOperation("GetSysConfig", SVC_ERR_DB_OPERATE, 1);
    CStartupParam p = sampleStartup();
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, p), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(p.strUser, std::string());
    QCOMPARE(p.nPort, 0);
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_STARTUP, p), 0);
    QCOMPARE(p.strUser, std::string("admin"));
}

QTEST_GUILESS_MAIN(tst_SysConfig)
#include "tst_sysconfig.moc"
