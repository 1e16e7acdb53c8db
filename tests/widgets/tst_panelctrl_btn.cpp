/*
 * Checks a button that brings its page to the front of a QStackedWidget and tells whether that
 * page is really on view. Page and stack are handed over separately, and the page may come from
 * SetPanel() or from a function given to SetPanelMaker(). Showing, hiding and asking need both
 * parts; when one is missing, nothing changes and the calls log an error.
 */
#include "widgets/buttons/panelctrl_btn.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QStackedWidget>
#include <QtTest>

class tst_PanelCtrlBtn : public QObject
{
    Q_OBJECT
private slots:
    void accessors();
    void showAndVisibility();
    void missingParts_data();
    void missingParts();
    void pageMadeWhenFirstShown();
};

void tst_PanelCtrlBtn::accessors()
{
    PanelCtrlBtn btn(nullptr);
    QVERIFY(!btn.GetPanel());
    QVERIFY(!btn.GetParentPanel());
    QWidget page;
    QStackedWidget stack;
    btn.SetPanel(&page);
    btn.SetParentPanel(&stack);
    QCOMPARE(btn.GetPanel(), &page);
    QCOMPARE(btn.GetParentPanel(), &stack);
}

void tst_PanelCtrlBtn::showAndVisibility()
{
    QStackedWidget stack;
    auto* first = new QWidget;
    auto* second = new QWidget;
    // The stack takes ownership of added pages and makes the first one current, so the second page
    // starts in the background.
    stack.addWidget(first);
    stack.addWidget(second);
    PanelCtrlBtn btn(nullptr);
    btn.SetPanel(second);
    btn.SetParentPanel(&stack);

    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QVERIFY(!btn.IsPanelShown()); // another page is current
    btn.ShowPanel();
    QCOMPARE(stack.currentWidget(), second);
    QVERIFY(btn.IsPanelShown());
    // This hides the whole stack and leaves its current page alone, which is why showing it again
    // is enough to make the panel count as shown.
    btn.SetParentVisible(false);
    QVERIFY(stack.isHidden());
    QVERIFY(!btn.IsPanelShown()); // current, but hidden
    btn.SetParentVisible(true);
    QVERIFY(stack.isVisible());
    QVERIFY(btn.IsPanelShown());
}

void tst_PanelCtrlBtn::missingParts_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<bool>("withStack");
    QTest::newRow("no page") << false << true;
    QTest::newRow("no stacked widget") << true << false;
    QTest::newRow("neither") << false << false;
}

void tst_PanelCtrlBtn::missingParts()
{
    QFETCH(bool, withPage);
    QFETCH(bool, withStack);
    QStackedWidget stack;
    auto* other = new QWidget;
    auto* page = new QWidget;
    stack.addWidget(other);
    // Added second, so "other" stays current and a ShowPanel() that went ahead regardless would be
    // noticed.
    stack.addWidget(page);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    PanelCtrlBtn btn(nullptr);
    if (withPage)
        btn.SetPanel(page);
    if (withStack)
        btn.SetParentPanel(&stack);

    svc_test::StartLogCapture();
    btn.ShowPanel();
    btn.SetParentVisible(false);
    // Stored now and checked later, so that the capture is stopped before any check can leave the
    // slot.
    const bool shown = btn.IsPanelShown();
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QVERIFY(!shown);
    QCOMPARE(stack.currentWidget(), other);
    // In the "no page" row the stack is known, yet SetParentVisible(false) must not hide it.
    QVERIFY(stack.isVisible());
    QCOMPARE(log.size(), 3);
    // Pointers are logged as bare hexadecimal, and a missing part as "0", so the message shows
    // which of the two was absent.
    const QString expected = QStringLiteral("Invalid param (panel: %1, parent panel: %2)")
                                 .arg(withPage ? QString::number(reinterpret_cast<quintptr>(page), 16) : QStringLiteral("0"),
                                      withStack ? QString::number(reinterpret_cast<quintptr>(&stack), 16) : QStringLiteral("0"));
    for (const svc_test::LogLine& line : log) {
        QCOMPARE(line.level, 4);
        QCOMPARE(line.source, QStringLiteral("panelctrl_btn"));
        QCOMPARE(line.text, expected);
    }
}

// A page from a maker is made once, when it is first shown or asked for;
// before that it is not shown and hiding the stack makes nothing.
void tst_PanelCtrlBtn::pageMadeWhenFirstShown()
{
    QStackedWidget stack;
    auto* first = new QWidget;
    stack.addWidget(first);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    PanelCtrlBtn btn(nullptr);
    btn.SetParentPanel(&stack);
    int nMade = 0;
    QWidget* made = nullptr;
    // The maker has to add the page to the stack itself, since a QStackedWidget can only switch to
    // a page it contains. The lambda works on locals by reference, so they have to outlive every
    // call that may run it.
    btn.SetPanelMaker([&] {
        ++nMade;
        made = new QWidget;
        stack.addWidget(made);
        return made;
    });
    QVERIFY(!btn.IsPanelShown());
    btn.SetParentVisible(false);
    btn.SetParentVisible(true);
    // Covers the three calls above: neither the question nor hiding and showing the stack may run
    // the maker.
    QCOMPARE(nMade, 0);
    btn.ShowPanel();
    QCOMPARE(nMade, 1);
    QCOMPARE(stack.currentWidget(), made);
    QVERIFY(btn.IsPanelShown());
    QCOMPARE(btn.GetPanel(), made);
    btn.ShowPanel();
    // GetPanel() and a second ShowPanel() reuse the page; another run would leave a spare page in
    // the stack.
    QCOMPARE(nMade, 1);
}

QTEST_MAIN(tst_PanelCtrlBtn)
#include "tst_panelctrl_btn.moc"
