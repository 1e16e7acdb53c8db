// The play control bar: its speed tables per playback type and sync state
// (with the fast-code variant of the recording settings), which buttons each
// playback type shows, the refresh from the selected pane, the smart-search
// tools and the mouse test that keeps the bar shown in full screen.

#include "panel_test_util.h"

#include "playback/playback_playctrl.h"
#include "framework/txt_rc.h"
#include "svc/settings/beans_settings.h"

#include <QCursor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

using namespace panel_test;

// Drives the play control bar against a running demo service: a test sets a playback type, feeds
// pane states to RefreshCtrlState or clicks the bar's widgets, then reads back widget states and
// emitted signals. The service starts once for the class, while init() builds a new bar for each
// test and cleanup() destroys it. SetPlaybackType loads the speed table, so it has to run before a
// refresh can place a speed. The slider holds a position in that table, not a speed code; code 3,
// which is 1x, sits at a different position in different tables.
Q_DECLARE_METATYPE(QList<int>)

class tst_PlaybackPlayctrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tablesFollowPlaybackType_data();
    void tablesFollowPlaybackType();
    void fastCodeVariant_data();
    void fastCodeVariant();
    void syncSwitchLoadsItsTable();
    void visibilityPerType_data();
    void visibilityPerType();
    void invalidTypeOnlyLogs();
    void playButtonAsksAndWaits();
    void refreshTakesPlayingSpeed();
    void refreshKeepsSpeedOutsideTable();
    void idlePaneSpeedNeverSent();
    void selectBeforeTypeLogs();
    void refreshEnablesPerState_data();
    void refreshEnablesPerState();
    void smartTools();
    void mouseInUsesGlobalCursor();
    // QtTest runs slots in the order of their declaration. This one swaps the running demo service
    // for another site, so it stands after the tests that need the normal one.
    void gb28181DeviceNeverSteps();

private:
    QList<int> Codes() const;
    // The bar has no parent widget, so this pointer alone owns it, and reset() in cleanup()
    // deletes it while the service is still running.
    std::unique_ptr<PlaybackPlayctrl> m_pBar;
    // Shared by all tests of the class. Settings written in one test are still there in the next,
    // which is why init() writes its own starting value.
    demo_service::Fixture m_oSvc;
};

void tst_PlaybackPlayctrl::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the enum must be known to the meta-type
    // system before a spy on changePlaySpeed can record it and value<PLAYBACK_SPEED_E>() can read
    // it back.
    qRegisterMetaType<PLAYBACK_SPEED_E>("PLAYBACK_SPEED_E");
    // A failed check in initTestCase() makes QtTest skip the test functions, so none of them runs
    // without a service.
    QCOMPARE(StartDemo(m_oSvc), 0);
}

void tst_PlaybackPlayctrl::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_PlaybackPlayctrl::init()
{
    // The whole record setting is read first and only nFastCode is changed, so writing it back
    // keeps the other fields as they were.
    CRecordCfgParam oRecord;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, &oRecord);
    oRecord.nFastCode = 0;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, oRecord), 0);
    m_pBar.reset(new PlaybackPlayctrl);
    m_pBar->resize(1180, 42);
}

void tst_PlaybackPlayctrl::cleanup()
{
    // The bar goes first and the log capture ends after it. Both steps also run when a test has
    // returned early on a failed check, so a capture cannot leak into the next test.
    m_pBar.reset();
    svc_test::StopLogCapture();
}

QList<int> tst_PlaybackPlayctrl::Codes() const
{
    QList<int> lst;
    // The loop is bounded by SpeedCount(), so a bar that has no table yet gives an empty list and
    // SpeedList() is not read.
    for (int i = 0; i < m_pBar->SpeedCount(); ++i)
        lst << m_pBar->SpeedList()[i];
    return lst;
}

void tst_PlaybackPlayctrl::tablesFollowPlaybackType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("speedText");
    // Twenty codes, with 3 (1x) at index 11. The positions used in later tests count along this
    // list: index 7 is 104 (-2x) and index 13 is 5 (4x).
    const QList<int> lstNormal{308, 307, 306, 305, 304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204, 205, 206, 207, 208};
    QTest::newRow("normal") << 0 << lstNormal << "1x";
    QTest::newRow("event") << 1000 << lstNormal << "1x";
    QTest::newRow("smart") << 300 << lstNormal << "1x";
    // The local table has forward speeds only and starts with 1x, so its slider rests at 0 and
    // ends at 4.
    QTest::newRow("local") << 2000 << QList<int>{3, 4, 5, 6, 7} << "1x";
    QTest::newRow("pictures") << 2001 << lstNormal << "1x";
}

