// The whole program in a real X server: the administrator opens the e-map
// from the home page in edit mode on "Headquarters Campus", switches to
// "Map", zooms, drags the eagle-eye and folds it, finds the same position
// again, opens "Building A" from the tree and a zone by a double click,
// plays cameras live (a fifth window refused), follows an alarm to its
// blink, list and clearing, sends a rubber band of cameras to playback and
// to the wall picker, locates a spot from the tree and from the alarm
// pop-up view, and in edit mode moves and deletes spots, and drops a camera
// and a channel group from the channel tree onto "Parking". The operator is
// offered "Map" alone and the service refuses its changes (pictures and
// default icons included). With
// WC_SHOT_DIR set, each step leaves a picture.
#include "emap/map_sellist.h"
#include "emap/mapalarmdlg.h"
#include "emap/mapform.h"
#include "emap/mapchnpanel.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapplaybackdlg.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapprevwdt.h"
#include "emap/maprelation.h"
#include "emap/maptreewdt.h"
#include "emap/mapwidget.h"

#include "alarm/alarm_viewwidget.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "video/widget_form.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "wall/page/wall_select.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"
#include "map_mouse.h"

#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Gives the first item of that name on the shown map, or null. An item may be replaced when the
// map reloads, so cases that wait for a reload keep the id and look it up again.
MapGraphicsItem* itemNamed(MapWidget* pView, const std::string& strName)
{
    for (MapGraphicsItem* p : pView->Items()) {
        if (p->GetPointBean().strName == strName)
            return p;
    }
    return nullptr;
}

// btn is the button whose state changes and held are those down after the event. A move while
// dragging therefore has no btn but a held left button, and a release has the left btn and nothing
// held. The event is handled before the function returns.
void sendMouse(QWidget* pTarget, QEvent::Type eType, const QPoint& pt, Qt::MouseButton btn, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent oEvent(eType, pt, pTarget->mapToGlobal(pt), btn, held, mods);
    QApplication::sendEvent(pTarget, &oEvent);
}

// Presses the MapSelList's button of that name as soon as it is open.
void answerSelList(const QString& strButton)
{
    // The list is modal and blocks the code that opened it, but its event loop still runs timers.
    // So this must be called before the step that opens the list; the timer then looks every 20
    // ms.
    auto* pTimer = new QTimer();
    pTimer->setInterval(20);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, strButton] {
        auto* pList = qobject_cast<MapSelList*>(QApplication::activeModalWidget());
        if (!pList)
            return;
        // With no button of that name the timer keeps running and the list stays open, so the text
        // must match exactly.
        for (QPushButton* pBtn : pList->findChildren<QPushButton*>()) {
            if (pBtn->text() == strButton) {
                pBtn->click();
                // The timer is inside its own signal here, so it is deleted later and not at once.
                // Returning straight away also avoids touching the buttons of a list that has just
                // been closed.
                pTimer->deleteLater();
                return;
            }
        }
    });
    pTimer->start();
}

// The shown map's name, as a failed comparison prints it.
QString MapName(MapWidget* pView)
{
    return QString::fromStdString(pView->CurrentMap().strName);
}

} // namespace

// The cases share one running program and depend on their order. treeAndZoneOpenPlans leaves
// "Building B" open for the live, alarm and rubber band cases, and locateFromTreeAndAlarmView
// leaves "Building A" open for the editing case. A case moved or run alone may find another map.
class tst_EmapE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensInEditModeOnCampus();
    void reviewZoomAndEagleEye();
    void positionComesBack();
    void treeAndZoneOpenPlans();
    void liveWindowsUpToFour();
    void alarmBlinksListsAndClears();
    void rubberBandToPlaybackAndWall();
    void locateFromTreeAndAlarmView();
    void editMovesAndDeletes();
    void channelTreeDropsOntoMap();
    void operatorOfferedMapOnly();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    MapForm* Page();
    // Kept between cases so the page is opened from the home page once per login; LoginAs() resets
    // it. Not owned here.
    MapForm* m_pPage = nullptr;
};

