// Alarm-to-wall tasks in the whole program, in a real X server (xvfb-run):
// "Alarm Configuration", "Alarm Plan", "Alarm to Video Wall Task", "Add"
// opens the task editor; a task is composed on the Main Wall (windows by
// the splice result, cameras by "Play on Wall", text with an expression,
// font "Custom" 96, "Top") and saved; the list shows it with its wall and
// "Edit" reopens it. The demo plan's intrusion alarm on the lobby camera
// puts the demo task on the Main Wall for its 20 s, then the previous
// windows come back. From the new data folder the editor opened by the
// trigger tab's "+" on "Main Wall" stores a camera dropped on the first
// output, also while the demo task holds the wall. An operator has no alarm
// configuration tile and the service refuses the operator's task changes.
//
//   WC_SHOT_DIR=/work/shots/walltask xvfb-run -a tst_alarmtask_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "framework/popinfo.h"

#include "alarm/config/voalarmconfig_form.h"
#include "alarm/plan/alarmconfig_form.h"
#include "alarm/plan/alarmconfig_wall.h"
#include "alarm/plan/alarmconfig_walldlg.h"
#include "alarm/plan/alarmconfig_wallmodel.h"
#include "alarm/plan/soundtextedit.h"
#include "platform/alarm_sound.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"
#include "wall/canvas/wall_ledpane.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/quiet_sound_player.h"
#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/shot_util.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QDateTime>
#include <QtTest>

namespace {

const WALL_ID kMainWall = 1;
const CHN_ID kLobby = MakeChnId(1, 201);

CVideoWallSceneWndBean window(int id, int no, const QRectF& area, CHN_ID chn)
{
    CVideoWallSceneWndBean w;
    w.m_nWndId = id;
    w.m_nWndNo = no;
    w.m_rcWnd = area;
    w.m_lSeqId = 0;
    CVideoWallSceneSubWndInfo s;
    s.lChnId = chn;
    w.m_mapSubWnd[0] = s;
    return w;
}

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

// Outputs whose cell is bare or lies under an empty window of the canvas,
// and how many of them show their name readably in the canvas's picture
// (its own, so that no other window over it counts).
QPair<int, int> NamesUnderEmptyWindows(WallScene* pScene)
{
    const QImage oShot = pScene->grab().toImage();
    int nChecked = 0, nReadable = 0;
    for (const WallCell& oCell : pScene->GetCellList()) {
        const QRect rc = pScene->PosToScreenRect(oCell.oPosRect).toRect().adjusted(4, 4, -4, -4);
        WallPane* pPane = nullptr;
        for (QWidget* p = pScene->childAt(rc.center()); p && p != pScene && !pPane; p = p->parentWidget())
            pPane = qobject_cast<WallPane*>(p);
        if (pPane && pPane->HasContent())
            continue;
        ++nChecked;
        if (shot_test::TextContrast(oShot, rc) >= 4.5)
            ++nReadable;
    }
    return qMakePair(nChecked, nReadable);
}

} // namespace

class tst_AlarmTaskE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void taskAddedThroughTheEditor();
    void editReopensTheTask();
    void alarmPutsTheTaskOnTheWall();
    void taskStoredFromFreshFolder_data();
    void taskStoredFromFreshFolder();
    void operatorHasNoTasks();

private:
    AlarmConfigWall* OpenTaskTab();
};


// The task's text "${0} ${1}" for the lobby camera's alarm at 1800000000
// (2027-01-15 08:00:00 UTC), the time shown in the local zone.
static QString expectedBanner()
{
    return QStringLiteral("Lobby PTZ ")
           + QDateTime::fromSecsSinceEpoch(1800000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void tst_AlarmTaskE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    AlarmSound::SetSoundPlayerFactory([](QObject* parent) { return new QuietSoundPlayer(parent); });
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_AlarmTaskE2e::cleanupTestCase()
{
    svc_test::SetClock(nullptr);
    PopInfo::ReleaseInstance();
    EndProgram();
    AlarmSound::SetSoundPlayerFactory(nullptr);
    svc_test::SetAlarmRate(-1);
}

AlarmConfigWall* tst_AlarmTaskE2e::OpenTaskTab()
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG))
        pTile->click();
    else
        pFrame->showTab_slot(PAGE_BTN_ALARM_CONFIG);
    auto* pPage = qobject_cast<VoAlarmConfigForm*>(pFrame->GetPage(TAB_PAGE_ALARM_CONFIG));
    if (!pPage)
        return nullptr;
    pPage->TabWidget()->setCurrentIndex(2);
    auto* pTabs = pPage->PlanForm()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!pTabs || pTabs->tabText(1) != QLatin1String("Alarm to Video Wall Task"))
        return nullptr;
    pTabs->setCurrentIndex(1);
    return pPage->PlanForm()->TaskList();
}

