// The live page's pictures: the face rectangle and cut-out, the red frame
// on the scene, the detail dialogs, the picture pair and the strip tile.
#include "face/common/face_livepics.h"
#include "face/live/face_liverecorddetail.h"
#include "face/live/face_livesnapdetail.h"
#include "face/live/face_picshow.h"
#include "face/live/face_scenetask.h"
#include "face/live/face_snapinfowdt.h"
#include "face/record/face_recorddetail.h"
#include "svc/recognition/recognition_testseam.h"
#include "widgets/labels/customlabel.h"
#include "widgets/pictures/picture_enlarge.h"

#include "tests/face/face_test_site.h"
#include "tests/message_box_watcher.h"
#include "tests/missing_words.h"
#include "tests/picture_inputs.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace face_test;

namespace {

// The camera whose match the stored-record test raises. The tests that raise strangers build a
// second id, MakeChnId(1, 201), locally.
const CHN_ID kAEntrance = MakeChnId(1, 101);

// The bytes are PNG although the function and the file name say JPEG. PNG loses nothing, so a
// filled colour comes back exactly and the tests can compare pixels with plain equality.
CPicFile jpeg(const QSize& size, const QColor& color = Qt::darkGray)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    CPicFile pic;
    pic.strFileName = QStringLiteral("scene.jpg");
    // The buffer writes straight into pic.baData, so pic has to outlive it. Declared later, the
    // buffer is destroyed first.
    QBuffer buffer(&pic.baData);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return pic;
}

// The edges are ten-thousandths of the scene's width and height, not pixels: 5000 on a 1920 wide
// scene is x = 960. Record type, pictures and texts keep their defaults, so a caller sets what its
// case needs.
CFaceRecordLogInfo faceRecord(quint32 l, quint32 t, quint32 r, quint32 b)
{
    CFaceRecordLogInfo rec;
    // 4294967297, one more than 32 bits can tell apart from 1: an id cut to 32 bits on its way
    // through a signal would fail the comparisons. The cast comes before the shift because
    // shifting a 32-bit int by 32 is undefined.
    rec.lId = (qint64(1) << 32) + 1;
    rec.nFaceLeft = l;
    rec.nFaceTop = t;
    rec.nFaceRight = r;
    rec.nFaceBottom = b;
    return rec;
}

// Near red instead of exact red: where a framed scene has been scaled down, the frame's line may
// be blended with the pixels beside it.
bool isRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

// Pictures are prepared on worker threads and delivered through the event loop. A test therefore
// reads texts and placeholders straight after setting a record, but waits with QTRY_VERIFY on
// IsFetching() or IsDecoding() before it reads a finished picture. Qt Test runs the slots in the
// order declared here, calling a slot's _data function first to get its rows.
class tst_FaceLiveDetail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void cutOut_data();
    void cutOut();
    void frameOnScene();
    void outsidePicturesCheckedFirst_data();
    void outsidePicturesCheckedFirst();
    void snapDialogFramesBothPictures();
    void snapDialogFaceSize_data();
    void snapDialogFaceSize();
    void snapDialogWithoutScene();
    void recordDialogWithStoredRecord();
    void recordDialogTexts();
    void recordDialogSecondRecordBeforeTheFirstEnds();
    void tileSecondRecordBeforeTheFirstEnds();
    void picShowMatchAndNoMatch();
    void tileStretchesAndHandsOn();
    void picShowDecodesOnAPoolThread_data();
    void picShowDecodesOnAPoolThread();
    void noMatchSceneFetchedOnAWorker();
    void addFaceWaitsForTheCutOut_data();
    void addFaceWaitsForTheCutOut();
    void ownerGoesBeforeTheFetch_data();
    void ownerGoesBeforeTheFetch();
    void missingPicturesSaySo();

private:
    // Started once and shared by the whole class. A subscription made in one test would still be
    // there in the next, so the tests that subscribe end with SmartSubscribeClear().
    Site m_site;
};

void tst_FaceLiveDetail::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip all the test functions, so none of them
    // runs against a service that did not start.
    QCOMPARE(m_site.Start(), 0);
    // The tests raise their results themselves with RaiseFaceResult. Several compare exact counts
    // of fetches, which results arriving on their own could upset.
    svc_test::SetFaceGeneratorManual(true);
}

void tst_FaceLiveDetail::cleanupTestCase()
{
    // Needed here as well as in the tests: a failed QCOMPARE returns from its function at once and
    // skips the clearing at the end. It goes before Stop(), while the service still runs.
    Svc()->SmartSubscribeClear();
    m_site.Stop();
}

