// The linked pictures of an alarm: the service's snapshots saved as JPEG
// files in a folder of each panel's own, three to a page with the page
// buttons, and the viewer: zoom steps, the centre of the picture when
// zoomed, the picture read once, saving under a free name or saying why
// not, and stepping through all snapshots in full screen.

#include "alarm/picture/alarmrecord_linkpicture.h"
#include "alarm/picture/alarmrecord_linkpicturepanel.h"

#include "svc/commonutil.h"
#include "svc/settings/beans_settings.h"
#include "tests/alarm/alarm_test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The time the test service's clock is given. The alarms are opened with the same value and it is
// part of the snapshot file names, so both can be compared exactly.
const N_TIME_T kNoon = 1797076800;

// The files do not exist. Paging must work from the list alone, and a viewer has a picture as soon
// as it is given a path, readable or not.
QStringList Names(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("/nowhere/pic_%1.jpg").arg(i);
    return out;
}

// The indexes the three viewers show, -1 for an empty one.
QList<int> Shown(AlarmRecordLinkPicture& page)
{
    // The index counts through all files and not within the page: on page 2 the first viewer shows
    // 3.
    QList<int> out;
    for (int i = 0; i < 3; ++i)
        out << (page.Viewer(i)->HasPicture() ? page.Viewer(i)->CurrentIndex() : -1);
    return out;
}

// Turns a table entry such as "3,-1,-1" into the list that Shown returns.
QList<int> Ints(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(',')))
        out << part.toInt();
    return out;
}

// Makes strFolder the folder of saved pictures; false when the service
// refuses.
bool SaveSnapshotsIn(const QString& strFolder)
{
    // The settings are read first and written back with only the path changed, so the other
    // snapshot settings stay as they were.
    CSnapshotParam param;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->GetSysConfig(SYSCFG_SNAPSHOT, param) != 0)
        return false;
    param.strSavePath = strFolder;
    return pSvc->SetSysConfig(SYSCFG_SNAPSHOT, param) == 0;
}

} // namespace

// The service is started and stopped around each test, but the temporary folder is shared by all
// of them. The tests therefore use different file names in it.
class tst_AlarmRecordLinkPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void paging_data();
    void paging();
    void resetEmptiesEverything();
    void snapshotsSavedPerPanel();
    void alarmWithoutPicture();
    void zoomSteps();
    void zoomShowsCentreAndReadsOnce();
    void saveUnderFreeName();
    void saveFailureSaysSo();
    void fullScreenSteps();

private:
    QString MakePicture(const QString& strName);

    alarm_test::ClockedService m_oService{kNoon};
    QTemporaryDir m_oDir;
};

void tst_AlarmRecordLinkPicture::initTestCase()
{
    m_oService.StartCase();
}

void tst_AlarmRecordLinkPicture::cleanupTestCase()
{
    m_oService.StopCase();
}

// A failed check here makes QtTest skip the test function, so no test runs without its service.
void tst_AlarmRecordLinkPicture::init()
{
    QVERIFY(m_oService.Start());
}

void tst_AlarmRecordLinkPicture::cleanup()
{
    m_oService.Stop();
}

