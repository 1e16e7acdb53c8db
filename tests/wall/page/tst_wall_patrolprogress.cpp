// The sequence overlay: pause/resume and stop become signals, the overlay
// covers its parent, holds the mouse and keeps the parent open while shown.

#include "wall/page/pauseandresume_btn.h"
#include "wall/page/wall_patrolprogress.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A wall area stand-in that counts the presses reaching it.
class AreaWidget : public QWidget
{
public:
    // Presses that a child ignores travel up to its parent in Qt, so this count tells whether the
    // overlay let one through.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// Looks the button up by object name and type, so a renamed object gives null.
// startsHiddenWithItsNames is the test that checks these lookups.
PauseAndResumeBtn* PauseBtn(WallPatrolProgress& oBar)
{
    return oBar.findChild<PauseAndResumeBtn*>(QStringLiteral("btnPatrolPauseOrResume"));
}

QPushButton* StopBtn(WallPatrolProgress& oBar)
{
    return oBar.findChild<QPushButton*>(QStringLiteral("btnPatrolStop"));
}

} // namespace

class TstWallPatrolProgress : public QObject
{
    Q_OBJECT
private slots:
    void startsHiddenWithItsNames();
    void pausePress_data();
    void pausePress();
    void setPausedFlipsLookAndTip();
    void stopWorksWhilePauseDisabled();
    void coversParent();
    void holdsTheMouse();
    void keepsParentOpenWhileShown();
};

void TstWallPatrolProgress::startsHiddenWithItsNames()
{
    AreaWidget oArea;
    WallPatrolProgress oBar(&oArea);
    // While the parent is not shown, isVisible() is false for any child. isHidden() tells that the
    // overlay itself was hidden, so showing the parent will not bring it up.
    QVERIFY(oBar.isHidden());
    QVERIFY(PauseBtn(oBar));
    QVERIFY(StopBtn(oBar));
    QVERIFY(oBar.findChild<QFrame*>(QStringLiteral("patrolFrame")));
    // The other tests read the pause state through isChecked(), which stays false on a button that
    // is not checkable.
    QVERIFY(PauseBtn(oBar)->isCheckable());
    QCOMPARE(StopBtn(oBar)->toolTip(), QStringLiteral("Stop"));
}

void TstWallPatrolProgress::pausePress_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<int>("button");
    // Holds the arguments of the pause_progress signals in order, so one comparison checks count
    // and value: {true} is exactly one request to pause, {} is no request at all.
    QTest::addColumn<QList<bool>>("expected");
    QTest::newRow("running, left asks to pause") << false << false << int(Qt::LeftButton) << QList<bool>{true};
    QTest::newRow("paused, left asks to resume") << true << false << int(Qt::LeftButton) << QList<bool>{false};
    QTest::newRow("right button does nothing") << false << false << int(Qt::RightButton) << QList<bool>{};
    QTest::newRow("middle button while paused") << true << false << int(Qt::MiddleButton) << QList<bool>{};
    QTest::newRow("disabled emits nothing") << false << true << int(Qt::LeftButton) << QList<bool>{};
}

void TstWallPatrolProgress::pausePress()
{
    QFETCH(bool, paused);
    QFETCH(bool, disabled);
    QFETCH(int, button);
    QFETCH(QList<bool>, expected);

    AreaWidget oArea;
    oArea.resize(400, 300);
    WallPatrolProgress oBar(&oArea);
    // The state is set before the signal is connected, so only the click can add to lstGot.
    oBar.SetPaused(paused);
    oBar.SetPauseDisabled(disabled);
    oArea.show();
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oArea));

    QList<bool> lstGot;
    connect(&oBar, &WallPatrolProgress::pause_progress, [&lstGot](bool b) { lstGot << b; });
    QSignalSpy oClicked(PauseBtn(oBar), &QPushButton::clicked);
    QTest::mouseClick(PauseBtn(oBar), Qt::MouseButton(button));
    QCOMPARE(lstGot, expected);
    // the state moves only through SetPaused
    QCOMPARE(PauseBtn(oBar)->isChecked(), paused);
    // No clicked signal comes from the mouse in any row, the left button included. The request
    // leaves through the overlay's pause_progress, and code listening to clicked would miss it.
    QCOMPARE(oClicked.count(), 0);
    QCOMPARE(oArea.presses, 0);
}