void tst_PlaybackPlayctrl::tablesFollowPlaybackType()
{
    QFETCH(int, type);
    QFETCH(QList<int>, codes);
    QFETCH(QString, speedText);
    m_pBar->SetPlaybackType(type);
    QCOMPARE(Codes(), codes);
    QCOMPARE(m_pBar->ui->sldSpeed->maximum(), codes.size() - 1);
    // Looks the slider position up in the expected list instead of naming an index, because 1x is
    // at 11 in the long table and at 0 in the local one.
    QCOMPARE(codes.at(m_pBar->ui->sldSpeed->value()), 3);
    QCOMPARE(m_pBar->ui->label_speed->text(), speedText);

    // Every slider position sends its own table's code, with its text.
    QSignalSpy oSpeeds(m_pBar.get(), &PlaybackPlayctrl::changePlaySpeed);
    // For the local table the slider is already at 0, so this call changes nothing and sends no
    // signal. The checks below therefore use the last signal rather than a count.
    m_pBar->ui->sldSpeed->setValue(0);
    m_pBar->ui->sldSpeed->setValue(codes.size() - 1);
    const int nLastExpected = codes.last();
    QVERIFY(!oSpeeds.isEmpty());
    QCOMPARE(int(oSpeeds.last().at(0).value<PLAYBACK_SPEED_E>()), nLastExpected);
    QCOMPARE(m_pBar->ui->label_speed->text(), TxtRc::PlaySpeedText(nLastExpected) + "x");
}

void tst_PlaybackPlayctrl::fastCodeVariant_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QList<int>>("codes");
    // Against the normal list, 302 replaces 105 at index 6 and 202 replaces 5 at index 13. The
    // length stays 20 and 1x stays at index 11.
    QTest::newRow("normal") << false
                            << QList<int>{308, 307, 306, 305, 304, 303, 302, 104, 103, 1,
                                          2,   3,   4,   202, 203, 204, 205, 206, 207, 208};
    QTest::newRow("sync") << true << QList<int>{304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};
}

void tst_PlaybackPlayctrl::fastCodeVariant()
{
    QFETCH(bool, sync);
    QFETCH(QList<int>, codes);
    CRecordCfgParam oRecord;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, &oRecord);
    // Written before SetPlaybackType and the sync click, as those are the calls that load a table.
    // init() sets it back to 0 for the next test.
    oRecord.nFastCode = 1;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, oRecord), 0);
    m_pBar->SetPlaybackType(0);
    if (sync)
        m_pBar->ui->btnSync->click();
    QCOMPARE(Codes(), codes);
}

void tst_PlaybackPlayctrl::syncSwitchLoadsItsTable()
{
    m_pBar->SetPlaybackType(0);
    QVERIFY(m_pBar->ui->btnSync->isChecked()); // checked = normal playback
    QSignalSpy oSync(m_pBar.get(), &PlaybackPlayctrl::sync_play);
    QSignalSpy oSpeeds(m_pBar.get(), &PlaybackPlayctrl::changePlaySpeed);

    // Unchecking the button turns synchronous play on, so the signal carries the opposite of the
    // checked state: true here and false after the second click.
    m_pBar->ui->btnSync->click();
    QCOMPARE(oSync.count(), 1);
    QCOMPARE(oSync.at(0).at(0).toBool(), true);
    QCOMPARE(m_pBar->SpeedCount(), 12);
    // In the twelve-entry table 1x is at index 7. The slider's former position 11 is still valid
    // there, but it is the last entry, so the position has to be moved along with the table.
    QCOMPARE(m_pBar->ui->sldSpeed->value(), 7);
    // Only 1x goes out: not the code the shortened range left the slider on.
    QCOMPARE(oSpeeds.count(), 1);
    QCOMPARE(int(oSpeeds.at(0).at(0).value<PLAYBACK_SPEED_E>()), 3);
    QCOMPARE(m_pBar->ui->btnSync->toolTip(), QStringLiteral("Synchronous Playback"));

    // At -16x (index 0) switching off moves to 1x of the long table.
    m_pBar->ui->sldSpeed->setValue(0);
    // Moving the slider to 0 has itself sent a speed, and dropping it lets the count below cover
    // the click alone.
    oSpeeds.clear();
    m_pBar->ui->btnSync->click();
    QCOMPARE(oSync.last().at(0).toBool(), false);
    QCOMPARE(m_pBar->SpeedCount(), 20);
    // Position 0 is valid in both tables but would mean another speed in the long one. The slider
    // goes to 1x at index 11 instead, with a single signal for the move.
    QCOMPARE(m_pBar->ui->sldSpeed->value(), 11);
    QCOMPARE(oSpeeds.count(), 1);
    QCOMPARE(int(oSpeeds.at(0).at(0).value<PLAYBACK_SPEED_E>()), 3);
}

