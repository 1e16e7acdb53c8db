/*
 * Runs a file downloader against a small HTTP server inside the test program and checks both its
 * signals and what it leaves on disk. The server starts once for the whole class, while every test
 * gets an empty temporary folder and a request counter set back to zero. A typical test sets the
 * path and the address, starts the download, waits in the event loop for a success or failure
 * signal, and then compares the folder's full file list, so that leftovers show up too. Bad
 * answers, a path that cannot be written, a start while busy and destruction in mid-transfer are
 * covered besides the plain case.
 */
#include "widgets/dialogs/customdownloadnetwork.h"

#include "framework/mymessagbox.h"
#include "tests/app/local_http_server.h"
#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Returns a marker text when the file cannot be opened, so that a missing file is not mistaken for
// an empty one in a comparison.
QByteArray readFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A tiny HTTP server on 127.0.0.1 that answers by path:
//   /ok, /ok2      200 with the body of okBody / ok2Body
//   /missing       404
//   /moved         302 to /ok
//   /cut           announces 200000 bytes, sends 5000 of them, then closes
//   /hang          never answers
class LocalHttpServer : public LocalHttpServerBase
{
public:
    // The two bodies differ in length, 150000 against 3000 bytes, so a comparison tells which of
    // them was saved. This one also has to be longer than the 5000 bytes that /cut sends of it.
    QByteArray okBody = TestBody(150000, 'a', 61);
    QByteArray ok2Body = TestBody(3000, 'k', 61);

protected:
    void Serve(QTcpSocket* pSocket, const QByteArray& path) override
    {
        if (path == "/ok")
            Reply(pSocket, "200 OK", okBody);
        else if (path == "/ok2")
            Reply(pSocket, "200 OK", ok2Body);
        else if (path == "/moved")
            Reply(pSocket, "302 Found", "moved", "Location: /ok\r\n");
        else if (path == "/cut") {
            // Written by hand because the announced length has to be wrong: the client is promised
            // 200000 bytes and receives 5000.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 200000\r\nConnection: close\r\n\r\n");
            pSocket->write(okBody.left(5000));
            pSocket->flush();
            // The delay gives the first 5000 bytes time to arrive, so the client fails in the
            // middle of the data and not before it. With the socket as context object, the timer
            // call is dropped if the socket is gone by then.
            QTimer::singleShot(100, pSocket, [pSocket] { pSocket->abort(); });
        } else if (path == "/hang") {
            // Say nothing.
        } else {
            // Any path not named above ends here; /missing needs no branch of its own.
            Reply(pSocket, "404 Not Found", "no such file");
        }
    }
};

} // namespace

class tst_CustomDownloadNetWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloads();
    void overwritesExistingFile();
    void failures_data();
    void failures();
    void unwritableFolder();
    void secondDownloadSameDownloader();
    void busyDownloaderIgnoresStart();
    void destroyedWhileRunningLeavesNoFile();

private:
    QStringList FilesInDir() const;

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CustomDownloadNetWork::initTestCase()
{
    // Has to happen in initTestCase(): QtTest runs it before failures_data(), which already asks
    // the server for its addresses.
    m_server.reset(new LocalHttpServer);
    QVERIFY(m_server->Start());
}

void tst_CustomDownloadNetWork::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The server outlives the single test, so its counter would otherwise carry over the requests
    // of earlier tests.
    m_server->nRequests = 0;
}

void tst_CustomDownloadNetWork::cleanup()
{
    m_dir.reset();
}

QStringList tst_CustomDownloadNetWork::FilesInDir() const
{
    // Hidden files are listed as well, so a temporary file whose name starts with a dot cannot go
    // unnoticed. Sorting by name gives a fixed order to compare with.
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void tst_CustomDownloadNetWork::downloads()
{
    CustomDownloadNetWork downloader;
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    QSignalSpy fail(&downloader, &CustomDownloadNetWork::sigDownloadFail);
    QSignalSpy progress(&downloader, &CustomDownloadNetWork::sigDownloadProgress);
    const QString strPath = m_dir->filePath(QStringLiteral("FaceTemplate.zip"));
    downloader.SetSavePath(strPath);
    downloader.SetUrl(m_server->Url(QStringLiteral("/ok")));
    downloader.DownloadFileByUrl();
    // The start returns while the transfer is still under way; wait() then runs the event loop
    // that the transfer needs.
    QVERIFY(downloader.IsDownloading());
    QVERIFY(success.wait(5000));
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first().at(0).toString(), strPath);
    QCOMPARE(fail.count(), 0);
    QCOMPARE(readFile(strPath), m_server->okBody);
    // Compares the whole folder, which also proves that no temporary file stayed behind.
    QCOMPARE(FilesInDir(), QStringList{QStringLiteral("FaceTemplate.zip")});
    QVERIFY(!downloader.IsDownloading());
    QVERIFY(!progress.isEmpty());
    // The last report has to have received and total both at 150000, so a progress bar ends full.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_server->okBody.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(m_server->okBody.size()));
}

