// Auxiliary screen windows: pages go back to the main window when a window
// closes, an emptied window asks to be destroyed, and the owner's deferred
// delete leaves no dangling window; maximise and restore; the title bar.

#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/auxiliarytitleform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/maintabbutton.h"
#include "app/frame/tabctrlwidget.h"
#include "framework/pageform.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

namespace {

// A page without content that counts its closings, which lets the tests tell a closed page from
// one that merely moved to another window.
class TestPage : public PageForm
{
public:
    explicit TestPage(int nPage) { SetPageType(static_cast<TAB_PAGE_E>(nPage)); }
    void InitPage() override {}
    void OnPageClose() override { ++nClose; }
    int nClose = 0;
};

} // namespace

class tst_AuxiliaryMonitorForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construction();
    void closeByButtonHandsPagesBack_data();
    void closeByButtonHandsPagesBack();
    void lastTabClosedEndsWindow();
    void lastPageDraggedAwayEndsWindow();
    void maximiseAndRestore();
    void titleBarDrag();
    void fullScreenHides();

private:
    // What the main window does: destroy the window later, from the event
    // loop, and forget it.
    QPointer<AuxiliaryMonitorForm> NewWindow(const QList<int>& lstPages);
    // The cast holds because init() puts nothing but TestPage objects into the array.
    TestPage* Page(int n) const { return static_cast<TestPage*>(m_arrPages[n]); }

    QWidget* m_pMain = nullptr;
    // Indexed by page type and shared by all windows of a test; a page belongs to the widget that
    // is its parent at the time.
    PageForm* m_arrPages[TAB_PAGE_COUNT] = {};
    // The guarded pointers turn null when a window deletes itself, so cleanup() can delete the
    // whole list without freeing one twice.
    QList<QPointer<AuxiliaryMonitorForm>> m_lstAux;
    int m_nDeleteRequests = 0;
};

void tst_AuxiliaryMonitorForm::init()
{
    m_pMain = new QWidget;
    // Registered before any window exists, because closing windows hand their pages back to this
    // widget.
    CCustomTabWidget::SetMainWindow(m_pMain);
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        m_arrPages[i] = new TestPage(i);
        m_arrPages[i]->setParent(m_pMain);
    }
    m_nDeleteRequests = 0;
}

void tst_AuxiliaryMonitorForm::cleanup()
{
    for (const QPointer<AuxiliaryMonitorForm>& p : qAsConst(m_lstAux))
        delete p.data();
    m_lstAux.clear();
    // The runner set by lastPageDraggedAwayEndsWindow() refers to locals of that test, so it must
    // not stay installed.
    CCustomTabWidget::SetDragRunner(nullptr);
    // Goes last: it is the place pages return to, and it deletes those that are its children by
    // then.
    delete m_pMain;
}

QPointer<AuxiliaryMonitorForm> tst_AuxiliaryMonitorForm::NewWindow(const QList<int>& lstPages)
{
    auto* pWnd = new AuxiliaryMonitorForm(m_arrPages, nullptr);
    // Connected before pages are added and the window is shown, so that no request is missed.
    connect(pWnd, &AuxiliaryMonitorForm::delete_aux_screen, this, [this, pWnd](WId id) {
        QCOMPARE(id, pWnd->winId());
        ++m_nDeleteRequests;
        // The request comes while the window is still handling its own click or close event;
        // deleting it at once would pull the object from under that code.
        pWnd->deleteLater();
    });
    for (int n : lstPages)
        pWnd->AddPage(static_cast<TAB_PAGE_E>(n));
    pWnd->show();
    m_lstAux.append(pWnd);
    return pWnd;
}

