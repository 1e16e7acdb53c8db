// The client upgrade dialog: installer names and addresses, safe local file
// names, and the download against a local HTTP server (success, redirects,
// missing file, cut connection, stop, close, unwritable folder).
#include "app/login/login_verdlg.h"
#include "ui_login_verdlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "local_http_server.h"
#include "tests/message_box_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// HTTP on 127.0.0.1, answered by hand:
//   /dl/VMS_A.exe       200 with the installer
//   /dl/moved302.exe    302 to /dl/VMS_A.exe; /dl/moved301.exe the same with 301
//   /dl/cut.exe         announces more than it sends, then drops the connection
//   /dl/slow.exe        sends part of the data and waits
//   anything else       404
class LocalHttpServer : public LocalHttpServerBase
{
public:
    // download() compares the saved file with these bytes, so a truncated or wrong body is
    // noticed.
    QByteArray installer = TestBody(120000, 'a', 53);

protected:
    void Serve(QTcpSocket* pSocket, const QByteArray& path) override
    {
        if (path == "/dl/VMS_A.exe") {
            Reply(pSocket, "200 OK", installer);
        } else if (path == "/dl/moved302.exe") {
            // The Location is a path without a host, so the client has to resolve it against the
            // address it asked for.
            Reply(pSocket, "302 Found", "moved", "Location: /dl/VMS_A.exe\r\n");
        } else if (path == "/dl/moved301.exe") {
            Reply(pSocket, "301 Moved Permanently", "moved", "Location: /dl/VMS_A.exe\r\n");
        } else if (path == "/dl/cut.exe") {
            // Announces 500000 bytes, but the installer that follows has 120000, so the transfer
            // can never be complete.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 500000\r\nConnection: close\r\n\r\n");
            pSocket->write(installer);
            pSocket->flush();
            // The delay gives the data time to reach the client before abort() drops the
            // connection. With the socket as context, the timer is cancelled if the socket is
            // deleted first.
            QTimer::singleShot(100, pSocket, [pSocket] { pSocket->abort(); });
        } else if (path == "/dl/slow.exe") {
            // A little data now and then, never all of it.
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 500000\r\nConnection: close\r\n\r\n");
            // Owned by the socket, so the timer ends with the connection when the client goes
            // away.
            auto* pTimer = new QTimer(pSocket);
            connect(pTimer, &QTimer::timeout, pSocket, [this, pSocket, pTimer] {
                pSocket->write(installer.left(5000));
                // The property is unset at first and reads as 0. The count is tested before it is
                // raised, so ticks 0 to 40 each write 5000 bytes: 41 writes, 205000 bytes in about
                // 5 seconds, well short of the 500000 announced.
                if (pSocket->property("sent").toInt() >= 40)
                    pTimer->stop();
                pSocket->setProperty("sent", pSocket->property("sent").toInt() + 1);
            });
            pTimer->start(120);
        } else {
            Reply(pSocket, "404 Not Found", "no such file");
        }
    }
};

const char kFailed[] = "Download failed. Please download from the Web client.";

} // namespace

// One local server, one demo service and one session serve the whole run, while the target folder,
// the message box watcher and the recorded requests are renewed for each test by init(). The first
// tests check the static helpers for names and addresses. The later ones click through a real
// dialog: UsePath() sets the path that the version information offers, the click builds the
// address from the session and that path, and the outcome is read from the folder, the boxes and
// the dialog result.
class tst_LoginVerDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void clientVerName_data();
    void clientVerName();
    void downloadUrl_data();
    void downloadUrl();
    void safeFileName_data();
    void safeFileName();
    void uniqueBaseName();
    void startsIdleInTheProgramFolder();
    void download_data();
    void download();
    void stopRemovesPartialFileAndAllowsFreshStart();
    void closingDuringDownloadLeavesNoFile_data();
    void closingDuringDownloadLeavesNoFile();
    void unwritableFolder();

private:
    QStringList Files() const;
    void UsePath(const char* path);

    QTemporaryDir m_oData;
    // A new folder for each test or data row, so Files() shows only what that one left behind.
    std::unique_ptr<QTemporaryDir> m_pTarget;
    std::unique_ptr<LocalHttpServer> m_pServer;
    std::unique_ptr<MessageBoxWatcher> m_pBoxes;
    // Filled by the handler set in initTestCase(), which stands in for opening a folder on the
    // desktop.
    QList<QUrl> m_lstOpened;
};

