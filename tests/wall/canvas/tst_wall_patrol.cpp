// Sequences bound to windows of the roaming wall of the demo site: the
// canvas's stored bindings, the related border, picking windows by check box,
// the sequence notices, and a window's and a pane's sequence start and stop.
// Bindings the service does not know are stored on the canvas directly; the
// ones that must run are made through the service.

#include "wall/config/wall_grid.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/notices_capture.h"
#include "tests/svc/wall/wall_notices.h"
#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include "trees/tree_node_type.h"

#include <QCheckBox>
#include <QLabel>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPointer>
#include <QMimeData>
#include <QtTest>

#include <memory>

// QTest columns and QFETCH carry values in a QVariant, so the binding type must be a declared
// metatype. Qt then handles the QList of bindings used as the first column of findPatrolOfWnd_data
// without a declaration of its own.
Q_DECLARE_METATYPE(CPatrolSceneWndsBindInfo)

namespace {

const WALL_ID kWall = wall_test::kRoamingWall;   // windows 1 (layout 3), 2, 3, numbered 1, 2, 3
// The cast comes before the shift because shifting a plain int by 32 bits is undefined. kWide + 5
// is 4294967301, whose low 32 bits are 5, so a lookup that cut ids to an int would take it for
// binding 5.
const qint64 kWide = qint64(1) << 32;           // binding ids above 32 bits
const qint64 kTour = 1;                         // "Entrance Tour", four steps

const qint64 kParking = 2;                      // "Parking Round", stay 15 s

// Also keeps the check macros readable. The preprocessor splits macro arguments at commas outside
// parentheses, so a list of two or more ids has to be wrapped in parentheses inside QCOMPARE,
// while IdList{5} needs none.
typedef QList<qint64> IdList;

// The channel a step of "Entrance Tour" shows.
CHN_ID TourEntry(int nStep)
{
    // Steps wrap around after the fourth: step 5 gives index 1, channel 102. The step must not be
    // negative, as the remainder would then index before the array.
    static const CHN_ID aChn[] = {MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(1, 103), MakeChnId(1, 201)};
    return aChn[nStep % 4];
}

// The service's bindings on the wall.
std::list<CPatrolSceneWndsBindInfo> ServiceBinds()
{
    return wall_test::ServiceBindings(kWall);
}

CVideoWallSceneWndBean ServiceWnd(int nWnd)
{
    return wall_test::ServiceWnd(kWall, nWnd);
}

// With nCount left at -1 the count is the list's size. An explicit count makes a binding that
// disagrees with its own list: Bind(5, 1, {1, 2}, 7) lists two windows and claims seven, which the
// canvas has to put right.
CPatrolSceneWndsBindInfo Bind(qint64 lBindId, qint64 lSeqId, const QList<int>& lstWnd, int nCount = -1)
{
    CPatrolSceneWndsBindInfo oBind;
    oBind.lBindId = lBindId;
    oBind.lSeqId = lSeqId;
    oBind.nPlayState = 1;
    oBind.lstWndId.assign(lstWnd.begin(), lstWnd.end());
    oBind.nWndCount = nCount < 0 ? lstWnd.size() : nCount;
    return oBind;
}

// Keeps the order of the list, so comparisons through it check the order of the windows as well as
// which ones are there.
QList<int> IdsOf(const std::list<int>& lst)
{
    return QList<int>(lst.begin(), lst.end());
}

QList<int> IdsOf(const QList<WallScreen*>& lst)
{
    QList<int> lstId;
    for (WallScreen* pScreen : lst)
        lstId << pScreen->GetWndId();
    return lstId;
}

// Looks up the text by its code, so a comparison with a captured notice holds whatever wording the
// table gives for that code.
QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

// Whether the window's panes show the dotted border of a related window.
bool IsDotted(WallScreen* pScreen)
{
    // The first pane stands for the whole window: a bound window shows just that one. The pane
    // list must not be empty.
    return pScreen->GetPaneList().first()->GetBorder() == WallPane::BORDER_RELATED;
}

// The node data travels as properties of the QMimeData object and not as one of its formats, so
// the same object has to be passed to the enter and to the drop. The id goes in as a qint64 to
// keep all 64 bits.
void FillMime(QMimeData& oMime, int nNode, qint64 lId)
{
    oMime.setProperty("type", 1002);
    oMime.setProperty("lNodeType", nNode);
    oMime.setProperty("id", QVariant::fromValue<qint64>(lId));
    oMime.setProperty("nCount", 1);
}

bool DragEnter(QWidget* pTarget, QMimeData& oMime)
{
    QDragEnterEvent oEvent(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    // Starts from a refused event, so a true result can only come from a handler that accepted it.
    // Both copy and move are on offer, and the caller also requires that move was chosen.
    oEvent.ignore();
    QCoreApplication::sendEvent(pTarget, &oEvent);
    return oEvent.isAccepted() && oEvent.dropAction() == Qt::MoveAction;
}

// Callers send a drag enter to the same target first, since Qt hands a drop to the widget that
// accepted the enter. sendEvent returns after the handler is done, so a question asked during the
// drop has been answered by then.
void Drop(QWidget* pTarget, QMimeData& oMime, const QPoint& pt = QPoint(5, 5))
{
    QDropEvent oEvent(pt, Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &oEvent);
}

} // namespace

// Each test function, and each data row, gets its own started service and a freshly loaded canvas
// from init, and cleanup takes both down. Tests then either call ShowWithBinds, which puts
// bindings on the canvas alone, or BindWnds and StartPatrol, which create them at the service too.
// The first kind can check bookkeeping with chosen ids; the second kind can compare the canvas
// with what the service holds.
class tst_WallPatrol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // bookkeeping
    void findPatrolOfWnd_data();
    void findPatrolOfWnd();
    void bindingIdsKeepAllBits();
    void addAndUpdateKeepCounts();
    void relatedWndsInPaneOrder_data();
    void relatedWndsInPaneOrder();
    void sceneBindsSortedAndCounted_data();
    void sceneBindsSortedAndCounted();
    void removeOnlyWindowDeletesBinding();
    void refusedResendKeepsCounts();
    // display and picking
    void relatedBorderFollowsSelection_data();
    void relatedBorderFollowsSelection();
    void checkBoxPicking();
    // sequence notices
    void sequenceNotice_data();
    void sequenceNotice();
    // window and pane
    void stopPlayDeferred();
    void displayName_data();
    void displayName();
    void sameRecordNoRepaint();
    void patrolPaused_data();
    void patrolPaused();
    void dragEnterTakesSequences();
    void paneDropOfSequence_data();
    void paneDropOfSequence();
    void windowClosedWhileDropAsks();
    void playIntoBoundWindowUnbinds();
    void closingWindowsLeavesBindings();
    void stopAllDropsBinding();
    void playControlRefused_data();
    void playControlRefused();
    // with the service's bindings
    void startPatrolSteps();
    void removeFromServiceBinding_data();
    void removeFromServiceBinding();
    void startOnBoundWindowLeavesOldBinding();
    void refusedStartLeavesWindowUnbound();
    void reloadedSceneKeepsBindings();
    void resendSkipsClosedWindow();
    void sequenceDeletedUnbinds();
    void sequenceChangedRestarts();
    void stopPlayThenStartKeepsNewSequence();
    void rejoinPatrol_data();
    void rejoinPatrol();
    void canvasDropOfSequence();
    void groupSequence();

private:
    // The wall's current scene with these bindings stored on the canvas;
    // every listed window's record names its binding. nCount is the scene's
    // binding count (-1: the list's size).
    void ShowWithBinds(const QList<CPatrolSceneWndsBindInfo>& lstBind, int nCount = -1,
                       const QList<int>& lstWndNo = {});
    // A reference into the canvas's scene and not a copy, so it shows later changes and its
    // elements can go away with them. A test that keeps a binding across further calls copies it,
    // as startPatrolSteps does.
    const std::list<CPatrolSceneWndsBindInfo>& Binds() { return m_pCanvas->GetCurScene().m_lstPatrol; }
    // The stored bindings' ids; the binding count must match them.
    IdList BindIds();
    // Looks the window up anew at each call and gives null once it is closed, which the tests use
    // as the sign that a window is gone. A pointer kept from before the close must not be used.
    WallScreen* Wnd(int nWndId) { return wall_test::PaneOf(m_pCanvas.get(), nWndId); }
    // Binds the windows to the sequence as the wall page does with the
    // checked windows; the new binding's id, -1 when the service refused.
    qint64 BindWnds(const QList<int>& lstWnd, qint64 lSeqId);
    // The service's binding of the window's binding id on the canvas.
    CPatrolSceneWndsBindInfo ServiceBindOf(int nWnd);
    // The time in seconds that startPatrolSteps feeds to the service. It moves on only when that
    // test adds to it, so the step changes do not depend on how fast the test runs.
    N_TIME_T m_tNow = 1800000000;

