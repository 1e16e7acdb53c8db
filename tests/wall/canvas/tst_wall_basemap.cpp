// Background pictures: the picture editor's checks of the chosen files
// (format, bounds, size limit) and what it takes of them, the thumbnail made
// in memory, OK in both modes; the canvas's picture pane (scaled to the pane,
// shown for the first enabled picture, hidden only after the service agreed).

#include "wall/canvas/wall_basemappane.h"
#include "wall/canvas/wall_mapinfo.h"
#include "wall/canvas/wall_scene.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "widgets/inputs/customedit.h"
#include "wall/canvas/wall_screen.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/chinese_texts.h"
#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The one wall of this file: Store() writes to it and the dialogs and canvases open it, so a
// picture stored by a test is the one its canvas or its list call finds.
const qint64 kWall = wall_test::kRoamingWall;

// Makes a one-colour picture file in memory. The format argument alone picks the encoder, so a
// test can write the bytes under a name with another suffix, as the "png named jpg" row does.
QByteArray Encoded(int w, int h, const char* format, QColor color = QColor(30, 120, 200))
{
    // A new QImage of a given size has undefined pixels; the fill makes the picture the same on
    // each run.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    // A device has no file name to derive a format from, so the format must be passed.
    img.save(&buf, format);
    return data;
}

} // namespace

// Each test function, and each data row, runs between init() and cleanup() and so has its own
// started service and its own empty folder. Tests put files there with Write() and feed them to
// the editor, or put records into the service with Store() and look at them through a canvas.
class tst_WallBaseMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { wall_test::RegisterCanvasMetaTypes(); }
    void init();
    void cleanup();

    void chosenFileChecked_data();
    void chosenFileChecked();
    void refusedFileKeepsEarlierPicture();
    void thumbnailMadeInMemory();
    void okInAddModeNeedsPicture();
    void okStoresAndRenameEdits();
    void noFormatNoFileChoice();
    void labelsShowWhole_data();
    void labelsShowWhole();

    void enabledPictureShownBehindWindows();
    void largePictureScaledToPane();
    void hiddenOnlyAfterServiceAgreed();
    void deleteClosesShownPicture();
    void addButtonProposesWholeWallAndLimit();

private:
    // Writes a picture file into the test folder.
    QString Write(const QString& name, const QByteArray& data);
    // Stores a picture of the roaming wall; its id.
    qint64 Store(const QString& name, int nEnable, int w = 800, int h = 600);
    // Names only: comparing two lists shows files that were added or removed, not files whose
    // contents changed.
    QStringList FolderFiles() const { return QDir(m_pDir->path()).entryList(QDir::Files); }

    wall_test::DemoService m_oDemo;
    // Held by pointer so that each test can get a new folder; resetting it deletes the old one
    // with its files.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_WallBaseMap::init()
{
    QCOMPARE(m_oDemo.Start(), 0);
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
}

void tst_WallBaseMap::cleanup()
{
    // The chooser and the handler are set on the class, not on one dialog or canvas, so they would
    // outlive the test. The choosers set here capture locals of the test by reference and must be
    // gone before the next test. Doing it in cleanup() also covers a test that a failed check left
    // early.
    WallMapInfo::SetFileChooser({});
    WallScene::SetQuestionHandler({});
    m_pDir.reset();
    m_oDemo.Stop();
}

