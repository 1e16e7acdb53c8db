/*
 * Checks the length limit of a multi-line editor: text that does not fit is cut to the room left,
 * whether it is inserted, typed or set by code. An insertion loses its own tail, never the text
 * already around it. SetLimit() has to come before any text, because the maximum starts at 0.
 */
#include "widgets/inputs/mulitlineedit.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

class tst_MulitLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void limitAndToolTip();
    void insertBeyondLimit_data();
    void insertBeyondLimit();
    void typingStopsAtLimit();
    void noLimitKeepsNothing();
};

void tst_MulitLineEdit::limitAndToolTip()
{
    MulitLineEdit edit;
    QCOMPARE(edit.GetMaxLength(), 0);
    // The maximum comes first and the minimum second, the reverse of the order in the tool tip.
    edit.SetLimit(128, 4);
    QCOMPARE(edit.GetMaxLength(), 128);
    QCOMPARE(edit.GetMinLength(), 4);
    QCOMPARE(edit.toolTip(), QStringLiteral("4 to 128 characters"));
}

void tst_MulitLineEdit::insertBeyondLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    // 126 characters under a limit of 128 leave room for 2, so "VW" of "VWXYZ" goes in and the
    // cursor ends at 63 + 2 = 65. The switch from a to b marks the insertion point.
    const QString s126 = QString(63, QLatin1Char('a')) + QString(63, QLatin1Char('b'));
    QTest::newRow("paste in the middle") << 128 << s126 << 63 << "VWXYZ"
                                         << QString(63, QLatin1Char('a')) + "VW" + QString(63, QLatin1Char('b'))
                                         << 65;
    QTest::newRow("paste at the end") << 10 << "abcdefgh" << 8 << "123" << "abcdefgh12" << 10;
    QTest::newRow("paste at the start") << 5 << "abcd" << 0 << "XYZ" << "Xabcd" << 1;
    QTest::newRow("within limit") << 10 << "abc" << 3 << "def" << "abcdef" << 6;
    // No room is left, so text and cursor both stay put.
    QTest::newRow("full, one more") << 3 << "abc" << 1 << "Z" << "abc" << 1;
    // A character outside the basic plane is never cut in half.
    QTest::newRow("surrogate pair") << 5 << "abcd" << 4 << QString::fromUtf8("\xF0\x9F\x98\x80") << "abcd" << 4;
}

void tst_MulitLineEdit::insertBeyondLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, initial);
    QFETCH(int, position);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    MulitLineEdit edit;
    edit.SetLimit(limit, 0);
    edit.setPlainText(initial);
    // Makes sure the starting text was not cut itself, which would shift the room the row counts
    // on.
    QCOMPARE(edit.GetText(), initial);

    QTextCursor textCursor = edit.textCursor();
    textCursor.setPosition(position);
    // textCursor() returns a copy; moving it has no effect on the editor until it is set back.
    edit.setTextCursor(textCursor);
    edit.insertPlainText(inserted);

    QCOMPARE(edit.GetText(), expected);
    QCOMPARE(edit.textCursor().position(), cursor);
}

void tst_MulitLineEdit::typingStopsAtLimit()
{
    MulitLineEdit edit;
    edit.SetLimit(5, 1);
    QTest::keyClicks(edit.viewport(), QStringLiteral("abcdefgh"));
    QCOMPARE(edit.GetText(), QStringLiteral("abcde"));

    // A text set by code keeps its beginning.
    edit.setPlainText(QStringLiteral("0123456789"));
    QCOMPARE(edit.GetText(), QStringLiteral("01234"));
}

void tst_MulitLineEdit::noLimitKeepsNothing()
{
    MulitLineEdit edit;
    // A maximum of 0 means room for nothing, not "unlimited".
    edit.insertPlainText(QStringLiteral("abc"));
    QVERIFY(edit.GetText().isEmpty());
}

QTEST_MAIN(tst_MulitLineEdit)
#include "tst_mulitlineedit.moc"
