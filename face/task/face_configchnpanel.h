#pragma once
// The device tree of a monitoring task: the organisations and their devices
// that monitor faces (capability 0x40000), without channels or counts,
// each device followed by its remaining face capacity once the capacities
// are handed in. A device filter narrows it to a task's fixed devices.
// Rebuilds on the service's device and channel notices like every panel.

#include "trees/device_panel.h"
#include "svc/face/beans_face.h"

#include <list>

class FaceConfigChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    enum
    {
        kAbilityFaceMonitor = 0x40000,
    };
    explicit FaceConfigChnPanel(QWidget* parent = nullptr);

    // The ids of the device nodes of the last build, in tree order.
    void GetDevIds(std::list<qint64>& lstId) const;
    // Only these devices from the next build on (empty: every device).
    void SetDevFilter(const std::list<qint64>& lstId);
    // Rebuilds the tree with or without check boxes.
    void SetCheckable(bool bCheckable);
    // Keeps the capacities and schedules one rebuild that shows them.
    void SetCapacityList(const std::list<CDevMonitorCapacityInfo>& lst);
    bool IsDevAllowed(qint64 lDevId) const;

    // The device's node of the current tree, or null.
    TreeItem* DeviceItem(qint64 lDevId) const;
    // Checks or unchecks a device node as a click on its box does.
    void SetDeviceChecked(qint64 lDevId, bool bChecked);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    // A fresh tree shows every device unfolded.
    void ReloadTree(bool bReset) override;
    // Starts the device id list afresh.
    void BuildTree() override;
    TreeItem* AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal) override;

private:
    void AddFaceDevNode(const CDeviceBean& oDev, TreeItem* pParent);
    QString CapacityText(qint64 lDevId) const;

    std::list<qint64> m_lstTreeDevId;
    std::list<CDevMonitorCapacityInfo> m_lstCapacity;
    std::list<qint64> m_lstFilterDevId;
};