// The edges are left, top, right, bottom, in the order faceRecord takes them. QRect built from two
// points includes both corners, so its width is right - left + 1.
void tst_FaceLiveDetail::cutOut_data()
{
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<QList<int>>("edges");
    QTest::addColumn<QRect>("rect");
    // 1920 * 5000 / 10000 = 960 and 1920 * 6000 / 10000 = 1152; 1080 * 2500 / 10000 = 270 and 1080
    // * 5000 / 10000 = 540. With both corners included the rectangle is 193 x 271.
    QTest::newRow("1920 x 1080 centre") << QSize(1920, 1080) << QList<int>{5000, 2500, 6000, 5000}
                                        << QRect(QPoint(960, 270), QPoint(1152, 540));
    // The far corner (640, 480) lies one pixel outside the picture, whose last pixel is (639,
    // 479). The rectangle is 641 x 481, and the cut-out has to be clipped to 640 x 480.
    QTest::newRow("whole picture") << QSize(640, 480) << QList<int>{0, 0, 10000, 10000}
                                   << QRect(QPoint(0, 0), QPoint(640, 480));
    // 4000 * 9999 / 10000 = 3999.6 and 3000 * 9999 / 10000 = 2999.7 are cut down to 3999 and 2999;
    // rounding up would put the corner outside the picture. After clipping, a single pixel is
    // left.
    QTest::newRow("no big overflow") << QSize(4000, 3000) << QList<int>{9999, 9999, 10000, 10000}
                                     << QRect(QPoint(3999, 2999), QPoint(4000, 3000));
}

void tst_FaceLiveDetail::cutOut()
{
    QFETCH(QSize, scene);
    QFETCH(QList<int>, edges);
    QFETCH(QRect, rect);
    const CFaceRecordLogInfo rec = faceRecord(edges[0], edges[1], edges[2], edges[3]);
    QCOMPARE(FaceLivePics::FaceRect(rec, scene.width(), scene.height()), rect);
    QImage image(scene, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is cut and encoded below. A rectangle reaching past the edge is clipped by the
    // painter.
    QPainter(&image).fillRect(rect, Qt::red);
    const QImage cut = FaceLivePics::CutOut(image, rec);
    // FaceRect may reach one pixel past the scene, the cut-out may not, hence the intersection
    // with the scene's own rectangle.
    QCOMPARE(cut.size(), rect.intersected(QRect(QPoint(0, 0), scene)).size());
    // Decoding only the face's part of the encoded scene gives the same.
    CPicFile pic;
    QBuffer buffer(&pic.baData);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QImage decoded = FaceLivePics::DecodeCutOut(pic, rec);
    QCOMPARE(decoded.size(), cut.size());
    // Equal sizes alone would not show that the right part was decoded. The face area is red on
    // grey, so a red centre does; for the one-pixel row the centre is (0, 0).
    QCOMPARE(decoded.pixelColor(decoded.width() / 2, decoded.height() / 2), QColor(Qt::red));
}

// The kind of trouble travels as an int, a type QFETCH knows without registration, and is turned
// back into the enum in the test.
void tst_FaceLiveDetail::outsidePicturesCheckedFirst_data()
{
    QTest::addColumn<int>("trouble");
    // 900 million pixels: at four bytes each, decoding would take about 3.6 GB, which the memory
    // check in the test would notice.
    QTest::newRow("30000 x 30000 declared") << int(picture_inputs::Bomb);
    QTest::newRow("no picture") << int(picture_inputs::NotPicture);
    QTest::newRow("nothing") << int(picture_inputs::Empty);
}

// A record's pictures come from the service: a header past the picture
// gate's limit, or none, gives no picture and no decode.
void tst_FaceLiveDetail::outsidePicturesCheckedFirst()
{
    QFETCH(int, trouble);
    // The peak is compared, not the present use: a decode that frees its memory before it returns
    // would leave the present use unchanged but still raise the peak.
    const long lPeakBefore = picture_inputs::PeakMb();
    CPicFile pic;
    pic.baData = picture_inputs::Of(picture_inputs::Trouble(trouble));
    const CFaceRecordLogInfo rec = faceRecord(5000, 2500, 6000, 5000);
    // Three ways into decoding are tried on the same bytes: scaled to a given size, at full size,
    // and the face's part alone. Each has to refuse them by itself with a null image.
    QVERIFY(FaceLivePics::DecodeImage(pic, QSize(154, 186)).isNull());
    QVERIFY(FaceLivePics::DecodeImage(pic).isNull());
    QVERIFY(FaceLivePics::DecodeCutOut(pic, rec).isNull());
    QVERIFY(picture_inputs::PeakWithinLimit(lPeakBefore));
}

void tst_FaceLiveDetail::frameOnScene()
{
    const CFaceRecordLogInfo rec = faceRecord(5000, 2500, 6000, 5000);
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::black);
    FaceLivePics::DrawFaceFrame(&image, FaceLivePics::FaceRect(rec, 1920, 1080));
    // The rectangle's corners are (960, 270) and (1152, 540), and x = 1056 is the middle of its
    // top edge. The last point, (1056, 400), lies inside and has to stay black: the face is
    // outlined, not filled.
    QVERIFY(isRed(image.pixelColor(960, 270)));
    QVERIFY(isRed(image.pixelColor(1152, 540)));
    QVERIFY(isRed(image.pixelColor(1056, 270)));
    QVERIFY(!isRed(image.pixelColor(1056, 400)));
}

