// The e-map operations of the service on the demo site: the seeded maps,
// adds and their refusals, recursive deletes, view positions, alarms of
// placed channels, pictures and rights; the picture and icon limits, wide
// picture ids, default icons, spot icon kinds, group cameras and device
// channels.

#include "tests/svc/notices_fixture.h"
#include "tests/svc/raw_store.h"
#include "svc/view/beans_view.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/session/session_testseam.h"
#include "svc/emap/beans_emap.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>
#include <thread>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QSemaphore>

namespace {

// MakeChnId takes the channel number first and the device second, so kCamA1 is channel 1 of device
// 101. The demo site already has spots for kCamA1 and kCamA2 on Building A, while kCamB1 has none
// there, so tests use it where an add to Building A should succeed.
const qint64 kCamA1 = MakeChnId(1, 101);     // A Entrance
const qint64 kCamA2 = MakeChnId(2, 101);     // A Lobby
const qint64 kCamB1 = MakeChnId(1, 102);     // B Entrance
const qint64 kShanghai1 = MakeChnId(1, 105);

// Builds a spot that the service accepts as it stands when the parent is a map without this
// channel. Colour and icon keep the defaults of the bean. Tests that expect a refusal start from
// this and spoil one thing, so the answer can be put down to that one change.
CEmapPointBean spot(qint64 parent, qint64 chn, const char* name = "Spot")
{
    CEmapPointBean p;
    p.lParentId = parent;
    p.strName = name;
    p.bMap = 0;
    p.lLinkId = chn;
    p.dPosX = 10;
    p.dPosY = -20;
    return p;
}

} // namespace

// The service, the event recorder and the data directory come from the fixture. Most notice checks
// follow one order: wait for pending events, clear the recorder, make the call, wait again, then
// count. Tests address maps by name and spots by channel through the private helpers, because ids
// are assigned by the store.
class tst_EmapSvc : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and, for tests with a _data
    // slot, around each data row, so every row starts with a subscription of its own.
    void init() { StartListening(EVENT_GROUP_EMAP); }
    void cleanup() { StopListening(); }

    void demoMaps();
    void demoPictures();
    void configureEmptyOnFailure();
    void addFillsIdAndNotifies_data();
    void addFillsIdAndNotifies();
    void addRefused_data();
    void addRefused();
    void depthLimit();
    void modifyRefusesSecondSpot();
    void relatedPointLowestId();
    void deleteZonesRecursive();
    void deletePointsPerItem();
    void mapPosEmitsNothing();
    void zoneAlarmsIncludeSpots();
    void clearAlarm();
    void acknowledgeEndsAlarm();
    void purgedAlarmsGo();
    void checkLinkChannel_data();
    void checkLinkChannel();
    void pictureFileWrittenAgain();
    void planDrawnWhileAnotherWrites();
    void operatorRefused_data();
    void operatorRefused();
    void operationLog();
    void addPicture_data();
    void addPicture();
    void defaultIcons();
    void pictureLimits_data();
    void pictureLimits();
    void ownIconsPerKind();
    void picDeleteWideIds();
    void setDefaultIcon_data();
    void setDefaultIcon();
    void spotIconKind_data();
    void spotIconKind();
    void groupCameraList_data();
    void groupCameraList();
    void subDevList();

private:
    // These are plain methods, not slots. Qt Test runs each private slot as a test, so a helper
    // moved up into the slots section would be taken for one.
    qint64 systemIcon(int kind);
    QString writeFile(const QString& name, const QByteArray& bytes);
    qint64 topMap(const char* name);
    qint64 child(qint64 parent, const char* name);
    CEmapPointBean spotOf(qint64 chn);
};

// Parent 0 stands for the top level. The first map with the name wins, and -1 means that none was
// found; picDeleteWideIds relies on that -1 to show that a map is gone.
qint64 tst_EmapSvc::topMap(const char* name)
{
    std::list<CEmapPointBean> maps;
    m_svc->EmapGetHotZone(0, maps);
    for (const CEmapPointBean& m : maps) {
        if (m.strName == name)
            return m.lId;
    }
    return -1;
}

// Looks only at the direct children of the parent and compares names alone, so a spot and a zone
// are found alike. Reaching a deeper zone takes one call per level, as in
// child(topMap("Headquarters Campus"), "Building A").
qint64 tst_EmapSvc::child(qint64 parent, const char* name)
{
    std::list<CEmapPointBean> items;
    m_svc->EmapGetHotZone(parent, items);
    for (const CEmapPointBean& m : items) {
        if (m.strName == name)
            return m.lId;
    }
    return -1;
}

// The return code is dropped on purpose of brevity at the call sites: a failed lookup leaves lId
// at -1, which relatedPointLowestId checks, so comparing spotOf(chn).lId with -1 tells whether a
// channel is still placed.
CEmapPointBean tst_EmapSvc::spotOf(qint64 chn)
{
    CEmapPointBean p;
    m_svc->EmapGetRelatedPoint(chn, p);
    return p;
}

void tst_EmapSvc::demoMaps()
{
    std::list<CEmapPointBean> top;
    QCOMPARE(m_svc->EmapGetHotZone(0, top), 0);
    QCOMPARE(int(top.size()), 3);
    // the geographic map's element first, without a picture
    QCOMPARE(QString::fromStdString(top.front().strName), QStringLiteral("World Map"));
    // A map element links to its picture through lLinkId, so 0 here means that no picture belongs
    // to it.
    QCOMPARE(top.front().lLinkId, qint64(0));
    QCOMPARE(QString::fromStdString(std::next(top.begin())->strName), QStringLiteral("Headquarters Campus"));
    QCOMPARE(QString::fromStdString(top.back().strName), QStringLiteral("上海分部"));
    const qint64 campus = std::next(top.begin())->lId;
    std::list<CEmapPointBean> items;
    QCOMPARE(m_svc->EmapGetHotZone(campus, items), 0);
    QStringList zones;
    qint64 last = 0;
    for (const CEmapPointBean& p : items) {
        // With last starting at 0, this asks for positive, strictly rising ids. It therefore pins
        // the order of the answer and rules out an element listed twice.
        QVERIFY(p.lId > last);
        last = p.lId;
        QCOMPARE(p.lParentId, campus);
        if (p.bMap)
            zones << QString::fromStdString(p.strName);
    }
    QCOMPARE(zones, QStringList({"Building A", "Building B", "Parking"}));

    CEmapBean a;
    QCOMPARE(m_svc->EmapGetElement(child(campus, "Building A"), a), 0);
    // Levels count from 0 at the top, so a zone directly on the campus map has level 1. depthLimit
    // builds on this number.
    QCOMPARE(a.nLevel, 1);
    QCOMPARE(a.lParentId, campus);
    QVERIFY(a.nZoom >= 300 && a.nZoom <= 450);
    QCOMPARE(spotOf(MakeChnId(1, 201)).lParentId, a.lId);   // the lobby PTZ
    for (int zone = 1; zone <= 5; ++zone)
        QCOMPARE(spotOf(MakeChnId(zone, 480)).lParentId, a.lId);
    QCOMPARE(spotOf(MakeChnId(1, 601)).lParentId, a.lId);   // the door "Main Entrance"
    const qint64 b = child(campus, "Building B");
    QCOMPARE(spotOf(MakeChnId(9, 102)).lParentId, b);
    QCOMPARE(spotOf(MakeChnId(10, 102)).lParentId, b);
    QCOMPARE(spotOf(kShanghai1).lParentId, topMap("上海分部"));

    CEmapConfigBean config;
    QCOMPARE(m_svc->EmapGetConfigure(config), 0);
    QCOMPARE(config.nMapType, 1);
    // QCOMPARE compares doubles with a relative tolerance, so the coordinates need not survive
    // storage bit for bit.
    QCOMPARE(config.dCenterLon, 116.3974);
    QCOMPARE(config.dCenterLat, 39.9087);
    QCOMPARE(config.nInitLevel, 4);
    QCOMPARE(config.nPointLevel, 6);
}

