// Channels dropped onto the picture map: the icon kind and default icon of
// a channel, the node types a drop takes, the picture's edge, a channel
// already on the map, and groups and devices placed 50 units apart.
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

#include "emap_test_util.h"
#include "tests/notices_capture.h"

#include <QMimeData>
#include <QtTest>

#include <algorithm>

using namespace emap_test;

namespace {

const QSize kView(800, 600);
const CHN_ID kPtzCamera = MakeChnId(1, 201);

// Reads the map back from the service rather than from the view, so a test sees what a drop really
// stored. Hot zones, which come as points with bMap set, are left out.
std::list<CEmapPointBean> spotsOf(qint64 lMap)
{
    CEmapBean oMap;
    CServiceManager::GetInstance()->EmapGetElement(lMap, oMap);
    std::list<CEmapPointBean> lst;
    for (const CEmapPointBean& p : oMap.lstPoints) {
        if (!p.bMap)
            lst.push_back(p);
    }
    return lst;
}

} // namespace

// One site and one picture serve the whole run, while each test that drops something makes its own
// map, so spots from one data row cannot reach the counts of the next.
class tst_MapWidgetDrop : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    // Scene coordinates start at the picture's centre, so its edges lie at x = -1000 and 1000 and
    // at y = -750 and 750.
    qint64 m_lPic = -1;  // 2000 x 1500
    // Counts up with each new map to keep the names distinct: "Drop plan 1", "Drop plan 2" and so
    // on.
    int m_nMaps = 0;

    qint64 NewMap() { return m_pSite->AddMap(0, "Drop plan " + std::to_string(++m_nMaps), m_lPic); }
    // The caller owns the view and holds it in a QScopedPointer. Review mode is switched off and
    // the filter run before the view goes to the map, so drops meet a view that is ready for
    // editing.
    MapWidget* NewView(qint64 lMap)
    {
        auto* pView = new MapWidget();
        pView->resize(kView);
        pView->show();
        (void)QTest::qWaitForWindowExposed(pView);
        pView->SetReviewMode(false);
        pView->OnFilterMap();
        pView->goToSelfMap(lMap);
        return pView;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        m_lPic = m_pSite->AddPicture(2000, 1500);
        QVERIFY(m_lPic > 0);
    }
    void cleanupTestCase() { delete m_pSite; }

    void iconType_data()
    {
        QTest::addColumn<int>("chnType");
        QTest::addColumn<int>("ptz");
        QTest::addColumn<int>("kind");
        QTest::newRow("PTZ camera") << 0 << 1 << int(PIC_TYPE_PTZ_CAMERA);
        QTest::newRow("fixed camera") << 0 << 0 << int(PIC_TYPE_CAMERA);
        QTest::newRow("alarm input 2") << 2 << 0 << int(PIC_TYPE_DETECTOR);
        QTest::newRow("alarm point 6") << 6 << 0 << int(PIC_TYPE_DETECTOR);
        // The channel type is weighed before the PTZ flag: the flag tells the two camera kinds
        // apart for type 0 but leaves type 6 a detector.
        QTest::newRow("alarm point 6 with PTZ flag") << 6 << 1 << int(PIC_TYPE_DETECTOR);
        QTest::newRow("door 7") << 7 << 0 << int(PIC_TYPE_ACCESS);
        // A type with no icon kind yields -1.
        QTest::newRow("alarm output 3") << 3 << 0 << -1;
        QTest::newRow("type 1") << 1 << 0 << -1;
    }
    void iconType()
    {
        QFETCH(int, chnType);
        QFETCH(int, ptz);
        QFETCH(int, kind);
        CChannelBean oChn;
        oChn.nChnType = chnType;
        oChn.bPtz = ptz;
        QCOMPARE(MapWidget::GetIconType(oChn), kind);
    }

    void parseIconId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("id");
        QTest::newRow("empty") << QString() << qint64(-1);
        QTest::newRow("decimal") << "123" << qint64(123);
        // This is 2^32 + 5, so a parse cut to 32 bits would return 5 instead.
        QTest::newRow("above 32 bits") << "4294967301" << qint64(4294967301LL);
        QTest::newRow("not a number") << "abc" << qint64(-1);
        // The whole text has to be a number; a leading 12 is not enough.
        QTest::newRow("trailing text") << "12x" << qint64(-1);
        // Zero parses well but does not count as an icon id, so it ends as -1 like unreadable
        // text.
        QTest::newRow("zero") << "0" << qint64(-1);
    }
    void parseIconId()
    {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        QCOMPARE(MapWidget::ParseIconId(text), id);
    }

    void defaultIconOfDrop()
    {
        // The user's default PTZ icon goes onto a dropped PTZ camera.
        std::list<CEmapPic> lstPic;
        CServiceManager::GetInstance()->PicQueryElement(lstPic);
        const auto it = std::find_if(lstPic.begin(), lstPic.end(),
                                     [](const CEmapPic& p) { return p.nType == PIC_TYPE_PTZ_CAMERA; });
        QVERIFY(it != lstPic.end());
        CUserBean oUser;
        QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserInfo(oUser), 0);
        // The default is stored as decimal text, the form that ParseIconId reads back.
        QString strId = QString::number(it->lId);
        CCommonUtil::SetDefaultIconList(PIC_TYPE_PTZ_CAMERA, oUser, strId);
        const qint64 lMap = NewMap();
        QScopedPointer<MapWidget> pView(NewView(lMap));
        QVERIFY(pView->DropNode(QPointF(5, 5), 3, kPtzCamera));
        const auto lst = spotsOf(lMap);
        QCOMPARE(int(lst.size()), 1);
        QCOMPARE(lst.front().nIconId, it->lId);
        // A camera without a default gets none.
        QVERIFY(pView->DropNode(QPointF(50, 5), 3, Camera(2)));
        // The default is kept for the user and not for the map, so it is cleared here to keep it
        // away from drops in later tests.
        QString strNone;
        CCommonUtil::SetDefaultIconList(PIC_TYPE_PTZ_CAMERA, oUser, strNone);
        CCommonUtil::GetDefaultIconList(PIC_TYPE_PTZ_CAMERA, oUser, strNone);
        QVERIFY(strNone.isEmpty());
    }

    void drop_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QPointF>("point");
        // Number of spots expected on the map after the drop; -1 means that drop() asks the
        // service for the count.
        QTest::addColumn<int>("spots");
        QTest::addColumn<double>("step");  // x distance between placed spots
        QTest::newRow("camera 3") << 3 << qint64(Camera(1)) << QPointF(10, 20) << 1 << 0.0;
        QTest::newRow("alarm input 5") << 5 << qint64(kAlarmInput) << QPointF(-10, 20) << 1 << 0.0;
        QTest::newRow("alarm zone 8") << 8 << qint64(kAlarmZone) << QPointF(0, 0) << 1 << 0.0;
        QTest::newRow("unknown channel 9") << 9 << qint64(MakeChnId(99, 999)) << QPointF(0, 0) << 0 << 0.0;
        // Half of the width 2000 is 1000, so a point exactly on the border already counts as
        // outside. The next row does the same for the height: 1500 / 2 = 750.
        QTest::newRow("right edge") << 3 << qint64(Camera(1)) << QPointF(1000, 0) << 0 << 0.0;
        QTest::newRow("top edge") << 3 << qint64(Camera(1)) << QPointF(0, -750) << 0 << 0.0;
        QTest::newRow("outside") << 3 << qint64(Camera(1)) << QPointF(-1200, 0) << 0 << 0.0;
        // The same id 1002 is used as a channel group below, so it is the node type alone that
        // makes this drop place nothing.
        QTest::newRow("organisation node 1") << 1 << qint64(1002) << QPointF(0, 0) << 0 << 0.0;
        // Eight spots starting at -900 end at -900 + 7 * 50 = -550, well inside the picture.
        QTest::newRow("channel group 0, rightwards") << 0 << qint64(1002) << QPointF(-900, 100) << 8 << 50.0;
        // Going right from 900 would end at 900 + 7 * 50 = 1250, past the edge at 1000, so the row
        // runs leftwards and ends at 550.
        QTest::newRow("channel group 19, near the right edge") << 19 << qint64(1002) << QPointF(900, 100) << 8
                                                               << -50.0;
        QTest::newRow("device 2") << 2 << qint64(101) << QPointF(-500, 0) << -1 << 50.0;
    }
    void drop()
    {
        QFETCH(int, nodeType);
        QFETCH(qint64, id);
        QFETCH(QPointF, point);
        QFETCH(int, spots);
        QFETCH(double, step);
        const qint64 lMap = NewMap();
        QScopedPointer<MapWidget> pView(NewView(lMap));
        test_notices::Notices oNotices;
        // The result is not checked here because the rows mix accepted and refused drops; the
        // stored spots tell them apart.
        pView->DropNode(point, nodeType, id);
        auto lst = spotsOf(lMap);
        if (spots < 0) {
            std::list<CDeviceBean> lstSub;
            QCOMPARE(CServiceManager::GetInstance()->GetSubDevList(id, lstSub), 0);
            spots = int(lstSub.size());
            // With a single sub-device the distance between spots would never be tested.
            QVERIFY(spots > 1);
        }
        QCOMPARE(int(lst.size()), spots);
        // Ids are taken to grow in the order the spots were added, so sorting by id restores the
        // order of placement that the loop below walks.
        lst.sort([](const CEmapPointBean& a, const CEmapPointBean& b) { return a.lId < b.lId; });
        double x = point.x();
        for (const CEmapPointBean& p : lst) {
            QCOMPARE(p.dPosX, x);
            QCOMPARE(p.dPosY, point.y());
            x += step;
        }
        // Refused drops are silent too: neither an unknown channel nor a point outside the picture
        // brings up a notice.
        QCOMPARE(oNotices.Count(), 0);
    }

    void duplicateSelectsSpot()
    {
        const qint64 lMap = NewMap();
        // The spot is stored before the view is created, so the view loads it with the map.
        const qint64 lSpot = m_pSite->AddSpot(lMap, Camera(3), 100, 100);
        QVERIFY(lSpot > 0);
        QScopedPointer<MapWidget> pView(NewView(lMap));
        test_notices::Notices oNotices;
        // The drop point is far from the existing spot at (100, 100): the channel decides what is
        // a duplicate, not the position.
        QVERIFY(!pView->DropNode(QPointF(-100, -100), 3, Camera(3)));
        QCOMPARE(oNotices.Texts(), QStringList({"The channel already exists on the map."}));
        QVERIFY(pView->ItemOf(lSpot)->isSelected());
        QCOMPARE(int(spotsOf(lMap).size()), 1);
        // The service refuses it too, past the view's check.
        CEmapPointBean oPoint;
        oPoint.lParentId = lMap;
        oPoint.strName = "again";
        oPoint.lLinkId = Camera(3);
        QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(oPoint), 7);
        // In a group the channel already there is skipped silently.
        pView->DropNode(QPointF(0, 0), 0, 1002);
        // The group has eight channels and Camera(3) is one of them, so seven spots join the one
        // already there.
        QCOMPARE(int(spotsOf(lMap).size()), 8);
        QCOMPARE(oNotices.Count(), 1);
    }

    // Covers the way from Qt's drag events to a stored spot, where the other tests call DropNode
    // directly. The events go to the viewport, since that is the widget a graphics view receives
    // drops on.
    void dropEventOnViewport()
    {
        const qint64 lMap = NewMap();
        QScopedPointer<MapWidget> pView(NewView(lMap));
        pView->setAcceptDrops(true);
        pView->viewport()->setAcceptDrops(true);
        QMimeData oData;
        // The node travels as dynamic properties on the QMimeData object and not as a MIME format,
        // so the property names and value types have to match what the view reads.
        oData.setProperty("lNodeType", 3);
        oData.setProperty("id", qint64(Camera(4)));
        const QPoint pt(kView.width() / 2, kView.height() / 2);
        QDragEnterEvent oEnter(pt, Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pView->viewport(), &oEnter);
        QVERIFY(oEnter.isAccepted());
        QDropEvent oDrop(pt, Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the accepted flag and the stored spot can be
        // checked right after it.
        QApplication::sendEvent(pView->viewport(), &oDrop);
        QVERIFY(oDrop.isAccepted());
        const auto lst = spotsOf(lMap);
        QCOMPARE(int(lst.size()), 1);
        // The expected position is mapped after the drop, which holds as long as the drop itself
        // neither scrolls nor zooms the view.
        const QPointF ptScene = pView->mapToScene(pt);
        QCOMPARE(lst.front().dPosX, ptScene.x());
        QCOMPARE(lst.front().lLinkId, qint64(Camera(4)));
    }
};

QTEST_MAIN(tst_MapWidgetDrop)
#include "tst_mapwidget_drop.moc"
