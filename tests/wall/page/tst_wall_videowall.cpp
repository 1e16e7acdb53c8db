// The per-wall container: saving the wall as a scene (new name, over the
// current scene, overwrite question, letter case, failures), adding with the
// scene limit, renaming and deleting with their failures, and Ctrl+wheel zoom.

#include "wall/page/wall_videowall.h"

#include "wall/page/viewsavedlg.h"
#include "wall/page/wall_sceneedit.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "widgets/inputs/customedit.h"

#include "../wall_test_util.h"
#include "../../notices_capture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <QtTest>

using namespace wall_test;

namespace {

// Answers the container's dialogs as an operator: the save dialog with
// "Save" (empty name) or "Save As" and the name, the name dialog with the
// name; OK, or Cancel when cancel is set.
struct DialogAnswer
{
    // Chooses the path in the save dialog: empty takes "Save", anything else takes "Save As".
    // Blanks are passed on as they are, so trimming is left to the code under test.
    QString name;
    bool cancel = false;
    // Counts the dialogs opened, which lets a test show that an operation stopped before asking
    // anything.
    int runs = 0;
    // Class names of the dialogs in the order they were opened.
    QStringList kinds;

    // Fills in the dialog without running its event loop and returns the result its own button
    // left behind. This works because click() calls the connected slots before it returns.
    int operator()(QDialog* pDlg)
    {
        ++runs;
        kinds << QString::fromLatin1(pDlg->metaObject()->className());
        if (auto* pSave = qobject_cast<ViewSaveDlg*>(pDlg)) {
            if (!name.isEmpty())
                pSave->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->setChecked(true);
            else
                pSave->findChild<QRadioButton*>(QStringLiteral("btnSave"))->setChecked(true);
            pSave->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(name);
        } else if (auto* pEdit = qobject_cast<WallSceneEdit*>(pDlg)) {
            pEdit->findChild<CustomEdit*>(QStringLiteral("lineEdit"))->setText(name);
        }
        // A disabled button ignores click(); the result then stays at 0, which QDialog reads as
        // rejected.
        pDlg->findChild<QPushButton*>(cancel ? QStringLiteral("btnCancel") : QStringLiteral("btnOk"))->click();
        return pDlg->result();
    }
};

// Looks the message up by code, so the tests depend on which error is shown and not on its
// wording.
QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

// The tests work on one container per test, built by init() on a running service. Its dialogs are
// answered by m_answer and its overwrite question by m_nReply, so a test sets these before it
// calls the container. Results are then read from the service through Scenes() and Current(), not
// from the container, which shows what was really stored.
class tst_WallVideoWall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveUnderNewName();
    void saveOverCurrentScene();
    void saveWithoutCurrentSceneOffersOnlyNewName();
    void saveOverwriteQuestion_data();
    void saveOverwriteQuestion();
    void saveFailures_data();
    void saveFailures();
    void addScene_data();
    void addScene();
    void addRefusesNameInUse();
    void renameScene();
    void renameStopsWhenTheSceneCannotBeRead_data();
    void renameStopsWhenTheSceneCannotBeRead();
    void deleteScene();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();

private:
    std::list<CVideoWallSceneInfo> Scenes();
    QStringList SceneNames();
    qint64 Add(const char* name);
    CVideoWallSceneInfo Current();

    DemoService m_svc;
    std::unique_ptr<WallVideoWall> m_pWall;
    DialogAnswer m_answer;
    int m_nQuestions = 0;
    // Answer to the overwrite question: 1 overwrites, 0 declines.
    int m_nReply = 0;
};

void tst_WallVideoWall::initTestCase()
{
    RegisterCanvasMetaTypes();
}

