// The map view's actions: deleting, finding, selection, alarms, live
// windows, playback and the wall.
#include "mapwidget.h"

#include "map_calls.h"
#include "map_hooks.h"
#include "map_sellist.h"
#include "mapalarmdlg.h"
#include "mapgraphicsitem.h"
#include "mapplaybackdlg.h"
#include "mappointedit.h"
#include "mapzoneedit.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "video/widget_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>

namespace {

// The caller passes its own __LINE__, so the log names the spot where the null turned up and not
// this helper.
void logNull(int nLine, const char* pszText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "mapwidget", nLine,
                            pszText);
}

} // namespace

// Parent id 0 marks a top-level map. MapZoneEdit then titles itself as adding a map and hides its
// icon list. lId keeps the bean's default here, and MapZoneEdit treats -1 as an add.
void MapWidget::addMapBtnClick()
{
    CEmapPointBean oPoint;
    oPoint.bMap = 1;
    oPoint.lParentId = 0;
    MapZoneEdit oDlg(oPoint, this);
    oDlg.exec();
}

void MapWidget::slotAddArea()
{
    // An lId of -1 means no map is shown, so there is no parent for a new zone.
    if (m_oCurMap.lId == -1)
        return;
    if (m_oCurMap.nLevel > kMaxLayer) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Up to seven layers of maps are allowed."));
        return;
    }
    // The new zone lands in the middle of what the user currently sees, at whatever scroll
    // position, because the view's centre is mapped into scene coordinates.
    const QPointF ptCentre = mapToScene(QPoint(width() / 2, height() / 2));
    CEmapPointBean oPoint;
    oPoint.bMap = 1;
    oPoint.lParentId = m_oCurMap.lId;
    oPoint.dPosX = ptCentre.x();
    oPoint.dPosY = ptCentre.y();
    MapZoneEdit oDlg(oPoint, this);
    oDlg.exec();
}

// Variant for the GIS map: the parent is m_lGisMapId, and longitude and latitude go into dPosX and
// dPosY where a picture map keeps scene coordinates.
void MapWidget::slotAddArea(double dLon, double dLat, CEmapConfigBean&)
{
    if (m_lGisMapId == -1)
        return;
    CEmapPointBean oPoint;
    oPoint.bMap = 1;
    oPoint.lParentId = m_lGisMapId;
    oPoint.dPosX = dLon;
    oPoint.dPosY = dLat;
    MapZoneEdit oDlg(oPoint, this);
    oDlg.exec();
}

void MapWidget::onEdit()
{
    // pOnly ends up as the last selected item and is used only when the count is exactly 1, so
    // nothing selected and several selected get the same notice.
    MapGraphicsItem* pOnly = nullptr;
    int nSelected = 0;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (pItem->isSelected()) {
            pOnly = pItem;
            ++nSelected;
        }
    }
    if (nSelected != 1) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one hot zone or spot."));
        return;
    }
    onEditGrapItem(pOnly);
}

void MapWidget::onEditGrapItem(MapGraphicsItem* grapItem)
{
    if (!grapItem) {
        logNull(__LINE__, "grapItem is null");
        return;
    }
    // The dialog works on a copy of the bean, so cancelling it leaves the item as it was.
    CEmapPointBean oPoint = grapItem->GetPointBean();
    if (grapItem->IsMap()) {
        MapZoneEdit oDlg(oPoint, this);
        oDlg.exec();
    } else {
        MapPointEdit oDlg(oPoint, this);
        oDlg.exec();
    }
}

// Zones and points go into separate lists because DelItems hands them to two different service
// calls. The user is asked only once for both.
void MapWidget::onDel()
{
    std::list<CBatchTaskResult> lstZones;
    std::list<CBatchTaskResult> lstPoints;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (!pItem->isSelected())
            continue;
        CBatchTaskResult oResult;
        oResult.lId = pItem->GetId();
        (pItem->IsMap() ? lstZones : lstPoints).push_back(oResult);
    }
    DelItems(lstZones, lstPoints);
}

void MapWidget::onDelGrapItem(MapGraphicsItem* grapItem)
{
    if (!grapItem) {
        logNull(__LINE__, "grapItem is null");
        return;
    }
    std::list<CBatchTaskResult> lstZones;
    std::list<CBatchTaskResult> lstPoints;
    CBatchTaskResult oResult;
    oResult.lId = grapItem->GetId();
    (grapItem->IsMap() ? lstZones : lstPoints).push_back(oResult);
    DelItems(lstZones, lstPoints);
}

