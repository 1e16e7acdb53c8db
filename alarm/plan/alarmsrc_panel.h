#pragma once
// The device and channel tree of the alarm source step: only the devices of
// the picked type's device kinds, with the channels of its channel type
// (devices only for type 11), external alarms of one bell kind.

#include "trees/device_panel.h"

#include <QSet>

class AlarmSrcPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmSrcPanel(QWidget* parent = nullptr);

    // Stores the filter and rebuilds the tree (checks and keyword go).
    void SetAlarmFilter(const QSet<int>& setDevType, int nChnType, int nChnFilter);
    void SetAlarmType(const int& nAlarmType);

    int ChnType() const { return m_nChnType; }
    int ChnFilter() const { return m_nChnFilter; }
    const QSet<int>& DevTypes() const { return m_setDevType; }

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;

private:
    QSet<int> m_setDevType;
    int m_nChnType = 11;
    int m_nChnFilter = 2;
    int m_nAlarmType = -1;
};
