// The central-control page in the whole program, in a real X server: the
// tile "Environment Control" shows the import panel; "Local Import" of the
// demo archive covers the page while it is copied and unpacked, then shows
// the project; a followed link enables "Back". An unpack asked while one
// runs is queued and runs after it. The operator gets the page too (no
// right asked). With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/clientcfg xvfb-run -a tst_central_e2e

#include "app/frame.h"
#include "app/decomprefile_thread.h"
#include "app/login_dlg.h"

#include "central/centralcontrol_form.h"
#include "central/centralctrl_webview.h"
#include "widgets/file_dialogs.h"
#include "widgets/importform.h"
#include "widgets/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QMenu>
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
    void unpackQueuedBehindARunningOne();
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
    QTest::qWait(500);
    Shot(QStringLiteral("central_3_project.png"));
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
    QTest::qWait(300);
    Shot(QStringLiteral("central_4_link_back.png"));
    pMenu->close();
}

void tst_CentralE2e::unpackQueuedBehindARunningOne()
{
    CentralControlForm* pPage = Page();
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pPage && pFrame);
    DecompreFileThread* pUnpack = pFrame->GetUnpackThread();
    QVERIFY(pUnpack);
    // Two asks at once: the second runs after the first (it was dropped
    // before), and the page reloads after them.
    QSignalSpy oRuns(pUnpack, &DecompreFileThread::decompressionFinish);
    QSignalSpy oLoaded(pPage->WebView(), &QWebEngineView::loadFinished);
    QMetaObject::invokeMethod(pFrame, "slotDecompression");
    QMetaObject::invokeMethod(pFrame, "slotDecompression");
    QTRY_COMPARE_WITH_TIMEOUT(oRuns.size(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!oLoaded.isEmpty() && oLoaded.last().at(0).toBool(), 30000);
    QTest::qWait(500);
    QCOMPARE(oRuns.size(), 2);
    QVERIFY(pPage->IsProjectShown());
    QVERIFY(!pPage->IsWaitShown());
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
