// The home page: the group rules, reading and writing the stored
// arrangement, the offered modules, drops into and within the groups, and
// fitting the grid to a width.

#include "app/frame/customform.h"
#include "app/frame/dropframe.h"
#include "app/home/module_tile.h"
#include "framework/popinfo.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/buttons/iconbtn.h"

#include "app_test_env.h"

#include <QButtonGroup>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Tests how the home page keeps its modules in two ordered lists, Common with large tiles and
// Basic with small ones. The static helpers that work on plain lists and text are checked alone;
// then whole pages load, save, take drops and lay out tiles. Pages depend on shared state:
// config.ini in the data folder, the logged-in user, and the access check that says which modules
// are offered. init resets the file and the offered set, so a test row depends on nothing an
// earlier one stored.
Q_DECLARE_METATYPE(QList<int>)

namespace {

const char kAdminPwd[] = "123456";

QList<int> Range(int a, int b, const QList<int>& lstSkip = {})
{
    QList<int> lst;
    for (int i = a; i <= b; ++i) {
        if (!lstSkip.contains(i))
            lst.append(i);
    }
    return lst;
}

} // namespace

class tst_CustomForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void defaultArrangement();
    void completion_data();
    void completion();
    void splitText_data();
    void splitText();
    void load_data();
    void load();
    void saveWritesTheGroup();
    void dropsSaveAndLoadBack();
    void drops_data();
    void drops();
    void commonAreaFull();
    void emptyListsShowNoTile();
    void commonGridFourPerRow();
    void fitToWidth_data();
    void fitToWidth();
    void tilesWrapToWidth_data();
    void tilesWrapToWidth();
    void tileClicksReachTheGroups();

private:
    void Store(const QString& strCommon, const QString& strBasic);
    QTemporaryDir m_oDir;
    // Modules the access check allows. The check reads this set at each call, so a test can narrow
    // it before it loads a page.
    QSet<int> m_setOffered;
};

void tst_CustomForm::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", kAdminPwd, LOGIN_FORM_SERVER,
                                                          std::string()),
             0);
    CustomForm::SetAccessCheck([this](PAGE_BTN_E e) { return m_setOffered.contains(e) ? 1 : 0; });
}

void tst_CustomForm::cleanupTestCase()
{
    // The check holds a pointer to this object, so it is taken away before the object is gone.
    CustomForm::SetAccessCheck(nullptr);
    CServiceManager::GetInstance()->SessionLogout();
    CServiceManager::GetInstance()->CleanupService();
    PopInfo::ReleaseInstance();
}

