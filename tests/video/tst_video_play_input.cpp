// The video pane's input: drag enter and drop of tree nodes, panes and
// files, the right button, moves over the message label, hover showing the
// control bar, and the right-click menu with entries that lead nowhere left
// out.

#include "video/action_manager.h"
#include "tests/notices_capture.h"
#include "tests/popup_picker.h"
#include "video/pane_dialogs.h"
#include "video/video_label.h"
#include "video/grid_panels.h"
#include "video/video_play.h"
#include "video/video_playctrl.h"
#include "video/video_playstatusbean.h"

#include "framework/popinfo.h"

#include "video_svc_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace video_test;

namespace {

// Writes separators as "-", so a test can compare a whole menu at once and also look for a
// separator that is leading, trailing or doubled.
QStringList MenuTexts(const QMenu& oMenu)
{
    QStringList lstTexts;
    const QList<QAction*> lstActions = oMenu.actions();
    for (const QAction* pAction : lstActions)
        lstTexts << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return lstTexts;
}

using test_notices::Notices;

} // namespace

// The tests share one service but create their own panes as locals, so a pane's signals and state
// end with its test.
class tst_VideoPlayInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void drop_data();
    void drop();
    void rightPressSelectsOnly();
    void moveOverLabel();
    void hoverShowsBar();
    void idleMenuOnlyReachableEntries();
    void playingMenuHidesMissingDialogs_data();
    void playingMenuHidesMissingDialogs();
    void rightClickShowsMenu();
    void entryClosingThePane();

private:
    // A live pane of screen 0 playing the demo channel, shown.
    bool PlayLive(VideoPlay& oPane);

    SvcFixture m_oSvc;
};

