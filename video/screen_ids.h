#pragma once
// Screen numbers: the service keys a grid's pane windows and layout by them
// (AvSetScreenWnd, AvSetLayout, SetLastScreenState), and a pane chooses its
// page's behaviour by them.

namespace ScreenId {
enum : int
{
    kSinglePane = -1,   // a single pane outside a grid
    kLive1 = 0,         // the four live view pages: 0, 2, 3, 4
    kPlayback = 1,
    kLive2 = 2,
    kLive3 = 3,
    kLive4 = 4,
    kAlarmPopup = 5,
    kAudio = 6,
    kCounting = 7,      // real-time people counting
    kPatrolRoute = 8,   // the PTZ patrol route editor
    kFaceLive = 9,
    kMixedLive = 10,
    kMapPlayback = 11,
    kVehicleLive = 12,
    kWallLive = 13,     // the wall sub-window preview
    kWallPlayback = 14,
    kPaneDialog = 15
};
} // namespace ScreenId
