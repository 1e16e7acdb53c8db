// The wall list bar: which wall buttons fit in the row and which go to the
// overflow menu, choosing from that menu, removing buttons and the
// check-all box.

#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_custommenu.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// Two walls whose ids differ only above the low 32 bits.
const WALL_ID kWallA = (WALL_ID(3) << 32) | 7;
const WALL_ID kWallB = (WALL_ID(5) << 32) | 7;

CVideoWallInfo Wall(WALL_ID lId, const QString& strName, int nNumber = 0)
{
    CVideoWallInfo oWall;
    oWall.lWallId = lId;
    oWall.strName = strName.toStdString();
    oWall.nResId = nNumber;
    return oWall;
}

int Measure(QWidget* pBtn)
{
    return qBound(pBtn->minimumWidth(), pBtn->sizeHint().width(), pBtn->maximumWidth());
}

QStringList Names(const QList<WallAddWallBtn*>& lst)
{
    QStringList lstNames;
    for (WallAddWallBtn* pBtn : lst)
        lstNames << QString::fromStdString(pBtn->GetWallInfo().strName);
    return lstNames;
}

QStringList Texts(const QList<QAction*>& lst)
{
    QStringList lstTexts;
    for (QAction* pAction : lst)
        lstTexts << pAction->text();
    return lstTexts;
}

// The bar inside a shown page stand-in, so that any width can be given.
struct BarFixture
{
    BarFixture()
    {
        page.resize(3200, 60);
        bar = new WallCustomMenu(&page);
        page.show();
    }
    void SetWidth(int nWidth) { bar->setGeometry(0, 0, nWidth, 40); }
    // A button of a fixed width (0: the width its name needs).
    WallAddWallBtn* Add(const QString& strName, int nWidth = 150, WALL_ID lId = 0)
    {
        auto* pBtn = new WallAddWallBtn(Wall(lId ? lId : WALL_ID(1000 + all.size()), strName), true, &page, false);
        if (nWidth > 0)
            pBtn->setFixedWidth(nWidth);
        all << pBtn;
        bar->AddWallBtn(pBtn);
        return pBtn;
    }
    QPushButton* MenuBtn() const
    {
        return bar->findChild<QPushButton*>(QStringLiteral("btnWallHideMenuGround"));
    }
    // What every fitting must leave behind.
    void CheckFitted() const
    {
        const QList<WallAddWallBtn*> lstShown = bar->ShownBtns();
        const QList<WallAddWallBtn*> lstOver = bar->OverflowBtns();
        QCOMPARE(lstShown.size() + lstOver.size(), all.size());
        QSet<WallAddWallBtn*> setAll(all.begin(), all.end());
        for (WallAddWallBtn* pBtn : lstShown)
        {
            QVERIFY(setAll.remove(pBtn));
            QVERIFY(!pBtn->isHidden());
        }
        for (WallAddWallBtn* pBtn : lstOver)
        {
            QVERIFY(setAll.remove(pBtn));
            QVERIFY(pBtn->isHidden());
        }
        const int nRoom = bar->width() - WallCustomMenu::kReservedWidth;
        int nTotal = 0;
        for (WallAddWallBtn* pBtn : lstShown)
            nTotal += Measure(pBtn);
        QVERIFY2(lstShown.isEmpty() || nTotal <= nRoom, qPrintable(QString("%1 > %2").arg(nTotal).arg(nRoom)));
        if (!lstOver.isEmpty())
            QVERIFY(Measure(lstOver.first()) + nTotal > nRoom);
        QCOMPARE(MenuBtn()->isHidden(), lstOver.isEmpty());
        QCOMPARE(Texts(bar->MenuEntries()), Names(lstOver.mid(0, WallCustomMenu::kMaxMenuEntries)));
    }
    QWidget page;
    WallCustomMenu* bar = nullptr;
    QList<WallAddWallBtn*> all;
};

} // namespace

class TstWallCustomMenu : public QObject
{
    Q_OBJECT
private slots:
    void fittingEndsForAnyWidth_data();
    void fittingEndsForAnyWidth();
    void fittingIsStableWithStaleGeometry();
    void overflowAndBack();
    void currentWallStaysInRow_data();
    void currentWallStaysInRow();
    void menuListsTwentyAtMost();
    void chooseOverflowEntry();
    void chooseWithNothingShown();
    void removeButtons();
    void deletedButtonsAreForgotten();
    void clearAndRefresh();
    void checkAllAndAddMode();
};

