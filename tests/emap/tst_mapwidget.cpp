// The picture map view on maps of the test's own: the fit and zoom values,
// the wheel, no write while a saved zoom is restored, the spot filters, an
// item's drag held in the scene, a position stored only after a move and
// put back when refused, the delete dispatch with its per-item results,
// the live window limit, FindItem on a spot hidden by its filter, and the
// element order, the eagle-eye's corner clear of spots.
#include "emap/map_sellist.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapprevwdt.h"
#include "emap/mapplaybackdlg.h"
#include "emap/mapwidget.h"
#include "app/home/map_hooks_install.h"
#include "playback/page/playback_form.h"
#include "wall/page/wall_select.h"

#include "emap_test_util.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "map_mouse.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

using namespace emap_test;

namespace {

// Runs the picture map view against a test service, with maps and spots that each test adds for
// itself. The usual course is to load a map, load its hot points, open the filters and set the
// mode; spots exist only after the second step and stay hidden until the third. Input then arrives
// as slots, widget events or scene events, and the results are read from the view, from the
// service's stored elements and from counters on the service calls. The pictures and the site are
// shared, the views are not.
const QSize kView(800, 600);

// Hands a mouse event straight to one item through its scene, skipping the view's hit test. The
// position is in item coordinates, so the scene position is worked out from where the item stands
// now; a release reports no button as still down, as Qt does.
void sendMouse(QGraphicsItem* pItem, QEvent::Type eType, const QPointF& ptItem, Qt::KeyboardModifiers mods = {})
{
    QGraphicsSceneMouseEvent oEvent(eType);
    oEvent.setButton(Qt::LeftButton);
    oEvent.setButtons(eType == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    oEvent.setPos(ptItem);
    oEvent.setScenePos(pItem->mapToScene(ptItem));
    // The drag is taken to start at the item's own origin, whatever point the press names.
    oEvent.setButtonDownPos(Qt::LeftButton, QPointF(0, 0));
    oEvent.setButtonDownScenePos(Qt::LeftButton, pItem->scenePos());
    oEvent.setModifiers(mods);
    pItem->scene()->sendEvent(pItem, &oEvent);
}

} // namespace

class tst_MapWidget : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    qint64 m_lPicView = -1;  // the view's size
    qint64 m_lPicWide = -1;  // 5000 wide, shown in a view at its least width
    qint64 m_lPicBig = -1;   // 2000 x 1500
    qint64 m_lMap = -1;      // on the big picture

    // The caller owns the view. It is shown and exposed before use because fitting, scroll bars
    // and mouse positions depend on the real viewport size.
    MapWidget* NewView()
    {
        auto* pView = new MapWidget();
        pView->resize(kView);
        pView->show();
        (void)QTest::qWaitForWindowExposed(pView);
        return pView;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        // Must come before the first view is used: the hooks supply the wall picker and the
        // playback page that emptyChannelListsDoNothing looks for.
        MapHooksInstall::Install();
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        m_lPicView = m_pSite->AddPicture(kView.width(), kView.height());
        // The widest map picture the service takes.
        m_lPicWide = m_pSite->AddPicture(5000, kView.height());
        m_lPicBig = m_pSite->AddPicture(2000, 1500);
        QVERIFY(m_lPicView > 0 && m_lPicWide > 0 && m_lPicBig > 0);
        m_lMap = m_pSite->AddMap(0, "Test plan", m_lPicBig);
        QVERIFY(m_lMap > 0);
    }

