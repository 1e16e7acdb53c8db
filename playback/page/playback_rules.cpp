/*
 * Turns selector values into playback types and record type codes, checks and clamps times, and
 * filters what may be downloaded. The functions keep no state between calls. The collecting
 * functions take the right check as a parameter, and ChannelMayDownload is one that fits it,
 * asking the service for the channel's record.
 */
#include "playback/page/playback_rules.h"

#include "playback/playback_log.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QCoreApplication>
#include <QDateTime>

namespace PlaybackRules {

namespace {

QString Tr(const char* szText)
{
    return QCoreApplication::translate("PlayBackForm", szText);
}

// Shared by tags and locks. Channels with an empty list are left out before the right is asked.
// The output is cleared first, so it must not be the input map.
template <typename Map>
void KeepAllowed(const Map& mapIn, const RightCheck& fnMay, Map& mapOut)
{
    mapOut.clear();
    for (auto it = mapIn.begin(); it != mapIn.end(); ++it) {
        const CHN_ID lChnId = it->first;
        if (!it->second.empty() && fnMay(lChnId))
            mapOut[lChnId] = it->second;
    }
}

} // namespace

int ToPlaybackType(int nValue)
{
    if (nValue == kTypeNormal || nValue == kTypeSmart)
        return nValue;
    // Subtypes fold into their group: 1002 gives kTypeEvent and 3005 gives kTypeVca.
    if (nValue >= 1000 && nValue <= 1003)
        return kTypeEvent;
    if (nValue >= 3000 && nValue <= 3009)
        return kTypeVca;
    PlaybackLog("playback_form", 4, __LINE__, QStringLiteral("Invalid playback type (value: %1)").arg(nValue));
    return kTypeNormal;
}

int ToRecordType(int nValue)
{
    switch (nValue) {
    case kTypeNormal:
        return RECORD_TYPE_NORMAL;
    case kTypeSmart:
        return RECORD_TYPE_SMART;
    case 1000:
        return 1;
    case 1001:
    case 1002:
    case 1003:
        // 1001 to 1003 become 2 to 4.
        return nValue - 999;
    default:
        break;
    }
    if (nValue >= 3000 && nValue <= 3009)
        return 10 + (nValue - 3000);
    PlaybackLog("playback_form", 4, __LINE__, QStringLiteral("Invalid playback type %1").arg(nValue));
    return RECORD_TYPE_NORMAL;
}

QString CheckSearchTime(N_TIME_T lStart, N_TIME_T lEnd, N_TIME_T nLimit)
{
    // An empty span, with start equal to end, is refused too. A span of exactly nLimit passes.
    if (lStart >= lEnd)
        return Tr(QT_TRANSLATE_NOOP("PlayBackForm", "The start time should be earlier than the end time."));
    if (nLimit > 0 && lEnd - lStart > nLimit)
        return Tr(QT_TRANSLATE_NOOP("PlayBackForm", "The search time should not exceed one week."));
    return QString();
}

N_TIME_T ClampToDay(N_TIME_T lTime, const QDate& oDate)
{
    // Both ends are in local time.
    const N_TIME_T lFirst = QDateTime(oDate, QTime(0, 0, 0)).toSecsSinceEpoch();
    const N_TIME_T lLast = QDateTime(oDate, QTime(23, 59, 59)).toSecsSinceEpoch();
    return qBound(lFirst, lTime, lLast);
}

N_TIME_T TagPlayStart(N_TIME_T lTagTime, int nAdvance, bool bForward)
{
    const QDate oDay = QDateTime::fromSecsSinceEpoch(lTagTime).date();
    // A tag at 00:00:10 with 30 seconds of advance would start on the day before; the clamp gives
    // 00:00:00.
    const N_TIME_T lStart = bForward ? lTagTime - nAdvance : lTagTime + nAdvance;
    return ClampToDay(lStart, oDay);
}

bool ChannelMayDownload(CHN_ID lChnId)
{
    // The rights word is read only after the record was fetched successfully.
    CChannelBean oChn;
    return lChnId > 0 && CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0
           && (oChn.nPrivilege & kDownloadRight) != 0;
}

void CollectDownloadRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >& mapIn, const RightCheck& fnMay,
                            QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >& mapOut)
{
    mapOut.clear();
    for (auto it = mapIn.constBegin(); it != mapIn.constEnd(); ++it) {
        // Unlike tags and locks, an allowed channel stays even when its lists are empty.
        if (fnMay(it.key()))
            mapOut.insert(it.key(), it.value());
    }
}

void CollectDownloadTags(const std::map<CHN_ID, RECORDTAG_LIST>& mapIn, const RightCheck& fnMay,
                         std::map<CHN_ID, RECORDTAG_LIST>& mapOut)
{
    KeepAllowed(mapIn, fnMay, mapOut);
}

void CollectDownloadLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& mapIn, const RightCheck& fnMay,
                          std::map<CHN_ID, RECORDLOCK_LIST>& mapOut)
{
    KeepAllowed(mapIn, fnMay, mapOut);
}

} // namespace PlaybackRules
