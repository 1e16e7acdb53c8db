// The scene panel: the list of a wall's scenes (numbers, order, the scene
// shown, keyword), switching, add, edit (rename) and delete requests, the
// rights of operator walls (start button and double-click alike), plan-mode
// wording and the wall notices that reload it.

#include "wall/page/wall_scenepanel.h"

#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/wall/wall_testseam.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "../../demo_service.h"
#include "../../notices_capture.h"
#include "tests/message_box_watcher.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Runs the scene panel against a demo service that init() starts and cleanup() stops around each
// test. A test stores scenes with AddScene(), gives the panel a wall with SetWallId(), then clicks
// buttons or emits the tree's signals and reads the rows or a QSignalSpy. The panel answers the
// user with request signals, and the tests make the service calls themselves. Changes made in the
// service come back as queued notices, so Settle() has to run before the panel is expected to show
// them.
const qint64 kWall = 2;
// Its rights are varied in operatorWallRights(); elsewhere it is the wall whose scenes and notices
// must stay out of the panel.
const qint64 kOperatorWall = 3;

// Rows hidden by the keyword stay in the model, so they are skipped here; rowCount() alone would
// still count them.
QStringList RowTexts(WallScenePanel& panel)
{
    QStringList out;
    TreeModel* pModel = panel.Model();
    for (int i = 0; i < pModel->rowCount(); ++i) {
        if (!panel.Tree()->isRowHidden(i, QModelIndex()))
            out << pModel->index(i, 0).data().toString();
    }
    return out;
}

// Compares the whole row text, number included: scene 2 named Lobby is found as "2 Lobby", not as
// "Lobby". Hidden rows are found too, and null means no match. Callers look the row up again after
// an action instead of keeping the pointer across a reload.
TreeItem* Row(WallScenePanel& panel, const QString& text)
{
    TreeModel* pModel = panel.Model();
    for (int i = 0; i < pModel->rowCount(); ++i) {
        TreeItem* pItem = TreeModel::ItemOf(pModel->index(i, 0));
        if (pItem && pItem->GetText() == text)
            return pItem;
    }
    return nullptr;
}

QPushButton* Button(WallScenePanel& panel, const char* name)
{
    return panel.findChild<QPushButton*>(QLatin1String(name));
}

// Not the opposite of ButtonsDisabled(): with one button on and two off both return false. The
// rights test checks both, so a mixed state fails there.
bool ButtonsEnabled(WallScenePanel& panel)
{
    return Button(panel, "ScenebtnAdd")->isEnabled() && Button(panel, "ScenebtnEdit")->isEnabled()
        && Button(panel, "ScenebtnDel")->isEnabled();
}

bool ButtonsDisabled(WallScenePanel& panel)
{
    return !Button(panel, "ScenebtnAdd")->isEnabled() && !Button(panel, "ScenebtnEdit")->isEnabled()
        && !Button(panel, "ScenebtnDel")->isEnabled();
}

// The current row is the one Edit and Delete act on.
void Select(WallScenePanel& panel, TreeItem* pItem)
{
    panel.Tree()->setCurrentIndex(panel.Model()->IndexOf(pItem));
}

// Lets the queued notices reach the panel.
void Settle()
{
    // A failure here marks the test as failed but returns from Settle() alone, so the calling test
    // still runs on. The event loop runs after the wait because the notices are queued for the
    // panel's thread.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class tst_WallScenePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshPanel();
    void listsNumbersInOrderAndMarksTheShownScene();
    void addSendsTheNumberOfScenes_data();
    void addSendsTheNumberOfScenes();
    void startButtonAndDoubleClickSwitch();
    void markerFollowsTheSwitch();
    void operatorWallRights_data();
    void operatorWallRights();
    void editAndDeleteNeedARow_data();
    void editAndDeleteNeedARow();
    void editAndDeleteSendTheScene();
    void renameAndDeleteByTheServiceReload();
    void noticesOfOtherWallsLeaveThePanel();
    void buttonRowHides();

private:
    // Returns the new scene's id, or -1 if the service refuses it. The default number 0 gives a
    // row without a number in front.
    qint64 AddScene(qint64 wallId, const char* name, int number = 0);
    // The tests compare whole row lists, so they rely on each start giving walls without scenes
    // left by an earlier test.
    demo_service::Fixture m_svc;
};

