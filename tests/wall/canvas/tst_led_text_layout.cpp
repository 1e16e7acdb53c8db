/*
 * Drives LedTextLayout with tables of input and expected result: each slot with the suffix _data
 * fills the rows, and Qt Test runs the slot of the same name once per row. The table, count and
 * FitSpacing checks call static functions. The automatic size and spacing checks build a layout
 * from a capability, hand it text, width, height, lines and types, and then read the getters. The
 * capability's two limits decide whether free pixel values or only the numbered types are in use.
 */
#include "wall/canvas/led_text_layout.h"

#include <QtTest>

// The LED text layout: size and spacing tables, line and narrow character
// counts, the display spacing fit, and the automatic size, needed height and
// spacing on walls with and without free sizes.
class tst_LedTextLayout : public QObject
{
    Q_OBJECT
private slots:
    void sizeTable_data();
    void sizeTable();
    void spacingTable_data();
    void spacingTable();
    void lineCount_data();
    void lineCount();
    void narrowChars_data();
    void narrowChars();
    void fitSpacing_data();
    void fitSpacing();
    void autoSize_data();
    void autoSize();
    void autoSpacing_data();
    void autoSpacing();
    void freeLimitsRead();

private:
    // Sets just the two limits these tests vary. As freeLimitsRead pins, -1 means there are no
    // free values, while 0 already counts as free.
    static CRXCCapability cap(int nMaxFont, int nMaxSpacing)
    {
        CRXCCapability c;
        c.nMaxFontSize = nMaxFont;
        c.nMaxFontSpacing = nMaxSpacing;
        return c;
    }
};

void tst_LedTextLayout::sizeTable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pixels");
    // The position in the array is the size type, so the order matters: type 2 must give 96.
    const int px[] = {48, 64, 96, 128, 192, 256, 512};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("type %d", i) << i << px[i];
    // 7 is the first value past the table. It comes back as 7, not as a height; only a layout
    // object turns it into a size, as autoSize shows.
    QTest::newRow("automatic unchanged") << 7 << 7;
    QTest::newRow("pixel height unchanged") << 100 << 100;
    QTest::newRow("negative unchanged") << -1 << -1;
}

void tst_LedTextLayout::sizeTable()
{
    QFETCH(int, value);
    QFETCH(int, pixels);
    QCOMPARE(LedTextLayout::SizeTypeToPixel(value), pixels);
}

void tst_LedTextLayout::spacingTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0 << 64 << 0;
    // The odd height shows the rounding: 65 / 2 is 32.5 and gives 32.
    QTest::newRow("h/2") << 1 << 65 << 32;
    QTest::newRow("h") << 2 << 64 << 64;
    QTest::newRow("3h/2 at 64") << 3 << 64 << 96;
    QTest::newRow("2h") << 4 << 50 << 100;
    // The types are not ordered by width: type 5 is a quarter of the height, less than type 1.
    QTest::newRow("h/4 at 50") << 5 << 50 << 12;
    // The product must come before the division: 3 * 50 / 4 gives 37, while 50 / 4 * 3 in integers
    // would give 36.
    QTest::newRow("3h/4 truncated") << 6 << 50 << 37;
    QTest::newRow("5h/4") << 7 << 48 << 60;
    QTest::newRow("7h/4") << 8 << 48 << 84;
    // Same order of steps: 9 * 50 / 4 gives 112, dividing first would give 108.
    QTest::newRow("9h/4 truncated") << 9 << 50 << 112;
    QTest::newRow("automatic unchanged") << 10 << 64 << 10;
    QTest::newRow("pixels unchanged") << 12 << 500 << 12;
}

void tst_LedTextLayout::spacingTable()
{
    QFETCH(int, type);
    QFETCH(int, height);
    QFETCH(int, pixels);
    QCOMPARE(LedTextLayout::SpacingTypeToPixel(type, height), pixels);
}