// Returns the full path, or a null string if the file can't be opened or takes fewer bytes than
// given. The file is closed when the function returns, so the bytes have left its buffer before a
// caller reads the path.
QString tst_WallBaseMap::Write(const QString& name, const QByteArray& data)
{
    const QString path = m_pDir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

// Returns the id of the stored picture, or -1 if adding or enabling it was refused. It relies on
// the add call to put the new id into rec, which is why rec.lId is read only afterwards. If only
// the enabling fails, the picture stays stored.
qint64 tst_WallBaseMap::Store(const QString& name, int nEnable, int w, int h)
{
    CVideoWallBaseMapStatus rec;
    rec.strName = name;
    // The same rectangle that the canvas proposes for a new picture of this wall, see
    // addButtonProposesWholeWallAndLimit().
    rec.rcArea = QRectF(0, 0, 30240, 30240);
    rec.oImageData = Encoded(w, h, "JPG");
    rec.oThumbData = WallMapInfo::MakeThumbnail(rec.oImageData);
    const int nRet = CServiceManager::GetInstance()->VideoWallAddBaseMap(kWall, rec);
    if (nRet != 0) {
        qWarning("add refused: %d", nRet);
        return -1;
    }
    // With nEnable 0 the condition ends at its first half and the service isn't asked to enable
    // anything.
    if (nEnable && CServiceManager::GetInstance()->VideoWallBaseMapSetEnable(kWall, rec.lId, 1) != 0)
        return -1;
    return rec.lId;
}

void tst_WallBaseMap::chosenFileChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("notice");      // empty: taken
    const QString tooLarge = QStringLiteral("The maximum image resolution is 7680*4320.");
    const QString tooSmall = QStringLiteral("The minimum image resolution is 720*576.");
    const QString noLoad = QStringLiteral("Failed to load the image.");
    // Both padded files hold a picture of the smallest accepted size, 720*576, so only their byte
    // count can decide the row. The limit is 32 * 1024 * 1024 = 33554432 bytes: atLimit has
    // exactly that many and is taken, huge has one more and is refused with the same notice as too
    // many pixels.
    QByteArray huge = Encoded(720, 576, "BMP");
    huge.append(QByteArray(33554433 - huge.size(), '\0'));
    QByteArray atLimit = Encoded(720, 576, "BMP");
    atLimit.append(QByteArray(33554432 - atLimit.size(), '\0'));
    QTest::newRow("jpeg inside") << "a.jpg" << Encoded(1920, 1080, "JPG") << QString();
    QTest::newRow("smallest bmp") << "a.bmp" << Encoded(720, 576, "BMP") << QString();
    QTest::newRow("largest jpeg") << "a.jpg" << Encoded(7680, 4320, "JPG") << QString();
    // This row and the next three break one bound each and keep the other side within its range,
    // so a row fails only through the check it names. 7681*1080, for example, is one over in width
    // while its height is far below 4320.
    QTest::newRow("one pixel too wide") << "a.jpg" << Encoded(7681, 1080, "JPG") << tooLarge;
    QTest::newRow("one pixel too high") << "a.jpg" << Encoded(1920, 4321, "JPG") << tooLarge;
    QTest::newRow("one pixel too narrow") << "a.jpg" << Encoded(719, 600, "JPG") << tooSmall;
    QTest::newRow("one pixel too low") << "a.jpg" << Encoded(800, 575, "JPG") << tooSmall;
    QTest::newRow("one byte over 32 MiB") << "a.bmp" << huge << tooLarge;
    QTest::newRow("exactly 32 MiB") << "a.bmp" << atLimit << QString();
    // 800*600 is within the bounds, so the refusal can come only from contents that don't match
    // the suffix.
    QTest::newRow("png named jpg") << "a.jpg" << Encoded(800, 600, "PNG") << noLoad;
    QTest::newRow("not a picture") << "a.jpg" << QByteArray(5000, 'x') << noLoad;
}

// An empty notice means the file is taken; the same condition then decides the return value, the
// bytes in the record, the path box and the preview. A refused file must leave all of them empty,
// since there was no earlier picture.
void tst_WallBaseMap::chosenFileChecked()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, notice);
    const QString path = Write(name, data);
    QVERIFY(!path.isEmpty());
    // Created before the dialog loads anything, so that it catches the notice of the load.
    test_notices::Notices oNotices;
    CVideoWallBaseMapStatus rec;
    WallMapInfo dlg(rec, 0);
    dlg.InitDialog(kWall);
    QCOMPARE(dlg.LoadPictures({path}), notice.isEmpty());
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList(notice));
    CVideoWallBaseMapStatus out;
    dlg.GetBaseMap(out);
    // The record holds the file's bytes unchanged, padding included, and not a picture encoded
    // again.
    QCOMPARE(out.oImageData, notice.isEmpty() ? data : QByteArray());
    QCOMPARE(dlg.PathEdit()->text().isEmpty(), !notice.isEmpty());
    QCOMPARE(dlg.PreviewLabel()->pixmap(Qt::ReturnByValue).isNull(), !notice.isEmpty());
    if (notice.isEmpty()) {
        // The preview has this size whatever the shape of the picture: the accepted rows contain
        // both 16:9 (1920*1080) and 5:4 (720*576).
        QCOMPARE(dlg.PreviewLabel()->pixmap(Qt::ReturnByValue).size(), QSize(430, 260));
        QVERIFY(!out.oThumbData.isEmpty());
    }
}

