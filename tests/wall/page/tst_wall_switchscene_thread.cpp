// The scene switch task: the wall's windows come back from the scene on a
// worker thread; without a container, or with a scene of another wall, it
// answers its code and changes nothing.

#include "wall/page/wall_switchscene_thread.h"

#include "wall/page/wall_videowall.h"

#include "svc/resultcode.h"

#include "../wall_test_util.h"

#include <QtTest>

using namespace wall_test;

// Runs SwitchSceneThread against a started demo service and compares the number of windows the
// service holds for the wall before and after. The service is started before each test and stopped
// after it. Both tests hand their task to Run(), which starts the thread, waits for it to end and
// only then reads the result code. One test empties the wall after saving a scene, so the windows
// can come back only through the switch; the other expects a refusal code and an unchanged count.
class tst_SwitchSceneThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesOnAWorker();
    void refusals_data();
    void refusals();

private:
    static int Run(SwitchSceneThread& task);
    DemoService m_svc;
};

void tst_SwitchSceneThread::initTestCase()
{
    RegisterCanvasMetaTypes();
}

void tst_SwitchSceneThread::init()
{
    // If this check fails, Qt Test skips the test function, so no test runs without its service.
    QCOMPARE(m_svc.Start(), 0);
}

void tst_SwitchSceneThread::cleanup()
{
    m_svc.Stop();
}

int tst_SwitchSceneThread::Run(SwitchSceneThread& task)
{
    // The wait is limited to ten seconds; a task that takes longer gives -1, so a hang fails the
    // comparison instead of blocking the run.
    task.start();
    if (!task.wait(10000))
        return -1;
    // Read after wait() has seen the thread end, so the worker can no longer be writing it.
    return task.GetResult();
}

void tst_SwitchSceneThread::switchesOnAWorker()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    QCOMPARE(pSvc->VideoWallGetWall(kRoamingWall, oWall), 0);
    WallVideoWall container(1, &oWall, true, false);
    CVideoWallSceneInfo scene;
    scene.m_strName = "Day";
    QCOMPARE(pSvc->VideoWallAddScene(kRoamingWall, scene), 0);
    // The scene has to be saved while the windows are still there, since the switch brings back
    // what was saved.
    QCOMPARE(pSvc->VideoWallSaveScene(kRoamingWall, scene.m_lSceneId), 0);
    const int nWnds = int(ServiceWnds(kRoamingWall).size());
    QVERIFY(container.GetWallScene()->DeleteAllWnds());

    SwitchSceneThread task(&container, scene.m_lSceneId);
    QCOMPARE(task.GetWallId(), kRoamingWall);
    QCOMPARE(Run(task), 0);
    // The wall was emptied after the save, so the old count shows that the task restored the
    // windows.
    QCOMPARE(int(ServiceWnds(kRoamingWall).size()), nWnds);
}

void tst_SwitchSceneThread::refusals_data()
{
    QTest::addColumn<bool>("container");
    QTest::addColumn<bool>("otherWallsScene");
    QTest::addColumn<int>("result");
    QTest::newRow("no container") << false << false << 2;
    QTest::newRow("scene of another wall") << true << true << int(SVC_ERR_NOT_FOUND);
}

void tst_SwitchSceneThread::refusals()
{
    QFETCH(bool, container);
    QFETCH(bool, otherWallsScene);
    QFETCH(int, result);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    QCOMPARE(pSvc->VideoWallGetWall(kRoamingWall, oWall), 0);
    std::unique_ptr<WallVideoWall> pWall(container ? new WallVideoWall(1, &oWall, true, false) : nullptr);
    CVideoWallSceneInfo scene;
    scene.m_strName = "Elsewhere";
    // The add also fills in m_lSceneId, which the task needs. With wall 3 the id is a real one,
    // but belongs to a wall other than the container's.
    QCOMPARE(pSvc->VideoWallAddScene(otherWallsScene ? 3 : kRoamingWall, scene), 0);
    const int nWnds = int(ServiceWnds(kRoamingWall).size());
    SwitchSceneThread task(pWall.get(), scene.m_lSceneId);
    QCOMPARE(Run(task), result);
    QCOMPARE(int(ServiceWnds(kRoamingWall).size()), nWnds);
}

QTEST_MAIN(tst_SwitchSceneThread)
#include "tst_wall_switchscene_thread.moc"
