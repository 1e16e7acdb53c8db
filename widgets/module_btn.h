#pragma once
// The module buttons of the home page and the module menu (PAGE_BTN_E) and
// the table that gives each its name, icon and tile colour. For now the table
// answers what the module tiles show; descriptions and page titles join it
// with the home page.

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

enum PAGE_BTN_E
{
    PAGE_BTN_CONTROL_PANEL = 0, // the home page itself
    PAGE_BTN_LIVE = 1,
    PAGE_BTN_PLAYBACK = 2,
    PAGE_BTN_EMAP = 3,
    PAGE_BTN_WALL = 4,
    PAGE_BTN_VIEW = 5,
    PAGE_BTN_ALARM_CONFIG = 6,
    PAGE_BTN_ALARM_RECORD = 7,
    PAGE_BTN_CLIENT_CONFIG = 8,
    PAGE_BTN_PATROL = 9,
    PAGE_BTN_AUDIO = 10,
    PAGE_BTN_PASSENGER = 11,
    PAGE_BTN_ALARM_HOST = 12,
    PAGE_BTN_ACCESS_CTRL = 13,
    PAGE_BTN_FACE = 14,
    PAGE_BTN_VEHICLE = 15,
    PAGE_BTN_DEV_MANAGE = 16,
    PAGE_BTN_USER_MANAGE = 17,
    PAGE_BTN_REC_PLAN = 18,
    PAGE_BTN_LOG = 19,
    PAGE_BTN_SCREEN_CTRL = 20,
    PAGE_BTN_BEHAVIOR = 21,
    PAGE_BTN_MIX_DETECTION = 22,
    PAGE_BTN_RES_ORDER = 23,
    PAGE_BTN_KVM = 24,
    PAGE_BTN_CENTRAL_CONTROL = 25,
    PAGE_BTN_COUNT = 26
};

Q_DECLARE_METATYPE(PAGE_BTN_E)

class ModuleBtn
{
    Q_DECLARE_TR_FUNCTIONS(ModuleBtn)
public:
    // The translated module name; empty (and a log line) outside 0..25.
    static QString GetBtnText(PAGE_BTN_E enBtn);
    // The icon as a style-sheet value "url(:/pic/control_panel/...)"; empty
    // for button 0, and (with a log line) outside 0..25.
    static QString GetBtnIcon(PAGE_BTN_E enBtn);
    // The tile colour ("#55a1f2"); "transparent" for buttons without one.
    static QString GetBtnColor(PAGE_BTN_E enBtn);
};
