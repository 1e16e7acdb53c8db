// The people counting page reached from the home page after a real login to
// the demo installation, in a real X server: two channels of "Remote
// Domain" counted through seven refreshes (the clock moved on), a double
// click that plays a channel, the layout chooser, full screen and Escape;
// the report of "Today" as curves and bars with the value note, by minute
// with the scroll bar, both table orders and the export; then an operator
// without permission 13. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/peoplecount xvfb-run -a tst_counting_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "counting/customplotex.h"
#include "counting/customplotreal.h"
#include "counting/passenger_form.h"
#include "counting/passenger_panels.h"
#include "counting/passenger_real.h"
#include "counting/passenger_report.h"
#include "svc/servicemanager.h"
#include "svc/counting/counting_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/live_video_manager.h"
#include "video/playctrl_layout.h"
#include "video/playing_channels.h"
#include "widgets/dialogs/cinfornote.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "counting/qcp_include.h"

namespace {

// The service reads its time from here through the clock function set in initTestCase, so a test
// moves time by adding seconds. The value carries over from test to test: it starts at 14:00, and
// countsInRealTime adds 6 x 300 s, which leaves 14:30 for the report tests and the operator's
// request.
N_TIME_T g_now = 0;

} // namespace

// Qt Test runs the private slots in the order they are declared, and here they build on one
// another: one program runs throughout, opensFromHome logs in and opens the page the next tests
// use, and the channels checked in reportsToday are still checked for the report by minute. Moving
// a slot or running one alone breaks that chain.
class tst_CountingE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFromHome();
    void countsInRealTime();
    void playsAndGoesFullScreen();
    void reportsToday();
    void reportsByMinuteAndExports();
    void operatorWithoutRights();

private:
    PassengerForm* Page() const;
    template <typename Tab>
    static bool Finish(Tab* pTab)
    {
        // Until the search has ended (the page's own timer may end it while
        // waiting); a read here only hastens it.
        return QTest::qWaitFor([pTab] {
            // Asked again before each read because qWaitFor runs the event loop between polls, so
            // the page's timer may have ended the search since the last one. After 60 s the wait
            // gives up and returns false, which fails the caller's QVERIFY.
            if (pTab->IsSearching())
                pTab->OnGetSearchProgress();
            return !pTab->IsSearching();
        }, 60000);
    }
    QTemporaryDir m_oFiles;
};

void tst_CountingE2e::initTestCase()
{
    // A skip in initTestCase leaves out the test functions too, so the offscreen platform reports
    // a skip instead of failures.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid() && m_oFiles.isValid());
    // Early afternoon leaves room on both sides: the refreshes stay within the same day, and the
    // 09:00 to 09:45 report lies in the past. Time, clock and history are set before StartProgram
    // so that the program never starts on the real time.
    g_now = QDateTime(QDate(2026, 3, 11), QTime(14, 0)).toSecsSinceEpoch();
    svc_test::SetClock([] { return g_now; });
    svc_test::SeedCountingHistory(true, 3);
    QVERIFY(StartProgram());
}

void tst_CountingE2e::cleanupTestCase()
{
    // The clock function is given up last, so the program still runs on the test's time while it
    // ends.
    svc_test::SeedCountingHistory(false);
    EndProgram();
    svc_test::SetClock(nullptr);
}

// Looks the page up anew on each call instead of keeping a pointer. The result is null without a
// frame or when the tab holds no PassengerForm; the tests use it unchecked, so opensFromHome has
// to have opened the page first.
PassengerForm* tst_CountingE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<PassengerForm*>(pFrame->GetPage(TAB_PAGE_PASSENGER)) : nullptr;
}

void tst_CountingE2e::opensFromHome()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PASSENGER), 1);
    PassengerForm* pPage = app_test::OpenFromHome<PassengerForm>(pFrame, PAGE_BTN_PASSENGER, TAB_PAGE_PASSENGER);
    QVERIFY(pPage);
    QCOMPARE(pPage->Tabs()->count(), 2);
    TreeModel* pModel = pPage->Real()->Panel()->GetModel();
    // The tree fills while the event loop runs, hence the retrying check. It also gives the next
    // line its meaning: that 2/101 is missing proves something only once the tree has its
    // channels.
    QTRY_VERIFY(pModel->FindItem(QVariant(MakeChnId(1, 102)), TREE_NODE_CAMERA));
    QVERIFY(!pModel->FindItem(QVariant(MakeChnId(2, 101)), TREE_NODE_CAMERA)); // not held by the domain
}

