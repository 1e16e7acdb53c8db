// The map resource tree: spots before zones under each map, only spots of
// shown kinds whose channel exists, "Locate" on the shown map's elements in
// review mode only, the wall button on camera spots, the refusals of
// Delete, deleting the shown map, coalesced rebuilds, and 64-bit ids.
#include "emap/maprelation.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "emap_test_util.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QSignalSpy>
#include <QtTest>

using namespace emap_test;

namespace {

// Builds one small map with two spots and two zones in a shared service site, then has each test
// make a tree of its own over it. A new tree is empty until a mode call or a rebuild fills it, so
// the tests set the mode first and then look nodes up by id. The helpers read a node's children
// and buttons back as plain lists. Tests that delete or need special channels add maps of their
// own, which leaves the shared ids valid for the tests after them.
TreeItem* nodeOf(MapRelation& oTree, qint64 lId)
{
    // The same value 29 finds maps and spots alike, whereas SetCurrentItem below is given the
    // node's own type, 15 or 14.
    return oTree.Model()->FindItem(QVariant::fromValue<qint64>(lId), 29);
}

// Reads direct children only, in the order the model holds them, so a comparison with a list also
// checks the sorting.
QStringList childTexts(TreeItem* pNode)
{
    QStringList lst;
    for (TreeItem* p : pNode->Children())
        lst << p->GetText();
    return lst;
}

// Returns the button ids in display order: 0 is Locate, 1 is the wall.
QList<int> buttonsOf(TreeItem* pNode)
{
    QList<int> lst;
    for (const auto& b : pNode->GetButtons())
        lst << b.first;
    return lst;
}

} // namespace

class tst_MapRelation : public QObject
{
    Q_OBJECT
private:
    // One site serves all the tests; maps they add stay in it until cleanupTestCase, so a test
    // must look up its own ids and not count top-level maps.
    Site* m_pSite = nullptr;
    qint64 m_lPic = -1;
    qint64 m_lMap = -1;
    qint64 m_lZoneB = -1, m_lZoneA = -1, m_lCam = -1, m_lAlarm = -1, m_lSub = -1;

private slots:
    void initTestCase()
    {
        // The signal spies keep arguments as QVariant, which needs the type registered under the
        // name the signals use.
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        m_lPic = m_pSite->AddPicture(400, 300);
        m_lMap = m_pSite->AddMap(0, "Tree plan", m_lPic);
        // B is added before A, so a tree that listed zones in the order of creation would fail the
        // order test.
        m_lZoneB = m_pSite->AddMap(m_lMap, "B zone", m_lPic);
        m_lAlarm = m_pSite->AddSpot(m_lMap, kAlarmInput, 0, 0, "Window contact");
        m_lZoneA = m_pSite->AddMap(m_lMap, "A zone", m_lPic);
        m_lCam = m_pSite->AddSpot(m_lMap, Camera(1), 10, 0, "Z camera");
        m_lSub = m_pSite->AddSpot(m_lZoneA, Camera(2), 0, 0, "Inner camera");
        QVERIFY(m_lSub > 0);
    }
    void cleanupTestCase() { delete m_pSite; }

