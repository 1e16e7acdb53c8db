// The sub-window pane against the demo site's roaming wall: drops from the
// channel trees, the play road through the worker, stop and unbind.

#include "wall/canvas/alarm_ghwall_ini.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_screen.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include "framework/taskthread.h"
#include "framework/txt_errcode.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QDropEvent>
#include <QMimeData>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The demo site's roaming wall 2 on decoder 302: window 1 (four sub-windows,
// sub-window 0 plays channel 1 of recorder 101), window 2 (one empty
// sub-window).
const qint64 kWall = wall_test::kRoamingWall;
const int kBusyWnd = 1;
const int kFreeWnd = 2;
const DEV_ID kDecoder = wall_test::kRoamingDecoder;

// The channel that sub-window 0 of the busy window plays at the start of a test; init() checks
// this.
CHN_ID CameraA()
{
    return wall_test::DemoCamera(1);
}

// The channel the tests drop or play. It differs from CameraA(), so a record that was never
// updated cannot pass for a new play.
CHN_ID CameraB()
{
    return wall_test::DemoCamera(2);
}

// A local input (HDMI) of the wall's decoder.
CHN_ID LocalInput()
{
    return wall_test::DecoderInput(101);
}

// Holds the pane's task slot until released.
class GateThread : public TaskThread
{
public:
    // Starts with no permits, so DoTask() blocks until the test calls release().
    QSemaphore m_oGate;

protected:
    int DoTask() override
    {
        // The wait is bounded at 10 seconds, so a test that ends early without releasing the gate
        // does not block the worker for good. The task ends with 0 whether it was released or
        // timed out.
        m_oGate.tryAcquire(1, 10000);
        return 0;
    }
};

} // namespace

// A typical test makes a pane on the busy or the free window, starts one action and compares two
// records: the pane's own (GetSubWndInfo) and the service's (ServiceSubWnd). Ordinary plays run on
// a worker, so their results are read after IsTaskRunning() has turned false; stops, unbinds,
// refusals and the alarm-linked play are checked straight after the call. The last argument of
// MakePane is the scene mode: in mode 1 plays and stops reach the service, in mode 2 they change
// just the pane's record.
class tst_WallPane : public QObject
{
    Q_OBJECT

private:
    // Reads the service's record afresh on each call and returns a copy, so a value taken before
    // an action does not follow later changes.
    static CVideoWallSceneSubWndInfo ServiceSubWnd(int nWnd, int nSubWnd)
    {
        return wall_test::ServiceSubWnd(kWall, nWnd, nSubWnd);
    }

    // Sends the event synchronously and returns true when the pane both accepted it and chose the
    // move action. The drag offers copy and move, so plain acceptance is not enough.
    static bool DragEnter(WallPane& oPane, QMimeData& oMime)
    {
        QDragEnterEvent oEvent(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton,
                               Qt::NoModifier);
        // The event starts out refused, so an accepted result has to come from its handling.
        oEvent.ignore();
        QCoreApplication::sendEvent(&oPane, &oEvent);
        return oEvent.isAccepted() && oEvent.dropAction() == Qt::MoveAction;
    }

    // As a real drag: enter, then drop.
    static void Drop(WallPane& oPane, QMimeData& oMime)
    {
        // The answer is ignored on purpose: the drop is sent even after a refused enter, so the
        // drop handler has to turn away bad data by itself.
        DragEnter(oPane, oMime);
        QDropEvent oEvent(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&oPane, &oEvent);
    }