void tst_CountingE2e::countsInRealTime()
{
    PassengerReal* pReal = Page()->Real();
    TreeModel* pModel = pReal->Panel()->GetModel();
    for (qint64 id : {MakeChnId(1, 101), MakeChnId(1, 102)}) {
        TreeItem* pItem = pModel->FindItem(QVariant(id), TREE_NODE_CAMERA);
        QVERIFY(pItem);
        // Sets the check state through the model with the role a check box in the view uses, and
        // fails if the model refuses the change.
        QVERIFY(pModel->setData(pModel->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole));
    }
    // Found by object name and clicked with a mouse event, so the button's connection is tested as
    // well as the counting. Renaming the button breaks this lookup.
    auto* pCount = pReal->findChild<QPushButton*>(QStringLiteral("btnPublic"));
    QVERIFY(pCount);
    QTest::mouseClick(pCount, Qt::LeftButton);
    QVERIFY(pReal->IsCounting());
    QVERIFY(Finish(pReal));
    // The first search gave one sample and these six refreshes bring it to seven. OnSearchTimeout
    // is called directly to save waiting for the refresh timer, and each search is finished before
    // the clock moves on again.
    for (int i = 1; i < 7; ++i) {
        g_now += 300;
        pReal->OnSearchTimeout();
        QVERIFY(Finish(pReal));
    }
    QCOMPARE(pReal->Chart()->Samples().size(), 7);
    QVERIFY(pReal->EnterText().toUInt() > 0);
    QVERIFY(!pReal->XEndText().isEmpty());
    // The counting icons follow after the tree's delayed rebuild.
    QTRY_COMPARE(pReal->Panel()->CountingChannels().size(), 2);
    QTest::qWait(800); // the tree's repaint of the icons has no signal
    auto* pView = pReal->Panel()->findChild<TreeViewEx*>();
    QVERIFY(pView);
    // A row shows only when its ancestors are expanded, so the loop climbs from the channel to the
    // root and expands each level for the picture.
    for (TreeItem* pChn = pReal->Panel()->GetModel()->FindItem(QVariant(MakeChnId(1, 101)), TREE_NODE_CAMERA); pChn;
         pChn = pChn->Parent())
        pView->expand(pReal->Panel()->GetModel()->IndexOf(pChn));
    Shot(QStringLiteral("counting_1_realtime_seven_samples.png"), 200);
}

void tst_CountingE2e::playsAndGoesFullScreen()
{
    PassengerReal* pReal = Page()->Real();
    TreeModel* pModel = pReal->Panel()->GetModel();
    TreeItem* pItem = pModel->FindItem(QVariant(MakeChnId(1, 101)), TREE_NODE_CAMERA);
    QVERIFY(pItem);
    auto* pView = pReal->Panel()->findChild<TreeViewEx*>();
    QVERIFY(pView);
    const QModelIndex index = pModel->IndexOf(pItem);
    // Scrolling comes before visualRect because the rectangle is in viewport coordinates and has
    // to lie in the visible part for the double click to hit the row. For the same reason the
    // event goes to the viewport, not to the view.
    pView->scrollTo(index);
    const QRect r = pView->visualRect(index);
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTRY_VERIFY_WITH_TIMEOUT(PlayingChannels::Instance()->IsPlaying(7, MakeChnId(1, 101)), 5000);
    Shot(QStringLiteral("counting_0_realtime_playing.png"), 500);
    PassengerRealPlayCtrl* pCtrl = pReal->PlayCtrl();
    // The same slot opens and closes the chooser, so the second call has to hide it again.
    pCtrl->OnBtnLayoutClicked();
    QVERIFY(pCtrl->LayoutChooser()->isVisible());
    pCtrl->OnBtnLayoutClicked();
    QVERIFY(!pCtrl->LayoutChooser()->isVisible());
    // Created before the click so as not to miss the first signal. It listens to the page, not to
    // the real-time tab, so it also covers the way the change is passed on. The signal's second
    // argument is true on entering full screen.
    QSignalSpy spy(Page(), &PageForm::sig_full_screen);
    QTest::mouseClick(pCtrl->FullScreenButton(), Qt::LeftButton);
    QVERIFY(pReal->IsFullScreen());
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QTest::keyClick(pReal, Qt::Key_Escape);
    QVERIFY(!pReal->IsFullScreen());
    // Escape has to send the second signal before keyClick returns, as this check does not wait.
    // The button has to come up as well, or its checked state would no longer match the screen.
    QCOMPARE(spy.size(), 2);
    QVERIFY(!pCtrl->FullScreenButton()->isChecked());
}

