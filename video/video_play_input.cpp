// VideoPlay: mouse, wheel, hover, move and resize, the right-click menu, and
// drag and drop.

#include "video/screen_ids.h"
#include "video/video_play.h"

#include "video/action_manager.h"
#include "video/grid_panels.h"
#include "video/pane_dialogs.h"
#include "video/pane_mouseptz.h"
#include "video/pane_smartsearch.h"
#include "video/video_label.h"
#include "video/video_playbackmgr.h"
#include "video/video_playctrl.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"
#include "video/video_seqdisplay.h"

#include "framework/popinfo.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

namespace {

const int kChildResizeQuietMs = 1000;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_play",
                            nLine, strText);
}

bool IsDroppableNode(int nNodeType)
{
    switch (nNodeType)
    {
    case TREE_NODE_ORG:
    case TREE_NODE_DEVICE:
    case TREE_NODE_CAMERA:
    case TREE_NODE_AUDIO:
    case TREE_NODE_SEQUENCE:
    case TREE_NODE_CHN_CONTAINER:
        return true;
    default:
        return false;
    }
}

} // namespace

bool VideoPlay::IsSmartSearchDrawing() const
{
    return m_pSmartSearch && m_pSmartSearch->IsDrawing();
}

void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
    {
        emit click_pane(m_nPaneIndex);
        return;
    }
    m_oPressPoint = event->pos();
    emit click_pane(m_nPaneIndex);
    if (IsSmartSearchDrawing())
        m_pSmartSearch->MousePress(event->x(), event->y());
    else if (m_pPtzManager)
        m_pPtzManager->MousePress(event->x(), event->y());
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (IsSmartSearchDrawing())
        m_pSmartSearch->MouseRelease(event->x(), event->y());
    else if (m_pPtzManager)
        m_pPtzManager->MouseRelease(event->x(), event->y());
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(m_nPaneIndex);
    if (m_pPtzManager)
        m_pPtzManager->SetDoubleClicked();
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    bool bSmartUsed = false;
    if (IsSmartSearchDrawing())
    {
        m_pSmartSearch->MouseMove(event->x(), event->y());
        bSmartUsed = true;
    }
    bool bDrag = m_pStatusBean->IsIdle();
    if (!bDrag)
    {
        const bool bPtzUsed = m_pPtzManager && m_pPtzManager->MouseMove(event->x(), event->y());
        bDrag = !bPtzUsed && !bSmartUsed;
    }
    if (bDrag && (event->pos() - m_oPressPoint).manhattanLength() >= QApplication::startDragDistance())
        StartPaneDrag();
    QWidget::mouseMoveEvent(event);
}

void VideoPlay::StartPaneDrag()
{
    auto* pMime = new QMimeData;
    pMime->setProperty("type", int(TreeViewEx::DRAG_TYPE_PANE));
    pMime->setProperty("screenId", m_nScreen);
    pMime->setProperty("id", m_nPaneIndex);
    QDrag* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->exec(Qt::MoveAction);
    delete pDrag;
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    if (m_pPtzManager)
    {
        const QPoint pt = event->position().toPoint();
        m_pPtzManager->Wheel(pt.x(), pt.y(), event->angleDelta().y());
    }
    QWidget::wheelEvent(event);
}

void VideoPlay::mouseMoveSlot(QPoint pt)
{
    if (!m_pPtzManager)
        return;
    setCursor(m_pPtzManager->GetCursor(pt));
    m_pPtzManager->TrackMove(pt);
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    const bool bChild = watched == m_pLabel || watched == m_pNoVideo || watched == m_pPlayRec;
    if (bChild && event->type() == QEvent::Resize)
    {
        m_oChildResizeTime.start();
    }
    else if (bChild && event->type() == QEvent::MouseMove)
    {
        const bool bQuiet = !m_oChildResizeTime.isValid() || m_oChildResizeTime.hasExpired(kChildResizeQuietMs);
        if (bQuiet)
            emit mouse_move_in_pane(static_cast<QMouseEvent*>(event)->pos());
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlay::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, contentsRect());
    if (m_bLive && m_pStatusBean->IsIdle())
        return;
    if (!m_bLive && m_pPlaybackMgr->GetChannel() <= 0 && m_pStatusBean->GetPlayStatus().lChnId <= 0)
        return;
    if (m_nScreen == ScreenId::kAudio)
        return;
    if (!m_bLive && m_nScreen != ScreenId::kPlayback && m_nScreen != ScreenId::kMapPlayback && m_nScreen != ScreenId::kPaneDialog)
        return;
    if (m_pStatusBean->IsPlaying() && (m_bLive || !IsSmartSearchDrawing()))
    {
        m_pPlayCtrl->ShowBar();
        if (m_pPtzManager)
            m_pPtzManager->StartCursorTimer();
    }
    // A pane alone in a window closes with the window's own button.
    m_pPlayStatus->ShowCloseLater(m_nScreen != ScreenId::kPaneDialog);
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_pStatusBean->IsIdle())
        return;
    // Leaving into one of the pane's own overlay windows keeps the bar.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_pPlayCtrl->HideBar();
    m_pPlayStatus->ShowCloseLater(false);
    if (m_pPtzManager)
        m_pPtzManager->StopCursorTimer();
}

