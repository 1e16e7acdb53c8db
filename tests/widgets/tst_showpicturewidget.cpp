/*
 * Drives the picture viewer through its two ways of working: walking a map of channels and their
 * snapshot files, and a row mode in which the page supplies each picture as bytes. Solid colour
 * images identify which picture is on screen, and a four-colour image shows which part is visible
 * after zooming or dragging. Mouse and wheel events are built by hand and delivered synchronously,
 * so state can be read right after each one. Each test gets a new viewer of 200 by 100 pixels, on
 * which the expected coordinates depend.
 */
#include "widgets/pictures/showpicturewidget.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// The ids ascend from A to C. The pictures are kept in a std::map, so this is also the order in
// which the channels are walked.
const CHN_ID kChnA = 0x100000001LL;
const CHN_ID kChnB = 0x100000002LL;
const CHN_ID kChnC = 0x100000003LL;

// A channel together with the index of the picture within that channel's list.
typedef QPair<CHN_ID, int> Shown;

// Turns the recorded signals into comparable pairs, in order of emission.
QList<Shown> Changes(const QSignalSpy& spy)
{
    QList<Shown> changes;
    for (const QList<QVariant>& args : spy)
        changes << Shown(args.at(0).value<CHN_ID>(), args.at(1).toInt());
    return changes;
}

QList<int> Rows(const QSignalSpy& spy)
{
    QList<int> rows;
    for (const QList<QVariant>& args : spy)
        rows << args.at(0).toInt();
    return rows;
}

// Gives all paths the same channel id, in the order passed, so position in the list is the index
// the viewer reports.
SNAP_LIST Snaps(CHN_ID chnId, const QStringList& paths)
{
    SNAP_LIST snaps;
    for (const QString& path : paths) {
        CSnapBean snap;
        snap.lChnId = chnId;
        snap.strFilePath = path.toStdString();
        snaps.push_back(snap);
    }
    return snaps;
}

