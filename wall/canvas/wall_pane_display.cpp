// What a sub-window pane shows: the label with the name and the last error,
// the grid's border and background, the two status strips, hover and the
// dotted split lines of a window that runs a sequence.

#include "wall_pane.h"
#include "wall_trace.h"
#include "ui_wall_pane.h"

#include "wall/config/wall_grid.h"
#include "wall/wall_log.h"
#include "wall_panestatus.h"
#include "wall_readscope.h"
#include "wall_screen.h"

#include "framework/txt_errcode.h"

#include "svc/servicemanager.h"
#include "video/video_play.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const int kErrSecondLine = 12413;   // shown on a line of its own

// A style sheet is set only when it changes: each setting re-polishes the
// widget and its children, which adds up over a wall of panes.
void SetPaneSheetIfChanged(QWidget* pWidget, const QString& strSheet)
{
    if (pWidget->styleSheet() != strSheet)
        pWidget->setStyleSheet(strSheet);
}

// The style of a 16 x 16 status icon of the strip.
QString IconStyle(const QString& strPicture)
{
    const QString strGap(36, QLatin1Char(' '));
    return QStringLiteral("QLabel{max-height:16px;") + strGap + QStringLiteral("min-height:16px;") + strGap
           + QStringLiteral("min-width:16px;") + strGap + QStringLiteral("max-width: 16px;") + strGap
           + QStringLiteral("background-image: url(:/pic/status/%1);").arg(strPicture) + strGap
           + QStringLiteral("color: #FFFFFF;") + strGap + QStringLiteral("border:0px;}");
}

// Events of the operator's input, which the pane ignores while the canvas
// draws a new window.
bool IsInputEvent(QEvent::Type enType)
{
    switch (enType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

// A decoder's local input that receives no signal.
bool IsInputWithoutSignal(const CChannelBean& oChn)
{
    return oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2 && oChn.bHasSignal == 0;
}

} // namespace

WallGrid* WallPane::GetGrid() const
{
    return ui->frame;
}

bool WallPane::IsInPatrol() const
{
    return m_pScreen && m_pScreen->IsInPatrol();
}

void WallPane::SetSelected(bool bSel)
{
    m_bSelected = bSel;
    RefreshStyle(false);
}

void WallPane::SetDrawing(bool bDrawing)
{
    m_bDrawing = bDrawing;
}

QString WallPane::GetDisplayName()
{
    // A window that runs a sequence shows the sequence's name.
    if (IsInPatrol())
        return m_pScreen->GetPatrolName();
    if (m_oSubWndInfo.lChnId > 0) {
        CChannelBean oChn;
        if (WallReadScope::ChnInfo(m_oSubWndInfo.lChnId, oChn) == 0)
            return QString::fromStdString(oChn.strName);
    }
    return QString();
}

void WallPane::SetErrCode(int nCode)
{
    m_nErrCode = nCode;
    const QString strName = GetDisplayName();
    QString strText = strName;
    if (nCode != 0) {
        strText += nCode == kErrSecondLine ? QStringLiteral(":\n") : QStringLiteral(":");
        strText += TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
    }
    if (m_oSubWndInfo.lChnId > 0) {
        CChannelBean oChn;
        WallReadScope::ChnInfo(m_oSubWndInfo.lChnId, oChn);
        if (IsInputWithoutSignal(oChn))
            strText = strName + tr(":NoSignal");
    }
    ui->label->setText(strText);
    ui->label->setToolTip(strText);
}

void WallPane::RefreshErrText()
{
    SetErrCode(m_nErrCode);
    RefreshStyle(false);
}

bool WallPane::IsAlarmTaskPane() const
{
    return m_nSceneMode == 2;
}

bool WallPane::HasContent()
{
    if (!m_pScreen) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return false;
    }
    return m_pScreen->IsInPatrol() || m_oSubWndInfo.lChnId > 0;
}

