/*
 * Clicks the buttons of one panel button group, or calls the group directly, and compares what is
 * left on screen: the page the stack shows, which buttons are checked and how the point button is
 * styled. Each test builds a row with MakeRow in the window made by init(), calls Show(), since
 * isVisible() needs a shown parent, and then acts. Checks(row) is compared as one digit per
 * button, so "001" means that only the third of three is checked. No second group exists here, so
 * signal spies stand in for it and count the requests the group sends out.
 */
#include "widgets/buttons/panelctrl_btn_group.h"

#include "panelctrl_fixture.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_PanelCtrlBtnGroup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addedButtonsShown();
    void addTwice();
    void clickOtherButton();
    void clickShownButton();
    void pointToggles();
    void removeChecked_data();
    void removeChecked();
    void removeLast();
    void removeNeverAdded();
    void addToHiddenGroup();
    void openCloseGroup();
    void openCloseWithoutPoint();
    void emptyGroupIgnoresCalls();
    void clickFromOtherSender();

private:
    // Called once the row is built, so that the clicks that follow land on exposed, laid-out
    // widgets. A failing QVERIFY returns from this helper only; the calling test is marked as
    // failed but still runs on.
    void Show()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Parent of the widgets under test. The pointers in a PanelRow do not own anything and are
    // good only until cleanup() resets this.
    std::unique_ptr<QWidget> m_window;
};

void tst_PanelCtrlBtnGroup::init()
{
    m_window.reset(new QWidget);
    // A layout built with a widget as parent installs itself on that widget and is deleted with
    // it, so the pointer need not be kept.
    new QVBoxLayout(m_window.get());
}

void tst_PanelCtrlBtnGroup::cleanup()
{
    // Runs after a failed test as well, so no test inherits widgets from the one before.
    m_window.reset();
}

void tst_PanelCtrlBtnGroup::addedButtonsShown()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    QCOMPARE(int(row.group->CtrlButtons().size()), 3);
    for (PanelCtrlBtn* btn : row.buttons)
        QVERIFY(btn->isVisible());
    // Nobody has clicked yet: the first button of the row is checked and its page is current from
    // the start.
    QCOMPARE(Checks(row), QStringLiteral("100"));
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
}

void tst_PanelCtrlBtnGroup::addTwice()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 2);
    Show();
    // The row already holds this button, so the list has to stay at 2.
    row.group->AddCtrlBtn(row.buttons[1]);
    QCOMPARE(int(row.group->CtrlButtons().size()), 2);
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(row.buttons[1], Qt::LeftButton);
    // One connection: one request to the other groups.
    QCOMPARE(spy.count(), 1);
}

void tst_PanelCtrlBtnGroup::clickOtherButton()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    // Created after the setup, so it counts only what the click causes.
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(row.buttons[2], Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The first argument is false when this group opens and true when it closes; the second names
    // the group that sends. pointToggles() goes through both values.
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(0).at(1).value<PanelCtrlBtnGroup*>(), row.group);
    QCOMPARE(row.stack->currentWidget(), row.pages[2]);
    QVERIFY(row.stack->isVisible());
    QCOMPARE(Checks(row), QStringLiteral("001"));
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
}

void tst_PanelCtrlBtnGroup::clickShownButton()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    // setChecked() does not emit clicked(), so the group hears nothing of it. The checks read
    // "110" before the click below and must read "100" after it, so the group clears the other
    // buttons too.
    row.buttons[1]->setChecked(true); // stray check state
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    // A checkable button unchecks itself on a click; the group checks it again.
    QTest::mouseClick(row.buttons[0], Qt::LeftButton);
    // The first page was already showing in an open group, so there is nothing to ask of other
    // groups.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
    QCOMPARE(Checks(row), QStringLiteral("100"));
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
}