void tst_EmapE2e::initTestCase()
{
    // Skipping in initTestCase leaves out all the cases, as windows, cursor and screen pictures
    // need a real display.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // these cases are about the picture maps: the geographic map is off
    QCOMPARE(svc_test::SetEmapConfig(CEmapConfigBean()), 0);
}

void tst_EmapE2e::cleanupTestCase()
{
    EndProgram();
}

Frame* tst_EmapE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    // A visible main window means someone is signed in, and that session has to end first. If the
    // logout does not succeed, null is returned and no login is tried.
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible() && !app_test::LogoutWhenIdle(m_pDlg))
        return nullptr;
    // The page belongs to the session that has ended. Without this reset, Page() would hand out
    // the old pointer after the new login.
    m_pPage = nullptr;
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

// Signs in the administrator if nobody is, opens the e-map from the home page the first time, and
// later just brings its tab to the front. Cases may thus leave another tab open. The result is
// null when the login or the opening fails.
MapForm* tst_EmapE2e::Page()
{
    if (!m_pPage) {
        Frame* pFrame = m_pDlg->GetFrame();
        if (!pFrame || !pFrame->isVisible())
            pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
        if (!pFrame)
            return nullptr;
        m_pPage = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    }
    if (m_pPage)
        m_pDlg->GetFrame()->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    return m_pPage;
}

void tst_EmapE2e::opensInEditModeOnCampus()
{
    QVERIFY(LoginAs(QStringLiteral("admin"), QStringLiteral("123456")));
    MapForm* pPage = Page();
    QVERIFY(pPage);
    QVERIFY(!pPage->IsReviewMode());
    QVERIFY(pPage->EditButton()->isChecked());
    QVERIFY(pPage->ReviewButton()->isVisible());
    QCOMPARE(MapName(pPage->MapView()), QStringLiteral("Headquarters Campus"));
    QVERIFY(pPage->EditPanel()->isVisible());
    QVERIFY(!pPage->PreviewPanel()->isVisible());
    // The tree is filled after the page has opened, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(pPage->Relation()->Model()->rowCount() >= 2, 3000);
    Shot(QStringLiteral("01_edit_mode_campus.png"));
}

