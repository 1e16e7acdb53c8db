// The module menu: the stored arrangement it reads, the modules it offers,
// and its grid of three columns.

#include "app/frame/customform.h"
#include "app/frame/menuwdt.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/buttons/iconbtn.h"

#include "app_test_env.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Checks which modules the menu offers and in what order, against a demo service with the
// administrator logged in. The access check installed once for the whole run reads m_setOffered,
// so a test changes the user's rights by changing that set. The set is refilled and the stored
// settings file removed before each test and data row, so the rows do not depend on one another.
// Each test builds its own menu, after the rights and settings it needs are in place.
Q_DECLARE_METATYPE(QList<int>)

class tst_MenuWdt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void grid_data();
    void grid();
    void reloadFollowsRights();
    void clicksReachTheGroup();
    void scrollsVerticallyOnly();

private:
    QTemporaryDir m_oDir;
    QSet<int> m_setOffered;
};

void tst_MenuWdt::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    QCOMPARE(app_test::LoginDemoAdmin(), 0);
    // The lambda looks the set up at call time, so later changes to m_setOffered count without
    // installing it again.
    CustomForm::SetAccessCheck([this](PAGE_BTN_E e) { return m_setOffered.contains(e) ? 1 : 0; });
}

void tst_MenuWdt::cleanupTestCase()
{
    // The installed check holds a pointer to this object, so it is dropped before the object goes.
    CustomForm::SetAccessCheck(nullptr);
    CServiceManager::GetInstance()->SessionLogout();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_MenuWdt::init()
{
    m_setOffered.clear();
    for (int i = 0; i < PAGE_BTN_COUNT; ++i)
        m_setOffered.insert(i);
    QFile::remove(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"));
}

void tst_MenuWdt::grid_data()
{
    // A QVariant column lets a row say "no key at all" with an invalid value, which grid() tells
    // apart from a stored text.
    QTest::addColumn<QVariant>("vCommon");
    QTest::addColumn<QString>("strBasic");
    QTest::addColumn<QList<int>>("lstGrid");
    QTest::newRow("nothing stored, all usable")
        << QVariant() << QString()
        << QList<int>{4, 24, 16, 17, 8, 23, 9, 20, 1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 25};
    QTest::newRow("nothing usable stored")
        << QVariant(QStringLiteral("0_26_x")) << QString()
        << QList<int>{4, 24, 16, 17, 8, 23, 9, 20, 1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 25};
    // The stored 5 and 9 lead; the others follow in two ascending runs, 1 to 16 and then 3 to 25,
    // not in one.
    QTest::newRow("completed")
        << QVariant(QStringLiteral("5_9")) << QString()
        << QList<int>{5, 9, 1, 2, 4, 7, 10, 11, 16, 3, 6, 8, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Module 3 stands in both texts and keeps only its first place.
    QTest::newRow("stored under both keys: once")
        << QVariant(QStringLiteral("3_1_2_4_5_6_7_8_9_10_11_12_13")) << QStringLiteral("3_14_15_16_17_18_19_20_21_"
                                                                                       "22_23_24_25")
        << QList<int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
}

void tst_MenuWdt::grid()
{
    QFETCH(QVariant, vCommon);
    QFETCH(QString, strBasic);
    QFETCH(QList<int>, lstGrid);
    if (vCommon.isValid()) {
        // The inner block ends the QSettings object, which writes the file out before the menu is
        // built.
        QSettings oSettings(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
        oSettings.setValue(QStringLiteral("127.0.0.1_admin/Common_btn"), vCommon.toString());
        oSettings.setValue(QStringLiteral("127.0.0.1_admin/Base_btn"), strBasic);
    }
    MenuWdt oMenu;
    QCOMPARE(oMenu.GridOrder(), lstGrid);
    QCOMPARE(oMenu.objectName(), QStringLiteral("MenuWidgetFrame"));
    for (int n : lstGrid)
        QCOMPARE(oMenu.GetTile(n)->size(), QSize(104, 114));
    // The access check offers 0 as well, yet it gets no tile.
    QVERIFY(!oMenu.GetTile(0));
}

void tst_MenuWdt::reloadFollowsRights()
{
    MenuWdt oMenu;
    QCOMPARE(oMenu.GridOrder().size(), 25);
    // The next user may use only these; the client configuration is refused.
    m_setOffered = {1, 2, 4, 7};
    oMenu.Reload();
    // The default order 4, 24, 16, 17, 8, 23, 9, 20, 1, 2... filtered by the set leaves 4, 1, 2,
    // 7.
    QCOMPARE(oMenu.GridOrder(), (QList<int>{4, 1, 2, 7}));
    // The menu is never shown here, so isVisible() would be false for both tiles; isHidden() tells
    // them apart.
    QVERIFY(oMenu.GetTile(8)->isHidden());
    QVERIFY(!oMenu.GetTile(7)->isHidden());
    // Without an access check nothing is offered.
    CustomForm::SetAccessCheck(nullptr);
    oMenu.Reload();
    QVERIFY(oMenu.GridOrder().isEmpty());
    // The check is shared by the whole run, so the tests after this one need it back.
    CustomForm::SetAccessCheck([this](PAGE_BTN_E e) { return m_setOffered.contains(e) ? 1 : 0; });
}

void tst_MenuWdt::clicksReachTheGroup()
{
    MenuWdt oMenu;
    QSignalSpy spy(oMenu.GetButtonGroup(), &QButtonGroup::idClicked);
    oMenu.GetTile(16)->click();
    QCOMPARE(spy.count(), 1);
    // The group's button id is the module number itself.
    QCOMPARE(spy.at(0).at(0).toInt(), 16);
}

void tst_MenuWdt::scrollsVerticallyOnly()
{
    MenuWdt oMenu;
    oMenu.setFixedSize(376, 398);
    oMenu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oMenu));
    auto* pArea = oMenu.findChild<QScrollArea*>();
    QVERIFY(pArea);
    QCOMPARE(pArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 25 tiles in three columns make 9 rows of 114 pixels, at least 1026 against a height of 398.
    QTRY_VERIFY(pArea->verticalScrollBar()->maximum() > 0); // 9 rows do not fit
}

QTEST_MAIN(tst_MenuWdt)
#include "tst_menuwdt.moc"
