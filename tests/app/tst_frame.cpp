#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/auxiliarytitleform.h"
#include "app/login/checkinput_thread.h"
#include "app/login/login_dlg.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "playback/task/task_window.h"
#include "svc/download/downloadtasks.h"
#include "svc/video/video_testseam.h"
#include "app/frame/framecentral.h"
#include "app/frame/framestatue.h"
#include "app/frame/frametitle.h"
#include "app/home/page_factory.h"

#include "framework/celebrate.h"
#include "framework/csubject.h"
#include "framework/pageform.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "widgets/dialogs/reimportform.h"
#include "platform/idle_time.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A page that counts the main window's calls.
class FakePage : public PageForm
{
public:
    void InitPage() override { ++nInit; }
    void OnPageClose() override { ++nClosed; }
    int nInit = 0;
    int nClosed = 0;
};

// Pages the main window creates with every capability present.
const QList<int> kCreated = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

// Empty when every built page sits in at most one stack, has a tab exactly
// in the bar of that stack and is marked opened exactly then; a page not
// built yet has at most one tab; and no bar shows a tab for a page that may
// not exist.
QString invariantBroken(Frame* pFrame)
{
    QList<QStackedLayout*> stacks{pFrame->GetCentral()->GetStackedLayout()};
    QList<CCustomTabWidget*> bars{pFrame->GetTabWidget()};
    for (AuxiliaryMonitorForm* pAux : pFrame->GetAuxWindows()) {
        stacks << pAux->GetStackedLayout();
        bars << pAux->GetTabWidget();
    }
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage) {
        // Looked at without building it.
        PageForm* pPage = pFrame->FindPage(nPage);
        int nStacks = 0, nTabs = 0, nStack = -1, nBar = -1;
        for (int i = 0; i < stacks.size(); ++i) {
            if (pPage && stacks.at(i)->indexOf(pPage) >= 0) {
                ++nStacks;
                nStack = i;
            }
            if (bars.at(i)->GetOpenPages().contains(nPage)) {
                ++nTabs;
                nBar = i;
            }
        }
        if (!pPage) {
            // Not built yet: at most one tab, waiting in one bar for it.
            if (nTabs && !pFrame->IsPageAvailable(nPage))
                return QStringLiteral("page %1 does not exist but has a tab").arg(nPage);
            if (nTabs > 1)
                return QStringLiteral("unbuilt page %1 has %2 tabs").arg(nPage).arg(nTabs);
            if (nTabs && bars.at(nBar)->IsPageBuilt(nPage))
                return QStringLiteral("unbuilt page %1 is built in bar %2").arg(nPage).arg(nBar);
            continue;
        }
        if (nStacks > 1)
            return QStringLiteral("page %1 is in %2 stacks").arg(nPage).arg(nStacks);
        if (nTabs != nStacks || nStack != nBar)
            return QStringLiteral("page %1: %2 tabs, %3 stacks (bar %4, stack %5)")
                .arg(nPage)
                .arg(nTabs)
                .arg(nStacks)
                .arg(nBar)
                .arg(nStack);
        if (pPage->IsOpened() != (nStacks == 1))
            return QStringLiteral("page %1: opened flag %2").arg(nPage).arg(pPage->IsOpened());
    }
    return QString();
}

} // namespace

class tst_Frame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void createPagesByCapability();
    void secondCreateKeepsPages();
    void liveCapabilityGovernsFourPages();
    void tabInvariant_data();
    void tabInvariant();
    void pagesBuiltWhenFirstShown();
    void layoutSavedForTheUserShown();
    void pageBuiltInPlaceTakesItsNames();
    void closeAllKeepsFirstTab();
    void sessionEndHidesPagesAtOnce();
    void gotoPrefersAuxiliaryWindow();
    void liveViewInTurn();
    void dispatch_data();
    void dispatch();
    void dialogButtonRunsDialogOncePerPress();
    void eventNotices_data();
    void eventNotices();
    void alarmFromAnotherThreadReachesStatusBar();
    void maximiseAndRestore();
    void exitQuestion_data();
    void exitQuestion();
    void exitStopsRunningDownloads();
    void celebration_data();
    void celebration();
    void fullScreenHidesMainWindow();
    void auxWindowDeletedLater();
    void closedAuxWindowReturnsPages_data();
    void closedAuxWindowReturnsPages();
    void idleLockLocksOnce();
    void reimportChoice_data();
    void reimportChoice();
    void finishedTransferThreadsAreReaped();

private:
    void RegisterFakes();
    void RunSteps(const QStringList& steps);

    QTemporaryDir m_oDir;
    std::unique_ptr<Frame> m_pFrame;
    PageFactory::PageCreator m_fnHome;
    QStringList m_lstQuestions;
    int m_nAnswer = 0;
};

void tst_Frame::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    Frame::SetQuestionHandler([this](const QString& strText) {
        m_lstQuestions << strText;
        return m_nAnswer;
    });
    Frame::SetProjectDirOverride(m_oDir.path() + QStringLiteral("/project/"));
    m_fnHome = PageFactory::SetPageCreator(TAB_PAGE_HOME, nullptr);
}

void tst_Frame::init()
{
    QFile::remove(m_oDir.path() + QStringLiteral("/config.ini"));
    m_lstQuestions.clear();
    m_nAnswer = 0;
    RegisterFakes();
    m_pFrame.reset(new Frame(nullptr));
}

