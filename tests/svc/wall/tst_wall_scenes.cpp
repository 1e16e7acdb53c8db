// Saved scenes of a wall: the windows a scene keeps, switching back to them,
// the current scene, renaming, deleting, the name and count checks, the
// notices and forced failures.

#include "tests/svc/demosite_fixture.h"
#include "tests/wall_live_request.h"

#include "svc/resultcode.h"

#include <QMutex>
#include <QtTest>

namespace {

const qint64 kWall = 2;       // the demo site's wall with windows
const qint64 kOtherWall = 3;

// Group 7 notices with the entries of their lists copied in the callback.
class SceneNotices : public IObserver<CEventBean>
{
public:
    struct Notice
    {
        // Filled for every code from the event bean. For the two codes whose bean carries a list,
        // p1 holds the address of a list that belongs to the sender, so tests read entries instead
        // and do not follow p1.
        int code = 0;
        qint64 p1 = 0;
        qint64 kind = 0;
        std::list<CEventRes> entries;
    };
    void Update(CEventBean* pData) override
    {
        Notice n;
        n.code = pData->nType;
        n.p1 = pData->lParam1;
        n.kind = pData->lParam2;
        // For these two codes lParam1 is the address of a list, not a number. It is copied while
        // the callback still runs, because the pointer must not be relied on afterwards. Other
        // codes must not be cast like this, so their entries stay empty.
        if (n.code == EVENT_WALL_SCENES_CHANGED || n.code == EVENT_WALL_WNDS_CHANGED)
            n.entries = *reinterpret_cast<std::list<CEventRes>*>(pData->lParam1);
        QMutexLocker lock(&m_mutex);
        m_notices.append(n);
    }
    // Returns copies in the order of arrival, so a test can check which of two notices came first,
    // and a later Update or Clear does not disturb what it holds.
    QList<Notice> Of(int code) const
    {
        QMutexLocker lock(&m_mutex);
        QList<Notice> out;
        for (const Notice& n : m_notices) {
            if (n.code == code)
                out.append(n);
        }
        return out;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_notices.clear();
    }

private:
    // Guards m_notices, so Update may run on another thread than the test that calls Of and Clear.
    // It is mutable because Of is const and still has to lock.
    mutable QMutex m_mutex;
    QList<Notice> m_notices;
};

CVideoWallSceneInfo Named(const char* name)
{
    CVideoWallSceneInfo s;
    s.m_strName = name;
    return s;
}

} // namespace

class tst_WallScenes : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void switchBringsSavedWindowsBack();
    void currentScene();
    void addChecks_data();
    void addChecks();
    void addStopsAtTheLimit();
    void renameChecks_data();
    void renameChecks();
    void deleteBatch();
    void otherWallsScenesAreNotReached();
    void failureInjected_data();
    void failureInjected();

private:
    // Windows of the wall as "id no layout x,y,w,h [sub:chn/stream/play ...]".
    QStringList Layout(qint64 wallId);
    qint64 Add(const char* name, qint64 wallId = kWall);
    SceneNotices m_notices;
};

// Runs before every test function and every data row, so each starts from the demo site anew. The
// observer is attached after the startup, so notices sent while the service starts are not
// recorded.
void tst_WallScenes::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_WALL), 0);
}

void tst_WallScenes::cleanup()
{
    // m_svc can be null when init stopped early. The observer is detached before the list is
    // cleared, so that no late notice lands in the next test's list, and LeaveDemoSite comes last
    // because the detach still needs the service.
    if (m_svc)
        m_svc->DetachServiceEvent(&m_notices, EVENT_GROUP_WALL);
    m_notices.Clear();
    svc_test::ClearFailures();
    LeaveDemoSite();
}