    // The eagle-eye takes the first corner of the view where it covers no
    // spot (bottom right, bottom left, top right, top left) and folds when
    // none is free; a plan with room shows it again where it was.
    void eagleEyeFreeCorner_data()
    {
        QTest::addColumn<QList<QPointF>>("spots"); // scene positions on the view's own picture
        QTest::addColumn<int>("corner");           // 0..3 as above, -1 folded
        // The scene's origin is the picture's centre, so (340, 240) falls near (740, 540) in the
        // 800 x 600 view, inside the bottom right corner that the panel would cover.
        const QPointF br(340, 240), bl(-370, 240), tr(340, -270), tl(-370, -270);
        QTest::newRow("none") << QList<QPointF>{} << 0;
        QTest::newRow("bottom right taken") << QList<QPointF>{br} << 1;
        QTest::newRow("bottom taken") << QList<QPointF>{br, bl} << 2;
        QTest::newRow("all but top left") << QList<QPointF>{br, bl, tr} << -1; // the zoom tools hold that corner
        QTest::newRow("all taken") << QList<QPointF>{br, bl, tr, tl} << -1;
    }
    void eagleEyeFreeCorner()
    {
        QFETCH(QList<QPointF>, spots);
        QFETCH(int, corner);
        const qint64 lMap = m_pSite->AddMap(0, QTest::currentDataTag(), m_lPicView);
        QVERIFY(lMap > 0);
        for (int i = 0; i < spots.size(); ++i)
            QVERIFY(m_pSite->AddSpot(lMap, Camera(i + 1), spots[i].x(), spots[i].y()) > 0);
        const qint64 lEmpty = m_pSite->AddMap(0, "Plan without spots", m_lPicView);
        QVERIFY(lEmpty > 0);
        std::unique_ptr<MapWidget> pView(NewView());
        MapPreviewPanel* pEye = pView->PreviewPanel();
        // Needed before the corner is chosen: with no filter given every spot is hidden, and no
        // corner would count as taken.
        pView->OnFilterMap(); // every kind of spot shown
        pView->goToSelfMap(lMap);
        // Fits the whole plan into the view, so that the scene positions above land in the corners
        // they were picked for.
        pView->ResetButton()->click();
        QVERIFY(pEye->isVisible());
        const QRect rcEye = pEye->geometry();
        QCOMPARE(pView->Items().size(), spots.size());
        for (MapGraphicsItem* pItem : pView->Items()) {
            QVERIFY(pItem->isVisible());
            // The spot's rectangle is moved to its place in the view but not scaled, as a spot
            // keeps its size in pixels at any zoom.
            const QRectF rcSpot = pItem->SpotRect().translated(pView->mapFromScene(pItem->scenePos()));
            QVERIFY2(!rcEye.intersects(rcSpot.toAlignedRect()), qPrintable(QTest::currentDataTag()));
        }
        const QSize szView = pView->size();
        const QSize szShown(MapPreviewPanel::kShownWidth, MapPreviewPanel::kHeight);
        // In the order of the corner column, so the column serves as the index. With a 292 x 210
        // panel the first entry is (508, 390).
        const QPoint arrCorners[] = {{szView.width() - szShown.width(), szView.height() - szShown.height()},
                                     {0, szView.height() - szShown.height()},
                                     {szView.width() - szShown.width(), 0},
                                     {0, 0}};
        // For the folded rows only the state and the clearance from spots are checked, not the
        // place of the folded strip.
        QCOMPARE(pEye->IsPreviewShown(), corner >= 0);
        if (corner >= 0)
            QCOMPARE(rcEye, QRect(arrCorners[corner], szShown));
        // the operator's choice is kept: shown again where there is room
        pView->goToSelfMap(lEmpty);
        QVERIFY(pEye->IsPreviewShown());
        QCOMPARE(pEye->geometry(), QRect(arrCorners[0], szShown));
    }
    void cleanupTestCase() { delete m_pSite; }