void tst_LoginVerDlg::initTestCase()
{
    QVERIFY(m_oData.isValid());
    m_pServer.reset(new LocalHttpServer);
    // Started first, because the site file written below needs its port.
    QVERIFY(m_pServer->Start());
    // The demo site, its server on the port of the local HTTP server: the
    // session's web service address then points there.
    QFile in(QStringLiteral(WC_DEMO_SITE));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonObject site = QJsonDocument::fromJson(in.readAll()).object();
    site[QStringLiteral("server")] = QJsonObject{{"address", "127.0.0.1"}, {"port", m_pServer->Port()}};
    const QString strSite = m_oData.filePath(QStringLiteral("site.json"));
    QFile out(strSite);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(site).toJson());
    // Closed before the service starts, so the whole text is on disk when it is read.
    out.close();
    svc_test::SetDataPath(m_oData.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(strSite);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", m_pServer->Port(), "admin", "123456",
                                                          LOGIN_FORM_SERVER, std::string()),
             0);
    // Records the address and reports success, so no file manager opens during the run. The lambda
    // captures this object, which is why cleanupTestCase() takes the handler away again.
    LoginVerDlg::SetOpenFolderHandler([this](const QUrl& url) {
        m_lstOpened << url;
        return true;
    });
}

void tst_LoginVerDlg::init()
{
    m_pTarget.reset(new QTemporaryDir);
    QVERIFY(m_pTarget->isValid());
    m_pBoxes.reset(new MessageBoxWatcher);
    m_lstOpened.clear();
    // unwritableFolder() relies on this list being empty to prove that no request was sent.
    m_pServer->paths.clear();
}

void tst_LoginVerDlg::cleanup()
{
    m_pBoxes.reset();
    m_pTarget.reset();
}

void tst_LoginVerDlg::cleanupTestCase()
{
    LoginVerDlg::SetOpenFolderHandler(nullptr);
    CServiceManager::GetInstance()->CleanupService();
}

