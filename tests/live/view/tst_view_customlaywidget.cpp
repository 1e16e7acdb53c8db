// The custom layout editor: the window walk, selecting by mouse, combine and
// undo with their group numbers, row and column changes, and the dialog's
// eight slots (add, delete, the layout handed back, OK and Cancel).

#include "live/view/view_customlaywidget.h"
#include "live/view/view_customlayoutdlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Drives the grid editor with mouse events and slot calls, then the dialog that keeps the eight
// numbered layouts. Cells are listed row by row: -1 is a single cell, and equal numbers from 0 up
// mark one joined window. A drag sets the selection, which Combine and Undo then act on. The
// dialog tests share one running service and run in the order declared, so the layouts stored by
// one are what the next starts with. The metatype lets lists of rectangles be test data columns.
Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// An empty cell list means all cells single, so 2 x 3 gives six times -1. nWndNum is not set here;
// the tests read the count back from the widget.
CCustomLayout grid(int nRows, int nCols, QList<int> lstCells = {})
{
    CCustomLayout l;
    l.nId = 24;
    l.nRows = nRows;
    l.nCols = nCols;
    if (lstCells.isEmpty()) {
        for (int i = 0; i < nRows * nCols; ++i)
            lstCells << -1;
    }
    l.lstElems = lstCells;
    return l;
}

// A widget of 9 x 9 pixel cells plus the last line.
struct Grid
{
    ViewCustomLayWidget w;
    explicit Grid(CCustomLayout l)
    {
        // The extra pixel holds the closing grid line: three columns need 3 * 9 + 1 = 28 pixels.
        w.resize(l.nCols * 9 + 1, l.nRows * 9 + 1);
        w.SetCustomLayout(l);
    }
    // Drags from the centre of one cell to another's.
    void Drag(int r0, int c0, int r1, int c1)
    {
        const QPoint a = w.CellRect(r0, c0).center();
        const QPoint b = w.CellRect(r1, c1).center();
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, a);
        // Built by hand so that the event carries the left button as held down. The button that
        // caused the event is none, as Qt expects for a move.
        QMouseEvent move(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, b);
    }
    const QList<int>& Cells() const { return w.GetCustomLayout().lstElems; }
    int Count() const { return w.GetCustomLayout().nWndNum; }
};

} // namespace