void tst_Frame::cleanup()
{
    m_pFrame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), nullptr);
    PageFactory::SetDialogRunner(PAGE_BTN_CLIENT_CONFIG, nullptr);
    app_test::OfferAllCapabilities();
    app_test::GrantAllPermissions();
    Frame::SetDateSource(nullptr);
    Frame::SetDownloadQuery(nullptr);
}

void tst_Frame::cleanupTestCase()
{
    PageFactory::SetPageCreator(TAB_PAGE_HOME, m_fnHome);
    Frame::SetQuestionHandler(nullptr);
    Frame::SetProjectDirOverride(QString());
    Svc()->SessionLogout();
    Svc()->CleanupService();
}

void tst_Frame::RegisterFakes()
{
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), [](Frame*) { return new FakePage; });
}

void tst_Frame::createPagesByCapability()
{
    m_pFrame->CreatePages();
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage) {
        PageForm* pPage = m_pFrame->GetPage(nPage);
        QVERIFY2((pPage != nullptr) == kCreated.contains(nPage), qPrintable(QString::number(nPage)));
        if (pPage)
            QCOMPARE(int(pPage->GetPageType()), nPage);
    }
}

void tst_Frame::secondCreateKeepsPages()
{
    m_pFrame->CreatePages();
    QList<PageForm*> lstBefore;
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        lstBefore << m_pFrame->GetPage(nPage);
    static_cast<FakePage*>(m_pFrame->GetPage(5))->nInit = 42;
    m_pFrame->CreatePages();
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        QCOMPARE(m_pFrame->GetPage(nPage), lstBefore.at(nPage));
    QCOMPARE(static_cast<FakePage*>(m_pFrame->GetPage(5))->nInit, 42);
}

void tst_Frame::liveCapabilityGovernsFourPages()
{
    m_pFrame->CreatePages();
    QCOMPARE(svc_test::SetUiCapability(1, false), 0);
    m_pFrame->CreatePages();
    for (int nPage = 1; nPage <= 4; ++nPage)
        QVERIFY(!m_pFrame->GetPage(nPage));
    QVERIFY(m_pFrame->GetPage(5));
    QCOMPARE(svc_test::SetUiCapability(1, true), 0);
    m_pFrame->CreatePages();
    for (int nPage = 1; nPage <= 4; ++nPage)
        QVERIFY(m_pFrame->GetPage(nPage));
}

void tst_Frame::RunSteps(const QStringList& steps)
{
    for (const QString& strStep : steps) {
        const QStringList parts = strStep.split(QLatin1Char(' '));
        const QString strOp = parts.at(0);
        const int nArg = parts.size() > 1 ? parts.at(1).toInt() : 0;
        if (strOp == QLatin1String("show")) {
            m_pFrame->CreatePages();
            m_pFrame->ShowFrame(true);
        } else if (strOp == QLatin1String("hide")) {
            m_pFrame->ShowFrame(false);
        } else if (strOp == QLatin1String("goto")) {
            m_pFrame->GotoPage(static_cast<TAB_PAGE_E>(nArg));
        } else if (strOp == QLatin1String("drag")) {
            m_pFrame->OnDragTabOut(static_cast<TAB_PAGE_E>(nArg));
        } else if (strOp == QLatin1String("closeaux")) {
            m_pFrame->GetAuxWindows().last()->close_slot();
        } else if (strOp == QLatin1String("remove")) {
            m_pFrame->GetTabWidget()->RemovePage(static_cast<TAB_PAGE_E>(nArg), true);
        } else if (strOp == QLatin1String("capoff") || strOp == QLatin1String("capon")) {
            QCOMPARE(svc_test::SetUiCapability(nArg, strOp == QLatin1String("capon")), 0);
            m_pFrame->CreatePages();
        } else if (strOp == QLatin1String("perms")) {
            std::list<int> lst;
            for (const QString& strPerm : parts.mid(1))
                lst.push_back(strPerm.toInt());
            QCOMPARE(svc_test::SetRolePermissions(1, lst), 0);
        } else if (strOp == QLatin1String("layout")) {
            QSettings settings(m_oDir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            settings.beginGroup(Frame::UserGroup());
            settings.setValue(QStringLiteral("LastOpenPage"), parts.at(1));
            settings.setValue(QStringLiteral("CurrentPage"), parts.at(2));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + strStep));
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString strBroken = invariantBroken(m_pFrame.get());
        QVERIFY2(strBroken.isEmpty(), qPrintable(strStep + QStringLiteral(": ") + strBroken));
    }
}

