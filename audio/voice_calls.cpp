/*
 * Binds each VoiceCalls function to a call of the service manager, and gives the audio tabs
 * helpers for error notices, ids and log lines. Result codes pass through unchanged, so a tab can
 * hand a nonzero one straight to ShowError.
 */
#include "voice_calls.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariant>

VoiceCalls VoiceCalls::Service()
{
    // Each function captures this lambda by value and asks for the manager when it is called, so
    // building or copying a VoiceCalls does not touch the manager.
    auto svc = [] { return CServiceManager::GetInstance(); };
    VoiceCalls c;
    c.startBroadcast = [svc](const std::list<qint64>& ids) { return svc()->AvStartBroadcast(ids); };
    c.stopBroadcast = [svc] { return svc()->AvStopBroadcast(); };
    c.modifyBroadcast = [svc](const std::list<qint64>& ids) { return svc()->AvModifyBroadcast(ids); };
    c.ctrlBroadcastVoice = [svc](qint64 id, int nOn) { return svc()->AvCtrlBroadcastVoice(id, nOn); };
    c.refreshBroadcastStatus = [svc] { svc()->AvRefreshBroadcastStatus(); };
    c.micOpen = [svc] { return svc()->AvMicOpen(); };
    c.micClose = [svc] { return svc()->AvMicClose(); };
    c.speakerOpen = [svc] { return svc()->AvSpeakerOpen(); };
    c.speakerClose = [svc] { return svc()->AvSpeakerClose(); };
    c.setMicVolume = [svc](int v) { return svc()->AvSetMicVolume(v); };
    c.setSpeakerVolume = [svc](int v) { return svc()->AvSetSpeakerVolume(v); };
    c.getVoiceStatus = [svc](CVoiceStateInfo& state) { return svc()->AvGetVoiceStatus(state); };
    c.getChnInfo = [svc](qint64 id, CChannelBean& chn) { return svc()->GetChnInfo(id, chn); };
    return c;
}

namespace AudioUi {

void ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

qint64 IdOf(const QVariant& v)
{
    // bOk tells a failed conversion apart from a number: "57" gives 57, while "abc" or an invalid
    // variant gives 0.
    bool bOk = false;
    const qint64 lId = v.toLongLong(&bOk);
    return bOk ? lId : 0;
}

void Log(const char* pszSource, int nLine, int nLevel, const QString& strText)
{
    // The process and thread ids are taken here, so the entry carries the thread that called Log.
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, pszSource, nLine,
                            strText);
}

} // namespace AudioUi