void tst_EmapSvc::demoPictures()
{
    std::list<CEmapPic> pics;
    QCOMPARE(m_svc->PicQueryElement(pics), 0);
    int perKind[6] = {};
    for (const CEmapPic& p : pics) {
        // The range check has to come before the count. QVERIFY leaves the function when it fails,
        // which keeps nType a valid index into the six counters.
        QVERIFY(p.nType >= 0 && p.nType <= 5);
        ++perKind[p.nType];
        if (p.nType > 0)
            QVERIFY(p.bSystem);
    }
    for (int kind = 1; kind <= 5; ++kind)
        QCOMPARE(perKind[kind], 2);
    CEmapBean campus;
    QCOMPARE(m_svc->EmapGetElement(topMap("Headquarters Campus"), campus), 0);
    CEmapPic plan;
    // Besides filling the bean, PicGetElement makes sure that the picture lies on disk as a file.
    // The paths and sizes checked below depend on this call having been made first.
    QCOMPARE(m_svc->PicGetElement(campus.lPicId, plan), 0);
    QCOMPARE(plan.strPath, CCommonUtil::GetPicTempDir() + QString::number(plan.lId) + ".jpg");
    QCOMPARE(plan.strLitPicName, QString::number(plan.lId) + ".jpg");
    QCOMPARE(QImageReader(CCommonUtil::GetLitPicTempDir() + plan.strLitPicName).size(), QSize(174, 120));
    // QImageReader::size() usually takes the dimensions from the header, so the large plan is not
    // decoded just to be measured.
    const QSize size = QImageReader(plan.strPath).size();
    QVERIFY(size.width() >= 2400 && size.width() <= 4000);
    QVERIFY(size.height() >= 1600 && size.height() <= 2500);
    for (const CEmapPic& p : pics) {
        if (p.nType == PIC_TYPE_CAMERA) {
            CEmapPic icon;
            QCOMPARE(m_svc->PicGetElement(p.lId, icon), 0);
            QVERIFY(icon.strPath.startsWith(CCommonUtil::GetIconTempDir(PIC_TYPE_CAMERA)));
            QCOMPARE(QImageReader(icon.strPath).size(), QSize(24, 24));
        }
    }
}

void tst_EmapSvc::configureEmptyOnFailure()
{
    m_svc->CleanupService();
    CEmapConfigBean config;
    // Set to a value other than the expected 0, so that the comparison after the call proves that
    // a failing call resets the bean and does not merely leave it alone.
    config.nMapType = 1;
    QVERIFY(m_svc->EmapGetConfigure(config) != 0);
    QCOMPARE(config.nMapType, 0);
    CEmapPic pic;
    QVERIFY(m_svc->PicGetElement(1, pic) != 0);
    QCOMPARE(pic.lId, qint64(-1));
    // Started again so that the test ends with a running service, as it began.
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_EmapSvc::addFillsIdAndNotifies_data()
{
    QTest::addColumn<int>("kind");      // 0 spot on Building A, 1 zone on the campus, 2 top-level map
    QTest::newRow("hot spot") << 0;
    QTest::newRow("hot zone") << 1;
    QTest::newRow("top-level map") << 2;
}

void tst_EmapSvc::addFillsIdAndNotifies()
{
    QFETCH(int, kind);
    const qint64 campus = topMap("Headquarters Campus");
    const qint64 a = child(campus, "Building A");
    // The new maps borrow the picture of the campus. A map must link to an existing picture, or
    // the add answers 8 as in the row "map without picture" of addRefused.
    CEmapBean campusMap;
    QCOMPARE(m_svc->EmapGetElement(campus, campusMap), 0);
    CEmapPointBean p = kind == 0 ? spot(a, kCamB1, "B Entrance seen from A") : CEmapPointBean();
    if (kind > 0) {
        p.lParentId = kind == 1 ? campus : 0;
        p.strName = "New map";
        p.bMap = 1;
        p.lLinkId = campusMap.lPicId;
        p.nColor = 6;
    }
    // Notices arrive asynchronously. Waiting before the clear keeps a late one from earlier work
    // from being counted as the result of the add.
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    QCOMPARE(m_svc->EmapAddElement(p), 0);
    // Below 2^53 a double holds every integer exactly, so an id in this range also survives a trip
    // through a floating-point number.
    QVERIFY(p.lId > 0 && p.lId < (qint64(1) << 53));
    CEmapPointBean back;
    QCOMPARE(m_svc->EmapGetElement(p.lId, back), 0);
    QCOMPARE(back.strName, p.strName);
    QCOMPARE(back.lParentId, p.lParentId);
    QCOMPARE(back.dPosX, p.dPosX);
    QVERIFY(svc_test::WaitForEvents());
    const QList<CEventBean> notices = m_events.Of(EVENT_EMAP_CHANGED);
    QCOMPARE(notices.size(), 1);
    // The notice names the map whose content changed, which is the parent and not the new element:
    // Building A for the spot, the campus for the zone, and 0 for a new top-level map.
    QCOMPARE(notices.front().lParam1, kind == 0 ? a : kind == 1 ? campus : qint64(0));
    QCOMPARE(notices.front().lParam2, qint64(0));
}

// The expected codes are written as numbers, so a test fails when an error gets another value as
// well as when the service picks another error. The colour rows sit just outside the accepted
// range: addFillsIdAndNotifies adds a map with colour 6, and here 7 and -1 are refused.
void tst_EmapSvc::addRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("rc");
    QTest::newRow("empty name") << 0 << 2;
    QTest::newRow("65 characters") << 1 << 2;
    QTest::newRow("unknown parent") << 2 << 8;
    QTest::newRow("parent is a spot") << 3 << 2;
    QTest::newRow("spot at the top") << 4 << 2;
    QTest::newRow("map without picture") << 5 << 8;
    QTest::newRow("unknown channel") << 6 << 2019;
    QTest::newRow("channel already on the map") << 7 << 7;
    QTest::newRow("colour 7") << 8 << 2;
    QTest::newRow("colour -1") << 9 << 2;
}

void tst_EmapSvc::addRefused()
{
    QFETCH(int, which);
    QFETCH(int, rc);
    const qint64 a = child(topMap("Headquarters Campus"), "Building A");
    CEmapPointBean p = spot(a, kCamB1);
    // Each case spoils one aspect of a spot that would otherwise be added. Case 5 turns it into a
    // map, so its link is read as a picture id, and 987654321 is no picture. Case 7 uses kCamA2,
    // which has a spot on Building A from the seed.
    switch (which) {
    case 0: p.strName.clear(); break;
    case 1: p.strName = std::string(65, 'x'); break;
    case 2: p.lParentId = 987654321; break;
    case 3: p.lParentId = spotOf(kCamA1).lId; break;
    case 4: p.lParentId = 0; break;
    case 5: p.bMap = 1; p.lLinkId = 987654321; break;
    case 6: p.lLinkId = MakeChnId(99, 101); break;
    case 7: p.lLinkId = kCamA2; break;
    case 8: p.nColor = 7; break;
    case 9: p.nColor = -1; break;
    }
    // A refused add must leave no trace: the child count of Building A stays the same and no
    // change notice goes out.
    std::list<CEmapPointBean> before;
    m_svc->EmapGetHotZone(a, before);
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    QCOMPARE(m_svc->EmapAddElement(p), rc);
    std::list<CEmapPointBean> after;
    m_svc->EmapGetHotZone(a, after);
    QCOMPARE(after.size(), before.size());
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_events.Count(EVENT_EMAP_CHANGED), 0);
}