void tst_WallVideoWall::init()
{
    QCOMPARE(m_svc.Start(), 0);
    CVideoWallInfo oWall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetWall(kRoamingWall, oWall), 0);
    m_pWall.reset(new WallVideoWall(1, &oWall, true, false));
    // Two pixels more than the 600 by 400 canvas that the zoom test waits for, each way.
    m_pWall->resize(602, 402);
    m_pWall->show();
    m_answer = DialogAnswer();
    // The lambda reads m_answer when a dialog opens, so a test can change the name between two
    // operations.
    m_pWall->SetDialogRunner([this](QDialog* pDlg) { return m_answer(pDlg); });
    m_nQuestions = 0;
    m_nReply = 0;
    // This handler is set on the class, not on one canvas, so it stays in force until cleanup()
    // removes it.
    WallScene::SetQuestionHandler([this](const QString& strText) {
        ++m_nQuestions;
        // Only the exact overwrite question gets the prepared reply. Any other text gets -1, so an
        // unexpected question is not answered with yes.
        return strText == QStringLiteral("This scene name is already in use. Overwrite the scene?") ? m_nReply : -1;
    });
}

void tst_WallVideoWall::cleanup()
{
    // The handler holds a pointer to this test object, so it is removed rather than left set on
    // the class.
    WallScene::SetQuestionHandler({});
    // The container is destroyed while the service still runs, since it works on that service's
    // wall.
    m_pWall.reset();
    m_svc.Stop();
}

std::list<CVideoWallSceneInfo> tst_WallVideoWall::Scenes()
{
    std::list<CVideoWallSceneInfo> lst;
    CServiceManager::GetInstance()->VideoWallGetSceneList(kRoamingWall, lst);
    return lst;
}

QStringList tst_WallVideoWall::SceneNames()
{
    QStringList names;
    for (const CVideoWallSceneInfo& s : Scenes())
        names << QString::fromStdString(s.m_strName);
    return names;
}

// Creates a scene directly in the service, without dialogs or the container's checks. Returns the
// new id, or -1 when the service refuses, which is why callers test for a value above 0.
qint64 tst_WallVideoWall::Add(const char* name)
{
    CVideoWallSceneInfo s;
    s.m_strName = name;
    return CServiceManager::GetInstance()->VideoWallAddScene(kRoamingWall, s) == 0 ? s.m_lSceneId : -1;
}

// Starts from a default record. With no current scene the tests expect id 0 and an empty name from
// it.
CVideoWallSceneInfo tst_WallVideoWall::Current()
{
    CVideoWallSceneInfo cur;
    CServiceManager::GetInstance()->VideoWallGetCurSceneInfo(kRoamingWall, cur);
    return cur;
}

void tst_WallVideoWall::saveUnderNewName()
{
    test_notices::Notices notices;
    // The blanks around the name must be gone when the scene is stored, so the list below holds
    // "Morning".
    m_answer.name = QStringLiteral(" Morning ");
    m_pWall->SaveScene();
    QCOMPARE(m_answer.kinds, QStringList{"ViewSaveDlg"});
    QCOMPARE(SceneNames(), QStringList{"Morning"});
    QCOMPARE(Current().m_strName, std::string("Morning"));
    QCOMPARE(m_nQuestions, 0);
    QCOMPARE(notices.Count(), 0);
    // The scene keeps the wall's windows: switching back brings them.
    const int nWnds = int(ServiceWnds(kRoamingWall).size());
    // Without windows at the start, the comparison after switching back would prove nothing.
    QVERIFY(nWnds > 0);
    QVERIFY(m_pWall->GetWallScene()->DeleteAllWnds());
    QCOMPARE(int(ServiceWnds(kRoamingWall).size()), 0);
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEnableScene(kRoamingWall, Current().m_lSceneId), 0);
    QCOMPARE(int(ServiceWnds(kRoamingWall).size()), nWnds);
}

void tst_WallVideoWall::saveOverCurrentScene()
{
    const qint64 day = Add("Day");
    // Adding a scene does not make it the current one; this save does, and it also stores the wall
    // with its windows in Day.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSaveScene(kRoamingWall, day), 0);
    // Makes the wall differ from what Day holds, so that the second save can be told from the
    // first.
    QVERIFY(m_pWall->GetWallScene()->DeleteAllWnds());
    m_answer.name.clear();  // "Save (Day)"
    m_pWall->SaveScene();
    QCOMPARE(SceneNames(), QStringList{"Day"});
    QCOMPARE(Current().m_lSceneId, day);
    // Day now keeps the emptied wall.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallEnableScene(kRoamingWall, day), 0);
    // Had the save not replaced the contents of Day, enabling it would have brought the windows
    // back.
    QCOMPARE(int(ServiceWnds(kRoamingWall).size()), 0);
}

