// The behaviour views without a service: the picture tile, the grid's
// index arithmetic, the page's wrap and clamp of record indexes, the
// picture file names and the export folder names.

#include "behaviour/behavior_common.h"
#include "behaviour/behavior_form.h"
#include "behaviour/behaviorformmodelex.h"
#include "behaviour/behaviorformpictablewidget.h"
#include "behaviour/behaviorshowpictrue.h"

#include <QBuffer>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paints a one-colour image of the given size and encodes it as JPEG in memory, so the tile tests
// need no picture files on disk.
QByteArray jpeg(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes through a pointer into bytes, so bytes is declared first and outlives it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// Sets only the four fields that most tests read. Other fields keep the defaults of CBehaviorBean,
// so a test that needs one sets it itself, as modelColumns does with strDevName.
CBehaviorBean record(const std::string& chn, int type, const std::string& time, const QByteArray& pic)
{
    CBehaviorBean r;
    r.strChnName = chn;
    r.nAlarmType = type;
    r.strAlarmTime = time;
    r.baPicData = pic;
    return r;
}

} // namespace

// Qt Test finds the private slots by name through moc and runs a slot once for each row that its
// partner ending in _data adds. Renaming one of a pair without the other leaves the test without
// its rows.
class tst_BehaviorViews : public QObject
{
    Q_OBJECT
private slots:
    void tileSetData_data();
    void tileSetData();
    void tilePictureFillsItsArea_data();
    void tilePictureFillsItsArea();
    void tileSelection();
    void onLinkSlot_data();
    void onLinkSlot();
    void wrapAndClamp_data();
    void wrapAndClamp();
    void pictureFile_data();
    void pictureFile();
    void freeFolder();
    void modelColumns();
};

// The first four columns are the record's input, the last four what the tile must show for it.
void tst_BehaviorViews::tileSetData_data()
{
    QTest::addColumn<QString>("chn");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<QString>("shownTime");
    QTest::addColumn<bool>("shownPicture");
    const QString t = QStringLiteral("2026-03-10 14:59:01");
    QTest::newRow("intrusion") << "A Lobby" << 904 << t << true << "A Lobby" << "Intrusion Detection" << t << true;
    QTest::newRow("line crossing") << "A Lobby" << 905 << t << true << "A Lobby" << "Cross Line Detection" << t << true;
    QTest::newRow("other type empty") << "A Lobby" << 906 << t << true << "A Lobby" << "" << t << true;
    QTest::newRow("1202 keeps the line empty") << "A Lobby" << 1202 << t << true << "A Lobby" << "" << t << true;
    QTest::newRow("no name, no time: empty, no placeholder") << "" << 904 << "" << true << "" << "Intrusion Detection"
                                                             << "" << true;
    // With picture false, tileSetData passes the single byte "x", which does not decode as an
    // image, so the tile must keep the pixmap it had at construction.
    QTest::newRow("no picture bytes: the no-picture image") << "A Lobby" << 904 << t << false << "A Lobby"
                                                            << "Intrusion Detection" << t << false;
}

void tst_BehaviorViews::tileSetData()
{
    QFETCH(QString, chn);
    QFETCH(int, type);
    QFETCH(QString, time);
    QFETCH(bool, picture);
    QFETCH(QString, name);
    QFETCH(QString, alarm);
    QFETCH(QString, shownTime);
    QFETCH(bool, shownPicture);
    BehaviorShowPictrue tile;
    QCOMPARE(tile.size(), QSize(300, 250));
    // Taken before SetData, so this is the pixmap of a tile without a record. The copy keeps the
    // same cache key, which the last check relies on.
    const QPixmap placeholder = tile.PictureLabel()->pixmap(Qt::ReturnByValue);
    QVERIFY(!placeholder.isNull());
    tile.SetData(record(chn.toStdString(), type, time.toStdString(), picture ? jpeg(QSize(640, 360)) : QByteArray("x")));
    QCOMPARE(tile.NameLabel()->text(), name);
    QCOMPARE(tile.AlarmLabel()->text(), alarm);
    QCOMPARE(tile.TimeLabel()->text(), shownTime);
    // Covers every label in the tile, also those without an accessor: none may show text that
    // begins with an angle bracket, such as markup or a bracketed placeholder.
    for (QLabel* l : tile.findChildren<QLabel*>())
        QVERIFY2(!l->text().startsWith(QLatin1Char('<')), qPrintable(l->text()));
    const QPixmap shown = tile.PictureLabel()->pixmap(Qt::ReturnByValue);
    // Equal keys mean that the tile still shows the very same pixmap. The check works both ways: a
    // decoded picture must change the key, and undecodable bytes must not.
    QCOMPARE(shown.cacheKey() != placeholder.cacheKey(), shownPicture);
}

