/*
 * Checks a search field that shows a hint as its real text while it is empty and unfocused. Each
 * test gets a new active window holding the field and a plain line edit, and focus is moved
 * between the two to trigger the change from hint to input and back. The field's signal is
 * recorded by spies, which are created at the point from which emissions should count. The hint
 * must reach listeners as an empty string, never as a keyword.
 */
#include "widgets/inputs/searchlineedit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// Collects the texts of all emissions in order, so a test compares the whole sequence, including
// repeated and empty reports.
QStringList Reported(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.at(0).toString();
    return texts;
}
const QString kHint = QStringLiteral("Enter Keywords");
const QString kItalic = QStringLiteral("QLineEdit{font: italic;}");
} // namespace

class tst_SearchLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshEditIsEmptyWithHintMark();
    void resetShowsHint();
    void focusEmptiesAndLeavingRestores();
    void typingReportsText();
    void leavingWithTextKeepsIt();

private:
    void Focus(QWidget* widget);

    // Owns both edits below; their raw pointers are valid only from init until cleanup.
    std::unique_ptr<QWidget> m_window;
    SearchLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

void tst_SearchLineEdit::init()
{
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.get());
    m_other = new QLineEdit(m_window.get());
    m_edit = new SearchLineEdit(m_window.get());
    layout->addWidget(m_other);
    layout->addWidget(m_edit);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // A widget gets keyboard focus only in the active window, so every Focus call depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Starts with the focus elsewhere, so that focusing the search field later is a real change.
    Focus(m_other);
}

void tst_SearchLineEdit::cleanup()
{
    m_window.reset();
}

void tst_SearchLineEdit::Focus(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    // On a timeout this returns from the helper only; the calling test goes on and fails at its
    // own checks.
    QTRY_VERIFY(widget->hasFocus());
}

void tst_SearchLineEdit::freshEditIsEmptyWithHintMark()
{
    SearchLineEdit edit;
    QVERIFY(edit.text().isEmpty());
    // The hint state is already set although the text is empty; the hint text itself appears with
    // ResetHint.
    QVERIFY(edit.IsHintShown());
    QCOMPARE(edit.styleSheet(), kItalic);
}

void tst_SearchLineEdit::resetShowsHint()
{
    QSignalSpy spy(m_edit, &SearchLineEdit::input_changed);
    m_edit->ResetHint();
    QCOMPARE(m_edit->text(), kHint);
    QCOMPARE(m_edit->styleSheet(), kItalic);
    // The field now contains "Enter Keywords", yet the single report is an empty string, so a
    // listener does not filter by the hint.
    QCOMPARE(Reported(spy), QStringList() << QString());
}

void tst_SearchLineEdit::focusEmptiesAndLeavingRestores()
{
    m_edit->ResetHint();
    // Created after ResetHint so that its report is left out of the counts below.
    QSignalSpy spy(m_edit, &SearchLineEdit::input_changed);

    Focus(m_edit);
    QVERIFY(m_edit->text().isEmpty());
    QVERIFY(!m_edit->IsHintShown());
    QCOMPARE(m_edit->styleSheet(), QString::fromUtf8("QLineEdit{font: 微软雅黑;}"));
    QCOMPARE(Reported(spy), QStringList() << QString());

    Focus(m_other);
    QCOMPARE(m_edit->text(), kHint);
    QVERIFY(m_edit->IsHintShown());
    QCOMPARE(m_edit->styleSheet(), kItalic);
    // Entering and leaving each add one empty report, two in all.
    QCOMPARE(Reported(spy), QStringList() << QString() << QString());
}

void tst_SearchLineEdit::typingReportsText()
{
    m_edit->ResetHint();
    Focus(m_edit);
    QSignalSpy spy(m_edit, &SearchLineEdit::input_changed);
    QTest::keyClicks(m_edit, QStringLiteral("abc"));
    // There is one report per key, each with the full text so far.
    QCOMPARE(Reported(spy), QStringList() << "a" << "ab" << "abc");
}

void tst_SearchLineEdit::leavingWithTextKeepsIt()
{
    Focus(m_edit);
    QTest::keyClicks(m_edit, QStringLiteral("cam"));
    QSignalSpy spy(m_edit, &SearchLineEdit::input_changed);
    Focus(m_other);
    QCOMPARE(m_edit->text(), QStringLiteral("cam"));
    QVERIFY(!m_edit->IsHintShown());
    // The spy was created after typing, so 0 means that leaving with a keyword reports nothing.
    QCOMPARE(spy.count(), 0);

    // Focusing it again keeps the keyword.
    Focus(m_edit);
    QCOMPARE(m_edit->text(), QStringLiteral("cam"));
}

QTEST_MAIN(tst_SearchLineEdit)
#include "tst_searchlineedit.moc"
