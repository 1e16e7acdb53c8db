/*
 * Builds PlayCtrlLayout pop-ups, tells them which layouts to offer and checks the outcome in the
 * pop-up's own QGridLayout. Cell turns a layout number into a grid position, and the placement
 * checks compare those pairs with rows from the _data functions. Every test makes its own pop-up
 * on the stack, so none depends on what another left behind. Positions can be read from a pop-up
 * that was never shown, because Cell asks isHidden and not isVisible.
 */
#include "video/playctrl_layout.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(VIDEO_LAYOUT_E)

// The layout picker pop-up: which layouts it offers and where it puts them,
// the custom part, and a click.
class tst_PlayCtrlLayout : public QObject
{
    Q_OBJECT

private:
    // The grid row and column of a layout's button; (-1, -1) when it is not offered.
    static QPair<int, int> Cell(PlayCtrlLayout& oPop, int nLayout)
    {
        QPushButton* pBtn = oPop.GetLayoutButton(nLayout);
        auto* pGrid = qobject_cast<QGridLayout*>(oPop.layout());
        const int nIndex = pBtn ? pGrid->indexOf(pBtn) : -1;
        // isHidden is true for a child that was hidden itself, not for one whose window has yet to
        // be shown, so a button offered in an unshown pop-up still gets its cell.
        if (nIndex < 0 || pBtn->isHidden())
            return qMakePair(-1, -1);
        int nRow = 0, nCol = 0, nRowSpan = 0, nColSpan = 0;
        pGrid->getItemPosition(nIndex, &nRow, &nCol, &nRowSpan, &nColSpan);
        return qMakePair(nRow, nCol);
    }

private slots:
    void initTestCase() { qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E"); }
    void construction();
    void shownLayouts_data();
    void shownLayouts();
    void clickReportsAndHides();
    void builtOnFirstUse_data();
    void builtOnFirstUse();
};

void tst_PlayCtrlLayout::construction()
{
    // Declared before its pop-ups, so it is destroyed after them; the other way round it would
    // delete its children, which live on the stack.
    QWidget oOwner;
    PlayCtrlLayout oPlain(&oOwner, false);
    QVERIFY(oPlain.isWindow());
    QVERIFY(oPlain.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(oPlain.isHidden());
    QVERIFY(!oPlain.GetLayoutButton(VLAYOUT_CUSTOM_FIRST));
    QVERIFY(oPlain.GetLayoutButton(21));
    QCOMPARE(oPlain.GetLayoutButton(VLAYOUT_16)->text(), QStringLiteral("16"));
    PlayCtrlLayout oCustom(&oOwner, true);
    QVERIFY(oCustom.GetLayoutButton(VLAYOUT_CUSTOM_FIRST));
    QVERIFY(oCustom.GetLayoutButton(VLAYOUT_CUSTOM_LAST));
}

void tst_PlayCtrlLayout::shownLayouts_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QList<int>>("shown");       // in button order
    QTest::addColumn<QList<int>>("cells");       // row, column per shown layout

    QTest::newRow("none") << QList<int>() << QList<int>() << QList<int>();
    // Four entries fill two columns in button order, whatever the order asked: 0 and 3 on row 0,
    // 11 and 15 on row 1.
    QTest::newRow("four in two rows") << QList<int>{15, 0, 11, 3} << QList<int>{0, 3, 11, 15}
                                      << QList<int>{0, 0, 0, 1, 1, 0, 1, 1};
    // 21 takes row 0 and pushes 0, 3 and 11 down by one, but it stays last in button order, so its
    // pair comes last in the cells.
    QTest::newRow("rows by columns on a row of its own") << QList<int>{0, 21, 3, 11} << QList<int>{0, 3, 11, 21}
                                                         << QList<int>{1, 0, 1, 1, 2, 0, 0, 0};
    QTest::newRow("odd count") << QList<int>{0, 3, 11} << QList<int>{0, 3, 11} << QList<int>{0, 0, 0, 1, 1, 0};
    QTest::newRow("unknown and custom ignored") << QList<int>{3, 99, -1, 22} << QList<int>{3} << QList<int>{0, 0};
}

void tst_PlayCtrlLayout::shownLayouts()
{
    QFETCH(QList<int>, asked);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, cells);
    PlayCtrlLayout oPop(nullptr, false);
    // Starts from a fuller set, so the second call must also take buttons away and move the rest,
    // not just fill an empty grid.
    oPop.SetShownLayouts(QList<int>{0, 3, 4, 11, 15, 17, 20, 21});
    oPop.SetShownLayouts(asked);
    QCOMPARE(oPop.GetShownLayouts(), shown);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(Cell(oPop, shown.at(i)), qMakePair(cells.at(2 * i), cells.at(2 * i + 1)));
    // Every other button is hidden.
    for (int nLayout = 0; nLayout <= 21; ++nLayout) {
        if (!shown.contains(nLayout))
            QVERIFY(oPop.GetLayoutButton(nLayout)->isHidden());
    }
}