void tst_WallVideoWall::saveWithoutCurrentSceneOffersOnlyNewName()
{
    // Starts as true, so the false checked below can come only from the dialog.
    bool bSaveEnabled = true;
    m_pWall->SetDialogRunner([&](QDialog* pDlg) {
        bSaveEnabled = pDlg->findChild<QRadioButton*>(QStringLiteral("btnSave"))->isEnabled();
        // Answers as a cancelled dialog without clicking anything, so no scene may be created.
        return int(QDialog::Rejected);
    });
    m_pWall->SaveScene();
    QVERIFY(!bSaveEnabled);
    QVERIFY(Scenes().empty());
}

void tst_WallVideoWall::saveOverwriteQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("scenes");
    QTest::addColumn<QString>("current");
    // Overwriting keeps the list as it is and makes Hall current; declining also keeps the list,
    // but leaves no current scene. "HALL" counts as a new name, so nothing is asked and a third
    // scene appears.
    QTest::newRow("yes") << "Hall" << 1 << 1 << QStringList{"Gate", "Hall"} << "Hall";
    QTest::newRow("no") << "Hall" << 0 << 1 << QStringList{"Gate", "Hall"} << QString();
    QTest::newRow("other letter case") << "HALL" << 0 << 0 << QStringList{"Gate", "Hall", "HALL"} << "HALL";
}

void tst_WallVideoWall::saveOverwriteQuestion()
{
    QFETCH(QString, name);
    QFETCH(int, reply);
    QFETCH(int, questions);
    QFETCH(QStringList, scenes);
    QFETCH(QString, current);
    QVERIFY(Add("Gate") > 0);
    const qint64 hall = Add("Hall");
    m_nReply = reply;
    m_answer.name = name;
    m_pWall->SaveScene();
    QCOMPARE(m_nQuestions, questions);
    QCOMPARE(SceneNames(), scenes);
    QCOMPARE(QString::fromStdString(Current().m_strName), current);
    // The overwritten scene must keep its id: saving into it is not the same as deleting it and
    // adding another with its name.
    if (current == QLatin1String("Hall"))
        QCOMPARE(Current().m_lSceneId, hall);
}

void tst_WallVideoWall::saveFailures_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("notice");
    // The rows fail the three service calls of a save one at a time. Whichever fails, the operator
    // must see exactly one message, the one for that error.
    QTest::newRow("scene list") << QByteArray("VideoWallGetSceneList") << false << ErrText(SVC_ERR_SERVER_BUSY);
    QTest::newRow("add") << QByteArray("VideoWallAddScene") << false << ErrText(SVC_ERR_SERVER_BUSY);
    QTest::newRow("save") << QByteArray("VideoWallSaveScene") << false << ErrText(SVC_ERR_SERVER_BUSY);
    // No local limit on saving: the service refuses.
    QTest::newRow("scene limit") << QByteArray() << true << ErrText(14);
}

void tst_WallVideoWall::saveFailures()
{
    QFETCH(QByteArray, operation);
    QFETCH(bool, full);
    QFETCH(QString, notice);
    const int nMax = m_pWall->GetRXCCapability().nMaxScene;
    // The loop condition includes full, so the other rows add nothing here. The names "0", "1" and
    // so on are all different and cannot clash.
    for (int i = 0; full && i < nMax; ++i)
        QVERIFY(Add(QByteArray::number(i).constData()) > 0);
    // Counted before the failure is arranged, because Scenes() itself calls VideoWallGetSceneList
    // and would use up the failure meant for the container.
    const int nBefore = int(Scenes().size());
    if (!operation.isEmpty())
        svc_test::FailOperation(operation.constData(), SVC_ERR_SERVER_BUSY, 1);
    test_notices::Notices notices;
    m_answer.name = QStringLiteral("Evening");
    m_pWall->SaveScene();
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(Current().m_lSceneId, qint64(0));
    // Adding comes before saving, so when only the save fails the new scene stays in the list: 0
    // scenes before, 1 after. When the list or the add fails, the count is unchanged.
    QCOMPARE(int(Scenes().size()), nBefore + (operation == "VideoWallSaveScene" ? 1 : 0));
}

