// The page of tabs granted by rights: which tabs a role's rights give, that
// a tab's page is built once, the first time it is selected or asked for,
// and what a built page hears when its tab is refused or the page closes.
#include "recognition/page/recognition_tabpage.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/demo_service.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// A tab's page that counts what the page asks of it.
class Probe : public QWidget
{
public:
    using QWidget::QWidget;
    int nResets = 0;
    int nHidden = 0;
    int nClosed = 0;
};

// Pages built by every probe page so far.
int g_nBuilds = 0;

// Three tabs on rights 20, 21 and 22.
class ProbePage : public RecognitionTabPage
{
public:
    explicit ProbePage(QWidget* parent = nullptr) : RecognitionTabPage(parent)
    {
        const SvcOps::Right rights[] = {SvcOps::kFaceLib, SvcOps::kFaceTask, SvcOps::kFaceLive};
        static const char* const titles[] = {"One", "Two", "Three"};
        std::vector<Tab> vecTabs;
        for (int i = 0; i < 3; ++i) {
            Tab tab;
            tab.eRight = rights[i];
            tab.pszTitle = titles[i];
            tab.fnBuild = [this, i](QWidget* parent) -> QWidget* {
                ++nBuilt[i];
                ++g_nBuilds;
                auto* pProbe = new Probe(parent);
                pProbe->setObjectName(QString::fromLatin1(titles[i]));
                return pProbe;
            };
            tab.fnReset = [](QWidget* pPage) { ++static_cast<Probe*>(pPage)->nResets; };
            tab.fnHidden = [](QWidget* pPage) { ++static_cast<Probe*>(pPage)->nHidden; };
            tab.fnClose = [](QWidget* pPage) { ++static_cast<Probe*>(pPage)->nClosed; };
            vecTabs.push_back(tab);
        }
        SetTabs(vecTabs);
    }
    Probe* Probed(int nRow) { return static_cast<Probe*>(Page(nRow)); }
    Probe* Built(int nRow) const { return static_cast<Probe*>(BuiltPage(nRow)); }
    int nBuilt[3] = {0, 0, 0};
};

// Lays the tabs out and waits until the first tab's page is in place.
bool open(ProbePage& page)
{
    page.InitPage();
    if (page.TabWidget()->count() == 0)
        return true;
    return QTest::qWaitFor([&page] {
        return page.TabWidget()->currentWidget() && page.TabWidget()->currentWidget() == page.BuiltPage(0);
    });
}

// Runs the turns of the event loop the posted steps take.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QStringList titles(const QTabWidget* pTabs)
{
    QStringList lst;
    for (int i = 0; i < pTabs->count(); ++i)
        lst << pTabs->tabText(i);
    return lst;
}

} // namespace

class tst_RecognitionTabPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void tabsOfRights_data();
    void tabsOfRights();
    void onlyTheFirstTabIsBuiltOnOpening();
    void firstTabFollowsTheLayout();
    void firstTabAskedForBeforeItFollows();
    void layoutAgainBeforeTheFirstTabFollows();
    void tabBuiltOnceOnFirstSelection();
    void pageAskedForTakesItsTabInPlace();
    void pageAskedForWhileRefusedWaitsHidden();
    void refusedBuiltPageIsHiddenAndTold();
    void closeReachesBuiltPagesOnly();
    void nothingBuiltWhileThePageGoes();

private:
    demo_service::Fixture m_site;
};

void tst_RecognitionTabPage::initTestCase()
{
    QCOMPARE(m_site.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_RecognitionTabPage::cleanupTestCase()
{
    m_site.Stop();
}

void tst_RecognitionTabPage::init()
{
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 21, 22}), 0);
}

void tst_RecognitionTabPage::tabsOfRights_data()
{
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QStringList>("tabs");
    using L = QList<int>;
    QTest::newRow("none") << L{1, 2} << QStringList();
    QTest::newRow("all three") << L{20, 21, 22} << QStringList{"One", "Two", "Three"};
    QTest::newRow("first lacking") << L{21, 22} << QStringList{"Two", "Three"};
    QTest::newRow("middle lacking") << L{20, 22} << QStringList{"One", "Three"};
    QTest::newRow("last only") << L{22} << QStringList{"Three"};
}

