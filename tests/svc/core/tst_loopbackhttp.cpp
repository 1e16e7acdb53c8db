// The loopback file responder: what a request path may name below the
// root (hostile paths included), the server's own refusals in both styles,
// a file larger than the socket's queue, a port in use, and that nothing
// but 127.0.0.1 reaches it.

#include "svc/core/loopbackhttp.h"
#include "tests/http_ask.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>


namespace {

using Server = CLoopbackHttpServer;

using test_http::Ask;

// Gives what follows the first blank line. An answer without one gives an empty array, the same as
// a header with no body, so callers check the status line as well.
QByteArray BodyOf(const QByteArray& answer)
{
    const int nAt = answer.indexOf("\r\n\r\n");
    return nAt < 0 ? QByteArray() : answer.mid(nAt + 4);
}

// Finds the first header line that starts with exactly "name: ", upper and lower case counting.
// Splitting at '\n' leaves a '\r' at the end of each line, which trimmed() takes off:
// "Content-Length: 5\r" loses its first 14 + 2 characters and then the '\r', leaving "5". A header
// that is absent gives an empty array.
QByteArray HeaderOf(const QByteArray& answer, const QByteArray& name)
{
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n"));
    for (const QByteArray& line : head.split('\n')) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2).trimmed();
    }
    return QByteArray();
}

// True only if the file opened and took all the bytes, so a short write fails the setup. The file
// is closed when f goes out of scope, before the caller goes on.
bool WriteFile(const QString& strPath, const QByteArray& data)
{
    QFile f(strPath);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A large file whose bytes depend on their place.
QByteArray LargeBytes()
{
    // 5,242,897 bytes: the odd 17 at the end leave a last chunk that is not full for any chunk
    // size that is a power of two.
    QByteArray data(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    // A fixed start value gives the same bytes on each call, so largeFile() can build its
    // expectation anew instead of reading the file back. It must not be 0, because the shifts and
    // XORs below would then give 0 for ever.
    quint32 x = 0x2545F491u;
    for (char& c : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return data;
}

} // namespace

// The file tree is built once and shared by all tests, which only read it. The server object is
// shared too, but each test starts it itself, and cleanup() stops it before the next test or data
// row.
class tst_LoopbackHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void files_data();
    void files();
    void refusals_data();
    void refusals();
    void largeFile();
    void portInUse();
    void loopbackOnly();

private:
    // Declared before m_server and so destroyed after it: the server is gone before the folder is
    // removed.
    QTemporaryDir m_dir;
    QString m_strRoot;
    // One object for all tests, so each Start() after the first also shows that a stopped server
    // can be started again.
    Server m_server{QStringLiteral("test responder")};
};

void tst_LoopbackHttp::initTestCase()
{
    // Must come first: with no valid folder the path would be empty and the lines below would
    // write to "/root" itself.
    QVERIFY(m_dir.isValid());
    // <dir>/secret.txt and <dir>/outside/ are outside the root <dir>/root.
    m_strRoot = m_dir.path() + "/root";
    // Makes the root and "sub" on the way. "deeper" stays empty; it is there for the row that
    // steps back out of it with "..".
    QVERIFY(QDir().mkpath(m_strRoot + "/sub/deeper"));
    QVERIFY(QDir().mkpath(m_dir.path() + "/outside"));
    QVERIFY(WriteFile(m_strRoot + "/a.txt", "alpha"));
    QVERIFY(WriteFile(m_strRoot + "/sub/b.bin", "beta"));
    QVERIFY(WriteFile(m_strRoot + "/sub/with space.txt", "spaced"));
    QVERIFY(WriteFile(m_strRoot + "/large.bin", LargeBytes()));
    QVERIFY(WriteFile(m_dir.path() + "/secret.txt", "secret"));
    QVERIFY(WriteFile(m_dir.path() + "/outside/other.txt", "other"));
    // Links out of the root, and one that stays inside.
    QVERIFY(QFile::link(m_dir.path() + "/secret.txt", m_strRoot + "/out"));
    QVERIFY(QFile::link(m_dir.path() + "/outside", m_strRoot + "/outdir"));
    // The first argument is the existing target, the second the new link's name. This link shows
    // that links are not refused as such: what counts is where they end.
    QVERIFY(QFile::link(m_strRoot + "/sub/b.bin", m_strRoot + "/inside"));
}

// Qt Test runs this after each data row, also when a failed check left the test early, so no row
// inherits a listening server.
void tst_LoopbackHttp::cleanup()
{
    m_server.Stop();
}

void tst_LoopbackHttp::files_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body"); // empty: 404

    // The path in the bytes the file system uses. It starts with '/', which the two rows on
    // absolute paths below rely on.
    const QByteArray secret = QFile::encodeName(m_dir.path() + "/secret.txt");
    QTest::newRow("a file") << QByteArray("/a.txt") << QByteArray("alpha");
    QTest::newRow("a file in a folder") << QByteArray("/sub/b.bin") << QByteArray("beta");
    QTest::newRow("encoded space") << QByteArray("/sub/with%20space.txt") << QByteArray("spaced");
    // Resolves to /sub/b.bin, which is still below the root, so ".." alone is no ground for a
    // refusal.
    QTest::newRow("dot segments inside") << QByteArray("/sub/deeper/../b.bin") << QByteArray("beta");
    QTest::newRow("dot segment of the folder itself") << QByteArray("/./sub/./b.bin") << QByteArray("beta");
    QTest::newRow("doubled slashes") << QByteArray("//sub//b.bin") << QByteArray("beta");
    QTest::newRow("link inside the root") << QByteArray("/inside") << QByteArray("beta");
    QTest::newRow("missing file") << QByteArray("/none.txt") << QByteArray();
    QTest::newRow("folder") << QByteArray("/sub") << QByteArray();
    QTest::newRow("folder with slash") << QByteArray("/sub/") << QByteArray();
    QTest::newRow("the root") << QByteArray("/") << QByteArray();
    // The file named by this path exists beside the root. A 404 therefore means that the path was
    // refused, not that there was nothing to find.
    QTest::newRow("climbing") << QByteArray("/../secret.txt") << QByteArray();
    QTest::newRow("climbing from a folder") << QByteArray("/sub/../../secret.txt") << QByteArray();
    // %2e is '.', so the path turns into "/../secret.txt" once decoded. A check made only before
    // decoding would miss it.
    QTest::newRow("encoded dots") << QByteArray("/%2e%2e/secret.txt") << QByteArray();
    // %2f is '/', so this decodes to "/sub/../../secret.txt", although the undecoded text is a
    // single segment.
    QTest::newRow("encoded slash") << QByteArray("/sub%2f..%2f..%2fsecret.txt") << QByteArray();
    // Gives two slashes at the start. Dropping just one of them would leave the absolute path of a
    // file that exists.
    QTest::newRow("absolute path below the root") << QByteArray("/" + secret) << QByteArray();
    QTest::newRow("absolute path as the target") << secret << QByteArray();
    // a.txt exists below the root, so only the missing leading slash can be the ground for the
    // 404.
    QTest::newRow("relative target") << QByteArray("a.txt") << QByteArray();
    QTest::newRow("absolute URL") << QByteArray("http://127.0.0.1/a.txt") << QByteArray();
    // Decoded, the name has a NUL after "a.txt". Code that took it as a C string would stop there
    // and serve the existing a.txt.
    QTest::newRow("encoded NUL") << QByteArray("/a.txt%00.png") << QByteArray();
    QTest::newRow("link to a file outside") << QByteArray("/out") << QByteArray();
    // Here the link is a folder in the middle of the path, so looking only at the last segment
    // would not find it.
    QTest::newRow("link to a folder outside") << QByteArray("/outdir/other.txt") << QByteArray();
}

