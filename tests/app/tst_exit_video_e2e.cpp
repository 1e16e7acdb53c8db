// "Exit" from the main window while the face, vehicle and mixed-traffic pages
// play live video and receive their results: the process ends with code 0 the
// way the program's main() ends it, every player and feed stopped. The exit
// runs in a process of its own, this executable again with
// "--exit-child <data folder>"; a hang is seen as a child that never ends.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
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
#include "widgets/buttons/module_btn.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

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
int runExitChild(const QString& strDataDir)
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
    QTest::qWait(1500);
    Frame::SetQuestionHandler([](const QString&) { return 1; });
    QElapsedTimer oTimer;
    QTimer::singleShot(0, pFrame, [pFrame, &oTimer] {
        oTimer.start();
        pFrame->OnExit();
    });
    QApplication::exec();
    ShutDownProgram();
    std::fprintf(stderr, "exit took %lld ms\n", static_cast<long long>(oTimer.elapsed()));
    return 0;
}

} // namespace

class tst_ExitVideoE2e : public QObject
{
    Q_OBJECT

private slots:
    void exitWhileRecognitionPagesPlayEndsCleanly()
    {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        QProcess oProc;
        oProc.setProcessChannelMode(QProcess::ForwardedChannels);
        oProc.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-child"), oDir.path()});
        // A child still running after this long hangs: it is ended, the case fails.
        if (!oProc.waitForFinished(app_test::kMainWindowWaitMs * 3)) {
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
        return runExitChild(QString::fromLocal8Bit(argv[2]));
    tst_ExitVideoE2e oTest;
    return QTest::qExec(&oTest, argc, argv);
}

#include "tst_exit_video_e2e.moc"