void tst_VideoPlayInput::initTestCase()
{
    // Done once, before the first pane, spy or service call of this program.
    RegisterVideoMetaTypes();
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlayInput::cleanupTestCase()
{
    m_oSvc.Stop();
}

// The dialog hooks are static and outlive a test. One of them holds a reference to a local
// variable of playingMenuHidesMissingDialogs, and a hook left in place would also make the
// "dialogs missing" case untrue, so they are dropped after every test and row.
void tst_VideoPlayInput::cleanup()
{
    PaneDialogs::Reset();
}

// Starts stream 0 and waits up to 10 s for the live state. It returns the result instead of
// checking it, since QVERIFY leaves with a plain return and does not fit a function returning
// bool. Callers wrap it in QVERIFY.
bool tst_VideoPlayInput::PlayLive(VideoPlay& oPane)
{
    oPane.resize(400, 300);
    oPane.show();
    oPane.PlayLive(DemoChannel(), 0);
    return QTest::qWaitFor([&] { return oPane.GetStatusBean()->GetPlayType() == PLAYTYPE_LIVE; }, 10000);
}

// A row describes a drag by the properties set on its mime object, by a file, or by neither. The
// signal column names the one signal expected, "notice" for a notice without a signal, or nothing
// at all. What args holds depends on that signal.
void tst_VideoPlayInput::drop_data()
{
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("zoomChecked");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("args");

    const qint64 lChn = DemoChannel();
    const qint64 lChn2 = DemoChannel2();
    // The second channel comes before the first and 77 is neither of them. The same list is
    // expected back, so the pane may not sort or filter it.
    const QVariantList lstIds{QVariant(lChn2), QVariant(lChn), QVariant(qint64(77))};
    // The pane under test has index 5 on screen 0.
    QTest::newRow("camera") << QVariantMap{{"type", 1002}, {"lNodeType", 3}, {"id", lChn}} << QString() << false
                            << true << QStringLiteral("play_videochn") << QVariantList{5, lChn};
    // The node's own id 9 does not appear in the expected values; the channels come from chnList
    // alone.
    QTest::newRow("group keeps list order")
        << QVariantMap{{"type", 1002}, {"lNodeType", 19}, {"id", qint64(9)}, {"chnList", lstIds}} << QString()
        << false << true << QStringLiteral("play_group") << lstIds;
    QTest::newRow("organisation")
        << QVariantMap{{"type", 1002}, {"lNodeType", 0}, {"id", qint64(1)}, {"chnList", lstIds}} << QString() << false
        << true << QStringLiteral("play_group") << lstIds;
    QTest::newRow("audio channel") << QVariantMap{{"type", 1002}, {"lNodeType", 10}, {"id", lChn2}} << QString()
                                   << false << true << QStringLiteral("play_audio") << QVariantList{lChn2};
    // Differs from the camera row in lNodeType only, 4 instead of 3, so it is the node type that
    // gets it refused.
    QTest::newRow("decoder output refused") << QVariantMap{{"type", 1002}, {"lNodeType", 4}, {"id", lChn}}
                                            << QString() << false << false << QString() << QVariantList();
    // The dragged pane comes first and the pane dropped on second: 3 onto 5 gives swap_wnd(3, 5).
    QTest::newRow("pane of same screen") << QVariantMap{{"type", 1001}, {"screenId", 0}, {"id", 3}} << QString()
                                         << false << true << QStringLiteral("swap_wnd") << QVariantList{3, 5};
    // The enter is accepted, yet the drop does nothing, as source and target are both pane 5.
    QTest::newRow("pane onto itself") << QVariantMap{{"type", 1001}, {"screenId", 0}, {"id", 5}} << QString()
                                      << false << true << QString() << QVariantList();
    // The same drag as in the swap row, but with the zoom button checked. The drag is still
    // accepted and only the swap is left out.
    QTest::newRow("pane onto zoomed pane") << QVariantMap{{"type", 1001}, {"screenId", 0}, {"id", 3}} << QString()
                                           << true << true << QString() << QVariantList();
    // Index 3 exists on other screens too, so screenId has to match the target's screen 0 before a
    // swap makes sense. Here it is 2 and the enter itself is refused.
    QTest::newRow("pane of other screen") << QVariantMap{{"type", 1001}, {"screenId", 2}, {"id", 3}} << QString()
                                          << false << false << QString() << QVariantList();
    // The ending is matched regardless of case, while the path is passed on with its capitals
    // unchanged.
    QTest::newRow("ts file, any case") << QVariantMap() << QStringLiteral("/tmp/rec/cam1.TS") << false << true << QStringLiteral("play_file")
                                       << QVariantList{"/tmp/rec/cam1.TS"};
    QTest::newRow("mp4 file") << QVariantMap() << QStringLiteral("/tmp/rec/cam1.mp4") << false << true << QStringLiteral("play_file")
                              << QVariantList{"/tmp/rec/cam1.mp4"};
    // An unsupported file is accepted on enter and turned down only at the drop, so the user gets
    // a notice.
    QTest::newRow("other file gets a notice")
        << QVariantMap() << QStringLiteral("/tmp/rec/cam1.avi") << false << true << QStringLiteral("notice") << QVariantList();
    QTest::newRow("unknown drag") << QVariantMap{{"type", 1003}, {"id", 2}} << QString() << false << false
                                  << QString() << QVariantList();
}

// Sends an enter and a drop built from the row, then checks that exactly the expected signal or
// notice came out.
void tst_VideoPlayInput::drop()
{
    QFETCH(QVariantMap, props);
    QFETCH(QString, file);
    QFETCH(bool, zoomChecked);
    QFETCH(bool, accepted);
    QFETCH(QString, signal);
    QFETCH(QVariantList, args);

    VideoPlay oPane(true, 5, 0);
    // setChecked() has no effect on a button that is not checkable, so this must come first for
    // the zoomed row to mean anything.
    oPane.GetPlayCtrl()->btnZoom->setCheckable(true);
    oPane.GetPlayCtrl()->btnZoom->setChecked(zoomChecked);
    Notices oNotices;

    QSignalSpy oChn(&oPane, &VideoPlay::play_videochn);
    // play_group hands its list by reference: take a copy as it is emitted.
    QList<std::list<CHN_ID>> lstGroups;
    connect(&oPane, &VideoPlay::play_group, this, [&lstGroups](std::list<CHN_ID>& lst) { lstGroups << lst; });
    QSignalSpy oAudio(&oPane, &VideoPlay::play_audio);
    QSignalSpy oSwap(&oPane, &VideoPlay::swap_wnd);
    QSignalSpy oFile(&oPane, &VideoPlay::play_file);

    QMimeData oMime;
    // The drag's data travels as dynamic properties of the mime object, not as mime formats, so
    // the names must match those the pane reads.
    for (auto it = props.cbegin(); it != props.cend(); ++it)
        oMime.setProperty(it.key().toLatin1().constData(), it.value());
    // Without this condition the tree and pane rows would also carry a URL and could be taken for
    // file drags.
    if (!file.isEmpty())
        oMime.setUrls({QUrl::fromLocalFile(file)});

    // Both copy and move are offered. The check below wants the move action in refused rows too,
    // not just in accepted ones.
    QDragEnterEvent oEnter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oPane, &oEnter);
    QCOMPARE(oEnter.isAccepted(), accepted);
    QCOMPARE(oEnter.dropAction(), Qt::MoveAction);

    // A drop reaches the pane only after an accepted enter; a refused kind
    // must do nothing even when dropped.
    QDropEvent oDrop(QPointF(10, 10), Qt::MoveAction, &oMime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oPane, &oDrop);

    // Adding up all five signals lets the checks below catch a signal of another kind sent along
    // with the expected one.
    const int nSignals = oChn.count() + lstGroups.count() + oAudio.count() + oSwap.count() + oFile.count();
    if (signal.isEmpty())
    {
        QCOMPARE(nSignals, 0);
        QCOMPARE(oNotices.Count(), 0);
        return;
    }
    if (signal == QLatin1String("notice"))
    {
        QCOMPARE(nSignals, 0);
        QCOMPARE(oNotices.Count(), 1);
        return;
    }
    // Exactly one signal in total, so once a branch below finds its own spy filled, the others are
    // known to be empty.
    QCOMPARE(nSignals, 1);
    if (signal == QLatin1String("play_videochn"))
    {
        QCOMPARE(oChn.at(0).at(0).toInt(), args.at(0).toInt());
        QCOMPARE(oChn.at(0).at(1).value<CHN_ID>(), args.at(1).toLongLong());
    }
    else if (signal == QLatin1String("play_group"))
    {
        const std::list<CHN_ID>& lstGot = lstGroups.at(0);
        QVariantList lstGotIds;
        // Copied into a QVariantList so that one comparison covers length, values and order.
        for (CHN_ID lId : lstGot)
            lstGotIds << QVariant(qint64(lId));
        QCOMPARE(lstGotIds, args);
    }
    else if (signal == QLatin1String("play_audio"))
    {
        QCOMPARE(oAudio.at(0).at(0).value<CHN_ID>(), args.at(0).toLongLong());
    }
    else if (signal == QLatin1String("swap_wnd"))
    {
        QCOMPARE(oSwap.at(0).at(0).toInt(), args.at(0).toInt());
        QCOMPARE(oSwap.at(0).at(1).toInt(), args.at(1).toInt());
    }
    else if (signal == QLatin1String("play_file"))
    {
        // The signal carries the window as well as the path, so the receiver knows where to play
        // the file.
        QCOMPARE(oFile.at(0).at(0).value<N_HWND>(), oPane.GetHwnd());
        QCOMPARE(oFile.at(0).at(1).toString(), args.at(0).toString());
    }
    else
    {
        // Reached if a row names a signal that has no branch here; without it a misspelt name
        // would pass with its values unchecked.
        QFAIL("unknown signal in the table");
    }
}