// Four quadrants: red, green (top); blue, yellow (bottom).
QImage Quadrants()
{
    // The borders lie at x = 20 and y = 10. Pixel (5, 15), for example, is in the lower left and
    // so blue. The 2:1 shape matches the 200 by 100 viewer, which shows it enlarged five times
    // when not zoomed.
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, y < 10 ? (x < 20 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (x < 20 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return image;
}

// PNG is lossless, so colours can be compared exactly after decoding.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void Wheel(QWidget* widget, const QPoint& pos, int delta)
{
    // The step goes into the vertical angle delta, where 120 is one notch of an ordinary wheel;
    // the pixel delta stays empty.
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void Mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    // Qt reports NoButton as the cause of a move; the buttons held during it are passed
    // separately, and a drag is recognised by those.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_ShowPictureWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void walkThroughChannels();
    void singlePictureReannounced();
    void emptyChannelsAreSkipped_data();
    void emptyChannelsAreSkipped();
    void noPicturesAtAll();
    void rowMode();
    void picturePreview();
    void unreadablePictures();
    void clear();
    void nextZoom_data();
    void nextZoom();
    void zoomOffset_data();
    void zoomOffset();
    void limitOffset_data();
    void limitOffset();
    void wheelZoomsAroundMouse();
    void dragStopsAtEdges();
    void resizeDropsZoom();
    void drawsVisiblePartOnly();

private:
    QColor ShownColor();
    QString Picture(const QString& name, const QColor& color);

    QTemporaryDir m_dir;
    // Replaced for each test, so zoom, offset and row start afresh.
    std::unique_ptr<CShowPictureWidget> m_viewer;
    // Both buttons are children of m_viewer and are looked up again in init; they must not be used
    // after cleanup.
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QString m_red, m_green, m_blue, m_quad;
};

void tst_ShowPictureWidget::initTestCase()
{
    // The spies need the type registered under this name to record channel arguments.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    QVERIFY(m_dir.isValid());
    m_red = Picture(QStringLiteral("red.png"), Qt::red);
    m_green = Picture(QStringLiteral("green.png"), Qt::green);
    m_blue = Picture(QStringLiteral("blue.png"), Qt::blue);
    m_quad = m_dir.filePath(QStringLiteral("quad.png"));
    QVERIFY(Quadrants().save(m_quad));
}

QString tst_ShowPictureWidget::Picture(const QString& name, const QColor& color)
{
    // A single colour looks the same at any scale, so one sampled pixel is enough to identify the
    // picture.
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(color);
    const QString path = m_dir.filePath(name);
    image.save(path);
    return path;
}

void tst_ShowPictureWidget::init()
{
    m_viewer.reset(new CShowPictureWidget);
    // Sampled points, display sizes and offset limits in the tests are worked out for this size.
    m_viewer->resize(200, 100);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    m_prev = m_viewer->findChild<QPushButton*>(QStringLiteral("btnPrevPicture"));
    m_next = m_viewer->findChild<QPushButton*>(QStringLiteral("btnNextPicture"));
    QVERIFY(m_prev && m_next);
}

void tst_ShowPictureWidget::cleanup()
{
    m_viewer.reset();
}

// Colour at the top middle, away from the buttons.
QColor tst_ShowPictureWidget::ShownColor()
{
    // grab() renders the widget anew, so the colour reflects the present state without waiting for
    // a paint event.
    return m_viewer->grab().toImage().pixelColor(m_viewer->width() / 2, 5);
}

void tst_ShowPictureWidget::construction()
{
    CShowPictureWidget viewer;
    QCOMPARE(viewer.GetCurRow(), -1);
    QCOMPARE(viewer.GetCurIndex(), -1);
    QCOMPARE(viewer.GetZoom(), 1.0);
    QCOMPARE(viewer.GetOffset(), QPoint(0, 0));
    QVERIFY(!viewer.HasPicture());
    QVERIFY(viewer.hasMouseTracking());
    QVERIFY(viewer.autoFillBackground());
    // This uses the fixture's viewer, which has been shown; the local one above is only checked
    // for its initial values.
    QCOMPARE(m_prev->size(), QSize(64, 64));

    m_viewer->SetPrevNextEnabled(false, false);
    // Switching a button off both disables and hides it, and switching it on reverses both.
    QVERIFY(!m_prev->isEnabled() && !m_next->isEnabled());
    QVERIFY(m_prev->isHidden() && m_next->isHidden());
    m_viewer->SetPrevNextEnabled(true, true);
    QVERIFY(m_prev->isEnabled() && !m_next->isHidden());
}

void tst_ShowPictureWidget::walkThroughChannels()
{
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    QSignalSpy spyRow(m_viewer.get(), &CShowPictureWidget::linkPictureRow);
    std::map<CHN_ID, SNAP_LIST> pictures;
    // B is inserted before A on purpose: the walk must follow the channel ids and not the order of
    // insertion.
    pictures[kChnB] = Snaps(kChnB, {m_blue});
    pictures[kChnA] = Snaps(kChnA, {m_red, m_green});
    m_viewer->SetPictures(pictures);
    QCOMPARE(ShownColor(), QColor(Qt::red));

    m_next->click();
    QCOMPARE(ShownColor(), QColor(Qt::green));
    m_next->click(); // A2 -> B1
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    m_next->click(); // B1 -> A1
    QCOMPARE(ShownColor(), QColor(Qt::red));
    m_prev->click(); // A1 -> B1
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    QCOMPARE(m_viewer->GetCurChannel(), kChnB);

    // Five entries: the first comes from SetPictures, the others from the four clicks.
    QCOMPARE(Changes(spyChanged), QList<Shown>() << Shown(kChnA, 0) << Shown(kChnA, 1) << Shown(kChnB, 0)
                                                 << Shown(kChnA, 0) << Shown(kChnB, 0));
    // The row is a separate counter that starts at -1 and moves by one per click. The third click
    // wraps the picture to A's first, yet the row goes on to 2. SetPictures itself reports no row.
    QCOMPARE(Rows(spyRow), QList<int>() << 0 << 1 << 2 << 1);
}

void tst_ShowPictureWidget::singlePictureReannounced()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_green});
    m_viewer->SetPictures(pictures);
    // Created after SetPictures, so only the two clicks are counted.
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    m_next->click();
    m_prev->click();
    // With one picture both directions lead back to it, and it is announced again each time.
    QCOMPARE(Changes(spyChanged), QList<Shown>() << Shown(kChnA, 0) << Shown(kChnA, 0));
    QCOMPARE(ShownColor(), QColor(Qt::green));
}

