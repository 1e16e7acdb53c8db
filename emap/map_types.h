#pragma once
// The channel kinds by which the map views filter their hot spots.

#include <QRect>

enum CHN_TYPE_E {
    CHN_TYPE_VIDEO = 0,
    CHN_TYPE_ALARM_IN = 2,
    CHN_TYPE_ALARM_POINT = 6,
    CHN_TYPE_DOOR = 7
};

namespace MapLimits {
// Live windows open at once per map view.
constexpr int kMaxLiveWnd = 4;
// A live window floats over its map view's window, given these flags when it
// is made; it is shown without taking the focus, below the program's dialogs.
constexpr Qt::WindowFlags kLiveWndFlags = Qt::Tool | Qt::FramelessWindowHint;
// The top-left corner that keeps a window of that place wholly on the screen
// that holds its corner (as far as it fits).
QPoint InsideScreen(const QRect& rcWnd);
} // namespace MapLimits
