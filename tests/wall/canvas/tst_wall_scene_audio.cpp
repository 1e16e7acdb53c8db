// Audio outputs of the wall canvas against the demo site: the channel list
// and its order in "Audio Management", the wall's chosen channel, moving and
// removing the sub-windows' outputs, taking a channel from another wall, the
// task editor, and the window's audio calls.
//
// Demo outputs: walls 1 and 3 share decoder 301's channels (1 and 2 of 301,
// ids above 2^31); wall 2's decoder reports ports 3 "Line Out A" and
// 1 "Line Out B". An output serves one sub-window at a time.

#include "wall/canvas/wall_audioinfo.h"
#include "wall/canvas/wall_batchoperateaudio_thread.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "framework/txt_errcode.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Drives the audio code from both ends: SetOut() and OutsOf() write and read the service directly,
// while MarkedOf() and PaneOutsOf() read what a canvas and its panes hold. A change made with
// SetOut() shows on a canvas only after a load or refresh, so the order of set, reload and compare
// matters. Dialogs and questions do not block: AnswerDialog() installs a runner that picks an
// item, and the handler set in init() returns m_nAnswer, so both must be prepared before the call
// that needs them. Moving or removing outputs runs in a task, and WaitTask() has to see it end
// before its results are compared.
const WALL_ID MAIN_WALL = 1;        // decoder 301, one window per screen
const WALL_ID LARGE_WALL = 2;       // decoder 302, audio ports
const WALL_ID OPERATOR_WALL = 3;    // decoder 301, window 1

// The ids run against the names: "Line Out A" has the higher id, so a list sorted by id shows B
// before A and cannot be mistaken for one sorted by name.
const qint64 PORT_A = 3;
const qint64 PORT_B = 1;

// Gives the id of a channel of decoder 301. Such ids do not fit an int, so they have to stay
// qint64 all the way.
qint64 OutChn(int nNo)
{
    return MakeChnId(nNo, 301);
}

typedef QList<QPair<qint64, QString>> ItemList;     // channel id (0: "No output"), text

// Sends a sub-window's sound to the channel through the service.
int SetOut(qint64 lWallId, int nWnd, int nSub, qint64 lChn)
{
    CAudioOutInfo oInfo;
    oInfo.lChnId = lChn;
    oInfo.nVolume = 50;
    // Returns the service's code, 0 for success. Since an output serves one sub-window at a time,
    // setting a channel that is in use elsewhere moves it here.
    return CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(lWallId, nWnd, nSub, oInfo);
}

// The service's audio outputs of one wall as (window, sub-window, channel).
QList<std::tuple<int, int, qint64>> OutsOf(qint64 lWallId)
{
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    // The return code is not looked at: after a failed read the map has no entry for the wall and
    // the list comes back empty, just like a wall without outputs.
    CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut);
    QList<std::tuple<int, int, qint64>> lst;
    for (const CVideoWallAudioOut& oOut : mapOut[lWallId])
        lst.append(std::make_tuple(oOut.nWndId, oOut.nSubWndId, oOut.oAudioOut.lChnId));
    // Sorted by window, then sub-window, then channel, so comparisons do not depend on the order
    // in which the service lists the outputs.
    std::sort(lst.begin(), lst.end());
    return lst;
}

// Null when the dialog has no such combo box; AnswerDialog() and dialogItems() both check for
// that.
QComboBox* ComboOf(QDialog* pDlg)
{
    return pDlg->findChild<QComboBox*>(QStringLiteral("audioComBox"));
}

ItemList ItemsOf(QComboBox* pBox)
{
    ItemList lst;
    for (int i = 0; i < pBox->count(); ++i)
        lst.append(qMakePair(pBox->itemData(i).toLongLong(), pBox->itemText(i)));
    return lst;
}

// The canvas's in-use marks, ascending channel id.
QList<qint64> MarkedOf(const WallScene* pCanvas)
{
    QList<qint64> lst;
    // The order comes from the map's own key order, so no sort is needed before comparing with a
    // literal list.
    for (const auto& oEntry : pCanvas->GetAudioChannelMap()) {
        if (oEntry.second.bInUse)
            lst.append(oEntry.first);
    }
    return lst;
}

// The audio channel each sub-window pane of the window holds, by index.
QMap<int, qint64> PaneOutsOf(WallScreen* pScreen)
{
    // Tests read this map with value(), which gives 0 for an index that is not there. A missing
    // pane therefore looks the same as a pane without output.
    QMap<int, qint64> map;
    for (WallPane* pPane : pScreen->GetPaneList())
        map.insert(pPane->GetSubWndIndex(), pPane->GetSubWndInfo().oAudioOut.lChnId);
    return map;
}

} // namespace

// The question handler writes into the members and reads m_nAnswer from them, and the dialog
// runner records what it saw there; init() resets them all, so nothing is left over from the
// previous data row.
class tst_WallAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogItems_data();
    void dialogItems();
    void dialogForm();
    void portsListedByIdWithNames();
    void channelsOfSharedDecoder();
    void loadFailureHidesAudio();
    void keepingTheChannelDoesNothing_data();
    void keepingTheChannelDoesNothing();
    void noOutputRemovesEveryOutput();
    void newChannelMovesEveryOutput();
    void channelOfAnotherWall_data();
    void channelOfAnotherWall();
    void outputMovesBetweenWalls();
    void reclaimFreesWithoutAsking();
    void taskEditorStartsNoTask();
    void laterChannelOfAnotherWallKeepsOurs();
    void portMarksSurviveRefresh();
    void refusedItemIsShownAndRefreshed();
    void threadSendsEveryItem_data();
    void threadSendsEveryItem();
    void otherWallStartsWithoutChannel();
    void windowRelaysToCanvas();
    void windowWithoutCanvas();
    void delayedRefreshHandsOutAudio();
    void paneReadsServiceOutputs();

