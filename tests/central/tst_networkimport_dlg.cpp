// The online import dialog: its three checks in order, a download reported
// by the hashed file name, a failure shown with Download enabled again and
// no file left, Cancel and the title bar's close stopping the download; and
// the page's online import copying the download into "project.zip" and
// removing the downloaded file.
#include "central/centralcontrol_form.h"
#include "central/networkimport_dlg.h"
#include "central/onlineload.h"

#include "framework/popinfo.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/app/local_http_server.h"
#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Called afresh by the server and by the tests that compare files with it, so it has to give the
// same bytes each time. It must also be longer than the 2000 bytes that the "hold" answer takes
// from it.
QByteArray archiveBody()
{
    return "PK\x03\x04" + TestBody(50000, 'k', 31);
}

// Answers the download request: code "good" the archive, "hold" a part and
// then nothing, any other code the refusal.
class VisualServer : public LocalHttpServerBase
{
public:
    // Sockets of unfinished answers. QPointer turns null when a socket is deleted elsewhere, so
    // cleanup() can tell which ones remain.
    QList<QPointer<QTcpSocket>> held;

protected:
    void Serve(QTcpSocket* pSocket, const QByteArray& path) override
    {
        // The request carries only a path and a query; the prefix makes a complete URL of it, so
        // that QUrl can take it apart.
        const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(path));
        const QString strCode = QUrlQuery(url).queryItemValue(QStringLiteral("downloadCode"), QUrl::FullyDecoded);
        // The path is checked before the code, so a client asking at the wrong address fails even
        // with "good".
        if (url.path() != QLatin1String("/RIVO/V1.0/File/DownloadProject")) {
            Reply(pSocket, "404 Not Found", QByteArray());
        } else if (strCode == QLatin1String("good")) {
            Reply(pSocket, "200 OK", archiveBody());
        } else if (strCode == QLatin1String("hold")) {
            // Announces 100000 bytes and sends 2000, so the client keeps waiting for the other
            // 98000 and the download stays open until one side ends it.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n"
                           + archiveBody().left(2000));
            pSocket->flush();
            held << pSocket;
        } else {
            // The refusal also comes with status 200. The client therefore has to recognise it by
            // the body, not by the HTTP status.
            Reply(pSocket, "200 OK", R"({"code": 404, "message": "download code not found"})");
        }
    }
};

// Runs fn once the modal dialog of type T is open.
template <typename T>
void whenOpen(std::function<void(T*)> fn)
{
    auto* pTimer = new QTimer;
    pTimer->setInterval(20);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn] {
        auto* pDlg = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!pDlg || !pDlg->isVisible())
            return;
        // Stopped before fn runs, because fn may run the event loop itself and a further tick
        // would start it a second time. The timer is deleted later since this code runs inside its
        // own signal.
        pTimer->stop();
        pTimer->deleteLater();
        fn(pDlg);
    });
    pTimer->start();
}

} // namespace

class tst_NetworkImportDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void initialState();
    void checks_data();
    void checks();
    void downloadReportsTheHashedName();
    void failureShowsTheMessageAndAllowsARetry();
    void closing_data();
    void closing();
    void pageCopiesTheDownloadAndKeepsIt();
    void pageKeepsNoFileAfterAFailedDownload();

private:
    void Fill(NetworkImportDlg& oDlg, const QString& strCode);
    // The same folder that the page is expected to give its dialog, which
    // pageCopiesTheDownloadAndKeepsIt() compares.
    QString Download() const { return m_pDir->filePath(QStringLiteral("project/download/")); }
    // Gives an empty list for a folder that does not exist, so "no file left" holds whether or not
    // the folder was ever created.
    QStringList Files() const { return QDir(Download()).entryList(QDir::Files); }

    // One server for the whole run; the folder and the recorded notices are renewed for each test
    // and data row.
    VisualServer m_server;
    std::unique_ptr<QTemporaryDir> m_pDir;
    QStringList m_lstNotices;
};

