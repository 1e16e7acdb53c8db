// Under a real X server: the PTZ panel beside a pane that plays the demo PTZ
// camera moves it (the picture pans and zooms), stores and recalls a preset
// and runs a patrol whose state it shows; with WC_SHOT_DIR the panel, the
// route editor and the snapshot gallery are saved as pictures.

#include "ptz_fixture.h"
#include "tests/shot_util.h"

#include "ptz/live_patrolroute.h"
#include "ptz/manual_snap.h"
#include "ptz/patrolcombobox_inptz.h"
#include "ptz/presetcombobox_inptz.h"
#include "ptz/ptz_module.h"
#include "ptz/tablerowdata.h"
#include "ptz/presetcmb_intabwgt.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptz_form.h"
#include "video/video_play.h"
#include "widgets/inputs/customedit.h"

#include "svc/servicemanager.h"
#include "svc/video/video_testseam.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

using namespace ptz_fixture;

class tst_PtzShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelMovesCamera();
    void routeEditorAndGallery();

private:
    QImage Frame() const { return svc_test::LastFrame(m_pPane->GetHwnd()); }
    void Advance(qint64 ms);

    QTemporaryDir m_dir;
    QWidget* m_pWindow = nullptr;
    VideoPlay* m_pPane = nullptr;
    VideoPtz* m_pPtz = nullptr;
    qint64 m_nowMs = 10000000;
};

void tst_PtzShots::initTestCase()
{
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    svc_test::SetPtzClock([this]() { return m_nowMs; });
    PtzModule::Install();
    m_pWindow = new QWidget;
    m_pWindow->setWindowTitle(QStringLiteral("PTZ"));
    m_pWindow->setStyleSheet(QStringLiteral("background: #1b1e24;"));
    auto* lay = new QHBoxLayout(m_pWindow);
    m_pPane = new VideoPlay(true, 0, 1, m_pWindow, 4);
    m_pPane->setMinimumSize(560, 340);
    lay->addWidget(m_pPane, 1);
    m_pPtz = new VideoPtz(nullptr);
    m_pPtz->setParent(m_pWindow);
    lay->addWidget(m_pPtz, 0, Qt::AlignTop);
    m_pWindow->resize(1010, 380);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pPane->StopAndPlayLive(kPtz, 0);
    QTRY_VERIFY(m_pPane->GetPlayStatus().bPlaying);
    QVERIFY(m_pPtz->SetChannel(QStringLiteral("Window1"), kPtz, 0, m_pPane->GetHwnd()));
    m_pPtz->SetShow(true);
}

void tst_PtzShots::cleanupTestCase()
{
    delete m_pWindow;
    svc_test::ResetPtz();
    demo_service::Drop();
}

void tst_PtzShots::Advance(qint64 ms)
{
    m_nowMs += ms;
    QTest::qWait(150); // the page's timers take in the moved clock
}

void tst_PtzShots::panelMovesCamera()
{
    const QImage before = Frame();
    QVERIFY(!before.isNull());
    // Pan right for 3 s and zoom in for 2 s.
    QTest::mousePress(m_pPtz->ui->btnE, Qt::LeftButton);
    Advance(3000);
    QTest::mouseRelease(m_pPtz->ui->btnE, Qt::LeftButton);
    QTest::mousePress(m_pPtz->ui->btnZoomPlus, Qt::LeftButton);
    Advance(2000);
    QTest::mouseRelease(m_pPtz->ui->btnZoomPlus, Qt::LeftButton);
    double pan = 0, tilt = 0, zoom = 0;
    svc_test::PtzPosition(kPtz, pan, tilt, zoom);
    QVERIFY(pan > 50);
    QVERIFY(zoom > 2);
    QTRY_VERIFY(Frame() != before);

    // Stored as preset 5, moved away, recalled.
    CResourceBean preset;
    preset.lId = 5;
    preset.strName = "Door";
    QCOMPARE(CServiceManager::GetInstance()->PtzSetPreset(kPtz, preset), 0);
    QTest::mousePress(m_pPtz->ui->btnW, Qt::LeftButton);
    Advance(6000);
    QTest::mouseRelease(m_pPtz->ui->btnW, Qt::LeftButton);
    m_pPtz->OnGetPresetList();
    m_pPtz->ui->cbxPreset->setCurrentIndex(m_pPtz->ui->cbxPreset->findData(5));
    QTest::mouseClick(m_pPtz->ui->btnGotoPreset, Qt::LeftButton);
    double back = 0;
    svc_test::PtzPosition(kPtz, back, tilt, zoom);
    QVERIFY(qAbs(back - pan) < 0.01);

    // A patrol between preset 5 and preset 1 runs and shows its state.
    CCruiseBean c = MakeRoute(3, "Lobby tour", {5, 1});
    QCOMPARE(CServiceManager::GetInstance()->PtzAddCruise(kPtz, c), 0);
    QTest::mouseClick(m_pPtz->ui->btnShowPtz, Qt::LeftButton);
    QTest::mouseClick(m_pPtz->ui->btnPatrol, Qt::LeftButton);
    m_pPtz->ui->cbxPatrol->setCurrentIndex(0);
    QTest::mouseClick(m_pPtz->ui->btnStartPatrol, Qt::LeftButton);
    QVERIFY(!m_pPtz->ui->stopBtn->isHidden());
    Advance(300);
    WC_SHOT_DIR_OR_SKIP(strDir);
    QTest::qWait(400); // the picture reaches the screen; no signal says so
    QVERIFY(shot_test::SaveShotIfAsked(shot_test::ScreenOf(m_pWindow), QStringLiteral("ptz_panel.png")));
}

void tst_PtzShots::routeEditorAndGallery()
{
    WC_SHOT_DIR_OR_SKIP(strDir);
    auto* dlg = new LivePatrolRoute;
    dlg->SetRouteText(QStringLiteral("3[Lobby tour]"), 3);
    dlg->SetEditMode(1);
    dlg->SetChannel(kPtz);
    dlg->LoadRoute();
    dlg->show();
    dlg->PlayPreviewVideo();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QTRY_VERIFY(dlg->m_pPreviewPane->GetPlayStatus().bPlaying);
    QTest::qWait(500); // the picture reaches the screen; no signal says so
    QVERIFY(shot_test::SaveShotIfAsked(shot_test::ScreenOf(dlg), QStringLiteral("ptz_route_editor.png")));
    delete dlg;

    ManualSnap gallery(1);
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    QTemporaryDir snaps;
    for (int i = 0; i < 4; ++i) {
        QString path = snaps.filePath(QStringLiteral("Window1_%1.bmp").arg(i));
        QVERIFY(Frame().save(path));
        gallery.OnGetSnapItem(path);
    }
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    QVERIFY(shot_test::SaveShotIfAsked(shot_test::ScreenOf(&gallery), QStringLiteral("ptz_gallery.png")));
    gallery.reject();
}

QTEST_MAIN(tst_PtzShots)
#include "tst_ptz_shots.moc"
