// Drawing of the wall canvas: the cached picture of the screen cells with
// their labels, the grid, the margins, the window boxes of LED editing and
// the right-drag hint; the paint handler copies the picture and draws the
// rubber band over it.

#include "wall_scene.h"

#include "wall_screen.h"

#include "svc/servicemanager.h"
#include "svc/encode/beans_encode.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace {

const int RESULT_NOT_FOUND = 8;
const int LOGIN_STATE_LOGGED_IN = 2;

const QColor COLOR_BACKGROUND(0x20, 0x20, 0x20);
const QColor COLOR_CELL_FILL(0x29, 0x29, 0x29);
const QColor COLOR_LABEL_ONLINE(0xA9, 0xBF, 0xD7);
const QColor COLOR_LABEL_DIM(0x99, 0x99, 0x99);
const QColor COLOR_BAND_OUTLINE(0x64, 0x64, 0x64);
const QColor COLOR_HINT_FILL(0x23, 0x3F, 0x62);
const QColor COLOR_SCREEN_OFF(0x05, 0x05, 0x05);

// A widget rectangle with left, top, width and height truncated toward zero.
QRect Truncated(const QRectF& rc)
{
    // The cast cuts the fraction instead of rounding: left 10.7 and width 20.6 become 10 and 20,
    // so the right edge lands at 30 although the exact one is 31.3.
    return QRect(int(rc.left()), int(rc.top()), int(rc.width()), int(rc.height()));
}

} // namespace

// Only marks the picture as stale; paintEvent() renders it. Several calls before the next paint
// therefore cost one rendering. update() merely schedules that paint, so the flag is set in time
// although it comes second.
void WallScene::DrawBackground()
{
    // A new picture is shown: nothing else repaints the canvas's own areas.
    update();
    m_bBackgroundStale = true;
}

void WallScene::RenderBackground()
{
    m_bBackgroundStale = false;
    delete m_pBackground;
    m_pBackground = nullptr;
    // An empty widget leaves the pointer null, which paintEvent() checks before copying.
    if (size().isEmpty())
        return;

    m_pBackground = new QPixmap(size());
    m_pBackground->fill(COLOR_BACKGROUND);

    QPainter painter(m_pBackground);
    painter.setFont(font());
    // The order is the stacking order: the grid lies over the cells, the margins cover what
    // reaches beyond the drawn wall, and the hint ends on top.
    DrawCells(painter);
    DrawGrid(painter);
    DrawMargins(painter);
    if (m_nShowType == 1)
        DrawWndBoxes(painter);
    // The rubber band in paintEvent() depends on the same conditions; keep the two in step, or the
    // hint would offer a drag that shows no band.
    if (m_nSceneMode != 0 && m_oCapability.IsRoaming() && !m_bCheckBoxMode && !m_bKvmMode)
        DrawHint(painter);
}

void WallScene::DrawCells(QPainter& painter)
{
    painter.setBrush(COLOR_CELL_FILL);

    // When the decoder shows each output's channel name on its screen (OSD
    // content 29 enabled), the labels show the channel name alone. A failed
    // query keeps the form with the device name.
    m_bOsdWndCode = false;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const qint64 lOsdDevId = m_lAudioChn;     // the wall's audio output channel
    tagOsdCapabilities oOsd;
    if (pSvc->GetOsdCapability(lOsdDevId, oOsd) == 0 && oOsd.HasKind(OSD_KIND_OUTPUT_LOCATING))
        m_bOsdWndCode = oOsd.nOsdSupport != 0;

    const bool bLoginWall = m_oWallInfo.GetType() == VIDEOWALL_TYPE_KVM;
    for (const WallCell& oCell : qAsConst(m_lstCell)) {
        const QRect rc = Truncated(PosToScreenRect(oCell.oPosRect));

        CChannelBean oChn;
        oChn.nChnType = CHANNEL_TYPE_DECODER_OUTPUT;
        const int nRet = pSvc->GetChnInfo(oCell.lBindChnId, oChn);

        QString strLabel;
        QColor oPen;
        // Tested before the channel's status, since a channel that was not found has no status to
        // go by.
        if (nRet == RESULT_NOT_FOUND) {
            strLabel = tr("Not Bound");
            oPen = COLOR_LABEL_DIM;
        } else if (oCell.lBindChnId <= 0 || oChn.nStatus != 1) {
            strLabel = oCell.lBindChnId > 0 ? tr("Channel Offline") : tr("Not Bound");
            // An online cell gets no box, so the background fill shows through there.
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(rc);
            oPen = COLOR_LABEL_DIM;
        } else {
            // Any other failed query with a status of 1 leaves the label empty instead of showing
            // a name that was not read.
            strLabel = nRet == 0 ? CellLabel(oChn) : QString();
            oPen = COLOR_LABEL_ONLINE;
        }

        // On a KVM wall the login state goes on a second line and also decides the colour,
        // replacing the one chosen from the channel.
        if (bLoginWall) {
            const bool bLogin = m_oWallInfo.nLoginState == LOGIN_STATE_LOGGED_IN;
            strLabel += QLatin1Char('\n') + (bLogin ? tr("Login") : tr("Logout"));
            oPen = bLogin ? COLOR_LABEL_ONLINE : COLOR_LABEL_DIM;
        }

        // Comes after the boxes and before the text: the fill hides the cell, the label stays
        // readable on it, and the dim colour overrides both choices above.
        if (m_oWallInfo.nScreenPower == SCREEN_SWITCH_OFF) {
            // The wall's displays are switched off.
            painter.fillRect(rc, COLOR_SCREEN_OFF);
            oPen = COLOR_LABEL_DIM;
        }

        painter.setPen(oPen);
        painter.drawText(rc, Qt::AlignCenter, strLabel);
    }
}