void tst_EmapE2e::reviewZoomAndEagleEye()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    // Review mode stays on after this case; the later ones rely on it until editMovesAndDeletes
    // switches back.
    pPage->ReviewButton()->click();
    QVERIFY(pPage->IsReviewMode());
    QVERIFY(pPage->PreviewPanel()->isVisible());
    MapWidget* pView = pPage->MapView();
    Shot(QStringLiteral("02_review_mode.png"));

    pView->ResetButton()->click();
    // The zoom that fits the map depends on the window's size, so it is measured and the steps
    // below are relative to it.
    const int nFit = pView->ZoomValue();
    pView->ZoomInButton()->click();
    // The button adds 40 and the zoom stops at 450: from 100 it goes to 140, from 430 only to 450.
    QCOMPARE(pView->ZoomValue(), std::min(nFit + 40, 450));
    pView->ZoomOutButton()->click();
    QCOMPARE(pView->ZoomValue(), nFit);
    QTest::mouseClick(pView->viewport(), Qt::NoButton); // focus
    // An angle of 120 is one notch of a usual mouse wheel. It changes the zoom by 12, a finer step
    // than the button's 40.
    QWheelEvent oWheel(QPointF(200, 200), pView->viewport()->mapToGlobal(QPoint(200, 200)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pView->viewport(), &oWheel);
    QCOMPARE(pView->ZoomValue(), std::min(nFit + 12, 450));
    // Near the upper end the map is larger than the view, which gives the scroll bars a range for
    // the drag below.
    pView->ZoomSlider()->setValue(430);
    Shot(QStringLiteral("03_zoomed_in.png"));

    // The eagle-eye rectangle dragged to the right: the map follows.
    MapPrevWdt* pPrev = pView->PreviewPanel()->PrevWdt();
    QVERIFY(pPrev->isVisible());
    const int nH = pView->horizontalScrollBar()->value();
    // The middle of the rectangle, so that the press falls inside it and takes hold of it. A
    // rectangle at x 20 with width 40 is gripped at x 40.
    const QPoint ptRect(int(pPrev->RectX() + pPrev->RectW() / 2), int(pPrev->RectY() + pPrev->RectH() / 2));
    sendMouse(pPrev, QEvent::MouseButtonPress, ptRect, Qt::LeftButton, Qt::LeftButton);
    sendMouse(pPrev, QEvent::MouseMove, ptRect + QPoint(60, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(pPrev, QEvent::MouseButtonRelease, ptRect + QPoint(60, 30), Qt::LeftButton, Qt::NoButton);
    // The distance depends on the scale between small and large map, so only the direction is
    // checked. On failure both scroll values are printed.
    QVERIFY2(pView->horizontalScrollBar()->value() > nH,
             qPrintable(QStringLiteral("%1 -> %2").arg(nH).arg(pView->horizontalScrollBar()->value())));
    Shot(QStringLiteral("04_eagle_eye_dragged.png"));

    // The panel folds and unfolds.
    pView->PreviewPanel()->FoldButton()->click();
    QVERIFY(!pPrev->isVisible());
    // Folded, the panel keeps a strip 12 wide, where the button for unfolding stays within reach.
    QCOMPARE(pView->PreviewPanel()->width(), 12);
    Shot(QStringLiteral("05_eagle_eye_folded.png"));
    pView->PreviewPanel()->FoldButton()->click();
    QVERIFY(pPrev->isVisible());
}

void tst_EmapE2e::positionComesBack()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    // Zoom and scroll positions are chosen away from the defaults, so a position that was not
    // restored cannot match by chance.
    pView->ZoomSlider()->setValue(420);
    pView->horizontalScrollBar()->setValue(pView->horizontalScrollBar()->maximum() / 3);
    pView->verticalScrollBar()->setValue(pView->verticalScrollBar()->maximum() / 2);
    // The values are read back from the view because it may have limited what was set, and the
    // stored ones have to equal what was really shown.
    const int nZoom = pView->ZoomValue();
    const int nH = pView->horizontalScrollBar()->value();
    const int nV = pView->verticalScrollBar()->value();
    const qint64 lMap = pView->CurrentMap().lId;
    // Leaving the page: its tab is closed, the position written at once.
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    // Called directly to stand for the closing of the tab. The service is asked right afterwards
    // without any wait, so the position must already be written when this returns.
    pPage->OnPageClose();
    CEmapBean oStored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lMap, oStored), 0);
    QCOMPARE(oStored.nZoom, nZoom);
    QCOMPARE(oStored.nPosX, nH);
    QCOMPARE(oStored.nPosY, nV);
    // A view as a restarted program builds it shows the same.
    MapWidget oFresh;
    // The new view gets the same size, since the range of the scroll bars depends on it and the
    // same stored values could not be reached otherwise.
    oFresh.resize(pView->size());
    oFresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFresh));
    // The campus is the root map, the same one whose position was stored above.
    QVERIFY(oFresh.LoadRootMap());
    QCOMPARE(oFresh.ZoomValue(), nZoom);
    QCOMPARE(oFresh.horizontalScrollBar()->value(), nH);
    QCOMPARE(oFresh.verticalScrollBar()->value(), nV);
    Shot(&oFresh, QStringLiteral("06_position_restored.png"));
    oFresh.hide();
    QVERIFY(Page());
    // The page that was left must also come back with its zoom, not only the view built anew.
    QCOMPARE(pPage->MapView()->ZoomValue(), nZoom);
}

