// The project downloader against a loopback server: an answer with its
// length is written whole; no length, a JSON object (also split in two
// chunks), an HTTP error, a short or oversized answer, a stall, a cancel and
// an unopenable file each fail with one result and leave no file. A JSON
// array is data. The download URL keeps any password as one value.
#include "central/networkimport_dlg.h"
#include "central/onlineload.h"

#include "tests/app/local_http_server.h"
#include "tests/stays_still.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The 404 here is a value inside the body. The server sends this text with HTTP status 200, so the
// downloader can tell the refusal only by reading the body as a JSON object.
const QByteArray kRefusal = R"({"code": 404, "message": "download code not found"})";

// Starts with the signature of a ZIP entry, so the body cannot be taken for JSON. It must stay
// longer than 50000 bytes, or the row "announced size over the limit" would fit its limit and stop
// failing.
QByteArray archiveBody()
{
    return "PK\x03\x04" + TestBody(100000, 'a', 23);
}

// Picks the kind of answer by path, so a test chooses the behaviour it wants through the URL
// alone. Answers that must break the usual form write their header by hand instead of going
// through Reply.
class ProjectServer : public LocalHttpServerBase
{
public:
    // Sockets that "/hold" leaves open on purpose. They are QPointers because a socket may be
    // deleted when its client goes away, before cleanup() reaches it.
    QList<QPointer<QTcpSocket>> held;

protected:
    void Serve(QTcpSocket* pSocket, const QByteArray& path) override
    {
        // Only the part before the query chooses the answer; a path without a question mark stays
        // whole.
        const QByteArray what = path.split('?').first();
        if (what == "/ok") {
            Reply(pSocket, "200 OK", archiveBody());
        } else if (what == "/array") {
            Reply(pSocket, "200 OK", "[1, 2, 3]");
        } else if (what == "/notjson") {
            // Opens with a brace but does not parse: a leading brace alone must not be enough to
            // refuse a body.
            Reply(pSocket, "200 OK", "{ not json at all");
        } else if (what == "/json") {
            Reply(pSocket, "200 OK", kRefusal, "Content-Type: application/json\r\n");
        } else if (what == "/splitjson") {
            // Announces the full length but sends only the first 12 bytes, {"code": 404, which are
            // not yet a JSON object. A downloader that judged the first chunk alone would take
            // them for data.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kRefusal.size())
                           + "\r\nConnection: close\r\n\r\n" + kRefusal.left(12));
            // Sends the first part now; otherwise both parts could leave together and the split
            // would not be tested.
            pSocket->flush();
            QPointer<QTcpSocket> p(pSocket);
            // The socket is the timer's context, so the call is dropped if the socket is destroyed
            // within the 100 ms.
            QTimer::singleShot(100, pSocket, [p] {
                if (p) {
                    p->write(kRefusal.mid(12));
                    p->disconnectFromHost();
                }
            });
        } else if (what == "/nolength") {
            // Only the closing of the connection marks the end here, so a whole body and a
            // broken-off one would look the same to the client.
            pSocket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + archiveBody());
            pSocket->disconnectFromHost();
        } else if (what == "/missing") {
            Reply(pSocket, "404 Not Found", "no such project");
        } else if (what == "/error") {
            Reply(pSocket, "500 Internal Server Error", R"({"code": 500, "message": "project not available"})");
        } else if (what == "/empty") {
            Reply(pSocket, "200 OK", QByteArray());
        } else if (what == "/short") {
            // The connection closes after 1000 of the 50000 announced bytes. disconnectFromHost()
            // still sends what is waiting to be written, so the client does receive those 1000.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 50000\r\nConnection: close\r\n\r\n"
                           + archiveBody().left(1000));
            pSocket->disconnectFromHost();
        } else if (what == "/hold") {
            // Some bytes, then nothing more.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n"
                           + archiveBody().left(1000));
            pSocket->flush();
            // Keeps the connection open: the client sees neither an end nor an error, and only its
            // own stall timer, a cancel or its destruction ends the download. cleanup() closes the
            // socket.
            held << pSocket;
        } else {
            // The project path that urlKeepsThePassword() asks for also ends here; that test needs
            // the request line, not a file.
            Reply(pSocket, "404 Not Found", QByteArray());
        }
    }
};

} // namespace

