/*
 * Tests a line edit that limits its entry by kind, length or number range. SetInputLimit() and
 * SetNumRange() choose the validator, the maximum length, the tool tip and the echo mode; a key
 * press or a paste that breaks the rule is then refused and reported through sigInputRefused, and
 * Return reports a finished entry through sigEditEnd. Some tests ask the validator directly
 * through Validate(), others type, paste or press Return like a user, because the field does more
 * than its validator. The paste check for plain line edits, the check over a whole form and a
 * derived address field are tested here too.
 */
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/devaddredit.h"
#include "widgets/inputs/lengthvalidator.h"
#include "widgets/inputs/pasteguard.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include "tests/notices_capture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QValidator>
#include <QClipboard>
#include <QtTest>

#include <limits>
#include <memory>

// Makes the enum usable as a table column. It has to stand at global scope and before the first
// addColumn() that names it.
Q_DECLARE_METATYPE(QValidator::State)

namespace {
// 18446744073709551615, the upper end of the widest range a number field can have.
const quint64 kMaxU64 = std::numeric_limits<quint64>::max();

// Asks the validator alone, past the field's length limit and key handling. A field without a
// validator counts as accepting, so tests that need one check for it first.
QValidator::State Validate(const CustomEdit& edit, QString text)
{
    if (!edit.validator())
        return QValidator::Acceptable;
    // validate() takes text and position by non-const reference, hence the local position and the
    // text passed by value.
    int pos = text.size();
    return edit.validator()->validate(text, pos);
}
// Opens the edit's context menu and chooses its paste; false when the menu
// had no paste to choose.
bool PasteFromMenu(QLineEdit* pEdit)
{
    // The result is read as soon as sendEvent() returns, so the menu has to run its own event loop
    // inside that call. The timer is queued beforehand and fires within that loop. The lambda
    // holds this variable by reference and therefore must run before the function returns.
    bool bChosen = false;
    QTimer::singleShot(0, pEdit, [&bChosen] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        for (QAction* pAction : pMenu->actions()) {
            // Compares the start of the text because Qt may append the shortcut to it, and uses
            // QLineEdit's own translation so that it matches in other languages.
            if (pAction->text().startsWith(QLineEdit::tr("&Paste"))) {
                bChosen = true;
                pAction->trigger();
            }
        }
        // Ends the menu's event loop; left open, the menu would keep sendEvent() from returning.
        pMenu->close();
    });
    QContextMenuEvent oEvent(QContextMenuEvent::Mouse, QPoint(2, 2), pEdit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(pEdit, &oEvent);
    return bChosen;
}
} // namespace

// There is no init(): tests build the fields they need, so nothing carries over between them
// except the clipboard, which the paste tests fill before use.
class tst_CustomEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaults();
    void validators_data();
    void validators();
    void excludedFileNameCharacters();
    void toolTips_data();
    void toolTips();
    void numberEntry_data();
    void numberEntry();
    void refusalsKeepTheField_data();
    void refusalsKeepTheField();
    void checkEntriesStopsAtUnfinished();
    void pastesTakenWholeOrRefused_data();
    void pastesTakenWholeOrRefused();
    void numberRangeHintAndDigits();
    void clampNumber_data();
    void clampNumber();
    void shortEntryIsNotFinished_data();
    void shortEntryIsNotFinished();
    void emptyEntryEmitsNothing();
    void kindSwitches();
    void passwordKinds();
    void invalidLimitsAreLogged();
    void focusSelectsAllAndSwitchesInputMethod_data();
    void focusSelectsAllAndSwitchesInputMethod();
    void devAddrEdit();
};

void tst_CustomEdit::initTestCase()
{
    qRegisterMetaType<QValidator::State>();
}

void tst_CustomEdit::defaults()
{
    CustomEdit edit;
    QCOMPARE(edit.GetInputType(), 1);
    QCOMPARE(edit.GetUpperBound(), quint64(0));
    QCOMPARE(edit.GetLowerBound(), quint64(0));
    QVERIFY(!edit.validator());
    // 32767 is QLineEdit's own default, so a new field sets no limit until SetInputLimit() is
    // called.
    QCOMPARE(edit.maxLength(), 32767);
}

