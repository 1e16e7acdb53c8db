#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <ctime>
#include <vector>

// Receives what QDesktopServices would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class tst_CommonUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void toULongIp_data();
    void toULongIp();
    void toULongIpOrder();

    void timeOfDayToSeconds_data();
    void timeOfDayToSeconds();
    void secondsToTimeOfDay_data();
    void secondsToTimeOfDay();
    void timeOfDayRoundTrip();

    void localTimeString_data();
    void localTimeString();
    void timeStringInvalid_data();
    void timeStringInvalid();
    void localTimeRoundTrip();

    void curTimeUsesInjectedClock();

    void dataPathPrecedence_data();
    void dataPathPrecedence();
    void folderOptions_data();
    void folderOptions();
    void modulePath();
    void siteFilePrecedence();

    void fileNameAndPath_data();
    void fileNameAndPath();
    void convertFolderPath_data();
    void convertFolderPath();
    void findFileExists();
    void selectAssignedFileOpensFolder();

private:
    void setArgs(const QStringList& args);
    QTemporaryDir m_tmp;
};

void tst_CommonUtil::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Local time is UTC here so that the texts are known.
    qputenv("TZ", "UTC");
    tzset();
    // Keep the default data folder inside the temporary folder.
    qputenv("XDG_DATA_HOME", m_tmp.filePath(QStringLiteral("xdg")).toLocal8Bit());
    qunsetenv("WALLCLIENT_DATA_DIR");
}

void tst_CommonUtil::cleanup()
{
    svc_test::SetDataPath(QString());
    svc_test::SetModulePath(QString());
    svc_test::SetSiteFile(QString());
    svc_test::SetClock(nullptr);
    qunsetenv("WALLCLIENT_DATA_DIR");
    setArgs({});
}

void tst_CommonUtil::setArgs(const QStringList& args)
{
    std::vector<QByteArray> bytes;
    bytes.push_back(QByteArrayLiteral("wallclient"));
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    CCommonUtil::SetFolderName(argv.data());
}

void tst_CommonUtil::toULongIp_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("private") << QByteArray("192.168.1.1") << quint32(0xC0A80101);
    QTest::newRow("zero") << QByteArray("0.0.0.0") << quint32(0);
    QTest::newRow("broadcast") << QByteArray("255.255.255.255") << quint32(0xFFFFFFFF);
    QTest::newRow("ten") << QByteArray("10.0.0.1") << quint32(0x0A000001);
    QTest::newRow("surrounding spaces") << QByteArray(" 10.0.0.2 ") << quint32(0x0A000002);
    QTest::newRow("empty") << QByteArray("") << quint32(0);
    QTest::newRow("three parts") << QByteArray("1.2.3") << quint32(0);
    QTest::newRow("five parts") << QByteArray("1.2.3.4.5") << quint32(0);
    QTest::newRow("octet too big") << QByteArray("256.1.1.1") << quint32(0);
    QTest::newRow("letters") << QByteArray("a.b.c.d") << quint32(0);
    QTest::newRow("empty part") << QByteArray("1..2.3") << quint32(0);
    QTest::newRow("negative") << QByteArray("-1.2.3.4") << quint32(0);
    QTest::newRow("plus sign") << QByteArray("+1.2.3.4") << quint32(0);
    QTest::newRow("host name") << QByteArray("camera.local") << quint32(0);
}

void tst_CommonUtil::toULongIp()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, expected);
    QCOMPARE(CCommonUtil::ToULongIp(text.constData()), expected);
}

void tst_CommonUtil::toULongIpOrder()
{
    // Numeric order, not text order.
    QVERIFY(CCommonUtil::ToULongIp("10.0.0.2") < CCommonUtil::ToULongIp("10.0.0.10"));
    QVERIFY(CCommonUtil::ToULongIp("9.255.255.255") < CCommonUtil::ToULongIp("10.0.0.0"));
    QCOMPARE(CCommonUtil::ToULongIp(nullptr), quint32(0));
}

void tst_CommonUtil::timeOfDayToSeconds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("midnight") << QByteArray("00:00:00") << 0;
    QTest::newRow("end of day") << QByteArray("24:00:00") << 86400;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("mixed") << QByteArray("01:02:03") << 3723;
    QTest::newRow("last second") << QByteArray("23:59:59") << 86399;
    QTest::newRow("single digits") << QByteArray("1:2:3") << 3723;
    QTest::newRow("duration past a day is clamped") << QByteArray("25:00:00") << 86400;
    QTest::newRow("minute 60") << QByteArray("12:60:00") << 0;
    QTest::newRow("second 60") << QByteArray("12:00:60") << 0;
    QTest::newRow("letters") << QByteArray("ab:cd:ef") << 0;
    QTest::newRow("two parts") << QByteArray("12:00") << 0;
    QTest::newRow("negative") << QByteArray("-1:00:00") << 0;
    QTest::newRow("three digit hours") << QByteArray("100:00:00") << 0;
}

