// The pane's status overlays: items, widths, delayed close button, central
// recording overlay.

#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One bit per input of the overlay, so that a relayout row can combine several states in one int.
// A lone flag is cast to int in the rows because Qt Test checks a value's type against the
// declared int column; (REC | CLOSE) is an int already.
enum Flag
{
    ALARM = 1,
    REC = 2,
    PAUSE = 4,
    CLOSE = 8,
    INSTANT = 16,
    INTERCOM = 32
};

// Names of the shown items, in form order.
QString ShownItems(const VideoPlayStatus& status)
{
    // isHidden() reads an item's own hide state, so an item can count as shown while the overlay
    // around it is not visible. The result follows the order of this table, not the order of the
    // setter calls.
    QStringList lst;
    const QPair<QWidget*, const char*> items[] = {
        {status.labelAlarm, "alarm"},         {status.labelInstant, "instant"},
        {status.labelPauseing, "pause"},      {status.labelIntercom, "intercom"},
        {status.labelRecStatus, "rec"},       {status.labelRecTime, "time"},
        {status.btnClose, "close"}};
    for (const auto& item : items) {
        if (!item.first->isHidden())
            lst << QLatin1String(item.second);
    }
    return lst.join(QLatin1Char(','));
}

} // namespace

// Each test builds its widgets on the stack with the frame first, so that the overlays go before
// their parent and are not deleted a second time by it. The indicator setters are checked right
// after the call; ShowCloseLater needs the event loop, so its results are polled with QTRY.
class TestVideoPlayStatus : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void animationsLoad();
    void relayout_data();
    void relayout();
    void closeButtonAfterDelay();
    void closeHiddenKeepsIndicators();
    void alarmClearedHidesOverlay();
    void manualStatus_data();
    void manualStatus();
};

void TestVideoPlayStatus::initialState()
{
    QWidget frame;
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();
    QVERIFY(status.isHidden());
    QCOMPARE(ShownItems(status), QString());
    QCOMPARE(status.objectName(), QStringLiteral("VideoFrame"));
    QCOMPARE(status.btnClose->objectName(), QStringLiteral("CloseBtn3"));
    QCOMPARE(status.labelInstant->objectName(), QStringLiteral("InstantPlayback"));
    QVERIFY(status.testAttribute(Qt::WA_NativeWindow));
    QVERIFY(manual.testAttribute(Qt::WA_NativeWindow));
    QCOMPARE(status.ManualStatus(), &manual);
    QVERIFY(!status.IsCloseShown());
}

void TestVideoPlayStatus::animationsLoad()
{
    QWidget frame;
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();
    // A label becomes visible only if its parents are, so both overlays are shown before the loop
    // toggles the labels.
    status.show();
    manual.show();
    for (QLabel* p : {status.labelRecStatus, status.labelPauseing, status.labelIntercom, status.labelAlarm,
                      manual.labelManualStaus}) {
        QVERIFY2(p->movie(), qPrintable(p->objectName()));
        QVERIFY2(p->movie()->isValid(), qPrintable(p->objectName()));
        QVERIFY(p->movie()->frameCount() > 1);
        // An animation runs only while its label shows.
        p->hide();
        QCOMPARE(p->movie()->state(), QMovie::NotRunning);
        p->show();
        QCOMPARE(p->movie()->state(), QMovie::Running);
        p->hide();
    }
}

void TestVideoPlayStatus::relayout_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("shown");

    // With nothing to show the overlay is hidden and its width is 1, not 0.
    QTest::newRow("nothing") << 0 << 1 << QString() << false;
    QTest::newRow("close only") << int(CLOSE) << 16 << "close" << true;
    QTest::newRow("alarm alone") << int(ALARM) << 32 << "alarm" << true;
    QTest::newRow("recording alone") << int(REC) << 70 << "rec,time" << true;
    QTest::newRow("recording and close") << (REC | CLOSE) << 86 << "rec,time,close" << true;
    // The pause replaces the time; the width keeps the time's 38 pixels.
    QTest::newRow("paused recording") << (REC | PAUSE) << 86 << "pause,rec" << true;
    // The instant picture replaces the alarm; both still count.
    QTest::newRow("instant over alarm") << (ALARM | INSTANT) << 48 << "instant" << true;
    QTest::newRow("intercom") << int(INTERCOM) << 16 << "intercom" << true;
    // Alarm adds 32, recording 32 + 38 = 70, and pause, close, instant and intercom 16 each: 32 +
    // 70 + 4 * 16 = 166, the same as 16 * 2 + 38 + 16 * 6. The alarm and the time are counted
    // although the instant picture and the pause stand in for them.
    QTest::newRow("everything") << (ALARM | REC | PAUSE | CLOSE | INSTANT | INTERCOM) << 16 * 2 + 38 + 16 * 6
                                << "instant,pause,intercom,rec,close" << true;
}