void tst_CustomDownloadNetWork::overwritesExistingFile()
{
    const QString strPath = m_dir->filePath(QStringLiteral("t.zip"));
    {
        // The braces end the QFile's life here, which flushes and closes it before the downloader
        // writes to the same path.
        QFile f(strPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The old file is far longer than the new one. Writing 3000 bytes over 400000 without
        // cutting the file would leave a tail of x and fail the comparison.
        f.write(QByteArray(400000, 'x'));
    }
    CustomDownloadNetWork downloader;
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    downloader.SetSavePath(strPath);
    downloader.SetUrl(m_server->Url(QStringLiteral("/ok2")));
    downloader.DownloadFileByUrl();
    QVERIFY(success.wait(5000));
    QCOMPARE(readFile(strPath), m_server->ok2Body);
}

void tst_CustomDownloadNetWork::failures_data()
{
    QTest::addColumn<QString>("url");
    // True when an older file lies at the target path beforehand and must come through the failure
    // unchanged.
    QTest::addColumn<bool>("existing");

    QTest::newRow("404") << m_server->Url(QStringLiteral("/missing")) << false;
    QTest::newRow("cut off after part of the data") << m_server->Url(QStringLiteral("/cut")) << false;
    QTest::newRow("cut off, existing file kept") << m_server->Url(QStringLiteral("/cut")) << true;
    // Relies on the 300 ms transfer timeout set in failures(); the server itself never ends this
    // request.
    QTest::newRow("no answer in time") << m_server->Url(QStringLiteral("/hang")) << false;
    QTest::newRow("nobody listening") << QStringLiteral("http://127.0.0.1:1/x") << true;
    QTest::newRow("empty address") << QString() << false;
    QTest::newRow("unsupported scheme") << QStringLiteral("gopher://127.0.0.1/x") << false;
}

void tst_CustomDownloadNetWork::failures()
{
    QFETCH(QString, url);
    QFETCH(bool, existing);

    const QString strPath = m_dir->filePath(QStringLiteral("t.zip"));
    const QByteArray previous("the file saved last time");
    if (existing) {
        QFile f(strPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(previous);
    }
    CustomDownloadNetWork downloader;
    downloader.SetTransferTimeout(300);
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    QSignalSpy fail(&downloader, &CustomDownloadNetWork::sigDownloadFail);
    downloader.SetSavePath(strPath);
    downloader.SetUrl(url);
    downloader.DownloadFileByUrl();
    // Polls the counters instead of calling fail.wait(), which would miss a signal already sent
    // during DownloadFileByUrl(), as may happen for an address that cannot be requested at all.
    QTRY_VERIFY_WITH_TIMEOUT(fail.count() + success.count() > 0, 5000);
    // The counts are read after a further pause, so a second or contradicting signal would still
    // be noticed.
    test_wait::StaysStill(20);
    QCOMPARE(success.count(), 0);
    QCOMPARE(fail.count(), 1);
    QVERIFY(!downloader.IsDownloading());
    // No half-written file, no temporary left over; an older file survives.
    if (existing) {
        QCOMPARE(FilesInDir(), QStringList{QStringLiteral("t.zip")});
        QCOMPARE(readFile(strPath), previous);
    } else {
        QCOMPARE(FilesInDir(), QStringList());
    }
}

void tst_CustomDownloadNetWork::unwritableFolder()
{
    MessageBoxWatcher watcher;
    CustomDownloadNetWork downloader;
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    QSignalSpy fail(&downloader, &CustomDownloadNetWork::sigDownloadFail);
    // A folder that does not exist cannot be written, whoever runs the test.
    downloader.SetSavePath(m_dir->filePath(QStringLiteral("no/such/folder/t.zip")));
    downloader.SetUrl(m_server->Url(QStringLiteral("/ok")));
    downloader.DownloadFileByUrl();
    // Checked straight after the call without running the event loop: the refusal and its message
    // come before the function returns.
    QCOMPARE(watcher.texts,
             QStringList{QStringLiteral("You have no write permission to the directory. Please choose a different path.")});
    QVERIFY(!downloader.IsDownloading());
    test_wait::StaysStill(100);
    QCOMPARE(m_server->nRequests, 0);
    QCOMPARE(success.count(), 0);
    // A refused path sends neither signal. A caller that waits for one of them has to ask
    // IsDownloading() after the start.
    QCOMPARE(fail.count(), 0);

    // The same downloader works with another path.
    const QString strPath = m_dir->filePath(QStringLiteral("t.zip"));
    downloader.SetSavePath(strPath);
    // The address set before the refusal is still in place, so a new path is all that is needed.
    downloader.DownloadFileByUrl();
    QVERIFY(success.wait(5000));
    QCOMPARE(readFile(strPath), m_server->okBody);
    QCOMPARE(watcher.texts.size(), 1);
}

void tst_CustomDownloadNetWork::secondDownloadSameDownloader()
{
    CustomDownloadNetWork downloader;
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    QSignalSpy fail(&downloader, &CustomDownloadNetWork::sigDownloadFail);
    downloader.SetSavePath(m_dir->filePath(QStringLiteral("first.zip")));
    downloader.SetUrl(m_server->Url(QStringLiteral("/missing")));
    downloader.DownloadFileByUrl();
    // Lets the first download fail completely, since a start during a running download is ignored.
    QVERIFY(fail.wait(5000));

    const QString strSecond = m_dir->filePath(QStringLiteral("second.zip"));
    downloader.SetSavePath(strSecond);
    // A redirect on the same server is followed.
    downloader.SetUrl(m_server->Url(QStringLiteral("/moved")));
    downloader.DownloadFileByUrl();
    QVERIFY(success.wait(5000));
    QCOMPARE(success.count(), 1);
    QCOMPARE(success.first().at(0).toString(), strSecond);
    QCOMPARE(readFile(strSecond), m_server->okBody);
    // This one is the failure of the first download; the second adds none.
    QCOMPARE(fail.count(), 1);
    QCOMPARE(FilesInDir(), QStringList{QStringLiteral("second.zip")});
}

void tst_CustomDownloadNetWork::busyDownloaderIgnoresStart()
{
    CustomDownloadNetWork downloader;
    QSignalSpy success(&downloader, &CustomDownloadNetWork::sigDownloadSuccess);
    QSignalSpy fail(&downloader, &CustomDownloadNetWork::sigDownloadFail);
    const QString strPath = m_dir->filePath(QStringLiteral("t.zip"));
    downloader.SetSavePath(strPath);
    downloader.SetUrl(m_server->Url(QStringLiteral("/ok")));
    downloader.DownloadFileByUrl();
    downloader.SetSavePath(m_dir->filePath(QStringLiteral("other.zip")));
    // Neither the new path nor the second start may touch the running download: the file still
    // arrives as t.zip and other.zip never appears.
    downloader.DownloadFileByUrl();
    QVERIFY(success.wait(5000));
    // Gives a wrongly queued second download the time to finish and be counted.
    test_wait::StaysStill(100);
    QCOMPARE(success.count(), 1);
    QCOMPARE(fail.count(), 0);
    QCOMPARE(success.first().at(0).toString(), strPath);
    QCOMPARE(FilesInDir(), QStringList{QStringLiteral("t.zip")});
}

void tst_CustomDownloadNetWork::destroyedWhileRunningLeavesNoFile()
{
    auto pDownloader = std::make_unique<CustomDownloadNetWork>();
    pDownloader->SetSavePath(m_dir->filePath(QStringLiteral("t.zip")));
    pDownloader->SetUrl(m_server->Url(QStringLiteral("/hang")));
    pDownloader->DownloadFileByUrl();
    // Waits until the request has reached the server, so the object is destroyed in a running
    // transfer and not before it began.
    QTRY_COMPARE(m_server->nRequests, 1);
    // Nothing appears under the target name while the data is coming in.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("t.zip"))));
    pDownloader.reset();
    QCOMPARE(FilesInDir(), QStringList());
}

// The .moc include after this line is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(tst_CustomDownloadNetWork)
#include "tst_customdownloadnetwork.moc"