// kind < 0 means a number field set up with SetNumRange(max, min).
void tst_CustomEdit::validators_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("expected");

    const QString s32(32, QLatin1Char('a'));
    const QString s33(33, QLatin1Char('a'));

    QTest::newRow("num 1..65535 one digit") << -1 << 65535 << 1 << "1" << QValidator::Acceptable;
    // As many digits as 65535 but larger. No further digit can bring it back into range, so it is
    // Invalid and not Intermediate.
    QTest::newRow("num five digits over range") << -1 << 65535 << 1 << "99999" << QValidator::Invalid;
    // Too small so far, yet it can grow to 50, so typing has to be allowed to go on.
    QTest::newRow("num below range") << -1 << 100 << 10 << "5" << QValidator::Intermediate;
    QTest::newRow("num six digits") << -1 << 65535 << 1 << "123456" << QValidator::Invalid;
    QTest::newRow("num letter") << -1 << 65535 << 1 << "12a" << QValidator::Invalid;
    QTest::newRow("num minus") << -1 << 65535 << 1 << "-1" << QValidator::Invalid;
    QTest::newRow("num empty") << -1 << 65535 << 1 << "" << QValidator::Intermediate;
    // 0..0 is a real range with one member and does not stand for "no limit": 7 is refused and 0
    // accepted.
    QTest::newRow("num 0..0 one digit") << -1 << 0 << 0 << "7" << QValidator::Invalid;
    QTest::newRow("num 0..0 zero") << -1 << 0 << 0 << "0" << QValidator::Acceptable;
    QTest::newRow("num 0..0 two digits") << -1 << 0 << 0 << "10" << QValidator::Invalid;

    QTest::newRow("text min 1 empty") << 1 << 32 << 1 << "" << QValidator::Intermediate;
    QTest::newRow("text min 1 one") << 1 << 32 << 1 << "a" << QValidator::Acceptable;
    QTest::newRow("text min 1 full") << 1 << 32 << 1 << s32 << QValidator::Acceptable;
    QTest::newRow("text min 1 over") << 1 << 32 << 1 << s33 << QValidator::Invalid;
    QTest::newRow("text min 3 short") << 1 << 12 << 3 << "ab" << QValidator::Intermediate;
    // Free text is judged by its length alone, so characters refused in a file name pass here.
    QTest::newRow("text anything") << 1 << 32 << 1 << "a:b /*?" << QValidator::Acceptable;

    QTest::newRow("file name") << 2 << 20 << 1 << "Preset 1_a.b" << QValidator::Acceptable;
    // Letters outside ASCII are allowed, since a file name is defined by the characters it
    // excludes.
    QTest::newRow("file name chinese") << 2 << 20 << 1 << QString::fromUtf8("预置点") << QValidator::Acceptable;
    QTest::newRow("file name slash") << 2 << 20 << 1 << "a/b" << QValidator::Invalid;
    QTest::newRow("file name empty") << 2 << 20 << 1 << "" << QValidator::Intermediate;
    // Eleven characters against a maximum of ten.
    QTest::newRow("file name too long") << 2 << 10 << 1 << "abcdefghijk" << QValidator::Invalid;

    QTest::newRow("account") << 3 << 32 << 1 << "user_1-a+b.c" << QValidator::Acceptable;
    QTest::newRow("account colon") << 3 << 32 << 1 << "a:b" << QValidator::Invalid;
    QTest::newRow("account space") << 3 << 32 << 1 << "a b" << QValidator::Invalid;
    QTest::newRow("account empty") << 3 << 32 << 1 << "" << QValidator::Intermediate;
    QTest::newRow("account min 4 short") << 3 << 32 << 4 << "abc" << QValidator::Intermediate;

    QTest::newRow("account spaces") << 6 << 20 << 1 << "Door 1 in" << QValidator::Acceptable;
    QTest::newRow("account spaces colon") << 6 << 20 << 1 << "a:b" << QValidator::Invalid;

    QTest::newRow("login password short") << 7 << 32 << 9 << "abc" << QValidator::Intermediate;
    QTest::newRow("login password minimum") << 7 << 32 << 9 << "abcdefghi" << QValidator::Acceptable;
    QTest::newRow("login password signs") << 7 << 32 << 9 << "Abc@_-123" << QValidator::Acceptable;
    // Nine characters long and so long enough: it is the blank that makes it Invalid.
    QTest::newRow("login password space") << 7 << 32 << 9 << "abc def12" << QValidator::Invalid;
    // Too short as well, but the forbidden character decides. Were it Intermediate, the colon
    // could be typed.
    QTest::newRow("login password colon") << 7 << 32 << 9 << "abc:" << QValidator::Invalid;
    QTest::newRow("login password over") << 7 << 32 << 9 << s33 << QValidator::Invalid;
    // With a minimum of 0 even an empty entry is complete.
    QTest::newRow("login password no min") << 7 << 32 << 0 << "" << QValidator::Acceptable;
}

