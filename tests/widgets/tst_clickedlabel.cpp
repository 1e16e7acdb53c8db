/*
 * Tests a label that draws a border while hovered, can show a close button in its corner and emits
 * Clicked on a mouse release. A fresh window with one label is built before each test and
 * destroyed after it. Most hover tests send Enter and Leave events straight to the label, which
 * makes the outcome readable at once, while the last one moves the pointer itself and has to wait
 * for the result. Clicks are counted with signal spies.
 */
#include "widgets/labels/clickedlabel.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Compared character by character with the label's style sheet, so even a changed space in the
// widget's string fails the tests. Both styles keep a 2px solid border, and only its colour
// differs.
const QString kResting = QStringLiteral("QLabel{border: 2px transparent;border-style: solid;}");
const QString kHover = QStringLiteral("QLabel{border-width: 2px;border-style: solid;border-color: #b0b0b0;}");

} // namespace

class tst_ClickedLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void hover_data();
    void hover();
    void leaveAlwaysHidesClose();
    void borderDoesNotStayWhenClickableSwitchedOff();
    void closeButtonSitsTopRight();
    void closeButtonEmitsCloseOnly();
    void releaseEmitsClicked_data();
    void releaseEmitsClicked();
    void pressAloneEmitsNothing();
    void releaseOutsideIsNoClick();
    void pointerMovesOntoCloseButton();

private:
    void Enter();
    void Leave();
    QPushButton* CloseButton() const;

    std::unique_ptr<QWidget> m_window;
    ClickedLabel* m_label = nullptr;
};

// The label covers x 20 to 180 and y 20 to 140 of a 300 by 240 window, which leaves free space
// around it for pointerMovesOntoCloseButton. A failed check in here makes Qt Test skip the test
// function.
void tst_ClickedLabel::init()
{
    m_window.reset(new QWidget);
    m_window->resize(300, 240);
    m_label = new ClickedLabel(m_window.get());
    m_label->setGeometry(20, 20, 160, 120);
    QVERIFY(CloseButton());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ClickedLabel::cleanup()
{
    // Deletes the label as well, since it is a child of the window; m_label must not be used again
    // until init has set it anew.
    m_window.reset();
}

// sendEvent runs the label's handler before it returns, so callers can check style and button on
// the next line without waiting. The pointer itself does not move.
void tst_ClickedLabel::Enter()
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(m_label, &event);
}

void tst_ClickedLabel::Leave()
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(m_label, &event);
}

QPushButton* tst_ClickedLabel::CloseButton() const
{
    return m_label->findChild<QPushButton*>(QStringLiteral("CloseBtn5"));
}

void tst_ClickedLabel::defaults()
{
    QCOMPARE(m_label->styleSheet(), kResting);
    QVERIFY(!CloseButton()->isVisible());
    QCOMPARE(CloseButton()->parentWidget(), m_label);
}

void tst_ClickedLabel::hover_data()
{
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<bool>("showClose");
    QTest::addColumn<QString>("hoverStyle");
    QTest::addColumn<bool>("closeShown");

    QTest::newRow("defaults") << true << false << kHover << false;
    QTest::newRow("clickable with close") << true << true << kHover << true;
    // The two flags work independently: the border follows clickable and the close button follows
    // showClose, as this row and the next show.
    QTest::newRow("not clickable") << false << false << kResting << false;
    QTest::newRow("not clickable with close") << false << true << kResting << true;
}

