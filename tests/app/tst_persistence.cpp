/*
 * Checks how Frame stores its window layout in config.ini and builds it again when it is next
 * shown. init() gives each test function a new Frame over FakePage pages and no config.ini, while
 * the service and the login are shared by all. WriteLayout() prepares a stored layout before
 * ShowFrame(true), and Stored() reads back what a save wrote. In the stored strings '%' parts the
 * windows, the main one first, and '_' parts the items of one window: "0_5_7%1_2" is pages 0, 5
 * and 7 in the main window, 1 and 2 in an auxiliary one.
 */
#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/home/page_factory.h"

#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "app_test_env.h"
#include "tests/stays_still.h"

#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Stands in for every real page, so that the tests need none of their contents; it just counts how
// often it was initialised.
class FakePage : public PageForm
{
public:
    void InitPage() override { ++nInit; }
    int nInit = 0;
};

// Builds one window's part of LastOpenPage: 0, 5, 7 gives "0_5_7".
QString joined(const QList<int>& lst)
{
    QStringList parts;
    for (int n : lst)
        parts << QString::number(n);
    return parts.join(QLatin1Char('_'));
}

// Another writer holding a settings file's lock on a thread of its own; it
// lets go on Release(), or after a while, so that a thread stuck on the
// lock comes back.
class FileLockHolder
{
public:
    explicit FileLockHolder(const QString& strLockFile)
        : m_oThread([this, strLockFile] { Hold(strLockFile); })
    {
        // Waits until the thread has tried for the lock, so that Locked() gives its final answer
        // as soon as the constructor is done.
        std::unique_lock<std::mutex> oGuard(m_oMutex);
        m_oCond.wait(oGuard, [this] { return m_bStarted; });
    }
    ~FileLockHolder()
    {
        // Released before the join, which would otherwise last until the thread's 10 seconds are
        // over. The join itself is a must: destroying a running std::thread ends the program.
        Release();
        m_oThread.join();
    }
    bool Locked() const { return m_bLocked; }
    bool Released() const { return m_bReleased; }
    void Release()
    {
        // The flag is set under the mutex, so the thread cannot miss it between testing it and
        // going to sleep.
        std::lock_guard<std::mutex> oGuard(m_oMutex);
        m_bRelease = true;
        m_oCond.notify_all();
    }

private:
    void Hold(const QString& strLockFile)
    {
        QLockFile oLock(strLockFile);
        // A timeout of 0 means one try without waiting; a lock held elsewhere shows as Locked()
        // being false.
        const bool bOk = oLock.tryLock(0);
        std::unique_lock<std::mutex> oGuard(m_oMutex);
        m_bLocked = bOk;
        m_bStarted = true;
        m_oCond.notify_all();
        // The mutex is free during the wait, which lets the constructor and Release() in. The
        // condition guards against waking without cause.
        m_oCond.wait_for(oGuard, std::chrono::seconds(10), [this] { return m_bRelease; });
        // Set just before the file lock itself goes, with oLock at the end of the function. So
        // after a successful lock, Released() being false means that the file is still locked.
        m_bReleased = true;
    }

    std::mutex m_oMutex;
    std::condition_variable m_oCond;
    bool m_bStarted = false;
    bool m_bRelease = false;
    // Atomic because the test reads these two without the mutex; the two plain flags above are
    // touched under it only.
    std::atomic<bool> m_bLocked{false};
    std::atomic<bool> m_bReleased{false};
    // Declared last so that it is initialised last: the thread starts at once and uses the mutex,
    // the condition and the flags.
    std::thread m_oThread;
};

} // namespace

