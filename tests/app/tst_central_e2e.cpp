// The central-control page in the whole program, in a real X server: the
// tile "Environment Control" shows the import panel; "Local Import" of the
// demo archive covers the page while it is copied and unpacked, then shows
// the project; a followed link enables "Back". An unpack asked while one
// runs is queued and runs after it. The operator gets the page too (no
// right asked). "Online Import" from the demo visual programming server
// (127.0.0.1:8089, code "demo1234") shows the project and leaves no
// downloaded file; a wrong code gives "Failed to download project." and
// leaves none either. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/clientcfg xvfb-run -a tst_central_e2e

#include "app/frame/frame.h"
#include "app/frame/project_unpacker.h"
#include "app/login/login_dlg.h"

#include "central/centralcontrol_form.h"
#include "central/centralctrl_webview.h"
#include "central/networkimport_dlg.h"
#include "central/onlineload.h"
#include "svc/commonutil.h"
#include "svc/visualserver/visualserver.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/dialogs/importform.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/stays_still.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineHistory>
#include <QtTest>

class tst_CentralE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void importPanelFromTheTile();
    void localImportShowsTheProject();
    void followedLinkEnablesBack();
    void secondImportDuringACopyRunsAfter();
    void unpackQueuedBehindARunningOne();
    void onlineImportShowsTheProject();
    void wrongCodeLeavesNoFile();
    void operatorGetsThePage();

private:
    CentralControlForm* Page() const;
    QTemporaryDir m_oProject;
};

void tst_CentralE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid() && m_oProject.isValid());
    Frame::SetProjectDirOverride(m_oProject.path() + QLatin1Char('/'));
    QVERIFY(StartProgram());
    FileDialogs::SetHook([](const FileDialogs::Request&) {
        return QStringList{QStringLiteral(WC_BIN_DIR "/demo/central_project.zip")};
    });
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_CentralE2e::cleanupTestCase()
{
    FileDialogs::SetHook(nullptr);
    // The program does this when its event loop ends.
    if (CentralControlForm* pPage = Page())
        pPage->WebView()->ReleasePage();
    EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Frame::SetProjectDirOverride(QString());
}

CentralControlForm* tst_CentralE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<CentralControlForm*>(pFrame->FindPage(TAB_PAGE_CENTRAL_CONTROL)) : nullptr;
}

void tst_CentralE2e::importPanelFromTheTile()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CENTRAL_CONTROL), 1);
    CentralControlForm* pPage =
        app_test::OpenFromHome<CentralControlForm>(pFrame, PAGE_BTN_CENTRAL_CONTROL, TAB_PAGE_CENTRAL_CONTROL);
    QVERIFY(pPage);
    QVERIFY(!pPage->IsProjectShown());
    QVERIFY(pPage->ImportPanel()->isVisible());
    Shot(QStringLiteral("central_1_import_panel.png"));
}