// The path box always names the file whose bytes the record holds.
void tst_WallBaseMap::refusedFileKeepsEarlierPicture()
{
    const QByteArray first = Encoded(800, 600, "JPG");
    const QString a = Write(QStringLiteral("first.jpg"), first);
    const QString b = Write(QStringLiteral("small.jpg"), Encoded(100, 100, "JPG"));
    // This picture would be accepted on its own. That the record still holds the first one, after
    // a single notice, shows that loading ends at the refused file.
    const QString c = Write(QStringLiteral("third.jpg"), Encoded(900, 700, "JPG"));
    test_notices::Notices oNotices;
    WallMapInfo dlg(CVideoWallBaseMapStatus(), 0);
    dlg.InitDialog(kWall);
    WallMapInfo::SetFileChooser([&](QWidget*, const QString& caption, const QString& filter) {
        // On failure QCOMPARE executes a plain return, which doesn't compile in a lambda that
        // returns a QStringList. The inner lambda returns nothing and gives it a place; the
        // chooser then still hands over the three files.
        [&] {
            QCOMPARE(caption, QStringLiteral("Choose BaseMap"));
            QCOMPARE(filter, QStringLiteral("JPEG Pictures (*.jpg);;BMP Pictures (*.bmp)"));
        }();
        return QStringList{a, b, c};
    });
    dlg.BrowseButton()->click();
    CVideoWallBaseMapStatus out;
    dlg.GetBaseMap(out);
    QCOMPARE(out.oImageData, first);
    QString converted;
    // The path box shows the converted form of the path, so the expected text goes through the
    // same conversion.
    CCommonUtil::ConvertFolderPath(a, converted);
    QCOMPARE(dlg.PathEdit()->text(), converted);
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("The minimum image resolution is 720*576.")});
}

void tst_WallBaseMap::thumbnailMadeInMemory()
{
    // The second dot in the name is part of the case: the suffix is what follows the last one.
    const QString path = Write(QStringLiteral("hall.day.jpg"), Encoded(1600, 1200, "JPG"));
    const QStringList before = FolderFiles();
    WallMapInfo dlg(CVideoWallBaseMapStatus(), 0);
    dlg.InitDialog(kWall);
    QVERIFY(dlg.LoadPictures({path}));
    // The thumbnail exists by now, so an unchanged folder shows that no file was left beside the
    // picture.
    QCOMPARE(FolderFiles(), before);
    CVideoWallBaseMapStatus out;
    dlg.GetBaseMap(out);
    QBuffer buf(&out.oThumbData);
    QImageReader reader(&buf);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // Each side is a quarter of the original: 1600*1200 gives 400*300, and the BMP below goes from
    // 800*600 to 200*150.
    QCOMPARE(reader.size(), QSize(400, 300));
    // A BMP gives a BMP thumbnail.
    QImage thumb = QImage::fromData(WallMapInfo::MakeThumbnail(Encoded(800, 600, "BMP")), "BMP");
    QCOMPARE(thumb.size(), QSize(200, 150));
    QVERIFY(WallMapInfo::MakeThumbnail(QByteArray("no picture")).isEmpty());
}

// OK checks the name before the picture and stops at the first thing missing: the first click
// reports only the name although both are absent, the second only the picture.
void tst_WallBaseMap::okInAddModeNeedsPicture()
{
    test_notices::Notices oNotices;
    WallMapInfo dlg(CVideoWallBaseMapStatus(), 0);
    dlg.InitDialog(kWall);
    dlg.OkButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please enter the background image name.")});
    dlg.NameEdit()->setText(QStringLiteral("Hall"));
    dlg.OkButton()->click();
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Please select an image."));
    // Rejected is also the result of a dialog that was never closed, so this shows that OK didn't
    // accept it. The empty list below shows that nothing reached the service either.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetBaseMapList(kWall, list), 0);
    QVERIFY(list.isEmpty());
}

void tst_WallBaseMap::okStoresAndRenameEdits()
{
    const QString path = Write(QStringLiteral("lobby.jpg"), Encoded(1024, 768, "JPG"));
    CVideoWallBaseMapStatus rec;
    rec.rcArea = QRectF(0, 0, 30240, 30240);
    WallMapInfo dlg(rec, 0);
    dlg.InitDialog(kWall);
    dlg.NameEdit()->setText(QStringLiteral("Lobby"));
    QVERIFY(dlg.LoadPictures({path}));
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetBaseMapList(kWall, list), 0);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].strName, QStringLiteral("Lobby"));

    // Rename: edit form from the stored thumbnail, only the name changes.
    test_notices::Notices oNotices;
    WallMapInfo edit(list[0], 1);
    edit.SetWallForEdit(kWall);
    QVERIFY(!edit.BrowseButton()->isEnabled());
    QVERIFY(!edit.PathEdit()->isEnabled());
    QVERIFY(!edit.PreviewLabel()->pixmap(Qt::ReturnByValue).isNull());
    edit.NameEdit()->setText(QStringLiteral("Lobby North"));
    // The failure is set for one call. The first click meets it and must leave the dialog
    // unaccepted with a notice; the second click goes through with the same text.
    svc_test::FailOperation("VideoWallEditBaseMap", SVC_ERR_NOT_FOUND, 1);
    edit.OkButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Object not found.")});
    QCOMPARE(edit.result(), int(QDialog::Rejected));
    edit.OkButton()->click();
    QCOMPARE(edit.result(), int(QDialog::Accepted));
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetBaseMapList(kWall, list), 0);
    // Still one record: the rename changed the stored picture and didn't add a second.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].strName, QStringLiteral("Lobby North"));
}