void tst_WallVideoWall::addScene_data()
{
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("notice");
    // At the limit the refusal comes before the name dialog, so no dialog may open.
    QTest::newRow("at the limit") << 0 << 0 << "No more scenes allowed.";
    QTest::newRow("one below") << 1 << 1 << QString();
}

void tst_WallVideoWall::addScene()
{
    QFETCH(int, below);
    QFETCH(int, dialogs);
    QFETCH(QString, notice);
    test_notices::Notices notices;
    m_answer.name = QStringLiteral("  Night ");
    // The number of scenes is the caller's argument. The service has none in this test, so a
    // refusal can come only from that number: the maximum minus 0 is refused, the maximum minus 1
    // is let through.
    m_pWall->AddScene(m_pWall->GetRXCCapability().nMaxScene - below, false);
    QCOMPARE(m_answer.runs, dialogs);
    QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(SceneNames(), dialogs ? QStringList{"Night"} : QStringList());
}

void tst_WallVideoWall::addRefusesNameInUse()
{
    QVERIFY(Add("Hall") > 0);
    test_notices::Notices notices;
    m_answer.name = QStringLiteral("Hall");
    m_pWall->AddScene(1, false);
    // The name can be checked only after the dialog has returned it, so one dialog is expected
    // even though the add is refused.
    QCOMPARE(m_answer.runs, 1);
    // Unlike saving, adding does not offer to overwrite a scene of the same name.
    QCOMPARE(notices.Texts(), QStringList{"The scene name already exists."});
    QCOMPARE(SceneNames(), QStringList{"Hall"});
    // Another letter case is another name.
    m_answer.name = QStringLiteral("hall");
    m_pWall->AddScene(1, false);
    QCOMPARE(SceneNames(), (QStringList{"Hall", "hall"}));
}

void tst_WallVideoWall::renameScene()
{
    const qint64 day = Add("Day");
    QVERIFY(Add("Night") > 0);
    QString prefilled;
    m_pWall->SetDialogRunner([&](QDialog* pDlg) {
        // Has to be read before m_answer runs, which replaces the text with the new name.
        prefilled = pDlg->findChild<CustomEdit*>(QStringLiteral("lineEdit"))->text();
        return m_answer(pDlg);
    });
    test_notices::Notices notices;
    m_answer.name = QStringLiteral("Night");     // another scene's name: refused
    m_pWall->EditSceneName(day, false);
    QCOMPARE(prefilled, QStringLiteral("Day"));
    QCOMPARE(SceneNames(), (QStringList{"Day", "Night"}));
    // A single notice, and the list still holds both old names: the refused rename changed
    // nothing.
    QCOMPARE(notices.Texts(), QStringList{"The scene name already exists."});
    m_answer.name = QStringLiteral(" Morning ");
    m_pWall->EditSceneName(day, false);
    QCOMPARE(SceneNames(), (QStringList{"Morning", "Night"}));
}

void tst_WallVideoWall::renameStopsWhenTheSceneCannotBeRead_data()
{
    QTest::addColumn<bool>("unknownScene");
    QTest::addColumn<QString>("notice");
    // The id is the real one plus 2 to the power of 32, so for id 5 it is 4294967301. Cut down to
    // 32 bits it would be 5 again, and the rename would wrongly reach Day.
    QTest::newRow("unknown scene") << true << ErrText(SVC_ERR_NOT_FOUND);
    QTest::newRow("read fails") << false << ErrText(SVC_ERR_SERVER_BUSY);
}