private:
    // A canvas on the wall with its current scene loaded.
    std::unique_ptr<WallScene> Canvas(qint64 lWallId, int nSceneMode = 1);
    // Answers the canvas's dialog by picking the channel (0: "No output")
    // with OK, or with Cancel when bOk is false; the items seen go to m_lstSeen.
    void AnswerDialog(WallScene* pCanvas, qint64 lChn, bool bOk = true);
    // Waits for the canvas's task and the signals it sent.
    bool WaitTask(WallScene* pCanvas);
    // Null when the canvas has no windows, which is why tests that need the window number verify
    // the result first.
    WallScreen* FirstScreen(WallScene* pCanvas);

    wall_test::DemoService m_oSvc;
    QStringList m_lstAsked;     // questions asked
    // 0 means "no", so a test that expects no question cannot take over another wall's channel by
    // accident.
    int m_nAnswer = 0;          // the answer given to them
    ItemList m_lstSeen;         // items of the last dialog
    QString m_strSeenCurrent;   // its current text when it was opened
    int m_nDialogs = 0;
};

void tst_WallAudio::initTestCase()
{
    // Registration holds for the whole process, so once before the first test is enough.
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallAudio::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    m_lstAsked.clear();
    m_nAnswer = 0;
    m_lstSeen.clear();
    m_strSeenCurrent.clear();
    m_nDialogs = 0;
    // The handler is static and thus shared by all canvases of a test. It captures this, so
    // cleanup() has to take it out again.
    WallScene::SetQuestionHandler([this](const QString& strText) {
        m_lstAsked << strText;
        return m_nAnswer;
    });
}

void tst_WallAudio::cleanup()
{
    // An empty handler replaces the one that points at this object. The canvases are locals of the
    // tests and are already gone when the service stops.
    WallScene::SetQuestionHandler({});
    m_oSvc.Stop();
}

std::unique_ptr<WallScene> tst_WallAudio::Canvas(qint64 lWallId, int nSceneMode)
{
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(lWallId, true, nSceneMode);
    // The load is what fetches outputs and marks from the service; a SetOut() made after Canvas()
    // needs another load or refresh to show.
    pCanvas->LoadCurScene();
    return pCanvas;
}

void tst_WallAudio::AnswerDialog(WallScene* pCanvas, qint64 lChn, bool bOk)
{
    // The runner takes the place of showing the dialog and returns its result, 1 for OK and 0 for
    // Cancel. It outlives this call, so lChn and bOk are captured by value; it stays installed
    // until replaced.
    pCanvas->SetDialogRunner([this, lChn, bOk](QDialog* pDlg) {
        ++m_nDialogs;
        QComboBox* pBox = ComboOf(pDlg);
        if (!pBox)
            return 0;
        // Items and current text are recorded before the selection changes, so they show how the
        // dialog was opened and not what was picked.
        m_lstSeen = ItemsOf(pBox);
        m_strSeenCurrent = pBox->currentText();
        // Item 0 is "No output". The other items are found by their data, and the id is wrapped as
        // qint64 so that it compares with the full 64-bit value.
        const int nAt = lChn == 0 ? 0 : pBox->findData(QVariant::fromValue<qint64>(lChn));
        // A channel that is not listed ends the dialog as if cancelled, so the test sees no change
        // instead of a wrong pick.
        if (nAt < 0)
            return 0;
        pBox->setCurrentIndex(nAt);
        return bOk ? 1 : 0;
    });
}

bool tst_WallAudio::WaitTask(WallScene* pCanvas)
{
    // Events are processed while waiting, for up to five seconds. With no task running the
    // condition holds at once, so calling this without a task is harmless.
    const bool bDone = QTest::qWaitFor([pCanvas] { return !pCanvas->IsTaskRunning(); }, 5000);
    // The task can have ended with its signals still queued for this thread; one more pass
    // delivers them before the caller compares.
    QCoreApplication::processEvents();
    return bDone;
}

WallScreen* tst_WallAudio::FirstScreen(WallScene* pCanvas)
{
    return pCanvas->GetScreenList().isEmpty() ? nullptr : pCanvas->GetScreenList().first();
}

// ---- the dialog alone ------------------------------------------------------------

void tst_WallAudio::dialogItems_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("currentIndex");

    // This is 4294967597. Cut down to 32 bits it would become 301, so the row catches an id that
    // passes through an int on its way in or out.
    const qint64 lBig = (qint64(1) << 32) | 301;
    QTest::newRow("ascending ids, none chosen")
        << QList<qint64>{3, 1} << QStringList{"A", "B"} << qint64(0)
        << QStringList{"No output", "B", "A"} << 0;
    // The ids sort to 1 ("B") and 3 ("A") behind "No output", so channel 3 sits at index 2.
    QTest::newRow("chosen channel selected")
        << QList<qint64>{3, 1} << QStringList{"A", "B"} << qint64(3)
        << QStringList{"No output", "B", "A"} << 2;
    QTest::newRow("unknown channel leaves no output")
        << QList<qint64>{3, 1} << QStringList{"A", "B"} << qint64(7)
        << QStringList{"No output", "B", "A"} << 0;
    QTest::newRow("duplicate names pick the first")
        << QList<qint64>{5, 2} << QStringList{"Out", "Out"} << qint64(5)
        << QStringList{"No output", "Out", "Out"} << 1;
    QTest::newRow("id above 2^31") << QList<qint64>{lBig, 4} << QStringList{"Big", "Small"} << lBig
                                   << QStringList{"No output", "Small", "Big"} << 2;
    // With no channels the list still has its "No output" entry, and a chosen id of 3 falls back
    // to it.
    QTest::newRow("empty map") << QList<qint64>{} << QStringList{} << qint64(3) << QStringList{"No output"} << 0;
}

