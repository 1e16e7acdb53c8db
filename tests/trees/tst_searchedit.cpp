/*
 * Drives a keyword search box with real focus changes and key events in an active window and
 * compares what it reports through input_changed. init() gives each test and data row a fresh
 * window, in which a plain line edit serves as the other place for the focus to go. Most spies
 * start after the focus has moved, because taking the focus from the hint and losing it while
 * empty both report an empty keyword. The hint is real text in the edit, so tests check text(),
 * IsHintShown() and GetText() against one another. The Return and owner tests build their own
 * dialog or owner widget.
 */
#include "trees/searchedit.h"
#include "trees/searchedit_box.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QString kHint = QStringLiteral("Enter Keywords");
const QString kHintStyle = QStringLiteral("QLineEdit{ color: #ffffff; font: italic; border:none; }");
const QString kEditStyle = QStringLiteral("QLineEdit{ background-color: #14151B; color: #ffffff; border:none; }");

// Argument 0 of each recorded emission, in order, so one comparison checks the number and the
// content of the reports. A list holding one empty string means one report of an empty keyword; an
// empty list means no report.
QStringList Emitted(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.at(0).toString();
    return texts;
}

// An owner whose filter slot must never run once its own destructor has
// begun (its members are gone by then).
class FilterOwner : public QWidget
{
public:
    // The counter belongs to the caller and must outlive this widget, since it is read after the
    // delete.
    explicit FilterOwner(QWidget* parent, int* lateCalls) : QWidget(parent), m_lateCalls(lateCalls)
    {
        auto* layout = new QVBoxLayout(this);
        m_edit = new SearchEdit(this);
        layout->addWidget(m_edit);
        connect(m_edit, &SearchEdit::input_changed, this, &FilterOwner::OnFilter);
    }
    // This body runs before ~QWidget deletes the child edit, so the flag marks the point from
    // which a report counts as late.
    ~FilterOwner() override { m_gone = true; }

    SearchEdit* m_edit = nullptr;

private:
    void OnFilter(const QString&)
    {
        if (m_gone)
            ++*m_lateCalls;
    }

    int* m_lateCalls;
    bool m_gone = false;
};

} // namespace

class tst_SearchEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAndNames();
    void freshBoxShowsHint();
    void typingReportsEveryChange_data();
    void typingReportsEveryChange();
    void focusFromHintEmptiesOnce();
    void leavingEmptyRestoresHint();
    void leavingWithTextKeepsIt();
    void resetOnUnfocusedBox_data();
    void resetOnUnfocusedBox();
    void resetButtonClickShowsHint();
    void clearTextOnFocusedBoxKeepsReporting();
    void clearTextOnFocusedEmptyBoxEmitsNothing();
    void ownerGoingWithFocusedEmptyBoxHearsNothing_data();
    void ownerGoingWithFocusedEmptyBoxHearsNothing();
    void returnFiltersAndKeepsDialogOpen_data();
    void returnFiltersAndKeepsDialogOpen();

private:
    void FocusBox();
    void FocusOther();

    // Owns the widgets the raw pointers below refer to; those pointers hold only from init() to
    // cleanup().
    std::unique_ptr<QWidget> m_window;
    SearchEdit* m_edit = nullptr;
    SearchEditBox* m_box = nullptr;
    QPushButton* m_reset = nullptr;
    QLineEdit* m_other = nullptr;
};

void tst_SearchEdit::init()
{
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.get());
    m_other = new QLineEdit(m_window.get());
    m_edit = new SearchEdit(m_window.get());
    layout->addWidget(m_other);
    layout->addWidget(m_edit);
    // Found by type and object name, so renaming either child in the widget makes the lookup
    // return null and init() fail.
    m_box = m_edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    m_reset = m_edit->findChild<QPushButton*>(QStringLiteral("ResetBtn"));
    QVERIFY(m_box);
    QVERIFY(m_reset);

    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // hasFocus() stays false in a window that is not active, so the focus helpers depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Activation may hand the focus to either edit. Moving it away makes tests start with an
    // unfocused box that shows its hint.
    FocusOther();
}

void tst_SearchEdit::cleanup()
{
    m_window.reset();
}

