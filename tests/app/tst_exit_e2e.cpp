// "Exit" from the main window with the geographic map's web view open: the
// process ends with code 0 the way the program's main() ends it, the web
// engine going down with the application object. The exit runs in a process
// of its own, this executable again with "--exit-child <data folder>".

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "app_test_env.h"
#include "dialog_login.h"
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "home_tile.h"
#include "widgets/buttons/module_btn.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

// Logs in, opens the e-map with its web view and answers "Yes" to "Exit";
// 0 once the program has ended as main() ends it, else the step that failed.
int runExitChild(const QString& strDataDir)
{
    LoginDlg* pDlg = nullptr;
    if (!app_test::StartProgramTest(strDataDir, pDlg))
        return 2;
    CustomWebView::SetDefaultPagePath(QStringLiteral(WC_BIN_DIR "/html/gis/GISMap.htm"));
    if (!app_test::LoginThroughDialog(pDlg, QStringLiteral("admin"), QStringLiteral("123456")))
        return 3;
    Frame* pFrame = pDlg->GetFrame();
    auto* pMap = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    if (!pMap || !QTest::qWaitFor([pMap] { return pMap->IsGisShown() && pMap->WebView(); }, 30000))
        return 4;
    // the map's page loaded in the web view
    bool bLoaded = false;
    QObject::connect(pMap->WebView(), &QWebEngineView::loadFinished, [&bLoaded](bool) { bLoaded = true; });
    pMap->WebView()->page()->runJavaScript(QStringLiteral("document.readyState"), [&bLoaded](const QVariant& v) {
        bLoaded = bLoaded || v.toString() == QLatin1String("complete");
    });
    if (!QTest::qWaitFor([&bLoaded] { return bLoaded; }, 60000))
        return 5;
    Frame::SetQuestionHandler([](const QString&) { return 1; });
    QTimer::singleShot(0, pFrame, &Frame::OnExit);
    QApplication::exec();
    ShutDownProgram();
    return 0;
}

} // namespace

class tst_ExitE2e : public QObject
{
    Q_OBJECT

private slots:
    void exitWithWebMapEndsCleanly()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        QProcess oProc;
        oProc.setProcessChannelMode(QProcess::ForwardedChannels);
        oProc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-child"), oDir.path()});
        QVERIFY(oProc.waitForFinished(240000));
        QCOMPARE(oProc.exitStatus(), QProcess::NormalExit);
        QCOMPARE(oProc.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    // as the program sets them before its application object
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--exit-child") == 0)
        return runExitChild(QString::fromLocal8Bit(argv[2]));
    tst_ExitE2e oTest;
    return QTest::qExec(&oTest, argc, argv);
}

#include "tst_exit_e2e.moc"