void tst_WallScenePanel::initTestCase()
{
    // QSignalSpy and queued connections look argument types up by name, so the alias needs
    // registering before any panel signal is spied on.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
}

void tst_WallScenePanel::init()
{
    // If the start fails, QtTest does not run the test function that follows.
    QCOMPARE(m_svc.Start(), 0);
}

void tst_WallScenePanel::cleanup()
{
    m_svc.Stop();
}

qint64 tst_WallScenePanel::AddScene(qint64 wallId, const char* name, int number)
{
    CVideoWallSceneInfo s;
    s.m_strName = name;
    s.m_nNum = number;
    // The service writes the new id into s, so it is read after the call has succeeded.
    return CServiceManager::GetInstance()->VideoWallAddScene(wallId, s) == 0 ? s.m_lSceneId : -1;
}

void tst_WallScenePanel::freshPanel()
{
    // With a scene stored, an empty list proves that nothing is loaded before SetWallId(), not
    // that the wall is empty.
    AddScene(kWall, "Hall");
    WallScenePanel panel;
    QCOMPARE(panel.Model()->rowCount(), 0);
    QVERIFY(ButtonsDisabled(panel));
    QVERIFY(panel.findChild<QFrame*>(QStringLiteral("ScenePanelFrame")));
    QCOMPARE(Button(panel, "ScenebtnAdd")->toolTip(), QStringLiteral("Add"));
    QCOMPARE(Button(panel, "ScenebtnEdit")->toolTip(), QStringLiteral("Edit"));
    QCOMPARE(Button(panel, "ScenebtnDel")->toolTip(), QStringLiteral("Delete"));
    // The buttons were connected under their form names.
    QSignalSpy add(&panel, &WallScenePanel::add_scene);
    // click() does nothing on a disabled button, and without a wall the buttons are disabled, so
    // this one is switched on by hand.
    Button(panel, "ScenebtnAdd")->setEnabled(true);
    Button(panel, "ScenebtnAdd")->click();
    QCOMPARE(add.count(), 1);
}

void tst_WallScenePanel::listsNumbersInOrderAndMarksTheShownScene()
{
    // Stored out of order on purpose. By number 2 comes before 10, whereas sorting by text would
    // put "10 Gate" ahead of "2 Lobby"; Hall has no number and comes first.
    AddScene(kWall, "Gate", 10);
    const qint64 lobby = AddScene(kWall, "Lobby", 2);
    AddScene(kWall, "Hall");
    AddScene(kOperatorWall, "Elsewhere");
    // Done before the panel exists, and no events are processed before the icon checks, so the
    // marker has to come from the first load and not from a notice.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEnableScene(kWall, lobby), 0);
    WallScenePanel panel;
    panel.SetWallId(kWall);
    QCOMPARE(RowTexts(panel), (QStringList{"Hall", "2 Lobby", "10 Gate"}));
    QVERIFY(ButtonsEnabled(panel));
    QCOMPARE(Row(panel, "2 Lobby")->GetIcon(), QStringLiteral(":pic/tree_node/screen_playing_sign.png"));
    QCOMPARE(Row(panel, "Hall")->GetIcon(), QStringLiteral(":pic/tree_node/screen_stop_sign.png"));
    // The bean carries the scene's id, which ties a row to its scene whatever its text says.
    QCOMPARE(Row(panel, "2 Lobby")->GetBean().varId.toLongLong(), lobby);
    QCOMPARE(Row(panel, "2 Lobby")->GetBean().lNodeType, 17);
    QCOMPARE(Row(panel, "Hall")->GetButtons().size(), 1);
    // Button id 0 is the start button; startButtonAndDoubleClickSwitch() emits a click with the
    // same id.
    QCOMPARE(Row(panel, "Hall")->GetButtons().front().first, 0);
    // A keyword stays applied when the list reloads.
    QMetaObject::invokeMethod(panel.findChild<SearchEdit*>(QStringLiteral("oSearchEdit")), "input_changed",
                              Q_ARG(QString, QStringLiteral("Gate")));
    QCOMPARE(RowTexts(panel), QStringList{"10 Gate"});
    AddScene(kWall, "Gatehouse");
    Settle();
    // Gatehouse contains the keyword and has no number, so it appears ahead of "10 Gate", while
    // Hall and "2 Lobby" stay hidden.
    QCOMPARE(RowTexts(panel), (QStringList{"Gatehouse", "10 Gate"}));
}

