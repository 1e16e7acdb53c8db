// The demo visual programming server: the archive for its code (whatever
// characters the code holds), the JSON refusal for any other, 404 and 405
// for other requests; a port in use leaves it stopped; the service starts it
// only when the site file names it and the archive is there, and stops it
// with itself.
#include "central/networkimport_dlg.h"
#include "central/onlineload.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/visualserver/visualserver.h"

#include "tests/app/local_http_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Must be the same on each call: it is written to disk once and compared with what the server
// sends in several tests.
QByteArray archiveBody()
{
    return "PK\x03\x04" + TestBody(300000, 'c', 37);
}

// Lets the system pick a free port and releases it on return, for a site file that has to contain
// a real number. Returns 0 if listening fails, which the caller checks.
int freePort()
{
    QTcpServer oServer;
    if (!oServer.listen(QHostAddress::LocalHost, 0))
        return 0;
    return oServer.serverPort();
}

} // namespace

// The server under test is one instance for the whole process: a test starts it, talks to it over
// the loopback address, and cleanup() stops it again. Codes are tried with the program's own
// downloader, so both ends of the encoding are checked together; status codes are read with the
// plain client in Get(). The archive is written once and shared by all tests.
class tst_VisualServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void servesTheArchiveForItsCode_data();
    void servesTheArchiveForItsCode();
    void otherRequests_data();
    void otherRequests();
    void portInUseLeavesItStopped();
    void siteFileChoosesIt_data();
    void siteFileChoosesIt();

private:
    // The part below the temporary folder matters: siteFileChoosesIt() passes that folder as the
    // module path, and the service has to find the archive at this place under it.
    QString Archive() const { return m_oDir.filePath(QStringLiteral("demo/central_project.zip")); }
    // The reply's status and body.
    static QPair<int, QByteArray> Get(const QUrl& url, const QByteArray& verb = "GET");

    QTemporaryDir m_oDir;
};

// The file is closed when this function returns, so the whole archive is on disk before a test
// reads it.
void tst_VisualServer::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(QDir().mkpath(m_oDir.filePath(QStringLiteral("demo"))));
    QFile f(Archive());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(archiveBody()), qint64(archiveBody().size()));
}

// Also runs when a check failed and left its test early, so the next row always begins with a
// stopped server.
void tst_VisualServer::cleanup()
{
    CVisualServer::Instance().Stop();
}

// An HTTP error such as 404 or 405 is still an answer here: its status and body are returned like
// any other. Status 0 means that no answer came, either within 10 seconds or at all.
QPair<int, QByteArray> tst_VisualServer::Get(const QUrl& url, const QByteArray& verb)
{
    QNetworkAccessManager oManager;
    QNetworkReply* pReply = oManager.sendCustomRequest(QNetworkRequest(url), verb);
    QSignalSpy oDone(pReply, &QNetworkReply::finished);
    // The reply is not deleted by hand on this way out; the manager owns it and deletes it with
    // itself.
    if (!oDone.wait(10000))
        return {0, QByteArray()};
    const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = pReply->readAll();
    delete pReply;
    return {nStatus, body};
}

void tst_VisualServer::servesTheArchiveForItsCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::newRow("demo code") << "demo1234" << "demo1234" << true;
    QTest::newRow("wrong code") << "demo1234" << "demo12345" << false;
    // Together with the longer code above, this shows that the whole code must match, not just its
    // beginning.
    QTest::newRow("prefix of the code") << "demo1234" << "demo" << false;
    // These characters have a meaning of their own in a URL; the row passes only if the client
    // encodes them and the server decodes them exactly once.
    QTest::newRow("special characters") << "a&b=c#d%41 e+f" << "a&b=c#d%41 e+f" << true;
    // The code is the four characters a%41. A server that decoded it once more would get "aA" and
    // wrongly accept this input.
    QTest::newRow("decoded percent is not the code") << "a%41" << "aA" << false;
}

void tst_VisualServer::servesTheArchiveForItsCode()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    // Port 0 lets the system choose, so tests do not collide with a port in use; Port() then tells
    // which one it became.
    QVERIFY(CVisualServer::Instance().Start(0, code, Archive()));
    const int nPort = CVisualServer::Instance().Port();
    QVERIFY(nPort > 0);
    QTemporaryDir oDownload;
    COnlineLoad oLoad;
    oLoad.SetDownloadDir(oDownload.path());
    QSignalSpy oDone(&oLoad, &COnlineLoad::sigDownloadFinish);
    const QString strName = NetworkImportDlg::FileNameFor(typed);
    QMetaObject::invokeMethod(
        &oLoad, "slotStartLoad", Qt::QueuedConnection,
        Q_ARG(QUrl, NetworkImportDlg::DownloadUrl(QStringLiteral("127.0.0.1"), QString::number(nPort), typed)),
        Q_ARG(QString, strName));
    QVERIFY(oDone.wait(10000));
    QCOMPARE(oDone.first().at(0).toBool(), ok);
    QFile f(QDir(oDownload.path()).filePath(strName));
    // The refusal arrives with HTTP status 200, so the missing file shows that the downloader
    // recognised the JSON object and did not save it under the project's name.
    QCOMPARE(f.exists(), ok);
    if (ok) {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), archiveBody());
    }
}

