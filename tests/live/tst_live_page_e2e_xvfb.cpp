// The live view page in the whole program, in a real X server (xvfb-run):
// after a login the home page opens live view; a camera double-clicked in
// the channel panel plays; the layout chooser switches to 16 panes and a
// group fills them; the PTZ panel moves a PTZ camera; the page goes to an
// auxiliary window and back; after a restart of the service and a new login
// the live view comes back from "<user>_screen.ini".
//
//   WC_SHOT_DIR=/work/shots/h36 xvfb-run -a tst_live_page_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "live/live_form.h"
#include "live/live_playctrl.h"
#include "live/live_videochn_panel.h"
#include "ptz/video_ptz.h"
#include "ptz/presetcombobox_inptz.h"
#include "ptz/video_ptz_form.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/module_btn.h"
#include "video/playctrl_layout.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/stays_still.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kPtz = MakeChnId(1, 201);

bool playing(CHN_ID lChnId)
{
    return LiveVideoBasePanel::PlayingRegistry().contains(lChnId);
}

int playingPanes(LiveVideoManager* pGrid)
{
    int n = 0;
    for (int i = 0; i < pGrid->GetPaneCount(); ++i) {
        if (pGrid->GetPane(i) && pGrid->GetPane(i)->GetPlayStatus().lChnId > 0)
            ++n;
    }
    return n;
}

} // namespace

class tst_LivePageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void homeOpensLiveView();
    void doubleClickedCameraPlays();
    void chooserSwitchesLayoutAndGroupFills16();
    void ptzPanelMovesCamera();
    void ptzPanelFollowsItsPaneThroughALayoutChange();
    void pageToAuxiliaryWindowAndBack();
    void liveViewComesBackAfterRestart();

private:
    Frame* Login();
    LiveForm* Page() const;
    void DoubleClick(TreeModel* pModel, TreeViewEx* pView, TreeItem* pItem);
};

void tst_LivePageE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_LivePageE2e::cleanupTestCase()
{
    svc_test::SetPtzClock(nullptr);
    EndProgram();
}

Frame* tst_LivePageE2e::Login()
{
    return app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")) ? m_pDlg->GetFrame()
                                                                                                   : nullptr;
}

LiveForm* tst_LivePageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<LiveForm*>(pFrame->GetPage(TAB_PAGE_LIVE1)) : nullptr;
}

void tst_LivePageE2e::DoubleClick(TreeModel* pModel, TreeViewEx* pView, TreeItem* pItem)
{
    const QModelIndex idx = pModel->IndexOf(pItem);
    pView->scrollTo(idx);
    QCoreApplication::processEvents();
    const QRect rc = pView->visualRect(idx);
    QVERIFY(rc.isValid());
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.left() + 40, rc.center().y()));
}

void tst_LivePageE2e::homeOpensLiveView()
{
    Frame* pFrame = Login();
    QVERIFY(pFrame);
    LiveForm* pPage = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pPage);
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_LIVE1));
    QCOMPARE(pPage->GetScreen(), qint64(0));
    // Pages 2 to 4 drive the auxiliary screens.
    for (int nPage = TAB_PAGE_LIVE2; nPage <= TAB_PAGE_LIVE4; ++nPage)
        QCOMPARE(qobject_cast<LiveForm*>(pFrame->GetPage(nPage))->GetScreen(), qint64(nPage));
    QVERIFY(pPage->GetChannelPanel()->isVisible());
    Shot(QStringLiteral("live_opened.png"));
}

