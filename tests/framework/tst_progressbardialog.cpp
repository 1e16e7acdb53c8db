/*
 * Checks how the progress dialog moves its bar, when it closes itself and when it reports a stop.
 * The rule behind most tests is that sig_stop is sent once when a showing ends before the bar is
 * full, whichever way it ends, and not at all when the bar is full. Three calls move the bar:
 * OnChangeProgressByCurrentPos sets a position and closes at the maximum, the V1 form sets it and
 * stays open, and OnChangeProgress adds a step. ResetProgress prepares the same dialog for another
 * showing.
 */
#include "framework/progressbardialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class tst_ProgressBarDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void byCurrentPos_data();
    void byCurrentPos();
    void byCurrentPosV1_data();
    void byCurrentPosV1();
    void stepwise_data();
    void stepwise();
    void stopButtonReportsOnce();
    void stopReportedOncePerShowing();
    void otherWaysToClose_data();
    void otherWaysToClose();
    void resetProgress_data();
    void resetProgress();
    void centredOnParent();
    void taskId_data();
    void taskId();

private:
    // The widgets are found by their object names, so renaming one in the dialog makes these
    // helpers return null.
    static QProgressBar* Bar(ProgressBarDialog& dlg)
    {
        return dlg.findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"));
    }
    static QPushButton* StopButton(ProgressBarDialog& dlg)
    {
        return dlg.findChild<QPushButton*>(QStringLiteral("btnPublicNomal"));
    }
};

void tst_ProgressBarDialog::construction()
{
    ProgressBarDialog dlg(nullptr, 250);
    QVERIFY(Bar(dlg));
    QVERIFY(StopButton(dlg));
    QCOMPARE(Bar(dlg)->maximum(), 250);
    QCOMPARE(Bar(dlg)->value(), 0);
    QCOMPARE(dlg.GetMaximum(), 250);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(StopButton(dlg)->text(), QStringLiteral("Cancel"));
    // Being the default button is what lets the Enter key stop the task, as otherwaysToClose()
    // tries out.
    QVERIFY(StopButton(dlg)->isDefault());
    QCOMPARE(dlg.minimumSize(), QSize(560, 135));
    // Equal least and greatest sizes fix the size, which is why the dialog may not be maximized.
    QCOMPARE(dlg.maximumSize(), QSize(560, 135));
    QLabel* pTitle = dlg.findChild<QLabel*>(QStringLiteral("labelTitle"));
    QVERIFY(pTitle);
    QVERIFY(pTitle->isHidden());
    // The mask drops the vertical bits, so only the horizontal alignment is compared.
    QCOMPARE(Bar(dlg)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(!dlg.CanMaximize()); // fixed size
}

void tst_ProgressBarDialog::byCurrentPos_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("open");

    QTest::newRow("99 of 100") << 99 << 99 << true;
    QTest::newRow("0") << 0 << 0 << true;
    // Positions are held between 0 and the maximum: -5 gives 0 and 150 gives 100. Reaching or
    // passing the maximum closes the dialog.
    QTest::newRow("negative") << -5 << 0 << true;
    QTest::newRow("100") << 100 << 100 << false;
    QTest::newRow("beyond") << 150 << 100 << false;
}

void tst_ProgressBarDialog::byCurrentPos()
{
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(bool, open);

    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);
    dlg.show();
    dlg.OnChangeProgressByCurrentPos(position);
    QCOMPARE(dlg.GetValue(), value);
    QCOMPARE(dlg.isVisible(), open);
    QCOMPARE(spyStop.count(), 0);
    // A finished run also ends as Rejected, so the result does not tell it from a stop; only
    // sig_stop does.
    if (!open)
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void tst_ProgressBarDialog::byCurrentPosV1_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    // Number of stop reports once the owner hides the dialog: 0 with a full bar, 1 with an
    // unfinished one.
    QTest::addColumn<int>("stopsWhenHidden");

    QTest::newRow("150 of 100") << 150 << 100 << 0;
    QTest::newRow("100") << 100 << 100 << 0;
    QTest::newRow("40") << 40 << 40 << 1;
}

void tst_ProgressBarDialog::byCurrentPosV1()
{
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(int, stopsWhenHidden);

    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);
    dlg.show();
    dlg.OnChangeProgressByCurrentPosV1(position);
    QCOMPARE(dlg.GetValue(), value);
    // Unlike the call without V1, this one leaves the dialog open at the maximum, so the owner has
    // to hide it.
    QVERIFY(dlg.isVisible());
    dlg.hide();
    QCOMPARE(spyStop.count(), stopsWhenHidden);
}

void tst_ProgressBarDialog::stepwise_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("open");

    QTest::newRow("three times 30") << QList<int>{30, 30, 30} << 90 << true;
    QTest::newRow("then finished") << QList<int>{30, 30, 30, 100} << 100 << false;
    // The sum reaching the maximum does not close the dialog: 60 + 60 is held at 100 and it stays
    // open. In the rows above and below, a single step of 100 does close it.
    QTest::newRow("overshoot stops at the maximum") << QList<int>{60, 60} << 100 << true;
    QTest::newRow("finished at once") << QList<int>{100} << 100 << false;
}

void tst_ProgressBarDialog::stepwise()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, value);
    QFETCH(bool, open);

    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);
    dlg.show();
    for (int step : steps)
        dlg.OnChangeProgress(step);
    QCOMPARE(dlg.GetValue(), value);
    QCOMPARE(dlg.isVisible(), open);
    QCOMPARE(spyStop.count(), 0);
}