// Gives one text per window in the order of the service's list, so comparing two results also
// compares window order. The result of the read is not looked at, so a caller that needs windows
// checks the size of what it gets.
QStringList tst_WallScenes::Layout(qint64 wallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    m_svc->VideoWallGetSceneWndList(wallId, wnds);
    QStringList out;
    for (const CVideoWallSceneWndBean& w : wnds) {
        QString text = QStringLiteral("%1 %2 %3 %4,%5,%6,%7")
                           .arg(w.m_nWndId)
                           .arg(w.m_nWndNo)
                           .arg(int(w.m_nLayout))
                           .arg(w.m_rcWnd.x())
                           .arg(w.m_rcWnd.y())
                           .arg(w.m_rcWnd.width())
                           .arg(w.m_rcWnd.height());
        // Sub-windows without a channel are left out, so a window with nothing assigned ends after
        // its rectangle.
        for (const auto& sub : w.m_mapSubWnd) {
            if (sub.second.lChnId > 0)
                text += QStringLiteral(" %1:%2/%3/%4")
                            .arg(sub.first)
                            .arg(sub.second.lChnId)
                            .arg(sub.second.nStream)
                            .arg(sub.second.nPlayType);
        }
        out << text;
    }
    return out;
}

// The service writes the new id into the record it is given, which is why a local variable is
// passed and read afterwards. Any refusal becomes -1, so callers only test for a value above 0.
qint64 tst_WallScenes::Add(const char* name, qint64 wallId)
{
    CVideoWallSceneInfo s = Named(name);
    return m_svc->VideoWallAddScene(wallId, s) == 0 ? s.m_lSceneId : -1;
}

void tst_WallScenes::switchBringsSavedWindowsBack()
{
    // Puts a known input on sub-window 2 before the layout is taken. The text searched for below
    // reads as sub-window 2, the channel, stream 1, play type 2, so the saved scene has playback
    // to restore and not just rectangles.
    CVideoWallLiveParam live = wall_request::Live(kWall, 1, 2, MakeChnId(1, 101), 1);
    QCOMPARE(m_svc->VideoWallRealPlay(live), 0);
    const QStringList saved = Layout(kWall);
    QVERIFY(saved.size() >= 2);
    QVERIFY(saved.join(' ').contains(QStringLiteral(" 2:%1/1/2").arg(MakeChnId(1, 101))));

    const qint64 scene = Add("Morning");
    QVERIFY(scene > 0);
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, scene), 0);
    CVideoWallSceneInfo cur;
    QCOMPARE(m_svc->VideoWallGetCurSceneInfo(kWall, cur), 0);
    QCOMPARE(cur.m_lSceneId, scene);
    QCOMPARE(cur.m_strName, std::string("Morning"));

    // The wall changes after saving: one window goes, the others stop.
    std::list<CBatchTaskResult> gone(1);
    gone.front().lId = 2;
    QCOMPARE(m_svc->VideoWallDelSceneWnd(kWall, gone), 0);
    QCOMPARE(m_svc->VideoWallStopPlay(kWall, 1, 2), 0);
    // The wall must really differ here, or the equal layouts after the switch would prove nothing.
    // The wait and the clear that follow keep notices of the delete and the stop out of the counts
    // below.
    QVERIFY(Layout(kWall) != saved);
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();

    QCOMPARE(m_svc->VideoWallEnableScene(kWall, scene), 0);
    QCOMPARE(Layout(kWall), saved);
    QVERIFY(svc_test::WaitForEvents());
    const QList<SceneNotices::Notice> cur47 = m_notices.Of(EVENT_WALL_SCENES_CHANGED);
    QCOMPARE(cur47.size(), 1);
    QCOMPARE(int(cur47.front().entries.size()), 1);
    QCOMPARE(cur47.front().entries.front().lId, kWall);
    QCOMPARE(cur47.front().entries.front().lWallId, kWall);
    const QList<SceneNotices::Notice> wnds = m_notices.Of(EVENT_WALL_WNDS_CHANGED);
    // The switch replaces the whole set of windows: first one notice for the windows removed, then
    // one for those added. The second lists as many windows as the saved layout has, although only
    // window 2 was missing.
    QCOMPARE(wnds.size(), 2);
    QCOMPARE(wnds[0].kind, qint64(WALL_EVENT_DELETED));
    QCOMPARE(wnds[1].kind, qint64(WALL_EVENT_ADDED));
    QCOMPARE(int(wnds[1].entries.size()), saved.size());

    // Kept across a restart.
    m_svc->CleanupService();
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(m_svc->VideoWallGetCurSceneInfo(kWall, cur), 0);
    QCOMPARE(cur.m_lSceneId, scene);
}