void tst_EmapSvc::depthLimit()
{
    // Building A is at depth 1: zones down to depth 6 are taken, the 7th layer is not.
    CEmapBean a;
    QCOMPARE(m_svc->EmapGetElement(child(topMap("Headquarters Campus"), "Building A"), a), 0);
    qint64 parent = a.lId;
    // Each accepted zone becomes the parent of the next one. Starting below Building A at depth 1,
    // the zones land at depths 2 to 6. The parent then stays at the depth 6 zone, and the last add
    // would reach depth 7 and is refused. All zones share one name and one picture, so neither has
    // to be unique.
    for (int depth = 2; depth <= 7; ++depth) {
        CEmapPointBean z;
        z.lParentId = parent;
        z.strName = "Floor";
        z.bMap = 1;
        z.lLinkId = a.lPicId;
        const int rc = m_svc->EmapAddElement(z);
        if (depth <= 6) {
            QCOMPARE(rc, 0);
            CEmapBean shown;
            QCOMPARE(m_svc->EmapGetElement(z.lId, shown), 0);
            QCOMPARE(shown.nLevel, depth);
            parent = z.lId;
        } else {
            QCOMPARE(rc, int(SVC_ERR_RANGE));
        }
    }
}

void tst_EmapSvc::modifyRefusesSecondSpot()
{
    const qint64 campus = topMap("Headquarters Campus");
    const qint64 b = child(campus, "Building B");
    // Read before the second spot is added. The copy keeps the id of the spot on Building A, so
    // changing its parent below asks for a move and not for a new element.
    CEmapPointBean moved = spotOf(kCamA1);
    // The same channel may be placed on several maps at once; the limit is one spot per channel on
    // any single map. This add is therefore accepted, and only the move that would put two of them
    // on Building B is refused.
    CEmapPointBean other = spot(b, kCamA1);
    QCOMPARE(m_svc->EmapAddElement(other), 0);
    // Moving the A spot onto Building B, which holds the channel now.
    moved.lParentId = b;
    QCOMPARE(m_svc->EmapModifyElement(moved), int(SVC_ERR_EXISTS));
    // A change in place is taken.
    CEmapPointBean renamed = spotOf(kCamA1);
    // The edit starts from a freshly read copy, since moved still names Building B as its parent.
    // spotOf answers the spot with the lowest id, which is the seeded one on Building A. The spot
    // itself must not count as a duplicate of its own channel.
    renamed.strName = "Front";
    renamed.dPosX = 123.5;
    QCOMPARE(m_svc->EmapModifyElement(renamed), 0);
    CEmapPointBean back;
    QCOMPARE(m_svc->EmapGetElement(renamed.lId, back), 0);
    QCOMPARE(back.strName, std::string("Front"));
    QCOMPARE(back.dPosX, 123.5);
}

