#include "test_tasks.h"

#include "framework/pageform.h"
#include "framework/waitwidget.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

static_assert(TAB_PAGE_HOME == 0, "page numbers start at 0");
static_assert(TAB_PAGE_LIVE4 == 4 && TAB_PAGE_PLAYBACK == 5, "four live pages");
static_assert(TAB_PAGE_WALL_CONFIG == 8 && TAB_PAGE_LOG == 23, "page numbers are fixed");
static_assert(TAB_PAGE_CENTRAL_CONTROL == 27 && TAB_PAGE_COUNT == 28, "28 pages");

namespace {

// A page that records the hooks the main window calls.
class TestPage : public PageForm
{
public:
    using PageForm::PageForm;

    int m_nInit = 0;
    int m_nOpen = 0;
    int m_nClose = 0;
    QList<TAB_PAGE_E> m_lstTabChanged;
    bool m_bCurrent = false;

    void InitPage() override { ++m_nInit; }
    void OnPageOpen() override { ++m_nOpen; }
    void OnPageClose() override { ++m_nClose; }
    void OnTabChanged(TAB_PAGE_E ePage) override
    {
        m_lstTabChanged.append(ePage);
        m_bCurrent = ePage == GetPageType();
    }
};

// A page that uses the base hooks.
class PlainPage : public PageForm
{
public:
    using PageForm::PageForm;
    void InitPage() override {}
};

using ProbePage = ResultProbe<TestPage>;

// Stands in for the main window's full-screen handler.
class FullScreenReceiver : public QObject
{
    Q_OBJECT
public:
    std::atomic<int> m_nCalls{0};
    TAB_PAGE_E m_ePage = TAB_PAGE_COUNT;
    bool m_bFull = false;
public slots:
    void OnFullScreen(TAB_PAGE_E ePage, bool bFull)
    {
        m_ePage = ePage;
        m_bFull = bFull;
        ++m_nCalls;
    }
};
using ProbeWindow = ResultProbe<WaitTaskWidget>;

} // namespace

class tst_PageForm : public QObject
{
    Q_OBJECT
private slots:
    void metaTypeRegisteredByPage(); // first: nothing else may register it before
    void defaults();
    void pageTypeAndOpened_data();
    void pageTypeAndOpened();
    void hooksDispatch();
    void fullScreenSignalQueued_data();
    void fullScreenSignalQueued();
    void taskCoversMainWindows();
    void deletedWhileTaskRuns();
};

void tst_PageForm::metaTypeRegisteredByPage()
{
    QCOMPARE(QMetaType::type("TAB_PAGE_E"), int(QMetaType::UnknownType));
    PlainPage page;
    QVERIFY(QMetaType::type("TAB_PAGE_E") != QMetaType::UnknownType);
}

void tst_PageForm::defaults()
{
    PlainPage page;
    QCOMPARE(page.GetPageType(), TAB_PAGE_COUNT);
    QCOMPARE(int(page.GetPageType()), 28);
    QVERIFY(!page.IsOpened());
    // The base hooks do nothing and are safe to call.
    page.OnPageOpen();
    page.OnPageClose();
    page.OnTabChanged(TAB_PAGE_HOME);
    QVERIFY(!page.IsTaskRunning());
}

void tst_PageForm::pageTypeAndOpened_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("home") << int(TAB_PAGE_HOME);
    QTest::newRow("wall operate") << int(TAB_PAGE_WALL_OPERATE);
    QTest::newRow("central control") << int(TAB_PAGE_CENTRAL_CONTROL);
}

void tst_PageForm::pageTypeAndOpened()
{
    QFETCH(int, page);
    TestPage form;
    form.SetPageType(TAB_PAGE_E(page));
    QCOMPARE(int(form.GetPageType()), page);
    form.SetOpened(true);
    QVERIFY(form.IsOpened());
    form.SetOpened(false);
    QVERIFY(!form.IsOpened());
}

