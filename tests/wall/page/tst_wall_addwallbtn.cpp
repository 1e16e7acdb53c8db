// A wall button of the wall list bar: its label, its menu and what it
// reports, the delete question included.

#include "wall/page/wall_addwallbtn.h"

#include "tests/message_box_watcher.h"
#include "../../popup_picker.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Two walls whose ids differ only above the low 32 bits.
const WALL_ID kWallA = (WALL_ID(3) << 32) | 7;
// Cut to 32 bits, both ids would become 7, so a truncated id in a signal or getter fails the
// comparisons below.
const WALL_ID kWallB = (WALL_ID(5) << 32) | 7;

// Fills only the fields the button tests read. toStdString writes UTF-8, so names outside ASCII
// survive the way into the record and back.
CVideoWallInfo Wall(WALL_ID lId, int nNumber, const QString& strName)
{
    CVideoWallInfo oWall;
    oWall.lWallId = lId;
    oWall.nResId = nNumber;
    oWall.strName = strName.toStdString();
    return oWall;
}

QPushButton* NameBtn(WallAddWallBtn& oBtn)
{
    return oBtn.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2"));
}

QPushButton* MenuBtn(WallAddWallBtn& oBtn)
{
    return oBtn.findChild<QPushButton*>(QStringLiteral("btnWallOperategrond1"));
}

// Lists what a user would see: hidden entries are left out, and a button without a menu gives an
// empty list. An entry that is hidden and one that was removed therefore look the same here.
QStringList MenuTexts(WallAddWallBtn& oBtn)
{
    QStringList lst;
    if (QMenu* pMenu = MenuBtn(oBtn)->menu())
        for (QAction* pAction : pMenu->actions())
            if (pAction->isVisible())
                lst << pAction->text();
    return lst;
}

// Searches hidden entries too and returns null when no text matches. The button must have a menu.
QAction* Entry(WallAddWallBtn& oBtn, const QString& strText)
{
    for (QAction* pAction : MenuBtn(oBtn)->menu()->actions())
        if (pAction->text() == strText)
            return pAction;
    return nullptr;
}

// Answers the next question box with No.
class AnswerNo
{
public:
    // The delete question holds up the caller until it is answered, so the click has to come from
    // a timer that fires while the box is waiting. Create this object before the call that asks.
    AnswerNo()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Other modal windows are left alone, and a box that is not visible yet is tried again
            // at the next tick, 10 ms later.
            if (!pBox || !pBox->isVisible() || !pBox->inherits("MyMessagBox"))
                return;
            ++asked;
            if (auto* pNo = pBox->findChild<QPushButton*>(QStringLiteral("btnCancel")))
                pNo->click();
            else
                pBox->reject();
        });
        m_timer.start();
    }
    int asked = 0;

private:
    QTimer m_timer;
};

} // namespace

// Most tests build a button straight from a wall record, without a service, and watch its three
// signals for edit, select and delete. Those signals are all the button does about a wall;
// carrying out the change is left to whoever listens.
class TstWallAddWallBtn : public QObject
{
    Q_OBJECT
private slots:
    void label_data();
    void label();
    void longNameIsElided();
    void menuEntries_data();
    void menuEntries();
    void editEntryPlacement();
    void editAndSelectReportTheWall();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void buttonDeletedDuringQuestion();
};

void TstWallAddWallBtn::label_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("numbered") << 3 << "Lobby" << "NO.3 Lobby";
    // Number 0 means the wall has no number, so the "NO." prefix is dropped and the name stands
    // alone.
    QTest::newRow("no number") << 0 << "Lobby" << "Lobby";
    QTest::newRow("large number") << 65535 << "Hall" << "NO.65535 Hall";
    // The name is spelled as UTF-8 bytes, so the test does not depend on the encoding the compiler
    // assumes for this source.
    QTest::newRow("chinese name") << 12 << QString::fromUtf8("\xe5\xa4\xa7\xe5\x8e\x85") << QString::fromUtf8("NO.12 \xe5\xa4\xa7\xe5\x8e\x85");
    QTest::newRow("empty name") << 0 << "" << "";
}

void TstWallAddWallBtn::label()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, text);
    WallAddWallBtn oBtn(Wall(kWallA, number, name), true, nullptr, false);
    QCOMPARE(WallAddWallBtn::LabelText(oBtn.GetWallInfo()), text);
    QCOMPARE(NameBtn(oBtn)->toolTip(), text);
    QCOMPARE(NameBtn(oBtn)->text(), text);

    // a changed record changes the label
    oBtn.OnEditWallInfo(Wall(kWallA, 9, QStringLiteral("Ops")));
    QCOMPARE(NameBtn(oBtn)->text(), QStringLiteral("NO.9 Ops"));
    // Editing the record replaces number and name, while the button still stands for the same
    // wall.
    QCOMPARE(oBtn.GetWallId(), kWallA);
}

