// The split lines of a sub-window pane's frame: the segments of each window
// layout and their drawing, which only the lines flag switches on.

#include "wall/config/wall_grid.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using Lines = QVector<QLine>;

// Checks WallGrid in two stages: first the segments that GetLines() returns for a layout number
// and an area size, then the pixels that a grid paints from its public fields. The data slots pair
// layouts and sizes with exact segments or with counts, so a change to the cell arithmetic shows
// up there without any drawing. The paint test renders the widget into an image and looks for dark
// pixels, changing the layout and the flag on the same grid between renders.
class tst_WallGrid : public QObject
{
    Q_OBJECT

private:
    // Lowest grey value of the image's pixels in a column or a row.
    static int DarkestInColumn(const QImage& oImg, int x)
    {
        // 255 is the brightest grey, so a column that comes back as 255 holds nothing but white.
        int nMin = 255;
        for (int y = 0; y < oImg.height(); ++y)
            nMin = qMin(nMin, qGray(oImg.pixel(x, y)));
        return nMin;
    }

    // The image takes the grid's current size, so resize the grid first. DrawChildren is passed
    // without DrawWindowBackground, so the widget's background does not cover the white fill and
    // dark pixels come from painting alone.
    static QImage Render(WallGrid& oGrid)
    {
        QImage oImg(oGrid.size(), QImage::Format_RGB32);
        oImg.fill(Qt::white);
        oGrid.render(&oImg, QPoint(), QRegion(), QWidget::DrawChildren);
        return oImg;
    }

private slots:
    void construction()
    {
        WallGrid oGrid;
        QCOMPARE(oGrid.m_nLayout, 0);
        QCOMPARE(oGrid.m_bDrawLines, false);
        QCOMPARE(oGrid.metaObject()->className(), "WallGrid");
    }

    // Exact segments, with the integer division of the cell size.
    void lines_data()
    {
        QTest::addColumn<int>("nLayout");
        QTest::addColumn<QSize>("oSize");
        QTest::addColumn<Lines>("lstExp");

        QTest::newRow("1: two columns") << 1 << QSize(400, 300) << Lines{QLine(200, 0, 200, 299)};
        // 301 / 3 is cut to 100, so the second line stands at 2 * 100 = 200 and the spare pixel
        // goes to the last column.
        QTest::newRow("2: three columns, 301 wide")
            << 2 << QSize(301, 90) << Lines{QLine(100, 0, 100, 89), QLine(200, 0, 200, 89)};
        QTest::newRow("3: two by two") << 3 << QSize(400, 300)
                                       << Lines{QLine(200, 0, 200, 299), QLine(0, 150, 399, 150)};
        // Lattice segments end on a multiple of the cell size, here 3 * 100 = 300, whereas the
        // plain columns above end at the last pixel, 299.
        QTest::newRow("4: lattice 3x3") << 4 << QSize(300, 300)
                                        << Lines{QLine(100, 0, 100, 300), QLine(100, 200, 300, 200),
                                                 QLine(200, 200, 200, 300)};
        // Both 403 / 4 and 402 / 4 give 100, so the lattice ends at 400 and the leftover pixels
        // stay outside it.
        QTest::newRow("10: lattice 4x4, 403 x 402")
            << 10 << QSize(403, 402)
            << Lines{QLine(300, 0, 300, 400), QLine(0, 300, 400, 300), QLine(300, 100, 400, 100),
                     QLine(300, 200, 400, 200), QLine(100, 300, 100, 400), QLine(200, 300, 200, 400)};
        // Cells are 80 / 4 = 20 wide and 40 / 4 = 10 high, so a wrong swap of the two would move
        // the segments.
        QTest::newRow("13: lattice 4x4")
            << 13 << QSize(80, 40)
            << Lines{QLine(40, 0, 40, 40), QLine(0, 20, 80, 20), QLine(0, 30, 80, 30), QLine(20, 20, 20, 40),
                     QLine(60, 20, 60, 40)};

        Lines lst20;
        for (int i = 1; i < 8; ++i)
            lst20 << QLine(i * 100, 0, i * 100, 599);
        for (int i = 1; i < 8; ++i)
            lst20 << QLine(0, i * 75, 799, i * 75);
        QTest::newRow("20: eight by eight, 7 + 7 lines") << 20 << QSize(800, 600) << lst20;

        QTest::newRow("5: one picture") << 5 << QSize(400, 300) << Lines{};
        QTest::newRow("18: none") << 18 << QSize(400, 300) << Lines{};
        QTest::newRow("0: single") << 0 << QSize(400, 300) << Lines{};
        QTest::newRow("21: unknown") << 21 << QSize(400, 300) << Lines{};
        QTest::newRow("-1: unknown") << -1 << QSize(400, 300) << Lines{};
        // Layout 3 has two lines at a real size; an empty area must yield none.
        QTest::newRow("3 without a size") << 3 << QSize(0, 0) << Lines{};
    }

