// An offline camera on the three live pages of the running program (Live
// View, face and vehicle realtime monitoring), after a real login to the demo
// installation in a real X server (xvfb-run): a double-click on it in the
// channel tree opens nothing (the face page lists no offline camera: the
// demo's are no face cameras), its opened stream says "Camera offline." in
// the pane, and clicks on its pane or on an empty one, through the X server,
// raise no notice.
// With WC_SHOT_DIR set the panes are saved as offline_camera_*.png.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "face/face_form.h"
#include "face/live/face_livechnpanel.h"
#include "face/live/face_liveform.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "vehicle/live/vehicle_livechnpanel.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/vehicle_form.h"
#include "video/live_video_manager.h"
#include "video/live_videobase_panel.h"
#include "video/video_label.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"
#include "widgets/buttons/module_btn.h"

#include "app_test_env.h"
#include "dialog_login.h"
#include "tests/stays_still.h"
#include "tests/x11_input.h"

#include <QTabWidget>
#include <QtTest>

namespace {

const CHN_ID kGateIn = MakeChnId(1, 103); // "Parking Gate In", recorder offline

enum Page { kLive, kFace, kVehicle };

} // namespace

class tst_OfflineCameraE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void offlineCameraSaysOffline_data();
    void offlineCameraSaysOffline();

private:
    // The page's channel tree and pane grid, the page shown.
    bool Open(Page ePage, LiveVideoBasePanel*& pPanel, LiveVideoManager*& pGrid);
    // Clicks the pane through the X server; true when it is selected and
    // no notice came.
    bool ClickSaysNothing(LiveVideoManager* pGrid, int nPane);

    x11_input::Connection m_oX;
    QStringList m_lstNotices;
};

void tst_OfflineCameraE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(m_oX.IsOpen());
    QVERIFY(StartProgram());
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->resize(pFrame->screen()->availableGeometry().size());
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& oMsg) { m_lstNotices << oMsg.strMsg; });
}

void tst_OfflineCameraE2e::cleanupTestCase()
{
    EndProgram();
}

bool tst_OfflineCameraE2e::Open(Page ePage, LiveVideoBasePanel*& pPanel, LiveVideoManager*& pGrid)
{
    Frame* pFrame = m_pDlg->GetFrame();
    switch (ePage) {
    case kLive: {
        auto* pPage = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
        if (!pPage)
            return false;
        pPanel = pPage->GetChannelPanel();
        pGrid = pPage->GetVideoManager();
        break;
    }
    case kFace: {
        auto* pPage = app_test::OpenFromHome<FaceForm>(pFrame, PAGE_BTN_FACE, TAB_PAGE_FACE);
        if (!pPage)
            return false;
        pPage->TabWidget()->setCurrentWidget(pPage->LiveForm());
        pPanel = pPage->LiveForm()->ChnPanel();
        pGrid = pPage->LiveForm()->Video();
        break;
    }
    case kVehicle: {
        auto* pPage = app_test::OpenFromHome<VehicleForm>(pFrame, PAGE_BTN_VEHICLE, TAB_PAGE_VEHICLE);
        if (!pPage)
            return false;
        pPage->TabWidget()->setCurrentWidget(pPage->LivePage());
        pPanel = pPage->LivePage()->ChnPanel();
        pGrid = pPage->LivePage()->Video();
        break;
    }
    }
    pGrid->SetPaneLayout(VLAYOUT_4);
    pFrame->raise();
    pFrame->activateWindow();
    return QTest::qWaitFor([&] { return pGrid->isVisible() && pGrid->GetPaneCount() == 4; }, 10000);
}

bool tst_OfflineCameraE2e::ClickSaysNothing(LiveVideoManager* pGrid, int nPane)
{
    m_lstNotices.clear();
    VideoPlay* pPane = pGrid->GetPane(nPane);
    m_oX.Click(pPane->mapToGlobal(pPane->rect().center()));
    if (!QTest::qWaitFor([&] { return pGrid->GetSelPaneIndex() == nPane; }, 5000))
        return false;
    // The pane's mouse handling answers a release 200 ms later.
    const bool bQuiet = test_wait::StaysStill([&] { return m_lstNotices.isEmpty(); }, 600);
    if (!bQuiet)
        qWarning("pane %d: %s", nPane, qPrintable(m_lstNotices.join('|')));
    return bQuiet;
}

void tst_OfflineCameraE2e::offlineCameraSaysOffline_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("listed"); // the page's tree lists the camera
    QTest::newRow("live view") << int(kLive) << true;
    QTest::newRow("face live") << int(kFace) << false;
    QTest::newRow("vehicle live") << int(kVehicle) << true;
}

void tst_OfflineCameraE2e::offlineCameraSaysOffline()
{
    QFETCH(int, page);
    QFETCH(bool, listed);
    const CHN_ID camera = kGateIn;
    LiveVideoBasePanel* pPanel = nullptr;
    LiveVideoManager* pGrid = nullptr;
    QVERIFY(Open(static_cast<Page>(page), pPanel, pGrid));
    for (int i = 0; i < 4; ++i)
        pGrid->GetPane(i)->StopPlay();
    TreeModel* pModel = pPanel->GetModel();
    QTRY_VERIFY_WITH_TIMEOUT(!pPanel->IsBuilding() && pModel->rowCount() > 0, 10000);
    QCOMPARE(pModel->FindItem(QVariant(camera), TREE_NODE_CAMERA) != nullptr, listed);
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(camera, oChn), 0);

    pGrid->SetSelPane(0);
    if (listed) {
        // A double-click on it in the tree opens nothing and says nothing.
        auto* pView = pPanel->findChild<TreeViewEx*>();
        QVERIFY(pView);
        pView->expandAll();
        m_lstNotices.clear();
        const QModelIndex idx = pModel->IndexOf(pModel->FindItem(QVariant(camera), TREE_NODE_CAMERA));
        pView->scrollTo(idx);
        QCoreApplication::processEvents();
        const QRect rc = pView->visualRect(idx);
        QVERIFY(rc.isValid());
        m_oX.Press(pView->viewport()->mapToGlobal(QPoint(rc.left() + 40, rc.center().y())), 1, 2);
        QVERIFY(test_wait::StaysStill([&] { return m_lstNotices.isEmpty(); }, 600));
        QCOMPARE(pGrid->GetPane(0)->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE));
    }
    // A click on an empty pane says nothing.
    QVERIFY(ClickSaysNothing(pGrid, 1));
    QVERIFY(ClickSaysNothing(pGrid, 0));

    // Its stream, opened in pane 1, is refused as offline: the pane says so.
    pGrid->SetSelPane(1);
    emit pPanel->play_stream(camera, VIDEO_STREAM_ADAPT);
    const QString strOffline =
        QString::fromStdString(oChn.strName) + QStringLiteral(":")
        + TxtErrCode::GetInstance()->GetErrTextInSentence(SVC_ERR_CAMERA_OFFLINE);
    VideoPlay* pPane = pGrid->GetPane(1);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetMessageText(), strOffline, 10000);
    QTRY_VERIFY(pPane->GetMessageLabel()->isVisible());
    QCOMPARE(pPane->GetPlayStatus().lChnId, camera);
    Shot(pGrid->window(), QStringLiteral("offline_camera_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'), 300);
    QVERIFY(ClickSaysNothing(pGrid, 1));
    QVERIFY(ClickSaysNothing(pGrid, 2));
    QCOMPARE(pPane->GetMessageText(), strOffline);
    pPane->StopPlay();
}

QTEST_MAIN(tst_OfflineCameraE2e)
#include "tst_offline_camera_e2e.moc"
