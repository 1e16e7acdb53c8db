// The contact dialog and its framed panels: the icon of each kind, the frame
// drawn through the middle of the icon, the fixed size.

#include "app/frame/customdraw.h"
#include "app/dialogs/customerservicedlg.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

// Checks the panel class on its own first, then the dialog that holds four of them. The kind
// number drives the panel: it picks the icon, and with an icon the top edge of the frame moves
// down so that the line runs through it. The frame is tested by painting a panel into an image and
// reading single pixels.
class tst_CustomerServiceDlg : public QObject
{
    Q_OBJECT
private slots:
    void icons_data();
    void icons();
    void frameThroughTheIcon_data();
    void frameThroughTheIcon();
    void dialog();
};

void tst_CustomerServiceDlg::icons_data()
{
    QTest::addColumn<int>("nKind");
    QTest::addColumn<QString>("strIcon");
    QTest::newRow("messaging") << 1 << QStringLiteral(":/pic/service/custom_qq.png");
    QTest::newRow("dealer") << 2 << QStringLiteral(":/pic/service/custom_wechat.png");
    QTest::newRow("hotline") << 3 << QStringLiteral(":/pic/service/custom_hotline.png");
    QTest::newRow("support") << 4 << QStringLiteral(":/pic/service/custom_support.png");
    // Kinds without an icon give an empty path, for 0 as well as for an unknown number such as 9.
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("unknown") << 9 << QString();
}

void tst_CustomerServiceDlg::icons()
{
    QFETCH(int, nKind);
    QFETCH(QString, strIcon);
    QCOMPARE(CustomDraw::IconOf(nKind), strIcon);
    // An icon path must also load, which shows that the picture is in the resources; a wrong path
    // gives a null pixmap.
    if (!strIcon.isEmpty())
        QVERIFY(!QPixmap(strIcon).isNull());
}

void tst_CustomerServiceDlg::frameThroughTheIcon_data()
{
    QTest::addColumn<int>("nKind");
    QTest::addColumn<int>("nTopLine"); // y of the frame's top edge
    QTest::newRow("no icon: top line") << 0 << 0;
    QTest::newRow("hotline: through the icon") << 3 << 16;
}

void tst_CustomerServiceDlg::frameThroughTheIcon()
{
    QFETCH(int, nKind);
    QFETCH(int, nTopLine);
    CustomDraw oPanel;
    oPanel.SetKind(nKind);
    // 150 by 220 pixels makes 149 the last column and 219 the last row, which the edge checks
    // below rely on.
    oPanel.resize(150, 220);
    const QImage img = oPanel.grab().toImage();
    const QColor line(QStringLiteral("#EEEEEE"));
    QCOMPARE(img.pixelColor(5, nTopLine), line);     // top edge, left of the icon
    QCOMPARE(img.pixelColor(0, 100), line);          // left edge
    QCOMPARE(img.pixelColor(149, 100), line);        // right edge
    QCOMPARE(img.pixelColor(60, 219), line);         // bottom edge
    QVERIFY(img.pixelColor(60, 100) != line);        // inside stays clear
    if (nTopLine > 0) {
        // With an icon the top line sits at y = 16, so row 0 must hold no line.
        QVERIFY(img.pixelColor(5, 0) != line);
        // The icon covers the middle of the top edge.
        QVERIFY(img.pixelColor(75, nTopLine) != line);
    }
}

void tst_CustomerServiceDlg::dialog()
{
    CustomerServiceDlg oDlg;
    QCOMPARE(oDlg.minimumSize(), QSize(658, 278));
    QCOMPARE(oDlg.maximumSize(), QSize(658, 278));
    QCOMPARE(static_cast<CustomDraw*>(oDlg.Form("ctdQQ"))->GetKind(), 1);
    QCOMPARE(static_cast<CustomDraw*>(oDlg.Form("ctdWeChat"))->GetKind(), 2);
    QCOMPARE(static_cast<CustomDraw*>(oDlg.Form("ctdHotLine"))->GetKind(), 3);
    QCOMPARE(static_cast<CustomDraw*>(oDlg.Form("ctdSupport"))->GetKind(), 4);
    QCOMPARE(oDlg.findChildren<QLabel*>(QStringLiteral("CustomLable")).size(), 5);
    QCOMPARE(static_cast<QLabel*>(oDlg.Form("label_9"))->text(), QStringLiteral("Technical Support"));
    QVERIFY(!static_cast<QLabel*>(oDlg.Form("lblQQrcode"))->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!static_cast<QLabel*>(oDlg.Form("lblWechatrcode"))->pixmap(Qt::ReturnByValue).isNull());
    // Minimum equals maximum, so the request for 900 by 600 is clamped back to 658 by 278.
    oDlg.resize(900, 600);
    QCOMPARE(oDlg.size(), QSize(658, 278));
}

QTEST_MAIN(tst_CustomerServiceDlg)
#include "tst_customerservicedlg.moc"
