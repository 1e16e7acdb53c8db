#pragma once
// Worker that plays a list of channels live into wall sub-windows, one
// request after the other (each sub-window is stopped first). Every item's
// new sub-window record goes out with play_finished.

#include "wall_batchtask_thread.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QMetaType>

class WallBatchPlayThread : public WallBatchTaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& lstParam);

    int GetItemCount() const override { return m_lstParam.size(); }
    const char* ItemKind() const override { return "plays"; }

signals:
    // The sub-window's new record, its window id, the play's code.
    void play_finished(const CVideoWallSceneSubWndInfo& oSub, int nWndId, int nErr);

protected:
    int DoTask() override;

private:
    QList<CVideoWallLiveParam> m_lstParam;
};

Q_DECLARE_METATYPE(CVideoWallSceneSubWndInfo)
