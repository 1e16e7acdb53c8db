// "Exit" from the main window ends the process with code 0 the way the
// program's main() ends it: with the geographic map's web view open (the web
// engine going down with the application object), and while the face,
// vehicle and mixed-traffic pages play live video (every player and feed
// stopped). Each exit runs in a process of its own, this executable again
// with "<child option> <data folder>"; a hang is a child that never ends.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "app_test_env.h"
#include "dialog_login.h"
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "face/face_form.h"
#include "face/live/face_livechnpanel.h"
#include "face/live/face_liveform.h"
#include "mixed/live/mixdetection_liveform.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "mixed/mixdetection_form.h"
#include "svc/device/device_testseam.h"
#include "vehicle/live/vehicle_livechnpanel.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/vehicle_form.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"
#include "home_tile.h"
#include "widgets/buttons/module_btn.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {

// Logs in, opens the e-map with its web view and answers "Yes" to "Exit";
// 0 once the program has ended as main() ends it, else the step that failed.
int runMapExitChild(const QString& strDataDir)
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

// Plays the two channels in the first two panes of a four-way live form.
template <class Form>
bool PlayTwo(Form* pLive, CHN_ID lFirst, CHN_ID lSecond)
{
    if (!pLive || !QTest::qWaitFor([pLive] { return pLive->isVisible(); }, 10000))
        return false;
    if (auto* pFour = pLive->template findChild<QPushButton*>(QStringLiteral("Screen4_1")))
        pFour->click();
    pLive->Video()->SetSelPane(0);
    emit pLive->ChnPanel()->play_stream(lFirst, 0);
    pLive->Video()->SetSelPane(1);
    emit pLive->ChnPanel()->play_stream(lSecond, 0);
    return QTest::qWaitFor(
        [pLive, lFirst] { return pLive->Video()->GetPane(0)->GetPlayStatus().lChnId == lFirst; }, 10000);
}

// Logs in, plays two cameras on each recognition page's live tab and answers
// "Yes" to "Exit"; 0 once the program has ended as main() ends it, else the
// step that failed.
int runVideoExitChild(const QString& strDataDir)
{
    LoginDlg* pDlg = nullptr;
    if (!app_test::StartProgramTest(strDataDir, pDlg))
        return 2;
    if (!app_test::LoginThroughDialog(pDlg, QStringLiteral("admin"), QStringLiteral("123456")))
        return 3;
    Frame* pFrame = pDlg->GetFrame();

    auto* pFace = app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE);
    if (!pFace)
        return 4;
    pFace->TabWidget()->setCurrentWidget(pFace->LiveForm());
    if (!PlayTwo(pFace->LiveForm(), MakeChnId(1, 101), MakeChnId(1, 201)))
        return 5;

    auto* pVehicle = app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE);
    if (!pVehicle)
        return 6;
    pVehicle->TabWidget()->setCurrentWidget(pVehicle->LivePage());
    if (!PlayTwo(pVehicle->LivePage(), MakeChnId(1, 103), MakeChnId(2, 103)))
        return 7;

    // The demo's 朝阳前门 camera starts offline.
    if (svc_test::SetDeviceStatus(203, 1) != 0)
        return 8;
    auto* pMixed = app_test::OpenFromHome<MixDetectionForm>(pFrame, PAGE_BTN_MIX_DETECTION, TAB_PAGE_MIX_DETECTION);
    if (!pMixed)
        return 9;
    if (!PlayTwo(pMixed->LiveForm(), MakeChnId(1, 203), MakeChnId(1, 204)))
        return 10;

    // Results and pictures flowing on every page.
    QTest::qWait(1500); // results and pictures flow a while before the exit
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
    void exitWithWebMapEndsCleanly() { ExitsCleanly(QStringLiteral("--exit-child")); }
    void exitWhileRecognitionPagesPlayEndsCleanly() { ExitsCleanly(QStringLiteral("--exit-child-video")); }

private:
    // Runs this executable as the child of the option; it ends with code 0.
    void ExitsCleanly(const QString& strOption)
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        QProcess oProc;
        oProc.setProcessChannelMode(QProcess::ForwardedChannels);
        oProc.start(QCoreApplication::applicationFilePath(), {strOption, oDir.path()});
        // A child still running after this long hangs: it is ended, the case fails.
        if (!oProc.waitForFinished(240000)) {
            oProc.kill();
            oProc.waitForFinished(5000);
            QFAIL("the program did not end after \"Exit\"");
        }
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
        return runMapExitChild(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--exit-child-video") == 0)
        return runVideoExitChild(QString::fromLocal8Bit(argv[2]));
    tst_ExitE2e oTest;
    return QTest::qExec(&oTest, argc, argv);
}

#include "tst_exit_e2e.moc"