// The downloader works in a thread of its own, so the tests reach its slots through queued calls
// by name and watch its signals with spies. The server answers from the test's thread and needs
// the event loop that the waits keep running. Each test then compares the result signal with what
// is left in the download folder. The server is shared by all tests, while the folder is new for
// each data row.
class tst_OnlineLoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void cancelMidway();
    void unopenableTargetSendsAResult_data();
    void unopenableTargetSendsAResult();
    void servesAgainAfterAFailure();
    void destroyedMidDownloadRemovesItsFile();
    void urlKeepsThePassword_data();
    void urlKeepsThePassword();
    void fileNameIsTheHashOfThePassword_data();
    void fileNameIsTheHashOfThePassword();

private:
    // Nothing creates this folder beforehand, except in unopenableTargetSendsAResult(), so the
    // downloader has to make it.
    QString Dir() const { return m_pDir->filePath(QStringLiteral("download")); }
    // Hidden files count too, so a leftover under a dot name would show up. Folders are not
    // listed, and a missing folder gives an empty list.
    QStringList Files() const { return QDir(Dir()).entryList(QDir::Files | QDir::Hidden); }
    // Starts a download of path into "p.zip"; waits for its result.
    bool Run(COnlineLoad& oLoad, const QString& strPath, QList<QVariantList>* pProgress = nullptr,
             int nTimeoutMs = 10000);

    ProjectServer m_server;
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_OnlineLoad::initTestCase()
{
    QVERIFY(m_server.Start());
}

void tst_OnlineLoad::init()
{
    // Runs before each data row, so a file left by one row cannot satisfy or spoil the next.
    // Replacing the old object removes its folder from the disk.
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
}

void tst_OnlineLoad::cleanup()
{
    // abort() drops the connection at once, without waiting for the rest of the announced answer.
    for (const QPointer<QTcpSocket>& p : m_server.held)
        if (p)
            p->abort();
    m_server.held.clear();
}

// Returns true only for exactly one result that carries the name "p.zip" and the success flag.
// Both spies are connected before the slot is queued, so even an immediate answer is recorded.
bool tst_OnlineLoad::Run(COnlineLoad& oLoad, const QString& strPath, QList<QVariantList>* pProgress, int nTimeoutMs)
{
    QSignalSpy oDone(&oLoad, &COnlineLoad::sigDownloadFinish);
    QSignalSpy oProgress(&oLoad, &COnlineLoad::sigDownloadProgress);
    QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection,
                              Q_ARG(QUrl, QUrl(m_server.Url(strPath))), Q_ARG(QString, QStringLiteral("p.zip")));
    // wait() counts only signals that arrive after it was called. If the result came earlier, it
    // returns false although the spy holds it, hence the second condition.
    if (!oDone.wait(nTimeoutMs) && oDone.isEmpty())
        return false;
    // Exactly one result.
    test_wait::StaysStill(50);
    if (oDone.size() != 1) {
        qWarning("%d results", int(oDone.size()));
        return false;
    }
    // The result must hand back the name it was started with, so that a receiver can match the
    // two.
    if (oDone.first().at(1).toString() != QLatin1String("p.zip"))
        return false;
    // A spy is itself a list of argument lists, so this assignment copies every recorded progress
    // signal.
    if (pProgress)
        *pProgress = oProgress;
    return oDone.first().at(0).toBool();
}

