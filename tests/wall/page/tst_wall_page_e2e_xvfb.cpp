// The wall operation page reached from the home page after a real login to
// the demo installation, in a real X server (xvfb-run): the 3 x 3 wall, a
// camera dragged from the channel panel onto a window, a wall added and
// edited with the wall editor, a wall deleted while one of its panes is
// selected; then the same as the demo operator within that user's rights.
// With WC_SHOT_DIR set it saves a picture of the main window at each step.
//
//   WC_SHOT_DIR=/work/shots/p7 xvfb-run -a tst_wall_page_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"
#include "trees/tree_node_type.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/config/wall_configdlg.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/config/wall_wnd.h"
#include "wall/page/sidebar.h"
#include "wall/page/sidebar_item.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_tk_ptz.h"
#include "wall/page/wall_videowall.h"
#include "widgets/buttons/module_btn.h"

#include "tests/wall/page/modal_answer.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/notices_capture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Ids of the two walls the admin sees at the start. A current wall with any other id is taken for
// the one added by adminAddsAndEditsWall().
const qint64 kMainWall = 1;
const qint64 kLargeWall = 2;    // 3 x 3


// Answers every program message box with OK.
class BoxesAnsweredOk : public QObject
{
public:
    // A modal box runs its own event loop inside the call that opens it, so the test cannot answer
    // it in sequence. The timer keeps firing in that loop and accepts the box from there. The
    // answers last as long as this object is in scope. No Q_OBJECT is needed, as the class has no
    // signals or slots of its own.
    BoxesAnsweredOk()
    {
        m_oTimer.setInterval(20);
        connect(&m_oTimer, &QTimer::timeout, this, [] {
            // The class name is checked because the active modal widget can also be an editor such
            // as WallConfigDlg, which must stay open for its ModalAnswer to fill in.
            auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (pBox && pBox->isVisible() && pBox->inherits("MyMessagBox"))
                pBox->accept();
        });
        m_oTimer.start();
    }

private:
    QTimer m_oTimer;
};

bool EntryVisible(WallOperateForm* pPage, SIDEBAR_BTN_E eBtn)
{
    // isHidden() tells whether the entry itself was hidden, so an entry inside a parent that is
    // not on screen still counts as visible. A missing entry counts as not visible.
    SidebarItem* pItem = pPage->GetSidebar()->Item(eBtn);
    return pItem && !pItem->isHidden();
}

} // namespace

// One program runs through all the tests, and they build on each other in the order of the slots
// here, not of the definitions below: a camera goes onto the large wall, that wall is deleted, a
// new wall takes an output it freed, then the operator logs in and the admin again. Moving a slot
// changes what the later ones find. The login dialog, the shots directory and the temporary
// directory come from ProgramTest.
class tst_WallPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminOpensWallPageFromHome();
    void adminPlaysDraggedCamera();
    void adminDeletesWallWithSelectedPane();
    void adminAddsAndEditsWall();
    void operatorWithinRights();
    void adminSplicesMainWall();

private:
    // Ends a session left by an earlier test before logging in. Null when the logout or the login
    // fails, so callers check it before use.
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    // The wall page, opened from the home page with its module button.
    WallOperateForm* OpenFromHome(Frame* pFrame);
    // Looks the page up in the present frame each time instead of keeping a pointer, since a new
    // login may bring another frame or page. Null without a frame or when the tab holds no
    // WallOperateForm.
    WallOperateForm* Page() const;
    // This and DragCameraOnto() return void because the QTest check macros leave a function with a
    // plain return.
    void SelectWall(WallOperateForm* pPage, qint64 lWallId);
    // Drags the camera from the channel panel onto the window's first
    // sub-window; the camera's id then plays there on the service.
    void DragCameraOnto(WallOperateForm* pPage, CHN_ID lCam, qint64 lWallId, int nWnd);
};

void tst_WallPageE2e::initTestCase()
{
    // A skip in initTestCase() skips all the test functions.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_WallPageE2e::cleanupTestCase()
{
    // The runner set by DragCameraOnto() must not outlive the program it serves.
    trees_test::SetDragRunner(nullptr);
    EndProgram();
}

Frame* tst_WallPageE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    // A visible main window means that somebody is still logged in. On the first login there is
    // none, and the dialog is used directly.
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    // The frame is asked for again after the login; the pointer from before the logout is not
    // reused.
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

WallOperateForm* tst_WallPageE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<WallOperateForm*>(pFrame->GetPage(TAB_PAGE_WALL_OPERATE)) : nullptr;
}