void tst_PlaybackPlayctrl::visibilityPerType_data()
{
    QTest::addColumn<int>("type");
    // layout, close all, snap all, download, play, stop, speed, sync, steps, smart, dividers
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("0") << 0 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    QTest::newRow("100") << 100 << QList<int>{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};
    QTest::newRow("200") << 200 << QList<int>{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};
    QTest::newRow("1002") << 1002 << QList<int>{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};
    QTest::newRow("3009") << 3009 << QList<int>{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1};
    QTest::newRow("300") << 300 << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1};
    QTest::newRow("2000") << 2000 << QList<int>{0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1};
    // Type 2001 hides all the widgets listed here, and the 30 s jumps and full screen are what
    // stays visible.
    QTest::newRow("2001") << 2001 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void tst_PlaybackPlayctrl::visibilityPerType()
{
    QFETCH(int, type);
    QFETCH(QList<int>, shown);
    // isVisible() is true only when the parents are shown too, so without this call each expected
    // 1 would fail whatever the type did.
    m_pBar->show();
    m_pBar->SetPlaybackType(type);
    PlaybackPlayctrlForm* ui = m_pBar->ui;
    // The order must match the columns named in visibilityPerType_data(), because the two lists
    // are compared by index. For example, index 6 is the speed slider and index 9 the smart-search
    // frame.
    const QList<QWidget*> lstWidgets{ui->btnLayout, ui->btnCloseAll, ui->btnSnapAll, ui->btnDownload,
                                     ui->btnPlay,   ui->btnStop,     ui->sldSpeed,   ui->btnSync,
                                     ui->btnStepBack, ui->smart_frame, ui->divider};
    for (int i = 0; i < lstWidgets.size(); ++i)
        QVERIFY2(lstWidgets.at(i)->isVisible() == bool(shown.at(i)), qPrintable(lstWidgets.at(i)->objectName()));
    QCOMPARE(ui->label_speed->isVisible(), ui->sldSpeed->isVisible());
    QCOMPARE(ui->btnStepForward->isVisible(), ui->btnStepBack->isVisible());
    for (QWidget* pDivider : {ui->divider_2, ui->divider_3, ui->divider_4})
        QCOMPARE(pDivider->isVisible(), ui->divider->isVisible());
    // Never touched: the 30 s jumps and full screen.
    QVERIFY(ui->btnBack30s->isVisible() && ui->btnForward30s->isVisible() && ui->btnFull->isVisible());
    // Lock and tags are hidden by every type.
    QVERIFY(!ui->btnLock->isVisible() && !ui->btnTag->isVisible() && !ui->btnTagDetail->isVisible());
}

void tst_PlaybackPlayctrl::invalidTypeOnlyLogs()
{
    svc_test::StartLogCapture();
    m_pBar->show();
    // Hides the play button and the dividers first. After the unknown type it can then be told
    // which widgets were set again and which were left alone.
    m_pBar->SetPlaybackType(2001);
    m_pBar->SetPlaybackType(4242);
    QVERIFY(LogTexts("playback_playctrl").contains(QStringLiteral("Invalid playback type [4242]")));
    QCOMPARE(m_pBar->GetPlaybackType(), 4242);
    // An unknown type is still stored and still gets the twenty-entry table and visible dividers;
    // only the buttons keep their former visibility.
    QCOMPARE(m_pBar->SpeedCount(), 20);
    QVERIFY(m_pBar->ui->divider->isVisible());
    QVERIFY(!m_pBar->ui->btnPlay->isVisible()); // left as type 2001 set it
}