void TstWallPatrolProgress::setPausedFlipsLookAndTip()
{
    AreaWidget oArea;
    WallPatrolProgress oBar(&oArea);
    oBar.SetPaused(true);
    QVERIFY(PauseBtn(oBar)->isChecked());
    // The tip names what the next press does, not the present state: paused shows "Resume",
    // running shows "Pause".
    QCOMPARE(PauseBtn(oBar)->toolTip(), QStringLiteral("Resume"));
    oBar.SetPaused(false);
    QVERIFY(!PauseBtn(oBar)->isChecked());
    QCOMPARE(PauseBtn(oBar)->toolTip(), QStringLiteral("Pause"));
    // space on the button does not toggle it behind the owner's back
    PauseBtn(oBar)->click();
    // A plain checkable QPushButton would be checked after click(); this one must stay off until
    // SetPaused moves it.
    QVERIFY(!PauseBtn(oBar)->isChecked());
}

void TstWallPatrolProgress::stopWorksWhilePauseDisabled()
{
    AreaWidget oArea;
    oArea.resize(300, 200);
    WallPatrolProgress oBar(&oArea);
    oBar.SetPauseDisabled(true);
    oArea.show();
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oArea));
    QSignalSpy oStop(&oBar, &WallPatrolProgress::stop_progress);
    QSignalSpy oPause(&oBar, &WallPatrolProgress::pause_progress);
    QTest::mouseClick(StopBtn(oBar), Qt::LeftButton);
    QTest::mouseClick(PauseBtn(oBar), Qt::LeftButton);
    QCOMPARE(oStop.count(), 1);
    QCOMPARE(oPause.count(), 0);
    // The same click now gives a signal, which proves that the zero above came from the disabled
    // state and not from a click that missed.
    oBar.SetPauseDisabled(false);
    QTest::mouseClick(PauseBtn(oBar), Qt::LeftButton);
    QCOMPARE(oPause.count(), 1);
}

void TstWallPatrolProgress::coversParent()
{
    AreaWidget oArea;
    oArea.resize(500, 320);
    WallPatrolProgress oBar(&oArea);
    oArea.show();
    oBar.show();
    QCOMPARE(oBar.geometry(), oArea.rect());

    oArea.resize(820, 410);
    QCOMPARE(oBar.geometry(), oArea.rect());

    oBar.hide();
    oArea.resize(300, 260);
    // A hidden overlay does not follow its parent: the area is now 300 by 260 and the geometry
    // differs. show() is the step that fits it again.
    QVERIFY(oBar.geometry() != oArea.rect());
    oBar.show();
    QCOMPARE(oBar.geometry(), oArea.rect());
    // the buttons sit in the middle
    const QRect rcFrame(oBar.findChild<QFrame*>(QStringLiteral("patrolFrame"))->geometry());
    // One pixel of slack is for integer centres: an area 300 wide runs from 0 to 299 and has its
    // centre at 149, so a frame of odd width cannot sit exactly in the middle.
    QVERIFY(qAbs(rcFrame.center().x() - oArea.rect().center().x()) <= 1);
    QVERIFY(qAbs(rcFrame.center().y() - oArea.rect().center().y()) <= 1);
}

void TstWallPatrolProgress::holdsTheMouse()
{
    AreaWidget oArea;
    oArea.resize(400, 300);
    WallPatrolProgress oBar(&oArea);
    oArea.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oArea));
    // A click with the overlay still hidden sets the baseline of 1, showing that presses do reach
    // the area when nothing covers it.
    QTest::mouseClick(&oArea, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(oArea.presses, 1);

    oBar.show();
    QTest::mouseClick(&oBar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Opposite corners and both buttons are tried, away from the controls in the middle. A press
    // the overlay ignored would go up to the area and make the count 2.
    QTest::mouseClick(&oBar, Qt::RightButton, Qt::NoModifier, QPoint(390, 290));
    QCOMPARE(oArea.presses, 1);
}

void TstWallPatrolProgress::keepsParentOpenWhileShown()
{
    AreaWidget oArea;
    WallPatrolProgress oBar(&oArea);
    oArea.show();
    oBar.show();
    // close() returns whether the widget was closed. AreaWidget has no close handler of its own,
    // so the refusal comes from the overlay, and the same call succeeds once the overlay is
    // hidden.
    QVERIFY(!oArea.close());
    QVERIFY(oArea.isVisible());

    oBar.hide();
    QVERIFY(oArea.close());
    QVERIFY(!oArea.isVisible());
}

QTEST_MAIN(TstWallPatrolProgress)
#include "tst_wall_patrolprogress.moc"
