#pragma once
// Worker that plays a list of channels live into wall sub-windows, one
// request after the other (each sub-window is stopped first). Every item's
// new sub-window record goes out with play_finished; the receiver deletes it.

#include "framework/taskthread.h"
#include "svc/beans.h"

#include <QList>
#include <QMetaType>

class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& lstParam);

    // Read on the GUI thread once the task has finished: the code of the
    // last failed item (0 when none failed) and how many failed.
    int GetLastError() const { return m_nLastError; }
    int GetFailCount() const { return m_nFailCount; }
    int GetItemCount() const { return m_lstParam.size(); }

signals:
    // pSub: a new record (owned by the receiver), its window id, the play's code.
    void play_finished(CVideoWallSceneSubWndInfo* pSub, int nWndId, int nErr);

protected:
    int DoTask() override;

private:
    QList<CVideoWallLiveParam> m_lstParam;
    int m_nLastError = 0;
    int m_nFailCount = 0;
};

Q_DECLARE_METATYPE(CVideoWallSceneSubWndInfo*)