void tst_CountingE2e::reportsToday()
{
    PassengerForm* pPage = Page();
    // Asking for Report() builds the report if it does not exist yet, so the tab is switched to
    // the finished widget.
    pPage->Tabs()->setCurrentWidget(pPage->Report());
    PassengerReport* pReport = pPage->Report();
    TreeModel* pModel = pReport->Panel()->GetModel();
    QTRY_VERIFY(pModel->FindItem(QVariant(MakeChnId(2, 101)), TREE_NODE_CAMERA));
    for (qint64 id : {MakeChnId(1, 101), MakeChnId(2, 101)}) {
        TreeItem* pItem = pModel->FindItem(QVariant(id), TREE_NODE_CAMERA);
        QVERIFY(pItem);
        QVERIFY(pModel->setData(pModel->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole));
    }
    pReport->OnBtnTodayClicked();
    // Checked before Finish, while the search is still running.
    QVERIFY(pReport->ProgressOverlay()->isVisible());
    QVERIFY(Finish(pReport));
    // "Today" is counted by hour: 24 units, and with two channels 2 x 24 = 48 rows.
    QCOMPARE(pReport->Sums().nCount, 24u);
    QCOMPARE(pReport->Rows().size(), 48);
    Shot(QStringLiteral("counting_2_report_curves.png"), 300);
    auto* pBars = pReport->findChild<QPushButton*>(QStringLiteral("btnIcon_Bar"));
    QVERIFY(pBars && pBars->isVisible());
    QTest::mouseClick(pBars, Qt::LeftButton);
    CustomPlotEx* pChart = pReport->Chart();
    // The axes are read after the switch to bars, so the pixel position fits the chart now on
    // show. Height 1 keeps the point near the foot of the bar.
    QCPAxis* x = pChart->Plot()->xAxis;
    QCPAxis* y = pChart->Plot()->yAxis;
    // The pointer over hour 10's entered bar.
    const QPoint at(static_cast<int>(x->coordToPixel(9.85)), static_cast<int>(y->coordToPixel(1)));
    QTest::mouseMove(pChart->Plot(), at);
    // Hands the chart the same point directly, so the note does not depend on the X server
    // delivering the mouse move.
    pChart->PointerAt(at.x(), at.y());
    QTRY_VERIFY(pChart->Note()->isVisible());
    QVERIFY(pChart->HoverBar()->data()->size() == 1);
    Shot(QStringLiteral("counting_3_report_bars_note.png"), 300);
    // Ordered by time, the two channels alternate within each hour, so row 1 is the second
    // channel's first hour and no longer the first channel's second hour.
    pReport->onHeaderClicked(1);
    QCOMPARE(QString::fromStdString(pReport->Rows().at(1).strChnName), QStringLiteral("A Lobby"));
}

void tst_CountingE2e::reportsByMinuteAndExports()
{
    PassengerReport* pReport = Page()->Report();
    // The entry is found by its data, 0 for minutes, so its place in the box does not matter.
    pReport->TypeBox()->setCurrentIndex(pReport->TypeBox()->findData(0));
    pReport->BeginEdit()->setDateTime(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    pReport->EndEdit()->setDateTime(QDateTime(QDate(2026, 3, 11), QTime(9, 45)));
    pReport->on_btn_Statistics_clicked();
    QVERIFY(Finish(pReport));
    QCOMPARE(pReport->Sums().nCount, 45u);
    QVERIFY(pReport->ScrollBar()->isVisible());
    pReport->ScrollBar()->setValue(15);
    // The axis starts half a unit before the scroll value: 15 - 0.5 = 14.5.
    QCOMPARE(pReport->Chart()->Plot()->xAxis->range().lower, 14.5);
    const QString file = m_oFiles.filePath(QStringLiteral("minutes.csv"));
    pReport->ExportTo(file);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    // The literal is split after \xBF because the B of "By" is a hex digit and would be read as
    // part of the escape. The times in the name have a hyphen where a colon would stand.
    QVERIFY(lines.at(0).startsWith("\xEF\xBB\xBF" "By Minute_2026-03-11 09-00_2026-03-11 09-45"));
    // Name line and header make 2, two channels of 45 minutes make 90, and the last 1 is the empty
    // piece that split leaves after the final line break.
    QCOMPARE(lines.size(), 2 + 90 + 1);
    Shot(QStringLiteral("counting_4_report_minutes.png"));
}

void tst_CountingE2e::operatorWithoutRights()
{
    // The list leaves out 13 and is set before the operator logs in, so that login already meets
    // the reduced rights.
    QCOMPARE(svc_test::SetRolePermissions(2, {0, 1, 4, 5, 8, 9, 10, 11, 38}), 0);
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PASSENGER), 0);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_PASSENGER);
    // The tile may be missing, hidden or disabled; each of these keeps the operator out. The null
    // check has to come first.
    QVERIFY(!pTile || pTile->isHidden() || !pTile->isEnabled());
    Shot(QStringLiteral("counting_5_operator_home.png"));
    // Goes to the service directly, past the page: hiding the tile is not enough, the service has
    // to answer 5070 by itself. The request asks for one hour of a channel the administrator could
    // count, so the login is what differs.
    CTrafficStatisticsCond cond;
    cond.lstChnId = {MakeChnId(1, 101)};
    cond.nStatMode = 2;
    cond.nReportType = 1;
    cond.nStartTime = g_now - 3600;
    cond.nEndTime = g_now;
    qint64 id = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvSearchPassengerFlow(cond, id), 5070);
}

QTEST_MAIN(tst_CountingE2e)
#include "tst_counting_e2e_xvfb.moc"
