#pragma once
// Helpers shared by the wall canvas's source files.

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QThread>

namespace wall_scene_p {

const int LAYER_LOWEST = 10;
const int LAYER_HIGHEST = 2048;
const int LAYER_FIRST = 1024;

inline void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "wall_scene",
                            nLine, strText);
}

// Whether the point lies in the rectangle, edges included.
inline bool ContainsWithEdges(const QRectF& rc, const QPointF& pt)
{
    return pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() && pt.y() <= rc.bottom();
}

} // namespace wall_scene_p