void tst_WallScenes::currentScene()
{
    CVideoWallSceneInfo cur;
    // Preset to a value the wall does not have, so the 0 below must have been written by the call.
    // A wall without a current scene gives success and an empty record, while an unknown wall
    // gives a not-found result.
    cur.m_lSceneId = 99;
    QCOMPARE(m_svc->VideoWallGetCurSceneInfo(kWall, cur), 0);
    QCOMPARE(cur.m_lSceneId, qint64(0));
    QVERIFY(cur.m_strName.empty());
    QCOMPARE(m_svc->VideoWallGetCurSceneInfo(987654, cur), int(SVC_ERR_NOT_FOUND));

    const qint64 scene = Add("Day");
    CVideoWallSceneInfo info;
    QCOMPARE(m_svc->VideoWallGetSceneInfo(kWall, scene, info), 0);
    QCOMPARE(info.m_strName, std::string("Day"));
    QCOMPARE(info.m_lWallId, kWall);
    // Ids are compared in all 64 bits.
    QCOMPARE(m_svc->VideoWallGetSceneInfo(kWall, scene + (qint64(1) << 32), info), int(SVC_ERR_NOT_FOUND));
    // info still held the scene read before, so the zero id shows that a failed lookup resets the
    // record instead of leaving the old one in it.
    QCOMPARE(info.m_lSceneId, qint64(0));
    // Adding 2^32 leaves the low 32 bits as they were: scene 1 would become 4294967297, which cut
    // to 32 bits is 1 again. Were the id shortened on the way, these calls would reach the real
    // scene and succeed.
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, scene + (qint64(1) << 32)), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallEnableScene(kWall, scene + (qint64(1) << 32)), int(SVC_ERR_NOT_FOUND));
}

void tst_WallScenes::addChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow("same name") << QStringLiteral("Hall") << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("other letter case") << QStringLiteral("hall") << 0;
    QTest::newRow("blank") << QStringLiteral("   ") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("empty") << QString() << int(SVC_ERR_INVALID_PARAM);
    // The limit counts characters, not bytes. This character takes three bytes in UTF-8, so 64 of
    // them make 192 bytes and pass, while the 65 single-byte letters of the next row are refused.
    QTest::newRow("64 characters") << QString(64, QChar(0x5927)) << 0;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << int(SVC_ERR_INVALID_PARAM);
}

void tst_WallScenes::addChecks()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QVERIFY(Add("Hall") > 0);
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    CVideoWallSceneInfo s;
    s.m_strName = name.toStdString();
    QCOMPARE(m_svc->VideoWallAddScene(kWall, s), result);
    std::list<CVideoWallSceneInfo> scenes;
    QCOMPARE(m_svc->VideoWallGetSceneList(kWall, scenes), 0);
    // "Hall" is there already, so an accepted name makes two scenes and a refused one leaves one.
    // The notice count below follows the same rule: one for an added scene, none for a refusal.
    QCOMPARE(int(scenes.size()), result == 0 ? 2 : 1);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_notices.Of(EVENT_WALL_CHANGED_2).size(), result == 0 ? 1 : 0);
    // Another wall may use the name.
    QCOMPARE(Add("Hall", kOtherWall) > 0, true);
}