void VideoPlay::moveEvent(QMoveEvent* event)
{
    if (m_hWnd)
        CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, contentsRect());
    if (m_pPlayStatus)
        ResizeCtrlStatus();
    QWidget::moveEvent(event);
}

void VideoPlay::resizeEvent(QResizeEvent* event)
{
    if (m_hWnd)
        CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, contentsRect());
    if (m_pSmartSearch)
        m_pSmartSearch->SetRect(rect());
    if (m_pPtzManager)
    {
        m_pPtzManager->SetPaneRect(rect());
        m_pPtzManager->UpdateRect();
        m_pPtzManager->SetPaneSize(width(), height());
    }
    if (m_pPlayStatus)
    {
        ResizeCtrlStatus();
        ResizeCtrlManual();
        resetErrorMsg();
    }
    emit size_changed(m_nPaneIndex);
    QWidget::resizeEvent(event);
}

void VideoPlay::BuildContextMenu(QMenu* pMenu)
{
    m_pStatusBean->ComposeMenu(pMenu, m_pActionManager, m_bLive);
    if (m_bWallPreview)
    {
        // A wall sub-window's preview reaches the sub-window's own entries.
        pMenu->addSeparator();
        if (m_nWallSceneMode != 2 && m_bWallAudio)
        {
            m_pActionManager->m_actAudio->setChecked(m_bWallSound);
            pMenu->addAction(m_pActionManager->m_actAudio);
        }
        pMenu->addAction(m_pActionManager->m_actWndInfo);
    }
    // A live session of the operator's screen can go on on a wall window,
    // once the wall module has installed its picker.
    if (m_bLive && !m_bWallPreview && PaneDialogs::HasWallPicker()
        && m_pStatusBean->GetPlayStatus().nPlayType == PLAYTYPE_LIVE)
    {
        QAction* pBefore = m_pActionManager->m_actCameraInfo;
        if (pMenu->actions().contains(pBefore))
            pMenu->insertAction(pBefore, m_pActionManager->m_actPlayToWall);
        else
            pMenu->addAction(m_pActionManager->m_actPlayToWall);
    }

    // Entries that lead nowhere are left out: a signal nobody receives, a
    // dialog whose module is missing, a mouse mode without the PTZ manager.
    const ActionManager* a = m_pActionManager;
    auto unheard = [this](auto pSignal) { return !isSignalConnected(QMetaMethod::fromSignal(pSignal)); };
    QList<QAction*> lstHidden;
    if (unheard(&VideoPlay::full_screen))
        lstHidden << a->m_actFullScreen;
    if (unheard(&VideoPlay::sys_config) || !GridPanels::SysConfigOffered())
        lstHidden << a->m_actSysConfig;
    if (unheard(&VideoPlay::close_all_inthread))
        lstHidden << a->m_actCloseAll;
    if (unheard(&VideoPlay::snap_all))
        lstHidden << a->m_actSnapAll;
    if (unheard(&VideoPlay::double_click_pane))
        lstHidden << a->m_actMaximize;
    if (unheard(&VideoPlay::view_CameraInfo))
        lstHidden << a->m_actCameraInfo;
    if (unheard(&VideoPlay::show_ptz))
        lstHidden << a->m_actPtz;
    if (unheard(&VideoPlay::show_fisheye))
        lstHidden << a->m_actFisheye;
    if (unheard(&VideoPlay::download_event))
        lstHidden << a->m_actDownload;
    if (unheard(&VideoPlay::record_cut))
        lstHidden << a->m_actStartClip << a->m_actStopClip;
    if (!PaneDialogs::HasImageEnhance())
        lstHidden << a->m_actVideoSettings;
    if (!PaneDialogs::HasAlarmOut())
        lstHidden << a->m_actAlarmOut;
    if (!m_pPtzManager)
        lstHidden << a->m_actDigitalZoom << a->m_actTracking;
    for (QAction* pAction : qAsConst(lstHidden))
        pMenu->removeAction(pAction);

    // Separators that now lead, trail or follow each other go as well.
    QAction* pPrev = nullptr;
    const QList<QAction*> lstActions = pMenu->actions();
    for (QAction* pAction : lstActions)
    {
        if (pAction->isSeparator() && (!pPrev || pPrev->isSeparator()))
        {
            pMenu->removeAction(pAction);
            continue;
        }
        pPrev = pAction;
    }
    if (pPrev && pPrev->isSeparator())
        pMenu->removeAction(pPrev);

    emit screen_contextmenuevent(*pMenu);
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    // The pane's actions are reached here; the event never goes on to the grid.
    event->accept();
    // Not the pane's child: an entry may close the pane while the menu runs,
    // and the menu must outlive its own exec().
    const std::unique_ptr<QMenu> pMenu(new QMenu);
    BuildContextMenu(pMenu.get());
    if (!pMenu->isEmpty())
        pMenu->exec(event->globalPos());
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    const QMimeData* pMime = event->mimeData();
    const int nType = pMime->property("type").toInt();
    bool bAccept = false;
    if (nType == TreeViewEx::DRAG_TYPE_PANE)
        bAccept = pMime->property("screenId").toInt() == m_nScreen;
    else if (pMime->hasFormat(QStringLiteral("text/uri-list")))
        bAccept = true;
    else if (nType == TreeViewEx::DRAG_TYPE_NODE)
        bAccept = IsDroppableNode(pMime->property("lNodeType").toInt());
    if (bAccept)
        event->accept();
    else
        event->ignore();
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    const int nType = pMime->property("type").toInt();
    if (nType == TreeViewEx::DRAG_TYPE_PANE)
    {
        // Only panes of this grid's screen are swapped in.
        const int nFrom = pMime->property("id").toInt();
        if (pMime->property("screenId").toInt() == m_nScreen && nFrom != m_nPaneIndex
            && !m_pPlayCtrl->btnZoom->isChecked())
            emit swap_wnd(nFrom, m_nPaneIndex);
        return;
    }
    if (pMime->hasUrls())
    {
        PlayLocalFile(pMime->urls().constFirst().toLocalFile());
        return;
    }
    if (nType != TreeViewEx::DRAG_TYPE_NODE)
        return;
    const qint64 lId = pMime->property("id").toLongLong();
    switch (pMime->property("lNodeType").toInt())
    {
    case TREE_NODE_CAMERA:
        emit play_videochn(m_nPaneIndex, lId);
        break;
    case TREE_NODE_ORG:
    case TREE_NODE_DEVICE:
    case TREE_NODE_CHN_CONTAINER:
    {
        std::list<CHN_ID> lstChn;
        const QVariantList lstIds = pMime->property("chnList").toList();
        for (const QVariant& oId : lstIds)
            lstChn.push_back(oId.toLongLong());
        emit play_group(lstChn);
        break;
    }
    case TREE_NODE_AUDIO:
        emit play_audio(lId);
        break;
    case TREE_NODE_SEQUENCE:
        StartSeqDisplay(lId);
        break;
    default:
        break;
    }
}

void VideoPlay::PlayLocalFile(const QString& strFile)
{
    if (strFile.isEmpty())
    {
        Log(3, __LINE__, QStringLiteral("File name is empty"));
        return;
    }
    const QString strSuffix = QFileInfo(strFile).suffix();
    if (strSuffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) == 0
        || strSuffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0)
    {
        emit play_file(m_hWnd, strFile);
        return;
    }
    Log(3, __LINE__, QStringLiteral("File suffix [%1] is not ts or mp4").arg(strSuffix));
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Failure, tr("Only .ts and .mp4 recordings can be played: %1").arg(QFileInfo(strFile).fileName())));
}