    // Declared before the canvas, so that it is destroyed after it; cleanup keeps the same order.
    wall_test::DemoService m_oDemo;
    std::unique_ptr<WallScene> m_pCanvas;
};

void tst_WallPatrol::initTestCase()
{
    // Done once for the whole run, before the first init creates a canvas.
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallPatrol::init()
{
    // A failed check in init makes Qt Test skip the test function, so no test runs against a
    // service that did not start.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pCanvas = wall_test::MakeCanvas(kWall);
    m_pCanvas->LoadCurScene();
    // The tests address windows 1, 2 and 3 without a null check, so a scene with another number of
    // windows has to stop here.
    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);
}

// Qt Test calls this after each data row, also when a check failed and the test function returned
// early. That is why the clock and the question handler are put back here and not at the end of
// the tests that set them.
void tst_WallPatrol::cleanup()
{
    svc_test::SetClock(nullptr);
    // The handlers set by the drop tests hold references to locals of the test function, which no
    // longer exist at this point, so they must not be called again.
    WallScene::SetQuestionHandler({});
    // The canvas goes first because it works with the service that is stopped next.
    m_pCanvas.reset();
    m_oDemo.Stop();
}

// Edits a copy of the current scene and hands it back through SetScene, so the bindings pass
// through the same sorting and counting as an arriving scene. The service is told nothing, which
// is why ids it has never given out can be used.
void tst_WallPatrol::ShowWithBinds(const QList<CPatrolSceneWndsBindInfo>& lstBind, int nCount,
                                   const QList<int>& lstWndNo)
{
    CVideoWallScene oScene = m_pCanvas->GetCurScene();
    oScene.m_lstPatrol.assign(lstBind.begin(), lstBind.end());
    oScene.m_nPatrolCount = nCount < 0 ? lstBind.size() : nCount;
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
        // Clears what an earlier scene left, then takes the first binding that lists the window.
        // With window 2 listed in bindings 5 and 6 its record names 5, the same one
        // FindPatrolOfWnd is expected to return.
        oWnd.m_lSeqId = -1;
        for (const CPatrolSceneWndsBindInfo& oBind : lstBind) {
            if (std::find(oBind.lstWndId.begin(), oBind.lstWndId.end(), oWnd.m_nWndId) != oBind.lstWndId.end()) {
                oWnd.m_lSeqId = oBind.lBindId;
                break;
            }
        }
        // The list is indexed by window id less one: {3, 1, 2} gives window 1 the number 3, window
        // 2 the number 1 and window 3 the number 2. Windows beyond the end of the list keep the
        // number they had.
        if (oWnd.m_nWndId >= 1 && oWnd.m_nWndId <= lstWndNo.size())
            oWnd.m_nWndNo = lstWndNo.at(oWnd.m_nWndId - 1);
    }
    m_pCanvas->SetScene(oScene);
}

// Turns a wrong count into an extra id, so that one comparison checks ids, order and counts
// together. If binding 5 claims a count its list does not have, -1005 follows its id; if the
// scene's binding count is off, -999 ends the list. Neither value can equal an expected id.
IdList tst_WallPatrol::BindIds()
{
    IdList lstId;
    const CVideoWallScene& oScene = m_pCanvas->GetCurScene();
    for (const CPatrolSceneWndsBindInfo& oBind : oScene.m_lstPatrol) {
        lstId << oBind.lBindId;
        // Every binding counts exactly the windows it lists.
        if (oBind.nWndCount != int(oBind.lstWndId.size()))
            lstId << -1000 - oBind.lBindId;
    }
    if (oScene.m_nPatrolCount != int(oScene.m_lstPatrol.size()))
        lstId << -999;
    return lstId;
}

// ---- bookkeeping --------------------------------------------------------------------

void tst_WallPatrol::findPatrolOfWnd_data()
{
    QTest::addColumn<QList<CPatrolSceneWndsBindInfo>>("binds");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("no bindings") << QList<CPatrolSceneWndsBindInfo>{} << 1 << qint64(-1);
    // Window 2 is in both bindings, so the result shows that the search goes in stored order and
    // stops at the first hit.
    QTest::newRow("first binding listing the window")
        << QList<CPatrolSceneWndsBindInfo>{Bind(5, 1, {1, 2}), Bind(6, 2, {2, 3})} << 2 << qint64(5);
    QTest::newRow("second binding") << QList<CPatrolSceneWndsBindInfo>{Bind(5, 1, {1}), Bind(6, 2, {2, 3})} << 3
                                    << qint64(6);
    QTest::newRow("window listed nowhere") << QList<CPatrolSceneWndsBindInfo>{Bind(5, 1, {1})} << 2 << qint64(-1);
    QTest::newRow("id above 32 bits")
        << QList<CPatrolSceneWndsBindInfo>{Bind(kWide + 5, 1, {3})} << 3 << kWide + 5;
}

void tst_WallPatrol::findPatrolOfWnd()
{
    QFETCH(QList<CPatrolSceneWndsBindInfo>, binds);
    QFETCH(int, wnd);
    QFETCH(qint64, expected);

    ShowWithBinds(binds);
    // A window in no binding gives -1, the same value ShowWithBinds writes into the record of an
    // unbound window.
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(wnd), expected);
}

void tst_WallPatrol::bindingIdsKeepAllBits()
{
    // Two bindings whose ids differ only above 32 bits.
    ShowWithBinds({Bind(kWide + 5, 1, {1}), Bind(5, 2, {3})});
    CPatrolSceneWndsBindInfo oBind;
    // The wide id is stored first on purpose of the check: a search by the low 32 bits would stop
    // there for id 5 and return sequence 1 instead of 2.
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(5, oBind), 0);
    QCOMPARE(oBind.lSeqId, qint64(2));
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(kWide + 5, oBind), 0);
    QCOMPARE(oBind.lSeqId, qint64(1));
    // An unknown id is reported by the return value -1, so callers must look at it before they use
    // the binding passed in.
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(kWide + 6, oBind), -1);
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(1), kWide + 5);
    // The window's record keeps the whole id too.
    QCOMPARE(Wnd(1)->GetPatrolId(), kWide + 5);
}