void tst_WallScenes::addStopsAtTheLimit()
{
    CVideoWallInfo wall;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetWall(kWall, wall), 0);
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QVERIFY(cap.nMaxScene > 0);
    // The wall has to start without scenes, since all nMaxScene adds must succeed. The numbers 0,
    // 1, 2 and so on serve as names because a repeated name would be refused before the limit is
    // reached.
    for (int i = 0; i < cap.nMaxScene; ++i)
        QVERIFY(Add(QByteArray::number(i).constData()) > 0);
    CVideoWallSceneInfo s = Named("one more");
    QCOMPARE(m_svc->VideoWallAddScene(kWall, s), 14);
}

void tst_WallScenes::renameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sameWall");
    QTest::addColumn<int>("result");
    QTest::newRow("new name") << QStringLiteral("Night") << true << 0;
    // A scene is not compared with itself when its new name is checked, so saving the unchanged
    // name succeeds.
    QTest::newRow("its own name") << QStringLiteral("Day") << true << 0;
    QTest::newRow("another scene's name") << QStringLiteral("Evening") << true << int(SVC_ERR_NAME_EXISTS);
    QTest::newRow("other letter case") << QStringLiteral("EVENING") << true << 0;
    QTest::newRow("blank") << QStringLiteral("  ") << true << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("scene of another wall") << QStringLiteral("Night") << false << int(SVC_ERR_NOT_FOUND);
}

void tst_WallScenes::renameChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, sameWall);
    QFETCH(int, result);
    const qint64 day = Add("Day");
    QVERIFY(Add("Evening") > 0);
    CVideoWallSceneInfo s;
    s.m_lSceneId = day;
    s.m_strName = name.toStdString();
    QCOMPARE(m_svc->VideoWallEditSceneName(sameWall ? kWall : kOtherWall, s), result);
    CVideoWallSceneInfo stored;
    // Read from kWall in all rows, also when the request named the other wall, so a refused rename
    // is seen to leave "Day" in place.
    QCOMPARE(m_svc->VideoWallGetSceneInfo(kWall, day, stored), 0);
    QCOMPARE(QString::fromStdString(stored.m_strName), result == 0 ? name : QStringLiteral("Day"));
}

void tst_WallScenes::deleteBatch()
{
    const qint64 a = Add("A");
    const qint64 b = Add("B");
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, a), 0);
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    std::list<CBatchTaskResult> items(4);
    auto it = items.begin();
    (it++)->lId = a;
    (it++)->lId = 987654;
    (it++)->lId = a;
    it->lId = b + (qint64(1) << 32);
    QCOMPARE(m_svc->VideoWallDelScene(kWall, items), 0);
    QList<int> codes;
    for (const CBatchTaskResult& r : items)
        codes << r.nResult;
    // The items are handled in order and each gets its own result, while the call as a whole
    // returns 0. The first a is deleted, 987654 does not exist, the second a is already gone, and
    // b plus 2^32 is not b.
    QCOMPARE(codes, (QList<int>{0, 8, 8, 8}));
    std::list<CVideoWallSceneInfo> scenes;
    QCOMPARE(m_svc->VideoWallGetSceneList(kWall, scenes), 0);
    QCOMPARE(int(scenes.size()), 1);
    QCOMPARE(scenes.front().m_lSceneId, b);
    // The current scene went with it.
    CVideoWallSceneInfo cur;
    QCOMPARE(m_svc->VideoWallGetCurSceneInfo(kWall, cur), 0);
    QCOMPARE(cur.m_lSceneId, qint64(0));
    QCOMPARE(m_svc->VideoWallEnableScene(kWall, a), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    // One notice covers the whole batch. The second code is sent once as well, because the deleted
    // scene was the current one.
    QCOMPARE(m_notices.Of(EVENT_WALL_CHANGED_2).size(), 1);
    QCOMPARE(m_notices.Of(EVENT_WALL_SCENES_CHANGED).size(), 1);

    std::list<CBatchTaskResult> none(1);
    none.front().lId = b;
    QCOMPARE(m_svc->VideoWallDelScene(987654, none), int(SVC_ERR_NOT_FOUND));
}