void tst_Frame::tabInvariant_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("absent"); // pages without a tab in the main bar at the end
    QTest::addColumn<int>("auxCount");      // -1: not checked

    using L = QList<int>;
    QTest::newRow("show opens the home page") << QStringList{"show"} << L{1, 5, 16, 17, 18, 24} << 0;
    QTest::newRow("a dragged page leaves the main bar") << QStringList{"show", "drag 5", "goto 5"} << L{5} << 1;
    QTest::newRow("closing the auxiliary window hands pages back")
        << QStringList{"show", "drag 5", "closeaux"} << L{16} << 0;
    QTest::newRow("a page lost with its capability loses its tab")
        << QStringList{"show", "goto 7", "capoff 7"} << L{7} << 0;
    QTest::newRow("capability lost while the page is in an auxiliary window")
        << QStringList{"show", "drag 9", "capoff 3"} << L{9} << -1;
    QTest::newRow("logout keeps the first tab only")
        << QStringList{"show", "drag 9", "hide"} << L{1, 5, 9, 20} << 0;
    QTest::newRow("the first tab does not pass to a user who may not open it")
        << QStringList{"show", "remove 0", "hide", "perms 1", "show"} << L{1, 2, 3, 4, 20} << 0;
    QTest::newRow("home removed and restored")
        << QStringList{"show", "remove 0", "goto 0"} << L{16} << 0;
    QTest::newRow("restored screens move pages out of the main bar")
        << QStringList{"layout 0_5%7_9 5%9", "show"} << L{7, 9} << 1;
    QTest::newRow("restored twice into a second session")
        << QStringList{"layout 0_5%7_9 5%9", "show", "hide", "show"} << L{7, 9} << 1;
}

void tst_Frame::tabInvariant()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, absent);
    QFETCH(int, auxCount);
    RunSteps(steps);
    if (QTest::currentTestFailed())
        return;
    const QList<int> lstOpen = m_pFrame->GetTabWidget()->GetOpenPages();
    for (int nPage : absent)
        QVERIFY2(!lstOpen.contains(nPage), qPrintable(QString::number(nPage)));
    if (auxCount >= 0)
        QCOMPARE(m_pFrame->GetAuxWindows().size(), auxCount);
}

// A restored tab gets its page when it is first shown; the current one and
// the alarm records page (which hands alarms on) are built before the window
// shows. A session's end drops the built pages: the next login builds them
// anew, for its user, when they are shown.
void tst_Frame::pagesBuiltWhenFirstShown()
{
    RunSteps({"layout 0_5_7 7", "show"});
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 5, 7}));
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), 7);
    auto* pPage7 = static_cast<FakePage*>(m_pFrame->FindPage(7));
    QVERIFY(pPage7);
    QCOMPARE(pPage7->nInit, 1);
    QVERIFY(pPage7->isVisible());
    QVERIFY(m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
    QVERIFY(!m_pFrame->FindPage(0));
    QVERIFY(!m_pFrame->FindPage(5));
    QVERIFY(!m_pFrame->GetTabWidget()->IsPageBuilt(5));
    QVERIFY(m_pFrame->IsPageOpen(5));

    QTest::mouseClick(m_pFrame->GetTabWidget()->GetTab(5), Qt::LeftButton);
    auto* pPage5 = static_cast<FakePage*>(m_pFrame->FindPage(5));
    QVERIFY(pPage5);
    QCOMPARE(pPage5->nInit, 1);
    QVERIFY(pPage5->isVisible());
    QVERIFY(m_pFrame->GetTabWidget()->IsPageBuilt(5));
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 5, 7}));

    const QPointer<FakePage> pOld5(pPage5);
    const QPointer<FakePage> pOld7(pPage7);
    RunSteps({"hide"});
    // Hidden at once, deleted one per event.
    QVERIFY(!pOld5 || !pOld5->isVisible());
    QVERIFY(!pOld7 || !pOld7->isVisible());
    QTRY_VERIFY(!pOld5);
    QTRY_VERIFY(!pOld7);
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        QVERIFY2(!m_pFrame->FindPage(nPage), qPrintable(QString::number(nPage)));
    QVERIFY(m_pFrame->GetTabWidget()->GetOpenPages().isEmpty());
    // Page 5, current at the end, is built anew and initialised once; page
    // 7 waits to be shown.
    RunSteps({"show"});
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 5, 7}));
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), 5);
    auto* pNew5 = static_cast<FakePage*>(m_pFrame->FindPage(5));
    QVERIFY(pNew5);
    QCOMPARE(pNew5->nInit, 1);
    QVERIFY(pNew5->isVisible());
    QVERIFY(!m_pFrame->FindPage(7));
    QVERIFY(m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
}

// A session replaced while the window still shows it (a user switch): the
// window's layout is saved for the user it showed, not for the new one.
void tst_Frame::layoutSavedForTheUserShown()
{
    RunSteps({"layout 0_5_7 7", "show"});
    const QString strAdmin = Frame::UserGroup();
    m_pFrame->GetTabWidget()->RemovePage(TAB_PAGE_PLAYBACK, true);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    const QString strOperator = Frame::UserGroup();
    QVERIFY(strOperator != strAdmin);
    RunSteps({"hide"});
    QSettings settings(m_oDir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value(strAdmin + QStringLiteral("/LastOpenPage")).toString(), QStringLiteral("0_7"));
    QVERIFY(!settings.contains(strOperator + QStringLiteral("/LastOpenPage")));
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
}