void tst_LoopbackHttp::files()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    // Port 0 lets the system choose a free port, which Port() then tells. The style is given
    // twice: to the handler for its own refusals, and to the server for those made before a
    // handler is asked.
    QVERIFY(m_server.Start(0, Server::FilesBelow(m_strRoot, Server::Style::Text), Server::Style::Text));
    const QByteArray answer = Ask(m_server.Port(), "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    if (body.isEmpty()) {
        // Missing, folder and forbidden paths must give the same answer, so a client cannot learn
        // from it what exists outside the root.
        QVERIFY2(answer.startsWith("HTTP/1.1 404 Not Found\r\n"), answer.constData());
        QCOMPARE(HeaderOf(answer, "Content-Type"), QByteArray("text/plain"));
        QCOMPARE(BodyOf(answer), QByteArray("not found"));
    } else {
        QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.constData());
        QCOMPARE(HeaderOf(answer, "Content-Type"), QByteArray("application/octet-stream"));
        QCOMPARE(HeaderOf(answer, "Content-Length"), QByteArray::number(body.size()));
        QCOMPARE(HeaderOf(answer, "Connection"), QByteArray("close"));
        QCOMPARE(BodyOf(answer), body);
    }
}

void tst_LoopbackHttp::refusals_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("words");

    // More than 9000 bytes with no blank line at the end. The server has to refuse on the length
    // alone, since the end of the headers never comes.
    const QByteArray tooLong = "GET /a.txt HTTP/1.1\r\nX-Filler: " + QByteArray(9000, 'x');
    for (bool json : {false, true}) {
        const char* style = json ? "json" : "text";
        QTest::addRow("%s: not a GET", style)
            << json << QByteArray("POST /a.txt HTTP/1.1\r\n\r\n") << 405 << QByteArray("405 Method Not Allowed")
            << QByteArray("method not allowed");
        QTest::addRow("%s: not HTTP", style)
            << json << QByteArray("hello\r\n\r\n") << 400 << QByteArray("400 Bad Request") << QByteArray("bad request");
        // a.txt exists, so only the missing version in the request line can cause the 400.
        QTest::addRow("%s: no version", style)
            << json << QByteArray("GET /a.txt\r\n\r\n") << 400 << QByteArray("400 Bad Request")
            << QByteArray("bad request");
        QTest::addRow("%s: headers too long", style)
            << json << tooLong << 431 << QByteArray("431 Request Header Fields Too Large")
            << QByteArray("request too large");
        // The one row here that gets past the server's own checks: a well-formed GET whose 404
        // comes from FilesBelow().
        QTest::addRow("%s: the handler's refusal", style)
            << json << QByteArray("GET /none.txt HTTP/1.1\r\n\r\n") << 404 << QByteArray("404 Not Found")
            << QByteArray("not found");
    }
}