// Shared end of both delete paths. It rejects an empty request, asks for confirmation, then
// deletes zones before points. The two calls are independent: a failure with the zones is reported
// but does not stop the points.
void MapWidget::DelItems(std::list<CBatchTaskResult>& oZoneResult, std::list<CBatchTaskResult>& oPointResult)
{
    if (oZoneResult.empty() && oPointResult.empty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one hot zone or spot."));
        return;
    }
    // Any answer other than 1 counts as a refusal and nothing is deleted.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    // Each call's code first, then the summary of its items when any of
    // them failed.
    auto report = [](int nRet, std::list<CBatchTaskResult>& lst) {
        if (nRet != 0)
            PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        PopInfo::GetInstance()->ShowErrCode(lst, false);
    };
    // The delete call finishes before the body of report runs, and both get the same list by
    // reference, so the summary shows the results the call left in the items.
    if (!oZoneResult.empty())
        report(MapCalls::DelHotZones(oZoneResult), oZoneResult);
    if (!oPointResult.empty())
        report(MapCalls::DelHotPoints(oPointResult), oPointResult);
}

// Clears each selected item that is in alarm and ignores the rest of the selection. clearAlarmSlot
// is told to stay quiet, so clearing five items gives one notice instead of five.
void MapWidget::OnClearAlarm()
{
    bool bAny = false;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (pItem->isSelected() && pItem->IsAlarm()) {
            clearAlarmSlot(pItem, false);
            bAny = true;
        }
    }
    if (bAny)
        PopInfo::Notify(PopMsg::Kind::Info, tr("Alarm cleared successfully."));
    else
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select the hot spot(s) where an alarm is being reported."));
}

// With isShowMsg false the alarm state is not checked here, so a quiet caller must test IsAlarm()
// itself, as OnClearAlarm does.
void MapWidget::clearAlarmSlot(MapGraphicsItem* pMapGraphicsItem, bool isShowMsg)
{
    if (!pMapGraphicsItem)
        return;
    if (isShowMsg && !pMapGraphicsItem->IsAlarm()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select the hot spot(s) where an alarm is being reported."));
        return;
    }
    CServiceManager::GetInstance()->EmapClearAlarm(pMapGraphicsItem->GetId());
    if (isShowMsg)
        PopInfo::Notify(PopMsg::Kind::Info, tr("Alarm cleared successfully."));
    closeAlarmDlg();
}

