#pragma once
// Worker that stops a list of wall sub-windows and window sequence displays,
// one item after the other. Every stop the service accepted goes out with
// stop_play_finished; refused items are counted and the last code is kept.

#include "wall_batchtask_thread.h"
#include "svc/wall/beans_wall.h"

#include <QList>

class WallScreenStopAllThread : public WallBatchTaskThread
{
    Q_OBJECT
public:
    explicit WallScreenStopAllThread(const QList<CVideoWallStopParam>& lstParam);

    int GetItemCount() const override { return m_lstParam.size(); }
    const char* ItemKind() const override { return "stops"; }

signals:
    void stop_play_finished(int nWndId, int nSubWnd);

protected:
    int DoTask() override;

private:
    QList<CVideoWallStopParam> m_lstParam;
};
