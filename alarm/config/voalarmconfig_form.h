#pragma once
// The alarm configuration page (page 10): "Camera Alarm" and "Device
// Alarm" tabs, each with a tree of alarm sources beside a linkage editor;
// a click in a tree hands the source to the editor of the same tab. The
// "Alarm Plan" tab holds the alarm plans. The device and plan tabs are
// built when first shown or asked for.

#include "framework/pageform.h"

class AlarmCfgCameraPanel;
class AlarmConfigForm;
class AlarmCfgDevicePanel;
class AlarmConfigLinkCfg;
class LazyTabs;
class QTabWidget;

class VoAlarmConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit VoAlarmConfigForm(QWidget* parent = nullptr);
    ~VoAlarmConfigForm() override;

    void InitPage() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    AlarmCfgCameraPanel* CameraPanel() const { return m_pGroupPanel; }
    AlarmConfigLinkCfg* CameraLinkCfg() const { return m_pCameraLinkCfg; }
    // Built now when they are not yet.
    AlarmCfgDevicePanel* DevicePanel() const;
    AlarmConfigLinkCfg* DeviceLinkCfg() const;
    AlarmConfigForm* PlanForm() const;

private:
    enum Row
    {
        kCameraRow,
        kDeviceRow,
        kPlanRow,
    };
    QTabWidget* m_pTabWidget = nullptr;
    LazyTabs* m_pLazy = nullptr;
    bool m_bInitialised = false;
    AlarmCfgCameraPanel* m_pGroupPanel = nullptr;
    AlarmCfgDevicePanel* m_pDevicePanel = nullptr;
    AlarmConfigLinkCfg* m_pCameraLinkCfg = nullptr;
    AlarmConfigLinkCfg* m_pDeviceLinkCfg = nullptr;
    AlarmConfigForm* m_pPlanForm = nullptr;
};