void tst_WallPatrol::addAndUpdateKeepCounts()
{
    // The count of 7 is wrong for two windows. Reading the binding back gives 2, so adding
    // recounts from the list and does not trust the number handed in.
    CPatrolSceneWndsBindInfo oFirst = Bind(5, 1, {1, 2}, 7);
    m_pCanvas->AddPatrolBindInfo(oFirst);
    QCOMPARE(BindIds(), IdList{5});
    // The same id again is not stored twice.
    CPatrolSceneWndsBindInfo oAgain = Bind(5, 2, {3});
    m_pCanvas->AddPatrolBindInfo(oAgain);
    QCOMPARE(BindIds(), IdList{5});
    CPatrolSceneWndsBindInfo oRead;
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(5, oRead), 0);
    // The first version stays in place: sequence 1 with two windows, and nothing of the second
    // one's sequence 2 with window 3.
    QCOMPARE(oRead.lSeqId, qint64(1));
    QCOMPARE(oRead.nWndCount, 2);

    // An update replaces the stored binding.
    CPatrolSceneWndsBindInfo oChanged = Bind(5, 1, {2});
    m_pCanvas->UpdatePatrolBindInfo(oChanged);
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(5, oRead), 0);
    QCOMPARE(IdsOf(oRead.lstWndId), QList<int>{2});
    // FindPatrolOfWnd goes by the windows listed in the stored bindings, so window 1 is out as
    // soon as the update has replaced {1, 2} by {2}.
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(1), qint64(-1));

    // An update of a binding not stored yet adds it beside the others.
    CPatrolSceneWndsBindInfo oNew = Bind(kWide + 6, 3, {3});
    m_pCanvas->UpdatePatrolBindInfo(oNew);
    QCOMPARE(BindIds(), (IdList{5, kWide + 6}));
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(3), kWide + 6);

    // Has to reset the scene's binding count along with the list, or BindIds would return -999
    // here instead of an empty list.
    m_pCanvas->ClearPatrolBindInfo();
    QCOMPARE(BindIds(), IdList{});
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(2), qint64(-1));
}

void tst_WallPatrol::relatedWndsInPaneOrder_data()
{
    QTest::addColumn<QList<int>>("bound");      // windows of the binding, in its order
    QTest::addColumn<int>("raised");            // window raised to the top first, 0 none
    QTest::addColumn<int>("asked");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("binding order reversed") << QList<int>{3, 1} << 0 << 1 << QList<int>{1, 3};
    QTest::newRow("asked window included") << QList<int>{3, 1} << 0 << 3 << QList<int>{1, 3};
    // Raising window 1 moves it to the end of the canvas's window list, so the result changes from
    // 1, 3 to 3, 1 although the binding itself still says 1, 3.
    QTest::newRow("pane order after a raise") << QList<int>{1, 3} << 1 << 3 << QList<int>{3, 1};
    QTest::newRow("unbound window") << QList<int>{1, 3} << 0 << 2 << QList<int>{};
}

void tst_WallPatrol::relatedWndsInPaneOrder()
{
    QFETCH(QList<int>, bound);
    QFETCH(int, raised);
    QFETCH(int, asked);
    QFETCH(QList<int>, expected);

    ShowWithBinds({Bind(5, 1, bound)});
    if (raised != 0)
        m_pCanvas->OnScreenToTop(Wnd(raised));
    QList<WallScreen*> lstOut;
    // The answer includes the asked window itself, and it stays empty for a window that runs no
    // sequence.
    m_pCanvas->GetRelatedWnds(Wnd(asked), lstOut);
    QCOMPARE(IdsOf(lstOut), expected);

    lstOut.clear();
    // Null is an allowed argument and leaves the list empty.
    m_pCanvas->GetRelatedWnds(nullptr, lstOut);
    QVERIFY(lstOut.isEmpty());
}

void tst_WallPatrol::sceneBindsSortedAndCounted_data()
{
    QTest::addColumn<QList<int>>("bound");
    QTest::addColumn<QList<int>>("numbers");    // window numbers of windows 1, 2, 3
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("by number") << QList<int>{3, 1} << QList<int>{1, 2, 3} << QList<int>{1, 3};
    // Window 1 has number 3, window 2 number 1 and window 3 number 2. Sorted by number that is 2,
    // 3, 1, which differs from both the id order and the order in the binding.
    QTest::newRow("numbers against ids") << QList<int>{1, 2, 3} << QList<int>{3, 1, 2} << QList<int>{2, 3, 1};
    QTest::newRow("closed window drops out") << QList<int>{3, 9, 1} << QList<int>{1, 2, 3} << QList<int>{1, 3};
    // A binding whose windows are all gone is emptied but not removed: the test still expects id 5
    // afterwards, with a count of 0.
    QTest::newRow("only closed windows") << QList<int>{8, 9} << QList<int>{1, 2, 3} << QList<int>{};
}

void tst_WallPatrol::sceneBindsSortedAndCounted()
{
    QFETCH(QList<int>, bound);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, expected);

    // The scene's counts disagree with its lists as they arrive.
    ShowWithBinds({Bind(5, 1, bound, 3)}, 4, numbers);
    // The binding arrived claiming three windows and the scene claiming four bindings. In the row
    // {3, 9, 1} window 9 drops out, so the binding must now count 2 and the scene 1.
    const CPatrolSceneWndsBindInfo& oBind = Binds().front();
    QCOMPARE(IdsOf(oBind.lstWndId), expected);
    QCOMPARE(BindIds(), IdList{5});
    for (int nWnd : expected)
        QVERIFY(!IsDotted(Wnd(nWnd)));
}

void tst_WallPatrol::removeOnlyWindowDeletesBinding()
{
    test_notices::Notices oNotices;
    ShowWithBinds({Bind(5, 1, {2}), Bind(6, 2, {3})});
    QList<WallScreen*> lstWnd{Wnd(2)};
    // Window 2 is the only one in binding 5, so taking it out leaves nothing to play and the whole
    // binding goes, while binding 6 is untouched.
    m_pCanvas->RemoveWndsFromPatrol(lstWnd);
    // Gone here whatever the service answered about it.
    QCOMPARE(BindIds(), IdList{6});
    // Binding 5 exists only on the canvas, so the service cannot know it, and still the operator
    // is shown no error.
    QCOMPARE(oNotices.Count(), 0);

    // A window of no binding changes nothing.
    m_pCanvas->RemoveWndsFromPatrol(lstWnd);
    QCOMPARE(BindIds(), IdList{6});
}

void tst_WallPatrol::refusedResendKeepsCounts()
{
    test_notices::Notices oNotices;
    // Makes the named service call answer error 5. It has to be set before the removal, which
    // re-sends the shortened binding through that call.
    svc_test::FailOperation("VideoWallModifyPatrolToScene", 5);
    ShowWithBinds({Bind(5, 1, {1, 2, 3}), Bind(6, 2, {})});
    QList<WallScreen*> lstWnd{Wnd(1), Wnd(3)};
    m_pCanvas->RemoveWndsFromPatrol(lstWnd);
    // Two windows leave in one call and there is one notice, so the binding is re-sent once and
    // not once for each window.
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
    // The windows are out of the stored binding and its count follows.
    QCOMPARE(BindIds(), (IdList{5, 6}));
    QCOMPARE(IdsOf(Binds().front().lstWndId), QList<int>{2});
}

// ---- display and picking ------------------------------------------------------------------

void tst_WallPatrol::relatedBorderFollowsSelection_data()
{
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<QList<int>>("dotted");         // windows with the related border afterwards
    QTest::addColumn<int>("selected");

    QTest::newRow("first window") << QList<int>{1} << QList<int>{3} << 1;
    QTest::newRow("other window of the sequence") << QList<int>{1, 3} << QList<int>{1} << 3;
    QTest::newRow("unbound window clears") << QList<int>{1, 2} << QList<int>{} << 2;
    QTest::newRow("back into the sequence") << QList<int>{1, 2, 3} << QList<int>{1} << 3;
    // A second click on the same window must not clear the border of its partner.
    QTest::newRow("same window again") << QList<int>{3, 3} << QList<int>{1} << 3;
}

void tst_WallPatrol::relatedBorderFollowsSelection()
{
    QFETCH(QList<int>, selections);
    QFETCH(QList<int>, dotted);
    QFETCH(int, selected);

    ShowWithBinds({Bind(5, 1, {1, 3})});
    // The operator clicks each window's first pane.
    for (int nWnd : selections)
        Wnd(nWnd)->onPaneSelected(Wnd(nWnd)->GetPaneList().first(), false);
    QCOMPARE(m_pCanvas->GetSelScreen(), Wnd(selected));
    // Goes through the unrelated windows as well, so a dotted border left over from an earlier
    // selection is caught. The selected window is expected not to be dotted, as it has the
    // selection frame instead.
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        QCOMPARE(IsDotted(Wnd(nWnd)), dotted.contains(nWnd));
    // The selected window's pane shows the selection frame.
    QVERIFY(Wnd(selected)->GetSelPane());
    QCOMPARE(Wnd(selected)->GetSelPane()->GetBorder(), int(WallPane::BORDER_SELECTED));
}

