// Generated face portraits and face features: determinism, the comment
// segment, sizes, and the similarity statistics over seeded pairs.

#include "svc/face/face_detector.h"
#include "svc/face/face_feature.h"
#include "svc/face/face_portrait.h"
#include "svc/face/face_rng.h"
#include "svc/resultcode.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {

quint64 mix(quint64 x)
{
    return CFaceRng::Mix(x);
}

// Decodes a JPEG and saves it as a new one, which drops the comment with the seeds. Examine then
// has only the pixels to go by. A scale other than 1.0 resizes first and cuts to whole pixels: 370
// high at 0.92 is 340.4, so 340.
QByteArray reencode(const QByteArray& jpeg, int quality, double scale = 1.0)
{
    QImage image;
    image.loadFromData(jpeg, "JPG");
    if (scale != 1.0)
        image = image.scaled(int(image.width() * scale), int(image.height() * scale), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return out;
}

// A refused picture gives a vector of zeros instead of whatever Examine left behind. It can't pass
// for a generated face, whose vector has length 1.
FaceFeature::Vector examined(const QByteArray& jpeg)
{
    FaceFeature::Vector v;
    const int rc = FaceFeature::Examine(jpeg, v);
    if (rc != 0)
        v.fill(0);
    return v;
}

} // namespace