// The record carries its scene but no face picture, so the worker has three things to make: the
// framed scene at full size, the same at display size, and a face cut from the scene.
void tst_FaceLiveDetail::snapDialogFramesBothPictures()
{
    FaceLiveSnapDetail dlg;
    CFaceRecordLogInfo rec = faceRecord(5000, 2500, 6000, 5000);
    rec.nRecordType = CFaceRecordLogInfo::kNoMatch;
    rec.oScenePic = jpeg(QSize(1920, 1080));
    rec.strAlarmSource = "A Entrance";
    // The second argument is kept by the dialog: IsSnapped() returns it and show_pre sends it
    // along, which is checked at the end with false.
    dlg.SetSnapInfo(rec, false);
    // Texts at once, pictures once the worker has made them.
    QCOMPARE(dlg.CameraField()->text(), QStringLiteral("A Entrance"));
    // Busy even though the record brought its scene: framing, scaling and cutting out are the
    // worker's job too, not just the fetch.
    QVERIFY(dlg.IsFetching());
    QVERIFY(!dlg.Picture()->IsEnlargeEnabled());
    QVERIFY(dlg.FaceLabel()->PicFile().baData.isEmpty());
    QTRY_VERIFY(!dlg.IsFetching());
    const QImage shown = dlg.Picture()->Label()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(618, 418));
    // The scene is stretched to 618 x 418 without keeping its ratio, and the frame's corners move
    // with it: 618 * 960 / 1920 = 309 and 418 * 270 / 1080 = 104.5; then 618 * 1152 / 1920 = 370.8
    // and 418 * 540 / 1080 = 209.
    QVERIFY(isRed(shown.pixelColor(309, 104)));
    QVERIFY(isRed(shown.pixelColor(370, 209)));
    const QImage full = dlg.Picture()->Picture().toImage();
    QCOMPARE(full.size(), QSize(1920, 1080));
    QVERIFY(isRed(full.pixelColor(960, 270)));
    QVERIFY(isRed(full.pixelColor(1152, 540)));
    QVERIFY(dlg.Picture()->IsEnlargeEnabled());
    // Without its own face picture the cut-out shows, 193 x 271 -> 154 x 216.
    QCOMPARE(dlg.FaceLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 216));
    QCOMPARE(dlg.FaceLabel()->ShowType(), 4);
    // The add button hands on the cut-out, not an empty picture.
    QImage handed;
    // The label keeps two things apart: the pixmap scaled to 154 x 216 for the eye, and the
    // encoded cut-out at its full 193 x 271, which is what goes on to a library.
    QVERIFY(handed.loadFromData(dlg.FaceLabel()->PicFile().baData));
    QCOMPARE(handed.size(), QSize(193, 271));
    QCOMPARE(dlg.CameraField()->text(), QStringLiteral("A Entrance"));
    QVERIFY(!dlg.CameraField()->isEnabled());
    QList<QPair<qint64, bool>> sent;
    connect(&dlg, &FaceLiveSnapDetail::show_pre, this,
            [&](COMMON_ID lId, qint32, bool bStrip) { sent.append(qMakePair(qint64(lId), bStrip)); });
    // The signal carries the id of the record on show, not that of its neighbour, together with
    // the flag given to SetSnapInfo.
    QTest::mouseClick(dlg.PreButton(), Qt::LeftButton);
    QCOMPARE(sent, (QList<QPair<qint64, bool>>{qMakePair(rec.lId, false)}));
}

void tst_FaceLiveDetail::snapDialogFaceSize_data()
{
    QTest::addColumn<QSize>("face");
    QTest::addColumn<QSize>("shown");
    // The width is fixed at 154 and the height follows the picture's ratio: 250 * 154 / 200 =
    // 192.5, cut down to 192. A square face gives 154 x 154.
    QTest::newRow("200 x 250") << QSize(200, 250) << QSize(154, 192);
    QTest::newRow("square") << QSize(100, 100) << QSize(154, 154);
}

void tst_FaceLiveDetail::snapDialogFaceSize()
{
    QFETCH(QSize, face);
    QFETCH(QSize, shown);
    FaceLiveSnapDetail dlg;
    CFaceRecordLogInfo rec = faceRecord(0, 0, 5000, 5000);
    rec.nRecordType = CFaceRecordLogInfo::kNoMatch;
    rec.oScenePic = jpeg(QSize(400, 300));
    rec.oFacePic = jpeg(face, Qt::blue);
    dlg.SetSnapInfo(rec, true);
    QTRY_VERIFY(!dlg.IsFetching());
    const QImage image = dlg.FaceLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), shown);
    // The corner is light grey although the face is plain blue, so the edging lies within the 154
    // pixel wide picture and adds nothing to its size.
    QCOMPARE(image.pixelColor(0, 0), QColor(210, 210, 210));
    // A face picture that came with the record is handed on byte for byte, neither encoded again
    // nor replaced by a cut-out.
    QCOMPARE(dlg.FaceLabel()->PicFile().baData, rec.oFacePic.baData);
    QVERIFY(dlg.IsSnapped());
}