void tst_EmapE2e::treeAndZoneOpenPlans()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    MapRelation* pTree = pPage->Relation();
    // A refresh rebuilds the tree, so the node pointers collected below are taken only when none
    // is pending.
    QTRY_VERIFY_WITH_TIMEOUT(!pTree->IsRefreshPending(), 3000);
    // "Building A" picked in the tree.
    TreeItem* pNode = nullptr;
    // The list is flat and holds nodes of all levels, so the building is found wherever it stands
    // in the tree.
    QList<TreeItem*> lstAll;
    pTree->Model()->GetAllItems(lstAll);
    for (TreeItem* p : lstAll) {
        if (p->GetText() == QLatin1String("Building A"))
            pNode = p;
    }
    QVERIFY(pNode);
    QCOMPARE(int(pNode->Record().lNodeType), int(TREE_NODE_EMAP_HOTZONE));
    const QModelIndex idx = pTree->Model()->IndexOf(pNode);
    // The node is made current before its handler is called, as a real click would do.
    pTree->View()->setCurrentIndex(idx);
    QModelIndex idxArg = idx;
    // With -1 the row itself is picked, not one of its buttons; button 0 is "Locate" in a later
    // case. The handler takes a reference it may change, hence the copy of the const index.
    pTree->on_pushTreeItemButton(-1, idxArg);
    QCOMPARE(MapName(pView), QStringLiteral("Building A"));
    Shot(QStringLiteral("07_building_a_from_tree.png"), 300);

    // Back on the campus, a zone double-clicked opens its plan.
    pView->LoadRootMap();
    MapGraphicsItem* pZone = itemNamed(pView, "Building B");
    QVERIFY(pZone);
    // Brings the zone into view first. Its position in the viewport is computed only afterwards,
    // as it may have moved.
    pView->FindItem(pZone->GetId());
    const QPoint pt = emap_test::ViewPosOf(pView, pZone);
    emap_test::DoubleClick(pView->viewport(), pt);
    // The plan may open after the double click has been handled, so the map's name is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(MapName(pView), QStringLiteral("Building B"), 2000);
    Shot(QStringLiteral("08_building_b_by_double_click.png"));
}

void tst_EmapE2e::liveWindowsUpToFour()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    // The previous case leaves this plan open, and its cameras are the ones used here.
    QCOMPARE(MapName(pView), QStringLiteral("Building B"));
    QList<MapGraphicsItem*> lstCams;
    for (MapGraphicsItem* p : pView->Items()) {
        // Keeps only items that can play: no zones, channel type 0, known to the service and with
        // status 1. Others could be refused for another reason than the limit.
        CChannelBean oChn;
        if (!p->IsMap() && p->GetChnType() == 0 && CServiceManager::GetInstance()->GetChnInfo(p->GetLinkId(), oChn) == 0
            && oChn.nStatus == 1)
            lstCams << p;
    }
    // Four windows to open and a fifth camera to refuse.
    QVERIFY(lstCams.size() >= 5);
    pView->ResetButton()->click();
    for (int i = 0; i < 5; ++i) {
        // Each camera is brought into view and its place worked out again, because the map may
        // have scrolled for the one before.
        pView->FindItem(lstCams[i]->GetId());
        emap_test::DoubleClick(pView->viewport(), emap_test::ViewPosOf(pView, lstCams[i]));
        QTest::qWait(100); // the double-clicks come apart in time, each taken on its own
    }
    QCOMPARE(pView->GetLiveWndCount(), 4);
    // The fifth camera is the one without a window, so the limit refused the newcomer and kept the
    // first four.
    QVERIFY(!lstCams[4]->HasLiveWnd());
    QVERIFY(lstCams[0]->LiveWnd()->isVisible());
    QVERIFY(pPage->CloseAllButton()->isEnabled());
    Shot(QStringLiteral("09_four_live_windows.png"), 800);
    pPage->CloseAllButton()->click();
    QCOMPARE(pView->GetLiveWndCount(), 0);
    // The button follows the number of windows with a delay, so its state is awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->CloseAllButton()->isEnabled(), 2000);
}

