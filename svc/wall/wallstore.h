#pragma once
// Walls, their decoders' capabilities and the windows and sub-windows of
// their current scenes in the store, and the walls' part of the site file.
// Every statement uses bound parameters; outputs are left empty on failure;
// a change runs in one write transaction that takes the write lock at once,
// so a check made inside it still holds when it commits.

#include "svc/encode/beans_encode.h"
#include "svc/video/beans_video.h"
#include "svc/wall/beans_wall.h"

#include <QRectF>
#include <QString>
#include <list>
#include <vector>

class CStore;
class QJsonObject;
class QSqlDatabase;

class CWallStore
{
public:
    // ---- walls ----
    // Every wall in service order with its screens' bindings.
    static int Walls(CStore& store, std::list<CVideoWallInfo>& out);
    // 8 for an unknown wall.
    static int Wall(CStore& store, WALL_ID wallId, CVideoWallInfo& out);
    // The capability by the wall's type: 0 asks for the installation as a
    // whole (no particular wall), another id for that wall (8 when unknown).
    static int Capability(CStore& store, WALL_ID wallId, CRXCCapability& out);
    // The preview and input configuration values Capability reports.
    static int SetPreviewCapability(CStore& store, int chnPreview, int inputPreview, int previewOverride,
                                    int inputCfg);
    // The wall's record of capability by type, with the number of bound
    // screens (pure: for the tests and the capability above).
    static CRXCCapability CapabilityOfType(int wallType, int boundScreens);

