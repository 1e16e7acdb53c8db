// Channels dropped from the channel tree onto the shown picture map become
// hot spots; camera groups and devices place their channels 50 units apart.

#include "mapwidget.h"
#include "mapgraphicsitem.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/mapscene.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsScene>
#include <QMimeData>

namespace {

void warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

const double kGroupStep = 50;
// How far inside the scene a spot is put when its x lies beyond the left or right edge.
const double kEdgeMargin = 100;

} // namespace

// Maps a channel type to the kind of icon it uses. A result of -1 means there is no such kind, and
// GetDefaultIconId then gives up without asking the service.
int MapWidget::GetIconType(const CChannelBean& oChn)
{
    switch (oChn.nChnType) {
    case 0:
        return oChn.bPtz ? PIC_TYPE_PTZ_CAMERA : PIC_TYPE_CAMERA;
    case 2:
    case 6:
        return PIC_TYPE_DETECTOR;
    case 7:
        return PIC_TYPE_ACCESS;
    default:
        return -1;
    }
}

// Accepts positive decimal ids only, with blanks around them allowed: " 42 " gives 42, while
// "12a", "0" and "-5" all give -1. MapZoneEdit relies on the same rule for its default icon.
qint64 MapWidget::ParseIconId(const QString& strId)
{
    bool bOk = false;
    const qint64 lId = strId.trimmed().toLongLong(&bOk);
    // Text that is no decimal id counts as no default.
    return bOk && lId > 0 ? lId : -1;
}

// Defaults are looked up for the logged-in user. An unknown channel type, a failed user query or
// an unusable id all end in -1, and the hot spot is still added with that value.
qint64 MapWidget::GetDefaultIconId(const CChannelBean& oChn)
{
    const int nType = GetIconType(oChn);
    if (nType < 0)
        return -1;
    CUserBean oUser;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(oUser) != 0)
        return -1;
    QString strId;
    CCommonUtil::GetDefaultIconList(static_cast<tagPicType>(nType), oUser, strId);
    return ParseIconId(strId);
}

// Every drag is accepted here; what it carries is examined only on the drop.
void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Without this override the base view would pass the move to the scene, which refuses it wherever
// no item takes drops.
void MapWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* pData = event->mimeData();
    if (!pData)
        return;
    // The node type and id travel as dynamic properties on the mime object, not as mime formats.
    const int nNodeType = pData->property("lNodeType").toInt();
    const qint64 lId = pData->property("id").toLongLong();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    DropNode(mapToScene(event->pos()), nNodeType, lId);
}

// lId is a channel, group or device id depending on nNodeType. For groups and devices true means
// only that the node type was handled, even if no channel could be added.
bool MapWidget::DropNode(const QPointF& ptScene, int nNodeType, qint64 lId)
{
    // The map id becomes the parent of the new spot, and a parent of 0 would stand for a top-level
    // map.
    if (m_oCurMap.lId <= 0)
        return false;
    // Strictly inside the picture.
    if (!(ptScene.x() > -m_dPicWidth / 2 && ptScene.x() < m_dPicWidth / 2 && ptScene.y() > -m_dPicHeight / 2
          && ptScene.y() < m_dPicHeight / 2))
        return false;
    switch (nNodeType) {
    case 3:
    case 5:
    case 8:
    case 9:
        return AddHotPoint(ptScene, lId, false);
    case 0:
    case 19:
        AddGroupCameras(ptScene, lId);
        return true;
    case 2:
        AddDeviceChannels(ptScene, lId);
        return true;
    default:
        return false;
    }
}

// Returns true only when the service took the new spot, which AddChannelsInRow uses to decide
// whether to move on. bSilent suppresses the duplicate messages during a batch, but other service
// errors are still shown.
bool MapWidget::AddHotPoint(QPointF pt, qint64 lChnId, bool bSilent)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    if (pSvc->GetChnInfo(lChnId, oChn) != 0)
        return false;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (!pItem->IsMap() && pItem->GetLinkId() == lChnId) {
            if (!bSilent)
                warn(tr("The channel already exists on the map."));
            // An existing spot is selected even in a silent batch, so after dropping a group the
            // last duplicate found here is the one left selected.
            selectOneSlot(pItem);
            return false;
        }
    }
    // Only x is corrected, because DropNode has checked the drop point and a row moves along x
    // alone. With the right edge at 400, an x of 430 becomes 300.
    const QRectF rcScene = m_pScene->sceneRect();
    if (pt.x() > rcScene.right())
        pt.setX(rcScene.right() - kEdgeMargin);
    else if (pt.x() < rcScene.left())
        pt.setX(rcScene.left() + kEdgeMargin);
    CEmapPointBean oPoint;
    oPoint.bMap = 0;
    oPoint.lLinkId = lChnId;
    oPoint.lParentId = m_oCurMap.lId;
    oPoint.dPosX = pt.x();
    oPoint.dPosY = pt.y();
    oPoint.nIconId = GetDefaultIconId(oChn);
    oPoint.strName = oChn.strName;
    const int nRet = pSvc->EmapAddElement(oPoint);
    if (nRet != 0) {
        // The service refuses a channel already on the map too; it stays silent in a batch.
        if (!bSilent || nRet != 7)
            warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return false;
    }
    return true;
}

void MapWidget::AddChannelsInRow(QPointF pt, const QList<qint64>& lstChnId)
{
    const QRectF rcScene = m_pScene->sceneRect();
    // The row grows towards the side with more room. In a scene from -400 to 400, a drop at 100
    // has 300 on the right and 500 on the left, so the spots go to 100, 50 and 0. Equal room also
    // goes left.
    const double dStep = rcScene.right() - pt.x() > pt.x() - rcScene.left() ? kGroupStep : -kGroupStep;
    for (qint64 lChnId : lstChnId) {
        // The position advances only after a successful add, so skipped channels leave no gaps in
        // the row.
        if (AddHotPoint(pt, lChnId, true))
            pt.setX(pt.x() + dStep);
    }
}

void MapWidget::AddGroupCameras(QPointF pt, qint64 lGroupId)
{
    std::list<CCameraBean> lstCamera;
    const int nRet = CServiceManager::GetInstance()->GroupGetCameraList(lGroupId, lstCamera, 1);
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    QList<qint64> lstChnId;
    for (const CCameraBean& oCamera : lstCamera)
        lstChnId.append(oCamera.lChnId);
    AddChannelsInRow(pt, lstChnId);
}

void MapWidget::AddDeviceChannels(QPointF pt, qint64 lDevId)
{
    std::list<CDeviceBean> lstDev;
    const int nRet = CServiceManager::GetInstance()->GetSubDevList(lDevId, lstDev);
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    // The lDevId of each sub-device is what AddHotPoint looks up as a channel id.
    QList<qint64> lstChnId;
    for (const CDeviceBean& oDev : lstDev)
        lstChnId.append(oDev.lDevId);
    AddChannelsInRow(pt, lstChnId);
}