void tst_RecognitionTabPage::tabsOfRights()
{
    QFETCH(QList<int>, rights);
    QFETCH(QStringList, tabs);
    QCOMPARE(svc_test::SetRolePermissions(1, std::list<int>(rights.begin(), rights.end())), 0);
    ProbePage page;
    page.InitPage();
    QCOMPARE(titles(page.TabWidget()), tabs);
    if (tabs.isEmpty()) {
        settle();
        QCOMPARE(page.nBuilt[0] + page.nBuilt[1] + page.nBuilt[2], 0);
        return;
    }
    // The page opens on its first granted tab, built and reset.
    QCOMPARE(page.TabWidget()->currentIndex(), 0);
    QTRY_COMPARE(page.TabWidget()->currentWidget()->objectName(), tabs.first());
    settle();
    QCOMPARE(static_cast<Probe*>(page.TabWidget()->currentWidget())->nResets, 1);
    QCOMPARE(page.nBuilt[0] + page.nBuilt[1] + page.nBuilt[2], 1);
}

void tst_RecognitionTabPage::onlyTheFirstTabIsBuiltOnOpening()
{
    ProbePage page;
    QVERIFY(open(page));
    settle();
    QCOMPARE(page.nBuilt[0], 1);
    QCOMPARE(page.nBuilt[1], 0);
    QCOMPARE(page.nBuilt[2], 0);
    QVERIFY(!page.Built(1));
    QVERIFY(page.TabWidget()->widget(1));
    QCOMPARE(page.TabWidget()->widget(0), static_cast<QWidget*>(page.Built(0)));
}

// Laying out returns with the placeholder on show; the page comes after,
// reset once.
void tst_RecognitionTabPage::firstTabFollowsTheLayout()
{
    ProbePage page;
    page.InitPage();
    QCOMPARE(page.nBuilt[0], 0);
    QWidget* pHolder = page.TabWidget()->currentWidget();
    QVERIFY(pHolder);
    QCOMPARE(pHolder->objectName(), QString());
    QTRY_VERIFY(page.Built(0) && page.TabWidget()->currentWidget() == page.Built(0));
    QTRY_COMPARE(page.Built(0)->nResets, 1);
    settle();
    QCOMPARE(page.Built(0)->nResets, 1);
    QCOMPARE(page.nBuilt[0], 1);
    QCOMPARE(page.TabWidget()->currentIndex(), 0);
    QCOMPARE(page.TabWidget()->count(), 3);
}

// Asked for at once, the first page is finished there; what was posted
// for it then does nothing.
void tst_RecognitionTabPage::firstTabAskedForBeforeItFollows()
{
    ProbePage page;
    page.InitPage();
    Probe* pOne = page.Probed(0);
    QCOMPARE(page.TabWidget()->currentWidget(), static_cast<QWidget*>(pOne));
    QCOMPARE(pOne->nResets, 1);
    pOne->nResets = 0;
    settle();
    QCOMPARE(pOne->nResets, 0);
    QCOMPARE(page.nBuilt[0], 1);
    QCOMPARE(page.TabWidget()->count(), 3);
}

// A second layout (another login) before the first page followed: one
// page, built once, reset once for the layout that shows it.
void tst_RecognitionTabPage::layoutAgainBeforeTheFirstTabFollows()
{
    ProbePage page;
    page.InitPage();
    QCOMPARE(svc_test::SetRolePermissions(1, {21, 22}), 0);
    page.InitPage();
    settle();
    QVERIFY(!page.Built(0));
    QTRY_VERIFY(page.Built(1));
    settle();
    QCOMPARE(page.nBuilt[0], 0);
    QCOMPARE(page.nBuilt[1], 1);
    QCOMPARE(page.Built(1)->nResets, 1);
    QCOMPARE(page.TabWidget()->currentWidget(), static_cast<QWidget*>(page.Built(1)));
}

void tst_RecognitionTabPage::tabBuiltOnceOnFirstSelection()
{
    ProbePage page;
    QVERIFY(open(page));
    QSignalSpy spy(page.TabWidget(), &QTabWidget::currentChanged);
    page.TabWidget()->setCurrentIndex(2);
    QCOMPARE(page.nBuilt[2], 1);
    QCOMPARE(page.nBuilt[1], 0);
    Probe* pThree = page.Built(2);
    QVERIFY(pThree);
    QCOMPARE(page.TabWidget()->currentIndex(), 2);
    QCOMPARE(page.TabWidget()->currentWidget(), static_cast<QWidget*>(pThree));
    QCOMPARE(page.TabWidget()->tabText(2), QStringLiteral("Three"));
    QCOMPARE(pThree->nResets, 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);

    // Selecting it again, or laying the tabs out again, builds nothing new.
    page.TabWidget()->setCurrentIndex(0);
    page.TabWidget()->setCurrentIndex(2);
    page.InitPage();
    page.TabWidget()->setCurrentIndex(2);
    QCOMPARE(page.nBuilt[0], 1);
    QCOMPARE(page.nBuilt[2], 1);
    QCOMPARE(page.Built(2), pThree);
    QCOMPARE(page.TabWidget()->count(), 3);
    QCOMPARE(titles(page.TabWidget()), (QStringList{"One", "Two", "Three"}));
    QCOMPARE(pThree->nResets, 2); // once built, once laid out again
}