void tst_VisualServer::otherRequests_data()
{
    QTest::addColumn<QString>("pathAndQuery");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    // The two numbers differ on purpose: a refused code is a normal HTTP answer, 200, whose JSON
    // body says 404. Only a wrong path or method changes the HTTP status itself.
    QTest::newRow("wrong code") << "/RIVO/V1.0/File/DownloadProject?downloadCode=nope" << QByteArray("GET") << 200
                                << 404;
    QTest::newRow("no code") << "/RIVO/V1.0/File/DownloadProject" << QByteArray("GET") << 200 << 404;
    QTest::newRow("other path") << "/RIVO/V1.0/File/Other?downloadCode=demo1234" << QByteArray("GET") << 404 << 404;
    QTest::newRow("POST") << "/RIVO/V1.0/File/DownloadProject?downloadCode=demo1234" << QByteArray("POST") << 405
                          << 405;
}

void tst_VisualServer::otherRequests()
{
    QFETCH(QString, pathAndQuery);
    QFETCH(QByteArray, verb);
    QFETCH(int, status);
    QFETCH(int, code);
    QVERIFY(CVisualServer::Instance().Start(0, QStringLiteral("demo1234"), Archive()));
    // The port is filled in first and the path last, so a percent sign in a path would not be
    // taken for a placeholder.
    const QPair<int, QByteArray> answer = Get(
        QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(CVisualServer::Instance().Port()).arg(pathAndQuery)), verb);
    QCOMPARE(answer.first, status);
    // A body that is not JSON gives an empty object, whose code reads as 0 and fails the
    // comparison.
    const QJsonObject o = QJsonDocument::fromJson(answer.second).object();
    QCOMPARE(o.value(QStringLiteral("code")).toInt(), code);
    // Status 200 with code 404 selects the two rows about the code; the row with another path has
    // 404 in both.
    if (code == 404 && status == 200)
        QCOMPARE(o.value(QStringLiteral("message")).toString(), QStringLiteral("download code not found"));
}

void tst_VisualServer::portInUseLeavesItStopped()
{
    // Holds the port for the whole test, so the start has to fail at listening.
    QTcpServer oHolder;
    QVERIFY(oHolder.listen(QHostAddress::LocalHost, 0));
    QVERIFY(!CVisualServer::Instance().Start(oHolder.serverPort(), QStringLiteral("demo1234"), Archive()));
    QVERIFY(!CVisualServer::Instance().IsRunning());
    QCOMPARE(CVisualServer::Instance().Port(), 0);
    // The failed start must not have disturbed the socket that owns the port.
    QVERIFY(oHolder.isListening());
}

void tst_VisualServer::siteFileChoosesIt_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("archive");
    QTest::newRow("named") << true << true;
    QTest::newRow("not named") << false << true;
    QTest::newRow("named, no archive") << true << false;
}

// Expects the server to run only when both flags are true, and the service to start with 0 in all
// three rows: a missing archive is no reason for the start to fail.
void tst_VisualServer::siteFileChoosesIt()
{
    QFETCH(bool, named);
    QFETCH(bool, archive);
    // Starts from the demo site file and changes only the one entry, so the rest of the
    // configuration is what the service really reads.
    QFile oDemo(QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json"));
    QVERIFY(oDemo.open(QIODevice::ReadOnly));
    QJsonObject site = QJsonDocument::fromJson(oDemo.readAll()).object();
    // If the demo file lacked this entry, removing it in the row "not named" would prove nothing.
    QVERIFY(site.contains(QStringLiteral("visualServer")));
    const int nPort = freePort();
    QVERIFY(nPort > 0);
    if (named)
        site.insert(QStringLiteral("visualServer"),
                    QJsonObject{{QStringLiteral("port"), nPort}, {QStringLiteral("downloadCode"), "demo1234"}});
    else
        site.remove(QStringLiteral("visualServer"));
    QTemporaryDir oData;
    const QString strSite = oData.filePath(QStringLiteral("site.json"));
    QFile oSite(strSite);
    QVERIFY(oSite.open(QIODevice::WriteOnly));
    oSite.write(QJsonDocument(site).toJson());
    // Closed before the service starts, so that it reads the complete file.
    oSite.close();
    svc_test::SetDataPath(oData.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(strSite);
    // In the row without an archive the module path is the data folder, which holds site.json but
    // no demo archive.
    svc_test::SetModulePath(archive ? m_oDir.path() + QStringLiteral("/") : oData.path() + QStringLiteral("/"));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(CVisualServer::Instance().IsRunning(), named && archive);
    if (named && archive) {
        QCOMPARE(CVisualServer::Instance().Port(), nPort);
        const QPair<int, QByteArray> answer =
            Get(NetworkImportDlg::DownloadUrl(QStringLiteral("127.0.0.1"), QString::number(nPort),
                                              QStringLiteral("demo1234")));
        QCOMPARE(answer.first, 200);
        QCOMPARE(answer.second, archiveBody());
    }
    // Deleting the service must stop the server by itself. The check comes before cleanup(), whose
    // own Stop() would hide a server left running.
    CServiceManager::DelInstance();
    QVERIFY(!CVisualServer::Instance().IsRunning());
    // These settings outlive the test, while the folder they point to is removed on return.
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
    svc_test::SetModulePath(QString());
}

QTEST_MAIN(tst_VisualServer)
#include "tst_visualserver.moc"