void tst_AlarmTaskE2e::taskAddedThroughTheEditor()
{
    AlarmConfigWall* pList = OpenTaskTab();
    QVERIFY(pList);
    QTRY_VERIFY(pList->isVisible());
    QCOMPARE(pList->Tasks().size(), 2);
    bool bDone = false;
    ModalAnswer oEditor("AlarmConfigWallDlg", [&](QDialog* p) {
        auto* pDlg = static_cast<AlarmConfigWallDlg*>(p);
        QVERIFY(QTest::qWaitForWindowExposed(pDlg, 5000));
        QComboBox* pWalls = pDlg->WallBox();
        const int nMain = pWalls->findData(QVariant(qint64(kMainWall)));
        QVERIFY(nMain >= 0);
        pWalls->setCurrentIndex(nMain);
        pDlg->OnSelWall(nMain);
        QCOMPARE(pDlg->ShownWall(), qint64(kMainWall));
        // The windows as the splice dialog hands them back, with cameras put in.
        CVideoWallScene oScene = pDlg->Canvas()->GetCurScene();
        oScene.m_lstWnd.clear();
        oScene.m_lstWnd.push_back(window(-1, 1, QRectF(0, 0, 10080, 10080), kLobby));
        oScene.m_lstWnd.push_back(window(-2, 2, QRectF(10080, 0, 10080, 10080), MakeChnId(4, 101)));
        oScene.m_lstWnd.push_back(window(-3, 3, QRectF(0, 10080, 20160, 10080), MakeChnId(5, 101)));
        pDlg->Canvas()->SetScene(oScene);
        pDlg->Canvas()->FinishBuild();
        pDlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate alarm"));
        for (QAction* pAction : pDlg->ExprMenu()->actions()) {
            if (pAction->text() == QLatin1String("${Alarm Source}"))
                pDlg->slotTriggered(pAction);
        }
        pDlg->TextEdit()->setText(pDlg->TextEdit()->text() + QStringLiteral(" at the gate"));
        pDlg->findChild<QComboBox*>(QStringLiteral("cbxFoSizChoice"))->setCurrentIndex(1);
        pDlg->findChild<CustomEdit*>(QStringLiteral("EditFontsize"))->setText(QStringLiteral("96"));
        pDlg->findChild<QComboBox*>(QStringLiteral("cbxFontPosition"))->setCurrentIndex(0);
        Shot(pDlg, QStringLiteral("walltask_editor.png"), 300);
        pDlg->on_btnOK_clicked();
        bDone = pDlg->result() == QDialog::Accepted;
        if (!bDone)
            pDlg->reject();
    });
    pList->Button("btnAdd")->click();
    QVERIFY(bDone);
    QTRY_COMPARE(pList->Tasks().size(), 3);
    const QModelIndex oName = pList->Model()->index(2, 1);
    QCOMPARE(oName.data().toString(), QStringLiteral("Gate alarm"));
    QCOMPARE(pList->Model()->index(2, 2).data().toString(), QStringLiteral("Main Wall"));
    Shot(QStringLiteral("walltask_list.png"), 200);
}

void tst_AlarmTaskE2e::editReopensTheTask()
{
    AlarmConfigWall* pList = OpenTaskTab();
    QVERIFY(pList);
    pList->Model()->Checked().clear();
    pList->Model()->Checked() << pList->Tasks().last().m_lSceneId;
    CVideoWallScene oSeen;
    QString strText;
    ModalAnswer oEditor("AlarmConfigWallDlg", [&](QDialog* p) {
        auto* pDlg = static_cast<AlarmConfigWallDlg*>(p);
        oSeen = pDlg->ComposedTask();
        strText = pDlg->TextEdit()->text();
        pDlg->reject();
    });
    pList->Button("btnEdit")->click();
    QCOMPARE(oEditor.Shown(), 1);
    QCOMPARE(int(oSeen.m_lstWnd.size()), 3);
    QCOMPARE(oSeen.m_nFontSize, 96);
    QCOMPARE(oSeen.m_nTextPos, 0);
    QCOMPARE(strText, QStringLiteral("${Alarm Source} at the gate"));
}

