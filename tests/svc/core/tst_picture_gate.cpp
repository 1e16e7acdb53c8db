// The picture gate: the header read before any decode, a picture past its
// kind's size refused with the kind's code, damaged data refused, each of
// them at every entry point of the service (visitor photos, e-map maps and
// icons, vehicle photos) and of the pages that show or write pictures from
// outside (the wall's background pictures, the vehicle lists, the face
// tiles, the e-map picture list and zone editor, the behaviour export),
// with the process's peak memory bounded.

#include "tests/picture_inputs.h"
#include "tests/svc/demosite_fixture.h"

#include "behaviour/behaviorexportthread.h"
#include "emap/map_picmanage.h"
#include "face/lib/face_showpicturewdt.h"
#include "svc/core/core_testseam.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/emap/beans_emap.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "wall/canvas/wall_basemappane.h"
#include "wall/canvas/wall_mapinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace picture_inputs;

namespace {

// The ways by which a picture gets in. The first four call the service and give its result codes;
// the rest call a page's code directly. offer(), expected() and entryName() each branch on these
// values.
enum Entry {
    Visitor,
    EmapMap,
    EmapIcon,
    VehiclePhoto,
    // The pages: 0 when the picture is shown or written, kRefused when the
    // page shows or returns its failure instead.
    WallPictureFile,
    WallCanvasMap,
    VehicleLiveList,
    VehicleRecordList,
    FaceTile,
    EmapMapList,
    BehaviourExport
};
// Has to name each value of Entry by hand: hostile_data() goes through this list, so an entry left
// out here would simply not be tested.
const Entry kEntries[] = {Visitor,         EmapMap,           EmapIcon, VehiclePhoto, WallPictureFile, WallCanvasMap,
                          VehicleLiveList, VehicleRecordList, FaceTile, EmapMapList,  BehaviourExport};

// Differs from 0 for a picture taken and from -1, which offer() gives when the attempt itself went
// wrong, so a broken setup does not pass as a refusal.
constexpr int kRefused = -100;

// The same picture as an image, to tell a page's failure picture from a shown one.
bool samePicture(const QPixmap& a, const QPixmap& b)
{
    // Both are brought to one pixel format first, so the same picture held in two formats still
    // counts as equal.
    return a.size() == b.size() && a.toImage().convertToFormat(QImage::Format_ARGB32)
                                       == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The codes of each entry point for each kind of trouble.
int expected(Entry entry, Trouble trouble)
{
    // A pair that no case covers ends at the -1 below.
    switch (entry) {
    case Visitor:
    case VehiclePhoto:
        switch (trouble) {
        case Bomb:
            return SVC_ERR_PICTURE_RESOLUTION;
        case Truncated:
        case Damaged:
            return SVC_ERR_PICTURE_LOAD;
        case NotPicture:
        case Empty:
            return SVC_ERR_PICTURE_FORMAT;
        }
        break;
    // The e-map has its own codes for two of the troubles: a size code where the photos have a
    // resolution code, and an invalid parameter where they have a wrong format.
    case EmapMap:
    case EmapIcon:
        switch (trouble) {
        case Bomb:
            return SVC_ERR_PICTURE_SIZE;
        case Truncated:
        case Damaged:
            return SVC_ERR_PICTURE_LOAD;
        case NotPicture:
        case Empty:
            return SVC_ERR_INVALID_PARAM;
        }
        break;
    // The pages give no reason, only a shown picture or none, so each trouble expects the same
    // value.
    default:
        return kRefused;
    }
    return -1;
}

const char* entryName(Entry entry)
{
    switch (entry) {
    case Visitor:
        return "visitor photo";
    case EmapMap:
        return "e-map map";
    case EmapIcon:
        return "e-map icon";
    case VehiclePhoto:
        return "vehicle photo";
    case WallPictureFile:
        return "wall picture file";
    case WallCanvasMap:
        return "wall canvas background";
    case VehicleLiveList:
        return "vehicle live list";
    case VehicleRecordList:
        return "vehicle record list";
    case FaceTile:
        return "face member tile";
    case EmapMapList:
        return "e-map picture list and zone editor";
    case BehaviourExport:
        return "behaviour export";
    }
    return "";
}

} // namespace

// Each data row runs on a demo site of its own, set up by init() and left by cleanup(). The folder
// m_files lasts for the whole run, so what a row writes there must replace what the row before it
// left.
class tst_PictureGate : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    QTemporaryDir m_files;

