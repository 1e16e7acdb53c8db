// Views in the whole program, in a real X server (xvfb-run): after a login
// the home page's "View" tile opens the view management page (page 9); its
// Add opens the view editor, whose layout picker opens the custom layout
// editor, where a 5-window layout is drawn (a 2 x 3 grid with two cells
// combined); the editor fills the five windows and saves the view. The page
// lists it; the live page's views panel lists it and plays it; a view
// sequence plan started from the live page's plan panel cycles two views.
//
//   WC_SHOT_DIR=/work/shots/h37 xvfb-run -a tst_views_page_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "video/layout_manager.h"
#include "live/live_form.h"
#include "live/view/view_customlaywidget.h"
#include "live/view/view_customlayoutdlg.h"
#include "live/view/view_layout.h"
#include "video/views/view_panel.h"
#include "live/view/viewconfig_dlg.h"
#include "live/view/viewconfig_form.h"
#include "live/view/viewconfig_pane.h"
#include "live/view/viewplan_panel.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/sequence/sequence_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "video/playctrl_layout.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// Runs the whole program once and walks through it in four test slots, which Qt Test calls in the
// order they are declared. The slots build on each other: the first opens the view page, the
// second saves a view there and keeps its id in m_lViewId, the third plays that view on the live
// page, and the last cycles it in a plan. The service reads its time from g_now, so a plan's
// interval passes by adding to it instead of waiting. Modal dialogs are worked by ModalAnswer
// callbacks that run within the click that opens them.
const QList<CHN_ID> kFive = {MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(3, 101), MakeChnId(1, 102),
                              MakeChnId(2, 102)};
const qint64 kLobbyOverview = 11;

// Atomic, because the clock callback may be called from a thread other than the one in which the
// tests change the time.
std::atomic<N_TIME_T> g_now{1800000000};

// Searches the top-level rows by the exact text of column 0. With no match the index is invalid,
// which lets a caller poll until a row appears.
QModelIndex rowOf(TreeModel* pModel, const QString& strText)
{
    for (int r = 0; r < pModel->rowCount(); ++r) {
        if (pModel->index(r, 0).data().toString() == strText)
            return pModel->index(r, 0);
    }
    return QModelIndex();
}

// Drags over the grid from one cell's centre to another's.
void dragCells(ViewCustomLayWidget* pGrid, int r0, int c0, int r1, int c1)
{
    const QPoint a = pGrid->CellRect(r0, c0).center();
    const QPoint b = pGrid->CellRect(r1, c1).center();
    QTest::mousePress(pGrid, Qt::LeftButton, Qt::NoModifier, a);
    // Built by hand so that the event reports the left button as held during the move, which a
    // widget needs to tell a drag from plain hovering.
    QMouseEvent move(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pGrid, &move);
    QTest::mouseRelease(pGrid, Qt::LeftButton, Qt::NoModifier, b);
}

} // namespace

class tst_ViewsPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void homeTileOpensViewPage();
    void viewWithCustomLayoutCreated();
    void livePageListsAndPlaysTheView();
    void viewPlanCyclesTwoViews();

private:
    Frame* FrameOf() const { return m_pDlg->GetFrame(); }
    // Gives null when the page is not a LiveForm, so callers check the result before using it.
    LiveForm* Live() const { return qobject_cast<LiveForm*>(FrameOf()->GetPage(TAB_PAGE_LIVE1)); }

    // Stays -1 until the second slot has found its saved view in the page's list.
    qint64 m_lViewId = -1;
};

void tst_ViewsPageE2e::initTestCase()
{
    // A skip in initTestCase keeps the test slots from running at all.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    g_now = 1800000000;
    // Set before the program starts, so that the service sees the test's time from its first
    // reading on.
    svc_test::SetClock([] { return g_now.load(); });
    QVERIFY(StartProgram());
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    QVERIFY(FrameOf());
}

void tst_ViewsPageE2e::cleanupTestCase()
{
    // The program ends before the clock is taken away, so it has the same clock for as long as it
    // runs.
    EndProgram();
    svc_test::SetClock(nullptr);
}