    // The drag data a tree writes for the named payload. pDecoy stands where
    // the tree keeps its own list: its address goes into "id".
    static void FillMime(QMimeData& oMime, const QString& strKind, QList<qint64>* pDecoy)
    {
        // The address travels as a plain number. pDecoy may be null for kinds that do not use it,
        // but "checked list without idList" reads its size and needs a real list. A kind that
        // matches no branch leaves the mime data without properties.
        const qint64 lAddress = qint64(reinterpret_cast<quintptr>(pDecoy));
        if (strKind == QLatin1String("camera")) {
            oMime.setProperty("type", 1002);
            oMime.setProperty("lNodeType", 3);
            oMime.setProperty("id", QVariant::fromValue<qint64>(CameraB()));
            oMime.setProperty("nCount", 1);
        } else if (strKind == QLatin1String("local input")) {
            oMime.setProperty("type", 1002);
            oMime.setProperty("lNodeType", 18);
            oMime.setProperty("id", QVariant::fromValue<qint64>(LocalInput()));
            oMime.setProperty("nCount", 1);
        } else if (strKind == QLatin1String("decoder output")) {
            oMime.setProperty("type", 1002);
            oMime.setProperty("lNodeType", 4);
            oMime.setProperty("id", QVariant::fromValue<qint64>(MakeChnId(1, kDecoder)));
        } else if (strKind == QLatin1String("unknown node")) {
            oMime.setProperty("type", 1002);
            oMime.setProperty("lNodeType", 99);
            oMime.setProperty("id", QVariant::fromValue<qint64>(CameraB()));
        } else if (strKind == QLatin1String("checked list")) {
            oMime.setProperty("type", 1004);
            oMime.setProperty("lNodeType", 0);
            // The decoy behind this address holds other channels than idList. A pane that followed
            // the pointer instead of reading idList would hand on the wrong channels and fail the
            // comparison in drop().
            oMime.setProperty("id", lAddress);
            oMime.setProperty("idList", QVariant::fromValue(QList<qint64>{CameraA(), LocalInput(), CameraB()}));
            oMime.setProperty("nCount", 3);
        } else if (strKind == QLatin1String("checked list without idList")) {
            oMime.setProperty("type", 1004);
            oMime.setProperty("lNodeType", 0);
            oMime.setProperty("id", lAddress);
            oMime.setProperty("nCount", pDecoy->size());
        } else if (strKind == QLatin1String("no type")) {
            oMime.setProperty("lNodeType", 3);
            oMime.setProperty("id", QVariant::fromValue<qint64>(CameraB()));
        } else if (strKind == QLatin1String("type not a number")) {
            // A QVariant holding this text converts to the integer 0 with a failed conversion, so
            // the pane must refuse it although the node type and id are those of a valid camera.
            oMime.setProperty("type", QStringLiteral("camera"));
            oMime.setProperty("lNodeType", 3);
            oMime.setProperty("id", QVariant::fromValue<qint64>(CameraB()));
        }
    }