QStringList tst_LoginVerDlg::Files() const
{
    // Hidden files are listed too, so a partial download under a dot name would not go unnoticed.
    return QDir(m_pTarget->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void tst_LoginVerDlg::UsePath(const char* path)
{
    // The same path goes in for the 32-bit and the 64-bit client, so the tests do not depend on
    // the machine they run on.
    svc_test::SetVmsVersionInfo(path, path);
}

void tst_LoginVerDlg::clientVerName_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "2101" << "B112101";
    // The parts are joined without dots after "B11", and a two-digit second part gets a "P" in
    // front: "2101.05" becomes B11 + 2101 + P05.
    QTest::newRow("two-digit patch") << "2101.05" << "B112101P05";
    // A single digit gets no "P", so "2101.5" simply becomes 21015 after the prefix.
    QTest::newRow("one-character part") << "2101.5" << "B1121015";
    QTest::newRow("letters") << "2101.SP1" << "B112101SP1";
    // Further parts are appended as they are: P05 and then 3.
    QTest::newRow("three parts") << "2101.05.3" << "B112101P053";
    QTest::newRow("empty") << "" << "B11";
}

void tst_LoginVerDlg::clientVerName()
{
    QFETCH(QString, sub);
    QFETCH(QString, name);
    QCOMPARE(LoginVerDlg::ClientVerName(sub), name);
}

void tst_LoginVerDlg::downloadUrl_data()
{
    QTest::addColumn<QString>("path32");
    QTest::addColumn<QString>("path64");
    QTest::addColumn<bool>("b64");
    QTest::addColumn<QString>("url");

    // The fallback when the server offers no suitable path; the file name is built from the
    // version name passed in.
    const QString builtIn = QStringLiteral("http://srv:80/doc/VMS_B112101.exe");
    QTest::newRow("64-bit path") << "/a32.exe" << "/a64.exe" << true << "http://srv:80/a64.exe";
    QTest::newRow("32-bit path") << "/a32.exe" << "/a64.exe" << false << "http://srv:80/a32.exe";
    // A 32-bit path alone does not help a 64-bit client: it takes the built-in address.
    QTest::newRow("64-bit machine never takes the 32-bit path") << "/a32.exe" << "" << true << builtIn;
    QTest::newRow("no paths") << "" << "" << false << builtIn;
}

void tst_LoginVerDlg::downloadUrl()
{
    QFETCH(QString, path32);
    QFETCH(QString, path64);
    QFETCH(bool, b64);
    QFETCH(QString, url);
    CVMSVerInfo info;
    info.strPath32 = path32.toStdString();
    info.strPath64 = path64.toStdString();
    QCOMPARE(LoginVerDlg::BuildDownloadUrl(QStringLiteral("http://srv:80"), info, b64, QStringLiteral("B112101")), url);
}

void tst_LoginVerDlg::safeFileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    QTest::newRow("ordinary") << "http://h/doc/VMS_B112101.exe" << "VMS_B112101.exe";
    QTest::newRow("path ends in /") << "http://h/doc/" << "download.exe";
    QTest::newRow("no path") << "http://h" << "download.exe";
    // A name without an extension is kept; none is added.
    QTest::newRow("no dot") << "http://h/doc/installer" << "installer";
    // The slashes appear only after decoding, so the name has to be cut after that step:
    // "../../.bashrc" leaves ".bashrc", and the leading dot goes too.
    QTest::newRow("encoded slashes") << "http://h/doc/..%2F..%2F.bashrc" << "bashrc";
    QTest::newRow("backslashes") << "http://h/doc/..%5C..%5Cevil.exe" << "evil.exe";
    // Decodes to three dots, of which nothing usable remains, so the default name is used.
    QTest::newRow("only dots") << "http://h/doc/..%2E" << "download.exe";
    // A run of dots shrinks to a single one.
    QTest::newRow("double dots inside") << "http://h/doc/a..b.exe" << "a.b.exe";
    // Decodes to "My Setup (x64);.exe". A run of unsuitable characters becomes one underscore, so
    // the blank with the bracket, and the bracket with the semicolon, give one each.
    QTest::newRow("blanks and symbols") << "http://h/doc/My%20Setup%20(x64)%3B.exe" << "My_Setup_x64_.exe";
    QTest::newRow("NUL byte") << "http://h/doc/a%00.exe" << "a_.exe";
    // Only the path counts, so slashes and dots in the query cannot affect the name.
    QTest::newRow("query ignored") << "http://h/doc/setup.exe?name=../../x" << "setup.exe";
    QTest::newRow("nothing usable") << "http://h/doc/%25%25%25" << "download.exe";
    // 116 letters and the 4 characters of ".exe" make 120; the cut is taken from the base name,
    // not from the end.
    QTest::newRow("overlong keeps the extension")
        << QStringLiteral("http://h/%1.exe").arg(QString(300, QLatin1Char('a'))) << QString(116, QLatin1Char('a')) + ".exe";
}

void tst_LoginVerDlg::safeFileName()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(LoginVerDlg::SafeFileName(QUrl(url, QUrl::TolerantMode)), name);
}

