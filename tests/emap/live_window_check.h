#pragma once
// For the whole-program tests of the map's live windows: the window's
// picture as the screen shows it, and the window system's errors written
// while a case runs.

#include "tests/xcb_errors.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace live_check {

// The window system's errors, collected by the shared capture.
inline void StartXcbCapture() { xcb_errors::Install(); }
inline void StopXcbCapture() { xcb_errors::Uninstall(); }

inline void ClearXcbErrors() { xcb_errors::Clear(); }
inline QStringList xcbErrors() { return xcb_errors::All(); }

// The window as the screen shows it, below its title bar.
inline QImage screenOf(QWidget* pWnd)
{
    const QRect rc(pWnd->mapToGlobal(QPoint(0, 0)), pWnd->size());
    const int nTop = 40;
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rc.x() + 4, rc.y() + nTop, rc.width() - 8, rc.height() - nTop - 4)
        .toImage();
}

// Share of pixels that are not near black.
inline double litShare(const QImage& img)
{
    int nLit = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            nLit += qGray(img.pixel(x, y)) > 40 ? 1 : 0;
    return double(nLit) / std::max(1, (img.width() / 2) * (img.height() / 2));
}

// Pixels that differ between two pictures of one size.
inline int changedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    int nDiff = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            nDiff += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40 ? 1 : 0;
    return nDiff;
}

// The window's picture comes (mostly lit) and moves on: it changes, and
// then changes again (at least the picture's clock), each waited for up to
// ten seconds, as a loaded machine may need.
inline bool PictureMoves(QWidget* pWnd)
{
    QImage img;
    if (!QTest::qWaitFor([&] { return litShare(img = screenOf(pWnd)) > 0.2; }, 10000))
        return false;
    // the first change may be the window's first picture over what the
    // screen showed before; the second is the video's own
    for (int i = 0; i < 2; ++i) {
        const QImage imgBefore = img;
        if (!QTest::qWaitFor([&] { return changedPixels(imgBefore, img = screenOf(pWnd)) > 6; }, 10000))
            return false;
    }
    return true;
}

} // namespace live_check