class tst_ViewCustomLayWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if the service does not start, QtTest runs none of them.
    void initTestCase() { QCOMPARE(m_oService.Start(), 0); }
    void cleanupTestCase() { m_oService.Stop(); }

    void windowWalk_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QList<QRect>>("windows");
        QTest::newRow("one cell") << 1 << 1 << QList<int>{-1} << QList<QRect>{QRect(0, 0, 1, 1)};
        QList<QRect> lst9;
        // Windows are expected row by row. QRect takes the column first, while CellRect and Drag
        // take the row first.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                lst9 << QRect(c, r, 1, 1);
        QTest::newRow("3x3 single") << 3 << 3 << QList<int>() << lst9;
        // A joined window is listed once, at its top-left cell, and its other cells are passed
        // over: four cells become one window, so nine cells give six.
        QTest::newRow("3x3 top-left 2x2 joined")
            << 3 << 3 << QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1}
            << QList<QRect>{QRect(0, 0, 2, 2), QRect(2, 0, 1, 1), QRect(2, 1, 1, 1), QRect(0, 2, 1, 1),
                            QRect(1, 2, 1, 1), QRect(2, 2, 1, 1)};
        QTest::newRow("4x4 centre joined")
            << 4 << 4 << QList<int>{-1, -1, -1, -1, -1, 0, 0, -1, -1, 0, 0, -1, -1, -1, -1, -1}
            << QList<QRect>{QRect(0, 0, 1, 1), QRect(1, 0, 1, 1), QRect(2, 0, 1, 1), QRect(3, 0, 1, 1),
                            QRect(0, 1, 1, 1), QRect(1, 1, 2, 2), QRect(3, 1, 1, 1), QRect(0, 2, 1, 1),
                            QRect(3, 2, 1, 1), QRect(0, 3, 1, 1), QRect(1, 3, 1, 1), QRect(2, 3, 1, 1),
                            QRect(3, 3, 1, 1)};
        // Group numbers need not start at 0 or follow each other; only equality joins cells.
        QTest::newRow("two joined side by side")
            << 2 << 4 << QList<int>{3, 3, 7, 7, 3, 3, 7, 7} << QList<QRect>{QRect(0, 0, 2, 2), QRect(2, 0, 2, 2)};
        // Three cells for a 2 x 2 grid yield no windows at all, not the three that could be read.
        QTest::newRow("fewer cells than rows x columns") << 2 << 2 << QList<int>{-1, -1, -1} << QList<QRect>();
    }
    void windowWalk()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QList<int>, cells);
        QFETCH(QList<QRect>, windows);
        const CCustomLayout l = grid(rows, cols, cells);
        QCOMPARE(ViewCustomLayWidget::WindowCells(l), windows);
        // The widget must arrive at the same count by itself when it takes the layout.
        Grid g(l);
        QCOMPARE(g.Count(), windows.size());
    }

    void eightByEightHas64Windows()
    {
        Grid g(grid(3, 3));
        g.w.OnChangeRowSlots(8);
        g.w.OnChangeColSlots(8);
        QCOMPARE(g.Count(), 64);
        QCOMPARE(g.Cells().size(), 64);
    }

    // Joining the 2 x 2 top-left block of 3 x 3: six windows; a click on
    // the joined window selects all of it, Undo splits it again.
    void combineThenUndo()
    {
        Grid g(grid(3, 3));
        // Attached after the constructor has set the layout, so it counts edits alone.
        QSignalSpy spy(&g.w, &ViewCustomLayWidget::current_layoutchange);
        g.Drag(0, 0, 1, 1);
        QCOMPARE(g.w.Selection(), QRect(0, 0, 2, 2));
        g.w.OnJoinSlots();
        QCOMPARE(g.Cells(), (QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1}));
        QCOMPARE(g.Count(), 6);
        QCOMPARE(spy.count(), 1);
        // Combine clears the selection, so Undo needs the window selected again first.
        QVERIFY(g.w.Selection().isNull());
        g.Drag(1, 1, 1, 1);
        QCOMPARE(g.w.Selection(), QRect(0, 0, 2, 2));
        // The index is row * 3 + column: 0 and 4 are corners of the joined block, 2 is the single
        // cell to its right.
        QVERIFY(g.w.IsCellSelected(0) && g.w.IsCellSelected(4) && !g.w.IsCellSelected(2));
        g.w.OnCancelJoinSlots();
        QCOMPARE(g.Count(), 9);
        // Undo also gives the group number back for later use.
        QVERIFY(!g.w.IsGroupUsed(0));
        QCOMPARE(spy.count(), 2);
    }

    // Dragging up and to the left selects the same rectangle; beyond the
    // edges the border cells are taken.
    void dragDirectionsAndEdges()
    {
        Grid g(grid(3, 3));
        g.Drag(2, 2, 1, 1);
        QCOMPARE(g.w.Selection(), QRect(1, 1, 2, 2));
        // No move event is sent here: the release alone must extend the selection. The two points
        // are clamped to cells (0, 0) and (2, 2).
        QTest::mousePress(&g.w, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        QTest::mouseRelease(&g.w, Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
        QCOMPARE(g.w.Selection(), QRect(0, 0, 3, 3));
    }

    void mixedSelectionRefused()
    {
        test_notices::Notices oNotices;
        Grid g(grid(3, 3, {0, 0, -1, 0, 0, -1, -1, -1, -1}));
        // The drag crosses two cells of the joined window and one single cell, a mixture that
        // clears the selection and raises a notice.
        g.Drag(0, 0, 0, 2);
        QVERIFY(g.w.Selection().isNull());
        QTRY_COMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select windows that are not combined.")});
        // With nothing selected, Combine leaves the six windows as they are.
        g.w.OnJoinSlots();
        QCOMPARE(g.Count(), 6);
    }

    void singleCellCombineChangesNothing()
    {
        Grid g(grid(3, 3));
        QSignalSpy spy(&g.w, &ViewCustomLayWidget::current_layoutchange);
        g.Drag(1, 1, 1, 1);
        g.w.OnJoinSlots();
        // A combine that changes nothing must not announce a layout change either.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(g.Count(), 9);
    }

    // Combining a whole joined window gives it the lowest number free
    // before the combine, never its own; after an Undo the next Combine
    // reuses the lowest free number.
    void groupNumbers()
    {
        Grid g(grid(2, 4, {0, 0, -1, -1, 0, 0, -1, -1}));
        g.Drag(0, 0, 0, 0);
        g.w.OnJoinSlots();
        // Number 0 is still taken by the window itself when the free number is looked up, so the
        // window becomes 1. That releases 0, which the right-hand block gets next.
        QCOMPARE(g.Cells(), (QList<int>{1, 1, -1, -1, 1, 1, -1, -1}));
        QCOMPARE(g.Count(), 5);
        g.Drag(0, 2, 1, 3);
        g.w.OnJoinSlots();
        QCOMPARE(g.Cells(), (QList<int>{1, 1, 0, 0, 1, 1, 0, 0}));
        g.Drag(0, 0, 0, 0);
        g.w.OnCancelJoinSlots();
        // After Undo these are four single cells, so the drag must cover them all. Number 0
        // belongs to the right-hand block, so the lowest free one is 1 again.
        g.Drag(0, 0, 1, 1);
        g.w.OnJoinSlots();
        QCOMPARE(g.Cells(), (QList<int>{1, 1, 0, 0, 1, 1, 0, 0}));
    }

    void rowColumnChangeDiscardsJoins()
    {
        Grid g(grid(3, 3, {0, 0, -1, 0, 0, -1, -1, -1, -1}));
        g.w.OnChangeColSlots(4);
        // 3 rows by 4 columns give 12 single windows; a surviving join would give fewer.
        QCOMPARE(g.Count(), 12);
        QVERIFY(!g.w.IsGroupUsed(0));
        // While the lock is set a row change is ignored; otherwise the count would become 5 * 4 =
        // 20.
        g.w.SetSpinLock(true);
        g.w.OnChangeRowSlots(5);
        QCOMPARE(g.Count(), 12);
    }

    void shortRecordStopsCombine()
    {
        CCustomLayout l = grid(2, 2, {-1, -1, -1, -1});
        Grid g(l);
        g.Drag(0, 0, 1, 1);
        // A copy, so the widget keeps its four cells until the shorter record is set.
        CCustomLayout shorter = g.w.GetCustomLayout();
        shorter.lstElems.removeLast();
        // A record with fewer cells than rows x columns: no selection, nothing joined.
        g.w.SetCustomLayout(shorter);
        g.Drag(0, 0, 0, 1);
        g.w.OnJoinSlots();
        QCOMPARE(g.Cells(), (QList<int>{-1, -1, -1}));
    }

    void freeLayoutNumber_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<int>("free");
        QTest::newRow("none used") << QList<int>{} << 22;
        // The gap at 23 is filled first, rather than the number after the highest used.
        QTest::newRow("22 and 24") << QList<int>{22, 24} << 23;
        QTest::newRow("all but 29") << QList<int>{22, 23, 24, 25, 26, 27, 28} << 29;
        QTest::newRow("all eight") << QList<int>{22, 23, 24, 25, 26, 27, 28, 29} << -1;
    }
    void freeLayoutNumber()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, free);
        QList<CCustomLayout> lst;
        for (int n = 22; n <= 29; ++n) {
            CCustomLayout l;
            l.nId = unsigned(n);
            // All eight numbers are in the list every time; a window count of 0 is what marks one
            // as free.
            l.nWndNum = used.contains(n) ? 4 : 0;
            lst << l;
        }
        QCOMPARE(ViewCustomLayoutdlg::FreeLayoutNumber(lst), free);
    }

    // The demo site keeps 22 and 23: Add fills 24..29, the eighth disables
    // Add, a Delete enables it again; OK stores all eight.
    void dialogSlotsAndOk()
    {
        ViewCustomLayoutdlg dlg;
        QCOMPARE(dlg.List()->count(), 2);
        QCOMPARE(dlg.m_nCurLayout, 22);
        // An entry's text is twenty spaces and then the layout's window count.
        QCOMPARE(dlg.List()->item(0)->text(), QString(20, QLatin1Char(' ')) + QStringLiteral("6"));
        for (int i = 0; i < 6; ++i) {
            QVERIFY(dlg.AddButton()->isEnabled());
            dlg.slotBtnAddClicked();
            // Add takes the lowest free number and makes it current, from 24 on the first pass to
            // 29 on the sixth.
            QCOMPARE(dlg.m_nCurLayout, 24 + i);
        }
        QCOMPARE(dlg.List()->count(), 8);
        QVERIFY(!dlg.AddButton()->isEnabled());
        {
            // Created before the delete, because a modal box would hold the test inside the slot
            // until it is answered.
            MessageBoxWatcher yes(true);
            dlg.slotBtnDelClicked();
        }
        QCOMPARE(dlg.List()->count(), 7);
        QVERIFY(dlg.AddButton()->isEnabled());
        // The entry follows the grid at once.
        dlg.ColSpin()->setValue(5);
        // The current layout has three rows, so five columns give 3 * 5 = 15 windows.
        QCOMPARE(dlg.List()->currentItem()->text(), QString(20, QLatin1Char(' ')) + QStringLiteral("15"));
        const int nShown = dlg.m_nCurLayout;
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QList<CCustomLayout> lstStored;
        CServiceManager::GetInstance()->CustomLayoutGetElement(lstStored);
        // The store returns all eight numbers, including the deleted one with a window count of 0.
        // In use are 2 from the demo plus 6 added minus 1 deleted, which makes 7.
        QCOMPARE(lstStored.size(), 8);
        int nUsed = 0;
        for (const CCustomLayout& l : lstStored) {
            nUsed += l.nWndNum != 0 ? 1 : 0;
            if (int(l.nId) == nShown)
                QCOMPARE(l.nWndNum, 15);
        }
        QCOMPARE(nUsed, 7);
    }

    // Deleting every layout disables editing and hands back no layout;
    // Cancel stores nothing.
    void deleteAllHandsBackNone()
    {
        QList<CCustomLayout> lstBefore;
        CServiceManager::GetInstance()->CustomLayoutGetElement(lstBefore);
        ViewCustomLayoutdlg dlg;
        MessageBoxWatcher yes(true);
        while (dlg.List()->count() > 0) {
            const int nBefore = dlg.List()->count();
            dlg.slotBtnDelClicked();
            // If a delete removes nothing, this compare fails and leaves the test, so the loop
            // cannot run forever.
            QTRY_COMPARE(dlg.List()->count(), nBefore - 1);
        }
        QCOMPARE(dlg.m_nCurLayout, -1);
        QCOMPARE(dlg.GetCurrentLayout(), -1);
        QVERIFY(!dlg.JoinButton()->isEnabled());
        QVERIFY(!dlg.DelButton()->isEnabled());
        dlg.reject();
        QList<CCustomLayout> lstAfter;
        CServiceManager::GetInstance()->CustomLayoutGetElement(lstAfter);
        int nUsed = 0;
        for (const CCustomLayout& l : lstAfter)
            nUsed += l.nWndNum != 0 ? 1 : 0;
        // Had Cancel stored the emptied list, no layout would be in use here.
        QVERIFY(nUsed > 0);
    }

    // A layout deleted in the editor is never handed back as current.
    void deletedCurrentNotHandedBack()
    {
        ViewCustomLayoutdlg dlg;
        // Add needs a free number. After dialogSlotsAndOk seven of the eight are in use, and the
        // cancelled dialog changed nothing, so one is left.
        dlg.slotBtnAddClicked();
        const int nAdded = dlg.m_nCurLayout;
        QCOMPARE(dlg.GetCurrentLayout(), nAdded);
        MessageBoxWatcher yes(true);
        dlg.slotBtnDelClicked();
        // Another layout's number or -1 would both do; only the deleted number is ruled out.
        QVERIFY(dlg.GetCurrentLayout() != nAdded);
    }

private:
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_ViewCustomLayWidget)
#include "tst_view_customlaywidget.moc"