void tst_LoginVerDlg::uniqueBaseName()
{
    const QString strFolder = m_pTarget->path() + QLatin1Char('/');
    // A free name comes back unchanged, and always without the extension.
    QCOMPARE(LoginVerDlg::UniqueBaseName(strFolder, QStringLiteral("VMS"), QStringLiteral(".exe")), QStringLiteral("VMS"));
    for (const char* name : {"VMS.exe", "VMS(1).exe"}) {
        QFile f(strFolder + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // VMS.exe and VMS(1).exe are taken, so counting up reaches 2.
    QCOMPARE(LoginVerDlg::UniqueBaseName(strFolder, QStringLiteral("VMS"), QStringLiteral(".exe")),
             QStringLiteral("VMS(2)"));
    // Without an extension the name to test is plain "VMS", which does not exist; VMS.exe is no
    // clash.
    QCOMPARE(LoginVerDlg::UniqueBaseName(strFolder, QStringLiteral("VMS"), QString()), QStringLiteral("VMS"));
}

void tst_LoginVerDlg::startsIdleInTheProgramFolder()
{
    // Set only around the constructor, which is where the dialog picks up its default folder; the
    // path in the line edit stays after the reset.
    svc_test::SetModulePath(m_pTarget->path() + QLatin1Char('/'));
    LoginVerDlg dlg(CLoginServerInfo(), CCloudDevBean(), false, nullptr);
    svc_test::SetModulePath(QString());
    Ui::LoginVerDlg* ui = dlg.Form();
    QCOMPARE(ui->lineEdit->text(), m_pTarget->path() + QLatin1Char('/'));
    // The dialog is never shown here, so isVisible() would be false for all its widgets;
    // isHidden() tells which ones were hidden explicitly.
    QVERIFY(ui->progressBar->isHidden());
    QVERIFY(ui->btnStop->isHidden());
    QVERIFY(!ui->btnDownload->isHidden());
    QVERIFY(ui->btnDownload->isDefault());
    QVERIFY(ui->label->text().startsWith(QStringLiteral("A new version (")));
    QCOMPARE(dlg.size(), QSize(402, 280));
}

void tst_LoginVerDlg::download_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("file");

    QTest::newRow("200") << "/dl/VMS_A.exe" << true << "VMS_A.exe";
    // The file keeps the name that was asked for, not that of the redirect target VMS_A.exe.
    QTest::newRow("302 to another path") << "/dl/moved302.exe" << true << "moved302.exe";
    QTest::newRow("301 to another path") << "/dl/moved301.exe" << true << "moved301.exe";
    QTest::newRow("404") << "/dl/missing.exe" << false << "";
    QTest::newRow("connection cut") << "/dl/cut.exe" << false << "";
}

void tst_LoginVerDlg::download()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QString, file);
    UsePath(path.toLatin1().constData());
    LoginVerDlg dlg(CLoginServerInfo(), CCloudDevBean(), false, nullptr);
    Ui::LoginVerDlg* ui = dlg.Form();
    ui->lineEdit->setText(m_pTarget->path() + QLatin1Char('/'));
    dlg.show();
    // -5 is neither Accepted nor Rejected, so finding it again after a failure proves that the
    // dialog was not closed.
    dlg.setResult(-5);
    ui->btnDownload->click();
    // No event loop runs between the click and these checks: the address, the state and the
    // buttons must be set before click() returns.
    QCOMPARE(dlg.DownloadUrl(), QStringLiteral("http://127.0.0.1:%1%2").arg(m_pServer->Port()).arg(path));
    QVERIFY(dlg.IsDownloading());
    QVERIFY(!ui->btnStop->isHidden());
    QVERIFY(ui->btnDownload->isHidden());
    QVERIFY(!ui->btnBrowse->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsDownloading(), 10000);
    if (ok) {
        QTRY_COMPARE_WITH_TIMEOUT(dlg.result(), int(QDialog::Accepted), 5000);
        QCOMPARE(Files(), QStringList{file});
        QFile f(m_pTarget->filePath(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Also shows that the short body of a redirect reply was not what got saved.
        QCOMPARE(f.readAll(), m_pServer->installer);
        // Its folder is shown, it is not run.
        QCOMPARE(m_lstOpened, QList<QUrl>{QUrl::fromLocalFile(m_pTarget->path())});
        // A single box names the full path of the saved file, in the platform's notation.
        QCOMPARE(m_pBoxes->texts.size(), 1);
        QVERIFY(m_pBoxes->texts.first().contains(QDir::toNativeSeparators(m_pTarget->filePath(file))));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_pBoxes->texts, QStringList{QString::fromLatin1(kFailed)}, 5000);
        // A failed transfer must leave nothing behind, not even a partial file under another name.
        QCOMPARE(Files(), QStringList());
        QVERIFY(m_lstOpened.isEmpty());
        QCOMPARE(dlg.result(), -5);
        QVERIFY(dlg.isVisible());
        QVERIFY(ui->btnStop->isHidden());
        QVERIFY(!ui->btnDownload->isHidden());
        QVERIFY(ui->btnBrowse->isEnabled());
        QVERIFY(ui->progressBar->isHidden());
    }
}

