/*
 * Answers questions about module buttons and pages from three constant tables: the texts and looks
 * of a button, the page of a button and the button of a page. The getters for name, icon, colour
 * and description go through Row(), which checks the range and logs a bad number. A page title is
 * found by turning the page into its button and taking that button's name, except for the live
 * view pages, which are numbered. The tables are indexed by the enum values, so a new button or
 * page has to be entered in each table it concerns, at the matching position.
 */
#include "module_btn.h"

#include "svc/servicemanager.h"

#include <QThread>

namespace {

// Plain pointers to literals, so the table needs no construction at run time. The texts are stored
// untranslated and go through tr() when asked for.
struct ModuleRow
{
    const char* pszName;
    const char* pszIcon;  // file under :/pic/control_panel/, null for none
    const char* pszColor; // null: transparent
    const char* pszDesc;  // null: none
};

// The position is the PAGE_BTN_E value: row 3 is "E-map" because PAGE_BTN_EMAP is 3. Moving a row
// gives its texts to another button. QT_TRANSLATE_NOOP only marks the texts for translation, under
// the same "ModuleBtn" context that tr() looks in.
const ModuleRow kModules[PAGE_BTN_COUNT] = {
    {QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Live View"), "live.png", "#55a1f2", QT_TRANSLATE_NOOP("ModuleBtn", "View live video and manage live view.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Playback"), "playback.png", "#9cc969", QT_TRANSLATE_NOOP("ModuleBtn", "Search for and play back recordings.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "E-map"), "map.png", "#5080e6", QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete e-maps.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"), "wall.png", "#9177f2", QT_TRANSLATE_NOOP("ModuleBtn", "Use and configure the video wall.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "View"), "view.png", "#67a4e0", QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete views.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"), "alarmcfg.png", "#f28d7e", QT_TRANSLATE_NOOP("ModuleBtn", "Configure arming schedules and actions to trigger.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"), "alarmrcd.png", "#f06e6e", QT_TRANSLATE_NOOP("ModuleBtn", "View alarms in real time when any exception occurs.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Client Configuration"), "syscfg.png", "#7c94aa", QT_TRANSLATE_NOOP("ModuleBtn", "Configure PC client system parameters.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"), "patrol.png", "#5ec1c3", QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete sequence resource.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Audio"), "intercom.png", "#6291fc", QT_TRANSLATE_NOOP("ModuleBtn", "Two-way audio and broadcast.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"), "people_counting.png", "#806bed", QT_TRANSLATE_NOOP("ModuleBtn", "Count people that entered/left during a certain period.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"), "alarm_dev.png", "#ed6f6d", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"), "access_ctrl.png", "#4b94fa", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"), "face.png", "#446cfc", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "LPR"), "bayonet.png", "#ffb34f", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"), "device.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure devices.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "User Management"), "user.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure PC client user rights.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"), "recplan.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "Configure recording schedules.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"), "log.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "View and export user operation logs.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"), "view_ctrl.png", nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"), "behavior.png", "#ffad71", QT_TRANSLATE_NOOP("ModuleBtn", "View VCA alarm records and alarm-triggered snapshots and videos.")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"), "mix.png", "#ffac69", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Resource ID"), "resource_num.png", nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operator Control"), "kvm.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "Operator")},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Environment Control"), "env_ctrl.png", nullptr, QT_TRANSLATE_NOOP("ModuleBtn", "Environment Control")},
};

// Gives the table row, or null for a number outside the table. nLine is the caller's line for the
// log entry, so that the entry points to the getter; 0 means do not log.
const ModuleRow* Row(PAGE_BTN_E enBtn, int nLine)
{
    const int nBtn = static_cast<int>(enBtn);
    if (nBtn >= 0 && nBtn < PAGE_BTN_COUNT)
        return &kModules[nBtn];
    if (nLine > 0)
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "module_btn", nLine,
                                QStringLiteral("Invalid model btn [%1]").arg(nBtn));
    return nullptr;
}

} // namespace

QString ModuleBtn::GetBtnText(PAGE_BTN_E enBtn)
{
    const ModuleRow* pRow = Row(enBtn, __LINE__);
    return pRow ? tr(pRow->pszName) : QString();
}

QString ModuleBtn::GetBtnIcon(PAGE_BTN_E enBtn)
{
    const ModuleRow* pRow = Row(enBtn, __LINE__);
    if (!pRow || !pRow->pszIcon)
        return QString();
    // Ready to be put after "border-image:" in a style sheet, as IconBtn does; button 3 gives
    // "url(:/pic/control_panel/map.png)".
    return QStringLiteral("url(:/pic/control_panel/%1)").arg(QLatin1String(pRow->pszIcon));
}

