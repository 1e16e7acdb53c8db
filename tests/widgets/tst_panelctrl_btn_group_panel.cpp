/*
 * Checks how a container keeps two button groups in step: opening one closes the other, and
 * closing one by its point button opens the other. init() builds both rows, hands their groups to
 * the container and closes the lower one, so a test starts with the upper stack open on its first
 * page. A test then acts on one row and reads the effect on the other. A group that loses its last
 * button or is deleted drops out of this exchange, and the last three tests cover that.
 */
#include "widgets/buttons/panelctrl_btn_group_panel.h"

#include "panelctrl_fixture.h"

#include <QtTest>

#include <memory>

// Two groups sharing the side panel's height: the upper open, the lower closed.
class tst_PanelCtrlBtnGroupPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdHidden();
    void clickClosedLowerGroup();
    void pointClosesUpperOpensLower();
    void pointOpensUpperClosesLower();
    void exactlyOneOpen_data();
    void exactlyOneOpen();
    void lastButtonRemoved();
    void groupBack();
    void deletedGroupLeavesContainer();

private:
    std::unique_ptr<QWidget> m_window;
    PanelCtrlBtnGroupPanel* m_panel = nullptr;
    // Plain pointers into the widgets of m_window. They are stale after cleanup() until init()
    // fills them again.
    PanelRow m_upper;
    PanelRow m_lower;
};

void tst_PanelCtrlBtnGroupPanel::init()
{
    m_window.reset(new QWidget);
    new QVBoxLayout(m_window.get());
    // The name becomes the prefix of the object names, such as "upper_btn2" or "lower_point", by
    // which exactlyOneOpen() finds the buttons.
    m_upper = MakeRow(m_window.get(), QStringLiteral("upper"), 3);
    m_lower = MakeRow(m_window.get(), QStringLiteral("lower"), 2);
    m_panel = new PanelCtrlBtnGroupPanel(m_window.get());
    m_panel->AddGroup(m_upper.group);
    m_panel->AddGroup(m_lower.group);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Both stacks are open up to here. OpenCloseGroup sends no request to other groups, so closing
    // the lower one leaves the upper one open.
    m_lower.group->OpenCloseGroup(false);
}

void tst_PanelCtrlBtnGroupPanel::cleanup()
{
    m_window.reset();
}

void tst_PanelCtrlBtnGroupPanel::createdHidden()
{
    QVERIFY(m_panel->isHidden());
    QCOMPARE(m_panel->Groups().size(), 2);
    // Adding a group a second time must not list it twice.
    m_panel->AddGroup(m_upper.group);
    QCOMPARE(m_panel->Groups().size(), 2);
}