void tst_ShowPictureWidget::emptyChannelsAreSkipped_data()
{
    QTest::addColumn<bool>("emptyFirst");
    QTest::newRow("empty in the middle") << false;
    QTest::newRow("empty lowest channel") << true;
}

void tst_ShowPictureWidget::emptyChannelsAreSkipped()
{
    QFETCH(bool, emptyFirst);

    std::map<CHN_ID, SNAP_LIST> pictures;
    if (emptyFirst) {
        pictures[kChnA] = SNAP_LIST();
        pictures[kChnB] = Snaps(kChnB, {m_red});
    } else {
        pictures[kChnA] = Snaps(kChnA, {m_red});
        pictures[kChnB] = SNAP_LIST();
    }
    pictures[kChnC] = Snaps(kChnC, {m_blue});
    // The red picture always belongs to the lowest channel that has one, so the walk below is the
    // same in both rows.
    const CHN_ID redChannel = emptyFirst ? kChnB : kChnA;

    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    m_viewer->SetPictures(pictures);
    QCOMPARE(ShownColor(), QColor(Qt::red));
    for (int i = 0; i < 3; ++i)
        m_next->click();
    // From red, three steps over two pictures give blue, red, blue.
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    m_prev->click();
    QCOMPARE(ShownColor(), QColor(Qt::red));
    m_prev->click();
    QCOMPARE(ShownColor(), QColor(Qt::blue));

    // One announcement from SetPictures, three from next and two from previous; the empty channel
    // never appears among them.
    QCOMPARE(Changes(spyChanged), QList<Shown>() << Shown(redChannel, 0) << Shown(kChnC, 0) << Shown(redChannel, 0)
                                                 << Shown(kChnC, 0) << Shown(redChannel, 0) << Shown(kChnC, 0));

    // An empty channel chosen by the page does not strand the navigation.
    m_viewer->PicturePreview(emptyFirst ? kChnA : kChnB, 0);
    // The walk stood on channel C, the last one, so the next step wraps to the red picture.
    m_next->click();
    QCOMPARE(ShownColor(), QColor(Qt::red));
}

void tst_ShowPictureWidget::noPicturesAtAll()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = SNAP_LIST();
    pictures[kChnB] = SNAP_LIST();
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    QSignalSpy spyRow(m_viewer.get(), &CShowPictureWidget::linkPictureRow);
    m_viewer->SetPictures(pictures);
    m_next->click();
    m_prev->click();
    QVERIFY(!m_viewer->HasPicture());
    QCOMPARE(ShownColor(), QColor(Qt::black));
    QCOMPARE(spyChanged.count(), 0);
    // The row signal is sent even without pictures: next moves from -1 to 0 and previous back to
    // -1. Only picture_changed stays silent.
    QCOMPARE(Rows(spyRow), QList<int>() << 0 << -1);
}