void tst_LivePageE2e::doubleClickedCameraPlays()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoChnPanel* pPanel = pPage->GetChannelPanel();
    TreeModel* pModel = pPanel->GetModel();
    // The tree is built on a worker: the page's last build has to be in.
    QTRY_VERIFY(!pPanel->IsBuilding() && pModel->FindItem(QVariant(kA1), TREE_NODE_CAMERA));
    auto* pView = pPanel->findChild<TreeViewEx*>();
    pView->expandAll();
    pPage->GetVideoManager()->SetSelPane(0);
    DoubleClick(pModel, pView, pModel->FindItem(QVariant(kA1), TREE_NODE_CAMERA));
    QTRY_VERIFY_WITH_TIMEOUT(playing(kA1), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pPage->GetVideoManager()->GetPane(0)->GetPlayStatus().lChnId, kA1, 10000);
    // The channel tree marks it as playing.
    const QModelIndex idx = pModel->IndexOf(pModel->FindItem(QVariant(kA1), TREE_NODE_CAMERA));
    QVERIFY(pModel->data(idx, Qt::UserRole + 1).toBool());
    Shot(QStringLiteral("live_camera_playing.png"), 500);
}

void tst_LivePageE2e::chooserSwitchesLayoutAndGroupFills16()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LivePlayCtrl* pBar = pPage->GetPlayCtrl();
    pBar->btnLayout->click();
    PlayCtrlLayout* pPicker = pBar->GetLayoutPicker();
    QTRY_VERIFY(pPicker->isVisible());
    Shot(QStringLiteral("live_layout_chooser.png"));
    pPicker->GetLayoutButton(VLAYOUT_16)->click();
    QVERIFY(!pPicker->isVisible());
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    QCOMPARE(pGrid->GetLayout(), int(VLAYOUT_16));

    // The top organisation holds more than 16 shown cameras.
    LiveVideoChnPanel* pPanel = pPage->GetChannelPanel();
    TreeModel* pModel = pPanel->GetModel();
    TreeItem* pTop = pModel->GetRootItem()->Children().value(0);
    QVERIFY(pTop);
    QList<qint64> lstShown;
    pModel->GetShownIds(pModel->IndexOf(pTop), TREE_NODE_CAMERA, lstShown);
    QVERIFY2(lstShown.size() >= 16, qPrintable(QString::number(lstShown.size())));
    DoubleClick(pModel, pPanel->findChild<TreeViewEx*>(), pTop);
    QTRY_COMPARE_WITH_TIMEOUT(playingPanes(pGrid), 16, 15000);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(pGrid->GetPane(i)->GetPlayStatus().lChnId, lstShown.at(i));
    Shot(QStringLiteral("live_group_16.png"), 800);

    // Back to four panes through the chooser.
    pBar->btnLayout->click();
    QTRY_VERIFY(pPicker->isVisible());
    pPicker->GetLayoutButton(3)->click();
    QCOMPARE(pGrid->GetLayout(), 3);
}

void tst_LivePageE2e::ptzPanelMovesCamera()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    qint64 nClock = 1000000;
    svc_test::SetPtzClock([&nClock] { return nClock; });
    // The clock reads nClock: it goes with it, also when a check fails.
    struct ClockReset
    {
        ~ClockReset() { svc_test::SetPtzClock(nullptr); }
    } oClockReset;
    pGrid->SetSelPane(1);
    pGrid->OnPlayStream(kPtz, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(1)->GetPlayStatus().lChnId, kPtz, 10000);
    pGrid->OnShowPtz(1);
    auto* pPtz = dynamic_cast<VideoPtz*>(pGrid->GetPtzPanel());
    QVERIFY(pPtz);
    QTRY_COMPARE_WITH_TIMEOUT(pPtz->GetChannel(), kPtz, 10000);
    QTRY_VERIFY(pPtz->isVisible());
    double dPan0 = 0, dTilt0 = 0, dZoom0 = 0;
    QVERIFY(svc_test::PtzPosition(kPtz, dPan0, dTilt0, dZoom0));
    QTest::mousePress(pPtz->ui->btnE, Qt::LeftButton);
    nClock += 2000;
    QTest::qWait(50); // the button is held while the clock runs
    Shot(QStringLiteral("live_ptz_panel.png"));
    QTest::mouseRelease(pPtz->ui->btnE, Qt::LeftButton);
    double dPan = 0, dTilt = 0, dZoom = 0;
    QVERIFY(svc_test::PtzPosition(kPtz, dPan, dTilt, dZoom));
    QVERIFY2(dPan != dPan0, qPrintable(QStringLiteral("%1 -> %2").arg(dPan0).arg(dPan)));
    pGrid->OnShowPtz(1);
}