void tst_EmapSvc::relatedPointLowestId()
{
    // With spots on two maps the lookup has to be predictable: it answers the lowest id, so a spot
    // added later never takes the place of the seeded one.
    const qint64 first = spotOf(kCamA2).lId;
    CEmapPointBean again = spot(topMap("Headquarters Campus"), kCamA2);
    QCOMPARE(m_svc->EmapAddElement(again), 0);
    QVERIFY(again.lId > first);
    QCOMPARE(spotOf(kCamA2).lId, first);
    CEmapPointBean none;
    none.strName = "x";
    // A channel that is placed nowhere gives an error and also resets the id in the bean. The
    // callers of spotOf depend on the second part.
    QCOMPARE(m_svc->EmapGetRelatedPoint(MakeChnId(11, 102), none), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(none.lId, qint64(-1));
}

void tst_EmapSvc::deleteZonesRecursive()
{
    const qint64 campus = topMap("Headquarters Campus");
    const qint64 a = child(campus, "Building A");
    // A zone below Building A with a spot of its own.
    CEmapBean aMap;
    m_svc->EmapGetElement(a, aMap);
    CEmapPointBean inner;
    inner.lParentId = a;
    inner.strName = "Server aisle";
    inner.bMap = 1;
    inner.lLinkId = aMap.lPicId;
    QCOMPARE(m_svc->EmapAddElement(inner), 0);
    CEmapPointBean deep = spot(inner.lId, kCamB1);
    QCOMPARE(m_svc->EmapAddElement(deep), 0);
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();

    // One valid zone, one unknown id and one spot go into the same batch. The call as a whole
    // reports failure, yet each item has its own result and the valid zone is still deleted with
    // all that lies below it.
    std::list<CBatchTaskResult> items(3);
    auto it = items.begin();
    (it++)->lId = a;
    (it++)->lId = 987654321;
    it->lId = spotOf(kShanghai1).lId;   // a spot, not a zone
    QVERIFY(m_svc->EmapDelHotZones(items) != 0);
    it = items.begin();
    QCOMPARE((it++)->nResult, 0);
    QCOMPARE((it++)->nResult, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(it->nResult, int(SVC_ERR_INVALID_PARAM));

    CEmapPointBean gone;
    QCOMPARE(m_svc->EmapGetElement(a, gone), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->EmapGetElement(inner.lId, gone), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->EmapGetElement(deep.lId, gone), int(SVC_ERR_NOT_FOUND));
    // Cameras and alarm points placed on Building A lose their spots along with the zone. The
    // Shanghai spot survives, because the zone call refuses an id that belongs to a spot.
    QCOMPARE(spotOf(kCamA1).lId, qint64(-1));
    QCOMPARE(spotOf(MakeChnId(1, 480)).lId, qint64(-1));
    QVERIFY(spotOf(kShanghai1).lId > 0);
    QVERIFY(svc_test::WaitForEvents());
    const QList<CEventBean> notices = m_events.Of(EVENT_EMAP_CHANGED);
    // Only one notice goes out although two zones and many spots disappeared. It carries the
    // parent of the deleted zone, the campus, which is the nearest map that still exists and needs
    // reloading.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.front().lParam1, campus);

    // A top-level map reports 0.
    m_events.Clear();
    std::list<CBatchTaskResult> top(1);
    top.front().lId = topMap("上海分部");
    QCOMPARE(m_svc->EmapDelHotZones(top), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_events.Of(EVENT_EMAP_CHANGED).size(), 1);
    QCOMPARE(m_events.Of(EVENT_EMAP_CHANGED).front().lParam1, qint64(0));
}

// The counterpart of the zone batch: the good item is carried out, the zone is refused, and the
// code of the failed item becomes the answer of the call. The zone must still be there afterwards,
// so the wrong call cannot remove a whole branch.
void tst_EmapSvc::deletePointsPerItem()
{
    const qint64 a = child(topMap("Headquarters Campus"), "Building A");
    std::list<CBatchTaskResult> items(2);
    items.front().lId = spotOf(kCamA1).lId;
    items.back().lId = a;       // a zone, not a spot
    QCOMPARE(m_svc->EmapDelHotPoints(items), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(spotOf(kCamA1).lId, qint64(-1));
    CEmapPointBean zone;
    QCOMPARE(m_svc->EmapGetElement(a, zone), 0);
}

void tst_EmapSvc::mapPosEmitsNothing()
{
    const qint64 campus = topMap("Headquarters Campus");
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    // Where a user last looked at a map is saved without telling anybody, so the recorder must
    // stay completely empty, not just free of change notices.
    QCOMPARE(m_svc->EmapModifyMapPos(campus, -120, 45, 410), 0);
    QCOMPARE(m_svc->EmapModifyMapPos(987654321, 1, 2, 400), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_events.Events().size(), 0);
    // The restart makes the comparison below read what was stored, not what the running service
    // remembers.
    QCOMPARE(Restart(), 0);
    CEmapBean map;
    QCOMPARE(m_svc->EmapGetElement(campus, map), 0);
    QCOMPARE(map.nPosX, -120);
    QCOMPARE(map.nPosY, 45);
    QCOMPARE(map.nZoom, 410);
}

void tst_EmapSvc::zoneAlarmsIncludeSpots()
{
    const qint64 campus = topMap("Headquarters Campus");
    const qint64 a = child(campus, "Building A");
    const qint64 spotId = spotOf(kCamA2).lId;
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    svc_test::AlarmSpec spec;
    spec.lSourceId = kCamA2;
    qint64 first = 0, second = 0;
    QCOMPARE(svc_test::FireAlarm(spec, &first), 0);
    QCOMPARE(svc_test::FireAlarm(spec, &second), 0);
    // The same list is passed to each call without being cleared. The exact comparisons show that
    // every call replaces the content: appended results would give four entries after the second
    // one.
    std::list<qint64> alarms;
    m_svc->EmapGetRelatedAlarm(spotId, alarms);
    // Newest first. The same two alarms show on the spot, on Building A that holds it, and on the
    // campus above, but not on Building B, which is a sibling.
    QCOMPARE(alarms, std::list<qint64>({second, first}));
    m_svc->EmapGetRelatedAlarm(a, alarms);
    QCOMPARE(alarms, std::list<qint64>({second, first}));
    m_svc->EmapGetRelatedAlarm(campus, alarms);
    QCOMPARE(alarms, std::list<qint64>({second, first}));
    m_svc->EmapGetRelatedAlarm(child(campus, "Building B"), alarms);
    QVERIFY(alarms.empty());
    QVERIFY(svc_test::WaitForEvents());
    const QList<CEventBean> notices = m_events.Of(EVENT_EMAP_ALARM_CHANGED);
    // One notice per alarm, naming the map that holds the spot and the spot itself. The campus
    // shows the alarms too but gets no notice of its own.
    QCOMPARE(notices.size(), 2);
    QCOMPARE(notices.front().lParam1, a);
    QCOMPARE(notices.front().lParam2, spotId);

    // An alarm of a channel on no map tells the maps nothing.
    m_events.Clear();
    spec.lSourceId = MakeChnId(1, 104);
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_events.Count(EVENT_EMAP_ALARM_CHANGED), 0);
}

void tst_EmapSvc::clearAlarm()
{
    const qint64 a = child(topMap("Headquarters Campus"), "Building A");
    const qint64 spotId = spotOf(kCamA2).lId;
    svc_test::AlarmSpec spec;
    spec.lSourceId = kCamA2;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    // Clearing the zone clears the spots below it.
    QCOMPARE(m_svc->EmapClearAlarm(a), 0);
    std::list<qint64> alarms;
    m_svc->EmapGetRelatedAlarm(a, alarms);
    QVERIFY(alarms.empty());
    m_svc->EmapGetRelatedAlarm(spotId, alarms);
    QVERIFY(alarms.empty());
    QVERIFY(svc_test::WaitForEvents());
    // Clearing a zone gives a single notice, however the cleared alarms are spread over the spots
    // below it.
    QCOMPARE(m_events.Count(EVENT_EMAP_ALARM_CHANGED), 1);
    // A later alarm shows again, also after a restart.
    qint64 later = 0;
    QCOMPARE(svc_test::FireAlarm(spec, &later), 0);
    // Comparing against later alone after the restart checks two things at once: the new alarm was
    // kept, and the cleared one does not come back.
    QCOMPARE(Restart(), 0);
    m_svc->EmapGetRelatedAlarm(spotId, alarms);
    QCOMPARE(alarms, std::list<qint64>({later}));
    QCOMPARE(m_svc->EmapClearAlarm(987654321), int(SVC_ERR_NOT_FOUND));
}

// Acknowledging an alarm through the alarm calls, not the map calls, must also take it off the
// map. This covers the link between the two parts and the notice that lets an open map redraw.
void tst_EmapSvc::acknowledgeEndsAlarm()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    const qint64 spotId = spotOf(kCamA2).lId;
    svc_test::AlarmSpec spec;
    spec.lSourceId = kCamA2;
    qint64 id = 0;
    QCOMPARE(svc_test::FireAlarm(spec, &id), 0);
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    std::list<qint64> ids{id};
    QCOMPARE(m_svc->AlarmCheck(ids, "seen"), 0);
    std::list<qint64> alarms;
    m_svc->EmapGetRelatedAlarm(spotId, alarms);
    QVERIFY(alarms.empty());
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_events.Count(EVENT_EMAP_ALARM_CHANGED), 1);
}

void tst_EmapSvc::purgedAlarmsGo()
{
    // The store keeps the newest three alarms; the map keeps no others.
    svc_test::SetAlarmRetention(3);
    const qint64 spotId = spotOf(kCamA2).lId;
    svc_test::AlarmSpec spec;
    spec.lSourceId = kCamA2;
    // Six alarms against a limit of three: the three oldest are dropped, and the spot must forget
    // them as well.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(svc_test::FireAlarm(spec), 0);
    std::list<qint64> alarms;
    m_svc->EmapGetRelatedAlarm(spotId, alarms);
    // Set back before the checks below, because a failing QCOMPARE leaves the function at once and
    // would skip a reset placed after them.
    svc_test::SetAlarmRetention(0);
    QCOMPARE(int(alarms.size()), 3);
    // The count alone would not show which alarms were kept. Each id left on the map must still
    // open, so no entry points to an alarm that has been purged.
    for (qint64 id : alarms) {
        CAlarmBean alarm;
        QCOMPARE(m_svc->AlarmGetElement(id, alarm), 0);
    }
}

// An answer of 1 means that the link holds, 0 that the channel is missing. A zone answers 1 even
// with link 0, since it has no channel to check. The bare number 101 is a device, and a spot may
// link only to a channel.
void tst_EmapSvc::checkLinkChannel_data()
{
    QTest::addColumn<int>("bMap");
    QTest::addColumn<qint64>("link");
    QTest::addColumn<int>("answer");
    QTest::newRow("zone") << 1 << qint64(0) << 1;
    QTest::newRow("spot of a camera") << 0 << kCamA1 << 1;
    QTest::newRow("spot of a channel that is gone") << 0 << MakeChnId(40, 101) << 0;
    QTest::newRow("spot of a device id") << 0 << qint64(101) << 0;
}

void tst_EmapSvc::checkLinkChannel()
{
    QFETCH(int, bMap);
    QFETCH(qint64, link);
    QFETCH(int, answer);
    CEmapPointBean p;
    p.bMap = bMap;
    p.lLinkId = link;
    QCOMPARE(m_svc->EmapCheckLinkChannel(p), answer);
}