void tst_EmapE2e::alarmBlinksListsAndClears()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    MapGraphicsItem* pCam = itemNamed(pView, "B Reception");
    QVERIFY(pCam);
    // Makes sure that the alarm seen below comes from this case and is not left over.
    QVERIFY(!pCam->IsAlarm());
    svc_test::AlarmSpec oSpec;
    oSpec.lSourceId = pCam->GetLinkId();
    // Live video and sound linked to the alarm are turned off, so that it only marks the spot.
    oSpec.bLinkLive = false;
    oSpec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(oSpec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pCam->IsAlarm(), 3000);
    // The dot goes on and off while the alarm lasts, so the wait is for a moment when it is shown.
    QTRY_VERIFY_WITH_TIMEOUT(pCam->IsDotShown(), 2000);
    pView->FindItem(pCam->GetId());
    Shot(QStringLiteral("10_spot_blinking.png"));
    // "Show Alarm Info" from the spot's menu.
    QAction* pShow = nullptr;
    for (QAction* a : pCam->ReviewMenu()->actions()) {
        if (a->text() == QLatin1String("Show Alarm Info"))
            pShow = a;
    }
    QVERIFY(pShow);
    // trigger() carries no mouse position. The cursor is put on the spot, where it would be if a
    // user had opened the menu there.
    QCursor::setPos(pView->viewport()->mapToGlobal(emap_test::ViewPosOf(pView, pCam)));
    pShow->trigger();
    MapAlarmDlg* pDlg = pView->AlarmDlg();
    QVERIFY(pDlg->isVisible());
    // The pop-up is visible before its list has been read, so the text is awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(!pDlg->AlarmText()->toPlainText().trimmed().isEmpty(), 2000);
    QTest::qWait(300); // the picture reaches the screen; no signal says so
    // The pop-up is a window of its own over the main window.
    if (!m_strShots.isEmpty())
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(m_strShots).filePath("11_alarm_info.png")));
    pView->closeAlarmDlg();
    // "Clear Alarm" on the selected spot stops the blink.
    pView->FindItem(pCam->GetId());
    // The button works on the selected spot, so the FindItem() call before it is needed.
    pPage->ClearAlarmButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!pCam->IsAlarm(), 3000);
    // Checked without waiting: once the alarm state is gone, the dot must not stay behind in its
    // "on" phase.
    QVERIFY(!pCam->IsDotShown());
}

void tst_EmapE2e::rubberBandToPlaybackAndWall()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    pView->ResetButton()->click();
    // Three cameras of Building B's top row: Entrance, Reception, Meeting Room.
    QList<MapGraphicsItem*> lstCams{itemNamed(pView, "B Entrance"), itemNamed(pView, "B Reception"),
                                    itemNamed(pView, "B Meeting Room")};
    for (MapGraphicsItem* p : lstCams)
        QVERIFY(p);
    // The band is the union of a 32 by 32 square around each camera. A camera at (100, 50) adds
    // the square starting at (84, 34). An empty rectangle adds nothing to the union, so the start
    // value does no harm.
    QRect rcBand;
    for (MapGraphicsItem* p : lstCams)
        rcBand |= QRect(emap_test::ViewPosOf(pView, p) - QPoint(16, 16), QSize(32, 32));
    for (const QString& strAction : {QStringLiteral("Playback"), QStringLiteral("Play To Video Wall")}) {
        // Each band ends the select mode, as checked below, so the button is pressed again in the
        // second pass.
        pPage->SelectButton()->click();
        QVERIFY(pView->IsSelectMode());
        // Must come before the drag: releasing the mouse opens the modal list, and Drag() does not
        // return until it is answered.
        answerSelList(strAction);
        // The drag starts and ends 4 pixels outside the union, so the cameras at its edge lie
        // wholly within the band.
        emap_test::Drag(pView->viewport(), rcBand.topLeft() - QPoint(4, 4), rcBand.bottomRight() + QPoint(4, 4));
        QVERIFY(!pView->IsSelectMode());
        QVERIFY(!pPage->SelectButton()->isChecked());
        if (strAction == QLatin1String("Playback")) {
            QTRY_VERIFY_WITH_TIMEOUT(pView->PlaybackDlg()->isVisible(), 3000);
            Shot(pView->PlaybackDlg(), QStringLiteral("12_map_playback.png"), 800);
            pView->PlaybackDlg()->OnCloseWindow();
            QTRY_VERIFY_WITH_TIMEOUT(!pView->PlaybackDlg()->isVisible(), 2000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(pView->WallPicker()->isVisible(), 3000);
            Shot(pView->WallPicker(), QStringLiteral("13_wall_picker.png"), 500);
            pView->WallPicker()->close();
        }
    }
}