void tst_FaceLiveDetail::snapDialogWithoutScene()
{
    FaceLiveSnapDetail dlg;
    CFaceRecordLogInfo rec = faceRecord(0, 0, 5000, 5000);
    rec.lId = 99;     // unknown to the service: nothing to fetch
    rec.nRecordType = CFaceRecordLogInfo::kNoMatch;
    dlg.SetSnapInfo(rec, false);
    QTRY_VERIFY(!dlg.IsFetching());
    QVERIFY(!dlg.Picture()->IsEnlargeEnabled());
    QCOMPARE(dlg.Picture()->Label()->pixmap(Qt::ReturnByValue).size(), QSize(618, 418));
    QCOMPARE(dlg.FaceLabel()->pixmap(Qt::ReturnByValue).width(), 154);
}

void tst_FaceLiveDetail::recordDialogWithStoredRecord()
{
    // The window handle is a made-up number; no window of the test stands behind it.
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kAEntrance, reinterpret_cast<N_HWND>(quintptr(0x77))), 1);
    CFaceRecordLogInfo rec;
    QCOMPARE(svc_test::RaiseFaceResult(kAEntrance, 0, 0, &rec), 0);
    Settle();
    // Everything below rests on this: the raised record comes without its scene, so the dialog has
    // to fetch it by id.
    QVERIFY(rec.oScenePic.baData.isEmpty());
    FaceLiveRecordDetail dlg;
    QList<QPair<qint64, int>> fetched;
    // Connected before SetAlarmInfo so that no signal is missed. Storing the size is enough to
    // tell a fetched scene from an empty one.
    connect(&dlg, &FaceLiveRecordDetail::sig_scene_fetched, this,
            [&](qint64 lId, const CPicFile& scene) { fetched.append(qMakePair(lId, scene.baData.size())); });
    dlg.SetAlarmInfo(rec);
    // The texts at once; the scene is fetched on a worker meanwhile.
    QCOMPARE(dlg.Field("oName")->text(), QString::fromStdString(rec.strName));
    QVERIFY(dlg.IsFetching());
    QVERIFY(dlg.ShowOrgPicButton()->isHidden());
    QTRY_VERIFY(!dlg.IsFetching());
    QCOMPARE(fetched.size(), 1);
    QCOMPARE(fetched.at(0).first, rec.lId);
    QVERIFY(fetched.at(0).second > 0);
    QCOMPARE(dlg.Snapshot().size(), QSize(1920, 1080));
    const QRect face = FaceLivePics::FaceRect(rec, 1920, 1080);
    QVERIFY(isRed(dlg.Snapshot().toImage().pixelColor(face.topLeft())));
    // isHidden() and not isVisible(): the dialog itself is not shown in this test, and a child of
    // a hidden window is invisible whatever its own state.
    QVERIFY(!dlg.ShowOrgPicButton()->isHidden());
    QCOMPARE(dlg.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(230, 280));
    QCOMPARE(dlg.SimilarLabel()->text(), QStringLiteral("%1%").arg(rec.nSimilarity));
    QCOMPARE(dlg.Field("oName")->text(), QString::fromStdString(rec.strName));
    // Attributes in use with a value show; others hide.
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props);
    for (const CCustomProperty& p : props) {
        const bool bValue = rec.mapCustomProperty.count(p.m_lPropertyId) > 0;
        QCOMPARE(!dlg.PropertyLabel(int(p.m_lPropertyId))->isHidden(), p.m_nEnable != 0 && bValue);
    }
    dlg.on_btnShowOrgPic_clicked();
    QVERIFY(dlg.FullScreen()->isVisible());
    QCOMPARE(dlg.FullScreen()->Picture().size(), QSize(1920, 1080));
    dlg.FullScreen()->hide();
    // An unknown id: one log line, the button hidden.
    svc_test::StartLogCapture();
    CFaceRecordLogInfo unknown;
    unknown.lId = 5;
    // The same dialog is used again on purpose: the button shown for the first record has to
    // disappear when the second has no scene.
    dlg.SetAlarmInfo(unknown);
    QTRY_VERIFY(!dlg.IsFetching());
    int nLines = 0;
    // The whole condition is worked out before the addition, so a line counts 1 if both text and
    // level fit and 0 otherwise.
    for (const svc_test::LogLine& line : svc_test::CapturedLog())
        nLines += line.text == QLatin1String("Get face bigpic failed") && line.level == 2;
    svc_test::StopLogCapture();
    QCOMPARE(nLines, 1);
    QVERIFY(dlg.ShowOrgPicButton()->isHidden());
    Svc()->SmartSubscribeClear();
}

void tst_FaceLiveDetail::recordDialogTexts()
{
    FaceLiveRecordDetail dlg;
    CFaceRecordLogInfo rec;
    rec.lId = 5;
    rec.nGender = 3;
    rec.nSimilarity = 100;
    // A percent sign in the data has to come out unchanged, not be taken for a QString::arg place
    // marker. The two blanks in the expected text remain although nothing follows the country.
    rec.strCountry = "50%";
    rec.strBirthday = "19850520";
    dlg.SetAlarmInfo(rec);
    QCOMPARE(dlg.Field("oGender")->text(), QStringLiteral("Unidentified"));
    // The date of birth as stored.
    QCOMPARE(dlg.Field("oBirth")->text(), QStringLiteral("19850520"));
    QCOMPARE(dlg.Field("oRegion")->text(), QStringLiteral("50%  "));
    QCOMPARE(dlg.SimilarLabel()->text(), QStringLiteral("100%"));
    QList<bool> sent;
    connect(&dlg, &FaceLiveRecordDetail::show_next, this, [&](COMMON_ID, qint32, bool b) { sent.append(b); });
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Return has to send show_next exactly once; a second entry in the list would mean that the
    // key was answered twice.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(sent, QList<bool>{false});
    dlg.hide();
}