void tst_WallAudio::dialogItems()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(QStringList, names);
    QFETCH(qint64, current);
    QFETCH(QStringList, texts);
    QFETCH(int, currentIndex);

    std::map<qint64, WallAudioChannel> mapChn;
    for (int i = 0; i < ids.size(); ++i) {
        WallAudioChannel oChn;
        oChn.strName = names.at(i);
        // Only the first id given is marked in use, which is not the first in the map: for {3, 1}
        // it is 3. The icon check at the end counts on this.
        oChn.bInUse = i == 0;
        mapChn.insert(std::make_pair(ids.at(i), oChn));
    }
    WallAudioInfo oDlg;
    // The dialog receives the map's address. The map is declared before the dialog and so outlives
    // it.
    oDlg.SetAudioInfo(current, &mapChn);
    QComboBox* pBox = ComboOf(&oDlg);
    QVERIFY(pBox);

    QStringList lstText;
    for (int i = 0; i < pBox->count(); ++i)
        lstText << pBox->itemText(i);
    QCOMPARE(lstText, texts);
    QCOMPARE(pBox->currentIndex(), currentIndex);

    // Every item gives its own id back; "No output" gives 0.
    for (int i = 0; i < pBox->count(); ++i) {
        pBox->setCurrentIndex(i);
        // Item 0 has no map entry, so item i belongs to the map's entry i - 1: for the ids {3, 1},
        // item 1 gives 1 and item 2 gives 3.
        const qint64 lExpected = i == 0 ? 0 : std::next(mapChn.begin(), i - 1)->first;
        QCOMPARE(oDlg.GetSelAudioChn(), lExpected);
    }
    // The in-use icon differs from the free one.
    if (ids.size() == 2) {
        const int nInUse = pBox->findData(QVariant::fromValue<qint64>(ids.at(0)));
        const int nFree = pBox->findData(QVariant::fromValue<qint64>(ids.at(1)));
        QVERIFY(!pBox->itemIcon(nInUse).isNull());
        QVERIFY(!pBox->itemIcon(nFree).isNull());
        // QIcon has no equality operator, so both icons are drawn at the same size and the images
        // are compared.
        QVERIFY(pBox->itemIcon(nInUse).pixmap(16, 16).toImage() != pBox->itemIcon(nFree).pixmap(16, 16).toImage());
    }
}

void tst_WallAudio::dialogForm()
{
    WallAudioInfo oDlg;
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Audio Management"));
    QVERIFY(!oDlg.CanMaximize());
    QPushButton* pOk = oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QPushButton* pCancel = oDlg.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QVERIFY(pOk && pCancel);
    QVERIFY(oDlg.findChild<QFrame*>(QStringLiteral("AudioOutframe")));
    // The default button answers the Enter key, so Enter confirms the choice.
    QVERIFY(pOk->isDefault());

    // The buttons still answer under their new names.
    QSignalSpy oAccepted(&oDlg, &QDialog::accepted);
    QSignalSpy oRejected(&oDlg, &QDialog::rejected);
    // click() works on a dialog that was never shown, so the test needs no event loop.
    pOk->click();
    QCOMPARE(oAccepted.count(), 1);
    QCOMPARE(oDlg.result(), 1);
    pCancel->click();
    QCOMPARE(oRejected.count(), 1);
    // The second click overwrites the result of the first, so 0 here does come from Cancel.
    QCOMPARE(oDlg.result(), 0);
}

// ---- channels ------------------------------------------------------------------

void tst_WallAudio::portsListedByIdWithNames()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QVERIFY(pCanvas->HasAudioOut());
    // Cancel leaves the wall as it is, while the runner still records the items it was shown.
    AnswerDialog(pCanvas.get(), 0, false);
    pCanvas->OpenAudioManager();
    QCOMPARE(m_nDialogs, 1);
    const ItemList lstExpected{{0, "No output"}, {PORT_B, "Line Out B"}, {PORT_A, "Line Out A"}};
    QCOMPARE(m_lstSeen, lstExpected);
    QCOMPARE(m_strSeenCurrent, QStringLiteral("No output"));
    QCOMPARE(pCanvas->GetAudioChn(), qint64(0));
}

void tst_WallAudio::channelsOfSharedDecoder()
{
    // The chosen channel comes from the wall's own sub-windows and opens
    // the dialog on it.
    std::unique_ptr<WallScene> pCanvas = Canvas(MAIN_WALL);
    WallScreen* pScreen = FirstScreen(pCanvas.get());
    QVERIFY(pScreen);
    // Set through the service behind the canvas's back; the reload on the next line is what brings
    // it in.
    QCOMPARE(SetOut(MAIN_WALL, pScreen->GetWndId(), 0, OutChn(2)), 0);
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(2));
    QVERIFY(pCanvas->HasAudioChn());
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{OutChn(2)});

    AnswerDialog(pCanvas.get(), 0, false);
    pCanvas->OpenAudioManager();
    // "No output" plus the two channels of decoder 301, in ascending id order.
    QCOMPARE(m_lstSeen.size(), 3);
    QCOMPARE(m_lstSeen.at(1).first, OutChn(1));
    QCOMPARE(m_lstSeen.at(2).first, OutChn(2));
    // Only checked for being there: the test does not pin the names the demo decoder gives its
    // channels.
    QVERIFY(!m_lstSeen.at(1).second.isEmpty());
    QCOMPARE(m_strSeenCurrent, m_lstSeen.at(2).second);
}

