// The e-map page: the modes each user is offered, the notices it follows
// (a burst of map changes, alarms, channel changes only while shown, the
// settings), and LocateChannel for a placed and an unplaced channel.
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/maprelation.h"
#include "emap/mapwidget.h"
#include "trees/treemodel.h"

#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customiconbtn.h"

#include "emap_test_util.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace emap_test;

// Builds a fresh Site and a MapForm for each test row and drives the page as a whole. The tests
// act through its buttons, through Update with an event, or through calls such as LocateChannel,
// then read the state of the map view and the relation tree. Part of the page's work is put off to
// a later turn, so counts are noted first and compared after a wait: RebuildCount for the tree,
// MapReloadCount for the map.
class tst_MapForm : public QObject
{
    Q_OBJECT
private slots:
    // Queued connections look up an argument type by its name, so the alias COMMON_ID is
    // registered before the first page is built.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }

    void permissions_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("mapShown");
        QTest::addColumn<bool>("editShown");
        QTest::addColumn<bool>("review");
        QTest::newRow("admin: both, edit mode") << "admin" << true << true << false;
        QTest::newRow("operator: Map only") << "operator" << true << false << true;
    }
    void permissions()
    {
        QFETCH(QString, user);
        QFETCH(bool, mapShown);
        QFETCH(bool, editShown);
        QFETCH(bool, review);
        Site oSite;
        QVERIFY(oSite.IsOk());
        // The user is switched before the page is built, so the page comes up with that user's
        // rights.
        if (user == "operator")
            QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        MapForm oPage;
        oPage.resize(1200, 700);
        oPage.show();
        // isVisibleTo asks whether the widget would show if the page did, so the result does not
        // depend on the window really being on the screen.
        QCOMPARE(oPage.ReviewButton()->isVisibleTo(&oPage), mapShown);
        QCOMPARE(oPage.EditButton()->isVisibleTo(&oPage), editShown);
        QCOMPARE(oPage.IsReviewMode(), review);
        QCOMPARE(oPage.MapView()->IsReviewMode(), review);
        QCOMPARE(oPage.EditPanel()->isVisibleTo(&oPage), !review);
        QCOMPARE(oPage.PreviewPanel()->isVisibleTo(&oPage), review);
        // The first top-level map is shown.
        QCOMPARE(oPage.MapView()->CurrentMap().strName, std::string("Headquarters Campus"));
        QVERIFY(!oPage.MapView()->Items().isEmpty());
        // Changes the operator may not make are refused by the service.
        if (user == "operator") {
            CEmapPointBean oSpot = oPage.MapView()->Items().front()->GetPointBean();
            oSpot.dPosX += 10;
            QCOMPARE(CServiceManager::GetInstance()->EmapModifyElement(oSpot), 5070);
            // The list starts with one default entry, which is then given the spot's id; deleting
            // is refused with the same code as moving.
            std::list<CBatchTaskResult> lst(1);
            lst.front().lId = oSpot.lId;
            QCOMPARE(CServiceManager::GetInstance()->EmapDelHotPoints(lst), 5070);
        }
    }

    void modeSwitch()
    {
        Site oSite;
        QVERIFY(oSite.IsOk());
        MapForm oPage;
        oPage.show();
        QVERIFY(!oPage.IsReviewMode());
        oPage.ReviewButton()->click();
        QVERIFY(oPage.IsReviewMode());
        QVERIFY(oPage.Relation()->IsReviewMode());
        QVERIFY(oPage.PreviewPanel()->isVisibleTo(&oPage));
        QVERIFY(!oPage.EditPanel()->isVisibleTo(&oPage));
        oPage.EditButton()->click();
        QVERIFY(!oPage.IsReviewMode());
    }

    // The page's first turn: its map tree fills in the next one, and an
    // InitPage straight after the construction does not load it again; a
    // later one does (the user or the settings may have changed).
    void firstTurnLoadsOnce()
    {
        Site oSite;
        QVERIFY(oSite.IsOk());
        MapForm oPage;
        // The spy starts after the constructor, so a mode entered during construction is not
        // counted; the 0 below means that InitPage entered none.
        QSignalSpy spyMode(&oPage, &MapForm::sigModeSwitch);
        const int nRebuilds = oPage.Relation()->RebuildCount();
        oPage.InitPage();
        QCOMPARE(spyMode.count(), 0);
        QCOMPARE(oPage.Relation()->RebuildCount(), nRebuilds);
        // One more than the baseline in total: the tree's own put-off fill, with nothing added by
        // the InitPage above.
        QTRY_COMPARE(oPage.Relation()->RebuildCount(), nRebuilds + 1);
        QVERIFY(oPage.Relation()->Model()->rowCount() >= 1);
        oPage.InitPage();
        QCOMPARE(spyMode.count(), 1);
        QVERIFY(!oPage.IsReviewMode());
    }

    void notices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("treeRefresh");
        QTest::newRow("57 map changed") << 57 << true << true;
        QTest::newRow("58 alarms") << 58 << true << false;
        QTest::newRow("34 while shown") << 34 << true << true;
        // Same code as the row above; only the hidden page makes the difference, and no tree
        // refresh may be left pending.
        QTest::newRow("34 while hidden") << 34 << false << false;
        QTest::newRow("62 settings") << 62 << true << false;
        QTest::newRow("other code") << 99 << true << false;
    }
    void notices()
    {
        QFETCH(int, code);
        QFETCH(bool, shown);
        QFETCH(bool, treeRefresh);
        Site oSite;
        QVERIFY(oSite.IsOk());
        MapForm oPage;
        oPage.show();
        QTest::qWait(700); // the refreshes of the first show are done
        if (!shown)
            oPage.hide();
        // Without this check a refresh left over from the first show would pass for one caused by
        // the notice.
        QVERIFY(!oPage.Relation()->IsRefreshPending());
        QSignalSpy spyMode(&oPage, &MapForm::sigModeSwitch); // LoadPage enters a mode again
        CEventBean oEvent(code, 0, 0, 0);
        oPage.Update(&oEvent);
        QCoreApplication::processEvents();
        QCOMPARE(oPage.Relation()->IsRefreshPending(), treeRefresh);
        // Of the codes tried only 62 loads the page again, seen as exactly one mode signal; 99
        // must give neither that nor a tree refresh.
        QCOMPARE(spyMode.count(), code == 62 ? 1 : 0);
    }

    void burstOfMapChangesGivesOneRebuild()
    {
        Site oSite;
        QVERIFY(oSite.IsOk());
        MapForm oPage;
        oPage.show();
        QTest::qWait(700); // the refreshes of the first show are done
        const int nStart = oPage.Relation()->RebuildCount();
        const qint64 lMap = oPage.MapView()->CurrentMap().lId;
        for (int i = 0; i < 20; ++i) {
            CEventBean oEvent(57, lMap, 0, 0);
            oPage.Update(&oEvent);
        }
        QCoreApplication::processEvents();
        // The merged rebuild comes late, so the count is read after a wait, when a second one from
        // the 20 notices would have shown too.
        test_wait::StaysStill(700);
        QCOMPARE(oPage.Relation()->RebuildCount(), nStart + 1);
    }

    void droppedGroupReloadsTheMapOnce()
    {
        Site oSite;
        QVERIFY(oSite.IsOk());
        CServiceManager* pSvc = CServiceManager::GetInstance();
        const qint64 lPic = oSite.AddPicture(2000, 1200);
        const qint64 lMap = oSite.AddMap(0, "Group plan", lPic);
        QVERIFY(lMap > 0);
        CGroupBean oGroup;
        oGroup.strName = "Map group";
        QCOMPARE(pSvc->GroupAddElement(oGroup), 0);
        std::list<CCameraInfo> lstCameras;
        // Six cameras in the group: a single drop has to make six spots and still reload the map
        // only once.
        for (int n = 1; n <= 6; ++n) {
            CCameraInfo oCam;
            oCam.strId = QString::number(CameraB(n)).toStdString();
            lstCameras.push_back(oCam);
        }
        QCOMPARE(pSvc->GroupImportCamera(oGroup.lGroupId, lstCameras), 0);
        MapForm oPage;
        oPage.resize(1200, 700);
        oPage.show();
        QTest::qWait(700); // the refreshes of the first show are done
        oPage.MapView()->goToSelfMap(lMap);
        QCOMPARE(oPage.MapView()->CurrentMap().lId, lMap);
        // Taken after goToSelfMap, so going to the plan is not counted as a reload.
        const int nStart = oPage.MapReloadCount();
        QVERIFY(oPage.MapView()->DropNode(QPointF(-600, 0), 19, oGroup.lGroupId));
        QTRY_COMPARE(oPage.MapView()->Items().size(), 6);
        test_wait::StaysStill(700);
        QCOMPARE(oPage.MapReloadCount(), nStart + 1);
        // 50 units apart, rightwards from the drop.
        QList<double> lstX;
        for (MapGraphicsItem* pItem : oPage.MapView()->Items())
            lstX << pItem->GetPointBean().dPosX;
        // Sorted so that the order of Items() does not matter. The last of the six is at -600 + 5
        // * 50 = -350; such whole numbers are exact as double, so plain equality works.
        std::sort(lstX.begin(), lstX.end());
        QCOMPARE(lstX, (QList<double>{-600, -550, -500, -450, -400, -350}));
    }

    void locate_data()
    {
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<bool>("found");
        QTest::newRow("on Building A") << qint64(Camera(3)) << true;
        // This row needs the Site's data to leave this channel without a spot.
        QTest::newRow("on no map") << qint64(MakeChnId(2, 104)) << false;
    }
    void locate()
    {
        QFETCH(qint64, channel);
        QFETCH(bool, found);
        Site oSite;
        QVERIFY(oSite.IsOk());
        MapForm oPage;
        oPage.resize(1200, 700);
        oPage.show();
        oPage.ReviewButton()->click();
        // Created ahead of LocateChannel so that a notice given during the call is caught.
        test_notices::Notices oNotices;
        QCOMPARE(oPage.LocateChannel(channel), found);
        if (!found) {
            QCOMPARE(oNotices.Texts(), QStringList{"The channel is not added on any map."});
            QCOMPARE(oPage.MapView()->CurrentMap().strName, std::string("Headquarters Campus"));
            return;
        }
        CEmapPointBean oSpot;
        // The expected spot is asked from the service, so no id is fixed here; its parent is the
        // map the page must have switched to.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(channel, oSpot), 0);
        QCOMPARE(oPage.MapView()->CurrentMap().lId, oSpot.lParentId);
        QCOMPARE(oPage.MapView()->CurrentMap().strName, std::string("Building A"));
        MapGraphicsItem* pItem = oPage.MapView()->ItemOf(oSpot.lId);
        QVERIFY(pItem);
        QVERIFY(pItem->isSelected());
        QVERIFY(oNotices.Texts().isEmpty());
    }
};

QTEST_MAIN(tst_MapForm)
#include "tst_mapform.moc"