void tst_CentralE2e::localImportShowsTheProject()
{
    CentralControlForm* pPage = Page();
    QVERIFY(pPage);
    QSignalSpy oUnpack(pPage, &CentralControlForm::sigCanDecompression);
    QSignalSpy oLoaded(pPage->WebView(), &QWebEngineView::loadFinished);
    pPage->OnpbManualImport();
    QVERIFY(pPage->IsWaitShown());
    Shot(QStringLiteral("central_2_importing.png"));
    QTRY_VERIFY_WITH_TIMEOUT(oUnpack.size() == 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(oLoaded.size() >= 1, 20000);
    QVERIFY(oLoaded.last().at(0).toBool());
    QVERIFY(pPage->IsProjectShown());
    QVERIFY(!pPage->IsWaitShown());
    QVERIFY(QFileInfo::exists(m_oProject.filePath(QStringLiteral("project.zip"))));
    QVERIFY(QFileInfo::exists(m_oProject.filePath(QStringLiteral("build/index.html"))));
    Shot(QStringLiteral("central_3_project.png"), 500);
}

void tst_CentralE2e::followedLinkEnablesBack()
{
    CentralControlForm* pPage = Page();
    QVERIFY(pPage);
    CentralCtrlWebView* pView = pPage->WebView();
    QSignalSpy oLoaded(pView, &QWebEngineView::loadFinished);
    // The link's place on the demo page, found by the page's own script.
    QVariant vRect;
    bool bDone = false;
    pView->page()->runJavaScript(
        QStringLiteral("(function(){var r=document.getElementById('rooms').getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];})()"),
        [&](const QVariant& v) {
            vRect = v;
            bDone = true;
        });
    QTRY_VERIFY_WITH_TIMEOUT(bDone, 10000);
    const QVariantList lst = vRect.toList();
    QCOMPARE(lst.size(), 2);
    const qreal dScale = pView->zoomFactor();
    QTest::mouseClick(pView->focusProxy(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(lst.at(0).toDouble() * dScale), int(lst.at(1).toDouble() * dScale)));
    QTRY_VERIFY_WITH_TIMEOUT(oLoaded.size() >= 1, 20000);
    QCOMPARE(pView->url().fileName(), QStringLiteral("rooms.html"));
    QMenu* pMenu = pView->BuildMenu();
    QVERIFY(pMenu->findChild<QAction*>(QStringLiteral("actBack"))->isEnabled());
    pMenu->popup(pView->mapToGlobal(QPoint(200, 200)));
    Shot(QStringLiteral("central_4_link_back.png"), 300);
    pMenu->close();
}

// A second local import while the first is copied: both are copied, the
// second after the first, and each asks for its unpacking.
void tst_CentralE2e::secondImportDuringACopyRunsAfter()
{
    CentralControlForm* pPage = Page();
    QVERIFY(pPage);
    QTemporaryDir oDir;
    const QString strBig = oDir.filePath(QStringLiteral("big.zip"));
    {
        QFile oBig(strBig);
        QVERIFY(oBig.open(QIODevice::WriteOnly));
        QVERIFY(oBig.write(QByteArray(16 << 20, 'x')) == (16 << 20));
    }
    QStringList lstNext{strBig, QStringLiteral(WC_BIN_DIR "/demo/central_project.zip")};
    FileDialogs::SetHook([&lstNext](const FileDialogs::Request&) { return QStringList{lstNext.takeFirst()}; });
    QSignalSpy oUnpack(pPage, &CentralControlForm::sigCanDecompression);
    QSignalSpy oLoaded(pPage->WebView(), &QWebEngineView::loadFinished);
    pPage->OnpbManualImport();
    QVERIFY(pPage->IsCopying());
    pPage->OnpbManualImport();
    QTRY_COMPARE_WITH_TIMEOUT(oUnpack.size(), 2, 20000);
    FileDialogs::SetHook([](const FileDialogs::Request&) {
        return QStringList{QStringLiteral(WC_BIN_DIR "/demo/central_project.zip")};
    });
    // The archive in place is the second one, and the project shows.
    QFile oIn(m_oProject.filePath(QStringLiteral("project.zip")));
    QVERIFY(oIn.open(QIODevice::ReadOnly));
    QFile oDemo(QStringLiteral(WC_BIN_DIR "/demo/central_project.zip"));
    QVERIFY(oDemo.open(QIODevice::ReadOnly));
    QCOMPARE(oIn.readAll(), oDemo.readAll());
    QTRY_VERIFY_WITH_TIMEOUT(!oLoaded.isEmpty() && oLoaded.last().at(0).toBool(), 30000);
    QTRY_VERIFY(pPage->IsProjectShown());
}

void tst_CentralE2e::unpackQueuedBehindARunningOne()
{
    CentralControlForm* pPage = Page();
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pPage && pFrame);
    ProjectUnpacker* pUnpack = pFrame->GetUnpacker();
    QVERIFY(pUnpack);
    // Two asks at once: the second runs after the first (it was dropped
    // before), and the page reloads after them.
    QSignalSpy oRuns(pUnpack, &ProjectUnpacker::sig_RunEnded);
    QSignalSpy oLoaded(pPage->WebView(), &QWebEngineView::loadFinished);
    // At the first run's end (after the frame's own handling of it) the page
    // still waits: it loads once, after the second run has rewritten the files.
    QList<bool> waitAtEnd;
    QObject oWatch; // ends the watch with this case
    connect(pUnpack, &ProjectUnpacker::sig_RunEnded, &oWatch, [&] { waitAtEnd << pPage->IsWaitShown(); });
    QMetaObject::invokeMethod(pFrame, "slotDecompression");
    QMetaObject::invokeMethod(pFrame, "slotDecompression");
    QTRY_COMPARE_WITH_TIMEOUT(oRuns.size(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!oLoaded.isEmpty() && oLoaded.last().at(0).toBool(), 30000);
    test_wait::StaysStill(500);
    QCOMPARE(oRuns.size(), 2);
    QCOMPARE(waitAtEnd, (QList<bool>{true, false}));
    QVERIFY(pPage->IsProjectShown());
    QVERIFY(!pPage->IsWaitShown());
}

namespace {

// Runs fn once the online import dialog is open (it runs modally).
void whenDialogOpen(std::function<void(NetworkImportDlg*)> fn)
{
    auto* pTimer = new QTimer;
    pTimer->setInterval(20);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn] {
        auto* pDlg = qobject_cast<NetworkImportDlg*>(QApplication::activeModalWidget());
        if (!pDlg || !pDlg->isVisible())
            return;
        pTimer->stop();
        pTimer->deleteLater();
        fn(pDlg);
    });
    pTimer->start();
}

// The demo server listens on 8089. Where another test program holds that
// port, this program's service serves on a free one instead, so a download
// never depends on a process that may end meanwhile.
int visualServerPort()
{
    CVisualServer& oServer = CVisualServer::Instance();
    if (!oServer.IsRunning())
        oServer.Start(0, QStringLiteral("demo1234"),
                      CCommonUtil::GetModulePath() + QStringLiteral("demo/central_project.zip"));
    return oServer.Port();
}