void tst_CustomEdit::validators()
{
    QFETCH(int, kind);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(QString, input);
    QFETCH(QValidator::State, expected);

    CustomEdit edit;
    if (kind < 0)
        edit.SetNumRange(quint64(max), quint64(min), nullptr);
    else
        edit.SetInputLimit(kind, max, min);
    // Needed because Validate() answers Acceptable when there is no validator, which would let
    // many rows pass without a check.
    QVERIFY(edit.validator());
    QCOMPARE(Validate(edit, input), expected);
}

void tst_CustomEdit::excludedFileNameCharacters()
{
    CustomEdit edit;
    edit.SetInputLimit(2, 20, 1);
    // Twelve characters, the same ones the tool tip for kind 2 lists.
    const QString excluded = QStringLiteral("/\\:*?'\"<>|%&");
    for (const QChar ch : excluded) {
        QCOMPARE(Validate(edit, QStringLiteral("ab") + ch), QValidator::Invalid);
        // Typing the character changes nothing.
        edit.setText(QStringLiteral("ab"));
        // Puts the cursor behind "ab" with nothing selected, so a character let through would show
        // up as a third one.
        edit.end(false);
        QTest::keyClicks(&edit, QString(ch));
        QCOMPARE(edit.text(), QStringLiteral("ab"));
    }
}

void tst_CustomEdit::toolTips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("toolTip");

    // Kind 0 does not use the 5 and 1 given here. Its text comes from the number range, which is
    // still 0 to 0 because SetNumRange() was not called.
    QTest::newRow("0") << 0 << 5 << 1 << "0 to 0";
    QTest::newRow("1") << 1 << 32 << 1 << "1 to 32 characters";
    QTest::newRow("2") << 2 << 20 << 1 << "1 to 20 characters, excluding /\\:*?'\"<>|%&";
    QTest::newRow("3") << 3 << 32 << 1
                       << "1 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                          "hyphens (-), plus signs (+) and dots (.).";
    QTest::newRow("4") << 4 << 32 << 0 << "";
    QTest::newRow("5") << 5 << 30 << 1 << "";
    QTest::newRow("6") << 6 << 20 << 1
                       << "1 to 20 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                          "hyphens (-), plus signs (+), dots (.) and spaces.";
    QTest::newRow("7") << 7 << 32 << 9
                       << "9 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                          "hyphens (-), and @ (@).";
    QTest::newRow("8") << 8 << 32 << 0 << "";
    // An unknown kind clears the tool tip, yet GetInputType() still returns 42.
    QTest::newRow("unknown") << 42 << 10 << 1 << "";
}

void tst_CustomEdit::toolTips()
{
    QFETCH(int, kind);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(QString, toolTip);

    CustomEdit edit;
    // Starts from an old tip, so the rows that expect an empty one prove that it was removed.
    edit.setToolTip(QStringLiteral("old"));
    edit.SetInputLimit(kind, max, min);
    QCOMPARE(edit.GetInputType(), kind);
    QCOMPARE(edit.toolTip(), toolTip);
}