class tst_Persistence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noConfigOpensUsablePagesAndSelectsHome();
    void storedCurrentPageWithoutAccessIgnored();
    void storedCurrentPageSelected();
    void restoreScreens_data();
    void restoreScreens();
    void placesOnMissingScreensCascade();
    void saveAndRestoreRoundTrip();
    void hideSavesCurrentPage();
    void layoutSavedAfterChanges();
    void delayedSaveLeavesGuiThreadFree();
    void hideAndExitSaveLayout_data();
    void hideAndExitSaveLayout();
    void firstShowingPlacesWindow();
    void mapIconDefaults();

private:
    // The user group's value of strKey.
    QString Stored(const QString& strKey);
    // The caller owns the object and has to destroy it; that also writes its changes to the file.
    QSettings* Config() { return new QSettings(m_oDir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat); }
    void WriteLayout(const QString& strOpen, const QString& strCurrent, const QString& strPos);

    QTemporaryDir m_oDir;
    std::unique_ptr<Frame> m_pFrame;
    // The real creator of the home page, kept from initTestCase() to cleanupTestCase() while the
    // tests replace it.
    PageFactory::PageCreator m_fnHome;
};

void tst_Persistence::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    Frame::SetProjectDirOverride(m_oDir.path() + QStringLiteral("/project/"));
    // SetPageCreator() hands back the creator it replaces, so setting null is the way to get hold
    // of the real one.
    m_fnHome = PageFactory::SetPageCreator(TAB_PAGE_HOME, nullptr);
}

void tst_Persistence::init()
{
    // Without the file each test function begins like a first start. The creators are set before
    // the frame makes its pages, which would otherwise be real ones.
    QFile::remove(m_oDir.path() + QStringLiteral("/config.ini"));
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), [](Frame*) { return new FakePage; });
    m_pFrame.reset(new Frame(nullptr));
    m_pFrame->CreatePages();
}

void tst_Persistence::cleanup()
{
    m_pFrame.reset();
    // Objects given to deleteLater() go only when these events are delivered, and no event loop
    // does that between two test functions. It happens while the fake creators are still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        PageFactory::SetPageCreator(static_cast<TAB_PAGE_E>(nPage), nullptr);
    // Undoes SetRolePermissions() of the test function, also when that failed half way, as Qt Test
    // calls cleanup() then too.
    app_test::GrantAllPermissions();
}

void tst_Persistence::cleanupTestCase()
{
    // The cleanup() after the last test function left null here, so the home page's creator is put
    // back now.
    PageFactory::SetPageCreator(TAB_PAGE_HOME, m_fnHome);
    Frame::SetProjectDirOverride(QString());
    Svc()->SessionLogout();
    Svc()->CleanupService();
}

void tst_Persistence::WriteLayout(const QString& strOpen, const QString& strCurrent, const QString& strPos)
{
    // The settings are written out when the pointer goes at the end of the function, in time for
    // the ShowFrame(true) that follows. A place is screen, x, y and whether maximised:
    // "0_0_0_0%0_40_30_0" puts the auxiliary window at (40, 30) on screen 0.
    std::unique_ptr<QSettings> pSettings(Config());
    pSettings->beginGroup(Frame::UserGroup());
    pSettings->setValue(QStringLiteral("LastOpenPage"), strOpen);
    pSettings->setValue(QStringLiteral("CurrentPage"), strCurrent);
    pSettings->setValue(QStringLiteral("LastScreenPos"), strPos);
}

// The first start opens the home page alone and builds nothing else; every
// usable page opens from there, built and initialised once when first shown.
void tst_Persistence::noConfigOpensUsablePagesAndSelectsHome()
{
    m_pFrame->ShowFrame(true);
    QCOMPARE(m_pFrame->GetTabWidget()->GetOpenPages(), QList<int>{0});
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), 0);
    QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
    QVERIFY(m_pFrame->FindPage(TAB_PAGE_HOME));
    for (int nPage : {1, 5, 8, 19, 20, 27}) {
        QVERIFY2(m_pFrame->IsPageAvailable(nPage), qPrintable(QString::number(nPage)));
        // Available but not built yet: the page object appears only with the GotoPage() below.
        QVERIFY2(!m_pFrame->FindPage(nPage), qPrintable(QString::number(nPage)));
        m_pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), nPage);
        // The cast holds because init() made FakePage the product of every creator.
        auto* pPage = static_cast<FakePage*>(m_pFrame->FindPage(nPage));
        QVERIFY(pPage);
        QCOMPARE(pPage->nInit, 1);
    }
}

