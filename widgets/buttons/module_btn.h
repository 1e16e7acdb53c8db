#pragma once
// The module buttons of the home page and the module menu (PAGE_BTN_E) and
// the table that gives each its name, description, icon and tile colour, the
// title of every page, and which page a button leads to.

#include "framework/tab_page.h"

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
    // The one-line description; empty for button 0, and (with a log line)
    // for buttons without one and outside 0..25.
    static QString GetBtnDesc(PAGE_BTN_E enBtn);
    // The icon as a style-sheet value "url(:/pic/control_panel/...)"; empty
    // for button 0, and (with a log line) outside 0..25.
    static QString GetBtnIcon(PAGE_BTN_E enBtn);
    // The tile colour ("#55a1f2"); "transparent" for buttons without one.
    static QString GetBtnColor(PAGE_BTN_E enBtn);
    // The title of a page's tab; empty (and a log line) for pages without
    // a module and outside 0..27.
    static QString GetPageText(TAB_PAGE_E enPage);
    // Whether GetBtnDesc and GetPageText have a text to give (asking for
    // one they lack writes a log line); nothing is logged here.
    static bool HasBtnDesc(PAGE_BTN_E enBtn);
    static bool HasPageText(TAB_PAGE_E enPage);

    // What a pressed button opens.
    enum BtnAction
    {
        ActionNone = 0,   // no action: an invalid button
        ActionPage = 1,   // a page (GetBtnPage)
        ActionLive = 2,   // one of the live view pages 1..4, handed out in turn
        ActionDialog = 3  // a dialog (the client configuration)
    };
    static BtnAction GetBtnAction(PAGE_BTN_E enBtn);
    // The page of a page button (ActionPage), TAB_PAGE_COUNT otherwise.
    static TAB_PAGE_E GetBtnPage(PAGE_BTN_E enBtn);
    // The module button that judges a page; -1 for pages without one
    // (15..18) and outside 0..27. Live view pages 1..4 give button 1.
    static int GetPageBtn(TAB_PAGE_E enPage);
};