void tst_EmapE2e::locateFromTreeAndAlarmView()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    MapRelation* pTree = pPage->Relation();
    // At this zoom only a part of the plan is visible, so locating has to scroll and cannot pass
    // by the spot happening to be in view.
    pView->ZoomSlider()->setValue(440);
    MapGraphicsItem* pCam = itemNamed(pView, "B Back Door");
    QVERIFY(pCam);
    QTRY_VERIFY_WITH_TIMEOUT(!pTree->IsRefreshPending(), 3000);
    // The node is looked up by the spot's id and made current.
    QVERIFY(pTree->Model()->SetCurrentItem(QVariant::fromValue<qint64>(pCam->GetId()), 14));
    QModelIndex idx;
    // The index passed is empty, so the spot to locate comes from the tree's current node set
    // above.
    pTree->on_pushTreeItemButton(0, idx); // "Locate"
    QVERIFY(pCam->isSelected());
    const QPoint pt = pView->mapFromScene(pCam->scenePos());
    // The spot need not be exactly in the middle, as the scroll range ends at the map's edge.
    // Allowed is a sum of both distances below 120: 70 across and 40 down passes, 70 and 60 does
    // not.
    QVERIFY2((pt - QPoint(pView->width() / 2, pView->height() / 2)).manhattanLength() < 120,
             qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
    Shot(QStringLiteral("14_located_from_tree.png"));

    // The alarm pop-up view's locate button, from another page.
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    auto* pAlarmView = pFrame->findChild<AlarmViewWidget*>();
    QVERIFY(pAlarmView);
    const CHN_ID lChn = MakeChnId(5, 101); // "A Stairs" on Building A
    // The signal is raised directly in place of a click in an alarm entry. The frame has to bring
    // the e-map tab forward and change from "Building B" to the plan that holds the camera.
    emit pAlarmView->locate_chn_on_map(lChn);
    QTRY_COMPARE_WITH_TIMEOUT(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_EMAP), 2000);
    QCOMPARE(MapName(pView), QStringLiteral("Building A"));
    CEmapPointBean oSpot;
    // The spot is found through its channel, so the case needs no fixed spot id.
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(lChn, oSpot), 0);
    QVERIFY(pView->ItemOf(oSpot.lId));
    QVERIFY(pView->ItemOf(oSpot.lId)->isSelected());
    Shot(QStringLiteral("15_located_from_alarm_view.png"));
}