void tst_WallBaseMap::noFormatNoFileChoice()
{
    test_notices::Notices oNotices;
    int nChosen = 0;
    // An empty list stands for a chooser closed without a choice, which must pass without a
    // notice.
    WallMapInfo::SetFileChooser([&](QWidget*, const QString&, const QString&) {
        ++nChosen;
        return QStringList();
    });
    // The capability as the dialog reads it names the formats in capitals.
    WallMapInfo dlg(CVideoWallBaseMapStatus(), 0);
    dlg.InitDialog(kWall);
    dlg.BrowseButton()->click();
    QCOMPARE(nChosen, 1);
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallBaseMap::enabledPictureShownBehindWindows()
{
    // The disabled picture is stored first, so a canvas that simply showed the first record would
    // fail the id check below.
    Store(QStringLiteral("off"), 0);
    const qint64 lOn = Store(QStringLiteral("on"), 1);
    QVERIFY(lOn > 0);
    auto pCanvas = wall_test::MakeCanvas(kWall);
    pCanvas->LoadCurScene();
    WallBaseMapPane* pPane = pCanvas->GetBaseMapPane();
    QVERIFY(pPane->isVisible());
    QCOMPARE(pPane->GetBaseMapId(), lOn);
    QCOMPARE(pPane->geometry(), QRect(0, 0, pCanvas->GetDrawWidth(), pCanvas->GetDrawHeight()));
    QVERIFY(QFile::exists(pCanvas->BaseMapCacheFile(lOn)));
    // Below every window pane.
    QVERIFY(!pCanvas->GetScreenList().isEmpty());
    // Qt keeps child widgets in stacking order, with later ones on top, so a smaller index means
    // further back.
    const QObjectList children = pCanvas->children();
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        QVERIFY(children.indexOf(pPane) < children.indexOf(reinterpret_cast<QObject*>(pScreen)));
    // Hidden while LEDs are edited, alone in the picture mode.
    pCanvas->SetShowType(1);
    QVERIFY(!pPane->isVisible());
    pCanvas->SetShowType(2);
    QVERIFY(pPane->isVisible());
}

void tst_WallBaseMap::largePictureScaledToPane()
{
    const qint64 lId = Store(QStringLiteral("8k"), 1, 7680, 4320);
    QVERIFY(lId > 0);
    auto pCanvas = wall_test::MakeCanvas(kWall);
    pCanvas->LoadCurScene();
    WallBaseMapPane* pPane = pCanvas->GetBaseMapPane();
    // The pane keeps the picture at full resolution and scales only what it shows, which lets it
    // scale again from the original after the canvas is resized.
    QCOMPARE(pPane->GetImage().size(), QSize(7680, 4320));
    // The whole picture is seen, at the pane's size.
    QCOMPARE(pPane->ShownPixmap().size(), pPane->size());
    pCanvas->resize(300, 300);
    QCOMPARE(pPane->ShownPixmap().size(), pPane->size());
}

void tst_WallBaseMap::hiddenOnlyAfterServiceAgreed()
{
    const qint64 lId = Store(QStringLiteral("on"), 1);
    auto pCanvas = wall_test::MakeCanvas(kWall);
    pCanvas->LoadCurScene();
    WallBaseMapPane* pPane = pCanvas->GetBaseMapPane();
    QVERIFY(pPane->isVisible());
    test_notices::Notices oNotices;
    // Set only after Store(), which enables the picture through the same operation and would
    // otherwise use up the single failure.
    svc_test::FailOperation("VideoWallBaseMapSetEnable", SVC_ERR_NO_PERMISSION, 1);
    pCanvas->OnEnableBaseMap(lId, false);
    QVERIFY(pPane->isVisible());
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("You do not have permission.")});
    pCanvas->OnEnableBaseMap(lId, false);
    QVERIFY(!pPane->isVisible());
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetBaseMapList(kWall, list), 0);
    // Hiding isn't just local to the canvas: the service has the picture as disabled too.
    QCOMPARE(list.value(0).nEnable, 0);
}

