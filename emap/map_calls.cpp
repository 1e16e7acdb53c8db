#include "map_calls.h"

#include "svc/servicemanager.h"

namespace MapCalls {
namespace {

ModifyElementFn s_fnModify;
DelListFn s_fnDelZones;
DelListFn s_fnDelPoints;
DelListFn s_fnDelPictures;
ModifyMapPosFn s_fnMapPos;

} // namespace

int ModifyElement(CEmapPointBean& oPoint)
{
    return s_fnModify ? s_fnModify(oPoint) : CServiceManager::GetInstance()->EmapModifyElement(oPoint);
}

int DelHotZones(std::list<CBatchTaskResult>& lst)
{
    return s_fnDelZones ? s_fnDelZones(lst) : CServiceManager::GetInstance()->EmapDelHotZones(lst);
}

int DelHotPoints(std::list<CBatchTaskResult>& lst)
{
    return s_fnDelPoints ? s_fnDelPoints(lst) : CServiceManager::GetInstance()->EmapDelHotPoints(lst);
}

int DelPictures(std::list<CBatchTaskResult>& lst)
{
    return s_fnDelPictures ? s_fnDelPictures(lst) : CServiceManager::GetInstance()->PicDelElements(lst);
}

int ModifyMapPos(qint64 lMapId, int nPosX, int nPosY, int nZoom)
{
    return s_fnMapPos ? s_fnMapPos(lMapId, nPosX, nPosY, nZoom)
                      : CServiceManager::GetInstance()->EmapModifyMapPos(lMapId, nPosX, nPosY, nZoom);
}

void SetModifyElement(ModifyElementFn fn) { s_fnModify = std::move(fn); }
void SetDelHotZones(DelListFn fn) { s_fnDelZones = std::move(fn); }
void SetDelHotPoints(DelListFn fn) { s_fnDelPoints = std::move(fn); }
void SetDelPictures(DelListFn fn) { s_fnDelPictures = std::move(fn); }
void SetModifyMapPos(ModifyMapPosFn fn) { s_fnMapPos = std::move(fn); }

void Reset()
{
    s_fnModify = nullptr;
    s_fnDelZones = nullptr;
    s_fnDelPoints = nullptr;
    s_fnDelPictures = nullptr;
    s_fnMapPos = nullptr;
}

} // namespace MapCalls