void tst_PanelCtrlBtnGroup::pointToggles()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    // Moves the stack to the second page, so that the first click on the point has to switch pages
    // instead of closing.
    QTest::mouseClick(row.buttons[1], Qt::LeftButton);
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);

    QTest::mouseClick(row.point, Qt::LeftButton);
    // The point's page (the first) is not the one shown: the group opens it.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
    QVERIFY(row.stack->isVisible());
    QCOMPARE(Checks(row), QStringLiteral("100"));

    // Now the point's own page is showing, so the same click closes the stack, clears the checks
    // and sends true.
    QTest::mouseClick(row.point, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QVERIFY(row.stack->isHidden());
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::ClosedPointStyle());
    QCOMPARE(Checks(row), QStringLiteral("000"));

    // From the closed state the point opens its page again, and the request goes back to false.
    QTest::mouseClick(row.point, Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toBool(), false);
    QVERIFY(row.stack->isVisible());
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
    QCOMPARE(Checks(row), QStringLiteral("100"));
}

void tst_PanelCtrlBtnGroup::removeChecked_data()
{
    // Both columns are indexes into the original row of three. Taking out 0 leaves 1 and 2, so 1
    // leads; taking out 1 leaves 0 and 2, so 0 leads.
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("newFirst");
    QTest::newRow("first checked") << 0 << 1;
    QTest::newRow("middle checked") << 1 << 0;
}

void tst_PanelCtrlBtnGroup::removeChecked()
{
    QFETCH(int, removed);
    QFETCH(int, newFirst);
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    // Makes the button that is about to go the checked one, so its removal forces the group to
    // pick another.
    QTest::mouseClick(row.buttons[removed], Qt::LeftButton);
    row.group->RemoveCtrlBtn(row.buttons[removed]);

    QCOMPARE(int(row.group->CtrlButtons().size()), 2);
    QVERIFY(row.buttons[removed]->isHidden());
    QVERIFY(!row.buttons[removed]->isChecked());
    QVERIFY(row.buttons[newFirst]->isChecked());
    QCOMPARE(row.stack->currentWidget(), row.pages[newFirst]);
    // The point has to follow the new first button. With button 0 removed its panel changes from
    // pages[0] to pages[1]; with button 1 removed it stays at pages[0].
    QCOMPARE(row.point->GetPanel(), row.pages[newFirst]);

    // The point button now brings up the new first page.
    QTest::mouseClick(row.buttons[2], Qt::LeftButton);
    // Button 2 is in the group in both data rows, and the click on it has just moved the stack
    // away. Without that the point would find its own page showing and close the stack.
    QTest::mouseClick(row.point, Qt::LeftButton);
    QCOMPARE(row.stack->currentWidget(), row.pages[newFirst]);

    // A removed button no longer drives the group.
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    // Removal hid the button; it is shown again so that it can take a click.
    row.buttons[removed]->show();
    QTest::mouseClick(row.buttons[removed], Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(row.stack->currentWidget(), row.pages[newFirst]);
}

void tst_PanelCtrlBtnGroup::removeLast()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 1);
    Show();
    // Sent when a group disappears or comes back: the group first, then false for gone and true
    // for back.
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    row.group->RemoveCtrlBtn(row.buttons[0]);
    QVERIFY(row.group->CtrlButtons().isEmpty());
    QVERIFY(row.group->isHidden());
    QVERIFY(row.stack->isHidden());
    QVERIFY(!row.buttons[0]->isChecked());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<PanelCtrlBtnGroup*>(), row.group);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
}

void tst_PanelCtrlBtnGroup::removeNeverAdded()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 2);
    // A child of the group that was never passed to AddCtrlBtn. It exists before Show(), so it
    // appears together with its parent.
    auto* spare = new PanelCtrlBtn(row.group);
    spare->SetPanel(row.pages[1]);
    spare->SetParentPanel(row.stack);
    Show();
    // Proves that the hidden state checked next comes from RemoveCtrlBtn.
    QVERIFY(spare->isVisible());
    row.group->RemoveCtrlBtn(spare);
    QVERIFY(spare->isHidden());
    QCOMPARE(int(row.group->CtrlButtons().size()), 2);
    QCOMPARE(Checks(row), QStringLiteral("10"));
    // A null button is ignored and the list keeps its 2 entries.
    row.group->RemoveCtrlBtn(nullptr);
    QCOMPARE(int(row.group->CtrlButtons().size()), 2);
}

