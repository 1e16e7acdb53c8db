// The member templates: the archives the service builds, the loopback
// responder that serves them (files below its folder only, GET only, a
// port in use leaves it off) and the page's download from the session's
// web address.
#include "face/lib/face_libform.h"
#include "svc/commonutil.h"
#include "svc/face/face_templateserver.h"
#include "widgets/dialogs/customdownloadnetwork.h"
#include "widgets/dialogs/file_dialogs.h"

#include "tests/face/face_test_site.h"
#include "tests/http_ask.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace face_test;

namespace {

using test_http::Ask;

// A file that can't be opened gives the same empty result as an empty file, so a caller that needs
// the content has to check for that.
QByteArray FileBytes(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// init starts the site with its responder before each test and each data row, so requests go to a
// real local socket on whatever port it got.
class tst_FaceTemplate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void archivesBuilt();
    void answers_data();
    void answers();
    void linkOutOfTheFolderRefused();
    void portInUseLeavesItOff();
    void templateUrl_data();
    void templateUrl();
    void pageDownloadsTemplate();

private:
    Site m_site;
};

void tst_FaceTemplate::init()
{
    // Port 0 lets the system choose a free port, so test runs don't collide. It has to be set
    // before Start, which brings the responder up.
    svc_test::SetFaceTemplatePort(0);
    QCOMPARE(m_site.Start(), 0);
    QVERIFY(svc_test::FaceTemplatePort() > 0);
}

void tst_FaceTemplate::cleanup()
{
    // The hook set by pageDownloadsTemplate refers to locals of that test, so it is cleared as
    // soon as the test ends, before anything else could call it.
    FileDialogs::SetHook(nullptr);
    m_site.Stop();
    svc_test::SetFaceTemplatePort(-1);
}

void tst_FaceTemplate::archivesBuilt()
{
    const QString strDir = CFaceTemplateServer::WebFolder() + "/program/sysres/facetemplate/";
    for (const char* pszName : {"FaceTemplate_Eng", "FaceTemplate_Chs"}) {
        const QByteArray zip = FileBytes(strDir + pszName + ".zip");
        // These four bytes open each local file header of a ZIP archive, so a valid archive with
        // entries begins with them.
        QVERIFY2(zip.startsWith("PK\x03\x04"), pszName);
        // ZIP keeps entry names uncompressed in its headers, so a plain byte search finds them.
        QVERIFY(zip.contains(QByteArray(pszName) + ".csv"));
        QVERIFY(zip.contains("Image/sample1.jpg"));
        QVERIFY(zip.contains("Image/sample2.jpg"));
        // No entry name climbs out of the folder (the names of the local
        // headers; the compressed pictures may hold any bytes).
        int nEntries = 0;
        // A local header has 30 fixed bytes before the name; the size check keeps the reads at 26
        // and 27 inside the data. The search goes on 4 bytes after each match.
        for (int at = zip.indexOf("PK\x03\x04"); at >= 0 && at + 30 <= zip.size(); at = zip.indexOf("PK\x03\x04", at + 4)) {
            // The name length is two bytes, low byte first: 11 00 in hex gives 17, the length of
            // Image/sample1.jpg. uchar keeps bytes above 127 from turning negative.
            const int nName = uchar(zip[at + 26]) | (uchar(zip[at + 27]) << 8);
            const QByteArray name = zip.mid(at + 30, nName);
            // The signature can also turn up by chance in compressed data. What follows is then no
            // real name, and it is passed over.
            if (!name.endsWith(".csv") && !name.endsWith(".jpg") && !name.endsWith('/'))
                continue;
            ++nEntries;
            QVERIFY2(!name.contains(".."), name.constData());
        }
        // At least the table and the two pictures must have been counted, so the loop can't pass
        // by finding nothing.
        QVERIFY(nEntries >= 3);
    }
}

void tst_FaceTemplate::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("bArchive");
    QTest::newRow("English template")
        << QByteArray("GET /program/sysres/facetemplate/FaceTemplate_Eng.zip HTTP/1.1\r\nHost: x\r\n\r\n")
        << QByteArray("HTTP/1.1 200 OK") << true;
    // x/.. cancels out and the path stays below the folder, so dots as such are no reason to
    // refuse.
    QTest::newRow("dot segments normalised inside")
        << QByteArray("GET /program/sysres/x/../facetemplate/FaceTemplate_Eng.zip HTTP/1.1\r\n\r\n")
        << QByteArray("HTTP/1.1 200 OK") << true;
    QTest::newRow("out of the folder")
        << QByteArray("GET /../../wallclient.db HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404") << false;
    // %2e is an encoded dot, so the path has to be judged after decoding.
    QTest::newRow("encoded dots")
        << QByteArray("GET /%2e%2e/%2e%2e/wallclient.db HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404") << false;
    QTest::newRow("folder not listed")
        << QByteArray("GET /program/sysres/facetemplate/ HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404") << false;
    QTest::newRow("missing file")
        << QByteArray("GET /program/none.zip HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404") << false;
    // The file exists, so the 405 is due to the method alone.
    QTest::newRow("not a GET")
        << QByteArray("PUT /program/sysres/facetemplate/FaceTemplate_Eng.zip HTTP/1.1\r\n\r\n")
        << QByteArray("HTTP/1.1 405") << false;
    QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << QByteArray("HTTP/1.1 400") << false;
}

