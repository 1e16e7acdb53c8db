// The screen grid in a real X server, worked with the mouse as the operator
// does in the wall editor: decoder outputs dragged from a tree of outputs
// onto screens bind them (a camera node is refused), one bound screen dragged
// onto another exchanges their outputs, and two neighbouring screens picked
// with Ctrl+click are spliced. The drags are Qt's own, driven by mouse
// events through the X server's windows. With WC_SHOT_DIR set it saves
// wall_grid.png.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_wnd_xvfb

#include "wall/config/wall_cfgpane.h"
#include "wall/canvas/wall_layout.h"
#include "wall/config/wall_wnd.h"

#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

class tst_WallWndXvfb : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;
    std::unique_ptr<QWidget> m_pWindow;
    TreeViewEx* m_pView = nullptr;
    std::unique_ptr<TreeModel> m_pModel;
    std::unique_ptr<TreeItemDelegate> m_pDelegate;
    WallWnd* m_pGrid = nullptr;
    WallLayout* m_pBar = nullptr;

    TreeItem* AddNode(TreeItem* pParent, qint64 lId, const QString& strText, int nType, const QString& strIcon)
    {
        TreeItem oProto;
        CTreeItemBean oBean;
        oBean.varId = lId;
        oBean.strText = strText;
        oBean.lNodeType = nType;
        oBean.nState = 1;
        oProto.SetBean(oBean);
        oProto.SetIcon(strIcon);
        return m_pModel->AppendItem(&oProto, pParent);
    }

    QModelIndex IndexOfId(qint64 lId) const
    {
        QList<TreeItem*> lstAll;
        m_pModel->GetAllItems(lstAll);
        for (TreeItem* pItem : qAsConst(lstAll))
        {
            if (pItem->GetBean().varId.toLongLong() == lId)
                return m_pModel->IndexOf(pItem);
        }
        return QModelIndex();
    }

    // A point of a widget in the top-level window's coordinates.
    QPoint InWindow(QWidget* pWidget, const QPoint& pt) const { return pWidget->mapTo(m_pWindow.get(), pt); }

    // Presses at ptFrom and moves with the button held, which starts the
    // drag of whatever lies there; the drag's own loop then receives the
    // moves to ptTo and the release, all through the window.
    void MouseDrag(const QPoint& ptFrom, const QPoint& ptTo)
    {
        QWindow* pWin = m_pWindow->windowHandle();
        QTest::mouseMove(pWin, ptFrom);
        QTest::mousePress(pWin, Qt::LeftButton, Qt::NoModifier, ptFrom);
        bool bReleased = false;
        const QPoint ptMid = (ptFrom + ptTo) / 2;
        QTimer::singleShot(80, m_pWindow.get(), [pWin, ptMid]() { QTest::mouseMove(pWin, ptMid); });
        QTimer::singleShot(160, m_pWindow.get(), [pWin, ptTo]() { QTest::mouseMove(pWin, ptTo); });
        QTimer::singleShot(240, m_pWindow.get(), [pWin, ptTo]() { QTest::mouseMove(pWin, ptTo + QPoint(2, 2)); });
        QTimer::singleShot(320, m_pWindow.get(), [pWin, ptTo, &bReleased]() {
            QTest::mouseRelease(pWin, Qt::LeftButton, Qt::NoModifier, ptTo + QPoint(2, 2));
            bReleased = true;
        });
        QTest::mouseMove(pWin, ptFrom + QPoint(6, 0));
        QTRY_VERIFY_WITH_TIMEOUT(bReleased, 5000);
        QTest::qWait(50); // the drop's follow-ups run before the next step
    }

    // Drags the tree node with that id onto the cell.
    void DragNodeToCell(qint64 lId, int nRow, int nCol)
    {
        const QModelIndex oIndex = IndexOfId(lId);
        QVERIFY(oIndex.isValid());
        m_pView->scrollTo(oIndex);
        const QRect rcRow = m_pView->visualRect(oIndex);
        QVERIFY(!rcRow.isEmpty());
        WallCfgPane* pPane = m_pGrid->GetPane(nRow, nCol);
        QVERIFY(pPane);
        MouseDrag(InWindow(m_pView->viewport(), QPoint(rcRow.left() + 40, rcRow.center().y())),
                  InWindow(pPane, pPane->rect().center()));
    }

    void ClickCell(int nRow, int nCol, Qt::KeyboardModifiers mod)
    {
        WallCfgPane* pPane = m_pGrid->GetPane(nRow, nCol);
        const QPoint pt = InWindow(pPane, pPane->rect().center());
        QTest::mouseClick(m_pWindow->windowHandle(), Qt::LeftButton, mod, pt);
    }

    QString Bindings() const
    {
        QStringList lst;
        for (int r = 0; r < 2; ++r)
        {
            for (int c = 0; c < 3; ++c)
            {
                WallCfgPane* pPane = m_pGrid->GetPane(r, c);
                lst << (pPane->IsBound() ? QString::number(ChnNoOfChn(pPane->GetChannelId())) : QStringLiteral("-"));
            }
        }
        return lst.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        if (shot_test::Offscreen())
            QSKIP("needs a real X server (xvfb-run)");
        QCOMPARE(m_oSvc.Start(), 0);
        QVERIFY(shot_test::LoadAppStyleSheet());

        m_pWindow.reset(new QWidget);
        m_pWindow->setWindowTitle(QStringLiteral("Video Wall Info"));
        m_pWindow->setStyleSheet(QStringLiteral("QWidget#grid_window{background:#1B1E24;}"));
        m_pWindow->setObjectName(QStringLiteral("grid_window"));
        auto* pRow = new QHBoxLayout(m_pWindow.get());
        pRow->setContentsMargins(8, 8, 8, 8);
        m_pView = new TreeViewEx(m_pWindow.get());
        m_pView->setFixedWidth(250);
        m_pView->setStyleSheet(QStringLiteral("TreeViewEx{background-color:#222730;color:#FFFFFF;border:none;}"));
        m_pModel.reset(new TreeModel(m_pView, false));
        m_pDelegate.reset(new TreeItemDelegate(true, false));
        m_pView->setModel(m_pModel.get());
        m_pView->setItemDelegate(m_pDelegate.get());
        m_pView->SetDragEnabled(true, false, false, false);
        pRow->addWidget(m_pView);

        auto* pRight = new QVBoxLayout;
        pRight->setSpacing(0);
        m_pGrid = new WallWnd(m_pWindow.get());
        m_pGrid->setObjectName(QStringLiteral("oWallWnd"));
        m_pGrid->setStyleSheet(QStringLiteral("background-color:black"));
        m_pBar = new WallLayout(m_pWindow.get());
        pRight->addWidget(m_pGrid, 1);
        pRight->addWidget(m_pBar);
        pRow->addLayout(pRight, 1);

        // The outputs of the spare decoder, and a camera that is no output.
        m_pModel->BeginReload(false, true);
        TreeItem* pDev = AddNode(nullptr, kSpareDecoder, QStringLiteral("Decoder 3"), TREE_NODE_DEVICE,
                                 QStringLiteral(":/pic/tree_node/dev_dc.png"));
        for (int i = 5; i <= 8; ++i)
            AddNode(pDev, SpareOutput(i), QStringLiteral("Decoder 3 Output %1").arg(i), TREE_NODE_DECODER_OUTPUT,
                    QStringLiteral(":/pic/tree_node/chn_dc.png"));
        AddNode(nullptr, MakeChnId(1, 101), QStringLiteral("Camera 1"), TREE_NODE_CAMERA,
                QStringLiteral(":/pic/tree_node/chn_video.png"));
        m_pModel->EndReload(false, false);
        m_pModel->SetExpandAll(true);
        m_pView->expandAll();

        // A new 2 x 3 decoder wall at 1080p in the editor's binding mode.
        m_pGrid->SetWallInfo(NewWall(0, 2, 3, 20));
        m_pGrid->SetBindEditable(true);
        m_pBar->SetBindMode();

        m_pWindow->resize(1000, 520);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pWindow->activateWindow();
        QTest::qWait(100); // the window manager activates the window; without one nothing says so
    }

    void cleanupTestCase()
    {
        m_pWindow.reset();
        m_pModel.reset();
        m_pDelegate.reset();
        m_oSvc.Stop();
    }

    void bindByDragAndDrop()
    {
        QSignalSpy oChanged(m_pGrid, &WallWnd::bind_status_changed);
        DragNodeToCell(SpareOutput(5), 0, 0);
        QCOMPARE(Bindings(), QStringLiteral("5 - - - - -"));
        DragNodeToCell(SpareOutput(6), 0, 1);
        DragNodeToCell(SpareOutput(7), 1, 2);
        DragNodeToCell(SpareOutput(8), 0, 2);
        QCOMPARE(Bindings(), QStringLiteral("5 6 8 - - 7"));
        QCOMPARE(oChanged.count(), 4);
        QCOMPARE(m_pGrid->GetPane(1, 2)->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 7"));
        QCOMPARE(m_pGrid->GetSelected(), QList<WallCfgPane*>{m_pGrid->GetPane(0, 2)});

        // A camera is no output: the screen takes nothing.
        DragNodeToCell(MakeChnId(1, 101), 1, 0);
        QCOMPARE(Bindings(), QStringLiteral("5 6 8 - - 7"));
        // An output bound already is refused where it is dropped again.
        test_notices::Notices oNotices;
        DragNodeToCell(SpareOutput(5), 1, 1);
        QCOMPARE(Bindings(), QStringLiteral("5 6 8 - - 7"));
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("This channel has been bound to a screen.")});
    }

    void exchangeByDragging()
    {
        WallCfgPane* pFrom = m_pGrid->GetPane(0, 0);
        WallCfgPane* pTo = m_pGrid->GetPane(1, 2);
        MouseDrag(InWindow(pFrom, pFrom->rect().center() - QPoint(20, 0)), InWindow(pTo, pTo->rect().center()));
        QCOMPARE(Bindings(), QStringLiteral("7 6 8 - - 5"));
        QCOMPARE(m_pGrid->GetPane(1, 2)->GetScreenNo(), qint64(6));
    }

    void spliceTwo()
    {
        ClickCell(0, 1, Qt::NoModifier);
        ClickCell(0, 2, Qt::ControlModifier);
        QCOMPARE(m_pGrid->GetSelected().size(), 2);
        m_pGrid->SpliceScreens();
        WallCfgPane* pOrigin = m_pGrid->GetPane(0, 1);
        QVERIFY(pOrigin->IsSpliced());
        QCOMPARE(pOrigin->GetColSpan(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(pOrigin->width() > m_pGrid->GetPane(0, 0)->width() * 3 / 2, 5000);
        QVERIFY(pOrigin->width() > m_pGrid->GetPane(0, 0)->width() * 3 / 2);
        QCOMPARE(pOrigin->GetText(), QStringLiteral("Decoder 3:Decoder 3 Output 6+Decoder 3:Decoder 3 Output 8"));

        // The spliced screen takes part in no exchange.
        test_notices::Notices oNotices;
        WallCfgPane* pPlain = m_pGrid->GetPane(1, 2);
        MouseDrag(InWindow(pPlain, pPlain->rect().center()), InWindow(pOrigin, pOrigin->rect().center()));
        QCOMPARE(Bindings(), QStringLiteral("7 6 8 - - 5"));
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select screen which is not spliced.")});

        // What the editor would store.
        std::map<qint64, CVideoWallBindInfo> mapBind;
        int nRows = 1, nCols = 1;
        m_pGrid->GetBindInfo(mapBind, nRows, nCols);
        QCOMPARE(int(mapBind.size()), 4);
        QCOMPARE(mapBind[6].lChnId, SpareOutput(5));
        m_pGrid->OpenBoundWindows(0, 2);
        QCOMPARE(int(m_pGrid->GetSpliceWnds().size()), 3);
    }

    void screenshot()
    {
        const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");
        if (strDir.isEmpty())
            QSKIP("WC_SHOT_DIR is not set");
        QVERIFY(QDir().mkpath(strDir));
        ClickCell(1, 0, Qt::NoModifier);
        QTest::qWait(150); // the picture reaches the screen; no signal says so
        const QImage oShot = shot_test::ScreenOf(m_pWindow.get());
        QVERIFY(shot_test::DistinctColours(oShot) > 4);
        QVERIFY(oShot.save(strDir + QStringLiteral("/wall_grid.png")));
    }
};

QTEST_MAIN(tst_WallWndXvfb)
#include "tst_wall_wnd_xvfb.moc"