void tst_SearchEdit::FocusBox()
{
    m_box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_SearchEdit::FocusOther()
{
    m_other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_other->hasFocus());
}

void tst_SearchEdit::formAndNames()
{
    QCOMPARE(m_edit->objectName(), QStringLiteral("FarmBackGround"));
    QCOMPARE(m_edit->minimumHeight(), 25);
    // Equal minimum and maximum pin the height at 25.
    QCOMPARE(m_edit->maximumHeight(), 25);
    QCOMPARE(m_reset->toolTip(), QStringLiteral("Reset"));
    QVERIFY(m_reset->text().isEmpty());
    // StrongFocus accepts focus by click as well as by Tab; resetButtonClickShowsHint() relies on
    // the click.
    QCOMPARE(m_reset->focusPolicy(), Qt::StrongFocus);
    QVERIFY(m_edit->findChild<QFrame*>(QStringLiteral("SearchFrame")));
    QVERIFY(!m_edit->findChild<QPushButton*>(QStringLiteral("btnReset")));

    SearchEdit named;
    named.setObjectName(QStringLiteral("kept"));
    QCOMPARE(named.objectName(), QStringLiteral("kept"));
}

void tst_SearchEdit::freshBoxShowsHint()
{
    QVERIFY(m_box->IsHintShown());
    QCOMPARE(m_box->text(), kHint);
    QCOMPARE(m_box->styleSheet(), kHintStyle);
    QCOMPARE(m_edit->GetText(), QString());
}

void tst_SearchEdit::typingReportsEveryChange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("ab") << "ab" << QStringList{"a", "ab"};
    // Spaces are neither trimmed nor ignored: a lone space is already a keyword, and the trailing
    // one gives a report of its own.
    QTest::newRow("spaces kept") << " a " << QStringList{" ", " a", " a "};
    QTest::newRow("punctuation") << "a-1" << QStringList{"a", "a-", "a-1"};
}

void tst_SearchEdit::typingReportsEveryChange()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, reported);

    // Focus comes before the spy, or the empty report from removing the hint would head the list.
    FocusBox();
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    QTest::keyClicks(m_box, typed);
    QCOMPARE(Emitted(spy), reported);
    QCOMPARE(m_edit->GetText(), typed);

    // Deleting reports too.
    spy.clear();
    QTest::keyClick(m_box, Qt::Key_Backspace);
    // One character less than was typed: "a-1" must report "a-". Each row types at least one
    // character, so the length never goes below zero.
    QCOMPARE(Emitted(spy), QStringList{typed.left(typed.size() - 1)});
}

void tst_SearchEdit::focusFromHintEmptiesOnce()
{
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    FocusBox();
    // Exactly one report, although the text goes from the hint to empty and GetText() was empty
    // before as well.
    QCOMPARE(Emitted(spy), QStringList{QString()});
    QVERIFY(!m_box->IsHintShown());
    QCOMPARE(m_box->text(), QString());
    QCOMPARE(m_box->styleSheet(), kEditStyle);
}

