// The two-way audio tab and the audio page on the demo service, the tab's
// channel reads and switches replaced where the tab's own logic is the
// subject: notice to view, drops, the broadcast question, forced and
// unforced stops, refused switches; the page's tabs per right and the relay
// of each notice to both tabs.

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_playctrl.h"
#include "audio/intercom_status.h"

#include "framework/popinfo.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "video/video_play.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives the widgets with hand-made voice states and direct slot calls, then reads their labels,
// buttons and signals back. One demo service is started and logged in before the first test, and
// the widgets are built anew inside the tests. A test that changes rights, the login or the error
// popup puts it back, because the later tests share that service and process. The data functions
// fill the columns that their tests fetch by name. A list of ints is such a column, so the type is
// registered here, at global scope as Qt demands.
Q_DECLARE_METATYPE(std::list<int>)

namespace {

// The low 32 bits tie a camera's sound to its picture: kCameraAudio and kCameraVideo both end in
// 201 and differ only in the high half, 0x100001 against 1. The cast to qint64 comes before the
// shift, as shifting a plain int by 32 is undefined. kCameraAudio is thus 0x00100001000000C9.
const qint64 kCameraAudio = (qint64(0x100001) << 32) | 201;
const qint64 kCameraVideo = (qint64(1) << 32) | 201;
const qint64 kRecorderAudio = (qint64(0x100001) << 32) | 101;
// No name can be read for this channel, so the tab is expected to show the number itself.
const qint64 kUnknown = (qint64(0x100009) << 32) | 999;

// Builds the state of a running talk with both switches on. bPane marks the talk as started from a
// live pane, which decides whether an unforced stop ends it.
CVoiceStateInfo talking(qint64 lChnId, int bPane = 0, int nSpeakerVol = 128)
{
    CVoiceStateInfo s;
    s.oIntercom.lChnId = lChnId;
    s.oIntercom.bMicOn = 1;
    s.oIntercom.bSpeakerOn = 1;
    s.oIntercom.bPaneIntercom = bPane;
    s.nSpeakerVol = nSpeakerVol;
    return s;
}

// Answers the next modal box with its first (1) or second button.
class BoxAnswer : public QObject
{
public:
    // A modal box holds up the call that opened it, so the test can't click it afterwards. The
    // timer fires while the box is open and clicks from there. Create the object before the call
    // under test, or the box waits for an answer that doesn't come.
    explicit BoxAnswer(bool bYes)
    {
        m_oTimer.setInterval(10);
        connect(&m_oTimer, &QTimer::timeout, this, [this, bYes] {
            // Ticks with no dialog open, or one not yet visible, do nothing; qobject_cast passes a
            // null pointer through as null.
            auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible())
                return;
            // Count and text are taken before the click, which may close the box. The timer runs
            // on, so a further box would be answered and counted too.
            ++nShown;
            strText = pDlg->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
            pDlg->findChild<QPushButton*>(bYes ? QStringLiteral("btnOk") : QStringLiteral("btnCancel"))->click();
        });
        m_oTimer.start();
    }
    int nShown = 0;
    QString strText;

private:
    QTimer m_oTimer;
};

} // namespace

class tst_IntercomForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void noticeToView_data();
    void noticeToView();
    void volumeNoticeKeepsVideo();
    void drops_data();
    void drops();
    void broadcastQuestion_data();
    void broadcastQuestion();
    void stops_data();
    void stops();
    void refusedSwitchShowsError_data();
    void refusedSwitchShowsError();
    void pageTabs_data();
    void pageTabs();
    void pageRelaysEachNoticeOnce();
    void channelTreeReadOnce_data();
    void channelTreeReadOnce();

private:
    // Removed with the test object, after cleanupTestCase has dropped the service that was started
    // on it.
    QTemporaryDir m_oDir;
};

// Qt Test runs no test function when this one fails, so the tests can rely on a running service
// and an administrator's login.
void tst_IntercomForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_IntercomForm::cleanupTestCase()
{
    demo_service::Drop();
}