QString WallScene::GetCellText(CHN_ID lChnId)
{
    // An ID of -1 marks a cell without a channel and is answered without asking the service. A
    // failed query gives an empty string.
    if (lChnId == -1)
        return tr("Not Bound");

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    oChn.nChnType = CHANNEL_TYPE_DECODER_OUTPUT;
    if (pSvc->GetChnInfo(lChnId, oChn) != 0)
        return QString();
    return CellLabel(oChn);
}

QString WallScene::CellLabel(const CChannelBean& oChn)
{
    // DrawCells() has already sorted out offline channels; this test serves GetCellText(), which
    // has not.
    if (oChn.nStatus != 1)
        return tr("Channel Offline");

    CDeviceBean oDev;
    CServiceManager::GetInstance()->DevGetElement(oChn.nDevId, oDev);

    const QString strChn = QString::fromStdString(oChn.strName);
    if (m_bOsdWndCode)
        return QStringLiteral("%1").arg(strChn);
    // Device "Dec1" and channel "Out 3" give "Dec1:Out 3". Both names go into one arg() call, so a
    // device name that contains "%2" is not taken for a placeholder.
    return QStringLiteral("%1:%2").arg(QString::fromStdString(oDev.strName), strChn);
}

void WallScene::DrawGrid(QPainter& painter)
{
    const int lWidth = GetDrawWidth();
    const int lHeight = GetDrawHeight();
    painter.setPen(QPen(Qt::black, 1));
    // Counting from 1 puts a line at the end of each row and none at the top edge: three rows give
    // lines at 1, 2 and 3 times WALL_POS_UNITS. Widening to qint64 comes before the
    // multiplication, so the product is not computed in int.
    for (int i = 1; i <= m_oWallInfo.nRows; ++i) {
        const int y = int(PosToScreenY(double(qint64(i) * WALL_POS_UNITS)));
        painter.drawLine(0, y, lWidth, y);
    }
    for (int j = 1; j <= m_oWallInfo.nColumns; ++j) {
        const int x = int(PosToScreenX(double(qint64(j) * WALL_POS_UNITS)));
        painter.drawLine(x, 0, x, lHeight);
    }
}

void WallScene::DrawMargins(QPainter& painter)
{
    const int lWidth = GetDrawWidth();
    const int lHeight = GetDrawHeight();
    // QRect built from two points includes both, so this corner lies one pixel outside the widget.
    // With a widget 800 wide and a wall drawn 780 wide, the strip covers x from 780; if the wall
    // fills the width, the strip starts beyond the visible area.
    const QPoint ptFar(width(), height());
    painter.setPen(QPen());
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(QPoint(lWidth, 0), ptFar));
    painter.drawRect(QRect(QPoint(0, lHeight), ptFar));
}