    // Writes the data under the same name each time, cutting the old content so that a shorter
    // picture keeps no tail of a longer one. The name ends in .jpg even for PNG or text data, so
    // the suffix tells nothing true about the content. Gives an empty path if not all was written.
    QString writeOffered(const QByteArray& data)
    {
        const QString path = m_files.filePath(QStringLiteral("offered.jpg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
            return QString();
        return path;
    }

    // Hands the data to one entry point and brings the outcome to one number: 0 for taken,
    // kRefused for a page's refusal, the service's own code, or -1 when the attempt itself failed.
    // hostile() compares that number with expected().
    int offer(Entry entry, const QByteArray& data)
    {
        const auto shown = [](bool bShown) { return bShown ? 0 : kRefused; };
        switch (entry) {
        case WallPictureFile: {
            WallMapInfo dialog(CVideoWallBaseMapStatus(), 0);
            return shown(dialog.LoadPictures({writeOffered(data)}));
        }
        case WallCanvasMap: {
            // The pane is given pointers to these two numbers. They are declared before it and so
            // outlive it.
            const qint64 lMaxX = 1920;
            const qint64 lMaxY = 1080;
            WallBaseMapPane pane(&lMaxX, &lMaxY, nullptr);
            return shown(pane.LoadImage(writeOffered(data)));
        }
        case VehicleLiveList: {
            const QRect cell(0, 0, 160, 44);
            // The page gives a picture in any case, so a refusal is told by comparing: it looks
            // the same as the result for no data at all.
            return shown(!samePicture(VehicleLiveRecordDelegate::PlateFit(data, cell),
                                      VehicleLiveRecordDelegate::PlateFit(QByteArray(), cell)));
        }
        case VehicleRecordList:
            return shown(!samePicture(VehicleRecordCond::ListPicture(data), VehicleRecordCond::ListPicture(QByteArray())));
        case FaceTile: {
            CFaceInfo face;
            face.m_byPicData = data;
            return shown(!samePicture(FaceShowPictrueWdt::MemberPixmap(face), FaceShowPictrueWdt::MemberPixmap(CFaceInfo())));
        }
        case EmapMapList:
            return shown(!MapPicManage::MapThumbnail(writeOffered(data)).isNull());
        case BehaviourExport: {
            CBehaviorBean record;
            record.strPicName = QStringLiteral("exported");
            record.baPicData = data;
            // Emptied first, so that a file found after a refusal can only come from this attempt
            // and not from an earlier row.
            QDir(m_files.filePath(QStringLiteral("export"))).removeRecursively();
            QDir().mkpath(m_files.filePath(QStringLiteral("export")));
            QString path;
            const bool bSaved = BehaviorExportThread::SavePicture(record, m_files.filePath(QStringLiteral("export")), path);
            // Nothing is left of a refused picture.
            if (!bSaved && !QDir(m_files.filePath(QStringLiteral("export"))).isEmpty())
                return -1;
            return shown(bSaved);
        }
        // The person's other fields are filled in so that the photo is what decides the result.
        case Visitor: {
            CAcsPersonInfo p;
            p.strName = "Gate Visitor";
            p.nGender = ACS_GENDER_FEMALE;
            p.nIdType = ACS_ID_PASSPORT;
            p.strIdNumber = "G7654321";
            p.nVisitorCount = 1;
            p.listPictures << CPicFile{QStringLiteral("photo.jpg"), data};
            return m_svc->AcsAddPersonInfo(p);
        }
        case EmapMap:
        case EmapIcon: {
            const QString path = writeOffered(data);
            // A file that could not be written must not be offered: the code for a bad path could
            // pass for the refusal expected.
            if (path.isEmpty())
                return -1;
            CEmapPic pic;
            pic.strName = QStringLiteral("Offered");
            pic.strPath = path;
            pic.nType = entry == EmapMap ? PIC_TYPE_MAP : 3;
            return m_svc->PicAddElement(pic);
        }
        case VehiclePhoto: {
            CVehicleInfo v;
            v.strPlateNo = "京G00001";
            v.nPlateColor = 4;
            v.nVehicleColor = 1;
            v.nVehicleType = 9;
            v.baPicData = data;
            std::list<CVehicleInfo> vehicles{v};
            std::list<CBatchTaskResult> results;
            const int rc = m_svc->BatchAddVehicle(5, vehicles, results);
            // The call's own code speaks for the batch, the entry in the list for the vehicle.
            // front() is read only once the list is known to hold exactly one result.
            return rc != 0 || results.size() != 1 ? -1 : results.front().nResult;
        }
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        // The trap in numbers: fewer than 400 bytes that declare 30000 x 30000, so 900 million
        // pixels or about 3.6 GB at four bytes each. The next line makes sure that the gate reads
        // this size from the header, without which the rows below would prove nothing.
        QVERIFY(BombJpeg().size() < 400);
        QCOMPARE(CPictureGate::HeaderSize(BombJpeg()), QSize(30000, 30000));
        CapAddressSpace();
    }
    // The order counts: the service starts on the demo site, and the login needs the started
    // service. The entry points of the service are then called as the administrator.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    // Runs after a failed row as well, so the next init() does not start on top of a site still in
    // use.
    void cleanup() { LeaveDemoSite(); }

    // 11 entries with one whole picture and five troubles each, less the one pair left out, make
    // 65 rows; the six sizes at the end bring them to 71.
    void hostile_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("rc");
        for (Entry entry : kEntries) {
            // The good picture: the checks below refuse only the bad ones.
            // A wall picture is at least 720 x 576.
            const bool bWall = entry == WallPictureFile || entry == WallCanvasMap;
            // The larger size meets the wall's minimum in both directions, so that a wall refusal
            // is not due to a picture that is too small.
            const QSize whole = bWall ? QSize(800, 600) : QSize(320, 240);
            QTest::addRow("%s: whole JPEG", entryName(entry)) << int(entry) << Jpeg(whole.width(), whole.height()) << 0;
            for (Trouble trouble : {Bomb, Truncated, Damaged, NotPicture, Empty}) {
                // A vehicle without a photo is a vehicle without a photo.
                if (entry == VehiclePhoto && trouble == Empty)
                    continue;
                // The damaged pictures start from the same size as the whole one that must pass,
                // so the damage is what makes the difference.
                QTest::addRow("%s: %s", entryName(entry), NameOf(trouble))
                    << int(entry) << Of(trouble, whole.width(), whole.height()) << expected(entry, trouble);
            }
        }
        // One pixel too wide. With the next row, where 1920 x 1080 passes, it fixes the limit as
        // inclusive.
        QTest::addRow("visitor photo: 1921 x 1080") << int(Visitor) << Jpeg(1921, 1080, 30)
                                                    << int(SVC_ERR_PICTURE_RESOLUTION);
        QTest::addRow("visitor photo: 1920 x 1080") << int(Visitor) << Jpeg(1920, 1080, 30) << 0;
        QTest::addRow("vehicle photo: 1080 x 1081") << int(VehiclePhoto) << Jpeg(1080, 1081, 30)
                                                    << int(SVC_ERR_PICTURE_RESOLUTION);
        // Only 4104 pixels in all: one side that is too long is enough for a refusal, however
        // small the area.
        QTest::addRow("e-map icon: 513 x 8") << int(EmapIcon) << Jpeg(513, 8) << int(SVC_ERR_PICTURE_SIZE);
        // 240,000 pixels would take less than 1 MB to decode, so this refusal is about the
        // declared side and not about memory.
        QTest::addRow("e-map map: declared 30000 x 8") << int(EmapMap) << BombJpeg(30000, 8)
                                                                 << int(SVC_ERR_PICTURE_SIZE);
        // At one bit per pixel the raw data is 112.5 MB, far below what a colour picture of that
        // size needs, yet the declared size must decide here too.
        QTest::addRow("e-map map: 1-bit PNG of 30000 x 30000") << int(EmapMap) << BombPng()
                                                                << int(SVC_ERR_PICTURE_SIZE);
    }
    void hostile()
    {
        QFETCH(int, entry);
        QFETCH(QByteArray, data);
        QFETCH(int, rc);
        // Taken before the offer, as the peak covers the process since its start and so includes
        // what earlier rows used.
        const long lPeakBefore = PeakMb();
        QCOMPARE(offer(Entry(entry), data), rc);
        QVERIFY2(PeakWithinLimit(lPeakBefore), qPrintable(QStringLiteral("peak %1 MB").arg(PeakMb())));
    }

    // A file chosen from outside: its header read from the file and a
    // picture too large, of another format or cut refused before any
    // decode; a whole one taken with its bytes, decoded to the size shown.
    void checkFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The codes are those of the kind in checkFile(): 1 for the format, 2 for the size, 3 for
        // data that does not load.
        QTest::addColumn<int>("rc");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("whole JPEG") << Jpeg(640, 480) << 0 << true;
        QTest::newRow("JPEG declaring 30000 x 30000") << BombJpeg() << 2 << false;
        QTest::newRow("1-bit PNG of 30000 x 30000") << BombPng() << 2 << false;
        const QByteArray whole = Jpeg(640, 480);
        QTest::newRow("cut JPEG") << whole.left(whole.size() / 2) << 3 << false;
        // FF DA is the JPEG marker that opens the coded picture data. What is left has the headers
        // with a valid size but no picture, and is refused without a decode.
        QTest::newRow("JPEG cut before its scan") << whole.left(whole.indexOf(QByteArray("\xff\xda", 2))) << 3 << false;
        // The one refused row that does reach the decoder: the size is fine and the file is not
        // cut, so the damage shows only while decoding.
        QTest::newRow("stray bytes in the coded data") << DamagedJpeg(640, 480) << 3 << true;
        QTest::newRow("text") << Of(NotPicture) << 1 << false;
        QTest::newRow("0 bytes") << QByteArray() << 1 << false;
    }
    void checkFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, rc);
        QFETCH(bool, decoded);
        // The accepted formats, the largest size and then the three codes to return. Small
        // distinct numbers let a row tell which check refused the picture.
        static const CPictureGate::Kind kind{{"jpeg", "png"}, CPictureGate::Largest(), 1, 2, 3};
        const QString path = writeOffered(data);
        QVERIFY(!path.isEmpty());
        const long lPeakBefore = PeakMb();
        // A running count, so only its rise across the call tells whether this picture was
        // decoded.
        const int nDecodes = svc_test::PictureDecodes();
        // Starts with content on purpose: after a refusal it must be empty, so a caller cannot go
        // on with old bytes.
        QByteArray bytes("left over");
        QImage image;
        // 640 x 480 fitted into 64 x 64 keeps its shape: the width sets the factor of 1/10, which
        // gives the 64 x 48 expected below.
        QCOMPARE(CPictureGate::CheckFile(path, kind, &bytes, &image, QSize(64, 64)), rc);
        QCOMPARE(svc_test::PictureDecodes() > nDecodes, decoded);
        QCOMPARE(bytes, rc == 0 ? data : QByteArray());
        // A null image has the size 0 x 0 while QSize() is -1 x -1, so null is mapped to QSize()
        // before the two are compared.
        QCOMPARE(image.isNull() ? QSize() : image.size(), rc == 0 ? QSize(64, 48) : QSize());
        QVERIFY(PeakWithinLimit(lPeakBefore));
    }
    void checkFileMissing()
    {
        static const CPictureGate::Kind kind{{"jpeg"}, CPictureGate::Largest(), 1, 2, 3};
        QByteArray bytes;
        // A file that is not there gets the load code, the same as a cut one, and not the format
        // code that a file of 0 bytes gets. The image is left out here, so it is optional.
        QCOMPARE(CPictureGate::CheckFile(m_files.filePath(QStringLiteral("none.jpg")), kind, &bytes), 3);
    }

    // The gate itself: what is shown is decoded to the size shown.
    void decodeScaled_data()
    {
        QTest::addColumn<QByteArray>("data");
        // "shown" is the box to fit into, "size" the size expected; an invalid size there stands
        // for no image.
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("size");
        // The width asks for a factor of 1/16 and the height for about 1/9.8. The smaller picture
        // wins, so 1600 x 1200 becomes 100 x 75 and fits the box both ways.
        QTest::newRow("large to a thumbnail") << Jpeg(1600, 1200) << QSize(100, 123) << QSize(100, 75);
        // Already fits, so it is not enlarged to fill the box.
        QTest::newRow("small stays") << Jpeg(64, 48) << QSize(100, 123) << QSize(64, 48);
        QTest::newRow("no size shown: own size") << Jpeg(64, 48) << QSize() << QSize(64, 48);
        // Even a tiny box does not let it through: the declared size is refused, although the
        // result would have been only 24 pixels wide.
        QTest::newRow("bomb") << BombJpeg() << QSize(24, 24) << QSize();
        QTest::newRow("nothing") << QByteArray() << QSize(24, 24) << QSize();
    }
    void decodeScaled()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, shown);
        QFETCH(QSize, size);
        const long lPeakBefore = PeakMb();
        const QImage image = CPictureGate::Decode(data, shown);
        QCOMPARE(image.isNull() ? QSize() : image.size(), size);
        QVERIFY(PeakWithinLimit(lPeakBefore));
    }
};

// Needs the full application object and not the console one, as the pages under test use widgets
// and pixmaps.
QTEST_MAIN(tst_PictureGate)
#include "tst_picture_gate.moc"
