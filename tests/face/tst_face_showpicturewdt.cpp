// The face picture tile: member cards (text, picture, arm mark, buttons,
// check box) and record cards sized to their content.
#include "face/lib/face_showpicturewdt.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 2^32 + 1 is 4294967297. An id cut to 32 bits anywhere between the constructor and the signals
// would come back as 1, so comparing with this value exposes the loss.
const qint64 kBig = (Q_INT64_C(1) << 32) + 1;

// Encodes a plain picture in memory: the image is saved through a QBuffer straight into the byte
// array that is returned. At 300 x 370 it is larger than the 154 x 186 picture label, so a tile
// showing it has to scale it.
QByteArray jpeg(const QColor& colour)
{
    QImage img(300, 370, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray ba;
    QBuffer buf(&ba);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return ba;
}

// Reads one pixel of the picture the label holds, not of the screen, so the tile need not be
// shown. The point must lie inside the pixmap.
QRgb pixelAt(const QLabel* pLabel, int x, int y)
{
    return pLabel->pixmap(Qt::ReturnByValue).toImage().pixel(x, y);
}

} // namespace

class tst_FaceShowPictrueWdt : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy can record an id argument, and value<COMMON_ID>() can read it back, once the type
    // is known to the meta-object system.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }

    void memberCardSize();
    void memberShown();
    void emptyNameAndIdKeepTheirTexts();
    void noPictureShowsLoadFailed_data();
    void noPictureShowsLoadFailed();
    void withoutCheckBox();
    void checkBoxSignals();
    void editEmitsSelectThenEdit();
    void notEditableHidesButtons();
    void selectionFrame();
    void recordCardSize();
};

void tst_FaceShowPictrueWdt::memberCardSize()
{
    FaceShowPictrueWdt tile(kBig, true, true, 0);
    QCOMPARE(tile.size(), QSize(174, 246));
    // Equal minimum and maximum sizes mean the card is fixed and a layout cannot stretch it.
    QCOMPARE(tile.minimumSize(), tile.maximumSize());
    QCOMPARE(tile.PicLabel()->size(), QSize(154, 186));
    QCOMPARE(tile.GetId(), kBig);
    QCOMPARE(tile.CheckBox()->pos(), QPoint(15, 15));
}

void tst_FaceShowPictrueWdt::memberShown()
{
    FaceShowPictrueWdt tile(1, true, true, 0);
    CFaceInfo face;
    face.m_strName = "Alice";
    face.m_strIdNo = "TEST000123";
    face.m_byPicData = jpeg(Qt::red);
    tile.slot_OnFaceInfoEdit(face);
    QCOMPARE(tile.NameLabel()->text(), QStringLiteral("Alice"));
    QCOMPARE(tile.IdLabel()->text(), QStringLiteral("TEST000123"));
    QCOMPARE(tile.PicLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    // The mark's corner covers about x 130 to 153 and y 162 to 185 of the 154 x 186 picture, so
    // (140, 170) would be covered by it. JPEG is lossy, hence a threshold instead of an exact red.
    QVERIFY(qRed(pixelAt(tile.PicLabel(), 140, 170)) > 200); // no arm mark: still red
}

void tst_FaceShowPictrueWdt::emptyNameAndIdKeepTheirTexts()
{
    FaceShowPictrueWdt tile(1, true, true, 0);
    CFaceInfo face;
    // A face with neither name nor number must leave the placeholder texts standing instead of
    // blanking the labels.
    tile.slot_OnFaceInfoEdit(face);
    QCOMPARE(tile.NameLabel()->text(), QStringLiteral("<Name>"));
    QCOMPARE(tile.IdLabel()->text(), QStringLiteral("<ID No.>"));
}

// The rows vary two things apart from each other: why there is no picture (no bytes, or bytes that
// do not decode) and whether the face is in use. The fallback picture depends on the first, the
// arm mark on the second.
void tst_FaceShowPictrueWdt::noPictureShowsLoadFailed_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("monitor");
    QTest::newRow("null, not in use") << QByteArray() << 0;
    QTest::newRow("null, in use") << QByteArray() << 1;
    QTest::newRow("not a picture, in use") << QByteArray("not a jpeg") << 1;
}

void tst_FaceShowPictrueWdt::noPictureShowsLoadFailed()
{
    QFETCH(QByteArray, data);
    QFETCH(int, monitor);
    FaceShowPictrueWdt tile(1, true, true, 0);
    CFaceInfo face;
    face.m_byPicData = data;
    face.m_nMonitor = monitor;
    tile.slot_OnFaceInfoEdit(face);
    QPixmap failed(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    // A missing resource would give a null pixmap and make the comparison below meaningless, so it
    // fails here first.
    QVERIFY(!failed.isNull());
    const QImage shown = tile.PicLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(154, 186));
    const QImage expected = failed.scaled(154, 186).toImage();
    // (10, 10) is far from the mark's corner, so the fallback picture shows there in every row.
    QCOMPARE(shown.pixel(10, 10), expected.pixel(10, 10));
    // The arm mark sits in the bottom-right 24 x 24 corner when in use.
    const QImage arm = QPixmap(QStringLiteral(":/pic/button/arm_normal.png")).toImage();
    // The probe is the middle of the mark: 153 - 24 + 12 = 141 and 185 - 24 + 12 = 173. The second
    // condition rules out a match that comes only from the fallback picture having the same colour
    // at that point.
    const bool bArm = shown.pixel(153 - 24 + 12, 185 - 24 + 12) == arm.pixel(12, 12)
        && shown.pixel(153 - 24 + 12, 185 - 24 + 12) != expected.pixel(153 - 24 + 12, 185 - 24 + 12);
    QCOMPARE(bArm, monitor != 0);
}

