// The resource side bar: which entry a press reports and checks, the looks
// of the entries, the hover widening and the inactive state.

#include "wall/page/sidebar.h"
#include "wall/page/sidebar_item.h"

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QtTest>

namespace {

// Finds an entry by object name at any depth. The result is null for an unknown name and the
// callers use it at once, so the names must match exactly.
SidebarItem* ItemNamed(Sidebar& oBar, const QString& strName)
{
    return oBar.findChild<SidebarItem*>(strName);
}

// The frame inside an entry is the widget that takes the entry's hover events, so the hover tests
// send enter and leave to it and not to the entry itself.
QFrame* FrameOf(SidebarItem* pItem)
{
    return pItem->findChild<QFrame*>(QStringLiteral("SidebarItem"));
}

QString TextOf(SidebarItem* pItem)
{
    return pItem->findChild<QLabel*>(QStringLiteral("itemLbl"))->text();
}

// sendEvent returns after the event has been handled, so a test can check the result on its next
// line without moving the real pointer or waiting.
void SendEnter(QWidget* pWidget)
{
    QEnterEvent oEnter(QPointF(5, 5), QPointF(5, 5), pWidget->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(pWidget, &oEnter);
}

void SendLeave(QWidget* pWidget)
{
    QEvent oLeave(QEvent::Leave);
    QCoreApplication::sendEvent(pWidget, &oLeave);
}

// A bar with every entry shown, on screen.
struct ShownBar
{
    // Entries start hidden, and a hidden one cannot take a mouse click, so all of them are shown
    // before the bar goes on screen. bPlan is handed to the bar and decides the text of the Scene
    // entry.
    explicit ShownBar(bool bPlan = false)
        : bar(nullptr, bPlan)
    {
        for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
            bar.SetBtnVisible(SIDEBAR_BTN_E(i), true);
        bar.resize(Sidebar::kNarrowWidth, 600);
        bar.show();
        bar.Item(0)->window()->activateWindow();
    }
    // Clicks the named entry and returns every value the bar reported during the click. An empty
    // list means the bar kept silent, and two values would reveal a double report.
    QList<int> Pressed(const QString& strName)
    {
        QList<int> lst;
        auto oConn = QObject::connect(&bar, &Sidebar::sigSidebarMousePress, [&lst](SIDEBAR_BTN_E e) { lst << e; });
        // on the icon, so the press climbs from the label to the entry
        QTest::mouseClick(ItemNamed(bar, strName)->findChild<QLabel*>(QStringLiteral("itemBtn")), Qt::LeftButton);
        // The lambda holds a reference to the local list, so the connection must be gone before
        // this method returns; a later press would write to a dead list.
        QObject::disconnect(oConn);
        return lst;
    }
    // Gathers all checked entries instead of stopping at the first. Comparing the result with a
    // list of one text therefore also proves that the previous entry lost its check.
    QStringList Checked() const
    {
        QStringList lst;
        for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
            if (bar.Item(i)->IsChecked())
                lst << TextOf(bar.Item(i));
        return lst;
    }
    Sidebar bar;
};

} // namespace

// Every test builds its own bar, so no check or hover state carries over. An entry is judged by
// three things that can differ: IsChecked, the State text and the style sheet that goes with the
// state.
class TstSidebar : public QObject
{
    Q_OBJECT
private slots:
    void entriesStartHiddenAndNarrow();
    void entriesStartStyledNormal();
    void selectBtn_data();
    void selectBtn();
    void selectBtnOutOfRangeChangesNothing();
    void pressReportsValue_data();
    void pressReportsValue();
    void pressMovesTheCheck();
    void inactiveBarIgnoresHoverAndPress();
    void hoverWidensWithTexts();
    void entryLooks();
    void sceneLabel_data();
    void sceneLabel();
};

void TstSidebar::entriesStartHiddenAndNarrow()
{
    Sidebar oBar(nullptr, false);
    QCOMPARE(oBar.width(), Sidebar::kNarrowWidth);
    for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
    {
        // isHidden is used because this bar is never shown: isVisible would be false for every
        // entry here, whether or not it had been hidden itself.
        QVERIFY(oBar.Item(i)->isHidden());
        QVERIFY(!oBar.Item(i)->IsChecked());
        QCOMPARE(oBar.Item(i)->State(), QStringLiteral("normal"));
        QVERIFY(oBar.Item(i)->findChild<QLabel*>(QStringLiteral("itemLbl"))->isHidden());
    }
    QVERIFY(!oBar.Item(-1));
    // The entries are numbered 0 to 12, so 13 is the first index past the end; on both sides of
    // the range Item answers null.
    QVERIFY(!oBar.Item(13));
    oBar.SetBtnVisible(SIDEBAR_BTN_SCENE, true);
    QVERIFY(!ItemNamed(oBar, QStringLiteral("itemScene"))->isHidden());
    // 40 names no entry, so the call has to be ignored; the loop below then still finds every
    // entry in place.
    oBar.SetBtnVisible(SIDEBAR_BTN_E(40), true);
    // every entry has its picture, the View entry too
    for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
    {
        // The argument picks the overload that returns the pixmap itself and not a pointer to it.
        const QPixmap oPix = oBar.Item(i)->findChild<QLabel*>(QStringLiteral("itemBtn"))->pixmap(Qt::ReturnByValue);
        QVERIFY2(!oPix.isNull(), qPrintable(TextOf(oBar.Item(i))));
    }
}

void TstSidebar::selectBtn_data()
{
    // The button travels as an int, which Qt Test can store without registering the enum; the test
    // casts it back.
    QTest::addColumn<int>("btn");
    QTest::addColumn<QString>("text");
    QTest::newRow("alarm output") << int(SIDEBAR_BTN_ALARM_OUT) << "Alarm Output";
    QTest::newRow("device") << int(SIDEBAR_BTN_DEVICE) << "Device";
    QTest::newRow("channel") << int(SIDEBAR_BTN_CHANNEL) << "Video Channel";
    QTest::newRow("signal source") << int(SIDEBAR_BTN_SIGNAL_SOURCE) << "Signal Source";
    QTest::newRow("scene plan") << int(SIDEBAR_BTN_SCENE_PLAN) << "Scene Sequence";
}

// Selecting from code moves the check but must not emit the press signal, which is kept for real
// presses. A listener that calls SelectBtn is thus not called back by it.
void TstSidebar::selectBtn()
{
    QFETCH(int, btn);
    QFETCH(QString, text);
    ShownBar oShown;
    // Gives the bar a checked entry to begin with, so that the test also sees the old check being
    // removed.
    oShown.bar.SelectBtn(SIDEBAR_BTN_FAVORITE);
    QList<int> lstEmitted;
    connect(&oShown.bar, &Sidebar::sigSidebarMousePress, [&lstEmitted](SIDEBAR_BTN_E e) { lstEmitted << e; });
    oShown.bar.SelectBtn(SIDEBAR_BTN_E(btn));
    QCOMPARE(oShown.Checked(), QStringList{text});
    QCOMPARE(oShown.bar.Item(btn)->State(), QStringLiteral("checked"));
    // The condition keeps the test valid for a row that selects the starting entry itself; for the
    // present rows the expected state is normal.
    QCOMPARE(oShown.bar.Item(SIDEBAR_BTN_FAVORITE)->State(),
             btn == SIDEBAR_BTN_FAVORITE ? QStringLiteral("checked") : QStringLiteral("normal"));
    QVERIFY(lstEmitted.isEmpty());
}

void TstSidebar::selectBtnOutOfRangeChangesNothing()
{
    ShownBar oShown;
    oShown.bar.SelectBtn(SIDEBAR_BTN_HISTORY);
    oShown.bar.SelectBtn(SIDEBAR_BTN_E(13));
    oShown.bar.SelectBtn(SIDEBAR_BTN_E(-1));
    // Neither 13 nor -1 may clear the check: History was selected before them and stays the only
    // checked entry.
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("History")});
    // a hidden entry can still be made the checked one
    oShown.bar.SetBtnVisible(SIDEBAR_BTN_DOOR, false);
    oShown.bar.SelectBtn(SIDEBAR_BTN_DOOR);
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("Door Access Control")});
}