// A 400 x 300 picture: a red centre (200 x 150) on blue.
QString tst_AlarmRecordLinkPicture::MakePicture(const QString& strName)
{
    // The red block covers x 100 to 299 and y 75 to 224, exactly the part that is visible at zoom
    // 2.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 75; y < 225; ++y)
        for (int x = 100; x < 300; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = m_oDir.filePath(strName);
    // The format is named because a caller may pass a name ending in .jpg. PNG keeps the colours
    // exact, which the pixel comparisons need.
    img.save(path, "PNG");
    return path;
}

// Page p starts at index 3 * (p - 1). Six files fill two pages exactly, so page 2 is the last and
// no empty third page may be offered. With seven files the third page holds only index 6.
void tst_AlarmRecordLinkPicture::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("steps");   // n next, p previous
    QTest::addColumn<QString>("shown");   // the viewers' indexes after the steps
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("next");
    QTest::newRow("1") << 1 << "" << "0,-1,-1" << "Page 1" << false << false;
    QTest::newRow("2") << 2 << "" << "0,1,-1" << "Page 1" << false << false;
    QTest::newRow("3") << 3 << "" << "0,1,2" << "Page 1" << false << false;
    QTest::newRow("4, page 2") << 4 << "n" << "3,-1,-1" << "Page 2" << true << false;
    QTest::newRow("6, last page 2") << 6 << "n" << "3,4,5" << "Page 2" << true << false;
    QTest::newRow("7, page 1") << 7 << "" << "0,1,2" << "Page 1" << false << true;
    QTest::newRow("7, page 3") << 7 << "nn" << "6,-1,-1" << "Page 3" << true << false;
    QTest::newRow("7, back to 2") << 7 << "nnp" << "3,4,5" << "Page 2" << true << true;
    // The third step finds no further page and must change nothing.
    QTest::newRow("7, next past the end") << 7 << "nnn" << "6,-1,-1" << "Page 3" << true << false;
}

// The slots are called directly, because a click on a disabled button would never reach them. This
// way the slots' own limits are tested too.
void tst_AlarmRecordLinkPicture::paging()
{
    QFETCH(int, count);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, page);
    QFETCH(bool, prev);
    QFETCH(bool, next);
    AlarmRecordLinkPicture pics;
    pics.ShowFiles(Names(count));
    for (QChar c : steps) {
        if (c == QLatin1Char('n'))
            pics.NextPageBtnClickedSlot();
        else
            pics.PrevPageBtnClickedSlot();
    }
    QCOMPARE(Shown(pics), Ints(shown));
    QCOMPARE(pics.PageLabel()->text(), page);
    QCOMPARE(pics.TotalLabel()->text(), QStringLiteral("Total %1 image(s)").arg(count));
    QCOMPARE(pics.PrevButton()->isEnabled(), prev);
    QCOMPARE(pics.NextButton()->isEnabled(), next);
}

// Starts from page 2 with a viewer selected, so that the file list, the page number and the
// selection all have something to lose.
void tst_AlarmRecordLinkPicture::resetEmptiesEverything()
{
    AlarmRecordLinkPicture pics;
    pics.ShowFiles(Names(5));
    pics.NextPageBtnClickedSlot();
    pics.SetSelWin(1);
    pics.ResetCtrl();
    QCOMPARE(pics.TotalLabel()->text(), QStringLiteral("Total 0 image(s)"));
    QCOMPARE(pics.PageLabel()->text(), QStringLiteral("Page 1"));
    QCOMPARE(Shown(pics), (QList<int>{-1, -1, -1}));
    QVERIFY(!pics.PrevButton()->isEnabled());
    QVERIFY(!pics.NextButton()->isEnabled());
    QCOMPARE(pics.SelectedViewer(), -1);
}

// The alarm has to be fired first, since the panel asks the service for the pictures of an alarm
// with this source, time and type.
void tst_AlarmRecordLinkPicture::snapshotsSavedPerPanel()
{
    svc_test::AlarmSpec spec;
    spec.nAlarmType = ALARM_TYPE_MOTION_START;
    spec.lSourceId = alarm_test::kA1;
    spec.bLinkLive = false;
    spec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    // On the heap, so that it can be destroyed in the middle of the test while the second panel
    // lives on.
    auto* pFirst = new AlarmRecordLinkPicture;
    AlarmRecordLinkPicture second;
    QVERIFY(!pFirst->TempPath().isEmpty());
    QVERIFY(pFirst->TempPath() != second.TempPath());
    QVERIFY(!pFirst->TempPath().startsWith(CCommonUtil::GetModulePath()));
    // The pictures arrive later, and the spy must exist before the request so that the signal is
    // not missed.
    QSignalSpy spy(pFirst, &AlarmRecordLinkPicture::sigPicturesLoaded);
    pFirst->OnOpenPicture(alarm_test::kA1, kNoon, ALARM_TYPE_MOTION_START, 0);
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.first().first().toInt(), 0);
    QCOMPARE(pFirst->Files().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString file = pFirst->Files().at(i);
        // The name is built from source, alarm time, alarm type and the picture's index, as in
        // "..._501_0.jpg" for the first one.
        QCOMPARE(QFileInfo(file).fileName(),
                 QStringLiteral("%1_%2_%3_%4.jpg").arg(alarm_test::kA1).arg(kNoon).arg(501).arg(i));
        QCOMPARE(QImageReader(file).format(), QByteArray("jpeg"));
    }
    QCOMPARE(pFirst->TotalLabel()->text(), QStringLiteral("Total 3 image(s)"));
    // One panel's folder goes with it; the other's stays.
    const QString firstDir = pFirst->TempPath();
    delete pFirst;
    QVERIFY(!QFileInfo::exists(firstDir));
    QVERIFY(QFileInfo(second.TempPath()).isDir());
}