void tst_CommonUtil::timeOfDayToSeconds()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.constData()), expected);
}

void tst_CommonUtil::secondsToTimeOfDay_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("end of day") << 86400 << "24:00:00";
    QTest::newRow("mixed") << 3723 << "01:02:03";
    QTest::newRow("last second") << 86399 << "23:59:59";
    QTest::newRow("negative clamps") << -5 << "00:00:00";
    QTest::newRow("past a day clamps") << 90000 << "24:00:00";
}

void tst_CommonUtil::secondsToTimeOfDay()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    std::string out = "junk";
    CCommonUtil::SecCountToString2(seconds, out);
    QCOMPARE(QString::fromStdString(out), expected);
}

void tst_CommonUtil::timeOfDayRoundTrip()
{
    for (int s = 0; s <= 86400; s += 7) {
        std::string text;
        CCommonUtil::SecCountToString2(s, text);
        QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.c_str()), s);
    }
    QCOMPARE(CCommonUtil::TimeStringToSecCount2(nullptr), 0);
}

void tst_CommonUtil::localTimeString_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("epoch") << qint64(0) << "1970-01-01 00:00:00";
    QTest::newRow("2023") << qint64(1700000000) << "2023-11-14 22:13:20";
    QTest::newRow("leap day") << qint64(951782400) << "2000-02-29 00:00:00";
    QTest::newRow("past 2038") << qint64(4102444799) << "2099-12-31 23:59:59";
}

void tst_CommonUtil::localTimeString()
{
    QFETCH(qint64, time);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString(time)), text);
    QCOMPARE(CCommonUtil::TimeStringToSecCount(text.toLatin1().constData()), time);
}

void tst_CommonUtil::timeStringInvalid_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("month 13") << QByteArray("2024-13-01 00:00:00");
    QTest::newRow("garbage") << QByteArray("garbage");
    QTest::newRow("date only") << QByteArray("2024-01-01");
    QTest::newRow("hour 24") << QByteArray("2024-01-01 24:00:00");
}

void tst_CommonUtil::timeStringInvalid()
{
    QFETCH(QByteArray, text);
    QCOMPARE(CCommonUtil::TimeStringToSecCount(text.constData()), N_TIME_T(0));
}

void tst_CommonUtil::localTimeRoundTrip()
{
    for (N_TIME_T t = 0; t < 4000000000LL; t += 97654321) {
        const std::string text = CCommonUtil::GetLocalTimeString(t);
        QCOMPARE(CCommonUtil::TimeStringToSecCount(text.c_str()), t);
    }
}

void tst_CommonUtil::curTimeUsesInjectedClock()
{
    svc_test::SetClock([] { return N_TIME_T(12345); });
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    QCOMPARE(now, N_TIME_T(12345));

    svc_test::SetClock(nullptr);
    CCommonUtil::GetCurTime(now);
    QVERIFY(qAbs(now - QDateTime::currentSecsSinceEpoch()) <= 2);
}

void tst_CommonUtil::dataPathPrecedence_data()
{
    QTest::addColumn<bool>("seam");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<bool>("environment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all set: seam wins") << true << true << true << "seam";
    QTest::newRow("argument over environment") << false << true << true << "arg";
    QTest::newRow("environment") << false << false << true << "env";
    QTest::newRow("default") << false << false << false << "xdg/wallclient";
}

void tst_CommonUtil::dataPathPrecedence()
{
    QFETCH(bool, seam);
    QFETCH(bool, argument);
    QFETCH(bool, environment);
    QFETCH(QString, expected);

    const QString base = m_tmp.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    if (seam)
        svc_test::SetDataPath(base + QStringLiteral("/seam/"));
    if (argument)
        setArgs({QStringLiteral("--data-dir"), base + QStringLiteral("/arg")});
    if (environment)
        qputenv("WALLCLIENT_DATA_DIR", (base + QStringLiteral("/env")).toLocal8Bit());

    const QString path = CCommonUtil::GetDefaultDataPath();
    const QString wanted = expected.startsWith(QLatin1String("xdg")) ? m_tmp.path() + QStringLiteral("/") + expected + QStringLiteral("/")
                                                                     : base + QStringLiteral("/") + expected + QStringLiteral("/");
    QCOMPARE(path, wanted);
    QVERIFY(QFileInfo(path).isDir());   // created on demand
}