// The value is the number of the entry in the enum, not its place in the bar: the door entry is
// tenth from the top yet reports 8, and the signal source is fifth yet reports 9.
void TstSidebar::pressReportsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("door, tenth from the top") << "itemDoor" << 8 << "Door Access Control";
    QTest::newRow("signal source, fifth from the top") << "itemSignalSource" << 9 << "Signal Source";
    QTest::newRow("first") << "itemGroup" << 0 << "Video Channel";
    QTest::newRow("alarm output, ninth") << "itemAlarmOutput" << 12 << "Alarm Output";
    QTest::newRow("device, eleventh") << "itemDevice" << 7 << "Device";
    QTest::newRow("last") << "itemScenePlan" << 11 << "Scene Sequence";
}

void TstSidebar::pressReportsValue()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, text);
    ShownBar oShown;
    // Comparing whole lists requires exactly one report with the right value for one click.
    QCOMPARE(oShown.Pressed(name), QList<int>{value});
    QCOMPARE(oShown.Checked(), QStringList{text});
    QCOMPARE(ItemNamed(oShown.bar, name)->State(), QStringLiteral("checked"));
}

void TstSidebar::pressMovesTheCheck()
{
    ShownBar oShown;
    oShown.bar.SelectBtn(SIDEBAR_BTN_CHANNEL);
    QCOMPARE(oShown.Pressed(QStringLiteral("itemPatrol")), QList<int>{SIDEBAR_BTN_PATROL});
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("Sequence Resource")});
    QCOMPARE(oShown.bar.Item(SIDEBAR_BTN_CHANNEL)->State(), QStringLiteral("normal"));
    // pressing the checked entry again still reports it and keeps its look
    QCOMPARE(oShown.Pressed(QStringLiteral("itemPatrol")), QList<int>{SIDEBAR_BTN_PATROL});
    QCOMPARE(oShown.bar.Item(SIDEBAR_BTN_PATROL)->State(), QStringLiteral("checked"));
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("Sequence Resource")});
}