void tst_WallAudio::loadFailureHidesAudio()
{
    test_notices::Notices oNotices;
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QVERIFY(pCanvas->HasAudioOut());
    QCOMPARE(pCanvas->GetAudioChannelMap().size(), size_t(2));

    // The arguments are the operation, the code it returns and how often it fails. Here one call
    // fails with code 1, so later reads succeed again.
    svc_test::FailOperation("VideoWallGetAudioOutChnInfoList", 1, 1);
    pCanvas->LoadCurScene();
    QVERIFY(!pCanvas->HasAudioOut());
    // The operator sees the text that belongs to the service's code.
    QVERIFY(oNotices.Texts().contains(TxtErrCode::GetInstance()->GetErrText(1)));
    // The map stays as it was.
    QCOMPARE(pCanvas->GetAudioChannelMap().size(), size_t(2));
    // The window asks the canvas.
    QVERIFY(!FirstScreen(pCanvas.get())->HasAudioOut());
}

// ---- picking a channel -----------------------------------------------------------

void tst_WallAudio::keepingTheChannelDoesNothing_data()
{
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<bool>("ok");
    QTest::newRow("no output again") << false << true;
    QTest::newRow("same channel again") << true << true;
    QTest::newRow("cancelled") << true << false;
}

void tst_WallAudio::keepingTheChannelDoesNothing()
{
    QFETCH(bool, withChannel);
    QFETCH(bool, ok);
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    if (withChannel) {
        // Gives the wall a chosen channel to keep; without this step the choice before the dialog
        // is 0, "No output".
        QCOMPARE(SetOut(LARGE_WALL, 1, 0, PORT_A), 0);
        pCanvas->LoadCurScene();
    }
    const qint64 lBefore = pCanvas->GetAudioChn();
    const auto lstOuts = OutsOf(LARGE_WALL);

    // Cancel picks the other port; OK picks what is chosen already.
    AnswerDialog(pCanvas.get(), ok ? lBefore : PORT_B, ok);
    // A value no channel has, so the comparison after the call shows whether the argument was
    // touched.
    qint64 lChn = -5;
    // False means that nothing was applied. Picking the present channel with OK counts the same as
    // Cancel.
    QVERIFY(!pCanvas->ChooseAudioChannel(lChn));
    QCOMPARE(m_nDialogs, 1);
    QCOMPARE(lChn, qint64(-5));
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pCanvas->GetAudioChn(), lBefore);
    QCOMPARE(OutsOf(LARGE_WALL), lstOuts);
    QVERIFY(m_lstAsked.isEmpty());
}

void tst_WallAudio::noOutputRemovesEveryOutput()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    // Two sub-windows in different windows use different ports, so removing just the output of the
    // chosen channel would not be enough.
    QCOMPARE(SetOut(LARGE_WALL, 1, 2, PORT_A), 0);
    QCOMPARE(SetOut(LARGE_WALL, 3, 0, PORT_B), 0);
    pCanvas->LoadCurScene();
    QVERIFY(pCanvas->HasAudioChn());
    QCOMPARE(MarkedOf(pCanvas.get()).size(), 2);

    AnswerDialog(pCanvas.get(), 0);
    // Starts at -1 because 0 is the expected answer: the call has to write it.
    qint64 lChn = -1;
    QVERIFY(pCanvas->ChooseAudioChannel(lChn));
    QCOMPARE(lChn, qint64(0));
    // The canvas takes over the choice at once. The outputs themselves are removed by the task, so
    // the service is read only after the wait.
    QCOMPARE(pCanvas->GetAudioChn(), qint64(0));
    QVERIFY(WaitTask(pCanvas.get()));

    QVERIFY(OutsOf(LARGE_WALL).isEmpty());
    QVERIFY(MarkedOf(pCanvas.get()).isEmpty());
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        for (qint64 lOut : PaneOutsOf(pScreen))
            QCOMPARE(lOut, qint64(0));
    }
    QVERIFY(!pCanvas->HasAudioChn());
}

void tst_WallAudio::newChannelMovesEveryOutput()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QCOMPARE(SetOut(LARGE_WALL, 1, 1, PORT_A), 0);
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetAudioChn(), PORT_A);

    AnswerDialog(pCanvas.get(), PORT_B);
    // Created after the load, so only signals caused by the new choice are counted.
    QSignalSpy oChanged(pCanvas.get(), &WallScene::select_changed);
    pCanvas->OpenAudioManager();
    QCOMPARE(pCanvas->GetAudioChn(), PORT_B);
    // Marked at once, before the task reports back.
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{PORT_B});
    // The marks above are the canvas's own early update; from here on the service's state is
    // checked as well.
    QVERIFY(WaitTask(pCanvas.get()));

    // The output stays with sub-window 1 of window 1 and only its channel changes.
    const QList<std::tuple<int, int, qint64>> lstExpected{std::make_tuple(1, 1, PORT_B)};
    QCOMPARE(OutsOf(LARGE_WALL), lstExpected);
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{PORT_B});
    QVERIFY(oChanged.count() > 0);
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pCanvas.get(), 1)).value(1), PORT_B);
    // A sub-window that had no sound before the change must not gain any from it.
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pCanvas.get(), 1)).value(0), qint64(0));
    // The canvas's scene record carries the output.
    bool bSeen = false;
    // The flag stays false when window 1 is missing from the scene, so an empty scene record fails
    // the test as well.
    for (const CVideoWallSceneWndBean& oWnd : pCanvas->GetCurScene().m_lstWnd) {
        if (oWnd.m_nWndId == 1)
            bSeen = oWnd.m_mapSubWnd.at(1).oAudioOut.lChnId == PORT_B;
    }
    QVERIFY(bSeen);
}

