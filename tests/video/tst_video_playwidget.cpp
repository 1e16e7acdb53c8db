// Frame-grab surface: YUV 4:2:0 to RGB conversion of known frames, odd sizes
// and short data, the RGB buffer sized from the frames, start and stop of the
// grab timer, zoom state, the motion grid and a live grab from the demo site.

#include "video/video_background.h"
#include "video/video_playwidget.h"

#include "video_svc_fixture.h"
#include "tests/shot_util.h"
#include "svc/ptz/ptz_testseam.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <cmath>

using namespace video_test;

namespace {

// Independent floating-point BT.601 reference of one pixel.
QRgb Reference(int y, int u, int v)
{
    // The sum is floored and then bounded to 0..255, so a channel out of range stops at the end
    // instead of wrapping. With y, u and v all 255, red comes to about 480.9 and gives 255, green
    // to about 125.3 and gives 125.
    auto clamp = [](double f) { return qBound(0, static_cast<int>(std::floor(f)), 255); };
    // Luma counts from 16: y = 16 gives 0, and y = 235 gives 1.164 * 219 = 254.9, floored to 254
    // rather than 255.
    const double fY = 1.164 * (y - 16);
    return qRgb(clamp(fY + 1.596 * (v - 128)), clamp(fY - 0.391 * (u - 128) - 0.813 * (v - 128)),
                clamp(fY + 2.018 * (u - 128)));
}

// Planar frame from per-pixel luma and per-sample chroma functions.
QByteArray MakeYuv(int nWidth, int nHeight, int nCw, int nCh, const std::function<int(int, int)>& fnY,
                   const std::function<int(int, int)>& fnU, const std::function<int(int, int)>& fnV)
{
    // The planes follow each other without padding: luma, U, then V. The caller picks the chroma
    // size, so one picture size can be laid out with its chroma rounded up or down; the total is
    // nWidth * nHeight + 2 * nCw * nCh bytes.
    QByteArray data;
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            data.append(static_cast<char>(fnY(x, y)));
    for (int y = 0; y < nCh; ++y)
        for (int x = 0; x < nCw; ++x)
            data.append(static_cast<char>(fnU(x, y)));
    for (int y = 0; y < nCh; ++y)
        for (int x = 0; x < nCw; ++x)
            data.append(static_cast<char>(fnV(x, y)));
    return data;
}

// One step of difference per channel is allowed, so a converter that rounds differently from the
// floor in Reference still matches. Alpha is not compared.
bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
}