void TestVideoPlayStatus::relayout()
{
    QFETCH(int, flags);
    QFETCH(int, width);
    QFETCH(QString, items);
    QFETCH(bool, shown);

    QWidget frame;
    frame.resize(400, 300);
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();
    // Created after the constructor, so signals sent while the overlay was built are not counted.
    QSignalSpy spy(&status, &VideoPlayStatus::size_changed);

    // The close button comes first and alone: no setter has run yet, so the signal waited for can
    // only stem from the delayed button.
    if (flags & CLOSE) {
        status.ShowCloseLater(true);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 1000);
    }
    // The five setters run in every row, also with false. The last check therefore expects at
    // least five signals even in the row that shows nothing.
    status.SetAlarm(flags & ALARM);
    status.SetRecording(flags & REC);
    status.SetPaused(flags & PAUSE);
    status.SetInstant(flags & INSTANT);
    status.SetIntercom(flags & INTERCOM);

    QCOMPARE(status.width(), width);
    QCOMPARE(VideoPlayStatus::WidthFor(flags & ALARM, flags & REC, flags & PAUSE, flags & CLOSE, flags & INSTANT,
                                       flags & INTERCOM),
             width);
    QCOMPARE(ShownItems(status), items);
    QCOMPARE(status.isVisible(), shown);
    // Every relayout tells the pane the new size.
    QVERIFY(spy.count() >= 5);
}

void TestVideoPlayStatus::closeButtonAfterDelay()
{
    QWidget frame;
    frame.resize(400, 300);
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();

    status.ShowCloseLater(true);
    // IsCloseShown() tells what was last asked for and changes at once; the widget itself follows
    // after the delay.
    QVERIFY(status.IsCloseShown());
    // Not before the delay has run.
    QVERIFY(status.isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(status.isVisible(), 1000);
    QCOMPARE(ShownItems(status), QStringLiteral("close"));
    QCOMPARE(status.width(), 16);

    status.ShowCloseLater(false);
    QTRY_VERIFY_WITH_TIMEOUT(status.isHidden(), 1000);
    QCOMPARE(status.width(), 1);
}

void TestVideoPlayStatus::closeHiddenKeepsIndicators()
{
    QWidget frame;
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();
    status.ShowCloseLater(true);
    QTRY_VERIFY_WITH_TIMEOUT(!status.btnClose->isHidden(), 1000);
    // Recording joins the visible close button: 16 + 70 = 86.
    status.SetRecording(true);
    QCOMPARE(status.width(), 86);

    status.ShowCloseLater(false);
    // Polls the button and not the overlay, which stays visible because recording is still on.
    QTRY_VERIFY_WITH_TIMEOUT(status.btnClose->isHidden(), 1000);
    QVERIFY(status.isVisible());
    QCOMPARE(ShownItems(status), QStringLiteral("rec,time"));
    QCOMPARE(status.width(), 70);
}

void TestVideoPlayStatus::alarmClearedHidesOverlay()
{
    QWidget frame;
    video_playmanualstatus manual(&frame);
    VideoPlayStatus status(&manual, &frame);
    frame.show();
    status.SetAlarm(true);
    QVERIFY(status.isVisible());
    QVERIFY(status.IsAlarm());
    // The alarm was the last item, so clearing it hides the whole overlay, without a wait as for
    // the close button.
    status.SetAlarm(false);
    QVERIFY(status.isHidden());
    QVERIFY(!status.IsAlarm());
}

void TestVideoPlayStatus::manualStatus_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("width");
    // 80 is 16 plus the least text width of 64; the real width may be larger, as it depends on the
    // font.
    QTest::newRow("on") << true << 80;
    QTest::newRow("off") << false << 1;
}

void TestVideoPlayStatus::manualStatus()
{
    QFETCH(bool, on);
    QFETCH(int, width);
    QWidget frame;
    video_playmanualstatus manual(&frame);
    frame.show();
    QCOMPARE(manual.labelManualExplain->text(), QStringLiteral("Central Recording"));
    QSignalSpy spy(&manual, &video_playmanualstatus::size_changed);
    // Switched on first, so that the off row tests a real change. This is also why that row
    // expects two signals and the on row one.
    if (!on)
        manual.SetCentralRecording(true);
    manual.SetCentralRecording(on);
    QCOMPARE(manual.IsCentralRecording(), on);
    if (on) {
        // The text is never cut.
        QVERIFY(manual.width() >= width);
        // A text hint of 50 gives 16 + 64 = 80, a hint of 100 gives 16 + 100 = 116.
        QCOMPARE(manual.width(), 16 + qMax(64, manual.labelManualExplain->sizeHint().width()));
        QVERIFY(manual.labelManualExplain->width() >= manual.labelManualExplain->sizeHint().width());
    } else {
        QCOMPARE(manual.width(), width);
    }
    QCOMPARE(manual.isVisible(), on);
    QCOMPARE(manual.labelManualStaus->isHidden(), !on);
    QCOMPARE(manual.labelManualExplain->isHidden(), !on);
    QCOMPARE(spy.count(), on ? 1 : 2);
}

QTEST_MAIN(TestVideoPlayStatus)
#include "tst_video_playstatus.moc"