void tst_EmapSvc::pictureFileWrittenAgain()
{
    std::list<CEmapPic> pics;
    QCOMPARE(m_svc->PicQueryElement(pics), 0);
    const CEmapPic icon = *std::find_if(pics.begin(), pics.end(), [](const CEmapPic& p) { return p.nType == 2; });
    CEmapPic got;
    QCOMPARE(m_svc->PicGetElement(icon.lId, got), 0);
    QVERIFY(QFile::exists(got.strPath));
    // Reading inside the lambda closes the file when f goes out of scope, before the remove that
    // follows. Some platforms refuse to delete a file that is still open.
    const QByteArray bytes = [&] { QFile f(got.strPath); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QVERIFY(QFile::remove(got.strPath));
    // The file is only a copy of what the store holds. Once it is removed, the next request must
    // write it again with the same bytes.
    QCOMPARE(m_svc->PicGetElement(icon.lId, got), 0);
    QFile again(got.strPath);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), bytes);
    CEmapPic none;
    QCOMPARE(m_svc->PicGetElement(987654321, none), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(none.lId, qint64(-1));
    // A system icon stays.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = icon.lId;
    QCOMPARE(m_svc->PicDelElements(items), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(m_svc->PicGetElement(icon.lId, got), 0);
}

// A plan drawn for the first time is kept in the store while another
// connection holds the write lock: the draw waits for it instead of failing.
void tst_EmapSvc::planDrawnWhileAnotherWrites()
{
    CEmapBean campus;
    QCOMPARE(m_svc->EmapGetElement(topMap("Headquarters Campus"), campus), 0);
    const qint64 lPlan = child(campus.lId, "Building A");
    CEmapBean zone;
    QCOMPARE(m_svc->EmapGetElement(lPlan, zone), 0);
    const QString strDb = CCommonUtil::GetDefaultDataPath() + QStringLiteral("wallclient.db");
    // As before its first drawing: no picture bytes, no file.
    QVERIFY(RunOnStore(strDb, {QStringLiteral("UPDATE emap_pictures SET data = NULL WHERE id = %1").arg(zone.lPicId)}));
    // Fetching the picture once gives the path of the file to remove, but it also draws the plan
    // and stores its bytes. That is why the same UPDATE is run a second time below.
    CEmapPic pic;
    QCOMPARE(m_svc->PicGetElement(zone.lPicId, pic), 0);
    QVERIFY(QFile::remove(pic.strPath));
    QVERIFY(RunOnStore(strDb, {QStringLiteral("UPDATE emap_pictures SET data = NULL WHERE id = %1").arg(zone.lPicId)}));

    // Two signals order the threads: locked tells the test that the other connection has finished
    // its attempt to take the lock, and release tells the writer that the draw is over.
    QSemaphore locked, release;
    bool bBegun = false, bCommitted = false;
    std::thread writer([&] {
        {
            // A Qt database connection may be used only in the thread that created it, so the
            // writer opens one of its own under its own name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other_writer"));
            db.setDatabaseName(strDb);
            QSqlQuery q(db);
            // BEGIN IMMEDIATE takes the write lock of SQLite right away. A plain BEGIN would wait
            // for the first write, and the draw would then meet no lock.
            bBegun = db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            // Signalled even when the transaction could not be opened, or the test would wait for
            // ever. The wait after it has a limit of 1000 ms for a similar reason: release comes
            // only after the draw returns, and a draw that waits for the lock returns only after
            // the commit.
            locked.release();
            // Held until the draw has begun, and some time past it.
            release.tryAcquire(1, 1000);
            bCommitted = bBegun && q.exec(QStringLiteral("COMMIT"));
            q.clear();
            db.close();
        }
        // The inner block has already destroyed the query and the connection object. Qt requires
        // that before a connection is removed by name.
        QSqlDatabase::removeDatabase(QStringLiteral("other_writer"));
    });
    locked.acquire();
    CEmapPic drawn;
    // The result is kept and compared only after the join. A failing QCOMPARE here would return
    // while the thread is still joinable, and destroying such a std::thread ends the program.
    const int rc = m_svc->PicGetElement(zone.lPicId, drawn);
    release.release();
    writer.join();
    QVERIFY(bBegun);
    QVERIFY(bCommitted);
    QCOMPARE(rc, 0);
    QVERIFY(QImageReader(drawn.strPath).size().isValid());
}

void tst_EmapSvc::operatorRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("rc");
    QTest::newRow("add") << 0 << 5070;
    QTest::newRow("modify") << 1 << 5070;
    QTest::newRow("delete zones") << 2 << 5070;
    QTest::newRow("delete spots") << 3 << 5070;
    QTest::newRow("delete pictures") << 4 << 5070;
    QTest::newRow("add picture") << 7 << 5070;
    // Review actions: the operator holds permission 4.
    QTest::newRow("view position") << 5 << 0;
    QTest::newRow("clear alarm") << 6 << 0;
}

void tst_EmapSvc::operatorRefused()
{
    QFETCH(int, which);
    QFETCH(int, rc);
    QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    const qint64 campus = topMap("Headquarters Campus");
    const qint64 a = child(campus, "Building A");
    // Taken after the login and the lookups, so that only the call under test and its preparation
    // lie between the two fingerprints.
    const QByteArray before = svc_test::StoreFingerprint();
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    // Starts at a value that no row expects, so a row without a matching case fails.
    int answer = -1;
    std::list<CBatchTaskResult> items(1);
    switch (which) {
    case 0: {
        CEmapPointBean p = spot(a, kCamB1);
        answer = m_svc->EmapAddElement(p);
        break;
    }
    case 1: {
        CEmapPointBean p = spotOf(kCamA1);
        p.dPosX += 50;
        answer = m_svc->EmapModifyElement(p);
        break;
    }
    case 2:
        items.front().lId = a;
        answer = m_svc->EmapDelHotZones(items);
        break;
    case 3:
        items.front().lId = spotOf(kCamA1).lId;
        answer = m_svc->EmapDelHotPoints(items);
        break;
    case 4: {
        CEmapBean map;
        m_svc->EmapGetElement(a, map);
        items.front().lId = map.lPicId;
        answer = m_svc->PicDelElements(items);
        break;
    }
    case 5:
        answer = m_svc->EmapModifyMapPos(campus, 5, 6, 420);
        break;
    case 6:
        answer = m_svc->EmapClearAlarm(a);
        break;
    case 7: {
        // A real, readable picture with a name and a valid kind, so that missing rights are the
        // reason for the refusal and not the input.
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = m_dir->path() + QStringLiteral("/refused.png");
        QVERIFY(image.save(file, "PNG"));
        CEmapPic pic;
        pic.strName = QStringLiteral("Refused");
        pic.strPath = file;
        pic.nType = PIC_TYPE_MAP;
        answer = m_svc->PicAddElement(pic);
        break;
    }
    }
    QCOMPARE(answer, rc);
    if (rc != 0) {
        QCOMPARE(svc_test::StoreFingerprint(), before);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Events().size(), 0);
        // The three batch calls, cases 2 to 4, must also write the refusal into the item, because
        // callers look at the result per item.
        if (which >= 2 && which <= 4)
            QCOMPARE(items.front().nResult, rc);
    }
}