void tst_Frame::pageBuiltInPlaceTakesItsNames()
{
    struct SheetBack
    {
        QString strSheet = qApp->styleSheet();
        ~SheetBack() { qApp->setStyleSheet(strSheet); }
    } oBack;
    qApp->setStyleSheet(QStringLiteral("QPushButton { color: rgb(10, 20, 30); }"
                                       "QPushButton#named { color: rgb(200, 100, 50); }"));
    // Built in the window's page holder, a button polished while the page
    // is built and named after: the rule of its name holds all the same.
    PageFactory::SetPageCreator(TAB_PAGE_LOG, [](Frame* pFrame) {
        auto* pPage = new FakePage;
        pPage->setParent(pFrame->PageParent());
        auto* pButton = new QPushButton(pPage);
        pButton->ensurePolished();
        pButton->setObjectName(QStringLiteral("named"));
        return pPage;
    });
    RunSteps({"show", "goto 23"});
    PageForm* pPage = m_pFrame->FindPage(TAB_PAGE_LOG);
    QVERIFY(pPage && pPage->isVisible());
    auto* pButton = pPage->findChild<QPushButton*>(QStringLiteral("named"));
    QVERIFY(pButton);
    const QColor oNamed(200, 100, 50);
    QCOMPARE(pButton->palette().color(QPalette::ButtonText), oNamed);

    // Closed and opened again, it stays where it was built.
    m_pFrame->GetTabWidget()->RemovePage(TAB_PAGE_LOG, true);
    QCOMPARE(pPage->parentWidget(), m_pFrame->PageParent());
    QVERIFY(pPage->isHidden());
    RunSteps({"goto 23"});
    QCOMPARE(m_pFrame->FindPage(TAB_PAGE_LOG), pPage);
    QVERIFY(pPage->isVisible());
    QCOMPARE(pPage->parentWidget(), m_pFrame->PageParent());
    QCOMPARE(pButton->palette().color(QPalette::ButtonText), oNamed);
}

void tst_Frame::closeAllKeepsFirstTab()
{
    RunSteps({"show", "goto 5", "goto 7", "goto 1", "goto 20", "goto 23", "goto 9", "drag 9"});
    auto* pPage9 = static_cast<FakePage*>(m_pFrame->GetPage(9));
    auto* pPage5 = static_cast<FakePage*>(m_pFrame->GetPage(5));
    const QList<int> lstBefore = m_pFrame->GetTabWidget()->GetOpenPages();
    QVERIFY(lstBefore.size() > 5);
    m_pFrame->CloseAllPages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), QList<int>{lstBefore.first()});
    QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
    // Closed tabs hear it; the pages still exist and belong to no stack.
    QCOMPARE(pPage5->nClosed, 1);
    QVERIFY(!pPage9->IsOpened());
    QCOMPARE(m_pFrame->GetPage(9), pPage9);
    QVERIFY(invariantBroken(m_pFrame.get()).isEmpty());
}

// The end of a session takes every page out of reach at once (no slot, no
// tab, no stack, hidden) and deletes them one per event; the next session's
// pages are built only after the last ones are gone.
void tst_Frame::sessionEndHidesPagesAtOnce()
{
    m_pFrame->CreatePages();
    m_pFrame->ShowFrame(true);
    for (int nPage : {5, 11, 20})
        m_pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
    QList<QPointer<PageForm>> lstOld;
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage) {
        if (PageForm* pPage = m_pFrame->FindPage(nPage))
            lstOld << pPage;
    }
    QVERIFY(lstOld.size() >= 3);
    QVERIFY(m_pFrame->GetPage(20)->isVisible());
    const auto alive = [&lstOld] {
        return std::count_if(lstOld.begin(), lstOld.end(), [](const QPointer<PageForm>& p) { return !p.isNull(); });
    };

    m_pFrame->ShowFrame(false);
    QCOMPARE(m_pFrame->DroppedPageCount(), lstOld.size());
    QVERIFY(m_pFrame->GetTabWidget()->GetOpenPages().isEmpty());
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        QVERIFY2(!m_pFrame->FindPage(nPage), qPrintable(QString::number(nPage)));
    for (const QPointer<PageForm>& pPage : lstOld) {
        QVERIFY(pPage);
        QVERIFY(!pPage->isVisible());
        QCOMPARE(m_pFrame->GetCentral()->GetStackedLayout()->indexOf(pPage), -1);
    }
    // Deleted in turn, the waiting step after the last one.
    long nAliveWhenDone = -1;
    m_pFrame->WhenPagesDropped([&] { nAliveWhenDone = alive(); });
    QCOMPARE(nAliveWhenDone, -1L);
    QTRY_COMPARE(nAliveWhenDone, 0L);
    QCOMPARE(m_pFrame->DroppedPageCount(), 0);
    bool bAtOnce = false;
    m_pFrame->WhenPagesDropped([&] { bAtOnce = true; });
    QVERIFY(bAtOnce);

    // Built again at once: the dropped pages are gone first.
    m_pFrame->CreatePages();
    m_pFrame->ShowFrame(true);
    m_pFrame->GotoPage(static_cast<TAB_PAGE_E>(5));
    QPointer<PageForm> pOld = m_pFrame->FindPage(5);
    QVERIFY(pOld);
    m_pFrame->ShowFrame(false);
    QVERIFY(pOld);
    m_pFrame->CreatePages();
    QVERIFY(!pOld);
    QCOMPARE(m_pFrame->DroppedPageCount(), 0);
    QVERIFY(m_pFrame->GetPage(5));

    // The window deleted before its dropped pages: they go with it.
    m_pFrame->ShowFrame(true);
    pOld = m_pFrame->GetPage(5);
    m_pFrame->ShowFrame(false);
    QVERIFY(pOld);
    m_pFrame.reset();
    QVERIFY(!pOld);
}

