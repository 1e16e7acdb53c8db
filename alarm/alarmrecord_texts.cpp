// The alarm texts and colours of AlarmRecordForm and the notifier's entry
// points.

#include "alarmrecord_form.h"

#include "framework/csubject.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>

#include <map>

// A macro and not a function, so that __LINE__ gives the line of the call that logs. The process
// and thread ids are likewise taken at the moment of the call.
#define ALARMTEXT_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "alarmrecord_form", __LINE__, text)

namespace {

// The fixed texts by code (each code its own entry).
const std::map<int, const char*>& typeTexts()
{
    // Built once, on the first call, and shared after that. QT_TRANSLATE_NOOP only marks the
    // literal for the translation tools and leaves it in English; the lookup happens later in
    // tr(), so the map does not depend on the language in use when it was built. Texts are not
    // unique (3, 9 and 306 all read "Disk Abnormal"), so a code cannot be found back from its
    // text. Codes with two forms, such as 501, are in startTexts() instead.
    static const std::map<int, const char*> texts = {
        {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
        {2, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline Cleared")},
        {3, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
        {4, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
        {5, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
        {6, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space Cleared")},
        {7, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
        {8, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up Cleared")},
        {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
        {10, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal Cleared")},
        {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Normal")},
        {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
        {13, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged Cleared")},
        {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
        {15, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded Cleared")},
        {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
        {17, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online Cleared")},
        {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
        {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
        {21, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Stream Changed")},
        {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
        {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
        {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
        {25, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
        {26, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
        {27, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
        {28, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature Cleared")},
        {29, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature Cleared")},
        {30, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure")},
        {31, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure Cleared")},
        {32, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature")},
        {33, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature Cleared")},
        {34, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm")},
        {35, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm Cleared")},
        {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
        {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
        {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
        {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
        {304, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
        {305, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
        {306, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
        {307, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
        {308, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
        {309, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
        {310, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
        {311, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
        {312, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Normal")},
        {313, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault")},
        {314, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault Cleared")},
        {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
        {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
        {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Ended")},
        {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
        {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
        {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
        {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
        {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
        {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
        {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
        {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
        {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
        {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm")},
        {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm Cleared")},
        {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm")},
        {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm Cleared")},
        {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
        {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
        {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
        {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
        {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
        {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm")},
        {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm Cleared")},
        {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
        {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
        {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
        {923, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm")},
        {924, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm Cleared")},
        {925, QT_TRANSLATE_NOOP("AlarmRecordForm", "Parking Lot Blacklist Vehicle Alarm")},
        {926, QT_TRANSLATE_NOOP("AlarmRecordForm", "Human Body Detection Alarm")},
        {927, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fire Detection Alarm")},
        {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
    };
    // A reference is enough because the static map lives until the program ends; iterators into it
    // stay valid too, as nothing changes it.
    return texts;
}

// The start-of-condition codes: short and "Started" forms.
struct StartTexts
{
    // Used when bShort is true: code 501 gives "Motion Detection".
    const char* pShort;
    // Used when bShort is false: code 501 gives "Motion Detection Started", the counterpart of
    // "Motion Detection Ended" for 502.
    const char* pLong;
};

const std::map<int, StartTexts>& startTexts()
{
    // The matching end of each condition is the next code up, kept in typeTexts(): 501 and 502,
    // 601 and 602, 906 and 907. A new pair therefore needs an entry in both maps, with the start
    // code here, where it is looked up first.
    static const std::map<int, StartTexts> texts = {
        {501, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")}},
        {503, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")}},
        {505, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Lost Started")}},
        {601, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")}},
        {901, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")}},
        {906, {QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection"),
               QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")}},
    };
    return texts;
}

} // namespace

// Tries the start codes, then the two types named by their sub type, then the fixed texts; the
// first match wins. bShort matters for the start codes alone, and nSubType for the alarm panel and
// door access types alone.
QString AlarmRecordForm::GetAlarmTypeText(bool bShort, int nType, qint64 nSubType)
{
    auto itStart = startTexts().find(nType);
    // Both forms were marked under the "AlarmRecordForm" context, and tr() translates whichever is
    // picked. For 505, true gives "Video Lost" and false "Video Lost Started".
    if (itStart != startTexts().end())
        return tr(bShort ? itStart->second.pShort : itStart->second.pLong);
    // These two types cover many kinds of alarm, so the service is asked for the name of the sub
    // type. That name is shown as it comes, without tr().
    if (nType == ALARM_TYPE_ALARM_PANEL || nType == ALARM_TYPE_DOOR_ACCESS) {
        std::string strName;
        if (CServiceManager::GetInstance()->AlarmGetSubTypeName(nSubType, strName) == 0)
            return QString::fromStdString(strName);
        // Any result other than 0 means there is no name to show, and the general name of the type
        // stands in for it.
        return nType == ALARM_TYPE_ALARM_PANEL ? tr("Alarm Control Panel") : tr("Door Access Control");
    }
    auto it = typeTexts().find(nType);
    if (it != typeTexts().end())
        return tr(it->second);
    // A code found nowhere is logged and gives an empty text. The table models call this each time
    // they are asked for the type column's text, so one such alarm in a list can write the same
    // log entry many times.
    ALARMTEXT_LOG(4, QStringLiteral("Invalid alarm type [%1]").arg(nType));
    return QString();
}

QString AlarmRecordForm::GetAlarmCategoryText(int nCategory)
{
    // The order is fixed: the position is the category minus ALARM_GROUP_DEVICE, so the first text
    // belongs to ALARM_GROUP_DEVICE and the last of the nine to ALARM_GROUP_EVENT. A category
    // added between the two needs its text at the same place here.
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Device"),        QT_TRANSLATE_NOOP("AlarmRecordForm", "System"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel"), QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm"), QT_TRANSLATE_NOOP("AlarmRecordForm", "Event")};
    // Checked before the subtraction is used as an index, which would otherwise reach outside the
    // array. Unlike an unknown type or level, an unknown category is not logged.
    if (nCategory < ALARM_GROUP_DEVICE || nCategory > ALARM_GROUP_EVENT)
        return QString();
    return tr(kTexts[nCategory - ALARM_GROUP_DEVICE]);
}

QString AlarmRecordForm::GetAlarmLevelText(int nLevel)
{
    // Levels count from 0 but their texts from 1: level 0 reads "Level 1" and level 4 reads "Level
    // 5".
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 1"), QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 2"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 3"), QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 4"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 5")};
    // The limits follow the five entries of the array and must change together with them.
    if (nLevel < 0 || nLevel > 4) {
        ALARMTEXT_LOG(4, QStringLiteral("Invalid alarm level [%1]").arg(nLevel));
        return QString();
    }
    return tr(kTexts[nLevel]);
}

QColor AlarmRecordForm::GetAlarmLevelColor(int nLevel)
{
    // From red for level 0 to yellow for level 4, the green part rising with each step: 0, 66,
    // 120, 173, 206.
    switch (nLevel) {
    case 0:
        return QColor(255, 0, 0);
    case 1:
        return QColor(250, 66, 9);
    case 2:
        return QColor(255, 120, 0);
    case 3:
        return QColor(254, 173, 16);
    case 4:
        return QColor(255, 206, 57);
    default:
        // A level outside 0..4 gets white and, unlike in GetAlarmLevelText, no log entry.
        return QColor(255, 255, 255);
    }
}

QString AlarmRecordForm::GetEmergencyBellName(int nBell)
{
    if (nBell == 0)
        return tr("Seho Emergency Bell");
    if (nBell == 1)
        return tr("Hitec Emergency Bell");
    // Numbers other than 0 and 1 have no name and give an empty text, without a log entry.
    return QString();
}

QString AlarmRecordForm::GetAlarmStatusText(bool bConfirmed)
{
    return bConfirmed ? tr("Acknowledged") : tr("Not Acknowledged");
}

int AlarmRecordForm::GetTextWidth(QPainter* pPainter, const QString& strText)
{
    // QFontInfo describes the font really in use after matching, which may differ from the one
    // asked for. The painter must be active, or the result is undefined.
    const QFontInfo info = pPainter->fontInfo();
    // Just the family and the point size are carried over; weight and style stay at their defaults
    // in the measured font.
    QFont font(info.family());
    font.setPointSizeF(info.pointSizeF());
    // This is the width of the box around the drawn glyphs, which can differ from the distance the
    // text advances. An empty text gives 0.
    return QFontMetrics(font).boundingRect(strText).width();
}

// Hands the observer to the alarm subject and returns the subject's result unchanged. A class with
// several observer bases, such as AlarmRecordLatest, has a separate address for each; the
// parameter type selects the CAlarmBean one.
int AlarmRecordForm::AttachAlarmObserver(IObserver<CAlarmBean>* pObserver)
{
    return GetAlarmSubject()->Attach(pObserver);
}

// Goes through the same parameter type as AttachAlarmObserver, so the same object yields the same
// pointer in both calls.
int AlarmRecordForm::DetachAlarmObserver(IObserver<CAlarmBean>* pObserver)
{
    return GetAlarmSubject()->Detach(pObserver);
}