    // One fixture serves the whole class, started in init() and stopped in cleanup(). The panes
    // are locals of the tests, so they are destroyed before Stop() runs.
    wall_test::PaneFixture m_oFixture;

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
    }

    void init()
    {
        // Besides starting the fixture, init() proves the state the tests build on: window 1 plays
        // CameraA() live and window 2 plays nothing. When a comparison fails here, QtTest skips
        // the test function, so changed demo data is reported here and not as a pane failure.
        QCOMPARE(m_oFixture.Start(), 0);
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).lChnId, CameraA());
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nPlayType, int(WALL_PLAY_NONE));
    }

    void cleanup()
    {
        m_oFixture.Stop();
    }

    void construction()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QVERIFY(pPane->acceptDrops());
        QCOMPARE(pPane->GetScreen(), m_oFixture.Screen());
        QCOMPARE(pPane->GetWallId(), kWall);
        QCOMPARE(pPane->GetWndId(), kBusyWnd);
        QCOMPARE(pPane->GetWallType(), int(m_oFixture.Screen()->GetWallType()));
        QCOMPARE(pPane->HasPreviewCap(), m_oFixture.Cap().bPreview != 0);
        QCOMPARE(pPane->minimumSize(), QSize(24, 24));
        // Label, border and icons are painted by the pane: no child widgets.
        QVERIFY(pPane->findChildren<QWidget*>().isEmpty());
        QVERIFY(!pPane->IsTaskRunning());
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraA());
        // Bit 1 is the right that a live play needs: in noLivePrivilege the channel has rights 2,
        // without this bit, and the play is refused.
        QVERIFY(pPane->GetChnRights() & 1);
    }

    void dragEnter_data()
    {
        QTest::addColumn<QString>("strKind");
        QTest::addColumn<bool>("bAccepted");
        QTest::newRow("camera") << "camera" << true;
        QTest::newRow("local input") << "local input" << true;
        QTest::newRow("checked channels") << "checked list" << true;
        // The count and the address in "id" are not enough for a checked list; without idList the
        // pane must refuse it.
        QTest::newRow("checked channels without idList") << "checked list without idList" << false;
        QTest::newRow("decoder output") << "decoder output" << false;
        QTest::newRow("unknown node type") << "unknown node" << false;
        QTest::newRow("no type") << "no type" << false;
        QTest::newRow("type not a number") << "type not a number" << false;
    }

    void dragEnter()
    {
        QFETCH(QString, strKind);
        QFETCH(bool, bAccepted);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        QList<qint64> lstDecoy{MakeChnId(3, 101)};
        QMimeData oMime;
        FillMime(oMime, strKind, &lstDecoy);
        QCOMPARE(DragEnter(*pPane, oMime), bAccepted);

        // While the canvas draws a new window the pane takes nothing.
        pPane->SetDrawing(true);
        QVERIFY(!DragEnter(*pPane, oMime));
    }

    void drop_data()
    {
        QTest::addColumn<QString>("strKind");
        QTest::addColumn<qint64>("lExpChn");     // the sub-window's channel afterwards
        QTest::addColumn<int>("nExpPlayType");
        QTest::addColumn<int>("nExpChnType");
        QTest::addColumn<bool>("bBatch");         // handed on to the window as a list

        QTest::newRow("camera") << "camera" << qint64(CameraB()) << int(WALL_PLAY_LIVE) << 0 << false;
        QTest::newRow("local input") << "local input" << qint64(LocalInput()) << int(WALL_PLAY_LOCAL_INPUT)
                                     << int(CHANNEL_TYPE_LOCAL_INPUT_2) << false;
        // The pane plays none of the listed channels itself. It passes the list on through
        // batch_play, so its own record and the service's stay empty.
        QTest::newRow("checked channels") << "checked list" << qint64(0) << int(WALL_PLAY_NONE) << 0 << true;
        QTest::newRow("checked channels without idList")
            << "checked list without idList" << qint64(0) << int(WALL_PLAY_NONE) << 0 << false;
        // The refused kinds expect the untouched state of the free window: channel 0, no play, no
        // batch and, as drop() checks for each row, error code 0.
        QTest::newRow("decoder output") << "decoder output" << qint64(0) << int(WALL_PLAY_NONE) << 0 << false;
        QTest::newRow("unknown node type") << "unknown node" << qint64(0) << int(WALL_PLAY_NONE) << 0 << false;
        QTest::newRow("no type") << "no type" << qint64(0) << int(WALL_PLAY_NONE) << 0 << false;
    }

    void drop()
    {
        QFETCH(QString, strKind);
        QFETCH(qint64, lExpChn);
        QFETCH(int, nExpPlayType);
        QFETCH(int, nExpChnType);
        QFETCH(bool, bBatch);

        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // The list travels by reference: copied in the slot.
        struct BatchCall
        {
            COMMON_ID lSubWnd;
            QList<CHN_ID> lstChn;
            int nStream;
            bool bScreen;
        };
        QList<BatchCall> lstBatch;
        // The lambda runs directly inside the emit, since both objects live in the test's thread.
        // That is what makes the reference to the list valid while it is copied.
        connect(pPane.get(), &WallPane::batch_play,
                [&lstBatch](COMMON_ID lSubWnd, QList<CHN_ID>& lstChn, int nStream, bool bScreen) {
                    lstBatch << BatchCall{lSubWnd, lstChn, nStream, bScreen};
                });
        QList<qint64> lstDecoy{MakeChnId(3, 101), MakeChnId(4, 101)};
        QMimeData oMime;
        FillMime(oMime, strKind, &lstDecoy);
        Drop(*pPane, oMime);
        // Passes at once for rows that start no task; for a played channel it runs the event loop
        // until the worker's result has been taken in.
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);

        QCOMPARE(pPane->GetErrCode(), 0);
        QCOMPARE(pPane->GetSubWndInfo().lChnId, lExpChn);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, nExpPlayType);
        QCOMPARE(pPane->GetSubWndInfo().nChnType, nExpChnType);
        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd(kFreeWnd, 0);
        QCOMPARE(oSvc.lChnId, lExpChn);
        QCOMPARE(oSvc.nPlayType, nExpPlayType);

        QCOMPARE(lstBatch.size(), bBatch ? 1 : 0);
        if (bBatch) {
            QCOMPARE(lstBatch.first().lSubWnd, COMMON_ID(0));
            // The order of the list matters as well as its content, and the local input in the
            // middle must not be filtered out or moved.
            QCOMPARE(lstBatch.first().lstChn, (QList<CHN_ID>{CameraA(), LocalInput(), CameraB()}));
            // 10 is the value that streamChoice_data treats as automatic, so a dropped list leaves
            // the choice of stream open.
            QCOMPARE(lstBatch.first().nStream, 10);
            QCOMPARE(lstBatch.first().bScreen, true);
        }
    }

    // A local input and then a camera: the camera goes in the ordinary form,
    // whether it comes by a drop or from another page.
    void localInputThenCamera_data()
    {
        QTest::addColumn<bool>("bByDrop");
        QTest::newRow("camera dropped") << true;
        QTest::newRow("camera played by a page") << false;
    }

    void localInputThenCamera()
    {
        QFETCH(bool, bByDrop);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // This first play puts the record into the local-input form. The camera played next must
        // replace the play type and also set nChnType back to 0; a leftover channel type would
        // still describe the camera as a local input.
        pPane->PlayLocalInput(LocalInput());
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LOCAL_INPUT));

        if (bByDrop) {
            QMimeData oMime;
            FillMime(oMime, QStringLiteral("camera"), nullptr);
            Drop(*pPane, oMime);
        } else {
            pPane->PlayStream(CameraB(), 1, 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(pPane->GetErrCode(), 0);
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraB());
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(pPane->GetSubWndInfo().nChnType, 0);
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nPlayType, int(WALL_PLAY_LIVE));
    }

    // A local input goes in the local-input form with its signal flag and
    // interface kind.
    void localInputState_data()
    {
        QTest::addColumn<qint64>("lInput");
        QTest::addColumn<int>("nExpSignal");
        QTest::addColumn<int>("nExpInterface");
        QTest::newRow("HDMI input with a signal") << qint64(MakeChnId(101, kDecoder)) << 1 << 0;
        QTest::newRow("SDI input with a signal") << qint64(MakeChnId(202, kDecoder)) << 1 << 6;
        QTest::newRow("DVI input without a signal") << qint64(MakeChnId(201, kDecoder)) << 0 << 3;
    }

    void localInputState()
    {
        QFETCH(qint64, lInput);
        QFETCH(int, nExpSignal);
        QFETCH(int, nExpInterface);
        CChannelBean oInput;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(lInput, oInput), 0);
        // Checks the demo channel's interface kind first, so a wrong nInputState further down
        // points to the pane and not to the demo data.
        QCOMPARE(oInput.nInterfaceType, nExpInterface);

        // Scene mode 2 makes no play call, so the signal flag and interface kind compared below
        // cannot have been filled in by the service's answer to a play.
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 2);
        QVERIFY(pPane);
        pPane->PlayLocalInput(lInput);
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        const CVideoWallSceneSubWndInfo& oRec = pPane->GetSubWndInfo();
        QCOMPARE(oRec.lChnId, lInput);
        QCOMPARE(oRec.nPlayType, int(WALL_PLAY_LOCAL_INPUT));
        QCOMPARE(oRec.nChnType, int(CHANNEL_TYPE_LOCAL_INPUT_2));
        QCOMPARE(oRec.nStream, 0);
        QCOMPARE(oRec.nSignalState, nExpSignal);
        QCOMPARE(oRec.nInputState, nExpInterface);
    }

    void playResult_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::addColumn<int>("nInjected");
        QTest::addColumn<int>("nExpErr");
        QTest::addColumn<int>("nExpPlayType");
        QTest::addColumn<bool>("bServicePlays");

        QTest::newRow("success") << 1 << 0 << 0 << int(WALL_PLAY_LIVE) << true;
        QTest::newRow("decoder offline") << 1 << 2059 << 2059 << int(WALL_PLAY_NONE) << false;
        QTest::newRow("object not found") << 1 << 8 << 8 << int(WALL_PLAY_NONE) << false;
        // The injected error 2059 shows that no call is made: had the pane called the service it
        // would report 2059, but it must report 0 and show a live play that the service does not
        // have.
        QTest::newRow("scene mode 2: local record, no call") << 2 << 2059 << 0 << int(WALL_PLAY_LIVE) << false;
    }

    void playResult()
    {
        QFETCH(int, nSceneMode);
        QFETCH(int, nInjected);
        QFETCH(int, nExpErr);
        QFETCH(int, nExpPlayType);
        QFETCH(bool, bServicePlays);

        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, nSceneMode);
        QVERIFY(pPane);
        test_notices::Notices oNotices;
        // The spy has to exist before the play starts, or it would miss the signal counted below.
        QSignalSpy oSelected(pPane.get(), &WallPane::pane_selected);
        if (nInjected != 0)
            svc_test::FailOperation("VideoWallRealPlay", nInjected);
        pPane->PlayStream(CameraB(), 1, 0);
        // PlayStream returns while the task is still marked as running, in scene mode 2 too. The
        // results must therefore not be read before the wait on the next line.
        QVERIFY(pPane->IsTaskRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);

        QCOMPARE(pPane->GetErrCode(), nExpErr);
        // The pane keeps the requested channel after a failed play as well, so its label can name
        // it; the play type alone tells that nothing plays.
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraB());
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, nExpPlayType);
        QCOMPARE(oSelected.count(), 1);
        QCOMPARE(oSelected.first().at(1).toBool(), false);
        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd(kFreeWnd, 0);
        QCOMPARE(oSvc.nPlayType, bServicePlays ? int(WALL_PLAY_LIVE) : int(WALL_PLAY_NONE));
        // Compares two truth values: on success the service must hold CameraB(), otherwise it must
        // not.
        QCOMPARE(oSvc.lChnId == CameraB(), bServicePlays);

        // The result shows on the pane's label, not as a notice.
        QVERIFY(oNotices.Texts().isEmpty());
        CChannelBean oChn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(CameraB(), oChn), 0);
        QString strExp = QString::fromStdString(oChn.strName);
        QVERIFY(!strExp.isEmpty());
        // A failure is added to the channel name after a colon, giving "name:reason"; a success
        // shows the bare name.
        if (nExpErr != 0)
            strExp += QLatin1Char(':') + TxtErrCode::GetInstance()->GetErrTextInSentence(nExpErr);
        QCOMPARE(pPane->GetText(), strExp);
    }

    // The record after a play is the service's, and the sub-window keeps its
    // audio output and preset.
    void recordAgreesWithService()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 1, 1);
        QVERIFY(pPane);
        // A copy of the record is given values that the play request does not carry. After the
        // play, stream, play type and session must equal the service's, while these planted values
        // must survive the merge.
        CVideoWallSceneSubWndInfo oSub = pPane->GetSubWndInfo();
        oSub.oAudioOut.lChnId = MakeChnId(9, 101);
        oSub.oAudioOut.nVolume = 35;
        oSub.oAudioOut.nMute = 1;
        oSub.nPreset = 7;
        pPane->SetSubWndInfo(&oSub);

        pPane->PlayStream(CameraB(), 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(pPane->GetErrCode(), 0);

        const CVideoWallSceneSubWndInfo& oRec = pPane->GetSubWndInfo();
        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd(kBusyWnd, 1);
        QCOMPARE(oRec.nSubWndId, 1);
        QCOMPARE(oSvc.lChnId, CameraB());
        QCOMPARE(oRec.lChnId, oSvc.lChnId);
        QCOMPARE(oRec.nStream, oSvc.nStream);
        QCOMPARE(oRec.nPlayType, oSvc.nPlayType);
        QCOMPARE(oRec.nSessionId, oSvc.nSessionId);
        QCOMPARE(oRec.oAudioOut.lChnId, MakeChnId(9, 101));
        QCOMPARE(oRec.oAudioOut.nVolume, 35);
        QCOMPARE(oRec.oAudioOut.nMute, 1);
        QCOMPARE(oRec.nPreset, 7);
    }

    void secondPlayWhileOneRunsIsDropped()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // The gate is used again after StartTask(), which works because the task cannot end before
        // release(). After the release the test no longer touches the pointer.
        auto* pGate = new GateThread;
        pPane->StartTask(pGate);
        QVERIFY(pPane->IsTaskRunning());

        // This request must be dropped and not queued: no channel may reach the pane's record,
        // neither now nor once the gate opens.
        pPane->PlayStream(CameraB(), 1, 0);
        pGate->m_oGate.release();
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        // A queued play would start shortly after the gate task ends. The extra 50 ms give it time
        // to show before the checks.
        test_wait::StaysStill(50);
        QVERIFY(!pPane->IsTaskRunning());

        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
        QVERIFY(pPane->GetSubWndInfo().lChnId != CameraB());
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nPlayType, int(WALL_PLAY_NONE));

        // Once the slot is free the same request goes through.
        pPane->PlayStream(CameraB(), 1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).lChnId, CameraB());
    }

    // The canvas starts drawing a window while a play runs: the play's
    // result still arrives, and the pane takes drops again afterwards.
    void playEndsWhileDrawing()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        pPane->PlayStream(CameraB(), 1, 0);
        // Drawing starts after the play was asked for and before its result is waited for. The
        // flag blocks new drops and must not swallow the end of a running task, or the pane would
        // stay busy.
        pPane->SetDrawing(true);
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraB());

        pPane->SetDrawing(false);
        QMimeData oMime;
        FillMime(oMime, QStringLiteral("camera"), nullptr);
        QVERIFY(DragEnter(*pPane, oMime));
    }

    void noLivePrivilege()
    {
        // The privilege is set before the pane is made and leaves the channel with rights 2, so
        // the live bit is missing.
        QCOMPARE(svc_test::SetChannelPrivilege(CameraB(), 2), 0);
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // The capture can stop right after PlayStream because the refusal happens inside the call,
        // without a task.
        svc_test::StartLogCapture();
        pPane->PlayStream(CameraB(), 1, 0);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();

        QVERIFY(!pPane->IsTaskRunning());
        QCOMPARE(pPane->GetErrCode(), 2026);
        QCOMPARE(pPane->GetChnRights(), 2);
        // The refused channel and stream are still entered in the pane's record, so it shows what
        // was asked for, while the play type stays at none and the service is not changed.
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraB());
        QCOMPARE(pPane->GetSubWndInfo().nStream, 1);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nPlayType, int(WALL_PLAY_NONE));

        QVERIFY(wall_test::HasLine(lstLog, "wall_pane", 2, QStringLiteral("Chn [%1] no live privilege").arg(CameraB())));
    }

    void streamChoice_data()
    {
        QTest::addColumn<int>("nWnd");
        QTest::addColumn<int>("nSubWnd");
        QTest::addColumn<int>("nStream");       // asked
        QTest::addColumn<bool>("bAutoStream");  // the wall's decoders choose
        QTest::addColumn<int>("nPreferred");    // the client's video settings
        QTest::addColumn<int>("nExpStream");    // -1: by the window's layout

        QTest::newRow("given stream passes") << kFreeWnd << 0 << 1 << true << 0 << 1;
        QTest::newRow("automatic, decoders choose") << kFreeWnd << 0 << 10 << true << 0 << 10;
        QTest::newRow("automatic, settings prefer sub") << kFreeWnd << 0 << 10 << false << 1 << 1;
        QTest::newRow("automatic, settings prefer main") << kFreeWnd << 0 << 10 << false << 0 << 0;
        // Here the request and the settings are both 10, so neither settles the stream and the
        // window's layout has to. This row and the next use windows with one and four sub-windows,
        // and streamChoice() works out the expected number at run time.
        QTest::newRow("automatic everywhere, one sub-window") << kFreeWnd << 0 << 10 << false << 10 << -1;
        QTest::newRow("automatic everywhere, four sub-windows") << kBusyWnd << 2 << 10 << false << 10 << -1;
    }

    void streamChoice()
    {
        QFETCH(int, nWnd);
        QFETCH(int, nSubWnd);
        QFETCH(int, nStream);
        QFETCH(bool, bAutoStream);
        QFETCH(int, nPreferred);
        QFETCH(int, nExpStream);

        QCOMPARE(svc_test::SetWallAutoStream(bAutoStream), 0);
        CVideoParam oVideo;
        // The whole video configuration is read, one field is changed and the rest is written back
        // as it was.
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_VIDEO, oVideo), 0);
        oVideo.nStreamType = nPreferred;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_VIDEO, oVideo), 0);

        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(nWnd, nSubWnd, 1);
        QVERIFY(pPane);
        if (nExpStream < 0) {
            nExpStream = 10;
            // SwitchStreamId replaces the 10 in nExpStream through its reference argument,
            // according to the layout. The layout is read after MakePane, from the fixture's
            // screen, which is the one a pane reports as its own.
            CCommonUtil::SwitchStreamId(m_oFixture.Screen()->GetLayout(), nExpStream);
            // If the helper left 10 in place, the test would pass without proving that a stream
            // had been chosen.
            QVERIFY(nExpStream != 10);
        }
        pPane->PlayStream(CameraB(), nStream, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);
        QCOMPARE(pPane->GetErrCode(), 0);
        QCOMPARE(ServiceSubWnd(nWnd, nSubWnd).nStream, nExpStream);
        QCOMPARE(pPane->GetSubWndInfo().nStream, nExpStream);
    }

    // No stream check passes: logged, and the request goes out all the same.
    void unsupportedEncodingStillPlays()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // Makes the lookup of supported streams fail. The pane may log this, but must still send
        // the request with the stream as asked, here 1.
        svc_test::FailOperation("GetRealSupportStream", 1);
        svc_test::StartLogCapture();
        pPane->PlayStream(CameraB(), 1, 0);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        QTRY_VERIFY_WITH_TIMEOUT(!pPane->IsTaskRunning(), 10000);

        QVERIFY(wall_test::HasLine(lstLog, "wall_pane", 4, QStringLiteral("Unsupported encoding format")));
        QCOMPARE(pPane->GetErrCode(), 0);
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).lChnId, CameraB());
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nStream, 1);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    }

    // Stop ends the play and keeps the channel bound; unbind releases it. In
    // scene mode 2 neither reaches the service.
    void stopAndUnbind_data()
    {
        QTest::addColumn<int>("nSceneMode");
        QTest::newRow("wall operation") << 1;
        QTest::newRow("alarm-to-wall task editor") << 2;
    }

    void stopAndUnbind()
    {
        QFETCH(int, nSceneMode);
        const bool bLocal = nSceneMode == 2;
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, nSceneMode);
        QVERIFY(pPane);
        CVideoWallSceneSubWndInfo oSub = pPane->GetSubWndInfo();
        // A preset other than 0 is planted, so that its reset by the stop can be seen.
        oSub.nPreset = 4;
        pPane->SetSubWndInfo(&oSub);

        QCOMPARE(pPane->OnStop(), 0);
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
        QCOMPARE(pPane->GetSubWndInfo().nPreset, 0);
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraA());
        // In scene mode 2 the service must still show the live play, although the pane's own
        // record already says stopped.
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).nPlayType, bLocal ? int(WALL_PLAY_LIVE) : int(WALL_PLAY_NONE));
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).lChnId, CameraA());

        pPane->UnbindChannel();
        // Unbinding also clears the rights, as they belong to the channel and not to the
        // sub-window.
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CHN_ID(0));
        QCOMPARE(pPane->GetChnRights(), 0);
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).lChnId, bLocal ? CameraA() : CHN_ID(0));
    }

    // A stop the service refuses: notice, the sub-window keeps its state and
    // the new channel is not played.
    void stopFailureKeepsState()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        test_notices::Notices oNotices;
        svc_test::FailOperation("VideoWallStopPlay", 2059);

        // The busy sub-window must be stopped before a new channel can play. The refused stop ends
        // the request inside this call, so no task starts and CameraA() stays in both records.
        pPane->PlayStream(CameraB(), 1, 0);
        QVERIFY(!pPane->IsTaskRunning());
        // Unlike a failed play, which shows on the label, a refused stop raises exactly one notice
        // with the error text.
        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2059)});
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraA());
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).lChnId, CameraA());

        // Closing needs the same stop, and the injected failure still applies: the error code is
        // returned and the service keeps the binding.
        QCOMPARE(pPane->CloseSubWnd(), 2059);
        QCOMPARE(ServiceSubWnd(kBusyWnd, 0).lChnId, CameraA());
    }

    // The rights follow the record: an unbound sub-window has none.
    void rightsFollowRecord()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kBusyWnd, 0, 1);
        QVERIFY(pPane);
        QVERIFY(pPane->GetChnRights() & 1);
        CVideoWallSceneSubWndInfo oEmpty;
        oEmpty.nSubWndId = 0;
        // Replacing the record has to work out the rights anew. Channel 0 has none, so the rights
        // of CameraA() must not linger.
        pPane->SetSubWndInfo(&oEmpty);
        QCOMPARE(pPane->GetChnRights(), 0);
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CHN_ID(0));
    }

    void alarmLinkedLive()
    {
        std::unique_ptr<WallPane> pPane = m_oFixture.MakePane(kFreeWnd, 0, 1);
        QVERIFY(pPane);
        // The result is read straight from the return value: unlike PlayStream, this play is
        // finished when the call returns, so there is no wait for a task.
        QCOMPARE(pPane->StartLinkLive(CameraB()), 0);
        QCOMPARE(pPane->GetErrCode(), 0);
        QVERIFY(pPane->IsAlarmLive());
        const CVideoWallSceneSubWndInfo oSvc = ServiceSubWnd(kFreeWnd, 0);
        QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_ALARM_LIVE));
        QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_ALARM_LIVE));
        // The session number comes from the service and must be kept in the pane's record.
        QCOMPARE(pPane->GetSubWndInfo().nSessionId, oSvc.nSessionId);
        QCOMPARE(pPane->GetSubWndInfo().lChnId, CameraB());
        // The alarm state lives in a singleton outside the pane. Its task number must equal the
        // session number of the service, so that the record, the service and the alarm state name
        // the same play.
        CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
        QVERIFY(pIni->m_oAlarmInfo.bIsAlarming);
        QCOMPARE(pIni->m_oAlarmInfo.nTaskNo, oSvc.nSessionId);

        // The stop names the task the service gave.
        QCOMPARE(pPane->OnStop(), 0);
        QVERIFY(!pPane->IsAlarmLive());
        QCOMPARE(ServiceSubWnd(kFreeWnd, 0).nPlayType, int(WALL_PLAY_NONE));
    }
};

QTEST_MAIN(tst_WallPane)
#include "tst_wall_pane.moc"
