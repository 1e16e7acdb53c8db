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

// Settings record 5: the automatic lock after idle time.
struct CLockAppParam
{
    int bLockApp = 0;               // non-zero: lock when idle
    unsigned nLockMinutes = 5;      // idle minutes before the lock
};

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
};

// ---- settings records 0..3 -------------------------------------------------------

// Record 0: video.
struct CVideoParam
{
    int nStreamType = 0;        // 0 main, 1 sub, 2 third, 10 automatic
    int nTransProtocol = 0;     // 0 UDP, 1 TCP
    int bMaxWndMainStream = 0;  // "Play Main Stream in Maximized Live View Window"
    int bGpuMode = 0;
    int bShowVcaRule = 0;
    int bShortPtzCtrl = 0;
};

// Record 1: audio.
struct CAudioParam
{
    int nAudioCodec = 0;        // 0 G.711A, 1 G.711U, 2 AAC
    int nSampleRate = 0;        // Hz
};

// Record 2: snapshots.
struct CSnapshotParam
{
    int nPicFormat = 0;         // 0 BMP, 1 JPEG
    int nSnapCount = 0;         // continuous snapshots
    int nSnapInterval = 0;      // seconds between continuous snapshots
    int nSnapMode = 0;          // 0 auto, 1 manual (to the gallery)
    QString strSavePath;        // folder, ending with "/"
};

// Record 3: local recordings and downloads.
struct CRecordCfgParam
{
    int nLocalRecFormat = 0;    // 0 TS, 1 MP4
    int nDownloadFormat = 0;    // 0 TS, 1 MP4
    QString strLocalRecPath;    // folders, ending with "/"
    QString strDownloadPath;
    int nDownloadSpeed = 0;     // tagDownloadSpeed
    int nFastCode = 0;          // 1: fast speeds use the second code family (202 / 302 for 4x / -4x)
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