void tst_WallScenePanel::addSendsTheNumberOfScenes_data()
{
    QTest::addColumn<int>("scenes");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("no scenes") << 0 << QString();
    QTest::newRow("three") << 3 << QString();
    QTest::newRow("all hidden by the keyword") << 3 << "nothing like it";
}

void tst_WallScenePanel::addSendsTheNumberOfScenes()
{
    QFETCH(int, scenes);
    QFETCH(QString, keyword);
    for (int i = 0; i < scenes; ++i)
        AddScene(kWall, QStringLiteral("Scene %1").arg(i).toUtf8().constData());
    WallScenePanel panel;
    panel.SetWallId(kWall);
    if (!keyword.isEmpty()) {
        QMetaObject::invokeMethod(panel.findChild<SearchEdit*>(QStringLiteral("oSearchEdit")), "input_changed",
                                  Q_ARG(QString, keyword));
        // Makes sure the keyword really hid the rows; otherwise the count below would prove
        // nothing about hidden ones.
        QVERIFY(RowTexts(panel).isEmpty());
    }
    QSignalSpy add(&panel, &WallScenePanel::add_scene);
    Button(panel, "ScenebtnAdd")->click();
    QCOMPARE(add.count(), 1);
    // The signal carries the number of scenes on the wall, not of visible rows: with three scenes
    // and none visible it still has to be 3.
    QCOMPARE(add.front().front().toLongLong(), qint64(scenes));
}

void tst_WallScenePanel::startButtonAndDoubleClickSwitch()
{
    const qint64 hall = AddScene(kWall, "Hall");
    const qint64 gate = AddScene(kWall, "Gate");
    WallScenePanel panel;
    panel.SetWallId(kWall);
    QSignalSpy sw(&panel, &WallScenePanel::switch_scene);
    QModelIndex index = panel.Model()->IndexOf(Row(panel, "Gate"));
    // Emitting the tree's signal stands in for a mouse click on the row's button, so no pixel
    // positions are needed.
    emit panel.Tree()->click_left_button(0, index);
    // Another button id does nothing.
    index = panel.Model()->IndexOf(Row(panel, "Gate"));
    emit panel.Tree()->click_left_button(1, index);
    // The index is fetched anew before each emit, because a handled click can reload the list and
    // leave an older index stale.
    index = panel.Model()->IndexOf(Row(panel, "Hall"));
    emit panel.Tree()->mouse_double_click(index);
    // Three emits but two requests: button 1 adds none, and the order is Gate, then Hall.
    QCOMPARE(sw.count(), 2);
    QCOMPARE(sw[0].front().toLongLong(), gate);
    QCOMPARE(sw[1].front().toLongLong(), hall);
}

void tst_WallScenePanel::markerFollowsTheSwitch()
{
    const qint64 hall = AddScene(kWall, "Hall");
    AddScene(kWall, "Gate");
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEnableScene(kWall, hall), 0);
    WallScenePanel panel;
    panel.SetWallId(kWall);
    // Uses up the notices of the setup, so the marker moves checked below come from the switches
    // in the loop.
    Settle();
    // The page switches in a task, after the panel has reloaded its list.
    connect(&panel, &WallScenePanel::switch_scene, &panel, [](COMMON_ID lSceneId) {
        // The id is captured by value because the timer fires after the signal's arguments are
        // gone.
        QTimer::singleShot(0, [lSceneId]() { CServiceManager::GetInstance()->VideoWallEnableScene(kWall, lSceneId); });
    });
    const QString strPlaying = QStringLiteral(":pic/tree_node/screen_playing_sign.png");
    const QString strStopped = QStringLiteral(":pic/tree_node/screen_stop_sign.png");
    // Hall is shown at first, so this order moves the marker away, back and away again; both rows
    // have to gain it and lose it.
    for (const char* pName : {"Gate", "Hall", "Gate"}) {
        QModelIndex index = panel.Model()->IndexOf(Row(panel, QLatin1String(pName)));
        emit panel.Tree()->click_left_button(0, index);
        // Lets the zero timer fire, so that the service call has been made before Settle() waits
        // for its events.
        QCoreApplication::processEvents();
        Settle();
        const QString strOther = QLatin1String(pName) == QLatin1String("Gate") ? QStringLiteral("Hall")
                                                                                : QStringLiteral("Gate");
        QCOMPARE(Row(panel, QLatin1String(pName))->GetIcon(), strPlaying);
        QCOMPARE(Row(panel, strOther)->GetIcon(), strStopped);
    }
}

