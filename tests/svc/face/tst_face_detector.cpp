// The face check's detector on a table of pictures: generated portraits
// (library and live renderings, with and without their seed comment) have a
// face; a gradient, a flat field, a landscape and a landscape with a face
// far too small for a library photo have none (2135).

#include "tests/picture_inputs.h"
#include "tests/svc/face/face_pictures.h"

#include "svc/face/face_feature.h"
#include "svc/face/face_portrait.h"
#include "svc/resultcode.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtTest>

#include <thread>

namespace {

// A portrait without its seed comment: only its pixels speak for it.
QByteArray uncommented(quint64 identity, quint64 rendering)
{
    return face_pictures::encoded(QImage::fromData(FacePortrait::Render(identity, rendering, 0)), 90);
}

} // namespace

class tst_FaceDetector : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<int>("rc");
        for (quint64 id : {1ull, 31ull, 77ull, 4242ull, 90001ull, 123456789ull}) {
            for (int gender : {1, 2})
                QTest::addRow("portrait %llu gender %d", id, gender) << FacePortrait::Render(id, id * 3 + 1, gender) << 0;
            QTest::addRow("live portrait %llu", id)
                << FacePortrait::Render(id, FacePortrait::kLiveRendering | (id * 7), 0) << 0;
        }
        QTest::newRow("portrait without its comment") << uncommented(31, 4) << 0;
        QTest::newRow("live portrait without its comment") << uncommented(77, FacePortrait::kLiveRendering | 9) << 0;
        QTest::newRow("sky-to-green gradient") << face_pictures::encoded(face_pictures::gradient(640, 480)) << int(SVC_ERR_NO_FACE);
        QImage flat(320, 240, QImage::Format_RGB32);
        flat.fill(QColor(128, 128, 128));
        QTest::newRow("flat field") << face_pictures::encoded(flat) << int(SVC_ERR_NO_FACE);
        QTest::newRow("landscape photo") << face_pictures::encoded(face_pictures::landscape(1280, 720)) << int(SVC_ERR_NO_FACE);
        QTest::newRow("portrait-sized landscape") << face_pictures::encoded(face_pictures::landscape(300, 370)) << int(SVC_ERR_NO_FACE);
        // A portrait 75 pixels wide in a 1280 x 720 landscape.
        QImage small = face_pictures::landscape(1280, 720);
        {
            QPainter p(&small);
            p.drawImage(QRect(600, 300, 75, 92), QImage::fromData(FacePortrait::Render(31, 4, 1)));
        }
        QTest::newRow("face too small") << face_pictures::encoded(small) << int(SVC_ERR_NO_FACE);
        // The same portrait over most of the picture is a face.
        QImage large = face_pictures::landscape(640, 480);
        {
            QPainter p(&large);
            p.drawImage(QRect(200, 40, 300, 370), QImage::fromData(FacePortrait::Render(31, 4, 1)));
        }
        QTest::newRow("face large in a landscape") << face_pictures::encoded(large) << 0;
        // A portrait's seal on other bytes seals nothing.
        {
            const QByteArray portrait = FacePortrait::Render(31, 4, 1);
            const int len = (uchar(portrait[4]) << 8) | uchar(portrait[5]);
            const QByteArray comment = portrait.mid(6, len - 2);
            QVERIFY(comment.contains(";s="));
            QVERIFY(FacePortrait::Sealed(portrait));
            const QByteArray forged = FacePortrait::WithComment(face_pictures::encoded(face_pictures::gradient(300, 370)), comment);
            QVERIFY(!FacePortrait::Sealed(forged));
            QTest::newRow("gradient with a portrait's sealed comment") << forged << int(SVC_ERR_NO_FACE);
        }
        QTest::newRow("damaged portrait")
            << FacePortrait::Render(31, 4, 1).left(FacePortrait::Render(31, 4, 1).size() * 2 / 3)
            << int(SVC_ERR_PICTURE_LOAD);
        QTest::newRow("30000 x 30000") << picture_inputs::BombJpeg() << int(SVC_ERR_PICTURE_RESOLUTION);
    }
    void pictures()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(int, rc);
        FaceFeature::Vector v;
        const long lPeakBefore = picture_inputs::PeakMb();
        QCOMPARE(FaceFeature::Examine(jpeg, v), rc);
        QVERIFY(picture_inputs::PeakWithinLimit(lPeakBefore));
    }

    // The check runs on the CPU, on this thread and others: OpenCV never
    // loads its OpenCL runtime (whose dynamic thread storage the leak
    // checker cannot walk at exit).
    void noOpenClRuntime()
    {
        FaceFeature::Vector v;
        QCOMPARE(FaceFeature::Examine(FacePortrait::Render(31, 94, 1), v), 0);
        std::thread other([] {
            FaceFeature::Vector w;
            FaceFeature::Examine(FacePortrait::Render(77, 231, 2), w);
        });
        other.join();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libOpenCL"));
    }
};

QTEST_MAIN(tst_FaceDetector)
#include "tst_face_detector.moc"