void tst_CustomEdit::numberEntry_data()
{
    QTest::addColumn<quint64>("max");
    QTest::addColumn<quint64>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");     // after typing: a key above the range is refused
    QTest::addColumn<QString>("result");    // after Return
    QTest::addColumn<bool>("bFinished");    // sigEditEnd
    QTest::addColumn<bool>("bTold");        // the range was shown

    // The first four nines are in range; the fifth would make 99999 and is refused with a notice.
    // What is left, 9999, is a valid entry, so Return finishes it.
    QTest::newRow("above range") << quint64(65535) << quint64(1) << "99999" << "9999" << "9999" << true << true;
    // 0 can be typed because more digits may follow, but Return does not finish it. It shows the
    // range and leaves the text as it is, not raised to 1.
    QTest::newRow("below range") << quint64(65535) << quint64(1) << "0" << "0" << "0" << false << true;
    // Return rewrites the accepted number without its leading zeros: 007 becomes 7.
    QTest::newRow("leading zeros") << quint64(65535) << quint64(1) << "007" << "007" << "7" << true << false;
    QTest::newRow("in range") << quint64(65535) << quint64(1) << "8080" << "8080" << "8080" << true << false;
    // The only key is refused, so the field stays empty and Return has nothing to report.
    QTest::newRow("0..0") << quint64(0) << quint64(0) << "5" << "" << "" << false << true;
    QTest::newRow("below minimum") << quint64(100) << quint64(10) << "5" << "5" << "5" << false << true;
    QTest::newRow("bit rate above range") << quint64(16384) << quint64(128) << "99999" << "9999" << "9999" << true
                                          << true;
    // Nineteen nines are still below 18446744073709551615. The twentieth goes past what 64 bits
    // hold and has to be refused as above the range, without wrapping round to a small number.
    QTest::newRow("64-bit overflow") << kMaxU64 << quint64(0) << "99999999999999999999" << "9999999999999999999"
                                     << "9999999999999999999" << true << true;
    // Exactly the maximum, with all twenty digits: the limit itself still counts as inside.
    QTest::newRow("64-bit largest") << kMaxU64 << quint64(5) << "18446744073709551615" << "18446744073709551615"
                                    << "18446744073709551615" << true << false;
}

void tst_CustomEdit::numberEntry()
{
    QFETCH(quint64, max);
    QFETCH(quint64, min);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, result);
    QFETCH(bool, bFinished);
    QFETCH(bool, bTold);

    CustomEdit edit;
    // 0 is the return value for a range in the right order.
    QCOMPARE(edit.SetNumRange(max, min, nullptr), 0);
    QSignalSpy spyEnd(&edit, &CustomEdit::sigEditEnd);
    QSignalSpy spyTold(&edit, &CustomEdit::sigInputRefused);
    QTest::keyClicks(&edit, typed);
    // Read before Return, so that refused keys are told apart from what Return does to the text.
    QCOMPARE(edit.text(), shown);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), result);
    QCOMPARE(spyEnd.count(), bFinished ? 1 : 0);
    // Asks whether the user was told at all, not how often; the wording of the first notice is
    // compared below.
    QCOMPARE(!spyTold.isEmpty(), bTold);
    if (bTold)
        QCOMPARE(spyTold.first().first().toString(),
                 QStringLiteral("Enter a number from %1 to %2.").arg(min).arg(max));
}

void tst_CustomEdit::refusalsKeepTheField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("rule");

    // 4 + 344 characters against 64. Cutting the paste to the 60 that fit would change the text
    // silently, so nothing of it is taken.
    QTest::newRow("name too long") << 1 << 64 << "Hall" << QString(344, QLatin1Char('n'))
                                   << "Enter 1 to 64 characters.";
    // Wrong characters get the "Allowed:" rule with the character list, whereas a wrong length
    // gets the short "Enter 1 to ..." form.
    QTest::newRow("user name with a colon") << 3 << 32 << "op" << "a:b"
                                            << "Allowed: 1 to 32 characters, including letters (a-z, A-Z), digits "
                                               "(0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).";
    QTest::newRow("file name with a slash") << 2 << 20 << "clip" << "a/b"
                                            << "Allowed: 1 to 20 characters, excluding /\\:*?'\"<>|%&";
    QTest::newRow("password too long") << 4 << 8 << "" << "123456789" << "Enter 1 to 8 characters.";
}