// A playing value of -1 means no video. In the camera row the talk names the audio channel
// 0x100001/201, and the pane must play video channel 1/201. The recorder row has no picture of its
// own to play and shows the device picture instead.
void tst_IntercomForm::noticeToView_data()
{
    QTest::addColumn<CVoiceStateInfo>("info");
    QTest::addColumn<bool>("showDevice");
    QTest::addColumn<qint64>("playing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::newRow("none") << CVoiceStateInfo() << false << qint64(-1) << "" << "";
    QTest::newRow("camera") << talking(kCameraAudio) << false << kCameraVideo << "Channel: Lobby PTZ"
                            << "Two-way audio in use";
    QTest::newRow("recorder") << talking(kRecorderAudio) << true << qint64(-1) << "Channel: A Entrance"
                              << "Two-way audio in use";
    QTest::newRow("unreadable") << talking(kUnknown) << false << qint64(-1)
                                << QStringLiteral("Channel: %1").arg(kUnknown) << "Two-way audio in use";
}

void tst_IntercomForm::noticeToView()
{
    QFETCH(CVoiceStateInfo, info);
    QFETCH(bool, showDevice);
    QFETCH(qint64, playing);
    QFETCH(QString, name);
    QFETCH(QString, status);
    IntercomForm oTab;
    // isVisible is false for the children of a window that isn't shown, so the two visibility
    // checks below need this.
    oTab.show();
    // The spy has to exist before the notice, as it records only what is emitted after its
    // construction.
    QSignalSpy plays(oTab.Pane(), &VideoPlay::play_live);
    oTab.SetVoiceStatus(&info);
    QCOMPARE(oTab.IsShowDevice(), showDevice);
    QCOMPARE(oTab.DropPicture()->isVisible(), showDevice);
    QCOMPARE(oTab.Pane()->isVisible(), !showDevice);
    QCOMPARE(oTab.PlayingVideoChnId(), playing);
    QCOMPARE(plays.count(), playing > 0 ? 1 : 0);
    if (playing > 0)
        QCOMPARE(plays.at(0).at(1).value<CHN_ID>(), CHN_ID(playing));
    QCOMPARE(oTab.StatusLine()->lblName->text(), name);
    QCOMPARE(oTab.StatusLine()->lblStatus->text(), status);
    auto* pStop = oTab.PlayCtrl()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    // The button follows the talk alone: disabled in the first row, enabled in the others, even
    // for the unreadable channel.
    QCOMPARE(pStop->isEnabled(), info.oIntercom.IsIntercom());
}

// Volume changes arrive as full notices too. The tab has to compare the channel with the one it
// shows, or each move of a slider would restart the video.
void tst_IntercomForm::volumeNoticeKeepsVideo()
{
    IntercomForm oTab;
    oTab.show();
    QSignalSpy plays(oTab.Pane(), &VideoPlay::play_live);
    const CVoiceStateInfo first = talking(kCameraAudio, 0, 100);
    const CVoiceStateInfo louder = talking(kCameraAudio, 0, 180);
    oTab.SetVoiceStatus(&first);
    // Same channel, volume 180 instead of 100: the play count must stay at 1.
    oTab.SetVoiceStatus(&louder);
    QCOMPARE(plays.count(), 1);
    // Another channel, then the end: the pane closes and plays again only for a new channel.
    const CVoiceStateInfo recorder = talking(kRecorderAudio);
    oTab.SetVoiceStatus(&recorder);
    QCOMPARE(oTab.PlayingVideoChnId(), qint64(-1));
    // The recorder's notice closed the pane, so the camera counts as new and the play count goes
    // to 2.
    oTab.SetVoiceStatus(&first);
    QCOMPARE(plays.count(), 2);
}

// Two conditions must hold together for a drop to count: type 1002 and an audio node. Each refused
// row breaks just one of them.
void tst_IntercomForm::drops_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("audio node") << 1002 << int(TREE_NODE_AUDIO) << true;
    QTest::newRow("camera node") << 1002 << int(TREE_NODE_CAMERA) << false;
    QTest::newRow("pane drag") << 1001 << int(TREE_NODE_AUDIO) << false;
    QTest::newRow("no type") << 0 << int(TREE_NODE_AUDIO) << false;
}

// Sends the two events by hand, without a real drag. The widget reads the payload from properties
// of the mime object, not from its formats.
void tst_IntercomForm::drops()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    IntercomDevice oDrop;
    QSignalSpy audio(&oDrop, &IntercomDevice::play_audio);
    // The events keep only a pointer to this object, so it has to outlive both.
    QMimeData oMime;
    oMime.setProperty("type", type);
    oMime.setProperty("lNodeType", nodeType);
    oMime.setProperty("id", QVariant(kRecorderAudio));
    QDragEnterEvent oEnter(QPoint(5, 5), Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oDrop, &oEnter);
    QCOMPARE(oEnter.isAccepted(), accepted);
    // Sent even when the enter event was refused, which Qt wouldn't do in a real drag. The drop
    // handler must therefore check the payload by itself.
    QDropEvent oEvent(QPoint(5, 5), Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oDrop, &oEvent);
    QCOMPARE(audio.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(audio.at(0).at(0).value<CHN_ID>(), CHN_ID(kRecorderAudio));
}