WallOperateForm* tst_WallPageE2e::OpenFromHome(Frame* pFrame)
{
    auto* pHome = qobject_cast<CustomForm*>(pFrame->GetPage(TAB_PAGE_HOME));
    if (!pHome)
        return nullptr;
    // The module button is on the home page, so that page has to be in front before the button is
    // used.
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    // Any answer but 1 ends here with null, before the button is touched, so a user without access
    // shows up as a failed check in the caller.
    if (Frame::CheckModuleAccess(PAGE_BTN_WALL) != 1)
        return nullptr;
    return app_test::OpenFromHome<WallOperateForm>(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
}

void tst_WallPageE2e::SelectWall(WallOperateForm* pPage, qint64 lWallId)
{
    WallAddWallBtn* pBtn = pPage->GetWallBtn(lWallId);
    QVERIFY(pBtn);
    // The wall is chosen by its name button when that is on screen. Otherwise the signal is sent
    // for it with the button's own wall info, so that the selection works with the name button out
    // of view too.
    auto* pText = pBtn->findChild<QPushButton*>(QStringLiteral("btnText"));
    if (pText && pText->isVisible())
        pText->click();
    else
        emit pBtn->sig_SelWall(pBtn->GetWallInfo());
    // The page may need some event loop turns to change walls; callers rely on the wall being
    // current when this returns.
    QTRY_COMPARE(pPage->GetCurWallId(), lWallId);
}

void tst_WallPageE2e::DragCameraOnto(WallOperateForm* pPage, CHN_ID lCam, qint64 lWallId, int nWnd)
{
    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    // The wall must have its canvas on the page: the result of FindVideoWall() is used directly.
    // Only the window and its panes are checked.
    WallScreen* pScreen = pArea->FindVideoWall(lWallId)->GetWallScene()->FindScreen(nWnd);
    QVERIFY(pScreen);
    QVERIFY(!pScreen->GetPaneList().isEmpty());
    // The pane can be destroyed while the events run, for instance when the window is rebuilt.
    // QPointer then turns null, and both the runner and the last check test it before use.
    QPointer<WallPane> pTarget = pScreen->GetPaneList().first();

    WallChannelPanel* pTree = pPage->findChild<WallChnPanel*>(QStringLiteral("oTKGroup"))->GetChannelPanel();
    auto* pView = pTree->findChild<TreeViewEx*>();
    QVERIFY(pView);
    TreeModel* pModel = pTree->GetModel();
    // The tree may still be loading its cameras, so the item is waited for before its index is
    // taken.
    QTRY_VERIFY(pModel->FindItem(QVariant(qint64(lCam)), TREE_NODE_CAMERA));
    const QModelIndex idx = pModel->IndexOf(pModel->FindItem(QVariant(qint64(lCam)), TREE_NODE_CAMERA));
    // A row in a collapsed branch has no rectangle, and one outside the viewport cannot be
    // pressed. Expanding, scrolling and letting the layout run gives visualRect() a real position.
    pView->expandAll();
    pView->scrollTo(idx);
    QCoreApplication::processEvents();
    const QRect rc = pView->visualRect(idx);
    QVERIFY(rc.isValid());

    // The drag ends over the pane: it gets the drag's own data as a drop.
    int nDrops = 0;
    // The runner takes the place of the drag loop, which would otherwise wait for a real pointer.
    // It sends the enter and the drop itself and returns the action the tree would get back from
    // the drag.
    trees_test::SetDragRunner([&nDrops, pTarget](QDrag* pDrag) {
        if (!pTarget)
            return Qt::IgnoreAction;
        const QPoint pt = pTarget->rect().center();
        QDragEnterEvent oEnter(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(pTarget, &oEnter);
        // Qt delivers a drop only to a widget that accepted the enter, and the runner keeps to
        // that. A refused enter leaves nDrops at 0, and the count check below fails.
        if (!oEnter.isAccepted())
            return Qt::IgnoreAction;
        // The mime data is the one the tree packed, so both ends of the drag are tested together.
        QDropEvent oDrop(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &oDrop);
        ++nDrops;
        return oDrop.isAccepted() ? oDrop.dropAction() : Qt::IgnoreAction;
    });
    const QPoint ptRow(rc.left() + 30, rc.center().y());
    QTest::mousePress(pView->viewport(), Qt::LeftButton, Qt::NoModifier, ptRow);
    // Built by hand so that the left button is held during the move, which a view needs to start a
    // drag; button() is NoButton, as for any move. The 30 pixels exceed Qt's default start
    // distance of 10: a press at x 50 is followed by a move to x 80.
    QMouseEvent oMove(QEvent::MouseMove, ptRow + QPoint(30, 0), pView->viewport()->mapToGlobal(ptRow + QPoint(30, 0)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oMove);
    // Ends the press in the view, so that it does not take later moves for part of this one.
    QTest::mouseRelease(pView->viewport(), Qt::LeftButton, Qt::NoModifier, ptRow + QPoint(30, 0));
    // The runner refers to the local nDrops, so it is removed before the function can return, also
    // ahead of the check below that may leave early.
    trees_test::SetDragRunner(nullptr);
    QCOMPARE(nDrops, 1);

    // It plays there, and the service agrees.
    auto fnBound = [lWallId, nWnd] {
        CVideoWallSceneWndBean oWnd;
        // A failed read gives 0, which is not the camera's id, so the wait below goes on polling
        // instead of ending.
        if (CServiceManager::GetInstance()->VideoWallGetSceneWnd(lWallId, nWnd, oWnd) != 0)
            return CHN_ID(0);
        return oWnd.m_mapSubWnd[0].lChnId;
    };
    // The service is waited for first and the pane second, each for up to 15 seconds, since the
    // canvas may follow the service later.
    QTRY_COMPARE_WITH_TIMEOUT(fnBound(), lCam, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(pTarget && pTarget->GetSubWndInfo().lChnId == lCam, 15000);
}

void tst_WallPageE2e::adminOpensWallPageFromHome()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    WallOperateForm* pPage = OpenFromHome(pFrame);
    QVERIFY(pPage);
    // The page exists before its tab need be in front, so the current tab is waited for.
    QTRY_COMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_WALL_OPERATE));
    // The demo's two walls (the operator wall stays off), the first current.
    QCOMPARE(pPage->GetWallBtnCount(), 2);
    QCOMPARE(pPage->GetCurWallId(), kMainWall);
    QVERIFY(pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isVisible());
    QVERIFY(EntryVisible(pPage, SIDEBAR_BTN_SCENE_PLAN));
    Shot(QStringLiteral("p7_1_page.png"));

    SelectWall(pPage, kLargeWall);
    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    // The canvas must follow the wall button: both the page's wall id and the shown video wall
    // have to change.
    QCOMPARE(pArea->GetCurVideoWall()->GetWallId(), kLargeWall);
    QCOMPARE(pArea->GetCurVideoWall()->GetWallInfo().nRows, 3);
    QCOMPARE(pArea->GetCurVideoWall()->GetWallInfo().nColumns, 3);
    Shot(QStringLiteral("p7_2_large_wall.png"));
}

void tst_WallPageE2e::adminPlaysDraggedCamera()
{
    WallOperateForm* pPage = Page();
    // The page is the one opened by the first test; if that failed, the test stops here instead of
    // using a null pointer.
    QVERIFY(pPage && pPage->isVisible());
    SelectWall(pPage, kLargeWall);
    // "B Reception" onto the empty window 2.
    DragCameraOnto(pPage, MakeChnId(2, 102), kLargeWall, 2);
    Shot(QStringLiteral("p7_3_dragged_camera.png"));
}

void tst_WallPageE2e::adminAddsAndEditsWall()
{
    WallOperateForm* pPage = Page();
    QVERIFY(pPage && pPage->isVisible());
    const int nBefore = pPage->GetWallBtnCount();
    // An RXC-unit wall of one screen on an output the deleted wall freed.
    QString strShown;
    // Set up before the signal is sent, because the editor blocks that call until it is closed.
    // The answer runs inside the editor's own event loop.
    ModalAnswer oAdd("WallConfigDlg", [this, &strShown](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Lobby Wall"));
        pDlg->findChild<QLineEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("1"));
        pDlg->findChild<QLineEdit*>(QStringLiteral("oColumn"))->setText(QStringLiteral("1"));
        // The size comes first, as the binding depends on it: 1 x 1 leaves one cell to bind.
        qobject_cast<WallConfigDlg*>(pDlg)->AutoBind();
        if (!m_strShots.isEmpty())
            app_test::SaveWindowShot(pDlg, m_strShots, QStringLiteral("p7_6_add_wall_editor.png"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // Still visible after OK means that the editor refused the input. It is then rejected, or
        // the signal below would never return, and strShown carries the refusal out of the
        // callback.
        if (pDlg->isVisible()) {
            strShown = QStringLiteral("refused");
            pDlg->reject();
        }
    });
    auto* pBar = pPage->findChild<WallCustomMenu*>(QStringLiteral("oMenuPanel"));
    QVERIFY(pBar);
    test_notices::Notices oNotices;
    emit pBar->add_wall_gh();
    QCOMPARE(oAdd.Shown(), 1);
    // On a refusal the notices caught so far are printed, so the log tells why the editor did not
    // accept the wall.
    QVERIFY2(strShown.isEmpty(), qPrintable(oNotices.Texts().join(QLatin1Char('|'))));
    QTRY_COMPARE(pPage->GetWallBtnCount(), nBefore + 1);
    // The page is expected to make the new wall current. Comparing with both demo ids catches a
    // page that stayed on an old wall.
    const qint64 lNewId = pPage->GetCurWallId();
    QVERIFY(lNewId != kMainWall && lNewId != kLargeWall);
    Shot(QStringLiteral("p7_7_wall_added.png"));

    // Edit it: the question first, then the editor with the new name.
    BoxesAnsweredOk oBoxes;
    // Two helpers answer the one signal in turn: oBoxes accepts the question, which is a
    // MyMessagBox, and oEdit fills in the WallConfigDlg that follows.
    ModalAnswer oEdit("WallConfigDlg", [](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Lobby Wall B"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // Closes an editor that refused the name, so that the test goes on to fail at the stored
        // name instead of hanging.
        if (pDlg->isVisible())
            pDlg->reject();
    });
    emit pPage->GetWallBtn(lNewId)->sig_EditWall(lNewId);
    QCOMPARE(oEdit.Shown(), 1);
    CVideoWallInfo oStored;
    // The stored name is read at once, while the button is waited for, since it changes only when
    // the notice arrives.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(lNewId, oStored), 0);
    QCOMPARE(QString::fromStdString(oStored.strName), QStringLiteral("Lobby Wall B"));
    // The service's notice renames the button.
    QTRY_COMPARE(QString::fromStdString(pPage->GetWallBtn(lNewId)->GetWallInfo().strName), QStringLiteral("Lobby Wall B"));
    Shot(QStringLiteral("p7_8_wall_edited.png"));
}

void tst_WallPageE2e::adminDeletesWallWithSelectedPane()
{
    WallOperateForm* pPage = Page();
    QVERIFY(pPage && pPage->isVisible());
    SelectWall(pPage, kLargeWall);
    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    WallScene* pScene = pArea->GetCurVideoWall()->GetWallScene();
    WallScreen* pScreen = pScene->FindScreen(1);
    QVERIFY(pScreen);
    // A click on the window's first pane selects it.
    WallPane* pPane = pScreen->GetPaneList().first();
    QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, pPane->rect().center());
    QTRY_VERIFY(pArea->GetSelPane(false));
    auto* pCtrl = pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"));
    // The control panel must hold the pane before the wall goes; that is the pointer the deletion
    // has to clear.
    QTRY_VERIFY(pCtrl->GetCurPane());
    Shot(QStringLiteral("p7_4_pane_selected.png"));

    // The wall's own menu asks, then the service deletes it.
    BoxesAnsweredOk oBoxes;
    emit pPage->GetWallBtn(kLargeWall)->sig_DelWall(kLargeWall);
    // The wall's button is the only thing waited for. Canvas, control panel and PTZ window are
    // checked right after it, so they have to be cleared by the time the button is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetWallBtn(kLargeWall), 10000);
    QVERIFY(!pArea->FindVideoWall(kLargeWall));
    QVERIFY(!pCtrl->GetCurPane());
    QVERIFY(!pPage->GetTkPtz()->isVisible());
    QVERIFY(pPage->GetCurWallId() != kLargeWall);
    // The panel must have moved to the scene of the wall that is now current, not kept the one of
    // the deleted wall.
    QCOMPARE(pCtrl->GetWallScene(), pArea->GetCurVideoWall()->GetWallScene());
    // The page still answers the operator.
    QTest::mouseMove(pCtrl, pCtrl->rect().center());
    // Runs the hover and whatever is still queued with the wall gone, so that a leftover use of
    // the deleted pane would come up here.
    QCoreApplication::processEvents();
    Shot(QStringLiteral("p7_5_wall_deleted.png"));
}

void tst_WallPageE2e::operatorWithinRights()
{
    // The admin's session is still open at this point; LoginAs() ends it first.
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->SessionQueryUserPermission(8), 1);
    WallOperateForm* pPage = OpenFromHome(pFrame);
    QVERIFY(pPage);
    QVERIFY(pPage->CanOperate());
    QVERIFY(pPage->GetWallBtnCount() >= 1);
    QVERIFY(pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->isVisible());

    // Cameras go to the wall within the operator's rights.
    SelectWall(pPage, kMainWall);
    DragCameraOnto(pPage, MakeChnId(3, 102), kMainWall, 1);

    // No wall-edit right: no add-wall button; no right 12: no scene plans.
    CUserBean oUser;
    // The rights are read from the session, so the checks below fit the demo user as stored and
    // not a fixed assumption.
    pSvc->SessionQueryUserInfo(oUser);
    auto* pBar = pPage->findChild<WallCustomMenu*>(QStringLiteral("oMenuPanel"));
    auto* pAddBtn = pBar->findChild<QPushButton*>(QStringLiteral("btnAddWallgroud"));
    QVERIFY(pAddBtn);
    // Marks only the next check as an expected failure, and Continue lets the test go on after it.
    // It must be set just when the right is held: an expected failure that passes is itself
    // reported as a failure.
    if (oUser.nWallRight != 0)
        QEXPECT_FAIL("", "the demo operator still holds the wall-edit right", Continue);
    QVERIFY(!pPage->CanEditWalls() && !pAddBtn->isVisible());
    if (pSvc->SessionQueryUserPermission(12) != 0)
        QEXPECT_FAIL("", "the demo operator still holds right 12", Continue);
    QVERIFY(!EntryVisible(pPage, SIDEBAR_BTN_SCENE_PLAN));
    Shot(QStringLiteral("p7_9_operator.png"));
}