void tst_LoginVerDlg::stopRemovesPartialFileAndAllowsFreshStart()
{
    UsePath("/dl/slow.exe");
    LoginVerDlg dlg(CLoginServerInfo(), CCloudDevBean(), false, nullptr);
    Ui::LoginVerDlg* ui = dlg.Form();
    ui->lineEdit->setText(m_pTarget->path() + QLatin1Char('/'));
    dlg.show();
    ui->btnDownload->click();
    // Waits until data has arrived, so that there is a partial transfer to stop.
    QTRY_VERIFY_WITH_TIMEOUT(ui->progressBar->value() > 0, 5000);
    // Part of the data is in: nothing carries the installer's name yet.
    QVERIFY(!QFile::exists(m_pTarget->filePath(QStringLiteral("slow.exe"))));
    ui->btnStop->click();
    // There is no waiting after the click: the message, the removal of the partial file and the
    // return to idle must all be done by the time click() returns.
    QCOMPARE(m_pBoxes->texts, QStringList{QString::fromLatin1(kFailed)});
    QCOMPARE(Files(), QStringList());
    QVERIFY(!dlg.IsDownloading());
    QVERIFY(!ui->btnDownload->isHidden());

    // Uses the same dialog again: the next click has to pick up the new path, and nothing of the
    // stopped transfer may get in its way.
    UsePath("/dl/VMS_A.exe");
    ui->btnDownload->click();
    QTRY_COMPARE_WITH_TIMEOUT(dlg.result(), int(QDialog::Accepted), 10000);
    QCOMPARE(Files(), QStringList{QStringLiteral("VMS_A.exe")});
}

void tst_LoginVerDlg::closingDuringDownloadLeavesNoFile_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Escape") << 0;
    QTest::newRow("Cancel-like reject") << 1;
    QTest::newRow("title bar close") << 2;
    // This row takes no branch below; the destructor alone has to end the transfer.
    QTest::newRow("dialog destroyed") << 3;
}

void tst_LoginVerDlg::closingDuringDownloadLeavesNoFile()
{
    QFETCH(int, how);
    UsePath("/dl/slow.exe");
    // On the heap, so that the last row can delete it in the middle of the download.
    auto* pDlg = new LoginVerDlg(CLoginServerInfo(), CCloudDevBean(), false, nullptr);
    Ui::LoginVerDlg* ui = pDlg->Form();
    ui->lineEdit->setText(m_pTarget->path() + QLatin1Char('/'));
    pDlg->show();
    ui->btnDownload->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->progressBar->value() > 0, 5000);
    QVERIFY(!QFile::exists(m_pTarget->filePath(QStringLiteral("slow.exe"))));
    if (how == 0)
        QTest::keyClick(pDlg, Qt::Key_Escape);
    else if (how == 1)
        pDlg->reject();
    else if (how == 2)
        pDlg->OnCloseWindow();
    // When the dialog is to be destroyed directly, nothing has closed it yet, so these checks do
    // not apply.
    if (how != 3) {
        QCOMPARE(pDlg->result(), int(QDialog::Rejected));
        QVERIFY(!pDlg->isVisible());
        QVERIFY(!pDlg->IsDownloading());
    }
    delete pDlg;
    // Checked after the delete, so this covers the file handling of the destructor in each row.
    QCOMPARE(Files(), QStringList());
    // Closing is silent, unlike the Stop button, which reports a failed download.
    QVERIFY(m_pBoxes->texts.isEmpty());
}

void tst_LoginVerDlg::unwritableFolder()
{
    UsePath("/dl/VMS_A.exe");
    LoginVerDlg dlg(CLoginServerInfo(), CCloudDevBean(), false, nullptr);
    // The folder does not exist, so no file can be created in it.
    dlg.Form()->lineEdit->setText(m_pTarget->filePath(QStringLiteral("no/such/folder/")));
    dlg.show();
    dlg.Form()->btnDownload->click();
    // The order counts: the reason comes first, then the general failure text. Both have appeared
    // before click() returns.
    QCOMPARE(m_pBoxes->texts,
             (QStringList{QStringLiteral("You have no write permission to the directory. Please choose a different path."),
                          QString::fromLatin1(kFailed)}));
    QVERIFY(!dlg.IsDownloading());
    QVERIFY(!dlg.Form()->btnDownload->isHidden());
    QVERIFY(m_pServer->paths.isEmpty()); // no transfer started
}

QTEST_MAIN(tst_LoginVerDlg)
#include "tst_login_verdlg.moc"
