// One page tab: its title and icon, its looks next to its neighbours, and
// the press and drag gestures it reports.

#include "app/frame/customtabwidget.h"
#include "app/frame/maintabbutton.h"
#include "framework/pageform.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

namespace {

// Minimal page that carries nothing but its type. InitPage is empty, so opening a tab in these
// cases builds no page content.
class TestPage : public PageForm
{
public:
    explicit TestPage(int nPage) { SetPageType(static_cast<TAB_PAGE_E>(nPage)); }
    void InitPage() override {}
};

// Compared letter for letter with the separators' sheets in looksInABar and
// separatorsNotRestyledAgain, so a changed space or digit in the widget's sheet text fails both.
const QString kSeparator =
    QStringLiteral("QFrame{max-height:18px;max-width:1px;min-height:18px;min-width:1px;background-color:#292F35;}");

// Counts the style changes a widget gets.
class StyleChangeCounter : public QObject
{
public:
    int nCount = 0;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Qt sends StyleChange to a widget when its style is applied again, so the count shows
        // repeated styling even where the sheet text stays the same.
        if (pEvent->type() == QEvent::StyleChange)
            ++nCount;
        // The base class returns false, so the watched widget still gets the event and counting
        // does not change its behaviour.
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

// The cases share one bar, built once, with tabs for pages 0, 5 and 7. Which tab is current
// carries over from case to case, so a case that checks states first selects the tab it needs.
// Cases about a lone tab build their own MainTabButton and leave the bar alone.
class tst_MainTabButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void title_data();
    void title();
    void iconStyle_data();
    void iconStyle();
    void looksInABar();
    void firstTabCurrentLosesLeftSeparator();
    void hoverRestylesNeighbours();
    void separatorsNotRestyledAgain();
    void noContainer();
    void pressEmitsOneClick();
    void dragGestures_data();
    void dragGestures();

private:
    QWidget* m_pMain = nullptr;
    // Indexed by page number, which is also the type given to the TestPage in that slot. The pages
    // are freed through their parent widget, not through this array.
    PageForm* m_arrPages[TAB_PAGE_COUNT] = {};
    QWidget* m_pArea = nullptr;
    QStackedLayout* m_pStack = nullptr;
    CCustomTabWidget* m_pBar = nullptr;
};

void tst_MainTabButton::initTestCase()
{
    m_pMain = new QWidget;
    CCustomTabWidget::SetMainWindow(m_pMain);
    for (int i = 0; i < TAB_PAGE_COUNT; ++i)
        m_arrPages[i] = new TestPage(i);
    // Parenting gives the pages an owner, as cleanupTestCase deletes only the bar and the two
    // plain widgets.
    for (PageForm* p : m_arrPages)
        p->setParent(m_pMain);
    m_pArea = new QWidget;
    m_pStack = new QStackedLayout(m_pArea);
    m_pBar = new CCustomTabWidget;
    m_pBar->SetStackedLayout(m_pStack);
    m_pBar->Init(m_arrPages, true);
    m_pBar->InitActionGroup();
    m_pBar->resize(3000, 40);
    // The order matters: page 5 ends up with page 0 on its left and page 7 on its right, and the
    // neighbour checks rely on that.
    for (int n : {0, 5, 7})
        m_pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
}

void tst_MainTabButton::cleanupTestCase()
{
    // The bar goes first because it was given the stack and the pages, which are destroyed with
    // the widgets deleted after it.
    delete m_pBar;
    m_pBar = nullptr;
    delete m_pMain;
    delete m_pArea;
}

void tst_MainTabButton::title_data()
{
    QTest::addColumn<int>("nPage");
    QTest::addColumn<QString>("strTitle");
    QTest::newRow("live view 2") << 2 << QStringLiteral("Live View(2)");
    QTest::newRow("screen control") << 8 << QStringLiteral("Screen Control");
    QTest::newRow("home") << 0 << QStringLiteral("Control Panel");
    QTest::newRow("mixed-traffic page") << 24 << QStringLiteral("Mixed-Traffic Detection");
}

void tst_MainTabButton::title()
{
    QFETCH(int, nPage);
    QFETCH(QString, strTitle);
    // This tab belongs to no bar, so its title has to come from the page number alone and its
    // container must be null.
    MainTabButton oTab(static_cast<TAB_PAGE_E>(nPage));
    QCOMPARE(oTab.GetTitle(), strTitle);
    QCOMPARE(oTab.GetPage(), nPage);
    QVERIFY(!oTab.GetContainer());
    // The home page's tab cannot be closed.
    QCOMPARE(oTab.CloseButton()->isHidden(), nPage == 0);
}

// By the row names, state 1 is hovered, 2 current and 3 normal. An empty expected style means the
// page has no icon sheet in that state.
void tst_MainTabButton::iconStyle_data()
{
    QTest::addColumn<int>("nPage");
    QTest::addColumn<int>("nState");
    QTest::addColumn<QString>("strStyle");
    QTest::newRow("playback: none") << 5 << 2 << QString();
    QTest::newRow("wall normal") << 7 << 3
                                 << QStringLiteral("QPushButton{background-color: #1B1C24; "
                                                   "background-image: url(:/pic/tab/wall.png);border:0px;}");
    QTest::newRow("wall current") << 7 << 2
                                  << QStringLiteral("QPushButton{background-color: #363846; "
                                                    "background-image: url(:/pic/tab/wall_selected.png);border:0px;}");
    QTest::newRow("sequences current") << 12 << 2
                                       << QStringLiteral("QPushButton{background-color: #292A35; background-image: "
                                                         "url(:/pic/tab/round_resource_selected.png);border:0px;}");
    QTest::newRow("users hovered") << 21 << 1
                                   << QStringLiteral("QPushButton{background-color: #1B1C24; "
                                                     "background-image: url(:/pic/tab/user_ctrl.png);border:0px;}");
}

void tst_MainTabButton::iconStyle()
{
    QFETCH(int, nPage);
    QFETCH(int, nState);
    QFETCH(QString, strStyle);
    QCOMPARE(MainTabButton::IconStyleOf(static_cast<TAB_PAGE_E>(nPage), nState), strStyle);
    if (!strStyle.isEmpty()) {
        // The picture is compiled in.
        const int a = strStyle.indexOf(QLatin1String("url(")) + 4;
        // Cuts out the text between "url(" and the next bracket: "url(:/pic/tab/wall.png)" gives
        // ":/pic/tab/wall.png". The leading ":/" makes QFile look in the compiled-in resources.
        const QString strPath = strStyle.mid(a, strStyle.indexOf(QLatin1Char(')'), a) - a);
        QVERIFY2(QFile::exists(strPath), qPrintable(strPath));
    }
}

void tst_MainTabButton::looksInABar()
{
    // With page 5 current, the tabs on both sides must record it as their current neighbour: home
    // in RightState, page 7 in LeftState.
    m_pBar->on_tabbar_clicked(TAB_PAGE_PLAYBACK);
    MainTabButton* pHome = m_pBar->GetTab(0);
    MainTabButton* pMid = m_pBar->GetTab(5);
    MainTabButton* pLast = m_pBar->GetTab(7);
    QCOMPARE(pMid->OwnState(), int(MainTabButton::kStateCurrent));
    QCOMPARE(pHome->OwnState(), int(MainTabButton::kStateNormal));
    QCOMPARE(pLast->OwnState(), int(MainTabButton::kStateNormal));
    QCOMPARE(pHome->RightState(), int(MainTabButton::kStateCurrent));
    QCOMPARE(pLast->LeftState(), int(MainTabButton::kStateCurrent));
    QVERIFY(!pHome->LeftSeparator()->isHidden());
    // The left separator disappears on the current tab and on the tab to its right, while home, to
    // the left of the current one, keeps its own.
    QVERIFY(pMid->LeftSeparator()->isHidden());
    QVERIFY(pLast->LeftSeparator()->isHidden());
    for (MainTabButton* p : {pHome, pMid, pLast}) {
        QVERIFY(!p->RightSeparator()->isHidden());
        QCOMPARE(p->RightSeparator()->styleSheet(), kSeparator);
    }
    QVERIFY(pMid->MiddleFrame()->styleSheet().contains(QLatin1String("#363846")));
    QVERIFY(pHome->MiddleFrame()->styleSheet().contains(QLatin1String("color:#FFFFFF")));
    // Page 7 shows its picture, the current look not yet.
    QVERIFY(pLast->IconButton()->styleSheet().contains(QLatin1String("wall.png")));
}

void tst_MainTabButton::firstTabCurrentLosesLeftSeparator()
{
    m_pBar->on_tabbar_clicked(TAB_PAGE_HOME);
    QVERIFY(m_pBar->GetTab(0)->LeftSeparator()->isHidden());
    // Moving the selection away must bring home's left separator back, so hiding it is not a
    // one-way change.
    m_pBar->on_tabbar_clicked(TAB_PAGE_WALL_OPERATE);
    QVERIFY(!m_pBar->GetTab(0)->LeftSeparator()->isHidden());
    QVERIFY(m_pBar->GetTab(7)->IconButton()->styleSheet().contains(QLatin1String("wall_selected.png")));
}

void tst_MainTabButton::hoverRestylesNeighbours()
{
    m_pBar->on_tabbar_clicked(TAB_PAGE_WALL_OPERATE);
    MainTabButton* pHome = m_pBar->GetTab(0);
    MainTabButton* pMid = m_pBar->GetTab(5);
    MainTabButton* pLast = m_pBar->GetTab(7);
    // SetHover is called directly, so no real pointer is needed. The change has to reach both
    // neighbours, not just the hovered tab.
    pMid->SetHover(true);
    QCOMPARE(pMid->OwnState(), int(MainTabButton::kStateHover));
    QCOMPARE(pHome->RightState(), int(MainTabButton::kStateHover));
    QCOMPARE(pLast->LeftState(), int(MainTabButton::kStateHover));
    pMid->SetHover(false);
    QCOMPARE(pHome->RightState(), int(MainTabButton::kStateNormal));
    // The current tab keeps its look under the pointer.
    pLast->SetHover(true);
    QCOMPARE(pLast->OwnState(), int(MainTabButton::kStateCurrent));
    // Ends the hover so that the shared bar goes to the next case without it.
    pLast->SetHover(false);
}

void tst_MainTabButton::separatorsNotRestyledAgain()
{
    // Page 5 must be current first. Only then does selecting page 7 change home's right neighbour
    // from current to normal, which is the change under test.
    m_pBar->on_tabbar_clicked(TAB_PAGE_PLAYBACK);
    MainTabButton* pHome = m_pBar->GetTab(0);
    StyleChangeCounter oCounter;
    // Installed after the first selection, so styling done by the setup is not counted.
    pHome->RightSeparator()->installEventFilter(&oCounter);
    // The neighbour's state changes, the separator's sheet text does not.
    m_pBar->on_tabbar_clicked(TAB_PAGE_WALL_OPERATE);
    QCOMPARE(pHome->RightState(), int(MainTabButton::kStateNormal));
    QCOMPARE(pHome->RightSeparator()->styleSheet(), kSeparator);
    QCOMPARE(oCounter.nCount, 0);
    pHome->RightSeparator()->removeEventFilter(&oCounter);
}

void tst_MainTabButton::noContainer()
{
    MainTabButton oTab(TAB_PAGE_PLAYBACK);
    // Capture starts after the tab is constructed, so only messages from the two calls below are
    // counted.
    svc_test::StartLogCapture();
    oTab.RefreshStyle();
    QCOMPARE(oTab.GetTabState(&oTab), 0);
    const QList<svc_test::LogLine> lst = svc_test::CapturedLog();
    // Stopped before the log lines are checked, because a failing QCOMPARE leaves the function at
    // once and would otherwise keep the capture running into later cases.
    svc_test::StopLogCapture();
    QCOMPARE(lst.size(), 2);
    QCOMPARE(lst[0].level, 3);
    QCOMPARE(lst[1].level, 4);
    for (const svc_test::LogLine& l : lst) {
        QCOMPARE(l.text, QStringLiteral("pContainer is null"));
        QCOMPARE(l.source, QStringLiteral("maintabbutton"));
    }
    // Without a bar the tab stays at state 0, which is none of the hovered, current or normal
    // values.
    QCOMPARE(oTab.OwnState(), 0);
}

void tst_MainTabButton::pressEmitsOneClick()
{
    MainTabButton* pTab = m_pBar->GetTab(5);
    QSignalSpy spyClick(pTab, &MainTabButton::clicked);
    QSignalSpy spyDrag(pTab, &MainTabButton::drag_start);
    QSignalSpy spyDone(pTab, &MainTabButton::drag_completed);
    QTest::mouseClick(pTab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(spyClick.count(), 1);
    QCOMPARE(spyClick.at(0).at(0).value<TAB_PAGE_E>(), TAB_PAGE_PLAYBACK);
    // Press and release at the same point must count as neither kind of drag.
    QCOMPARE(spyDrag.count(), 0);
    QCOMPARE(spyDone.count(), 0);
    // The icon button reports the click on release.
    QSignalSpy spyIcon(m_pBar->GetTab(7), &MainTabButton::clicked);
    QTest::mouseClick(m_pBar->GetTab(7)->IconButton(), Qt::LeftButton);
    QCOMPARE(spyIcon.count(), 1);
}

// The tab is 150 by 37 and the press is at (10, 10). So y = -5 and y = 40 leave it at the top and
// bottom, (80, 10) moves 70 pixels sideways inside it, and (11, 11) moves one pixel each way, too
// little for either signal.
void tst_MainTabButton::dragGestures_data()
{
    QTest::addColumn<QPoint>("ptMove");
    QTest::addColumn<int>("nDragStart");
    QTest::addColumn<int>("nCompleted");
    QTest::newRow("out through the top") << QPoint(20, -5) << 1 << 0;
    QTest::newRow("out through the bottom") << QPoint(20, 40) << 1 << 0;
    QTest::newRow("sideways in the strip") << QPoint(80, 10) << 0 << 1;
    QTest::newRow("a jitter") << QPoint(11, 11) << 0 << 0;
}

void tst_MainTabButton::dragGestures()
{
    QFETCH(QPoint, ptMove);
    QFETCH(int, nDragStart);
    QFETCH(int, nCompleted);
    MainTabButton oTab(TAB_PAGE_PLAYBACK);
    // The fixed size decides which of the data points lie inside the tab.
    oTab.resize(150, 37);
    QSignalSpy spyDrag(&oTab, &MainTabButton::drag_start);
    QSignalSpy spyDone(&oTab, &MainTabButton::drag_completed);
    QSignalSpy spyClick(&oTab, &MainTabButton::clicked);
    QTest::mousePress(&oTab, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // A move event has no button of its own; the left button still held down is passed in the
    // buttons state instead.
    QMouseEvent oMove(QEvent::MouseMove, ptMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oTab, &oMove);
    QMouseEvent oMove2(QEvent::MouseMove, ptMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&oTab, &oMove2); // a second move starts nothing more
    QTest::mouseRelease(&oTab, Qt::LeftButton, Qt::NoModifier, ptMove);
    // The click is reported once for every gesture, so a drag does not suppress it.
    QCOMPARE(spyClick.count(), 1);
    QCOMPARE(spyDrag.count(), nDragStart);
    QCOMPARE(spyDone.count(), nCompleted);
    // Without a completed drag the spy is empty and at(0) would be out of range. The signal
    // carries the release x in the parent's coordinates: for (80, 10) that is 80 plus the tab's
    // own x.
    if (nCompleted)
        QCOMPARE(spyDone.at(0).at(0).toInt(), oTab.mapToParent(ptMove).x());
}

// Creates the QApplication the widgets need and runs the cases in the order they are declared.
QTEST_MAIN(tst_MainTabButton)
#include "tst_maintabbutton.moc"