// Locates an item by id, shows it if a filter hides it, selects it alone and scrolls it towards
// the centre of the view. On the GIS map the search is passed on by signal instead.
void MapWidget::FindItem(COMMON_ID lId)
{
    // The test against -1 comes first because with no GIS map and no current map both ids would be
    // -1 and compare equal.
    if (m_lGisMapId != -1 && m_oCurMap.lId == m_lGisMapId) {
        emit sigFindGisPoint(lId);
        return;
    }
    QMouseEvent oRelease(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The qualified call reaches the base class directly. Going through this class's own
    // mouseReleaseEvent could open the selection dialog and would leave selection mode.
    QGraphicsView::mouseReleaseEvent(&oRelease);
    for (QGraphicsItem* pSel : scene()->selectedItems())
        pSel->setSelected(false);
    MapGraphicsItem* pFound = ItemOf(lId);
    if (!pFound) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The channel is not added on any map."));
        return;
    }
    // Qt refuses to select an invisible item, so the filter that covers this channel type has to
    // be on before setSelected below. The signal and the direct filter call are given the same
    // state. An item of another type stays as it is.
    if (!pFound->isVisible()) {
        CChannelBean oChn;
        if (CServiceManager::GetInstance()->GetChnInfo(pFound->GetLinkId(), oChn) == 0) {
            switch (oChn.nChnType) {
            case CHN_TYPE_VIDEO:
                emit setVideoCheck(true);
                OnVideoFilter(true);
                break;
            case CHN_TYPE_ALARM_IN:
            case CHN_TYPE_ALARM_POINT:
                emit setAlarmCheck(true);
                OnAlarmFilter(true);
                break;
            case CHN_TYPE_DOOR:
                emit setDoorCheck(true);
                OnDoorFilter(true);
                break;
            default:
                break;
            }
            ApplyFilter();
        }
    }
    pFound->setSelected(true);

    // From here on everything is in view pixels: p is the item, c the centre of the view, w and h
    // the size of the whole scene at the current zoom.
    const QPoint p = mapFromScene(QPointF(pFound->GetPointBean().dPosX, pFound->GetPointBean().dPosY));
    const QPointF c(width() / 2.0, height() / 2.0);
    const QRectF rcScene = sceneRect();
    const QPoint ptTL = mapFromScene(rcScene.topLeft());
    const QPoint ptBR = mapFromScene(rcScene.bottomRight());
    const double w = ptBR.x() - ptTL.x();
    const double h = ptBR.y() - ptTL.y();
    // Scrolling makes sense only where the scene is wider than the view, and this test also keeps
    // the divisor below above zero.
    if (2 * c.x() < w) {
        // f is the needed shift as a share of the scrollable distance. With a view 800 wide, a
        // scene of 1800 and the item at 650, f is (400 - 650) / 1000 = -0.25. On a bar running
        // from 0 to 1000 at 300, the new value is 300 + 250 = 550. Near an edge the scroll bar
        // clamps the value, so the item may stay off centre.
        const double f = (c.x() - p.x()) / (w - 2 * c.x());
        m_pHScrollBar->setValue(int(m_pHScrollBar->value() - (m_pHScrollBar->maximum() - m_pHScrollBar->minimum()) * f));
    }
    if (2 * c.y() < h) {
        const double f = (c.y() - p.y()) / (h - 2 * c.y());
        m_pVScrollBar->setValue(int(m_pVScrollBar->value() - (m_pVScrollBar->maximum() - m_pVScrollBar->minimum()) * f));
    }
}

void MapWidget::OnSelect(bool bSel)
{
    m_bSelectMode = bSel;
    if (bSel)
        RubberBandDragMode();
    else
        ScrollHandDragMode();
}

void MapWidget::RubberBandDragMode()
{
    setDragMode(QGraphicsView::RubberBandDrag);
    // Must follow setDragMode, which changes the viewport cursor itself when hand dragging starts
    // or ends.
    viewport()->setCursor(Qt::ArrowCursor);
}

void MapWidget::ScrollHandDragMode()
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

// Makes pItem the only selected item. AddHotPoint also uses it to point out a channel that is
// already on the map.
void MapWidget::selectOneSlot(MapGraphicsItem* pItem)
{
    if (!pItem) {
        logNull(__LINE__, "pItem is null");
        return;
    }
    for (MapGraphicsItem* p : qAsConst(m_lstItems))
        p->setSelected(false);
    pItem->setSelected(true);
}

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    // The modifiers are compared for equality, so Ctrl+Shift+A does not match. Items hidden by a
    // filter remain unselected, since Qt does not select invisible items.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A) {
        for (MapGraphicsItem* p : qAsConst(m_lstItems))
            p->setSelected(true);
    }
}

// Ends a rubber band selection: offers the selected video spots in a dialog, runs the chosen
// operation, then returns to hand dragging. That return happens even if the dialog is cancelled or
// no video spot was caught, so selection mode lasts for one drag.
void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first so that it can finish its own drag handling before the selection
    // is read.
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() != QGraphicsView::RubberBandDrag)
        return;
    QList<CEmapPointBean> lstPoints;
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (pItem->isSelected() && !pItem->IsMap() && pItem->GetChnType() == CHN_TYPE_VIDEO)
            lstPoints << pItem->GetPointBean();
    }
    if (!lstPoints.isEmpty()) {
        MapSelList oList(lstPoints, this);
        if (oList.exec() == QDialog::Accepted) {
            // These are hot spot ids, not channel ids. Live windows are opened by spot id, while
            // playback and the wall need the linked channel ids, which the loop gathers in lstChn.
            // The items are walked afresh because events are processed while the dialog is open.
            const QList<qint64> lstIds = oList.GetSelIds();
            QList<CHN_ID> lstChn;
            for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
                if (!pItem->IsMap() && pItem->GetChnType() == CHN_TYPE_VIDEO && lstIds.contains(pItem->GetId()))
                    lstChn << pItem->GetLinkId();
            }
            switch (oList.GetOperType()) {
            case MapSelList::kOperLive:
                OpenLiveWindows(lstIds);
                break;
            case MapSelList::kOperPlayback:
                PlaybackChannels(lstChn);
                break;
            case MapSelList::kOperWall:
                showplayLiveOnTVWallDlg(lstChn);
                break;
            default:
                break;
            }
        }
    }
    emit setSelChecked(false);
    m_bSelectMode = false;
    ScrollHandDragMode();
}