void fill(NetworkImportDlg* pDlg, const QString& strCode)
{
    pDlg->IpEdit()->setText(QStringLiteral("127.0.0.1"));
    pDlg->PortEdit()->setText(QString::number(visualServerPort()));
    pDlg->CodeEdit()->setText(strCode);
}

} // namespace

void tst_CentralE2e::onlineImportShowsTheProject()
{
    CentralControlForm* pPage = Page();
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pPage && pFrame);
    // The project of the last test goes, so the download brings it back.
    QVERIFY(QDir(m_oProject.filePath(QStringLiteral("build"))).removeRecursively());
    QVERIFY(QFile::remove(m_oProject.filePath(QStringLiteral("project.zip"))));
    pPage->ReloadProject();
    QTRY_VERIFY(!pPage->IsProjectShown());
    QSignalSpy oUnpack(pPage, &CentralControlForm::sigCanDecompression);
    QSignalSpy oLoaded(pPage->WebView(), &QWebEngineView::loadFinished);
    // A message box (a failed download) is answered and named below.
    QStringList lstBoxes;
    QTimer oBoxes;
    oBoxes.setInterval(20);
    connect(&oBoxes, &QTimer::timeout, this, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
            return;
        auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
        lstBoxes << (pLabel ? pLabel->text() : QString());
        pBox->reject();
        if (auto* pDlg = pPage->NetworkDialog())
            pDlg->reject();
    });
    oBoxes.start();
    QList<qlonglong> lstProgress;
    bool bShown = false;
    whenDialogOpen([&](NetworkImportDlg* pDlg) {
        fill(pDlg, QStringLiteral("demo1234"));
        QObject::connect(pDlg->Loader(), &COnlineLoad::sigDownloadProgress, pDlg,
                         [&lstProgress](qlonglong n) { lstProgress << n; });
        Shot(pDlg, QStringLiteral("central_5_online_import.png"));
        bShown = true;
        pDlg->DownloadButton()->click();
    });
    // As the title bar's chooser does it.
    QMetaObject::invokeMethod(pFrame, "slotOnNetworkImport");
    QVERIFY(bShown);
    QCOMPARE(lstBoxes, QStringList());
    QVERIFY(!pPage->NetworkDialog());
    QTRY_VERIFY_WITH_TIMEOUT(oUnpack.size() == 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!oLoaded.isEmpty() && oLoaded.last().at(0).toBool(), 30000);
    QVERIFY(pPage->IsProjectShown());
    QTRY_VERIFY(!pPage->IsWaitShown());
    QVERIFY(!lstProgress.isEmpty());
    QCOMPARE(lstProgress.last(), 100LL);
    QVERIFY(QFileInfo::exists(m_oProject.filePath(QStringLiteral("build/index.html"))));
    // The download stays in the download folder after the copy.
    QCOMPARE(QDir(m_oProject.filePath(QStringLiteral("download"))).entryList(QDir::Files).size(), 1);
    Shot(QStringLiteral("central_6_online_project.png"), 500);
}

void tst_CentralE2e::wrongCodeLeavesNoFile()
{
    CentralControlForm* pPage = Page();
    QVERIFY(pPage);
    // The message is pictured, then answered.
    QStringList lstBoxes;
    QTimer oBoxes;
    oBoxes.setInterval(20);
    connect(&oBoxes, &QTimer::timeout, this, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
            return;
        oBoxes.stop();
        auto* pLabel = pBox->findChild<QLabel*>(QStringLiteral("Poplabel"));
        lstBoxes << (pLabel ? pLabel->text() : QString());
        Shot(pBox, QStringLiteral("central_7_wrong_code.png"));
        if (auto* pOk = pBox->findChild<QPushButton*>(QStringLiteral("btnOk")))
            pOk->click();
        else
            pBox->reject();
    });
    oBoxes.start();
    QSignalSpy oUnpack(pPage, &CentralControlForm::sigCanDecompression);
    const QStringList lstBefore = QDir(m_oProject.filePath(QStringLiteral("download"))).entryList(QDir::Files);
    bool bDone = false;
    whenDialogOpen([&](NetworkImportDlg* pDlg) {
        fill(pDlg, QStringLiteral("wrong code"));
        pDlg->DownloadButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(lstBoxes.size(), 1, 10000);
        QTRY_VERIFY(pDlg->DownloadButton()->isEnabled());
        bDone = true;
        pDlg->CancelButton()->click();
    });
    pPage->OnpbNetworkImport();
    QVERIFY(bDone);
    QCOMPARE(lstBoxes, QStringList{QStringLiteral("Failed to download project.")});
    QCOMPARE(oUnpack.size(), 0);
    QCOMPARE(QDir(m_oProject.filePath(QStringLiteral("download"))).entryList(QDir::Files), lstBefore);
    // The project shown before stays.
    QVERIFY(pPage->IsProjectShown());
}

void tst_CentralE2e::operatorGetsThePage()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CENTRAL_CONTROL), 1);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_CENTRAL_CONTROL);
    QVERIFY(pTile && !pTile->isHidden());
}

QTEST_MAIN(tst_CentralE2e)
#include "tst_central_e2e.moc"