// The answer matters only while a broadcast runs; the first row expects no question and a start at
// once.
void tst_IntercomForm::broadcastQuestion_data()
{
    QTest::addColumn<bool>("broadcasting");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("starts");
    QTest::newRow("no broadcast") << false << true << 0 << 1;
    QTest::newRow("broadcast, yes") << true << true << 1 << 1;
    QTest::newRow("broadcast, no") << true << false << 1 << 0;
}

void tst_IntercomForm::broadcastQuestion()
{
    QFETCH(bool, broadcasting);
    QFETCH(bool, yes);
    QFETCH(int, questions);
    QFETCH(int, starts);
    IntercomForm oTab;
    CVoiceStateInfo s;
    s.oBroadcast.bBroadcast = broadcasting ? 1 : 0;
    // The tab learns of the broadcast from this notice, so it has to come before OnPlayAudio.
    oTab.SetVoiceStatus(&s);
    QSignalSpy requested(&oTab, &IntercomForm::intercom_requested);
    // start_intercom is overloaded, so the one taking a channel id must be picked by type.
    QSignalSpy paneStarts(oTab.Pane(), QOverload<CHN_ID>::of(&VideoPlay::start_intercom));
    BoxAnswer oAnswer(yes);
    oTab.OnPlayAudio(kCameraAudio);
    QCOMPARE(oAnswer.nShown, questions);
    if (questions)
        QCOMPARE(oAnswer.strText, QStringLiteral("Broadcast is in use. Stop now?"));
    QCOMPARE(paneStarts.count(), starts);
    if (starts)
        QCOMPARE(paneStarts.at(0).at(0).value<CHN_ID>(), CHN_ID(kCameraAudio));
    // The request signal and the pane's start go together: both once, or neither after a "no".
    QCOMPARE(requested.count(), starts);
}

// An unforced stop ends only a talk that wasn't started by a live pane. A forced one ends either
// kind, and without a talk neither sends a stop.
void tst_IntercomForm::stops_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("paneStarted");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("stops");
    QTest::newRow("page closes, started here") << true << 0 << false << 1;
    QTest::newRow("page closes, a live pane's") << true << 1 << false << 0;
    QTest::newRow("login, a live pane's") << true << 1 << true << 1;
    QTest::newRow("nothing runs") << false << 0 << true << 0;
}

void tst_IntercomForm::stops()
{
    QFETCH(bool, running);
    QFETCH(int, paneStarted);
    QFETCH(bool, force);
    QFETCH(int, stops);
    IntercomForm oTab;
    oTab.show();
    const CVoiceStateInfo s = running ? talking(kCameraAudio, paneStarted) : CVoiceStateInfo();
    oTab.SetVoiceStatus(&s);
    // Created after the notice, so that it counts only what the page call below causes.
    QSignalSpy stopped(oTab.Pane(), &VideoPlay::stop_intercom);
    // InitPage is the forced way, OnPageClose the unforced one.
    if (force)
        oTab.InitPage();
    else
        oTab.OnPageClose();
    QCOMPARE(stopped.count(), stops);
    if (stops) {
        // The pane closes at once; the status line waits for the notice.
        QCOMPARE(oTab.PlayingVideoChnId(), qint64(-1));
        QCOMPARE(oTab.StatusLine()->lblStatus->text(), QStringLiteral("Two-way audio in use"));
    }
}

void tst_IntercomForm::refusedSwitchShowsError_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("microphone") << "Mic1";
    QTest::newRow("speaker") << "Speaker1";
}

// Has the service refuse a switch and expects one error message and a button back in its old
// place.
void tst_IntercomForm::refusedSwitchShowsError()
{
    QFETCH(QString, button);
    IntercomForm oTab;
    // Starts from the real calls and replaces only the four switches, so the rest of the table
    // still reaches the service.
    VoiceCalls calls = VoiceCalls::Service();
    calls.micOpen = calls.micClose = calls.speakerOpen = calls.speakerClose = [] { return 5070; };
    oTab.SetVoiceCalls(calls);
    const CVoiceStateInfo s = talking(kCameraAudio);
    oTab.SetVoiceStatus(&s);
    QStringList lstShown;
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&lstShown](PopMsg& msg) { lstShown.append(msg.strMsg); });
    auto* pBtn = oTab.PlayCtrl()->findChild<QPushButton*>(button);
    // talking() has both switches on, which the mute buttons show as unchecked.
    QVERIFY(pBtn->isEnabled() && !pBtn->isChecked());
    pBtn->click();
    QCOMPARE(lstShown, QStringList{QStringLiteral("You do not have permission.")});
    // The bar shows the stored state again.
    QVERIFY(!pBtn->isChecked());
    // The lambda holds a reference to the local list, so the connection must end before the
    // function does.
    disconnect(PopInfo::GetInstance(), nullptr, this, nullptr);
    PopInfo::ReleaseInstance();
}