void tst_WallAudio::channelOfAnotherWall_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << 0;
    QTest::newRow("yes") << 1;
}

void tst_WallAudio::channelOfAnotherWall()
{
    QFETCH(int, answer);
    // The operator wall sends window 1's sound to channel 1 of 301.
    QCOMPARE(SetOut(OPERATOR_WALL, 1, 0, OutChn(1)), 0);
    // The operator wall's output is in place before this canvas loads, so channel 1 is already
    // taken by another wall when the dialog opens.
    std::unique_ptr<WallScene> pCanvas = Canvas(MAIN_WALL);
    WallScreen* pScreen = FirstScreen(pCanvas.get());
    QVERIFY(pScreen);
    const int nWnd = pScreen->GetWndId();
    QCOMPARE(SetOut(MAIN_WALL, nWnd, 0, OutChn(2)), 0);
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(2));

    // The handler reads this member when the question comes, so it only has to be set before
    // ChooseAudioChannel().
    m_nAnswer = answer;
    AnswerDialog(pCanvas.get(), OutChn(1));
    qint64 lChn = 0;
    const bool bApplied = pCanvas->ChooseAudioChannel(lChn);
    // Comparing the whole list shows that the question is asked exactly once and names the wall
    // that would lose the channel.
    QCOMPARE(m_lstAsked,
             QStringList{QStringLiteral(
                 "The audio channel has been configured in Operator Wall, overwrite the configuration ?")});
    // The choice reaches the caller whatever the answer.
    QCOMPARE(lChn, OutChn(1));
    // The return value tells whether the choice was applied, so a caller must not take the filled
    // lChn alone as success.
    QCOMPARE(bApplied, answer == 1);
    QVERIFY(WaitTask(pCanvas.get()));

    typedef QList<std::tuple<int, int, qint64>> Outs;
    if (answer != 1) {
        QCOMPARE(pCanvas->GetAudioChn(), OutChn(2));
        QCOMPARE(OutsOf(OPERATOR_WALL), (Outs{std::make_tuple(1, 0, OutChn(1))}));
        // After "no", both walls keep what they had: channel 1 stays on the operator wall and
        // channel 2 here.
        QCOMPARE(OutsOf(MAIN_WALL), (Outs{std::make_tuple(nWnd, 0, OutChn(2))}));
    } else {
        QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));
        // Channel 1 can serve only one sub-window, so the operator wall loses its output when this
        // wall takes it.
        QVERIFY(OutsOf(OPERATOR_WALL).isEmpty());
        QCOMPARE(OutsOf(MAIN_WALL), (Outs{std::make_tuple(nWnd, 0, OutChn(1))}));
        QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{OutChn(1)});
    }
}

void tst_WallAudio::outputMovesBetweenWalls()
{
    std::unique_ptr<WallScene> pFirst = Canvas(MAIN_WALL);
    // Two canvases share one service and the channels of one decoder, so a change made on one has
    // to be picked up by the other.
    std::unique_ptr<WallScene> pSecond = Canvas(OPERATOR_WALL);
    WallScreen* pFirstScreen = FirstScreen(pFirst.get());
    QVERIFY(pFirstScreen);
    QCOMPARE(SetOut(MAIN_WALL, pFirstScreen->GetWndId(), 0, OutChn(1)), 0);
    QCOMPARE(SetOut(OPERATOR_WALL, 1, 0, OutChn(2)), 0);
    pFirst->LoadCurScene();
    pSecond->LoadCurScene();
    QCOMPARE(pFirst->GetAudioChn(), OutChn(1));
    QCOMPARE(pSecond->GetAudioChn(), OutChn(2));

    m_nAnswer = 1;
    // Only the second canvas gets a runner, because only it opens the dialog.
    AnswerDialog(pSecond.get(), OutChn(1));
    pSecond->OpenAudioManager();
    QCOMPARE(m_lstAsked.size(), 1);
    QVERIFY(m_lstAsked.first().contains(QStringLiteral("Main Wall")));
    QVERIFY(WaitTask(pSecond.get()));
    QCOMPARE(pSecond->GetAudioChn(), OutChn(1));
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pSecond.get(), 1)).value(0), OutChn(1));

    // The first wall learns it on its next refresh.
    pFirst->UpdateAudioOut();
    // Its one output was taken away, so the first wall falls back to 0; it does not pick up
    // channel 2, which has just become free.
    QCOMPARE(pFirst->GetAudioChn(), qint64(0));
    QVERIFY(!pFirst->HasAudioChn());
    QCOMPARE(PaneOutsOf(FirstScreen(pFirst.get())).value(0), qint64(0));
}