void tst_WallVideoWall::renameStopsWhenTheSceneCannotBeRead()
{
    QFETCH(bool, unknownScene);
    QFETCH(QString, notice);
    const qint64 day = Add("Day");
    if (!unknownScene)
        svc_test::FailOperation("VideoWallGetSceneInfo", SVC_ERR_SERVER_BUSY, 1);
    test_notices::Notices notices;
    m_answer.name = QStringLiteral("Renamed");
    // 64-bit ids: the scene's id with a high bit set names no scene.
    m_pWall->EditSceneName(unknownScene ? day + (qint64(1) << 32) : day, false);
    // The scene is read before the dialog opens, because its old name is shown there; when that
    // read fails, the operator is not asked at all.
    QCOMPARE(m_answer.runs, 0);
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(SceneNames(), QStringList{"Day"});
}

void tst_WallVideoWall::deleteScene()
{
    const qint64 day = Add("Day");
    QVERIFY(Add("Night") > 0);
    test_notices::Notices notices;
    m_pWall->DelScene(day);
    QCOMPARE(SceneNames(), QStringList{"Night"});
    QCOMPARE(notices.Count(), 0);
    // The scene is already gone, so the same id must now give the not-found message.
    m_pWall->DelScene(day);
    svc_test::FailOperation("VideoWallDelScene", SVC_ERR_SERVER_BUSY, 1);
    // Night is the only scene left, so front() picks it; the refused deletion must leave it in the
    // list.
    m_pWall->DelScene(Scenes().front().m_lSceneId);
    // Both messages in the order of the two failed calls; the first, successful deletion adds
    // none.
    QCOMPARE(notices.Texts(), (QStringList{ErrText(SVC_ERR_NOT_FOUND), ErrText(SVC_ERR_SERVER_BUSY)}));
    QCOMPARE(SceneNames(), QStringList{"Night"});
}

void tst_WallVideoWall::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("growth");   // 1 larger, 0 unchanged
    // An angle of 120 is one notch of a common mouse wheel.
    QTest::newRow("ctrl up") << int(Qt::ControlModifier) << 120 << 1;
    // At the base size the canvas fills the view and must not become smaller.
    QTest::newRow("ctrl down at base size") << int(Qt::ControlModifier) << -120 << 0;
    QTest::newRow("ctrl no turn") << int(Qt::ControlModifier) << 0 << 0;
    // Ctrl has to be the only modifier; together with Shift the turn does not zoom.
    QTest::newRow("ctrl shift up") << int(Qt::ControlModifier | Qt::ShiftModifier) << 120 << 0;
    QTest::newRow("no modifier") << int(Qt::NoModifier) << 120 << 0;
}

void tst_WallVideoWall::ctrlWheelZooms()
{
    QFETCH(int, modifiers);
    QFETCH(int, delta);
    QFETCH(int, growth);
    WallScene* pCanvas = m_pWall->GetWallScene();
    // Waits instead of checking once, since the canvas may get its size only when pending layout
    // events have been handled.
    QTRY_COMPARE(pCanvas->size(), QSize(600, 400));
    const QSize base = pCanvas->size();
    // Over the canvas: the scroll area must not take the turn.
    QWidget* pTarget = m_pWall->findChild<QScrollArea*>()->viewport();
    const QPoint pt(10, 10);
    // The turn is in the vertical angle, and the pixel distance is left empty, as with an ordinary
    // wheel.
    QWheelEvent oWheel(pt, pTarget->mapToGlobal(pt), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pTarget, &oWheel);
    if (growth)
        QVERIFY(pCanvas->width() > base.width() && pCanvas->height() > base.height());
    else
        QCOMPARE(pCanvas->size(), base);
    // In these rows the canvas never grew, so there is nothing to shrink back.
    if (!growth)
        return;
    // And smaller again with Ctrl and the wheel turned the other way.
    const QSize zoomed = pCanvas->size();
    // The same modifiers with the opposite sign, so -120 in the one row that gets this far.
    QWheelEvent oBack(pt, pTarget->mapToGlobal(pt), QPoint(), QPoint(0, -delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pTarget, &oBack);
    QVERIFY(pCanvas->width() < zoomed.width() && pCanvas->height() < zoomed.height());
}

// Supplies main(). The moc file included after it is needed because the Q_OBJECT class is declared
// in a source file and not in a header.
QTEST_MAIN(tst_WallVideoWall)
#include "tst_wall_videowall.moc"