void tst_Persistence::storedCurrentPageWithoutAccessIgnored()
{
    std::unique_ptr<QSettings>(Config())->setValue(QStringLiteral("CurrentPage"), QStringLiteral("20"));
    // Narrowed before ShowFrame(true), where the stored page 20 is judged: it must neither open
    // nor become current.
    QCOMPARE(svc_test::SetRolePermissions(1, {0, 1}), 0);
    m_pFrame->ShowFrame(true);
    QVERIFY(!m_pFrame->GetTabWidget()->GetOpenPages().contains(20));
    QVERIFY(m_pFrame->GetTabWidget()->GetCurrentPage() != 20);
}

void tst_Persistence::storedCurrentPageSelected()
{
    // This key stands outside the user group, which holds no layout here, and is followed all the
    // same.
    std::unique_ptr<QSettings>(Config())->setValue(QStringLiteral("CurrentPage"), QStringLiteral("20"));
    m_pFrame->ShowFrame(true);
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), 20);
}

void tst_Persistence::restoreScreens_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QList<int>>("permissions"); // empty: all
    QTest::addColumn<int>("mainCurrent");
    QTest::addColumn<QStringList>("aux");        // pages of each auxiliary window
    QTest::addColumn<QList<int>>("auxCurrent");
    QTest::addColumn<QList<QPoint>>("auxPos");   // empty: not checked

    using L = QList<int>;
    using P = QList<QPoint>;
    QTest::newRow("main window only") << "0_5" << "5" << "" << L() << 5 << QStringList() << L() << P();
    // Two windows have open pages but just one has a current page, so only the first entry counts
    // and no window opens for page 3.
    QTest::newRow("lists with one common entry") << "0_5%3" << "5" << "" << L() << 5 << QStringList() << L() << P();
    // Page 7 is current in the main window, page 2 in the auxiliary one, which goes to (100, 50).
    QTest::newRow("two screens") << "0_5_7%1_2" << "7%2" << "0_0_0_0%0_100_50_0" << L() << 7 << QStringList{"1_2"}
                                 << L{2} << P{QPoint(100, 50)};
    // Pages 28 and 31 cannot be opened, so their window is dropped. Places go by the windows
    // really opened: page 9's window is the first auxiliary one and takes (10, 10), not the (20,
    // 20) stored third.
    QTest::newRow("a screen of invalid pages takes no place")
        << "0%28_31%9" << "0%28%9" << "0_0_0_0%0_10_10_0%0_20_20_0" << L() << 0 << QStringList{"9"} << L{9}
        << P{QPoint(10, 10)};
    // Page 5 is not among 9 and 12, so the window shows its first page, 9.
    QTest::newRow("failing current page falls back to the first") << "0%9_12" << "0%5" << "" << L() << 0
                                                                   << QStringList{"9_12"} << L{9} << P();
    // Page 20 falls out of "20_9", and as it was also the current one, page 9 takes over.
    QTest::newRow("a page without permission is dropped")
        << "0%20_9" << "0%20" << "" << L{9} << 0 << QStringList{"9"} << L{9} << P();
    // "1_2_3" has three fields instead of four and is left out before the places are dealt: the
    // main window gets "0_0_0_0", the auxiliary one (40, 30).
    QTest::newRow("malformed places are skipped") << "0%9" << "0%9" << "1_2_3%0_0_0_0%0_40_30_0" << L() << 0
                                                  << QStringList{"9"} << L{9} << P{QPoint(40, 30)};
}