void tst_BehaviorViews::tilePictureFillsItsArea_data()
{
    QTest::addColumn<QSize>("source");
    QTest::newRow("wide") << QSize(1920, 400);
    QTest::newRow("tall") << QSize(200, 900);
    QTest::newRow("tiny") << QSize(8, 8);
}

// The pixmap must measure 296 by 182 whatever the shape of the source. Scaling 1920 by 400 with
// its proportions kept would give about 296 by 62 and fail, and the 8 by 8 source must be
// enlarged.
void tst_BehaviorViews::tilePictureFillsItsArea()
{
    QFETCH(QSize, source);
    BehaviorShowPictrue tile;
    tile.SetData(record("c", 904, "t", jpeg(source)));
    QCOMPARE(tile.PictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(296, 182));
}

void tst_BehaviorViews::tileSelection()
{
    BehaviorShowPictrue tile;
    // The frame is looked up by its object name, so renaming picFrame in the tile fails here.
    auto* pFrame = tile.findChild<QFrame*>(QStringLiteral("picFrame"));
    QVERIFY(pFrame);
    const QString grey = pFrame->styleSheet();
    QVERIFY(grey.contains(QStringLiteral("224, 227, 230")));
    tile.SetSelected(true);
    QVERIFY(pFrame->styleSheet().contains(QStringLiteral("255, 153, 51")));
    tile.SetSelected(false);
    // Compared with the style sheet read before the selection, so deselecting must restore the
    // whole sheet and not just its colour.
    QCOMPARE(pFrame->styleSheet(), grey);
}

// With four columns the expected cell is the wrapped index divided by 4 and its remainder. Index
// -1 of 5 records wraps to 4, which is row 1, column 0; -1 of 12 wraps to 11, which is row 2,
// column 3.
void tst_BehaviorViews::onLinkSlot_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("5 records, before the first") << 5 << -1 << 1 << 0;
    QTest::newRow("8 records, before the first") << 8 << -1 << 1 << 3;
    QTest::newRow("8 records, past the last") << 8 << 8 << 0 << 0;
    QTest::newRow("8 records, sixth") << 8 << 5 << 1 << 1;
    QTest::newRow("1 record, before the first") << 1 << -1 << 0 << 0;
    QTest::newRow("12 records, before the first") << 12 << -1 << 2 << 3;
}

void tst_BehaviorViews::onLinkSlot()
{
    QFETCH(int, records);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    // The grid is given the address of this list, so the list is declared first and outlives the
    // grid.
    QList<CBehaviorBean> lst;
    for (int i = 0; i < records; ++i)
        lst << record("c", 904, "t", QByteArray());
    BehaviorFormPicTableWidget grid;
    grid.SetDataList(&lst);
    grid.setColumnCount(4);
    // Rounds up, so a partly filled last row still exists: 5 records give 2 rows, 8 also give 2,
    // and 1 gives 1.
    grid.setRowCount((records + 3) / 4);
    // OnLinkSlot reports its cell through cellClicked, so the spy must be attached before the
    // call. The count of one also catches a signal sent twice.
    QSignalSpy clicked(&grid, &QTableWidget::cellClicked);
    grid.OnLinkSlot(index);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), row);
    QCOMPARE(clicked.at(0).at(1).toInt(), column);
    // The cell's record is the wrapped index.
    QCOMPARE(row * 4 + column, BehaviorForm::WrapIndex(index, records));
}