// A feature vector comes about in two ways: from the seeds, directly or through a picture's
// comment, and from the pixels of an ordinary photo. The tests check that the seeds' way is exact
// and repeatable, that the pixels' way withstands saving again, and that scores keep persons
// apart.
class tst_FacePortrait : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameBytes_data()
    {
        QTest::addColumn<quint64>("identity");
        QTest::addColumn<quint64>("rendering");
        QTest::addColumn<int>("gender");
        QTest::newRow("library photo, man") << quint64(1) << quint64(1) << 1;
        QTest::newRow("library photo, woman") << quint64(77) << quint64(3) << 2;
        QTest::newRow("unidentified") << quint64(0xfedcba9876543210ull) << quint64(9) << 0;
        QTest::newRow("live snapshot") << quint64(4242) << (FacePortrait::kLiveRendering | 5) << 1;
    }
    // Checks the bytes, then the picture's size, then what Examine reads back out of it.
    void sameSeedSameBytes()
    {
        QFETCH(quint64, identity);
        QFETCH(quint64, rendering);
        QFETCH(int, gender);
        const QByteArray first = FacePortrait::Render(identity, rendering, gender);
        QCOMPARE(FacePortrait::Render(identity, rendering, gender), first);
        // Drawn again, not only kept.
        QCOMPARE(FacePortrait::Draw(identity, rendering, gender), first);
        // The neighbouring seeds must give other bytes, so neither seed may be ignored or mixed up
        // with the other.
        QVERIFY(FacePortrait::Render(identity, rendering + 1, gender) != first);
        QVERIFY(FacePortrait::Render(identity + 1, rendering, gender) != first);
        // Kept pictures are told apart by the gender too.
        const int other = gender == 2 ? 1 : 2;
        // Draw makes the picture anew. If kept pictures were found by the two seeds alone, Render
        // would hand back the first gender's picture here and differ from it.
        QCOMPARE(FacePortrait::Render(identity, rendering, other), FacePortrait::Draw(identity, rendering, other));
        // A library photo: 300 x 370, about 30 KB, well inside the limits.
        QImage image;
        QVERIFY(image.loadFromData(first, "JPG"));
        QCOMPARE(image.size(), QSize(FacePortrait::kWidth, FacePortrait::kHeight));
        QVERIFY2(first.size() > 15000 && first.size() < 60000, qPrintable(QString::number(first.size())));
        FaceFeature::Vector v;
        bool generated = false;
        quint64 id = 0, r = 0;
        // Besides the vector, Examine reports that the picture is a generated one and gives back
        // both seeds.
        QCOMPARE(FaceFeature::Examine(first, v, &generated, &id, &r), 0);
        QVERIFY(generated);
        QCOMPARE(id, identity);
        QCOMPARE(r, rendering);
        QCOMPARE(v, FaceFeature::OfGenerated(identity, rendering));
        // The vector has length 1: its squares, summed in double, may miss 1 by less than 0.00001,
        // which leaves room for the rounding of the floats.
        double norm = 0;
        for (float x : v)
            norm += double(x) * x;
        QVERIFY(std::abs(norm - 1.0) < 1e-5);
    }

    // Faces of unusual proportions or of little contrast, that no pose or
    // light of the first tries shows to the detector, are still portraits:
    // sealed, and taken by the face check.
    void faceFoundInEveryPortrait_data()
    {
        QTest::addColumn<quint64>("identity");
        QTest::addColumn<int>("gender");
        QTest::newRow("wide square head") << quint64(0xB0000 + 2904) << 1;
        QTest::newRow("wide head, heavy brows") << quint64(0xB0000 + 3864) << 1;
        QTest::newRow("dark skin, fair hair") << quint64(0xB0000 + 7292) << 1;
    }
    // Draw is used, not Render, so the portrait is really drawn in this test and can't be one that
    // was kept.
    void faceFoundInEveryPortrait()
    {
        QFETCH(quint64, identity);
        QFETCH(int, gender);
        const QByteArray jpeg = FacePortrait::Draw(identity, 1, gender);
        QVERIFY(FacePortrait::Sealed(jpeg));
        QVERIFY(FaceDetector::FindsInJpeg(jpeg));
        FaceFeature::Vector v;
        QCOMPARE(FaceFeature::Examine(jpeg, v), 0);
        QCOMPARE(v, FaceFeature::OfGenerated(identity, 1));
    }

    // The seeds travel inside the JPEG as readable decimal text. ReadComment must find them in an
    // untouched file and refuse everything else.
    void commentSegment()
    {
        const QByteArray jpeg = FacePortrait::Render(123456789, 42, 2);
        QVERIFY(jpeg.contains("wcface:v1;id=123456789;r=42"));
        quint64 id = 0, r = 0;
        QVERIFY(FacePortrait::ReadComment(jpeg, id, r));
        QCOMPARE(id, quint64(123456789));
        QCOMPARE(r, quint64(42));
        // Written to a file and read back, the bytes and the comment stay.
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(jpeg);
        // Writing leaves the position at the end of the file; without going back, readAll would
        // return nothing.
        file.seek(0);
        QCOMPARE(file.readAll(), jpeg);
        // Decoded and saved again it is an ordinary photo.
        const QByteArray copy = reencode(jpeg, 90);
        QVERIFY(!FacePortrait::ReadComment(copy, id, r));
        // A comment segment whose length of 5 counts its own two bytes, so only "wcf" follows and
        // the text breaks off. The size 9 is given because the zero byte would otherwise end the
        // string early.
        QVERIFY(!FacePortrait::ReadComment(QByteArray("\xff\xd8\xff\xfe\x00\x05wcf", 9), id, r));
        QVERIFY(!FacePortrait::ReadComment(QByteArray(), id, r));
        // A damaged comment is no comment.
        QByteArray broken = FacePortrait::WithComment(copy, "wcface:v1;id=12x;r=4");
        // The copy has no comment of its own, so the damaged one is the only one that could be
        // read. "12x" is not a number, and its leading 12 must not be accepted.
        QVERIFY(!FacePortrait::ReadComment(broken, id, r));
    }

    void pixelFeatures()
    {
        // Saved again at once, so that every comparison below rests on pixels and not on seeds.
        const QByteArray photo = reencode(FacePortrait::Render(555, 1, 1), 88);
        const FaceFeature::Vector v = examined(photo);
        QCOMPARE(FaceFeature::Similarity(v, v), 100);
        QCOMPARE(FaceFeature::Similarity(v, examined(photo)), 100);
        const int recompressed = FaceFeature::Similarity(v, examined(reencode(photo, 70)));
        const int scaled = FaceFeature::Similarity(v, examined(reencode(photo, 88, 0.92)));
        const int other = FaceFeature::Similarity(v, examined(reencode(FacePortrait::Render(556, 1, 2), 88)));
        QVERIFY2(recompressed >= 90, qPrintable(QString::number(recompressed)));
        QVERIFY2(scaled >= 85, qPrintable(QString::number(scaled)));
        // No fixed limit for the stranger: the score only has to lie below both versions of the
        // same photo.
        QVERIFY2(other < recompressed && other < scaled, qPrintable(QString::number(other)));
    }

    void similarityStatistics()
    {
        // 2,000 seeded persons: a library photo against a live snapshot of
        // the same person, and against a live snapshot of another person.
        const int pairs = 2000;
        int sameHigh = 0, otherLow = 0;
        double sameSum = 0, otherSum = 0;
        for (int i = 0; i < pairs; ++i) {
            // The two counters run from 1 to 2000 and from 1000001 to 1002000, so a person is
            // never paired with the same counter.
            const quint64 a = mix(i + 1), b = mix(i + 1000001);
            const FaceFeature::Vector photo = FaceFeature::OfGenerated(a, mix(i) & 0xffff);
            const FaceFeature::Vector same = FaceFeature::OfGenerated(a, FacePortrait::kLiveRendering | mix(i + 7));
            const FaceFeature::Vector other = FaceFeature::OfGenerated(b, FacePortrait::kLiveRendering | mix(i + 9));
            const int s = FaceFeature::Similarity(photo, same);
            const int o = FaceFeature::Similarity(photo, other);
            sameHigh += s >= 75 ? 1 : 0;
            otherLow += o < 50 ? 1 : 0;
            sameSum += s;
            otherSum += o;
        }
        // With 2000 pairs, at least 1940 of the same person must reach 75.
        QVERIFY2(sameHigh >= pairs * 97 / 100, qPrintable(QString::number(sameHigh)));
        // At least 1990 strangers must stay under 50, so ten may reach it. Multiplying before
        // dividing keeps the whole-number limit exact.
        QVERIFY2(otherLow >= pairs * 995 / 1000, qPrintable(QString::number(otherLow)));
        QVERIFY2(sameSum / pairs > 78 && sameSum / pairs < 95, qPrintable(QString::number(sameSum / pairs)));
        QVERIFY2(otherSum / pairs > 20 && otherSum / pairs < 40, qPrintable(QString::number(otherSum / pairs)));
        // Two library photos of one person score higher still.
        int photos = 0;
        for (int i = 0; i < 200; ++i) {
            const quint64 a = mix(i + 5);
            photos += FaceFeature::Similarity(FaceFeature::OfGenerated(a, 1), FaceFeature::OfGenerated(a, 2));
        }
        // A whole-number division: the 200 scores must add up to 16000 or more, as an average of
        // 79.9 is cut to 79.
        QVERIFY(photos / 200 >= 80);
    }

    // Some identities are made to resemble another one. Each one found is scored, as a library
    // photo, against a live snapshot of its original.
    void lookAlikes()
    {
        int found = 0;
        double sum = 0;
        for (quint64 i = 1; i <= 4000; ++i) {
            quint64 original = 0;
            if (!FaceFeature::IsLookAlike(i, &original))
                continue;
            ++found;
            sum += FaceFeature::Similarity(FaceFeature::OfGenerated(i, 1),
                                           FaceFeature::OfGenerated(original, FacePortrait::kLiveRendering | i));
        }
        // A few in a hundred, between one person and another.
        QVERIFY2(found > 40 && found < 200, qPrintable(QString::number(found)));
        // The count was checked first, and a failed check leaves the test, so found is not zero
        // here. The average lies above that of strangers, which similarityStatistics keeps below
        // 40.
        QVERIFY2(sum / found > 50 && sum / found < 80, qPrintable(QString::number(sum / found)));
    }

    // Even counters give library photos and odd ones live snapshots, while the gender runs through
    // 0, 1 and 2. Twelve rounds meet each of the six combinations twice.
    void generatedPicturesAgreeWithTheirSeeds()
    {
        // The vector read from the picture equals the seeds' vector.
        for (quint64 i = 0; i < 12; ++i) {
            const quint64 identity = mix(i + 300);
            const quint64 rendering = i % 2 ? (FacePortrait::kLiveRendering | i) : i;
            const QByteArray jpeg = FacePortrait::Render(identity, rendering, int(i % 3));
            QCOMPARE(examined(jpeg), FaceFeature::OfGenerated(identity, rendering));
        }
    }
};

QTEST_GUILESS_MAIN(tst_FacePortrait)
#include "tst_face_portrait.moc"