void tst_Persistence::restoreScreens()
{
    QFETCH(QString, open);
    QFETCH(QString, current);
    QFETCH(QString, pos);
    QFETCH(QList<int>, permissions);
    QFETCH(int, mainCurrent);
    QFETCH(QStringList, aux);
    QFETCH(QList<int>, auxCurrent);
    QFETCH(QList<QPoint>, auxPos);
    if (!permissions.isEmpty())
        QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(permissions.begin(), permissions.end())), 0);
    WriteLayout(open, current, pos);
    m_pFrame->ShowFrame(true);
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), mainCurrent);
    const QList<AuxiliaryMonitorForm*>& lstAux = m_pFrame->GetAuxWindows();
    // Compared first, because a mismatch ends the function here and keeps the indexes in the loop
    // within the expected lists.
    QCOMPARE(lstAux.size(), aux.size());
    for (int i = 0; i < lstAux.size(); ++i) {
        QCOMPARE(joined(lstAux.at(i)->GetOpenPages()), aux.at(i));
        QCOMPARE(lstAux.at(i)->GetCurrentPage(), auxCurrent.at(i));
        if (i < auxPos.size())
            QCOMPARE(lstAux.at(i)->pos(), auxPos.at(i));
        // A page is open in one window at a time, so none of these may stand in the main bar as
        // well.
        for (int nPage : lstAux.at(i)->GetOpenPages())
            QVERIFY(!m_pFrame->GetTabWidget()->GetOpenPages().contains(nPage));
    }
}

void tst_Persistence::placesOnMissingScreensCascade()
{
    // Screens count from 0, so the number of screens is the first index that does not exist. With
    // one screen the string becomes "0_0_0_0%1_100_100_0%1_100_100_0".
    const int nScreens = QGuiApplication::screens().size();
    WriteLayout(QStringLiteral("0%9%12"), QStringLiteral("0%9%12"),
                QStringLiteral("0_0_0_0%%1_100_100_0%%1_100_100_0").arg(nScreens));
    m_pFrame->ShowFrame(true);
    const QList<AuxiliaryMonitorForm*>& lstAux = m_pFrame->GetAuxWindows();
    QCOMPARE(lstAux.size(), 2);
    const QPoint ptCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The stored (100, 100) is not used: the first window is centred on the primary screen, and
    // the next stands 30 pixels right and down from it.
    QCOMPARE(lstAux.at(0)->pos() + QPoint(lstAux.at(0)->width() / 2, lstAux.at(0)->height() / 2), ptCentre);
    QCOMPARE(lstAux.at(1)->pos() - lstAux.at(0)->pos(), QPoint(30, 30));
}

void tst_Persistence::saveAndRestoreRoundTrip()
{
    m_pFrame->ShowFrame(true);
    m_pFrame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
    AuxiliaryMonitorForm* pAux = m_pFrame->GetAuxWindows().first();
    // As a tab dropped on the auxiliary bar: out of the main bar first.
    m_pFrame->GetTabWidget()->RemovePage(TAB_PAGE_PATROL, false);
    QVERIFY(pAux->AddPage(TAB_PAGE_PATROL));
    // Adding page 12 may have changed the current page; page 9 is chosen again, so that "5%9" is
    // what has to be stored below.
    pAux->ShowPage(TAB_PAGE_VIEW_CONFIG, false, true);
    pAux->move(200, 120);
    m_pFrame->GotoPage(TAB_PAGE_PLAYBACK);
    const QList<int> lstMain = m_pFrame->GetTabWidget()->GetOpenPages();
    m_pFrame->SaveScreenLayout();

    std::unique_ptr<QSettings> pSettings(Config());
    pSettings->beginGroup(Frame::UserGroup());
    QCOMPARE(pSettings->value(QStringLiteral("LastOpenPage")).toString(),
             joined(lstMain) + QStringLiteral("%9_12"));
    QCOMPARE(pSettings->value(QStringLiteral("CurrentPage")).toString(), QStringLiteral("5%9"));
    const QStringList lstPos = pSettings->value(QStringLiteral("LastScreenPos")).toString().split(QLatin1Char('%'));
    // One place for each window. The main window's own depends on the screen, so only the
    // auxiliary one is compared.
    QCOMPARE(lstPos.size(), 2);
    QCOMPARE(lstPos.at(1), QStringLiteral("0_200_120_0"));
    pSettings.reset();

    m_pFrame->ShowFrame(false);
    // Hiding closes the auxiliary windows by deferred deletion; delivering the events makes sure
    // that those seen later are newly built from the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
    m_pFrame->ShowFrame(true);
    QCOMPARE(m_pFrame->GetAuxWindows().size(), 1);
    QCOMPARE(m_pFrame->GetAuxWindows().first()->GetOpenPages(), (QList<int>{9, 12}));
    QCOMPARE(m_pFrame->GetAuxWindows().first()->GetCurrentPage(), 9);
    QCOMPARE(m_pFrame->GetAuxWindows().first()->pos(), QPoint(200, 120));
    QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPage(), 5);
}

