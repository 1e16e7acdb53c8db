#pragma once
// The channel kinds by which the map views filter their hot spots.

enum CHN_TYPE_E {
    CHN_TYPE_VIDEO = 0,
    CHN_TYPE_ALARM_IN = 2,
    CHN_TYPE_ALARM_POINT = 6,
    CHN_TYPE_DOOR = 7
};

namespace MapLimits {
// Live windows open at once per map view.
constexpr int kMaxLiveWnd = 4;
} // namespace MapLimits