void tst_PanelCtrlBtnGroup::addToHiddenGroup()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 1);
    Show();
    // Removing the only button hides the group, which is the state this test starts from.
    row.group->RemoveCtrlBtn(row.buttons[0]);
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    row.group->AddCtrlBtn(row.buttons[0]);
    QVERIFY(row.group->isVisible());
    QVERIFY(row.buttons[0]->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    // A visible group says nothing when it gets another button.
    auto* more = new PanelCtrlBtn(row.group);
    // This button has neither a page nor a stack set, and adding it must still work.
    row.group->AddCtrlBtn(more);
    QCOMPARE(spy.count(), 1);
}

void tst_PanelCtrlBtnGroup::openCloseGroup()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 3);
    Show();
    // Leaves the third page current, so that reopening can be seen to return to the first page and
    // not to the last one used.
    QTest::mouseClick(row.buttons[2], Qt::LeftButton);
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);

    row.group->OpenCloseGroup(false);
    QVERIFY(row.stack->isHidden());
    QCOMPARE(Checks(row), QStringLiteral("000"));
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::ClosedPointStyle());

    row.group->OpenCloseGroup(true);
    QVERIFY(row.stack->isVisible());
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
    QCOMPARE(Checks(row), QStringLiteral("100"));
    QCOMPARE(row.point->styleSheet(), PanelCtrlBtnGroup::OpenPointStyle());
    // Called from outside: no requests to other groups.
    QCOMPARE(spy.count(), 0);
}

void tst_PanelCtrlBtnGroup::openCloseWithoutPoint()
{
    // With false as the last argument the test leaves row.point alone: on reopening, the first
    // page has to come from the group's own buttons.
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 2, false);
    Show();
    QTest::mouseClick(row.buttons[1], Qt::LeftButton);
    row.group->OpenCloseGroup(false);
    QVERIFY(row.stack->isHidden());
    row.group->OpenCloseGroup(true);
    QVERIFY(row.stack->isVisible());
    QCOMPARE(row.stack->currentWidget(), row.pages[0]);
    QCOMPARE(Checks(row), QStringLiteral("10"));
}

void tst_PanelCtrlBtnGroup::emptyGroupIgnoresCalls()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 0);
    // A row of 0 buttons brings no page to look at, so the test makes a stack with one page and
    // ties the point button to it by hand.
    auto* stack = new QStackedWidget(m_window.get());
    auto* page = new QWidget(stack);
    stack->addWidget(page);
    row.point->SetPanel(page);
    row.point->SetParentPanel(stack);
    Show();
    // Showing the window shows its children too, so the stack is hidden afterwards to give
    // OpenCloseGroup(true) something it could wrongly open.
    stack->hide();
    row.group->OpenCloseGroup(true);
    QVERIFY(stack->isHidden());
    row.group->OpenCloseGroup(false);
    QVERIFY(stack->isHidden());
    // The point button still works without control buttons.
    QTest::mouseClick(row.point, Qt::LeftButton);
    QVERIFY(stack->isVisible());
}

void tst_PanelCtrlBtnGroup::clickFromOtherSender()
{
    PanelRow row = MakeRow(m_window.get(), QStringLiteral("g"), 2);
    QPushButton plain;
    // The SIGNAL/SLOT form looks the slot up by name at run time and returns false if it is not
    // found, hence the check.
    QVERIFY(connect(&plain, SIGNAL(clicked()), row.group, SLOT(OnClickCtrlButton())));
    Show();
    QSignalSpy spy(row.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    // The capture surrounds just the click, so the single line expected below can come from
    // nothing else.
    svc_test::StartLogCapture();
    plain.click();
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(spy.count(), 0);
    // The sender is a plain QPushButton, not a PanelCtrlBtn: the slot logs one line and leaves the
    // checks as they were.
    QCOMPARE(Checks(row), QStringLiteral("10"));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).level, 4);
    QCOMPARE(log.at(0).text, QStringLiteral("pClickBtn is null"));
}

QTEST_MAIN(tst_PanelCtrlBtnGroup)
#include "tst_panelctrl_btn_group.moc"