void tst_ShowPictureWidget::rowMode()
{
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    QSignalSpy spyRow(m_viewer.get(), &CShowPictureWidget::linkPictureRow);
    m_prev->click();
    // One step back from the initial -1; the viewer sets no lower limit on the row and leaves the
    // range to the page.
    QCOMPARE(Rows(spyRow), QList<int>() << -2);

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    m_viewer->ShowPictureData(5, Png(image));
    QCOMPARE(m_viewer->GetCurRow(), 5);
    QCOMPARE(ShownColor(), QColor(Qt::green));
    m_next->click();
    m_next->click();
    m_prev->click();
    // ShowPictureData moved the counter to 5 without sending a row, so the clicks continue with 6,
    // 7 and 6.
    QCOMPARE(Rows(spyRow), QList<int>() << -2 << 6 << 7 << 6);
    QCOMPARE(spyChanged.count(), 0);
    // The page supplies the next picture; until then the old one stays.
    QCOMPARE(ShownColor(), QColor(Qt::green));
}

void tst_ShowPictureWidget::picturePreview()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_red, m_green});
    pictures[kChnB] = Snaps(kChnB, {m_blue});
    m_viewer->SetPictures(pictures);
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);

    m_viewer->PicturePreview(kChnB, 0);
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    QCOMPARE(m_viewer->GetCurChannel(), kChnB);

    // Unknown channel: the index applies to the current list (B has one).
    m_viewer->PicturePreview(kChnC, 1);
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    // Here the channel is known, so both the channel and the index are taken over.
    m_viewer->PicturePreview(kChnA, 1);
    QCOMPARE(ShownColor(), QColor(Qt::green));
    // A's list is now the current one, so index 0 with an unknown channel shows A's red picture.
    m_viewer->PicturePreview(kChnC, 0);
    QCOMPARE(ShownColor(), QColor(Qt::red));
    QCOMPARE(m_viewer->GetCurIndex(), 0);

    // An index the channel lacks changes nothing; navigation goes on from A1.
    m_viewer->PicturePreview(kChnB, 4);
    QCOMPARE(m_viewer->GetCurChannel(), kChnA);
    // Previews come from the page itself and are not announced back, whether they succeed or not.
    QCOMPARE(spyChanged.count(), 0);
    // Going back from A's first picture wraps to the last channel, B.
    m_prev->click();
    QCOMPARE(ShownColor(), QColor(Qt::blue));
    QCOMPARE(Changes(spyChanged), QList<Shown>() << Shown(kChnB, 0));
}

void tst_ShowPictureWidget::unreadablePictures()
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    std::map<CHN_ID, SNAP_LIST> pictures;
    // One file that does not decode, one that does not exist, and a good one to show that the walk
    // gets past both.
    pictures[kChnA] = Snaps(kChnA, {broken, m_dir.filePath(QStringLiteral("missing.png")), m_red});
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    m_viewer->SetPictures(pictures);
    QVERIFY(!m_viewer->HasPicture());
    QCOMPARE(ShownColor(), QColor(Qt::black));
    m_next->click();
    QCOMPARE(ShownColor(), QColor(Qt::black));
    m_next->click();
    QCOMPARE(ShownColor(), QColor(Qt::red));
    // Unreadable pictures are announced like others: one signal from SetPictures and one for each
    // of the two clicks.
    QCOMPARE(spyChanged.count(), 3);

    m_viewer->ShowPictureData(3, QByteArray("garbage"));
    // Bad bytes leave the viewer empty; the red picture shown before is not kept.
    QVERIFY(!m_viewer->HasPicture());
    QCOMPARE(ShownColor(), QColor(Qt::black));
}

void tst_ShowPictureWidget::clear()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_red});
    m_viewer->SetPictures(pictures);
    // Zooms in first, to 1.5 with offset (-5, -5), so that Clear has something to reset.
    Wheel(m_viewer.get(), QPoint(10, 10), 120);
    m_viewer->Clear();
    // Clear leaves the row at 0, unlike a newly built viewer, which starts at -1.
    QCOMPARE(m_viewer->GetCurRow(), 0);
    QVERIFY(!m_viewer->HasPicture());
    QCOMPARE(m_viewer->GetZoom(), 1.0);
    QCOMPARE(m_viewer->GetOffset(), QPoint(0, 0));
    QCOMPARE(ShownColor(), QColor(Qt::black));
    QSignalSpy spyChanged(m_viewer.get(), &CShowPictureWidget::picture_changed);
    m_next->click();
    // The picture map is dropped as well, so there is nothing left to walk to.
    QCOMPARE(spyChanged.count(), 0);
}

