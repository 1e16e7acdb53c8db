// The screen grid of the wall configuration: screen numbers and stretch,
// binding, automatic binding, unbinding, the bindings to store, the
// operator-wall binding order, channel status, selection, the cell drags of
// both modes (exchange and rectangle selection) with their guards, rebuilding
// smaller and resizing with the bindings kept, the operator editing grid and
// keys.

#include "wall/config/wall_cfgpane.h"
#include "wall/canvas/wall_panestatus.h"
#include "wall/config/wall_wnd.h"
#include "wall/config/wall_wnd_testseam.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

typedef std::list<CHN_ID> ChnList;
// Q_DECLARE_METATYPE needs a name without a comma: written out, std::map<qint64, int> would reach
// the macro as two arguments. The declaration is what lets addColumn and QFETCH carry the type.
typedef std::map<qint64, int> ScreenMap;
// Qt knows a QMap of two known types as a metatype by itself, so this one needs no declaration.
// toStdMap() turns it into what SpareWall() takes.
typedef QMap<qint64, int> BoundMap; // screen number -> output number of the spare decoder
Q_DECLARE_METATYPE(ScreenMap)

namespace {

// Records the keys that reach it.
class KeyParent : public QWidget
{
public:
    QList<int> m_lstKeys;

protected:
    // The base class is not called, so a key ends here once it is recorded.
    void keyPressEvent(QKeyEvent* event) override { m_lstKeys << event->key(); }
};

} // namespace

