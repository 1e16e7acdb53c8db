// Tab pages built when first needed: the laid-out tabs hold placeholders,
// the current one's page follows in a later turn of the event loop, another
// page comes when its tab is selected or the page is asked for, and a
// built page keeps its place in a new layout or hides when left out.
#include "framework/lazy_tabs.h"
#include "tests/stays_still.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

class tst_LazyTabs : public QObject
{
    Q_OBJECT
private slots:
    void currentPageFollowsTheLayout();
    void selectedTabBuildsItsPage();
    void askedPageTakesItsTab();
    void newLayoutKeepsBuiltPages();
    void pageOfTabLeftOutIsHidden();

private:
    struct Fixture
    {
        QTabWidget tabs;
        LazyTabs* pLazy = nullptr;
        QStringList lstBuilt;
        Fixture()
        {
            pLazy = new LazyTabs(&tabs);
            for (const QString& str : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
                pLazy->Add([this, str](QWidget* parent) -> QWidget* {
                    lstBuilt << str;
                    auto* pPage = new QWidget(parent);
                    pPage->setObjectName(str);
                    return pPage;
                });
            }
        }
        void LayAll()
        {
            pLazy->Lay({{0, QStringLiteral("A")}, {1, QStringLiteral("B")}, {2, QStringLiteral("C")}});
        }
    };
};

void tst_LazyTabs::currentPageFollowsTheLayout()
{
    Fixture f;
    f.tabs.show();
    f.LayAll();
    QCOMPARE(f.tabs.count(), 3);
    QCOMPARE(f.tabs.tabText(2), QStringLiteral("C"));
    // The tab widget paints first.
    QVERIFY(f.lstBuilt.isEmpty());
    QVERIFY(!f.pLazy->Built(0));
    QTRY_VERIFY(f.pLazy->Built(0));
    QCOMPARE(f.lstBuilt, QStringList{QStringLiteral("a")});
    QCOMPARE(f.tabs.currentWidget(), f.pLazy->Built(0));
    QCOMPARE(f.tabs.currentIndex(), 0);
    QCOMPARE(f.tabs.tabText(0), QStringLiteral("A"));
    QTRY_VERIFY(f.pLazy->Built(0)->isVisible());
}

void tst_LazyTabs::selectedTabBuildsItsPage()
{
    Fixture f;
    f.tabs.show();
    f.LayAll();
    QSignalSpy spyBuilt(f.pLazy, &LazyTabs::built);
    f.tabs.setCurrentIndex(2);
    QCOMPARE(spyBuilt.count(), 1);
    QCOMPARE(spyBuilt.at(0).at(0).toInt(), 2);
    QCOMPARE(f.tabs.currentWidget()->objectName(), QStringLiteral("c"));
    QCOMPARE(f.tabs.currentIndex(), 2);
    QCOMPARE(f.tabs.tabText(2), QStringLiteral("C"));
    QCOMPARE(f.tabs.count(), 3);
    QVERIFY(f.tabs.currentWidget()->isVisible());
    // The first tab's page still follows, the middle one waits.
    QTRY_VERIFY(f.pLazy->Built(0));
    QVERIFY(!f.pLazy->Built(1));
    QCOMPARE(f.tabs.currentIndex(), 2);
}

void tst_LazyTabs::askedPageTakesItsTab()
{
    Fixture f;
    f.tabs.show();
    f.LayAll();
    QWidget* pPage = f.pLazy->Page(1);
    QVERIFY(pPage);
    QCOMPARE(pPage->objectName(), QStringLiteral("b"));
    QCOMPARE(f.tabs.indexOf(pPage), 1);
    QCOMPARE(f.tabs.tabText(1), QStringLiteral("B"));
    // Not current: it waits hidden, and the current tab stays.
    QVERIFY(!pPage->isVisible());
    QCOMPARE(f.tabs.currentIndex(), 0);
    QCOMPARE(f.pLazy->Page(1), pPage);
    QCOMPARE(f.lstBuilt.count(QStringLiteral("b")), 1);
}

void tst_LazyTabs::newLayoutKeepsBuiltPages()
{
    Fixture f;
    f.tabs.show();
    f.LayAll();
    QWidget* pB = f.pLazy->Page(1);
    f.pLazy->Lay({{1, QStringLiteral("B")}, {2, QStringLiteral("C")}});
    QCOMPARE(f.tabs.count(), 2);
    QCOMPARE(f.tabs.widget(0), pB);
    QCOMPARE(f.tabs.currentWidget(), pB);
    QTRY_VERIFY(pB->isVisible());
    // The laid-out current page is there: the old layout's follow-up
    // builds nothing.
    test_wait::StaysStill(20);
    QVERIFY(!f.pLazy->Built(0));
    QCOMPARE(f.lstBuilt, QStringList{QStringLiteral("b")});
}

void tst_LazyTabs::pageOfTabLeftOutIsHidden()
{
    Fixture f;
    f.tabs.show();
    f.LayAll();
    QWidget* pA = f.pLazy->Page(0);
    QTRY_VERIFY(pA->isVisible());
    f.pLazy->Lay({{2, QStringLiteral("C")}});
    QCOMPARE(f.tabs.count(), 1);
    QVERIFY(!pA->isVisible());
    QCOMPARE(f.tabs.indexOf(pA), -1);
    // A page asked for without a tab is built and stays hidden.
    QWidget* pB = f.pLazy->Page(1);
    QVERIFY(pB);
    test_wait::StaysStill(20);
    QVERIFY(!pB->isVisible());
    QCOMPARE(f.tabs.indexOf(pB), -1);
}

QTEST_MAIN(tst_LazyTabs)
#include "tst_lazy_tabs.moc"
