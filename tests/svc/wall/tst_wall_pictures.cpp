// Background pictures of walls: stored bytes with their checks, the limit
// over all walls, rename, enable, delete, the picture file written on
// request, the current scene's list and notice 53.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "wall_site_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Encoded(int w, int h, const char* format)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(20, 90, 160));
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return data;
}

CVideoWallBaseMapStatus Picture(const QString& name, const QByteArray& data)
{
    CVideoWallBaseMapStatus rec;
    rec.strName = name;
    rec.strPath = QStringLiteral("/pictures/") + name + QStringLiteral(".jpg");
    rec.rcArea = QRectF(0, 0, 30240, 30240);
    rec.oImageData = data;
    rec.oThumbData = QByteArray("thumb-") + name.toUtf8();
    return rec;
}

} // namespace

class tst_WallPictures : public QObject, protected WallSiteFixture
{
    Q_OBJECT
private slots:
    void init() { StartWallSite(); }
    void cleanup() { LeaveWallSite(); }

    void capabilityOffersJpegAndBmp();
    void addListsPictureWithNotice();
    void addRefusesBadPictures_data();
    void addRefusesBadPictures();
    void limitCountsAllWalls();
    void renameKeepsPictureBytes();
    void enableAndDelete();
    void pictureFileWrittenOnRequest();
    void currentSceneCarriesPictures();
};

void tst_WallPictures::capabilityOffersJpegAndBmp()
{
    CVideoWallInfo none;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetCap(none, cap), 0);
    QVERIFY(QString::fromStdString(cap.strBaseMapFormat).contains(QLatin1String("JPEG")));
    QVERIFY(QString::fromStdString(cap.strBaseMapFormat).contains(QLatin1String("BMP")));
    QCOMPARE(cap.nBaseMapMaxWidth, 7680);
    QCOMPARE(cap.nBaseMapMinHeight, 576);
    QCOMPARE(cap.nBaseMapMaxNum, 8);
}

void tst_WallPictures::addListsPictureWithNotice()
{
    QVERIFY(ClearNotices());
    CVideoWallBaseMapStatus rec = Picture(QStringLiteral("hall"), Encoded(800, 600, "JPG"));
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, rec), 0);
    QVERIFY(rec.lId > 0);

    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].lId, rec.lId);
    QCOMPARE(list[0].strName, QStringLiteral("hall"));
    QCOMPARE(list[0].nEnable, 0);
    QCOMPARE(list[0].rcArea, QRectF(0, 0, 30240, 30240));
    QCOMPARE(list[0].oThumbData, QByteArray("thumb-hall"));
    QVERIFY(list[0].oImageData.isEmpty());

    QVERIFY(svc_test::WaitForEvents());
    const auto seen = m_notices.Of(EVENT_WALL_PICTURES_CHANGED);
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen[0].kind, qint64(0));
    QCOMPARE(seen[0].items, (QList<QPair<qint64, qint64>>{qMakePair(rec.lId, kRxcWall)}));
}

void tst_WallPictures::addRefusesBadPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expected");
    QByteArray huge = Encoded(720, 576, "BMP");
    huge.append(QByteArray(33554433 - huge.size(), '\0'));
    QByteArray atLimit = Encoded(720, 576, "BMP");
    atLimit.append(QByteArray(33554432 - atLimit.size(), '\0'));
    QTest::newRow("no name") << QString() << Encoded(800, 600, "JPG") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("name of 65") << QString(65, QLatin1Char('n')) << Encoded(800, 600, "JPG") << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no bytes") << QStringLiteral("a") << QByteArray() << 2130;
    QTest::newRow("png") << QStringLiteral("a") << Encoded(800, 600, "PNG") << 2100;
    QTest::newRow("not a picture") << QStringLiteral("a") << QByteArray(2000, 'x') << 2100;
    QTest::newRow("too wide") << QStringLiteral("a") << Encoded(7681, 600, "JPG") << 2143;
    QTest::newRow("too low") << QStringLiteral("a") << Encoded(800, 575, "JPG") << 2140;
    QTest::newRow("one byte over 32 MiB") << QStringLiteral("a") << huge << int(SVC_ERR_PICTURE_SIZE);
    QTest::newRow("exactly 32 MiB") << QStringLiteral("a") << atLimit << 0;
    QTest::newRow("smallest bmp") << QStringLiteral("a") << Encoded(720, 576, "BMP") << 0;
    QTest::newRow("largest jpeg") << QString(64, QLatin1Char('n')) << Encoded(7680, 4320, "JPG") << 0;
}

void tst_WallPictures::addRefusesBadPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(int, expected);
    CVideoWallBaseMapStatus rec = Picture(name, data);
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, rec), expected);
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.size(), expected == 0 ? 1 : 0);
    QCOMPARE(rec.lId > 0, expected == 0);
}