void tst_Persistence::hideSavesCurrentPage()
{
    m_pFrame->ShowFrame(true);
    m_pFrame->GotoPage(TAB_PAGE_DEV_MANAGE);
    m_pFrame->ShowFrame(false);
    QCOMPARE(std::unique_ptr<QSettings>(Config())->value(QStringLiteral("CurrentPage")).toString(),
             QStringLiteral("20"));
    // Hiding again changes nothing.
    std::unique_ptr<QSettings>(Config())->setValue(QStringLiteral("CurrentPage"), QStringLiteral("7"));
    // The window is hidden already, so this call must not save: the 7 written by hand would turn
    // back into 20.
    m_pFrame->ShowFrame(false);
    QCOMPARE(std::unique_ptr<QSettings>(Config())->value(QStringLiteral("CurrentPage")).toString(),
             QStringLiteral("7"));
}

QString tst_Persistence::Stored(const QString& strKey)
{
    // Opened anew at each call, so that the repeated calls of QTRY_COMPARE see what has been
    // written since. A missing key gives an empty string.
    std::unique_ptr<QSettings> pSettings(Config());
    pSettings->beginGroup(Frame::UserGroup());
    return pSettings->value(strKey).toString();
}

// The open pages, current pages and window places are written a moment after
// each change while the window shows, without a save on exit.
void tst_Persistence::layoutSavedAfterChanges()
{
    m_pFrame->ShowFrame(true);
    QVERIFY(m_pFrame->isVisible());
    CCustomTabWidget* pTab = m_pFrame->GetTabWidget();

    m_pFrame->GotoPage(TAB_PAGE_DEV_MANAGE);
    m_pFrame->GotoPage(TAB_PAGE_VIEW_CONFIG);
    m_pFrame->GotoPage(TAB_PAGE_PLAYBACK);
    // Only this check waits for the delayed save; the open pages come with the same save and can
    // be compared at once. They stand in the order of opening: 0, 20, 9, 5.
    QTRY_COMPARE(Stored(QStringLiteral("CurrentPage")), QStringLiteral("5"));
    QCOMPARE(Stored(QStringLiteral("LastOpenPage")), QStringLiteral("0_20_9_5"));
    QCOMPARE(Stored(QStringLiteral("LastOpenPage")), joined(pTab->GetOpenPages()));

    m_pFrame->GotoPage(TAB_PAGE_VIEW_CONFIG);
    m_pFrame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
    AuxiliaryMonitorForm* pAux = m_pFrame->GetAuxWindows().first();
    QTRY_COMPARE(Stored(QStringLiteral("LastOpenPage")), joined(pTab->GetOpenPages()) + QStringLiteral("%9"));
    // Taking the tab out made the home page current.
    QCOMPARE(Stored(QStringLiteral("CurrentPage")), QStringLiteral("0%9"));

    pAux->move(150, 90);
    // Everything after the first '%' leaves out the main window's place, which depends on the
    // screen.
    QTRY_COMPARE(Stored(QStringLiteral("LastScreenPos")).section(QLatin1Char('%'), 1), QStringLiteral("0_150_90_0"));

    // Reordering, closing and selecting tabs count as changes too.
    pTab->RemovePage(TAB_PAGE_DEV_MANAGE, true);
    // The main window's part is split into page numbers, so that 20 is looked for as a whole
    // number and not as a piece of text.
    QTRY_VERIFY(!Stored(QStringLiteral("LastOpenPage")).section(QLatin1Char('%'), 0, 0).split(QLatin1Char('_'))
                     .contains(QStringLiteral("20")));

    // The closed window's page is back in the main bar, and so in the file.
    pAux->close_slot();
    QTRY_COMPARE(Stored(QStringLiteral("LastOpenPage")), joined(pTab->GetOpenPages()));
    QVERIFY(pTab->GetOpenPages().contains(TAB_PAGE_VIEW_CONFIG));
    QVERIFY(!Stored(QStringLiteral("CurrentPage")).contains(QLatin1Char('%')));
}