void tst_ShowPictureWidget::nextZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("expected");

    // Each step is 0.5 and the result stays within 1.0 and 5.0, as the rows at both ends show.
    QTest::newRow("in from 1.0") << 1.0 << 120 << 1.5;
    QTest::newRow("in from 4.0") << 4.0 << 120 << 4.5;
    QTest::newRow("in from 4.5") << 4.5 << 120 << 5.0;
    QTest::newRow("in at 5.0") << 5.0 << 120 << 5.0;
    QTest::newRow("out from 5.0") << 5.0 << -120 << 4.5;
    QTest::newRow("out from 2.0") << 2.0 << -120 << 1.5;
    QTest::newRow("out from 1.5") << 1.5 << -120 << 1.0;
    QTest::newRow("out at 1.0") << 1.0 << -120 << 1.0;
    // Only the sign of the delta counts: 15 zooms by the same 0.5 as 120.
    QTest::newRow("small step in") << 1.0 << 15 << 1.5;
}

void tst_ShowPictureWidget::nextZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, delta);
    QFETCH(double, expected);
    QCOMPARE(CShowPictureWidget::NextZoom(zoom, delta), expected);
}

void tst_ShowPictureWidget::zoomOffset_data()
{
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("oldZoom");
    QTest::addColumn<double>("newZoom");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("top-left corner stays") << QPoint(0, 0) << QPoint(0, 0) << 1.0 << 2.0 << QPoint(0, 0);
    // The picture point under the mouse stays put: 100 - 100 * 1.5 = -50 and 50 - 50 * 1.5 = -25.
    QTest::newRow("centre in") << QPoint(100, 50) << QPoint(0, 0) << 1.0 << 1.5 << QPoint(-50, -25);
    // The mouse is (80, 50) from the picture's corner. Scaled by 2.5 / 2.0 that is (100, 62.5),
    // giving -50 and 40 - 62.5 = -22.5, which is cut to -22 and not rounded to -23.
    QTest::newRow("cut toward zero") << QPoint(50, 40) << QPoint(-30, -10) << 2.0 << 2.5 << QPoint(-50, -22);
    QTest::newRow("zoom out") << QPoint(100, 50) << QPoint(-100, -50) << 2.0 << 1.5 << QPoint(-50, -25);
}

void tst_ShowPictureWidget::zoomOffset()
{
    QFETCH(QPoint, mouse);
    QFETCH(QPoint, offset);
    QFETCH(double, oldZoom);
    QFETCH(double, newZoom);
    QFETCH(QPoint, expected);
    QCOMPARE(CShowPictureWidget::ZoomOffset(mouse, offset, oldZoom, newZoom), expected);
}

void tst_ShowPictureWidget::limitOffset_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QPoint>("expected");

    // In a 200 by 100 widget this picture may move from 0 to -200 across and from 0 to -100 down;
    // beyond that a gap would open at an edge.
    const QSize display(400, 200);
    QTest::newRow("inside") << QPoint(-50, -20) << display << QPoint(-50, -20);
    QTest::newRow("beyond top-left") << QPoint(10, 10) << display << QPoint(0, 0);
    QTest::newRow("beyond bottom-right") << QPoint(-250, -150) << display << QPoint(-200, -100);
    // Each axis is limited on its own: x is pulled back to 0 while y stops at -100.
    QTest::newRow("mixed") << QPoint(5, -150) << display << QPoint(0, -100);
    // The picture is exactly as large as the widget, so (0, 0) is the only position allowed.
    QTest::newRow("no zoom") << QPoint(-3, 4) << QSize(200, 100) << QPoint(0, 0);
}

