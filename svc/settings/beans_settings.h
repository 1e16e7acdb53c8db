#pragma once
// Settings records (GetSysConfig / SetSysConfig).

#include "svc/core/beans_core.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <string>

// Settings record types (GetSysConfig / SetSysConfig / ResetSysConfig).
enum {
    SYSCFG_VIDEO = 0,
    SYSCFG_AUDIO = 1,
    SYSCFG_SNAPSHOT = 2,
    SYSCFG_RECORD = 3,
    SYSCFG_STARTUP = 4,         // CStartupParam
    SYSCFG_LOCK = 5,            // CLockAppParam
    SYSCFG_LOG = 7,
    SYSCFG_ALARM = 9,
    SYSCFG_SERVICE = 10,
    SYSCFG_EMAIL = 11,
    SYSCFG_CUSTOMIZED = 13,     // CCustomizedInfo, read only
    SYSCFG_LANGUAGE = 14,       // std::string language code ("Eng", "Chs")
    SYSCFG_WALL = 16,
    SYSCFG_LOGIN_FORM_MODE = 17 // int: 0 simplified, 1 full
};

// Settings record 4: start-up and automatic login. Passwords are kept in
// their CCommonUtil::ClearTextEncrypt form.
struct CStartupParam
{
    int nAutoLogin = 0;
    int nSavePwd = 0;
    int bWinAutoLogin = 0;
    std::string strWinUser;
    std::string strWinPassword;
    int nLoginType = 0;             // 0 server, 1 cloud account
    std::string strServerIp;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
    int nCloudRegion = 0;           // 0 China service area, 1 international
    std::string strCloudUser;
    std::string strCloudPwd;
    std::string strCloudDevId;      // the cloud device last logged into
};
inline bool operator==(const CStartupParam& a, const CStartupParam& b)
{
    return a.nAutoLogin == b.nAutoLogin && a.nSavePwd == b.nSavePwd && a.bWinAutoLogin == b.bWinAutoLogin
           && a.strWinUser == b.strWinUser && a.strWinPassword == b.strWinPassword && a.nLoginType == b.nLoginType
           && a.strServerIp == b.strServerIp && a.nPort == b.nPort && a.strUser == b.strUser
           && a.strPassword == b.strPassword && a.nCloudRegion == b.nCloudRegion && a.strCloudUser == b.strCloudUser
           && a.strCloudPwd == b.strCloudPwd && a.strCloudDevId == b.strCloudDevId;
}
inline bool operator!=(const CStartupParam& a, const CStartupParam& b) { return !(a == b); }

// Settings record 5: the automatic lock after idle time.
struct CLockAppParam
{
    int bLockApp = 0;               // non-zero: lock when idle
    unsigned nLockMinutes = 5;      // idle minutes before the lock
};
inline bool operator==(const CLockAppParam& a, const CLockAppParam& b)
{
    return a.bLockApp == b.bLockApp && a.nLockMinutes == b.nLockMinutes;
}
inline bool operator!=(const CLockAppParam& a, const CLockAppParam& b) { return !(a == b); }

// Settings record 13 (read only): the edition's texts and languages.
struct CCustomizedInfo
{
    std::string strTitle;
    std::string strSoftwareName;
    std::map<std::string, std::string> mapLanguage;   // code -> display name
    std::string strLanguage;        // the edition's language code
    std::string strIntlOnly;        // not empty: international cloud region only
    int nShowProgress = 0;          // progress switch of the start-up window
    std::string strEncodeFeature;   // name of the encoders' bit-rate saving feature
    std::string strClientName;      // the wall client's name
};
inline bool operator==(const CCustomizedInfo& a, const CCustomizedInfo& b)
{
    return a.strTitle == b.strTitle && a.strSoftwareName == b.strSoftwareName && a.mapLanguage == b.mapLanguage
           && a.strLanguage == b.strLanguage && a.strIntlOnly == b.strIntlOnly && a.nShowProgress == b.nShowProgress
           && a.strEncodeFeature == b.strEncodeFeature && a.strClientName == b.strClientName;
}
inline bool operator!=(const CCustomizedInfo& a, const CCustomizedInfo& b) { return !(a == b); }

// ---- settings records 0..3 -------------------------------------------------------

// Record 0: video.
struct CVideoParam
{
    int nProcessMode = 0;       // 0 real time, 1 fluency, 3 ultra-low delay
    int nStreamType = 0;        // 0 main, 1 sub, 2 third, 10 automatic
    int nDisplayMode = 0;       // 0 high quality, 1 normal, 2 auto
    int nTransProtocol = 0;     // 0 UDP, 1 TCP
    int bMaxWndMainStream = 0;  // "Play Main Stream in Maximized Live View Window"
    int bGpuMode = 0;
    int bShowVcaRule = 0;
    int bShortPtzCtrl = 0;
    int nStreamPolicy = 0;      // 0 forwarding first, 1 direct connection first
};
inline bool operator==(const CVideoParam& a, const CVideoParam& b)
{
    return a.nProcessMode == b.nProcessMode && a.nStreamType == b.nStreamType && a.nDisplayMode == b.nDisplayMode
           && a.nTransProtocol == b.nTransProtocol && a.bMaxWndMainStream == b.bMaxWndMainStream
           && a.bGpuMode == b.bGpuMode && a.bShowVcaRule == b.bShowVcaRule && a.bShortPtzCtrl == b.bShortPtzCtrl
           && a.nStreamPolicy == b.nStreamPolicy;
}
inline bool operator!=(const CVideoParam& a, const CVideoParam& b) { return !(a == b); }

