// The audio page reached from the home page after a real login to the demo
// installation, in a real X server: two-way audio with a camera's audio
// channel (its video plays) and with a recorder's (the drop picture), a
// broadcast to listed channels that ends the two-way audio, one channel's
// audio, changes of the list while it runs; then the operator, who holds the
// two-way audio right only. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/audio xvfb-run -a tst_audio_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_playctrl.h"
#include "audio/intercom_status.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/video_play.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Audio channels: number of the video channel + 0x100000.
CHN_ID audioOf(qint64 no, DEV_ID dev)
{
    // audioOf(2, 101) asks for number 0x100002 on device 101, so the constants below can be
    // written with the number of the video channel they belong to.
    return MakeChnId(no + 0x100000, dev);
}

// The audio id pairs with the video id of the same number and device: twoWayAudioWithCamera talks
// to kLobby and expects MakeChnId(1, 201) to play.
const CHN_ID kLobby = audioOf(1, 201);      // IPC Lobby PTZ
const CHN_ID kRoof = audioOf(1, 204);       // IPC Roof
const CHN_ID kEntrance = audioOf(1, 101);   // NVR Building A channel 1
const CHN_ID kALobby = audioOf(2, 101);     // NVR Building A channel 2
const CHN_ID kParking = audioOf(1, 103);    // offline NVR Parking
const CHN_ID kReception = audioOf(2, 102);  // plays no audio back
const CHN_ID kShanghai = audioOf(2, 105);

// The row of a channel in the broadcast list, -1 when it is not listed.
int rowOf(QTableWidget* pTable, qint64 lId)
{
    // Rows move when one is deleted, so callers look the row up again by its id instead of keeping
    // an index. The id is stored as user data of the number cell and compared as 64 bits; a row
    // without that cell is passed over.
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        QTableWidgetItem* pItem = pTable->item(nRow, BroadcastForm::ColNo);
        if (pItem && pItem->data(Qt::UserRole).toLongLong() == lId)
            return nRow;
    }
    // The removal check compares with this value directly. Callers that go on to item() or
    // cellWidget() need a listed channel, because both return null for row -1.
    return -1;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and here each builds on the one before:
// the first logs in and opens the page, the second leaves two-way audio running for the third to
// switch and stop, the fourth needs the service idle at its start, and the last logs out and comes
// back as the operator. A slot run by itself finds no open page, except the first.
class tst_AudioE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensAudioFromHome();
    void twoWayAudioWithCamera();
    void recorderChannelShowsDropPicture();
    void broadcastEndsTwoWayAudio();
    void operatorSeesTwoWayAudioOnly();

private:
    AudioForm* Page() const;
    CVoiceStateInfo Voice() const;

    QSlider* Slider(IntercomPlayCtrl* pBar, int nIndex) const;
};

void tst_AudioE2e::initTestCase()
{
    // A skip inside initTestCase() makes Qt Test pass over all the test functions, so none of them
    // has to ask for the platform again.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Checked ahead of the start, so that a temporary folder that could not be made shows as its
    // own failure and not as a program that will not start.
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

// Qt Test calls this after a skipped or failed initTestCase() too, so EndProgram() is also reached
// when StartProgram() never ran.
void tst_AudioE2e::cleanupTestCase()
{
    EndProgram();
}

// Null while there is no frame, and also when the page under TAB_PAGE_AUDIO is not an AudioForm.
// It is looked up at each call, so no test relies on a pointer kept from an earlier one.
AudioForm* tst_AudioE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<AudioForm*>(pFrame->GetPage(TAB_PAGE_AUDIO)) : nullptr;
}

// Asks the service itself and not the page, so a check can tell what really runs from what is
// displayed. The result is a snapshot; waits must call Voice() inside the QTRY_ macro, which
// evaluates it again on each round.
CVoiceStateInfo tst_AudioE2e::Voice() const
{
    CVoiceStateInfo state;
    CServiceManager::GetInstance()->AvGetVoiceStatus(state);
    return state;
}