// Inactivity works at the level of the bar: it neither widens, reports nor moves the check. The
// entry below it still handles the mouse and changes its own look, so the two are checked apart.
void TstSidebar::inactiveBarIgnoresHoverAndPress()
{
    ShownBar oShown;
    oShown.bar.SelectBtn(SIDEBAR_BTN_SCENE);
    oShown.bar.SetActive(false);
    QFrame* pBarFrame = oShown.bar.findChild<QFrame*>(QStringLiteral("barFrame"));
    SendEnter(pBarFrame);
    QCOMPARE(oShown.bar.width(), Sidebar::kNarrowWidth);
    QVERIFY(oShown.bar.Item(0)->findChild<QLabel*>(QStringLiteral("itemLbl"))->isHidden());

    QVERIFY(oShown.Pressed(QStringLiteral("itemView")).isEmpty());
    // The press on View changed nothing here: Scene, selected before the bar became inactive,
    // keeps the check.
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("Scene")});
    // the entry's own look still follows the press until the pointer leaves
    SidebarItem* pView = ItemNamed(oShown.bar, QStringLiteral("itemView"));
    // State and check disagree on purpose at this point: View looks checked, while IsChecked is
    // true for Scene alone.
    QCOMPARE(pView->State(), QStringLiteral("checked"));
    SendLeave(FrameOf(pView));
    // Since View does not hold the check, leaving resets its look; an entry that is really checked
    // would keep it, as entryLooks shows.
    QCOMPARE(pView->State(), QStringLiteral("leave"));

    // Activating the bar is enough to make presses count again; the same click that was ignored
    // above now reports and moves the check.
    oShown.bar.SetActive(true);
    QCOMPARE(oShown.Pressed(QStringLiteral("itemView")), QList<int>{SIDEBAR_BTN_VIEW});
    QCOMPARE(oShown.Checked(), QStringList{QStringLiteral("View")});
}

// The width and the texts change together, and both must return when the pointer leaves, or the
// bar would stay wide or show texts in the narrow width.
void TstSidebar::hoverWidensWithTexts()
{
    ShownBar oShown;
    QFrame* pBarFrame = oShown.bar.findChild<QFrame*>(QStringLiteral("barFrame"));
    QLabel* pText = oShown.bar.Item(SIDEBAR_BTN_HISTORY)->findChild<QLabel*>(QStringLiteral("itemLbl"));
    SendEnter(pBarFrame);
    QCOMPARE(oShown.bar.width(), Sidebar::kWideWidth);
    QVERIFY(!pText->isHidden());
    QCOMPARE(pText->text(), QStringLiteral("History"));
    SendLeave(pBarFrame);
    QCOMPARE(oShown.bar.width(), Sidebar::kNarrowWidth);
    QVERIFY(pText->isHidden());
}