// One pane playing the PTZ camera, its panel open on a chosen preset; the
// operator picks four panes: the panel moves into its pane or beside the
// grid, over no other pane, whole in sight, and keeps its presets and
// choice; opened from the bottom right pane, the same.
void tst_LivePageE2e::ptzPanelFollowsItsPaneThroughALayoutChange()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    LivePlayCtrl* pBar = pPage->GetPlayCtrl();
    PlayCtrlLayout* pPicker = pBar->GetLayoutPicker();
    pBar->btnLayout->click();
    QTRY_VERIFY(pPicker->isVisible());
    pPicker->GetLayoutButton(VLAYOUT_1)->click();
    QCOMPARE(pGrid->GetLayout(), int(VLAYOUT_1));
    pGrid->SetSelPane(0);
    pGrid->OnPlayStream(kPtz, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, kPtz, 10000);
    pGrid->OnShowPtz(0);
    auto* pPtz = dynamic_cast<VideoPtz*>(pGrid->GetPtzPanel());
    QVERIFY(pPtz);
    QTRY_VERIFY(pPtz->isVisible());
    QTRY_COMPARE(pPtz->GetChannel(), kPtz);
    // The operator opens the preset list (it is read as it opens) and picks one.
    QComboBox* pPresets = pPtz->ui->cbxPreset;
    pPresets->showPopup();
    QTRY_VERIFY(pPresets->count() >= 3);
    pPresets->hidePopup();
    const int nPresets = pPresets->count();
    pPresets->setCurrentIndex(nPresets - 1);
    const QString strChosen = pPresets->currentText();
    QVERIFY(!strChosen.isEmpty());

    pBar->btnLayout->click();
    QTRY_VERIFY(pPicker->isVisible());
    pPicker->GetLayoutButton(VLAYOUT_4)->click();
    QCOMPARE(pGrid->GetLayout(), int(VLAYOUT_4));
    // The panel stands inside its pane, or past the grid's edge where the
    // pane is narrower than the panel, whole in sight; of the other panes it
    // covers at most the strip its excess width forces, and never the top
    // where a pane shows its name.
    auto atItsPane = [&](int nPane, QString* pWhy) {
        auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        const QRect rcPanel = global(pPtz);
        const QRect rcPane = global(pGrid->GetPane(nPane));
        *pWhy = QStringLiteral("panel %1,%2 %3x%4, pane %5 at %6,%7 %8x%9")
                    .arg(rcPanel.x()).arg(rcPanel.y()).arg(rcPanel.width()).arg(rcPanel.height())
                    .arg(nPane + 1).arg(rcPane.x()).arg(rcPane.y()).arg(rcPane.width()).arg(rcPane.height());
        if (!pPtz->isVisible() || pPtz->visibleRegion().boundingRect() != pPtz->rect())
            return false;
        const qint64 lForced = qint64(qMax(0, rcPanel.width() - rcPane.width())) * rcPanel.height();
        qint64 lCovered = 0;
        for (int i = 0; i < 4; ++i) {
            const QRect rcOther = global(pGrid->GetPane(i));
            const QRect rcCut = rcOther.intersected(rcPanel);
            if (i == nPane || rcCut.isEmpty())
                continue;
            lCovered += qint64(rcCut.width()) * rcCut.height();
            if (rcCut.top() < rcOther.center().y())
                *pWhy += QStringLiteral(": over the top of pane %1").arg(i + 1);
        }
        if (lCovered > lForced)
            *pWhy += QStringLiteral(": covers %1 px of other panes").arg(lCovered);
        return lCovered <= lForced && !pWhy->contains(QLatin1String("over the top"));
    };
    QString strWhy;
    QTRY_VERIFY2_WITH_TIMEOUT(atItsPane(0, &strWhy), qPrintable(strWhy), 5000);
    test_wait::StaysStill(500);
    QVERIFY2(atItsPane(0, &strWhy), qPrintable(strWhy));
    QCOMPARE(pPtz->GetChannel(), kPtz);
    QCOMPARE(pPresets->count(), nPresets);
    QCOMPARE(pPresets->currentText(), strChosen);
    Shot(QStringLiteral("live_ptz_after_layout.png"));
    pGrid->OnShowPtz(0);
    QTRY_VERIFY(pPtz->isHidden());
    // Opened from the bottom right pane, it stays there too.
    pGrid->SetSelPane(3);
    pGrid->OnPlayStream(kPtz, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(3)->GetPlayStatus().lChnId, kPtz, 10000);
    pGrid->OnShowPtz(3);
    QTRY_VERIFY2_WITH_TIMEOUT(atItsPane(3, &strWhy), qPrintable(strWhy), 5000);
    pGrid->OnShowPtz(3);
}