void tst_ViewsPageE2e::homeTileOpensViewPage()
{
    Frame* pFrame = FrameOf();
    auto* pPage = app_test::OpenFromHome<ViewConfigForm>(pFrame, PAGE_BTN_VIEW, TAB_PAGE_VIEW_CONFIG);
    QVERIFY(pPage);
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_VIEW_CONFIG));
    // The count to start from: the next slot waits for it to become 4.
    QCOMPARE(pPage->Views().size(), 3);
    Shot(pFrame, QStringLiteral("views_page.png"));
}

void tst_ViewsPageE2e::viewWithCustomLayoutCreated()
{
    Frame* pFrame = FrameOf();
    auto* pPage = qobject_cast<ViewConfigForm*>(pFrame->GetPage(TAB_PAGE_VIEW_CONFIG));
    QVERIFY(pPage);
    bool bLayoutDone = false;
    bool bEditorDone = false;
    int nLayout = -1;
    // A failed check inside the callback returns only from the callback, not from the test slot.
    // The flags are therefore set on the last line of each callback and checked outside, so an
    // early return shows up there as well.
    ModalAnswer oEditor("ViewConfigDlg", [&](QDialog* pDialog) {
        auto* pDlg = static_cast<ViewConfigDlg*>(pDialog);
        // The layout picker's "Edit" runs the custom layout editor.
        ModalAnswer oLayouts("ViewCustomLayoutdlg", [&](QDialog* pLayoutDialog) {
            auto* pLay = static_cast<ViewCustomLayoutdlg*>(pLayoutDialog);
            pLay->AddButton()->click();
            pLay->RowSpin()->setValue(2);
            // The drag selects the two cells of the first column. Joining them turns the 2 x 3 = 6
            // cells into 5 windows.
            dragCells(pLay->Grid(), 0, 0, 1, 0);
            pLay->JoinButton()->click();
            QCOMPARE(pLay->Grid()->GetCustomLayout().nWndNum, 5);
            QCOMPARE(pLay->List()->currentItem()->text().trimmed(), QStringLiteral("5"));
            // Kept so that the editor's layout and the saved view can both be compared with the id
            // given to the new layout.
            nLayout = pLay->m_nCurLayout;
            Shot(pLay, QStringLiteral("views_layout_editor.png"));
            pLay->OkButton()->click();
            bLayoutDone = true;
        });
        ViewLayout* pBar = pDlg->LayoutBar();
        pBar->LayoutButton()->click();
        PlayCtrlLayout* pPicker = pBar->GetLayoutPicker();
        QTRY_VERIFY(pPicker->isVisible());
        QTRY_VERIFY(pPicker->GetEditButton());
        Shot(pPicker, QStringLiteral("views_layout_picker.png"));
        pPicker->GetEditButton()->click();
        // The layout editor is modal, so the click above returns only after the inner callback has
        // closed it.
        QVERIFY(bLayoutDone);
        QCOMPARE(pDlg->Layouts()->GetLayout(), nLayout);
        QCOMPARE(pDlg->Layouts()->GetWndNum(), 5);
        // OnDragAdd takes a non-const list, so it gets a copy of the constant.
        QList<CHN_ID> lst = kFive;
        pDlg->OnDragAdd(lst, 10, 0);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pDlg->Pane(i)->GetRes().oChnRes.lChnId, kFive.at(i));
        pDlg->NameEdit()->setText(QStringLiteral("Five Cameras"));
        Shot(pDlg, QStringLiteral("views_editor.png"), 600);
        pDlg->OkButton()->click();
        bEditorDone = true;
    });
    pPage->findChild<QAbstractButton*>(QStringLiteral("btnAdd"))->click();
    QVERIFY(bEditorDone);
    // A new custom layout must get an id from 22 to 29; the initial -1 would mean that the
    // callback never got that far.
    QVERIFY(nLayout >= 22 && nLayout <= 29);
    // The page reloads its list after the service's notice, so the fourth view may appear a little
    // later than the save.
    QTRY_COMPARE(pPage->Views().size(), 4);
    for (const CViewBean& v : pPage->Views()) {
        if (v.strName == "Five Cameras") {
            m_lViewId = v.lViewId;
            QCOMPARE(v.nLayout, nLayout);
        }
    }
    // Fails when no listed view has the new name, and the later slots can't work without this id.
    QVERIFY(m_lViewId > 0);
    Shot(pFrame, QStringLiteral("views_page_with_new_view.png"));
}