QString Text(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Flat frame with neutral chroma, so the picture is a plain grey set by cY. Odd sizes round the
// chroma up: 3 x 3 gives 9 luma and 2 * 4 chroma bytes, 17 in all.
CVideoData Frame(int nWidth, int nHeight, uchar cY = 128)
{
    CVideoData oFrame;
    oFrame.nWidth = nWidth;
    oFrame.nHeight = nHeight;
    const qint64 nChroma = qint64((nWidth + 1) / 2) * ((nHeight + 1) / 2);
    oFrame.data = QByteArray(static_cast<int>(qint64(nWidth) * nHeight), static_cast<char>(cY));
    oFrame.data.append(QByteArray(static_cast<int>(2 * nChroma), static_cast<char>(128)));
    return oFrame;
}

void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& pt, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The event can live on the stack because sendEvent runs the handlers before it returns;
    // callers can check the widget's state right after.
    QMouseEvent event(type, pt, pWidget->mapToGlobal(pt), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Plays a whole left-button drag with one stop halfway. Moves name no button of their own but
// report the left one as held, and the release reports none held, as Qt does for a real drag.
void Drag(QWidget* pWidget, const QPoint& ptFrom, const QPoint& ptTo)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    SendMouse(pWidget, QEvent::MouseMove, (ptFrom + ptTo) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(pWidget, QEvent::MouseMove, ptTo, Qt::NoButton, Qt::LeftButton);
    SendMouse(pWidget, QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// Qt Test runs the private slots as tests and feeds a test row by row from the slot of the same
// name ending in _data, if there is one. The class has no fields, so no test depends on what
// another left behind.
class tst_VideoPlayWidget : public QObject
{
    Q_OBJECT
private slots:
    void knownColours_data();
    void knownColours();
    void blockLayout();
    void oddSizes_data();
    void oddSizes();
    void refused_data();
    void refused();
    void bufferFromFrames();
    void startStop();
    void resetState();
    void digitalZoom();
    void dragZoom3D();
    void motionGrid_data();
    void motionGrid();
    void motionCells();
    void text();
    void liveGrab();
};

void tst_VideoPlayWidget::knownColours_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::newRow("black") << 16 << 128 << 128;
    QTest::newRow("white") << 235 << 128 << 128;
    QTest::newRow("grey") << 126 << 128 << 128;
    QTest::newRow("red") << 81 << 90 << 240;
    QTest::newRow("green") << 145 << 54 << 34;
    QTest::newRow("blue") << 41 << 240 << 110;
    QTest::newRow("clamped high") << 255 << 255 << 255;
    QTest::newRow("clamped low") << 0 << 0 << 0;
    // Clamps both ways in one pixel: red comes to about 416.9 and blue to about -44.1, while green
    // stays in range at 160.
    QTest::newRow("mixed extremes") << 200 << 0 << 255;
}

void tst_VideoPlayWidget::knownColours()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    const QByteArray src = MakeYuv(4, 2, 2, 1, [=](int, int) { return y; }, [=](int, int) { return u; },
                                   [=](int, int) { return v; });
    QByteArray dst(4 * 2 * 3, '\0');
    QVERIFY(VideoPlayWidget::ConvertYuv420(reinterpret_cast<const uchar*>(src.constData()), src.size(), 4, 2,
                                           reinterpret_cast<uchar*>(dst.data()), dst.size()));
    const QRgb expected = Reference(y, u, v);
    for (int i = 0; i < 8; ++i)
    {
        const QRgb got = qRgb(uchar(dst[i * 3]), uchar(dst[i * 3 + 1]), uchar(dst[i * 3 + 2]));
        QVERIFY2(Near(got, expected), qPrintable(Text(got) + QStringLiteral(" != ") + Text(expected)));
    }
}

// Each 2 x 2 block shares its chroma; bytes are R, G, B, row by row.
void tst_VideoPlayWidget::blockLayout()
{
    const int w = 6;
    const int h = 4;
    // Luma and chroma change from sample to sample, so swapped planes, a wrong stride or a shifted
    // block alter some pixel. Luma stays within 20..185 and chroma within 60..200, so nothing
    // wraps when MakeYuv stores it in one byte.
    auto fnY = [](int x, int y) { return 20 + x * 30 + y * 5; };
    auto fnU = [](int x, int y) { return 60 + x * 50 + y * 40; };
    auto fnV = [](int x, int y) { return 200 - x * 40 - y * 60; };
    const QByteArray src = MakeYuv(w, h, 3, 2, fnY, fnU, fnV);
    QByteArray dst(w * h * 3, '\0');
    QVERIFY(VideoPlayWidget::ConvertYuv420(reinterpret_cast<const uchar*>(src.constData()), src.size(), w, h,
                                           reinterpret_cast<uchar*>(dst.data()), dst.size()));
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const int i = (y * w + x) * 3;
            const QRgb got = qRgb(uchar(dst[i]), uchar(dst[i + 1]), uchar(dst[i + 2]));
            // Halving the coordinates picks the chroma sample: pixel (5,3) has luma 185 and takes
            // sample (2,1), that is U 200 and V 60.
            const QRgb expected = Reference(fnY(x, y), fnU(x / 2, y / 2), fnV(x / 2, y / 2));
            QVERIFY2(Near(got, expected), qPrintable(QStringLiteral("pixel %1,%2: ").arg(x).arg(y) + Text(got)
                                                     + QStringLiteral(" != ") + Text(expected)));
        }
    }
}

void tst_VideoPlayWidget::oddSizes_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<int>("nCw");
    QTest::addColumn<int>("nCh");
    // The converter is not told how the chroma was rounded and can tell only from the source size:
    // 3 x 3 comes to 9 + 2 * 4 = 17 bytes here, and to 9 + 2 * 1 = 11 in the rounded-down row.
    QTest::newRow("3x3 rounded up") << 3 << 3 << 2 << 2;
    QTest::newRow("5x1 rounded up") << 5 << 1 << 3 << 1;
    QTest::newRow("1x1") << 1 << 1 << 1 << 1;
    QTest::newRow("3x3 rounded down") << 3 << 3 << 1 << 1;
    QTest::newRow("7x5 rounded down") << 7 << 5 << 3 << 2;
}