// Opens live windows for the given spot ids in the order of m_lstItems until the limit is reached.
// With one place left and two new spots asked for, the first opens and the second brings up the
// limit notice.
void MapWidget::OpenLiveWindows(const QList<qint64>& lstIds)
{
    int nOpen = GetLiveWndCount();
    const QString strLimit = tr("Up to %1 channels of live video are allowed.").arg(MapLimits::kMaxLiveWnd);
    if (nOpen >= MapLimits::kMaxLiveWnd) {
        PopInfo::Notify(PopMsg::Kind::Failure, strLimit);
        return;
    }
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (pItem->IsMap() || pItem->GetChnType() != CHN_TYPE_VIDEO || !lstIds.contains(pItem->GetId()))
            continue;
        if (nOpen >= MapLimits::kMaxLiveWnd) {
            PopInfo::Notify(PopMsg::Kind::Failure, strLimit);
            return;
        }
        // The count rises only if preview() really gave the item a window. A window that was
        // already there is part of the starting count, and a preview that opens none uses up no
        // place.
        const bool bHad = pItem->HasLiveWnd();
        pItem->preview();
        if (!bHad && pItem->HasLiveWnd())
            ++nOpen;
    }
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}

void MapWidget::closeAllLiveWdtSlot()
{
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems))
        pItem->wdtClosedSlot(nullptr);
}

// Reports true as soon as one item's live window is not hidden, and false only after every item
// has been checked.
void MapWidget::OnUpdateCloseAll()
{
    for (MapGraphicsItem* pItem : qAsConst(m_lstItems)) {
        if (!pItem->IsLiveWndHidden()) {
            emit updateCloseAll(true);
            return;
        }
    }
    emit updateCloseAll(false);
}

int MapWidget::GetLiveWndCount() const
{
    int n = 0;
    for (MapGraphicsItem* pItem : m_lstItems) {
        if (pItem->HasLiveWnd())
            ++n;
    }
    return n;
}

void MapWidget::openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* grapItem)
{
    if (!grapItem) {
        logNull(__LINE__, "grapItem is null");
        return;
    }
    // mapFromScene gives a position inside the view. Adding the view's global origin turns it into
    // a screen position for the receiver of openVideo.
    const QPoint pt = mapFromScene(grapItem->scenePos()) + mapToGlobal(QPoint(0, 0));
    emit openVideo(liveWdt, pt);
}

void MapWidget::playbackVideo(CHN_ID lItemId)
{
    // PlaybackChannels takes a non-const reference, so the single id needs a named list.
    QList<CHN_ID> lst{lItemId};
    PlaybackChannels(lst);
}

void MapWidget::PlaybackChannels(QList<CHN_ID>& lstChn)
{
    // Open, CloseShown and Ensure all work through the same m_pPlaybackDlg field.
    MapPlaybackDlg::Open(m_pPlaybackDlg, this, lstChn);
}

void MapWidget::ClosePlaybackSlot()
{
    MapPlaybackDlg::CloseShown(m_pPlaybackDlg);
}

MapPlaybackDlg* MapWidget::PlaybackDlg()
{
    return MapPlaybackDlg::Ensure(m_pPlaybackDlg, this);
}

QWidget* MapWidget::WallPicker()
{
    return MapHooks::EnsureWallPicker(m_pWallSelect, this);
}

void MapWidget::slot_playLiveToTVWall(CHN_ID lItemId)
{
    QList<CHN_ID> lst{lItemId};
    showplayLiveOnTVWallDlg(lst);
}

void MapWidget::showplayLiveOnTVWallDlg(QList<CHN_ID>& oChnList)
{
    // The test comes before WallPicker(), so an empty list does not even cause a picker to be
    // created.
    if (!oChnList.isEmpty())
        MapHooks::ShowWallPicker(WallPicker(), oChnList);
}
