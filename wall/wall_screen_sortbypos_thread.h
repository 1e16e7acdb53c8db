#pragma once
// Worker that sends new window numbers to the service, one window after the
// other. Every accepted window part goes out with edit_finished as a new copy
// that the receiver deletes.

#include "framework/taskthread.h"
#include "svc/beans.h"

#include <QList>
#include <QMetaType>

class WallScreenSortByPosThread : public TaskThread
{
    Q_OBJECT
public:
    WallScreenSortByPosThread(qint64 lWallId, const QList<CVideoWallSceneWndInfo>& lstWnd);

    // Read on the GUI thread once the task has finished: the code of the
    // last refused edit (0 when none was refused) and how many were refused.
    int GetLastError() const { return m_nLastError; }
    int GetFailCount() const { return m_nFailCount; }
    int GetItemCount() const { return m_lstWnd.size(); }

signals:
    void edit_finished(CVideoWallSceneWndInfo* pInfo);

protected:
    int DoTask() override;

private:
    qint64 m_lWallId = 0;
    QList<CVideoWallSceneWndInfo> m_lstWnd;
    int m_nLastError = 0;
    int m_nFailCount = 0;
};

Q_DECLARE_METATYPE(CVideoWallSceneWndInfo*)