void tst_WallAudio::reclaimFreesWithoutAsking()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(MAIN_WALL);
    // The wall chooses channel 1 while no sub-window has sound: nothing to move.
    AnswerDialog(pCanvas.get(), OutChn(1));
    qint64 lChn = 0;
    // True although no task starts: the choice counts as applied even when there is no output to
    // move.
    QVERIFY(pCanvas->ChooseAudioChannel(lChn));
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));

    // Another wall takes the channel behind its back.
    QCOMPARE(SetOut(OPERATOR_WALL, 1, 0, OutChn(1)), 0);
    // The wall's choice is still channel 1, so the other wall's output on that channel is removed
    // in the service, this time with no question.
    pCanvas->ReclaimAudioChannel();
    QVERIFY(m_lstAsked.isEmpty());
    QVERIFY(OutsOf(OPERATOR_WALL).isEmpty());
    // The mark is there although no sub-window of this wall has sound: it stands for the wall's
    // choice.
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{OutChn(1)});
}

void tst_WallAudio::taskEditorStartsNoTask()
{
    // The editor's canvas loads nothing itself: it takes the wall's scene.
    QCOMPARE(SetOut(LARGE_WALL, 1, 0, PORT_A), 0);
    // Built directly with scene mode 2, since Canvas() would load the current scene and this
    // canvas must be given one.
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(LARGE_WALL, true, 2);
    CVideoWallScene oScene;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetCurScene(LARGE_WALL, VIDEOWALL_TYPE_RXC, oScene), 0);
    // Window 1 comes from this scene, with PORT_A on its sub-window 0, so there is an output that
    // a task could have moved.
    pCanvas->SetScene(oScene);
    WallScreen* pScreen = wall_test::PaneOf(pCanvas.get(), 1);
    QVERIFY(pScreen);
    const QMap<int, qint64> mapBefore = PaneOutsOf(pScreen);
    const auto lstOuts = OutsOf(LARGE_WALL);

    AnswerDialog(pCanvas.get(), PORT_B);
    qint64 lChn = 0;
    QVERIFY(pCanvas->ChooseAudioChannel(lChn));
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pCanvas->GetAudioChn(), PORT_B);
    // The choice stays within the canvas in this mode: neither the panes nor the service's outputs
    // may follow it.
    QCOMPARE(PaneOutsOf(pScreen), mapBefore);
    QCOMPARE(OutsOf(LARGE_WALL), lstOuts);
}

// ---- faults ----------------------------------------------------------------------

void tst_WallAudio::laterChannelOfAnotherWallKeepsOurs()
{
    // Ours is channel 1; the operator wall uses channel 2, listed after it.
    QCOMPARE(SetOut(OPERATOR_WALL, 1, 0, OutChn(2)), 0);
    std::unique_ptr<WallScene> pCanvas = Canvas(MAIN_WALL);
    WallScreen* pScreen = FirstScreen(pCanvas.get());
    QVERIFY(pScreen);
    QCOMPARE(SetOut(MAIN_WALL, pScreen->GetWndId(), 0, OutChn(1)), 0);

    pCanvas->LoadCurScene();
    // Both channels of the decoder are in use now, so the canvas has to tell its own from the
    // operator wall's. Taking the last one in use would give channel 2.
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));
    // The refresh is checked separately from the load, because each has to arrive at the wall's
    // own channel.
    pCanvas->UpdateAudioOut();
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));
    // A sub-window switching its sound on uses the wall's channel without asking.
    QVERIFY(FirstScreen(pCanvas.get())->HasAudioChn());
    QCOMPARE(FirstScreen(pCanvas.get())->GetAudioChn(), OutChn(1));
}

void tst_WallAudio::portMarksSurviveRefresh()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QCOMPARE(SetOut(LARGE_WALL, 3, 0, PORT_A), 0);
    pCanvas->LoadCurScene();
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{PORT_A});
    // Nothing changed in the service, so a refresh must neither drop the mark nor change the
    // chosen port.
    pCanvas->UpdateAudioOut();
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{PORT_A});
    QCOMPARE(pCanvas->GetAudioChn(), PORT_A);

    // And they follow the service when the output goes.
    CAudioOutInfo oInfo;
    oInfo.lChnId = PORT_A;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDeleteSubWndAudioOut(LARGE_WALL, 3, 0, oInfo), 0);
    // The output was deleted directly in the service, so the mark can only go through this
    // refresh.
    pCanvas->UpdateAudioOut();
    QVERIFY(MarkedOf(pCanvas.get()).isEmpty());
}

void tst_WallAudio::refusedItemIsShownAndRefreshed()
{
    test_notices::Notices oNotices;
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QCOMPARE(SetOut(LARGE_WALL, 1, 0, PORT_A), 0);
    QCOMPARE(SetOut(LARGE_WALL, 3, 0, PORT_B), 0);
    pCanvas->LoadCurScene();
    // Both ports are in use and either could be the wall's choice. Taking the other one makes the
    // pick a real change in both cases.
    const qint64 lOther = pCanvas->GetAudioChn() == PORT_A ? PORT_B : PORT_A;
    QSignalSpy oChanged(pCanvas.get(), &WallScene::select_changed);

    // Both outputs go before the task; its first set is refused.
    svc_test::FailOperation("VideoWallSetSubWndAudioOut", 8, 1);
    AnswerDialog(pCanvas.get(), lOther);
    pCanvas->OpenAudioManager();
    QVERIFY(WaitTask(pCanvas.get()));

    QVERIFY(oNotices.Texts().contains(TxtErrCode::GetInstance()->GetErrText(8)));
    // The second sub-window still got the channel; the canvas shows the
    // service's state.
    const QList<std::tuple<int, int, qint64>> lstExpected{std::make_tuple(3, 0, lOther)};
    // Windows 1 and 3 had an output each. The refused set was meant for window 1, so only window 3
    // is left, now on the other port.
    QCOMPARE(OutsOf(LARGE_WALL), lstExpected);
    QVERIFY(oChanged.count() > 0);
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pCanvas.get(), 3)).value(0), lOther);
    // Window 1 shows no sound: its old output was removed and the new one refused, so neither
    // channel may remain on its pane.
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pCanvas.get(), 1)).value(0), qint64(0));
    QCOMPARE(MarkedOf(pCanvas.get()), QList<qint64>{lOther});
    QCOMPARE(pCanvas->GetAudioChn(), lOther);
}