// Wrapping moves an index outside the range to the other end, clamping to the nearest end: -1 of
// 12 becomes 11 or 0.
void tst_BehaviorViews::wrapAndClamp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("wrapped");
    QTest::addColumn<int>("clamped");
    QTest::newRow("before the first") << -1 << 12 << 11 << 0;
    QTest::newRow("past the last") << 12 << 12 << 0 << 11;
    QTest::newRow("far past") << 40 << 5 << 0 << 4;
    QTest::newRow("inside") << 3 << 5 << 3 << 3;
    // Without records there is no valid index, so both functions return -1 and a caller must test
    // for that before indexing.
    QTest::newRow("none") << 0 << 0 << -1 << -1;
}

void tst_BehaviorViews::wrapAndClamp()
{
    QFETCH(int, index);
    QFETCH(int, records);
    QFETCH(int, wrapped);
    QFETCH(int, clamped);
    QCOMPARE(BehaviorForm::WrapIndex(index, records), wrapped);
    QCOMPARE(BehaviorForm::ClampIndex(index, records), clamped);
}

void tst_BehaviorViews::pictureFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain gets .jpg") << "A Lobby_20260310145901" << "/snap/A Lobby_20260310145901.jpg";
    QTest::newRow("ends in .jpg") << "cam.jpg" << "/snap/cam.jpg";
    // The ending is matched by case, so .JPG does not count as .jpg and a second ending is added.
    QTest::newRow("upper case ending gets .jpg") << "cam.JPG" << "/snap/cam.JPG.jpg";
    QTest::newRow("parent folder dropped") << "../../etc/passwd" << "/snap/passwd.jpg";
    // Backslashes count as folder separators on each platform, so only the last part of the name
    // stays under the snapshot folder.
    QTest::newRow("backslashes too") << "..\\..\\win.jpg" << "/snap/win.jpg";
    QTest::newRow("absolute path") << "/tmp/x" << "/snap/x.jpg";
    // A name without a file part gives an empty path rather than the folder itself, so callers can
    // tell that there is nothing to write.
    QTest::newRow("no file part") << "../" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_BehaviorViews::pictureFile()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(Behavior::PictureFile(QStringLiteral("/snap"), name), file);
    // The separator is not doubled when the folder ends with one.
    if (!file.isEmpty())
        QCOMPARE(Behavior::PictureFile(QStringLiteral("/snap/"), name), file);
}

// ExportFolder only picks a free path and does not create it: QDir::mkdir fails on an existing
// folder, so the checks on mkdir would fail otherwise. Each folder made here pushes the next
// answer to the following suffix, from none to _1 to _2.
void tst_BehaviorViews::freeFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stamp = QStringLiteral("20260310150000");
    QCOMPARE(BehaviorForm::ExportFolder(dir.path(), stamp), dir.filePath(stamp));
    QVERIFY(QDir(dir.path()).mkdir(stamp));
    QCOMPARE(BehaviorForm::ExportFolder(dir.path(), stamp), dir.filePath(stamp + QStringLiteral("_1")));
    QVERIFY(QDir(dir.path()).mkdir(stamp + QStringLiteral("_1")));
    QCOMPARE(BehaviorForm::ExportFolder(dir.path(), stamp), dir.filePath(stamp + QStringLiteral("_2")));
}

void tst_BehaviorViews::modelColumns()
{
    QList<CBehaviorBean> lst{record("A Lobby", 905, "2026-03-10 14:59:01", QByteArray())};
    lst[0].strDevName = "NVR Building A";
    QTableView view;
    // Declared after the view and the list it is given, so the model is destroyed before both.
    BehaviorFormModelEx model(&view, &lst);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Alarm Type"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("NVR Building A"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("Cross Line Detection"));
    QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The model accepts the edit and returns true, yet the cell still shows the record's own
    // channel name. True here does not mean that a value was stored.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("x")));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("A Lobby"));
}

QTEST_MAIN(tst_BehaviorViews)
#include "tst_behavior_views.moc"
