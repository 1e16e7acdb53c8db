// The alarm pop-up view and the page below it, in the whole program in a
// real X server: an alarm raised while the operator drags a camera onto a
// wall window waits until the drag is over, so the drop lands on the wall
// pane; the view then shows over the wall page as a tool window without
// taking the focus. With WC_SHOT_DIR set the pop-up over the wall page is
// saved as alarm_popup_over_wall.png.

#include "app/customtabwidget.h"
#include "app/frame.h"
#include "app/login_dlg.h"

#include "alarm/alarm_viewwidget.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "widgets/module_btn.h"

#include "tests/alarm/quiet_sound_player.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

const qint64 kLargeWall = 2;   // 3 x 3, window 2 on screen 6
const int kWindow = 2;
const CHN_ID kCamera = MakeChnId(2, 102);
const CHN_ID kAlarmSource = MakeChnId(1, 101);

// Whether w is the widget or one of its children.
bool Within(const QWidget* w, const QWidget* pOuter)
{
    for (; w; w = w->parentWidget()) {
        if (w == pOuter)
            return true;
    }
    return false;
}

} // namespace

class tst_AlarmPopupE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void alarmDuringDragLeavesTheDropToTheWall();

private:
    WallOperateForm* OpenWallPage();
};

void tst_AlarmPopupE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new QuietSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_AlarmPopupE2e::cleanupTestCase()
{
    trees_test::SetDragRunner(nullptr);
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

WallOperateForm* tst_AlarmPopupE2e::OpenWallPage()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pPage = app_test::OpenFromHome<WallOperateForm>(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    if (!pPage)
        return nullptr;
    WallAddWallBtn* pBtn = pPage->GetWallBtn(kLargeWall);
    if (!pBtn)
        return nullptr;
    emit pBtn->sig_SelWall(pBtn->GetWallInfo());
    if (!QTest::qWaitFor([pPage] { return pPage->GetCurWallId() == kLargeWall; }, 5000))
        return nullptr;
    return pPage;
}

void tst_AlarmPopupE2e::alarmDuringDragLeavesTheDropToTheWall()
{
    Frame* pFrame = m_pDlg->GetFrame();
    WallOperateForm* pPage = OpenWallPage();
    QVERIFY(pPage);
    AlarmViewWidget* pView = pFrame->GetAlarmView();
    QVERIFY(pView);
    QVERIFY(pView->isHidden());

    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    WallScreen* pScreen = pArea->FindVideoWall(kLargeWall)->GetWallScene()->FindScreen(kWindow);
    QVERIFY(pScreen && !pScreen->GetPaneList().isEmpty());
    QPointer<WallPane> pTarget = pScreen->GetPaneList().first();

    WallChannelPanel* pTree = pPage->findChild<WallChnPanel*>(QStringLiteral("oTKGroup"))->GetChannelPanel();
    auto* pTreeView = pTree->findChild<TreeViewEx*>();
    TreeModel* pModel = pTree->GetModel();
    QTRY_VERIFY(pModel->FindItem(QVariant(qint64(kCamera)), TREE_NODE_CAMERA));
    QTest::qWait(300);
    const QModelIndex idx = pModel->IndexOf(pModel->FindItem(QVariant(qint64(kCamera)), TREE_NODE_CAMERA));
    pTreeView->expand(idx.parent());
    pTreeView->scrollTo(idx);
    const QRect rc = pTreeView->visualRect(idx);
    QVERIFY(rc.isValid());
    // The pop-up, once it shows, would stand over the pane.
    pView->move(pTarget->mapToGlobal(pTarget->rect().center()) - QPoint(pView->width() / 2, pView->height() / 2));

    // The drag: an alarm arrives while it runs; at its end the widget under
    // the pointer takes the drop.
    const int nAlarmsBefore = pView->Alarms().size();
    QPointer<QWidget> pDropTarget;
    bool bViewShownDuringDrag = true;
    bool bAlarmArrived = false;
    trees_test::SetDragRunner([&](QDrag* pDrag) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = kAlarmSource;
        if (svc_test::FireAlarm(spec) != 0)
            return Qt::IgnoreAction;
        bAlarmArrived = QTest::qWaitFor([&] { return pView->Alarms().size() > nAlarmsBefore; }, 5000);
        QTest::qWait(4 * AlarmViewWidget::kPopUpRetryMs);
        bViewShownDuringDrag = pView->isVisible();
        const QPoint ptGlobal = pTarget->mapToGlobal(pTarget->rect().center());
        pDropTarget = QApplication::widgetAt(ptGlobal);
        QWidget* pReceiver = pDropTarget;
        while (pReceiver && !pReceiver->acceptDrops())
            pReceiver = pReceiver->parentWidget();
        if (!pReceiver)
            return Qt::IgnoreAction;
        const QPoint pt = pReceiver->mapFromGlobal(ptGlobal);
        QDragEnterEvent oEnter(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pReceiver, &oEnter);
        if (!oEnter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent oDrop(pt, Qt::MoveAction | Qt::CopyAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pReceiver, &oDrop);
        return oDrop.isAccepted() ? oDrop.dropAction() : Qt::IgnoreAction;
    });
    // The press goes through the window system, so the program knows the
    // button is down, as during a real drag.
    QWindow* pWindow = pFrame->windowHandle();
    const QPoint ptRow = pTreeView->viewport()->mapTo(pFrame, QPoint(rc.left() + 30, rc.center().y()));
    QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, ptRow);
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    const QPoint ptMove = QPoint(rc.left() + 60, rc.center().y());
    QMouseEvent oMove(QEvent::MouseMove, ptMove, pTreeView->viewport()->mapToGlobal(ptMove), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTreeView->viewport(), &oMove);
    QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, ptRow + QPoint(30, 0));
    trees_test::SetDragRunner(nullptr);

    // The view waited; the drop went to the wall pane and plays there.
    QVERIFY(bAlarmArrived);
    QVERIFY(pDropTarget);
    QVERIFY2(Within(pDropTarget, pTarget), pDropTarget->metaObject()->className());
    QVERIFY(!bViewShownDuringDrag);
    QTRY_VERIFY_WITH_TIMEOUT(pTarget && pTarget->GetSubWndInfo().lChnId == kCamera, 15000);

    // With the button up the view comes, over the page, as a tool window
    // that leaves the focus with the main window.
    QTRY_VERIFY_WITH_TIMEOUT(pView->isVisible(), 5000);
    QVERIFY(pView->windowFlags() & Qt::Tool);
    QCOMPARE(pView->Alarms().first().lSourceId, kAlarmSource);
    QTRY_COMPARE(pView->LinkedChannels().value(0), kAlarmSource);
    QTest::qWait(500);
    QVERIFY(QApplication::activeWindow() != pView);
    QVERIFY(!pView->isActiveWindow());
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QVERIFY(QWidget::keyboardGrabber() == nullptr);
    if (!m_strShots.isEmpty()) {
        // The whole screen: the wall page with the view over it.
        QTest::qWait(500);
        const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(pix.save(QDir(m_strShots).filePath(QStringLiteral("alarm_popup_over_wall.png"))));
    }
}

QTEST_MAIN(tst_AlarmPopupE2e)
#include "tst_alarm_popup_e2e.moc"
