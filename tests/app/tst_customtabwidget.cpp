// Page tab bar: positions of new tabs, overflow, closing, dragging between
// bars and out of every bar, reordering, and the invariant that a page sits
// in one stack with one tab.

#include "app/frame/customtabwidget.h"
#include "app/frame/maintabbutton.h"
#include "app/frame/tabctrlwidget.h"
#include "framework/pageform.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

namespace {

// A page that does nothing but count how often it is opened and closed and record which page it
// was told became current, so tests can see what the bar reports to its pages.
class TestPage : public PageForm
{
public:
    explicit TestPage(int nPage)
    {
        SetPageType(static_cast<TAB_PAGE_E>(nPage));
        resize(200, 100);
    }
    void InitPage() override {}
    void OnPageOpen() override { ++nOpen; }
    void OnPageClose() override { ++nClose; }
    void OnTabChanged(TAB_PAGE_E ePage) override { lstTabChanged.append(ePage); }

    int nOpen = 0;
    int nClose = 0;
    QList<int> lstTabChanged;
};

// A drag that enters the widget and is let go there; true when taken.
bool DropOn(QWidget* pTarget, const QMimeData* pData)
{
    // The enter event comes first, as in a real drag, where a widget gets a drop only after it
    // accepted the drag. Its answer is not looked at here.
    QDragEnterEvent oEnter(QPoint(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oEnter);
    QDropEvent oDrop(QPointF(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    oDrop.setAccepted(false);
    QApplication::sendEvent(pTarget, &oDrop);
    return oDrop.isAccepted();
}

// One window: a page area with its stack and its bar.
struct Window
{
    // The stack is given to the bar before pages are opened, because opening a page puts it into
    // the stack. The default width of 4000 has room for the tabs these tests open, so tabs
    // overflow only where a test asks for a narrower bar.
    Window(PageForm** ppPages, bool bHomeFirst, int nWidth = 4000)
    {
        pArea = new QWidget;
        pStack = new QStackedLayout(pArea);
        pBar = new CCustomTabWidget;
        pBar->SetStackedLayout(pStack);
        pBar->Init(ppPages, bHomeFirst);
        pBar->InitActionGroup();
        pBar->resize(nWidth, 40);
        pBar->show(); // resizes reach a shown bar only
    }
    ~Window()
    {
        delete pBar;
        // Pages are not ours: take them out before the area goes.
        while (pStack->count() > 0) {
            QWidget* p = pStack->widget(0);
            pStack->removeWidget(p);
            // removeWidget takes the page out of the layout but leaves pArea as its parent, and
            // deleting pArea would delete the page with it. With the main window as parent again,
            // the page lives on until cleanup.
            p->setParent(CCustomTabWidget::MainWindow());
        }
        delete pArea;
    }
    // Page numbers of the tabs shown in the strip, in strip order.
    QList<int> Visible() const
    {
        QList<int> lst;
        for (MainTabButton* p : pBar->GetVisibleTabs())
            lst.append(p->GetPage());
        return lst;
    }
    // Page numbers of the tabs that did not fit and sit behind the overflow button.
    QList<int> Overflow() const
    {
        QList<int> lst;
        for (MainTabButton* p : pBar->GetOverflowTabs())
            lst.append(p->GetPage());
        return lst;
    }
    QWidget* pArea = nullptr;
    QStackedLayout* pStack = nullptr;
    CCustomTabWidget* pBar = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class tst_CustomTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openPositions_data();
    void openPositions();
    void overflowTwelvePages();
    void overflowEntryComesToFront_data();
    void overflowEntryComesToFront();
    void appendWhileOverflowing();
    void removePageHandsBack();
    void removeHomePageKeepsNoTab();
    void closeLastTabShutsDown();
    void dragOutOfEveryBar();
    void dragOntoAnotherBar();
    void dropOnOwnBar();
    void stripTakesOnlyPageTabs_data();
    void stripTakesOnlyPageTabs();
    void reorder_data();
    void reorder();
    void tabClickTellsEveryPage();
    void openPagesInOrder();
    void pageOpenElsewhereStaysThere();
    void deletedPageLosesItsTab();
    void invariantAcrossOperations_data();
    void invariantAcrossOperations();

private:
    void CheckInvariant(const QList<Window*>& lstWnd);
    // The cast holds because init fills the array with TestPage objects only; the result is null
    // for a page that a test has deleted.
    TestPage* Page(int n) const { return static_cast<TestPage*>(m_arrPages[n]); }

    // Parent of the pages that are in no window's stack.
    QWidget* m_pMain = nullptr;
    // Indexed by page number and handed to the bars. A test that deletes a page sets its entry to
    // null, which CheckInvariant takes as nothing to check.
    PageForm* m_arrPages[TAB_PAGE_COUNT] = {};
};

// Each test row gets fresh pages, hidden and owned by the main window, which is the parent
// CheckInvariant expects of a page that is open nowhere.
void tst_CustomTabWidget::init()
{
    m_pMain = new QWidget;
    CCustomTabWidget::SetMainWindow(m_pMain);
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        m_arrPages[i] = new TestPage(i);
        m_arrPages[i]->setParent(m_pMain);
        m_arrPages[i]->hide();
    }
}

void tst_CustomTabWidget::cleanup()
{
    // The runner is shared by the bars and captures locals of the finished test by reference, so
    // it must not stay set.
    CCustomTabWidget::SetDragRunner(nullptr);
    delete m_pMain; // and every page still its child
    for (PageForm*& p : m_arrPages)
        p = nullptr;
}

// Holds for the windows passed in: a page is in a stack exactly when it has a tab there, in the
// strip or behind the overflow button; it is in one stack at most; IsOpened agrees; and a page in
// no stack has the main window as its parent. Pass every window in use, or a page open in the one
// left out is reported as wrong.
void tst_CustomTabWidget::CheckInvariant(const QList<Window*>& lstWnd)
{
    for (int n = 0; n < TAB_PAGE_COUNT; ++n) {
        PageForm* pPage = m_arrPages[n];
        if (!pPage)
            continue;
        int nStacks = 0;
        int nTabs = 0;
        for (Window* w : lstWnd) {
            const bool bInStack = w->pStack->indexOf(pPage) >= 0;
            const bool bHasTab = w->Visible().contains(n) || w->Overflow().contains(n);
            nStacks += bInStack ? 1 : 0;
            nTabs += bHasTab ? 1 : 0;
            QVERIFY2(bInStack == bHasTab, qPrintable(QStringLiteral("page %1: stack and tab disagree").arg(n)));
        }
        QVERIFY2(nStacks <= 1, qPrintable(QStringLiteral("page %1 in %2 stacks").arg(n).arg(nStacks)));
        QCOMPARE(pPage->IsOpened(), nStacks == 1);
        if (nStacks == 0)
            QCOMPARE(pPage->parentWidget(), m_pMain);
    }
}

void tst_CustomTabWidget::openPositions_data()
{
    QTest::addColumn<bool>("bHomeFirst");
    QTest::addColumn<QList<int>>("lstOpen");   // pages, negative = append
    QTest::addColumn<QList<int>>("lstVisible");

    // The sign only chooses the append flag, and qAbs gives the page: -5 appends page 5. Page 0
    // has no negative form, so it is not appended here. With the home rule on, page 0 goes to the
    // front even when opened after 5; with it off it comes last.
    QTest::newRow("a new page comes last") << true << QList<int>{0, 5, 7} << QList<int>{0, 5, 7};
    QTest::newRow("home itself at the front") << true << QList<int>{5, 0} << QList<int>{0, 5};
    QTest::newRow("appended in order") << true << QList<int>{0, -5, -7} << QList<int>{0, 5, 7};
    QTest::newRow("auxiliary bar: last too") << false << QList<int>{5, 7} << QList<int>{5, 7};
    QTest::newRow("auxiliary bar: home page last") << false << QList<int>{5, 0} << QList<int>{5, 0};
    QTest::newRow("open again keeps the place") << true << QList<int>{0, 5, 7, 5} << QList<int>{0, 5, 7};
}

void tst_CustomTabWidget::openPositions()
{
    QFETCH(bool, bHomeFirst);
    QFETCH(QList<int>, lstOpen);
    QFETCH(QList<int>, lstVisible);
    Window w(m_arrPages, bHomeFirst);
    for (int n : lstOpen)
        QVERIFY(w.pBar->OpenPage(static_cast<TAB_PAGE_E>(qAbs(n)), n < 0, false));
    QCOMPARE(w.Visible(), lstVisible);
    QCOMPARE(w.pBar->GetCurrentPage(), qAbs(lstOpen.last()));
    QCOMPARE(w.pStack->currentWidget(), m_arrPages[qAbs(lstOpen.last())]);
    // Still 1 for the row that opens page 5 twice: opening an open page only makes it current.
    for (int n : lstVisible)
        QCOMPARE(Page(n)->nOpen, 1);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::overflowTwelvePages()
{
    const QList<int> lstPages{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Widths of the tabs as laid out in a wide bar.
    QMap<int, int> mapWidth;
    {
        // Tab widths depend on font and style, so they are measured in a wide bar instead of being
        // written down as numbers.
        Window wide(m_arrPages, true);
        for (int n : lstPages)
            wide.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
        QCOMPARE(wide.Visible(), lstPages);
        for (int n : lstPages)
            mapWidth[n] = wide.pBar->GetTab(n)->sizeHint().width();
        // The pages have to leave this bar first, because OpenPage refuses a page that is still
        // open elsewhere.
        for (int n : lstPages)
            wide.pBar->RemovePage(static_cast<TAB_PAGE_E>(n), false);
    }
    int nEight = 0;
    for (int i = 0; i < 8; ++i)
        nEight += mapWidth[lstPages[i]];
    // Room for eight tabs, the reserve and half of the ninth, so the ninth does not fit and
    // exactly eight can be shown.
    Window w(m_arrPages, true, nEight + CCustomTabWidget::kReserve + mapWidth[9] / 2);
    for (int n : lstPages)
        QVERIFY(w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false));
    // Translates the menu entries back into page numbers, in menu order, by finding the page whose
    // action is the entry.
    auto menuPages = [&w] {
        QList<int> lst;
        for (QAction* a : w.pBar->GetOverflowMenu()->actions()) {
            for (int n = 0; n < TAB_PAGE_COUNT; ++n) {
                if (w.pBar->GetAction(n) == a)
                    lst.append(n);
            }
        }
        return lst;
    };
    // The current page (the last opened) is shown in the place of the
    // eighth tab; the others keep their order.
    QCOMPARE(w.pBar->GetCurrentPage(), 12);
    QCOMPARE(w.Visible(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 12}));
    QCOMPARE(w.Overflow(), (QList<int>{8, 9, 10, 11}));
    QCOMPARE(menuPages(), (QList<int>{8, 9, 10, 11}));
    QCOMPARE(w.pBar->GetOpenPages(), lstPages);
    QVERIFY(!w.pBar->GetOverflowButton()->isHidden());
    // Page 1 is among the first eight, so no tab has to give way: 1 to 8 are shown and 12 goes
    // back to the menu.
    w.pBar->SelectPage(1);
    QCOMPARE(w.Visible(), lstPages.mid(0, 8));
    QCOMPARE(w.Overflow(), lstPages.mid(8));
    QCOMPARE(menuPages(), (QList<int>{9, 10, 11, 12}));

    // Wider by exactly tab 9 and a little: only tab 9 comes back.
    w.pBar->resize(nEight + mapWidth[9] + CCustomTabWidget::kReserve + mapWidth[10] / 2, 40);
    QCOMPARE(w.Visible(), lstPages.mid(0, 9));
    QCOMPARE(w.Overflow(), lstPages.mid(9));
    // Wide enough for all: the overflow button hides.
    w.pBar->resize(4000, 40);
    QCOMPARE(w.Visible(), lstPages);
    QVERIFY(w.Overflow().isEmpty());
    QVERIFY(w.pBar->GetOverflowButton()->isHidden());
    CheckInvariant({&w});
}

void tst_CustomTabWidget::overflowEntryComesToFront_data()
{
    QTest::addColumn<bool>("bHomeFirst");
    QTest::newRow("main window") << true;
    QTest::newRow("auxiliary window") << false;
}

// A page chosen from the overflow menu is shown in the strip in the place
// of the last tab that fits; no tab changes its place in the order.
void tst_CustomTabWidget::overflowEntryComesToFront()
{
    QFETCH(bool, bHomeFirst);
    Window w(m_arrPages, bHomeFirst);
    const QList<int> lstPages{0, 1, 2, 3, 4, 5};
    for (int n : lstPages)
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    int nSum = 0;
    for (int i = 0; i < 3; ++i)
        nSum += w.pBar->GetTab(lstPages[i])->sizeHint().width();
    // The current page takes the last place in the strip when it would not fit, so page 0 is made
    // current to get the plain first three.
    w.pBar->SelectPage(TAB_PAGE_HOME);
    w.pBar->resize(nSum + CCustomTabWidget::kReserve + 5, 40);
    QCOMPARE(w.Visible(), (QList<int>{0, 1, 2}));
    QVERIFY(w.Overflow().contains(5));

    w.pBar->GetAction(5)->trigger();
    QCOMPARE(w.pBar->GetCurrentPage(), 5);
    QCOMPARE(w.pStack->currentWidget(), m_arrPages[5]);
    QCOMPARE(w.Visible(), (QList<int>{0, 1, 5}));
    // The order of the open pages is unchanged: page 5 took the place of 2 in the strip only.
    QCOMPARE(w.pBar->GetOpenPages(), lstPages);
    // Back to the first: the strip shows the first three again.
    w.pBar->on_tabbar_clicked(TAB_PAGE_LIVE1);
    QCOMPARE(w.Visible(), (QList<int>{0, 1, 2}));
    CheckInvariant({&w});
}

void tst_CustomTabWidget::appendWhileOverflowing()
{
    Window w(m_arrPages, true);
    for (int n : {0, 1, 2, 3})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    w.pBar->SelectPage(TAB_PAGE_HOME);
    const int nTwo = w.pBar->GetTab(0)->sizeHint().width() + w.pBar->GetTab(1)->sizeHint().width();
    w.pBar->resize(nTwo + CCustomTabWidget::kReserve, 40);
    QCOMPARE(w.Overflow(), (QList<int>{2, 3}));

    // The strip has room for two tabs and showed 0 and 1. Page 5 becomes current and takes the
    // second place, so 1 joins 2 and 3 in the overflow, in front of them.
    QVERIFY(w.pBar->OpenPage(TAB_PAGE_PLAYBACK, true, false));
    // The new page comes last and, being current, is shown.
    QCOMPARE(w.pBar->GetOpenPages(), (QList<int>{0, 1, 2, 3, 5}));
    QCOMPARE(w.Visible(), (QList<int>{0, 5}));
    QCOMPARE(w.Overflow(), (QList<int>{1, 2, 3}));
    QVERIFY(!w.pBar->GetTab(5)->isHidden());
    QCOMPARE(w.pBar->GetCurrentPage(), 5);
    QCOMPARE(w.pStack->currentWidget(), m_arrPages[5]);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::removePageHandsBack()
{
    Window w(m_arrPages, true);
    for (int n : {0, 5, 7})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), false, false);
    QCOMPARE(w.pBar->GetCurrentPage(), 7);

    w.pBar->RemovePage(TAB_PAGE_PLAYBACK, true);
    QCOMPARE(Page(5)->nClose, 1);
    QVERIFY(!Page(5)->IsOpened());
    QCOMPARE(Page(5)->parentWidget(), m_pMain);
    QVERIFY(Page(5)->isHidden());
    // Page 7 was current and still has its tab, yet closing page 5 makes page 0 current.
    QCOMPARE(w.pBar->GetCurrentPage(), 0);
    QCOMPARE(w.Visible(), (QList<int>{0, 7}));

    // Without bClose the page is not told.
    w.pBar->RemovePage(TAB_PAGE_WALL_OPERATE, false);
    QCOMPARE(Page(7)->nClose, 0);
    // A page without a tab here: nothing happens.
    w.pBar->RemovePage(TAB_PAGE_EMAP, true);
    QCOMPARE(Page(6)->nClose, 0);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::removeHomePageKeepsNoTab()
{
    Window w(m_arrPages, true);
    for (int n : {0, 5, 7})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), false, false);
    w.pBar->RemovePage(TAB_PAGE_HOME, true);
    QVERIFY(!w.Visible().contains(0));
    QVERIFY(!w.Overflow().contains(0));
    QCOMPARE(w.pStack->indexOf(m_arrPages[0]), -1);
    QVERIFY(!Page(0)->IsOpened());
    QCOMPARE(Page(0)->nClose, 1);
    // A remaining page is current and shown.
    QVERIFY(w.Visible().contains(w.pBar->GetCurrentPage()));
    // Which of the pages left becomes current is not fixed here, only that its tab is in the strip
    // and the stack shows it.
    QCOMPARE(w.pStack->currentWidget(), m_arrPages[w.pBar->GetCurrentPage()]);
    CheckInvariant({&w});
}

// The signal must come with the last tab, not before: closing page 5 while 6 is open stays silent,
// closing 6 then emits it once.
void tst_CustomTabWidget::closeLastTabShutsDown()
{
    Window w(m_arrPages, false);
    QSignalSpy spy(w.pBar, &CCustomTabWidget::shut_down_aux);
    w.pBar->OpenPage(TAB_PAGE_PLAYBACK, true, false);
    w.pBar->OpenPage(TAB_PAGE_EMAP, true, false);
    w.pBar->on_tabbar_closeClicked(TAB_PAGE_PLAYBACK);
    QCOMPARE(spy.count(), 0);
    w.pBar->on_tabbar_closeClicked(TAB_PAGE_EMAP);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Page(6)->nClose, 1);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::dragOutOfEveryBar()
{
    Window w(m_arrPages, false);
    w.pBar->OpenPage(TAB_PAGE_PLAYBACK, true, false);
    int nRuns = 0;
    QVariant vType;
    // Takes the place of the real drag and runs to its end before it returns. The runner has to
    // delete the data it is given. Since no strip takes the drop here, the bar must treat the tab
    // as dragged out of every bar.
    CCustomTabWidget::SetDragRunner([&](CCustomTabWidget*, QMimeData* pData, const QPixmap& pix) {
        ++nRuns;
        vType = pData->property("type");
        QVERIFY(!pix.isNull());
        delete pData; // dropped nowhere
    });
    QSignalSpy spyOut(w.pBar, &CCustomTabWidget::dragTab_out);
    QSignalSpy spyShut(w.pBar, &CCustomTabWidget::shut_down_aux);
    emit w.pBar->GetTab(5)->drag_start(TAB_PAGE_PLAYBACK);
    QCOMPARE(nRuns, 1);
    QCOMPARE(vType.toInt(), 1003);
    QCOMPARE(spyOut.count(), 1);
    QCOMPARE(spyOut.at(0).at(0).value<TAB_PAGE_E>(), TAB_PAGE_PLAYBACK);
    QCOMPARE(spyShut.count(), 1);
    QVERIFY(!Page(5)->IsOpened());
    // Dragging a tab out does not close the page, so OnPageClose must not run.
    QCOMPARE(Page(5)->nClose, 0);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::dragOntoAnotherBar()
{
    Window main(m_arrPages, true);
    Window aux(m_arrPages, false);
    main.pBar->OpenPage(TAB_PAGE_HOME, false, false);
    aux.pBar->OpenPage(TAB_PAGE_PLAYBACK, true, false);
    aux.pBar->OpenPage(TAB_PAGE_EMAP, true, false);
    // The drop happens inside the runner, so the page is already in the main window when the drag
    // returns. The source bar must notice this and not report dragTab_out as well.
    CCustomTabWidget::SetDragRunner([&](CCustomTabWidget*, QMimeData* pData, const QPixmap&) {
        // The operator lets go over the main window's strip.
        QVERIFY(DropOn(main.pBar->GetStrip(), pData));
        delete pData;
    });
    QSignalSpy spyOut(aux.pBar, &CCustomTabWidget::dragTab_out);
    QSignalSpy spyShut(aux.pBar, &CCustomTabWidget::shut_down_aux);
    aux.pBar->OnDragStart(TAB_PAGE_PLAYBACK);
    QCOMPARE(spyOut.count(), 0);
    // Page 6 still has its tab in the auxiliary bar, so no shutdown is asked for.
    QCOMPARE(spyShut.count(), 0);
    QCOMPARE(main.Visible(), (QList<int>{0, 5}));
    QCOMPARE(aux.Visible(), (QList<int>{6}));
    QCOMPARE(main.pBar->GetCurrentPage(), 5);
    CheckInvariant({&main, &aux});

    // The last page of the auxiliary window follows: that window is empty.
    aux.pBar->OnDragStart(TAB_PAGE_EMAP);
    QCOMPARE(spyOut.count(), 0);
    QCOMPARE(spyShut.count(), 1);
    QCOMPARE(main.Visible(), (QList<int>{0, 5, 6}));
    CheckInvariant({&main, &aux});
}

void tst_CustomTabWidget::dropOnOwnBar()
{
    Window w(m_arrPages, true);
    for (int n : {0, 5, 6, 7})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    CCustomTabWidget::SetDragRunner([&](CCustomTabWidget* pSource, QMimeData* pData, const QPixmap&) {
        DropOn(pSource->GetStrip(), pData);
        delete pData;
    });
    QSignalSpy spyOut(w.pBar, &CCustomTabWidget::dragTab_out);
    // A drop on the strip the tab came from counts as taken: the page is not reported as dragged
    // out and keeps its place.
    w.pBar->OnDragStart(TAB_PAGE_WALL_OPERATE);
    QCOMPARE(spyOut.count(), 0);
    QCOMPARE(w.Visible(), (QList<int>{0, 5, 6, 7}));
    CheckInvariant({&w});
}

void tst_CustomTabWidget::stripTakesOnlyPageTabs_data()
{
    QTest::addColumn<QVariant>("vType");
    QTest::addColumn<QVariant>("vId");
    QTest::addColumn<bool>("bTaken");
    QTest::newRow("page tab") << QVariant(1003) << QVariant(5) << true;
    QTest::newRow("video pane") << QVariant(1001) << QVariant(5) << false;
    QTest::newRow("tree node") << QVariant(1002) << QVariant(5) << false;
    QTest::newRow("module tile") << QVariant(QStringLiteral("NormalCentralFrameBg")) << QVariant(5) << false;
    QTest::newRow("no type") << QVariant() << QVariant(5) << false;
    QTest::newRow("page out of range") << QVariant(1003) << QVariant(28) << false;
}

void tst_CustomTabWidget::stripTakesOnlyPageTabs()
{
    QFETCH(QVariant, vType);
    QFETCH(QVariant, vId);
    QFETCH(bool, bTaken);
    Window w(m_arrPages, true);
    QMimeData oData;
    oData.setProperty("type", vType);
    oData.setProperty("id", vId);
    QDragEnterEvent oEnter(QPoint(5, 5), Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
    oEnter.setAccepted(false);
    QApplication::sendEvent(w.pBar->GetStrip(), &oEnter);
    // Entering is judged by type alone, the page number only at the drop. With type 1003 and page
    // 28 the drag may enter, yet the drop is refused because pages end at 27.
    QCOMPARE(oEnter.isAccepted(), vType == QVariant(1003));
    QDropEvent oDrop(QPointF(5, 5), Qt::MoveAction, &oData, Qt::LeftButton, Qt::NoModifier);
    oDrop.setAccepted(false);
    QApplication::sendEvent(w.pBar->GetStrip(), &oDrop);
    QCOMPARE(oDrop.isAccepted(), bTaken);
    QCOMPARE(w.Visible().contains(5), bTaken);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::reorder_data()
{
    QTest::addColumn<int>("nCurrent");
    QTest::addColumn<int>("nAtCentreOf"); // -1: left of everything, 99: right end
    QTest::addColumn<QList<int>>("lstVisible");
    // The order before the move is 0, 5, 6, 7, and the current tab is the one that moves. At the
    // centre of 7, page 5 lands behind 7; at x = 0, page 7 lands right after page 0, which keeps
    // the front and does not move even when it is current.
    QTest::newRow("at the centre of a tab: after it") << 5 << 7 << QList<int>{0, 6, 7, 5};
    QTest::newRow("far left: behind home") << 7 << -1 << QList<int>{0, 7, 5, 6};
    QTest::newRow("right end") << 5 << 99 << QList<int>{0, 6, 7, 5};
    QTest::newRow("home current: nothing moves") << 0 << 7 << QList<int>{0, 5, 6, 7};
}

void tst_CustomTabWidget::reorder()
{
    QFETCH(int, nCurrent);
    QFETCH(int, nAtCentreOf);
    QFETCH(QList<int>, lstVisible);
    Window w(m_arrPages, true);
    w.pBar->show();
    for (int n : {0, 5, 6, 7})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    w.pBar->on_tabbar_clicked(static_cast<TAB_PAGE_E>(nCurrent));
    QApplication::processEvents();
    // Tab positions are read below, so the pending layout is carried out first; otherwise the
    // centre could be out of date.
    w.pBar->GetStrip()->layout()->activate();
    int x = 0;
    if (nAtCentreOf == -1)
        x = 0;
    else if (nAtCentreOf == 99)
        x = 3999;
    else
        x = w.pBar->GetTab(nAtCentreOf)->geometry().center().x();
    w.pBar->OnMoveHorizonal(x);
    QCOMPARE(w.Visible(), lstVisible);
    CheckInvariant({&w});
}

void tst_CustomTabWidget::tabClickTellsEveryPage()
{
    Window w(m_arrPages, true);
    for (int n : {0, 5, 6})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    QSignalSpy spy(w.pBar->GetTab(5), &MainTabButton::clicked);
    QTest::mouseClick(w.pBar->GetTab(5), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(w.pBar->GetCurrentPage(), 5);
    // Exactly one entry each, although three pages were opened before: opening a page does not
    // call OnTabChanged. Page 7 has no tab and hears nothing.
    for (int n : {0, 5, 6})
        QCOMPARE(Page(n)->lstTabChanged, QList<int>{5});
    QCOMPARE(Page(7)->lstTabChanged, QList<int>{});
}

void tst_CustomTabWidget::openPagesInOrder()
{
    Window w(m_arrPages, true);
    for (int n : {0, 1, 2, 3})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    const int nTwo = w.pBar->GetTab(0)->sizeHint().width() + w.pBar->GetTab(1)->sizeHint().width();
    w.pBar->resize(nTwo + CCustomTabWidget::kReserve, 40);
    // The current page (3) is shown in the place of the second tab.
    QCOMPARE(w.Visible(), (QList<int>{0, 3}));
    QCOMPARE(w.pBar->GetOpenPages(), (QList<int>{0, 1, 2, 3}));
    // Pages 0..27 only.
    w.pBar->SelectPage(28);
    w.pBar->SelectPage(-1);
    QCOMPARE(w.pBar->GetCurrentPage(), 3);
    w.pBar->SelectPage(1);
    QCOMPARE(w.pBar->GetCurrentPage(), 1);
}

void tst_CustomTabWidget::pageOpenElsewhereStaysThere()
{
    Window main(m_arrPages, true);
    Window aux(m_arrPages, false);
    QVERIFY(aux.pBar->OpenPage(TAB_PAGE_PLAYBACK, true, false));
    // Refused, since the page is open in the other bar: it is neither moved nor given a second
    // tab.
    QVERIFY(!main.pBar->OpenPage(TAB_PAGE_PLAYBACK, false, false));
    QCOMPARE(aux.pStack->indexOf(m_arrPages[5]), 0);
    QVERIFY(!main.Visible().contains(5));
    // A page that does not exist opens nowhere.
    m_arrPages[9]->setParent(nullptr);
    delete m_arrPages[9];
    m_arrPages[9] = nullptr;
    QVERIFY(!main.pBar->OpenPage(TAB_PAGE_VIEW_CONFIG, false, false));
    QVERIFY(main.Visible().isEmpty());
    CheckInvariant({&main, &aux});
}

void tst_CustomTabWidget::deletedPageLosesItsTab()
{
    Window w(m_arrPages, true);
    for (int n : {0, 5, 6})
        w.pBar->OpenPage(static_cast<TAB_PAGE_E>(n), true, false);
    QCOMPARE(w.pBar->GetCurrentPage(), 6);
    // The page goes away without RemovePage, so the bar has to notice the deletion itself, drop
    // the tab and make a remaining page current. The entry is set to null afterwards so that
    // CheckInvariant skips it.
    delete m_arrPages[6];
    m_arrPages[6] = nullptr;
    QCOMPARE(w.Visible(), (QList<int>{0, 5}));
    QVERIFY(w.Visible().contains(w.pBar->GetCurrentPage()));
    CheckInvariant({&w});
}

void tst_CustomTabWidget::invariantAcrossOperations_data()
{
    // Operations: "o<bar><page>" open, "c<bar><page>" close tab,
    // "d<bar><page>t<bar>" drag to a bar, "d<bar><page>x" drag out,
    // "w<bar><width>" resize, "r<bar>" release all.
    QTest::addColumn<QStringList>("lstOps");
    QTest::newRow("open, drag across, close")
        << QStringList{"o0 0", "o0 5", "o0 6", "d0 5 t1", "o1 7", "c1 5", "o0 5"};
    QTest::newRow("overflow and drag back")
        << QStringList{"o0 0", "o0 1", "o0 2", "o0 3", "o0 4", "w0 200", "d0 4 t1", "d1 4 t0", "w0 4000"};
    // ReleaseAllPages frees 5 and 6, so 6 can open in window 0. The last step asks window 1 for 6
    // again and must leave it where it is.
    QTest::newRow("release an auxiliary window")
        << QStringList{"o0 0", "o1 5", "o1 6", "r1", "o0 6", "o1 6"};
    QTest::newRow("drag out and reopen") << QStringList{"o0 0", "o0 5", "d0 5 x", "o1 5", "d1 5 t0", "c0 0"};
}

void tst_CustomTabWidget::invariantAcrossOperations()
{
    QFETCH(QStringList, lstOps);
    Window w0(m_arrPages, true);
    Window w1(m_arrPages, false);
    QList<Window*> lstWnd{&w0, &w1};
    // Window that takes the next drop, null for none. It is set just before OnDragStart, and the
    // runner reads it during that call.
    Window* pTarget = nullptr;
    CCustomTabWidget::SetDragRunner([&](CCustomTabWidget*, QMimeData* pData, const QPixmap&) {
        if (pTarget)
            DropOn(pTarget->pBar->GetStrip(), pData);
        delete pData;
    });
    for (const QString& strOp : lstOps) {
        // For d0 5 t1 the parts are 0, 5 and t1: source window 0, page 5, target window 1 after
        // the t is cut off. For r1 there is just the one part.
        const QStringList lst = strOp.mid(1).split(QLatin1Char(' '));
        Window* pWnd = lstWnd[lst[0].toInt()];
        switch (strOp.at(0).toLatin1()) {
        case 'o':
            pWnd->pBar->OpenPage(static_cast<TAB_PAGE_E>(lst[1].toInt()), lst[0] == "1", false);
            break;
        case 'c':
            pWnd->pBar->on_tabbar_closeClicked(static_cast<TAB_PAGE_E>(lst[1].toInt()));
            break;
        case 'd':
            pTarget = lst[2] == "x" ? nullptr : lstWnd[lst[2].mid(1).toInt()];
            pWnd->pBar->OnDragStart(static_cast<TAB_PAGE_E>(lst[1].toInt()));
            break;
        case 'w':
            pWnd->pBar->resize(lst[1].toInt(), 40);
            break;
        case 'r':
            pWnd->pBar->ReleaseAllPages();
            break;
        }
        CheckInvariant(lstWnd);
        // A failed check inside CheckInvariant leaves only that function, so the failure is asked
        // for here. This stops the row at the first bad operation and names it.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after %1").arg(strOp)));
    }
}

QTEST_MAIN(tst_CustomTabWidget)
#include "tst_customtabwidget.moc"