// Right 5 brings the two-way tab and right 6 the broadcast tab; 0 alone brings neither.
void tst_IntercomForm::pageTabs_data()
{
    QTest::addColumn<std::list<int>>("rights");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("none") << std::list<int>{0} << QStringList();
    QTest::newRow("two-way audio") << std::list<int>{0, 5} << QStringList{"Two-way Audio"};
    QTest::newRow("broadcast") << std::list<int>{0, 6} << QStringList{"Broadcast"};
    QTest::newRow("both") << std::list<int>{0, 5, 6} << QStringList{"Two-way Audio", "Broadcast"};
}

void tst_IntercomForm::pageTabs()
{
    QFETCH(std::list<int>, rights);
    QFETCH(QStringList, tabs);
    std::list<int> lstOld;
    QCOMPARE(svc_test::RolePermissions(2, lstOld), 0);
    QCOMPARE(svc_test::SetRolePermissions(2, rights), 0);
    // The new login comes after the change of rights, so that the session is opened with them.
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    {
        // The inner block destroys the page before the rights and the login are put back.
        AudioForm oPage;
        oPage.InitPage();
        oPage.InitPage();   // again: no tab twice
        QStringList lstTabs;
        for (int i = 0; i < oPage.Tabs()->count(); ++i)
            lstTabs << oPage.Tabs()->tabText(i);
        QCOMPARE(lstTabs, tabs);
        // A QTabWidget without tabs has the current index -1.
        QCOMPARE(oPage.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        // Both tabs live on, shown or not.
        QVERIFY(oPage.Intercom() && oPage.Broadcast());
    }
    // The old rights and the administrator's login return here, as the later tests count on both.
    QCOMPARE(svc_test::SetRolePermissions(2, lstOld), 0);
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
}

void tst_IntercomForm::pageRelaysEachNoticeOnce()
{
    AudioForm oPage;
    oPage.InitPage();
    QSignalSpy relayed(&oPage, &AudioForm::voice_status);
    // The first notice sets a channel and the second has none, so a lost or swapped second notice
    // leaves the recorder's channel in the tab.
    CVoiceStateInfo first = talking(kRecorderAudio);
    CVoiceStateInfo second;
    second.oBroadcast.bBroadcast = 1;
    second.nMicVol = 9;
    // From another thread, as the service delivers.
    std::unique_ptr<QThread> pThread(QThread::create([&] {
        oPage.Update(&first);
        oPage.Update(&second);
    }));
    pThread->start();
    // This blocks the GUI thread, so Update may not wait for that thread. The notices live on this
    // stack and must stay until the thread is done.
    QVERIFY(pThread->wait(5000));
    // No event has been processed since the thread ran, so Update must emit the signal within the
    // call.
    QCOMPARE(relayed.count(), 2);
    // Trying again runs the event loop, which lets work queued for the GUI thread reach the tabs.
    QTRY_COMPARE(oPage.Intercom()->StatusLine()->lblName->text(), QString());
    // The last notice reached both tabs: the two-way tab forgot the
    // recorder's channel, the broadcast tab's bar shows the broadcast.
    QVERIFY(!oPage.Intercom()->IsShowDevice());
    auto* pStart = oPage.Broadcast()->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    QTRY_VERIFY(pStart->isChecked());
}

void tst_IntercomForm::channelTreeReadOnce_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::newRow("two-way audio") << false;
    QTest::newRow("broadcast") << true;
}

void tst_IntercomForm::channelTreeReadOnce()
{
    // Each tab's tree is built once: a failing first read of the
    // organisations leaves it empty, no second read fills it.
    QFETCH(bool, broadcast);
    // The return type is written out because the two branches yield different pointer types. Each
    // call builds a new panel, which dies at the end of the statement that uses it.
    const auto make = [broadcast]() -> std::unique_ptr<DevicePanel> {
        if (broadcast)
            return std::make_unique<BroadcastPanel>();
        return std::make_unique<IntercomPanel>();
    };
    // Shows that the tree has rows when the read succeeds, so the 0 below can come only from the
    // failure.
    QVERIFY(make()->GetModel()->rowCount() > 0);
    // Only one call is made to fail. A second read would succeed and give rows.
    svc_test::FailOperation("OrgGetRootOrgList", SVC_ERR_TIMEOUT, 1);
    QCOMPARE(make()->GetModel()->rowCount(), 0);
}

QTEST_MAIN(tst_IntercomForm)
#include "tst_intercom_form.moc"