void tst_PageForm::hooksDispatch()
{
    TestPage live;
    TestPage playback;
    live.SetPageType(TAB_PAGE_LIVE1);
    playback.SetPageType(TAB_PAGE_PLAYBACK);
    // The main window drives pages through the base.
    const QList<PageForm*> lstPages{&live, &playback};
    for (PageForm* pPage : lstPages) {
        pPage->OnPageOpen();
        pPage->InitPage();
        pPage->OnTabChanged(TAB_PAGE_PLAYBACK);
    }
    QCOMPARE(live.m_nOpen, 1);
    QCOMPARE(live.m_nInit, 1);
    QCOMPARE(live.m_lstTabChanged, QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK});
    QVERIFY(!live.m_bCurrent);
    QVERIFY(playback.m_bCurrent);
    static_cast<PageForm*>(&live)->OnPageClose();
    QCOMPARE(live.m_nClose, 1);
    QCOMPARE(playback.m_nClose, 0);
}

void tst_PageForm::fullScreenSignalQueued_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("full");
    QTest::newRow("live enters") << int(TAB_PAGE_LIVE2) << true;
    QTest::newRow("playback leaves") << int(TAB_PAGE_PLAYBACK) << false;
}

void tst_PageForm::fullScreenSignalQueued()
{
    QFETCH(int, page);
    QFETCH(bool, full);
    TestPage form;
    form.SetPageType(TAB_PAGE_E(page));

    // The receiver lives on another thread and is connected by signature, as
    // a queued signal between threads needs the registered type name.
    QThread receiverThread;
    FullScreenReceiver receiver;
    receiver.moveToThread(&receiverThread);
    receiverThread.start();
    const auto stopThread = qScopeGuard([&receiverThread] {
        receiverThread.quit();
        receiverThread.wait();
    });
    QVERIFY(connect(&form, SIGNAL(sig_full_screen(TAB_PAGE_E, bool)), &receiver,
                    SLOT(OnFullScreen(TAB_PAGE_E, bool)), Qt::QueuedConnection));

    emit form.sig_full_screen(form.GetPageType(), full);
    QTRY_COMPARE(receiver.m_nCalls.load(), 1);
    QCOMPARE(int(receiver.m_ePage), page);
    QCOMPARE(receiver.m_bFull, full);
}

void tst_PageForm::taskCoversMainWindows()
{
    // The cover rules, with the overlay shown at once.
    WaitTaskWidget::SetWaitDelay(0);
    const auto restore = qScopeGuard([] { WaitTaskWidget::SetWaitDelay(WaitTaskWidget::kDefaultWaitDelay); });
    ProbeWindow mainWnd(nullptr, true, false);
    mainWnd.resize(400, 300);
    mainWnd.show();
    auto* pPage = new ProbePage(&mainWnd);
    pPage->SetPageType(TAB_PAGE_LOG);
    pPage->show();

    auto pProbe = std::make_shared<TaskProbe>();
    pPage->StartTask(new GateTask(8, pProbe));
    QVERIFY(mainWnd.IsWaitShown());
    QVERIFY(!mainWnd.GetWaitWidget()->IsSmall());

    pProbe->Open();
    QTRY_COMPARE(pPage->m_lstCalls.size(), 1);
    QCOMPARE(pPage->m_lstCalls.first().nRet, 8);
    QVERIFY(!mainWnd.IsWaitShown());
}

void tst_PageForm::deletedWhileTaskRuns()
{
    // The cover rules, with the overlay shown at once.
    WaitTaskWidget::SetWaitDelay(0);
    const auto restore = qScopeGuard([] { WaitTaskWidget::SetWaitDelay(WaitTaskWidget::kDefaultWaitDelay); });
    ProbeWindow mainWnd(nullptr, true, false);
    mainWnd.show();
    int nHandlerCalls = 0;
    auto* pPage = new ProbePage(&mainWnd);
    pPage->m_pCallCounter = &nHandlerCalls;
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(0, pProbe, true);
    pPage->StartTask(pTask);
    QTRY_VERIFY(pProbe->bEntered);
    QVERIFY(mainWnd.IsWaitShown());

    delete pPage;
    QVERIFY(!mainWnd.IsWaitShown());
    QTRY_VERIFY(pTask.isNull());
    QVERIFY(pProbe->bStopSeen);
    QCOMPARE(nHandlerCalls, 0);
}

QTEST_MAIN(tst_PageForm)
#include "tst_pageform.moc"