void TstWallCustomMenu::fittingEndsForAnyWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("nameLength");
    for (int nWidth : {0, 1, 60, 99, 100, 101, 250, 753, 3000})
    {
        for (int nLength : {0, 1, 24, 400, 20000})
            QTest::addRow("width %d, name %d", nWidth, nLength) << nWidth << nLength;
    }
}

void TstWallCustomMenu::fittingEndsForAnyWidth()
{
    QFETCH(int, width);
    QFETCH(int, nameLength);
    BarFixture oFix;
    oFix.SetWidth(width);
    for (int i = 0; i < 7; ++i)
        oFix.Add(QString(nameLength, QChar('a' + i)), 0);
    QCOMPARE(oFix.bar->width(), width);
    oFix.CheckFitted();
    // a button never grows past its cut name
    for (WallAddWallBtn* pBtn : oFix.all)
        QVERIFY(Measure(pBtn) < WallAddWallBtn::kMaxTextWidth + 100);
    // narrower, wider and back
    for (int nNext : {width / 2, width * 2 + 300, width})
    {
        oFix.SetWidth(nNext);
        oFix.CheckFitted();
    }
}

void TstWallCustomMenu::fittingIsStableWithStaleGeometry()
{
    BarFixture oFix;
    oFix.SetWidth(600);
    for (int i = 0; i < 8; ++i)
        oFix.Add(QStringLiteral("Wall %1").arg(i), 0);
    oFix.CheckFitted();
    // the hidden buttons keep whatever geometry they had; it must not make
    // them look narrower than they are
    for (WallAddWallBtn* pBtn : oFix.bar->OverflowBtns())
        pBtn->resize(1, 25);
    const QStringList lstShown = Names(oFix.bar->ShownBtns());
    const QStringList lstOver = Names(oFix.bar->OverflowBtns());
    oFix.bar->RefreshBtns();
    oFix.CheckFitted();
    QCOMPARE(Names(oFix.bar->ShownBtns()), lstShown);
    QCOMPARE(Names(oFix.bar->OverflowBtns()), lstOver);
}

void TstWallCustomMenu::overflowAndBack()
{
    BarFixture oFix;
    oFix.SetWidth(600);
    oFix.Add(QStringLiteral("W1"));
    oFix.Add(QStringLiteral("W2"));
    oFix.Add(QStringLiteral("W3"));
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W3", "W2", "W1"}));
    QVERIFY(oFix.MenuBtn()->isHidden());
    oFix.Add(QStringLiteral("W4"));
    // the earliest added, leftmost button leaves first
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W4", "W3", "W2"}));
    QCOMPARE(Names(oFix.bar->OverflowBtns()), QStringList{"W1"});
    QVERIFY(!oFix.MenuBtn()->isHidden());
    QCOMPARE(Texts(oFix.bar->MenuEntries()), QStringList{"W1"});
    QCOMPARE(oFix.MenuBtn()->menu(), oFix.bar->findChild<QMenu*>(QStringLiteral("WallChangeMenu")));
    oFix.CheckFitted();

    oFix.SetWidth(800);
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W1", "W4", "W3", "W2"}));
    QVERIFY(oFix.bar->OverflowBtns().isEmpty());
    QVERIFY(oFix.MenuBtn()->isHidden());
    oFix.CheckFitted();
}

void TstWallCustomMenu::currentWallStaysInRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("shown");
    // W1 shows the current wall A; W2 has wall B, equal to A in its low 32 bits
    QTest::newRow("one must go") << 600 << QStringList{"W4", "W3", "W1"};
    QTest::newRow("only room for one") << 260 << QStringList{"W1"};
    QTest::newRow("room for none") << 200 << QStringList{};
}

void TstWallCustomMenu::currentWallStaysInRow()
{
    QFETCH(int, width);
    QFETCH(QStringList, shown);
    BarFixture oFix;
    oFix.SetWidth(1000);
    oFix.bar->SetCurWall(kWallA);
    oFix.Add(QStringLiteral("W1"), 150, kWallA);
    oFix.Add(QStringLiteral("W2"), 150, kWallB);
    oFix.Add(QStringLiteral("W3"));
    oFix.Add(QStringLiteral("W4"));
    oFix.SetWidth(width);
    QCOMPARE(Names(oFix.bar->ShownBtns()), shown);
    oFix.CheckFitted();
}

void TstWallCustomMenu::menuListsTwentyAtMost()
{
    BarFixture oFix;
    oFix.SetWidth(250);
    for (int i = 1; i <= 26; ++i)
        oFix.Add(QStringLiteral("W%1").arg(i));
    QCOMPARE(oFix.bar->ShownBtns().size(), 1);
    QCOMPARE(oFix.bar->OverflowBtns().size(), 25);
    QCOMPARE(oFix.bar->MenuEntries().size(), 20);
    // the button that left last is listed first
    QCOMPARE(oFix.bar->MenuEntries().first()->text(), QStringLiteral("W25"));
    oFix.CheckFitted();
}

