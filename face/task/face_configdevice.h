#pragma once
// The devices of a monitoring task, chosen in a FaceConfigChnPanel, at most
// 5: in the wizard with the face count and each device's remaining face
// capacity (asked once on a worker thread); in the edit dialog without
// capacities, and a fixed list of the task's devices when they may not
// change.

#include "svc/face/beans_face.h"

#include <QList>
#include <QWidget>

#include <list>

class DevMonitorCapacityThread;
class FaceConfigChnPanel;
class QLabel;
class QPushButton;
class QSpacerItem;
class TreeItem;

class FaceConfigDevice : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxDevices = 5,
        kRowIndent = 10,    // the count row from the left edge
        kCountGap = 4,      // between "Face(s) selected:" and the count
    };
    FaceConfigDevice(bool bEdit, QWidget* parent = nullptr);
    ~FaceConfigDevice() override;

    // -1 hides the face count for good.
    void SetFaceCount(int nCount);
    // Edit form: a fixed list of the task's devices, or the tree with them checked.
    void SetTaskInfo(const CFaceTaskInfo& task);
    // Appends the chosen devices; false (with its notice) for none or more than 5.
    bool GetTaskInfo(CFaceTaskInfo& task) const;

    FaceConfigChnPanel* Panel() const { return m_pPanel; }
    QPushButton* Header() const { return m_pHeader; }
    QLabel* FaceNumLabel() const { return m_pFaceNum; }
    // The device's node, or null.
    TreeItem* DeviceItem(qint64 devId) const;
    void SetChecked(qint64 devId, bool bChecked);
    bool Fixed() const { return !m_bSelectable; }

public slots:
    void SlotGetCapacityFinished(const std::list<CDevMonitorCapacityInfo>& lstCapacity);

private:
    void HideFaceCount();

    bool m_bEdit = false;
    bool m_bSelectable = true;
    std::list<qint64> m_lstDevId;
    QLabel* m_pWarning = nullptr;
    QLabel* m_pFaceNum = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    QPushButton* m_pHeader = nullptr;
    FaceConfigChnPanel* m_pPanel = nullptr;
    DevMonitorCapacityThread* m_pCapThread = nullptr;
};