// QtTest calls this before each data row too, not just once per test function. It offers every
// module again and deletes the stored arrangement.
void tst_CustomForm::init()
{
    m_setOffered.clear();
    for (int i = 0; i < PAGE_BTN_COUNT; ++i)
        m_setOffered.insert(i);
    QFile::remove(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"));
}

// Writes an arrangement as the page would find it after an earlier login: numbers joined by
// underscores, such as 4_24_16. The group name is made of the host and user that initTestCase logs
// in with. The settings object is destroyed on return, which flushes the values to the file before
// a page reads it.
void tst_CustomForm::Store(const QString& strCommon, const QString& strBasic)
{
    QSettings oSettings(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    oSettings.beginGroup(QStringLiteral("127.0.0.1_admin"));
    oSettings.setValue(QStringLiteral("Common_btn"), strCommon);
    oSettings.setValue(QStringLiteral("Base_btn"), strBasic);
    oSettings.endGroup();
}

void tst_CustomForm::defaultArrangement()
{
    // The lists start with content to show that the defaults replace it rather than follow it.
    // Together the results hold 1 to 25 once each, 8 in Common and 17 in Basic; module 0 is in
    // neither.
    QList<int> lstCommon{3};
    QList<int> lstBasic{5};
    CustomForm::InitDefaultBtn(lstCommon, lstBasic);
    QCOMPARE(lstCommon, (QList<int>{4, 24, 16, 17, 8, 23, 9, 20}));
    QCOMPARE(lstBasic, (QList<int>{1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 25}));
}

// Listed modules stay where they are, and missing ones are added at the end of a list. Of the
// missing ones, 1, 2, 4, 7, 10, 11 and 16 go to Common and the others to Basic. With Common 5, 9
// and Basic 3, Common gets these seven and Basic the remaining fifteen.
void tst_CustomForm::completion_data()
{
    QTest::addColumn<QList<int>>("lstCommon");
    QTest::addColumn<QList<int>>("lstBasic");
    QTest::addColumn<QList<int>>("lstCommonOut");
    QTest::addColumn<QList<int>>("lstBasicOut");
    QTest::newRow("common 5 9, basic 3")
        << QList<int>{5, 9} << QList<int>{3} << QList<int>{5, 9, 1, 2, 4, 7, 10, 11, 16}
        << QList<int>{3, 6, 8, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Completion pays no heed to the limit of 8: Common grows from nine entries to sixteen.
    QTest::newRow("past the limit of 8")
        << Range(17, 25) << QList<int>{} << Range(17, 25) + QList<int>{1, 2, 4, 7, 10, 11, 16}
        << QList<int>{3, 5, 6, 8, 9, 12, 13, 14, 15};
    QTest::newRow("complete already") << Range(1, 12) << Range(13, 25) << Range(1, 12) << Range(13, 25);
}

void tst_CustomForm::completion()
{
    QFETCH(QList<int>, lstCommon);
    QFETCH(QList<int>, lstBasic);
    QFETCH(QList<int>, lstCommonOut);
    QFETCH(QList<int>, lstBasicOut);
    CustomForm::AddMissingBtn(lstCommon, lstBasic);
    QCOMPARE(lstCommon, lstCommonOut);
    QCOMPARE(lstBasic, lstBasicOut);
}

// Splitting only converts and does not filter: repeats and numbers outside the range survive, and
// text that is no number becomes 0. One underscore separates two empty parts and so gives two
// zeros, while an empty text gives an empty list.
void tst_CustomForm::splitText_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QList<int>>("lstOut");
    QTest::newRow("empty") << QString() << QList<int>{};
    QTest::newRow("three") << QStringLiteral("4_24_16") << QList<int>{4, 24, 16};
    QTest::newRow("repeat, bound, no number") << QStringLiteral("4_4_30_x") << QList<int>{4, 4, 30, 0};
    QTest::newRow("empty parts kept") << QStringLiteral("_") << QList<int>{0, 0};
}

void tst_CustomForm::splitText()
{
    QFETCH(QString, strText);
    QFETCH(QList<int>, lstOut);
    QCOMPARE(CustomForm::SplitBtnText(strText), lstOut);
}

void tst_CustomForm::load_data()
{
    QTest::addColumn<QVariant>("vCommon"); // invalid: nothing stored
    QTest::addColumn<QString>("strBasic");
    QTest::addColumn<QList<int>>("lstOffered"); // empty: every module
    QTest::addColumn<QList<int>>("lstCommon");
    QTest::addColumn<QList<int>>("lstBasic");
    const QList<int> lstDefBasic{1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 25};
    QTest::newRow("nothing stored") << QVariant() << QString() << QList<int>{}
                                    << QList<int>{4, 24, 16, 17, 8, 23, 9, 20} << lstDefBasic;
    // The text splits into 0, 26 and 0. None of them is a module that can be placed, so the page
    // falls back to the defaults as if nothing were stored.
    QTest::newRow("nothing usable stored") << QVariant(QStringLiteral("0_26_x")) << QString() << QList<int>{}
                                           << QList<int>{4, 24, 16, 17, 8, 23, 9, 20} << lstDefBasic;
    QTest::newRow("completed") << QVariant(QStringLiteral("5_9")) << QString() << QList<int>{}
                               << QList<int>{5, 9, 1, 2, 4, 7, 10, 11, 16}
                               << QList<int>{3, 6, 8, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // The parts are 4, 4, 30 and 0. The repeat, the 30 and the 0 are dropped, and Common then
    // holds 4 followed by the six of its usual modules still missing.
    QTest::newRow("repeat and bound") << QVariant(QStringLiteral("4_4_30_x")) << QString() << QList<int>{}
                                      << QList<int>{4, 1, 2, 7, 10, 11, 16}
                                      << QList<int>{3, 5, 6, 8, 9, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Module 3 is stored in both groups and stays in Common only. Offering just 3 and 5 keeps
    // completion from adding others.
    QTest::newRow("in both groups: common") << QVariant(QStringLiteral("3")) << QStringLiteral("3_5")
                                            << QList<int>{3, 5} << QList<int>{3} << QList<int>{5};
    // The default lists are filtered down to the offered modules and keep their order. Module 0 is
    // offered as well, yet appears in neither list.
    QTest::newRow("only offered modules") << QVariant() << QString() << QList<int>{0, 1, 4, 8}
                                          << QList<int>{4, 8} << QList<int>{1};
    QTest::newRow("client configuration refused") << QVariant(QStringLiteral("8_1")) << QStringLiteral("2")
                                                  << QList<int>{1, 2} << QList<int>{1} << QList<int>{2};
}

void tst_CustomForm::load()
{
    QFETCH(QVariant, vCommon);
    QFETCH(QString, strBasic);
    QFETCH(QList<int>, lstOffered);
    QFETCH(QList<int>, lstCommon);
    QFETCH(QList<int>, lstBasic);
    if (vCommon.isValid())
        Store(vCommon.toString(), strBasic);
    if (!lstOffered.isEmpty())
        m_setOffered = QSet<int>(lstOffered.begin(), lstOffered.end());
    CustomForm oPage;
    oPage.InitPage();
    QCOMPARE(oPage.GetCommonList(), lstCommon);
    QCOMPARE(oPage.GetBasicList(), lstBasic);
    // A module has a large tile and a small one, and only the tile of the group that lists it may
    // be shown. isHidden tells this although the page itself is not shown here; isVisible would be
    // false throughout.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        QCOMPARE(!oPage.GetTile(i)->isHidden(), lstCommon.contains(i));
        QCOMPARE(!oPage.GetSmallTile(i)->isHidden(), lstBasic.contains(i));
    }
}

void tst_CustomForm::saveWritesTheGroup()
{
    CustomForm oPage;
    oPage.SetLists({4, 24, 16}, {});
    QVERIFY(oPage.SaveBtnGroups());
    QSettings oSettings(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);
    QCOMPARE(oSettings.value(QStringLiteral("127.0.0.1_admin/Common_btn")).toString(), QStringLiteral("4_24_16"));
    // Reading a missing key also gives an empty string, so contains is what proves that the empty
    // Basic group was written.
    QVERIFY(oSettings.contains(QStringLiteral("127.0.0.1_admin/Base_btn")));
    QCOMPARE(oSettings.value(QStringLiteral("127.0.0.1_admin/Base_btn")).toString(), QString());
}

// SaveBtnGroups is not called here: the drops themselves must store the result. The first page is
// destroyed at the end of its block, and the second one has to load the arrangement anew.
void tst_CustomForm::dropsSaveAndLoadBack()
{
    QList<int> lstCommon;
    QList<int> lstBasic;
    {
        CustomForm oPage;
        oPage.resize(1209, 545);
        oPage.show();
        oPage.InitPage();
        QVERIFY(QTest::qWaitForWindowExposed(&oPage));
        // Module 20 goes to the Basic group, 1 swaps places with 5 there.
        oPage.AddToBasicAt(20, QPoint(-100, -100));
        oPage.GetBasicFrame()->show();
        QApplication::processEvents();
        const QPoint ptFive = oPage.GetSmallTile(5)->geometry().center();
        oPage.MoveInBasicAt(1, ptFive);
        lstCommon = oPage.GetCommonList();
        lstBasic = oPage.GetBasicList();
        QVERIFY(!lstCommon.contains(20));
        QCOMPARE(lstBasic.last(), 20);
        QCOMPARE(lstBasic.indexOf(1), 3); // where 5 was
    }
    // The next showing of the page (and the next login) reads it back.
    CustomForm oAgain;
    oAgain.InitPage();
    QCOMPARE(oAgain.GetCommonList(), lstCommon);
    QCOMPARE(oAgain.GetBasicList(), lstBasic);
}

// Rows start from Common 4, 24, 16 and Basic 1, 2. A tile from the other group is inserted before
// the tile it lands on, so 2 dropped on 24 gives 4, 2, 24, 16; on empty space it goes to the end.
// Within one group the two tiles swap places, and empty space changes nothing.
void tst_CustomForm::drops_data()
{
    QTest::addColumn<QString>("strOp");  // "common", "basic", "inCommon", "inBasic"
    QTest::addColumn<int>("nModule");
    QTest::addColumn<int>("nOnTile");    // -1: empty space of the frame
    QTest::addColumn<QList<int>>("lstCommon");
    QTest::addColumn<QList<int>>("lstBasic");
    QTest::newRow("basic tile on a common tile") << "common" << 2 << 24 << QList<int>{4, 2, 24, 16}
                                                 << QList<int>{1};
    QTest::newRow("basic tile on empty space") << "common" << 2 << -1 << QList<int>{4, 24, 16, 2}
                                               << QList<int>{1};
    QTest::newRow("exchange in common") << "inCommon" << 4 << 16 << QList<int>{16, 24, 4} << QList<int>{1, 2};
    QTest::newRow("on itself") << "inCommon" << 24 << 24 << QList<int>{4, 24, 16} << QList<int>{1, 2};
    QTest::newRow("within common on empty space") << "inCommon" << 4 << -1 << QList<int>{4, 24, 16}
                                                  << QList<int>{1, 2};
    QTest::newRow("common tile on a basic tile") << "basic" << 24 << 2 << QList<int>{4, 16}
                                                 << QList<int>{1, 24, 2};
    QTest::newRow("exchange in basic") << "inBasic" << 1 << 2 << QList<int>{4, 24, 16} << QList<int>{2, 1};
}

void tst_CustomForm::drops()
{
    QFETCH(QString, strOp);
    QFETCH(int, nModule);
    QFETCH(int, nOnTile);
    QFETCH(QList<int>, lstCommon);
    QFETCH(QList<int>, lstBasic);
    CustomForm oPage;
    oPage.resize(1209, 700);
    oPage.GetBasicFrame()->show();
    oPage.show();
    oPage.SetLists({4, 24, 16}, {1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    QApplication::processEvents();
    // This point lies outside the frame and so hits no tile, which stands for empty space.
    QPoint pt(-50, -50);
    if (nOnTile >= 0) {
        QWidget* pTile = oPage.GetCommonList().contains(nOnTile) ? static_cast<QWidget*>(oPage.GetTile(nOnTile))
                                                                  : oPage.GetSmallTile(nOnTile);
        pt = pTile->geometry().center();
        // geometry is relative to the parent, so the point is in frame coordinates only while a
        // group frame is the parent.
        QVERIFY(pTile->parentWidget() == oPage.GetCommonFrame() || pTile->parentWidget() == oPage.GetBasicFrame());
    }
    if (strOp == QLatin1String("common"))
        oPage.AddToCommonAt(nModule, pt);
    else if (strOp == QLatin1String("basic"))
        oPage.AddToBasicAt(nModule, pt);
    else if (strOp == QLatin1String("inCommon"))
        oPage.MoveInCommonAt(nModule, pt);
    else
        oPage.MoveInBasicAt(nModule, pt);
    QCOMPARE(oPage.GetCommonList(), lstCommon);
    QCOMPARE(oPage.GetBasicList(), lstBasic);
    for (int n : lstCommon)
        QVERIFY(!oPage.GetTile(n)->isHidden());
}

void tst_CustomForm::commonAreaFull()
{
    CustomForm oPage;
    oPage.SetLists({4, 24, 16, 17, 8, 23, 9, 20}, {1, 2});
    QStringList lstShown;
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&lstShown](PopMsg& msg) { lstShown.append(msg.strMsg); });
    oPage.AddToCommonAt(2, QPoint(5, 5));
    QCOMPARE(lstShown, QStringList{QStringLiteral("The Common area is full.")});
    QCOMPARE(oPage.GetCommonList(), (QList<int>{4, 24, 16, 17, 8, 23, 9, 20}));
    QCOMPARE(oPage.GetBasicList(), (QList<int>{1, 2}));
    // init deleted the file, so its absence shows that the refused drop saved nothing.
    QVERIFY(!QFile::exists(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini")));
    // The PopInfo instance outlives this function, and the lambda refers to a local list, so the
    // connection must end here.
    disconnect(PopInfo::GetInstance(), nullptr, this, nullptr);
}

void tst_CustomForm::emptyListsShowNoTile()
{
    CustomForm oPage;
    // Both groups are offered: the Basic group holds modules too.
    QVERIFY(!oPage.GetBasicFrame()->isHidden());
    QVERIFY(!oPage.GetCommonFrame()->isHidden());
    oPage.LayoutTiles();
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        QVERIFY(oPage.GetTile(i)->isHidden());
        QVERIFY(oPage.GetSmallTile(i)->isHidden());
    }
}

void tst_CustomForm::commonGridFourPerRow()
{
    CustomForm oPage;
    oPage.resize(1209, 700);
    oPage.show();
    oPage.SetLists({1, 2, 3, 4, 5}, {});
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    QApplication::processEvents();
    const QRect r1 = oPage.GetTile(1)->geometry();
    const QRect r4 = oPage.GetTile(4)->geometry();
    const QRect r5 = oPage.GetTile(5)->geometry();
    QCOMPARE(r1.size(), QSize(244, 186));
    QCOMPARE(r4.top(), r1.top());
    QVERIFY(r4.left() > r1.left());
    QCOMPARE(r5.left(), r1.left());
    // bottom is the last row inside the tile, hence the 1; 12 is the gap between rows. The second
    // row starts 186 + 12 = 198 pixels below the first.
    QCOMPARE(r5.top(), r1.bottom() + 1 + 12);
}

// Larger tiles need both the full state and a width of at least 1200: 1199 still gives 244 by 186,
// 1200 gives 270 by 203. At 1550 there is a fifth column. Without the full state even 3000 changes
// nothing.
void tst_CustomForm::fitToWidth_data()
{
    QTest::addColumn<bool>("bFull");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nColumns");
    QTest::addColumn<QSize>("size");
    QTest::newRow("not full") << false << 3000 << 4 << QSize(244, 186);
    QTest::newRow("full 1199") << true << 1199 << 4 << QSize(244, 186);
    QTest::newRow("full 1200") << true << 1200 << 4 << QSize(270, 203);
    QTest::newRow("full 1550") << true << 1550 << 5 << QSize(270, 203);
}

void tst_CustomForm::fitToWidth()
{
    QFETCH(bool, bFull);
    QFETCH(int, nWidth);
    QFETCH(int, nColumns);
    QFETCH(QSize, size);
    CustomForm oPage;
    oPage.resize(4000, 800); // room for the widest tiles
    oPage.SetLists({1, 2}, {});
    oPage.FitToWidth(bFull, nWidth, 800);
    QCOMPARE(oPage.GetColumns(), nColumns);
    QCOMPARE(oPage.GetTileSize(), size);
    QCOMPARE(oPage.GetTile(1)->size(), size);
}

void tst_CustomForm::tilesWrapToWidth_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nCommonColumns");
    QTest::newRow("first window 1078: narrower tiles") << 1078 << 4;
    QTest::newRow("1209") << 1209 << 4;
    QTest::newRow("wide 1920") << 1920 << 4;
}

// No tile of either group is cut at the right edge, whatever the width.
void tst_CustomForm::tilesWrapToWidth()
{
    QFETCH(int, nWidth);
    QFETCH(int, nCommonColumns);
    CustomForm oPage;
    oPage.resize(nWidth, 659);
    oPage.show();
    QList<int> lstBasic;
    for (int i = 9; i < PAGE_BTN_COUNT; ++i)
        lstBasic << i;
    oPage.SetLists({1, 2, 3, 4, 5, 6, 7, 8}, lstBasic);
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    QApplication::processEvents();
    QCOMPARE(oPage.GetShownColumns(), nCommonColumns);
    QCOMPARE(oPage.GetTile(1 + nCommonColumns)->geometry().left(), oPage.GetTile(1)->geometry().left());
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        QWidget* pTile = i <= 8 ? static_cast<QWidget*>(oPage.GetTile(i)) : oPage.GetSmallTile(i);
        QVERIFY2(pTile->isVisible(), qPrintable(QString::number(i)));
        // Tiles sit in their group frames, so the rectangle is mapped to the page first. right is
        // the last column covered, at most 1077 for a page 1078 wide.
        const QRect rc(pTile->mapTo(&oPage, QPoint(0, 0)), pTile->size());
        QVERIFY2(rc.right() < nWidth, qPrintable(QStringLiteral("%1 ends at %2").arg(i).arg(rc.right())));
    }
    // The Basic group wraps too: its last tile is on a later row than its first.
    QVERIFY(oPage.GetSmallTile(PAGE_BTN_COUNT - 1)->geometry().top() > oPage.GetSmallTile(9)->geometry().top());
}

// The button ids in the two groups are the module numbers, so whoever listens to idClicked learns
// the module directly.
void tst_CustomForm::tileClicksReachTheGroups()
{
    CustomForm oPage;
    oPage.SetLists({4}, {1});
    QSignalSpy spyCommon(oPage.GetCommonGroup(), &QButtonGroup::idClicked);
    QSignalSpy spyBasic(oPage.GetBasicGroup(), &QButtonGroup::idClicked);
    oPage.GetTile(4)->click();
    oPage.GetSmallTile(1)->click();
    QCOMPARE(spyCommon.count(), 1);
    QCOMPARE(spyCommon.at(0).at(0).toInt(), 4);
    QCOMPARE(spyBasic.count(), 1);
    QCOMPARE(spyBasic.at(0).at(0).toInt(), 1);
}

QTEST_MAIN(tst_CustomForm)
#include "tst_customform.moc"