void tst_WallBaseMap::deleteClosesShownPicture()
{
    const qint64 lOther = Store(QStringLiteral("other"), 0);
    const qint64 lShown = Store(QStringLiteral("shown"), 1);
    auto pCanvas = wall_test::MakeCanvas(kWall);
    pCanvas->LoadCurScene();
    WallBaseMapPane* pPane = pCanvas->GetBaseMapPane();
    pCanvas->OnDeleteBaseMap(lOther);
    QVERIFY(pPane->isVisible());
    test_notices::Notices oNotices;
    // The picture is already gone, so the service refuses. The refusal must give a notice and must
    // not touch the picture that is shown.
    pCanvas->OnDeleteBaseMap(lOther);
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Object not found.")});
    pCanvas->OnDeleteBaseMap(lShown);
    QVERIFY(!pPane->isVisible());
}

void tst_WallBaseMap::addButtonProposesWholeWallAndLimit()
{
    auto pCanvas = wall_test::MakeCanvas(kWall);
    pCanvas->LoadCurScene();
    QRectF oArea;
    CVideoWallBaseMapStatus seen;
    // Runs in place of the dialog's own loop: it copies what the editor was opened with and
    // cancels, so this first call stores nothing and the count below starts at zero.
    pCanvas->SetDialogRunner([&seen](QDialog* pDlg) {
        auto* pEditor = qobject_cast<WallMapInfo*>(pDlg);
        if (pEditor)
            pEditor->GetBaseMap(seen);
        return int(QDialog::Rejected);
    });
    // The area passed is empty, and the canvas replaces it with the whole wall. The id of -1 marks
    // a record that isn't stored yet.
    pCanvas->OnAddBaseMap(oArea);
    QCOMPARE(seen.rcArea, QRectF(QPointF(0, 0), QPointF(30240, 30240)));
    QCOMPARE(seen.lId, qint64(-1));

    // Eight pictures fill the wall, so the next attempt to add one must be refused.
    for (int i = 0; i < 8; ++i)
        QVERIFY(Store(QStringLiteral("p%1").arg(i), 0) > 0);
    // Cleared so that a rectangle that is still empty afterwards proves the editor wasn't opened
    // at all.
    seen = CVideoWallBaseMapStatus();
    test_notices::Notices oNotices;
    pCanvas->OnAddBaseMap(oArea);
    QCOMPARE(seen.rcArea, QRectF());
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("The number of images reached the upper limit.")});
}

QTEST_MAIN(tst_WallBaseMap)
#include "tst_wall_basemap.moc"

void tst_WallBaseMap::labelsShowWhole_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

// With the program's style sheet, every label of the editor shows its text
// whole, in both languages.
void tst_WallBaseMap::labelsShowWhole()
{
    QFETCH(bool, chinese);
    // Declared outside the inner block so that the language stays installed for as long as the
    // dialog exists. It must be in place before the dialog is built and takes its texts.
    std::unique_ptr<test_lang::Chinese> pChinese;
    if (chinese) {
        pChinese.reset(new test_lang::Chinese);
        QVERIFY(pChinese->Installed());
    }
    QVERIFY(shot_test::LoadAppStyleSheet());
    {
        // The block ends the dialog's life before the style sheet is taken away below.
        WallMapInfo dlg(CVideoWallBaseMapStatus(), 0);
        dlg.InitDialog(kWall);
        // The widths are final only once the dialog is laid out, and isVisible() is false for
        // labels of a dialog that isn't shown.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QStringList lstCut;
        int nLabels = 0;
        for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
            if (pLabel->text().isEmpty() || !pLabel->isVisible())
                continue;
            ++nLabels;
            const int nText = pLabel->fontMetrics().horizontalAdvance(pLabel->text());
            // Text exactly as wide as its label passes: 80 pixels in 80 is fine, 81 in 80 is
            // listed. Cut labels are collected, so one failure names them all.
            if (nText > pLabel->contentsRect().width())
                lstCut << QStringLiteral("%1: %2 > %3").arg(pLabel->text()).arg(nText).arg(pLabel->contentsRect().width());
        }
        // Without this, a dialog in which no label was measured would pass with an empty list.
        QVERIFY(nLabels >= 2);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
                 chinese ? QStringLiteral("图片名称") : QStringLiteral("Image Name"));
        QVERIFY2(lstCut.isEmpty(), qPrintable(lstCut.join(QStringLiteral("; "))));
    }
    // The style sheet belongs to the whole application, so it is removed here to keep it out of
    // later tests.
    qApp->setStyleSheet(QString());
}