void tst_LoopbackHttp::refusals()
{
    QFETCH(bool, json);
    QFETCH(QByteArray, request);
    QFETCH(int, code);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, words);
    const Server::Style style = json ? Server::Style::Json : Server::Style::Text;
    QVERIFY(m_server.Start(0, Server::FilesBelow(m_strRoot, style), style));
    const QByteArray answer = Ask(m_server.Port(), request);
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status + "\r\n"), answer.left(60).constData());
    const QByteArray body = BodyOf(answer);
    QCOMPARE(HeaderOf(answer, "Content-Length"), QByteArray::number(body.size()));
    if (json) {
        QCOMPARE(HeaderOf(answer, "Content-Type"), QByteArray("application/json"));
        // A body that is not JSON gives an empty object here, whose "code" reads as 0, so the next
        // comparison fails for it too.
        const QJsonObject o = QJsonDocument::fromJson(body).object();
        QCOMPARE(o.value(QStringLiteral("code")).toInt(), code);
        QCOMPARE(o.value(QStringLiteral("message")).toString().toUtf8(), words);
    } else {
        QCOMPARE(HeaderOf(answer, "Content-Type"), QByteArray("text/plain"));
        QCOMPARE(body, words);
    }
}

void tst_LoopbackHttp::largeFile()
{
    QVERIFY(m_server.Start(0, Server::FilesBelow(m_strRoot, Server::Style::Text), Server::Style::Text));
    const QByteArray data = LargeBytes();
    // Sent in chunks, each answer has the whole file.
    const QByteArray first = Ask(m_server.Port(), "GET /large.bin HTTP/1.1\r\n\r\n");
    // The same request as HTTP/1.0, which must be served just like 1.1; the answer's status line
    // still says 1.1.
    const QByteArray second = Ask(m_server.Port(), "GET /large.bin HTTP/1.0\r\n\r\n");
    for (const QByteArray& answer : {first, second}) {
        QVERIFY(answer.startsWith("HTTP/1.1 200 OK\r\n"));
        QCOMPARE(HeaderOf(answer, "Content-Length"), QByteArray::number(data.size()));
        const QByteArray body = BodyOf(answer);
        QCOMPARE(body.size(), data.size());
        QVERIFY(body == data);
    }
}

void tst_LoopbackHttp::portInUse()
{
    QTcpServer oHolder;
    // With no port given the system picks a free one. The holder keeps it until the function ends,
    // so both attempts on it below meet a taken port.
    QVERIFY(oHolder.listen(QHostAddress::LocalHost));
    const Server::Handler files = Server::FilesBelow(m_strRoot, Server::Style::Text);
    QString strError;
    QVERIFY(!m_server.Start(oHolder.serverPort(), files, Server::Style::Text, &strError));
    QVERIFY(!strError.isEmpty());
    QVERIFY(!m_server.IsRunning());
    QCOMPARE(m_server.Port(), 0);
    // A running server that cannot move to the port stops.
    QVERIFY(m_server.Start(0, files, Server::Style::Text));
    QVERIFY(m_server.IsRunning());
    QVERIFY(!m_server.Start(oHolder.serverPort(), files, Server::Style::Text));
    QVERIFY(!m_server.IsRunning());
    // Above 65535, the highest port. Cut to 16 bits it would become 70000 - 65536 = 4464, which
    // may well be free, so the number must be refused and not wrapped.
    QVERIFY(!m_server.Start(70000, files, Server::Style::Text));
    QVERIFY(!m_server.IsRunning());
}

void tst_LoopbackHttp::loopbackOnly()
{
    QHostAddress other;
    // Takes the first IPv4 address of this machine that is not a loopback one. If there is none,
    // the test is skipped, since it has nothing to connect to.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
            other = a;
            break;
        }
    }
    if (other.isNull())
        QSKIP("this machine has no address but the loopback one");
    QVERIFY(m_server.Start(0, Server::FilesBelow(m_strRoot, Server::Style::Text), Server::Style::Text));
    QCOMPARE(BodyOf(Ask(m_server.Port(), "GET /a.txt HTTP/1.1\r\n\r\n")), QByteArray("alpha"));
    QTcpSocket socket;
    socket.connectToHost(other, quint16(m_server.Port()));
    // A refused connection and one still unanswered after 2 seconds both count as not reachable.
    QVERIFY(!socket.waitForConnected(2000));
}

QTEST_GUILESS_MAIN(tst_LoopbackHttp)
#include "tst_loopbackhttp.moc"
