#pragma once
// Whether the logged-in user may use a module: the installation offers the
// module's UI capability, the user holds one of its permissions, and the
// module's page or dialog exists in this build. The home page, the module
// menu, the title bar's menus and the main window's page restoring ask here;
// the button dispatch asks again before it opens anything.

#include "framework/tab_page.h"
#include "widgets/buttons/module_btn.h"

class ModuleAccess
{
public:
    // 1 when the module may be offered, else 0. Outside 0..25: a log line
    // "Invalid btn [%1]" (level 4) and 0.
    static int CheckModuleAccess(PAGE_BTN_E eBtn);
    // The access of the page's module for that page; 0 for pages without a
    // module (log line "Invalid tab page [%1]", level 4).
    static int CheckPageAccess(TAB_PAGE_E ePage);
    // CheckModuleAccess and the service's disk mode.
    static int CheckModuleDiskMode(PAGE_BTN_E eBtn);

    // The capability and permission rule alone (1 or 0), without asking
    // whether the module is built; outside 0..25 0 and the log line.
    static int CheckModuleRule(PAGE_BTN_E eBtn);
    // Whether the button's page (any live view page for button 1) or dialog
    // exists in this build.
    static bool IsModuleBuilt(PAGE_BTN_E eBtn);
    // The panes' "Client Configuration" entry: button 8's dialog, offered
    // under button 8's access.
    static void InstallSysConfigPaneHook();
};