void tst_ViewsPageE2e::livePageListsAndPlaysTheView()
{
    Frame* pFrame = FrameOf();
    LiveForm* pLive = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive);
    pLive->GetButton("btnView")->click();
    ViewPanel* pViews = pLive->GetViewPanel();
    QTRY_VERIFY(pViews->isVisible());
    QModelIndex idx = rowOf(pViews->Model(), QStringLiteral("Five Cameras"));
    QVERIFY(idx.isValid());
    pViews->OnPlayView(idx);
    LiveVideoManager* pGrid = pLive->GetVideoManager();
    QCOMPARE(pLive->GetCurViewId(), m_lViewId);
    QTRY_COMPARE(pGrid->GetLayoutManager()->GetWndNum(), 5);
    // Playback starts separately in each window, so each one gets up to ten seconds, more than the
    // default limit, to report its channel.
    for (int i = 0; i < 5; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(pGrid->GetPane(i)->GetPlayStatus().lChnId, kFive.at(i), 10000);
    Shot(pFrame, QStringLiteral("views_live_playing.png"), 800);
}

void tst_ViewsPageE2e::viewPlanCyclesTwoViews()
{
    // The page was opened by the slot before this one.
    LiveForm* pLive = Live();
    QVERIFY(pLive);
    CPatrolPlanInfo oPlan;
    oPlan.strPlanName = "Two Views";
    oPlan.nPlanMode = PLAN_MODE_INTERVAL;
    oPlan.intervalInfo.nInterval = 30;
    // The order matters: the plan shows the views in list order, so Lobby Overview comes first.
    oPlan.intervalInfo.lstResId = {kLobbyOverview, m_lViewId};
    // The add also writes the new plan's id into oPlan, which the checks below use.
    QCOMPARE(CServiceManager::GetInstance()->ViewPlanAddElement(oPlan), 0);
    pLive->GetButton("btnViewPlan")->click();
    ViewPlanPanel* pPlans = pLive->GetViewPlanPanel();
    QTRY_VERIFY(pPlans->isVisible());
    QTRY_VERIFY(rowOf(pPlans->Model(), QStringLiteral("Two Views")).isValid());
    QModelIndex idx = rowOf(pPlans->Model(), QStringLiteral("Two Views"));
    // Button 0 of a row starts its plan; button 1, used further down, stops it.
    pPlans->on_pushTreeItemButton(0, idx);
    QCOMPARE(pPlans->CurPlanId(), oPlan.lPlanId);
    // The first view at once, the second after the interval.
    QTRY_COMPARE(pLive->GetCurViewId(), kLobbyOverview);
    QTRY_VERIFY(pLive->GetTitleBar()->isVisible());
    QTRY_COMPARE(pLive->GetTitleLabel()->text(),
                 QStringLiteral("Current view sequence: Two Views    Current view: Lobby Overview"));
    QTRY_COMPARE(pLive->GetVideoManager()->GetLayoutManager()->GetWndNum(), 4);
    Shot(FrameOf(), QStringLiteral("views_plan_first.png"), 800);
    // The time goes from 1800000000 to 1800000030, exactly the plan's interval of 30, so the next
    // step is due. StepViewPlans then makes the service take it now.
    g_now = g_now + 30;
    QCOMPARE(svc_test::StepViewPlans(), 0);
    QTRY_COMPARE(pLive->GetCurViewId(), m_lViewId);
    QTRY_COMPARE(pLive->GetTitleLabel()->text(),
                 QStringLiteral("Current view sequence: Two Views    Current view: Five Cameras"));
    // The window count follows the view: 4 for Lobby Overview before, 5 for Five Cameras now.
    QTRY_COMPARE(pLive->GetVideoManager()->GetLayoutManager()->GetWndNum(), 5);
    Shot(FrameOf(), QStringLiteral("views_plan_second.png"), 800);
    // Stopped from the panel: the title goes.
    idx = rowOf(pPlans->Model(), QStringLiteral("Two Views"));
    pPlans->on_pushTreeItemButton(1, idx);
    QTRY_VERIFY(!pLive->GetTitleBar()->isVisible());
    // A result of 1 means that the plan is stopped; a running plan would give 0.
    QCOMPARE(CServiceManager::GetInstance()->ViewPlanGetRunningPlan(0, oPlan.lPlanId), 1);
}

QTEST_MAIN(tst_ViewsPageE2e)
#include "tst_views_page_e2e_xvfb.moc"