void tst_WallPatrol::checkBoxPicking()
{
    // Numbers 3, 1, 2 for windows 1, 2, 3.
    ShowWithBinds({}, -1, {3, 1, 2});
    m_pCanvas->SetShowCheckBox(true);
    m_pCanvas->ShowWndCheckBoxes();
    for (WallScreen* pScreen : m_pCanvas->GetScreenList()) {
        QCheckBox* pBox = pScreen->findChild<QCheckBox*>(QStringLiteral("ScreenCheckBox"));
        QVERIFY(pBox);
        QVERIFY(!pBox->isHidden());
        QVERIFY(!pScreen->IsChecked());
    }
    QVERIFY(m_pCanvas->GetCheckedWnds().isEmpty());

    Wnd(1)->SetChecked(true);
    Wnd(3)->SetChecked(true);
    // The result is ordered by window number and not by the order of checking or by id: window 3
    // has number 2 and window 1 has number 3, so 3 comes first.
    QCOMPARE(IdsOf(m_pCanvas->GetCheckedWnds()), (QList<int>{3, 1}));
    m_pCanvas->CheckAllWnds(true);
    QCOMPARE(IdsOf(m_pCanvas->GetCheckedWnds()), (QList<int>{2, 3, 1}));
    m_pCanvas->ClearWndCheckBoxes();
    QVERIFY(m_pCanvas->GetCheckedWnds().isEmpty());

    // Binding the picked windows' bookkeeping.
    m_pCanvas->CheckAllWnds(true);
    CPatrolSceneWndsBindInfo oBind;
    oBind.lBindId = 9;
    // Fills both the window list and its count from the picked windows, in the order they are
    // passed, so the order by number carries over into the binding.
    m_pCanvas->FillPatrolBindWnds(oBind, m_pCanvas->GetCheckedWnds());
    QCOMPARE(IdsOf(oBind.lstWndId), (QList<int>{2, 3, 1}));
    QCOMPARE(oBind.nWndCount, 3);
    m_pCanvas->AddPatrolBindInfo(oBind);
    // Storing the binding and marking the windows are two steps. AddPatrolBindInfo puts it into
    // the scene's list; this call writes the id into each window, which is what GetPatrolId reads
    // and what switches the window to a single pane.
    m_pCanvas->SetPatrolOfWnds(9, m_pCanvas->GetCheckedWnds());
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        QCOMPARE(Wnd(nWnd)->GetPatrolId(), qint64(9));
    // Bound, the split window shows only its first pane.
    QCOMPARE(Wnd(1)->GetPaneList().size(), 4);
    QVERIFY(Wnd(1)->GetPaneList().at(1)->isHidden());

    // The boxes are hidden before the flag is cleared, the reverse of the order in which they were
    // shown above.
    m_pCanvas->HideWndCheckBoxes();
    m_pCanvas->SetShowCheckBox(false);
    for (WallScreen* pScreen : m_pCanvas->GetScreenList())
        QVERIFY(pScreen->findChild<QCheckBox*>(QStringLiteral("ScreenCheckBox"))->isHidden());
}

// ---- sequence notices ---------------------------------------------------------------------

void tst_WallPatrol::sequenceNotice_data()
{
    QTest::addColumn<qint64>("param1");
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<IdList>("remaining");

    // Bindings 5 and 6 show sequence 7 (windows 1 and 3), binding 8
    // sequence 8 (window 2).
    QTest::newRow("deleted: both bindings") << qint64(7) << qint64(1) << IdList{8};
    // Sequence ids in the notice are compared by their low 32 bits: kWide + 7 is 4294967303, which
    // is cut to 7 and so ends bindings 5 and 6.
    QTest::newRow("deleted: low 32 bits name it") << kWide + 7 << qint64(1) << IdList{8};
    QTest::newRow("deleted: another sequence") << qint64(9) << qint64(1) << (IdList{5, 8, 6});
    QTest::newRow("added") << qint64(7) << qint64(0) << (IdList{5, 8, 6});
    // Unlike the sequence id, the kind is compared whole. Cut to 32 bits, kWide + 1 would be 1 and
    // would wrongly delete the bindings.
    QTest::newRow("kind beyond 32 bits") << qint64(7) << kWide + 1 << (IdList{5, 8, 6});
}

void tst_WallPatrol::sequenceNotice()
{
    QFETCH(qint64, param1);
    QFETCH(qint64, kind);
    QFETCH(IdList, remaining);

    ShowWithBinds({Bind(5, 7, {1}), Bind(8, 8, {2}), Bind(6, 7, {3})});
    // Connected before the notice is sent, so the signal cannot be missed. The signal is expected
    // once in each row, also in those where no binding changes.
    QSignalSpy oSpy(m_pCanvas.get(), &WallScene::sig_UpdateBindInfo);
    svc_test::InjectEvent(CEventBean(EVENT_SEQUENCES_CHANGED, param1, kind, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(oSpy.size(), 1);
    // The queued slot runs once control returns.
    QCoreApplication::processEvents();
    QCOMPARE(BindIds(), remaining);
    // The windows of a deleted binding run no sequence any more.
    QCOMPARE(Wnd(1)->IsInPatrol(), remaining.contains(5));
    QCOMPARE(Wnd(3)->IsInPatrol(), remaining.contains(6));
    QVERIFY(Wnd(2)->IsInPatrol());
    // Window 1 is the split one. Its second pane is hidden while a sequence runs and must come
    // back when the binding is deleted, so the pane's state follows whether binding 5 remains.
    QCOMPARE(Wnd(1)->GetPaneList().at(1)->isHidden(), remaining.contains(5));
}

// ---- window and pane ----------------------------------------------------------------------

void tst_WallPatrol::stopPlayDeferred()
{
    ShowWithBinds({Bind(5, kTour, {1})});
    WallScreen* pScreen = Wnd(1);
    // Queues the stop and returns. Code that needs the window to be free of its sequence right
    // after this call cannot rely on it.
    pScreen->StopPlay();
    // Nothing changes before control returns.
    QVERIFY(pScreen->IsInPatrol());
    QCOMPARE(BindIds(), IdList{5});
    QTRY_VERIFY(!pScreen->IsInPatrol());
    QCOMPARE(BindIds(), IdList{});
    // All four panes of the layout show again; the first is selected.
    for (WallPane* pPane : pScreen->GetPaneList())
        QVERIFY(!pPane->isHidden());
    QCOMPARE(pScreen->GetSelPane(), pScreen->GetPaneList().first());
}

void tst_WallPatrol::displayName_data()
{
    QTest::addColumn<qint64>("seqId");      // 0: the window runs no sequence
    QTest::addColumn<QString>("expected");

    QTest::newRow("sequence") << kTour << QStringLiteral("Entrance Tour");
    // The name stays empty here. It does not fall back to the channel of the pane, which would
    // hide that the window is bound.
    QTest::newRow("sequence unknown to the service") << qint64(99) << QString();
    QTest::newRow("no sequence: the channel") << qint64(0) << QStringLiteral("A Entrance");
}

void tst_WallPatrol::displayName()
{
    QFETCH(qint64, seqId);
    QFETCH(QString, expected);

    if (seqId != 0)
        ShowWithBinds({Bind(5, seqId, {1})});
    WallPane* pPane = Wnd(1)->GetPaneList().first();
    QCOMPARE(pPane->GetDisplayName(), expected);
    // With error code 0 set, the text the pane shows is its display name.
    pPane->SetErrCode(0);
    QCOMPARE(pPane->GetText(), expected);
}

void tst_WallPatrol::sameRecordNoRepaint()
{
    // A pane of a sequence's window that is handed its record again paints
    // nothing anew: its label and lines are as they were.
    ShowWithBinds({Bind(5, kTour, {1})});
    m_pCanvas->resize(800, 600);
    m_pCanvas->show();
    // A widget gets paint events only once its window is exposed. Without the wait the count would
    // be 0 for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(m_pCanvas.get()));
    WallPane* pPane = Wnd(1)->GetPaneList().first();
    QTRY_VERIFY(pPane->isVisible());
    QVERIFY(pPane->IsDrawingLines());
    struct PaintCount : QObject
    {
        int nPaints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Counts and then returns false, so the pane still receives the event and paints as
            // usual.
            nPaints += e->type() == QEvent::Paint;
            return false;
        }
    } oCount;
    pPane->installEventFilter(&oCount);
    // The first paints are over.
    pPane->repaint();
    QCoreApplication::processEvents();
    // Paints caused by showing the window and by the repaint above are done by now and must not
    // count.
    oCount.nPaints = 0;
    // A copy of the pane's own record: equal in content but another object, so the pane has to
    // compare the values to see that nothing changed.
    CVideoWallSceneSubWndInfo oSame = pPane->GetSubWndInfo();
    pPane->SetSubWndInfo(&oSame);
    // An update requested by the pane would be posted and painted later, so the event loop needs
    // some turns before a count of 0 means anything.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(oCount.nPaints, 0);
    pPane->removeEventFilter(&oCount);
}

void tst_WallPatrol::patrolPaused_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("expected");

    QTest::newRow("paused") << 2 << true << true;
    QTest::newRow("resumed") << 3 << true << false;
    QTest::newRow("playing") << 1 << true << false;
    // The stored binding is kWide + 5 with state 2 and the record is changed to name 5. The two
    // agree in their low 32 bits, so a cut id would find the paused binding and answer true.
    QTest::newRow("record names a binding the canvas lacks") << 2 << false << false;
}

