// The service's checks of face members: pictures, names, ID numbers and
// the member limits.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/face/face_pictures.h"
#include "tests/svc/face/face_test_util.h"

#include "svc/face/face_feature.h"
#include "svc/face/face_testseam.h"
#include "svc/resultcode.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace face_test;

namespace {

// The quality decides the byte size as well as the look: 60 is used for the largest drawn photos
// and 100 for the noise that has to exceed the size limit. pictures() checks that each row landed
// on the intended side.
QByteArray encode(const QImage& image, const char* format, int quality = 85)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A generated portrait over the middle of a picture of w x h, 80 % of its height.
void drawFace(QPainter& p, int w, int h)
{
    const QImage face = QImage::fromData(FacePortrait::Render(31, 4, 1));
    // The face is fitted into the full width and four fifths of the height without distortion. For
    // 640 x 480 the box is 640 x 384, so a 300 x 370 portrait becomes 311 x 384 and is drawn at
    // (164, 48).
    const QSize size = face.size().scaled(QSize(w, h * 4 / 5), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((w - size.width()) / 2, (h - size.height()) / 2), size), face);
}

// A photo: a gradient with a face in the middle.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, Qt::darkBlue);
    g.setColorAt(1, Qt::yellow);
    p.fillRect(image.rect(), g);
    drawFace(p, w, h);
    return image;
}

// The generator starts from a fixed value, so a given size and amplitude yield the same pixels on
// every run and a row near a limit cannot change its result by chance.
QImage noise(int w, int h, int amplitude, int base = 128)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 x = 12345;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x = x * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after short
            // periods. Amplitude 2 around 128 gives (x >> 24) % 5 + 126, so red runs from 126 to
            // 130; amplitude 120 gives 8 to 248.
            const int v = qBound(0, base + int((x >> 24) % (2 * amplitude + 1)) - amplitude, 255);
            line[i] = qRgb(v, (v * 7) % 256, 255 - v);
        }
    }
    return image;
}

// Noise with a face in the middle.
QImage noisyFace(int w, int h)
{
    QImage image = noise(w, h, 40);
    QPainter p(&image);
    drawFace(p, w, h);
    return image;
}

// One grey level throughout, so neither contrast nor colour is left to find; faintShape starts
// from the same level.
QImage flat(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(120, 120, 120));
    return image;
}

// A grey picture with an ellipse amplitude levels lighter.
QImage faintShape(int w, int h, int amplitude)
{
    QImage image = flat(w, h);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120 + amplitude, 120 + amplitude, 120 + amplitude));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    return image;
}

// Squares of red and green that are nearly the same grey.
QImage redGreen(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // With qGray's weights of 11, 16 and 5 out of 32 both colours come to 3160 / 32 = 98, so a
        // check that looks at that grey value alone would take the picture for a flat one.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(200, 60, 0) : qRgb(40, 170, 0));
    }
    return image;
}

} // namespace

// Each row runs against a freshly prepared demo site with 68 members, which is why the tests can
// compare absolute counts. Contractors starts empty and is the usual target for new members.
class tst_FaceChecks : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    int addOne(CFaceInfo face, qint64 lib = kContractors)
    {
        // Adds one member through the batch call. A batch of one must report the same code for the
        // call and for its item; if the two differ, or there is not exactly one result, -1 makes
        // the caller's comparison fail.
        std::list<CFaceInfo> faces{face};
        std::list<CBatchTaskResult> results;
        const int rc = m_svc->BatchAddFace(lib, faces, results);
        if (results.size() != 1 || results.front().nResult != rc)
            return -1;
        return rc;
    }

