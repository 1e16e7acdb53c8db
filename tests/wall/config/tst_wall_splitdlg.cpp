// The "Splice Screens" dialog: its form, the splice bar following the
// grid's selection, joining and separating screens with the bar, OK in mode
// 1 (written through the service) and mode 2 (computed only), Cancel, a
// decoder that cannot splice and a scene without a wall.

#include "wall/config/wall_cfgpane.h"
#include "wall/canvas/wall_layout.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/config/wall_wnd.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

namespace {

// Window rectangles are kept in wall position units, and one screen is U wide and U high. Dividing
// by U gives columns and rows, so a width of 2 * U reads as two screens.
const double U = WALL_POS_UNITS;

// The scene carries just the wall id and its window list stays empty. A splice that a mode 1
// dialog shows for such a scene was read from the service.
CVideoWallScene SceneOf(WALL_ID lWallId)
{
    CVideoWallScene oScene;
    oScene.m_lWallId = lWallId;
    return oScene;
}

// "S", "X" for the visible splice and unsplice buttons, lower case when
// disabled; "U", "B" for the bind buttons.
QString Bar(WallSplitDlg& oDlg)
{
    // isHidden() asks whether the button itself was hidden, so this also works on a dialog that
    // was never shown, as in form(); isVisible() would be false for every button there. The list
    // order fixes the letter order, giving "UBSX" when all four are shown and enabled.
    auto* pBar = oDlg.findChild<WallLayout*>(QStringLiteral("oConfigCtrl"));
    QString str;
    const QList<QPair<QPushButton*, QChar>> lst = {{pBar->GetUnbindButton(), QLatin1Char('U')},
                                                    {pBar->GetBindAllButton(), QLatin1Char('B')},
                                                    {pBar->GetSpliceButton(), QLatin1Char('S')},
                                                    {pBar->GetUnspliceButton(), QLatin1Char('X')}};
    for (const auto& entry : lst)
    {
        if (!entry.first->isHidden())
            str += entry.first->isEnabled() ? entry.second : entry.second.toLower();
    }
    return str;
}

WallWnd* GridOf(WallSplitDlg& oDlg)
{
    return oDlg.findChild<WallWnd*>(QStringLiteral("oWallWnd"));
}

// The cell is given row first: Click(pGrid, 1, 0) hits the cell below the top left one.
void Click(WallWnd* pGrid, int nRow, int nCol, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::mouseClick(pGrid->GetPane(nRow, nCol), Qt::LeftButton, mod);
}

// Reads column,row then width x height, the other way round from GetPane(row, column). A window
// two screens wide at the top left gives "0,0 2x1".
QString Areas(const std::list<CVideoWallSceneWndInfo>& lstWnd)
{
    QStringList lst;
    for (const CVideoWallSceneWndInfo& oWnd : lstWnd)
        lst << QStringLiteral("%1,%2 %3x%4")
                   .arg(oWnd.m_rcWnd.x() / U)
                   .arg(oWnd.m_rcWnd.y() / U)
                   .arg(oWnd.m_rcWnd.width() / U)
                   .arg(oWnd.m_rcWnd.height() / U);
    return lst.join(QStringLiteral("; "));
}

QString ServiceAreas(WALL_ID lWallId)
{
    const std::list<CVideoWallSceneWndBean> lst = wall_test::ServiceWnds(lWallId);
    return Areas(std::list<CVideoWallSceneWndInfo>(lst.begin(), lst.end()));
}

} // namespace

// The tests share one running service, so windows written by one test would still be there for the
// next; cleanup() empties the wall after each of them. The dialogs are built afresh in each test
// and run without exec(), their result() being read after a click.
class tst_WallSplitDlg : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;

