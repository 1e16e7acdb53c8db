// The alarm content edit: keys that would forge expressions are refused by
// every route (typing, Ctrl+V, Shift+Insert, drops, text put in directly);
// expressions behave as tokens under Backspace and the arrow keys.

#include "alarm/plan/soundtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace {

// Feeds a SoundTextEdit key events, whole texts and cursor moves, then compares its text and
// cursor position. The two data slots supply rows to the tests of the same name, and each row gets
// a fresh edit, so no state carries over. The names go in through SetExpressions before any text,
// because the filter keeps a token only when its name is known.
const QStringList kNames = {QStringLiteral("Organization"), QStringLiteral("Device"), QStringLiteral("Alarm Source"),
                            QStringLiteral("Alarm Time"), QStringLiteral("Alarm Type")};

} // namespace

class tst_SoundTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "a" << "ab";
        // Qt's key codes for these ASCII marks equal their character codes, so one character gives
        // both the key and the text.
        for (const char* c : {"$", "{", "}", "/", "\\", "*", "&", "<", ">", "|"})
            QTest::newRow(c) << int(QChar::fromLatin1(c[0]).unicode()) << 0 << QString::fromLatin1(c) << "b";
        // The clipboard holds "x${y}$", so even a filtered paste would add letters before the "b".
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << "b";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << "b";
        // The cursor stands before "b", which an ordinary line edit would delete here.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << "b";
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QApplication::clipboard()->setText(QStringLiteral("x${y}$"));
        SoundTextEdit edit;
        edit.SetExpressions(kNames);
        edit.setText(QStringLiteral("b"));
        edit.setCursorPosition(0);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(edit.text(), after);
    }

    void forgedTextIsFiltered_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("known tokens stay") << "At ${Alarm Time} ${Device}" << "At ${Alarm Time} ${Device}";
        // "3" is not one of the names, so the marks are dropped and the digit stays as plain text.
        QTest::newRow("stored numbers go") << "${3}" << "3";
        QTest::newRow("unknown token") << "${Secret}" << "Secret";
        QTest::newRow("lone marks") << "a$b{c}d/e*f" << "abcdef";
        QTest::newRow("token inside marks") << "$${Device}}" << "${Device}";
    }

    void forgedTextIsFiltered()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        SoundTextEdit edit;
        edit.SetExpressions(kNames);
        edit.setText(in);  // as an input method or a drop would
        QCOMPARE(edit.text(), out);
        QVERIFY(!edit.acceptDrops());
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    }

    void tokensActWhole()
    {
        SoundTextEdit edit;
        edit.SetExpressions(kNames);
        edit.setText(QStringLiteral("a${Device}b"));
        // "${Device}" fills indexes 1 to 9, so one step left has to land on 1, not 9.
        edit.setCursorPosition(10);  // after "}"
        QTest::keyClick(&edit, Qt::Key_Left);
        QCOMPARE(edit.cursorPosition(), 1);
        QTest::keyClick(&edit, Qt::Key_Right);
        QCOMPARE(edit.cursorPosition(), 10);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("ab"));
        QCOMPARE(edit.cursorPosition(), 1);
        int l = 0, r = 0;
        // The bounds are the indexes of "$" and "}", both inclusive: "x" is 0, the ten letters of
        // the name are 3 to 12, and "}" is 13.
        QVERIFY(SoundTextEdit::ScanExpression(QStringLiteral("x${Alarm Type}"), 5, l, r));
        QCOMPARE(l, 1);
        QCOMPARE(r, 13);
        QVERIFY(!SoundTextEdit::ScanExpression(QStringLiteral("plain text"), 3, l, r));
        QCOMPARE(edit.maxLength(), 128);
    }
};

QTEST_MAIN(tst_SoundTextEdit)
#include "tst_soundtextedit.moc"
