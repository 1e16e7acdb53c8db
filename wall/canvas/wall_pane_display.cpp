// What a sub-window pane shows: the label with the name and the last error,
// the border and background, the status icons, hover and the dotted split
// lines of a window that runs a sequence. The pane paints them itself.

#include "wall_pane.h"
#include "widgets/pictures/picture_decode.h"
#include "wall_trace.h"

#include "wall/config/wall_grid.h"
#include "wall/wall_log.h"
#include "wall_panestatus.h"
#include "wall_readscope.h"
#include "wall_screen.h"

#include "framework/txt_errcode.h"

#include "svc/servicemanager.h"
#include "video/video_play.h"

#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QPair>

namespace {

const int kErrSecondLine = 12413;   // shown on a line of its own

// Side of a status icon, and the label's distance from the border.
const int kIcon = 16;
const int kTextMargin = 9;

const char* const kAudioIcon = "wall_audioout_status.png";

// The style of a 16 x 16 status icon of the native strip.
QString IconStyle(const QString& strPicture)
{
    const QString strGap(36, QLatin1Char(' '));
    return QStringLiteral("QLabel{max-height:16px;") + strGap + QStringLiteral("min-height:16px;") + strGap
           + QStringLiteral("min-width:16px;") + strGap + QStringLiteral("max-width: 16px;") + strGap
           + QStringLiteral("background-image: url(:/pic/status/%1);").arg(strPicture) + strGap
           + QStringLiteral("color: #FFFFFF;") + strGap + QStringLiteral("border:0px;}");
}

// A status icon, loaded once for every pane.
QPixmap StatusPixmap(const QString& strPicture)
{
    const QString strPath = QStringLiteral(":/pic/status/") + strPicture;
    QPixmap oPixmap;
    if (!QPixmapCache::find(strPath, &oPixmap)) {
        oPixmap = FilePixmap(strPath);
        QPixmapCache::insert(strPath, oPixmap);
    }
    return oPixmap;
}

// Labels laid out so far, by text and font: a wall shows the same channel
// names in many panes and again on every scene switch, and laying a text
// out costs more than drawing it. Emptied when it grows past kMaxTexts.
const int kMaxTexts = 4096;

QHash<QPair<QString, QFont>, QStaticText> g_mapText;
int g_nTextKeepers = 0;

QStaticText PreparedText(const QString& strText, const QFont& oFont)
{
    const QPair<QString, QFont> oKey(strText, oFont);
    const auto it = g_mapText.constFind(oKey);
    if (it != g_mapText.constEnd())
        return it.value();
    if (g_mapText.size() >= kMaxTexts)
        g_mapText.clear();
    QStaticText oText(strText);
    oText.setTextFormat(Qt::PlainText);
    oText.prepare(QTransform(), oFont);
    g_mapText.insert(oKey, oText);
    return oText;
}

int BorderWidth(int nBorder)
{
    return nBorder == WallPane::BORDER_PLAIN ? 1 : 2;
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

void WallPane::KeepTexts(bool bKeep)
{
    g_nTextKeepers += bKeep ? 1 : -1;
    if (g_nTextKeepers == 0)
        g_mapText.clear();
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
    CChannelBean oChn;
    return ReadDisplayName(oChn);
}

QString WallPane::ReadDisplayName(CChannelBean& oChn)
{
    const bool bRead = m_oSubWndInfo.lChnId > 0 && WallReadScope::ChnInfo(m_oSubWndInfo.lChnId, oChn) == 0;
    // A window that runs a sequence shows the sequence's name.
    if (IsInPatrol())
        return m_pScreen->GetPatrolName();
    return bRead ? QString::fromStdString(oChn.strName) : QString();
}

void WallPane::SetErrCode(int nCode)
{
    m_nErrCode = nCode;
    CChannelBean oChn;
    const QString strName = ReadDisplayName(oChn);
    if (m_oSubWndInfo.lChnId > 0 && IsInputWithoutSignal(oChn)) {
        SetLabel(strName + tr(":NoSignal"));
        return;
    }
    QString strText = strName;
    if (nCode != 0) {
        strText += nCode == kErrSecondLine ? QStringLiteral(":\n") : QStringLiteral(":");
        strText += TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
    }
    SetLabel(strText);
}

void WallPane::SetLabel(const QString& strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    m_bTextPrepared = false;
    setToolTip(strText);
    update();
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
    const WallTrace oTrace("WallPane::RefreshStyle, update()");

    const bool bPatrol = IsInPatrol();
    const int nPlayType = m_oSubWndInfo.nPlayType;

    // 1. Border.
    int nBorder = BORDER_PLAIN;
    if (bRelated)
        nBorder = BORDER_RELATED;
    else if (m_bSelected)
        nBorder = BORDER_SELECTED;

    // 2. Background. An empty pane of the alarm task editor lets the canvas
    // show through: the name of the output under it stays readable.
    QColor oBack(0x29, 0x29, 0x29);
    if (IsAlarmTaskPane())
        oBack = QColor(Qt::transparent);
    if (HasContent()) {
        CChannelBean oChn;
        if (m_oSubWndInfo.lChnId > 0)
            WallReadScope::ChnInfo(m_oSubWndInfo.lChnId, oChn);
        if (IsInputWithoutSignal(oChn))
            oBack = QColor(0x15, 0x17, 0x1A);
        else if (bPatrol || nPlayType != WALL_PLAY_NONE)
            oBack = QColor(0x1F, 0x2F, 0x44);
        else
            oBack = QColor(0x15, 0x17, 0x1A);
    }
    bool bChanged = nBorder != m_nBorder || oBack != m_oBack;
    // An opaque pane covers the canvas under it: the canvas is not painted
    // there first.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != (oBack.alpha() == 255))
        setAttribute(Qt::WA_OpaquePaintEvent, oBack.alpha() == 255);
    const bool bInnerChanged = BorderWidth(nBorder) != BorderWidth(m_nBorder);
    m_nBorder = nBorder;
    m_oBack = oBack;
    if (bInnerChanged && IsPreviewVisible())
        m_pVideoPlay->setGeometry(InnerRect());

    // 3. Play-state icon and the strip's background.
    QString strIcon;
    bool bTinted = false;
    if (bPatrol) {
        strIcon = QStringLiteral("wall-seq-status.png");
    } else if (nPlayType == WALL_PLAY_PLAYBACK) {
        strIcon = QStringLiteral("wall-rec-status.png");
        bTinted = true;
    } else if (nPlayType == WALL_PLAY_LIVE || nPlayType == WALL_PLAY_LOCAL_INPUT) {
        strIcon = QStringLiteral("wall-live-status.png");
    }
    if (strIcon.isEmpty()) {
        bChanged = bChanged || m_bShowState;
        m_bShowState = false;
        // Nothing left to preview. An alarm-linked live is live video too:
        // its preview stays.
        if (m_pVideoPlay && !m_pVideoPlay->isHidden() && nPlayType != WALL_PLAY_ALARM_LIVE)
            m_pVideoPlay->Close();
    } else {
        bChanged = bChanged || !m_bShowState || strIcon != m_strStateIcon || bTinted != m_bStripTinted;
        m_strStateIcon = strIcon;
        m_bStripTinted = bTinted;
        m_bShowState = true;
    }

    // 4. Audio icon and the alarm animation (RefreshStatus).
    RefreshAudioOut();
    RefreshStatus();

    // 5. Split lines of a window that runs a sequence.
    const bool bLines = m_pScreen && m_pScreen->GetPatrolId() > 0;
    const int nLineLayout = bLines ? static_cast<int>(m_pScreen->GetLayout()) : 0;
    if (m_bDrawLines != bLines || m_nLinesLayout != nLineLayout) {
        m_nLinesLayout = nLineLayout;
        m_bDrawLines = bLines;
        bChanged = true;
    }
    if (bChanged)
        update();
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
    m_bShowAudio = m_oSubWndInfo.oAudioOut.lChnId > 0 && !m_pScreen->IsInPatrol();
}

int WallPane::IndicatorCount() const
{
    return int(m_bShowState) + int(m_bAlarmLive) + int(m_bShowAudio);
}

QRect WallPane::GetIndicatorRect() const
{
    // An empty strip is one pixel wide; the close strip lies right of it.
    const int nCloseWidth = m_pCloseStatus ? m_pCloseStatus->width() : 1;
    const int nCount = IndicatorCount();
    const int nWidth = nCount > 0 ? nCount * kIcon : 1;
    return QRect(width() - nCloseWidth - nWidth, 1, nWidth, kIcon);
}

void WallPane::RefreshStatus()
{
    const WallTrace oTrace("WallPane::RefreshStatus,");
    const QRect rcOld = GetIndicatorRect();
    // The close strip is made the first time the pointer is over the pane.
    if (m_bHover || m_pCloseStatus)
        GetCloseStrip()->SetStatus(m_bHover, false, false, false);
    SyncIndicatorStrip();
    RunAlarmMovie();
    PlaceStrips();
    const QRect rcNew = GetIndicatorRect();
    if (rcNew != rcOld)
        update(rcOld.united(rcNew));
}

void WallPane::SyncIndicatorStrip()
{
    if (!m_pStatus)
        return;
    if (m_bShowState) {
        const QString strStyle = IconStyle(m_strStateIcon);
        if (m_pStatus->GetStatusLabel()->styleSheet() != strStyle)
            m_pStatus->GetStatusLabel()->setStyleSheet(strStyle);
        const QString strFrame = m_bStripTinted ? QStringLiteral("QFrame{background-color: #142333;")
                                                      + QString(44, QLatin1Char(' ')) + QStringLiteral("border: 0px;}")
                                                : QStringLiteral("QFrame{background: transparent;}");
        if (m_pStatus->GetFrame()->styleSheet() != strFrame)
            m_pStatus->GetFrame()->setStyleSheet(strFrame);
    }
    if (m_bShowAudio) {
        const QString strAudio = IconStyle(QLatin1String(kAudioIcon));
        if (m_pStatus->GetAudioOutLabel()->styleSheet() != strAudio)
            m_pStatus->GetAudioOutLabel()->setStyleSheet(strAudio);
    }
    m_pStatus->SetStatus(false, m_bShowState, m_bAlarmLive, m_bShowAudio);
    m_pStatus->setVisible(true);
}

void WallPane::RunAlarmMovie()
{
    // Over a preview the native strip plays its own animation.
    const bool bRun = m_bAlarmLive && !m_pStatus && isVisible();
    if (bRun && !m_pAlarmMovie) {
        m_pAlarmMovie = new QMovie(QStringLiteral(":/pic/gif/alarm.gif"), QByteArray(), this);
        connect(m_pAlarmMovie, &QMovie::frameChanged, this, [this]() {
            const QRect rc = GetIndicatorRect();
            update(QRect(rc.left(), rc.top(), kIcon, kIcon));
        });
    }
    if (!m_pAlarmMovie)
        return;
    if (bRun && m_pAlarmMovie->state() != QMovie::Running)
        m_pAlarmMovie->start();
    else if (!bRun && m_pAlarmMovie->state() != QMovie::NotRunning)
        m_pAlarmMovie->stop();
}

WallPaneStatus* WallPane::GetCloseStrip()
{
    if (!m_pCloseStatus) {
        m_pCloseStatus = new WallPaneStatus(this, m_pVideoPlay != nullptr);
        m_pCloseStatus->hide();
        m_pCloseStatus->SetStatus(false, false, false, false);
        connect(m_pCloseStatus->GetCloseButton(), &QPushButton::clicked, this, &WallPane::OnClose);
        PlaceStrips();
        update();
    }
    return m_pCloseStatus;
}

void WallPane::PlaceStrips()
{
    const int nCloseWidth = m_pCloseStatus ? m_pCloseStatus->width() : 1;
    if (m_pCloseStatus)
        m_pCloseStatus->move(width() - nCloseWidth, 1);
    if (m_pStatus)
        m_pStatus->move(width() - nCloseWidth - m_pStatus->width(), 1);
}

QRect WallPane::InnerRect() const
{
    const int nWidth = BorderWidth(m_nBorder);
    return rect().adjusted(nWidth, nWidth, -nWidth, -nWidth);
}

void WallPane::paintEvent(QPaintEvent*)
{
    QPainter oPainter(this);
    const QRect rc = rect();
    if (m_oBack.alpha() > 0)
        oPainter.fillRect(rc, m_oBack);

    if (m_bDrawLines) {
        const QVector<QLine> lstLines = WallGrid::GetLines(m_nLinesLayout, width(), height());
        if (!lstLines.isEmpty()) {
            oPainter.save();
            oPainter.setRenderHint(QPainter::Antialiasing);
            oPainter.setPen(QPen(QBrush(Qt::black), 1, Qt::DotLine));
            oPainter.drawLines(lstLines);
            oPainter.restore();
        }
    }

    if (!m_strText.isEmpty() && !IsPreviewVisible()) {
        // Centred in the area inside the margins; a longer text starts at
        // the left margin and is cut at the right one.
        const QRect rcText = InnerRect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
        if (!m_bTextPrepared) {
            // A line break of the text is one of the layout.
            QString strLaid = m_strText;
            strLaid.replace(QLatin1Char('\n'), QChar::LineSeparator);
            m_oText = PreparedText(strLaid, font());
            m_bTextPrepared = true;
        }
        const QSizeF oSize = m_oText.size();
        const int x = oSize.width() < rcText.width() ? rcText.left() + int((rcText.width() - oSize.width()) / 2)
                                                     : rcText.left();
        const int y = rcText.top() + int((rcText.height() - oSize.height()) / 2);
        oPainter.save();
        oPainter.setClipRect(rcText);
        oPainter.setPen(palette().color(QPalette::WindowText));
        oPainter.drawStaticText(QPoint(x, y), m_oText);
        oPainter.restore();
    }

    if (!m_pStatus && IndicatorCount() > 0) {
        // Left to right: alarm animation, audio output, play state.
        const QRect rcStrip = GetIndicatorRect();
        if (m_bStripTinted && m_bShowState)
            oPainter.fillRect(rcStrip, QColor(0x14, 0x23, 0x33));
        int x = rcStrip.left();
        if (m_bAlarmLive) {
            if (m_pAlarmMovie)
                oPainter.drawPixmap(QRect(x, rcStrip.top(), kIcon, kIcon), m_pAlarmMovie->currentPixmap());
            x += kIcon;
        }
        if (m_bShowAudio) {
            oPainter.drawPixmap(x, rcStrip.top(), StatusPixmap(QLatin1String(kAudioIcon)), 0, 0, kIcon, kIcon);
            x += kIcon;
        }
        if (m_bShowState)
            oPainter.drawPixmap(x, rcStrip.top(), StatusPixmap(m_strStateIcon), 0, 0, kIcon, kIcon);
    }

    // The border last, over everything inside; a solid one as four bars.
    const int nWidth = BorderWidth(m_nBorder);
    const QColor oBorder = m_nBorder == BORDER_PLAIN ? QColor(Qt::black) : QColor(0xFF, 0x99, 0x33);
    if (m_nBorder == BORDER_RELATED) {
        QPen oPen(oBorder, nWidth, Qt::DotLine);
        oPen.setJoinStyle(Qt::MiterJoin);
        oPainter.setPen(oPen);
        oPainter.setBrush(Qt::NoBrush);
        const qreal dHalf = nWidth / 2.0;
        oPainter.drawRect(QRectF(rc).adjusted(dHalf, dHalf, -dHalf, -dHalf));
    } else {
        const int w = rc.width(), h = rc.height();
        oPainter.fillRect(0, 0, w, nWidth, oBorder);
        oPainter.fillRect(0, h - nWidth, w, nWidth, oBorder);
        oPainter.fillRect(0, nWidth, nWidth, h - 2 * nWidth, oBorder);
        oPainter.fillRect(w - nWidth, nWidth, nWidth, h - 2 * nWidth, oBorder);
    }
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
    // The window sizes the pane after the strips were placed.
    PlaceStrips();
    if (IsPreviewVisible())
        m_pVideoPlay->setGeometry(InnerRect());
}

void WallPane::changeEvent(QEvent* event)
{
    WaitTaskWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_bTextPrepared = false;
}

void WallPane::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    RunAlarmMovie();
}

void WallPane::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    RunAlarmMovie();
}
