// Face rectangles in ten-thousandths of a picture and the scenes they frame.

#include "svc/face/face_portrait.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/recognition/face_scene.h"

#include <QImage>
#include <QtTest>

// Checks the conversion between pixel rectangles and boxes in ten-thousandths of a picture, and
// the scenes drawn from a seed. CutRect goes from box to pixels: it scales, rounds down, counts
// both corners as part of the face and stops at the picture's last pixel. BoxOf goes the other way
// and has to allow for exactly that rounding. The scene test draws and lays out scenes by seed,
// and the last test covers how two face records compare.
class tst_FaceScene : public QObject
{
    Q_OBJECT

private slots:
    void cutRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<uint>("left");
        QTest::addColumn<uint>("top");
        QTest::addColumn<uint>("right");
        QTest::addColumn<uint>("bottom");
        QTest::addColumn<QRect>("rect");
        // 10000 of 1920 scales to column 1920, one past the last, so the corner is held at 1919
        // and the width stays 1920.
        QTest::newRow("whole rectangle") << QSize(1920, 1080) << 0u << 0u << 10000u << 10000u
                                         << QRect(0, 0, 1920, 1080);
        QTest::newRow("both corners included") << QSize(1920, 1080) << 5000u << 2500u << 6000u << 5000u
                                               << QRect(QPoint(960, 270), QPoint(1152, 540));
        QTest::newRow("one pixel") << QSize(1920, 1080) << 5000u << 5000u << 5000u << 5000u
                                   << QRect(960, 540, 1, 1);
        // A left beyond the right must give exactly the default QRect, since QRect compares
        // coordinates and another empty rectangle would not match.
        QTest::newRow("reversed") << QSize(1920, 1080) << 6000u << 2500u << 5000u << 5000u << QRect();
        QTest::newRow("past the edge") << QSize(100, 50) << 9000u << 9000u << 20000u << 20000u
                                       << QRect(QPoint(90, 45), QPoint(99, 49));
        QTest::newRow("no picture") << QSize(0, 0) << 0u << 0u << 10000u << 10000u << QRect();
        // 3333 of 300 is 99.99 and gives 99; 6667 of 370 is 246.679 and gives 246. Rounding to
        // nearest would give 100 and 247.
        QTest::newRow("small picture rounds down") << QSize(300, 370) << 3333u << 3333u << 6667u << 6667u
                                                   << QRect(QPoint(99, 123), QPoint(200, 246));
    }
    void cutRect()
    {
        QFETCH(QSize, size);
        QFETCH(uint, left);
        QFETCH(uint, top);
        QFETCH(uint, right);
        QFETCH(uint, bottom);
        QFETCH(QRect, rect);
        const QRect got = FaceScene::CutRect(size, {left, top, right, bottom});
        QCOMPARE(got, rect);
    }

    void cutRectSize()
    {
        const QRect r = FaceScene::CutRect(QSize(1920, 1080), {5000, 2500, 6000, 5000});
        QCOMPARE(r.size(), QSize(193, 271));
        QCOMPARE(r.topLeft(), QPoint(960, 270));
        QCOMPARE(r.bottomRight(), QPoint(1152, 540));
    }

    // The box of a rectangle cuts exactly that rectangle again.
    void boxRoundTrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("rect");
        // Left 301 of 1920 is 1567.7 ten-thousandths. A box holding 1567 would cut at column 300;
        // 1568 cuts at 301 again.
        QTest::newRow("scene face") << QSize(1920, 1080) << QRect(301, 177, 211, 260);
        QTest::newRow("top left") << QSize(1920, 1080) << QRect(0, 0, 150, 185);
        QTest::newRow("bottom right") << QSize(1920, 1080) << QRect(1800, 900, 120, 180);
        QTest::newRow("odd size") << QSize(1277, 719) << QRect(13, 17, 333, 411);
    }
    void boxRoundTrip()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, rect);
        const FaceScene::Box b = FaceScene::BoxOf(size, rect);
        QCOMPARE(FaceScene::CutRect(size, b), rect);
        QVERIFY(b.right <= 10000 && b.bottom <= 10000);
    }

    // A scene's layout and picture follow from its seed alone.
    void sceneDeterministic()
    {
        const QByteArray face = FacePortrait::Render(77, 5 | FacePortrait::kLiveRendering, 1);
        const QByteArray a = FaceScene::Render(1234, face);
        QCOMPARE(FaceScene::Render(1234, face), a);
        QVERIFY(FaceScene::Render(1235, face) != a);
        const QImage img = QImage::fromData(a, "JPG");
        QCOMPARE(img.size(), QSize(FaceScene::kWidth, FaceScene::kHeight));
        for (quint64 seed = 0; seed < 200; ++seed) {
            const FaceScene::Layout l = FaceScene::LayoutOf(seed);
            QVERIFY(QRect(0, 0, FaceScene::kWidth, FaceScene::kHeight).contains(l.face));
            // The face keeps the portrait's proportions, with the height rounded down by the
            // integer division.
            QCOMPARE(l.face.width() * FacePortrait::kHeight / FacePortrait::kWidth, l.face.height());
            if (l.second) {
                QVERIFY(!l.secondFace.intersects(l.face));
                QVERIFY(QRect(0, 0, FaceScene::kWidth, FaceScene::kHeight).contains(l.secondFace));
            }
        }
    }

    // Records are the same record when their ids are.
    void recordEquality()
    {
        CFaceRecordLogInfo a, b;
        a.lId = b.lId = (qint64(1) << 32) + 1;
        // Name and type differ while the id agrees, so the comparison has to ignore both.
        a.strName = "A";
        b.nRecordType = 1;
        QVERIFY(a == b);
        b.lId += 1;
        QVERIFY(a != b);
        // The id -1 marks a record not filled in yet; the live face tests look for a negative id
        // to tell.
        QCOMPARE(CFaceRecordLogInfo().lId, qint64(-1));
    }
};

QTEST_GUILESS_MAIN(tst_FaceScene)
#include "tst_face_scene.moc"
