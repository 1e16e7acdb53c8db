#pragma once
// The device-side alarm configuration of the store: alarm input settings,
// linkage per source, alarm type and alarm input, the states of alarm
// outputs, and the partitions and zones of alarm control panels with their
// states. The site file's "alarmConfig" names the alarm control panels
// (their device category) and their points.

#include "svc/alarmlink.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <QString>

#include <list>
#include <string>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CAlarmCfgStore
{
public:
    // The alarm inputs (channels of type 2) of a device, numbered from 0
    // after their channel numbers: lId = channel number - 1.
    static int Inputs(CStore& store, DEV_ID devId, std::list<CResourceBean>& out);
    // The alarm outputs (type 3), numbered the same way.
    static int Outputs(CStore& store, DEV_ID devId, std::list<CResourceBean>& out);
    static int InputParams(CStore& store, DEV_ID devId, std::list<tagAlarmInputParam>& out);
    static int SetInputParam(CStore& store, DEV_ID devId, const tagAlarmInputParam& param);

    static int Link(CStore& store, qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& out);
    // Whether a linkage is stored for the key (an empty one counts).
    static int HasLink(CStore& store, qint64 linkId, int alarmType, const std::string& input, bool& has);
    static int SetLink(CStore& store, qint64 linkId, int alarmType, const std::string& input,
                       const CAlarmLinkActCfg& cfg);

    // Sets the output (number from 0) of a device; changed tells whether the
    // state was another one. 8 for an unknown output.
    static int SetOutputState(CStore& store, DEV_ID devId, int outputNo, int state, CHN_ID& outChn, bool& changed);

    // 0 and the point's record part (is a partition, state); 8 for no point.
    static int Point(CStore& store, CHN_ID chnId, int& isGroup, int& state);
    static int SetPointState(CStore& store, CHN_ID chnId, int state);

    // Completes records read from the channel table: the device's own record
    // gets the device linkage bit when a channel of the device carries it;
    // points their partition flag and state; outputs their state.
    static void Fill(CStore& store, CChannelBean& chn);
    static void Fill(CStore& store, std::list<CChannelBean>& lstChn);

    struct SitePoint
    {
        CHN_ID lChnId = 0;
        int nIsGroup = 0;
        int nState = 1;
    };
    struct SiteHost
    {
        DEV_ID lDevId = 0;
        int nCategory = 3;
    };
    struct Site
    {
        QList<SiteHost> hosts;
        QList<SitePoint> points;
    };
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
