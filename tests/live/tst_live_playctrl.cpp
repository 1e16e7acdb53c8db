// The live play control bar: its states and the layout picker's place.

#include "live/live_playctrl.h"

#include "video/playctrl_layout.h"

#include <QPushButton>
#include <QtTest>

// Drives the bar through its buttons and state setters, then reads back what the buttons show.
// Each test builds its own bar, so no state passes between them. Except in the picker test the bar
// is not shown, so the checks use isHidden(), a button's own state; isVisible() would be false for
// every child of an unshown bar.
class tst_LivePlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    void freshBar()
    {
        LivePlayCtrl oBar;
        QVERIFY(!oBar.btnPause->isHidden());
        QVERIFY(oBar.btnResume->isHidden());
        QVERIFY(!oBar.IsPaused());
        QVERIFY(oBar.btnFull->isCheckable());
        QVERIFY(!oBar.btnFull->isChecked());
        QCOMPARE(oBar.btnFull->toolTip(), QStringLiteral("Full Screen"));
        QVERIFY(oBar.GetLayoutPicker()->isHidden());
        QVERIFY(oBar.GetLayoutPicker()->HasCustomPart());
        QCOMPARE(oBar.btnSaveAs->objectName(), QStringLiteral("SaveViewAs"));
        QCOMPARE(oBar.btnStop->objectName(), QStringLiteral("CloseAll"));
        QCOMPARE(oBar.frame->objectName(), QStringLiteral("PlayCtrlPanel"));
    }

    void seqCtrl_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("paused");
        QTest::newRow("nothing runs") << false << false;
        QTest::newRow("runs") << true << false;
        QTest::newRow("paused") << true << true;
    }
    void seqCtrl()
    {
        QFETCH(bool, enable);
        QFETCH(bool, paused);
        LivePlayCtrl oBar;
        // Starts from the opposite state, so the checks below fail if UpdateSeqCtrl ignores its
        // second argument.
        oBar.SetPauseState(!paused);
        oBar.UpdateSeqCtrl(enable, paused);
        // Enabling follows the first argument alone and also reaches the hidden one of Pause and
        // Resume.
        for (QPushButton* pBtn : {oBar.btnNext, oBar.btnPrev, oBar.btnPause, oBar.btnResume})
            QCOMPARE(pBtn->isEnabled(), enable);
        QCOMPARE(oBar.btnPause->isHidden(), paused);
        QCOMPARE(oBar.btnResume->isHidden(), !paused);
        QCOMPARE(oBar.IsPaused(), paused);
    }

    void pauseAndResumeSwapButtons()
    {
        LivePlayCtrl oBar;
        oBar.btnPause->click();
        QVERIFY(oBar.btnPause->isHidden());
        QVERIFY(!oBar.btnResume->isHidden());
        oBar.btnResume->click();
        QVERIFY(!oBar.btnPause->isHidden());
        QVERIFY(oBar.btnResume->isHidden());
    }

    void fullScreenState()
    {
        LivePlayCtrl oBar;
        oBar.SetFullScreenState(true);
        QVERIFY(oBar.btnFull->isChecked());
        // The tooltip names what the next click will do, so its text is the opposite of the
        // current state.
        QCOMPARE(oBar.btnFull->toolTip(), QStringLiteral("Exit Full Screen"));
        oBar.SetFullScreenState(false);
        QVERIFY(!oBar.btnFull->isChecked());
        QCOMPARE(oBar.btnFull->toolTip(), QStringLiteral("Full Screen"));
    }

    void pickerAboveTheButtonAndClosedWithTheBar()
    {
        QWidget oHost;
        oHost.resize(900, 300);
        auto* pBar = new LivePlayCtrl(&oHost);
        pBar->setGeometry(0, 250, 900, 42);
        oHost.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oHost));
        pBar->btnLayout->click();
        PlayCtrlLayout* pPicker = pBar->GetLayoutPicker();
        QVERIFY(pPicker->isVisible());
        const QPoint ptBtn = pBar->btnLayout->mapToGlobal(QPoint(0, 0));
        QCOMPARE(pPicker->pos().x(), ptBtn.x());
        // The picker opens upwards with a gap of 5: with the button's top at 300 and a picker 120
        // high, its top is 175.
        QCOMPARE(pPicker->pos().y() + pPicker->height(), ptBtn.y() - 5);
        pBar->btnLayout->click();
        QVERIFY(pPicker->isHidden());
        pBar->btnLayout->click();
        QVERIFY(pPicker->isVisible());
        // The picker is placed in global coordinates, as a window of its own, and Qt does not hide
        // such windows with their parent widget.
        pBar->hide();
        QVERIFY(pPicker->isHidden());
    }
};

QTEST_MAIN(tst_LivePlayCtrl)
#include "tst_live_playctrl.moc"