void tst_LedTextLayout::lineCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // The count is the number of breaks plus one, so even a null string has one line.
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("one") << "abc" << 1;
    QTest::newRow("two") << "a\rb" << 2;
    // Two breaks make three lines; the empty one after the last break counts too.
    QTest::newRow("trailing break") << "a\rb\r" << 3;
    QTest::newRow("newline is no break") << "a\nb" << 1;
}

void tst_LedTextLayout::lineCount()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QCOMPARE(LedTextLayout::LineCount(text), lines);
}

void tst_LedTextLayout::narrowChars_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("narrow");
    QTest::newRow("letters digits blank") << "Ab 9z" << 5;
    QTest::newRow("symbols of the set") << "~!@#$%^&*():;,./?><'\"\\|" << 23;
    QTest::newRow("wide symbols") << "-_+=[]{}`" << 0;
    // Only the A is narrow; the two CJK characters count as wide.
    QTest::newRow("CJK") << QStringLiteral("中文A") << 1;
}

void tst_LedTextLayout::narrowChars()
{
    QFETCH(QString, line);
    QFETCH(int, narrow);
    QCOMPARE(LedTextLayout::NarrowCharCount(line), narrow);
}

void tst_LedTextLayout::fitSpacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("spacing");
    // Narrow characters take half the font height: 4 * 20 = 80 of 200 pixels, and the remaining
    // 120 shared by 4 characters gives 30.
    QTest::newRow("ABCD into 200 at 40") << "ABCD" << 200 << 40 << 30;
    QTest::newRow("two chars do not fit") << "AB" << 10 << 40 << 0;
    // FitSpacing splits at the newline, unlike LineCount, which splits at the carriage return. AB
    // alone would allow (200 - 40) / 2 = 80, but ABCD allows 30 and the smaller value holds for
    // the whole text.
    QTest::newRow("narrowest line wins") << "ABCD\nAB" << 200 << 40 << 30;
    QTest::newRow("one char lines") << "A\nB" << 200 << 40 << 0;
    // Wide characters take the full font height: (100 - 2 * 40) / 2 = 10.
    QTest::newRow("wide chars") << QStringLiteral("中文") << 100 << 40 << 10;
}

void tst_LedTextLayout::fitSpacing()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, font);
    QFETCH(int, spacing);
    QCOMPARE(LedTextLayout::FitSpacing(text, width, font), spacing);
}

void tst_LedTextLayout::autoSize_data()
{
    QTest::addColumn<int>("maxFont");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("sizeType");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("needed");
    QTest::newRow("types: 100 high, one line -> type 1") << -1 << 100 << 1 << 7 << 1 << 100;
    QTest::newRow("types: 50 high -> type 0, needs 50") << -1 << 50 << 1 << 7 << 0 << 50;
    // Two lines of 48 pixels need 96, more than the 50 there are. Where the lines fit, the needed
    // height is the height that was set.
    QTest::newRow("types: 50 high, two lines -> needs 96") << -1 << 50 << 2 << 7 << 0 << 96;
    QTest::newRow("types: 600 high -> type 6") << -1 << 600 << 1 << 7 << 6 << 600;
    // Each line could have 1000 / 2 = 500 pixels, but the wall's limit holds the font at 200. The
    // two lines then need 400, so the height stays 1000.
    QTest::newRow("free: 1000 high, two lines, max 200") << 200 << 1000 << 2 << 7 << 200 << 1000;
    QTest::newRow("free: 40 high -> 48, needs 48") << 1024 << 40 << 1 << 7 << 48 << 48;
    // The limit is applied after the minimum of 48, so a wall that allows only 30 gets 30.
    QTest::newRow("free: max below 48 wins") << 30 << 40 << 1 << 7 << 30 << 40;
    // 100 / 3 is about 33, which is raised to 48; three such lines need 144.
    QTest::newRow("free: three lines grow") << 1024 << 100 << 3 << 7 << 48 << 144;
    // Zero lines must not reach a division by the line count; the font size is then 0 and the
    // height is kept.
    QTest::newRow("free: no lines") << 1024 << 100 << 0 << 7 << 0 << 100;
    // With a fixed size type nothing is worked out, and both getters give 0.
    QTest::newRow("fixed size: nothing") << -1 << 100 << 1 << 3 << 0 << 0;
}