void tst_PlayCtrlLayout::clickReportsAndHides()
{
    PlayCtrlLayout oPop(nullptr, false);
    oPop.SetShownLayouts(QList<int>{0, 3, 11});
    oPop.show();
    QSignalSpy oClick(&oPop, &PlayCtrlLayout::OnClickLayout);
    // click() runs the connected handlers before it returns, so the count can be read without
    // waiting.
    oPop.GetLayoutButton(11)->click();
    QCOMPARE(oClick.count(), 1);
    QCOMPARE(int(oClick.at(0).at(0).value<VIDEO_LAYOUT_E>()), 11);
    QVERIFY(oPop.isHidden());
}

void tst_PlayCtrlLayout::builtOnFirstUse_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("moveFirst"); // placed before show, as with its stale height
    QTest::newRow("plain, placed then shown") << false << true;
    QTest::newRow("custom, placed then shown") << true << true;
    QTest::newRow("plain, shown then placed") << false << false;
}

void tst_PlayCtrlLayout::builtOnFirstUse()
{
    QFETCH(bool, custom);
    QFETCH(bool, moveFirst);
    // The owner's page shows without the picker's buttons; what was asked
    // for before is there when it first shows, above the point it was put.
    QWidget oOwner;
    oOwner.resize(400, 300);
    PlayCtrlLayout oPop(&oOwner, custom);
    oPop.SetShownLayouts(QList<int>{0, 21, 3, 11});
    oOwner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oOwner));
    // Has to come before any GetLayoutButton call, which hands out a button on a never shown
    // pop-up too, as construction() checks.
    QCOMPARE(oPop.findChildren<QPushButton*>().size(), 0);
    QCOMPARE(oPop.GetShownLayouts(), (QList<int>{0, 3, 11, 21}));

    const int nBottom = 280;
    if (moveFirst) {
        oPop.move(20, nBottom - oPop.height());
        oPop.show();
    } else {
        oPop.show();
        oPop.move(20, nBottom - oPop.height());
    }
    QVERIFY(oPop.findChildren<QPushButton*>().size() >= 22);
    QCOMPARE(oPop.size(), oPop.sizeHint());
    // The height read for the move may change once the buttons are built, yet the bottom edge has
    // to hold. If it grew from 30 to 100, the top would go from 250 to 180; QRect::bottom() is
    // then 279, hence the + 1.
    QCOMPARE(oPop.geometry().bottom() + 1, nBottom);
    QCOMPARE(oPop.x(), 20);
    QCOMPARE(Cell(oPop, 21), qMakePair(0, 0));
    QCOMPARE(Cell(oPop, 11), qMakePair(2, 0));
    QVERIFY(oPop.GetLayoutButton(7)->isHidden());
    QCOMPARE(oPop.GetLayoutButton(3)->objectName(), QStringLiteral("PlayLayout3"));
    QCOMPARE(bool(oPop.GetCustomArea()), custom);
}

QTEST_MAIN(tst_PlayCtrlLayout)
#include "tst_playctrl_layout.moc"