private slots:
    void initTestCase()
    {
        QCOMPARE(m_oSvc.Start(), 0);
    }

    void cleanupTestCase() { m_oSvc.Stop(); }

    void cleanup()
    {
        // okComputesInModeTwo arms failures it expects nobody to meet, so they are still armed
        // when it ends. Left in place they would hit the next test that writes windows.
        svc_test::ClearFailures();
        ClearWindows(kCardWall);
    }

    void form()
    {
        WallSplitDlg oDlg(SceneOf(kCardWall), 1, nullptr);
        QCOMPARE(oDlg.windowTitle(), QStringLiteral("Splice Screens"));
        QCOMPARE(oDlg.size(), QSize(754, 476));
        QCOMPARE(oDlg.layout()->contentsMargins(), QMargins(14, 50, 14, 9));
        QCOMPARE(oDlg.layout()->spacing(), 10);
        QVERIFY(!(oDlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto* pTip = oDlg.findChild<QLabel*>(QStringLiteral("TipText"));
        QVERIFY(pTip);
        QCOMPARE(pTip->text(), QStringLiteral("Note: Press Ctrl or drag your mouse to select."));
        auto* pOk = oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* pCancel = oDlg.findChild<QPushButton*>(QStringLiteral("btnCancel"));
        QVERIFY(pOk && pCancel);
        QCOMPARE(pOk->text(), QStringLiteral("OK"));
        QCOMPARE(pCancel->text(), QStringLiteral("Cancel"));
        QVERIFY(pOk->isDefault());
        QCOMPARE(oDlg.findChild<WallLayout*>(QStringLiteral("oConfigCtrl"))->height(), 40);
        // Selection mode: no close buttons on the cells.
        WallWnd* pGrid = GridOf(oDlg);
        QVERIFY(!pGrid->IsBindEditable());
        // One channel for each screen of the 2 x 2 card wall.
        QCOMPARE(pGrid->GetBoundChannels().size(), size_t(4));
        QCOMPARE(Bar(oDlg), QStringLiteral("s"));
    }

    // The bar follows the selection; the bar's buttons join and separate.
    void spliceWithTheBar()
    {
        WallSplitDlg oDlg(SceneOf(kCardWall), 1, nullptr);
        oDlg.show();
        WallWnd* pGrid = GridOf(oDlg);
        Click(pGrid, 0, 0);
        QCOMPARE(Bar(oDlg), QStringLiteral("s"));
        Click(pGrid, 1, 0, Qt::ControlModifier);
        QCOMPARE(Bar(oDlg), QStringLiteral("S"));
        // click() acts on an enabled button and does nothing on a disabled one, so this step
        // relies on the "S" checked just before.
        oDlg.findChild<WallLayout*>()->GetSpliceButton()->click();
        QVERIFY(pGrid->GetPane(0, 0)->IsSpliced());
        QCOMPARE(pGrid->GetPane(0, 0)->GetRowSpan(), 2);
        // Joining leaves the splice button disabled; the joined screen has to be clicked again
        // before the bar offers to separate it.
        QCOMPARE(Bar(oDlg), QStringLiteral("s"));
        Click(pGrid, 0, 0);
        QCOMPARE(Bar(oDlg), QStringLiteral("X"));
        oDlg.findChild<WallLayout*>()->GetUnspliceButton()->click();
        QVERIFY(!pGrid->GetPane(0, 0)->IsSpliced());
        QCOMPARE(Bar(oDlg), QStringLiteral("s"));
    }

    // Mode 1: OK writes the changed windows through the service.
    void okWritesInModeOne()
    {
        WallSplitDlg oDlg(SceneOf(kCardWall), 1, nullptr);
        WallWnd* pGrid = GridOf(oDlg);
        // The last two arguments are columns, then rows: 2, 1 joins two screens side by side,
        // which is the column span of 2 checked below.
        QVERIFY(pGrid->SpliceCells(0, 0, 2, 1));
        oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        // The screens that were not joined get a window each as well: 2 + 1 + 1 screens cover the
        // whole 2 x 2 wall.
        QCOMPARE(ServiceAreas(kCardWall), QStringLiteral("0,0 2x1; 0,1 1x1; 1,1 1x1"));

        // Opened again, the dialog shows the splice it wrote.
        WallSplitDlg oAgain(SceneOf(kCardWall), 1, nullptr);
        QVERIFY(GridOf(oAgain)->GetPane(0, 0)->IsSpliced());
        QCOMPARE(GridOf(oAgain)->GetPane(0, 0)->GetColSpan(), 2);
    }

    // Mode 2: the scene's window over 2 x 2 screens opens joined; OK only
    // computes the windows.
    void okComputesInModeTwo()
    {
        CVideoWallScene oScene = SceneOf(kCardWall);
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = 3;
        oWnd.m_nWndNo = 1;
        oWnd.m_rcWnd = QRectF(0, 0, 2 * U, 2 * U);
        oScene.m_lstWnd.push_back(oWnd);
        WallSplitDlg oDlg(oScene, 2, nullptr);
        WallWnd* pGrid = GridOf(oDlg);
        QVERIFY(pGrid->GetPane(0, 0)->IsSpliced());
        // The members do not include the origin: four screens joined at (0, 0) leave three.
        QCOMPARE(pGrid->GetPane(0, 0)->GetSpliceMembers().size(), 3);
        // Both service operations that would change the windows are set to fail. A call to either
        // could not pass unnoticed as a success, and the checks on notices and stored windows show
        // that mode 2 leaves the service alone.
        svc_test::FailOperation("VideoWallDelSceneWnd", 1);
        svc_test::FailOperation("VideoWallAddSceneWnds", 1);
        test_notices::Notices oNotices;
        oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        QCOMPARE(oNotices.Count(), 0);
        QVERIFY(wall_test::ServiceWnds(kCardWall).empty());
        const std::list<CVideoWallSceneWndInfo> lstWnd = oDlg.GetSpliceWnds();
        QCOMPARE(Areas(lstWnd), QStringLiteral("0,0 2x2"));
        // The computed window keeps the id of the scene's window it came from, so the caller can
        // match the two.
        QCOMPARE(lstWnd.front().m_nWndId, 3);
    }

    void cancelChangesNothing()
    {
        WallSplitDlg oDlg(SceneOf(kCardWall), 1, nullptr);
        // The splice exists in the grid alone until OK is clicked, so Cancel has nothing to take
        // back in the service.
        QVERIFY(GridOf(oDlg)->SpliceCells(0, 0, 2, 2));
        oDlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(oDlg.result(), int(QDialog::Rejected));
        QVERIFY(wall_test::ServiceWnds(kCardWall).empty());
    }

    // A decoder that cannot splice shows neither button, whatever is selected.
    void cannotSplice()
    {
        WallSplitDlg oDlg(SceneOf(kDecoderWall), 1, nullptr);
        oDlg.show();
        WallWnd* pGrid = GridOf(oDlg);
        QCOMPARE(Bar(oDlg), QString());
        Click(pGrid, 0, 0);
        // Two neighbours selected with Ctrl are what enables the splice button on the card wall;
        // here the bar must stay empty.
        Click(pGrid, 0, 1, Qt::ControlModifier);
        QCOMPARE(Bar(oDlg), QString());
    }

    // No wall: no grid, the bar as built, OK sends nothing.
    void sceneWithoutWall()
    {
        // Loading the wall fails while the dialog is being built. The failure is cleared right
        // after the constructor, so the OK click further down meets a working service.
        svc_test::FailOperation("VideoWallGetWall", 1);
        WallSplitDlg oDlg(SceneOf(-1), 1, nullptr);
        svc_test::ClearFailures();
        QVERIFY(GridOf(oDlg)->findChildren<WallCfgPane*>().isEmpty());
        // Without a wall nothing sets the buttons up, so all four are still visible and enabled.
        QCOMPARE(Bar(oDlg), QStringLiteral("UBSX"));
        test_notices::Notices oNotices;
        oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(oDlg.result(), int(QDialog::Accepted));
        QCOMPARE(oNotices.Count(), 0);
        // With no grid there are no windows to compute, and OK still accepts the dialog.
        QVERIFY(oDlg.GetSpliceWnds().empty());
    }
};

QTEST_MAIN(tst_WallSplitDlg)
#include "tst_wall_splitdlg.moc"
