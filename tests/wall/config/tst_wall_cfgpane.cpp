// One screen cell of the wall configuration grid: its texts for bound,
// unbound, offline and unreadable outputs, its four looks, what it accepts
// from a drag, binding by a drop with each refusal, its close button, its
// presses and hover strip, and the decoder notices that refresh it.

#include "wall/config/wall_cfgpane.h"
#include "wall/canvas/wall_panestatus.h"
#include "wall/config/wall_wnd.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/video_types.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

// The cases share one running service, so cleanup() puts back the state a case may have changed.
// Looks, presses and drag acceptance are tested on a bare cell. Binding needs a grid around the
// cell, because the wall's format, the outputs on other screens and the neighbouring screen decide
// whether an output is taken.
class tst_WallCfgPane : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;

    // A shown grid of the wall record, 400 x 300.
    static std::unique_ptr<WallWnd> Grid(const CVideoWallInfo& oWall)
    {
        std::unique_ptr<WallWnd> pGrid(new WallWnd);
        pGrid->SetWallInfo(oWall);
        // The close button in the hover strip shows only while binding is editable; hoverStrip()
        // turns this off to see the difference.
        pGrid->SetBindEditable(true);
        pGrid->resize(400, 300);
        pGrid->show();
        return pGrid;
    }

    // The drag data travels as dynamic properties of the QMimeData object, not as MIME formats.
    // Type 0 and a negative node type leave their property out, which gives a foreign drag or a
    // drag without a tree node.
    static std::unique_ptr<QMimeData> Mime(int nType, int nNodeType, qint64 lId)
    {
        std::unique_ptr<QMimeData> pMime(new QMimeData);
        if (nType)
            pMime->setProperty("type", nType);
        if (nNodeType >= 0)
            pMime->setProperty("lNodeType", nNodeType);
        pMime->setProperty("id", lId);
        return pMime;
    }

    // Drops an output of the decoder tree on the cell as the platform would;
    // whether the cell took the drop.
    static bool DropOutput(WallCfgPane* pPane, CHN_ID lChnId)
    {
        std::unique_ptr<QMimeData> pMime = Mime(1002, 4, lChnId);
        QDragEnterEvent oEnter(pPane->rect().center(), Qt::MoveAction, pMime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pPane, &oEnter);
        // A target that refuses the enter event gets no drop from the platform, so the helper
        // stops here as well.
        if (!oEnter.isAccepted())
            return false;
        QDropEvent oDrop(pPane->rect().center(), Qt::MoveAction, pMime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pPane, &oDrop);
        // True means only that the cell took the event. A drop whose binding is refused is
        // accepted too, so callers must look at the channel or the notices to learn whether
        // anything was bound.
        return oDrop.isAccepted();
    }

    // A missing frame gives an empty style, so the comparison in looks() fails with a readable
    // message instead of a crash.
    static QString FrameStyle(WallCfgPane* pPane)
    {
        QFrame* pFrame = pPane->findChild<QFrame*>(QStringLiteral("frame"));
        return pFrame ? pFrame->styleSheet() : QString();
    }

    static QLabel* Label(WallCfgPane* pPane)
    {
        return pPane->findChild<QLabel*>(QStringLiteral("label_textcolor"));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(m_oSvc.Start(), 0);
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    void cleanup()
    {
        // Cases that take this decoder offline leave it so; without the reset, later cases would
        // read "Channel Offline" where they expect an output name. Doing it here rather than at
        // the end of those cases covers a case that stopped at a failed check.
        svc_test::SetDeviceStatus(kSpareDecoder, 1);
        svc_test::StopLogCapture();
    }

    void form()
    {
        WallCfgPane oPane(1, 2);
        QCOMPARE(oPane.objectName(), QStringLiteral("WallCfgPane"));
        QVERIFY(oPane.acceptDrops());
        QCOMPARE(oPane.minimumSize(), QSize(24, 24));
        QVERIFY(Label(&oPane));
        QCOMPARE(oPane.GetRow(), 1);
        QCOMPARE(oPane.GetCol(), 2);
        // A channel of -1 stands for no output, and the 29 below for a cell without a format of
        // its own. Unbinding brings both values back.
        QCOMPARE(oPane.GetChannelId(), CHN_ID(-1));
        QCOMPARE(oPane.GetResolution(), 29);
        QVERIFY(!oPane.IsBound());
        QVERIFY(!oPane.IsSpliced());
        QCOMPARE(oPane.GetBindText(), QStringLiteral("Not Bound"));
    }

    // Texts by the bound output's state and its decoder's output locating.
    void texts_data()
    {
        QTest::addColumn<qint64>("lWallId");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<int>("nCol");
        QTest::addColumn<bool>("bOffline");
        QTest::addColumn<QString>("strText");

        // Rows and columns count from 0 while output names count from 1, so the cell at row 0,
        // column 1 shows output 2 here.
        QTest::newRow("decoder without output locating") << qint64(kCardWall) << 0 << 1 << false
                                                         << QStringLiteral("Decoder 3:Decoder 3 Output 2");
        QTest::newRow("locating offered but switched off")
            << qint64(kDecoderWall) << 1 << 0 << false << QStringLiteral("Decoder 1:Decoder 1 Output 3");
        QTest::newRow("decoder that locates outputs: name only")
            << qint64(kRxcWall) << 2 << 2 << false << QStringLiteral("Decoder 2 Output 9");
        QTest::newRow("screen listed without output") << qint64(kOperatorWall) << 0 << 1 << false
                                                      << QStringLiteral("Not Bound");
        QTest::newRow("decoder offline") << qint64(kCardWall) << 1 << 1 << true << QStringLiteral("Channel Offline");
    }

    void texts()
    {
        QFETCH(qint64, lWallId);
        QFETCH(int, nRow);
        QFETCH(int, nCol);
        QFETCH(bool, bOffline);
        QFETCH(QString, strText);

        // The status has to change before the grid is built: a cell that already has its text
        // keeps it until a decoder notice arrives, as decoderNotices() shows.
        if (bOffline)
            QCOMPARE(svc_test::SetDeviceStatus(kSpareDecoder, 0), 0);
        std::unique_ptr<WallWnd> pGrid = Grid(WallOf(lWallId));
        WallCfgPane* pPane = pGrid->GetPane(nRow, nCol);
        QVERIFY(pPane);
        QCOMPARE(pPane->GetText(), strText);
        QCOMPARE(Label(pPane)->text(), strText);
        QCOMPARE(Label(pPane)->toolTip(), strText);
    }

    // An output the service does not know reads as an empty text.
    void unreadableOutputHasNoText()
    {
        // Bindings are keyed by screen number, counted from 1, so key 2 in this one-row wall is
        // the cell at column 1.
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 1, 2, 20, {{2, SpareOutput(99)}}));
        WallCfgPane* pPane = pGrid->GetPane(0, 1);
        // Being bound and having a readable name are separate: the cell keeps its channel although
        // no text can be made for it.
        QVERIFY(pPane->IsBound());
        QCOMPARE(pPane->GetText(), QString());
    }

    void looks_data()
    {
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<bool>("bBound");
        QTest::addColumn<QString>("strStyle");

        // Selection decides the border alone and binding decides the background alone, which gives
        // the four combinations. The whole style string is compared, so even a change of spacing
        // in the cell's style has to be made here too.
        QTest::newRow("plain") << false << false
                               << QStringLiteral("QWidget{background-color:transparent;}WallGrid{border: 1px solid "
                                                 "#000000; background-color: #292929;}");
        QTest::newRow("selected") << true << false
                                  << QStringLiteral("QWidget{background-color:transparent;}WallGrid{border: 2px "
                                                    "solid #FF9933; background-color: #292929;}");
        QTest::newRow("bound") << false << true
                               << QStringLiteral("QWidget{background-color:transparent;}WallGrid{border: 1px solid "
                                                 "#000000; background-color: #1A1A1A;}");
        QTest::newRow("selected and bound")
            << true << true
            << QStringLiteral("QWidget{background-color:transparent;}WallGrid{border: 2px solid #FF9933; "
                              "background-color: #1A1A1A;}");
    }

    void looks()
    {
        QFETCH(bool, bSelected);
        QFETCH(bool, bBound);
        QFETCH(QString, strStyle);

        WallCfgPane oPane(0, 0);
        // The drawn state can be set without a grid or a real channel, which keeps this case to
        // the looks alone.
        oPane.SetBindState(bBound, QStringLiteral("text"));
        oPane.SetSelected(bSelected);
        QCOMPARE(FrameStyle(&oPane), strStyle);
        QCOMPARE(oPane.IsSelected(), bSelected);
        QCOMPARE(oPane.IsDrawnBound(), bBound);
    }

    void dragEnter_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<int>("nNodeType");
        QTest::addColumn<bool>("bAccepted");

        // From a tree (1002) only node type 4 is taken; a cell of the grid (1001) is taken without
        // any node type.
        QTest::newRow("decoder output from a tree") << 1002 << 4 << true;
        QTest::newRow("camera from a tree") << 1002 << 3 << false;
        QTest::newRow("device from a tree") << 1002 << 2 << false;
        QTest::newRow("cell of the grid") << 1001 << -1 << true;
        QTest::newRow("checked channels") << 1004 << 29 << false;
        QTest::newRow("foreign drag") << 0 << -1 << false;
    }

    void dragEnter()
    {
        QFETCH(int, nType);
        QFETCH(int, nNodeType);
        QFETCH(bool, bAccepted);

        WallCfgPane oPane(0, 0);
        std::unique_ptr<QMimeData> pMime = Mime(nType, nNodeType, 5);
        // Copy is offered along with move, so the check on the drop action shows that the cell
        // chose move and was not simply left with the only action on offer.
        QDragEnterEvent oEnter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, pMime.get(), Qt::LeftButton,
                               Qt::NoModifier);
        QCoreApplication::sendEvent(&oPane, &oEnter);
        QCOMPARE(oEnter.isAccepted(), bAccepted);
        if (bAccepted)
            QCOMPARE(oEnter.dropAction(), Qt::MoveAction);
    }

    // A dropped output binds a free screen; the screen becomes the only
    // selected one and its own format goes back to none.
    void dropBinds()
    {
        CVideoWallInfo oWall = NewWall(0, 2, 2, 20);
        // Screen 2 is the cell at row 0, column 1. Its own format 14 takes precedence over the
        // wall's 20 until the drop resets it to 29.
        oWall.mapScreenFmt[2] = 14;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        WallCfgPane* pOther = pGrid->GetPane(0, 0);
        // The grid's selection list and the cell's own selected look are set one by one here; the
        // drop has to clear both.
        pGrid->OnCfgPaneSelected(pOther, false);
        pOther->SetSelected(true);
        WallCfgPane* pPane = pGrid->GetPane(0, 1);
        QCOMPARE(pPane->GetResolution(), 14);
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);
        test_notices::Notices oNotices;

        QVERIFY(DropOutput(pPane, SpareOutput(5)));
        QCOMPARE(pPane->GetChannelId(), SpareOutput(5));
        QCOMPARE(pPane->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 5"));
        QVERIFY(pPane->IsDrawnBound());
        QCOMPARE(pPane->GetResolution(), 29);
        QCOMPARE(oChanged.count(), 1);
        QCOMPARE(pGrid->GetSelected(), QList<WallCfgPane*>{pPane});
        QVERIFY(pPane->IsSelected());
        QVERIFY(!pOther->IsSelected());
        QCOMPARE(oNotices.Count(), 0);

        // Another output on the same screen replaces the first.
        QVERIFY(DropOutput(pPane, SpareOutput(6)));
        QCOMPARE(pPane->GetChannelId(), SpareOutput(6));
        // Output 5 must have left the list. If it stayed, it would still count as bound and be
        // refused on every other screen.
        QCOMPARE(pGrid->GetBoundChannels(), std::list<CHN_ID>{SpareOutput(6)});
    }

    // Each refusal: its warning, the screen unbound but selected, no change
    // reported.
    void dropRefused_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<int>("nFmt");
        QTest::addColumn<int>("nCol");
        QTest::addColumn<qint64>("lChnId");
        QTest::addColumn<QString>("strWarning");

        // Each row breaks one condition and meets the others. Here the wall's format is 29, which
        // means none, while output 6 is free.
        QTest::newRow("wall without output format")
            << 0 << 29 << 1 << qint64(SpareOutput(6)) << QStringLiteral("Please select resolution.");
        QTest::newRow("output bound to another screen of the grid")
            << 0 << 20 << 1 << qint64(SpareOutput(5)) << QStringLiteral("This channel has been bound to a screen.");
        // Output 1 is not on this grid, but a stored wall of the service uses it, so looking at
        // the grid's own cells would not be enough.
        QTest::newRow("output bound on the service")
            << 0 << 20 << 1 << qint64(SpareOutput(1)) << QStringLiteral("This channel has been bound to a screen.");
        // Screen 1 is bound and screen 2 is not, so screen 3 at column 2 has no bound neighbour on
        // its left.
        QTest::newRow("operator wall, screen to the left unbound")
            << 3 << 20 << 2 << qint64(SpareOutput(6)) << QStringLiteral("Please bind adjacent windows first.");
    }

    void dropRefused()
    {
        QFETCH(int, nType);
        QFETCH(int, nFmt);
        QFETCH(int, nCol);
        QFETCH(qint64, lChnId);
        QFETCH(QString, strWarning);

        // Every row starts with output 5 on screen 1 of three, so the cells at columns 1 and 2 are
        // free.
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(nType, 1, 3, nFmt, {{1, SpareOutput(5)}}));
        WallCfgPane* pPane = pGrid->GetPane(0, nCol);
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);
        test_notices::Notices oNotices;

        // The drop itself is taken; the refusal shows only in the warning and in the state checked
        // below.
        QVERIFY(DropOutput(pPane, lChnId));
        QCOMPARE(oNotices.Texts(), QStringList{strWarning});
        QVERIFY(!pPane->IsBound());
        QCOMPARE(pPane->GetText(), QStringLiteral("Not Bound"));
        QVERIFY(pPane->IsSelected());
        QCOMPARE(pGrid->GetSelected(), QList<WallCfgPane*>{pPane});
        QCOMPARE(oChanged.count(), 0);
    }

    // A refusal after the format check keeps the wall's format the cell took.
    void refusalKeepsWallFormat()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 1, 2, 20, {{1, SpareOutput(5)}}));
        WallCfgPane* pPane = pGrid->GetPane(0, 1);
        test_notices::Notices oNotices;
        // Output 5 already sits on screen 1, so the binding fails at the duplicate check, after
        // the cell has taken format 20 from the wall.
        pPane->SetBindChannel(true, SpareOutput(5));
        QCOMPARE(pPane->GetResolution(), 20);
        QVERIFY(!pPane->IsBound());
    }

    // Outside a grid nothing binds and the missing grid is logged.
    void bindWithoutGridIsLogged()
    {
        // The capture has to run before the call that logs. It is ended in cleanup(), so a failed
        // check here does not leave it on for the next case.
        svc_test::StartLogCapture();
        WallCfgPane oPane(0, 0);
        test_notices::Notices oNotices;
        oPane.SetBindChannel(true, SpareOutput(5));
        QVERIFY(!oPane.IsBound());
        QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_cfgpane", 4, QStringLiteral("pWnd is null")));
        QCOMPARE(oNotices.Count(), 0);
    }

    // Unbinding another channel leaves the cell and its format alone.
    void unbindOtherChannelChangesNothing()
    {
        CVideoWallInfo oWall = NewWall(0, 1, 1, 20, {{1, SpareOutput(5)}});
        oWall.mapScreenFmt[1] = 14;
        std::unique_ptr<WallWnd> pGrid = Grid(oWall);
        WallCfgPane* pPane = pGrid->GetPane(0, 0);
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);
        // The channel passed in must match the bound one for anything to happen. Output 6 does not
        // match 5, so format 14 stays and nothing is reported; the second call matches, so channel
        // and format are cleared and one change is reported.
        pPane->SetBindChannel(false, SpareOutput(6));
        QCOMPARE(pPane->GetChannelId(), SpareOutput(5));
        QCOMPARE(pPane->GetResolution(), 14);
        QCOMPARE(oChanged.count(), 0);
        pPane->SetBindChannel(false, SpareOutput(5));
        QVERIFY(!pPane->IsBound());
        QCOMPARE(pPane->GetResolution(), 29);
        QCOMPARE(oChanged.count(), 1);
    }

    // The close button unbinds a plain screen and selects it.
    void closeUnbinds()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 1, 2, 20, {{2, SpareOutput(5)}}));
        WallCfgPane* pPane = pGrid->GetPane(0, 1);
        QSignalSpy oSelected(pPane, &WallCfgPane::pane_selected);
        QSignalSpy oChanged(pGrid.get(), &WallWnd::bind_status_changed);
        // click() needs the button enabled but not visible, so no hover has to come first.
        pPane->findChild<WallPaneStatus*>()->GetCloseButton()->click();
        QVERIFY(!pPane->IsBound());
        QCOMPARE(pPane->GetText(), QStringLiteral("Not Bound"));
        QCOMPARE(oSelected.count(), 1);
        // The second argument of the signal asks for multiple selection. With false the grid drops
        // its earlier selection and keeps this cell alone.
        QCOMPARE(oSelected.at(0).at(1).toBool(), false);
        QCOMPARE(oChanged.count(), 1);
        QCOMPARE(pGrid->GetSelected(), QList<WallCfgPane*>{pPane});
        QVERIFY(pGrid->GetBoundChannels().empty());
    }

    // On a splice origin the close button undoes the splice and keeps the
    // bindings.
    void closeOnSpliceUnsplices()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 1, 2, 20, {{1, SpareOutput(5)}, {2, SpareOutput(6)}}));
        // The splice covers both cells of this one-row grid. The origin then speaks for both
        // screens, with their texts joined by "+".
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        WallCfgPane* pOrigin = pGrid->GetPane(0, 0);
        QCOMPARE(pOrigin->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 5+Decoder 3:Decoder 3 Output 6"));
        QSignalSpy oUnsplice(pOrigin, &WallCfgPane::unsplice_window);
        pOrigin->findChild<WallPaneStatus*>()->GetCloseButton()->click();
        QCOMPARE(oUnsplice.count(), 1);
        QVERIFY(!pOrigin->IsSpliced());
        // The covered cell has to come back once the splice is undone. isVisibleTo() asks about
        // the cell relative to the grid and does not depend on the window being on screen.
        QVERIFY(pGrid->GetPane(0, 1)->isVisibleTo(pGrid.get()));
        QCOMPARE(pGrid->GetBoundChannels(), (std::list<CHN_ID>{SpareOutput(5), SpareOutput(6)}));
        QCOMPARE(pOrigin->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 5"));
    }

    // Multiple selection only for the left button with Control alone.
    void pressSelects_data()
    {
        QTest::addColumn<int>("nButton");
        QTest::addColumn<int>("nModifiers");
        QTest::addColumn<bool>("bMulti");

        QTest::newRow("plain click") << int(Qt::LeftButton) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+click") << int(Qt::LeftButton) << int(Qt::ControlModifier) << true;
        // Shift next to Control turns multiple selection off, so the modifiers must equal Control
        // exactly; testing for the Control bit would let this row through.
        QTest::newRow("Ctrl+Shift+click") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                          << false;
        QTest::newRow("Ctrl+right click") << int(Qt::RightButton) << int(Qt::ControlModifier) << false;
    }

    void pressSelects()
    {
        QFETCH(int, nButton);
        QFETCH(int, nModifiers);
        QFETCH(bool, bMulti);

        WallCfgPane oPane(1, 0);
        oPane.resize(100, 80);
        QSignalSpy oSelected(&oPane, &WallCfgPane::pane_selected);
        QSignalSpy oStart(&oPane, &WallCfgPane::sig_startpos);
        // Only the press is sent and no release, so both the selection and the start position must
        // come with the press itself.
        QTest::mousePress(&oPane, Qt::MouseButton(nButton), Qt::KeyboardModifiers(nModifiers), QPoint(50, 40));
        QVERIFY(oPane.IsSelected());
        QCOMPARE(oSelected.count(), 1);
        QCOMPARE(oSelected.at(0).at(1).toBool(), bMulti);
        // Every press tells the grid where it was, bound or not.
        QCOMPARE(oStart.count(), 1);
        // The signal carries row and then column; the cell was built as row 1, column 0.
        QCOMPARE(oStart.at(0).at(0).toInt(), 1);
        QCOMPARE(oStart.at(0).at(1).toInt(), 0);
    }

    // Hovering a bound screen shows the close strip at its top right corner.
    void hoverStrip()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(NewWall(0, 1, 2, 20, {{1, SpareOutput(5)}}));
        WallCfgPane* pBound = pGrid->GetPane(0, 0);
        WallCfgPane* pFree = pGrid->GetPane(0, 1);
        // Lets the pending show and layout events run, so that the cell has its final width before
        // the strip's position is compared.
        QCoreApplication::processEvents();
        auto* pStrip = pBound->findChild<WallPaneStatus*>();
        // Enter and leave are sent by hand, which keeps the result independent of where the
        // pointer really is.
        QEvent oEnter(QEvent::Enter);
        QCoreApplication::sendEvent(pBound, &oEnter);
        QVERIFY(pStrip->isVisible());
        // The strip is 16 pixels square and keeps one pixel free at the top and at the right. In a
        // cell 100 wide it starts at x = 83 and ends at 98, leaving column 99.
        QCOMPARE(pStrip->geometry(), QRect(pBound->width() - 17, 1, 16, 16));
        QVERIFY(pStrip->GetCloseButton()->isVisible());
        QEvent oLeave(QEvent::Leave);
        QCoreApplication::sendEvent(pBound, &oLeave);
        QVERIFY(!pStrip->isVisible());
        // An unbound cell has nothing to close, so hovering it shows no strip even while binding
        // is editable.
        QCoreApplication::sendEvent(pFree, &oEnter);
        QVERIFY(!pFree->findChild<WallPaneStatus*>()->isVisible());

        // Selection mode: an empty strip.
        pGrid->SetBindEditable(false);
        // The strip was hidden by the leave event above, so seeing it again is the effect of this
        // new enter event.
        QCoreApplication::sendEvent(pBound, &oEnter);
        QVERIFY(pStrip->isVisible());
        QVERIFY(!pStrip->GetCloseButton()->isVisible());
    }

    // Code 40 refreshes the text, other codes do nothing.
    void decoderNotices()
    {
        std::unique_ptr<WallWnd> pGrid = Grid(WallOf(kCardWall));
        WallCfgPane* pPane = pGrid->GetPane(0, 0);
        QCOMPARE(pPane->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 1"));
        // Changing the status alone does not reach the cell; its text goes stale until a notice
        // tells it to read again.
        QCOMPARE(svc_test::SetDeviceStatus(kSpareDecoder, 0), 0);

        // The notice passes through the service's queue and then the event loop. Both are emptied
        // before the check, so an unchanged text means code 41 was ignored and not that it was
        // still on its way.
        svc_test::InjectEvent(CEventBean(41, 0, 0, 0), EVENT_GROUP_DECODER);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        QCOMPARE(pPane->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 1"));

        svc_test::InjectEvent(CEventBean(40, 0, 0, 0), EVENT_GROUP_DECODER);
        QVERIFY(svc_test::WaitForEvents());
        // The refresh may need further turns of the event loop, so the comparison is repeated for
        // up to two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(pPane->GetText(), QStringLiteral("Channel Offline"), 2000);
        QVERIFY(pPane->IsDrawnBound());
        // A second cell bound to the same decoder must have refreshed from the one notice too.
        QCOMPARE(pGrid->GetPane(1, 1)->GetText(), QStringLiteral("Channel Offline"));
    }

    // A notice queued to a pane that goes before it is delivered: the copy
    // goes with the queue (the sanitizer run shows a leak otherwise).
    void noticeQueuedToDeletedPane()
    {
        // A plain pointer, because the case itself deletes the pane while its notice is still
        // queued.
        auto* pPane = new WallCfgPane(0, 0);
        QSignalSpy oReport(pPane, &WallCfgPane::report_event);
        CEventBean oEvent(EVENT_DECODER_CHANNELS_CHANGED, 0, 0, 0);
        pPane->Update(&oEvent);
        QCOMPARE(oReport.count(), 1);
        // The signal carries the event by value inside a variant, so nothing delivered later
        // depends on the local oEvent. The spy keeps this copy even after the pane is gone.
        const QVariant vEvent = oReport.at(0).at(0);
        QCOMPARE(QString::fromLatin1(vEvent.typeName()), QStringLiteral("CEventBean"));
        QCOMPARE(static_cast<const CEventBean*>(vEvent.constData())->nType, int(EVENT_DECODER_CHANNELS_CHANGED));
        QPointer<WallCfgPane> pGone(pPane);
        delete pPane;
        // Qt drops queued calls to a destroyed receiver; turning the loop here gives anything
        // still aimed at the old pane the chance to show up.
        QCoreApplication::processEvents();
        QVERIFY(pGone.isNull());
    }
};

QTEST_MAIN(tst_WallCfgPane)
#include "tst_wall_cfgpane.moc"