// Record 1: audio.
struct CAudioParam
{
    int nAudioCodec = 0;        // 2 G.711U, 1 G.711A, 6 AAC-LC
    int nSampleRate = 0;        // 0 8 kHz, 1 16 kHz
};
inline bool operator==(const CAudioParam& a, const CAudioParam& b)
{
    return a.nAudioCodec == b.nAudioCodec && a.nSampleRate == b.nSampleRate;
}
inline bool operator!=(const CAudioParam& a, const CAudioParam& b) { return !(a == b); }

// Record 2: snapshots.
struct CSnapshotParam
{
    int nPicFormat = 0;         // 0 BMP, 1 JPEG
    int nSnapCount = 0;         // continuous snapshots
    int nSnapInterval = 0;      // seconds between continuous snapshots
    int nSnapMode = 0;          // 0 auto, 1 manual (to the gallery)
    QString strSavePath;        // folder, ending with "/"
};
inline bool operator==(const CSnapshotParam& a, const CSnapshotParam& b)
{
    return a.nPicFormat == b.nPicFormat && a.nSnapCount == b.nSnapCount && a.nSnapInterval == b.nSnapInterval
           && a.nSnapMode == b.nSnapMode && a.strSavePath == b.strSavePath;
}
inline bool operator!=(const CSnapshotParam& a, const CSnapshotParam& b) { return !(a == b); }

// Record 3: local recordings and downloads.
struct CRecordCfgParam
{
    int nLocalRecFormat = 0;    // 0 mp4, 3 avi
    int nDownloadFormat = 0;    // 0 mp4, 3 avi
    int nDownloadSpeed = 0;     // tagDownloadSpeed
    int nReserved = 0;          // carried through unchanged
    int nFastCode = 0;          // 1: fast speeds use the second code family (202 / 302 for 4x / -4x)
    QString strLocalRecPath;    // folders, ending with "/"
    QString strDownloadPath;
};
inline bool operator==(const CRecordCfgParam& a, const CRecordCfgParam& b)
{
    return a.nLocalRecFormat == b.nLocalRecFormat && a.nDownloadFormat == b.nDownloadFormat
           && a.nDownloadSpeed == b.nDownloadSpeed && a.nReserved == b.nReserved && a.nFastCode == b.nFastCode
           && a.strLocalRecPath == b.strLocalRecPath && a.strDownloadPath == b.strDownloadPath;
}
inline bool operator!=(const CRecordCfgParam& a, const CRecordCfgParam& b) { return !(a == b); }

// Record 7: how long the logs are kept (0 10 days, 1 30 days, 2 60 days,
// 3 permanent: only the count limits apply).
struct CLogParam
{
    int nOpLogRetention = 3;
    int nAlarmLogRetention = 3;
};
inline bool operator==(const CLogParam& a, const CLogParam& b)
{
    return a.nOpLogRetention == b.nOpLogRetention && a.nAlarmLogRetention == b.nAlarmLogRetention;
}
inline bool operator!=(const CLogParam& a, const CLogParam& b) { return !(a == b); }

// Record 10: automatic time synchronisation of the devices.
struct CServiceParam
{
    int bAutoTimeSync = 0;
    int nSyncInterval = 60;     // minutes: 5, 15, 30, 60, 120, 240, 480, 720, 1440
    // The cloud's web pages (http or https): a new account, a lost password.
    std::string strCloudRegisterUrl = "https://cloud.example/register";
    std::string strCloudPasswordUrl = "https://cloud.example/forgot-password";
};
inline bool operator==(const CServiceParam& a, const CServiceParam& b)
{
    return a.bAutoTimeSync == b.bAutoTimeSync && a.nSyncInterval == b.nSyncInterval &&
           a.strCloudRegisterUrl == b.strCloudRegisterUrl && a.strCloudPasswordUrl == b.strCloudPasswordUrl;
}
inline bool operator!=(const CServiceParam& a, const CServiceParam& b) { return !(a == b); }

// Record 11: the mail account. The password is kept sealed. The defaults
// name a mail sink on this computer (the demo's test mail).
struct CEmailParam
{
    std::string strSmtpServer = "127.0.0.1";
    int nSmtpPort = 2525;
    int bEnableSsl = 0;
    int bEnableAuth = 0;
    std::string strMailUser;
    std::string strMailPassword;
    std::string strSender = "wallclient@demo.local";
    std::string strReceiver1 = "operator@demo.local";
    std::string strReceiver2;
    std::string strReceiver3;
};
inline bool operator==(const CEmailParam& a, const CEmailParam& b)
{
    return a.strSmtpServer == b.strSmtpServer && a.nSmtpPort == b.nSmtpPort && a.bEnableSsl == b.bEnableSsl
           && a.bEnableAuth == b.bEnableAuth && a.strMailUser == b.strMailUser
           && a.strMailPassword == b.strMailPassword && a.strSender == b.strSender
           && a.strReceiver1 == b.strReceiver1 && a.strReceiver2 == b.strReceiver2
           && a.strReceiver3 == b.strReceiver3;
}
inline bool operator!=(const CEmailParam& a, const CEmailParam& b) { return !(a == b); }

// SetGpuMode: the codecs the GPU decodes (1 = yes).
struct tagGpuAbleState
{
    int bH264 = 0;
    int bH265 = 0;
};

// Record 16: the wall client.
struct CWallParam
{
    int bSelWndOnTop = 0;       // "Selected window always on top": 0/1
    bool operator==(const CWallParam& o) const { return bSelWndOnTop == o.bSelWndOnTop; }
    bool operator!=(const CWallParam& o) const { return !(*this == o); }
};

// The wall window chosen to show alarm-linked video, and its split layout
// before an alarm took it over. -1 ids: no window chosen.
struct CTKWndIniInfo
{
    WALL_ID lTVWallId = -1;
    qint64 lWndId = -1;         // a window id (32-bit), kept sign-extended
    int nPaneLayout = 0;        // tagVideoLayout
};