// Only the shown text is shortened; the tool tip keeps the full label. The beginning must survive,
// because the number is what tells similar names apart.
void TstWallAddWallBtn::longNameIsElided()
{
    const QString strName = QString(300, QLatin1Char('W'));
    WallAddWallBtn oBtn(Wall(kWallA, 4, strName), true, nullptr, false);
    const QString strFull = QStringLiteral("NO.4 ") + strName;
    QCOMPARE(NameBtn(oBtn)->toolTip(), strFull);
    const QString strShown = NameBtn(oBtn)->text();
    // 0x2026 is the single ellipsis character, not three dots.
    QVERIFY(strShown.endsWith(QChar(0x2026)));
    QVERIFY(strShown.startsWith(QStringLiteral("NO.4 W")));
    QVERIFY(strShown.size() < strFull.size());
    // Measured in pixels with the application font, since a limit in characters would say little
    // about the width of a proportional font.
    QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(strShown) <= WallAddWallBtn::kMaxTextWidth);
}

void TstWallAddWallBtn::menuEntries_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("operatorWall");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("tv wall") << true << false << QStringList{"Edit TV Wall", "Delete TV Wall"};
    QTest::newRow("operator wall") << true << true << QStringList{"Edit Operator", "Delete Operator"};
    QTest::newRow("no menu") << false << false << QStringList{};
}

// Checks both ways to a finished button, the full constructor and the empty form filled by
// SetWallInfo, against the same expected entries.
void TstWallAddWallBtn::menuEntries()
{
    QFETCH(bool, menu);
    QFETCH(bool, operatorWall);
    QFETCH(QStringList, entries);
    WallAddWallBtn oBtn(Wall(kWallA, 1, QStringLiteral("A")), menu, nullptr, operatorWall);
    QCOMPARE(MenuTexts(oBtn), entries);
    QCOMPARE(MenuBtn(oBtn)->isHidden(), !menu);
    if (menu)
        QCOMPARE(MenuBtn(oBtn)->menu()->objectName(), QStringLiteral("WallChangeMenu"));
    // without a menu these do nothing
    oBtn.SetEditVisible(false);
    oBtn.SetEditInMenu(false);
    if (!menu)
        QCOMPARE(MenuTexts(oBtn), QStringList{});

    // the empty form gets its menu through SetWallInfo
    WallAddWallBtn oEmpty(nullptr);
    // Until SetWallInfo has run there is no menu at all, which is why MenuTexts tests the pointer
    // first.
    QVERIFY(!MenuBtn(oEmpty)->menu());
    oEmpty.SetWallInfo(Wall(kWallB, 2, QStringLiteral("B")), menu, operatorWall);
    QCOMPARE(MenuTexts(oEmpty), entries);
    QCOMPARE(MenuBtn(oEmpty)->isHidden(), !menu);
    QCOMPARE(NameBtn(oEmpty)->text(), QStringLiteral("NO.2 B"));
}

// Two switches govern the edit entry: one shows or hides it, the other puts it into the menu or
// takes it out. Either of them alone is enough to make it disappear.
void TstWallAddWallBtn::editEntryPlacement()
{
    WallAddWallBtn oBtn(Wall(kWallA, 1, QStringLiteral("A")), true, nullptr, false);
    oBtn.SetEditVisible(false);
    QCOMPARE(MenuTexts(oBtn), QStringList{QStringLiteral("Delete TV Wall")});
    oBtn.SetEditVisible(true);
    oBtn.SetEditInMenu(false);
    QCOMPARE(MenuTexts(oBtn), QStringList{QStringLiteral("Delete TV Wall")});
    oBtn.SetEditInMenu(true);
    oBtn.SetEditInMenu(true);
    // The second call in a row must not add the entry twice, and it returns to its place ahead of
    // the delete entry.
    QCOMPARE(MenuTexts(oBtn), (QStringList{QStringLiteral("Edit TV Wall"), QStringLiteral("Delete TV Wall")}));
    // rebuilt with new flags: the old entries go
    oBtn.SetWallInfo(Wall(kWallA, 1, QStringLiteral("A")), true, true);
    QCOMPARE(MenuTexts(oBtn), (QStringList{QStringLiteral("Edit Operator"), QStringLiteral("Delete Operator")}));
    // One menu left under the button proves that the rebuild did not leave the old one behind as a
    // hidden child.
    QCOMPARE(oBtn.findChildren<QMenu*>().size(), 1);
}

