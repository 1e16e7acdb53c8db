#pragma once
// Types shared by the video panes, their playback state and their session
// worker, and the metatypes their queued signals carry.

#include "svc/device/beans_device.h"
#include "svc/video/beans_video.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QVector>
#include <list>
#include <map>

// Recording source; the values are bits and are passed to the service as
// tagRecordSrc. Searches over several sources take 1, 2 and 4 in that order.
enum RECORD_SRC_E {
    RECORD_SRC_NONE = 0,
    RECORD_SRC_CENTER = 1,  // centre storage
    RECORD_SRC_DEVICE = 2,  // the device
    RECORD_SRC_BACKUP = 4,  // backup storage
    RECORD_SRC_LOCAL = 8,   // the client's own local recordings
    RECORD_SRC_ALL = 0xffff
};

// Record types the panes use on their own.
enum {
    RECORD_TYPE_SMART = 5,   // smart-search records
    RECORD_TYPE_NORMAL = 20  // normal recordings (all types in a search)
};

// Play type of a pane's session (CPlayStatusBean).
enum VIDEO_PLAY_TYPE_E {
    VIDEO_PLAY_NONE = 0,
    VIDEO_PLAY_LIVE_LOST = 1,   // live session waiting to be retried
    VIDEO_PLAY_LIVE = 2,
    VIDEO_PLAY_RECORD_3 = 3,
    VIDEO_PLAY_RECORD = 4,      // recordings, also an instant playback in a live pane
    VIDEO_PLAY_RECORD_SPEED = 5 // recordings with the speed control offered
};

// Pane layouts: the service's tagVideoLayout (0..21 built in, 22..29 custom).
typedef tagVideoLayout VIDEO_LAYOUT_E;

// Box-dome linkage mode of a pane.
enum VIDEO_LINK_BALL_E {
    VIDEO_LINK_AUTO = 0,
    VIDEO_LINK_MANUAL = 1,
    VIDEO_LINK_CLICK = 2,
    VIDEO_LINK_RECT = 3
};

// Pane stream numbers: the service's stream types.
enum {
    VIDEO_STREAM_MAIN = STREAM_TYPE_MAIN,
    VIDEO_STREAM_SUB = STREAM_TYPE_SUB,
    VIDEO_STREAM_THIRD = STREAM_TYPE_THIRD,
    VIDEO_STREAM_ADAPT = STREAM_TYPE_AUTO
};

// Playback speed codes: 1..7 forward 1/4x..16x (3 normal), 101..107 the same
// backwards, 201..208 forward 2x..256x, 301..308 backwards.
enum {
    PLAY_SPEED_NORMAL = 3,
    PLAY_SPEED_BACK_NORMAL = 103
};
typedef tagPlaybackSpeed PLAYBACK_SPEED_E;

// Size of a smart-search macro-block array (a 22 x 18 grid).
enum { SMART_MACRO_BLOCKS = 396 };

// A smart-search macro-block array (SMART_MACRO_BLOCKS entries).
typedef QVector<N_BOOL> MacroBlocks;
typedef QMap<RECORD_SRC_E, RECORD_LIST> SrcRecordMap;
typedef QMap<CHN_ID, SrcRecordMap> ChnSrcRecordMap;
typedef QPair<CRecordBean, RECORD_LIST> RecordPair;
typedef QPair<RECORD_SRC_E, RECORD_LIST> SrcRecordPair;
typedef std::map<CHN_ID, RECORD_LIST> ChnRecordMap;
typedef std::map<CHN_ID, SNAP_LIST> ChnSnapMap;
typedef std::map<CHN_ID, RECORDTAG_LIST> ChnTagMap;
typedef std::map<CHN_ID, RECORDLOCK_LIST> ChnLockMap;

// Queued signals between a pane and its worker carry these by value.
Q_DECLARE_METATYPE(RECORD_SRC_E)
Q_DECLARE_METATYPE(PLAYBACK_SPEED_E)
Q_DECLARE_METATYPE(CRecordBean)
Q_DECLARE_METATYPE(RECORD_LIST)
Q_DECLARE_METATYPE(RECORDTAG_LIST)
Q_DECLARE_METATYPE(RECORDLOCK_LIST)
Q_DECLARE_METATYPE(CSearchRecordInfo)
Q_DECLARE_METATYPE(CRecMonthInfo)
Q_DECLARE_METATYPE(CRecMonthResult)
Q_DECLARE_METATYPE(CPlaybackTagInfo)
Q_DECLARE_METATYPE(CPlaybackLockInfo)
Q_DECLARE_METATYPE(SrcRecordMap)
Q_DECLARE_METATYPE(ChnSrcRecordMap)
Q_DECLARE_METATYPE(RecordPair)
Q_DECLARE_METATYPE(SrcRecordPair)
Q_DECLARE_METATYPE(ChnRecordMap)
Q_DECLARE_METATYPE(ChnSnapMap)
Q_DECLARE_METATYPE(ChnTagMap)
Q_DECLARE_METATYPE(ChnLockMap)

// Registers the scalar ids ("CHN_ID", "N_TIME_T", "COMMON_ID", "N_HWND",
// "DEV_ID") and every value type that the panes' queued signals carry,
// under the names their signatures spell. Safe to call more than once.
void RegisterVideoMetaTypes();