void tst_WallScenePanel::operatorWallRights_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<int>("sceneCtrl");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("start");
    // The value that locks an operator wall has no effect here: the rights depend on the wall as
    // well as on the value.
    QTest::newRow("other wall") << kWall << 1 << true << true;
    QTest::newRow("operator wall, changes forbidden") << kOperatorWall << 1 << false << false;
    QTest::newRow("operator wall, start allowed") << kOperatorWall << 2 << true << true;
    // Of the values tried on the operator wall, 1 takes the buttons away and 2 allows starting.
    // With 0 and 5 scenes can still be edited but not started.
    QTest::newRow("operator wall, no value") << kOperatorWall << 0 << true << false;
    QTest::newRow("operator wall, another value") << kOperatorWall << 5 << true << false;
}

void tst_WallScenePanel::operatorWallRights()
{
    QFETCH(qint64, wall);
    QFETCH(int, sceneCtrl);
    QFETCH(bool, buttons);
    QFETCH(bool, start);
    AddScene(wall, "Hall");
    // Set before the panel takes the wall, so that its first load already sees the value.
    QCOMPARE(svc_test::SetWallSceneCtrl(wall, sceneCtrl), 0);
    WallScenePanel panel;
    panel.SetWallId(wall);
    QCOMPARE(ButtonsEnabled(panel), buttons);
    // Checked beside ButtonsEnabled() so that the three buttons have to agree.
    QCOMPARE(ButtonsDisabled(panel), !buttons);
    QCOMPARE(panel.IsStartAllowed(), start);
    // Where starting is forbidden the row has no button at all, not a disabled one.
    QCOMPARE(Row(panel, "Hall")->GetButtons().isEmpty(), !start);
    // Double-click follows the same rule as the start button.
    QSignalSpy sw(&panel, &WallScenePanel::switch_scene);
    QModelIndex index = panel.Model()->IndexOf(Row(panel, "Hall"));
    emit panel.Tree()->mouse_double_click(index);
    QCOMPARE(sw.count(), start ? 1 : 0);
}

void tst_WallScenePanel::editAndDeleteNeedARow_data()
{
    QTest::addColumn<bool>("planMode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("notice");
    QTest::newRow("edit") << false << "ScenebtnEdit" << "Please select a scene.";
    QTest::newRow("delete") << false << "ScenebtnDel" << "Please select a scene.";
    QTest::newRow("edit, plan mode") << true << "ScenebtnEdit" << "Please select a plan.";
    QTest::newRow("delete, plan mode") << true << "ScenebtnDel" << "Please select a plan.";
}

void tst_WallScenePanel::editAndDeleteNeedARow()
{
    QFETCH(bool, planMode);
    QFETCH(QString, button);
    QFETCH(QString, notice);
    // The wall has a scene that nobody selected, so the refusal is about the selection and not
    // about an empty list.
    AddScene(kWall, "Hall");
    test_notices::Notices notices;
    // Would say yes to a question. Its empty texts at the end show that the missing row is noticed
    // before the delete question is asked.
    MessageBoxWatcher answer(true);
    WallScenePanel panel;
    panel.SetPlanMode(planMode);
    panel.SetWallId(kWall);
    QSignalSpy edit(&panel, &WallScenePanel::edit_scene);
    QSignalSpy del(&panel, &WallScenePanel::del_scene);
    Button(panel, button.toLatin1().constData())->click();
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(notices.All().front().lType, 0);
    QCOMPARE(edit.count() + del.count(), 0);
    QVERIFY(answer.texts.isEmpty());
}

void tst_WallScenePanel::editAndDeleteSendTheScene()
{
    const qint64 hall = AddScene(kWall, "Hall");
    // The notice of the new scene reloads the list (and drops the selection).
    WallScenePanel panel;
    panel.SetWallId(kWall);
    Settle();
    Select(panel, Row(panel, "Hall"));
    QSignalSpy edit(&panel, &WallScenePanel::edit_scene);
    QSignalSpy del(&panel, &WallScenePanel::del_scene);
    Button(panel, "ScenebtnEdit")->click();
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.front().front().toLongLong(), hall);
    {
        // Lives in its own block so that the "no" watcher is gone before the "yes" watcher below
        // is created.
        MessageBoxWatcher no(false);
        Button(panel, "ScenebtnDel")->click();
        QCOMPARE(no.texts, QStringList{"Are you sure you want to delete it?"});
        QCOMPARE(del.count(), 0);
    }
    MessageBoxWatcher yes(true);
    Button(panel, "ScenebtnDel")->click();
    QCOMPARE(yes.texts, QStringList{"Are you sure you want to delete it?"});
    QCOMPARE(del.count(), 1);
    QCOMPARE(del.front().front().toLongLong(), hall);
}