void TstWallAddWallBtn::editAndSelectReportTheWall()
{
    WallAddWallBtn oBtn(Wall(kWallB, 6, QStringLiteral("East")), true, nullptr, false);
    oBtn.resize(245, 25);
    oBtn.show();
    QList<WALL_ID> lstEdit;
    QList<CVideoWallInfo> lstSel;
    connect(&oBtn, &WallAddWallBtn::sig_EditWall, [&lstEdit](WALL_ID l) { lstEdit << l; });
    connect(&oBtn, &WallAddWallBtn::sig_SelWall, [&lstSel](const CVideoWallInfo& o) { lstSel << o; });

    // Triggers the action directly, so this part checks the signal without opening a popup.
    Entry(oBtn, QStringLiteral("Edit TV Wall"))->trigger();
    QCOMPARE(lstEdit, QList<WALL_ID>{kWallB});

    QTest::mouseClick(NameBtn(oBtn), Qt::LeftButton);
    // Selecting hands over the whole wall record, unlike editing, which reports the id alone.
    QCOMPARE(lstSel.size(), 1);
    QCOMPARE(lstSel.first().lWallId, kWallB);
    QCOMPARE(lstSel.first().nResId, 6);
    QCOMPARE(QString::fromStdString(lstSel.first().strName), QStringLiteral("East"));

    // the menu button opens the edit/delete menu
    test_popup::PopupPicker oPicker(QStringLiteral("Edit TV Wall"));
    // The picker is set up before the click so that it is already waiting when the menu opens.
    QTest::mouseClick(MenuBtn(oBtn), Qt::LeftButton);
    QTRY_VERIFY(oPicker.Shown());
    QCOMPARE(oPicker.Texts(), (QStringList{QStringLiteral("Edit TV Wall"), QStringLiteral("Delete TV Wall")}));
    // The first report came from the trigger above; the second comes from the entry chosen in the
    // open menu and may arrive a little later, hence the retry.
    QTRY_COMPARE(lstEdit.size(), 2);
}

void TstWallAddWallBtn::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("operatorWall");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("question");
    const QString strWall = QStringLiteral("Deleting the video wall may affect existing services. Continue?");
    const QString strOperator = QStringLiteral("Deleting the operator will affect existing services. Continue?");
    QTest::newRow("wall, yes") << false << true << strWall;
    QTest::newRow("wall, no") << false << false << strWall;
    QTest::newRow("operator, yes") << true << true << strOperator;
    QTest::newRow("operator, no") << true << false << strOperator;
}

// The delete signal may go out only after a Yes. Each branch keeps its answering object in its own
// scope, so it is running before onDelWall asks and is gone afterwards.
void TstWallAddWallBtn::deleteAsksFirst()
{
    QFETCH(bool, operatorWall);
    QFETCH(bool, confirm);
    QFETCH(QString, question);
    WallAddWallBtn oBtn(Wall(kWallA, 2, QStringLiteral("West")), true, nullptr, operatorWall);
    QList<WALL_ID> lstDel;
    connect(&oBtn, &WallAddWallBtn::sig_DelWall, [&lstDel](WALL_ID l) { lstDel << l; });
    if (confirm)
    {
        MessageBoxWatcher oYes;
        oBtn.onDelWall();
        QCOMPARE(oYes.texts, QStringList{question});
        QCOMPARE(lstDel, QList<WALL_ID>{kWallA});
    }
    else
    {
        AnswerNo oNo;
        oBtn.onDelWall();
        // The count shows that the question did appear; an empty list alone would also fit a
        // button that never asked.
        QCOMPARE(oNo.asked, 1);
        QVERIFY(lstDel.isEmpty());
    }
}

void TstWallAddWallBtn::buttonDeletedDuringQuestion()
{
    auto* pBtn = new WallAddWallBtn(Wall(kWallA, 2, QStringLiteral("West")), true, nullptr, false);
    // Becomes null when the button is destroyed, so the test can see that without touching the
    // dead pointer.
    QPointer<WallAddWallBtn> pGuard(pBtn);
    int nDeleted = 0;
    connect(pBtn, &WallAddWallBtn::sig_DelWall, [&nDeleted](WALL_ID) { ++nDeleted; });
    // a wall notice takes the button away while the question is open, then
    // the operator confirms
    QTimer::singleShot(0, [pBtn] { delete pBtn; });
    MessageBoxWatcher oYes;
    // The zero timer set above fires only when events are processed, which happens inside this
    // call while the question is open. onDelWall thus continues after its own object is gone, and
    // from then on it must not use a member or emit.
    pBtn->onDelWall();
    QVERIFY(!pGuard);
    // The box outlived the button and was still answered, once.
    QCOMPARE(oYes.texts.size(), 1);
    // Even with a Yes nothing is reported, because the button that would send the signal no longer
    // exists.
    QCOMPARE(nDeleted, 0);
}

QTEST_MAIN(TstWallAddWallBtn)
#include "tst_wall_addwallbtn.moc"