    void lines()
    {
        QFETCH(int, nLayout);
        QFETCH(QSize, oSize);
        QFETCH(Lines, lstExp);
        QCOMPARE(WallGrid::GetLines(nLayout, oSize.width(), oSize.height()), lstExp);
    }

    // Every layout: its count of segments, each inside the rectangle, none
    // of zero length.
    void lineCount_data()
    {
        QTest::addColumn<int>("nLayout");
        QTest::addColumn<int>("nExpCount");
        // The index is the layout number, so the order of the entries matters.
        const int aCount[] = {0, 1, 2, 2, 3, 0, 4, 4, 4, 4, 6, 4, 8, 5, 8, 6, 12, 8, 0, 10, 14};
        for (int i = 0; i <= 20; ++i)
            QTest::newRow(qPrintable(QStringLiteral("layout %1").arg(i))) << i << aCount[i];
        QTest::newRow("layout 99") << 99 << 0;
    }

    void lineCount()
    {
        QFETCH(int, nLayout);
        QFETCH(int, nExpCount);
        // Neither 641 nor 481 divides evenly by 2 to 8, so the rounding of the cell size is
        // exercised too.
        const QRect rcArea(0, 0, 641, 481);
        const Lines lst = WallGrid::GetLines(nLayout, rcArea.width(), rcArea.height());
        QCOMPARE(lst.size(), nExpCount);
        for (const QLine& line : lst) {
            QVERIFY(line.p1() != line.p2());
            QVERIFY(line.dx() == 0 || line.dy() == 0);
            // A segment may end one past the last pixel, as the 3x3 lattice does at 300 in a 300
            // wide area, hence the extra column and row.
            QVERIFY(rcArea.adjusted(0, 0, 1, 1).contains(line.p1()));
            QVERIFY(rcArea.adjusted(0, 0, 1, 1).contains(line.p2()));
            // Never along the frame's own edges.
            if (line.dx() == 0)
                QVERIFY(line.x1() > 0 && line.x1() < rcArea.width());
            else
                QVERIFY(line.y1() > 0 && line.y1() < rcArea.height());
        }
    }

    // The lines show only while the flag is set.
    void paint()
    {
        WallGrid oGrid;
        oGrid.resize(200, 200);
        oGrid.m_nLayout = 15;   // 4 x 4: lines at 50, 100, 150

        QImage oOff = Render(oGrid);
        QCOMPARE(DarkestInColumn(oOff, 50), 255);
        QCOMPARE(DarkestInColumn(oOff, 49), 255);

        oGrid.m_bDrawLines = true;
        QImage oOn = Render(oGrid);
        // Either neighbouring pixel column may carry the line, so the darker of the two decides.
        QVERIFY(qMin(DarkestInColumn(oOn, 49), DarkestInColumn(oOn, 50)) < 200);
        QVERIFY(qMin(DarkestInColumn(oOn, 99), DarkestInColumn(oOn, 100)) < 200);
        // Between the lines nothing is drawn.
        QCOMPARE(DarkestInColumn(oOn, 25), 255);
        QCOMPARE(DarkestInColumn(oOn, 75), 255);

        // A layout without lines draws nothing even with the flag.
        oGrid.m_nLayout = 18;
        QImage oNone = Render(oGrid);
        QCOMPARE(oNone, oOff);
    }
};

// Supplies main() with the application object that widgets need; the moc include below is required
// because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(tst_WallGrid)
#include "tst_wall_grid.moc"