// A paste that breaks the rule is refused whole, told, and the field keeps
// what it held; a text set by the program is not told.
void tst_CustomEdit::refusalsKeepTheField()
{
    QFETCH(int, kind);
    QFETCH(int, max);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, rule);

    CustomEdit edit;
    edit.SetInputLimit(kind, max, 1);
    edit.setText(before);
    QSignalSpy spyTold(&edit, &CustomEdit::sigInputRefused);
    // Sets the clipboard of the whole session, so its earlier content is lost while the test runs.
    QApplication::clipboard()->setText(pasted);
    // Moves to the end, so a paste let through would add to the old text and be seen in the
    // comparison.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), before);
    // One notice for the whole paste, not one for every character in it.
    QCOMPARE(spyTold.count(), 1);
    QCOMPARE(spyTold.first().first().toString(), rule);
    QCOMPARE(edit.RuleText(), rule);

    spyTold.clear();
    // The same text set by the program must stay silent, so loading a stored value raises no
    // notice. What the field then holds is not checked here.
    edit.setText(pasted);
    QVERIFY(spyTold.isEmpty());
}

void tst_CustomEdit::pastesTakenWholeOrRefused_data()
{
    // True for a CustomEdit, false for a plain QLineEdit that gets its check from PasteGuard.
    QTest::addColumn<bool>("bCustom");
    // True to paste through the context menu, false for Ctrl+V. The pair of typed edit and keys is
    // left to refusalsKeepTheField().
    QTest::addColumn<bool>("bMenu");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("rule");

    const QString strLong(344, QLatin1Char('n'));
    QTest::newRow("typed edit, menu, too long") << true << true << strLong << "Hall" << "Enter 1 to 64 characters.";
    // The leading blank is part of the paste and must survive: "Hall" and " 2" give "Hall 2".
    QTest::newRow("typed edit, menu, fits") << true << true << " 2" << "Hall 2" << "";
    // Without the guard a QLineEdit cuts a paste at its maximum length and would keep 16 of the
    // 344 characters behind "Hall".
    QTest::newRow("plain edit, menu, too long") << false << true << strLong << "Hall"
                                                << "Enter at most 20 characters.";
    QTest::newRow("plain edit, keys, too long") << false << false << strLong << "Hall"
                                                << "Enter at most 20 characters.";
    QTest::newRow("plain edit, menu, fits") << false << true << " 2" << "Hall 2" << "";
    QTest::newRow("plain edit, keys, fits") << false << false << " 2" << "Hall 2" << "";
}

// The right-click menu's paste is checked as Ctrl+V is: taken whole or
// refused whole with the rule, the field left as it was.
void tst_CustomEdit::pastesTakenWholeOrRefused()
{
    QFETCH(bool, bCustom);
    QFETCH(bool, bMenu);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, rule);

    std::unique_ptr<QLineEdit> pEdit;
    if (bCustom) {
        auto* pCustom = new CustomEdit;
        pCustom->SetInputLimit(1, 64, 1);
        pEdit.reset(pCustom);
    } else {
        pEdit.reset(new QLineEdit);
        pEdit->setMaxLength(20);
        PasteGuard::Install(pEdit.get());
    }
    pEdit->show();
    // Its focus comes first: a typed edit selects all as it takes it.
    pEdit->activateWindow();
    pEdit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(pEdit.get()));
    QCoreApplication::processEvents();
    // Set after the focus has settled, when nothing selects the text any more. With "Hall"
    // selected, the paste would replace it and leave just " 2".
    pEdit->setText(QStringLiteral("Hall"));
    pEdit->end(false);
    QApplication::clipboard()->setText(pasted);
    // Created right before the paste, so that the list compared below belongs to it.
    test_notices::Notices oNotices;
    if (bMenu)
        QVERIFY(PasteFromMenu(pEdit.get()));
    else
        QTest::keyClick(pEdit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pEdit->text(), after);
    // An empty rule in the table stands for no notice at all, not for an empty one.
    QCOMPARE(oNotices.Texts(), rule.isEmpty() ? QStringList() : QStringList{rule});
}