void tst_SearchEdit::leavingEmptyRestoresHint()
{
    FocusBox();
    QTest::keyClicks(m_box, QStringLiteral("a"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    FocusOther();
    // The keyword was already empty before the focus left, yet it is reported again. A listener
    // has to accept repeated empty keywords.
    QCOMPARE(Emitted(spy), QStringList{QString()});
    QVERIFY(m_box->IsHintShown());
    QCOMPARE(m_box->text(), kHint);
    QCOMPARE(m_box->styleSheet(), kHintStyle);
    QCOMPARE(m_edit->GetText(), QString());
}

void tst_SearchEdit::leavingWithTextKeepsIt()
{
    FocusBox();
    QTest::keyClicks(m_box, QStringLiteral("cam"));
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    FocusOther();
    // Losing the focus with text in the box changes nothing, so nothing is reported.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!m_box->IsHintShown());
    QCOMPARE(m_box->styleSheet(), kEditStyle);
    QCOMPARE(m_edit->GetText(), QStringLiteral("cam"));

    // Coming back to a keyword keeps it.
    FocusBox();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_edit->GetText(), QStringLiteral("cam"));
}

void tst_SearchEdit::resetOnUnfocusedBox_data()
{
    QTest::addColumn<bool>("viaButton");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("reported");

    // Clearing "cam" reports one empty keyword; clearing a box that shows the hint reports
    // nothing, by either route.
    QTest::newRow("ClearText, keyword") << false << "cam" << QStringList{QString()};
    QTest::newRow("ClearText, hint") << false << "" << QStringList();
    QTest::newRow("button, keyword") << true << "cam" << QStringList{QString()};
    QTest::newRow("button, hint") << true << "" << QStringList();
}

void tst_SearchEdit::resetOnUnfocusedBox()
{
    QFETCH(bool, viaButton);
    QFETCH(QString, keyword);
    QFETCH(QStringList, reported);

    // The hint rows skip this, so their box has never had the focus and still shows the hint it
    // was built with.
    if (!keyword.isEmpty()) {
        FocusBox();
        QTest::keyClicks(m_box, keyword);
        FocusOther();
    }
    QCOMPARE(m_edit->GetText(), keyword);

    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    // click() emits clicked without moving the focus, so both routes act on an unfocused box.
    if (viaButton)
        m_reset->click();
    else
        m_edit->ClearText();
    QCOMPARE(Emitted(spy), reported);
    QVERIFY(m_box->IsHintShown());
    QCOMPARE(m_box->text(), kHint);
    QCOMPARE(m_box->styleSheet(), kHintStyle);
    QCOMPARE(m_edit->GetText(), QString());
}

void tst_SearchEdit::resetButtonClickShowsHint()
{
    FocusBox();
    QTest::keyClicks(m_box, QStringLiteral("cam"));
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);

    // The click moves the focus to the button first, so the hint returns.
    QTest::mouseClick(m_reset, Qt::LeftButton);
    QTRY_VERIFY(m_reset->hasFocus());
    // Losing the focus keeps "cam" without a report, so the single empty report belongs to the
    // reset itself.
    QCOMPARE(Emitted(spy), QStringList{QString()});
    QVERIFY(m_box->IsHintShown());
    QCOMPARE(m_box->text(), kHint);
    QCOMPARE(m_edit->GetText(), QString());

    // Clicking back into the box empties it and typing reports again.
    spy.clear();
    FocusBox();
    QTest::keyClicks(m_box, QStringLiteral("x"));
    QCOMPARE(Emitted(spy), (QStringList{QString(), QStringLiteral("x")}));
}

void tst_SearchEdit::clearTextOnFocusedBoxKeepsReporting()
{
    FocusBox();
    QTest::keyClicks(m_box, QStringLiteral("cam"));
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);

    m_edit->ClearText();
    QCOMPARE(Emitted(spy), QStringList{QString()});
    QVERIFY(m_box->hasFocus());
    // With the focus still in the box, clearing must leave it empty: a hint put back here would
    // mix with the next typed key.
    QVERIFY(!m_box->IsHintShown());
    QCOMPARE(m_box->text(), QString());
    QCOMPARE(m_box->styleSheet(), kEditStyle);

    spy.clear();
    QTest::keyClicks(m_box, QStringLiteral("x"));
    QCOMPARE(Emitted(spy), QStringList{QStringLiteral("x")});
    QCOMPARE(m_edit->GetText(), QStringLiteral("x"));

    // Leaving it empty afterwards still brings the hint back.
    QTest::keyClick(m_box, Qt::Key_Backspace);
    FocusOther();
    QVERIFY(m_box->IsHintShown());
    QCOMPARE(m_box->text(), kHint);
}

