#pragma once
// Knobs of the simulated video side: channel online overrides, failing
// recording sources, the CPU figure, output folders and the voice state.

#include "svc/audio/beans_audio.h"

#include <QString>

class CVideoSim
{
public:
    // Online override of a channel: -1 none (the store decides), 0 offline, 1 online.
    static void SetChannelOnline(CHN_ID chnId, int online);
    static int ChannelOnline(CHN_ID chnId);
    // A source bit (1, 2, 4, 8) that answers code; code 0 clears it.
    static void SetSourceFailure(int src, int code);
    // The failure code of the first failing bit of src, 0 when none fails.
    static int SourceFailure(int src);
    // The CPU figure QueryCpuUtilization answers; negative = measure.
    static void SetCpu(int percent);
    static int Cpu();
    // Default folders of the snapshot and recording settings (ending with
    // "/"); empty = "snapshot/" and "record/" in the data folder.
    static void SetSnapshotDir(const QString& dir);
    static QString SnapshotDir();
    static void SetRecordDir(const QString& dir);
    static QString RecordDir();

    static CVoiceStateInfo Voice();
    static void SetVoice(const CVoiceStateInfo& voice);

    static CImageEnhanceInfo ImageEnhance(CHN_ID chnId);
    static void SetImageEnhance(CHN_ID chnId, const CImageEnhanceInfo& info);

    // Back to the defaults.
    static void Reset();
};