void tst_CustomEdit::checkEntriesStopsAtUnfinished()
{
    QWidget form;
    auto* pName = new CustomEdit(&form);
    pName->SetInputLimit(1, 64, 3);
    auto* pPort = new CustomEdit(&form);
    pPort->SetNumRange(65535, 1, nullptr);
    auto* pHidden = new CustomEdit(&form);
    pHidden->SetNumRange(100, 10, nullptr);
    // 5 is below the minimum of 10, so this field would stop the check if hide() did not take it
    // out.
    pHidden->setText(QStringLiteral("5"));
    // The form is never shown, so isVisible() is false for all three fields. The check has to go
    // by whether a field was hidden explicitly, or it would skip them all.
    pHidden->hide();
    pName->setText(QStringLiteral("Hall A"));
    pPort->setText(QStringLiteral("8000"));
    QVERIFY(CustomEdit::CheckEntries(&form));

    pPort->setText(QStringLiteral("0"));
    // Attached after setText(), so the one notice expected below stems from the check.
    QSignalSpy spyTold(pPort, &CustomEdit::sigInputRefused);
    QVERIFY(!CustomEdit::CheckEntries(&form));
    QCOMPARE(spyTold.count(), 1);
    // The check reports a bad value but does not correct it; the user finds the entry as it was.
    QCOMPARE(pPort->text(), QStringLiteral("0"));
    // The property stays set on the field after the refusal and marks it as faulty.
    QVERIFY(pPort->property("inputError").toBool());
    // Asked again at once, it still refuses; the notice is not repeated.
    QVERIFY(!pPort->CheckEntry());
    QCOMPARE(spyTold.count(), 1);
    // A disabled field is left out like a hidden one: the form passes although the text is still
    // 0.
    pPort->setEnabled(false);
    QVERIFY(CustomEdit::CheckEntries(&form));
}

void tst_CustomEdit::numberRangeHintAndDigits()
{
    CustomEdit edit;
    QLabel hint;
    // The label is optional, other tests pass null; when given, it receives the range in brackets.
    edit.SetNumRange(65535, 1, &hint);
    QCOMPARE(hint.text(), QStringLiteral("[1-65535]"));
    QCOMPARE(edit.GetInputType(), 0);
    QCOMPARE(edit.GetUpperBound(), quint64(65535));
    QCOMPARE(edit.GetLowerBound(), quint64(1));
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 65535"));

    edit.SetNumRange(kMaxU64, 0, &hint);
    QCOMPARE(hint.text(), QStringLiteral("[0-18446744073709551615]"));
    QCOMPARE(Validate(edit, QStringLiteral("18446744073709551615")), QValidator::Acceptable);
    // One above the maximum. In 64-bit arithmetic it would wrap to 0, which lies inside the range,
    // so the overflow has to be detected.
    QCOMPARE(Validate(edit, QStringLiteral("18446744073709551616")), QValidator::Invalid);
    // 21 digits, more than any 64-bit number has.
    QCOMPARE(Validate(edit, QString(21, QLatin1Char('9'))), QValidator::Invalid);

    // Zero still takes one digit, a case that a loop dividing by ten until nothing is left would
    // count as none.
    QCOMPARE(CustomEdit::DigitCount(0), 1);
    QCOMPARE(CustomEdit::DigitCount(9), 1);
    QCOMPARE(CustomEdit::DigitCount(10), 2);
    QCOMPARE(CustomEdit::DigitCount(kMaxU64), 20);
}

void tst_CustomEdit::clampNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("lower");
    QTest::addColumn<quint64>("upper");
    QTest::addColumn<quint64>("expected");

    QTest::newRow("inside") << "42" << quint64(1) << quint64(100) << quint64(42);
    QTest::newRow("lower edge") << "1" << quint64(1) << quint64(100) << quint64(1);
    QTest::newRow("upper edge") << "100" << quint64(1) << quint64(100) << quint64(100);
    // Text that is no number gives the lower limit, here 3, rather than 0, which would lie outside
    // the range.
    QTest::newRow("not a number") << "abc" << quint64(3) << quint64(100) << quint64(3);
    QTest::newRow("negative") << "-5" << quint64(3) << quint64(100) << quint64(3);
    // Too big for 64 bits, so converting it fails just as for "abc". The result must nevertheless
    // be the upper limit, 100, because the number was too large and not meaningless.
    QTest::newRow("overflow") << "99999999999999999999" << quint64(3) << quint64(100) << quint64(100);
    // With the full range the upper limit is the largest 64-bit value itself.
    QTest::newRow("overflow full range") << "99999999999999999999" << quint64(0) << kMaxU64 << kMaxU64;
}

