#pragma once
// The network keyboard: the cameras and video walls it calls up by number.

#include "svc/core/beans_core.h"

#include <QtGlobal>

// The keyboard's notices: group EVENT_GROUP_NETKB, code EVENT_NETKB_CHANGED;
// lParam3 tells what changed (receivers look at nothing else).
enum {
    EVENT_NETKB_CHANGED = 1,
    NETKB_CHANGE_CAMERAS = 2,          // camera entries, or a keyboard camera's channel renamed or gone
    NETKB_CHANGE_WALLS = 128,          // wall entries
    NETKB_CHANGE_WALL_NAMES = 32768    // a keyboard wall or its decoder renamed or gone
};

// Keyboard numbers: 1..99999999 for cameras, 1..254 for walls.
enum {
    NETKB_CAMERA_NO_MAX = 99999999,
    NETKB_WALL_NO_MAX = 254
};

// One camera of the keyboard: the channel it calls up under nKeyboardNo.
struct CNetKBCameraInfo
{
    int nKeyboardNo = 0;
    int nStream = 0;            // 0 main, 1 sub, 2 third
    qint64 lCameraId = 0;       // the channel id
    bool operator==(const CNetKBCameraInfo& o) const
    {
        return nKeyboardNo == o.nKeyboardNo && nStream == o.nStream && lCameraId == o.lCameraId;
    }
};

// One video wall of the keyboard.
struct CNetKBTKWallInfo
{
    qint64 lWallId = 0;
    int nKeyboardNo = 0;
    bool operator==(const CNetKBTKWallInfo& o) const
    {
        return lWallId == o.lWallId && nKeyboardNo == o.nKeyboardNo;
    }
};