    // ---- windows of the current scene ----
    // The windows in layer order (then id), each with one record per
    // sub-window of its layout. 8 for an unknown wall.
    static int Windows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndBean>& out);
    // 8 for an unknown wall or window.
    static int Window(CStore& store, WALL_ID wallId, int wndId, CVideoWallSceneWndBean& out);
    // Sub-windows of a layout: its window count (custom layouts 22..29 as
    // stored), 0 for an unknown layout or a free custom slot.
    static int SubWindowCount(CStore& store, int layout);
    // The same for the built-in layouts 0..21 (0 otherwise).
    static int BuiltInSubWindowCount(int layout);

    // Opens windows on the wall, all or none: each record gets its new id
    // (from 1, unique per wall), a number when it has none (the smallest
    // free one) and the wall's device when it names none; the area is kept
    // as sent. 8 for an unknown wall; 2 for a layout without sub-windows or
    // an area that is empty or lies off the wall (a far edge may pass the
    // wall by one unit); 12443 beyond the capability's window count.
    static int AddWindows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds);

    // ---- editing windows ----
    // Each runs in one write transaction, answers 0 or a result code and
    // changes nothing on failure; changed tells whether the window's record
    // differs afterwards. 8 for an unknown wall or window.
    // Area, number (>= 1), layer (>= 0), lock and full flag (0/1), device
    // (<= 0 keeps the stored one) and layout of wnd.m_nWndId. A changed area
    // follows the rules of AddWindows; where the capability forbids
    // overlapping it may not overlap another window by more than a unit
    // (2); where windows cannot roam it must consist of whole screens, one
    // screen where each screen opens one window (2); a changed area ends a
    // maximise over screens or wall. A changed layer where windows cannot
    // roam: 4. A changed layout as SetLayout.
    static int EditWindow(CStore& store, WALL_ID wallId, const CVideoWallSceneWndInfo& wnd, bool& changed);
    // Deletes the windows named by the items' lId with their sub-windows;
    // item code 8 for an id that names no window of the wall (also one
    // listed twice). deleted: the ids deleted, in list order.
    static int DeleteWindows(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items,
                             std::list<int>& deleted);
    static int SetLayer(CStore& store, WALL_ID wallId, int wndId, int layer, bool& changed);
    // A layout the wall's decoder offers (2 otherwise): sub-windows beyond
    // its count are dropped with what they play; a maximised sub-window
    // beyond it is restored.
    static int SetLayout(CStore& store, WALL_ID wallId, int wndId, int layout, bool& changed);
    static int SetLocked(CStore& store, WALL_ID wallId, int wndId, int locked, bool& changed);
    // See CServiceManager::VideoWallMaxWnd / VideoWallMaxSubWnd.
    static int MaxWindow(CStore& store, WALL_ID wallId, int wndId, int max, tagZoomMode& zoom, bool& changed);
    static int MaxSubWindow(CStore& store, WALL_ID wallId, int wndId, int splitIndex, int max, bool& changed);
    // Stops what every sub-window of the window plays (any play type; the
    // channels stay bound) and releases its sequence binding (id -1).
    static int StopWindowSequence(CStore& store, WALL_ID wallId, int wndId, bool& changed);

    // ---- geometry (pure) ----
    // The screens an area touches: its corners moved one unit inwards pick
    // the first and last screen, clamped to the wall of columns x rows.
    static QRectF CoveredScreens(const QRectF& area, int columns, int rows);
    // Whether every edge of the area lies on a screen edge (within a unit).
    static bool IsWholeScreens(const QRectF& area);
    // Whether two areas share more than one unit in both directions.
    static bool Overlaps(const QRectF& a, const QRectF& b);

    // ---- stored number lists ----
    // The numbers as one comma-separated text ("" for none).
    static QString ListText(const QList<int>& values);
    // The numbers of such a text; a part that is no number reads 0.
    static QList<int> ParseList(const QString& text);

    // ---- decoders ----
    // The split layouts a decoder device offers its windows: the list given
    // in the site file, else every wall layout. 8 for an id that is no
    // decoder.
    static int DecoderLayouts(QSqlDatabase& db, DEV_ID devId, std::list<tagVideoLayout>& out);
    // The on-screen display capability of a decoder, by its device id or the
    // id of one of its channels; a decoder without a record in the site file
    // offers none (0 and an empty record). 8 for an id that is neither.
    static int OsdCapability(CStore& store, qint64 id, tagOsdCapabilities& out);

    // ---- what the sub-windows play ----
    // Each answers 0 or a result code and changes nothing on failure;
    // changed tells whether the sub-window's record differs afterwards.
    // Live (play type 2) or a local input (11): see VideoWallRealPlay.
    static int RealPlay(CStore& store, CVideoWallLiveParam& param, bool& changed);
    // Alarm-linked live (play type 10) with a new task number in param.
    static int StartLinkLive(CStore& store, CVideoWallLiveParam& param, bool& changed);
    static int StopPlay(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed);
    static int StopLinkLive(CStore& store, WALL_ID wallId, int wndId, int subWnd, int taskNo, bool& changed);
    static int BindChannel(CStore& store, WALL_ID wallId, int wndId, int subWnd, CHN_ID chnId, int stream, int bind,
                           bool& changed);

    // ---- recorded video (play type 4) ----
    // A sub-window's running playback as stored.
    struct Playback
    {
        int session = 0;
        CHN_ID chnId = 0;
        int src = 0;
        int recType = 0;
        N_TIME_T startTime = 0;     // as requested
        N_TIME_T endTime = 0;
        N_TIME_T posTime = 0;       // the second shown at posClock: the start or the last seek
        N_TIME_T posClock = 0;
        bool paused = false;        // the shown second stays posTime
        int speed = 3;              // tagPlaybackSpeed
        // The second shown at clock, within [startTime, endTime].
        N_TIME_T PositionAt(N_TIME_T clock) const;
    };
    // Speed factor of a tagPlaybackSpeed code (negative backwards); 0 for
    // codes that are none.
    static double PlaybackSpeedFactor(int speed);
    // Whether param's sub-window may play back param's channel: 8 for an
    // unknown wall or window, 2 for a sub-window outside the layout or a
    // local input, 2059 while the wall's decoder is offline, 2019 for an
    // unknown channel, 2020 for an offline one when the source is the
    // device, 2091 while an alarm-linked live plays there.
    static int CheckPlayback(CStore& store, const CVideoWallPlaybackParam& param);
    // Plays back param's channel from position (checked as CheckPlayback
    // inside the change): play type 4 with param.nSessionId, or a new
    // session number when it is 0 (written back to param).
    static int StartPlayback(CStore& store, CVideoWallPlaybackParam& param, N_TIME_T position, N_TIME_T clock,
                             bool& changed);
    // The playback of a sub-window; 8 when it plays none.
    static int PlaybackOf(CStore& store, WALL_ID wallId, int wndId, int subWnd, Playback& out);
    // Moves the playback of session to position; 8 when the sub-window
    // plays another session or none.
    static int SeekPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, N_TIME_T position,
                            N_TIME_T clock);
    // Pauses (pause true) or resumes the playback of session at clock; the
    // shown second is kept. 8 when the sub-window plays another session or none.
    static int PausePlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, bool pause,
                             N_TIME_T clock);
    // The playback of session runs on from clock with speed (2 for a code
    // that is none); 8 as PausePlayback.
    static int SetPlaybackSpeed(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, int speed,
                                N_TIME_T clock);
    // Ends the playback of session (play type 0, the channel stays bound);
    // 8 when the sub-window plays another session or none.
    static int StopPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, bool& changed);

    // ---- site file: wall keys of "walls" beyond those of the site reader ----
    struct SiteSubWnd
    {
        int index = 0;
        CHN_ID chnId = 0;
        int chnType = 0;        // the channel's own type (0 video, 8/10 local input)
        int stream = 0;
    };
    struct SiteWnd
    {
        int id = 0;
        int no = 0;
        int layout = 0;
        int layer = 0;
        int locked = 0;
        double x = 0, y = 0, w = 0, h = 0;
        std::vector<SiteSubWnd> subWnds;
    };
    struct SiteWall
    {
        qint64 id = 0;
        QString customFmt;
        int sizeSet = 0;
        int screenWidth = 0, screenHeight = 0;
        QList<int> colWidths, rowHeights;
        int loginState = 0;
        std::vector<SiteWnd> windows;
    };
    // A decoder's "wallLayouts" and "osd" keys of "devices".
    struct SiteDecoder
    {
        qint64 id = 0;
        bool hasLayouts = false;
        QList<int> layouts;
        bool hasOsd = false;
        int osdSupport = 0;
        int wndCode = 0;
        QList<int> osdKinds;
    };
    struct Site
    {
        std::vector<SiteWall> walls;
        std::vector<SiteDecoder> decoders;
    };
    // Checks the wall keys of this module against the site's walls and
    // devices (the site reader has checked the walls themselves), and the
    // decoder keys of the devices.
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    // Runs after the walls are inserted.
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);
};