void tst_WallPatrol::patrolPaused()
{
    QFETCH(int, state);
    QFETCH(bool, bound);
    QFETCH(bool, expected);

    CPatrolSceneWndsBindInfo oBind = Bind(kWide + 5, kTour, {2});
    oBind.nPlayState = state;
    ShowWithBinds({oBind});
    if (!bound)
        Wnd(2)->GetWndBean().m_lSeqId = 5;
    QCOMPARE(Wnd(2)->IsPatrolPaused(), expected);
    QVERIFY(!Wnd(3)->IsPatrolPaused());
}

void tst_WallPatrol::dragEnterTakesSequences()
{
    QMimeData oMime;
    FillMime(oMime, TREE_NODE_SEQUENCE, kTour);
    QVERIFY(DragEnter(Wnd(2)->GetPaneList().first(), oMime));
    QVERIFY(DragEnter(m_pCanvas.get(), oMime));
    QMimeData oOther;
    // The same id under another node type must be refused, so the decision rests on the node type
    // and not on the id.
    FillMime(oOther, TREE_NODE_DECODER_OUTPUT, kTour);
    QVERIFY(!DragEnter(Wnd(2)->GetPaneList().first(), oOther));
    QVERIFY(!DragEnter(m_pCanvas.get(), oOther));
}

void tst_WallPatrol::paneDropOfSequence_data()
{
    QTest::addColumn<qint64>("seqId");
    QTest::addColumn<int>("answer");        // -1: no question expected
    QTest::addColumn<bool>("started");

    QTest::newRow("sequence with channels") << kTour << -1 << true;
    QTest::newRow("unknown sequence, yes") << qint64(99) << 1 << true;
    QTest::newRow("unknown sequence, no") << qint64(99) << 0 << false;
}

void tst_WallPatrol::paneDropOfSequence()
{
    QFETCH(qint64, seqId);
    QFETCH(int, answer);
    QFETCH(bool, started);

    test_notices::Notices oNotices;
    // A start takes the window out of its old binding first.
    ShowWithBinds({Bind(555, 2, {2})});
    QStringList lstAsked;
    WallScene::SetQuestionHandler([&](const QString& strText) {
        lstAsked << strText;
        return answer;
    });
    QMimeData oMime;
    FillMime(oMime, TREE_NODE_SEQUENCE, seqId);
    WallPane* pPane = Wnd(2)->GetPaneList().first();
    QVERIFY(DragEnter(pPane, oMime));
    Drop(pPane, oMime);

    // In the row without a question the handler would return -1, but the check here fails as soon
    // as it has been called at all.
    QCOMPARE(lstAsked, answer < 0 ? QStringList{}
                                  : QStringList{QStringLiteral("No channel in the sequence resource. Continue?")});
    // A start first takes the window out of binding 555 and then asks the service. Having left 555
    // therefore shows that a start was made, whether or not the service accepted the sequence.
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(2) != 555, started);
    if (!started) {
        QCOMPARE(oNotices.Count(), 0);
        QCOMPARE(Wnd(2)->GetPatrolId(), qint64(555));
    }
}

void tst_WallPatrol::windowClosedWhileDropAsks()
{
    // A wall notice closes the window while the operator is asked about an
    // empty sequence: nothing is started for the gone window.
    ShowWithBinds({});
    // Becomes null by itself when the pane is deleted, which a plain pointer could not tell.
    QPointer<WallPane> pPane = Wnd(2)->GetPaneList().first();
    WallScene* pCanvas = m_pCanvas.get();
    // Read in advance, because the handler runs when the window is about to go and should not have
    // to look it up.
    const COMMON_ID lWndId = Wnd(2)->GetWndId();
    int nAsked = 0;
    WallScene::SetQuestionHandler([pCanvas, lWndId, &nAsked](const QString&) {
        ++nAsked;
        std::map<COMMON_ID, COMMON_ID> mapGone{{lWndId, kWall}};
        pCanvas->UpdateWnds(mapGone, 1);
        // Answers yes, so the drop would carry on. The pane is deleted while its own drop handler
        // is still on the stack, and the code after the question must check for that before it
        // touches the pane or its window.
        return 1;
    });
    QMimeData oMime;
    FillMime(oMime, TREE_NODE_SEQUENCE, 99);
    QVERIFY(DragEnter(pPane, oMime));
    Drop(pPane, oMime);
    QCOMPARE(nAsked, 1);
    QVERIFY(pPane.isNull());
    QVERIFY(!Wnd(2));
    QCOMPARE(BindIds(), IdList{});
}

void tst_WallPatrol::playIntoBoundWindowUnbinds()
{
    ShowWithBinds({Bind(5, kTour, {2})});
    WallPane* pPane = Wnd(2)->GetPaneList().first();
    pPane->PlayStream(wall_test::DemoCamera(2), 1, 0);
    // Checked without running the event loop: playing a stream into a bound window drops the
    // binding at once, unlike StopPlay, which defers it.
    QVERIFY(!Wnd(2)->IsInPatrol());
    QCOMPARE(BindIds(), IdList{});
    // The play itself runs as a task. The service can be asked for the channel only after it has
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
    QCOMPARE(wall_test::ServiceSubWnd(kWall, 2, 0).lChnId, wall_test::DemoCamera(2));
}

void tst_WallPatrol::closingWindowsLeavesBindings()
{
    // Binding 7 lists only a window the scene lacks.
    ShowWithBinds({Bind(5, kTour, {3}), Bind(6, 2, {2}), Bind(7, 2, {9})});
    // Closing window 3 empties binding 5, which is then deleted. Binding 7 has been empty since
    // the scene was set, as window 9 is not in it, and stays because it has nothing to do with the
    // closed window.
    m_pCanvas->OnScreenClosed(Wnd(3));
    QVERIFY(!Wnd(3));
    QCOMPARE(BindIds(), (IdList{6, 7}));

    QVERIFY(m_pCanvas->DeleteAllWnds());
    QVERIFY(m_pCanvas->GetScreenList().isEmpty());
    // Binding 7 has no window whose closing could end it, so deleting all windows must clear the
    // bindings as a whole.
    QCOMPARE(BindIds(), IdList{});
    QVERIFY(wall_test::ServiceWnds(kWall).empty());
}

