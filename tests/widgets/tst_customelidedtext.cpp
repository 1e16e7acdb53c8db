/*
 * Checks how CustomElidedText shortens a text that does not fit, first through the static
 * ShownText with a table of widths, then on widgets put on screen. TextWider builds its texts by
 * measuring them in the font in use, so the widths are real pixels. The widget tests poll with
 * QTRY macros, as the label text may change only once events are processed, and a paint counter
 * checks that repainting comes to rest.
 */
#include "widgets/labels/customelidedtext.h"
#include "tests/stays_still.h"

#include <QtTest>

namespace {

// Counts paint events of a widget.
class PaintCounter : public QObject
{
public:
    int count = 0;
    // Returning false lets every event go on to the widget, so counting does not stop it from
    // painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A text whose advance is at least nWidth pixels.
QString TextWider(const QFontMetrics& fm, int nWidth)
{
    QString text;
    int n = 0;
    // Stops at the first letter that reaches nWidth, so the text may be slightly wider than asked;
    // a width of 0 gives an empty text.
    while (fm.horizontalAdvance(text) < nWidth)
        text += QChar(QLatin1Char('a' + (n++ % 26)));
    return text;
}

} // namespace

class tst_CustomElidedText : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void shownText_data();
    void shownText();
    void longThenShort();
    void paintingSettles();
};

void tst_CustomElidedText::construction()
{
    CustomElidedText edit(nullptr);
    QCOMPARE(edit.objectName(), QStringLiteral("CustomElidedText"));
    QCOMPARE(edit.windowTitle(), QStringLiteral("CustomElidedText"));
    QCOMPARE(edit.minimumWidth(), 0);
    QVERIFY(edit.FullText().isEmpty());
}

void tst_CustomElidedText::shownText_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("widgetWidth");
    QTest::addColumn<bool>("elided");

    QTest::newRow("fits easily") << 40 << 100 << false;
    QTest::newRow("too wide") << 150 << 100 << true;
    // The margin of 10 leaves 90 of the 100 pixels, so a text of 95 must be cut.
    QTest::newRow("wider than width less 10") << 95 << 100 << true;
    // 5 - 10 is negative, so the room is clamped to 0.
    QTest::newRow("narrower than the margin") << 20 << 5 << true;
}

void tst_CustomElidedText::shownText()
{
    QFETCH(int, textWidth);
    QFETCH(int, widgetWidth);
    QFETCH(bool, elided);

    const QFontMetrics fm(QApplication::font());
    const QString text = textWidth ? TextWider(fm, textWidth) : QString();
    // Starts as the opposite of the expected value, so a ShownText that never writes the flag
    // fails.
    bool bElided = !elided;
    const QString shown = CustomElidedText::ShownText(fm, text, widgetWidth, &bElided);
    QCOMPARE(bElided, elided);
    if (elided) {
        const int room = qMax(0, widgetWidth - 10);
        QCOMPARE(shown, fm.elidedText(text, Qt::ElideRight, room));
        QVERIFY(shown != text);
        // With no room even a lone ellipsis is too wide, so the width is checked only for a
        // positive room.
        if (room > 0)
            QVERIFY(fm.horizontalAdvance(shown) <= room);
    } else {
        QCOMPARE(shown, text);
    }
}

void tst_CustomElidedText::longThenShort()
{
    CustomElidedText edit(nullptr);
    edit.setFixedWidth(100);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QFontMetrics fm = edit.fontMetrics();
    const QString longText = TextWider(fm, 150);

    edit.SetText(longText);
    QTRY_COMPARE(edit.text(), fm.elidedText(longText, Qt::ElideRight, 90));
    QVERIFY(edit.text().endsWith(QChar(0x2026)));
    QCOMPARE(edit.toolTip(), longText);
    QCOMPARE(edit.FullText(), longText);
    QCOMPARE(edit.alignment(), Qt::Alignment(Qt::AlignLeft));

    edit.SetText(QStringLiteral("short"));
    QTRY_COMPARE(edit.text(), QStringLiteral("short"));
    // The short text fits, and the tooltip is expected to keep the long one.
    QCOMPARE(edit.toolTip(), longText);
}

void tst_CustomElidedText::paintingSettles()
{
    CustomElidedText edit(nullptr);
    edit.setFixedWidth(100);
    PaintCounter counter;
    // Installed before show(), so the first paints are counted too.
    edit.installEventFilter(&counter);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.SetText(TextWider(edit.fontMetrics(), 150));
    QTRY_VERIFY(edit.text().endsWith(QChar(0x2026)));
    // Once the text is shown, no paint asks for another.
    QTest::qWait(50); // the paints of the show settle before the count is taken
    const int settled = counter.count;
    test_wait::StaysStill(100);
    QCOMPARE(counter.count, settled);
}

QTEST_MAIN(tst_CustomElidedText)
#include "tst_customelidedtext.moc"
