#pragma once
// Worker that sends new window numbers to the service, one window after the
// other. Every accepted window part goes out with edit_finished.

#include "wall_batchtask_thread.h"
#include "svc/wall/beans_wall.h"

#include <QList>
#include <QMetaType>

class WallScreenSortByPosThread : public WallBatchTaskThread
{
    Q_OBJECT
public:
    WallScreenSortByPosThread(qint64 lWallId, const QList<CVideoWallSceneWndInfo>& lstWnd);

    int GetItemCount() const override { return m_lstWnd.size(); }
    const char* ItemKind() const override { return "window number edits"; }

signals:
    void edit_finished(const CVideoWallSceneWndInfo& oInfo);

protected:
    int DoTask() override;

private:
    qint64 m_lWallId = 0;
    QList<CVideoWallSceneWndInfo> m_lstWnd;
};

Q_DECLARE_METATYPE(CVideoWallSceneWndInfo)