void tst_FaceLiveDetail::picShowMatchAndNoMatch()
{
    FacePicShow pair;
    pair.resize(300, 220);
    pair.show();
    CFaceRecordLogInfo match = faceRecord(0, 0, 5000, 5000);
    match.nRecordType = CFaceRecordLogInfo::kMatch;
    match.nSimilarity = 92;
    match.oScenePic = jpeg(QSize(200, 100));
    pair.SetRecord(match);
    QCOMPARE(pair.SimilarLabel()->text(), QStringLiteral("92%"));
    // In a pair 300 x 220 the label keeps 10 pixels from the left and right, which leaves 280, and
    // its 20 pixel height starts 30 above the bottom edge.
    QCOMPARE(pair.SimilarLabel()->geometry(), QRect(10, 220 - 30, 280, 20));
    QCOMPARE(pair.StandardLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    QCOMPARE(pair.SnapLabel()->ShowType(), 1);
    CFaceRecordLogInfo noMatch = faceRecord(0, 0, 5000, 5000);
    noMatch.lId = 7;      // unknown: the fetch fails, the fail picture shows
    noMatch.nRecordType = CFaceRecordLogInfo::kNoMatch;
    // The widget is reused between kinds, so each switch has to undo the last: a stranger has no
    // similarity, and the right side widens from 154 for a library photo to 230 for a scene.
    pair.SetRecord(noMatch);
    QVERIFY(pair.SimilarLabel()->isHidden());
    QCOMPARE(pair.StandardLabel()->pixmap(Qt::ReturnByValue).size(), QSize(230, 186));
    QCOMPARE(pair.SnapLabel()->ShowType(), 5);
    CFaceRecordLogInfo back;
    // The record can be read back at once, before the fetch for it has ended.
    pair.GetRecord(back);
    QCOMPARE(back.lId, qint64(7));
    pair.SetRecord(match);
    QVERIFY(!pair.SimilarLabel()->isHidden());
}

void tst_FaceLiveDetail::tileStretchesAndHandsOn()
{
    FaceSnapInfoWdt tile;
    CFaceRecordLogInfo rec;
    rec.oFacePic = jpeg(QSize(90, 160), Qt::blue);
    rec.nTime = 1000;
    tile.SetRecord(rec);
    // The placeholder already has the final 200 x 200, so a tile does not change size when its
    // picture arrives. The 90 x 160 face is stretched to fill it, not fitted.
    QCOMPARE(tile.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(200, 200));
    QTRY_VERIFY(!tile.IsDecoding());
    QCOMPARE(tile.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(200, 200));
    QCOMPARE(tile.SnapLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(100, 100), QColor(Qt::blue));
    QVERIFY(!tile.TimeLabel()->text().isEmpty());
    int nRuns = 0;
    // The runner is static and serves every CustomLabel, and the lambda holds a reference to
    // nRuns. It has to be reset before this function returns. The count stays 0 because the tile
    // passes the click on as its own signal.
    CustomLabel::SetAddDialogRunner([&](const CPicFile&, QWidget*) { ++nRuns; });
    QSignalSpy spy(&tile, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick);
    tile.SnapLabel()->slotAddFaceToLib();
    CustomLabel::SetAddDialogRunner(nullptr);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(nRuns, 0);
    // Without bytes: the fail picture, still 200 x 200, and the time.
    tile.SetRecord(CFaceRecordLogInfo());
    QCOMPARE(tile.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(200, 200));
    QVERIFY(tile.SnapLabel()->PicFile().baData.isEmpty());
}

void tst_FaceLiveDetail::picShowDecodesOnAPoolThread_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withFace");
    QTest::addColumn<QColor>("standard");
    // The expected colour names the source of the right-hand picture: green is the library photo,
    // blue the part of the scene outside the face. Yellow would be the older record's picture.
    QTest::newRow("match: face and library photo") << int(CFaceRecordLogInfo::kMatch) << true << QColor(Qt::green);
    QTest::newRow("no-match: face and scene") << int(CFaceRecordLogInfo::kNoMatch) << true << QColor(Qt::blue);
    QTest::newRow("no-match: face cut from the scene") << int(CFaceRecordLogInfo::kNoMatch) << false << QColor(Qt::blue);
}