// The delayed save after a change writes on a thread of its own: while the
// settings file is locked by another writer, the GUI thread goes on, and
// the layout is written once the lock is free.
void tst_Persistence::delayedSaveLeavesGuiThreadFree()
{
    m_pFrame->ShowFrame(true);
    auto* pTimer = m_pFrame->findChild<QTimer*>(QStringLiteral("layoutSaveTimer"));
    QVERIFY(pTimer);
    // The spy is in place before the move below starts the delay, and the lock is taken before it
    // too, so that the save is sure to meet a locked file.
    QSignalSpy oFired(pTimer, &QTimer::timeout);
    FileLockHolder oHolder(m_oDir.path() + QStringLiteral("/config.ini.lock"));
    QVERIFY(oHolder.Locked());
    m_pFrame->move(m_pFrame->pos() + QPoint(7, 5));
    // screen, x, y (then whether maximised)
    const QString strPos = QStringLiteral("0_%1_%2").arg(m_pFrame->pos().x()).arg(m_pFrame->pos().y());
    // the delay has run out and the GUI thread is back from its save
    QTRY_COMPARE_WITH_TIMEOUT(oFired.count(), 1, 5000);
    // The timer has fired and control is back here with the lock still held, so the GUI thread did
    // not wait for the file; the save is pending meanwhile.
    QVERIFY(!oHolder.Released());
    QVERIFY(m_pFrame->IsLayoutSavePending());
    oHolder.Release();
    QTRY_VERIFY(!m_pFrame->IsLayoutSavePending());
    QCOMPARE(Stored(QStringLiteral("LastScreenPos")).section(QLatin1Char('_'), 0, 2), strPos);
}

void tst_Persistence::hideAndExitSaveLayout_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("logout") << false;
    QTest::newRow("exit") << true;
}