void tst_ClickedLabel::hover()
{
    QFETCH(bool, clickable);
    QFETCH(bool, showClose);
    QFETCH(QString, hoverStyle);
    QFETCH(bool, closeShown);

    m_label->SetClickable(clickable);
    m_label->SetShowClose(showClose);
    Enter();
    QCOMPARE(m_label->styleSheet(), hoverStyle);
    QCOMPARE(CloseButton()->isVisible(), closeShown);

    // Leaving returns to the same resting state in all four rows, whatever the flags were.
    Leave();
    QCOMPARE(m_label->styleSheet(), kResting);
    QVERIFY(!CloseButton()->isVisible());

    QSignalSpy clicked(m_label, &ClickedLabel::Clicked);
    // The point is at the left edge, well away from the close button's corner. Clicked depends on
    // the clickable flag alone, not on a preceding hover.
    QTest::mouseClick(m_label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
    QCOMPARE(clicked.count(), clickable ? 1 : 0);
}

void tst_ClickedLabel::leaveAlwaysHidesClose()
{
    // Not shown before: leaving is harmless.
    Leave();
    QVERIFY(!CloseButton()->isVisible());

    m_label->SetShowClose(true);
    Enter();
    QVERIFY(CloseButton()->isVisible());
    // Switching the flag off does not keep the button on screen after leaving.
    m_label->SetShowClose(false);
    Leave();
    QVERIFY(!CloseButton()->isVisible());
    // The changed flag takes effect with this new hover.
    Enter();
    QVERIFY(!CloseButton()->isVisible());
}

void tst_ClickedLabel::borderDoesNotStayWhenClickableSwitchedOff()
{
    Enter();
    QCOMPARE(m_label->styleSheet(), kHover);
    m_label->SetClickable(false);
    // The border was drawn while the label was still clickable, so leaving has to remove it
    // without looking at the flag's present value.
    Leave();
    QCOMPARE(m_label->styleSheet(), kResting);
    Enter();
    QCOMPARE(m_label->styleSheet(), kResting);
}

void tst_ClickedLabel::closeButtonSitsTopRight()
{
    m_label->SetShowClose(true);
    Enter();
    const QRect button = CloseButton()->geometry();
    QVERIFY(button.width() > 0);
    QCOMPARE(button.y(), 1);
    // Position plus width gives the true edge, whereas QRect::right() is one less for historical
    // reasons. With a label 160 wide the sum must be 160.
    QCOMPARE(button.x() + button.width(), m_label->width());

    // It follows a resize of the label at the next hover.
    Leave();
    m_label->resize(240, 120);
    Enter();
    // The label is now 240 wide, so a button still placed for the old width would end at 160.
    QCOMPARE(CloseButton()->geometry().x() + CloseButton()->width(), 240);
}

void tst_ClickedLabel::closeButtonEmitsCloseOnly()
{
    m_label->SetShowClose(true);
    m_label->SetClickable(false);
    Enter();
    QSignalSpy closed(m_label, &ClickedLabel::sig_Close);
    QSignalSpy clicked(m_label, &ClickedLabel::Clicked);
    QTest::mouseClick(CloseButton(), Qt::LeftButton, Qt::NoModifier, CloseButton()->rect().center());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(clicked.count(), 0);

    // Repeated with a clickable label, because only then could a click on the button also surface
    // as Clicked. The spies are not reset, so the close count goes on to 2.
    m_label->SetClickable(true);
    QTest::mouseClick(CloseButton(), Qt::LeftButton, Qt::NoModifier, CloseButton()->rect().center());
    QCOMPARE(closed.count(), 2);
    QCOMPARE(clicked.count(), 0);
}

void tst_ClickedLabel::releaseEmitsClicked_data()
{
    QTest::addColumn<int>("button");

    // The button is carried as an int, which the test table can store without further
    // registration, and is cast back before the click.
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_ClickedLabel::releaseEmitsClicked()
{
    QFETCH(int, button);

    QSignalSpy clicked(m_label, &ClickedLabel::Clicked);
    QTest::mouseClick(m_label, Qt::MouseButton(button), Qt::NoModifier, m_label->rect().center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(CloseButton()->isVisible(), false);
}

void tst_ClickedLabel::pressAloneEmitsNothing()
{
    QSignalSpy clicked(m_label, &ClickedLabel::Clicked);
    QTest::mousePress(m_label, Qt::LeftButton, Qt::NoModifier, m_label->rect().center());
    QCOMPARE(clicked.count(), 0);
    // The release completes the same click, which ties the signal to the release and not to the
    // press.
    QTest::mouseRelease(m_label, Qt::LeftButton, Qt::NoModifier, m_label->rect().center());
    QCOMPARE(clicked.count(), 1);
}

void tst_ClickedLabel::releaseOutsideIsNoClick()
{
    // Pressed on the label, dragged off and released elsewhere.
    QSignalSpy clicked(m_label, &ClickedLabel::Clicked);
    QTest::mousePress(m_label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // x is 160 + 30 = 190, outside the label. The event still goes to the label, as it does for a
    // widget that was pressed, so the label has to judge by the position.
    QTest::mouseRelease(m_label, Qt::LeftButton, Qt::NoModifier, QPoint(m_label->width() + 30, 10));
    QCOMPARE(clicked.count(), 0);
}

void tst_ClickedLabel::pointerMovesOntoCloseButton()
{
    // Real pointer moves: going from the label onto its close button is not
    // leaving the label, so the button stays until the pointer leaves.
    m_label->SetShowClose(true);
    // Puts the pointer outside the label first, so that the next move really enters it.
    QTest::mouseMove(m_window.get(), QPoint(5, 5));
    QTest::mouseMove(m_window.get(), m_label->geometry().center());
    QTRY_VERIFY(CloseButton()->isVisible());
    QCOMPARE(m_label->styleSheet(), kHover);

    // The button's centre is in its own coordinates, while the move is given in those of the
    // window.
    const QPoint onButton = CloseButton()->mapTo(m_window.get(), CloseButton()->rect().center());
    QTest::mouseMove(m_window.get(), onButton);
    test_wait::StaysStill(20);
    QVERIFY(CloseButton()->isVisible());

    // This point is right of 180 and below 140, so the pointer is off both the label and its
    // button.
    QTest::mouseMove(m_window.get(), QPoint(250, 200));
    QTRY_VERIFY(!CloseButton()->isVisible());
    QCOMPARE(m_label->styleSheet(), kResting);
}

QTEST_MAIN(tst_ClickedLabel)
#include "tst_clickedlabel.moc"