// A right press reports the pane as clicked, but a right double click must not act like a left
// one, which is sent afterwards to show that the signal does work.
void tst_VideoPlayInput::rightPressSelectsOnly()
{
    VideoPlay oPane(true, 2, 0);
    oPane.resize(300, 200);
    QSignalSpy oClick(&oPane, &VideoPlay::click_pane);
    QSignalSpy oDouble(&oPane, &VideoPlay::double_click_pane);
    QTest::mousePress(&oPane, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&oPane, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // Counted before the double clicks, because mouseDClick() sends presses of its own that could
    // raise the number.
    QCOMPARE(oClick.count(), 1);
    QCOMPARE(oClick.at(0).at(0).toInt(), 2);
    QTest::mouseDClick(&oPane, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(oDouble.count(), 0);
    QTest::mouseDClick(&oPane, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(oDouble.count(), 1);
    QCOMPARE(oDouble.at(0).at(0).toInt(), 2);
}

// Events are sent straight to the label, so the pane need not be shown and the mouse need not be
// moved. The pane has to pass on the position the label received.
void tst_VideoPlayInput::moveOverLabel()
{
    VideoPlay oPane(true, 0, 0);
    VideoLabel* pLabel = oPane.GetMessageLabel();
    QSignalSpy oMove(&oPane, &VideoPlay::mouse_move_in_pane);

    QMouseEvent oEvent(QEvent::MouseMove, QPointF(7, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pLabel, &oEvent);
    QCOMPARE(oMove.count(), 1);
    QCOMPARE(oMove.at(0).at(0).toPoint(), QPoint(7, 9));

    // Right after the label was resized a move is not reported.
    QResizeEvent oResize(QSize(120, 40), pLabel->size());
    QApplication::sendEvent(pLabel, &oResize);
    // One pixel away from the first move, so it cannot be dropped merely for repeating the same
    // position. It follows the resize directly, with no event loop and hardly any time in between.
    QMouseEvent oEvent2(QEvent::MouseMove, QPointF(8, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pLabel, &oEvent2);
    QCOMPARE(oMove.count(), 1);
}

// Sends the same enter event to one pane twice, first idle and then playing. The pane has to
// decide by its status at that moment.
void tst_VideoPlayInput::hoverShowsBar()
{
    VideoPlay oPane(true, 0, 0);
    QEvent oEnter(QEvent::Enter);
    QApplication::sendEvent(&oPane, &oEnter);
    QVERIFY(oPane.GetPlayCtrl()->IsBarHidden()); // idle live pane: nothing to control

    QVERIFY(PlayLive(oPane));
    QApplication::sendEvent(&oPane, &oEnter);
    QVERIFY(!oPane.GetPlayCtrl()->IsBarHidden());
}

// Builds the menu three times: with nothing connected, with receivers and an offered dialog, and
// with the dialog no longer offered. An entry has to appear only while it can do something.
void tst_VideoPlayInput::idleMenuOnlyReachableEntries()
{
    VideoPlay oPane(true, 0, 0);
    {
        // Nobody receives the pane's maximise, full screen, close-all or
        // configuration signals: no entry would do anything.
        QMenu oMenu;
        oPane.BuildContextMenu(&oMenu);
        // The texts are passed along so that a failure names the entries that should not be there.
        QVERIFY2(oMenu.isEmpty(), qPrintable(MenuTexts(oMenu).join(QLatin1Char(','))));
    }
    QObject oGrid;
    // The empty lambdas suffice, since it is the existence of a receiver that brings the entry
    // into the menu, not what the receiver does.
    connect(&oPane, &VideoPlay::double_click_pane, &oGrid, [] {});
    connect(&oPane, &VideoPlay::sys_config, &oGrid, [] {});
    // The configuration entry also needs the dialog, offered to the user.
    GridPanels::SetSysConfigDialog([](QWidget*) {});
    bool bOffered = true;
    // The hook is asked again for every menu. Setting bOffered to false further down therefore
    // changes the next menu without installing anything anew.
    GridPanels::SetSysConfigOffered([&bOffered] { return bOffered; });
    {
        QMenu oMenu;
        oPane.BuildContextMenu(&oMenu);
        QCOMPARE(MenuTexts(oMenu), (QStringList{"Maximize", "-", "Client Configuration"}));
    }
    bOffered = false;
    QMenu oMenu;
    oPane.BuildContextMenu(&oMenu);
    // Comes before the comparison because a failing QCOMPARE returns at once, and the hook still
    // refers to the local bOffered.
    GridPanels::Reset();
    // With the configuration entry the separator goes too, so a lone group is not followed by an
    // empty one.
    QCOMPARE(MenuTexts(oMenu), (QStringList{"Maximize"}));
}

void tst_VideoPlayInput::playingMenuHidesMissingDialogs_data()
{
    QTest::addColumn<bool>("hooks");
    QTest::newRow("dialogs missing") << false;
    QTest::newRow("dialogs installed") << true;
}

// Plays a live channel and compares the menu and the control bar with and without the dialogs
// installed, then triggers an entry to see that it reaches its dialog.
void tst_VideoPlayInput::playingMenuHidesMissingDialogs()
{
    QFETCH(bool, hooks);
    if (hooks)
    {
        // Empty functions are enough here, because the menu is expected to ask only whether a
        // dialog is installed.
        PaneDialogs::SetImageEnhanceDialog([](QWidget*, CHN_ID) {});
        PaneDialogs::SetAlarmOutDialog([](QWidget*, CHN_ID) {});
    }
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    oPane.RefreshPlayStatus();
    const PaneCapFlags& oCaps = *oPane.GetCapFlags();
    // Makes sure the channel has both abilities. Otherwise the entries could be absent for that
    // reason, and the row without dialogs would pass without testing the hooks.
    QVERIFY(oCaps[PaneCapFlags::VIDEO_SETTINGS]);
    QVERIFY(oCaps[PaneCapFlags::ALARM_OUT]);

    QMenu oMenu;
    oPane.BuildContextMenu(&oMenu);
    const QStringList lstTexts = MenuTexts(oMenu);
    QVERIFY2(lstTexts.contains("Close"), qPrintable(lstTexts.join(',')));
    QVERIFY(lstTexts.contains("Snapshot"));
    QVERIFY(lstTexts.contains("Local Recording"));
    QVERIFY(lstTexts.contains("Stream Type"));
    QCOMPARE(lstTexts.contains("Video Settings"), hooks);
    QCOMPARE(lstTexts.contains("Alarm Output Control"), hooks);
    // Without a mouse PTZ manager the mouse modes are not offered.
    QVERIFY(!lstTexts.contains("Digital Zoom"));
    // No receiver is connected to the pane in this test, so an entry for all panes would lead
    // nowhere.
    QVERIFY(!lstTexts.contains("Close All"));
    // startsWith() and endsWith() compare whole list items here, so they look for a separator at
    // either end and not for a text beginning with a dash. The joined text then shows two
    // separators in a row as "-,-".
    QVERIFY(!lstTexts.startsWith("-"));
    QVERIFY(!lstTexts.endsWith("-"));
    QVERIFY(!lstTexts.join(',').contains("-,-"));

    // The bar's buttons follow the same rule.
    oPane.HideUnhookedButtons();
    QCOMPARE(oPane.GetPlayCtrl()->btnImageEnhance->isHidden(), !hooks);
    QCOMPARE(oPane.GetPlayCtrl()->btnAlarmOut->isHidden(), !hooks);
    // Hidden in both rows: what zooming lacks here is the mouse PTZ manager, not one of the
    // dialogs.
    QVERIFY(oPane.GetPlayCtrl()->btnZoom->isHidden());

    // The entries act: the dialog runs for the pane's channel.
    CHN_ID lShown = 0;
    // Installed after the menu was built, and in one row for the first time. The action must
    // therefore look up the dialog when it is triggered, not when the menu is made.
    PaneDialogs::SetImageEnhanceDialog([&lShown](QWidget*, CHN_ID lChn) { lShown = lChn; });
    oPane.GetActionManager()->m_actVideoSettings->trigger();
    QCOMPARE(lShown, DemoChannel());
}

// The menu runs its own event loop inside sendEvent(), so the test can look at it only from a
// callback arranged beforehand.
void tst_VideoPlayInput::rightClickShowsMenu()
{
    VideoPlay oPane(true, 0, 0);
    QVERIFY(PlayLive(oPane));
    QStringList lstShown;
    // Queued before the event is sent, so it fires within the menu's loop. It copies the texts
    // while the menu exists and closes it, which lets sendEvent() return.
    QTimer::singleShot(0, [&lstShown] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        {
            lstShown = MenuTexts(*pMenu);
            pMenu->close();
        }
    });
    QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(20, 20), oPane.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&oPane, &oEvent);
    QVERIFY(oEvent.isAccepted());
    // If no menu was found the list is still empty, and this check fails.
    QVERIFY2(lstShown.contains("Close"), qPrintable(lstShown.join(',')));
    QVERIFY(lstShown.contains("Snapshot"));
}

// The pane is deleted by an entry of its own menu, while its handling of the context menu event is
// still on the stack. After the menu returns, the pane's code may not touch its members unless it
// has checked that the pane is still there.
void tst_VideoPlayInput::entryClosingThePane()
{
    // An entry added by the pane's owner closes the pane while the menu runs
    // (a wall notice closing the window during an entry's dialog).
    QPointer<VideoPlay> pPane = new VideoPlay(true, 0, 0);
    QVERIFY(PlayLive(*pPane));
    // The menu is handed over by reference before it is shown, so an owner can add entries of its
    // own.
    connect(pPane.data(), &VideoPlay::screen_contextmenuevent, this, [&pPane](QMenu& oMenu) {
        QAction* pAction = oMenu.addAction(QStringLiteral("Close Window"));
        // The pane is the context of this connection and is deleted from inside it. The QPointer
        // is captured by reference and turns null with the delete.
        connect(pAction, &QAction::triggered, pPane.data(), [&pPane] { delete pPane.data(); });
    });
    // Must exist before the event is sent, since sendEvent() does not return until the menu has
    // been dealt with.
    test_popup::PopupPicker oPicker(QStringLiteral("Close Window"));
    QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(20, 20), pPane->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(pPane.data(), &oEvent);
    // Shows that the entry was really chosen, so that a pane which is gone can be put down to the
    // entry. From here on pPane may only be tested for null.
    QVERIFY(oPicker.Picked());
    QVERIFY(pPane.isNull());
    // The menu has to be gone along with the pane and not be left behind without an owner.
    QVERIFY(!oPicker.Menu());
}

// The class with Q_OBJECT is defined in this .cpp, so the generated code is included right after
// the main function.
QTEST_MAIN(tst_VideoPlayInput)
#include "tst_video_play_input.moc"
