// The alarm-to-wall task editor on a new data folder, in the whole program
// under a real X server: "+" on "Main Wall" in a plan's trigger tab opens
// the editor on the wall's outputs; a camera dropped on the first output
// opens window 1 with it, and OK stores the task with that window and
// camera. The same while the demo plan's task holds the wall.

#include "app/frame.h"
#include "app/login_dlg.h"
#include "framework/popinfo.h"

#include "alarm/plan/alarmconfig_walldlg.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "widgets/customedit.h"

#include "tests/alarm/quiet_sound_player.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QMimeData>
#include <QtTest>

namespace {

const WALL_ID kMainWall = 1;
const CHN_ID kLobby = MakeChnId(1, 201);

// Drops a camera node on a point of a widget, as a drag from the tree ends.
bool DropCamera(QWidget* pTarget, const QPoint& pt, CHN_ID lChnId)
{
    QMimeData oMime;
    oMime.setProperty("type", int(TreeViewEx::DRAG_TYPE_NODE));
    oMime.setProperty("lNodeType", int(TREE_NODE_CAMERA));
    oMime.setProperty("id", qint64(lChnId));
    QDragEnterEvent oEnter(pt, Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oEnter);
    if (!oEnter.isAccepted())
        return false;
    QDropEvent oDrop(QPointF(pt), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oDrop);
    return oDrop.isAccepted();
}

// The stored task of that name, or one with id 0.
CVideoWallScene StoredTask(const QString& strName)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneInfo> lstTask;
    pSvc->AlarmGetAllTasks(lstTask);
    CVideoWallScene oTask;
    for (const CVideoWallSceneInfo& t : lstTask) {
        if (QString::fromStdString(t.m_strName) == strName)
            pSvc->AlarmGetTask(t.m_lSceneId, oTask);
    }
    return oTask;
}

} // namespace

class tst_WallTaskFresh : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void taskStoredFromFreshFolder_data();
    void taskStoredFromFreshFolder();
};

void tst_WallTaskFresh::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new QuietSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_WallTaskFresh::cleanupTestCase()
{
    svc_test::SetClock(nullptr);
    PopInfo::ReleaseInstance();
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

void tst_WallTaskFresh::taskStoredFromFreshFolder_data()
{
    QTest::addColumn<bool>("bAlarmOnWall");
    QTest::addColumn<QString>("strName");
    QTest::newRow("idle wall") << false << QStringLiteral("Fresh lobby");
    QTest::newRow("wall held by an alarm task") << true << QStringLiteral("Fresh lobby 2");
}

void tst_WallTaskFresh::taskStoredFromFreshFolder()
{
    QFETCH(bool, bAlarmOnWall);
    QFETCH(QString, strName);
    N_TIME_T now = 1800000000;
    svc_test::SetClock([&now] { return now; });
    if (bAlarmOnWall) {
        svc_test::AlarmSpec spec;
        spec.nAlarmType = 904;
        spec.lSourceId = kLobby;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        QVERIFY(svc_test::AlarmTaskOnWall(kMainWall) > 0);
    }
    // As the trigger tab's "+" on the wall opens it.
    AlarmConfigWallDlg dlg(-1, kMainWall, m_pDlg->GetFrame());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.ShownWall(), qint64(kMainWall));
    WallScene* pScene = dlg.Canvas();
    // The first output's cell, or the window over it.
    const QPoint ptFirst(pScene->width() / 8, pScene->height() / 8);
    QWidget* pOver = pScene->childAt(ptFirst);
    if (pOver)
        QVERIFY(DropCamera(pOver, pOver->mapFrom(pScene, ptFirst), kLobby));
    else
        QVERIFY(DropCamera(pScene, ptFirst, kLobby));
    QTRY_VERIFY(!pScene->GetScreenList().isEmpty());
    dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(strName);
    QTest::qWait(300);
    Shot(&dlg, QStringLiteral("walltask_fresh_before_ok_%1.png").arg(bAlarmOnWall ? 2 : 1));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    dlg.hide();

    const CVideoWallScene oTask = StoredTask(strName);
    QVERIFY(oTask.m_lSceneId > 0);
    {
        // The stored task as "Edit" opens it again.
        AlarmConfigWallDlg oAgain(oTask.m_lSceneId, -1, m_pDlg->GetFrame());
        QCOMPARE(oAgain.LoadResult(), 0);
        oAgain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oAgain));
        QTest::qWait(300);
        Shot(&oAgain, QStringLiteral("walltask_fresh_after_ok_%1.png").arg(bAlarmOnWall ? 2 : 1));
        QCOMPARE(int(oAgain.ComposedTask().m_lstWnd.size()), int(oTask.m_lstWnd.size()));
    }
    QCOMPARE(oTask.m_lWallId, qint64(kMainWall));
    // Window 1 over the first screen, with the camera.
    bool bFound = false;
    for (const CVideoWallSceneWndBean& w : oTask.m_lstWnd) {
        if (w.m_rcWnd.topLeft() != QPointF(0, 0))
            continue;
        for (const auto& s : w.m_mapSubWnd)
            bFound = bFound || s.second.lChnId == kLobby;
    }
    QVERIFY(bFound);
    if (bAlarmOnWall) {
        now += 60;
        QCOMPARE(svc_test::StepAlarmTasks(), 0);
    }
    svc_test::SetClock(nullptr);
}

QTEST_MAIN(tst_WallTaskFresh)
#include "tst_walltask_fresh_xvfb.moc"