void tst_LedTextLayout::autoSize()
{
    QFETCH(int, maxFont);
    QFETCH(int, height);
    QFETCH(int, lines);
    QFETCH(int, sizeType);
    QFETCH(int, fontSize);
    QFETCH(int, needed);
    LedTextLayout oLayout(cap(maxFont, -1));
    oLayout.SetText(QStringLiteral("x"));
    oLayout.SetWidth(500);
    oLayout.SetHeight(height);
    oLayout.SetLines(lines);
    oLayout.SetTypes(sizeType, 0);
    QCOMPARE(oLayout.GetFontSize(), fontSize);
    QCOMPARE(oLayout.GetNeededHeight(), needed);
    // The needed height is only reported; the height that was set is not overwritten.
    QCOMPARE(oLayout.GetHeight(), height);
    QCOMPARE(oLayout.GetSpacing(), 0);
}

void tst_LedTextLayout::autoSpacing_data()
{
    QTest::addColumn<int>("maxSpacing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sizeType");
    QTest::addColumn<int>("spacingType");
    QTest::addColumn<int>("spacing");
    // Size type 1: 64 pixels high.
    QTest::newRow("AB in 300 at 64") << 300 << "AB" << 300 << 1 << 10 << 226;
    QTest::newRow("held at the free maximum") << 100 << "AB" << 300 << 1 << 10 << 100;
    // The trailing break leaves an empty second line, and that line alone brings the spacing of
    // the whole text to 0.
    QTest::newRow("an empty line makes 0") << 300 << "AB\r" << 300 << 1 << 10 << 0;
    QTest::newRow("one-char lines keep 2048") << 4096 << "A\rB" << 300 << 1 << 10 << 2048;
    QTest::newRow("one-char line held at the maximum") << 300 << "A\rB" << 300 << 1 << 10 << 2048;
    // Ten narrow characters at 64 pixels need 10 * 32 = 320 of 100 pixels; the result stops at 0
    // and does not go negative.
    QTest::newRow("negative room gives 0") << 300 << "ABCDEFGHIJ" << 100 << 1 << 10 << 0;
    QTest::newRow("no free spacing") << -1 << "AB" << 300 << 1 << 10 << 0;
    QTest::newRow("spacing type not automatic") << 300 << "AB" << 300 << 1 << 2 << 0;
}

void tst_LedTextLayout::autoSpacing()
{
    QFETCH(int, maxSpacing);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, sizeType);
    QFETCH(int, spacingType);
    QFETCH(int, spacing);
    // Free sizes are allowed here, but the rows use size type 1, so the font height is fixed and
    // only the spacing limit has an effect.
    LedTextLayout oLayout(cap(1024, maxSpacing));
    oLayout.SetText(text);
    oLayout.SetWidth(width);
    oLayout.SetHeight(100);
    oLayout.SetLines(LedTextLayout::LineCount(text));
    oLayout.SetTypes(sizeType, spacingType);
    QCOMPARE(oLayout.GetSpacing(), spacing);
}

void tst_LedTextLayout::freeLimitsRead()
{
    const CRXCCapability types = cap(-1, -1);
    const CRXCCapability free = cap(0, 0);
    QVERIFY(!LedTextLayout::IsCustomSize(&types));
    QVERIFY(!LedTextLayout::IsCustomSpacing(&types));
    QVERIFY(LedTextLayout::IsCustomSize(&free));
    QVERIFY(LedTextLayout::IsCustomSpacing(&free));
    // A missing capability is read as a wall without free sizes.
    QVERIFY(!LedTextLayout::IsCustomSize(nullptr));
}

// No application object is created, as the layout is exercised without widgets or an event loop.
QTEST_APPLESS_MAIN(tst_LedTextLayout)
#include "tst_led_text_layout.moc"
