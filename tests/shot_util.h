#pragma once
// Helpers of the tests that look at real windows: the screenshot folder, the
// program's style sheet, what the X server shows of a widget and a rough
// measure of how much picture it holds.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <cmath>

namespace shot_test {

// True on the offscreen platform, where native windows show nothing.
inline bool Offscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The program's style sheet, as the running client applies it.
inline bool LoadAppStyleSheet()
{
    QFile oSheet(QStringLiteral(WC_SOURCE_DIR "/resources/res/style_wall.qss"));
    if (!oSheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(oSheet.readAll()));
    return true;
}

// What the X server shows of a widget, native children and windows over it included.
inline QImage ScreenOf(QWidget* pWidget)
{
    const QPoint oTopLeft = pWidget->mapToGlobal(QPoint(0, 0));
    return pWidget->screen()
        ->grabWindow(0, oTopLeft.x(), oTopLeft.y(), pWidget->width(), pWidget->height())
        .toImage();
}

// Colours seen on a grid of every nStep-th pixel, counted up to nMost.
inline int DistinctColours(const QImage& oImage, int nStep = 3, int nMost = 1 << 30)
{
    QSet<QRgb> setColours;
    for (int y = 0; y < oImage.height(); y += nStep)
    {
        for (int x = 0; x < oImage.width(); x += nStep)
        {
            setColours.insert(oImage.pixel(x, y));
            if (setColours.size() > nMost)
                return setColours.size();
        }
    }
    return setColours.size();
}

// The contrast ratio of two colours as the web's accessibility guidelines
// define it (1 to 21; 4.5 is the least for text).
inline double ContrastRatio(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double d = v / 255.0;
            return d <= 0.03928 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of text drawn in rc of oImage: its background is the colour
// most pixels of rc have, its text the pixel farthest from that.
inline double TextContrast(const QImage& oImage, const QRect& rc)
{
    QHash<QRgb, int> mapCount;
    const QRect rcIn = rc.intersected(oImage.rect());
    for (int y = rcIn.top(); y <= rcIn.bottom(); ++y) {
        for (int x = rcIn.left(); x <= rcIn.right(); ++x)
            ++mapCount[oImage.pixel(x, y) | 0xff000000u];
    }
    QRgb rgbBack = 0;
    int nMost = -1;
    for (auto it = mapCount.cbegin(); it != mapCount.cend(); ++it) {
        if (it.value() > nMost) {
            nMost = it.value();
            rgbBack = it.key();
        }
    }
    double dBest = 1.0;
    for (auto it = mapCount.cbegin(); it != mapCount.cend(); ++it)
        dBest = qMax(dBest, ContrastRatio(rgbBack, it.key()));
    return dBest;
}

// Gives a shot's page the plain background the program shows behind it.
inline void SetPageBackground(QWidget& oPage, const QString& strColour)
{
    oPage.setObjectName(QStringLiteral("shotPage"));
    oPage.setStyleSheet(QStringLiteral("QWidget#shotPage { background: %1; }").arg(strColour));
}

// Saves oShot as strName in WC_SHOT_DIR when that is set; false only when
// it is set and the file cannot be written.
inline bool SaveShotIfAsked(const QImage& oShot, const QString& strName)
{
    const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");
    return strDir.isEmpty() || (QDir().mkpath(strDir) && oShot.save(QDir(strDir).filePath(strName)));
}

} // namespace shot_test

// Skips the running test unless WC_SHOT_DIR names a folder (made ready and
// left in strDir) and a real X server runs.
#define WC_SHOT_DIR_OR_SKIP(strDir)                                          \
    const QString strDir = qEnvironmentVariable("WC_SHOT_DIR");              \
    if (strDir.isEmpty())                                                    \
        QSKIP("WC_SHOT_DIR is not set");                                     \
    if (shot_test::Offscreen())                                              \
        QSKIP("needs a real X server (xvfb-run)");                           \
    QVERIFY(QDir().mkpath(strDir))