// The bar's sliders share one object name, so their order among the children tells them apart:
// index 0 follows the speaker volume, index 1 is the one that muting the microphone disables. An
// index past the end gives null.
QSlider* tst_AudioE2e::Slider(IntercomPlayCtrl* pBar, int nIndex) const
{
    const QList<QSlider*> lst = pBar->findChildren<QSlider*>(QStringLiteral("hsliderPublic"));
    return nIndex < lst.size() ? lst.at(nIndex) : nullptr;
}

void tst_AudioE2e::opensAudioFromHome()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_AUDIO), 1);
    AudioForm* pPage = app_test::OpenFromHome<AudioForm>(pFrame, PAGE_BTN_AUDIO, TAB_PAGE_AUDIO);
    QVERIFY(pPage);
    QCOMPARE(pPage->Tabs()->count(), 2);
    QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Two-way Audio"));
    QCOMPARE(pPage->Tabs()->tabText(1), QStringLiteral("Broadcast"));
    QCOMPARE(pPage->Tabs()->currentIndex(), 0);
    IntercomPanel* pTree = pPage->Intercom()->Tree();
    // The tree is filled some time after the page opens, so the channel is waited for before the
    // tree is expanded.
    QTRY_VERIFY(pTree->GetModel()->FindItem(QVariant(kLobby), TREE_NODE_AUDIO));
    pTree->findChild<TreeViewEx*>()->expandAll();
    // Idle: the bar's stop button is off and disabled, the status line empty.
    auto* pMic = pPage->Intercom()->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(pMic && !pMic->isEnabled() && !pMic->isChecked());
    QVERIFY(pPage->Intercom()->StatusLine()->lblName->text().isEmpty());
    Shot(QStringLiteral("audio_intercom_idle.png"));
    // The tree follows the device notices: a camera going offline and back.
    auto state = [pTree] {
        // The node is searched for at each call, because a notice may replace it. A missing node
        // gives -1, which cannot be taken for offline (0) or online (1).
        TreeItem* pNode = pTree->GetModel()->FindItem(QVariant(kRoof), TREE_NODE_AUDIO);
        return pNode ? pNode->Record().nState : -1;
    };
    // Online has to hold first, or the wait for 0 below would prove no change.
    QCOMPARE(state(), 1);
    QCOMPARE(svc_test::SetDeviceStatus(204, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), 0, 5000);
    // Device 204 must be back online for later tests too: broadcastEndsTwoWayAudio starts two-way
    // audio with its channel kRoof.
    QCOMPARE(svc_test::SetDeviceStatus(204, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(state(), 1, 5000);
    // The next test double-clicks a node, so the tree is left expanded whatever the two status
    // changes did to it.
    pTree->findChild<TreeViewEx*>()->expandAll();
}

void tst_AudioE2e::twoWayAudioWithCamera()
{
    AudioForm* pPage = Page();
    QVERIFY(pPage);
    IntercomForm* pTab = pPage->Intercom();
    IntercomPanel* pTree = pTab->Tree();
    auto* pView = pTree->findChild<TreeViewEx*>();
    TreeItem* pNode = pTree->GetModel()->FindItem(QVariant(kLobby), TREE_NODE_AUDIO);
    QVERIFY(pNode);
    // A node outside the viewport is neither painted nor reachable by a click.
    pView->scrollTo(pTree->GetModel()->IndexOf(pNode));
    // update() only queues a repaint, which happens once the wait below lets the event loop run;
    // until then there may be no text rectangle to aim at.
    pView->viewport()->update();
    // On the node's text, as painted.
    QTRY_VERIFY(!pNode->GetTextRect().isEmpty());
    // An item view receives its mouse events on the viewport, so the click is sent there and not
    // to the view.
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pNode->GetTextRect().center());
    QTRY_COMPARE(Voice().oIntercom.lChnId, kLobby);
    // This is the last wait for the page: video, pane and drop picture are then checked at once,
    // so they have to be in place by the time this text shows.
    QTRY_COMPARE(pTab->StatusLine()->lblStatus->text(), QStringLiteral("Two-way audio in use"));
    QVERIFY(pTab->StatusLine()->lblName->text().startsWith(QStringLiteral("Channel: ")));
    // The audio channel has number 0x100001 on device 201; the video that plays is number 1 on the
    // same device.
    QCOMPARE(pTab->PlayingVideoChnId(), MakeChnId(1, 201));
    QVERIFY(pTab->Pane()->isVisible());
    QVERIFY(!pTab->DropPicture()->isVisible());
    // The tree marks the channel.
    QTRY_VERIFY(pTree->GetModel()->FindItem(QVariant(kLobby), TREE_NODE_AUDIO)
                && pTree->GetModel()->FindItem(QVariant(kLobby), TREE_NODE_AUDIO)->GetOverlayIcons().contains(
                    QStringLiteral(":/pic/status/intercom_sign.png")));
    IntercomPlayCtrl* pBar = pTab->PlayCtrl();
    auto* pMic = pBar->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(pMic->isEnabled() && pMic->isChecked());
    // Mute follows the service's notice; a volume set elsewhere moves the
    // slider and nothing is sent back.
    auto* pMute = pBar->findChild<QPushButton*>(QStringLiteral("Mic1"));
    QVERIFY(pMute->isEnabled() && !pMute->isChecked());
    pMute->click();
    QTRY_COMPARE(Voice().oIntercom.bMicOn, 0);
    QTRY_VERIFY(!Slider(pBar, 1)->isEnabled());
    // Set through the service and not with the slider, so the bar can learn of it only from the
    // notice.
    QCOMPARE(CServiceManager::GetInstance()->AvSetSpeakerVolume(77), 0);
    QTRY_COMPARE(Slider(pBar, 0)->value(), 77);
    // Gives a request sent back by the moved slider time to reach the service before the volume is
    // read again.
    test_wait::StaysStill(300);
    QCOMPARE(Voice().nSpeakerVol, 77);
    // The microphone is switched on again, and two-way audio with kLobby stays on: the next test
    // checks that the mark leaves that channel.
    pMute->click();
    QTRY_COMPARE(Voice().oIntercom.bMicOn, 1);
    Shot(QStringLiteral("audio_intercom_camera.png"));
}