void tst_NetworkImportDlg::initTestCase()
{
    QVERIFY(m_server.Start());
}

void tst_NetworkImportDlg::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_lstNotices.clear();
    // Released before connecting, so that the recorder is attached to a new instance. Connecting
    // again to the same one would record every notice twice.
    PopInfo::ReleaseInstance();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { m_lstNotices << msg.strMsg; });
}

void tst_NetworkImportDlg::cleanup()
{
    // Ends the answers left open by "hold", so that no connection is carried over into the next
    // test.
    for (const QPointer<QTcpSocket>& p : m_server.held)
        if (p)
            p->abort();
    m_server.held.clear();
    PopInfo::ReleaseInstance();
}

// Sets everything a download needs, so the code alone decides how the server answers. The port
// field is overwritten because the server has a port of its own.
void tst_NetworkImportDlg::Fill(NetworkImportDlg& oDlg, const QString& strCode)
{
    oDlg.SetDownloadDir(Download());
    oDlg.IpEdit()->setText(QStringLiteral("127.0.0.1"));
    oDlg.PortEdit()->setText(QString::number(m_server.Port()));
    oDlg.CodeEdit()->setText(strCode);
}

void tst_NetworkImportDlg::initialState()
{
    NetworkImportDlg oDlg;
    QCOMPARE(oDlg.PortEdit()->text(), QStringLiteral("8089"));
    QVERIFY(oDlg.CodeEdit()->text().isEmpty());
    // isHidden() is used because the dialog is not shown here: isVisible() would be false for each
    // of its children, hidden or not.
    QVERIFY(oDlg.ProgressBar()->isHidden());
    QVERIFY(oDlg.DownloadButton()->isEnabled());
    QCOMPARE(oDlg.DownloadButton()->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(oDlg.CancelButton()->objectName(), QStringLiteral("btnCancel"));
    QVERIFY(!oDlg.CanMaximize());
}

void tst_NetworkImportDlg::checks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notice");
    // The address splits into "127", "0", an empty part and "1", so the third field stays empty
    // although the others are valid.
    QTest::newRow("empty octet before all else") << "127.0..1" << "" << "" << "The IP is invalid.";
    QTest::newRow("no address") << "" << "8089" << "good" << "The IP is invalid.";
    QTest::newRow("port cleared") << "127.0.0.1" << "" << "good" << "The port cannot be empty.";
    QTest::newRow("no password") << "127.0.0.1" << "8089" << "" << "The download password cannot be empty.";
}

void tst_NetworkImportDlg::checks()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, code);
    QFETCH(QString, notice);
    NetworkImportDlg oDlg;
    oDlg.SetDownloadDir(Download());
    // Splitting keeps empty parts, and value(i) gives an empty string past the end of the list.
    // All four fields are therefore set, even for an address with fewer parts.
    const QStringList parts = ip.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        oDlg.IpEdit()->SetPartText(parts.value(i), i);
    oDlg.PortEdit()->setText(port);
    oDlg.CodeEdit()->setText(code);
    QSignalSpy oStart(&oDlg, &NetworkImportDlg::sigStartDownLoad);
    oDlg.OnDownload();
    // Exactly one notice: the first check that fails must end the attempt, before a start is
    // signalled or the button and the bar change.
    QCOMPARE(m_lstNotices, QStringList{notice});
    QCOMPARE(oStart.size(), 0);
    QVERIFY(oDlg.DownloadButton()->isEnabled());
    QVERIFY(oDlg.ProgressBar()->isHidden());
}