void tst_Frame::gotoPrefersAuxiliaryWindow()
{
    // Page 24 without its page: a page this build would not have.
    PageFactory::SetPageCreator(TAB_PAGE_MIX_DETECTION, nullptr);
    RunSteps({"show", "drag 9", "goto 0"});
    const QList<int> lstMain = m_pFrame->GetTabWidget()->GetOpenPages();
    const int nCurrent = m_pFrame->GetTabWidget()->GetCurrentPage();
    m_pFrame->GotoPage(TAB_PAGE_VIEW_CONFIG);
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), lstMain);
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), nCurrent);
    QCOMPARE(m_pFrame->GetAuxWindows().first()->GetCurrentPage(), int(TAB_PAGE_VIEW_CONFIG));
    // A page that does not exist is opened nowhere.
    m_pFrame->GotoPage(TAB_PAGE_MIX_DETECTION);
    QVERIFY(!m_pFrame->GetTabWidget()->GetOpenPages().contains(TAB_PAGE_MIX_DETECTION));
}

void tst_Frame::liveViewInTurn()
{
    m_pFrame->CreatePages();
    QList<int> lstCurrent;
    for (int i = 0; i < 5; ++i) {
        m_pFrame->showTab_slot(PAGE_BTN_LIVE);
        lstCurrent << m_pFrame->GetTabWidget()->GetCurrentPage();
    }
    QCOMPARE(lstCurrent, (QList<int>{1, 2, 3, 4, 4}));
    QCOMPARE(m_pFrame->GetLastLivePage(), 4);
}

void tst_Frame::dispatch_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("permissions");
    QTest::addColumn<int>("current");  // the main bar's current page afterwards
    QTest::addColumn<QString>("log");  // a log line expected, or empty

    using L = QList<int>;
    QTest::newRow("playback opens page 5") << 2 << L{1} << 5 << "";
    QTest::newRow("screen control opens page 8") << 20 << L{} << 8 << "";
    QTest::newRow("playback without permission opens nothing") << 2 << L{0} << 0 << "No access to btn [2]";
    QTest::newRow("face recognition opens page 17") << 14 << L{20} << 17 << "";
    QTest::newRow("face recognition by the record permission alone") << 14 << L{24} << 17 << "";
    QTest::newRow("face recognition without 20 to 24 opens nothing") << 14 << L{19, 25} << 0 << "No access to btn [14]";
    QTest::newRow("door access opens page 16") << 13 << L{16, 17, 18, 19} << 16 << "";
    QTest::newRow("mixed traffic opens page 24") << 22 << L{30} << 24 << "";
    QTest::newRow("mixed traffic by the records permission alone") << 22 << L{31} << 24 << "";
    QTest::newRow("mixed traffic without 30 and 31 opens nothing") << 22 << L{29, 32} << 0 << "No access to btn [22]";
    QTest::newRow("client configuration not built") << 8 << L{36} << 0 << "No access to btn [8]";
    QTest::newRow("outside the table") << 40 << L{} << 0 << "Invalid btn [40]";
}

void tst_Frame::dispatch()
{
    QFETCH(int, button);
    QFETCH(QList<int>, permissions);
    QFETCH(int, current);
    QFETCH(QString, log);
    m_pFrame->CreatePages();
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    m_pFrame->GotoPage(TAB_PAGE_HOME);
    svc_test::StartLogCapture();
    m_pFrame->showTab_slot(button);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), current);
    if (current == 0)
        QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), QList<int>{0});
    bool bFound = log.isEmpty();
    for (const svc_test::LogLine& line : lines) {
        if (line.text == log) {
            QCOMPARE(line.level, 3);
            bFound = true;
        }
    }
    QVERIFY2(bFound, qPrintable(log));
}

void tst_Frame::dialogButtonRunsDialogOncePerPress()
{
    int nRuns = 0;
    QWidget* pParent = nullptr;
    PageFactory::SetDialogRunner(PAGE_BTN_CLIENT_CONFIG, [&](QWidget* p) {
        ++nRuns;
        pParent = p;
    });
    m_pFrame->CreatePages();
    m_pFrame->showTab_slot(PAGE_BTN_CLIENT_CONFIG);
    m_pFrame->showTab_slot(PAGE_BTN_CLIENT_CONFIG);
    QCOMPARE(nRuns, 2);
    QCOMPARE(pParent, static_cast<QWidget*>(m_pFrame.get()));
    QVERIFY(m_pFrame->GetTabWidget()->GetOpenPages().isEmpty());
    // Without permission 36 the button does nothing.
    QCOMPARE(svc_test::SetRolePermissions(1, {0}), 0);
    m_pFrame->showTab_slot(PAGE_BTN_CLIENT_CONFIG);
    QCOMPARE(nRuns, 2);
}

void tst_Frame::eventNotices_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pattern"); // %1 device name; empty: no notice

    QTest::newRow("14 alarm output failed") << 14 << 22 << 8 << "Failed to trigger alarm output of %1(";
    QTest::newRow("13 preset failed") << 13 << 22 << 8 << "Failed to go to the alarm-triggered preset of %1(";
    QTest::newRow("106 general error") << 106 << 22 << 8 << "";
    QTest::newRow("101 list, no notice") << 101 << 22 << 0 << "";
    QTest::newRow("55, not a code of ours") << 55 << 22 << 0 << "";
    QTest::newRow("14 in another group") << 14 << 0 << 8 << "";
}

