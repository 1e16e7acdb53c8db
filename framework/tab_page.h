#pragma once
// Numbers of the module pages shown as tabs.

#include <QMetaType>

enum TAB_PAGE_E
{
    TAB_PAGE_HOME = 0,
    TAB_PAGE_LIVE1 = 1,
    TAB_PAGE_LIVE2 = 2,
    TAB_PAGE_LIVE3 = 3,
    TAB_PAGE_LIVE4 = 4,
    TAB_PAGE_PLAYBACK = 5,
    TAB_PAGE_EMAP = 6,
    TAB_PAGE_WALL_OPERATE = 7,
    TAB_PAGE_WALL_CONFIG = 8, // screen control
    TAB_PAGE_VIEW_CONFIG = 9,
    TAB_PAGE_ALARM_CONFIG = 10,
    TAB_PAGE_ALARM_RECORD = 11,
    TAB_PAGE_PATROL = 12,
    TAB_PAGE_AUDIO = 13,
    TAB_PAGE_PASSENGER = 14,
    TAB_PAGE_ALARM_HOST = 15,
    TAB_PAGE_ACCESS_CTRL = 16,
    TAB_PAGE_FACE = 17,
    TAB_PAGE_VEHICLE = 18,
    TAB_PAGE_BEHAVIOR = 19,
    TAB_PAGE_DEV_MANAGE = 20,
    TAB_PAGE_USER_MANAGE = 21,
    TAB_PAGE_REC_PLAN = 22,
    TAB_PAGE_LOG = 23,
    TAB_PAGE_MIX_DETECTION = 24,
    TAB_PAGE_RES_ORDER = 25,
    TAB_PAGE_KVM_WALL = 26,
    TAB_PAGE_CENTRAL_CONTROL = 27,
    TAB_PAGE_COUNT = 28 // also "no page number set"
};

Q_DECLARE_METATYPE(TAB_PAGE_E)

// Registers TAB_PAGE_E for queued signals; cheap to call again.
int RegisterTabPageMetaType();