// Decoder 1 joins screens: "Splice Screens" on the Main Wall joins its first
// two screens into one window.
void tst_WallPageE2e::adminSplicesMainWall()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    WallOperateForm* pPage = OpenFromHome(pFrame);
    QVERIFY(pPage);
    SelectWall(pPage, kMainWall);
    QPushButton* pSplice = pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->GetSplitJointBtn();
    // The button's visibility depends on the wall just selected, so it is waited for before the
    // click.
    QTRY_VERIFY(pSplice->isVisible());
    ModalAnswer oAnswer("WallSplitDlg", [](QDialog* pDlg) {
        WallWnd* pGrid = pDlg->findChild<WallWnd*>(QStringLiteral("oWallWnd"));
        // Starts at cell 0, 0 and joins two cells across and one down. If the grid is missing or
        // refuses, the dialog is rejected, because the click that opened it returns only when it
        // is closed.
        if (pGrid && pGrid->SpliceCells(0, 0, 2, 1))
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        else
            pDlg->reject();
    });
    pSplice->click();
    QCOMPARE(oAnswer.Shown(), 1);
    std::list<CVideoWallSceneWndBean> lstWnd;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWndList(kMainWall, lstWnd), 0);
    bool bJoined = false;
    // A window that starts at 0, 0 must be at least 2 * 10080 - 1 = 20159 wide and at most 10081
    // high, which leaves one unit of slack. 20160 x 10080 passes; 10080 x 10080 is too narrow and
    // 20160 x 20160 too high. An earlier hit is kept by the "or".
    for (const CVideoWallSceneWndBean& w : lstWnd)
        bJoined = bJoined || (w.m_rcWnd.topLeft() == QPointF(0, 0) && w.m_rcWnd.width() >= 2 * 10080 - 1
                              && w.m_rcWnd.height() <= 10081);
    QVERIFY(bJoined);
    Shot(QStringLiteral("p7_10_spliced.png"));
}

QTEST_MAIN(tst_WallPageE2e)
#include "tst_wall_page_e2e_xvfb.moc"