void tst_OnlineLoad::answers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("stallMs");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("content");
    // Test data must have exactly the type of its column, so the limits are passed as qint64; a
    // plain 50000 would be an int and stop the test.
    const qint64 nMax = COnlineLoad::kMaxBytes;
    // The stall time of 30000 ms is longer than the 10000 ms Run() waits, so in these rows a
    // failure within the wait cannot come from the stall timer.
    QTest::newRow("with length") << "/ok" << 30000 << nMax << true << archiveBody();
    QTest::newRow("JSON array is data") << "/array" << 30000 << nMax << true << QByteArray("[1, 2, 3]");
    QTest::newRow("broken JSON is data") << "/notjson" << 30000 << nMax << true << QByteArray("{ not json at all");
    QTest::newRow("JSON object refused") << "/json" << 30000 << nMax << false << QByteArray();
    QTest::newRow("JSON object in two chunks") << "/splitjson" << 30000 << nMax << false << QByteArray();
    QTest::newRow("without length") << "/nolength" << 30000 << nMax << false << QByteArray();
    QTest::newRow("HTTP 404") << "/missing" << 30000 << nMax << false << QByteArray();
    QTest::newRow("HTTP 500 with a JSON object") << "/error" << 30000 << nMax << false << QByteArray();
    QTest::newRow("empty answer") << "/empty" << 30000 << nMax << false << QByteArray();
    QTest::newRow("fewer bytes than announced") << "/short" << 30000 << nMax << false << QByteArray();
    // The one row with a short stall time: the server goes silent after 1000 bytes, and 300 ms
    // later the download has to give up by itself.
    QTest::newRow("stall") << "/hold" << 300 << nMax << false << QByteArray();
    QTest::newRow("announced size over the limit") << "/ok" << 30000 << qint64(50000) << false << QByteArray();
    // The limit is inclusive: a body of exactly that many bytes is still accepted.
    QTest::newRow("at the limit") << "/ok" << 30000 << qint64(archiveBody().size()) << true << archiveBody();
}

void tst_OnlineLoad::answers()
{
    QFETCH(QString, path);
    QFETCH(int, stallMs);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, ok);
    QFETCH(QByteArray, content);
    COnlineLoad oLoad;
    // Folder, stall time and limit are set before the start is queued, so the download sees them
    // from its first byte.
    oLoad.SetDownloadDir(Dir());
    oLoad.SetStallInterval(stallMs);
    oLoad.SetMaxBytes(maxBytes);
    QList<QVariantList> lstProgress;
    QCOMPARE(Run(oLoad, path, &lstProgress), ok);
    if (!ok) {
        // The part already written has to be gone as well, for example the 1000 bytes of "/short".
        QCOMPARE(Files(), QStringList());
        return;
    }
    // Compares the whole listing, so a temporary file left beside the finished one fails the test.
    QCOMPARE(Files(), QStringList{QStringLiteral("p.zip")});
    QFile f(QDir(Dir()).filePath(QStringLiteral("p.zip")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
    QVERIFY(!lstProgress.isEmpty());
    // The first argument is a percentage. It must end at 100 and rise with each signal; sending
    // the same value twice fails. Starting from -1 lets a first value of 0 pass.
    QCOMPARE(lstProgress.last().at(0).toLongLong(), 100LL);
    qlonglong nPrev = -1;
    for (const QVariantList& args : lstProgress) {
        QVERIFY(args.at(0).toLongLong() > nPrev);
        nPrev = args.at(0).toLongLong();
    }
}

// Waits until the 1000 bytes of "/hold" are on disk, so the cancel meets an open file and a
// running reply rather than a download that has not begun.
void tst_OnlineLoad::cancelMidway()
{
    COnlineLoad oLoad;
    oLoad.SetDownloadDir(Dir());
    QSignalSpy oDone(&oLoad, &COnlineLoad::sigDownloadFinish);
    QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection,
                              Q_ARG(QUrl, QUrl(m_server.Url(QStringLiteral("/hold")))),
                              Q_ARG(QString, QStringLiteral("p.zip")));
    // Part of the answer is in the file.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(QDir(Dir()).filePath("p.zip")).size() == 1000, 10000);
    QVERIFY(oDone.isEmpty());
    // The blocking call returns only after the slot has run in the downloader's thread, so the
    // folder can be checked without waiting. In the same thread such a call would deadlock.
    QMetaObject::invokeMethod(&oLoad, "slotCancelDownload", Qt::BlockingQueuedConnection);
    // Handled before the blocking call returned.
    QCOMPARE(Files(), QStringList());
    QTRY_COMPARE(oDone.size(), 1);
    QCOMPARE(oDone.first().at(0).toBool(), false);
}

