#pragma once
// The devices of a monitoring task: the organisations with their devices
// that monitor faces (capability 0x40000), checkable, at most 5; in the
// wizard with each device's remaining face capacity (asked on a worker
// thread); in the edit dialog a fixed list when the task's devices may not
// change. Follows the device notices.

#include "svc/beans.h"
#include "svc/observer.h"

#include <QList>
#include <QMap>
#include <QWidget>

class DevMonitorCapacityThread;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class FaceConfigDevice : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kAbilityFaceMonitor = 0x40000,
        kMaxDevices = 5,
    };
    FaceConfigDevice(bool bEdit, QWidget* parent = nullptr);
    ~FaceConfigDevice() override;

    void SetFaceCount(int nCount);
    // Edit form: a fixed list of the task's devices, or the tree with them ticked.
    void SetTaskInfo(const CFaceTaskInfo& task);
    // Appends the chosen devices; false (with its notice) for none or more than 5.
    bool GetTaskInfo(CFaceTaskInfo& task) const;
    void Update(CEventBean* pEvent) override;

    QTreeWidget* Tree() const { return m_pTree; }
    // The device's node, or null.
    QTreeWidgetItem* DeviceItem(qint64 devId) const;
    void SetChecked(qint64 devId, bool bChecked);
    bool Fixed() const { return m_bFixed; }

signals:
    void devices_changed();

public slots:
    void ReloadTree();

private:
    void StartCapacityQuery();
    void AddOrg(const COrgBean& org, QTreeWidgetItem* parent, const QList<qint64>& checked);

    bool m_bEdit = false;
    bool m_bFixed = false;
    QList<qint64> m_lstFixed;
    QLabel* m_pFaceNum = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QMap<qint64, CDevMonitorCapacityInfo> m_mapCapacity;
    QList<qint64> m_lstTreeDevId;
    DevMonitorCapacityThread* m_pCapThread = nullptr;
};