// Follows two entries through hover, one plain and one checked. The plain one goes to "enter" and
// then "leave", while the check outranks hover and keeps its own state and colour throughout.
void TstSidebar::entryLooks()
{
    ShownBar oShown;
    oShown.bar.SelectBtn(SIDEBAR_BTN_DEVICE);
    SidebarItem* pNormal = oShown.bar.Item(SIDEBAR_BTN_FAVORITE);
    SidebarItem* pChecked = oShown.bar.Item(SIDEBAR_BTN_DEVICE);

    SendEnter(FrameOf(pNormal));
    QCOMPARE(pNormal->State(), QStringLiteral("enter"));
    QCOMPARE(pNormal->styleSheet(), QStringLiteral("QLabel{background-color: #363A40;}"));
    SendLeave(FrameOf(pNormal));
    QCOMPARE(pNormal->State(), QStringLiteral("leave"));
    // "leave" has the same colour as "normal", so only the State text tells an entry that was
    // hovered from one that was not.
    QCOMPARE(pNormal->styleSheet(), QStringLiteral("QLabel{background-color: #292A35;}"));

    SendEnter(FrameOf(pChecked));
    QCOMPARE(pChecked->State(), QStringLiteral("checked"));
    QCOMPARE(pChecked->styleSheet(), QStringLiteral("QLabel{background-color: #14151B;}"));
    SendLeave(FrameOf(pChecked));
    QCOMPARE(pChecked->State(), QStringLiteral("checked"));

    oShown.bar.SelectBtn(SIDEBAR_BTN_FAVORITE);
    // An entry that loses its check goes to "normal", not to "leave", even though it was hovered
    // before.
    QCOMPARE(pChecked->State(), QStringLiteral("normal"));
    QCOMPARE(pChecked->styleSheet(), QStringLiteral("QLabel{background-color: #292A35;}"));
}

void TstSidebar::sceneLabel_data()
{
    QTest::addColumn<bool>("plan");
    QTest::addColumn<QString>("text");
    QTest::newRow("wall page") << false << "Scene";
    QTest::newRow("kvm page") << true << "Pre-arranged Planning";
}

// The flag given to the constructor changes the text of the Scene entry only; the Scene Sequence
// entry reads the same on both pages.
void TstSidebar::sceneLabel()
{
    QFETCH(bool, plan);
    QFETCH(QString, text);
    Sidebar oBar(nullptr, plan);
    QCOMPARE(TextOf(ItemNamed(oBar, QStringLiteral("itemScene"))), text);
    QCOMPARE(TextOf(ItemNamed(oBar, QStringLiteral("itemScenePlan"))), QStringLiteral("Scene Sequence"));
}

// Entries come styled as normal, so that a first selection restyles only
// the entry it checks.
void TstSidebar::entriesStartStyledNormal()
{
    Sidebar oBar(nullptr, false);
    const QString strNormal = QStringLiteral("QLabel{background-color: #292A35;}");
    for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i) {
        QCOMPARE(oBar.Item(i)->styleSheet(), strNormal);
        QCOMPARE(oBar.Item(i)->State(), QStringLiteral("normal"));
    }
    oBar.SelectBtn(SIDEBAR_BTN_CHANNEL);
    QCOMPARE(oBar.Item(SIDEBAR_BTN_CHANNEL)->State(), QStringLiteral("checked"));
    QCOMPARE(oBar.Item(SIDEBAR_BTN_CHANNEL)->styleSheet(), QStringLiteral("QLabel{background-color: #14151B;}"));
    // Compares all the others as well, so a selection that spilled its checked style onto a
    // neighbour would be noticed.
    for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i) {
        if (i != SIDEBAR_BTN_CHANNEL)
            QCOMPARE(oBar.Item(i)->styleSheet(), strNormal);
    }
}

QTEST_MAIN(TstSidebar)
#include "tst_sidebar.moc"