void tst_WallAudio::threadSendsEveryItem_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("refused");       // items refused from the first on
    QTest::addColumn<int>("left");          // outputs the wall has afterwards

    // Two items are sent in each row. A set leaves as many outputs as were accepted, so 2 less the
    // refused; a delete leaves the refused ones, so one refusal leaves 1.
    QTest::newRow("set, all accepted") << 1 << 0 << 2;
    QTest::newRow("set, first refused") << 1 << 1 << 1;
    QTest::newRow("set, all refused") << 1 << 2 << 0;
    QTest::newRow("delete, all accepted") << 0 << 0 << 0;
    QTest::newRow("delete, first refused") << 0 << 1 << 1;
}

void tst_WallAudio::threadSendsEveryItem()
{
    QFETCH(int, op);
    QFETCH(int, refused);
    QFETCH(int, left);

    std::list<CVideoWallAudioOut> lstOut;
    const QList<QPair<int, qint64>> lstItem{{1, PORT_A}, {3, PORT_B}};
    for (const auto& oItem : lstItem) {
        // A delete needs outputs to remove, so they are created first; a set starts on a wall
        // without any.
        if (op == 0)
            QCOMPARE(SetOut(LARGE_WALL, oItem.first, 0, oItem.second), 0);
        CVideoWallAudioOut oOut;
        oOut.lWallId = LARGE_WALL;
        oOut.nWndId = oItem.first;
        oOut.nSubWndId = 0;
        oOut.oAudioOut.lChnId = oItem.second;
        oOut.oAudioOut.nVolume = 40;
        lstOut.push_back(oOut);
    }
    // Operation 0 deletes and 1 sets, and the failure is armed for the one service call the thread
    // makes in that mode.
    const char* pszOp = op == 0 ? "VideoWallDeleteSubWndAudioOut" : "VideoWallSetSubWndAudioOut";
    if (refused > 0)
        svc_test::FailOperation(pszOp, 8, refused);

    WallBatchOperateAudioThread oThread(lstOut, op);
    // QSignalSpy connects directly, so a signal sent from the worker is recorded there; after
    // wait() the count is complete without an event loop.
    QSignalSpy oFinished(&oThread, &WallBatchOperateAudioThread::opera_audio_finished);
    oThread.start();
    QVERIFY(oThread.wait(5000));

    // A count equal to the number of refusals shows that the thread went on after the first one
    // and did not stop.
    QCOMPARE(oThread.GetFailCount(), refused);
    QCOMPARE(oThread.GetLastError(), refused > 0 ? 8 : 0);
    QCOMPARE(oThread.GetResult(), refused > 0 ? 8 : 0);
    // This one follows the last item only: with one refusal the second item succeeds and it is 0,
    // while the last error keeps the 8. It is 8 only when both items were refused.
    QCOMPARE(oThread.GetLastResult(), refused == 2 ? 8 : 0);
    // The finish signal means every item was accepted.
    QCOMPARE(oFinished.count(), refused == 0 ? 1 : 0);
    if (refused == 0)
        QCOMPARE(oFinished.first().first().toInt(), op);
    QCOMPARE(OutsOf(LARGE_WALL).size(), left);
}

void tst_WallAudio::otherWallStartsWithoutChannel()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(MAIN_WALL);
    AnswerDialog(pCanvas.get(), OutChn(1));
    pCanvas->OpenAudioManager();
    // No sub-window of the wall has sound, so this channel exists only as the canvas's choice and
    // a reload could not recover it from the service.
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));

    // A scene of the same wall keeps the choice.
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetAudioChn(), OutChn(1));

    // Another wall on the same canvas does not inherit it.
    CRXCCapability oCap;
    QCOMPARE(wall_test::ShowWall(pCanvas.get(), LARGE_WALL, oCap), 0);
    // Channel 1 of decoder 301 is not an output of this wall, so keeping it would leave a choice
    // its dialog cannot show.
    QCOMPARE(pCanvas->GetAudioChn(), qint64(0));
    QVERIFY(!pCanvas->HasAudioChn());
}

// ---- window and pane -------------------------------------------------------------

void tst_WallAudio::windowRelaysToCanvas()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    WallScreen* pScreen = wall_test::PaneOf(pCanvas.get(), 1);
    QVERIFY(pScreen);
    QVERIFY(pScreen->HasAudioOut());
    // The wall has outputs to offer but none chosen yet; the two questions are answered
    // separately.
    QVERIFY(!pScreen->HasAudioChn());
    QCOMPARE(pScreen->GetAudioChn(), qint64(0));

    AnswerDialog(pCanvas.get(), PORT_A);
    qint64 lChn = 0;
    // The window passes the call on to its canvas, so the runner installed on the canvas answers
    // here too.
    QVERIFY(pScreen->ChooseAudioChannel(lChn));
    QCOMPARE(lChn, PORT_A);
    QVERIFY(pScreen->HasAudioChn());
    QCOMPARE(pScreen->GetAudioChn(), PORT_A);

    // A pane that set an output asks for a refresh: every pane of the wall
    // shows the service's output.
    QCOMPARE(SetOut(LARGE_WALL, 1, 3, PORT_A), 0);
    WallPane* pPane = pScreen->GetPaneList().first();
    QSignalSpy oChanged(pCanvas.get(), &WallScene::select_changed);
    // The signal is sent in place of the pane, and the count on the next line already expects the
    // refresh to be done when emit returns.
    emit pPane->refresh_audioInfo();
    QCOMPARE(oChanged.count(), 1);
    QCOMPARE(PaneOutsOf(pScreen).value(3), PORT_A);
    QCOMPARE(PaneOutsOf(pScreen).value(0), qint64(0));
}