void tst_OnlineLoad::unopenableTargetSendsAResult_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    // "blocker" is created as a plain file, so no folder can be made below it.
    QTest::newRow("folder below a file") << QStringLiteral("blocker/download") << QStringLiteral("p.zip");
    QTest::newRow("name is a folder") << QStringLiteral("download") << QStringLiteral("taken");
    // Would land one level above the download folder if the name were simply appended to the path.
    QTest::newRow("name with a separator") << QStringLiteral("download") << QStringLiteral("../p.zip");
    QTest::newRow("empty name") << QStringLiteral("download") << QString();
}

// Each target must fail with a result signal instead of silence, as a caller waiting for the end
// would otherwise wait forever.
void tst_OnlineLoad::unopenableTargetSendsAResult()
{
    QFETCH(QString, dir);
    QFETCH(QString, name);
    QFile oBlocker(m_pDir->filePath(QStringLiteral("blocker")));
    QVERIFY(oBlocker.open(QIODevice::WriteOnly));
    oBlocker.close();
    QVERIFY(QDir().mkpath(m_pDir->filePath(QStringLiteral("download/taken"))));
    COnlineLoad oLoad;
    oLoad.SetDownloadDir(m_pDir->filePath(dir));
    QSignalSpy oDone(&oLoad, &COnlineLoad::sigDownloadFinish);
    QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection,
                              Q_ARG(QUrl, QUrl(m_server.Url(QStringLiteral("/ok")))), Q_ARG(QString, name));
    QVERIFY(oDone.wait(5000));
    QCOMPARE(oDone.first().at(0).toBool(), false);
    // The name comes back unchanged, even when it is empty or was refused.
    QCOMPARE(oDone.first().at(1).toString(), name);
    // This is where "../p.zip" would have ended up.
    QVERIFY(!QFileInfo::exists(m_pDir->filePath(QStringLiteral("p.zip"))));
    // The folder "taken" does not count here, as Files() lists files only.
    QCOMPARE(Files(), QStringList());
}