void tst_WallPatrol::stopAllDropsBinding()
{
    ShowWithBinds({Bind(5, kTour, {3}), Bind(6, 2, {2})});
    m_pCanvas->StopAll();
    // The bindings are gone as soon as the call returns; the tasks it starts are waited for
    // afterwards.
    QCOMPARE(BindIds(), IdList{});
    QTRY_VERIFY(!m_pCanvas->IsTaskRunning());
    QVERIFY(!Wnd(2)->IsInPatrol());
    QVERIFY(!Wnd(3)->IsInPatrol());
}

void tst_WallPatrol::playControlRefused_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("operation");

    // The second column names the service call that is made to fail. Pause, resume, next and
    // previous go through one call, while each of the group actions has its own; pausing from the
    // window uses the same call as pausing the group.
    QTest::newRow("pause") << "pause" << "VideoWallPatrolPlayControl";
    QTest::newRow("resume") << "resume" << "VideoWallPatrolPlayControl";
    QTest::newRow("next") << "next" << "VideoWallPatrolPlayControl";
    QTest::newRow("previous") << "previous" << "VideoWallPatrolPlayControl";
    QTest::newRow("group on") << "group on" << "VideoWallSetGroupPatrolStatus";
    QTest::newRow("group start") << "group start" << "VideoWallStartSeqDisplay";
    QTest::newRow("group pause") << "group pause" << "VideoWallPauseSeqDisplay";
    QTest::newRow("group resume") << "group resume" << "VideoWallResumeSeqDisplay";
    QTest::newRow("group stop") << "group stop" << "VideoWallStopSeqDisplay";
    QTest::newRow("window pause") << "window pause" << "VideoWallPauseSeqDisplay";
}

void tst_WallPatrol::playControlRefused()
{
    QFETCH(QString, op);
    QFETCH(QString, operation);

    test_notices::Notices oNotices;
    ShowWithBinds({Bind(5, kTour, {2})});
    svc_test::FailOperation(operation.toLatin1().constData(), 5);
    WallScreen* pScreen = Wnd(2);
    if (op == QLatin1String("pause"))
        m_pCanvas->PausePatrol(pScreen, true);
    else if (op == QLatin1String("resume"))
        m_pCanvas->PausePatrol(pScreen, false);
    else if (op == QLatin1String("next"))
        m_pCanvas->NextPatrol(pScreen);
    else if (op == QLatin1String("previous"))
        m_pCanvas->PreviousPatrol(pScreen);
    else if (op == QLatin1String("group on"))
        QVERIFY(!m_pCanvas->SetGroupPatrolStatus(true));
    else if (op == QLatin1String("group start"))
        QVERIFY(!m_pCanvas->StartSeqDisplay(kTour));
    else if (op == QLatin1String("group pause"))
        m_pCanvas->PauseSeqDisplay(true);
    else if (op == QLatin1String("group resume"))
        m_pCanvas->PauseSeqDisplay(false);
    else if (op == QLatin1String("group stop"))
        QVERIFY(!m_pCanvas->StopSeqDisplay());
    else if (op == QLatin1String("window pause"))
        pScreen->PauseSeqDisplay(true);
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
    // Nothing stored.
    CPatrolSceneWndsBindInfo oBind;
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(5, oBind), 0);
    // The play state and the window's paused mark keep their old values, so the canvas may store a
    // new state only after the service has accepted it.
    QCOMPARE(oBind.nPlayState, 1);
    QCOMPARE(pScreen->GetWndBean().m_bSeqPaused, 0);
}

// ---- with the service's bindings -------------------------------------------------------

qint64 tst_WallPatrol::BindWnds(const QList<int>& lstWnd, qint64 lSeqId)
{
    QList<WallScreen*> lstScreen;
    for (int nWnd : lstWnd)
        lstScreen << Wnd(nWnd);
    m_pCanvas->RemoveWndsFromPatrol(lstScreen);
    CPatrolSceneWndsBindInfo oBind;
    oBind.lSeqId = lSeqId;
    m_pCanvas->FillPatrolBindWnds(oBind, lstScreen);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The service writes the id of the new binding into oBind, which is why the same object is
    // stored and read below.
    if (pSvc->VideoWallStartPatrolToScene(kWall, oBind) != 0)
        return -1;
    m_pCanvas->AddPatrolBindInfo(oBind);
    m_pCanvas->SetPatrolOfWnds(oBind.lBindId, lstScreen);
    pSvc->VideoWallPatrolPlayControl(kWall, oBind.lBindId, 1);
    return oBind.lBindId;
}

// Takes the binding id from the canvas and looks for it at the service, so a match also shows that
// both sides hold the same id. Without a match an empty binding comes back, and comparisons of its
// windows fail.
CPatrolSceneWndsBindInfo tst_WallPatrol::ServiceBindOf(int nWnd)
{
    const qint64 lBindId = m_pCanvas->FindPatrolOfWnd(nWnd);
    for (const CPatrolSceneWndsBindInfo& oBind : ServiceBinds()) {
        if (oBind.lBindId == lBindId)
            return oBind;
    }
    return CPatrolSceneWndsBindInfo();
}

void tst_WallPatrol::startPatrolSteps()
{
    // From here on the service takes the time from m_tNow. The function captures this object, and
    // cleanup removes it again.
    svc_test::SetClock([this] { return m_tNow; });
    test_notices::Notices oNotices;
    WallScreen* pScreen = Wnd(1);
    pScreen->StartPatrol(kTour);

    QCOMPARE(int(Binds().size()), 1);
    // A copy, because the stored binding changes during the steps below.
    const CPatrolSceneWndsBindInfo oBind = Binds().front();
    QVERIFY(oBind.lBindId > 0);
    QCOMPARE(oBind.lSeqId, kTour);
    QCOMPARE(oBind.nStayTime, 10);
    QCOMPARE(IdsOf(oBind.lstWndId), QList<int>{1});
    QCOMPARE(pScreen->GetPatrolId(), oBind.lBindId);
    // The window record's m_lSeqId holds the id of the binding and not that of the sequence; the
    // sequence id is in the binding's lSeqId.
    QCOMPARE(ServiceWnd(1).m_lSeqId, oBind.lBindId);
    QCOMPARE(int(ServiceBinds().size()), 1);
    // Only the first pane shows, selected, with the sequence's name.
    QVERIFY(!pScreen->GetPaneList().at(0)->isHidden());
    QVERIFY(pScreen->GetPaneList().at(1)->isHidden());
    QCOMPARE(pScreen->GetSelPane(), pScreen->GetPaneList().first());
    QCOMPARE(pScreen->GetPatrolName(), QStringLiteral("Entrance Tour"));

    // (action, seconds passed afterwards, step shown, paused)
    struct Step
    {
        const char* action;
        int nSeconds;
        int nStep;
        bool bPaused;
    };
    // The step expected is the one shown after the seconds have passed, with a stay time of 10. It
    // begins at 0 and is 1 after 10 seconds; 30 seconds of pause leave it at 1; resuming and
    // waiting 10 gives 2; next gives 3; going back twice gives 2 and then 1.
    const Step aStep[] = {
        {"", 0, 0, false},        {"", 10, 1, false},        {"pause", 30, 1, true},
        {"resume", 10, 2, false}, {"next", 0, 3, false},     {"previous", 0, 2, false},
        {"previous", 0, 1, false},
    };
    for (const Step& oStep : aStep) {
        // Wrapped in a QByteArray so that the comparisons below compare the text; two char
        // pointers would be compared by address.
        const QByteArray action(oStep.action);
        if (action == "pause")
            m_pCanvas->PausePatrol(pScreen, true);
        else if (action == "resume")
            m_pCanvas->PausePatrol(pScreen, false);
        else if (action == "next")
            m_pCanvas->NextPatrol(pScreen);
        else if (action == "previous")
            m_pCanvas->PreviousPatrol(pScreen);
        m_tNow += oStep.nSeconds;
        // Names the action in the failure message, since the same line serves all steps.
        QVERIFY2(wall_test::ServiceSubWnd(kWall, 1, 0).lChnId == TourEntry(oStep.nStep), oStep.action);
        QCOMPARE(wall_test::ServiceSubWnd(kWall, 1, 0).nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(pScreen->IsPatrolPaused(), oStep.bPaused);
    }
    CPatrolSceneWndsBindInfo oStored;
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(oBind.lBindId, oStored), 0);
    // State 3 comes from the resume. The calls to next and previous after it do not change the
    // stored state.
    QCOMPARE(oStored.nPlayState, 3);
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallPatrol::removeFromServiceBinding_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("left");       // the binding's windows afterwards; empty: deleted
    QTest::addColumn<int>("changes");           // window notices of the service

    // A binding left with windows is re-sent once and restarted: two changes.
    QTest::newRow("one of three") << QList<int>{2} << QList<int>{1, 3} << 2;
    QTest::newRow("two of three in one call") << QList<int>{1, 3} << QList<int>{2} << 2;
    // Here the binding is deleted and nothing is left to restart, hence one change instead of two.
    QTest::newRow("all three") << QList<int>{3, 1, 2} << QList<int>{} << 1;
}