void tst_EmapSvc::operationLog()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    const qint64 campus = topMap("Headquarters Campus");
    CEmapBean campusMap;
    QCOMPARE(m_svc->EmapGetElement(campus, campusMap), 0);
    CEmapPointBean zone;
    zone.lParentId = campus;
    zone.strName = "Garden";
    zone.bMap = 1;
    zone.lLinkId = campusMap.lPicId;
    QCOMPARE(m_svc->EmapAddElement(zone), 0);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = zone.lId;
    QCOMPARE(m_svc->EmapDelHotZones(items), 0);
    QCOMPARE(m_svc->EmapClearAlarm(child(campus, "Building B")), 0);
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    CEmapPointBean refused = spot(child(campus, "Building A"), kCamB1, "Refused");
    QCOMPARE(m_svc->EmapAddElement(refused), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
    // The query comes first and the lines are fetched after it. The count is only needed to fill
    // the parameter.
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("", &count), 0);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
    QStringList found;
    for (const CLogBean& l : lines) {
        // Keeps only the log codes of map operations. The logins made by this test and other
        // entries would otherwise get into the comparison.
        if ((l.nLogCode >= 92 && l.nLogCode <= 101) || (l.nLogCode >= 151 && l.nLogCode <= 155))
            found << QStringLiteral("%1 %2 %3 %4").arg(l.nLogCode).arg(QString::fromStdString(l.strUserName))
                         .arg(QString::fromStdString(l.strParam1)).arg(l.nResult);
    }
    // Newest first; a refusal is written when the call opens, without names.
    QCOMPARE(found, QStringList({"95 operator  5070", "155 admin Building B 0", "100 admin Garden 0",
                                 "99 admin Garden 0"}));
}

void tst_EmapSvc::addPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rc");
    QTest::newRow("map picture from a PNG") << 0 << QSize(800, 600) << "Lobby plan" << 0;
    QTest::newRow("icon") << 3 << QSize(24, 24) << "Dome" << 0;
    QTest::newRow("icon over 100 KB") << 3 << QSize(400, 400) << "Huge" << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("empty name") << 0 << QSize(800, 600) << "" << 2;
    QTest::newRow("kind 6") << 6 << QSize(24, 24) << "Other" << 2;
}

// Takes a picture through its whole life: add, read back, and for a map picture the deletion
// together with the map placed on it. After a refusal the bean must hold id -1, so that a caller
// cannot go on with a picture that was not stored.
void tst_EmapSvc::addPicture()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QString, name);
    QFETCH(int, rc);
    // Noise does not compress: the 400 x 400 one is far over 100 KB.
    QImage image(size, QImage::Format_ARGB32);
    // A fixed start value gives the same noise, and so the same file size, on every run.
    quint32 x = 12345;
    for (int row = 0; row < size.height(); ++row)
        for (int col = 0; col < size.width(); ++col) {
            x = x * 1103515245u + 12345u;
            // The shift drops the lowest eight bits, which repeat quickly in this kind of
            // generator, and leaves 24 bits for red, green and blue. The OR makes each pixel
            // opaque. At 400 x 400 that is 480000 bytes of noise, against a limit of 102400 for
            // icons.
            image.setPixel(col, row, 0xff000000u | (x >> 8));
        }
    const QString file = m_dir->path() + QStringLiteral("/source.png");
    QVERIFY(image.save(file, "PNG"));
    CEmapPic pic;
    pic.strName = name;
    pic.strPath = file;
    pic.nType = kind;
    QCOMPARE(m_svc->PicAddElement(pic), rc);
    if (rc != 0) {
        QCOMPARE(pic.lId, qint64(-1));
        return;
    }
    QVERIFY(pic.lId > 0);
    QVERIFY(!pic.bSystem);
    CEmapPic back;
    QCOMPARE(m_svc->PicGetElement(pic.lId, back), 0);
    QCOMPARE(back.strName, name);
    QImageReader reader(back.strPath);
    // Map pictures are kept as JPEG whatever the source was, while this PNG icon stays PNG. The
    // dimensions must not change in either case.
    QCOMPARE(reader.format(), kind == 0 ? QByteArray("jpeg") : QByteArray("png"));
    QCOMPARE(reader.size(), size);
    // A deleted map picture takes its maps along.
    if (kind == 0) {
        CEmapPointBean map;
        map.strName = "On the new picture";
        map.bMap = 1;
        map.lLinkId = pic.lId;
        QCOMPARE(m_svc->EmapAddElement(map), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = pic.lId;
        QCOMPARE(m_svc->PicDelElements(items), 0);
        CEmapPointBean gone;
        QCOMPARE(m_svc->EmapGetElement(map.lId, gone), int(SVC_ERR_NOT_FOUND));
        QVERIFY(!QFile::exists(back.strPath));
    }
}

void tst_EmapSvc::defaultIcons()
{
    for (int kind = 1; kind <= 5; ++kind)
        QVERIFY(CCommonUtil::GetIconTempDir(static_cast<tagPicType>(kind)).endsWith(QLatin1Char('/')));
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CUserBean admin;
    QCOMPARE(m_svc->SessionQueryUserInfo(admin), 0);
    // Filled beforehand so that an empty text afterwards proves that the getter clears it when no
    // default is stored.
    QString id = QStringLiteral("stale");
    CCommonUtil::GetDefaultIconList(PIC_TYPE_CAMERA, admin, id);
    QVERIFY(id.isEmpty());
    // A default stored for the user and kind is read back; other kinds and users have none.
    std::list<CEmapPic> pics;
    m_svc->PicQueryElement(pics);
    const qint64 camIcon = std::find_if(pics.begin(), pics.end(), [](const CEmapPic& p) { return p.nType == 3; })->lId;
    // The row is written directly to the store, so the service is stopped first and finds the row
    // when it starts again.
    m_svc->CleanupService();
    QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                       {QStringLiteral("INSERT INTO emap_default_icons (server, user_name, kind, pic_id) VALUES ('%1', 'admin', 3, %2)")
                            .arg(QString::fromStdString(admin.strServerIp)).arg(camIcon)}));
    QCOMPARE(m_svc->StartupService(), 0);
    CCommonUtil::GetDefaultIconList(PIC_TYPE_CAMERA, admin, id);
    QCOMPARE(id, QString::number(camIcon));
    CCommonUtil::GetDefaultIconList(PIC_TYPE_PTZ_CAMERA, admin, id);
    QVERIFY(id.isEmpty());
    // Same server, other user name. Together with the PTZ lookup above this shows that a default
    // belongs to the combination of user and kind.
    CUserBean other = admin;
    other.strUserName = "operator";
    CCommonUtil::GetDefaultIconList(PIC_TYPE_CAMERA, other, id);
    QVERIFY(id.isEmpty());
}

// Answers the first built-in icon of a kind, or -1 when there is none. Icons added by users are
// passed over, so a test that has just added one still gets a seeded icon.
qint64 tst_EmapSvc::systemIcon(int kind)
{
    std::list<CEmapPic> pics;
    m_svc->PicQueryElement(pics);
    for (const CEmapPic& p : pics) {
        if (p.nType == kind && p.bSystem)
            return p.lId;
    }
    return -1;
}

// Gives the full path in the test directory, or an empty text when the file could not be opened or
// written completely.
QString tst_EmapSvc::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