void tst_Frame::eventNotices()
{
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(int, result);
    QFETCH(QString, pattern);
    std::list<qint64> lstDev;
    QCOMPARE(Svc()->DevGetDeviceList(static_cast<tagDeviceType>(0), lstDev), 0);
    QVERIFY(!lstDev.empty());
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(lstDev.front(), dev), 0);

    QStringList lstShown;
    QMetaObject::Connection conn = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                                           [&](PopMsg& msg) { lstShown << msg.strMsg; });
    std::list<CEventRes> lstRes{{1, 2}, {3, 4}};
    CEventBean event(code, code == 101 ? reinterpret_cast<qint64>(&lstRes) : lstDev.front(), result, 0);
    svc_test::InjectEvent(event, static_cast<tagEventGroup>(group));
    QVERIFY(svc_test::WaitForEvents());
    test_wait::StaysStill(50);
    QCoreApplication::processEvents();
    disconnect(conn);
    if (code == 106) {
        QCOMPARE(lstShown.size(), 1);
        QVERIFY(!lstShown.first().isEmpty());
    } else if (pattern.isEmpty()) {
        QCOMPARE(lstShown.size(), 0);
    } else {
        QCOMPARE(lstShown.size(), 1);
        QVERIFY2(lstShown.first().startsWith(pattern.arg(QString::fromStdString(dev.strName))),
                 qPrintable(lstShown.first()));
    }
    PopInfo::ReleaseInstance();
}

void tst_Frame::alarmFromAnotherThreadReachesStatusBar()
{
    CAlarmBean alarm;
    alarm.nLevel = 1;
    alarm.strSource = "Gate camera";
    alarm.strAlarmTime = "2026-12-16 10:00:00";
    alarm.nAlarmCount = 3;
    std::thread producer([&alarm] { GetAlarmSubject()->Notify(&alarm); });
    producer.join();
    QTRY_COMPARE_WITH_TIMEOUT(m_pFrame->GetStatus()->SourceText().trimmed(), QStringLiteral("Gate camera"), 3000);
}

void tst_Frame::maximiseAndRestore()
{
    m_pFrame->CreatePages();
    m_pFrame->show();
    m_pFrame->move(40, 30);
    m_pFrame->resize(1100, 760);
    const QPoint ptBefore = m_pFrame->pos();
    const QSize szBefore = m_pFrame->size();
    m_pFrame->showMax(true);
    QVERIFY(m_pFrame->IsMaxState());
    m_pFrame->showMax(false);
    QVERIFY(!m_pFrame->IsMaxState());
    QCOMPARE(m_pFrame->pos(), ptBefore);
    QCOMPARE(m_pFrame->size(), szBefore);
}

void tst_Frame::exitQuestion_data()
{
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::newRow("no download, no") << false << 0 << "Are you sure you want to log out?";
    QTest::newRow("no download, yes") << false << 1 << "Are you sure you want to log out?";
    QTest::newRow("download, no") << true << 0 << "All current recording download task(s) will stop. Continue?";
}

void tst_Frame::exitQuestion()
{
    QFETCH(bool, downloading);
    QFETCH(int, answer);
    QFETCH(QString, question);
    Frame::SetDownloadQuery([downloading] { return downloading; });
    RunSteps({"show", "goto 5"});
    m_nAnswer = answer;
    m_pFrame->OnExit();
    QCOMPARE(m_lstQuestions, QStringList{question});
    QSettings settings(m_oDir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    if (answer == 1) {
        QCOMPARE(settings.value(QStringLiteral("CurrentPage")).toString(), QStringLiteral("5"));
        QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages().size(), 1);
    } else {
        QVERIFY(!settings.contains(QStringLiteral("CurrentPage")));
        QVERIFY(m_pFrame->GetTabWidget()->GetOpenPages().size() > 1);
    }
    // The lock asks nothing, even while downloads run.
    m_lstQuestions.clear();
    m_pFrame->OnSwitchUser();
    QCOMPARE(m_lstQuestions.size(), downloading ? 1 : 0);
}

