#pragma once
// The changing e-map calls of the map views, in one place: tests and the
// benchmark wrap them to count what reaches the service. Each defaults to
// the service's operation of the same name.

#include <functional>
#include <list>

#include <QtGlobal>
#include "svc/emap/beans_emap.h"

class CEmapPointBean;
struct CBatchTaskResult;

namespace MapCalls {

using ModifyElementFn = std::function<int(CEmapPointBean&)>;
using DelListFn = std::function<int(std::list<CBatchTaskResult>&)>;
using ModifyMapPosFn = std::function<int(qint64, int, int, int)>;

int ModifyElement(CEmapPointBean& oPoint);
int DelHotZones(std::list<CBatchTaskResult>& lst);
int DelHotPoints(std::list<CBatchTaskResult>& lst);
// PicDelElements: map pictures and icons.
int DelPictures(std::list<CBatchTaskResult>& lst);
int ModifyMapPos(qint64 lMapId, int nPosX, int nPosY, int nZoom);

// Empty functions restore the service's operations.
void SetModifyElement(ModifyElementFn fn);
void SetDelHotZones(DelListFn fn);
void SetDelHotPoints(DelListFn fn);
void SetDelPictures(DelListFn fn);
void SetModifyMapPos(ModifyMapPosFn fn);
void Reset();

} // namespace MapCalls
