#pragma once
// The central wall area of the wall pages: one hidden-bar tab per video
// wall, each a WallVideoWall with the wall's canvas. It finds walls by id,
// answers the current wall's selection, offers the service's window notices
// to every canvas, relays every canvas's signals and keeps at most one alarm
// window across the walls.
//
// Containers are deleted at once when their wall goes: callers keep no
// pointer to a container, canvas, window or sub-window across these calls
// (select_changed tells them the selection may be gone).

#include "svc/wall/beans_wall.h"
#include "video/video_types.h"

#include <QWidget>

#include <list>
#include <map>

class QTabWidget;
class WallPane;
class WallScreen;
class WallVideoWall;

class WallArea : public QWidget
{
    Q_OBJECT
public:
    explicit WallArea(QWidget* parent = nullptr);
    ~WallArea() override;

    // Canvas mode of walls added afterwards (1: wall operation).
    void SetWallMode(int nMode);
    int GetWallMode() const { return m_nWallMode; }

    void AddWall(CVideoWallInfo& oWall, bool bLoadScene, bool bOperatorWall);
    // Reads the wall from the service and adds or updates its tab; false
    // (nothing changed) when the wall cannot be read. For wall notices.
    bool AddWallById(WALL_ID lWallId, bool bLoadScene, bool bOperatorWall);
    bool UpdateWallById(WALL_ID lWallId);
    // Removes the last tab of the wall; nothing when none.
    void RemoveWall(WALL_ID lWallId);
    void UpdateWall(CVideoWallInfo& oWall);
    void ClearWalls();
    int GetWallCount() const;
    WallVideoWall* GetCurVideoWall() const;
    // The first tab of the wall; null when none.
    WallVideoWall* FindVideoWall(WALL_ID lWallId) const;
    // Makes the wall's first tab current; its index, or the tab count when
    // the wall has none (the current tab stays).
    int SetCurWall(CVideoWallInfo& oWall);
    WallScreen* GetSelScreen() const;
    // bTip: "Please select a window." when no window is selected.
    WallPane* GetSelPane(bool bTip) const;

    // Offers window changes (item id = window, and its wall) to every canvas;
    // refreshctrlpanel for each wall whose canvas changed. The list stays the
    // caller's.
    void UpdateSceneWnds(std::list<CEventRes>* pChanges, int nAction);
    // A background picture notice: offered to each wall's canvas in turn
    // until one takes it; that wall's control panel is refreshed.
    void UpdateBaseMaps(const std::list<CEventRes>& lstChanges, int nAction);
    // The same for notices that come in bursts: the changes are queued per
    // wall and applied once when the event loop is next free (a zero-time
    // single shot), each changed canvas rebuilding once whatever the number
    // of notices. Several changes of one window fold into the one that ends
    // in the service's state. Actions other than added (0), deleted (1) and
    // changed (2) are applied at once. Only wall ids are kept: a wall removed
    // meanwhile takes its queued changes with it.
    void QueueSceneWnds(const std::list<CEventRes>& lstChanges, int nAction);
    // Applies the queued changes now unless held (an immediate change
    // applies them first in any case, so that changes keep their order).
    void FlushSceneWnds();
    bool HasQueuedSceneWnds() const { return !m_mapQueuedWnds.empty(); }
    // While held (the page's scene switch runs), queued changes of every wall
    // wait: the switch removes and adds every window, and applying its
    // notices before the new scene is set would tear down the panes the new
    // scene reuses. Released, what is still queued is applied when the loop
    // is next free.
    void HoldSceneWnds(bool bHold);
    // The wall's canvas read every window anew: the changes queued for it
    // so far are in that read.
    void DropQueuedSceneWnds(WALL_ID lWallId);
    // What a window's queued change becomes when another follows it.
    static int FoldWndChange(int nQueued, int nNext);
    void ReloadCurScene(WALL_ID lWallId);
    void UpdateAudioOut(WALL_ID lWallId);
    void RefreshPanes();
    void RepaintWalls();
    // Plays the channel on the stored alarm window, when one of the walls has it.
    void PlayAlarmChn(CHN_ID lChnId);

    // The text of a wall's tab: "NO.<number> <name>" when it has a resource
    // number, else the name.
    static QString TabText(const CVideoWallInfo& oWall);

    // Takes the sequence progress bar (a widget with the signals
    // stop_progress() and pause_progress(bool)) as a hidden child and relays
    // them as stop_patrol() and pause_patrol(bool).
    void SetPatrolProgress(QWidget* pBar);
    QWidget* GetPatrolProgress() const { return m_pPatrolProgress; }

signals:
    void select_changed();
    void finish_playback(WallPane* pPane);
    void refresh_play_time(N_TIME_T tTime, WallPane* pPane);
    void refreshctrlpanel(WALL_ID lWallId);
    void sel_chn(CHN_ID lChnId);
    void support_ptz(WallScreen* pScreen);
    void show_ptz(WallScreen* pScreen, bool bShow);
    void sel_patrol(qint64 lPatrolId);
    void pause_patrol(bool bPause);
    void stop_patrol();

private slots:
    void OnAlarmScreenChanged();

private:
    // Applies the queued changes when the loop is next free, unless held.
    void PostFlush();
    // Applies the queued changes now, held or not.
    void ApplyQueuedSceneWnds();
    // The service's record of the wall; false after a diagnostic.
    static bool ReadWall(WALL_ID lWallId, CVideoWallInfo& oWall);
    WallVideoWall* WallAt(int nIndex) const;
    int IndexOf(WALL_ID lWallId) const;
    int TabCountOf(WALL_ID lWallId) const;

    QTabWidget* m_pTabWidget = nullptr;
    int m_nWallMode = 0;
    // Queued window changes: wall id -> window id -> change.
    std::map<WALL_ID, std::map<COMMON_ID, int>> m_mapQueuedWnds;
    bool m_bFlushPosted = false;
    int m_nHoldSceneWnds = 0;
    QWidget* m_pPatrolProgress = nullptr;
};