void tst_LivePageE2e::pageToAuxiliaryWindowAndBack()
{
    Frame* pFrame = m_pDlg->GetFrame();
    LiveForm* pPage = Page();
    QVERIFY(pFrame && pPage);
    pFrame->OnDragTabOut(TAB_PAGE_LIVE1);
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    AuxiliaryMonitorForm* pAux = pFrame->GetAuxWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    QVERIFY(!pFrame->GetTabWidget()->GetOpenPages().contains(TAB_PAGE_LIVE1));
    QTRY_VERIFY(pPage->isVisible());
    QCOMPARE(pPage->window(), static_cast<QWidget*>(pAux));
    // Still playing in its new window.
    QVERIFY(playing(kPtz));
    pAux->close_slot();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetAuxWindows().isEmpty(), 5000);
    QVERIFY(pFrame->GetTabWidget()->GetOpenPages().contains(TAB_PAGE_LIVE1));
    QCOMPARE(pPage->window(), static_cast<QWidget*>(pFrame));
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_LIVE1);
    QTRY_VERIFY(pPage->isVisible());
}

void tst_LivePageE2e::liveViewComesBackAfterRestart()
{
    LiveForm* pPage = Page();
    QVERIFY(pPage);
    LiveVideoManager* pGrid = pPage->GetVideoManager();
    pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(8));
    pGrid->SetSelPane(0);
    pGrid->OnPlayStream(kA1, 1);
    pGrid->SetSelPane(2);
    pGrid->OnPlayStream(kPtz, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(2)->GetPlayStatus().lChnId, kPtz, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, kA1, 10000);
    const QString strFile = Frame::ScreenFilePath();

    // Logging out writes the file; the service then restarts.
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(QFile::exists(strFile));
    QTRY_VERIFY_WITH_TIMEOUT(!playing(kA1), 10000);
    CServiceManager::GetInstance()->CleanupService();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);

    QVERIFY(Login());
    pPage = Page();
    QVERIFY(pPage);
    pGrid = pPage->GetVideoManager();
    QCOMPARE(pGrid->GetLayout(), 8);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(0)->GetPlayStatus().lChnId, kA1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(2)->GetPlayStatus().lChnId, kPtz, 10000);
    QVERIFY(pGrid->GetPane(1)->GetPlayStatus().lChnId <= 0);
    m_pDlg->GetFrame()->GetTabWidget()->SelectPage(TAB_PAGE_LIVE1);
    Shot(QStringLiteral("live_restored_after_restart.png"), 800);
}

QTEST_MAIN(tst_LivePageE2e)
#include "tst_live_page_e2e_xvfb.moc"
