#pragma once
// Helpers shared by the wall canvas's source files.

#include "wall/wall_log.h"
#include "svc/wall/beans_wall.h"

#include <QPointF>
#include <QRectF>
#include <QString>

struct CVideoWallInfo;

namespace wall_scene_p {

const int LAYER_LOWEST = 10;
const int LAYER_HIGHEST = 2048;
const int LAYER_FIRST = 1024;

inline void Log(int nLevel, int nLine, const QString& strText)
{
    WallLog("wall_scene", nLevel, nLine, strText);
}

// Whether the point lies in the rectangle, edges included.
inline bool ContainsWithEdges(const QRectF& rc, const QPointF& pt)
{
    return pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() && pt.y() <= rc.bottom();
}

// One screen's pixel size from the wall's custom resolution text ("1920*1080"):
// the first two runs between non-digits; false when either is missing or 0.
bool CustomScreenSize(const CVideoWallInfo& oWall, int& nWidth, int& nHeight);

} // namespace wall_scene_p