void tst_FaceLiveDetail::picShowDecodesOnAPoolThread()
{
    QFETCH(int, kind);
    QFETCH(bool, withFace);
    QFETCH(QColor, standard);
    FacePicShow pair;
    pair.resize(420, 220);
    // An older record picked just before: its pictures never show.
    CFaceRecordLogInfo older = faceRecord(0, 0, 5000, 5000);
    older.nRecordType = kind;
    older.oFacePic = jpeg(QSize(90, 120), Qt::yellow);
    older.oScenePic = jpeg(QSize(400, 300), Qt::yellow);
    older.oLibPic = jpeg(QSize(90, 120), Qt::yellow);
    // Replaced below before the event loop has run, so its decoded pictures have to be dropped
    // when they arrive.
    pair.SetRecord(older);
    CFaceRecordLogInfo rec = faceRecord(0, 0, 5000, 5000);
    rec.lId += 1;
    rec.lMemberId = 1000 + kind;
    rec.nRecordType = kind;
    if (withFace)
        rec.oFacePic = jpeg(QSize(90, 120), Qt::red);
    QImage scene(400, 300, QImage::Format_RGB32);
    scene.fill(Qt::blue);
    // The fill covers x 0 to 199 and y 0 to 149, while the face rectangle's corners are (0, 0) and
    // (200, 150). A cut-out is therefore 201 x 151 with one blue column and row at its far edges;
    // the centre checked below is red.
    QPainter(&scene).fillRect(QRect(0, 0, 200, 150), Qt::red);
    QBuffer buffer(&rec.oScenePic.baData);
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "PNG");
    rec.oLibPic = jpeg(QSize(90, 120), Qt::green);
    pair.SetRecord(rec);
    // Placeholders of the shown sizes at once, the pictures when decoded.
    QCOMPARE(pair.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    QTRY_VERIFY(!pair.IsDecoding());
    const QImage face = pair.SnapLabel()->pixmap(Qt::ReturnByValue).toImage();
    const QImage shown = pair.StandardLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(face.size(), QSize(154, 186));
    QCOMPARE(face.pixelColor(77, 93), QColor(Qt::red));
    // Close to the bottom right corner, well away from the red face in the scene's top left
    // quarter.
    QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), standard);
    // The add button hands on a picture: the record's face or the cut-out.
    QImage handed;
    QVERIFY(handed.loadFromData(pair.SnapLabel()->PicFile().baData));
    QCOMPARE(handed.size(), withFace ? QSize(90, 120) : QSize(201, 151));
}

void tst_FaceLiveDetail::recordDialogSecondRecordBeforeTheFirstEnds()
{
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, reinterpret_cast<N_HWND>(quintptr(0x79))), 1);
    CFaceRecordLogInfo first, second;
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &first), 0);
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &second), 0);
    Settle();
    FaceLiveRecordDetail dlg;
    QList<QPair<qint64, int>> fetched;
    connect(&dlg, &FaceLiveRecordDetail::sig_scene_fetched, this,
            [&](qint64 lId, const CPicFile& scene) { fetched.append(qMakePair(lId, scene.baData.size())); });
    // The first task has ended on its worker, its end still queued, when
    // the second record comes: only the second's work shows.
    dlg.SetAlarmInfo(first);
    QVERIFY(dlg.IsFetching());
    // wait() blocks this thread without running its event loop, so the first task's result cannot
    // be delivered before the second record is set.
    QVERIFY(dlg.Task()->wait(30000));
    dlg.SetAlarmInfo(second);
    QVERIFY(dlg.IsFetching());
    QTRY_VERIFY(!dlg.IsFetching());
    // One signal for two records: the first scene was fetched in full, yet its result is dropped.
    QCOMPARE(fetched.size(), 1);
    QCOMPARE(fetched.at(0).first, second.lId);
    QVERIFY(fetched.at(0).second > 0);
    QCOMPARE(dlg.Snapshot().size(), QSize(1920, 1080));
    QVERIFY(!dlg.ShowOrgPicButton()->isHidden());
    Svc()->SmartSubscribeClear();
}

void tst_FaceLiveDetail::tileSecondRecordBeforeTheFirstEnds()
{
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, reinterpret_cast<N_HWND>(quintptr(0x7a))), 1);
    CFaceRecordLogInfo first, second;
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &first), 0);
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &second), 0);
    Settle();
    // Without either picture the tile has to get the scene from the service by the record's id and
    // cut the face out of it.
    for (CFaceRecordLogInfo* pRec : {&first, &second}) {
        pRec->oFacePic = CPicFile();
        pRec->oScenePic = CPicFile();
    }
    // The first cut-out has ended on its worker, its end still queued,
    // when the second record comes: the tile shows the second's face.
    FaceSnapInfoWdt tile;
    tile.SetRecord(first);
    QVERIFY(tile.Task());
    QVERIFY(tile.Task()->wait(30000));
    tile.SetRecord(second);
    QVERIFY(tile.IsDecoding());
    QTRY_VERIFY(!tile.IsDecoding());
    QVERIFY(!tile.Task());
    // The file name holds the record's id, which shows whose cut-out arrived even if both faces
    // happened to have the same size.
    QCOMPARE(tile.SnapLabel()->PicFile().strFileName, QStringLiteral("face_%1.jpg").arg(second.lId));
    QImage face;
    QVERIFY(face.loadFromData(tile.SnapLabel()->PicFile().baData));
    QCOMPARE(face.size(), FaceLivePics::FaceRect(second, 1920, 1080).intersected(QRect(0, 0, 1920, 1080)).size());
    Svc()->SmartSubscribeClear();
}