void tst_WallAudio::delayedRefreshHandsOutAudio()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    QCOMPARE(SetOut(LARGE_WALL, 3, 0, PORT_B), 0);
    WallScreen* pScreen = wall_test::PaneOf(pCanvas.get(), 3);
    QVERIFY(pScreen);
    // The output was set after the canvas loaded, so the pane does not know it yet; the refresh
    // below has something to bring in.
    QCOMPARE(PaneOutsOf(pScreen).value(0), qint64(0));
    QSignalSpy oChanged(pCanvas.get(), &WallScene::select_changed);
    pCanvas->OnRefreshAllDelay();
    QVERIFY(oChanged.count() > 0);
    // The window is looked up again, so the check holds even if the refresh has built new windows.
    QCOMPARE(PaneOutsOf(wall_test::PaneOf(pCanvas.get(), 3)).value(0), PORT_B);
}

void tst_WallAudio::windowWithoutCanvas()
{
    wall_test::PaneFixture oFix;
    // The fixture starts a service of its own, so the one from init() is stopped first and started
    // again at the end, which lets cleanup() stop it as usual.
    m_oSvc.Stop();
    QCOMPARE(oFix.Start(), 0);
    std::unique_ptr<WallPane> pPane = oFix.MakePane(1, 0, 1);
    QVERIFY(pPane);
    WallScreen* pScreen = oFix.Screen();
    // -1 says there is no canvas to ask, as distinct from 0, a canvas with no channel chosen.
    QCOMPARE(pScreen->GetAudioChn(), qint64(-1));
    QVERIFY(!pScreen->HasAudioChn());
    QVERIFY(!pScreen->HasAudioOut());
    qint64 lChn = 9;
    QVERIFY(!pScreen->ChooseAudioChannel(lChn));
    // Without a canvas the call changes nothing, so the caller's value survives.
    QCOMPARE(lChn, qint64(9));
    // The pane is destroyed while the fixture is still running, before its service stops.
    pPane.reset();
    oFix.Stop();
    QCOMPARE(m_oSvc.Start(), 0);
}

void tst_WallAudio::paneReadsServiceOutputs()
{
    std::unique_ptr<WallScene> pCanvas = Canvas(LARGE_WALL);
    WallScreen* pScreen = wall_test::PaneOf(pCanvas.get(), 1);
    QVERIFY(pScreen);
    WallPane* pPane = nullptr;
    // Panes are matched by sub-window index, so the test does not depend on their order in the
    // list.
    for (WallPane* p : pScreen->GetPaneList()) {
        if (p->GetSubWndIndex() == 2)
            pPane = p;
    }
    QVERIFY(pPane);
    QVERIFY(!pPane->IsAudioIconShown());

    QCOMPARE(SetOut(LARGE_WALL, 1, 2, PORT_B), 0);
    pPane->RefreshAudioOut();
    QVERIFY(pPane->IsAudioIconShown());
    // The pane holds the channel as well as the icon; both have to change together on each
    // refresh.
    QCOMPARE(pPane->GetSubWndInfo().oAudioOut.lChnId, PORT_B);

    // Moved to another sub-window of the wall: the pane follows the list.
    QCOMPARE(SetOut(LARGE_WALL, 1, 0, PORT_B), 0);
    pPane->RefreshAudioOut();
    QVERIFY(!pPane->IsAudioIconShown());
    QCOMPARE(pPane->GetSubWndInfo().oAudioOut.lChnId, qint64(0));

    // A failed read keeps what the pane holds.
    QCOMPARE(SetOut(LARGE_WALL, 1, 2, PORT_A), 0);
    pPane->RefreshAudioOut();
    QCOMPARE(SetOut(LARGE_WALL, 1, 0, PORT_A), 0);
    svc_test::FailOperation("VideoWallGetAudioOutInfoList", 1, 1);
    pPane->RefreshAudioOut();
    QVERIFY(pPane->IsAudioIconShown());
    // The service now has PORT_A on sub-window 0, but the one failing read hides that, so the pane
    // still shows it on sub-window 2.
    QCOMPARE(pPane->GetSubWndInfo().oAudioOut.lChnId, PORT_A);

    // The wall's last output gone: the canvas's refresh empties every pane.
    CAudioOutInfo oInfo;
    // The output sits on sub-window 0 since the move above, so the delete names that one and not
    // the pane's own index.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallDeleteSubWndAudioOut(LARGE_WALL, 1, 0, oInfo), 0);
    // The wall has no outputs left to go through, so the refresh must clear the panes that are not
    // mentioned, or the stale PORT_A would stay.
    pCanvas->OnRefreshAudioInfo();
    QVERIFY(!pPane->IsAudioIconShown());
    for (qint64 lOut : PaneOutsOf(pScreen))
        QCOMPARE(lOut, qint64(0));
}

QTEST_MAIN(tst_WallAudio)
#include "tst_wall_scene_audio.moc"
