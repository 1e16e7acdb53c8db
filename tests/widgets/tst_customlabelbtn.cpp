/*
 * Checks by sampling pixels that CustomLabelBtn paints a centred vertical grey bar and leaves out
 * its text. The label gets a wide text and a black background, so both stray text and a misplaced
 * bar would change a sampled pixel.
 */
#include "widgets/buttons/customlabelbtn.h"

#include <QImage>
#include <QtTest>

class tst_CustomLabelBtn : public QObject
{
    Q_OBJECT

private slots:
    void paintsBarNotText_data();
    void paintsBarNotText();
};

void tst_CustomLabelBtn::paintsBarNotText_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("20x40") << QSize(20, 40);
    QTest::newRow("odd 15x31") << QSize(15, 31);
}

void tst_CustomLabelBtn::paintsBarNotText()
{
    QFETCH(QSize, size);

    CustomLabelBtn label;
    label.setText(QStringLiteral("WWWWWWWW"));
    label.setStyleSheet(QStringLiteral("QLabel{background: #000000;}"));
    label.resize(size);
    const QImage image = label.grab().toImage();
    const int x = size.width() / 2;
    const QColor bar(0x66, 0x66, 0x66);

    // For 20x40 the bar is sampled at x 10 and y 20, 10 and 29; for 15x31 at x 7 and y 15, 10 and
    // 20. The odd size checks that halving with a remainder still hits the bar.
    QCOMPARE(image.pixelColor(x, size.height() / 2), bar);
    QCOMPARE(image.pixelColor(x, 10), bar);
    QCOMPARE(image.pixelColor(x, size.height() - 11), bar);
    // Above and below the bar, and beside it, nothing is painted (no text).
    QVERIFY(image.pixelColor(x, 4) != bar);
    QVERIFY(image.pixelColor(x, size.height() - 4) != bar);
    QVERIFY(image.pixelColor(0, size.height() / 2) != bar);
    QVERIFY(image.pixelColor(size.width() - 1, size.height() / 2) != bar);
}

QTEST_MAIN(tst_CustomLabelBtn)
#include "tst_customlabelbtn.moc"