void tst_CustomEdit::clampNumber()
{
    QFETCH(QString, text);
    QFETCH(quint64, lower);
    QFETCH(quint64, upper);
    QFETCH(quint64, expected);
    QCOMPARE(CustomEdit::ClampNumber(text, lower, upper), expected);
}

void tst_CustomEdit::shortEntryIsNotFinished_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("shortText");
    // Brings the entry exactly to the minimum: 3 + 6 characters make 9, 2 + 1 make 3, 3 + 1 make
    // 4.
    QTest::addColumn<QString>("rest");

    QTest::newRow("login password 9..32") << 7 << 32 << 9 << "abc" << "defghi";
    QTest::newRow("free text 3..12") << 1 << 12 << 3 << "ab" << "c";
    QTest::newRow("account 4..32") << 3 << 32 << 4 << "a.b" << "c";
}

void tst_CustomEdit::shortEntryIsNotFinished()
{
    QFETCH(int, kind);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(QString, shortText);
    QFETCH(QString, rest);

    CustomEdit edit;
    edit.SetInputLimit(kind, max, min);
    QSignalSpy spyEnd(&edit, &CustomEdit::sigEditEnd);

    // The short entry can be typed, but it is no finished entry.
    QTest::keyClicks(&edit, shortText);
    QCOMPARE(edit.text(), shortText);
    QVERIFY(!edit.hasAcceptableInput());
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(spyEnd.count(), 0);

    // Typing goes on after the refused Return, so that Return must neither clear the text nor
    // select it; the final comparison expects both pieces joined.
    QTest::keyClicks(&edit, rest);
    QVERIFY(edit.hasAcceptableInput());
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(spyEnd.count(), 1);
    QCOMPARE(edit.text(), shortText + rest);
}

void tst_CustomEdit::emptyEntryEmitsNothing()
{
    CustomEdit edit;
    QSignalSpy spyEnd(&edit, &CustomEdit::sigEditEnd);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(spyEnd.count(), 0);
    // Calls the handler directly, past the key press and past any validator that would hold Return
    // back.
    edit.OnEditEnd();
    QCOMPARE(spyEnd.count(), 0);

    edit.SetNumRange(100, 5, nullptr);
    edit.OnEditEnd();
    // An empty number field is not filled with its minimum of 5 and not reported; empty remains
    // empty.
    QCOMPARE(spyEnd.count(), 0);
    QVERIFY(edit.text().isEmpty());

    // Free text without a minimum is reported as typed.
    edit.SetInputLimit(1, 20, 0);
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(spyEnd.count(), 1);
}

void tst_CustomEdit::kindSwitches()
{
    CustomEdit edit;
    edit.SetInputLimit(2, 20, 1);
    QVERIFY(edit.validator());

    // From file-name text to free text without a minimum: no validator, the length limit.
    edit.SetInputLimit(1, 64, 0);
    // A length maximum alone needs no validator, as QLineEdit's maxLength enforces it.
    QVERIFY(!edit.validator());
    QCOMPARE(edit.maxLength(), 64);

    // A minimum brings a length check.
    edit.SetInputLimit(1, 64, 1);
    // maxLength cannot express a minimum, so a LengthValidator takes over the length check.
    QVERIFY(qobject_cast<const LengthValidator*>(edit.validator()));

    // Kind 5: no validator, no tool tip, the length limit stays.
    edit.SetInputLimit(3, 32, 1);
    QVERIFY(edit.validator());
    edit.SetInputLimit(5, 30, 1);
    QVERIFY(!edit.validator());
    QVERIFY(edit.toolTip().isEmpty());
    QVERIFY(edit.RuleText().isEmpty());
    // Still the 64 from the free text calls: neither the 32 given for kind 3 nor the 30 for kind 5
    // has changed maxLength.
    QCOMPARE(edit.maxLength(), 64);

    // Replaced validators do not pile up as children.
    for (int i = 0; i < 5; ++i)
        edit.SetInputLimit(2, 20, 1);
    // Counted without returning to the event loop, so an old validator waiting for deleteLater()
    // would still be found. Each one has to be gone when it is replaced.
    QCOMPARE(edit.findChildren<QValidator*>().size(), 1);
}