void tst_AlarmTaskE2e::alarmPutsTheTaskOnTheWall()
{
    N_TIME_T now = 1800000000;
    svc_test::SetClock([&now] { return now; });
    Frame* pFrame = m_pDlg->GetFrame();
    pFrame->showTab_slot(PAGE_BTN_WALL);
    auto* pWallPage = qobject_cast<WallOperateForm*>(pFrame->GetPage(TAB_PAGE_WALL_OPERATE));
    QVERIFY(pWallPage);
    QTRY_VERIFY(pWallPage->isVisible());
    std::list<CVideoWallSceneWndBean> lstBefore;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWndList(kMainWall, lstBefore), 0);
    svc_test::AlarmSpec spec;
    spec.nAlarmType = 904;
    spec.lSourceId = kLobby;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(1));
    std::list<CVideoWallSceneWndBean> lstDuring;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWndList(kMainWall, lstDuring), 0);
    QCOMPARE(int(lstDuring.size()), 4);
    // The task's text, expanded, is a banner of the wall on the page.
    WallArea* pArea = pWallPage->findChild<WallArea*>();
    QVERIFY(pArea);
    auto banners = [pArea] {
        QStringList lst;
        WallVideoWall* pWall = pArea->FindVideoWall(kMainWall);
        if (!pWall || !pWall->GetWallScene())
            return lst;
        for (WallLedPane* pPane : pWall->GetWallScene()->GetLedPanes()) {
            if (pPane->isVisible())
                lst << pPane->Label()->text();
        }
        return lst;
    };
    QTRY_VERIFY(banners().contains(expectedBanner()));
    test_wait::StaysStill(1500);
    Shot(QStringLiteral("walltask_wall_during_alarm.png"));
    // Still there over the rebuilt windows.
    QVERIFY(banners().contains(expectedBanner()));
    {
        // Nothing of the windows covers it.
        WallScene* pScene = pArea->FindVideoWall(kMainWall)->GetWallScene();
        WallLedPane* pBanner = pScene->GetLedPanes().back();
        QWidget* pTop = pScene->childAt(pBanner->mapTo(pScene, pBanner->rect().center()));
        QVERIFY(pTop == pBanner || pBanner->isAncestorOf(pTop));
    }
    now += 21;
    QCOMPARE(svc_test::StepAlarmTasks(), 0);
    QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(0));
    std::list<CVideoWallSceneWndBean> lstAfter;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWndList(kMainWall, lstAfter), 0);
    QCOMPARE(lstAfter.size(), lstBefore.size());
    QTRY_VERIFY(banners().isEmpty());
    Shot(QStringLiteral("walltask_wall_after_alarm.png"), 1000);
    svc_test::SetClock(nullptr);
}

void tst_AlarmTaskE2e::taskStoredFromFreshFolder_data()
{
    QTest::addColumn<bool>("bAlarmOnWall");
    QTest::addColumn<QString>("strName");
    QTest::newRow("idle wall") << false << QStringLiteral("Fresh lobby");
    QTest::newRow("wall held by an alarm task") << true << QStringLiteral("Fresh lobby 2");
}

void tst_AlarmTaskE2e::taskStoredFromFreshFolder()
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
    // The output names stay readable, also under the empty windows the
    // editor starts from.
    QTRY_VERIFY(NamesUnderEmptyWindows(pScene).first > 0);
    QTRY_COMPARE(NamesUnderEmptyWindows(pScene).second, NamesUnderEmptyWindows(pScene).first);
    Shot(&dlg, QStringLiteral("walltask_fresh_names_%1.png").arg(bAlarmOnWall ? 2 : 1));
    // The first output's cell, or the window over it.
    const QPoint ptFirst(pScene->width() / 8, pScene->height() / 8);
    QWidget* pOver = pScene->childAt(ptFirst);
    if (pOver)
        QVERIFY(DropCamera(pOver, pOver->mapFrom(pScene, ptFirst), kLobby));
    else
        QVERIFY(DropCamera(pScene, ptFirst, kLobby));
    QTRY_VERIFY(!pScene->GetScreenList().isEmpty());
    // Window 1 over the first screen, with the camera.
    auto lobbyOverFirstScreen = [](const CVideoWallScene& oScene) {
        for (const CVideoWallSceneWndBean& w : oScene.m_lstWnd) {
            if (w.m_rcWnd.topLeft() != QPointF(0, 0))
                continue;
            for (const auto& s : w.m_mapSubWnd) {
                if (s.second.lChnId == kLobby)
                    return true;
            }
        }
        return false;
    };
    // The dropped camera reaches the composed window before "OK".
    QTRY_VERIFY(lobbyOverFirstScreen(dlg.ComposedTask()));
    dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(strName);
    Shot(&dlg, QStringLiteral("walltask_fresh_before_ok_%1.png").arg(bAlarmOnWall ? 2 : 1), 300);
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
        Shot(&oAgain, QStringLiteral("walltask_fresh_after_ok_%1.png").arg(bAlarmOnWall ? 2 : 1), 300);
        QCOMPARE(int(oAgain.ComposedTask().m_lstWnd.size()), int(oTask.m_lstWnd.size()));
    }
    QCOMPARE(oTask.m_lWallId, qint64(kMainWall));
    QVERIFY(lobbyOverFirstScreen(oTask));
    if (bAlarmOnWall) {
        now += 60;
        QCOMPARE(svc_test::StepAlarmTasks(), 0);
    }
    svc_test::SetClock(nullptr);
}

void tst_AlarmTaskE2e::operatorHasNoTasks()
{
    m_pDlg->Logout(true);
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_ALARM_CONFIG);
    QVERIFY(!pTile || pTile->isHidden());
    CVideoWallScene task;
    task.m_lSceneId = -1;
    task.m_lWallId = kMainWall;
    task.m_strName = "Operator's";
    QCOMPARE(CServiceManager::GetInstance()->AlarmAddTask(task), 5070);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 1;
    QCOMPARE(CServiceManager::GetInstance()->AlarmDelTask(items), 5070);
}

QTEST_MAIN(tst_AlarmTaskE2e)
#include "tst_alarmtask_e2e_xvfb.moc"
