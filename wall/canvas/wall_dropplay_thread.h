#pragma once
// Worker that puts one channel live into one wall sub-window
// (VideoWallRealPlay) and builds the sub-window record that results.

#include "framework/taskthread.h"
#include "svc/wall/beans_wall.h"

class WallDropPlayThread : public TaskThread
{
    Q_OBJECT
public:
    // nSceneMode 2 (alarm-to-wall task editor): nothing is sent to the
    // service, the record is built locally.
    WallDropPlayThread(CVideoWallLiveParam oParam, int nSceneMode);

    // The sub-window record after the task (read on the GUI thread once the
    // thread has finished).
    const CVideoWallSceneSubWndInfo& GetSubWndInfo() const { return m_oSubWndInfo; }
    const CVideoWallLiveParam& GetParam() const { return m_oParam; }
    int GetSceneMode() const { return m_nSceneMode; }

protected:
    int DoTask() override;

private:
    CVideoWallLiveParam m_oParam;
    CVideoWallSceneSubWndInfo m_oSubWndInfo;
    int m_nSceneMode = 1;
};