void tst_Frame::exitStopsRunningDownloads()
{
    // The status bar's task window tells whether downloads run.
    CRecordCfgParam oCfg;
    QCOMPARE(Svc()->GetSysConfig(SYSCFG_RECORD, oCfg), 0);
    oCfg.strDownloadPath = m_oDir.path() + QStringLiteral("/downloads/");
    QCOMPARE(Svc()->SetSysConfig(SYSCFG_RECORD, oCfg), 0);
    CDownloadTasks::SetStepDelay(2000);
    // Two minutes the camera recorded in the day before a fixed afternoon.
    const N_TIME_T lNow = QDateTime(QDate(2026, 3, 10), QTime(15, 0)).toSecsSinceEpoch();
    svc_test::UseManualClock(lNow);
    RECORD_LIST lstRec;
    QCOMPARE(Svc()->AvSearchRecord(MakeChnId(1, 101), RECSRC_DEVICE, RECTYPE_ALL, lNow - 86400, lNow, lstRec), 0);
    N_TIME_T lFrom = 0;
    for (const CRecordBean& r : lstRec) {
        if (r.nEndTime - r.nStartTime >= 300 && r.nEndTime < lNow - 60)
            lFrom = r.nStartTime + 30;
    }
    QVERIFY(lFrom > 0);
    QCOMPARE(Svc()->AvRecordStartDownload(MakeChnId(1, 101), RECSRC_DEVICE, RECTYPE_ALL, lFrom, lFrom + 120,
                                          DOWNLOAD_SPEED_HIGH),
             0);
    TaskWindow* pTasks = m_pFrame->GetStatus()->GetTaskWindow();
    QTRY_COMPARE(pTasks->Tasks().size(), 1);
    const qint64 nId = pTasks->Tasks().first().nTaskId;
    QVERIFY(pTasks->IsDownloading());
    RunSteps({"show"});
    // "No" keeps the download running.
    m_nAnswer = 0;
    m_pFrame->OnExit();
    QCOMPARE(m_lstQuestions, QStringList{"All current recording download task(s) will stop. Continue?"});
    QVERIFY(CDownloadTasks::Instance().IsActive(nId));
    // "Yes" stops it while the service still runs and reports it.
    m_nAnswer = 1;
    m_pFrame->OnExit();
    QTRY_COMPARE(pTasks->Tasks().first().nState, int(DOWNLOAD_STATE_STOPPED));
    QVERIFY(!CDownloadTasks::Instance().IsActive(nId));
    CDownloadTasks::SetStepDelay(-1);
    svc_test::UseRealClock();
}

void tst_Frame::celebration_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("shown");
    const int all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    QTest::newRow("July, all three") << 7 << all << true;
    QTest::newRow("June, all three") << 6 << all << false;
    QTest::newRow("July, Ctrl+Shift") << 7 << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void tst_Frame::celebration()
{
    QFETCH(int, month);
    QFETCH(int, modifiers);
    QFETCH(bool, shown);
    Frame::SetDateSource([month] { return QDate(2026, month, 10); });
    m_pFrame->show();
    QTest::keyClick(m_pFrame.get(), Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_pFrame->GetCelebrate()->isVisible(), shown);
}

void tst_Frame::fullScreenHidesMainWindow()
{
    RunSteps({"show", "goto 5"});
    QVERIFY(m_pFrame->isVisible());
    emit m_pFrame->GetPage(5)->sig_full_screen(TAB_PAGE_PLAYBACK, true);
    QVERIFY(!m_pFrame->isVisible());
    emit m_pFrame->GetPage(5)->sig_full_screen(TAB_PAGE_PLAYBACK, false);
    QVERIFY(m_pFrame->isVisible());
}

void tst_Frame::auxWindowDeletedLater()
{
    RunSteps({"show", "drag 7", "drag 9"});
    QCOMPARE(m_pFrame->GetAuxWindows().size(), 2);
    QPointer<AuxiliaryMonitorForm> pFirst = m_pFrame->GetAuxWindows().first();
    // Closed from inside its own close event: still alive until the event loop runs.
    pFirst->close();
    QCOMPARE(m_pFrame->GetAuxWindows().size(), 1);
    QVERIFY(!pFirst.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pFirst.isNull());
    QVERIFY(m_pFrame->GetTabWidget()->GetOpenPages().contains(7));
    QVERIFY(invariantBroken(m_pFrame.get()).isEmpty());
    // An unknown id changes nothing.
    m_pFrame->OnDeleteAuxScreen(0);
    QCOMPARE(m_pFrame->GetAuxWindows().size(), 1);
}

void tst_Frame::closedAuxWindowReturnsPages_data()
{
    QTest::addColumn<int>("way"); // 0 close button, 1 window system, 2 close_slot
    QTest::addColumn<bool>("emptyMain"); // every page of the main bar was dragged out
    QTest::newRow("close button") << 0 << false;
    QTest::newRow("window system") << 1 << false;
    QTest::newRow("close slot") << 2 << false;
    QTest::newRow("main bar emptied, close button") << 0 << true;
    QTest::newRow("main bar emptied, window system") << 1 << true;
}