void tst_CustomEdit::passwordKinds()
{
    CustomEdit edit;
    edit.SetInputLimit(4, 20, 0);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QVERIFY(edit.inputMethodHints() & Qt::ImhHiddenText);
    QCOMPARE(edit.maxLength(), 20);
    QVERIFY(!edit.validator());

    // Other kinds leave the echo mode alone.
    edit.SetInputLimit(1, 32, 0);
    // The field still hides its text after the switch to free text. Code that reuses a password
    // field has to reset the echo mode itself or choose kind 8.
    QCOMPARE(edit.echoMode(), QLineEdit::Password);

    edit.SetInputLimit(8, 127, 0);
    // Kind 8 shows the password, but keeps the hint that tells an input method to treat the text
    // as hidden.
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QVERIFY(edit.inputMethodHints() & Qt::ImhHiddenText);
    QCOMPARE(edit.maxLength(), 127);
}

void tst_CustomEdit::invalidLimitsAreLogged()
{
    svc_test::StartLogCapture();
    CustomEdit edit;
    // Maximum 5 and minimum 9, the wrong way round; the log line names the minimum first, as [9,
    // 5].
    edit.SetInputLimit(1, 5, 9);
    edit.SetNumRange(10, 20, nullptr);
    // Copied before the capture is stopped, so the checks below do not depend on what stopping
    // does to the captured lines.
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    // One line per wrong call; creating the field logs nothing.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).level, 3);
    QCOMPARE(lines.at(0).source, QStringLiteral("customedit"));
    QCOMPARE(lines.at(0).text, QStringLiteral("Invalid input limit [9, 5]"));
    QCOMPARE(lines.at(1).text, QStringLiteral("Invalid number range [20-10]"));
    // The range is used the right way round.
    QCOMPARE(edit.GetLowerBound(), quint64(10));
    QCOMPARE(edit.GetUpperBound(), quint64(20));
}

void tst_CustomEdit::focusSelectsAllAndSwitchesInputMethod_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("imeOffWhileFocused");

    QTest::newRow("hidden password") << 4 << true;
    QTest::newRow("login password") << 7 << true;
    QTest::newRow("free text") << 1 << false;
    // Stays with the input method although it is a password kind and carries the hidden text hint.
    QTest::newRow("visible password") << 8 << false;
}

void tst_CustomEdit::focusSelectsAllAndSwitchesInputMethod()
{
    QFETCH(int, kind);
    QFETCH(bool, imeOffWhileFocused);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // A second field is needed to take the focus first and to receive it again at the end.
    auto* other = new QLineEdit(&window);
    auto* edit = new CustomEdit(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    edit->SetInputLimit(kind, 32, 0);
    edit->setText(QStringLiteral("abc123"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    // The baseline before the focus arrives: setting the kind alone must not switch the input
    // method off.
    QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));

    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("abc123"));
    // For kinds 4 and 7 the attribute is off while the field has the focus, so keys go in directly
    // and not through an input method.
    QCOMPARE(edit->testAttribute(Qt::WA_InputMethodEnabled), !imeOffWhileFocused);

    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    // Holds for every row: losing the focus restores what gaining it has switched off.
    QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));
}

void tst_CustomEdit::devAddrEdit()
{
    DevAddrEdit edit;
    // The constructor alone sets up free text of 1 to 128 characters; no limit is set by the test.
    QCOMPARE(edit.GetInputType(), 1);
    QCOMPARE(edit.maxLength(), 128);
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 128 characters"));
    // An empty address is unfinished rather than wrong, which is the effect of the minimum of 1.
    QCOMPARE(Validate(edit, QString()), QValidator::Intermediate);
    // The address is checked as free text by its length, not for the form of an IP address.
    QCOMPARE(Validate(edit, QStringLiteral("192.168.1.10")), QValidator::Acceptable);
}

// Widgets and the clipboard need the QApplication that this main() creates. The .moc include has
// to follow because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_CustomEdit)
#include "tst_customedit.moc"