void tst_PlaybackPlayctrl::playButtonAsksAndWaits()
{
    m_pBar->SetPlaybackType(0);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    // Code 3 is 1x, where the slider already stands, so this refresh leaves the speed as it is.
    oStatus.nSpeed = 3;
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    QVERIFY(m_pBar->ui->btnPlay->isChecked());
    QCOMPARE(m_pBar->ui->btnPlay->toolTip(), QStringLiteral("Pause"));

    QSignalSpy oPlay(m_pBar.get(), &PlaybackPlayctrl::play_record);
    // A checkable button flips itself when clicked, so the bar has to put the checked look back.
    // The signal only asks for a change: false means pause, true means play.
    m_pBar->ui->btnPlay->click();
    QCOMPARE(oPlay.count(), 1);
    QCOMPARE(oPlay.at(0).at(0).toBool(), false);
    // The look stays until the page refreshes the bar.
    QVERIFY(m_pBar->ui->btnPlay->isChecked());

    // A paused pane still has bPlaying set. It is bPause that unchecks the button, and the next
    // click then asks to play.
    oStatus.bPause = 1;
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    QVERIFY(!m_pBar->ui->btnPlay->isChecked());
    m_pBar->ui->btnPlay->click();
    QCOMPARE(oPlay.last().at(0).toBool(), true);
}

void tst_PlaybackPlayctrl::refreshTakesPlayingSpeed()
{
    m_pBar->SetPlaybackType(0);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    oStatus.nSpeed = 104;
    QSignalSpy oSpeeds(m_pBar.get(), &PlaybackPlayctrl::changePlaySpeed);
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    // Code 104 is at index 7 of the long table, so the slider moves from 11 to 7 and that move
    // sends 104 once.
    QCOMPARE(m_pBar->ui->sldSpeed->value(), 7);
    QCOMPARE(m_pBar->ui->label_speed->text(), QStringLiteral("-2x"));
    QCOMPARE(oSpeeds.count(), 1);
    QCOMPARE(int(oSpeeds.at(0).at(0).value<PLAYBACK_SPEED_E>()), 104);
}

void tst_PlaybackPlayctrl::refreshKeepsSpeedOutsideTable()
{
    m_pBar->SetPlaybackType(0);
    m_pBar->ui->btnSync->click(); // sync: -16x .. 16x
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    oStatus.nSpeed = 208; // 256x: not offered while synchronised
    // Created after the sync click, so the 1x which that click sends is not counted.
    QSignalSpy oSpeeds(m_pBar.get(), &PlaybackPlayctrl::changePlaySpeed);
    m_pBar->RefreshCtrlState(true, RECORD_SRC_DEVICE, false, oStatus, false);
    // Code 208 has no position in the synchronous table. The slider stays on 1x at index 7, and as
    // it does not move, no speed goes out.
    QCOMPARE(m_pBar->ui->sldSpeed->value(), 7);
    QCOMPARE(oSpeeds.count(), 0);
}

void tst_PlaybackPlayctrl::idlePaneSpeedNeverSent()
{
    m_pBar->SetPlaybackType(0);
    // The choice must survive selecting an idle pane. Had the refresh used the pane's 103, the
    // slider would have moved from 13 to 8 and sent that speed to the panes still playing.
    m_pBar->ui->sldSpeed->setValue(13); // 4x chosen for the playing panes
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 0;
    oStatus.lChnId = -1;
    oStatus.nSpeed = 103; // what an ended session left behind
    QSignalSpy oSpeeds(m_pBar.get(), &PlaybackPlayctrl::changePlaySpeed);
    m_pBar->RefreshCtrlState(true, RECORD_SRC_NONE, true, oStatus, false);
    QCOMPARE(oSpeeds.count(), 0);
    QCOMPARE(m_pBar->ui->sldSpeed->value(), 13);
    m_pBar->SetPlaybackType(1000);
    // Drops whatever the change of type may have sent, so that only the refresh is measured.
    oSpeeds.clear();
    m_pBar->RefreshCtrlState(false, RECORD_SRC_NONE, true, oStatus, false);
    QCOMPARE(oSpeeds.count(), 0);
}

void tst_PlaybackPlayctrl::selectBeforeTypeLogs()
{
    svc_test::StartLogCapture();
    CPlayStatusBean oStatus;
    // The pane counts as playing, since an idle pane's speed is not taken over. No type was set,
    // so there is no table to look the speed up in, and the refresh has to log this and go on.
    oStatus.bPlaying = 1;
    oStatus.nSpeed = 3;
    m_pBar->RefreshCtrlState(false, RECORD_SRC_CENTER, false, oStatus, false);
    QVERIFY(LogTexts("playback_playctrl").contains(QStringLiteral("pSpeedList is null")));
    QCOMPARE(m_pBar->SpeedCount(), 0);
}