// A page dragged into an auxiliary window comes back to the main window when
// the operator closes that window; it is not left hidden until the next login.
void tst_Frame::closedAuxWindowReturnsPages()
{
    QFETCH(int, way);
    QFETCH(bool, emptyMain);
    RunSteps({"show", "goto 5"});
    CCustomTabWidget* pTab = m_pFrame->GetTabWidget();
    QList<int> lstMoved{9, 12};
    if (emptyMain) {
        for (int nPage : pTab->GetOpenPages()) {
            if (nPage != 0 && !lstMoved.contains(nPage))
                pTab->RemovePage(static_cast<TAB_PAGE_E>(nPage), true);
        }
        lstMoved.prepend(0);
    }
    m_pFrame->OnDragTabOut(static_cast<TAB_PAGE_E>(lstMoved.first()));
    AuxiliaryMonitorForm* pAux = m_pFrame->GetAuxWindows().first();
    for (int nPage : lstMoved.mid(1)) {
        pTab->RemovePage(static_cast<TAB_PAGE_E>(nPage), false);
        QVERIFY(pAux->AddPage(static_cast<TAB_PAGE_E>(nPage)));
    }
    pAux->ShowPage(TAB_PAGE_VIEW_CONFIG, false, true);
    QCOMPARE(pTab->GetOpenPages().isEmpty(), emptyMain);
    if (!emptyMain)
        pTab->SelectPage(TAB_PAGE_PLAYBACK);
    const int nMainCurrent = pTab->GetCurrentPage();
    QPointer<AuxiliaryMonitorForm> guard(pAux);

    if (way == 0)
        static_cast<QPushButton*>(pAux->GetTitle()->CloseButton())->click();
    else if (way == 1)
        pAux->close();
    else
        pAux->close_slot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
    const QList<int> lstOpen = pTab->GetOpenPages();
    for (int nPage : lstMoved) {
        QVERIFY2(lstOpen.contains(nPage), qPrintable(QString::number(nPage)));
        QVERIFY(m_pFrame->GetPage(nPage)->IsOpened());
    }
    QVERIFY(invariantBroken(m_pFrame.get()).isEmpty());
    if (emptyMain) {
        // The home page leads again; the closed window's current page shows.
        QCOMPARE(lstOpen.first(), 0);
        QCOMPARE(pTab->GetCurrentPage(), int(TAB_PAGE_VIEW_CONFIG));
    } else {
        QCOMPARE(pTab->GetCurrentPage(), nMainCurrent);
    }
    QCOMPARE(m_pFrame->GetCentral()->GetStackedLayout()->currentWidget(), m_pFrame->GetPage(pTab->GetCurrentPage()));
}

// The idle watcher's request locks through the login dialog, once.
void tst_Frame::idleLockLocksOnce()
{
    RunSteps({"show"});
    LoginDlg* pDlg = LoginDlg::GetInstance();
    pDlg->hide();
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    emit CCheckInputThread::GetInstance()->sigLock();
    QVERIFY(pDlg->isVisible());
    QCOMPARE(pDlg->GetDlgMode(), int(LoginDlg::ModeLock));
    // The watcher is told that the client is locked now.
    CLockAppParam param;
    param.bLockApp = 1;
    param.nLockMinutes = 1;
    QCOMPARE(Svc()->SetSysConfig(SYSCFG_LOCK, param), 0);
    IdleTime::SetSource([] { return IdleTime::Sample{200000u, 0u}; });
    QVERIFY(!CCheckInputThread::GetInstance()->CheckNow());
    IdleTime::SetSource(nullptr);
    Svc()->ResetSysConfig(SYSCFG_LOCK);
    pDlg->hide();
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    // Hidden main window (logged out): no lock.
    m_pFrame->hide();
    emit CCheckInputThread::GetInstance()->sigLock();
    QVERIFY(!pDlg->isVisible());
}

// The title bar's "Import Project" shows the reimport form; either choice
// closes it and brings the central-control page forward.
void tst_Frame::reimportChoice_data()
{
    QTest::addColumn<QString>("strButton");
    QTest::newRow("manual") << QStringLiteral("Local Import");
    QTest::newRow("network") << QStringLiteral("Online Import");
}

void tst_Frame::reimportChoice()
{
    QFETCH(QString, strButton);
    RunSteps({"show", "goto 0"});
    ReimportForm* pForm = m_pFrame->GetReimportForm();
    QVERIFY(pForm);
    QVERIFY(!pForm->isVisible());
    emit m_pFrame->GetTitle()->sigReimport();
    QVERIFY(pForm->isVisible());
    QPushButton* pBtn = nullptr;
    for (QPushButton* p : pForm->findChildren<QPushButton*>(QStringLiteral("ImportButton"))) {
        if (p->text() == strButton)
            pBtn = p;
    }
    QVERIFY(pBtn);
    QTest::mouseClick(pBtn, Qt::LeftButton);
    QVERIFY(!pForm->isVisible());
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_CENTRAL_CONTROL));
}

// Finished thumbnail threads leave the list; one still running stays until
// it ends, and the window's end stops whatever is left.
void tst_Frame::finishedTransferThreadsAreReaped()
{
    QMutex oGate;
    oGate.lock();
    QPointer<QThread> pDone = QThread::create([] {});
    QPointer<QThread> pBusy = QThread::create([&oGate] {
        oGate.lock();
        oGate.unlock();
    });
    m_pFrame->AddTransferThread(pDone);
    m_pFrame->AddTransferThread(pBusy);
    m_pFrame->AddTransferThread(pDone); // listed once
    QCOMPARE(m_pFrame->TransferThreadCount(), 2);
    pDone->start();
    pBusy->start();
    QTRY_VERIFY(pDone.isNull());
    QCOMPARE(m_pFrame->TransferThreadCount(), 1);
    QVERIFY(!pBusy.isNull());
    oGate.unlock();
    QTRY_VERIFY(pBusy.isNull());
    QCOMPARE(m_pFrame->TransferThreadCount(), 0);

    // A thread still listed at the end is waited for and deleted.
    QPointer<QThread> pLeft = QThread::create([] {});
    m_pFrame->AddTransferThread(pLeft);
    pLeft->start();
    m_pFrame.reset();
    QVERIFY(pLeft.isNull());
}

QTEST_MAIN(tst_Frame)
#include "tst_frame.moc"