void WallScene::DrawWndBoxes(QPainter& painter)
{
    for (const CVideoWallSceneWndBean& oWnd : m_oScene.m_lstWnd) {
        const QRect rc = Truncated(PosToScreenRect(oWnd.m_rcWnd));
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(COLOR_CELL_FILL);
        painter.drawRect(rc);
        // The coordinates appear only while RunLedEditor() has the editor open.
        if (!m_bLedEditing)
            continue;

        QRectF oPixel;
        OnPos2Pixel(oWnd.m_rcWnd, oPixel);
        const QString strCoord = QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                     .arg(qRound(oPixel.left()))
                                     .arg(qRound(oPixel.top()))
                                     .arg(qRound(oPixel.right()))
                                     .arg(qRound(oPixel.bottom()));
        painter.setPen(COLOR_LABEL_DIM);
        painter.drawText(rc, Qt::AlignTop | Qt::AlignLeft, strCoord);
    }
}

QString WallScene::GetHintText()
{
    // The show type decides what a right-drag creates: 1 an LED, 2 a picture, any other value a
    // window.
    switch (m_nShowType) {
    case 1:
        return tr("Right-click and drag to create virtual LED");
    case 2:
        return tr("Right-click and drag to create BaseMap");
    default:
        return tr("Right-click and drag to open a window");
    }
}

void WallScene::DrawHint(QPainter& painter)
{
    const QPixmap oIcon(QStringLiteral(":/pic/status/right-click-icon.png"));
    const QString strHint = GetHintText();

    const int nTextWidth = QFontMetrics(painter.font()).boundingRect(strHint).width();
    // The parts are 16 left of the icon, 16 right of the text and 8 spare for the text. Text 200
    // and icon 24 wide give 264; the text rectangle below then runs from 40 to 247 within the box,
    // which is 208 pixels, 200 plus the spare 8.
    const int nBoxWidth = nTextWidth + 8 + oIcon.width() + 32;
    const int nBoxHeight = oIcon.height();

    // Centred over the wall as drawn at the base size; the current size
    // stands in until the container has given one.
    const qint64 W0 = m_oBaseSize.isValid() && !m_oBaseSize.isEmpty() ? m_oBaseSize.width() : width();
    const qint64 H0 = m_oBaseSize.isValid() && !m_oBaseSize.isEmpty() ? m_oBaseSize.height() : height();
    const qint64 RW = m_nRealWidth;
    const qint64 RH = m_nRealHeight;
    const qint64 nRows = m_oWallInfo.nRows;
    qint64 nLeft = 0;
    // Compares the aspect ratios by cross-multiplying. If the real wall is wider than the base
    // size, it fills the width and the box is centred on that. The two zero tests keep the other
    // branch from dividing by zero.
    if (H0 * RW > W0 * RH || RH <= 0 || nRows <= 0)
        nLeft = (W0 - nBoxWidth) / 2;
    else
        nLeft = ((H0 / nRows) * nRows * RW / RH - nBoxWidth) / 2;

    const QRect rcBox(int(nLeft), 0, nBoxWidth, nBoxHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COLOR_HINT_FILL);
    painter.drawRoundedRect(rcBox, 3, 3);
    painter.drawPixmap(rcBox.left() + 16, 0, oIcon);
    painter.setPen(Qt::white);
    const QRect rcText(QPoint(rcBox.left() + oIcon.width() + 16, 0), QPoint(rcBox.right() - 16, nBoxHeight));
    painter.drawText(rcText, Qt::AlignCenter, strHint);
}

void WallScene::paintEvent(QPaintEvent* event)
{
    // Without rows and columns nothing of the wall is drawn, and the stale flag stays set until
    // there are some.
    if (m_oWallInfo.nColumns >= 1 && m_oWallInfo.nRows >= 1) {
        if (m_bBackgroundStale)
            RenderBackground();
        QPainter painter(this);
        if (m_pBackground)
            painter.drawPixmap(rect(), *m_pBackground);
        // The band is painted over the copy and not into the cached picture, so following the
        // mouse needs neither a new rendering nor the service queries of DrawCells().
        if (m_nSceneMode != 0 && m_oCapability.IsRoaming() && !m_bCheckBoxMode && !m_bKvmMode && m_bBand) {
            painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
            painter.setPen(QPen(COLOR_BAND_OUTLINE, 1, Qt::DotLine));
            painter.drawRect(QRect(m_ptPress, m_ptBandEnd).normalized());
        }
    }
    // Qt allows one active painter per widget; the block above has ended this one before the base
    // class paints.
    WaitTaskWidget::paintEvent(event);
}

void WallScene::SetDrawing(bool bRightDown)
{
    m_bRightDown = bRightDown;
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->SetDrawing(bRightDown);
    // The cross appears only for drawing windows; LED and picture drags keep the arrow.
    setCursor(bRightDown && m_nShowType == 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}