void tst_ShowPictureWidget::limitOffset()
{
    QFETCH(QPoint, offset);
    QFETCH(QSize, display);
    QFETCH(QPoint, expected);
    QCOMPARE(CShowPictureWidget::LimitOffset(offset, display, QSize(200, 100)), expected);
}

void tst_ShowPictureWidget::wheelZoomsAroundMouse()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_quad});
    m_viewer->SetPictures(pictures);

    Wheel(m_viewer.get(), QPoint(100, 50), 120);
    QCOMPARE(m_viewer->GetZoom(), 1.5);
    QCOMPARE(m_viewer->GetDisplaySize(), QSize(300, 150));
    QCOMPARE(m_viewer->GetOffset(), QPoint(-50, -25));

    QList<double> zooms;
    for (int i = 0; i < 9; ++i) {
        Wheel(m_viewer.get(), QPoint(100, 50), 120);
        zooms << m_viewer->GetZoom();
    }
    // From 1.5, seven notches reach 5.0 and the last two have no effect.
    QCOMPARE(zooms, (QList<double>{2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0, 5.0}));
    QCOMPARE(m_viewer->GetDisplaySize(), QSize(1000, 500));
    // The picture still covers the widget.
    const QPoint offset = m_viewer->GetOffset();
    // The left edge may not move right of 0, and the right edge, at offset + 1000, may not fall
    // short of 200.
    QVERIFY(offset.x() <= 0 && offset.x() >= 200 - 1000);
    QVERIFY(offset.y() <= 0 && offset.y() >= 100 - 500);

    zooms.clear();
    for (int i = 0; i < 9; ++i) {
        // Zooming out around a different point than zooming in would shift the picture off an edge
        // without the limit, so this also tests that both work together.
        Wheel(m_viewer.get(), QPoint(30, 70), -120);
        zooms << m_viewer->GetZoom();
    }
    QCOMPARE(zooms, (QList<double>{4.5, 4.0, 3.5, 3.0, 2.5, 2.0, 1.5, 1.0, 1.0}));
    QCOMPARE(m_viewer->GetOffset(), QPoint(0, 0));
    QCOMPARE(m_viewer->GetDisplaySize(), QSize(200, 100));

    // A sideways scroll is no zoom step.
    Wheel(m_viewer.get(), QPoint(30, 70), 0);
    QCOMPARE(m_viewer->GetZoom(), 1.0);
}

void tst_ShowPictureWidget::dragStopsAtEdges()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_quad});
    m_viewer->SetPictures(pictures);
    // Zooming at the corner keeps the offset at (0, 0). Two notches give zoom 2.0 and a display of
    // 400 by 200, so the drag may reach (-200, -100).
    Wheel(m_viewer.get(), QPoint(0, 0), 120);
    Wheel(m_viewer.get(), QPoint(0, 0), 120);
    QCOMPARE(m_viewer->GetZoom(), 2.0);
    QCOMPARE(m_viewer->GetOffset(), QPoint(0, 0));

    QSignalSpy spyMove(m_viewer.get(), &CShowPictureWidget::mouse_move);
    QWidget* viewer = m_viewer.get();
    Mouse(viewer, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    Mouse(viewer, QEvent::MouseMove, QPoint(150, 80), Qt::LeftButton); // right and down
    // The picture already touches the top and left edges, so a pull of (50, 30) is held at zero.
    QCOMPARE(m_viewer->GetOffset(), QPoint(0, 0));
    QCOMPARE(viewer->cursor().shape(), Qt::ClosedHandCursor);
    Mouse(viewer, QEvent::MouseMove, QPoint(70, 60), Qt::LeftButton);
    // Each move counts from the previous mouse position: (70, 60) - (150, 80) = (-80, -20).
    // Measured from the press point it would have been (-30, 10).
    QCOMPARE(m_viewer->GetOffset(), QPoint(-80, -20));
    Mouse(viewer, QEvent::MouseMove, QPoint(-400, -300), Qt::LeftButton); // far left and up
    // The move asks for a further (-470, -360) and stops at the opposite corner.
    QCOMPARE(m_viewer->GetOffset(), QPoint(-200, -100));
    Mouse(viewer, QEvent::MouseButtonRelease, QPoint(-400, -300), Qt::NoButton);
    QCOMPARE(viewer->cursor().shape(), Qt::ArrowCursor);

    // Without the button held a move only reports itself.
    Mouse(viewer, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    QCOMPARE(m_viewer->GetOffset(), QPoint(-200, -100));
    // Three moves during the drag and one without a button; press and release are not reported.
    QCOMPARE(spyMove.count(), 4);
    // The visible part is the bottom-right quadrant.
    QCOMPARE(ShownColor(), QColor(Qt::yellow));
}

void tst_ShowPictureWidget::resizeDropsZoom()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_quad});
    m_viewer->SetPictures(pictures);
    Wheel(m_viewer.get(), QPoint(150, 80), 120);
    // Makes sure there is a shift to drop: one notch at (150, 80) moves the picture to (-75, -40).
    QVERIFY(m_viewer->GetOffset() != QPoint(0, 0));
    m_viewer->resize(300, 120);
    // Retries for a while, since the resize event may be handled after resize() returns.
    QTRY_COMPARE(m_viewer->GetZoom(), 1.0);
    QCOMPARE(m_viewer->GetOffset(), QPoint(0, 0));
    // At zoom 1.0 the display size equals the widget, so it has to follow the new size.
    QCOMPARE(m_viewer->GetDisplaySize(), QSize(300, 120));
}