// One downloader runs three times, so whatever a refused download leaves in its state must not
// disturb the next. The last body has only 9 bytes, so a file that was overwritten without being
// cut would still show the end of the archive.
void tst_OnlineLoad::servesAgainAfterAFailure()
{
    COnlineLoad oLoad;
    oLoad.SetDownloadDir(Dir());
    QVERIFY(!Run(oLoad, QStringLiteral("/json")));
    QVERIFY(Run(oLoad, QStringLiteral("/ok")));
    QCOMPARE(Files(), QStringList{QStringLiteral("p.zip")});
    // A later download of the same name replaces the file.
    QVERIFY(Run(oLoad, QStringLiteral("/array")));
    QFile f(QDir(Dir()).filePath(QStringLiteral("p.zip")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[1, 2, 3]"));
}

void tst_OnlineLoad::destroyedMidDownloadRemovesItsFile()
{
    // Becomes null when the thread object is deleted, which makes the deletion visible after the
    // downloader is gone.
    QPointer<QThread> pThread;
    {
        // The inner block ends the downloader's life while "/hold" is still open. No event loop
        // runs between that and the checks, so the destructor itself has to finish the clean-up.
        COnlineLoad oLoad;
        pThread = oLoad.WorkerThread();
        oLoad.SetDownloadDir(Dir());
        QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection,
                                  Q_ARG(QUrl, QUrl(m_server.Url(QStringLiteral("/hold")))),
                                  Q_ARG(QString, QStringLiteral("p.zip")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile(QDir(Dir()).filePath("p.zip")).size() == 1000, 10000);
    }
    // The thread was stopped and deleted with the downloader.
    QVERIFY(pThread.isNull());
    QCOMPARE(Files(), QStringList());
}

void tst_OnlineLoad::urlKeepsThePassword_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << QStringLiteral("demo1234");
    // Without encoding, this would reach the server as two downloadCode items, "a" and "b".
    QTest::newRow("ampersand") << QStringLiteral("a&downloadCode=b");
    // An unencoded # starts the fragment, which is not sent: the server would see only "ab".
    QTest::newRow("hash") << QStringLiteral("ab#cd");
    // Here %41 is part of the password, not an encoded A, and the last % has no digits after it.
    // Both must be sent as %25.
    QTest::newRow("percent") << QStringLiteral("50%41%");
    // A plus sign is often read as a space in queries, so the two characters must stay distinct.
    QTest::newRow("space and plus") << QStringLiteral("a b+c");
    QTest::newRow("slash and question mark") << QStringLiteral("../x?y=1");
    QTest::newRow("non-ASCII") << QStringLiteral("密码1");
}

void tst_OnlineLoad::urlKeepsThePassword()
{
    QFETCH(QString, code);
    const QUrl url = NetworkImportDlg::DownloadUrl(QStringLiteral("127.0.0.1"), QString::number(m_server.Port()), code);
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(url.path(), QStringLiteral("/RIVO/V1.0/File/DownloadProject"));
    QCOMPARE(url.fragment(), QString());
    // As the server reads the request line.
    COnlineLoad oLoad;
    oLoad.SetDownloadDir(Dir());
    QSignalSpy oDone(&oLoad, &COnlineLoad::sigDownloadFinish);
    // The server keeps the paths of all tests, so the test counts from here instead of from zero.
    const int nBefore = m_server.paths.size();
    QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection, Q_ARG(QUrl, url),
                              Q_ARG(QString, QStringLiteral("p.zip")));
    // Any result will do: the server answers 404 to this path, and the wait only makes sure the
    // request has been seen.
    QVERIFY(oDone.wait(5000));
    QCOMPARE(m_server.paths.size(), nBefore + 1);
    // Puts a host before the received path and query, so that QUrl can parse them the way a server
    // would.
    const QUrl seen(QStringLiteral("http://127.0.0.1") + m_server.paths.last());
    const QUrlQuery query(seen);
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("downloadCode"), QUrl::FullyDecoded), code);
}

void tst_OnlineLoad::fileNameIsTheHashOfThePassword_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << QStringLiteral("demo1234");
    QTest::newRow("path separators") << QStringLiteral("../../etc/passwd");
    QTest::newRow("backslash and colon") << QStringLiteral("a\\b:c*?");
}

void tst_OnlineLoad::fileNameIsTheHashOfThePassword()
{
    QFETCH(QString, code);
    const QString strName = NetworkImportDlg::FileNameFor(code);
    // The expected name is built here independently: 64 hexadecimal digits of the SHA-256 over the
    // UTF-8 bytes, then ".zip".
    const QString strHash =
        QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex());
    QCOMPARE(strName, strHash + QStringLiteral(".zip"));
    // The password must not be readable from the name of the file on disk.
    QVERIFY(!strName.contains(code));
    // fileName() returns what follows the last separator, so equality shows that the name holds
    // none, even for "../../etc/passwd".
    QCOMPARE(QFileInfo(strName).fileName(), strName);
}

QTEST_MAIN(tst_OnlineLoad)
#include "tst_onlineload.moc"