void tst_PlaybackPlayctrl::refreshEnablesPerState_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<bool>("jumps");
    QTest::newRow("0 playing") << 0 << false << true << true << true << true << true << true;
    QTest::newRow("0 sync playing: no steps") << 0 << true << true << true << true << true << false << true;
    // Under synchronous play the selected pane may be empty while others run, so play, stop and
    // the jumps stay enabled. The same empty pane without sync, in the next row, leaves only play.
    QTest::newRow("0 sync, no channel: jumps") << 0 << true << false << false << true << true << false << true;
    QTest::newRow("0 idle, no channel") << 0 << false << false << false << true << false << false << false;
    QTest::newRow("1000 playing") << 1000 << false << true << true << true << true << true << true;
    // Unlike type 0, an event playback pane without a channel has nothing to start, so even play
    // is disabled.
    QTest::newRow("1000 no channel") << 1000 << false << false << false << false << false << false << false;
    QTest::newRow("300 no channel") << 300 << false << false << false << false << true << false << false;
}

void tst_PlaybackPlayctrl::refreshEnablesPerState()
{
    QFETCH(int, type);
    QFETCH(bool, sync);
    QFETCH(bool, playing);
    QFETCH(bool, channel);
    QFETCH(bool, play);
    QFETCH(bool, stop);
    QFETCH(bool, steps);
    QFETCH(bool, jumps);
    m_pBar->SetPlaybackType(type);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = playing ? 1 : 0;
    oStatus.lChnId = channel ? Camera1() : -1;
    oStatus.nSpeed = 3;
    m_pBar->RefreshCtrlState(sync, RECORD_SRC_DEVICE, false, oStatus, false);
    PlaybackPlayctrlForm* ui = m_pBar->ui;
    QCOMPARE(ui->btnPlay->isEnabled(), play);
    // Type 300 does not show stop or the step buttons, so the values its row gives for them are
    // not compared.
    if (type != 300) {
        QCOMPARE(ui->btnStop->isEnabled(), stop);
        QCOMPARE(ui->btnStepBack->isEnabled(), steps);
        QCOMPARE(ui->btnStepForward->isEnabled(), steps);
    }
    QCOMPARE(ui->btnBack30s->isEnabled(), jumps);
    QCOMPARE(ui->btnForward30s->isEnabled(), jumps);
}

void tst_PlaybackPlayctrl::smartTools()
{
    m_pBar->SetPlaybackType(300);
    PlaybackPlayctrlForm* ui = m_pBar->ui;
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    // A playing pane allows drawing to start, but the two area tools wait until drawing is
    // switched on.
    QVERIFY(ui->btnSmartEdit->isEnabled());
    QVERIFY(!ui->btnSmartAll->isEnabled() && !ui->btnSmartClear->isEnabled());

    QSignalSpy oArea(m_pBar.get(), &PlaybackPlayctrl::smart_area);
    QSignalSpy oClear(m_pBar.get(), &PlaybackPlayctrl::clear_all_area);
    QSignalSpy oSearch(m_pBar.get(), &PlaybackPlayctrl::samrtrecord_search);
    ui->btnSmartEdit->click();
    QCOMPARE(oArea.count(), 1);
    QCOMPARE(oArea.at(0).at(0).toBool(), true);
    QVERIFY(ui->btnSmartAll->isEnabled() && ui->btnSmartClear->isEnabled());
    QCOMPARE(ui->btnSmartEdit->toolTip(), QStringLiteral("Motion Detection: Finish Drawing"));
    // Both buttons use the same signal and differ in its argument: true from btnSmartAll, false
    // from btnSmartClear.
    ui->btnSmartAll->click();
    ui->btnSmartClear->click();
    QCOMPARE(oClear.count(), 2);
    QCOMPARE(oClear.at(0).at(0).toBool(), true);
    QCOMPARE(oClear.at(1).at(0).toBool(), false);

    // Starting a search also ends drawing. The edit button is unchecked, smart_area(false) follows
    // as the second area signal, and the area tools are disabled again.
    ui->btnSmartSearch->click();
    QCOMPARE(oSearch.count(), 1);
    QCOMPARE(oArea.count(), 2);
    QCOMPARE(oArea.at(1).at(0).toBool(), false);
    QVERIFY(!ui->btnSmartEdit->isChecked());
    QVERIFY(!ui->btnSmartAll->isEnabled());

    // A pane that stops playing disables drawing and with it the tools.
    ui->btnSmartEdit->click();
    oStatus.bPlaying = 0;
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    QVERIFY(!ui->btnSmartAll->isEnabled() && !ui->btnSmartClear->isEnabled());
    // Nothing in this test touches the sensitivity, so 5 is the value a new bar starts with.
    QCOMPARE(m_pBar->GetSensitivity(), 5);
}

