#pragma once
// The service operations the audio tabs call, as one set of functions:
// the service's by default; tests put their own in to see what a tab sends.

#include "svc/audio/beans_audio.h"
#include "svc/device/beans_device.h"

#include <QString>

#include <functional>
#include <list>

class QVariant;

struct VoiceCalls
{
    std::function<int(const std::list<qint64>&)> startBroadcast;
    std::function<int()> stopBroadcast;
    std::function<int(const std::list<qint64>&)> modifyBroadcast;
    std::function<int(qint64, int)> ctrlBroadcastVoice;
    std::function<void()> refreshBroadcastStatus;
    std::function<int()> micOpen;
    std::function<int()> micClose;
    std::function<int()> speakerOpen;
    std::function<int()> speakerClose;
    std::function<int(int)> setMicVolume;
    std::function<int(int)> setSpeakerVolume;
    std::function<int(CVoiceStateInfo&)> getVoiceStatus;
    std::function<int(qint64, CChannelBean&)> getChnInfo;

    // Each one calls CServiceManager.
    static VoiceCalls Service();
};

namespace AudioUi {

// The error notice of a refused call (PopMsg kind 0 with the code's text).
void ShowError(int nCode);
// A 64-bit id from a QVariant or drag property; 0 when there is none.
qint64 IdOf(const QVariant& v);
// The source file name for SysLog.
void Log(const char* pszSource, int nLine, int nLevel, const QString& strText);

} // namespace AudioUi