void tst_WallPictures::limitCountsAllWalls()
{
    // A record without path and thumbnail is stored all the same.
    CVideoWallBaseMapStatus bare;
    bare.strName = QStringLiteral("bare");
    bare.rcArea = QRectF(0, 0, 100, 100);
    bare.oImageData = Encoded(800, 600, "JPG");
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, bare), 0);
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.value(0).strPath, QString());
    std::list<CBatchTaskResult> items(1);
    items.front().lId = bare.lId;
    QCOMPARE(m_svc->VideoWallDelBaseMap(kRxcWall, items), 0);

    const QByteArray data = Encoded(800, 600, "JPG");
    for (int i = 0; i < 8; ++i) {
        CVideoWallBaseMapStatus rec = Picture(QStringLiteral("p%1").arg(i), data);
        QCOMPARE(m_svc->VideoWallAddBaseMap(i < 5 ? kRxcWall : 1, rec), 0);
    }
    CVideoWallBaseMapStatus ninth = Picture(QStringLiteral("ninth"), data);
    QCOMPARE(m_svc->VideoWallAddBaseMap(1, ninth), int(SVC_ERR_PICTURE_COUNT));
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, ninth), int(SVC_ERR_PICTURE_COUNT));
    QCOMPARE(ninth.lId, qint64(-1));
    CVideoWallBaseMapStatus unknownWall = Picture(QStringLiteral("x"), data);
    QCOMPARE(m_svc->VideoWallAddBaseMap(999, unknownWall), int(SVC_ERR_NOT_FOUND));
}

void tst_WallPictures::renameKeepsPictureBytes()
{
    CVideoWallBaseMapStatus rec = Picture(QStringLiteral("old"), Encoded(800, 600, "JPG"));
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, rec), 0);
    CVideoWallBaseMapStatus edit = rec;
    edit.strName = QStringLiteral("new");
    edit.oImageData.clear();
    QCOMPARE(m_svc->VideoWallEditBaseMap(kRxcWall, edit), 0);
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.value(0).strName, QStringLiteral("new"));

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("cache/p.jpg"));
    QCOMPARE(m_svc->VideoWallGetBaseMap(kRxcWall, rec.lId, path), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), rec.oImageData);

    edit.strName.clear();
    QCOMPARE(m_svc->VideoWallEditBaseMap(kRxcWall, edit), int(SVC_ERR_INVALID_PARAM));
    edit.strName = QStringLiteral("x");
    edit.lId = rec.lId + 100;
    QCOMPARE(m_svc->VideoWallEditBaseMap(kRxcWall, edit), int(SVC_ERR_NOT_FOUND));
    // Another wall's id does not reach the picture.
    edit.lId = rec.lId;
    QCOMPARE(m_svc->VideoWallEditBaseMap(1, edit), int(SVC_ERR_NOT_FOUND));
}

void tst_WallPictures::enableAndDelete()
{
    const QByteArray data = Encoded(800, 600, "JPG");
    CVideoWallBaseMapStatus a = Picture(QStringLiteral("a"), data);
    CVideoWallBaseMapStatus b = Picture(QStringLiteral("b"), data);
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, a), 0);
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, b), 0);
    QVERIFY(ClearNotices());

    QCOMPARE(m_svc->VideoWallBaseMapSetEnable(kRxcWall, b.lId, 1), 0);
    QCOMPARE(m_svc->VideoWallBaseMapSetEnable(kRxcWall, b.lId, 2), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->VideoWallBaseMapSetEnable(kRxcWall, b.lId + 50, 1), int(SVC_ERR_NOT_FOUND));
    QList<CVideoWallBaseMapStatus> list;
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].nEnable, 0);
    QCOMPARE(list[1].nEnable, 1);

    std::list<CBatchTaskResult> items(2);
    items.front().lId = a.lId;
    items.back().lId = a.lId + 100;
    QCOMPARE(m_svc->VideoWallDelBaseMap(kRxcWall, items), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallGetBaseMapList(kRxcWall, list), 0);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].lId, b.lId);

    QVERIFY(svc_test::WaitForEvents());
    const auto seen = m_notices.Of(EVENT_WALL_PICTURES_CHANGED);
    QCOMPARE(int(seen.size()), 2);
    QCOMPARE(seen[0].kind, qint64(2));
    QCOMPARE(seen[1].kind, qint64(1));
    QCOMPARE(seen[1].items, (QList<QPair<qint64, qint64>>{qMakePair(a.lId, kRxcWall)}));
}

void tst_WallPictures::pictureFileWrittenOnRequest()
{
    QString path = QStringLiteral("/proc/no-such-folder/x.jpg");
    QCOMPARE(m_svc->VideoWallGetBaseMap(kRxcWall, 1, path), int(SVC_ERR_NOT_FOUND));
    CVideoWallBaseMapStatus rec = Picture(QStringLiteral("a"), Encoded(800, 600, "JPG"));
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, rec), 0);
    QCOMPARE(m_svc->VideoWallGetBaseMap(kRxcWall, rec.lId, path), int(SVC_ERR_IO));
    QCOMPARE(m_svc->VideoWallGetBaseMap(1, rec.lId, path), int(SVC_ERR_NOT_FOUND));
}

void tst_WallPictures::currentSceneCarriesPictures()
{
    CVideoWallBaseMapStatus rec = Picture(QStringLiteral("a"), Encoded(800, 600, "JPG"));
    QCOMPARE(m_svc->VideoWallAddBaseMap(kRxcWall, rec), 0);
    CVideoWallScene scene;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, scene), 0);
    QCOMPARE(scene.m_lstBaseMap.size(), 1);
    QCOMPARE(scene.m_lstBaseMap[0].lId, rec.lId);
    CVideoWallScene other;
    QCOMPARE(m_svc->VideoWallGetCurScene(1, VIDEOWALL_TYPE_DECODER, other), 0);
    QVERIFY(other.m_lstBaseMap.isEmpty());
}

QTEST_GUILESS_MAIN(tst_WallPictures)
#include "tst_wall_pictures.moc"