namespace {

// An encoded image padded after its end marker to exactly bytes (readers
// stop at the marker), or unpadded when bytes is 0.
QByteArray imageBytes(const QSize& size, const char* format, qint64 bytes = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    // For a format without a writer nothing is written, and the empty array makes pictureLimits
    // skip the row.
    image.save(&buf, format);
    if (bytes > data.size())
        data.append(QByteArray(int(bytes - data.size()), '\0'));
    return data;
}

} // namespace

// Most limits come as a pair, the last accepted value and the first refused one: 20971520 bytes is
// 20 x 1024 x 1024 for maps, 102400 is 100 x 1024 for icons, 5000 pixels is the longest side tried
// with success, and 64 characters is the longest name.
void tst_EmapSvc::pictureLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("rc");
    const QByteArray jpeg = imageBytes(QSize(64, 48), "JPEG");
    QTest::newRow("map 20971520 bytes") << 0 << imageBytes(QSize(64, 48), "JPEG", 20971520) << 8 << 0;
    QTest::newRow("map one byte more") << 0 << imageBytes(QSize(64, 48), "JPEG", 20971521) << 8
                                       << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("map 5000 wide") << 0 << imageBytes(QSize(5000, 8), "JPEG") << 8 << 0;
    QTest::newRow("map 5001 wide") << 0 << imageBytes(QSize(5001, 8), "JPEG") << 8 << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("map 5001 high") << 0 << imageBytes(QSize(8, 5001), "PNG") << 8 << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("map from BMP") << 0 << imageBytes(QSize(64, 48), "BMP") << 8 << 0;
    QTest::newRow("name of 64") << 0 << jpeg << 64 << 0;
    QTest::newRow("name of 65") << 0 << jpeg << 65 << 2;
    QTest::newRow("icon 102400 bytes") << 3 << imageBytes(QSize(24, 24), "PNG", 102400) << 8 << 0;
    QTest::newRow("icon one byte more") << 3 << imageBytes(QSize(24, 24), "PNG", 102401) << 8
                                        << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("undecodable") << 0 << QByteArray("not a picture at all") << 8 << 2;
    QTest::newRow("PPM is not taken") << 3 << imageBytes(QSize(24, 24), "PPM") << 8 << 2;
}

void tst_EmapSvc::pictureLimits()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, nameLength);
    QFETCH(int, rc);
    if (bytes.isEmpty())
        QSKIP("no writer for this format");
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // The file ending says nothing about the format, so the rows that succeed also show that the
    // service goes by the content.
    const QString file = writeFile(QStringLiteral("chosen.bin"), bytes);
    QVERIFY(!file.isEmpty());
    CEmapPic pic;
    pic.strName = QString(nameLength, QLatin1Char('p'));
    pic.strPath = file;
    pic.nType = kind;
    QCOMPARE(m_svc->PicAddElement(pic), rc);
    if (rc != 0) {
        QCOMPARE(pic.lId, qint64(-1));
        return;
    }
    // The service's own plain file name, never the operator's path.
    QVERIFY(pic.lId > 0);
    QVERIFY(!pic.bSystem);
    QVERIFY(CCommonUtil::IsPlainFileName(pic.strLitPicName));
    QVERIFY(pic.strPath != file);
    // With the source gone, the following read can succeed only if the service kept a copy of its
    // own.
    QVERIFY(QFile::remove(file));
    CEmapPic back;
    QCOMPARE(m_svc->PicGetElement(pic.lId, back), 0);
    QVERIFY(QFile::exists(back.strPath));
}

void tst_EmapSvc::ownIconsPerKind()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    const QString file = writeFile(QStringLiteral("icon.png"), imageBytes(QSize(24, 24), "PNG"));
    std::list<CEmapPic> pics;
    m_svc->PicQueryElement(pics);
    // Counts what is there before topping up to ten, so the test still holds if the demo site
    // gains icons of this kind. Built-in icons do not count towards the limit: two of them are
    // seeded for each icon kind, and ten own ones fit beside them.
    int own = 0;
    for (const CEmapPic& p : pics)
        own += p.nType == PIC_TYPE_PTZ_CAMERA && !p.bSystem;
    for (; own < 10; ++own) {
        CEmapPic pic;
        pic.strName = QStringLiteral("Own %1").arg(own);
        pic.strPath = file;
        pic.nType = PIC_TYPE_PTZ_CAMERA;
        QCOMPARE(m_svc->PicAddElement(pic), 0);
    }
    CEmapPic eleventh;
    eleventh.strName = QStringLiteral("Eleventh");
    eleventh.strPath = file;
    eleventh.nType = PIC_TYPE_PTZ_CAMERA;
    QCOMPARE(m_svc->PicAddElement(eleventh), int(SVC_ERR_PICTURE_COUNT));
    // Another kind still has room.
    eleventh.nType = PIC_TYPE_CAMERA;
    QCOMPARE(m_svc->PicAddElement(eleventh), 0);
}

void tst_EmapSvc::picDeleteWideIds()
{
    // Two pictures whose ids differ only above 32 bits, each under a map.
    const qint64 low = 77;
    // 4294967296 + 77 = 4294967373. Cut to 32 bits this is 77 again, so a delete that narrows the
    // id anywhere on its way would hit the other picture.
    const qint64 wide = (qint64(1) << 32) + low;
    m_svc->CleanupService();
    QStringList sql;
    for (qint64 id : {low, wide}) {
        // arg() replaces every occurrence of %1, so a single call fills the id, the name and the
        // link alike. The names M77 and M4294967373 let topMap tell the two maps apart.
        sql << QStringLiteral("INSERT INTO emap_pictures (id, kind, name, system, data) VALUES (%1, 0, 'P%1', 0, NULL)")
                   .arg(id)
            << QStringLiteral("INSERT INTO emap_elements (parent_id, name, is_map, link_id) VALUES (0, 'M%1', 1, %1)")
                   .arg(id);
    }
    QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")), sql));
    QCOMPARE(m_svc->StartupService(), 0);
    // The service was stopped and started within the test, so the listener is attached again
    // before notices are expected.
    m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_EMAP);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    QVERIFY(topMap(qPrintable(QStringLiteral("M%1").arg(wide))) > 0);
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
    std::list<CBatchTaskResult> items(1);
    items.front().lId = wide;
    QCOMPARE(m_svc->PicDelElements(items), 0);
    QCOMPARE(items.front().lId, wide);
    QCOMPARE(items.front().nResult, 0);
    CEmapPic pic;
    QCOMPARE(m_svc->PicGetElement(wide, pic), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(topMap(qPrintable(QStringLiteral("M%1").arg(wide))), qint64(-1));
    // The picture of the truncated id and its map stay.
    QVERIFY(topMap(qPrintable(QStringLiteral("M%1").arg(low))) > 0);
    std::list<CEmapPic> pics;
    m_svc->PicQueryElement(pics);
    QVERIFY(std::any_of(pics.begin(), pics.end(), [&](const CEmapPic& p) { return p.lId == low; }));
    // The tree hears of it from the top.
    QVERIFY(svc_test::WaitForEvents());
    // Other notices may come along with the deletion, so the test asks only that at least one
    // reports a change at the top level.
    bool top = false;
    for (const CEventBean& e : m_events.Events())
        top = top || (e.nType == EVENT_EMAP_CHANGED && e.lParam1 == 0);
    QVERIFY(top);
}