void tst_PanelCtrlBtnGroupPanel::clickClosedLowerGroup()
{
    // One click does two things here: it opens the closed group and picks the second page instead
    // of the first.
    QTest::mouseClick(m_lower.buttons[1], Qt::LeftButton);
    QVERIFY(m_upper.stack->isHidden());
    QCOMPARE(m_upper.point->styleSheet(), PanelCtrlBtnGroup::ClosedPointStyle());
    QCOMPARE(Checks(m_upper), QStringLiteral("000"));
    QVERIFY(m_lower.stack->isVisible());
    QCOMPARE(m_lower.stack->currentWidget(), m_lower.pages[1]);
    QCOMPARE(Checks(m_lower), QStringLiteral("01"));
    QCOMPARE(m_lower.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
}

void tst_PanelCtrlBtnGroupPanel::pointClosesUpperOpensLower()
{
    // The upper group's own page is showing, so this closes it, and the lower group opens on its
    // first page in its place.
    QTest::mouseClick(m_upper.point, Qt::LeftButton);
    QVERIFY(m_upper.stack->isHidden());
    QCOMPARE(Checks(m_upper), QStringLiteral("000"));
    QVERIFY(m_lower.stack->isVisible());
    QCOMPARE(m_lower.stack->currentWidget(), m_lower.pages[0]);
    QCOMPARE(Checks(m_lower), QStringLiteral("10"));
    QCOMPARE(m_lower.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
}

void tst_PanelCtrlBtnGroupPanel::pointOpensUpperClosesLower()
{
    // Turns the starting state round, so that the upper point has a closed group to open.
    QTest::mouseClick(m_lower.buttons[1], Qt::LeftButton);
    QTest::mouseClick(m_upper.point, Qt::LeftButton);
    QVERIFY(m_upper.stack->isVisible());
    QCOMPARE(m_upper.stack->currentWidget(), m_upper.pages[0]);
    QCOMPARE(Checks(m_upper), QStringLiteral("100"));
    QVERIFY(m_lower.stack->isHidden());
    QCOMPARE(Checks(m_lower), QStringLiteral("00"));
}

void tst_PanelCtrlBtnGroupPanel::exactlyOneOpen_data()
{
    // Each row is a list of object names clicked in order, starting from the upper group open.
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("lower button, upper button") << QStringList{"lower_btn0", "upper_btn2"};
    QTest::newRow("upper point twice") << QStringList{"upper_point", "upper_point"};
    QTest::newRow("lower point, lower point") << QStringList{"lower_point", "lower_point"};
    // The open group changes with every click: lower, upper, lower, upper, lower.
    QTest::newRow("mixed") << QStringList{"lower_btn1", "upper_point", "lower_point", "upper_btn1", "lower_btn0"};
}

void tst_PanelCtrlBtnGroupPanel::exactlyOneOpen()
{
    QFETCH(QStringList, clicks);
    for (const QString& name : clicks) {
        auto* btn = m_window->findChild<PanelCtrlBtn*>(name);
        // Stops at a name that matches no button, before a null pointer reaches mouseClick.
        QVERIFY2(btn, qPrintable(name));
        QTest::mouseClick(btn, Qt::LeftButton);
        // Comparing the two states with != fails when both are open and also when both are closed.
        // It runs after each click, and the message names the click that broke the rule.
        QVERIFY2(m_upper.stack->isVisible() != m_lower.stack->isVisible(), qPrintable(name));
        // The check above guarantees that exactly one stack is visible, so these two references
        // always name different rows.
        const PanelRow& open = m_upper.stack->isVisible() ? m_upper : m_lower;
        const PanelRow& closed = m_upper.stack->isVisible() ? m_lower : m_upper;
        QCOMPARE(Checks(open).count(QLatin1Char('1')), 1);
        QCOMPARE(Checks(closed).count(QLatin1Char('1')), 0);
    }
}

void tst_PanelCtrlBtnGroupPanel::lastButtonRemoved()
{
    // Moves the upper group off its first page, so that the return to it below is a visible
    // change.
    QTest::mouseClick(m_upper.buttons[2], Qt::LeftButton);
    m_lower.group->RemoveCtrlBtn(m_lower.buttons[0]);
    // The second removal empties the lower group. With no partner left to swap with, the upper
    // group loses its point button and shows its first page.
    m_lower.group->RemoveCtrlBtn(m_lower.buttons[1]);
    QVERIFY(m_lower.group->isHidden());
    QVERIFY(m_lower.stack->isHidden());
    QVERIFY(m_upper.point->isHidden());
    QVERIFY(m_upper.stack->isVisible());
    QCOMPARE(m_upper.stack->currentWidget(), m_upper.pages[0]);
    QVERIFY(m_upper.buttons[0]->isChecked());
}

void tst_PanelCtrlBtnGroupPanel::groupBack()
{
    m_lower.group->RemoveCtrlBtn(m_lower.buttons[0]);
    m_lower.group->RemoveCtrlBtn(m_lower.buttons[1]);
    QVERIFY(m_upper.point->isHidden());
    // One button is enough to bring the group back, and with it the other group's point button.
    // The upper group stays the open one.
    m_lower.group->AddCtrlBtn(m_lower.buttons[1]);
    QVERIFY(m_lower.group->isVisible());
    QVERIFY(m_upper.point->isVisible());
    QVERIFY(m_upper.stack->isVisible());
    QCOMPARE(m_upper.stack->currentWidget(), m_upper.pages[0]);
}

void tst_PanelCtrlBtnGroupPanel::deletedGroupLeavesContainer()
{
    delete m_lower.group;
    // Drops the pointer to the deleted group along with the rest of the row; the other lower
    // widgets still belong to the window.
    m_lower = PanelRow();
    QCOMPARE(m_panel->Groups().size(), 1);
    // The remaining group still works through the container.
    QTest::mouseClick(m_upper.point, Qt::LeftButton);
    // With no second group the upper one simply closes and nothing opens in its place.
    QVERIFY(m_upper.stack->isHidden());
}

QTEST_MAIN(tst_PanelCtrlBtnGroupPanel)
#include "tst_panelctrl_btn_group_panel.moc"