void tst_EmapE2e::editMovesAndDeletes()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    MapWidget* pView = pPage->MapView();
    pPage->EditButton()->click();
    QVERIFY(!pPage->IsReviewMode());
    pView->ResetButton()->click();
    MapGraphicsItem* pCam = itemNamed(pView, "A Corridor 1F");
    QVERIFY(pCam);
    // The item may be replaced when the map reloads, so later checks go by this id.
    const qint64 lId = pCam->GetId();
    const QPointF ptOld = pCam->pos();
    const QPoint ptFrom = emap_test::ViewPosOf(pView, pCam);
    emap_test::Drag(pView->viewport(), ptFrom, ptFrom + QPoint(80, 40));
    QVERIFY(pCam->pos() != ptOld);
    // The position after the drag is taken as it is in map units, and the stored one must equal it
    // exactly. The 80 by 40 viewport pixels of the drag mean another distance at each zoom.
    const QPointF ptNew = pCam->pos();
    const int nZoom = pView->ZoomValue();
    CEmapPointBean oStored;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lId, oStored), 0);
    QCOMPARE(QPointF(oStored.dPosX, oStored.dPosY), ptNew);
    // The map reloads after the service's notice; the spot stays there, as
    // it does for a view built anew.
    test_wait::StaysStill(700);
    QVERIFY(pView->ItemOf(lId));
    QCOMPARE(pView->ItemOf(lId)->pos(), ptNew);
    QCOMPARE(pView->ZoomValue(), nZoom); // the reload keeps the zoom just set
    MapWidget oFresh;
    oFresh.resize(pView->size());
    oFresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFresh));
    // This view opens the plan by its id and reads the spot from the service, so a position kept
    // only in the page's own view would not pass.
    oFresh.goToSelfMap(pView->CurrentMap().lId);
    QVERIFY(oFresh.ItemOf(lId));
    QCOMPARE(oFresh.ItemOf(lId)->pos(), ptNew);
    oFresh.hide();
    Shot(QStringLiteral("16_spot_moved.png"));

    // Deleted through its menu after the question.
    MapGraphicsItem* pGone = itemNamed(pView, "A Corridor 2F");
    QVERIFY(pGone);
    const qint64 lGone = pGone->GetId();
    // Created before the deletion, because the question is modal and must be answered while
    // onDelGrapItem() is still running. The value true has it accepted.
    MessageBoxWatcher oBox(true);
    pView->onDelGrapItem(pGone);
    QCOMPARE(oBox.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    QTRY_VERIFY_WITH_TIMEOUT(!pView->ItemOf(lGone), 3000);
    CEmapPointBean o;
    // Gone from the view is not enough: the service must no longer return the element either.
    QVERIFY(CServiceManager::GetInstance()->EmapGetElement(lGone, o) != 0);
    Shot(QStringLiteral("17_spot_deleted.png"));
}

void tst_EmapE2e::channelTreeDropsOntoMap()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    pPage->EditButton()->click();
    MapTreeWdt* pTree = pPage->ChannelTree();
    QVERIFY(pTree->isVisible());
    QVERIFY(pTree->VideoButton()->isChecked());
    // The tree is filled after it is shown, and again after each change between video and alarm
    // inputs.
    QTRY_VERIFY_WITH_TIMEOUT(pTree->Tree()->GetModel()->rowCount() > 0, 3000);
    Shot(QStringLiteral("19_channel_tree_video.png"));
    pTree->AlarmButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(pTree->Tree()->GetModel()->rowCount() > 0, 3000);
    Shot(QStringLiteral("20_channel_tree_alarm_inputs.png"));
    pTree->VideoButton()->click();

    // "Parking": a camera node dropped onto the plan, then a channel group.
    MapWidget* pView = pPage->MapView();
    CEmapPointBean oCampus;
    std::list<CEmapPointBean> lstTop;
    // Parent 0 gives the top-level maps. "Parking" is then looked for among the elements of the
    // campus, so no map id is written into the case.
    CServiceManager::GetInstance()->EmapGetHotZone(0, lstTop);
    qint64 lCampus = -1;
    for (const CEmapPointBean& o : lstTop)
        if (o.strName == "Headquarters Campus")
            lCampus = o.lId;
    std::list<CEmapPointBean> lstZones;
    CServiceManager::GetInstance()->EmapGetHotZone(lCampus, lstZones);
    qint64 lParking = -1;
    for (const CEmapPointBean& p : lstZones) {
        if (p.strName == "Parking")
            lParking = p.lId;
    }
    QVERIFY(lParking > 0);
    pView->goToSelfMap(lParking);
    QCOMPARE(pView->CurrentMap().lId, lParking);
    const int nBefore = pView->Items().size();
    const CHN_ID lCamera = MakeChnId(1, 104);
    QMimeData oData;
    // The dragged node is described by properties on the QMimeData object and not by a data
    // format. This works because drag and drop stay within one program.
    oData.setProperty("lNodeType", 3);
    oData.setProperty("id", qint64(lCamera));
    const QPoint pt(pView->viewport()->width() / 2, pView->viewport()->height() / 2);
    // The view has to accept the entering drag first; in a real drag Qt delivers no drop to a
    // widget that refused it.
    QDragEnterEvent oEnter(pt, Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oEnter);
    QVERIFY(oEnter.isAccepted());
    QDropEvent oDrop(pt, Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &oDrop);
    QVERIFY(oDrop.isAccepted());
    // The map reloads after the service's notice.
    QTRY_COMPARE_WITH_TIMEOUT(pView->Items().size(), nBefore + 1, 3000);
    CEmapPointBean oSpot;
    // Asked by channel, because the id of the new spot is given by the service and not known here.
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(lCamera, oSpot), 0);
    QVERIFY(pView->ItemOf(oSpot.lId));
    // A group of Building B's cameras, 50 units apart.
    QVERIFY(pView->DropNode(pView->mapToScene(pt + QPoint(0, 60)), 0, 1003));
    // One item more than before came from the camera, so anything above that comes from the group.
    // The exact number is left open.
    QTRY_VERIFY_WITH_TIMEOUT(pView->Items().size() > nBefore + 1, 3000);
    Shot(QStringLiteral("21_channels_dropped_on_parking.png"));
}

