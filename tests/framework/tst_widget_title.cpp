// Title bar of the frameless windows: its parts, its two signals, dragging
// its parent and the alarm sign.

#include "framework/widget_title.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QtTest>

namespace {

// Delivers the event straight to the widget and returns after it is handled, so callers can check
// results without waiting. Local and global positions are passed separately and need not agree,
// which lets a test hold one still while the other moves.
void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& ptLocal, const QPoint& ptGlobal,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, ptLocal, ptGlobal, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

// The title bar is used alone for its parts, signals and alarm sign, and as a child in the drag
// tests, since it is the parent that a drag moves.
class tst_WidgetTitle : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void buttonsEmit();
    void drag_data();
    void drag();
    void releaseEndsDrag();
    void doubleClick_data();
    void doubleClick();
    void alarmSign();
};

void tst_WidgetTitle::form()
{
    WidgetTitle oTitle;
    // Equal minimum and maximum make the height fixed at 34.
    QCOMPARE(oTitle.minimumHeight(), 34);
    QCOMPARE(oTitle.maximumHeight(), 34);
    QVERIFY(oTitle.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(oTitle.findChild<QFrame*>(QStringLiteral("WidgetTitle")));
    QVERIFY(oTitle.findChild<QLabel*>(QStringLiteral("WidgetTitleLabel")));
    QVERIFY(oTitle.findChild<QPushButton*>(QStringLiteral("FrameClose")));
    QPushButton* pMax = oTitle.findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
    QCOMPARE(pMax, oTitle.GetMaxBtn());
    QVERIFY(pMax->isCheckable());
    QVERIFY(!pMax->isChecked());
    QVERIFY(oTitle.IsMovable());

    oTitle.SetTitle(QStringLiteral("Camera 1"));
    QCOMPARE(oTitle.GetTitle(), QStringLiteral("Camera 1"));
    QCOMPARE(oTitle.findChild<QLabel*>(QStringLiteral("WidgetTitleLabel"))->text(), QStringLiteral("Camera 1"));
    // Shown without double and trailing blanks.
    oTitle.SetTitle(QStringLiteral("Video Wall  Info   "));
    // The getter returns the cleaned text as well: two inner blanks become one and the three at
    // the end go.
    QCOMPARE(oTitle.GetTitle(), QStringLiteral("Video Wall Info"));

    oTitle.show();
    // isVisible() is true only while the window is shown, so without show() the check after
    // HideMaxBtn() would prove nothing.
    QVERIFY(pMax->isVisible());
    oTitle.HideMaxBtn();
    QVERIFY(!pMax->isVisible());
}

void tst_WidgetTitle::buttonsEmit()
{
    WidgetTitle oTitle;
    QSignalSpy oMax(&oTitle, &WidgetTitle::maxWdtSig);
    QSignalSpy oClose(&oTitle, &WidgetTitle::closeWdtSig);
    oTitle.GetMaxBtn()->click();
    QCOMPARE(oMax.count(), 1);
    QCOMPARE(oClose.count(), 0);
    oTitle.findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    // Spy counts add up over the test, so the 1 here means the close button did not emit the other
    // signal.
    QCOMPARE(oMax.count(), 1);
    QCOMPARE(oClose.count(), 1);

    // Not movable: the buttons still work.
    oTitle.SetMovable(false);
    oTitle.GetMaxBtn()->click();
    QCOMPARE(oMax.count(), 2);
}

void tst_WidgetTitle::drag_data()
{
    // Distance of the press from the right end of a title 400 wide: 71 gives x = 329, 70 gives x =
    // 330.
    QTest::addColumn<int>("nPressFromRight");
    QTest::addColumn<bool>("bMovable");
    QTest::addColumn<bool>("bLeftHeld");
    QTest::addColumn<bool>("bMoves");

    QTest::newRow("title area") << 200 << true << true << true;
    QTest::newRow("just left of the buttons") << 71 << true << true << true;
    // The limit itself counts as button area, so a press exactly 70 from the right starts no drag.
    QTest::newRow("button area edge") << 70 << true << true << false;
    QTest::newRow("button area") << 10 << true << true << false;
    QTest::newRow("not movable") << 200 << false << true << false;
    // The press is still a left press; it is the moves that report no button held.
    QTest::newRow("no left button held") << 200 << true << false << false;
}

void tst_WidgetTitle::drag()
{
    QFETCH(int, nPressFromRight);
    QFETCH(bool, bMovable);
    QFETCH(bool, bLeftHeld);
    QFETCH(bool, bMoves);

    QWidget oParent;
    // The parent is never shown, so no window manager places it and pos() changes only through the
    // code under test.
    oParent.setGeometry(100, 100, 400, 300);
    auto* pTitle = new WidgetTitle(&oParent);
    pTitle->setGeometry(0, 0, 400, 34);
    pTitle->SetMovable(bMovable);
    const QPoint ptStart = oParent.pos();

    const QPoint ptPress(400 - nPressFromRight, 10);
    const QPoint ptGlobal(500, 500);
    SendMouse(pTitle, QEvent::MouseButtonPress, ptPress, ptGlobal, Qt::LeftButton, Qt::LeftButton);
    const Qt::MouseButtons held = bLeftHeld ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
    // The local point stays the same, as it does when a window follows the pointer; only the
    // global point tells how far to move.
    SendMouse(pTitle, QEvent::MouseMove, ptPress, ptGlobal + QPoint(30, -20), Qt::NoButton, held);
    SendMouse(pTitle, QEvent::MouseMove, ptPress, ptGlobal + QPoint(45, 5), Qt::NoButton, held);
    SendMouse(pTitle, QEvent::MouseButtonRelease, ptPress, ptGlobal + QPoint(45, 5), Qt::LeftButton, Qt::NoButton);

    // Each move counts from the press, not from the move before. The parent ends at (145, 105);
    // adding both moves up would give (175, 85).
    QCOMPARE(oParent.pos(), bMoves ? ptStart + QPoint(45, 5) : ptStart);
}

void tst_WidgetTitle::releaseEndsDrag()
{
    QWidget oParent;
    oParent.setGeometry(100, 100, 400, 300);
    auto* pTitle = new WidgetTitle(&oParent);
    pTitle->setGeometry(0, 0, 400, 34);
    // x = 20 is 380 from the right end, well outside the button area.
    SendMouse(pTitle, QEvent::MouseButtonPress, QPoint(20, 10), QPoint(300, 300), Qt::LeftButton, Qt::LeftButton);
    SendMouse(pTitle, QEvent::MouseMove, QPoint(20, 10), QPoint(310, 300), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(oParent.pos(), QPoint(110, 100));
    SendMouse(pTitle, QEvent::MouseButtonRelease, QPoint(20, 10), QPoint(310, 300), Qt::LeftButton, Qt::NoButton);
    // The left button is reported as held, but no new press came. A drag that outlived the release
    // would take the parent to (150, 150).
    SendMouse(pTitle, QEvent::MouseMove, QPoint(20, 10), QPoint(350, 350), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(oParent.pos(), QPoint(110, 100));
}

void tst_WidgetTitle::doubleClick_data()
{
    QTest::addColumn<int>("nFromRight");
    QTest::addColumn<int>("nSignals");
    QTest::newRow("title") << 300 << 1;
    QTest::newRow("left of the buttons") << 71 << 1;
    // Same limit as for dragging: x = 329 emits the signal, x = 330 does not.
    QTest::newRow("button area edge") << 70 << 0;
    QTest::newRow("button area") << 5 << 0;
}

void tst_WidgetTitle::doubleClick()
{
    QFETCH(int, nFromRight);
    QFETCH(int, nSignals);
    WidgetTitle oTitle;
    // The title is never shown here, so its width has to be set before positions are counted from
    // the right.
    oTitle.resize(400, 34);
    QSignalSpy oMax(&oTitle, &WidgetTitle::maxWdtSig);
    const QPoint pt(400 - nFromRight, 10);
    SendMouse(&oTitle, QEvent::MouseButtonDblClick, pt, oTitle.mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(oMax.count(), nSignals);
}

void tst_WidgetTitle::alarmSign()
{
    WidgetTitle oTitle;
    oTitle.show();
    QLabel* pAlarm = oTitle.findChild<QLabel*>(QStringLiteral("lblAlarm"));
    QVERIFY(pAlarm);
    QVERIFY(!pAlarm->isVisible());
    // isValid() is true only if the movie's image data could be found and read, so a missing image
    // fails here.
    QVERIFY(oTitle.GetAlarmMovie()->isValid());
    QCOMPARE(pAlarm->movie(), oTitle.GetAlarmMovie());
    // The hidden sign decodes no frames.
    QCOMPARE(oTitle.GetAlarmMovie()->state(), QMovie::NotRunning);

    oTitle.ShowAlarm(true);
    QVERIFY(pAlarm->isVisible());
    QCOMPARE(oTitle.GetAlarmMovie()->state(), QMovie::Running);
    // Hidden with its window, running again when the window shows.
    oTitle.hide();
    // Hiding the window stops the movie although the alarm is still on.
    QCOMPARE(oTitle.GetAlarmMovie()->state(), QMovie::NotRunning);
    oTitle.show();
    // Resumes without another ShowAlarm(true), so the alarm state has to survive hiding.
    QCOMPARE(oTitle.GetAlarmMovie()->state(), QMovie::Running);
    oTitle.ShowAlarm(false);
    QVERIFY(!pAlarm->isVisible());
    // The window is still shown here, so it is ShowAlarm(false) itself that stops the movie.
    QCOMPARE(oTitle.GetAlarmMovie()->state(), QMovie::NotRunning);
}

QTEST_MAIN(tst_WidgetTitle)
#include "tst_widget_title.moc"
