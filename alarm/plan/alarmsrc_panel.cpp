/*
 * Narrows the base tree through two filter hooks that read the stored alarm type, device types and
 * channel settings. The device type set starts empty, so no device passes until SetAlarmFilter is
 * called.
 */
#include "alarmsrc_panel.h"

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(static_cast<tagChannelType>(m_nChnType), 0);
}

void AlarmSrcPanel::SetAlarmFilter(const QSet<int>& setDevType, int nChnType, int nChnFilter)
{
    m_setDevType = setDevType;
    m_nChnType = nChnType;
    m_nChnFilter = nChnFilter;
    // The fields are stored before this call because the rebuild reads them through the filters.
    SetChnType(static_cast<tagChannelType>(nChnType), nChnType == 0 ? 1 : 0);
}

// Does not rebuild the tree, so set the type before calling SetAlarmFilter.
void AlarmSrcPanel::SetAlarmType(const int& nAlarmType)
{
    m_nAlarmType = nAlarmType;
}

bool AlarmSrcPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    if (!m_setDevType.contains(oDev.nDevType))
        return false;
    static const QSet<int> kHardware = {26, 27, 30, 32, 34};
    if (kHardware.contains(m_nAlarmType)) {
        if (oDev.bHwAlarmSrc) {
            bShowDevNode = true;
            m_bShowCount = false;
        }
        return true;
    }
    bShowDevNode = m_nChnType == 11;
    m_bShowCount = m_nChnType != 11;
    return true;
}

bool AlarmSrcPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    Q_UNUSED(lstStatusIcon);
    // A filter of 2 lets external alarms of either kind through; 1 keeps only those whose
    // m_nExtAlarmType is 1.
    return !(m_nChnType == CHANNEL_TYPE_EXT_ALARM && m_nChnFilter != 2 && oChn.m_nExtAlarmType != m_nChnFilter);
}