// Having no picture is an ordinary outcome: the loaded signal still comes, the page is still asked
// to open once, and the user gets a notice.
void tst_AlarmRecordLinkPicture::alarmWithoutPicture()
{
    svc_test::AlarmSpec spec;
    spec.nAlarmType = ALARM_TYPE_TAMPER_START;
    spec.lSourceId = alarm_test::kA1;
    spec.bLinkLive = false;
    spec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(spec), 0);
    AlarmRecordLinkPicture pics;
    alarm_test::NoticeLog log;
    QSignalSpy shown(&pics, &AlarmRecordLinkPicture::open_link_picture);
    QSignalSpy spy(&pics, &AlarmRecordLinkPicture::sigPicturesLoaded);
    pics.OnOpenPicture(alarm_test::kA1, kNoon, ALARM_TYPE_TAMPER_START, 0);
    QVERIFY(spy.wait(10000));
    QCOMPARE(log.lstText.value(0), QStringLiteral("No image."));
    QCOMPARE(shown.size(), 1);
    QVERIFY(pics.Files().isEmpty());
}

// The values fit steps of 0.5 between 1.0 and 5.0. Eight steps reach 5.0 and the ninth is held
// there; seven steps down give 5.0 - 3.5 = 1.5. Of the last two steps, one reaches 1.0 and the
// other is held.
void tst_AlarmRecordLinkPicture::zoomSteps()
{
    AlarmRecordLinkPicturePanel viewer;
    viewer.OnZoomInPicture();
    QCOMPARE(viewer.Zoom(), 1.0); // no picture: nothing
    viewer.SetPicture({MakePicture(QStringLiteral("z.png"))}, 0);
    for (int i = 0; i < 9; ++i)
        viewer.OnZoomInPicture();
    QCOMPARE(viewer.Zoom(), 5.0);
    for (int i = 0; i < 7; ++i)
        viewer.OnZoomOutPicture();
    QCOMPARE(viewer.Zoom(), 1.5);
    viewer.OnZoomOutPicture();
    viewer.OnZoomOutPicture();
    QCOMPARE(viewer.Zoom(), 1.0);
}

void tst_AlarmRecordLinkPicture::zoomShowsCentreAndReadsOnce()
{
    AlarmRecordLinkPicturePanel viewer;
    viewer.SetPicture({MakePicture(QStringLiteral("c.png"))}, 0);
    // The same size as the picture, so at zoom 1 a pixel of the frame is the same pixel of the
    // picture.
    const QSize size(400, 300);
    QImage whole = viewer.Frame(size).toImage();
    QCOMPARE(whole.pixelColor(10, 10), QColor(Qt::blue));
    QCOMPARE(whole.pixelColor(200, 150), QColor(Qt::red));
    viewer.OnZoomInPicture();
    viewer.OnZoomInPicture();
    QCOMPARE(viewer.Zoom(), 2.0);
    QImage centre = viewer.Frame(size).toImage();
    // The central 200 x 150 (all red) fills the viewer.
    QCOMPARE(centre.pixelColor(2, 2), QColor(Qt::red));
    // At zoom 2 the frame's pixel 397, 297 comes from about 298, 223 in the picture, just inside
    // the red block. A part taken off centre would show blue in one of the two corners.
    QCOMPARE(centre.pixelColor(397, 297), QColor(Qt::red));
    for (int i = 0; i < 20; ++i)
        viewer.Frame(size);
    viewer.resize(size);
    // grab paints the widget without showing it. Neither painting nor further frames may read the
    // file again.
    viewer.grab();
    viewer.grab();
    QCOMPARE(viewer.LoadCount(), 1);
}

