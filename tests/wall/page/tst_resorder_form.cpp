// The resource-number page: its four tabs hold the three lists and the
// network keyboard, each loaded from the demo installation, and setting the
// page up shows the first tab.

#include "wall/page/resorder_form.h"
#include "wall/page/wall_resinfo.h"

#include "favourites/chnlres_info.h"
#include "keyboard/keyboard_cameracfg.h"
#include "keyboard/keyboard_tkwallcfg.h"
#include "keyboard/keyboard_widget.h"
#include "sequence/patrol_resinfo.h"
#include "tests/demo_service.h"

#include <QTabWidget>
#include <QtTest>

// Runs the page against a demo service that is started again for each test function, and reads
// what the page has loaded by the time its constructor or InitPage returns. The fixed counts below
// (6 cameras, 2 keyboard walls, 3 walls) belong to the demo data, so a change there has to be
// matched here.
class tst_ResOrderForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The service has to run before the login, and both have to succeed before a page is
        // built, because the page fills its lists while it is constructed.
        QCOMPARE(m_svc.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { m_svc.Stop(); }

    void tabsHoldTheLists();
    void initPageShowsFirstTab();

private:
    demo_service::Fixture m_svc;
};

void tst_ResOrderForm::tabsHoldTheLists()
{
    ResOrderForm oPage;
    QTabWidget* pTabs = oPage.TabWidget();
    QCOMPARE(pTabs->count(), 4);
    QCOMPARE(pTabs->currentIndex(), 0);
    const QStringList lstTexts{pTabs->tabText(0), pTabs->tabText(1), pTabs->tabText(2), pTabs->tabText(3)};
    QCOMPARE(lstTexts, (QStringList{"Signal Source", "Video Wall", "Sequence Resource", "Network Keyboard"}));
    QCOMPARE(oPage.KeyboardPage()->objectName(), QStringLiteral("oKeyboardForm"));
    // isAncestorOf accepts any depth, so a tab may wrap its form in further widgets.
    QVERIFY(pTabs->widget(3)->isAncestorOf(oPage.KeyboardPage()));
    QCOMPARE(oPage.KeyboardPage()->CameraTable()->Entries().size(), 6);
    QCOMPARE(oPage.KeyboardPage()->WallTable()->Entries().size(), 2);
    QCOMPARE(oPage.ChnlList()->objectName(), QStringLiteral("oLatestForm"));
    QCOMPARE(oPage.WallList()->objectName(), QStringLiteral("oWallForm"));
    QCOMPARE(oPage.PatrolList()->objectName(), QStringLiteral("oPatrolForm"));
    QVERIFY(pTabs->widget(0)->isAncestorOf(oPage.ChnlList()));
    QVERIFY(pTabs->widget(1)->isAncestorOf(oPage.WallList()));
    QVERIFY(pTabs->widget(2)->isAncestorOf(oPage.PatrolList()));
    // Each list loaded itself.
    std::list<CVideoWallInfo> lstWall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetList(lstWall), 0);
    QCOMPARE(oPage.WallList()->Walls().size(), int(lstWall.size()));
    QVERIFY(!oPage.PatrolList()->Patrols().isEmpty());
}

void tst_ResOrderForm::initPageShowsFirstTab()
{
    ResOrderForm oPage;
    // A new page already shows tab 0, so the test moves away first; otherwise InitPage could do
    // nothing and still pass.
    oPage.TabWidget()->setCurrentIndex(2);
    oPage.InitPage();
    QCOMPARE(oPage.TabWidget()->currentIndex(), 0);
    // Still 3, not 6: InitPage must not add the walls a second time.
    QCOMPARE(oPage.WallList()->Walls().size(), 3);
}

QTEST_MAIN(tst_ResOrderForm)
#include "tst_resorder_form.moc"