void tst_EmapE2e::operatorOfferedMapOnly()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    // Opened directly and not through Page(), which would sign in the administrator if no main
    // window were visible.
    auto* pPage = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    QVERIFY(pPage);
    QVERIFY(pPage->ReviewButton()->isVisible());
    QVERIFY(!pPage->EditButton()->isVisible());
    QVERIFY(pPage->IsReviewMode());
    QVERIFY(pPage->PreviewPanel()->isVisible());
    QVERIFY(!pPage->EditPanel()->isVisible());
    MapGraphicsItem* pSpot = nullptr;
    for (MapGraphicsItem* p : pPage->MapView()->Items()) {
        if (!p->IsMap())
            pSpot = p;
    }
    QVERIFY(pSpot);
    // A copy, so the shown item keeps its position while the changed values go to the service.
    CEmapPointBean oPoint = pSpot->GetPointBean();
    oPoint.dPosX += 5;
    // The service is called past the user interface: hiding "Edit" is not what protects the data.
    // The same code 5070 is expected for each refused change in this case.
    QCOMPARE(CServiceManager::GetInstance()->EmapModifyElement(oPoint), 5070);
    CEmapPointBean oNew;
    oNew.lParentId = oPoint.lParentId;
    oNew.strName = "x";
    oNew.lLinkId = MakeChnId(7, 104);
    QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(oNew), 5070);
    // Pictures, icons and defaults are refused too.
    CEmapPic oPic;
    oPic.strName = QStringLiteral("Refused");
    // The path names no picture, yet the answer is the code for a missing right, not one about the
    // file.
    oPic.strPath = QStringLiteral("/nonexistent.png");
    oPic.nType = PIC_TYPE_MAP;
    QCOMPARE(CServiceManager::GetInstance()->PicAddElement(oPic), 5070);
    CUserBean oUser;
    // Reading one's own user record is allowed to the operator; the default icon call below needs
    // that record.
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserInfo(oUser), 0);
    QString strId = QStringLiteral("1");
    QCOMPARE(CServiceManager::GetInstance()->EmapSetDefaultIcon(PIC_TYPE_CAMERA, oUser, strId), 5070);
    // Review actions stay allowed: a view position is stored.
    QCOMPARE(CServiceManager::GetInstance()->EmapModifyMapPos(oPoint.lParentId, 0, 0, 400), 0);
    Shot(QStringLiteral("18_operator_map_only.png"));
}

QTEST_MAIN(tst_EmapE2e)
#include "tst_emap_e2e_xvfb.moc"