void tst_FaceShowPictrueWdt::withoutCheckBox()
{
    FaceShowPictrueWdt tile(1, false, true, 0);
    QVERIFY(!tile.CheckBox());
    QVERIFY(!tile.IsChecked());
    // With no check box to hold the state, setting it must be harmless and change nothing.
    tile.SetChecked(true);
    QVERIFY(!tile.IsChecked());
}

void tst_FaceShowPictrueWdt::checkBoxSignals()
{
    FaceShowPictrueWdt tile(1, true, true, 0);
    QSignalSpy spy(&tile, &FaceShowPictrueWdt::checkStateChanged);
    tile.SetChecked(true);
    QVERIFY(tile.IsChecked());
    QCOMPARE(spy.count(), 0); // only the operator's click signals
    // The box was ticked above, so the click unticks it, which is why the tile reads as unchecked
    // afterwards.
    tile.CheckBox()->click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!tile.IsChecked());
}

void tst_FaceShowPictrueWdt::editEmitsSelectThenEdit()
{
    FaceShowPictrueWdt tile(kBig, true, true, 0);
    // Both signals write into one list, because two separate spies would give counts but not which
    // signal came first.
    QList<QString> order;
    connect(&tile, &FaceShowPictrueWdt::sig_selFace, this, [&order](COMMON_ID id) {
        order << QStringLiteral("sel %1").arg(id);
    });
    connect(&tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, [&order](COMMON_ID id) {
        order << QStringLiteral("edit %1").arg(id);
    });
    QSignalSpy delSpy(&tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue);
    tile.EditButton()->click();
    QCOMPARE(order, (QList<QString>{QStringLiteral("sel %1").arg(kBig), QStringLiteral("edit %1").arg(kBig)}));
    tile.DelButton()->click();
    QCOMPARE(delSpy.count(), 1);
    QCOMPARE(delSpy.at(0).at(0).value<COMMON_ID>(), kBig);
    QCOMPARE(tile.EditButton()->objectName(), QStringLiteral("IconToolBtn_Edit"));
    QCOMPARE(tile.DelButton()->objectName(), QStringLiteral("IconToolBtn_Del"));
}

void tst_FaceShowPictrueWdt::notEditableHidesButtons()
{
    FaceShowPictrueWdt tile(1, true, false, 0);
    // Children of a hidden window are never visible, so without show() the two checks below would
    // pass for any tile.
    tile.show();
    QVERIFY(!tile.EditButton()->isVisible());
    QVERIFY(!tile.DelButton()->isVisible());
}

void tst_FaceShowPictrueWdt::selectionFrame()
{
    FaceShowPictrueWdt tile(1, true, true, 0);
    // At rest the application's style sheet frames the tile in grey.
    QVERIFY(tile.styleSheet().isEmpty());
    // WC_SOURCE_DIR is a string literal joined to the path at compile time, so the sheet is read
    // from the source tree.
    QFile oSheet(QStringLiteral(WC_SOURCE_DIR "/resources/res/style_wall.qss"));
    QVERIFY(oSheet.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(oSheet.readAll())
                .contains(QStringLiteral("FaceShowPictrueWdt #picFrame { border: 2px solid rgb(224, 227, 230); "
                                         "background-color: #ffffff; }")));
    tile.SetSelected(true);
    QCOMPARE(tile.styleSheet(),
             QStringLiteral("#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}"));
    // Deselecting writes the grey frame explicitly and does not clear the sheet; its colour has to
    // stay the same as in the application's sheet checked above.
    tile.SetSelected(false);
    QCOMPARE(tile.styleSheet(),
             QStringLiteral("#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}"));
}

void tst_FaceShowPictrueWdt::recordCardSize()
{
    FaceShowPictrueWdt tile(7, false, true, 3);
    QPixmap pix(120, 160);
    pix.fill(Qt::blue);
    tile.SetPictures({pix, pix}, {QStringLiteral("A"), QString(), QStringLiteral("B")}, QSize(120, 160));
    // Two pictures of 120 make 240, and 20 more give the width of 260; the height is 160 plus 50.
    QCOMPARE(tile.size(), QSize(260, 210));
    QCOMPARE(tile.ShowType(), 3);
    tile.SetIdNo(QStringLiteral("TEST000123"));
    tile.SetTime(QStringLiteral("2026-01-01 10:00:00"));
    // The number and the time together add 60 to the height, 210 to 270, and leave the width
    // alone.
    QCOMPARE(tile.size(), QSize(260, 270));
    // isVisibleTo() tells whether the label would appear if the tile were shown, so the check
    // works on a tile that never is.
    QVERIFY(!tile.PicLabel()->isVisibleTo(&tile));
}

QTEST_MAIN(tst_FaceShowPictrueWdt)
#include "tst_face_showpicturewdt.moc"