void tst_NetworkImportDlg::downloadReportsTheHashedName()
{
    NetworkImportDlg oDlg;
    Fill(oDlg, QStringLiteral("good"));
    // Both spies exist before the press, since the start is signalled within OnDownload() itself;
    // its count is read straight after the call.
    QSignalSpy oStart(&oDlg, &NetworkImportDlg::sigStartDownLoad);
    QSignalSpy oSuccess(&oDlg, &NetworkImportDlg::sigDownLoadSuccess);
    oDlg.OnDownload();
    QCOMPARE(oStart.size(), 1);
    QVERIFY(!oDlg.DownloadButton()->isEnabled());
    QVERIFY(!oDlg.ProgressBar()->isHidden());
    // A second press while it runs starts nothing.
    oDlg.OnDownload();
    QCOMPARE(oStart.size(), 1);
    QVERIFY(oSuccess.wait(10000));
    // The file is named from the password through FileNameFor(), and the password must not be
    // readable in the result.
    const QString strName = NetworkImportDlg::FileNameFor(QStringLiteral("good"));
    QCOMPARE(oSuccess.first().at(0).toString(), strName);
    QVERIFY(!strName.contains(QLatin1String("good")));
    QVERIFY(oDlg.DownloadButton()->isEnabled());
    QVERIFY(oDlg.ProgressBar()->isHidden());
    QFile f(QDir(Download()).filePath(strName));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), archiveBody());
}

void tst_NetworkImportDlg::failureShowsTheMessageAndAllowsARetry()
{
    MessageBoxWatcher oBoxes;
    NetworkImportDlg oDlg;
    // "wrong" is neither of the codes the server knows, so it gets the refusal.
    Fill(oDlg, QStringLiteral("wrong"));
    QSignalSpy oSuccess(&oDlg, &NetworkImportDlg::sigDownLoadSuccess);
    oDlg.OnDownload();
    QTRY_COMPARE_WITH_TIMEOUT(oBoxes.texts, QStringList{QStringLiteral("Failed to download project.")}, 10000);
    // Polled apart from the message, because the box may be seen before the dialog has gone back
    // to its idle state.
    QTRY_VERIFY(oDlg.DownloadButton()->isEnabled());
    QVERIFY(oDlg.ProgressBar()->isHidden());
    QVERIFY(oSuccess.isEmpty());
    QCOMPARE(Files(), QStringList());
    // The same dialog again, with the right code.
    oDlg.CodeEdit()->setText(QStringLiteral("good"));
    oDlg.OnDownload();
    QVERIFY(oSuccess.wait(10000));
    // One file and no more: the failed attempt left nothing beside the archive of the second.
    QCOMPARE(Files(), QStringList{NetworkImportDlg::FileNameFor(QStringLiteral("good"))});
}

void tst_NetworkImportDlg::closing_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Cancel") << false;
    QTest::newRow("title bar") << true;
}

void tst_NetworkImportDlg::closing()
{
    QFETCH(bool, titleBar);
    MessageBoxWatcher oBoxes;
    NetworkImportDlg oDlg;
    Fill(oDlg, QStringLiteral("hold"));
    QSignalSpy oSuccess(&oDlg, &NetworkImportDlg::sigDownLoadSuccess);
    int nResult = -1;
    // Set up before exec(), which returns only when these steps have closed the dialog.
    whenOpen<NetworkImportDlg>([this, titleBar](NetworkImportDlg* pDlg) {
        pDlg->OnDownload();
        // Part of the answer is on disk before closing.
        const QString strFile = QDir(Download()).filePath(NetworkImportDlg::FileNameFor(QStringLiteral("hold")));
        // Waits for exactly the 2000 bytes that the server sends. Closing sooner could pass with
        // no file written yet, and the removal would go untested.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(strFile).size() == 2000, 10000);
        // The password field changed meanwhile: the started file still goes.
        pDlg->CodeEdit()->setText(QStringLiteral("other"));
        // Both ways out must give the same result: Rejected, no file, no message and no success
        // signal.
        if (titleBar)
            pDlg->OnCloseWindow();
        else
            pDlg->CancelButton()->click();
    });
    nResult = oDlg.exec();
    QCOMPARE(nResult, int(QDialog::Rejected));
    // The cancel was handled before the dialog closed.
    QCOMPARE(Files(), QStringList());
    // Leaves time for a late message or success signal from the stopped download before both are
    // ruled out.
    test_wait::StaysStill(200);
    QCOMPARE(oBoxes.texts, QStringList());
    QVERIFY(oSuccess.isEmpty());
}