void tst_CommonUtil::folderOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("dataDir");   // relative to the temporary folder; empty: not taken
    QTest::addColumn<QString>("site");

    QTest::newRow("both") << QStringList{"--data-dir", "@/d1", "--site", "@/s1.json"} << "d1" << "s1.json";
    QTest::newRow("unknown options ignored")
        << QStringList{"--verbose", "--data-dir", "@/d2", "-x", "--site", "@/s2.json", "extra"} << "d2" << "s2.json";
    QTest::newRow("with equals sign") << QStringList{"--data-dir=@/d3", "--site=@/s3.json"} << "d3" << "s3.json";
    QTest::newRow("missing value at the end") << QStringList{"--site"} << "" << "";
    QTest::newRow("none") << QStringList{} << "" << "";
}

void tst_CommonUtil::folderOptions()
{
    QFETCH(QStringList, args);
    QFETCH(QString, dataDir);
    QFETCH(QString, site);

    svc_test::SetModulePath(m_tmp.filePath(QStringLiteral("bin")));
    for (QString& a : args)
        a.replace(QLatin1Char('@'), m_tmp.path());
    setArgs(args);

    const QString expectedData = dataDir.isEmpty() ? m_tmp.path() + QStringLiteral("/xdg/wallclient/")
                                                   : m_tmp.path() + QStringLiteral("/") + dataDir + QStringLiteral("/");
    QCOMPARE(CCommonUtil::GetDefaultDataPath(), expectedData);
    const QString expectedSite = site.isEmpty() ? m_tmp.path() + QStringLiteral("/bin/site/demo_site.json")
                                                : m_tmp.path() + QStringLiteral("/") + site;
    QCOMPARE(CCommonUtil::GetSiteFilePath(), expectedSite);

    CCommonUtil::SetFolderName(nullptr);   // tolerated
}

void tst_CommonUtil::modulePath()
{
    QCOMPARE(CCommonUtil::GetModulePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/"));
    svc_test::SetModulePath(m_tmp.filePath(QStringLiteral("module")));
    QCOMPARE(CCommonUtil::GetModulePath(), m_tmp.path() + QStringLiteral("/module/"));
    svc_test::SetModulePath(QString());
    QCOMPARE(CCommonUtil::GetModulePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/"));
}

void tst_CommonUtil::siteFilePrecedence()
{
    svc_test::SetModulePath(m_tmp.filePath(QStringLiteral("bin")));
    QCOMPARE(CCommonUtil::GetSiteFilePath(), m_tmp.path() + QStringLiteral("/bin/site/demo_site.json"));
    setArgs({QStringLiteral("--site"), m_tmp.filePath(QStringLiteral("arg.json"))});
    QCOMPARE(CCommonUtil::GetSiteFilePath(), m_tmp.filePath(QStringLiteral("arg.json")));
    svc_test::SetSiteFile(m_tmp.filePath(QStringLiteral("seam.json")));
    QCOMPARE(CCommonUtil::GetSiteFilePath(), m_tmp.filePath(QStringLiteral("seam.json")));
}

void tst_CommonUtil::fileNameAndPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    QTest::newRow("absolute") << "/a/b/c.txt" << "c.txt" << "/a/b";
    QTest::newRow("relative") << "b/c.txt" << "c.txt" << "b";
    QTest::newRow("bare name") << "c.txt" << "c.txt" << ".";
    QTest::newRow("empty") << "" << "" << "";
}

void tst_CommonUtil::fileNameAndPath()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(CCommonUtil::GetFileName(path), name);
    QCOMPARE(CCommonUtil::GetFilePath(path), folder);
}

void tst_CommonUtil::convertFolderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cleaned") << "/tmp//x/./y/../z.txt" << "/tmp/x/z.txt";
    QTest::newRow("relative made absolute") << "rel/file.txt" << QDir::currentPath() + "/rel/file.txt";
    QTest::newRow("empty") << "" << "";
}

void tst_CommonUtil::convertFolderPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QString out = QStringLiteral("junk");
    CCommonUtil::ConvertFolderPath(path, out);
    QCOMPARE(out, QDir::toNativeSeparators(expected));
}

void tst_CommonUtil::findFileExists()
{
    const QString file = m_tmp.filePath(QStringLiteral("exists.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(CCommonUtil::FindFileExists(file), 1);
    QCOMPARE(CCommonUtil::FindFileExists(m_tmp.filePath(QStringLiteral("missing.txt"))), 0);
    QCOMPARE(CCommonUtil::FindFileExists(QString()), 0);
}

void tst_CommonUtil::selectAssignedFileOpensFolder()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString file = m_tmp.filePath(QStringLiteral("records/cam.mp4"));
    QString converted;
    CCommonUtil::ConvertFolderPath(file, converted);
    CCommonUtil::SelectAssignedFile(converted);
    CCommonUtil::SelectAssignedFile(QString());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(m_tmp.filePath(QStringLiteral("records"))));
}

QTEST_MAIN(tst_CommonUtil)
#include "tst_commonutil.moc"