    void fitAndZoom_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("fitWhileLoading");
        QTest::addColumn<int>("afterReset");
        QTest::addColumn<int>("slider");
        // Zoom 400 is scale 1 and each step is a factor of 1.02. The picture fits exactly at 400
        // while loading; the reset goes one step lower to 399, about 784 x 588, which leaves a
        // margin.
        QTest::newRow("view size") << "view" << 400 << 399 << 399;
        // 5000 / 1.02^108 is below the view's least width (about 600).
        QTest::newRow("over 8x the width") << "wide" << 292 << 292 << 300;
    }
    void fitAndZoom()
    {
        QFETCH(QString, picture);
        QFETCH(int, fitWhileLoading);
        QFETCH(int, afterReset);
        QFETCH(int, slider);
        const qint64 lMap = m_pSite->AddMap(0, ("Fit " + picture).toStdString(), picture == "view" ? m_lPicView : m_lPicWide);
        QScopedPointer<MapWidget> pView(NewView());
        // Asks for less than the view's least width, so the view ends up as narrow as it can be.
        if (picture == "wide")
            pView->resize(500, kView.height());
        QVERIFY(pView->LoadMap(lMap, false));
        QCOMPARE(pView->FitZoom(), fitWhileLoading);
        pView->OnReset();
        QCOMPARE(pView->FitZoom(), afterReset);
        // The slider can differ from the fit: for the wide picture the fit is 292 while the slider
        // reads 300.
        QCOMPARE(pView->ZoomValue(), slider);
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("value");
        QTest::newRow("zoom in at 430") << 430 << "in" << 450;
        QTest::newRow("zoom out at 320") << 320 << "out" << 300;
        // In these rows the buttons go to the next multiple of 50 and do not add a fixed step: 360
        // goes up to 400, 430 to 450, and 320 down to 300.
        QTest::newRow("zoom in at 360") << 360 << "in" << 400;
        QTest::newRow("wheel 120") << 400 << "wheel120" << 412;
        QTest::newRow("wheel -120") << 400 << "wheel-120" << 388;
        // The wheel moves the zoom by a tenth of its delta in whole steps, so 120 gives 12 and -5
        // gives none.
        QTest::newRow("wheel -5") << 400 << "wheel-5" << 400;
    }
    void zoomSteps()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, value);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(m_lMap, true));
        pView->ZoomSlider()->setValue(start);
        if (action == "in") {
            pView->OnZoomin();
        } else if (action == "out") {
            pView->OnZoomout();
        } else {
            // Dropping the five letters of "wheel" leaves the signed delta, so "wheel-120" becomes
            // -120.
            const int nDelta = action.mid(5).toInt();
            QWheelEvent oWheel(QPointF(100, 100), pView->mapToGlobal(QPoint(100, 100)), QPoint(), QPoint(0, nDelta),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Goes to the viewport, where a scroll area receives its wheel events.
            QApplication::sendEvent(pView->viewport(), &oWheel);
        }
        QCOMPARE(pView->ZoomValue(), value);
        QCOMPARE(pView->AppliedZoom(), double(value));
        // The scale must be 1.02 to the power of value - 400, about 2.69 at 450. The tolerance of
        // 1% is less than one zoom step of 2%, so a view one step off fails.
        QVERIFY(qAbs(pView->transform().m11() - std::pow(1.02, value - 400)) < 0.01 * std::pow(1.02, value - 400));
    }

    void restoreWritesNothing()
    {
        // Written straight to the service before the counter exists, so it is not counted as a
        // write by the view.
        QVERIFY(CServiceManager::GetInstance()->EmapModifyMapPos(m_lMap, 120, 80, 420) == 0);
        CallCounter oCalls;
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(m_lMap, true));
        pView->RestoreMapPos();
        QCOMPARE(pView->ZoomValue(), 420);
        QCOMPARE(pView->horizontalScrollBar()->value(), 120);
        QCOMPARE(pView->verticalScrollBar()->value(), 80);
        // Restoring sets the slider and both scroll bars, and their change signals must not store
        // the position that was just read.
        QCOMPARE(oCalls.nMapPos, 0);
        // A zoom step afterwards is stored (at once: the first of a burst).
        pView->OnZoomin();
        QCOMPARE(oCalls.nMapPos, 1);
        // Writes whatever still waits, so the value read back next does not depend on a timer.
        pView->FlushMapPos();
        CEmapBean oMap;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lMap, oMap), 0);
        QCOMPARE(oMap.nZoom, 450);
        // A burst of steps is one write, the last step waits; another map
        // loading writes it.
        const int nWrites = oCalls.nMapPos;
        pView->ZoomSlider()->setValue(440);
        pView->ZoomSlider()->setValue(430);
        pView->ZoomSlider()->setValue(410);
        // Three steps may cause one write at most; the value 410 can still be waiting at this
        // point.
        QVERIFY(oCalls.nMapPos <= nWrites + 1);
        const qint64 lOther = m_pSite->AddMap(0, "Other", m_lPicView);
        pView->goToSelfMap(lOther);
        // Read from the map that was left: the waiting zoom must be stored under the old id and
        // not under the map now loading.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lMap, oMap), 0);
        QCOMPARE(oMap.nZoom, 410);
    }

    void eagleEyeFollowsAndMoves()
    {
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(m_lMap, true));
        MapPrevWdt* pPrev = pView->PreviewPanel()->PrevWdt();
        // Both sides shrink by the same 0.14, so the thumbnail fills the box with no margin.
        QCOMPARE(pView->ThumbWidth(), 280.0); // 2000 x 1500 into 280 x 210
        QCOMPARE(pView->ThumbHeight(), 210.0);
        QVERIFY(!pPrev->GetPixmap().isNull());
        QCOMPARE(pPrev->GetPixmap().size(), QSize(280, 210));
        pView->ZoomSlider()->setValue(440);
        // At 440 the scale is about 2.2, so the view covers only part of the 2000 wide picture and
        // the rectangle is narrower than the thumbnail.
        QVERIFY(pPrev->RectW() < 280);
        // The rectangle dragged to the far corner scrolls to the end.
        pView->moveMapSlot(280 - pPrev->RectW(), 210 - pPrev->RectH(), pPrev->RectW(), pPrev->RectH());
        QCOMPARE(pView->horizontalScrollBar()->value(), pView->horizontalScrollBar()->maximum());
        QCOMPARE(pView->verticalScrollBar()->value(), pView->verticalScrollBar()->maximum());
        pView->moveMapSlot(0, 0, pPrev->RectW(), pPrev->RectH());
        QCOMPARE(pView->horizontalScrollBar()->value(), pView->horizontalScrollBar()->minimum());
    }

    void filters_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("door");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<bool>>("shown"); // camera, alarm input, alarm zone, deleted channel
        QTest::newRow("all") << true << true << true << QList<int>{2, 6, 7, 0} << QList<bool>{true, true, true, false};
        QTest::newRow("video only") << true << false << false << QList<int>{0} << QList<bool>{true, false, false, false};
        QTest::newRow("alarm only") << false << true << false << QList<int>{2, 6} << QList<bool>{false, true, true, false};
        // No door spot is placed on the map, so this filter hides all three.
        QTest::newRow("door only") << false << false << true << QList<int>{7} << QList<bool>{false, false, false, false};
        QTest::newRow("none") << false << false << false << QList<int>{} << QList<bool>{false, false, false, false};
    }
    void filters()
    {
        QFETCH(bool, video);
        QFETCH(bool, alarm);
        QFETCH(bool, door);
        QFETCH(QList<int>, types);
        QFETCH(QList<bool>, shown);
        const qint64 lMap = m_pSite->AddMap(0, "Filters", m_lPicBig);
        // The entries of a braced list are evaluated from left to right, so the spots are created
        // in the order that the shown column uses.
        const QList<qint64> lstSpots{m_pSite->AddSpot(lMap, Camera(2), -100, 0), m_pSite->AddSpot(lMap, kAlarmInput, 0, 0),
                                     m_pSite->AddSpot(lMap, kAlarmZone, 100, 0)};
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        QVERIFY(pView->FilterTypes().isEmpty()); // nothing given yet: every spot hidden
        for (qint64 lId : lstSpots)
            QVERIFY(!pView->ItemOf(lId)->isVisible());
        pView->OnVideoFilter(video);
        pView->OnAlarmFilter(alarm);
        pView->OnDoorFilter(door);
        QList<int> lstTypes;
        for (CHN_TYPE_E e : pView->FilterTypes())
            lstTypes << e;
        // The list keeps an order of its own, alarm, door, video, although the video filter was
        // set first.
        QCOMPARE(lstTypes, types);
        for (int i = 0; i < lstSpots.size(); ++i)
            QCOMPARE(pView->ItemOf(lstSpots[i])->isVisible(), shown[i]);
    }

    void itemOrderAscendingId()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Order", m_lPicBig);
        // A zone is added between two spots, so zones and spots have to be sorted together by id
        // and not kind by kind.
        QList<qint64> lstIds{m_pSite->AddSpot(lMap, Camera(3), 0, 0), m_pSite->AddMap(lMap, "Zone", m_lPicView, 50, 50),
                             m_pSite->AddSpot(lMap, Camera(4), 30, 0)};
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        QList<qint64> lstShown;
        for (MapGraphicsItem* p : pView->Items())
            lstShown << p->GetId();
        std::sort(lstIds.begin(), lstIds.end());
        QCOMPARE(lstShown, lstIds);
    }

    void dragClamp_data()
    {
        QTest::addColumn<QPointF>("pointer"); // pointer in item coordinates, item at (0, 0)
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<bool>("inside");
        // Scene (-500, -400, 1000, 800), icon 24 x 24.
        QTest::newRow("past top-left") << QPointF(-600, -500) << QPointF(-500, -400) << false;
        // The far limits allow for the icon: 500 - 24 = 476 and 400 - 24 = 376, which keeps the
        // whole icon in the scene.
        QTest::newRow("past bottom-right") << QPointF(600, 500) << QPointF(476, 376) << false;
        QTest::newRow("past top-right") << QPointF(600, -500) << QPointF(476, -400) << false;
        QTest::newRow("past bottom-left") << QPointF(-600, 500) << QPointF(-500, 376) << false;
        // Only the axis that is out gets clamped; the other follows the pointer, here y = 30.
        QTest::newRow("right only") << QPointF(600, 30) << QPointF(476, 30) << false;
        QTest::newRow("top only") << QPointF(20, -500) << QPointF(20, -400) << false;
        QTest::newRow("inside") << QPointF(100, 100) << QPointF(0, 0) << true;
    }
    void dragClamp()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, expected);
        QFETCH(bool, inside);
        // Starts as the opposite of the expected value, so the call must really set it.
        bool bInside = !inside;
        const QPointF pt =
            MapGraphicsItem::ClampedPos(QRectF(-500, -400, 1000, 800), QPointF(0, 0), pointer, QSize(24, 24), bInside);
        QCOMPARE(bInside, inside);
        // For a pointer inside the scene only the flag counts; the returned point is left
        // unchecked.
        if (!inside)
            QCOMPARE(pt, expected);
    }

    // An item dragged in edit mode: held at the corner, left in place with
    // Shift, stored only when moved, put back when the store is refused.
    void dragAndStore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fail");
        QTest::addColumn<int>("stores");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("click without a move") << "none" << 0 << 0 << QPointF(10, 20);
        QTest::newRow("moved") << "move" << 0 << 1 << QPointF(110, 70);
        // The 2000 x 1500 picture is centred on the origin, so its top left corner is (-1000,
        // -750), and a pointer far beyond it holds the item there.
        QTest::newRow("past the corner") << "corner" << 0 << 1 << QPointF(-1000, -750);
        QTest::newRow("Shift held") << "shift" << 0 << 0 << QPointF(10, 20);
        // The store is tried once and fails, so the item has to go back from (110, 70) to where it
        // was pressed.
        QTest::newRow("store refused") << "move" << 5070 << 1 << QPointF(10, 20);
    }
    void dragAndStore()
    {
        QFETCH(QString, how);
        QFETCH(int, fail);
        QFETCH(int, stores);
        QFETCH(QPointF, end);
        const qint64 lMap = m_pSite->AddMap(0, "Drag", m_lPicBig);
        const qint64 lSpot = m_pSite->AddSpot(lMap, Camera(5), 10, 20);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->OnFilterMap();
        // Edit mode, the one in which items can be dragged.
        pView->SetReviewMode(false);
        MapGraphicsItem* pItem = pView->ItemOf(lSpot);
        QVERIFY(pItem->isVisible());
        QVERIFY(pItem);
        CallCounter oCalls;
        oCalls.nFailModify = fail;
        test_notices::Notices oNotices;
        sendMouse(pItem, QEvent::GraphicsSceneMousePress, QPointF(5, 5));
        // Set directly, without a mouse move: the release decides on storing by comparing the
        // position with the one at the press, not by having seen move events.
        if (how == "move")
            pItem->setPos(110, 70);
        else if (how == "corner")
            sendMouse(pItem, QEvent::GraphicsSceneMouseMove, QPointF(-3000, -3000));
        else if (how == "shift")
            sendMouse(pItem, QEvent::GraphicsSceneMouseMove, QPointF(100, 100), Qt::ShiftModifier);
        sendMouse(pItem, QEvent::GraphicsSceneMouseRelease, QPointF(5, 5));
        QCOMPARE(oCalls.nModify, stores);
        QCOMPARE(pItem->pos(), end);
        CEmapPointBean oStored;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, oStored), 0);
        // After a refusal the service still holds the old position, so the view and the store
        // agree in every row.
        QCOMPARE(QPointF(oStored.dPosX, oStored.dPosY), fail ? QPointF(10, 20) : end);
        if (fail)
            QVERIFY(oNotices.Texts().contains(QStringLiteral("You do not have permission.")));
    }

    void deleteDispatch_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QList<int>>("zoneCalls");
        QTest::addColumn<QList<int>>("pointCalls");
        QTest::addColumn<QString>("notice");
        // Each list has one entry per service call, giving the number of ids in it: the zone goes
        // in a call of its own and the two spots share one.
        QTest::newRow("one zone, two spots") << true << false << QList<int>{1} << QList<int>{2} << QString();
        QTest::newRow("No") << false << false << QList<int>{} << QList<int>{} << QString();
        QTest::newRow("one spot fails") << true << true << QList<int>{1} << QList<int>{2}
                                        << "Result: 1 succeeded, 1 failed.";
    }
    void deleteDispatch()
    {
        QFETCH(bool, yes);
        QFETCH(bool, partial);
        QFETCH(QList<int>, zoneCalls);
        QFETCH(QList<int>, pointCalls);
        QFETCH(QString, notice);
        const qint64 lMap = m_pSite->AddMap(0, "Delete", m_lPicBig);
        const qint64 lZone = m_pSite->AddMap(lMap, "Zone", m_lPicView, 0, 0);
        const qint64 lA = m_pSite->AddSpot(lMap, Camera(1), 100, 0);
        const qint64 lB = m_pSite->AddSpot(lMap, Camera(2), 200, 0);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->OnFilterMap();
        // A hidden item cannot be selected in Qt, which is why the filters are opened first and
        // the selection is checked here.
        for (qint64 lId : {lZone, lA, lB}) {
            pView->ItemOf(lId)->setSelected(true);
            QVERIFY(pView->ItemOf(lId)->isSelected());
        }
        CallCounter oCalls;
        if (partial) {
            // Stands in for the service's spot deletion: every spot but B is really deleted, B is
            // marked with result 8, and the call as a whole returns 8.
            oCalls.fnPoints = [lB](std::list<CBatchTaskResult>& lst) {
                std::list<CBatchTaskResult> lstOne;
                for (CBatchTaskResult& r : lst) {
                    if (r.lId != lB)
                        lstOne.push_back(r);
                }
                CServiceManager::GetInstance()->EmapDelHotPoints(lstOne);
                for (CBatchTaskResult& r : lst)
                    r.nResult = r.lId == lB ? 8 : 0;
                return 8;
            };
        }
        test_notices::Notices oNotices;
        // Has to exist before onDel, which stays inside the modal question until it is answered.
        MessageBoxWatcher oBox(yes);
        pView->onDel();
        QCOMPARE(oBox.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
        QCOMPARE(oCalls.lstZoneCalls, zoneCalls);
        QCOMPARE(oCalls.lstPointCalls, pointCalls);
        // The counts cover the two spots only; the zone that was deleted as well is not among the
        // one that succeeded.
        if (!notice.isEmpty())
            QVERIFY2(oNotices.Texts().contains(notice), qPrintable(oNotices.Texts().join('|')));
        CEmapPointBean o;
        // Spot A is gone after every Yes, including the row where B fails: one failure does not
        // hold back the others.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lA, o) == 0, !yes);
    }

    void deleteNothingSelected()
    {
        QScopedPointer<MapWidget> pView(NewView());
        CallCounter oCalls;
        test_notices::Notices oNotices;
        pView->onDel();
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select at least one hot zone or spot.")});
        // With nothing selected the view stops at the notice, and neither kind of deletion reaches
        // the service.
        QVERIFY(oCalls.lstZoneCalls.isEmpty() && oCalls.lstPointCalls.isEmpty());
    }

    void liveLimitWithThreeOpen()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Live", m_lPicBig);
        QList<qint64> lstSpots;
        for (int n = 1; n <= 6; ++n)
            lstSpots << m_pSite->AddSpot(lMap, n <= 3 ? Camera(n) : CameraB(n), n * 60 - 300, 0);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->SetReviewMode(true);
        for (int i = 0; i < 3; ++i)
            pView->ItemOf(lstSpots[i])->preview();
        QCOMPARE(pView->GetLiveWndCount(), 3);
        test_notices::Notices oNotices;
        // Three more spots are asked for with one place left: the first one opens, and the other
        // two are refused.
        pView->OpenLiveWindows(lstSpots.mid(3));
        QCOMPARE(pView->GetLiveWndCount(), 4);
        QVERIFY(pView->ItemOf(lstSpots[3])->HasLiveWnd());
        QVERIFY(!pView->ItemOf(lstSpots[4])->HasLiveWnd());
        // Two channels were refused but there is one notice, so it is given per request and not
        // per channel.
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Up to 4 channels of live video are allowed.")});
        // A double click on a fifth spot is refused the same way.
        pView->ItemOf(lstSpots[5])->preview();
        QCOMPARE(pView->GetLiveWndCount(), 4);
        pView->closeAllLiveWdtSlot();
        QCOMPARE(pView->GetLiveWndCount(), 0);
    }

    void doubleClicks()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Dbl", m_lPicBig);
        const qint64 lSpot = m_pSite->AddSpot(lMap, Camera(2), 0, 0);
        const qint64 lZone = m_pSite->AddMap(lMap, "Zone", m_lPicView, 200, 0);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->SetReviewMode(true);
        pView->OnFilterMap();
        MapGraphicsItem* pItem = pView->ItemOf(lSpot);
        // Brings the spot into view; a position outside the viewport could not be clicked.
        pView->FindItem(lSpot);
        const QPoint pt = emap_test::ViewPosOf(pView.data(), pItem);
        // The spy on the zone is in place before the spot is clicked, to show that a double click
        // on a spot does not change the map.
        QSignalSpy spyZone(pView->ItemOf(lZone), &MapGraphicsItem::backToSlefMap);
        emap_test::DoubleClick(pView->viewport(), pt);
        QVERIFY(pItem->HasLiveWnd());
        QCOMPARE(spyZone.count(), 0);
        pView->closeAllLiveWdtSlot();
        // A zone's double click opens its map once the click is over.
        MapGraphicsItem* pZone = pView->ItemOf(lZone);
        emap_test::DoubleClick(pView->viewport(), emap_test::ViewPosOf(pView.data(), pZone));
        QCOMPARE(spyZone.count(), 1);
        // The signal has been sent but the map has not changed yet: loading removes the items of
        // the old map, among them the zone still handling this click. The next check lets the
        // event loop run until the switch is made.
        QCOMPARE(pView->CurrentMap().lId, lMap);
        QTRY_COMPARE(pView->CurrentMap().lId, lZone);
        // Spots of the new map answer double clicks again.
        const qint64 lInner = m_pSite->AddSpot(lZone, Camera(3), 0, 0);
        // The spot was added after the zone's map had loaded, so without this reload there would
        // be no item for it.
        pView->RefreshMap(lZone, false);
        MapGraphicsItem* pInner = pView->ItemOf(lInner);
        QVERIFY(pInner);
        emap_test::DoubleClick(pView->viewport(), emap_test::ViewPosOf(pView.data(), pInner));
        QVERIFY(pInner->HasLiveWnd());
        pView->closeAllLiveWdtSlot();
    }

    void emptyChannelListsDoNothing()
    {
        QScopedPointer<MapWidget> pView(NewView());
        QList<CHN_ID> lstNone;
        // An empty list must return before any window opens; the two checks after it look at both
        // the picker and the playback dialog.
        pView->showplayLiveOnTVWallDlg(lstNone);
        QVERIFY(!pView->WallPicker()->isVisible());
        QVERIFY(!pView->PlaybackDlg()->isVisible());
        // The hooks give the wall's picker and the playback page.
        QVERIFY(qobject_cast<WallSelect*>(pView->WallPicker()));
        QVERIFY(qobject_cast<PlayBackForm*>(pView->PlaybackDlg()->Page()));
    }

    void findHiddenSpot_data()
    {
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<QString>("filter");
        QTest::newRow("alarm input, alarm filter off") << qint64(kAlarmInput) << "alarm";
        QTest::newRow("alarm zone, alarm filter off") << qint64(kAlarmZone) << "alarm";
        QTest::newRow("camera, video filter off") << qint64(Camera(6)) << "video";
    }
    void findHiddenSpot()
    {
        QFETCH(qint64, channel);
        QFETCH(QString, filter);
        const qint64 lMap = m_pSite->AddMap(0, "Find", m_lPicBig);
        // Away from the centre on purpose. At zoom 450 the view covers roughly 297 x 223 scene
        // units, so the spot starts out of sight, yet it is far enough from the picture's edge to
        // be centred.
        const qint64 lSpot = m_pSite->AddSpot(lMap, channel, 700, 500);
        const qint64 lOther = m_pSite->AddSpot(lMap, Camera(7), 0, 0);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->SetReviewMode(true);
        pView->ZoomSlider()->setValue(450);
        if (filter == "alarm")
            pView->OnAlarmFilter(false);
        else
            pView->OnVideoFilter(false);
        // Gives the search an earlier selection to replace, checked below.
        pView->ItemOf(lOther)->setSelected(true);
        QVERIFY(!pView->ItemOf(lSpot)->isVisible());
        QSignalSpy spyAlarm(pView.data(), &MapWidget::setAlarmCheck);
        QSignalSpy spyVideo(pView.data(), &MapWidget::setVideoCheck);
        pView->FindItem(lSpot);
        // Only the filter that hid the spot is switched on again, with one signal, so that its
        // check box can follow; the other filter is left alone.
        QCOMPARE(spyAlarm.count(), filter == "alarm" ? 1 : 0);
        QCOMPARE(spyVideo.count(), filter == "video" ? 1 : 0);
        QVERIFY(pView->ItemOf(lSpot)->isVisible());
        QVERIFY(pView->ItemOf(lSpot)->isSelected());
        QVERIFY(!pView->ItemOf(lOther)->isSelected());
        // Centred: the spot is near the middle of the view.
        const QPoint p = pView->mapFromScene(QPointF(700, 500));
        QVERIFY2(qAbs(p.x() - kView.width() / 2) < 40 && qAbs(p.y() - kView.height() / 2) < 40,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void findOnAnotherMap()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Find other", m_lPicBig);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        test_notices::Notices oNotices;
        // An id that is on no map ends in a single notice.
        pView->FindItem(987654);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("The channel is not added on any map.")});
    }

    void alarmBlinksInReviewOnly()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Blink", m_lPicBig);
        const qint64 lSpot = m_pSite->AddSpot(lMap, CameraB(3), 0, 0);
        QScopedPointer<MapWidget> pView(NewView());
        QVERIFY(pView->LoadMap(lMap, true));
        pView->LoadHotPoints();
        pView->SetReviewMode(true);
        QVERIFY(!pView->ItemOf(lSpot)->IsAlarm());
        QCOMPARE(m_pSite->FireAlarm(CameraB(3)), 0);
        // The alarm is raised in the service; the item learns of it when the view refreshes.
        pView->OnRefreshAlarm();
        QVERIFY(pView->ItemOf(lSpot)->IsAlarm());
        pView->SetReviewMode(false);
        QVERIFY(!pView->ItemOf(lSpot)->IsAlarm());
        pView->SetReviewMode(true);
        // Leaving review stops the blinking but does not clear the alarm, so it returns with the
        // mode, without another refresh.
        QVERIFY(pView->ItemOf(lSpot)->IsAlarm());
        // Cleared by the spot's id, whereas it was raised by the channel's.
        CServiceManager::GetInstance()->EmapClearAlarm(lSpot);
        pView->OnRefreshAlarm();
        QVERIFY(!pView->ItemOf(lSpot)->IsAlarm());
    }

};

QTEST_MAIN(tst_MapWidget)
#include "tst_mapwidget.moc"