void tst_FaceLiveDetail::noMatchSceneFetchedOnAWorker()
{
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, reinterpret_cast<N_HWND>(quintptr(0x78))), 1);
    CFaceRecordLogInfo first, second;
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &first), 0);
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &second), 0);
    Settle();
    FacePicShow pair;
    QList<qint64> fetched;
    connect(&pair, &FacePicShow::sig_scene_fetched, this, [&](qint64 lId, const CPicFile& scene) {
        // A failed QVERIFY returns from the lambda alone, not from the test. The id is then not
        // added, so the comparison of the list fails as well.
        QVERIFY(!scene.baData.isEmpty());
        fetched << lId;
    });
    // A second record picked before the first scene arrives: only the
    // second is fetched to the end and shown. The first task has ended on
    // its worker by then, its end still queued on the GUI thread.
    pair.SetRecord(first);
    QVERIFY(pair.IsFetching());
    QVERIFY(pair.Task()->wait(30000));
    pair.SetRecord(second);
    QTRY_VERIFY(!pair.IsFetching());
    QCOMPARE(fetched, QList<qint64>{second.lId});
    CFaceRecordLogInfo shown;
    pair.GetRecord(shown);
    QCOMPARE(shown.lId, second.lId);
    QImage scene;
    QVERIFY(scene.loadFromData(shown.oScenePic.baData));
    QCOMPARE(scene.size(), QSize(1920, 1080));
    // and that scene shows beside the face
    QTRY_VERIFY(!pair.IsDecoding());
    const QImage standard = pair.StandardLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(standard.size(), QSize(230, 186));
    // QImage treats pictures of different formats as unequal, so the expected one is converted
    // first. Full equality also shows that the scene appears here without a red frame.
    QCOMPARE(standard, FaceLivePics::DecodeImage(shown.oScenePic, QSize(230, 186)).convertToFormat(standard.format()));
    // A record that carries its scene fetches nothing.
    pair.SetRecord(shown);
    QVERIFY(!pair.IsFetching());
    Svc()->SmartSubscribeClear();
}

void tst_FaceLiveDetail::addFaceWaitsForTheCutOut_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("strip tile") << QStringLiteral("tile");
    QTest::newRow("picture pair") << QStringLiteral("pair");
    QTest::newRow("snapshot dialog") << QStringLiteral("dialog");
}

void tst_FaceLiveDetail::addFaceWaitsForTheCutOut()
{
    // A stranger that came without a face picture, its add button clicked
    // before the event loop ran once: refused with a message, then the
    // cut-out of the stored scene is handed on.
    QFETCH(QString, where);
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, reinterpret_cast<N_HWND>(quintptr(0x79))), 1);
    CFaceRecordLogInfo rec;
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, 1, 0, &rec), 0);
    Settle();
    rec.oFacePic = CPicFile();
    rec.oScenePic = CPicFile();
    rec.bSnapshot = true;

    int nRuns = 0;
    CPicFile handed;
    // The picture pair and the dialog reach this runner, while the tile reports through its own
    // signal, connected below. Both routes fill the same two variables, so the checks at the end
    // serve all three rows.
    CustomLabel::SetAddDialogRunner([&](const CPicFile& pic, QWidget*) {
        ++nRuns;
        handed = pic;
    });
    FaceSnapInfoWdt tile;
    FacePicShow pair;
    pair.resize(420, 220);
    FaceLiveSnapDetail dlg;
    CustomLabel* pLabel = nullptr;
    std::function<bool()> busy;
    if (where == QLatin1String("tile")) {
        tile.SetRecord(rec);
        pLabel = tile.SnapLabel();
        busy = [&] { return tile.IsDecoding(); };
        connect(&tile, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this, [&](CPicFile& pic) {
            ++nRuns;
            handed = pic;
        });
    } else if (where == QLatin1String("pair")) {
        pair.SetRecord(rec);
        pLabel = pair.SnapLabel();
        // The pair works in two stages, first the scene, then the cut-out. Waiting for the fetch
        // alone could end before there is a face to hand on.
        busy = [&] { return pair.IsFetching() || pair.IsDecoding(); };
    } else {
        dlg.SetSnapInfo(rec, false);
        pLabel = dlg.FaceLabel();
        busy = [&] { return dlg.IsFetching(); };
    }
    QVERIFY(busy());
    {
        MessageBoxWatcher watcher;
        pLabel->slotAddFaceToLib();
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.at(0).contains(QStringLiteral("not ready")));
    }
    // The refused click is not remembered either: nothing runs later on its behalf, and the button
    // has to be clicked again.
    QCOMPARE(nRuns, 0);
    QTRY_VERIFY(!busy());
    pLabel->slotAddFaceToLib();
    // Reset before the checks, because the runner refers to local variables and a failed check
    // would leave the function with it still installed.
    CustomLabel::SetAddDialogRunner(nullptr);
    QCOMPARE(nRuns, 1);
    QCOMPARE(handed.strFileName, QStringLiteral("face_%1.jpg").arg(rec.lId));
    QImage face;
    QVERIFY(face.loadFromData(handed.baData));
    QCOMPARE(face.size(), FaceLivePics::FaceRect(rec, 1920, 1080).intersected(QRect(0, 0, 1920, 1080)).size());
    Svc()->SmartSubscribeClear();
}