void WallPane::RefreshStyle(bool bRelated)
{
    const WallTrace oTrace("WallPane::RefreshStyle, repaint()");

    const bool bPatrol = IsInPatrol();
    const int nPlayType = m_oSubWndInfo.nPlayType;

    // 1. Border.
    QString strBorder = QStringLiteral("border: 1px solid #000000;");
    if (bRelated)
        strBorder = QStringLiteral("border: 2px dotted rgb(255, 153, 51);");
    else if (m_bSelected)
        strBorder = QStringLiteral("border: 2px solid #FF9933;");

    // 2. Background. An empty pane of the alarm task editor lets the canvas
    // show through: the name of the output under it stays readable.
    QString strBack = QStringLiteral("background-color: #292929;");
    if (IsAlarmTaskPane())
        strBack = QStringLiteral("background-color: transparent;");
    if (HasContent()) {
        CChannelBean oChn;
        if (m_oSubWndInfo.lChnId > 0)
            WallReadScope::ChnInfo(m_oSubWndInfo.lChnId, oChn);
        if (IsInputWithoutSignal(oChn))
            strBack = QStringLiteral("background-color: #15171A;");
        else if (bPatrol || nPlayType != WALL_PLAY_NONE)
            strBack = QStringLiteral("background-color: #1F2F44;");
        else
            strBack = QStringLiteral("background-color: #15171A;");
    }

    // 3. The grid.
    WallGrid* pGrid = GetGrid();
    SetPaneSheetIfChanged(pGrid, QStringLiteral("QWidget{background-color:transparent;}WallGrid{%1 %2}").arg(strBorder, strBack));

    // 4. Play-state icon and the strip's background.
    const QString strClear = QStringLiteral("QFrame{background: transparent;}");
    QString strIcon;
    QString strFrame;
    if (bPatrol) {
        strIcon = QStringLiteral("wall-seq-status.png");
        strFrame = strClear;
    } else if (nPlayType == WALL_PLAY_PLAYBACK) {
        strIcon = QStringLiteral("wall-rec-status.png");
        strFrame = QStringLiteral("QFrame{background-color: #142333;") + QString(44, QLatin1Char(' '))
                   + QStringLiteral("border: 0px;}");
    } else if (nPlayType == WALL_PLAY_LIVE || nPlayType == WALL_PLAY_LOCAL_INPUT) {
        strIcon = QStringLiteral("wall-live-status.png");
        strFrame = strClear;
    }
    if (strIcon.isEmpty()) {
        m_pStatus->GetStatusLabel()->hide();
        m_bShowState = false;
        // Nothing left to preview. An alarm-linked live is live video too:
        // its preview stays.
        if (m_pVideoPlay && !m_pVideoPlay->isHidden() && nPlayType != WALL_PLAY_ALARM_LIVE)
            m_pVideoPlay->Close();
    } else {
        SetPaneSheetIfChanged(m_pStatus->GetStatusLabel(), IconStyle(strIcon));
        SetPaneSheetIfChanged(m_pStatus->GetFrame(), strFrame);
        m_pStatus->GetStatusLabel()->show();
        m_bShowState = true;
    }

    // 5. The alarm animation comes back through RefreshStatus.
    m_pStatus->GetAlarmButton()->hide();
    m_pStatus->GetAlarmingLabel()->hide();

    // 6.
    RefreshAudioOut();
    RefreshStatus();

    // 7. Split lines of a window that runs a sequence; the grid is painted
    // again only when they change (a new style sheet repaints it itself).
    const bool bLines = m_pScreen && m_pScreen->GetPatrolId() > 0;
    const int nLineLayout = bLines ? static_cast<int>(m_pScreen->GetLayout()) : 0;
    if (pGrid->m_bDrawLines != bLines || pGrid->m_nLayout != nLineLayout) {
        pGrid->m_nLayout = nLineLayout;
        pGrid->m_bDrawLines = bLines;
        pGrid->update();
    }
}

void WallPane::RefreshAudioOut()
{
    if (!m_pScreen) {
        m_bShowAudio = false;
        return;
    }
    // The service's outputs of the pane's wall decide; a wall it does not
    // list (or a failed read) leaves the record's output as it is. The
    // canvas's refresh empties the outputs of a wall that has none left.
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    WallReadScope::AudioOutList(mapOut);
    const auto it = mapOut.find(m_lWallId);
    if (it != mapOut.end()) {
        CAudioOutInfo oOut;
        const int nWndId = m_pScreen->GetWndId();
        const int nSubWnd = GetSubWndIndex();
        for (const CVideoWallAudioOut& oItem : it->second) {
            if (oItem.nWndId == nWndId && oItem.nSubWndId == nSubWnd) {
                oOut = oItem.oAudioOut;
                break;
            }
        }
        m_oSubWndInfo.oAudioOut = oOut;
    }
    if (m_oSubWndInfo.oAudioOut.lChnId > 0 && !m_pScreen->IsInPatrol()) {
        m_bShowAudio = true;
        SetPaneSheetIfChanged(m_pStatus->GetAudioOutLabel(), IconStyle(QStringLiteral("wall_audioout_status.png")));
    } else {
        m_bShowAudio = false;
    }
}

void WallPane::RefreshStatus()
{
    const WallTrace oTrace("WallPane::RefreshStatus,");
    // The close strip is made the first time the pointer is over the pane.
    if (m_bHover || m_pCloseStatus)
        GetCloseStrip()->SetStatus(m_bHover, false, false, false);
    m_pStatus->SetStatus(false, m_bShowState, m_bAlarmLive, m_bShowAudio);
    PlaceStrips();
}

WallPaneStatus* WallPane::GetCloseStrip()
{
    if (!m_pCloseStatus) {
        m_pCloseStatus = new WallPaneStatus(this, m_pVideoPlay != nullptr);
        m_pCloseStatus->hide();
        m_pCloseStatus->SetStatus(false, false, false, false);
        connect(m_pCloseStatus->GetCloseButton(), &QPushButton::clicked, this, &WallPane::OnClose);
        PlaceStrips();
    }
    return m_pCloseStatus;
}

void WallPane::PlaceStrips()
{
    // An empty strip is one pixel wide.
    const int nCloseWidth = m_pCloseStatus ? m_pCloseStatus->width() : 1;
    if (m_pCloseStatus)
        m_pCloseStatus->move(width() - nCloseWidth, 1);
    m_pStatus->move(width() - nCloseWidth - m_pStatus->width(), 1);
}

bool WallPane::event(QEvent* event)
{
    // While the canvas draws a new window the operator's input passes the
    // pane by; queued calls (a task's end among them), painting, layout and
    // deletion go on as usual.
    if (m_bDrawing && IsInputEvent(event->type())) {
        event->ignore();
        return true;
    }
    return WaitTaskWidget::event(event);
}

void WallPane::enterEvent(QEvent* event)
{
    WaitTaskWidget::enterEvent(event);
    if (!HasContent() || m_nSceneMode == 0)
        return;
    m_pStatus->show();
    m_bHover = true;
    RefreshStatus();
    GetCloseStrip()->show();
}

void WallPane::leaveEvent(QEvent* event)
{
    WaitTaskWidget::leaveEvent(event);
    m_bHover = false;
    RefreshStatus();
    if (m_pCloseStatus)
        m_pCloseStatus->hide();
}

void WallPane::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    // The window's layout sizes the pane after the strips were placed.
    PlaceStrips();
}
