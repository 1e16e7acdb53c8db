// The LED screen size table in a real X server with the program's style
// sheet: a 2 x 3 wall at 1920 x 1080 with one column and one row of their
// own size. The screens and the corners are drawn in the screen colour, the
// border cells white. With WC_SHOT_DIR set it saves wall_screensize.png.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_info_xvfb

#include "wall/config/wall_info.h"
#include "wall/config/wall_tablemodel.h"

#include "tests/shot_util.h"

#include <QTableView>
#include <QtTest>

class tst_WallInfoXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(shot_test::LoadAppStyleSheet()); }
    void screenSizeTable();
};

void tst_WallInfoXvfb::screenSizeTable()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    CVideoWallInfo stWall;
    stWall.nRows = 2;
    stWall.nColumns = 3;
    stWall.nVideoFmt = 13;
    CRXCCapability stCap;
    WallInfo oDlg(stWall, stCap, true);
    QTableView* pTable = oDlg.findChild<QTableView*>(QStringLiteral("tableView"));
    WallTableModel* pModel = qobject_cast<WallTableModel*>(pTable->model());
    QVERIFY(pModel->setData(pModel->index(0, 2), QStringLiteral("1280")));
    QVERIFY(pModel->setData(pModel->index(2, 0), QStringLiteral("720")));
    oDlg.move(40, 40);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    const int nCellWidth = (pTable->width() - 85) / 3;
    QTRY_COMPARE_WITH_TIMEOUT(pTable->columnWidth(1), nCellWidth, 2000);
    QTest::qWait(100); // the picture reaches the screen; no signal says so

    const QImage oShot = shot_test::ScreenOf(&oDlg);
    auto colourAt = [&](int nRow, int nCol, const QPoint& ptOffset) {
        const QRect rc = pTable->visualRect(pModel->index(nRow, nCol));
        const QPoint pt = pTable->viewport()->mapTo(&oDlg, rc.topLeft() + ptOffset);
        return QColor(oShot.pixel(pt));
    };
    const QColor oScreenColour(255, 246, 143);
    // Corners and screens in the screen colour, away from any text.
    QCOMPARE(colourAt(0, 0, QPoint(20, 10)), oScreenColour);
    QCOMPARE(colourAt(3, 4, QPoint(20, 10)), oScreenColour);
    QCOMPARE(colourAt(1, 1, QPoint(nCellWidth - 6, 4)), oScreenColour);
    // Border cells are the white area the hint names, under the dark theme too.
    QCOMPARE(colourAt(0, 1, QPoint(4, 4)), QColor(Qt::white));
    QCOMPARE(colourAt(2, 4, QPoint(4, 4)), QColor(Qt::white));
    // Text is drawn in the cells.
    QVERIFY(shot_test::DistinctColours(oShot.copy(pTable->geometry()), 2, 8) > 4);

    WC_SHOT_DIR_OR_SKIP(strDir);
    QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("wall_screensize.png"))));
}

QTEST_MAIN(tst_WallInfoXvfb)
#include "tst_wall_info_xvfb.moc"