void tst_WallScenePanel::renameAndDeleteByTheServiceReload()
{
    const qint64 hall = AddScene(kWall, "Hall");
    AddScene(kWall, "Gate");
    WallScenePanel panel;
    panel.SetWallId(kWall);
    // The id says which scene to rename and m_strName holds the new name; the panel is told
    // nothing directly.
    CVideoWallSceneInfo renamed;
    renamed.m_lSceneId = hall;
    renamed.m_strName = "Main Hall";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEditSceneName(kWall, renamed), 0);
    Settle();
    // Rows without numbers have no fixed order among themselves.
    QStringList rows = RowTexts(panel);
    rows.sort();
    QCOMPARE(rows, (QStringList{"Gate", "Main Hall"}));
    // Deleting takes a list with one entry per scene, of which the test fills in the id.
    std::list<CBatchTaskResult> gone(1);
    gone.front().lId = hall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDelScene(kWall, gone), 0);
    Settle();
    QCOMPARE(RowTexts(panel), QStringList{"Gate"});
}

void tst_WallScenePanel::noticesOfOtherWallsLeaveThePanel()
{
    AddScene(kWall, "Hall");
    AddScene(kWall, "Gate");
    WallScenePanel panel;
    panel.SetWallId(kWall);
    Settle();
    // Two rows are the starting point; the same count further down means that no reload took
    // place.
    QCOMPARE(panel.Model()->rowCount(), 2);
    // A reload now finds nothing: it shows whether one happened.
    svc_test::FailOperation("VideoWallGetSceneList", SVC_ERR_SERVER_BUSY);
    for (int code : {int(EVENT_WALL_CHANGED), int(EVENT_WALL_CHANGED_2)})
        svc_test::InjectEvent(CEventBean(code, kOperatorWall, 2, 0), EVENT_GROUP_WALL);
    svc_test::InjectEvent(CEventBean(EVENT_WALL_WNDS_CHANGED, 0, 2, 0), EVENT_GROUP_WALL);
    // The current scene of another wall, and a notice without its list.
    std::list<CEventRes> lstOther(1);
    lstOther.front().lId = kOperatorWall;
    lstOther.front().lWallId = kOperatorWall;
    // The list travels as its address in an integer, so lstOther has to stay alive until Settle()
    // has delivered the notice.
    svc_test::InjectEvent(CEventBean(EVENT_WALL_SCENES_CHANGED, reinterpret_cast<qint64>(&lstOther), 2, 0),
                          EVENT_GROUP_WALL);
    svc_test::InjectEvent(CEventBean(EVENT_WALL_SCENES_CHANGED, 0, 2, 0), EVENT_GROUP_WALL);
    Settle();
    QCOMPARE(panel.Model()->rowCount(), 2);
    // The counterpart to the checks above: the panel's own wall id does cause a reload, which
    // meets the forced failure and empties the list. This shows that injected notices arrive at
    // all.
    svc_test::InjectEvent(CEventBean(EVENT_WALL_CHANGED, kWall, 2, 0), EVENT_GROUP_WALL);
    Settle();
    QCOMPARE(panel.Model()->rowCount(), 0);
}

void tst_WallScenePanel::buttonRowHides()
{
    WallScenePanel panel;
    // isVisible() is false for any child of a hidden window, so the panel has to be shown before
    // its button row is checked.
    panel.show();
    QWidget* pButtons = panel.findChild<QWidget*>(QStringLiteral("oButtons"));
    QVERIFY(pButtons->isVisible());
    panel.SetButtonsVisible(false);
    QVERIFY(!pButtons->isVisible());
    panel.SetButtonsVisible(true);
    QVERIFY(pButtons->isVisible());
}

QTEST_MAIN(tst_WallScenePanel)
#include "tst_wall_scenepanel.moc"
