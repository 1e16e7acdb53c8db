/*
 * Checks a small help dialog by finding its labels by object name and reading what they hold: the
 * text, a QR code picture that fills its label, and a window size that neither resize() nor
 * OnMaxWindow() changes. Renaming a label in the form breaks the lookup.
 */
#include "widgets/dialogs/helpvideodlg.h"

#include <QLabel>
#include <QPixmap>
#include <QtTest>

class tst_HelpVideoDlg : public QObject
{
    Q_OBJECT

private slots:
    void content();
    void qrCodeScaledIntoLabel();
    void cannotBeResized();
};

void tst_HelpVideoDlg::content()
{
    HelpVideoDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Help The Video"));
    auto* pText = dlg.findChild<QLabel*>(QStringLiteral("labelText"));
    QVERIFY(pText);
    QCOMPARE(pText->text(), QStringLiteral("Please scan the QR code to view the video."));
    QCOMPARE(pText->alignment(), Qt::AlignCenter);
    QCOMPARE(pText->font().pointSize(), 20);
    QVERIFY(!pText->font().bold());
}

void tst_HelpVideoDlg::qrCodeScaledIntoLabel()
{
    HelpVideoDlg dlg;
    auto* pCode = dlg.findChild<QLabel*>(QStringLiteral("labelQRCode"));
    QVERIFY(pCode);
    QCOMPARE(pCode->size(), QSize(210, 210));
    const QPixmap pix = pCode->pixmap(Qt::ReturnByValue);
    QVERIFY(!pix.isNull());
    QCOMPARE(pix.size(), QSize(210, 210));
    // A QR code: dark finder corner, light quiet zone.
    const QImage img = pix.toImage();
    QVERIFY(qGray(img.pixel(1, 1)) > 200);
    // For the 210 pixel picture the integer division gives 210 * 15 / 74 = 42, so pixel (42, 42)
    // has to be dark while (1, 1) near the corner is light.
    QVERIFY(qGray(img.pixel(img.width() * 15 / 74, img.height() * 15 / 74)) < 60);
}

void tst_HelpVideoDlg::cannotBeResized()
{
    HelpVideoDlg dlg;
    dlg.show();
    QCOMPARE(dlg.size(), QSize(400, 300));
    dlg.resize(600, 500);
    QCOMPARE(dlg.size(), QSize(400, 300));
    dlg.OnMaxWindow();
    QCOMPARE(dlg.size(), QSize(400, 300));
}

QTEST_MAIN(tst_HelpVideoDlg)
#include "tst_helpvideodlg.moc"