void tst_AuxiliaryMonitorForm::construction()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5});
    QCOMPARE(pWnd->objectName(), QStringLiteral("CustomTabPane"));
    QVERIFY(pWnd->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(pWnd->minimumSize(), QSize(1024, 768));
    // The minimum size wins: asking for 500 x 300 leaves 1024 x 768.
    pWnd->resize(500, 300);
    QCOMPARE(pWnd->size(), QSize(1024, 768));
    QCOMPARE(pWnd->GetTitle()->height(), 36);
    QCOMPARE(pWnd->GetTabWidget()->objectName(), QStringLiteral("MainCustomTab"));
    QVERIFY(!pWnd->GetTabWidget()->IsHomeFirst());
    QCOMPARE(pWnd->GetOpenPages(), QList<int>{5});
    QCOMPARE(pWnd->GetCurrentPage(), 5);
    QVERIFY(Page(5)->IsOpened());
    // Adding a page moves it out of the main window and into this one.
    QVERIFY(pWnd->isAncestorOf(Page(5)));
}

void tst_AuxiliaryMonitorForm::closeByButtonHandsPagesBack_data()
{
    QTest::addColumn<int>("nWay"); // 0 close button, 1 window system, 2 close_slot
    QTest::newRow("close button") << 0;
    QTest::newRow("window system") << 1;
    QTest::newRow("owner") << 2;
}

// The three ways to close must end alike: one request to be destroyed, and the pages closed once,
// hidden and back under the main window.
void tst_AuxiliaryMonitorForm::closeByButtonHandsPagesBack()
{
    QFETCH(int, nWay);
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5, 6});
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    if (nWay == 0)
        static_cast<QPushButton*>(pWnd->GetTitle()->CloseButton())->click();
    else if (nWay == 1)
        pWnd->close();
    else
        pWnd->close_slot();
    // No event loop has run since the call, so the request must have come directly from it, unlike
    // the queued one in lastTabClosedEndsWindow().
    QCOMPARE(m_nDeleteRequests, 1);
    // The window is still there while its own click or close event runs...
    QVERIFY(pWnd);
    for (int n : {5, 6}) {
        QCOMPARE(Page(n)->nClose, 1);
        QVERIFY(!Page(n)->IsOpened());
        QCOMPARE(Page(n)->parentWidget(), m_pMain);
        QVERIFY(Page(n)->isHidden());
    }
    // ...and gone after the event loop had its turn, without a second request.
    QTRY_VERIFY(!pWnd);
    QCOMPARE(m_nDeleteRequests, 1);

    // The pages open elsewhere afterwards.
    QPointer<AuxiliaryMonitorForm> pOther = NewWindow({5});
    QCOMPARE(pOther->GetOpenPages(), QList<int>{5});
    QVERIFY(Page(5)->IsOpened());
}

void tst_AuxiliaryMonitorForm::lastTabClosedEndsWindow()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5, 6});
    pWnd->CloseTab(TAB_PAGE_PLAYBACK);
    // Gives a queued request the chance to arrive; only then does the zero below prove that a
    // window with one page left stays.
    QApplication::processEvents();
    QCOMPARE(m_nDeleteRequests, 0);
    pWnd->CloseTab(TAB_PAGE_EMAP);
    QCOMPARE(m_nDeleteRequests, 0); // queued: the bar's slot returns first
    QTRY_VERIFY(!pWnd);
    QCOMPARE(m_nDeleteRequests, 1);
    QCOMPARE(Page(6)->nClose, 1);
    QCOMPARE(Page(6)->parentWidget(), m_pMain);
}

void tst_AuxiliaryMonitorForm::lastPageDraggedAwayEndsWindow()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5});
    QPointer<AuxiliaryMonitorForm> pTarget = NewWindow({6});
    // Takes the place of a real drag, which would wait for the mouse: the drop on the target's tab
    // strip happens at once. The runner owns the data it is given and has to delete it.
    CCustomTabWidget::SetDragRunner([&](CCustomTabWidget*, QMimeData* pData, const QPixmap&) {
        emit pTarget->GetTabWidget()->GetStrip()->drop_enter(TAB_PAGE_PLAYBACK);
        delete pData;
    });
    QSignalSpy spyOut(pWnd.data(), &AuxiliaryMonitorForm::dragTab_out);
    pWnd->GetTabWidget()->OnDragStart(TAB_PAGE_PLAYBACK);
    // Another window has taken the page, so the source must not report it as dragged out.
    QCOMPARE(spyOut.count(), 0);
    QTRY_VERIFY(!pWnd);
    QVERIFY(pTarget);
    // The dropped page comes last.
    QCOMPARE(pTarget->GetOpenPages(), (QList<int>{6, 5}));
    // The page moved and was not closed, though its old window is gone.
    QCOMPARE(Page(5)->nClose, 0);
}