void tst_ShowPictureWidget::drawsVisiblePartOnly()
{
    std::map<CHN_ID, SNAP_LIST> pictures;
    pictures[kChnA] = Snaps(kChnA, {m_quad});
    m_viewer->SetPictures(pictures);

    // Unzoomed: the whole picture stretched over the widget (sampled
    // above and below the buttons).
    QImage image = m_viewer->grab().toImage();
    // The scale is five, so (20, 5) samples picture pixel (4, 1), well inside the red quadrant;
    // the other three points mirror it.
    QCOMPARE(image.pixelColor(20, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(180, 5), QColor(Qt::green));
    QCOMPARE(image.pixelColor(20, 95), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(180, 95), QColor(Qt::yellow));

    // Zoom 5 at the top-left corner: only the top-left tenth shows.
    for (int i = 0; i < 8; ++i)
        Wheel(m_viewer.get(), QPoint(0, 0), 120);
    // Eight notches of 0.5 lead from 1.0 to exactly 5.0. The picture is then 1000 by 500, and the
    // widget covers 8 by 4 of its original pixels, all of them red.
    QCOMPARE(m_viewer->GetZoom(), 5.0);
    image = m_viewer->grab().toImage();
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(195, 95), QColor(Qt::red));

    // Zoom 5 at the centre: the quadrants meet in the middle.
    m_viewer->Clear();
    // Clear has put the zoom back to 1.0, so the same eight notches reach 5.0 again, this time
    // around the centre.
    m_viewer->SetPictures(pictures);
    for (int i = 0; i < 8; ++i)
        Wheel(m_viewer.get(), QPoint(100, 50), 120);
    // 100 - 100 * 5 = -400 and 50 - 50 * 5 = -200. The middle of the enlarged picture, (500, 250),
    // thus lands at (100, 50), and the samples below lie ten pixels to either side of it.
    QCOMPARE(m_viewer->GetOffset(), QPoint(-400, -200));
    image = m_viewer->grab().toImage();
    QCOMPARE(image.pixelColor(90, 40), QColor(Qt::red));
    QCOMPARE(image.pixelColor(110, 40), QColor(Qt::green));
    QCOMPARE(image.pixelColor(90, 60), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(110, 60), QColor(Qt::yellow));
}

QTEST_MAIN(tst_ShowPictureWidget)
#include "tst_showpicturewidget.moc"