void tst_RecognitionTabPage::pageAskedForTakesItsTabInPlace()
{
    ProbePage page;
    QVERIFY(open(page));
    QSignalSpy spy(page.TabWidget(), &QTabWidget::currentChanged);
    Probe* pTwo = page.Probed(1);
    QVERIFY(pTwo);
    QCOMPARE(page.nBuilt[1], 1);
    QCOMPARE(page.TabWidget()->widget(1), static_cast<QWidget*>(pTwo));
    QCOMPARE(page.TabWidget()->tabText(1), QStringLiteral("Two"));
    QCOMPARE(page.TabWidget()->count(), 3);
    // The current tab stays where it was and its page on show.
    QCOMPARE(page.TabWidget()->currentIndex(), 0);
    QCOMPARE(page.TabWidget()->currentWidget(), static_cast<QWidget*>(page.Built(0)));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(page.Probed(1), pTwo);
    QCOMPARE(page.nBuilt[1], 1);
    // A page asked for while its tab is current is built in place too.
    page.TabWidget()->setCurrentIndex(1);
    QCOMPARE(page.TabWidget()->currentWidget(), static_cast<QWidget*>(pTwo));
    QCOMPARE(page.nBuilt[1], 1);
}

void tst_RecognitionTabPage::pageAskedForWhileRefusedWaitsHidden()
{
    QCOMPARE(svc_test::SetRolePermissions(1, {20}), 0);
    ProbePage page;
    page.InitPage();
    Probe* pThree = page.Probed(2);
    QVERIFY(pThree);
    QVERIFY(pThree->isHidden());
    QCOMPARE(page.TabWidget()->count(), 1);
    QCOMPARE(page.TabWidget()->indexOf(pThree), -1);
    QCOMPARE(pThree->nResets, 0);
    // Granted later, the tab shows that page, reset.
    QCOMPARE(svc_test::SetRolePermissions(1, {20, 22}), 0);
    page.InitPage();
    QCOMPARE(page.TabWidget()->indexOf(pThree), 1);
    QCOMPARE(pThree->nResets, 1);
    QCOMPARE(page.nBuilt[2], 1);
}

void tst_RecognitionTabPage::refusedBuiltPageIsHiddenAndTold()
{
    ProbePage page;
    QVERIFY(open(page));
    Probe* pOne = page.Built(0);
    Probe* pTwo = page.Probed(1);
    QCOMPARE(svc_test::SetRolePermissions(1, {21}), 0);
    page.InitPage();
    QCOMPARE(titles(page.TabWidget()), QStringList{"Two"});
    QVERIFY(pOne->isHidden());
    QCOMPARE(pOne->nHidden, 1);
    QCOMPARE(pTwo->nHidden, 0);
    // A tab never built has nothing to tell.
    QCOMPARE(page.nBuilt[2], 0);
}

void tst_RecognitionTabPage::closeReachesBuiltPagesOnly()
{
    ProbePage page;
    QVERIFY(open(page));
    page.TabWidget()->setCurrentIndex(2);
    page.OnPageClose();
    QCOMPARE(page.Built(0)->nClosed, 1);
    QCOMPARE(page.Built(2)->nClosed, 1);
    QVERIFY(!page.Built(1));
    QCOMPARE(page.nBuilt[1], 0);
}

// Deleting the built pages selects the tabs still unbuilt, one after the
// other: none is built for a page on its way out.
void tst_RecognitionTabPage::nothingBuiltWhileThePageGoes()
{
    auto* pPage = new ProbePage;
    QVERIFY(open(*pPage));
    settle();
    const int nBefore = g_nBuilds;
    QCOMPARE(pPage->nBuilt[1] + pPage->nBuilt[2], 0);
    delete pPage;
    QCOMPARE(g_nBuilds, nBefore);
}

QTEST_MAIN(tst_RecognitionTabPage)
#include "tst_recognition_tabpage.moc"