    void orderAndButtons()
    {
        MapRelation oTree;
        oTree.SetReviewMode(false);
        TreeItem* pMap = nodeOf(oTree, m_lMap);
        QVERIFY(pMap);
        QCOMPARE(pMap->Record().lNodeType, 15);
        // Spots (14) before zones (15), each by name.
        QCOMPARE(childTexts(pMap), (QStringList{"Window contact", "Z camera", "A zone", "B zone"}));
        QCOMPARE(childTexts(nodeOf(oTree, m_lZoneA)), QStringList{"Inner camera"});
        // Edit mode: no Locate; the wall only on camera spots.
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lCam)), QList<int>{1});
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lAlarm)), QList<int>{});
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lZoneA)), QList<int>{});
        // The tree itself is never shown, so isVisible() would be false in both modes; isVisibleTo
        // asks only whether the button is hidden within its parent.
        QVERIFY(oTree.DeleteButton()->isVisibleTo(&oTree));

        // Review mode: Locate on the elements of the shown map only.
        CEmapBean oShown;
        // The tree takes the whole bean of the shown map, so it is read from the service first.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lMap, oShown), 0);
        oTree.SetReviewMode(true);
        oTree.OnSetCurrentMap(oShown);
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lCam)), (QList<int>{0, 1}));
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lAlarm)), QList<int>{0});
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lZoneA)), QList<int>{0});
        // This camera lies on zone A and not on the shown map itself, so it has no Locate although
        // it sits further down the same branch.
        QCOMPARE(buttonsOf(nodeOf(oTree, m_lSub)), QList<int>{1});
        QVERIFY(!oTree.DeleteButton()->isVisibleTo(&oTree));
    }

    void spotsOfMissingChannelsLeftOut()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Gone channel", m_lPic);
        const qint64 lOutput = m_pSite->AddSpot(lMap, MakeChnId(11, 102), 0, 0, "Siren"); // alarm output
        MapRelation oTree;
        oTree.SetReviewMode(false);
        QVERIFY(nodeOf(oTree, lMap));
        // The service may refuse the spot, in which case there is no id to look for; the check for
        // an empty map below holds either way.
        if (lOutput > 0)
            QVERIFY(!nodeOf(oTree, lOutput));
        QVERIFY(childTexts(nodeOf(oTree, lMap)).isEmpty());
    }

    void offlineSpotStatus()
    {
        const qint64 lMap = m_pSite->AddMap(0, "Offline", m_lPic);
        const qint64 lOff = m_pSite->AddSpot(lMap, kOfflineCamera, 0, 0, "Roof");
        MapRelation oTree;
        oTree.SetReviewMode(false);
        QCOMPARE(nodeOf(oTree, lOff)->GetOverlayIcons(), QStringList{":/pic/status/map_offline.png"});
        // The online camera is the counterpart: an overlay put on every spot would fail here.
        QVERIFY(nodeOf(oTree, m_lCam)->GetOverlayIcons().isEmpty());
    }

    void deleteRefusals_data()
    {
        QTest::addColumn<QString>("select");
        QTest::newRow("nothing") << "";
        QTest::newRow("a spot") << "spot";
    }
    void deleteRefusals()
    {
        QFETCH(QString, select);
        MapRelation oTree;
        oTree.SetReviewMode(false);
        if (select == "spot")
            oTree.Model()->SetCurrentItem(QVariant::fromValue<qint64>(m_lCam), 14);
        test_notices::Notices oNotices;
        // Set to answer yes, so a question asked by mistake would be recorded and the deletion
        // would go through; the empty list shows the refusal comes before any question.
        MessageBoxWatcher oBox(true);
        QSignalSpy spyDel(&oTree, &MapRelation::sigDeleteMap);
        oTree.on_btnDel_clicked();
        QCOMPARE(oNotices.Texts(), QStringList{"Please select a map first."});
        QVERIFY(oBox.texts.isEmpty());
        QCOMPARE(spyDel.count(), 0);
    }

    void deleteMaps_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("yes");
        QTest::newRow("shown map") << true << true;
        QTest::newRow("another map") << false << true;
        QTest::newRow("No") << true << false;
    }
    void deleteMaps()
    {
        QFETCH(bool, shown);
        QFETCH(bool, yes);
        const qint64 lMap = m_pSite->AddMap(0, "Doomed", m_lPic);
        const qint64 lZone = m_pSite->AddMap(lMap, "Doomed zone", m_lPic);
        // Gives the zone something of its own, so the deletion has an item to take along.
        m_pSite->AddSpot(lZone, Camera(3), 0, 0);
        MapRelation oTree;
        oTree.SetReviewMode(false);
        if (shown) {
            // The shown map is the zone about to be deleted, not its parent; that is what forces
            // the tree to choose another map.
            CEmapBean oShown;
            QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lZone, oShown), 0);
            oTree.OnSetCurrentMap(oShown);
        }
        // The delete button acts on the tree's current item, which is independent of the map being
        // shown.
        QVERIFY(oTree.Model()->SetCurrentItem(QVariant::fromValue<qint64>(lZone), 15));
        QList<QString> lstOrder;
        QList<qint64> lstSel;
        // Both handlers write to one list because their order matters: the view must be sent to
        // another map before it hears that the old one is gone.
        connect(&oTree, &MapRelation::sel_map, [&](COMMON_ID l) { lstOrder << "sel_map"; lstSel << l; });
        connect(&oTree, &MapRelation::sigDeleteMap, [&](COMMON_ID) { lstOrder << "sigDeleteMap"; });
        MessageBoxWatcher oBox(yes);
        oTree.on_btnDel_clicked();
        QCOMPARE(oBox.texts, QStringList{"Deleting the map will remove all items on it. Continue?"});
        CEmapPointBean o;
        // The lookup returns 0 as long as the element exists, so it must succeed after No and fail
        // after Yes.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lZone, o) == 0, !yes);
        if (!yes)
            QVERIFY(lstOrder.isEmpty());
        else if (shown)
            QCOMPARE(lstOrder, (QList<QString>{"sel_map", "sigDeleteMap"}));
        else
            QCOMPARE(lstOrder, QList<QString>{"sigDeleteMap"});
        // A deleted map that was on show is replaced by its parent.
        if (yes && shown)
            QCOMPARE(lstSel, QList<qint64>{lMap});
    }

    void rebuildsCoalesce()
    {
        MapRelation oTree;
        const int nStart = oTree.RebuildCount();
        oTree.RefreshLater();
        oTree.RefreshLater();
        oTree.RefreshLater();
        QVERIFY(oTree.IsRefreshPending());
        QTRY_VERIFY_WITH_TIMEOUT(!oTree.IsRefreshPending(), 2000);
        // The pending flag clears with the first rebuild; waiting on would let a second, late one
        // run and be counted.
        test_wait::StaysStill(600);
        QCOMPARE(oTree.RebuildCount(), nStart + 1);
    }

    // Held, the rebuilds asked for wait; the release makes one, in the mode
    // set last; a release with nothing asked for makes none.
    void heldRebuildsRunOnceOnRelease()
    {
        MapRelation oTree;
        const int nStart = oTree.RebuildCount();
        oTree.HoldRebuilds(true);
        // Three requests while held, two mode changes and a fill, must leave the count alone and
        // the tree empty.
        oTree.SetReviewMode(true);
        oTree.SetReviewMode(false);
        oTree.InitModel();
        QCOMPARE(oTree.RebuildCount(), nStart);
        QVERIFY(!nodeOf(oTree, m_lMap));
        oTree.HoldRebuilds(false);
        QCOMPARE(oTree.RebuildCount(), nStart + 1);
        QVERIFY(nodeOf(oTree, m_lMap));
        // The last mode asked for was edit, so the delete button shows; had the first request won,
        // it would be hidden.
        QVERIFY(oTree.DeleteButton()->isVisibleTo(&oTree)); // edit mode
        oTree.HoldRebuilds(true);
        oTree.HoldRebuilds(false);
        QCOMPARE(oTree.RebuildCount(), nStart + 1);
    }

    void clicksCarry64BitIds()
    {
        MapRelation oTree;
        oTree.SetReviewMode(false);
        QSignalSpy spySel(&oTree, &MapRelation::sel_map);
        QSignalSpy spyWall(&oTree, &MapRelation::sig_livetowall);
        QVERIFY(oTree.Model()->SetCurrentItem(QVariant::fromValue<qint64>(m_lZoneA), 15));
        QModelIndex idx;
        // Button -1 is a click on the row itself. The index is invalid on purpose: the handler
        // works from the current item set just before.
        oTree.on_pushTreeItemButton(-1, idx);
        QCOMPARE(spySel.count(), 1);
        QCOMPARE(spySel.at(0).at(0).value<COMMON_ID>(), m_lZoneA);
        QVERIFY(oTree.Model()->SetCurrentItem(QVariant::fromValue<qint64>(m_lCam), 14));
        oTree.on_pushTreeItemButton(1, idx);
        QCOMPARE(spyWall.count(), 1);
        // The wall signal carries the camera's channel id, not the id of the spot that was
        // clicked.
        QCOMPARE(spyWall.at(0).at(0).value<COMMON_ID>(), qint64(Camera(1)));
        // Cut to 32 bits, this id would lose its upper half and name another channel, so the
        // comparison above would catch a narrowing on the way.
        QVERIFY(Camera(1) > (qint64(1) << 32)); // the channel id needs 64 bits
    }
};

QTEST_MAIN(tst_MapRelation)
#include "tst_maprelation.moc"
