/*
 * Tests a small note with three text labels, meant to lie over another widget without taking its
 * mouse input. The labels share one object name, so the tests tell them apart by position through
 * labelAt. Table rows replay sequences of hiding, showing and setting numbers, and the last test
 * puts the note over a widget that counts mouse moves.
 */
#include "widgets/dialogs/cinfornote.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

namespace {

// Counts the mouse moves that reach it.
class Chart : public QWidget
{
public:
    // Without tracking, Qt reports moves only while a button is held, and the test moves the mouse
    // with none pressed.
    Chart() { setMouseTracking(true); }
    int nMoves = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++nMoves; }
};

QLabel* labelAt(const CInfornote& note, int nIndex)
{
    // The three labels share the object name "Infolabel": axis, entering, leaving.
    const QList<QLabel*> labels = note.findChildren<QLabel*>(QStringLiteral("Infolabel"));
    // value() gives a null pointer for an index past the end, where at() would assert.
    return labels.value(nIndex);
}

} // namespace

class tst_CInfornote : public QObject
{
    Q_OBJECT

private slots:
    void names();
    void texts();
    void numVisible_data();
    void numVisible();
    void mousePassesThrough();
};

void tst_CInfornote::names()
{
    CInfornote note;
    QCOMPARE(note.objectName(), QStringLiteral("InfoBody"));
    QCOMPARE(note.findChildren<QLabel*>(QStringLiteral("Infolabel")).size(), 3);
    QCOMPARE(note.frameShape(), QFrame::NoFrame);
    QVERIFY(note.testAttribute(Qt::WA_TransparentForMouseEvents));
    for (int i = 0; i < 3; ++i)
        QVERIFY(labelAt(note, i)->text().isEmpty());
}

void tst_CInfornote::texts()
{
    CInfornote note;
    note.SetAxisText(QStringLiteral("10:00"));
    note.SetEnterNum(QStringLiteral("In: 12"));
    note.SetLeftNum(QStringLiteral("Out: 7"));
    QCOMPARE(labelAt(note, 0)->text(), QStringLiteral("10:00"));
    QCOMPARE(labelAt(note, 1)->text(), QStringLiteral("In: 12"));
    QCOMPARE(labelAt(note, 2)->text(), QStringLiteral("Out: 7"));
}

void tst_CInfornote::numVisible_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enterShown");
    QTest::addColumn<bool>("leftShown");

    QTest::newRow("hidden") << QStringList{"hide"} << false << false;
    QTest::newRow("shown again") << QStringList{"hide", "show"} << true << true;
    // Setting a number brings back its own label only: after "hide" and "enter" the entering label
    // shows and the leaving one stays hidden.
    QTest::newRow("entering set after hiding") << QStringList{"hide", "enter"} << true << false;
    QTest::newRow("leaving set after hiding") << QStringList{"hide", "left"} << false << true;
}

void tst_CInfornote::numVisible()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enterShown);
    QFETCH(bool, leftShown);

    CInfornote note;
    // Child labels count as visible only when their window is shown, so without this the rows
    // expecting true would fail.
    note.show();
    for (const QString& strStep : qAsConst(steps)) {
        if (strStep == QLatin1String("hide"))
            note.SetNumVisible(false);
        else if (strStep == QLatin1String("show"))
            note.SetNumVisible(true);
        else if (strStep == QLatin1String("enter"))
            note.SetEnterNum(QStringLiteral("5"));
        else
            note.SetLeftNum(QStringLiteral("3"));
    }
    QCOMPARE(labelAt(note, 1)->isVisible(), enterShown);
    QCOMPARE(labelAt(note, 2)->isVisible(), leftShown);
    // The axis label is not one of the numbers, so it has to stay in view after any of the
    // sequences.
    QVERIFY(labelAt(note, 0)->isVisible());
}

void tst_CInfornote::mousePassesThrough()
{
    Chart chart;
    chart.resize(300, 200);
    // The chart owns the note and deletes it. Being a child before chart.show(), the note appears
    // together with it.
    auto* pNote = new CInfornote(&chart);
    pNote->SetAxisText(QStringLiteral("10:00"));
    pNote->move(50, 50);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // What the window system delivers goes to the widget under the point.
    const QPoint pt = pNote->geometry().center();
    // childAt skips widgets that are transparent for mouse events, so null means that the chart
    // itself is the target at this point.
    QCOMPARE(chart.childAt(pt), nullptr);
    // Sent to the window and not to a widget, so that Qt chooses the receiver; sending it to the
    // chart directly would prove nothing.
    QTest::mouseMove(chart.windowHandle(), pt);
    QTRY_VERIFY(chart.nMoves > 0);
}

QTEST_MAIN(tst_CInfornote)
#include "tst_cinfornote.moc"