void tst_PlaybackPlayctrl::mouseInUsesGlobalCursor()
{
    // A bar placed away from the screen's origin, as in full screen at the
    // bottom: its own rectangle is what counts, wherever it sits.
    QWidget oPage;
    oPage.setGeometry(100, 200, 800, 600);
    // Owned by oPage, which deletes it when the test ends. The bar built by init() plays no part
    // here.
    auto* pBar = new PlaybackPlayctrl(&oPage);
    // With the page at (100, 200) the bar covers y 700 to 742 on the screen, so ptInside is about
    // (500, 720) and ptAbove about (500, 680).
    pBar->setGeometry(0, 500, 800, 42);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    const QPoint ptInside = pBar->mapToGlobal(QPoint(400, 20));
    const QPoint ptAbove = pBar->mapToGlobal(QPoint(400, -20));
    QVERIFY(PlaybackPlayctrl::IsGlobalPointIn(pBar, ptInside));
    QVERIFY(!PlaybackPlayctrl::IsGlobalPointIn(pBar, ptAbove));
    QVERIFY(!PlaybackPlayctrl::IsGlobalPointIn(pBar, pBar->mapToGlobal(QPoint(0, 20)))); // edges are outside
    // The point where pos() plus the screen origin would put the bar.
    QVERIFY(!PlaybackPlayctrl::IsGlobalPointIn(pBar, QPoint(400, 520)));
    QCursor::setPos(ptInside);
    // Some platforms do not let a program move the cursor. The cursor checks run only if it
    // arrived; the point checks above do not depend on it.
    if (QCursor::pos() == ptInside) {
        QVERIFY(PlaybackPlayctrl::IsMouseIn(pBar));
        QCursor::setPos(ptAbove);
        QVERIFY(!PlaybackPlayctrl::IsMouseIn(pBar));
    }
}

void tst_PlaybackPlayctrl::gb28181DeviceNeverSteps()
{
    // The demo site with its recorder reached over GB28181.
    QJsonObject oSite = demo_service::SiteJson();
    QJsonArray arrDevices = oSite.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < arrDevices.size(); ++i) {
        QJsonObject oDevice = arrDevices.at(i).toObject();
        if (oDevice.value(QStringLiteral("id")).toInt() == 101)
            oDevice.insert(QStringLiteral("protocol"), 2);
        // toArray(), at() and toObject() return copies, so the edited device has to be put back
        // into the array, and the array into the site below.
        arrDevices.replace(i, oDevice);
    }
    oSite.insert(QStringLiteral("devices"), arrDevices);
    QTemporaryDir oDir;
    QVERIFY(oDir.isValid());
    QFile oFile(oDir.filePath(QStringLiteral("site.json")));
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.write(QJsonDocument(oSite).toJson());
    // Closing flushes the JSON to disk, which has to happen before the service reads the file at
    // startup.
    oFile.close();
    // The running service knows the old site, so it is stopped before the paths change and started
    // again on the new file.
    m_oSvc.Stop();
    svc_test::SetDataPath(oDir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(oFile.fileName());
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CDeviceBean oDevice;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(101, oDevice), 0);
    // Proves that the service took over the changed protocol; without this the disabled step
    // buttons below could have another cause.
    QCOMPARE(oDevice.nProtocol, 2);

    m_pBar->SetPlaybackType(0);
    CPlayStatusBean oStatus;
    oStatus.bPlaying = 1;
    oStatus.lChnId = Camera1();
    oStatus.nSpeed = 3;
    m_pBar->RefreshCtrlState(false, RECORD_SRC_DEVICE, false, oStatus, false);
    QVERIFY(!m_pBar->ui->btnStepBack->isEnabled());
    QVERIFY(!m_pBar->ui->btnStepForward->isEnabled());
    // Centre recordings of the same channel step.
    m_pBar->RefreshCtrlState(false, RECORD_SRC_CENTER, false, oStatus, false);
    QVERIFY(m_pBar->ui->btnStepBack->isEnabled());
    // The bar is destroyed before the service is dropped, and both happen while the temporary
    // directory with the site file still exists.
    m_pBar.reset();
    demo_service::Drop();
}

// Supplies main() with a QApplication. The .moc include after it is needed because a Q_OBJECT
// class declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(tst_PlaybackPlayctrl)
#include "tst_playback_playctrl.moc"
