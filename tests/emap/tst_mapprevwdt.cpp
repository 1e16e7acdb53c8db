// The eagle-eye: the rectangle held on the picture while dragged, its fill
// cut at the picture's far edges, the fold button's signals, and the map
// colours.
#include "emap/map_colors.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapprevwdt.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives the eagle-eye's rectangle widget and its folding panel directly, with no map view behind
// them, and checks the geometry they hold and the values they signal. A drag goes in as a press
// and one move event and comes out both as the rectangle's box position and as a signal relative
// to the picture. The panel tests follow its size signal through folding and unfolding. The colour
// test looks up the shared table by index.
class tst_MapPrevWdt : public QObject
{
    Q_OBJECT
private slots:
    void dragClamp_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QPointF>("rect");   // new top-left in the box
        QTest::addColumn<QPointF>("signal"); // reported top-left, relative to the picture
        // Picture 280 x 140 centred: left 0, top 35; rectangle 100 x 50 at (50, 60).
        QTest::newRow("inside") << QPoint(10, 5) << QPointF(60, 65) << QPointF(60, 30);
        QTest::newRow("past left") << QPoint(-80, 0) << QPointF(0, 60) << QPointF(0, 25);
        QTest::newRow("past top") << QPoint(0, -60) << QPointF(50, 35) << QPointF(50, 0);
        // The largest left is 280 - 100 = 180 and the largest top is 35 + 140 - 50 = 125. The
        // signal takes off the picture's own top, so 125 is reported as 90.
        QTest::newRow("past right") << QPoint(300, 0) << QPointF(180, 60) << QPointF(180, 25);
        QTest::newRow("past bottom") << QPoint(0, 200) << QPointF(50, 125) << QPointF(50, 90);
        QTest::newRow("past top-left corner") << QPoint(-200, -200) << QPointF(0, 35) << QPointF(0, 0);
    }
    void dragClamp()
    {
        QFETCH(QPoint, move);
        QFETCH(QPointF, rect);
        QFETCH(QPointF, signal);
        MapPrevWdt oWdt;
        oWdt.resize(280, 210);
        oWdt.SetPicSize(280, 140);
        oWdt.drawRectSlot(50, 60, 100, 50);
        QSignalSpy spy(&oWdt, &MapPrevWdt::moveMapSig);
        // Must lie inside the rectangle, which spans 50 to 150 across and 60 to 110 down; the move
        // then carries the rectangle by the pointer's offset from here.
        const QPoint ptStart(100, 80);
        QTest::mousePress(&oWdt, Qt::LeftButton, Qt::NoModifier, ptStart);
        QMouseEvent oMove(QEvent::MouseMove, ptStart + move, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&oWdt, &oMove);
        QCOMPARE(QPointF(oWdt.RectX(), oWdt.RectY()), rect);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QPointF(spy.at(0).at(0).toDouble(), spy.at(0).at(1).toDouble()), signal);
        QCOMPARE(spy.at(0).at(2).toDouble(), 100.0);
        QCOMPARE(spy.at(0).at(3).toDouble(), 50.0);
    }

    void fillCutAtFarEdges()
    {
        MapPrevWdt oWdt;
        oWdt.SetPicSize(200, 100); // left 40, top 55
        oWdt.drawRectSlot(100, 120, 300, 80);
        // The picture ends at 40 + 200 = 240 and 55 + 100 = 155, which leaves 240 - 100 = 140 of
        // the width and 155 - 120 = 35 of the height.
        QCOMPARE(oWdt.FillRect(), QRectF(100, 120, 140, 35));
        QCOMPARE(oWdt.RectW(), 300.0); // the outline keeps its width
    }

    void thumbnailInMemory()
    {
        MapPrevWdt oWdt;
        QPixmap pix(280, 120);
        pix.fill(Qt::red);
        oWdt.SetPixmap(pix);
        oWdt.resize(280, 210);
        const QImage img = oWdt.grab().toImage();
        QCOMPARE(QColor(img.pixel(140, 105)), QColor(Qt::red));
    }

    void foldButtonSignals()
    {
        MapPreviewPanel oPanel;
        oPanel.show();
        QSignalSpy spy(&oPanel, &MapPreviewPanel::resize_signal);
        oPanel.FoldButton()->click();
        oPanel.FoldButton()->click();
        QCOMPARE(spy.count(), 2);
        // The first click folds the panel to 12 wide, the second brings back 292; the height stays
        // 210 and the last argument tells whether the preview is shown.
        QCOMPARE(spy.at(0), (QList<QVariant>{12, 210, false}));
        QCOMPARE(spy.at(1), (QList<QVariant>{292, 210, true}));
        QCOMPARE(oPanel.size(), QSize(292, 210));
    }

    void hidingFoldsOnce()
    {
        MapPreviewPanel oPanel;
        oPanel.show();
        QSignalSpy spy(&oPanel, &MapPreviewPanel::resize_signal);
        oPanel.hide();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{12, 210, false}));
        oPanel.show();
        // Showing the panel again did not unfold it, so this second hide has nothing to fold and
        // the count stays at 1.
        oPanel.hide(); // already folded: nothing
        QCOMPARE(spy.count(), 1);
    }

    void colours_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("normalFill");
        QTest::newRow("0") << 0 << "Green" << QColor(114, 193, 75, 102);
        QTest::newRow("2") << 2 << "Red" << QColor(241, 142, 137, 127);
        QTest::newRow("6") << 6 << "Black" << QColor(57, 56, 56, 127);
        // An index outside the table, above or below it, gets the colours and the name of index 0.
        QTest::newRow("7") << 7 << "Green" << QColor(114, 193, 75, 102);
        QTest::newRow("-1") << -1 << "Green" << QColor(114, 193, 75, 102);
    }
    void colours()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QColor, normalFill);
        QColor a, b, c, d;
        GetMapColor(index, a, b, c, d);
        QCOMPARE(b, normalFill);
        QCOMPARE(d.alpha(), 255);
        QCOMPARE(GetMapColorName(index), name);
    }
};

// Supplies the application object that widgets need. The .moc include has to follow because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_MapPrevWdt)
#include "tst_mapprevwdt.moc"