// Most tests build a grid with Grid(), act on it and compare the bindings as one line of text from
// Bindings(). Cell drags do not enter the platform's drag loop: a runner set in initTestCase()
// delivers them to the cell that DragCell() put in m_pDropTarget. That pointer and the drag
// counter are the state the runner shares with the tests.
class tst_WallWnd : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;
    WallCfgPane* m_pDropTarget = nullptr; // where the next cell drag is dropped
    // Counted before the target is looked at, so a drag that is dropped nowhere counts too. init()
    // sets it back to 0 for each test.
    int m_nDrags = 0;                     // cell drags started

    // The grid is shown at a fixed size because the mouse helpers work with global points, which
    // need cells that have been laid out. bBindMode false gives the selection mode.
    static std::unique_ptr<WallWnd> Grid(const CVideoWallInfo& oWall, bool bBindMode = true)
    {
        std::unique_ptr<WallWnd> pGrid(new WallWnd);
        pGrid->SetWallInfo(oWall);
        pGrid->SetBindEditable(bBindMode);
        pGrid->resize(600, 400);
        pGrid->show();
        // Lets the layout place the cells; before that CentreOf() would not give their real
        // positions.
        QCoreApplication::processEvents();
        return pGrid;
    }

    // "row,col=output number" of each bound cell, row by row ("-" for an
    // output of another decoder).
    static QString Bindings(const WallWnd& oGrid)
    {
        // A cell with an empty text is left out of the result, so a grid without bindings gives an
        // empty string and no row of blanks. With outputs 5 and 7 on the first and third cell it
        // reads "0,0=5 0,2=7".
        return PaneTexts(oGrid, [](int r, int c, WallCfgPane* pPane) {
                   if (!pPane->IsBound())
                       return QString();
                   return QStringLiteral("%1,%2=%3")
                       .arg(r)
                       .arg(c)
                       .arg(DevIdOfChn(pPane->GetChannelId()) == kSpareDecoder
                                ? QString::number(ChnNoOfChn(pPane->GetChannelId()))
                                : QStringLiteral("-"));
               })
            .join(QLatin1Char(' '));
    }

    static QPoint CentreOf(QWidget* pWidget)
    {
        return pWidget->mapToGlobal(pWidget->rect().center());
    }

    // Press on one cell, then a move with the button held, which starts the
    // grid's drag; the drop goes to pTarget (none when null).
    void DragCell(WallCfgPane* pFrom, WallCfgPane* pTarget)
    {
        // Has to be set before the move, because the runner reads it while the drag is being
        // started.
        m_pDropTarget = pTarget;
        wall_test::Press(pFrom, CentreOf(pFrom));
        // Three pixels each way are enough to start the drag. The runner has finished by the time
        // this returns, which is why the target can be cleared at the end.
        wall_test::Drag(pFrom, CentreOf(pFrom) + QPoint(3, 3));
        // The button is released on the start cell even when the drop went elsewhere, so the next
        // press begins from a clean mouse state.
        wall_test::Release(pFrom, CentreOf(pFrom) + QPoint(3, 3));
        m_pDropTarget = nullptr;
    }

    // mapOutputs holds screen number -> output number of the spare decoder: {{1, 5}} binds screen
    // 1 to output 5. Of the types used below, 0 is a decoder wall, 1 an RXC wall and 3 an operator
    // wall.
    static CVideoWallInfo SpareWall(int nType, int nRows, int nCols, const std::map<qint64, int>& mapOutputs)
    {
        std::map<qint64, CHN_ID> mapBind;
        for (const auto& entry : mapOutputs)
            mapBind[entry.first] = SpareOutput(entry.second);
        return NewWall(nType, nRows, nCols, 20, mapBind);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        // Cell drags delivered to the chosen cell as the platform would.
        wallcfg_test::SetCellDragRunner([this](QDrag* pDrag) {
            // Counted first, so that tests can tell a drag that never started from one that
            // started and was refused at the drop.
            ++m_nDrags;
            // No target stands for a drop outside every cell.
            if (!m_pDropTarget)
                return Qt::IgnoreAction;
            const QPoint pt = m_pDropTarget->rect().center();
            // The mime data is the grid's own, so the cell decides on the same contents as in a
            // real drag. The position is in the target's coordinates.
            QDragEnterEvent oEnter(pt, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_pDropTarget, &oEnter);
            // A drop event starts out ignored, so it counts as accepted only if the cell said so.
            // A cell that refuses the enter gets no drop.
            if (!oEnter.isAccepted())
                return Qt::IgnoreAction;
            QDropEvent oDrop(pt, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_pDropTarget, &oDrop);
            // Says that the drop was delivered, not that it changed anything: the cell may still
            // turn the exchange down.
            return Qt::MoveAction;
        });
    }

    void cleanupTestCase()
    {
        // The runner captures this, so it must be gone before the test object is.
        wallcfg_test::SetCellDragRunner(nullptr);
        m_oSvc.Stop();
    }

    void init()
    {
        m_nDrags = 0;
        // Some drag tests prove a refusal by its log line, so the capture has to run before the
        // grid is used.
        svc_test::StartLogCapture();
    }

    void cleanup() { svc_test::StopLogCapture(); }

    void form()
    {
        WallWnd oGrid;
        QCOMPARE(oGrid.objectName(), QStringLiteral("WallWnd"));
        auto* pOuter = oGrid.findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
        auto* pInner = oGrid.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(pOuter && pInner);
        QCOMPARE(pOuter->horizontalSpacing(), 0);
        QCOMPARE(pOuter->verticalSpacing(), 6);
        QCOMPARE(pOuter->contentsMargins(), QMargins());
        // A new grid has no cells and is in selection mode until SetWallInfo() and
        // SetBindEditable() are called.
        QVERIFY(oGrid.findChildren<WallCfgPane*>().isEmpty());
        QVERIFY(!oGrid.IsBindEditable());
    }

    // Screens are numbered from 1, row by row: row * columns + column + 1. In the 2 x 3 wall the
    // cell (1, 0) is 1 * 3 + 0 + 1 = 4.
    void screenNumbers_data()
    {
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nCol");
        QTest::addColumn<qint64>("lScreenNo");

        QTest::newRow("top left") << 0 << 0 << qint64(1);
        QTest::newRow("top right") << 0 << 2 << qint64(3);
        QTest::newRow("second row, first column") << 1 << 0 << qint64(4);
        QTest::newRow("bottom right") << 1 << 2 << qint64(6);
    }

    void screenNumbers()
    {
        QFETCH(int, nRow);
        QFETCH(int, nCol);
        QFETCH(qint64, lScreenNo);

        // Only the screen under test is bound, so the text from Bindings() shows whether the
        // number led to the expected cell.
        CVideoWallInfo oWall = SpareWall(0, 2, 3, {{lScreenNo, 5}});
        oWall.mapScreenFmt[lScreenNo] = 14;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        QCOMPARE(pGrid->findChildren<WallCfgPane*>().size(), 6);
        WallCfgPane* pPane = pGrid->GetPane(nRow, nCol);
        QVERIFY(pPane);
        QCOMPARE(pPane->GetScreenNo(), lScreenNo);
        QCOMPARE(pPane->GetRow(), nRow);
        QCOMPARE(pPane->GetCol(), nCol);
        QCOMPARE(pPane->GetChannelId(), SpareOutput(5));
        QCOMPARE(pPane->GetResolution(), 14);
        // The static function has to agree with the numbers the cells were given.
        QCOMPARE(WallWnd::ScreenNo(nRow, nCol, 3), lScreenNo);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("%1,%2=5").arg(nRow).arg(nCol));
        // The others: unbound, no format of their own.
        QCOMPARE(pGrid->GetPane(nRow == 0 ? 1 : 0, nCol)->GetResolution(), 29);
        // Positions just below, just right of and before the 2 x 3 grid give null, so callers can
        // ask for a neighbour without checking the range first.
        QVERIFY(!pGrid->GetPane(2, 0));
        QVERIFY(!pGrid->GetPane(0, 3));
        QVERIFY(!pGrid->GetPane(-1, 0));
    }

    void stretch_data()
    {
        QTest::addColumn<int>("nSizeSet");
        QTest::addColumn<QList<int>>("lstRowHeight");
        QTest::addColumn<QList<int>>("lstColWidth");
        QTest::addColumn<QList<int>>("lstRowStretch");
        QTest::addColumn<QList<int>>("lstColStretch");

        // With nSizeSet 0 both lists are ignored although they have entries: the rows take the
        // height 1080 of szScreen and the columns 1.
        QTest::newRow("sizes not set: screen height, columns 1")
            << 0 << QList<int>{5, 6, 7} << QList<int>{8, 9} << QList<int>{1080, 1080, 1080} << QList<int>{1, 1};
        // For three rows and two columns there are four heights and three widths. The first entry
        // of each list is skipped, so 10 and 7 go and 20, 30, 40 and 1920, 3840 remain.
        QTest::newRow("one entry too many: entries 2 on")
            << 1 << QList<int>{10, 20, 30, 40} << QList<int>{7, 1920, 3840} << QList<int>{20, 30, 40}
            << QList<int>{1920, 3840};
        QTest::newRow("one entry each") << 1 << QList<int>{10, 20, 30} << QList<int>{3840, 1920}
                                        << QList<int>{10, 20, 30} << QList<int>{3840, 1920};
        // A list that is too short is not used in part: one height for three rows gives 1 for all
        // three, not 10, 1, 1.
        QTest::newRow("too few entries: 1") << 1 << QList<int>{10} << QList<int>{} << QList<int>{1, 1, 1}
                                            << QList<int>{1, 1};
    }

    void stretch()
    {
        QFETCH(int, nSizeSet);
        QFETCH(QList<int>, lstRowHeight);
        QFETCH(QList<int>, lstColWidth);
        QFETCH(QList<int>, lstRowStretch);
        QFETCH(QList<int>, lstColStretch);

        CVideoWallInfo oWall = NewWall(0, 3, 2, 20);
        oWall.nSizeSet = nSizeSet;
        oWall.szScreen = QSize(1920, 1080);
        oWall.lstRowHeight = lstRowHeight;
        oWall.lstColWidth = lstColWidth;
        // Starts with 4 x 4 cells and then shrinks to 3 x 2. A stretch left on row 3 or column 3
        // would keep taking up space with no cell in it, which the last two checks look for.
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 4, 4, 20));
        pGrid->SetWallInfo(oWall);
        auto* pInner = pGrid->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QList<int> lstRows, lstCols;
        for (int i = 0; i < 3; ++i)
            lstRows << pInner->rowStretch(i);
        for (int i = 0; i < 2; ++i)
            lstCols << pInner->columnStretch(i);
        QCOMPARE(lstRows, lstRowStretch);
        QCOMPARE(lstCols, lstColStretch);
        // The rows and columns of the larger grid before are released.
        QCOMPARE(pInner->rowStretch(3), 0);
        QCOMPARE(pInner->columnStretch(3), 0);
    }

    void bindChannel()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 2, 2, 20));
        test_notices::Notices oNotices;

        // Nothing selected: nothing, silently.
        pGrid->BindChannel(true, SpareOutput(5));
        QCOMPARE(Bindings(*pGrid), QString());
        QCOMPARE(oNotices.Count(), 0);

        // Two selected: refused.
        pGrid->OnCfgPaneSelected(pGrid->GetPane(0, 0), true);
        // The second argument works like Ctrl in a click: true adds the cell to the selection,
        // false makes it the only one.
        pGrid->OnCfgPaneSelected(pGrid->GetPane(1, 1), true);
        // BindChannel() takes its target from the selection, so with two cells selected it cannot
        // know which one is meant. It asks the user and binds neither.
        pGrid->BindChannel(true, SpareOutput(5));
        QCOMPARE(Bindings(*pGrid), QString());
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select one screen.")});

        // One selected.
        pGrid->OnCfgPaneSelected(pGrid->GetPane(1, 0), false);
        pGrid->BindChannel(true, SpareOutput(5));
        QCOMPARE(Bindings(*pGrid), QStringLiteral("1,0=5"));

        // Unbinding finds the output wherever it is.
        pGrid->OnCfgPaneSelected(pGrid->GetPane(0, 1), false);
        pGrid->BindChannel(true, SpareOutput(6));
        // (0, 1) is the selected cell here, yet output 5 is taken off (1, 0): unbinding goes by
        // the output and not by the selection.
        pGrid->BindChannel(false, SpareOutput(5));
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,1=6"));
    }

    // Unbinding an output of a splice undoes the splice first: a splice
    // holds bound screens only.
    void unbindInsideSplice()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 3, {{1, 5}, {2, 6}, {3, 7}}));
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        // Output 6 belongs to the second screen of the splice, which is hidden behind the origin
        // at that time.
        pGrid->BindChannel(false, SpareOutput(6));
        QVERIFY(!pGrid->GetPane(0, 0)->IsSpliced());
        QVERIFY(!pGrid->GetPane(0, 1)->GetSpliceOrigin());
        // A cell covered by a splice is hidden, so undoing the splice must also show it again, or
        // the grid would keep a hole.
        QVERIFY(pGrid->GetPane(0, 1)->isVisibleTo(pGrid.get()));
        // Just the one output is lost: the origin keeps 5 and the screen outside the splice keeps
        // 7.
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,2=7"));
        QCOMPARE(pGrid->GetPane(0, 0)->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 5"));
    }

    void autoBind_data()
    {
        QTest::addColumn<BoundMap>("mapBound");
        QTest::addColumn<QList<int>>("lstOutputs");
        QTest::addColumn<QString>("strBindings");

        // Free screens are filled row by row in the order of the list. With four screens the fifth
        // output, 4, is left over.
        QTest::newRow("five free outputs on four screens")
            << BoundMap() << QList<int>{5, 6, 7, 8, 4} << QStringLiteral("0,0=5 0,1=6 1,0=7 1,1=8");
        // A skipped output uses up no screen: 1 and 99 are passed over, so 6 goes to the first
        // screen and 7 to the second.
        QTest::newRow("outputs of other walls and unknown ones are skipped")
            << BoundMap() << QList<int>{1, 6, 99, 7} << QStringLiteral("0,0=6 0,1=7");
        // Screen 2 already holds output 5, so 5 is not bound a second time; 6 goes to screen 1 and
        // 7 to screen 3.
        QTest::newRow("bound screens keep their outputs, bound outputs stay")
            << BoundMap{{2, 5}} << QList<int>{5, 6, 7} << QStringLiteral("0,0=6 0,1=5 1,0=7");
        QTest::newRow("no outputs") << BoundMap{{4, 8}} << QList<int>{} << QStringLiteral("1,1=8");
    }

    void autoBind()
    {
        QFETCH(BoundMap, mapBound);
        QFETCH(QList<int>, lstOutputs);
        QFETCH(QString, strBindings);

        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 2, 2, mapBound.toStdMap()));
        ChnList lstChn;
        for (int n : qAsConst(lstOutputs))
            lstChn.push_back(SpareOutput(n));
        test_notices::Notices oNotices;
        pGrid->AutoBind(lstChn);
        QCOMPARE(Bindings(*pGrid), strBindings);
        // Outputs that are left over or skipped are no reason to bother the user.
        QCOMPARE(oNotices.Count(), 0);
    }

    void unbindAll()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 2, 2, {{1, 5}, {2, 6}, {4, 8}}));
        // The splice is there to be undone: unbound screens may not stay joined.
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);
        pGrid->UnbindAll();
        QCOMPARE(Bindings(*pGrid), QString());
        // One signal for each screen that was bound; screen 3, which had no output, sends none.
        QCOMPARE(oChanged.count(), 3);
        QVERIFY(!pGrid->GetPane(0, 0)->IsSpliced());
        for (WallCfgPane* pPane : pGrid->findChildren<WallCfgPane*>())
        {
            QVERIFY(pPane->isVisibleTo(pGrid.get()));
            QCOMPARE(pPane->GetText(), QStringLiteral("Not Bound"));
        }
        QVERIFY(pGrid->GetBoundChannels().empty());
    }

    void boundChannelsInOrder()
    {
        // The outputs fall while the screen numbers rise, so a list sorted by output would not
        // pass. Screens 2, 3 and 4 give 7, 6, 5.
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 2, 2, {{4, 5}, {2, 7}, {3, 6}}));
        QCOMPARE(pGrid->GetBoundChannels(), (ChnList{SpareOutput(7), SpareOutput(6), SpareOutput(5)}));
    }

    void bindInfo_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<BoundMap>("mapBound");
        QTest::addColumn<QList<qint64>>("lstScreens");
        QTest::addColumn<int>("nRows");
        QTest::addColumn<int>("nCols");
        QTest::addColumn<bool>("bWarned");

        // The reported size reaches from the top left to the furthest bound row and column: screen
        // 6 is the cell (1, 2), hence 2 x 3.
        QTest::newRow("decoder wall, gaps allowed")
            << 0 << BoundMap{{2, 5}, {6, 6}} << QList<qint64>{2, 6} << 2 << 3 << false;
        // Screens 1, 2 and 4 are the cells (0, 0), (0, 1) and (1, 0), so 2 x 2 is reported
        // although (1, 1) is not bound.
        QTest::newRow("operator wall filled from the top left")
            << 3 << BoundMap{{1, 5}, {2, 6}, {4, 7}} << QList<qint64>{1, 2, 4} << 2 << 2 << false;
        // Screen 2 is missing between 1 and 3. The user is warned and the map comes back empty,
        // while the size still tells how far the bound screens reach, 1 x 3.
        QTest::newRow("operator wall with a gap")
            << 3 << BoundMap{{1, 5}, {3, 6}} << QList<qint64>{} << 1 << 3 << true;
        // The size does not drop to 0 when nothing is bound; it is 1 x 1, and no warning is shown.
        QTest::newRow("nothing bound") << 0 << BoundMap() << QList<qint64>{} << 1 << 1 << false;
    }

    void bindInfo()
    {
        QFETCH(int, nType);
        QFETCH(BoundMap, mapBound);
        QFETCH(QList<qint64>, lstScreens);
        QFETCH(int, nRows);
        QFETCH(int, nCols);
        QFETCH(bool, bWarned);

        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(nType, 2, 3, mapBound.toStdMap()));
        test_notices::Notices oNotices;
        std::map<qint64, CVideoWallBindInfo> mapBind;
        mapBind[9].lChnId = 1; // emptied first
        int nBoundRows = 1, nBoundCols = 1;
        pGrid->GetBindInfo(mapBind, nBoundRows, nBoundCols);
        QList<qint64> lstGot;
        for (const auto& entry : mapBind)
        {
            lstGot << entry.first;
            QCOMPARE(entry.second.lChnId, SpareOutput(mapBound.value(entry.first)));
            // The device id is 0 although the output belongs to the spare decoder; the channel id
            // alone tells the output.
            QCOMPARE(entry.second.lDevId, DEV_ID(0));
        }
        QCOMPARE(lstGot, lstScreens);
        QCOMPARE(nBoundRows, nRows);
        QCOMPARE(nBoundCols, nCols);
        QCOMPARE(oNotices.Texts(),
                 bWarned ? QStringList{QStringLiteral("Please bind adjacent windows first.")} : QStringList());
    }

    void adjacentBound_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<qint64>("lScreenNo");
        QTest::addColumn<bool>("bAllowed");

        // Bound: screens 1 and 2 of a 2 x 3 wall.
        QTest::newRow("operator: first screen") << 3 << qint64(1) << true;
        QTest::newRow("operator: right of bound") << 3 << qint64(3) << true;
        QTest::newRow("operator: below bound") << 3 << qint64(4) << true;
        // On an operator wall both the left and the upper neighbour must be bound, where they
        // exist. Screen 5 has screen 2 above it, but screen 4 on its left is free, so it is
        // refused. Screens 3 and 4 have one such neighbour each, and it is bound.
        QTest::newRow("operator: below and right of bound") << 3 << qint64(5) << false;
        QTest::newRow("operator: left neighbour and above unbound") << 3 << qint64(6) << false;
        // A 2 x 3 wall ends at screen 6, so 9 names no cell and is refused.
        QTest::newRow("operator: screen past the grid") << 3 << qint64(9) << false;
        // The order matters on operator walls alone; types 0 and 1 take any screen, even with no
        // bound neighbour.
        QTest::newRow("decoder wall: any screen") << 0 << qint64(6) << true;
        QTest::newRow("RXC wall: any screen") << 1 << qint64(5) << true;
    }

    void adjacentBound()
    {
        QFETCH(int, nType);
        QFETCH(qint64, lScreenNo);
        QFETCH(bool, bAllowed);

        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(nType, 2, 3, {{1, 5}, {2, 6}}));
        QCOMPARE(pGrid->IsAdjacentBound(lScreenNo), bAllowed);
    }

    // Operator wall: binding screen 2 before screen 1 is refused; a decoder
    // wall takes it.
    void operatorBindingOrder()
    {
        // The same steps run on both types, so the refusal is shown to come from the wall type and
        // not from the cell.
        for (int nType : {3, 0})
        {
            std::unique_ptr<WallWnd> pGrid = Grid(NewWall(nType, 1, 2, 20));
            test_notices::Notices oNotices;
            pGrid->OnCfgPaneSelected(pGrid->GetPane(0, 1), false);
            pGrid->BindChannel(true, SpareOutput(5));
            QCOMPARE(Bindings(*pGrid), nType == 3 ? QString() : QStringLiteral("0,1=5"));
            QCOMPARE(oNotices.Texts().size(), nType == 3 ? 1 : 0);
        }
    }

    void channelStatus_data()
    {
        QTest::addColumn<qint64>("lWallId");
        QTest::addColumn<qint64>("lChnId");
        QTest::addColumn<int>("nStatus");

        QTest::newRow("bound in the grid only") << qint64(0) << qint64(SpareOutput(5)) << 1;
        // Output 2 is stored on the card wall. The grid stands for wall 0, so to it the output is
        // in use elsewhere.
        QTest::newRow("bound on another wall") << qint64(0) << qint64(SpareOutput(2)) << 1;
        // The same output seen from the card wall itself: here the grid counts and not what is
        // stored. The user has freed the output in the grid, so it can be bound again before
        // anything is saved.
        QTest::newRow("stored on this wall, free in the grid") << qint64(kCardWall) << qint64(SpareOutput(2)) << 0;
        QTest::newRow("free") << qint64(0) << qint64(SpareOutput(6)) << 0;
        QTest::newRow("unknown output") << qint64(0) << qint64(SpareOutput(99)) << 0;
    }

    void channelStatus()
    {
        QFETCH(qint64, lWallId);
        QFETCH(qint64, lChnId);
        QFETCH(int, nStatus);

        CVideoWallInfo oWall = SpareWall(0, 1, 2, {{1, 5}});
        // The wall id decides which stored bindings count as the grid's own and which as another
        // wall's.
        oWall.lWallId = lWallId;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        qint32 lStatus = 0;
        pGrid->GetChannelStatus(lChnId, lStatus);
        QCOMPARE(lStatus, nStatus);
    }

    void selection()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 2, 2, 20));
        WallCfgPane* pA = pGrid->GetPane(0, 0);
        WallCfgPane* pB = pGrid->GetPane(0, 1);
        WallCfgPane* pC = pGrid->GetPane(1, 1);
        QSignalSpy oChanged(pGrid.get(), &WallWnd::select_changed);

        QTest::mouseClick(pA, Qt::LeftButton);
        QTest::mouseClick(pB, Qt::LeftButton, Qt::ControlModifier);
        QTest::mouseClick(pC, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(pGrid->GetSelected(), (QList<WallCfgPane*>{pA, pB, pC}));
        // One signal for each click that changed the selection.
        QCOMPARE(oChanged.count(), 3);
        // Ctrl+click on a selected cell takes it out.
        QTest::mouseClick(pB, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(pGrid->GetSelected(), (QList<WallCfgPane*>{pA, pC}));
        QVERIFY(!pB->IsSelected());
        // A plain click keeps only the clicked cell.
        QTest::mouseClick(pB, Qt::LeftButton);
        QCOMPARE(pGrid->GetSelected(), QList<WallCfgPane*>{pB});
        QVERIFY(!pA->IsSelected() && !pC->IsSelected() && pB->IsSelected());
        pGrid->ClearSelection();
        QVERIFY(pGrid->GetSelected().isEmpty());
        QVERIFY(!pB->IsSelected());
    }

    // Binding mode: a bound cell dragged onto another bound cell exchanges
    // outputs and formats; screen numbers stay with the positions.
    void dragExchanges()
    {
        // In the 2 x 3 wall screens 1, 5 and 3 are the cells (0, 0), (1, 1) and (0, 2). Screen 2
        // and the rest of the second row stay free, which gives the second drag an unbound target.
        CVideoWallInfo oWall = SpareWall(0, 2, 3, {{1, 5}, {5, 6}, {3, 7}});
        // Only screen 1 has a format of its own, so it is easy to see that the format travels with
        // output 5 to (1, 1).
        oWall.mapScreenFmt[1] = 14;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        WallCfgPane* pFirst = pGrid->GetPane(0, 0);
        WallCfgPane* pFifth = pGrid->GetPane(1, 1);
        DragCell(pFirst, pFifth);
        QCOMPARE(m_nDrags, 1);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=6 0,2=7 1,1=5"));
        // The cells are asked for by position again and not through pFirst and pFifth, so the
        // checks hold whichever cell object stands there after the exchange.
        QCOMPARE(pGrid->GetPane(0, 0)->GetScreenNo(), qint64(1));
        QCOMPARE(pGrid->GetPane(1, 1)->GetScreenNo(), qint64(5));
        QCOMPARE(pGrid->GetPane(1, 1)->GetResolution(), 14);
        QCOMPARE(pGrid->GetPane(0, 0)->GetResolution(), 29);
        QCOMPARE(pGrid->GetPane(1, 1)->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 5"));
        // The layout shows each at its new place.
        QCoreApplication::processEvents();
        QVERIFY(pGrid->GetPane(1, 1)->geometry().top() > pGrid->GetPane(0, 0)->geometry().bottom());

        // Onto an unbound cell: nothing.
        DragCell(pGrid->GetPane(0, 2), pGrid->GetPane(1, 0));
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=6 0,2=7 1,1=5"));
    }

    // A drag begun on an unbound cell of a fresh grid exchanges nothing.
    void dragFromUnboundIsLogged()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 3, {{2, 5}, {3, 6}}));
        // An unbound cell records no start position, so the drop finds the start still at -1, -1.
        // That is what the log line below shows, with the drop cell (0, 2) as its end.
        DragCell(pGrid->GetPane(0, 0), pGrid->GetPane(0, 2));
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,1=5 0,2=6"));
        QVERIFY(wall_test::HasLine(
            svc_test::CapturedLog(), "wall_wnd", 3,
            QStringLiteral("Invalid param (start row: -1, start col: -1, end row: 0, end col: 2)")));
    }

    // A click on a bound cell, then a drag from an unbound cell onto another
    // bound cell: the earlier click is no drag start, nothing is exchanged.
    void staleDragStartIsForgotten()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 3, {{1, 5}, {3, 6}}));
        WallCfgPane* pClicked = pGrid->GetPane(0, 0);
        // The press on a bound cell records it as a possible drag start, and the release does not
        // turn it into a drag.
        wall_test::Press(pClicked, CentreOf(pClicked));
        wall_test::Release(pClicked, CentreOf(pClicked));
        // Had the start stayed at (0, 0), this drop on (0, 2) would exchange outputs 5 and 6
        // although the drag began on the cell between them.
        DragCell(pGrid->GetPane(0, 1), pGrid->GetPane(0, 2));
        QCOMPARE(m_nDrags, 1);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,2=6"));

        // A press between the cells forgets it too and starts no drag.
        wall_test::Press(pClicked, CentreOf(pClicked));
        wall_test::Release(pClicked, CentreOf(pClicked));
        // The bottom right corner of the grid, used as a point where the grid itself is pressed
        // and not one of its cells.
        const QPoint ptGap = pGrid->mapToGlobal(QPoint(pGrid->width() - 1, pGrid->height() - 1));
        // A target is set on purpose: if a drag did start here, it would reach a bound cell and
        // the wrong exchange would show.
        m_pDropTarget = pGrid->GetPane(0, 2);
        wall_test::Press(pGrid.get(), ptGap);
        wall_test::Drag(pGrid.get(), ptGap - QPoint(3, 3));
        m_pDropTarget = nullptr;
        QCOMPARE(m_nDrags, 1);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,2=6"));
    }

    // Exchanging a spliced screen would tear the splice: refused both ways.
    void splicedScreensAreNotExchanged()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 3, {{1, 5}, {2, 6}, {3, 7}}));
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        WallCfgPane* pOrigin = pGrid->GetPane(0, 0);
        WallCfgPane* pPlain = pGrid->GetPane(0, 2);
        test_notices::Notices oNotices;
        DragCell(pOrigin, pPlain);
        DragCell(pPlain, pOrigin);
        // Both drags do start; the splice is looked at when the cell is dropped, and each refusal
        // gives one notice.
        QCOMPARE(m_nDrags, 2);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,1=6 0,2=7"));
        QVERIFY(pOrigin->IsSpliced());
        QCOMPARE(pOrigin->GetColSpan(), 2);
        QCOMPARE(oNotices.Texts(), (QStringList{QStringLiteral("Please select screen which is not spliced."),
                                               QStringLiteral("Please select screen which is not spliced.")}));
    }

    // Selection mode: a drag selects the bound, shown cells of the
    // rectangle; the start stays selected.
    void dragSelectsRectangle()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 3, 3, {{1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 6}}),
                                              false);
        // The cell at (0, 1) is unbound for this drag.
        pGrid->GetPane(0, 1)->SetBindChannel(false, SpareOutput(2));
        QSignalSpy oChanged(pGrid.get(), &WallWnd::select_changed);
        // The rectangle from (0, 0) to (1, 1) holds four cells. (0, 1) is no longer bound and is
        // passed over, which leaves three.
        DragCell(pGrid->GetPane(0, 0), pGrid->GetPane(1, 1));
        QCOMPARE(pGrid->GetSelected(),
                 (QList<WallCfgPane*>{pGrid->GetPane(0, 0), pGrid->GetPane(1, 0), pGrid->GetPane(1, 1)}));
        for (WallCfgPane* pPane : pGrid->GetSelected())
            QVERIFY(pPane->IsSelected());
        // Pressing the start cell and dropping on the last one both change the selection. How many
        // signals the drop itself sends is left open.
        QVERIFY(oChanged.count() >= 2);
        // In selection mode the same drag exchanges no outputs; output 2 is missing because it was
        // unbound above.
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=1 1,0=3 1,1=4 1,2=5 2,2=6"));

        // Ctrl+click afterwards deselects.
        QTest::mouseClick(pGrid->GetPane(1, 0), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(pGrid->GetSelected(), (QList<WallCfgPane*>{pGrid->GetPane(0, 0), pGrid->GetPane(1, 1)}));
    }

    // A drag that ends outside every cell starts no other drag until a cell
    // is pressed again.
    void dragLostOutside()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 2, {{1, 5}, {2, 6}}));
        WallCfgPane* pCell = pGrid->GetPane(0, 0);
        // Without a target the runner ignores the drag, so the grid gets no drop event that could
        // end it.
        DragCell(pCell, nullptr);
        QCOMPARE(m_nDrags, 1);
        // The cell has not been pressed again, so this move may not start a second drag from the
        // old press.
        wall_test::Drag(pCell, CentreOf(pCell) + QPoint(6, 6));
        QCOMPARE(m_nDrags, 1);
        // A fresh press makes dragging work again: the drag is counted and outputs 5 and 6 change
        // places.
        DragCell(pCell, pGrid->GetPane(0, 1));
        QCOMPARE(m_nDrags, 2);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=6 0,1=5"));
    }

    // A smaller grid leaves no cells of the larger one behind: every walk,
    // drag end and lookup stays inside it.
    void rebuildSmaller()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 3, 3, {{1, 5}, {9, 6}}));
        WallCfgPane* pCorner = pGrid->GetPane(2, 2);
        // The button is not released, so the grid is rebuilt while it still holds a drag start
        // that the new size does not have.
        wall_test::Press(pCorner, CentreOf(pCorner)); // drag start at (2, 2)
        // From here on pCorner may not be used: its cell was part of the 3 x 3 grid.
        pGrid->SetWallInfo(SpareWall(0, 2, 2, {{1, 5}, {4, 7}}));
        QCOMPARE(pGrid->findChildren<WallCfgPane*>().size(), 4);
        QVERIFY(!pGrid->GetPane(2, 2));
        QCOMPARE(pGrid->GetBoundChannels(), (ChnList{SpareOutput(5), SpareOutput(7)}));

        qint32 lStatus = 0;
        // Output 6 was bound in the corner that is gone, so it has to count as free.
        pGrid->GetChannelStatus(SpareOutput(6), lStatus);
        QCOMPARE(lStatus, 0);
        QVERIFY(!pGrid->IsAdjacentBound(9) || pGrid->GetWallInfo().nType != 3);
        // A cell signal could still name a position of the old grid. It is refused with a log line
        // and not kept as a drag start.
        pGrid->OnStartPos(2, 2);
        QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_wnd", 3,
                                   QStringLiteral("Invalid param (row: 2, col: 2)")));
        // The earlier start is gone: a drop ends in nothing.
        DragCell(pGrid->GetPane(0, 1), pGrid->GetPane(1, 1));
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 1,1=7"));
        // The two free screens of the smaller grid are filled, (0, 1) first and then (1, 0); a
        // walk over the old size would look for cells that no longer exist.
        pGrid->AutoBind(ChnList{SpareOutput(6), SpareOutput(8)});
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,1=6 1,0=8 1,1=7"));
        pGrid->UnbindAll();
        QVERIFY(pGrid->GetBoundChannels().empty());
        // The cell is not spliced, so there is nothing to restore, and the call must cope with
        // that.
        pGrid->RestoreSplicedScreen(pGrid->GetPane(1, 1));
        // From (1, 1) a splice of 2 x 2 would need row 2 and column 2, which a 2 x 2 grid does not
        // have.
        QVERIFY(!pGrid->SpliceCells(1, 1, 2, 2));
    }

    // A new size keeps the bindings and formats at their row and column.
    void resizeKeepsBindings()
    {
        CVideoWallInfo oWall = SpareWall(0, 2, 2, {{1, 5}, {2, 6}, {3, 7}, {4, 8}});
        // Screen 4 is the cell (1, 1) with two columns. Its format has to follow the cell and not
        // the number, which changes with the width.
        oWall.mapScreenFmt[4] = 14;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);

        // The new wall brings no bindings; all that is found after ResizeWall() was taken over
        // from the grid before.
        CVideoWallInfo oLarger = NewWall(0, 3, 3, 20);
        pGrid->ResizeWall(oLarger);
        QCOMPARE(pGrid->findChildren<WallCfgPane*>().size(), 9);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 0,1=6 1,0=7 1,1=8"));
        // With three columns (1, 1) is screen 1 * 3 + 1 + 1 = 5; it was 4 with two.
        QCOMPARE(pGrid->GetPane(1, 1)->GetScreenNo(), qint64(5));
        QCOMPARE(pGrid->GetPane(1, 1)->GetResolution(), 14);
        QVERIFY(pGrid->GetPane(0, 0)->IsSpliced());
        QCOMPARE(pGrid->GetPane(0, 0)->GetColSpan(), 2);

        // Smaller: what lies outside goes, and so does a splice that no
        // longer fits.
        CVideoWallInfo oSmaller = NewWall(0, 2, 1, 20);
        // Column 1 goes and outputs 6 and 8 with it. The splice was two columns wide, so its
        // origin becomes a plain screen again and keeps output 5.
        pGrid->ResizeWall(oSmaller);
        QCOMPARE(Bindings(*pGrid), QStringLiteral("0,0=5 1,0=7"));
        QVERIFY(!pGrid->GetPane(0, 0)->IsSpliced());
        QCOMPARE(pGrid->GetWallInfo().nColumns, 1);
        // Neither resize reports a binding change, not even the one that dropped two outputs, so a
        // listener has to ask the grid itself afterwards.
        QCOMPARE(oChanged.count(), 0);
    }

    void remapScreens_data()
    {
        QTest::addColumn<ScreenMap>("mapIn");
        QTest::addColumn<int>("nFromCols");
        QTest::addColumn<int>("nToRows");
        QTest::addColumn<int>("nToCols");
        QTest::addColumn<ScreenMap>("mapOut");

        // A screen keeps its row and column while its number is worked out anew. Screen 3 of two
        // columns is (1, 0), and with five columns that is 1 * 5 + 0 + 1 = 6; screen 4 becomes 7.
        QTest::newRow("2 columns into the 4 x 5 editing grid")
            << ScreenMap{{1, 11}, {2, 12}, {3, 13}, {4, 14}} << 2 << 4 << 5
            << ScreenMap{{1, 11}, {2, 12}, {6, 13}, {7, 14}};
        QTest::newRow("back from 5 columns to 2")
            << ScreenMap{{1, 11}, {2, 12}, {6, 13}, {7, 14}} << 5 << 2 << 2
            << ScreenMap{{1, 11}, {2, 12}, {3, 13}, {4, 14}};
        // With the same width the numbers stay as they are, however many rows there are. Screens 7
        // and 14 are the last column, where a remainder taken without first subtracting 1 would go
        // wrong.
        QTest::newRow("7 columns into a grid of 7") << ScreenMap{{7, 1}, {14, 2}} << 7 << 4 << 7
                                                    << ScreenMap{{7, 1}, {14, 2}};
        // Screens 6 and 7 are columns 5 and 6 of the first row and have no place in five columns.
        // They are dropped and do not wrap into the next row.
        QTest::newRow("7 columns into the fixed 5 drops screens")
            << ScreenMap{{5, 1}, {6, 2}, {7, 3}} << 7 << 4 << 5 << ScreenMap{{5, 1}};
        // Screen 5 of two columns is the cell (2, 0), one row below a grid of two.
        QTest::newRow("rows beyond the grid dropped") << ScreenMap{{1, 1}, {5, 2}} << 2 << 2 << 2
                                                      << ScreenMap{{1, 1}};
        // Numbers start at 1, so 0 and -3 belong to no cell and may not be turned into a row and
        // column.
        QTest::newRow("screen numbers below 1 dropped") << ScreenMap{{0, 1}, {-3, 2}, {1, 3}} << 2 << 2 << 2
                                                        << ScreenMap{{1, 3}};
        // A width of 0 gives no row or column to work out and would mean a division by zero, so
        // the result is empty.
        QTest::newRow("no columns") << ScreenMap{{1, 1}} << 0 << 2 << 2 << ScreenMap{};
    }

    void remapScreens()
    {
        QFETCH(ScreenMap, mapIn);
        QFETCH(int, nFromCols);
        QFETCH(int, nToRows);
        QFETCH(int, nToCols);
        QFETCH(ScreenMap, mapOut);

        QCOMPARE(WallWnd::RemapScreens(mapIn, nFromCols, nToRows, nToCols), mapOut);
    }

    void operatorGridSize_data()
    {
        QTest::addColumn<int>("nRows");
        QTest::addColumn<int>("nCols");
        QTest::addColumn<int>("nGridRows");
        QTest::addColumn<int>("nGridCols");

        // The editing grid has at least four rows and five columns, and each side grows on its
        // own: 2 x 8 becomes 4 x 8 and 6 x 3 becomes 6 x 5.
        QTest::newRow("small wall: fixed grid") << 1 << 2 << 4 << 5;
        QTest::newRow("exactly the grid") << 4 << 5 << 4 << 5;
        QTest::newRow("wider wall") << 2 << 8 << 4 << 8;
        QTest::newRow("taller wall") << 6 << 3 << 6 << 5;
    }

    // No screen of a large operator wall is cut off: every binding survives
    // the trip into the editing grid and back.
    void operatorGridSize()
    {
        QFETCH(int, nRows);
        QFETCH(int, nCols);
        QFETCH(int, nGridRows);
        QFETCH(int, nGridCols);

        int nGotRows = 0, nGotCols = 0;
        WallWnd::OperatorGridSize(nRows, nCols, nGotRows, nGotCols);
        QCOMPARE(nGotRows, nGridRows);
        QCOMPARE(nGotCols, nGridCols);
        ScreenMap mapAll;
        // Each screen is mapped to its own number, so a screen that ended up in another's place
        // would show in the comparison at the end.
        for (int i = 1; i <= nRows * nCols; ++i)
            mapAll[i] = i;
        const ScreenMap mapGrid = WallWnd::RemapScreens(mapAll, nCols, nGotRows, nGotCols);
        // The same number of entries means that the grid was large enough and no screen was
        // dropped on the way in.
        QCOMPARE(int(mapGrid.size()), nRows * nCols);
        // On the way back the grid's width is the one to convert from. Using nCols for it would
        // read the rows wrongly whenever the grid is wider than the wall.
        QCOMPARE(WallWnd::RemapScreens(mapGrid, nGotCols, nRows, nCols), mapAll);
    }

    void selectionModeHidesCloseButtons()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(SpareWall(0, 1, 2, {{1, 5}}));
        // The strip is taken from the bound cell, whose close button is shown as long as the
        // bindings can be edited.
        auto* pStrip = pGrid->GetPane(0, 0)->findChild<WallPaneStatus*>();
        QVERIFY(!pStrip->GetCloseButton()->isHidden());
        // The mode is switched on a grid that already has its cells, so the change has to reach
        // the existing ones too.
        pGrid->SetBindEditable(false);
        QVERIFY(!pGrid->IsBindEditable());
        QVERIFY(pStrip->GetCloseButton()->isHidden());
    }

    // Keys pressed on the grid reach its parent.
    void keysGoToParent()
    {
        KeyParent oParent;
        // Owned by oParent, which deletes it when the test ends.
        auto* pGrid = new WallWnd(&oParent);
        pGrid->SetWallInfo(NewWall(0, 1, 1, 20));
        QKeyEvent oKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        // Sent straight to the grid, so the test needs neither a shown window nor the keyboard
        // focus.
        QApplication::sendEvent(pGrid, &oKey);
        QCOMPARE(oParent.m_lstKeys, QList<int>{Qt::Key_Delete});
    }
};

QTEST_MAIN(tst_WallWnd)
#include "tst_wall_wnd.moc"
