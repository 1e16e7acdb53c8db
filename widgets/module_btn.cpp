#include "widgets/module_btn.h"

#include "svc/servicemanager.h"

#include <QThread>

namespace {

struct ModuleRow
{
    const char* pszName;
    const char* pszIcon;  // file under :/pic/control_panel/, null for none
    const char* pszColor; // null: transparent
};

const ModuleRow kModules[PAGE_BTN_COUNT] = {
    {QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Live View"), "live.png", "#55a1f2"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Playback"), "playback.png", "#9cc969"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "E-map"), "map.png", "#5080e6"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"), "wall.png", "#9177f2"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "View"), "view.png", "#67a4e0"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"), "alarmcfg.png", "#f28d7e"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"), "alarmrcd.png", "#f06e6e"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Client Configuration"), "syscfg.png", "#7c94aa"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"), "patrol.png", "#5ec1c3"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Audio"), "intercom.png", "#6291fc"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"), "people_counting.png", "#806bed"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"), "alarm_dev.png", "#ed6f6d"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"), "access_ctrl.png", "#4b94fa"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"), "face.png", "#446cfc"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "LPR"), "bayonet.png", "#ffb34f"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"), "device.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "User Management"), "user.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"), "recplan.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"), "log.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"), "view_ctrl.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"), "behavior.png", "#ffad71"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"), "mix.png", "#ffac69"},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Resource ID"), "resource_num.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Operator Control"), "kvm.png", nullptr},
    {QT_TRANSLATE_NOOP("ModuleBtn", "Environment Control"), "env_ctrl.png", nullptr},
};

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
    return QStringLiteral("url(:/pic/control_panel/%1)").arg(QLatin1String(pRow->pszIcon));
}

QString ModuleBtn::GetBtnColor(PAGE_BTN_E enBtn)
{
    const ModuleRow* pRow = Row(enBtn, 0);
    return pRow && pRow->pszColor ? QString::fromLatin1(pRow->pszColor) : QStringLiteral("transparent");
}