void tst_AudioE2e::recorderChannelShowsDropPicture()
{
    IntercomForm* pTab = Page()->Intercom();
    // A recorder's audio channel dragged from a tree onto the pane.
    QMimeData oMime;
    // The drag is described by dynamic properties of the mime object, not by mime formats. The id
    // goes in as qint64, since channel ids do not fit into 32 bits.
    oMime.setProperty("type", 1002);
    oMime.setProperty("lNodeType", int(TREE_NODE_AUDIO));
    oMime.setProperty("id", QVariant(qint64(kEntrance)));
    VideoPlay* pPane = pTab->Pane();
    const QPoint pt = pPane->rect().center();
    // The events are built by hand and sent directly, which needs no real drag with its own event
    // loop. The enter event must come first: Qt passes a drop on to the widget that accepted the
    // enter.
    QDragEnterEvent oEnter(pt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pPane, &oEnter);
    // A drag event starts out ignored, so it is accepted here only if a handler said so.
    QVERIFY(oEnter.isAccepted());
    QDropEvent oDrop(pt, Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pPane, &oDrop);
    QTRY_COMPARE(Voice().oIntercom.lChnId, kEntrance);
    QTRY_VERIFY(pTab->IsShowDevice());
    QTRY_VERIFY(pTab->DropPicture()->isVisible());
    QVERIFY(!pPane->isVisible());
    // No video belongs to this channel, and -1 shows that the camera's video from the test before
    // has stopped.
    QCOMPARE(pTab->PlayingVideoChnId(), qint64(-1));
    // A camera channel is refused by the drop picture.
    QMimeData oCamera;
    oCamera.setProperty("type", 1002);
    oCamera.setProperty("lNodeType", int(TREE_NODE_CAMERA));
    // This is the video channel of kLobby, so the refusal rests on the node type and not on an
    // unknown device.
    oCamera.setProperty("id", QVariant(qint64(MakeChnId(1, 201))));
    QDragEnterEvent oRefused(QPoint(5, 5), Qt::MoveAction, &oCamera, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTab->DropPicture(), &oRefused);
    QVERIFY(!oRefused.isAccepted());
    // The mark moves to the recorder's channel.
    IntercomPanel* pTree = pTab->Tree();
    auto marked = [pTree](CHN_ID lId) {
        TreeItem* pNode = pTree->GetModel()->FindItem(QVariant(lId), TREE_NODE_AUDIO);
        return pNode && pNode->GetOverlayIcons().contains(QStringLiteral(":/pic/status/intercom_sign.png"));
    };
    QTRY_VERIFY(marked(kEntrance));
    // Not waited for: once the new mark shows, the old one must already be gone.
    QVERIFY(!marked(kLobby));
    Shot(QStringLiteral("audio_intercom_recorder.png"));
    // The bar stops it.
    pTab->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("MicOn"))->click();
    // Nothing may be left running here, because the broadcast test starts two-way audio of its
    // own.
    QTRY_VERIFY(!Voice().oIntercom.IsIntercom());
    QTRY_VERIFY(pTab->StatusLine()->lblName->text().isEmpty());
    QVERIFY(pTab->Pane()->isVisible());
}

