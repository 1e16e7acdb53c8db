// The picture tiles editor: a run of chosen files (the six-picture limit,
// the 512 KiB bound, unreadable and undecodable files, each refused by its
// name while the others are added) and the rules that decide the major
// picture.
#include "widgets/pictures/image_addwdt.h"

#include "tests/notices_capture.h"
#include "tests/picture_inputs.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/mappicadd.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A small picture whose colour depends on shade, so that the pictures of one list differ in their
// bytes and a mix-up shows. Shade has to stay within 0 to 255; the largest used here is 180.
QByteArray jpeg(int shade)
{
    QImage img(40, 50, QImage::Format_RGB32);
    img.fill(QColor(shade, 255 - shade, 90));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return out;
}

// A decodable JPEG padded after its end marker to exactly nBytes.
QByteArray jpegOfSize(int nBytes)
{
    // Decoders stop at the end marker, so the zeros after it change the size and not the picture.
    // nBytes has to be larger than the small JPEG itself, or there is nothing to pad.
    QByteArray data = jpeg(10);
    data.append(QByteArray(nBytes - data.size(), '\0'));
    return data;
}

} // namespace

// Files are made in m_dir, handed over through the FileDialogs hook, and the result is read back
// from the tiles, the signals and the captured notices.
class tst_ImageAddWdt : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // "ok", "big" (524289 bytes), "max" (524288), "bad" (no picture),
    // "missing" (no such file) into files of the temporary folder.
    QStringList makeFiles(const QStringList& kinds)
    {
        QStringList files;
        for (int i = 0; i < kinds.size(); ++i) {
            // {"ok", "big"} gives f0_ok.jpg and f1_big.jpg, the names the expected notices use.
            // With the kind in the name, a "missing" path cannot meet a file left by an earlier
            // row.
            const QString path = m_dir.filePath(QStringLiteral("f%1_%2.jpg").arg(i).arg(kinds.at(i)));
            QByteArray data;
            if (kinds.at(i) == QLatin1String("ok"))
                data = jpeg(20 * i);
            else if (kinds.at(i) == QLatin1String("big"))
                data = jpegOfSize(524289);
            else if (kinds.at(i) == QLatin1String("max"))
                data = jpegOfSize(524288);
            else if (kinds.at(i) == QLatin1String("bad"))
                data = "not a picture at all";
            else if (kinds.at(i) == QLatin1String("bomb"))
                data = picture_inputs::Of(picture_inputs::Bomb);
            else if (kinds.at(i) == QLatin1String("half"))
                data = picture_inputs::Of(picture_inputs::Truncated);
            else if (kinds.at(i) == QLatin1String("damaged"))
                data = picture_inputs::Of(picture_inputs::Damaged);
            // A missing file still gets its path in the list, so the widget is asked to open
            // something that is not there.
            if (kinds.at(i) != QLatin1String("missing")) {
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly))
                    return {};
                f.write(data);
            }
            files << path;
        }
        return files;
    }

    // Answers just the request for several files with the JPEG filter; another mode or filter gets
    // an empty list and the test sees no tiles. The list is captured by value because the hook is
    // called after this function has returned.
    static void choose(const QStringList& files)
    {
        FileDialogs::SetHook([files](const FileDialogs::Request& r) {
            return r.eMode == FileDialogs::OpenMany && r.strFilter == QLatin1String("Images (*.jpg)") ? files
                                                                                                        : QStringList();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        picture_inputs::CapAddressSpace();
    }
    void cleanup() { FileDialogs::SetHook({}); }

    void chooseFiles_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("tiles");
        // Whether the tile that adds pictures is still offered, which ends when the sixth picture
        // is in.
        QTest::addColumn<bool>("addShown");
        QTest::addColumn<QStringList>("notices");
        const QString oversize = QStringLiteral("Oversize file. Please use image under 512 K.");
        const QString undecodable = QStringLiteral("Failed to load the image.");
        QStringList eight;
        for (int i = 0; i < 8; ++i)
            eight << QStringLiteral("ok");
        // Each refused file by its name; the files after it are still added.
        auto refused = [](const char* pszFile, const QString& strReason) {
            return QStringLiteral("%1 was not added: %2").arg(QLatin1String(pszFile), strReason);
        };
        const QString full = QStringLiteral("Up to 6 photos.");
        // Files 0 to 5 fill the row; f6 and f7 each get a notice of their own, in the order of the
        // files.
        QTest::newRow("eight files give six")
            << eight << 6 << false << QStringList{refused("f6_ok.jpg", full), refused("f7_ok.jpg", full)};
        QTest::newRow("exactly 512 KiB passes") << QStringList{"max", "ok"} << 2 << true << QStringList();
        QTest::newRow("one byte more refused, the rest added")
            << QStringList{"ok", "big", "ok", "ok"} << 3 << true << QStringList{refused("f1_big.jpg", oversize)};
        QTest::newRow("unreadable refused, the rest added")
            << QStringList{"ok", "missing", "ok"} << 2 << true
            << QStringList{refused("f1_missing.jpg", QStringLiteral("The file cannot be opened."))};
        // The first two are refused, so the major picture has to be the third file. The test looks
        // for the first good kind instead of taking index 0.
        QTest::newRow("first of several refused")
            << QStringList{"bad", "big", "ok"} << 1 << true
            << QStringList{refused("f0_bad.jpg", undecodable), refused("f1_big.jpg", oversize)};
        QTest::newRow("undecodable goes on")
            << QStringList{"ok", "bad", "ok"} << 2 << true << QStringList{refused("f1_bad.jpg", undecodable)};
        QTest::newRow("cancelled") << QStringList() << 0 << true << QStringList();
        // Refused from their headers or their whole decode, nothing decoded at full size.
        QTest::newRow("30000 x 30000 refused by its header")
            << QStringList{"ok", "bomb", "ok"} << 2 << true
            << QStringList{refused("f1_bomb.jpg", QStringLiteral("The resolution of an imported image exceeds 1920*1080."))};
        QTest::newRow("half a JPEG refused")
            << QStringList{"ok", "half"} << 1 << true << QStringList{refused("f1_half.jpg", undecodable)};
        QTest::newRow("damaged JPEG refused")
            << QStringList{"ok", "damaged"} << 1 << true << QStringList{refused("f1_damaged.jpg", undecodable)};
    }
    void chooseFiles()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, tiles);
        QFETCH(bool, addShown);
        QFETCH(QStringList, notices);
        test_notices::Notices oNotices;
        ImageAddWdt w;
        // Set up before the files are chosen, as the signal comes while they are added.
        QSignalSpy major(&w, &ImageAddWdt::sig_setmajorpic);
        const QStringList files = makeFiles(kinds);
        // makeFiles returns an empty list when a file cannot be written; this stops the test
        // before it checks the wrong thing.
        QCOMPARE(files.size(), kinds.size());
        choose(files);
        // The peak so far, to tell at the end how far this row raised it. A picture decoded at
        // full size would show there.
        const long lPeakBefore = picture_inputs::PeakMb();
        // Emits the add tile's own signal, as a press on it would. The hook answers at once, so
        // the tiles are in place when this line is done.
        emit w.AddTile()->pressAddPic();
        QCOMPARE(w.PictureCount(), tiles);
        // The widget is not shown, so isVisible() would be false in any case; isVisibleTo() tells
        // whether the tile itself was hidden.
        QCOMPARE(w.AddTile()->isVisibleTo(&w), addShown);
        QCOMPARE(oNotices.Texts(), notices);
        // The first picture of an empty row is the major one, with its file's bytes.
        QCOMPARE(major.count(), tiles > 0 ? 1 : 0);
        QCOMPARE(w.MajorTile(), w.Tile(0));
        QList<CPicFile> pics;
        // A value GetPictures would not give by itself. It has to be still there when no picture
        // was added, which shows that the index is left alone if there is no major one.
        int majorIndex = -7;
        w.GetPictures(pics, majorIndex);
        QCOMPARE(pics.size(), tiles);
        QCOMPARE(majorIndex, tiles > 0 ? 0 : -7);
        if (tiles > 0) {
            // With {"bad", "big", "ok"} this stops at 2. The loop ends because at least one tile
            // means at least one "ok" or "max" in the list.
            int nFirstGood = 0;
            while (kinds.at(nFirstGood) != QLatin1String("ok") && kinds.at(nFirstGood) != QLatin1String("max"))
                ++nFirstGood;
            QFile f(files.at(nFirstGood));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray first = f.readAll();
            // The file's own bytes are kept and sent on, padding included, not a picture encoded
            // anew.
            QCOMPARE(pics.first().baData, first);
            QCOMPARE(major.first().first().toByteArray(), first);
        }
        QVERIFY(picture_inputs::PeakWithinLimit(lPeakBefore));
    }

    void setPicturesMajor_data()
    {
        QTest::addColumn<int>("majorIndex");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("none at -1") << -1 << -1;
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        // Three pictures are set, so 2 is the last index and 3 means no major picture, just like
        // -1.
        QTest::newRow("beyond the list") << 3 << -1;
    }
    void setPicturesMajor()
    {
        QFETCH(int, majorIndex);
        QFETCH(int, expected);
        ImageAddWdt w;
        QSignalSpy major(&w, &ImageAddWdt::sig_setmajorpic);
        QList<CPicFile> in;
        for (int i = 0; i < 3; ++i) {
            CPicFile p;
            p.baData = jpeg(60 * i);
            in << p;
        }
        w.SetPictures(in, majorIndex);
        QCOMPARE(w.PictureCount(), 3);
        QCOMPARE(major.count(), expected < 0 ? 0 : 1);
        QCOMPARE(w.MajorTile(), expected < 0 ? nullptr : w.Tile(expected));
        QList<CPicFile> out;
        // Starts at the value that stands for none, since GetPictures leaves it untouched without
        // a major picture.
        int got = -1;
        w.GetPictures(out, got);
        QCOMPARE(got, expected);
        QCOMPARE(out.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(out.at(i).baData, in.at(i).baData);
    }

    void removeAndDoubleClick()
    {
        ImageAddWdt w;
        QList<CPicFile> in;
        for (int i = 0; i < 3; ++i) {
            CPicFile p;
            p.baData = jpeg(70 * i);
            in << p;
        }
        w.SetPictures(in, 1);
        // The spies come after SetPictures, which announces the picture at index 1 itself; the
        // counts below start from zero.
        QSignalSpy major(&w, &ImageAddWdt::sig_setmajorpic);
        QSignalSpy none(&w, &ImageAddWdt::sig_remove_majorpic);
        // Removing another tile leaves the major one.
        emit w.Tile(2)->sig_close(w.Tile(2));
        QCOMPARE(w.PictureCount(), 2);
        QCOMPARE(major.count(), 0);
        // The major tile stays at index 1 because the removed one stood after it.
        QCOMPARE(w.MajorTile(), w.Tile(1));
        // Removing the major one makes the first remaining major.
        emit w.Tile(1)->sig_close(w.Tile(1));
        QCOMPARE(major.count(), 1);
        // The signal has to carry the bytes of the picture that takes over, here the first of the
        // list.
        QCOMPARE(major.last().first().toByteArray(), in.at(0).baData);
        QCOMPARE(w.MajorTile(), w.Tile(0));
        // Double click on the major one emits again.
        QTest::mouseDClick(w.Tile(0), Qt::LeftButton);
        QCOMPARE(major.count(), 2);
        // The last one gone: no major picture.
        emit w.Tile(0)->sig_close(w.Tile(0));
        // Nothing is left to take over, so the other signal tells the listener to drop its major
        // picture.
        QCOMPARE(none.count(), 1);
        QCOMPARE(w.PictureCount(), 0);
        QCOMPARE(w.MajorTile(), nullptr);
        // Runs pending deferred deletes while the widget still exists; with no event loop here
        // they would otherwise wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sixSetHidesAddAndReadOnly()
    {
        ImageAddWdt w;
        QList<CPicFile> in;
        // One more than fits: the seventh is dropped, and the add tile is hidden as it is after
        // choosing files.
        for (int i = 0; i < 7; ++i) {
            CPicFile p;
            p.baData = jpeg(30 * i);
            in << p;
        }
        w.SetPictures(in, 0);
        QCOMPARE(w.PictureCount(), 6);
        QVERIFY(!w.AddTile()->isVisibleTo(&w));
        // Five are left, so there is room again and the add tile has to come back.
        emit w.Tile(3)->sig_close(w.Tile(3));
        QVERIFY(w.AddTile()->isVisibleTo(&w));
        w.SetReadOnly();
        // Hidden although a place is free: read only counts for more than the number of pictures.
        QVERIFY(!w.AddTile()->isVisibleTo(&w));
        QSignalSpy major(&w, &ImageAddWdt::sig_setmajorpic);
        QTest::mouseDClick(w.Tile(2), Qt::LeftButton);
        QCOMPARE(major.count(), 0);
        QVERIFY(!w.Tile(2)->IsCloseEnabled());
        w.ClearPictures();
        QCOMPARE(w.PictureCount(), 0);
        // Clearing brings the add tile back, even after SetReadOnly.
        QVERIFY(w.AddTile()->isVisibleTo(&w));
        QCOMPARE(w.MajorTile(), nullptr);
    }

    void undecodableSetPicturesKeepsGoing()
    {
        test_notices::Notices oNotices;
        ImageAddWdt w;
        QSignalSpy major(&w, &ImageAddWdt::sig_setmajorpic);
        CPicFile bad;
        bad.baData = "xx";
        CPicFile good;
        good.baData = jpeg(5);
        // Index 0 counts the given list, not the tiles. The bad picture stood there, so the good
        // one does not become major though its tile is now the first.
        w.SetPictures({bad, good}, 0);
        QCOMPARE(w.PictureCount(), 1);
        QCOMPARE(major.count(), 1); // announced, yet no tile is major
        QCOMPARE(w.MajorTile(), nullptr);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Failed to load the image.")});
        // A failure, with the failure's sign.
        QCOMPARE(oNotices.All().first().lType, 0);
    }
};

QTEST_MAIN(tst_ImageAddWdt)
#include "tst_image_addwdt.moc"
