// The add-picture tile: the press signal and its way on to the parent, the
// hover colours of enabled and disabled tiles, and the frame's style name.
#include "widgets/pictures/mappicadd.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the presses that reach it from a child.
class PressParent : public QWidget
{
public:
    int nPresses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Qt passes a mouse press on to the parent when the child leaves it ignored, so this count
        // shows whether the tile lets go of the press after emitting its signal.
        ++nPresses;
        QWidget::mousePressEvent(event);
    }
};

void send(QWidget* pWidget, QEvent::Type eType)
{
    // sendEvent() delivers before it returns, so the event can live on the stack and callers can
    // check the result on their next line.
    QEvent oEvent(eType);
    QApplication::sendEvent(pWidget, &oEvent);
}

} // namespace

class tst_MapPicAdd : public QObject
{
    Q_OBJECT
private slots:
    void pressEmitsAndReachesParent()
    {
        PressParent oParent;
        auto* pTile = new MapPicAdd(&oParent);
        pTile->setGeometry(0, 0, 100, 100);
        oParent.resize(120, 120);
        QSignalSpy oSpy(pTile, &MapPicAdd::pressAddPic);
        QTest::mousePress(pTile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(pTile, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Two presses and one release expect a count of 2, so the signal belongs to the press and
        // not to a completed click.
        QTest::mousePress(pTile, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(oSpy.count(), 2);
        QCOMPARE(oParent.nPresses, 2);
    }

    void hover_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("afterEnter");
        // Style sheets are compared as plain text: the blue one has no space after the colon, the
        // grey one has.
        QTest::newRow("enabled") << true << "color:#62a8f6;";
        QTest::newRow("disabled") << false << "color: #B0B0B0;";
    }
    void hover()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, afterEnter);
        MapPicAdd oTile;
        oTile.setEnabled(enabled);
        QCOMPARE(oTile.TipLabel()->styleSheet(), QStringLiteral("color: #B0B0B0;"));
        send(&oTile, QEvent::Enter);
        QCOMPARE(oTile.TipLabel()->styleSheet(), afterEnter);
        // Leaving sets the grey hint in every state.
        oTile.TipLabel()->setStyleSheet(QStringLiteral("color:#62a8f6;"));
        // The blue was set by hand because a disabled tile never turns blue; without it that row
        // would pass even if Leave did nothing.
        send(&oTile, QEvent::Leave);
        QCOMPARE(oTile.TipLabel()->styleSheet(), QStringLiteral("color: #B0B0B0;"));
    }

    void textAndFrameName()
    {
        MapPicAdd oTile;
        QCOMPARE(oTile.TipLabel()->text(), QStringLiteral("Add Picture"));
        QCOMPARE(oTile.Frame()->objectName(), QStringLiteral("framePic"));
        oTile.SetFrameName(QStringLiteral("frameIcon"));
        oTile.SetTipText(QStringLiteral("Add Photo"));
        QCOMPARE(oTile.Frame()->objectName(), QStringLiteral("frameIcon"));
        QCOMPARE(oTile.TipLabel()->text(), QStringLiteral("Add Photo"));
    }
};

QTEST_MAIN(tst_MapPicAdd)
#include "tst_mappicadd.moc"