void tst_VideoPlayWidget::oddSizes()
{
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(int, nCw);
    QFETCH(int, nCh);
    auto fnY = [](int x, int y) { return 40 + x * 20 + y * 17; };
    auto fnU = [](int x, int y) { return 30 + x * 70 + y * 33; };
    auto fnV = [](int x, int y) { return 230 - x * 50 - y * 45; };
    const QByteArray src = MakeYuv(nWidth, nHeight, nCw, nCh, fnY, fnU, fnV);
    // Three guard bytes follow the picture. The size passed on leaves them out, so the converter
    // gets exactly the room it needs.
    QByteArray dst(nWidth * nHeight * 3 + 3, '\x5a');
    QVERIFY(VideoPlayWidget::ConvertYuv420(reinterpret_cast<const uchar*>(src.constData()), src.size(), nWidth,
                                           nHeight, reinterpret_cast<uchar*>(dst.data()), dst.size() - 3));
    for (int y = 0; y < nHeight; ++y)
    {
        for (int x = 0; x < nWidth; ++x)
        {
            const int i = (y * nWidth + x) * 3;
            const QRgb got = qRgb(uchar(dst[i]), uchar(dst[i + 1]), uchar(dst[i + 2]));
            // With rounded-down chroma the last odd column and row have no sample of their own and
            // repeat the nearest one. In the 7 x 5 row, x = 6 asks for column 3 and gets 2, and y
            // = 4 asks for row 2 and gets 1.
            const int cx = qMin(x / 2, nCw - 1);
            const int cy = qMin(y / 2, nCh - 1);
            QVERIFY2(Near(got, Reference(fnY(x, y), fnU(cx, cy), fnV(cx, cy))),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // Nothing written past the picture.
    QCOMPARE(dst.right(3), QByteArray(3, '\x5a'));
}

void tst_VideoPlayWidget::refused_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<int>("nSrcSize");
    QTest::addColumn<int>("nDstSize");
    QTest::addColumn<bool>("bFrameBad"); // else only the caller's RGB buffer is short
    // 8 x 4 needs 32 + 2 * 8 = 48 bytes and 96 RGB bytes.
    QTest::newRow("empty data") << 8 << 4 << 0 << 96 << true;
    QTest::newRow("luma only") << 8 << 4 << 32 << 96 << true;
    QTest::newRow("one byte short") << 8 << 4 << 47 << 96 << true;
    QTest::newRow("rgb buffer short") << 8 << 4 << 48 << 95 << false;
    QTest::newRow("zero width") << 0 << 4 << 48 << 96 << true;
    QTest::newRow("negative height") << 8 << -4 << 48 << 96 << true;
    // Rounding down would leave 1 x 1 with no chroma at all, so a lone luma byte must not pass as
    // a whole frame.
    QTest::newRow("1x1 without chroma") << 1 << 1 << 1 << 3 << true;
    QTest::newRow("3x3 one byte short of rounded down") << 3 << 3 << 10 << 27 << true;
    // Both sizes are sufficient, 18000 + 2 * 4500 = 27000 source and 9000 * 2 * 3 = 54000 RGB
    // bytes, so it is the width that causes the refusal.
    QTest::newRow("width out of bounds") << 9000 << 2 << 27000 << 54000 << true;
}

void tst_VideoPlayWidget::refused()
{
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(int, nSrcSize);
    QFETCH(int, nDstSize);
    QFETCH(bool, bFrameBad);
    const QByteArray src(qMax(nSrcSize, 1), '\x80');
    // The whole buffer, spare bytes included, is compared afterwards, so a refusal has to come
    // before the first byte is written.
    QByteArray dst(qMax(nDstSize, 1) + 16, '\x5a');
    const QByteArray before = dst;
    QVERIFY(!VideoPlayWidget::ConvertYuv420(reinterpret_cast<const uchar*>(src.constData()), nSrcSize, nWidth,
                                            nHeight, reinterpret_cast<uchar*>(dst.data()), nDstSize));
    QCOMPARE(dst, before);

    // The widget refuses the same frame and keeps no frame.
    VideoPlayWidget oWidget;
    // A good frame goes in first, so the checks below show that a refused frame also drops the one
    // held before it.
    QVERIFY(oWidget.ShowFrame(Frame(4, 4)));
    QVERIFY(oWidget.HasFrame());
    CVideoData oFrame;
    oFrame.nWidth = nWidth;
    oFrame.nHeight = nHeight;
    oFrame.data = src.left(nSrcSize);
    if (!bFrameBad)
    {
        // The widget sizes its own buffer: the frame is taken.
        QVERIFY(oWidget.ShowFrame(oFrame));
        QCOMPARE(oWidget.GetFrameSize(), QSize(nWidth, nHeight));
        return;
    }
    QSignalSpy oShown(&oWidget, &VideoPlayWidget::showVideo);
    QVERIFY(!oWidget.ShowFrame(oFrame));
    QVERIFY(!oWidget.HasFrame());
    QCOMPARE(oShown.count(), 0);
    // The size of the last accepted frame outlives the frame itself: HasFrame is false while
    // GetFrameSize still gives 4 x 4.
    QCOMPARE(oWidget.GetFrameSize(), QSize(4, 4));
}

void tst_VideoPlayWidget::bufferFromFrames()
{
    VideoPlayWidget oWidget;
    QCOMPARE(oWidget.GetBufferSize(), qint64(0));
    QSignalSpy oShown(&oWidget, &VideoPlayWidget::showVideo);

    // The largest frame of the old fixed buffer fills it exactly.
    QVERIFY(oWidget.ShowFrame(Frame(4096, 3072, 235)));
    QCOMPARE(oWidget.GetBufferSize(), qint64(37748736));
    QCOMPARE(oWidget.GetFrameSize(), QSize(4096, 3072));
    QCOMPARE(oShown.count(), 1);

    // A larger frame grows the buffer instead of writing past it.
    QVERIFY(oWidget.ShowFrame(Frame(4608, 3456, 235)));
    QCOMPARE(oWidget.GetBufferSize(), qint64(4608) * 3456 * 3);
    QCOMPARE(oWidget.GetPicture().size(), QSize(4608, 3456));
    const QImage oBig = oWidget.GetPicture().toImage();
    // The bottom right pixel comes from the end of the RGB data, so it shows that the conversion
    // filled the grown buffer completely.
    QVERIFY(Near(oBig.pixel(4607, 3455), Reference(235, 128, 128)));

    // A smaller one reuses it.
    QVERIFY(oWidget.ShowFrame(Frame(64, 48, 16)));
    // 64 x 48 needs only 9216 bytes, so GetBufferSize tells the room held, not the size of the
    // current picture.
    QCOMPARE(oWidget.GetBufferSize(), qint64(4608) * 3456 * 3);
    QCOMPARE(oWidget.GetPicture().size(), QSize(64, 48));
    QVERIFY(Near(oWidget.GetPicture().toImage().pixel(63, 47), Reference(16, 128, 128)));
    QCOMPARE(oShown.count(), 3);
}

void tst_VideoPlayWidget::startStop()
{
    VideoPlayWidget oWidget;
    oWidget.resize(64, 48);
    QVERIFY(oWidget.IsStopped());
    QVERIFY(!oWidget.IsTimerActive());

    oWidget.StartGrab();
    QVERIFY(!oWidget.IsStopped());
    QVERIFY(oWidget.IsTimerActive());
    QTimer* pTimer = oWidget.findChild<QTimer*>();
    QVERIFY(pTimer);
    QCOMPARE(pTimer->interval(), 40);
    const int nTimerId = pTimer->timerId();
    oWidget.StartGrab();
    QCOMPARE(pTimer->timerId(), nTimerId); // not restarted

    QVERIFY(oWidget.ShowFrame(Frame(32, 32, 235)));
    QVERIFY(oWidget.GetBufferSize() > 0);
    // StopGrab gives the buffer back and drops the frame but leaves a black picture behind, so
    // GetPicture still has pixels to read.
    oWidget.StopGrab();
    QVERIFY(oWidget.IsStopped());
    QVERIFY(!oWidget.IsTimerActive());
    QCOMPARE(oWidget.GetBufferSize(), qint64(0));
    QVERIFY(!oWidget.HasFrame());
    const QImage oBlack = oWidget.GetPicture().toImage();
    QCOMPARE(oBlack.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(oBlack.pixel(oBlack.width() - 1, oBlack.height() - 1), qRgb(0, 0, 0));

    // A second stop changes nothing; a tick while stopped keeps the picture black.
    oWidget.StopGrab();
    QVERIFY(oWidget.IsStopped());
    oWidget.updateVideo();
    QCOMPARE(oWidget.GetPicture().toImage().pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(!oWidget.HasFrame());
}

void tst_VideoPlayWidget::resetState()
{
    VideoPlayWidget oWidget;
    oWidget.resize(200, 100);
    oWidget.OnSetDigitalZoom(true);
    oWidget.OnSet3DZoom(true);
    oWidget.StartGrab();
    oWidget.Reset();
    QVERIFY(oWidget.IsStopped());
    QVERIFY(!oWidget.IsTimerActive());
    QVERIFY(!oWidget.IsDigitalZoom());
    QVERIFY(!oWidget.Is3DZoom());
    QCOMPARE(oWidget.GetScale(), 1.0);
    QCOMPARE(oWidget.GetBackgroundColor(), QColor(248, 248, 248));
    QCOMPARE(oWidget.GetZoomFrameColor(), QColor(255, 0, 0, 100));
    QCOMPARE(oWidget.GetDrawRect(), QRectF(0, 0, 200, 100));
    QVERIFY(oWidget.GetSelectRect().isNull());
}

void tst_VideoPlayWidget::digitalZoom()
{
    VideoPlayWidget oWidget;
    oWidget.resize(200, 100);
    oWidget.show();
    QVERIFY(oWidget.ShowFrame(Frame(400, 200)));
    oWidget.OnSetDigitalZoom(true);
    // The selection is 50 x 25 in a 200 x 100 widget, so filling the widget with it takes a factor
    // of 200 / 50 = 4, the same as 100 / 25.
    Drag(&oWidget, QPoint(50, 25), QPoint(100, 50));
    QCOMPARE(oWidget.GetScale(), 4.0);
    QVERIFY(oWidget.GetSelectRect().isNull());

    oWidget.OnSetDigitalZoom(false);
    QCOMPARE(oWidget.GetScale(), 1.0);
    QVERIFY(!oWidget.IsDigitalZoom());

    // Without zoom a drag selects nothing.
    Drag(&oWidget, QPoint(50, 25), QPoint(100, 50));
    QCOMPARE(oWidget.GetScale(), 1.0);
}

void tst_VideoPlayWidget::dragZoom3D()
{
    VideoPlayWidget oWidget;
    oWidget.resize(200, 100);
    oWidget.show();
    QSignalSpy oZoom(&oWidget, &VideoPlayWidget::do3DZoomSignal);
    Drag(&oWidget, QPoint(10, 10), QPoint(60, 40));
    QCOMPARE(oZoom.count(), 0);
    oWidget.OnSet3DZoom(true);
    Drag(&oWidget, QPoint(10, 10), QPoint(60, 40));
    QCOMPARE(oZoom.count(), 1);
    // The signal carries the press point and then the release point, in widget coordinates; the
    // halfway move does not appear in it.
    QCOMPARE(oZoom.at(0).at(0).toPoint(), QPoint(10, 10));
    QCOMPARE(oZoom.at(0).at(1).toPoint(), QPoint(60, 40));
}

void tst_VideoPlayWidget::motionGrid_data()
{
    QTest::addColumn<QSize>("oSize");
    QTest::addColumn<double>("fCellW");
    QTest::addColumn<double>("fCellH");
    // The grid has 18 rows and 22 columns, with cells rounded to whole pixels: 221 / 22 is about
    // 10.05 and 179 / 18 about 9.94, so both become 10.
    QTest::newRow("221x179") << QSize(221, 179) << 10.0 << 10.0;
    QTest::newRow("440x360") << QSize(440, 360) << 20.0 << 20.0;
    // 232 / 22 is about 10.55 and goes up to 11, while 170 / 18 is about 9.44 and goes down to 9.
    QTest::newRow("232x170 rounds") << QSize(232, 170) << 11.0 << 9.0;
}

void tst_VideoPlayWidget::motionGrid()
{
    QFETCH(QSize, oSize);
    QFETCH(double, fCellW);
    QFETCH(double, fCellH);
    VideoPlayWidget oWidget;
    oWidget.resize(oSize);
    oWidget.show();
    QVERIFY(oWidget.GetGridCell(0, 0).isNull()); // grid off
    oWidget.SetGridShown(true);
    QVERIFY(oWidget.IsGridShown());
    QCOMPARE(oWidget.GetGridCell(0, 0), QRectF(0, 0, fCellW, fCellH));
    QCOMPARE(oWidget.GetGridCell(2, 3), QRectF(3 * fCellW, 2 * fCellH, fCellW, fCellH));
    // The last row and column end at the widget's last pixel, whatever the rounding left over. At
    // 221 x 179 this cell runs from (210,170) to (220,178), so it is 8 high instead of 10.
    const QRectF rcLast = oWidget.GetGridCell(17, 21);
    QCOMPARE(rcLast.left(), 21 * fCellW);
    QCOMPARE(rcLast.top(), 17 * fCellH);
    QCOMPARE(rcLast.right(), double(oSize.width() - 1));
    QCOMPARE(rcLast.bottom(), double(oSize.height() - 1));
    QVERIFY(oWidget.GetGridCell(18, 0).isNull());
    QVERIFY(oWidget.GetGridCell(0, 22).isNull());
    QVERIFY(oWidget.GetGridCell(-1, 0).isNull());
}

void tst_VideoPlayWidget::motionCells()
{
    VideoPlayWidget oWidget;
    oWidget.resize(220, 180);
    oWidget.show();
    oWidget.SetGridShown(true);
    VideoPlayWidget::MotionMatrix oCells {};
    oCells[3][4] = 1;
    oCells[17][21] = 1;
    oWidget.SetMotionCells(oCells);
    QCOMPARE(oWidget.GetMotionCells(), oCells);

    // A click in the grid toggles the cell under it.
    QSignalSpy oMacro(&oWidget, &VideoPlayWidget::setMotionDetectMacro);
    // At 220 x 180 a cell is 10 x 10, so x = 45 falls in column 4 and y = 35 in row 3. That cell
    // was set above, so the click clears it. The press alone is enough; no release is sent.
    SendMouse(&oWidget, QEvent::MouseButtonPress, QPoint(45, 35), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(oMacro.count(), 1);
    QCOMPARE(oWidget.GetMotionCells()[3][4], 0);
    SendMouse(&oWidget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(oWidget.GetMotionCells()[0][0], 1);
    QCOMPARE(oWidget.GetMotionCells()[17][21], 1);
}

void tst_VideoPlayWidget::text()
{
    VideoPlayWidget oWidget;
    // isVisible is true only if the parent is shown too, so without this call the label would fail
    // the check after SetText.
    oWidget.show();
    QLabel* pLabel = oWidget.findChild<QLabel*>();
    QVERIFY(pLabel);
    QVERIFY(!pLabel->isVisible());
    oWidget.SetText(QStringLiteral("No Video"));
    QVERIFY(pLabel->isVisible());
    QCOMPARE(pLabel->text(), QStringLiteral("No Video"));
    oWidget.SetText(QString());
    QVERIFY(!pLabel->isVisible());
}

void tst_VideoPlayWidget::liveGrab()
{
    SvcFixture oSvc;
    QVERIFY(oSvc.Start());
    svc_test::UseRealClock();
    RegisterVideoMetaTypes();

    QWidget oPane;
    // Gives the pane a window of its own, whose handle names the session: the worker, the widget
    // and the service all get the same hWnd.
    oPane.setAttribute(Qt::WA_NativeWindow);
    oPane.resize(320, 180);
    oPane.show();
    const N_HWND hWnd = reinterpret_cast<N_HWND>(oPane.winId());
    VideoBackground oWorker;
    oWorker.OnPlayLive(hWnd, DemoChannel(), 0);

    VideoPlayWidget oWidget;
    oWidget.resize(320, 180);
    oWidget.SetVideoHwnd(hWnd);
    QSignalSpy oShown(&oWidget, &VideoPlayWidget::showVideo);
    oWidget.StartGrab();
    // The QTRY macros keep the event loop running while they wait, which the grab timer needs in
    // order to tick.
    QTRY_VERIFY_WITH_TIMEOUT(oWidget.HasFrame(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(oShown.count() >= 3, 5000);

    CVideoData oFrame;
    QCOMPARE(CServiceManager::GetInstance()->AvGetVideoData(hWnd, oFrame), 0);
    // Only the sizes are compared, since the live picture may have moved on between the widget's
    // last grab and this one.
    QCOMPARE(oWidget.GetFrameSize(), QSize(oFrame.nWidth, oFrame.nHeight));
    QCOMPARE(oWidget.GetBufferSize(), qint64(oFrame.nWidth) * oFrame.nHeight * 3);
    // A picture, not a plain fill.
    const QImage oImage = oWidget.GetPicture().toImage();
    QVERIFY(shot_test::DistinctColours(oImage, 8) > 8);

    // Once the session ends the widget keeps no frame.
    oWorker.OnStopPlay(hWnd);
    QTRY_VERIFY_WITH_TIMEOUT(!oWidget.HasFrame(), 5000);
    oWidget.StopGrab();
    oSvc.Stop();
}

QTEST_MAIN(tst_VideoPlayWidget)
#include "tst_video_playwidget.moc"