void tst_AudioE2e::broadcastEndsTwoWayAudio()
{
    AudioForm* pPage = Page();
    pPage->Tabs()->setCurrentIndex(1);
    BroadcastForm* pTab = pPage->Broadcast();
    QTRY_VERIFY(pTab->isVisible());
    Shot(QStringLiteral("audio_broadcast_idle.png"));
    BroadcastPanel* pTree = pTab->Tree();
    QTRY_VERIFY(pTree->GetModel()->FindItem(QVariant(kLobby), TREE_NODE_AUDIO));
    pTree->findChild<TreeViewEx*>()->expandAll();
    // This only ticks the channels; the button below moves them into the list. The choice mixes
    // channels that take part, an offline one and one without playback, so that a single start
    // shows the different rows.
    pTree->SetCheckedIds({kLobby, kRoof, kEntrance, kALobby, kParking, kReception}, TREE_NODE_AUDIO);
    pTab->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QTableWidget* pTable = pTab->Table();
    // Compared without a wait: while no broadcast runs, the list changes within the click.
    QCOMPARE(pTable->rowCount(), 6);
    QCOMPARE(pTab->ChannelList().size(), 6);

    // Two-way audio runs: the start asks first, then ends it.
    QCOMPARE(CServiceManager::GetInstance()->AvStartIntercom(qint64(kRoof)), 0);
    QTRY_VERIFY(Voice().oIntercom.IsIntercom());
    QTRY_VERIFY(pTab->VoiceState().oIntercom.IsIntercom());   // the page has taken in the notice
    QString strAsked;
    // Set up before the click, because the question is modal and has to be answered while click()
    // is still running. strAsked is declared first, so it outlives the handler that writes to it.
    ModalAnswer oYes("MyMessagBox", [&strAsked](QDialog* pDlg) {
        strAsked = pDlg->findChild<QLabel*>(QStringLiteral("Poplabel"))->text();
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    auto* pStart = pTab->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    QVERIFY(pStart->isEnabled());
    pStart->click();
    QTRY_COMPARE(oYes.Shown(), 1);
    QVERIFY2(strAsked.startsWith(QStringLiteral("Two-way audio is in use with channel ")), qPrintable(strAsked));
    QTRY_VERIFY(Voice().oBroadcast.IsBroadcast());
    // Read at once: by the time the broadcast counts as running, two-way audio has to be over.
    QVERIFY(!Voice().oIntercom.IsIntercom());
    QTRY_VERIFY(pStart->isChecked());
    QTRY_COMPARE(pTable->item(rowOf(pTable, kLobby), BroadcastForm::ColStatus)->text(),
                 QStringLiteral("Broadcast in use"));
    // The offline channel shows its error in sentence form; the one that
    // plays nothing back has a disabled Audio choice.
    QCOMPARE(pTable->item(rowOf(pTable, kParking), BroadcastForm::ColStatus)->text(),
             TxtErrCode::GetInstance()->GetErrTextInSentence(2020));
    // The choice is fetched again for each check, since a notice may rebuild the rows and replace
    // their widgets.
    auto combo = [pTable](qint64 lId) {
        return qobject_cast<QComboBox*>(pTable->cellWidget(rowOf(pTable, lId), BroadcastForm::ColAudio));
    };
    QVERIFY(!combo(kParking)->isEnabled());
    QVERIFY(!combo(kReception)->isEnabled());
    QCOMPARE(pTable->item(rowOf(pTable, kReception), BroadcastForm::ColStatus)->text(),
             QStringLiteral("Broadcast in use"));
    QVERIFY(combo(kLobby)->isEnabled());

    // One channel's audio on.
    QComboBox* pAudio = combo(kLobby);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    pAudio->setCurrentIndex(pAudio->findData(1));
    emit pAudio->activated(pAudio->currentIndex());
    QTRY_COMPARE(Voice().oBroadcast.nVoiceChnId, qint64(kLobby));
    QTRY_COMPARE(combo(kLobby)->currentData().toInt(), 1);
    QTRY_VERIFY(pTab->PlayCtrl()->findChild<QPushButton*>(QStringLiteral("Speaker1"))->isEnabled());

    // Added while it runs: through the service; a removal at once.
    pTree->SetCheckedIds({kShanghai}, TREE_NODE_AUDIO);
    pTab->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    // Six channels plus the new one make seven: an addition keeps those already taking part. The
    // row is waited for as well, because it appears with the service's notice.
    QTRY_COMPARE(int(Voice().oBroadcast.lstChn.size()), 7);
    QTRY_VERIFY(rowOf(pTable, kShanghai) >= 0);
    QWidget* pDelCell = pTable->cellWidget(rowOf(pTable, kRoof), BroadcastForm::ColDelete);
    pDelCell->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del"))->click();
    // The row goes within the click, while the service's own list drops from 7 to 6 a little
    // later.
    QCOMPARE(rowOf(pTable, kRoof), -1);
    QTRY_COMPARE(int(Voice().oBroadcast.lstChn.size()), 6);
    Shot(QStringLiteral("audio_broadcast_running.png"));

    pStart->click();
    QTRY_VERIFY(!Voice().oBroadcast.IsBroadcast());
    QTRY_VERIFY(!pStart->isChecked());
    // The end of the broadcast clears the status texts but keeps the rows: 6 + 1 added - 1 removed
    // = 6.
    QTRY_VERIFY(pTable->item(rowOf(pTable, kLobby), BroadcastForm::ColStatus)->text().isEmpty());
    QCOMPARE(pTable->rowCount(), 6);
}

void tst_AudioE2e::operatorSeesTwoWayAudioOnly()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_AUDIO), 1);
    AudioForm* pPage = app_test::OpenFromHome<AudioForm>(pFrame, PAGE_BTN_AUDIO, TAB_PAGE_AUDIO);
    QVERIFY(pPage);
    QCOMPARE(pPage->Tabs()->count(), 1);
    QCOMPARE(pPage->Tabs()->tabText(0), QStringLiteral("Two-way Audio"));
    // The form still exists without its tab, so Broadcast() may be called for the operator too.
    QVERIFY(!pPage->Broadcast()->isVisible());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The calls go straight to the service, which shows that the right is enforced there and not
    // just by leaving out the tab.
    QCOMPARE(pSvc->AvStartBroadcast({kLobby}), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(pSvc->AvModifyBroadcast({kLobby}), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(pSvc->AvCtrlBroadcastVoice(kLobby, 1), int(SVC_ERR_NO_PERMISSION));
    QVERIFY(!Voice().oBroadcast.IsBroadcast());
    // Two-way audio is the operator's.
    QCOMPARE(pSvc->AvStartIntercom(qint64(kLobby)), 0);
    QTRY_COMPARE(pPage->Intercom()->StatusLine()->lblStatus->text(), QStringLiteral("Two-way audio in use"));
    Shot(QStringLiteral("audio_operator.png"));
    QCOMPARE(pSvc->AvStopIntercom(), 0);
}

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(tst_AudioE2e)
#include "tst_audio_e2e_xvfb.moc"