// Saving the same picture twice must not overwrite the first file: the second gets " (1)" before
// its suffix. The signal carries the path actually written.
void tst_AlarmRecordLinkPicture::saveUnderFreeName()
{
    QVERIFY(SaveSnapshotsIn(m_oDir.filePath(QStringLiteral("snaps")) + QLatin1Char('/')));
    AlarmRecordLinkPicturePanel viewer;
    viewer.SetPicture({MakePicture(QStringLiteral("101_5_501_0.jpg"))}, 0);
    alarm_test::NoticeLog log;
    QSignalSpy saved(&viewer, &AlarmRecordLinkPicturePanel::sigSaved);
    viewer.OnSavePicture();
    viewer.OnSavePicture();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(QFileInfo(saved.at(0).first().toString()).fileName(), QStringLiteral("101_5_501_0.jpg"));
    QCOMPARE(QFileInfo(saved.at(1).first().toString()).fileName(), QStringLiteral("101_5_501_0 (1).jpg"));
    QVERIFY(QFileInfo::exists(m_oDir.filePath(QStringLiteral("snaps/101_5_501_0 (1).jpg"))));
    QCOMPARE(log.lstKind.value(0), 2); // the second waits in the queue
    QCOMPARE(log.lstText.value(0), QStringLiteral("Image saved successfully (101_5_501_0.jpg)."));
}

void tst_AlarmRecordLinkPicture::saveFailureSaysSo()
{
    // The snapshot folder's place is taken by a file.
    QFile blocker(m_oDir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(SaveSnapshotsIn(m_oDir.filePath(QStringLiteral("blocked/snaps")) + QLatin1Char('/')));
    AlarmRecordLinkPicturePanel viewer;
    viewer.SetPicture({MakePicture(QStringLiteral("f.png"))}, 0);
    alarm_test::NoticeLog log;
    QSignalSpy saved(&viewer, &AlarmRecordLinkPicturePanel::sigSaved);
    viewer.OnSavePicture();
    QCOMPARE(saved.size(), 1);
    // The signal comes on failure too, and its empty path is how a receiver tells the difference.
    QVERIFY(saved.first().first().toString().isEmpty());
    QCOMPARE(log.lstKind, QList<int>{0});
    QVERIFY(log.lstText.value(0).contains(QStringLiteral("snapshot folder")));
}

// Full screen starts at the clicked picture (4 of 0 to 6) and drops the zoom. Two steps reach the
// last picture, and a third stays there.
void tst_AlarmRecordLinkPicture::fullScreenSteps()
{
    QStringList files;
    for (int i = 0; i < 7; ++i)
        files << MakePicture(QStringLiteral("s%1.png").arg(i));
    AlarmRecordLinkPicturePanel viewer;
    viewer.SetPicture(files, 4);
    viewer.OnZoomInPicture();
    viewer.OnFullScreen();
    QVERIFY(viewer.IsFullScreen());
    QCOMPARE(viewer.Zoom(), 1.0);
    viewer.OnNext();
    viewer.OnNext();
    QCOMPARE(viewer.CurrentIndex(), 6);
    viewer.OnNext();
    QCOMPARE(viewer.CurrentIndex(), 6);
    // The same slot leaves full screen. The viewer goes back to the picture it had before, not to
    // the last one seen, and the earlier zoom of 1.5 is not restored.
    viewer.OnFullScreen();
    QVERIFY(!viewer.IsFullScreen());
    QCOMPARE(viewer.CurrentIndex(), 4);
    QCOMPARE(viewer.Zoom(), 1.0);
}

QTEST_MAIN(tst_AlarmRecordLinkPicture)
#include "tst_alarmrecord_linkpicture.moc"