void tst_SearchEdit::clearTextOnFocusedEmptyBoxEmitsNothing()
{
    FocusBox();
    QSignalSpy spy(m_edit, &SearchEdit::input_changed);
    m_edit->ClearText();
    // FocusBox() has already removed the hint and reported that before the spy, so there is
    // nothing left to clear.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_box->text(), QString());
    QTest::keyClicks(m_box, QStringLiteral("ab"));
    QCOMPARE(Emitted(spy), (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
}

void tst_SearchEdit::returnFiltersAndKeepsDialogOpen_data()
{
    QTest::addColumn<int>("key");
    // Return is the main key and Enter the keypad one; QDialog treats both as confirming, so both
    // are tried.
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// In a dialog whose OK is the default button, Return in the keyword box
// reports the keyword and stays there: OK is not clicked, the dialog stays
// open. Return in another field of the dialog still confirms it.
void tst_SearchEdit::returnFiltersAndKeepsDialogOpen()
{
    QFETCH(int, key);
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* pName = new QLineEdit(&dlg);
    auto* pSearch = new SearchEdit(&dlg);
    auto* pOk = new QPushButton(QStringLiteral("OK"), &dlg);
    layout->addWidget(pName);
    layout->addWidget(pSearch);
    layout->addWidget(pOk);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, &dlg, &QDialog::accept);
    // open() returns at once, unlike exec(), so the test can go on sending keys.
    dlg.open();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* pBox = pSearch->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    pBox->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(pBox->hasFocus());
    QTest::keyClicks(pBox, QStringLiteral("lob"));
    // Created after typing, so the reports for "l", "lo" and "lob" stay out and only the one
    // caused by the key remains.
    QSignalSpy reported(pSearch, &SearchEdit::input_changed);
    QSignalSpy clicked(pOk, &QPushButton::clicked);
    QTest::keyClick(pBox, Qt::Key(key));
    // A QDialog clicks its default button when Return reaches it from a child, so zero clicks show
    // that the box kept the key.
    QCOMPARE(clicked.count(), 0);
    QVERIFY(dlg.isVisible());
    // Rejected is also the result a dialog starts with, so this adds to the visibility check and
    // does not replace it.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Emitted(reported), QStringList{QStringLiteral("lob")});
    QCOMPARE(pSearch->GetText(), QStringLiteral("lob"));
    // The dialog's own field: Return confirms.
    pName->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pName->hasFocus());
    QTest::keyClick(pName, Qt::Key(key));
    // Proves that the default button works here, without which the zero clicks above would mean
    // nothing.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_SearchEdit)
void tst_SearchEdit::ownerGoingWithFocusedEmptyBoxHearsNothing_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<bool>("hiddenFirst");
    QTest::newRow("window deleted while shown") << true << false;
    QTest::newRow("window hidden, then deleted") << true << true;
    QTest::newRow("child deleted while shown") << false << false;
    QTest::newRow("child hidden, then deleted") << false << true;
}

// The box loses the focus as its owner goes: the hint returns without a
// report to the half-destroyed owner. A box merely hidden reports the hint's
// empty keyword and still shows the hint when it comes back.
void tst_SearchEdit::ownerGoingWithFocusedEmptyBoxHearsNothing()
{
    QFETCH(bool, ownWindow);
    QFETCH(bool, hiddenFirst);
    int lateCalls = 0;
    auto* owner = new FilterOwner(ownWindow ? nullptr : m_window.get(), &lateCalls);
    if (!ownWindow)
        m_window->layout()->addWidget(owner);
    // A child added to a window already on screen stays hidden until it is shown itself.
    owner->show();
    if (ownWindow) {
        QApplication::setActiveWindow(owner);
        QVERIFY(QTest::qWaitForWindowActive(owner));
    }
    auto* box = owner->m_edit->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(box);
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
    // Empty and focused is the state in which losing the focus brings the hint back and normally
    // reports.
    QVERIFY(box->text().isEmpty());
    if (hiddenFirst) {
        QSignalSpy spy(owner->m_edit, &SearchEdit::input_changed);
        owner->hide();
        QVERIFY(!box->hasFocus());
        QVERIFY(box->IsHintShown());
        QCOMPARE(box->text(), kHint);
        // The focus and hint checks above must hold as soon as hide() returns, while the report
        // may come later through the event loop.
        QTRY_COMPARE(Emitted(spy), QStringList{QString()});
        owner->show();
        QCOMPARE(box->text(), kHint);
        if (ownWindow) {
            QApplication::setActiveWindow(owner);
            QVERIFY(QTest::qWaitForWindowActive(owner));
        }
        // Taking the focus empties the box again, so the delete meets the same state as in the
        // rows without hiding.
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
    }
    // Deleting a child also takes it out of m_window, so cleanup() does not delete it a second
    // time.
    delete owner;
    QCOMPARE(lateCalls, 0);
}

#include "tst_searchedit.moc"