void tst_WallScenes::otherWallsScenesAreNotReached()
{
    const qint64 other = Add("Elsewhere", kOtherWall);
    QVERIFY(other > 0);
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, other), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallEnableScene(kWall, other), int(SVC_ERR_NOT_FOUND));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = other;
    // A scene of another wall fails in its item's result, not in the call's. Only an unknown wall
    // makes the whole call fail, as deleteBatch checks.
    QCOMPARE(m_svc->VideoWallDelScene(kWall, items), 0);
    QCOMPARE(items.front().nResult, int(SVC_ERR_NOT_FOUND));
    CVideoWallSceneInfo info;
    QCOMPARE(m_svc->VideoWallGetSceneInfo(kOtherWall, other, info), 0);
}

void tst_WallScenes::failureInjected_data()
{
    QTest::addColumn<QString>("operation");
    // These texts are the row names, the names given to FailOperation and the keys of the branches
    // in failureInjected. An operation added here needs a branch there, or it falls into the last
    // else and runs VideoWallEnableScene.
    for (const char* op : {"VideoWallGetCurSceneInfo", "VideoWallGetSceneInfo", "VideoWallEditSceneName",
                           "VideoWallDelScene", "VideoWallSaveScene", "VideoWallEnableScene"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

void tst_WallScenes::failureInjected()
{
    QFETCH(QString, operation);
    const QByteArray op = operation.toLatin1();
    const qint64 scene = Add("Kept");
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, scene), 0);
    const QStringList before = Layout(kWall);
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    // Armed only after the scene is added and saved, since VideoWallSaveScene is itself one of the
    // operations and the setup would hit the failure. The notices of the setup are waited for and
    // cleared first for the same reason.
    svc_test::FailOperation(op.constData(), int(SVC_ERR_SERVER_BUSY), 1);
    CVideoWallSceneInfo info;
    info.m_lSceneId = scene;
    info.m_strName = "Renamed";
    std::list<CBatchTaskResult> items(1);
    items.front().lId = scene;
    int rc = 0;
    if (op == "VideoWallGetCurSceneInfo")
        rc = m_svc->VideoWallGetCurSceneInfo(kWall, info);
    else if (op == "VideoWallGetSceneInfo")
        rc = m_svc->VideoWallGetSceneInfo(kWall, scene, info);
    else if (op == "VideoWallEditSceneName")
        rc = m_svc->VideoWallEditSceneName(kWall, info);
    else if (op == "VideoWallDelScene")
        rc = m_svc->VideoWallDelScene(kWall, items);
    else if (op == "VideoWallSaveScene")
        rc = m_svc->VideoWallSaveScene(kWall, scene);
    else
        rc = m_svc->VideoWallEnableScene(kWall, scene);
    QCOMPARE(rc, int(SVC_ERR_SERVER_BUSY));
    // Nothing changed and nothing was announced.
    CVideoWallSceneInfo stored;
    // This read must succeed also in the row that made VideoWallGetSceneInfo fail, so the forced
    // failure is used up by one call.
    QCOMPARE(m_svc->VideoWallGetSceneInfo(kWall, scene, stored), 0);
    QCOMPARE(stored.m_strName, std::string("Kept"));
    QCOMPARE(Layout(kWall), before);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_notices.Of(EVENT_WALL_CHANGED_2).size() + m_notices.Of(EVENT_WALL_SCENES_CHANGED).size()
                 + m_notices.Of(EVENT_WALL_WNDS_CHANGED).size(),
             0);
}

// Runs the tests on a QCoreApplication, without a window system. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(tst_WallScenes)
#include "tst_wall_scenes.moc"