// The last column tells whether the new text takes effect. Where it is false, the default set
// beforehand must still be there.
void tst_EmapSvc::setDefaultIcon_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("iconKind");  // -1 empty text, -2 not a number
    QTest::addColumn<bool>("stored");
    QTest::newRow("icon of the kind") << "admin" << 3 << 3 << true;
    QTest::newRow("empty text clears") << "admin" << 3 << -1 << true;
    QTest::newRow("icon of another kind") << "admin" << 3 << 2 << false;
    QTest::newRow("no decimal id") << "admin" << 3 << -2 << false;
    QTest::newRow("map picture kind") << "admin" << 0 << 0 << false;
    QTest::newRow("operator refused") << "operator" << 3 << 3 << false;
}

void tst_EmapSvc::setDefaultIcon()
{
    QFETCH(QString, user);
    QFETCH(int, kind);
    QFETCH(int, iconKind);
    QFETCH(bool, stored);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CUserBean admin;
    QCOMPARE(m_svc->SessionQueryUserInfo(admin), 0);
    const QString file = writeFile(QStringLiteral("icon.png"), imageBytes(QSize(24, 24), "PNG"));
    CEmapPic own;
    own.strName = QStringLiteral("Own");
    own.strPath = file;
    // Kind 0 has no icons, so that row sets up a camera default instead and checks that the
    // refused call leaves it alone.
    own.nType = kind == 0 ? PIC_TYPE_CAMERA : kind;
    QCOMPARE(m_svc->PicAddElement(own), 0);
    QString before = QString::number(own.lId);
    // Stores a default first. Without it a refused change and a cleared default would both read
    // back as empty.
    CCommonUtil::SetDefaultIconList(static_cast<tagPicType>(own.nType), admin, before);
    // The operator then passes the bean of the administrator, so this row tries to change the
    // default of somebody else.
    if (user != QLatin1String("admin"))
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    QString text = iconKind == -1 ? QString() : iconKind == -2 ? QStringLiteral("12abc")
                                                             : QString::number(systemIcon(iconKind));
    if (iconKind == 0) {
        std::list<CEmapPic> pics;
        m_svc->PicQueryElement(pics);
        // systemIcon does not serve for map pictures, as it wants a built-in one. Any picture of
        // kind 0 will do here, since the kind itself has to be refused.
        text = QString::number(std::find_if(pics.begin(), pics.end(), [](const CEmapPic& p) { return p.nType == 0; })->lId);
    }
    CCommonUtil::SetDefaultIconList(static_cast<tagPicType>(kind), admin, text);
    QString now = QStringLiteral("stale");
    CCommonUtil::GetDefaultIconList(static_cast<tagPicType>(own.nType), admin, now);
    // The setter reports nothing that is checked here, so the outcome is read back. For the icon
    // of another kind, text is the id of a PTZ icon while now must still be the id of the own
    // camera icon.
    QCOMPARE(now, stored ? text : before);
}

// A camera takes either camera kind, 2 or 3, or no icon at all. Alarm inputs and alarm points take
// the detector icon, kind 4. Any other pairing tried here answers 2.
void tst_EmapSvc::spotIconKind_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("iconKind");
    QTest::addColumn<int>("rc");
    QTest::newRow("camera, fixed icon") << kCamB1 << 3 << 0;
    QTest::newRow("camera, PTZ icon") << kCamB1 << 2 << 0;
    QTest::newRow("camera, detector icon") << kCamB1 << 4 << 2;
    QTest::newRow("camera, zone icon") << kCamB1 << 1 << 2;
    QTest::newRow("camera, no icon") << kCamB1 << -1 << 0;
    QTest::newRow("alarm input, detector icon") << MakeChnId(9, 102) << 4 << 0;
    QTest::newRow("alarm input, camera icon") << MakeChnId(9, 102) << 3 << 2;
    QTest::newRow("alarm point, detector icon") << MakeChnId(2, 480) << 4 << 0;
    QTest::newRow("alarm point, PTZ icon") << MakeChnId(2, 480) << 2 << 2;
}

void tst_EmapSvc::spotIconKind()
{
    QFETCH(qint64, chn);
    QFETCH(int, iconKind);
    QFETCH(int, rc);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CChannelBean bean;
    QCOMPARE(m_svc->GetChnInfo(chn, bean), 0);
    // Makes sure that the detector rows really use alarm channels. If the demo site changed their
    // type, this would fail before the icon rule is tested on the wrong channel.
    if (chn != kCamB1)
        QVERIFY(bean.nChnType == 2 || bean.nChnType == 6);
    const qint64 campus = topMap("Headquarters Campus");
    // Buildings A and B already hold some of these channels, such as 2 of device 480 and 9 of
    // device 102. On Parking the refusal for a second spot does not get in the way of the icon
    // check.
    const qint64 parking = child(campus, "Parking");
    CEmapPointBean p = spot(parking, chn);
    p.nIconId = iconKind < 0 ? -1 : systemIcon(iconKind);
    QCOMPARE(m_svc->EmapAddElement(p), rc);
}

void tst_EmapSvc::groupCameraList_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("rc");
    QTest::newRow("logical organisation") << qint64(1002) << 1 << 0;
    QTest::newRow("flag 0") << qint64(1002) << 0 << 2;
    QTest::newRow("unknown") << qint64(987654) << 1 << 8;
}

void tst_EmapSvc::groupCameraList()
{
    QFETCH(qint64, id);
    QFETCH(int, flag);
    QFETCH(int, rc);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Starts with one dummy entry, so the emptiness check after an error shows that the call
    // clears the list.
    std::list<CCameraBean> cameras(1);
    QCOMPARE(m_svc->GroupGetCameraList(id, cameras, flag), rc);
    if (rc != 0) {
        QVERIFY(cameras.empty());
        return;
    }
    QVERIFY(!cameras.empty());
    // Only channels of type 0 may appear, under the same name that the channel itself carries.
    for (const CCameraBean& c : cameras) {
        CChannelBean bean;
        QCOMPARE(m_svc->GetChnInfo(c.lChnId, bean), 0);
        QCOMPARE(bean.nChnType, 0);
        QCOMPARE(c.strName, bean.strName);
    }
    QCOMPARE(cameras.front().lChnId, kCamA1);
    // A channel group answers its members in the group's order.
    std::list<CGroupBean> groups;
    QCOMPARE(m_svc->GroupQueryElement(groups, 1), 0);
    for (const CGroupBean& g : groups) {
        std::list<CCameraBean> members;
        QCOMPARE(m_svc->GroupGetCameraList(g.lGroupId, members, 1), 0);
        std::list<CHN_ID> ids;
        for (const CCameraBean& c : members)
            ids.push_back(c.lChnId);
        // Both sides are lists, so this compares order as well as membership.
        QCOMPARE(ids, g.lstChnId);
    }
}

void tst_EmapSvc::subDevList()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    std::list<CDeviceBean> subs;
    QCOMPARE(m_svc->GetSubDevList(101, subs), 0);
    QVERIFY(!subs.empty());
    bool first = false;
    for (const CDeviceBean& s : subs) {
        CChannelBean bean;
        // The sub-devices carry a channel id in lDevId, so each one has to open as a channel.
        QCOMPARE(m_svc->GetChnInfo(s.lDevId, bean), 0);
        first = first || s.lDevId == kCamA1;
    }
    QVERIFY(first);
    // subs still holds the channels of the first call, so finding it empty afterwards shows that
    // the failure cleared it.
    QCOMPARE(m_svc->GetSubDevList(987654, subs), int(SVC_ERR_NOT_FOUND));
    QVERIFY(subs.empty());
}

// Supplies main(). The moc file is included below because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(tst_EmapSvc)
#include "tst_emap_svc.moc"