// The click and the hide it causes used to report the stop twice, so the
// owner stopped twice.
void tst_ProgressBarDialog::stopButtonReportsOnce()
{
    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);
    dlg.OnChangeProgressByCurrentPos(40);
    // exec() blocks, so the click is queued beforehand and runs once the dialog's own event loop
    // has started.
    QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(StopButton(dlg), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
    // The click hides the dialog as well, and both could report. The position of 40 keeps the bar
    // unfinished, so exactly one report is due.
    QCOMPARE(spyStop.count(), 1);
}

void tst_ProgressBarDialog::stopReportedOncePerShowing()
{
    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);

    for (int nShowing = 1; nShowing <= 3; ++nShowing) {
        // Comes before each show() because the report is limited to one per showing. Resetting the
        // hidden dialog must not send a report itself.
        dlg.ResetProgress(100, true);
        dlg.show();
        QTest::mouseClick(StopButton(dlg), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        // The spy is never cleared, so its total has to equal the number of showings so far.
        QCOMPARE(spyStop.count(), nShowing);
    }

    // A showing that ends with a full bar reports nothing.
    dlg.ResetProgress(100, true);
    dlg.show();
    dlg.OnChangeProgressByCurrentPos(100);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(spyStop.count(), 3);
}

void tst_ProgressBarDialog::otherWaysToClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title bar close button") << QStringLiteral("close");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("enter presses stop") << QStringLiteral("enter");
    QTest::newRow("owner hides it") << QStringLiteral("hide");
}

void tst_ProgressBarDialog::otherWaysToClose()
{
    QFETCH(QString, how);

    ProgressBarDialog dlg(nullptr, 100);
    QSignalSpy spyStop(&dlg, &ProgressBarDialog::sig_stop);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.OnChangeProgressByCurrentPos(10);

    if (how == QLatin1String("close")) {
        // This is the dialog's own close button, a child widget, and not one drawn by the window
        // system.
        QPushButton* pClose = dlg.findChild<QPushButton*>(QStringLiteral("DialogClose"));
        QVERIFY(pClose);
        QTest::mouseClick(pClose, Qt::LeftButton);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
    } else if (how == QLatin1String("enter")) {
        // QDialog hands the Return key to its default button, here the stop button.
        QTest::keyClick(&dlg, Qt::Key_Return);
    } else {
        dlg.hide();
    }
    QVERIFY(!dlg.isVisible());
    QCOMPARE(spyStop.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void tst_ProgressBarDialog::resetProgress_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("showStop");

    QTest::newRow("export") << 100 << true;
    QTest::newRow("monitoring task") << 100 << false;
    // The bar stands at 80 before the reset, beyond the new maximum of 20, so the old position
    // must not carry over.
    QTest::newRow("smaller maximum") << 20 << true;
}

void tst_ProgressBarDialog::resetProgress()
{
    QFETCH(int, maximum);
    QFETCH(bool, showStop);

    ProgressBarDialog dlg(nullptr, 100);
    dlg.show();
    dlg.OnChangeProgressByCurrentPosV1(80);
    // Hidden first, so that the rows with showStop true prove that the reset brings the button
    // back.
    dlg.HideStopBtn();
    QVERIFY(StopButton(dlg)->isHidden());

    dlg.ResetProgress(maximum, showStop);
    QCOMPARE(dlg.GetValue(), 0);
    QCOMPARE(dlg.GetMaximum(), maximum);
    QCOMPARE(StopButton(dlg)->isHidden(), !showStop);
    // One short of the new maximum, such as 19 of 20, must still leave the dialog open. This also
    // shows that the reset did not count as finishing.
    dlg.OnChangeProgressByCurrentPos(maximum - 1);
    QCOMPARE(dlg.GetValue(), maximum - 1);
    QVERIFY(dlg.isVisible());
}

void tst_ProgressBarDialog::centredOnParent()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1000, 700);
    QWidget* pPage = new QWidget(&window);
    pPage->setGeometry(0, 80, 1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The expected position below is a fixed number, so the page must really start at (0, 80) on
    // the screen.
    QCOMPARE(pPage->mapToGlobal(QPoint(0, 0)), QPoint(0, 80));

    ProgressBarDialog dlg(pPage, 100);
    for (int i = 0; i < 2; ++i) { // again at the next showing
        // Moves the dialog away so that only centring at show() can bring it back.
        dlg.move(5, 5);
        dlg.show();
        // Centred on the page and not on its window: x is 1000 / 2 - 560 / 2 = 220, and y is 80 +
        // 600 / 2 - 135 / 2 = 80 + 300 - 67 = 313. Each half is rounded down by itself; halving
        // the difference of 465 at once would give 312.
        QCOMPARE(dlg.geometry().topLeft(), QPoint(220, 313));
        QCOMPARE(dlg.size(), QSize(560, 135));
        dlg.OnChangeProgressByCurrentPos(100);
        QVERIFY(!dlg.isVisible());
        dlg.ResetProgress(100, true);
    }
}

void tst_ProgressBarDialog::taskId_data()
{
    QTest::addColumn<qint64>("id");
    // 2147483653 does not fit a signed 32-bit integer. Kept in one, it would typically come back
    // as -2147483643.
    QTest::newRow("above 2^31") << (Q_INT64_C(1) << 31) + 5;
    QTest::newRow("above 2^32") << Q_INT64_C(81985529216486895);
    QTest::newRow("negative") << Q_INT64_C(-7);
}

void tst_ProgressBarDialog::taskId()
{
    QFETCH(qint64, id);
    ProgressBarDialog dlg;
    // 0 is the id before a task has been set.
    QCOMPARE(dlg.GetTaskId(), Q_INT64_C(0));
    dlg.SetTaskInfo(QStringLiteral("task"), id);
    QCOMPARE(dlg.GetTaskId(), id);
}

QTEST_MAIN(tst_ProgressBarDialog)
#include "tst_progressbardialog.moc"