void tst_FaceLiveDetail::ownerGoesBeforeTheFetch_data()
{
    QTest::addColumn<int>("owner");
    QTest::newRow("record dialog") << 0;
    QTest::newRow("snapshot dialog") << 1;
    QTest::newRow("strip tile") << 2;
}

void tst_FaceLiveDetail::ownerGoesBeforeTheFetch()
{
    // The owner is deleted while its worker still fetches: the worker ends
    // and deletes itself, nothing reaches the gone owner.
    QFETCH(int, owner);
    const CHN_ID kLobbyPtz = MakeChnId(1, 201);
    QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, kLobbyPtz, reinterpret_cast<N_HWND>(quintptr(0x7a))), 1);
    CFaceRecordLogInfo rec;
    // The record dialog gets a match, the snapshot dialog and the tile a stranger.
    QCOMPARE(svc_test::RaiseFaceResult(kLobbyPtz, owner == 0 ? 0 : 1, 0, &rec), 0);
    Settle();
    rec.oFacePic = CPicFile();
    // A QPointer watches the worker without owning it and turns null when the object is deleted,
    // so it can be asked after the owner has gone.
    QPointer<QThread> task;
    if (owner == 0) {
        auto* pDlg = new FaceLiveRecordDetail;
        pDlg->SetAlarmInfo(rec);
        task = pDlg->Task();
        delete pDlg;
    } else if (owner == 1) {
        auto* pDlg = new FaceLiveSnapDetail;
        pDlg->SetSnapInfo(rec, true);
        task = pDlg->Task();
        delete pDlg;
    } else {
        auto* pTile = new FaceSnapInfoWdt;
        pTile->SetRecord(rec);
        task = pTile->Task();
        delete pTile;
    }
    // The worker is still there right after the owner's destructor, which has to let go of it
    // without deleting it.
    QVERIFY(task);
    // QTRY_VERIFY keeps the event loop running, which a deferred deletion needs.
    QTRY_VERIFY(task.isNull());
    Svc()->SmartSubscribeClear();
}

// A record without its pictures: every card and detail view writes that the
// picture is missing, not only the grey person.
void tst_FaceLiveDetail::missingPicturesSaySo()
{
    using missing_words::SaysMissing;
    FacePicShow pair;
    pair.resize(300, 220);
    pair.show();
    CFaceRecordLogInfo match = faceRecord(0, 0, 5000, 5000);
    match.lId = 98; // unknown to the service: nothing to fetch
    match.nRecordType = CFaceRecordLogInfo::kMatch;
    pair.SetRecord(match);
    QTRY_VERIFY(SaysMissing(pair.SnapLabel()->pixmap(Qt::ReturnByValue).toImage()));
    // Read without another wait: by the time the face side shows its words, the library side has
    // to show them too.
    QVERIFY(SaysMissing(pair.StandardLabel()->pixmap(Qt::ReturnByValue).toImage()));
    CFaceRecordLogInfo noMatch = match;
    noMatch.nRecordType = CFaceRecordLogInfo::kNoMatch;
    pair.SetRecord(noMatch);
    QTRY_VERIFY(SaysMissing(pair.StandardLabel()->pixmap(Qt::ReturnByValue).toImage()));

    FaceSnapInfoWdt tile;
    tile.SetRecord(noMatch);
    QTRY_VERIFY(!tile.IsDecoding());
    QVERIFY(SaysMissing(tile.SnapLabel()->pixmap(Qt::ReturnByValue).toImage()));

    FaceLiveSnapDetail snap;
    snap.SetSnapInfo(noMatch, false);
    QTRY_VERIFY(!snap.IsFetching());
    QVERIFY(SaysMissing(snap.Picture()->Label()->pixmap(Qt::ReturnByValue).toImage()));
    QVERIFY(SaysMissing(snap.FaceLabel()->pixmap(Qt::ReturnByValue).toImage()));

    FaceRecordDetail detail;
    detail.SetRecord(match);
    QTRY_VERIFY(SaysMissing(detail.Picture()->Label()->pixmap(Qt::ReturnByValue).toImage()));

    // A picture that is there carries no such words.
    CFaceRecordLogInfo shown = match;
    shown.oFacePic = jpeg(QSize(154, 186), QColor(120, 160, 200));
    shown.oLibPic = shown.oFacePic;
    // The pair still shows the words from the record before, so this also checks that a real
    // picture replaces them.
    pair.SetRecord(shown);
    QTRY_VERIFY(!pair.IsDecoding());
    QVERIFY(!SaysMissing(pair.SnapLabel()->pixmap(Qt::ReturnByValue).toImage()));
}

// The test class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(tst_FaceLiveDetail)
#include "tst_face_livedetail.moc"
