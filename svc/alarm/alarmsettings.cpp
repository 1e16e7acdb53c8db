/*
 * Converts the alarm sound and playback settings between CAlarmParam and compact JSON text. Read
 * is lenient: each field stands alone, and one that is missing, of the wrong type or out of range
 * takes its value from Defaults. Write is strict: one bad number refuses the whole record. Both
 * share the range checks and must use the same JSON keys, or a stored field would read back as its
 * default.
 */
#include "alarmsettings.h"

#include "alarmcenter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const int kMaxSeconds = 86400;

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

bool isRepeat(int v)
{
    return v == 1 || v == 3 || v == 5 || v == 10;
}

bool isSeconds(int v)
{
    return v >= 0 && v <= kMaxSeconds;
}

template <class Check>
int number(const QJsonObject& o, const char* key, int fallback, Check ok)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // A string such as "5" is not a number here and gives the fallback; so does 2.5, because toInt
    // takes whole numbers only and does not round.
    const int n = v.isDouble() ? v.toInt(fallback) : fallback;
    // The fallback itself is returned unchecked, so it has to be a valid value already. A stored
    // repeat of 4 fails isRepeat and becomes the default.
    return ok(n) ? n : fallback;
}

std::string text(const QJsonObject& o, const char* key, const std::string& fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toStdString() : fallback;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

namespace AlarmSettings {

CAlarmParam Defaults()
{
    CAlarmParam p;
    p.strSoundFile = CAlarmCenter::DefaultSoundFile().toStdString();
    return p;
}

CAlarmParam Read(const QString* stored)
{
    const CAlarmParam def = Defaults();
    // Text that is not valid JSON gives a null document with an empty object, so it reads like a
    // record that was never stored.
    const QJsonObject o = stored ? QJsonDocument::fromJson(stored->toUtf8()).object() : QJsonObject();
    CAlarmParam p;
    p.bEnableSound = number(o, "sound", def.bEnableSound, isFlag);
    p.nPlaybackBeforeSec = number(o, "before", def.nPlaybackBeforeSec, isSeconds);
    p.nPlaybackAfterSec = number(o, "after", def.nPlaybackAfterSec, isSeconds);
    p.strSoundFile = text(o, "file", def.strSoundFile);
    p.nSoundMode = number(o, "mode", def.nSoundMode, isFlag);
    p.nRepeatTimes = number(o, "repeat", def.nRepeatTimes, isRepeat);
    p.strMotionDetectSound = text(o, "motionFile", def.strMotionDetectSound);
    p.strDeviceOfflineSound = text(o, "offlineFile", def.strDeviceOfflineSound);
    p.strTamperingSound = text(o, "tamperFile", def.strTamperingSound);
    p.strAlarmInputSound = text(o, "inputFile", def.strAlarmInputSound);
    p.strOtherAlarmSound = text(o, "otherFile", def.strOtherAlarmSound);
    return p;
}

bool Write(const CAlarmParam& p, QString& value)
{
    // The checks come before value is touched, so a refused record leaves the caller's text as it
    // was. The sound file names are not checked.
    if (!isFlag(p.bEnableSound) || !isFlag(p.nSoundMode) || !isRepeat(p.nRepeatTimes)
        || !isSeconds(p.nPlaybackBeforeSec) || !isSeconds(p.nPlaybackAfterSec))
        return false;
    QJsonObject o;
    o.insert(QStringLiteral("sound"), p.bEnableSound);
    o.insert(QStringLiteral("before"), p.nPlaybackBeforeSec);
    o.insert(QStringLiteral("after"), p.nPlaybackAfterSec);
    o.insert(QStringLiteral("file"), qs(p.strSoundFile));
    o.insert(QStringLiteral("mode"), p.nSoundMode);
    o.insert(QStringLiteral("repeat"), p.nRepeatTimes);
    o.insert(QStringLiteral("motionFile"), qs(p.strMotionDetectSound));
    o.insert(QStringLiteral("offlineFile"), qs(p.strDeviceOfflineSound));
    o.insert(QStringLiteral("tamperFile"), qs(p.strTamperingSound));
    o.insert(QStringLiteral("inputFile"), qs(p.strAlarmInputSound));
    o.insert(QStringLiteral("otherFile"), qs(p.strOtherAlarmSound));
    value = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return true;
}

} // namespace AlarmSettings