void tst_FaceTemplate::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QFETCH(bool, bArchive);
    const QByteArray answer = Ask(svc_test::FaceTemplatePort(), request);
    QVERIFY2(answer.startsWith(status), answer.left(40).constData());
    // The body starts after the blank line that ends the headers, 4 bytes past the start of the
    // match.
    const QByteArray body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    const QByteArray zip =
        FileBytes(CFaceTemplateServer::WebFolder() + "/program/sysres/facetemplate/FaceTemplate_Eng.zip");
    // A 200 must carry the archive byte for byte; an error answer must not contain it as its body.
    QCOMPARE(body == zip, bArchive);
}

// The requested path has no dots and lies in the folder by name. Only following the link shows
// that its target is outside.
void tst_FaceTemplate::linkOutOfTheFolderRefused()
{
    const QString strLink = CFaceTemplateServer::WebFolder() + "/db";
    QVERIFY(QFile::link(CCommonUtil::GetDefaultDataPath() + "wallclient.db", strLink));
    const QByteArray answer = Ask(svc_test::FaceTemplatePort(), "GET /db HTTP/1.1\r\n\r\n");
    // Removed before the check, because a failing QVERIFY2 returns at once and would leave the
    // link in the folder.
    QFile::remove(strLink);
    QVERIFY2(answer.startsWith("HTTP/1.1 404"), answer.left(40).constData());
}

void tst_FaceTemplate::portInUseLeavesItOff()
{
    QTcpServer taken;
    // The listening socket holds its port until the end of the test, so the responder can't bind
    // it.
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    QVERIFY(!CFaceTemplateServer::Instance().Start(taken.serverPort(), CFaceTemplateServer::WebFolder()));
    // The responder was already running from init, so 0 also shows that a failed Start doesn't
    // keep the former port.
    QCOMPARE(CFaceTemplateServer::Instance().Port(), 0);
}

void tst_FaceTemplate::templateUrl_data()
{
    QTest::addColumn<QString>("strLang");
    QTest::addColumn<QString>("strName");
    QTest::newRow("Chs") << "Chs" << "FaceTemplate_Chs.zip";
    QTest::newRow("Eng") << "Eng" << "FaceTemplate_Eng.zip";
}

void tst_FaceTemplate::templateUrl()
{
    QFETCH(QString, strLang);
    QFETCH(QString, strName);
    std::string strOld;
    // Setting 14 decides which archive the address names. Its old value is kept so that it can be
    // put back.
    Svc()->GetSysConfig(14, &strOld);
    std::string strNew = strLang.toStdString();
    QCOMPARE(Svc()->SetSysConfig(14, strNew), 0);
    // The address is taken while the setting is changed and compared after it is restored, since a
    // failing QCOMPARE would return before the restore.
    const QString strUrl = FaceLibForm::GetTemplateUrl();
    Svc()->SetSysConfig(14, strOld);
    QCOMPARE(strUrl, "http://127.0.0.1:9000/program/sysres/facetemplate/" + strName);
}

void tst_FaceTemplate::pageDownloadsTemplate()
{
    // The session's address with the port the responder got from the seam.
    const QString strUrl = FaceLibForm::GetTemplateUrl().replace(
        QStringLiteral(":9000/"), QStringLiteral(":%1/").arg(svc_test::FaceTemplatePort()));
    QTemporaryDir dir;
    const QString strTarget = dir.filePath("template.zip");
    // The hook answers the file dialog with the target path, so no window waits for a user.
    FileDialogs::SetHook([&](const FileDialogs::Request&) { return QStringList{strTarget}; });
    FaceLibForm form;
    form.DownloadTemplate(strUrl);
    // The spy needs an existing sender, so the downloader is checked first. The wait ends with the
    // signal, or fails after 10 seconds.
    QVERIFY(form.Downloader());
    QSignalSpy spy(form.Downloader(), &CustomDownloadNetWork::sigDownloadSuccess);
    QVERIFY(spy.wait(10000));
    const QByteArray expected =
        FileBytes(CFaceTemplateServer::WebFolder() + "/program/sysres/facetemplate/FaceTemplate_Eng.zip");
    // Without this check two unreadable files would compare equal, as both read as empty.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(FileBytes(strTarget), expected);
}

QTEST_MAIN(tst_FaceTemplate)
#include "tst_face_template.moc"