void tst_WallPatrol::removeFromServiceBinding()
{
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, left);
    QFETCH(int, changes);

    test_notices::Notices oNotices;
    const qint64 lBindId = BindWnds({1, 2, 3}, kParking);
    QVERIFY(lBindId > 0);
    QCOMPARE(IdsOf(ServiceBinds().front().lstWndId), (QList<int>{1, 2, 3}));

    wall_test::WallNotices oSeen;
    CServiceManager::GetInstance()->AttachServiceEvent(&oSeen, EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    // Creating the binding has caused window notices of its own. They are waited for and thrown
    // away, so that only those of the removal are counted.
    oSeen.Clear();
    QList<WallScreen*> lstScreen;
    for (int nWnd : removed)
        lstScreen << Wnd(nWnd);
    m_pCanvas->RemoveWndsFromPatrol(lstScreen);
    QVERIFY(svc_test::WaitForEvents());
    // Detached before the checks: a failed QCOMPARE leaves the function at once, and the service
    // must not keep a pointer to an object on this stack.
    CServiceManager::GetInstance()->DetachServiceEvent(&oSeen, EVENT_GROUP_WALL);

    QCOMPARE(int(oSeen.Of(EVENT_WALL_WNDS_CHANGED).size()), changes);
    QCOMPARE(oNotices.Count(), 0);
    const std::list<CPatrolSceneWndsBindInfo> lstSvc = ServiceBinds();
    if (left.isEmpty()) {
        QVERIFY(lstSvc.empty());
        QCOMPARE(BindIds(), IdList{});
    } else {
        QCOMPARE(int(lstSvc.size()), 1);
        QCOMPARE(IdsOf(lstSvc.front().lstWndId), left);
        QCOMPARE(BindIds(), IdList{lBindId});
        QCOMPARE(IdsOf(Binds().front().lstWndId), left);
    }
}

void tst_WallPatrol::startOnBoundWindowLeavesOldBinding()
{
    const qint64 lOld = BindWnds({1, 2, 3}, kParking);
    QVERIFY(lOld > 0);
    Wnd(2)->StartPatrol(kTour);
    const qint64 lNew = Wnd(2)->GetPatrolId();
    QVERIFY(lNew > 0 && lNew != lOld);
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(2), lNew);
    QCOMPARE(IdsOf(ServiceBindOf(1).lstWndId), (QList<int>{1, 3}));
    QCOMPARE(IdsOf(ServiceBindOf(2).lstWndId), QList<int>{2});
    QCOMPARE(ServiceBindOf(2).lSeqId, kTour);
    QList<WallScreen*> lstRelated;
    m_pCanvas->GetRelatedWnds(Wnd(3), lstRelated);
    QCOMPARE(IdsOf(lstRelated), (QList<int>{1, 3}));
    // The old binding keeps its id and its place although it has lost a window; the new one is
    // added behind it.
    QCOMPARE(BindIds(), (IdList{lOld, lNew}));
}

void tst_WallPatrol::refusedStartLeavesWindowUnbound()
{
    test_notices::Notices oNotices;
    const qint64 lOld = BindWnds({2, 3}, kParking);
    QVERIFY(lOld > 0);
    // Set after BindWnds, which uses the same service call and would otherwise be refused itself.
    svc_test::FailOperation("VideoWallStartPatrolToScene", 5);
    Wnd(2)->StartPatrol(kTour);
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
    // The window has left its old binding all the same and shows so.
    QVERIFY(!Wnd(2)->IsInPatrol());
    // The service has let go of the window too. The old binding is not restored when the new start
    // is refused.
    QCOMPARE(ServiceWnd(2).m_lSeqId, qint64(-1));
    QCOMPARE(IdsOf(ServiceBindOf(3).lstWndId), QList<int>{3});
    QCOMPARE(IdsOf(Binds().front().lstWndId), QList<int>{3});
}

void tst_WallPatrol::reloadedSceneKeepsBindings()
{
    // Numbered 3, 1, 2: the binding's windows come back ordered by number.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        CVideoWallSceneWndInfo oWnd = ServiceWnd(nWnd);
        // Gives window 1 the number 3, window 2 the number 1 and window 3 the number 2.
        oWnd.m_nWndNo = nWnd == 1 ? 3 : nWnd - 1;
        QCOMPARE(pSvc->VideoWallEditSceneWnd(kWall, oWnd), 0);
    }
    const qint64 lBindId = BindWnds({1, 3}, kParking);
    QVERIFY(lBindId > 0);
    m_pCanvas->LoadCurScene();
    QCOMPARE(BindIds(), IdList{lBindId});
    // Bound as 1, 3 and read back as 3, 1, because window 3 has number 2 and window 1 has number
    // 3.
    QCOMPARE(IdsOf(Binds().front().lstWndId), (QList<int>{3, 1}));
    QCOMPARE(Wnd(1)->GetPatrolId(), lBindId);
    QCOMPARE(Wnd(3)->GetPatrolId(), lBindId);
    QVERIFY(!Wnd(2)->IsInPatrol());
    m_pCanvas->OnScreenSelected(Wnd(3), false);
    QVERIFY(IsDotted(Wnd(1)));
}

void tst_WallPatrol::resendSkipsClosedWindow()
{
    test_notices::Notices oNotices;
    QVERIFY(BindWnds({1, 2, 3}, kParking) > 0);
    // Window 3 is closed elsewhere; its notice removes the pane.
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = 3;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDelSceneWnd(kWall, lstDel), 0);
    // Passes the notice's effect to the canvas directly, so the test need not wait for the event
    // to arrive.
    QVERIFY(m_pCanvas->RefreshWnd(3, 1));
    QVERIFY(!Wnd(3));

    QList<WallScreen*> lstWnd{Wnd(1)};
    m_pCanvas->RemoveWndsFromPatrol(lstWnd);
    QCOMPARE(oNotices.Count(), 0);
    // Binding {1, 2, 3} loses window 1 by the call and window 3 because it no longer exists. The
    // list that is re-sent must therefore hold window 2 alone, and the service accepts it without
    // an error.
    QCOMPARE(IdsOf(ServiceBindOf(2).lstWndId), QList<int>{2});
    QCOMPARE(IdsOf(Binds().front().lstWndId), QList<int>{2});
    // BindIds adds an entry for each count that does not match, so a size of 1 also says that the
    // counts are right.
    QCOMPARE(BindIds().size(), 1);
}