QString ModuleBtn::GetBtnColor(PAGE_BTN_E enBtn)
{
    // No logging here: IconBtn asks for icon, colour and name in turn, and a bad number is already
    // logged by the other two.
    const ModuleRow* pRow = Row(enBtn, 0);
    return pRow && pRow->pszColor ? QString::fromLatin1(pRow->pszColor) : QStringLiteral("transparent");
}

QString ModuleBtn::GetBtnDesc(PAGE_BTN_E enBtn)
{
    const ModuleRow* pRow = Row(enBtn, __LINE__);
    if (!pRow)
        return QString();
    if (!pRow->pszDesc) {
        // The control panel has no description by design of the table, so asking for it is not
        // logged; asking for button 12, which has none either, is.
        if (enBtn != PAGE_BTN_CONTROL_PANEL)
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "module_btn",
                                    __LINE__, QStringLiteral("Invalid model btn [%1]").arg(static_cast<int>(enBtn)));
        return QString();
    }
    return tr(pRow->pszDesc);
}

QString ModuleBtn::GetPageText(TAB_PAGE_E enPage)
{
    const int nPage = static_cast<int>(enPage);
    // Handled before the table, where the four pages share button 1 and would get the same title.
    // Page 3 becomes "Live View(3)".
    if (nPage >= TAB_PAGE_LIVE1 && nPage <= TAB_PAGE_LIVE4)
        return tr("Live View(%1)").arg(nPage);
    // Checked before GetBtnText(), so that the log names the page asked for and not the -1 it
    // would be turned into.
    if (!HasPageText(enPage)) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "module_btn", __LINE__,
                                QStringLiteral("Invalid page [%1]").arg(nPage));
        return QString();
    }
    return GetBtnText(static_cast<PAGE_BTN_E>(GetPageBtn(enPage)));
}

// Reads the table directly because Row() and GetBtnDesc() may log. Button 0 answers true although
// its description is empty, matching GetBtnDesc(), which does not log for it.
bool ModuleBtn::HasBtnDesc(PAGE_BTN_E enBtn)
{
    const int nBtn = static_cast<int>(enBtn);
    return nBtn >= 0 && nBtn < PAGE_BTN_COUNT && (kModules[nBtn].pszDesc || enBtn == PAGE_BTN_CONTROL_PANEL);
}

bool ModuleBtn::HasPageText(TAB_PAGE_E enPage)
{
    const int nPage = static_cast<int>(enPage);
    if (nPage >= TAB_PAGE_LIVE1 && nPage <= TAB_PAGE_LIVE4)
        return true;
    return GetPageBtn(enPage) >= 0;
}

ModuleBtn::BtnAction ModuleBtn::GetBtnAction(PAGE_BTN_E enBtn)
{
    // These two buttons have -1 in the page table, so the default branch would call them
    // ActionNone; they must be picked out first.
    switch (enBtn) {
    case PAGE_BTN_LIVE:
        return ActionLive;
    case PAGE_BTN_CLIENT_CONFIG:
        return ActionDialog;
    default:
        return GetBtnPage(enBtn) != TAB_PAGE_COUNT ? ActionPage : ActionNone;
    }
}

TAB_PAGE_E ModuleBtn::GetBtnPage(PAGE_BTN_E enBtn)
{
    // Indexed by button, -1 for buttons that do not lead to one fixed page. Button 20 leads to
    // page 8, so the order is not simply rising. An entry left out at the end would become 0, the
    // control panel, without a compiler error.
    static const int kPageOfBtn[PAGE_BTN_COUNT] = {
        0, -1, 5, 6, 7, 9, 10, 11, -1, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 8, 19, 24, 25, 26, 27};
    const int nBtn = static_cast<int>(enBtn);
    if (nBtn < 0 || nBtn >= PAGE_BTN_COUNT || kPageOfBtn[nBtn] < 0)
        return TAB_PAGE_COUNT;
    return static_cast<TAB_PAGE_E>(kPageOfBtn[nBtn]);
}

int ModuleBtn::GetPageBtn(TAB_PAGE_E enPage)
{
    // The reverse of kPageOfBtn, to be changed together with it: button 2 leads to page 5, and
    // entry 5 here is 2. Pages 1 to 4 go back to button 1, which has no page in the other table.
    static const int kBtnOfPage[TAB_PAGE_COUNT] = {
        0, 1, 1, 1, 1, 2, 3, 4, 20, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 21, 16, 17, 18, 19, 22, 23, 24, 25};
    const int nPage = static_cast<int>(enPage);
    if (nPage < 0 || nPage >= TAB_PAGE_COUNT)
        return -1;
    return kBtnOfPage[nPage];
}
