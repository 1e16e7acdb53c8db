#pragma once
// Worker that stops a list of wall sub-windows and window sequence displays,
// one item after the other. Every stop the service accepted goes out with
// stop_play_finished; refused items are counted and the last code is kept.

#include "framework/taskthread.h"
#include "svc/beans.h"

#include <QList>

class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallScreenStopAllThread(const QList<CVideoWallStopParam>& lstParam);

    // Read on the GUI thread once the task has finished.
    int GetLastError() const { return m_nLastError; }
    int GetFailCount() const { return m_nFailCount; }
    int GetItemCount() const { return m_lstParam.size(); }

signals:
    void stop_play_finished(int nWndId, int nSubWnd);

protected:
    int DoTask() override;

private:
    QList<CVideoWallStopParam> m_lstParam;
    int m_nLastError = 0;
    int m_nFailCount = 0;
};
