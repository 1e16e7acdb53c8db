#pragma once
// Channel groups, views and custom layouts.

#include "svc/core/beans_core.h"

#include <QImage>
#include <QList>
#include <QtGlobal>
#include <list>
#include <map>
#include <string>

// ---- channel groups, views, custom layouts, sequences ---------------------------

// Event codes of groups 10 (views and custom layouts) and 11 (sequences; also
// delivered in group 7).
enum {
    EVENT_VIEWS_CHANGED = 63,
    EVENT_SEQUENCES_CHANGED = 64,   // lParam1 sequence id, lParam2 0 added, 1 deleted, 2 changed
    EVENT_SEQUENCE_NUMBERS_CHANGED = 83,    // group 32: resource numbers of sequences
    EVENT_VIEW_PLANS_CHANGED = 111,         // group 28: lParam1 plan id, lParam2 0 added, 1 deleted, 2 changed
    EVENT_VIEW_PLAN_SWITCH = 113,           // groups 13 and 30: lParam1 view id, lParam2 the live page's id
    EVENT_SCENE_PLANS_CHANGED = 114         // group 31: lParam1 plan id, lParam2 as 111, lParam3 wall id
};

// A camera of a device as DevGetAllDevAndCameraMap lists it: strId the
// 64-bit channel id as decimal text, strName the channel's name (UTF-8),
// nStatus 1 online.
struct CCameraInfo
{
    std::string strId;
    std::string strName;
    int nStatus = 0;
};

// A camera of a camera group: lId is the channel id, strName the channel's
// name (UTF-8).
struct CCameraBean
{
    qint64 lId = 0;
    std::string strName;
    qint64 lChnId = 0;          // the real channel id (GroupGetCameraList)
};

// A channel group: its video channels in the group's order, once as ids
// (default live view) and once as cameras (camera groups).
struct CGroupBean
{
    qint64 lGroupId = 0;
    std::string strName;                // UTF-8
    std::list<CHN_ID> lstChnId;         // ordered channel ids
    std::list<CCameraBean> lstCamera;   // the same members, service order
};

// One step of a sequence, also the channel entry of a view window.
struct CPatrolRes
{
    CHN_ID lChnId = 0;
    int nStream = 0;            // 0 main, 1 sub, 2 third, 10 automatic
    int nPreset = 0;            // recalled after the channel starts when above 0
    int nPlayMode = 0;          // 11 for a source of kind 1
};

// Kinds of a view window's resource (CViewRes::nResType).
enum {
    VIEWRES_CHANNEL = 0,
    VIEWRES_SEQUENCE = 1
};

// The resource of one view window: a channel (oChnRes) or a sequence.
struct CViewRes
{
    int nResType = VIEWRES_CHANNEL;
    qint64 nPatrolId = 0;       // sequence id (kind 1)
    CPatrolRes oChnRes;         // channel, stream and preset (kind 0)
};

// Kinds of a view (CViewBean::nKind).
enum {
    VIEW_KIND_DEFAULT = 0,      // windows filled from the channel groups
    VIEW_KIND_CUSTOM = 1        // one stored resource per window
};

struct CViewBean
{
    COMMON_ID lViewId = -1;     // -1 for a view not yet stored
    int nLayout = 0;            // tagVideoLayout 0..29
    std::string strName;        // UTF-8
    int nKind = VIEW_KIND_DEFAULT;
    std::string strDesc;        // UTF-8
    std::map<int, CViewRes> mapRes;     // window index 0..63
};

// A custom pane layout 22..29. lstElems holds nRows x nCols cells row by
// row: -1 a window of its own, 0..63 a join group (the cells of one group
// form one window over their rectangle). A free slot has nRows, nCols and
// nWndNum 0 and no cells.
struct CCustomLayout
{
    unsigned int nId = 0;
    int nRows = 0;
    int nCols = 0;
    int nWndNum = 0;
    QList<int> lstElems;
    QImage oIcon;               // drawn by the client; not stored
};
