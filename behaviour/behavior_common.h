#pragma once
// The record row of the behaviour search and what the page, its views, the
// picture tile and the export share: the alarm type texts, the channel
// names, the conversion of a result page into rows, the picture file names
// and the service calls of a search (replaceable in tests).

#include "svc/behaviour/beans_behaviour.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <string>

// One found alarm as the page lists it.
struct CBehaviorBean
{
    qint64 lChnId = 0;
    std::string strDevName;
    std::string strChnName;
    std::string strAlarmTime;   // "yyyy-MM-dd hh:mm:ss" local
    int nAlarmType = 0;         // 904 or 905
    QString strPicName;
    QByteArray baPicData;
};

// The service calls of a behaviour search. Safe from any thread.
class BehaviorSearchApi
{
public:
    virtual ~BehaviorSearchApi() = default;
    virtual int Start(int type, const CBehaviorStartCond& cond, unsigned& handle);
    virtual int Progress(int type, unsigned handle, unsigned& progress);
    virtual int Data(int type, const CBehaviorSearchInfo& info, CBehaviorSearchResult& result);
    virtual int Stop(int type, unsigned handle);
    virtual std::string ChannelName(qint64 chnId);

    // The calls in use: the service's unless a test set others.
    static std::shared_ptr<BehaviorSearchApi> Current();
    static void SetCurrent(std::shared_ptr<BehaviorSearchApi> api);
};

namespace Behavior {

enum
{
    kIntrusion = 904,
    kCrossLine = 905,
    kPageSize = 12,
    kColumns = 4
};

const unsigned kNoHandle = ~0u;

// "Intrusion Detection" (904), "Cross Line Detection" (905); any other
// type is logged and gives an empty text. No shared state.
QString GetAlarmTypeText(int nType);
// The channel's name, empty when the service does not know it.
std::string GetChannelName(qint64 lChnId);
// Replaces lst with one row per record of the result.
void ParseSearchResult(const CBehaviorSearchResult& result, const std::string& strDevName, int nType,
                       QList<CBehaviorBean>& lst);
// The file a picture is saved to in folder: the name's last part only (no
// path leaves the folder), ".jpg" appended unless it ends so already
// (case-sensitive). Empty for a name without a file part.
QString PictureFile(const QString& strFolder, const QString& strPicName);
// "yyyyMMddHHmmss" under strParent; "_1", "_2", ... appended while such a
// folder exists already.
QString FreeFolder(const QString& strParent, const QString& strStamp);
// A line of the diagnostics under source "behavior_form".
void Log(int nLevel, int nLine, const QString& strText);

} // namespace Behavior