void TstWallCustomMenu::chooseOverflowEntry()
{
    BarFixture oFix;
    oFix.SetWidth(600);
    for (int i = 1; i <= 6; ++i)
        oFix.Add(QStringLiteral("W%1").arg(i));
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W6", "W5", "W4"}));
    QCOMPARE(Texts(oFix.bar->MenuEntries()), (QStringList{"W3", "W2", "W1"}));
    QList<WALL_ID> lstSwitched;
    connect(oFix.bar, &WallCustomMenu::sig_swichwall, [&lstSwitched](const CVideoWallInfo& o) { lstSwitched << o.lWallId; });

    oFix.bar->MenuEntries().at(2)->trigger();
    QCOMPARE(lstSwitched, QList<WALL_ID>{oFix.all.at(0)->GetWallId()});
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W1", "W5", "W4"}));
    QCOMPARE(Names(oFix.bar->OverflowBtns()), (QStringList{"W6", "W3", "W2"}));
    QVERIFY(oFix.all.at(5)->isHidden());
    QVERIFY(!oFix.all.at(0)->isHidden());
    oFix.CheckFitted();

    // an entry of an earlier menu is stale and does nothing
    QAction oStale(QStringLiteral("W3"));
    oFix.bar->OnTriggeredAction(&oStale);
    oFix.bar->OnTriggeredAction(nullptr);
    QCOMPARE(lstSwitched.size(), 1);
}

void TstWallCustomMenu::chooseWithNothingShown()
{
    BarFixture oFix;
    oFix.SetWidth(90);
    oFix.Add(QStringLiteral("W1"));
    oFix.Add(QStringLiteral("W2"));
    QVERIFY(oFix.bar->ShownBtns().isEmpty());
    QList<WALL_ID> lstSwitched;
    connect(oFix.bar, &WallCustomMenu::sig_swichwall, [&lstSwitched](const CVideoWallInfo& o) { lstSwitched << o.lWallId; });
    oFix.bar->MenuEntries().at(1)->trigger();
    QCOMPARE(lstSwitched, QList<WALL_ID>{oFix.all.at(0)->GetWallId()});
    // it joins the row, which has no room for it, so it goes back to the menu
    oFix.CheckFitted();
}

void TstWallCustomMenu::removeButtons()
{
    BarFixture oFix;
    oFix.SetWidth(600);
    WallAddWallBtn* pW1 = oFix.Add(QStringLiteral("W1"), 150, kWallB);
    WallAddWallBtn* pW2 = oFix.Add(QStringLiteral("W2"));
    WallAddWallBtn* pW3 = oFix.Add(QStringLiteral("W3"), 150, kWallA);
    WallAddWallBtn* pW4 = oFix.Add(QStringLiteral("W4"));
    oFix.Add(QStringLiteral("W5"));
    oFix.bar->SetCurWall(kWallA);
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W5", "W4", "W3"}));
    QList<WALL_ID> lstSwitched;
    connect(oFix.bar, &WallCustomMenu::sig_swichwall, [&lstSwitched](const CVideoWallInfo& o) { lstSwitched << o.lWallId; });

    // another wall's button (W1 matches the current wall in its low 32 bits only)
    oFix.bar->RemoveWallBtn(pW1);
    oFix.all.removeOne(pW1);
    delete pW1;
    QVERIFY(lstSwitched.isEmpty());
    QCOMPARE(Names(oFix.bar->OverflowBtns()), QStringList{"W2"});
    oFix.CheckFitted();

    oFix.bar->RemoveWallBtn(pW4);
    oFix.all.removeOne(pW4);
    delete pW4;
    QVERIFY(lstSwitched.isEmpty());
    // W2 came back into the room W4 left
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W2", "W5", "W3"}));
    oFix.CheckFitted();

    // the current wall's button: the page is told to show the first shown wall
    oFix.bar->RemoveWallBtn(pW3);
    oFix.all.removeOne(pW3);
    delete pW3;
    QCOMPARE(lstSwitched, QList<WALL_ID>{pW2->GetWallId()});
    oFix.CheckFitted();

    // a button in neither list is only taken out of the layout
    WallAddWallBtn oLoose(Wall(kWallA, QStringLiteral("loose")), false, nullptr, false);
    oFix.bar->RemoveWallBtn(&oLoose);
    QCOMPARE(lstSwitched.size(), 2);
    oFix.CheckFitted();
}