void tst_NetworkImportDlg::pageCopiesTheDownloadAndKeepsIt()
{
    CentralControlForm oPage;
    const QString strProject = m_pDir->filePath(QStringLiteral("project/"));
    oPage.SetProjectDir([strProject] { return strProject; });
    QSignalSpy oUnpack(&oPage, &CentralControlForm::sigCanDecompression);
    whenOpen<NetworkImportDlg>([this](NetworkImportDlg* pDlg) {
        // Fill() is not used here, as it would overwrite the folder chosen by the page, which is
        // what this line checks.
        QCOMPARE(pDlg->DownloadDir(), Download());
        pDlg->IpEdit()->setText(QStringLiteral("127.0.0.1"));
        pDlg->PortEdit()->setText(QString::number(m_server.Port()));
        pDlg->CodeEdit()->setText(QStringLiteral("good"));
        pDlg->OnDownload();
    });
    oPage.OnpbNetworkImport();
    // The dialog closed itself on success.
    QVERIFY(!oPage.NetworkDialog());
    // The copy into project.zip goes on after the dialog has closed, so the unpack request is
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(oUnpack.size(), 1, 10000);
    QFile f(QDir(strProject).filePath(QStringLiteral("project.zip")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), archiveBody());
    // The download stays where it was fetched to.
    QCOMPARE(Files().size(), 1);
    QFile fDownload(QDir(Download()).filePath(Files().front()));
    QVERIFY(fDownload.open(QIODevice::ReadOnly));
    QCOMPARE(fDownload.readAll(), archiveBody());
}

void tst_NetworkImportDlg::pageKeepsNoFileAfterAFailedDownload()
{
    MessageBoxWatcher oBoxes;
    CentralControlForm oPage;
    const QString strProject = m_pDir->filePath(QStringLiteral("project/"));
    oPage.SetProjectDir([strProject] { return strProject; });
    QSignalSpy oUnpack(&oPage, &CentralControlForm::sigCanDecompression);
    // oBoxes can be captured by reference because OnpbNetworkImport() does not return before the
    // dialog is closed.
    whenOpen<NetworkImportDlg>([this, &oBoxes](NetworkImportDlg* pDlg) {
        pDlg->IpEdit()->setText(QStringLiteral("127.0.0.1"));
        pDlg->PortEdit()->setText(QString::number(m_server.Port()));
        pDlg->CodeEdit()->setText(QStringLiteral("wrong"));
        pDlg->OnDownload();
        // The failure has to be complete before Cancel is pressed; otherwise this would test a
        // cancelled download instead of a refused one.
        QTRY_COMPARE_WITH_TIMEOUT(oBoxes.texts.size(), 1, 10000);
        QTRY_VERIFY(pDlg->DownloadButton()->isEnabled());
        // A failure leaves the dialog open for another try, so the test has to close it for
        // OnpbNetworkImport() to return.
        pDlg->CancelButton()->click();
    });
    oPage.OnpbNetworkImport();
    QCOMPARE(oBoxes.texts, QStringList{QStringLiteral("Failed to download project.")});
    QCOMPARE(oUnpack.size(), 0);
    QCOMPARE(Files(), QStringList());
    // init() makes no project.zip in this test's folder, so finding one would mean that the page
    // had copied something after the failure.
    QVERIFY(!QFileInfo::exists(QDir(strProject).filePath(QStringLiteral("project.zip"))));
}

QTEST_MAIN(tst_NetworkImportDlg)
#include "tst_networkimport_dlg.moc"