// Leaving saves the layout as it stood, before the pages are closed.
void tst_Persistence::hideAndExitSaveLayout()
{
    QFETCH(bool, exit);
    m_pFrame->ShowFrame(true);
    m_pFrame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
    m_pFrame->GotoPage(TAB_PAGE_PLAYBACK);
    m_pFrame->GetAuxWindows().first()->move(60, 70);
    // Taken before leaving, since the pages are closed on the way out and the bar can no longer
    // tell.
    const QString strMain = joined(m_pFrame->GetTabWidget()->GetOpenPages());
    if (exit) {
        // Answers the question on exit with 1 in place of a dialog. It is removed right after, as
        // it would otherwise stay for the later tests.
        Frame::SetQuestionHandler([](const QString&) { return 1; });
        m_pFrame->OnExit();
        Frame::SetQuestionHandler(nullptr);
    } else {
        m_pFrame->ShowFrame(false);
    }
    // Leaving does not count on the delayed save: the layout is already in the file when the call
    // returns.
    QVERIFY(!m_pFrame->IsLayoutSavePending());
    QCOMPARE(Stored(QStringLiteral("LastOpenPage")), strMain + QStringLiteral("%9"));
    QCOMPARE(Stored(QStringLiteral("CurrentPage")), QStringLiteral("5%9"));
    QCOMPARE(Stored(QStringLiteral("LastScreenPos")).section(QLatin1Char('%'), 1), QStringLiteral("0_60_70_0"));
    // Closing the pages afterwards did not overwrite it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Twice the delay is long enough for a save set off by closing the pages to run, and so to
    // show itself in the file.
    test_wait::StaysStill(Frame::kLayoutSaveDelayMs * 2);
    QCOMPARE(Stored(QStringLiteral("LastOpenPage")), strMain + QStringLiteral("%9"));
}

// The first showing puts the window in the middle of the screen, or
// maximises it on a screen smaller than the window; a stored place wins.
void tst_Persistence::firstShowingPlacesWindow()
{
    const QRect rcAvailable = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize szWindow = m_pFrame->size();
    m_pFrame->ShowFrame(true);
    if (szWindow.width() <= rcAvailable.width() && szWindow.height() <= rcAvailable.height()) {
        QVERIFY(!m_pFrame->IsMaxState());
        QCOMPARE(m_pFrame->size(), szWindow);
        // The two pixels allow for halves rounded when a width or height is odd.
        QVERIFY((m_pFrame->geometry().center() - rcAvailable.center()).manhattanLength() <= 2);
    } else {
        // Maximised over the screen's area as far as the minimum size allows.
        QVERIFY(m_pFrame->IsMaxState());
        QCOMPARE(m_pFrame->pos(), rcAvailable.topLeft());
        // The larger value counts for each side on its own: a 1024x768 area and a minimum of
        // 1280x720 would give 1280x768.
        QCOMPARE(m_pFrame->size(), rcAvailable.size().expandedTo(m_pFrame->minimumSize()));
    }

    // A second window with a stored place for the main window goes there.
    m_pFrame->ShowFrame(false);
    m_pFrame.reset(new Frame(nullptr));
    m_pFrame->CreatePages();
    // Written after the first frame was hidden, because hiding saves that frame's layout and would
    // overwrite this one.
    WriteLayout(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0_12_34_0"));
    m_pFrame->ShowFrame(true);
    QVERIFY(!m_pFrame->IsMaxState());
    QCOMPARE(m_pFrame->pos(), QPoint(12, 34));
}

void tst_Persistence::mapIconDefaults()
{
    std::unique_ptr<QSettings> pSettings(Config());
    // One key has a value and one is empty, while the others are missing. The value must stay as
    // it is; the empty key gets its default just like the missing ones.
    pSettings->setValue(QStringLiteral("PtzIcon"), QStringLiteral("2000"));
    pSettings->setValue(QStringLiteral("AlarmIcon"), QString());
    Frame::InitMapIconKeys(*pSettings);
    QCOMPARE(pSettings->value(QStringLiteral("AreaIcon")).toString(), QStringLiteral("1001"));
    QCOMPARE(pSettings->value(QStringLiteral("PtzIcon")).toString(), QStringLiteral("2000"));
    QCOMPARE(pSettings->value(QStringLiteral("UnPtzIcon")).toString(), QStringLiteral("1006"));
    QCOMPARE(pSettings->value(QStringLiteral("AlarmIcon")).toString(), QStringLiteral("1012"));
    QCOMPARE(pSettings->value(QStringLiteral("AccessIcon")).toString(), QStringLiteral("1013"));
}

QTEST_MAIN(tst_Persistence)
#include "tst_persistence.moc"