void tst_AuxiliaryMonitorForm::maximiseAndRestore()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5});
    pWnd->move(40, 30);
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    // Taken after the window is exposed, as the window system may place it somewhere other than
    // asked.
    const QRect rcBefore = pWnd->geometry();
    pWnd->showMax(true);
    QVERIFY(pWnd->IsMaximized());
    QVERIFY(pWnd->GetTitle()->IsMaximized());
    QVERIFY(static_cast<QPushButton*>(pWnd->GetTitle()->MaxButton())->isChecked());
    // The window system may apply the new size later, so the geometry is polled; the maximised
    // flag and the button must follow at once.
    QTRY_COMPARE(pWnd->geometry(), pWnd->screen()->availableGeometry());
    pWnd->showMax(false);
    QVERIFY(!static_cast<QPushButton*>(pWnd->GetTitle()->MaxButton())->isChecked());
    QTRY_COMPARE(pWnd->size(), rcBefore.size());
    QCOMPARE(pWnd->pos(), rcBefore.topLeft());

    // A double click on the title bar toggles through the window.
    QSignalSpy spy(pWnd->GetTitle(), &AuxiliaryTitleForm::showMax);
    // The first double click maximises and the second restores. The signal comes from the title
    // bar, while the state is checked on the window, so both ends of the connection are covered.
    QTest::mouseDClick(pWnd->GetTitle(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 5));
    QCOMPARE(spy.count(), 1);
    QVERIFY(pWnd->IsMaximized());
    QTest::mouseDClick(pWnd->GetTitle(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 5));
    QVERIFY(!pWnd->IsMaximized());
}

void tst_AuxiliaryMonitorForm::titleBarDrag()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5});
    pWnd->move(10, 10);
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    AuxiliaryTitleForm* pTitle = pWnd->GetTitle();
    auto drag = [pTitle](const QPoint& a, const QPoint& b) {
        QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, a);
        // Built by hand so that it carries the left button as held down. The move itself has no
        // button of its own, hence NoButton before it.
        QMouseEvent oMove(QEvent::MouseMove, b, pTitle->mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pTitle, &oMove);
        QTest::mouseRelease(pTitle, Qt::LeftButton, Qt::NoModifier, b);
    };
    const QPoint ptStart = pWnd->pos();
    drag(QPoint(600, 5), QPoint(620, 15));
    // The window follows the mouse by the same distance: from (600, 5) to (620, 15) is 20 across
    // and 10 down.
    QCOMPARE(pWnd->pos(), ptStart + QPoint(20, 10));
    pWnd->showMax(true);
    const QPoint ptMax = pWnd->pos();
    drag(QPoint(600, 5), QPoint(650, 25));
    // A maximised window stays put, although the mouse went 50 across and 20 down.
    QCOMPARE(pWnd->pos(), ptMax);
}

// The window hides while a video fills the screen and comes back afterwards, both directly within
// the call.
void tst_AuxiliaryMonitorForm::fullScreenHides()
{
    QPointer<AuxiliaryMonitorForm> pWnd = NewWindow({5});
    pWnd->OnVideoFullScreen(true);
    QVERIFY(pWnd->isHidden());
    pWnd->OnVideoFullScreen(false);
    QVERIFY(pWnd->isVisible());
}

QTEST_MAIN(tst_AuxiliaryMonitorForm)
#include "tst_auxiliarymonitorform.moc"