void TstWallCustomMenu::deletedButtonsAreForgotten()
{
    BarFixture oFix;
    oFix.SetWidth(450);
    for (int i = 1; i <= 5; ++i)
        oFix.Add(QStringLiteral("W%1").arg(i));
    QCOMPARE(Texts(oFix.bar->MenuEntries()), (QStringList{"W3", "W2", "W1"}));
    // a notice deleted two buttons without telling the bar
    delete oFix.all.takeAt(1);
    delete oFix.all.takeAt(3);
    oFix.bar->RefreshBtns();
    // W5 left the row, so W3 came back into it
    QCOMPARE(Names(oFix.bar->ShownBtns()), (QStringList{"W3", "W4"}));
    QCOMPARE(Texts(oFix.bar->MenuEntries()), (QStringList{"W1"}));
    oFix.CheckFitted();
    QList<WALL_ID> lstSwitched;
    connect(oFix.bar, &WallCustomMenu::sig_swichwall, [&lstSwitched](const CVideoWallInfo& o) { lstSwitched << o.lWallId; });
    oFix.bar->MenuEntries().at(0)->trigger();
    QCOMPARE(lstSwitched, QList<WALL_ID>{oFix.all.at(0)->GetWallId()});
    oFix.SetWidth(1000);
    oFix.CheckFitted();
}

void TstWallCustomMenu::clearAndRefresh()
{
    BarFixture oFix;
    oFix.SetWidth(450);
    for (int i = 1; i <= 4; ++i)
        oFix.Add(QStringLiteral("W%1").arg(i));
    oFix.bar->ClearBtns();
    QVERIFY(oFix.bar->ShownBtns().isEmpty());
    QVERIFY(oFix.bar->OverflowBtns().isEmpty());
    QVERIFY(oFix.bar->MenuEntries().isEmpty());
    QVERIFY(oFix.MenuBtn()->isHidden());
    // a renamed wall shows its new name in the menu after RefreshBtns
    BarFixture oFix2;
    oFix2.SetWidth(450);
    for (int i = 1; i <= 4; ++i)
        oFix2.Add(QStringLiteral("W%1").arg(i));
    oFix2.all.at(0)->OnEditWallInfo(Wall(oFix2.all.at(0)->GetWallId(), QStringLiteral("Renamed"), 8));
    oFix2.bar->RefreshBtns();
    QCOMPARE(Texts(oFix2.bar->MenuEntries()), (QStringList{"W2", "Renamed"}));
}

void TstWallCustomMenu::checkAllAndAddMode()
{
    BarFixture oFix;
    oFix.SetWidth(700);
    auto* pCheck = oFix.bar->findChild<QCheckBox*>(QStringLiteral("AllCheck"));
    auto* pAdd = oFix.bar->findChild<QPushButton*>(QStringLiteral("btnAddWallgroud"));
    QVERIFY(pCheck->isHidden());
    QCOMPARE(pCheck->text(), QStringLiteral("Check All "));
    QCOMPARE(oFix.bar->CurWall(), WALL_ID(-1));

    QList<bool> lstChecks;
    connect(oFix.bar, &WallCustomMenu::sig_check_all, [&lstChecks](bool b) { lstChecks << b; });
    QSignalSpy oAdd(oFix.bar, &WallCustomMenu::add_wall_gh);

    oFix.bar->SetAddMode(false);
    QVERIFY(!pCheck->isHidden());
    QVERIFY(pAdd->isHidden());
    QTest::mouseClick(pCheck, Qt::LeftButton);
    QTest::mouseClick(pCheck, Qt::LeftButton);
    QCOMPARE(lstChecks, (QList<bool>{true, false}));
    QTest::mouseClick(pCheck, Qt::LeftButton);
    QVERIFY(pCheck->isChecked());
    oFix.bar->SetAddMode(false);
    QVERIFY(!pCheck->isChecked());
    QTest::mouseClick(pCheck, Qt::LeftButton);
    oFix.bar->SetAddMode(true);
    QVERIFY(!pCheck->isChecked());
    QVERIFY(pCheck->isHidden());
    QVERIFY(!pAdd->isHidden());
    QCOMPARE(lstChecks.size(), 4);

    QTest::mouseClick(pAdd, Qt::LeftButton);
    QCOMPARE(oAdd.count(), 1);
    oFix.bar->HideAddBtn();
    QVERIFY(pAdd->isHidden());
    oFix.bar->SetAddBtnVisible(true);
    QVERIFY(!pAdd->isHidden());
}

QTEST_MAIN(TstWallCustomMenu)
#include "tst_wall_custommenu.moc"