void tst_WallPatrol::sequenceDeletedUnbinds()
{
    QVERIFY(BindWnds({1, 3}, kParking) > 0);
    const qint64 lTour = BindWnds({2}, kTour);
    QVERIFY(lTour > 0);
    QVERIFY(Wnd(1)->IsInPatrol());

    std::list<CBatchTaskResult> lstDel(1);
    // The sequence is deleted, not the binding. Losing the binding has to follow from that on the
    // service's side and, by way of the notice, on the canvas.
    lstDel.front().lId = kParking;
    QCOMPARE(CServiceManager::GetInstance()->PatrolDelElements(lstDel), 0);
    // The notice reaches the canvas on the GUI thread.
    QTRY_COMPARE(BindIds(), IdList{lTour});
    QCOMPARE(int(ServiceBinds().size()), 1);
    for (int nWnd : {1, 3}) {
        QVERIFY(!Wnd(nWnd)->IsInPatrol());
        QCOMPARE(ServiceWnd(nWnd).m_lSeqId, qint64(-1));
    }
    // The fourth pane of the split window shows again, so the layout is back and not just the
    // binding id cleared.
    QVERIFY(!Wnd(1)->GetPaneList().at(3)->isHidden());
    QCOMPARE(Wnd(2)->GetPatrolId(), lTour);
}

void tst_WallPatrol::sequenceChangedRestarts()
{
    QVERIFY(BindWnds({2}, kParking) > 0);
    QCOMPARE(ServiceBinds().front().nStayTime, 15);
    CPatrolBean oPatrol;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->PatrolGetElement(kParking, oPatrol), 0);
    oPatrol.nInterval = 40;
    QCOMPARE(pSvc->PatrolModifyElement(oPatrol), 0);
    // Asks the service anew on each try, because the binding gets the new stay time only after the
    // change notice has been handled.
    QTRY_COMPARE(ServiceBinds().front().nStayTime, 40);
    QCOMPARE(IdsOf(ServiceBinds().front().lstWndId), QList<int>{2});
}

void tst_WallPatrol::stopPlayThenStartKeepsNewSequence()
{
    Wnd(2)->StartPatrol(kParking);
    const qint64 lOld = Wnd(2)->GetPatrolId();
    QVERIFY(lOld > 0);
    // Stopping defers; a start in the same turn must survive the stop.
    Wnd(2)->StopPlay();
    Wnd(2)->StartPatrol(kTour);
    const qint64 lNew = Wnd(2)->GetPatrolId();
    QVERIFY(lNew > 0 && lNew != lOld);
    // Gives the deferred stop time to run. Without the wait the checks below would pass before it
    // had a chance to remove the wrong binding.
    test_wait::StaysStill(20);
    QCOMPARE(Wnd(2)->GetPatrolId(), lNew);
    QCOMPARE(BindIds(), IdList{lNew});
    QCOMPARE(ServiceWnd(2).m_lSeqId, lNew);
}

void tst_WallPatrol::rejoinPatrol_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<bool>("keptId");       // the binding of windows 1 and 3, else an id no one has
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QList<int>>("windows");    // of the window's binding afterwards

    // The window is added at the end of the kept binding, hence 1, 3, 2 and not 1, 2, 3.
    QTest::newRow("joins the kept binding") << 2 << true << QString() << true << QList<int>{1, 3, 2};
    QTest::newRow("listed already: once") << 3 << true << QString() << true << QList<int>{1, 3};
    // The id asked for does not exist, so the sequence id, the second argument, is used to start a
    // binding for this window alone.
    QTest::newRow("binding gone: a new one") << 2 << false << QString() << true << QList<int>{2};
    QTest::newRow("join refused") << 2 << true << "VideoWallModifyPatrolToScene" << false << QList<int>{};
    QTest::newRow("new binding refused") << 2 << false << "VideoWallStartPatrolToScene" << false << QList<int>{};
}

void tst_WallPatrol::rejoinPatrol()
{
    QFETCH(int, wnd);
    QFETCH(bool, keptId);
    QFETCH(QString, failing);
    QFETCH(bool, result);
    QFETCH(QList<int>, windows);

    test_notices::Notices oNotices;
    const qint64 lKept = BindWnds({1, 3}, kParking);
    QVERIFY(lKept > 0);
    // Set only now, because BindWnds above needs one of the calls that may be made to fail.
    if (!failing.isEmpty())
        svc_test::FailOperation(failing.toLatin1().constData(), 5);
    const qint64 lAsked = keptId ? lKept : lKept + 1000;
    QCOMPARE(Wnd(wnd)->RejoinPatrol(lAsked, kParking), result);
    if (!result) {
        QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
        QVERIFY(!Wnd(wnd)->IsInPatrol());
        return;
    }
    QCOMPARE(oNotices.Count(), 0);
    const qint64 lBindId = Wnd(wnd)->GetPatrolId();
    QCOMPARE(lBindId == lKept, keptId);
    QCOMPARE(m_pCanvas->FindPatrolOfWnd(wnd), lBindId);
    QCOMPARE(ServiceWnd(wnd).m_lSeqId, lBindId);
    QCOMPARE(IdsOf(ServiceBindOf(wnd).lstWndId), windows);
    CPatrolSceneWndsBindInfo oStored;
    QCOMPARE(m_pCanvas->GetPatrolBindInfo(lBindId, oStored), 0);
    QCOMPARE(IdsOf(oStored.lstWndId), windows);
    QCOMPARE(oStored.nWndCount, windows.size());
}

void tst_WallPatrol::canvasDropOfSequence()
{
    m_pCanvas->SetBaseSize(m_pCanvas->width(), m_pCanvas->height());
    QMimeData oMime;
    FillMime(oMime, TREE_NODE_SEQUENCE, kTour);
    // Given in wall units: the cell starts at the left edge, two cell heights of 10080 down.
    const QRectF rcCell(0, 20160, 10080, 10080);
    // The cell's centre in canvas pixels, so that rounding to whole pixels cannot move the drop
    // into a neighbouring cell.
    const QPoint ptDrop = m_pCanvas->PosToScreenRect(rcCell).center().toPoint();
    QVERIFY(DragEnter(m_pCanvas.get(), oMime));
    Drop(m_pCanvas.get(), oMime, ptDrop);

    // A window opens over the cell and runs the sequence.
    QCOMPARE(m_pCanvas->GetScreenList().size(), 4);
    WallScreen* pScreen = m_pCanvas->GetSelScreen();
    QVERIFY(pScreen);
    // The drop gives only a point, but the window opens over the whole cell that contains it.
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcCell);
    QVERIFY(pScreen->IsInPatrol());
    QCOMPARE(ServiceBindOf(pScreen->GetWndId()).lSeqId, kTour);
    QCOMPARE(wall_test::ServiceSubWnd(kWall, pScreen->GetWndId(), 0).lChnId, TourEntry(0));
}

void tst_WallPatrol::groupSequence()
{
    test_notices::Notices oNotices;
    // Not started while the group status is off.
    QVERIFY(!m_pCanvas->StartSeqDisplay(kTour));
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(4)});
    QVERIFY(m_pCanvas->SetGroupPatrolStatus(true));
    QVERIFY(m_pCanvas->StartSeqDisplay(kTour));
    m_pCanvas->PauseSeqDisplay(true);
    m_pCanvas->PauseSeqDisplay(false);
    QVERIFY(m_pCanvas->StopSeqDisplay());
    QVERIFY(m_pCanvas->SetGroupPatrolStatus(false));
    // Still the one notice from the refused start at the beginning, so the calls made with the
    // group status on raised none.
    QCOMPARE(oNotices.Count(), 1);
}

QTEST_MAIN(tst_WallPatrol)
#include "tst_wall_patrol.moc"