private slots:
    // The order matters: the site has to be chosen before StartupService reads it, and the login
    // needs the started service.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // Undoes the small limits of libraryLimit, totalLimit and limitsFollowChanges. Qt Test
        // runs cleanup after a failed comparison too, so a lowered limit is not left behind for
        // the next row.
        svc_test::SetFaceLimits(0, 0);
        LeaveDemoSite();
    }

    // Each refusal has its own code: 2100 for data that does not decode, 2127 for another format,
    // 2099 for too many bytes, 2144 for too many pixels and 2135 for no face. A row should break
    // one rule, or the code of an earlier check could hide the one it is meant to reach.
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<int>("rc");
        const QByteArray portrait = FacePortrait::Render(31, 4, 1);
        QTest::newRow("generated portrait") << portrait << 0;
        QTest::newRow("drawn photo") << encode(gradient(640, 480), "JPG") << 0;
        QTest::newRow("at the resolution limit") << encode(gradient(1920, 1080), "JPG", 60) << 0;
        // A null array means no picture, which is allowed for a new member; in an edit it leaves
        // the stored picture in place.
        QTest::newRow("no picture") << QByteArray() << 0;
        QTest::newRow("text") << QByteArray("not a picture at all") << 2100;
        static const char kJpegStart[] = "\xff\xd8\xff\xe0\x00\x10JFIF garbage";
        // The length is passed explicitly because the bytes contain a zero after the first four,
        // where a plain C string would end. Subtracting 1 drops the terminating zero of the
        // literal.
        QTest::newRow("JPEG start, then nothing") << QByteArray(kJpegStart, sizeof kJpegStart - 1) << 2100;
        QTest::newRow("cut short") << portrait.left(200) << 2100;
        // PNG and BMP hold the same drawn face that passes as a JPEG, so the format alone is the
        // reason for 2127.
        QTest::newRow("PNG") << encode(gradient(300, 370), "PNG") << 2127;
        QTest::newRow("BMP") << encode(gradient(300, 370), "BMP") << 2127;
        QTest::newRow("over 524,288 bytes") << encode(noise(1200, 1000, 120), "JPG", 100) << 2099;
        // One pixel too wide with the height well inside, then one too tall with the width inside:
        // each side has its own limit. 1920 x 1080 exactly is accepted above.
        QTest::newRow("wider than 1920") << encode(gradient(1921, 1000), "JPG", 60) << 2144;
        QTest::newRow("taller than 1080") << encode(gradient(800, 1081), "JPG", 60) << 2144;
        QTest::newRow("flat") << encode(flat(300, 370), "JPG") << 2135;
        // Red varies by no more than 4 levels here, yet the pixels are not equal, so the flat
        // check has to allow for a small spread.
        QTest::newRow("nearly flat") << encode(noise(300, 370, 2), "JPG") << 2135;
        // A portrait's comment does not spare its pixels the checks.
        const QByteArray comment = FacePortrait::CommentText(31, 4);
        QTest::newRow("flat, portrait comment") << FacePortrait::WithComment(encode(flat(300, 370), "JPG"), comment)
                                                << 2135;
        QTest::newRow("nearly flat, portrait comment")
            << FacePortrait::WithComment(encode(noise(300, 370, 2), "JPG"), comment) << 2135;
        QTest::newRow("small flat, portrait comment")
            << FacePortrait::WithComment(encode(flat(40, 50), "JPG"), comment) << 2135;
        QTest::newRow("drawn photo, portrait comment")
            << FacePortrait::WithComment(encode(gradient(640, 480), "JPG"), comment) << 0;
        QTest::newRow("wider than 1920, portrait comment")
            << FacePortrait::WithComment(encode(gradient(1921, 1000), "JPG", 60), comment) << 2144;
        // Near the flat check's limit, and what a quicker look could take
        // otherwise than the full one.
        QTest::newRow("faint shape 10, portrait comment")
            << FacePortrait::WithComment(encode(faintShape(300, 370, 10), "JPG"), comment) << 2135;
        // Past the flat check these show no face: refused all the same.
        QTest::newRow("faint shape 12, portrait comment")
            << FacePortrait::WithComment(encode(faintShape(300, 370, 12), "JPG"), comment) << 2135;
        // Amplitude 12 gives red values from 116 to 140 and amplitude 14 from 114 to 142. The
        // contrast is there but no face, and the comment must not make up for it.
        QTest::newRow("noise 12, portrait comment")
            << FacePortrait::WithComment(encode(noise(300, 370, 12), "JPG"), comment) << 2135;
        QTest::newRow("noise 14, portrait comment")
            << FacePortrait::WithComment(encode(noise(300, 370, 14), "JPG"), comment) << 2135;
        QTest::newRow("red and green of one grey, portrait comment")
            << FacePortrait::WithComment(encode(redGreen(300, 370), "JPG"), comment) << 2135;
        // A greyscale JPEG has one colour channel instead of three. The face in it must still be
        // found, so the check may not rely on colour.
        QTest::newRow("grey JPEG, portrait comment")
            << FacePortrait::WithComment(
                   encode(noisyFace(300, 370).convertToFormat(QImage::Format_Grayscale8), "JPG"), comment)
            << 0;
        // The ellipse is 160 on a ground of 120, a clear contrast, so this small picture is
        // refused for having no face and not for being faint.
        QTest::newRow("64 x 64, portrait comment")
            << FacePortrait::WithComment(encode(faintShape(64, 64, 40), "JPG"), comment) << 2135;
        // Half a portrait does not decode whole: refused.
        QTest::newRow("portrait cut in its data") << portrait.left(portrait.size() / 2) << 2100;
        // Puts FF C0, the JPEG marker that starts a frame, into the middle of the compressed data
        // without changing the length. A decoder meets a marker where image data should continue.
        // The array is a copy, so portrait itself stays intact.
        QByteArray marker = portrait;
        marker[marker.size() / 2] = char(0xff);
        marker[marker.size() / 2 + 1] = char(0xc0);
        QTest::newRow("portrait with a frame marker in its data") << marker << 2100;
        // Not flat, yet no face: the detector refuses them.
        QTest::newRow("sky-to-green gradient") << face_pictures::encoded(face_pictures::gradient(640, 480)) << 2135;
        QTest::newRow("landscape photo") << face_pictures::encoded(face_pictures::landscape(1280, 720)) << 2135;
        QTest::newRow("gradient with a portrait comment")
            << FacePortrait::WithComment(face_pictures::encoded(face_pictures::gradient(300, 370)), comment) << 2135;
    }

    // What is stored of a picture: the SHA-256 of its bytes, and the vector
    // of its seeds (a portrait) or of its pixels.
    void storedPicture_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("seeded");
        QTest::newRow("generated portrait") << FacePortrait::Render(31, 4, 1) << true;
        QTest::newRow("drawn photo") << encode(gradient(640, 480), "JPG") << false;
        QTest::newRow("noisy photo") << encode(noisyFace(300, 370), "JPG") << false;
        // Same pixels as the drawn photo above, but with a readable comment: the vector is then
        // expected from the seeds in the comment, not from the pixels.
        QTest::newRow("drawn photo, portrait comment")
            << FacePortrait::WithComment(encode(gradient(640, 480), "JPG"), FacePortrait::CommentText(31, 4)) << true;
    }
    void storedPicture()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, seeded);
        CFaceInfo face = Person("Stored Picture", "STORED01");
        face.m_byPicData = picture;
        std::list<CFaceInfo> faces{face};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kContractors, faces, results), 0);
        const qint64 memberId = results.front().lResultId;
        QByteArray digest, feature;
        {
            // Reads the service's database file over a second, named connection. The inner block
            // ends the lives of db and q before removeDatabase, because Qt requires that no object
            // still uses a connection that is being removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored_picture"));
            db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT p.digest, p.feature FROM face_members m"
                                     " JOIN face_pictures p ON p.id = m.pic_id WHERE m.id = ?"));
            // Pictures are rows of their own that a member refers to by pic_id, so the member's id
            // is followed through the join.
            q.addBindValue(memberId);
            QVERIFY(q.exec() && q.next());
            digest = q.value(0).toByteArray();
            feature = q.value(1).toByteArray();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stored_picture"));
        // Hashing the submitted bytes, comment included, shows that the digest belongs to the file
        // as it was handed in and not to a re-encoded copy.
        QCOMPARE(digest, QCryptographicHash::hash(picture, QCryptographicHash::Sha256));
        quint64 identity = 0, rendering = 0;
        // Ties the row's flag to the picture: ReadComment has to succeed exactly for the seeded
        // rows, and it fills the two seeds used for the expected vector. Both kinds are compared
        // byte for byte in packed form.
        QCOMPARE(FacePortrait::ReadComment(picture, identity, rendering), seeded);
        const FaceFeature::Vector expected =
            seeded ? FaceFeature::OfGenerated(identity, rendering) : FaceFeature::OfImage(QImage::fromData(picture));
        QCOMPARE(feature, FaceFeature::Pack(expected));
    }
    // Runs each picture through both ways in, adding a member and editing one, and expects the
    // same code from both.
    void pictures()
    {
        QFETCH(QByteArray, picture);
        QFETCH(int, rc);
        // Guards the table itself: unless a row is about size or unreadable data, it must stay
        // within the byte limit, so that 2099 cannot take the place of the code under test.
        if (rc == 2099)
            QVERIFY(picture.size() > FaceFeature::kMaxBytes);
        else if (rc != 2100)
            QVERIFY(picture.size() <= FaceFeature::kMaxBytes);
        CFaceInfo face = Person("Picture Test", "PIC0001");
        face.m_byPicData = picture;
        QCOMPARE(addOne(face), rc);
        // A refused picture leaves no member behind. An accepted one is counted in its library and
        // in the root, which goes from 68 to 69.
        QCOMPARE(CountOf(m_svc, kContractors), rc == 0 ? 1 : 0);
        QCOMPARE(CountOf(m_svc, kRoot), rc == 0 ? 69 : 68);
        // The same check guards a changed picture.
        CFaceInfo member;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), member), 0);
        const QByteArray before = member.m_byPicData;
        member.m_byPicData = picture;
        QCOMPARE(m_svc->FaceEditInfo(member), rc);
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), member), 0);
        // The new bytes come back unchanged after an accepted edit. After a refusal, or when the
        // picture was null, the earlier ones must still be there.
        QCOMPARE(member.m_byPicData, rc == 0 && !picture.isNull() ? picture : before);
    }

    // Codes: 1 for a missing name, 2 for one that is too long, 2106 for a missing ID number and
    // 2107 for one already taken. Names and numbers that consist of blanks count as missing.
    void fields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("idNo");
        QTest::addColumn<int>("idType");
        QTest::addColumn<int>("rc");
        QTest::newRow("plain") << "Field Test" << "FIELD0001" << 0 << 0;
        QTest::newRow("empty name") << "" << "FIELD0001" << 0 << 1;
        QTest::newRow("blank name") << "   " << "FIELD0001" << 0 << 1;
        QTest::newRow("empty ID number") << "Field Test" << "" << 0 << 2106;
        QTest::newRow("blank ID number") << "Field Test" << "  " << 0 << 2106;
        QTest::newRow("ID of another member") << "Field Test" << "TEST000101" << 0 << 2107;
        // Blanks around the number are dropped before the comparison, so they cannot be used to
        // enter the same document twice.
        QTest::newRow("ID of another member, blanks") << "Field Test" << " TEST000101 " << 0 << 2107;
        // Type and number together have to be unique: TEST000101 is taken under type 0 and free
        // under type 2.
        QTest::newRow("same number, other type") << "Field Test" << "TEST000101" << 2 << 0;
        // The member dialog's and the import's limit holds at the door too.
        QTest::newRow("name of 64 characters") << QString(64, QChar(0x674e)) << "FIELD0001" << 0 << 0;
        // The limit counts characters, not bytes: the 64 characters accepted above take three
        // bytes each in UTF-8, 192 in all, while 65 plain letters are refused.
        QTest::newRow("name of 65 characters") << QString(65, QLatin1Char('N')) << "FIELD0001" << 0 << 2;
        QTest::newRow("name of 10240 characters") << QString(10240, QLatin1Char('N')) << "FIELD0001" << 0 << 2;
    }
    void fields()
    {
        QFETCH(QString, name);
        QFETCH(QString, idNo);
        QFETCH(int, idType);
        QFETCH(int, rc);
        QCOMPARE(addOne(Person(name.toStdString(), idNo.toStdString(), 1, 7, idType)), rc);
        QCOMPARE(CountOf(m_svc, kRoot), rc == 0 ? 69 : 68);
    }

    // A changed name past the limit is refused and the stored one kept.
    void editNameLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("rc");
        QTest::newRow("64") << 64 << 0;
        QTest::newRow("65") << 65 << 2;
        QTest::newRow("10240") << 10240 << 2;
    }
    void editNameLimit()
    {
        QFETCH(int, length);
        QFETCH(int, rc);
        CFaceInfo member;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), member), 0);
        const std::string before = member.m_strName;
        // The edit starts from the member as it was read and changes the name alone, so a refusal
        // can come from nothing but the length.
        const std::string name(size_t(length), 'E');
        member.m_strName = name;
        QCOMPARE(m_svc->FaceEditInfo(member), rc);
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(40), member), 0);
        QCOMPARE(member.m_strName, rc == 0 ? name : before);
    }

    // Items are checked one after the other, so the second twin already finds the first one
    // stored. The refusal does not take back the first: its code stays 0, and the call returns the
    // code of the item that failed.
    void duplicateWithinOneBatch()
    {
        std::list<CFaceInfo> faces{Person("Twin A", "TWIN01"), Person("Twin B", "TWIN01")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kContractors, faces, results), int(SVC_ERR_ID_NO_EXISTS));
        QCOMPARE(CodesOf(results), (QList<int>{0, 2107}));
    }

    // Staff holds 36, so a limit of 38 leaves room for two of the four. The 0 for the total sets
    // no limit of zero, as the later addition to the root shows.
    void libraryLimit()
    {
        svc_test::SetFaceLimits(38, 0);
        std::list<CFaceInfo> faces;
        for (int i = 0; i < 4; ++i)
            faces.push_back(Person("Limit " + std::to_string(i), "LIM" + std::to_string(i)));
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kStaff, faces, results), int(SVC_ERR_LIBRARY_FULL));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, 2105, 2105}));
        QCOMPARE(CountOf(m_svc, kStaff), 38);
        // Assigning counts too.
        std::list<qint64> ids{Member(40)};
        // Member 40 exists already, yet assigning it to the full Staff library is refused. The
        // Watch List takes it, going from 12 to 13, well below the same limit.
        QCOMPARE(m_svc->FaceWipeFaceInfo(ids, kStaff, results), int(SVC_ERR_LIBRARY_FULL));
        QCOMPARE(CodesOf(results), (QList<int>{2105}));
        QCOMPARE(m_svc->FaceWipeFaceInfo(ids, kWatch, results), 0);
        // The root holds everyone: only the total limits it.
        std::list<CFaceInfo> one{Person("Root Limit", "LIMROOT")};
        QCOMPARE(m_svc->BatchAddFace(kRoot, one, results), 0);
    }

    // 68 members and a limit of 70 leave room for two. The total is counted over the whole
    // installation, so the third is refused although Visitors itself has no small limit.
    void totalLimit()
    {
        svc_test::SetFaceLimits(0, 70);
        std::list<CFaceInfo> faces;
        for (int i = 0; i < 3; ++i)
            faces.push_back(Person("Total " + std::to_string(i), "TOT" + std::to_string(i)));
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchAddFace(kVisitors, faces, results), int(SVC_ERR_FACES_FULL));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, 2146}));
        QCOMPARE(CountOf(m_svc, kRoot), 70);
    }

    // The limits read counts the store keeps as members come and go: after
    // each change a limit of the true count + 2 admits exactly two more.
    void limitsFollowChanges_data()
    {
        // The number selects the branch in limitsFollowChanges: 0 deletes, 1 unassigns, 2 assigns,
        // 3 deletes a library with its members and 4 adds. lib receives the additions that follow,
        // and perLibrary selects which of the two limits is set.
        QTest::addColumn<int>("change");
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<bool>("perLibrary");
        QTest::newRow("deleted, library") << 0 << kStaff << true;
        QTest::newRow("deleted, total") << 0 << kContractors << false;
        QTest::newRow("unassigned, library") << 1 << kStaff << true;
        QTest::newRow("unassigned, total") << 1 << kContractors << false;
        QTest::newRow("assigned, library") << 2 << kStaff << true;
        QTest::newRow("library deleted with faces, total") << 3 << kContractors << false;
        QTest::newRow("added, library") << 4 << kStaff << true;
        QTest::newRow("added, total") << 4 << kContractors << false;
    }
    void limitsFollowChanges()
    {
        QFETCH(int, change);
        QFETCH(qint64, lib);
        QFETCH(bool, perLibrary);
        std::list<qint64> ids{Member(1), Member(2)};
        std::list<CBatchTaskResult> results;
        // From 36 in Staff and 68 in the root, deleting leaves 34 and 66, unassigning 34 and 68.
        // Assigning three visitors gives 39 and 68. Adding two gives 38 in Staff or 70 in the
        // root.
        switch (change) {
        case 0:
            QCOMPARE(m_svc->BatchFaceDelete(kStaff, ids, results), 0);
            break;
        case 1:
            QCOMPARE(m_svc->FaceWipeFaceCancel(ids, kStaff, results), 0);
            break;
        case 2: {
            std::list<qint64> visitors{Member(37), Member(38), Member(39)};
            QCOMPARE(m_svc->FaceWipeFaceInfo(visitors, kStaff, results), 0);
            break;
        }
        case 3: {
            CFaceLibInfo leaving;
            leaving.m_strLibName = "Leaving";
            QCOMPARE(m_svc->FaceAddLib(leaving), 0);
            std::list<CFaceInfo> faces{Person("Leaves A", "LEAVEA"), Person("Leaves B", "LEAVEB")};
            QCOMPARE(m_svc->BatchAddFace(leaving.m_lLibId, faces, results), 0);
            QCOMPARE(m_svc->FaceDeleteLib(leaving.m_lLibId, 1), 0);
            // The two who left with the library must be gone from the root as well, or the limit
            // would be measured from 70 instead of 68.
            QCOMPARE(CountOf(m_svc, kRoot), kDemoMembers);
            break;
        }
        default: {
            std::list<CFaceInfo> faces{Person("Came A", "CAMEA"), Person("Came B", "CAMEB")};
            QCOMPARE(m_svc->BatchAddFace(lib, faces, results), 0);
            break;
        }
        }
        // The count is read from the service after the change and the limit is set from it. After
        // a deletion from Staff that is 34, so the limit is 36; a kept count still standing at 36
        // would refuse the first addition.
        const int count = CountOf(m_svc, perLibrary ? lib : kRoot);
        QVERIFY(count > 0);
        if (perLibrary)
            svc_test::SetFaceLimits(count + 2, 0);
        else
            svc_test::SetFaceLimits(0, count + 2);
        std::list<CFaceInfo> faces;
        for (int i = 0; i < 3; ++i)
            faces.push_back(Person("Next " + std::to_string(i), "NEXT" + std::to_string(i)));
        // Three are offered and two must fit. One too few means the kept count was too high, one
        // too many that it was too low.
        QCOMPARE(m_svc->BatchAddFace(lib, faces, results), perLibrary ? int(SVC_ERR_LIBRARY_FULL) : int(SVC_ERR_FACES_FULL));
        QCOMPARE(CodesOf(results), (QList<int>{0, 0, perLibrary ? 2105 : 2146}));
        QCOMPARE(CountOf(m_svc, perLibrary ? lib : kRoot), count + 2);
    }
};

// Painting shapes and images on a QImage needs no GUI application, so a core application is
// enough. The moc include below is required because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(tst_FaceChecks)
#include "tst_face_checks.moc"
