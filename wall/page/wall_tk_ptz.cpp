/*
 * Steers one camera from a small frameless window. BuildForm creates the widgets under the names
 * that the automatic slot connections need, and the constructor then gives them their style sheet
 * names. SetPtzChannel sets the channel that later commands go to and reloads title and speed.
 * Direction, zoom and focus buttons send a start on press, and a shared release handler sends the
 * stop that m_bFocus and m_bZoom select. The on/off pairs swap their visible button after an
 * accepted command, and refused commands appear as notices.
 */
#include "wall_tk_ptz.h"
#include "widgets/pictures/picture_decode.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The object name is what lets a slot such as on_btnN_pressed be found. A default QRect is not
// valid, so the grid buttons skip setGeometry and are placed by their layout.
QPushButton* MakeTkPtzButton(QWidget* parent, const char* pszName, const QRect& rcPlace)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QLatin1String(pszName));
    if (rcPlace.isValid())
        pBtn->setGeometry(rcPlace);
    pBtn->setFocusPolicy(Qt::NoFocus);
    return pBtn;
}

} // namespace

WallTkPtz::WallTkPtz(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    QMetaObject::connectSlotsByName(this);

    // Names the style sheet draws them by; the form names above made the
    // connections.
    m_pHead->setObjectName(QStringLiteral("PopWindTitle"));
    m_pBtnClose->setObjectName(QStringLiteral("CloseBtn4"));
    // This widget, btnFocus and btnZoom have no member pointer and are looked up by form name.
    // BuildForm must keep creating them under these names, because the results are used at once.
    findChild<QWidget*>(QStringLiteral("ptzwidget"))->setObjectName(QStringLiteral("PopWindBackgroud"));
    // An On button bears the Off style name and the reverse, because the visible button shows the
    // present state while its click asks for the other one: with the light off, m_pBtnLightOn is
    // seen and styled as TkLightOff.
    const std::pair<QPushButton*, const char*> aStyle[] = {
        {m_pBtnN, "North"},           {m_pBtnNE, "NorthEast"},        {m_pBtnE, "East"},
        {m_pBtnSE, "SouthEast"},      {m_pBtnS, "South"},             {m_pBtnSW, "SouthWest"},
        {m_pBtnW, "West"},            {m_pBtnNW, "NorthWest"},        {m_pBtnStop, "PtzStop"},
        {m_pBtnFocusPlus, "PtzIncrease"}, {m_pBtnFocusSub, "PtzDecrease"}, {m_pBtnZoomPlus, "PtzIncrease"},
        {m_pBtnZoomSub, "PtzDecrease"},   {m_pBtnLightOn, "TkLightOff"},   {m_pBtnLightOff, "TkLightOn"},
        {m_pBtnWiperOn, "TkWiperOff"},    {m_pBtnWiperOff, "TkWiperOn"},   {m_pBtnHeatOn, "TkHeatOff"},
        {m_pBtnHeatOff, "TkHeatOn"},      {m_pBtnSnowOn, "TkWipeSnowOff"}, {m_pBtnSnowOff, "TkWipeSnowOn"},
    };
    for (const auto& oStyle : aStyle)
        oStyle.first->setObjectName(QLatin1String(oStyle.second));
    findChild<QPushButton*>(QStringLiteral("btnFocus"))->setObjectName(QStringLiteral("PtzFocus"));
    findChild<QPushButton*>(QStringLiteral("btnZoom"))->setObjectName(QStringLiteral("PtzZoom"));
    setObjectName(QStringLiteral("PopWindBackgroud"));

    // A new slider stands at 0, so this range moves it to 1. OnSetSpeed is connected only further
    // down and does not hear of that change.
    m_pSldSpeed->setRange(1, 9);
    m_pSldSpeed->setPageStep(1);
    m_pBtnStop->setCheckable(true);
    // Without a frame there is no system title bar to drag, so the mouse handlers move the window
    // by its head strip.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    // These twelve buttons act from press to release and share one release handler. The on/off
    // buttons, the rotation button and the close button work on clicked and stay out of the list.
    for (QPushButton* pBtn : {m_pBtnN, m_pBtnNE, m_pBtnE, m_pBtnSE, m_pBtnS, m_pBtnSW, m_pBtnW, m_pBtnNW,
                              m_pBtnZoomPlus, m_pBtnZoomSub, m_pBtnFocusPlus, m_pBtnFocusSub})
        connect(pBtn, &QPushButton::released, this, &WallTkPtz::OnBtnReleased);
    connect(m_pSldSpeed, &QSlider::valueChanged, this, &WallTkPtz::OnSetSpeed);
    InitBtnMask();
    ShowAuxOff();
}

WallTkPtz::~WallTkPtz() = default;

void WallTkPtz::BuildForm()
{
    resize(416, 159);
    setMinimumWidth(411);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);

    m_pHead = new QWidget(this);
    m_pHead->setObjectName(QStringLiteral("widgetHead"));
    m_pHead->setMaximumSize(413, 23);
    m_pHead->setMinimumHeight(23);
    m_pHead->setAttribute(Qt::WA_StyledBackground);
    m_pName = new QLabel(m_pHead);
    m_pName->setObjectName(QStringLiteral("Name"));
    m_pName->setGeometry(3, 0, 381, 20);
    // The button ends at 395 + 16 = 411, the minimum width set above, so it stays inside the
    // window at its narrowest.
    m_pBtnClose = MakeTkPtzButton(m_pHead, "btnClose", QRect(395, 5, 16, 16));
    pMain->addWidget(m_pHead);

    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("ptzwidget"));
    pBody->setMaximumSize(413, 125);
    pBody->setMinimumHeight(125);
    pBody->setAttribute(Qt::WA_StyledBackground);
    m_pBtnN = MakeTkPtzButton(pBody, "btnN", QRect(49, -3, 39, 39));
    m_pBtnNE = MakeTkPtzButton(pBody, "btnNE", QRect(74, 8, 39, 39));
    m_pBtnE = MakeTkPtzButton(pBody, "btnE", QRect(86, 34, 39, 39));
    m_pBtnSE = MakeTkPtzButton(pBody, "btnSE", QRect(74, 60, 39, 39));
    m_pBtnS = MakeTkPtzButton(pBody, "btnS", QRect(49, 71, 39, 39));
    m_pBtnSW = MakeTkPtzButton(pBody, "btnSW", QRect(22, 60, 39, 39));
    m_pBtnW = MakeTkPtzButton(pBody, "btnW", QRect(11, 34, 39, 39));
    m_pBtnNW = MakeTkPtzButton(pBody, "btnNW", QRect(22, 8, 39, 39));
    m_pBtnStop = MakeTkPtzButton(pBody, "btnStop", QRect(46, 32, 44, 44));
    m_pBtnStop->setToolTip(QString());
    for (QPushButton* pBtn : {m_pBtnN, m_pBtnNE, m_pBtnE, m_pBtnSE, m_pBtnS, m_pBtnSW, m_pBtnW, m_pBtnNW, m_pBtnStop})
        pBtn->setCursor(Qt::PointingHandCursor);
    // The stop button overlaps its neighbours: btnN reaches down to y 35 and btnStop starts at y
    // 32. On top, it gets the clicks in the shared area that its mask lets through.
    m_pBtnStop->raise();

    auto* pGridHost = new QWidget(pBody);
    pGridHost->setObjectName(QStringLiteral("layoutWidget"));
    pGridHost->setGeometry(145, 20, 98, 55);
    auto* pGrid = new QGridLayout(pGridHost);
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pBtnFocusPlus = MakeTkPtzButton(pGridHost, "btnFocusPlus", QRect());
    m_pBtnFocusPlus->setToolTip(tr("Focus +"));
    auto* pFocus = MakeTkPtzButton(pGridHost, "btnFocus", QRect());
    m_pBtnFocusSub = MakeTkPtzButton(pGridHost, "btnFocusSub", QRect());
    m_pBtnFocusSub->setToolTip(tr("Focus -"));
    m_pBtnZoomPlus = MakeTkPtzButton(pGridHost, "btnZoomPlus", QRect());
    m_pBtnZoomPlus->setToolTip(tr("Zoom +"));
    auto* pZoom = MakeTkPtzButton(pGridHost, "btnZoom", QRect());
    m_pBtnZoomSub = MakeTkPtzButton(pGridHost, "btnZoomSub", QRect());
    m_pBtnZoomSub->setToolTip(tr("Zoom -"));
    for (QPushButton* pBtn : {m_pBtnFocusPlus, m_pBtnFocusSub, m_pBtnZoomPlus, m_pBtnZoomSub})
        pBtn->setIconSize(QSize(24, 24));
    pGrid->addWidget(m_pBtnFocusPlus, 0, 0);
    pGrid->addWidget(pFocus, 0, 1);
    pGrid->addWidget(m_pBtnFocusSub, 0, 2);
    pGrid->addWidget(m_pBtnZoomPlus, 1, 0);
    pGrid->addWidget(pZoom, 1, 1);
    pGrid->addWidget(m_pBtnZoomSub, 1, 2);

    // Each on / off pair shares one place.
    const struct
    {
        // Addresses of the member pointers, so that the loop can store the buttons it creates in
        // them.
        QPushButton** ppOn;
        QPushButton** ppOff;
        const char* pszOn;
        const char* pszOff;
        QRect rcPlace;
        QString strOnTip;
        QString strOffTip;
    } aPairs[] = {
        {&m_pBtnLightOn, &m_pBtnLightOff, "btnLightOn", "btnLightOff", QRect(251, 20, 48, 23), tr("Light On"),
         tr("Light Off")},
        {&m_pBtnWiperOn, &m_pBtnWiperOff, "btnWiperOn", "btnWiperOff", QRect(303, 20, 48, 23), tr("Wiper On"),
         tr("Wiper Off")},
        {&m_pBtnHeatOn, &m_pBtnHeatOff, "btnHeatOn", "btnHeatOff", QRect(355, 20, 48, 23), tr("Heater On"),
         tr("Heater Off")},
        {&m_pBtnSnowOn, &m_pBtnSnowOff, "btnSnowOn", "btnSnowOff", QRect(251, 50, 48, 23), tr("Snow Removal On"),
         tr("Snow Removal Off")},
    };
    // The Off button is made second in the same rectangle and would cover the On button;
    // ShowAuxOff at the end of the constructor hides it.
    for (const auto& oPair : aPairs) {
        *oPair.ppOn = MakeTkPtzButton(pBody, oPair.pszOn, oPair.rcPlace);
        (*oPair.ppOn)->setToolTip(oPair.strOnTip);
        *oPair.ppOff = MakeTkPtzButton(pBody, oPair.pszOff, oPair.rcPlace);
        (*oPair.ppOff)->setToolTip(oPair.strOffTip);
    }

    auto* pLabel = new QLabel(tr("Speed:"), pBody);
    pLabel->setObjectName(QStringLiteral("label"));
    // Wide enough for the caption in the program's font, ending where the
    // slow-end marker starts.
    pLabel->setGeometry(136, 91, 45, 20);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pSpeedDe = MakeTkPtzButton(pBody, "btnSpeedDe", QRect(184, 91, 18, 18));
    pSpeedDe->setFixedSize(18, 18);
    m_pSldSpeed = new QSlider(Qt::Horizontal, pBody);
    m_pSldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    m_pSldSpeed->setGeometry(207, 94, 180, 12);
    m_pSldSpeed->setMinimumWidth(180);
    m_pSldSpeed->setFixedHeight(12);
    auto* pSpeedIn = MakeTkPtzButton(pBody, "btnSpeedIn", QRect(392, 91, 18, 18));
    pSpeedIn->setFixedSize(18, 18);
    pMain->addWidget(pBody);

    auto* pShow = new QWidget(this);
    pShow->setObjectName(QStringLiteral("widget_show"));
    pShow->setMaximumSize(413, 12);
    pMain->addWidget(pShow);
}

// The 39 by 39 squares of the direction buttons overlap: btnN spans x 49 to 87 and btnNE starts at
// x 74. Unmasked, the upper button would take clicks meant for the picture of the lower one.
void WallTkPtz::InitBtnMask()
{
    // Only the opaque part of each picture takes clicks.
    const std::pair<QPushButton*, const char*> aMask[] = {
        {m_pBtnW, ":/pic/ptz/ptz-left.png"},        {m_pBtnNW, ":/pic/ptz/ptz-left-up.png"},
        {m_pBtnN, ":/pic/ptz/ptz-up.png"},          {m_pBtnNE, ":/pic/ptz/ptz-right-up.png"},
        {m_pBtnE, ":/pic/ptz/ptz-right.png"},       {m_pBtnSE, ":/pic/ptz/ptz-right-down.png"},
        {m_pBtnS, ":/pic/ptz/ptz-down.png"},        {m_pBtnSW, ":/pic/ptz/ptz-left-down.png"},
        {m_pBtnStop, ":/pic/ptz/ptz-stop.png"},
    };
    for (const auto& oMask : aMask) {
        const QPixmap oPic = FilePixmap(QLatin1String(oMask.second));
        // A picture that cannot be loaded leaves its button clickable over the whole rectangle.
        if (!oPic.isNull())
            oMask.first->setMask(oPic.mask());
    }
}

// Changes the display only: no command is sent and no state is asked for.
void WallTkPtz::ShowAuxOff()
{
    for (QPushButton* pOn : {m_pBtnLightOn, m_pBtnWiperOn, m_pBtnHeatOn, m_pBtnSnowOn})
        pOn->show();
    for (QPushButton* pOff : {m_pBtnLightOff, m_pBtnWiperOff, m_pBtnHeatOff, m_pBtnSnowOff})
        pOff->hide();
}

int WallTkPtz::SendPtzCmd(tagPtzCmd eCmd)
{
    const int nRet = CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, eCmd);
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
    return nRet;
}

// pHide is the button just clicked and pShow its counterpart in the same place. A click on
// btnLightOn sends PTZ_LIGHT_ON and, once that is accepted, leaves btnLightOff there for the next
// click.
void WallTkPtz::SendAuxCmd(tagPtzCmd eCmd, QPushButton* pHide, QPushButton* pShow)
{
    // A refused command leaves the pair showing the state the camera is in.
    if (SendPtzCmd(eCmd) != 0)
        return;
    pHide->hide();
    pShow->show();
}

void WallTkPtz::SetPtzChannel(const QString& strTitle, const CDeviceBean& oDev, CHN_ID lChnId)
{
    if (lChnId < 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "wall_tk_ptz",
                                __LINE__, QStringLiteral("Invalid Chn [%1]").arg(lChnId));
        return;
    }
    // Serves as a fallback: the reload below puts the channel's own name here and leaves strTitle
    // only when GetChnInfo fails.
    m_pName->setText(strTitle);
    // Must precede OnSetInfoTimeOut, which takes the channel from this member and would otherwise
    // load the previous camera's name and speed.
    m_lChnId = lChnId;
    OnSetInfoTimeOut();
    // The wiper pair is not in the list and stays as it is for either kind of device. The others
    // are set both ways, so aiming at a device without an ID enables them again.
    const bool bNoDevId = oDev.strDevId.empty();
    for (QPushButton* pBtn : {m_pBtnLightOn, m_pBtnLightOff, m_pBtnHeatOn, m_pBtnHeatOff, m_pBtnSnowOn, m_pBtnSnowOff})
        pBtn->setEnabled(bNoDevId);
}

void WallTkPtz::OnSetInfoTimeOut()
{
    // -1 is the start value and means that no camera has been aimed at yet.
    if (m_lChnId == -1) {
        m_pName->clear();
        return;
    }
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lChnId, oChn) == 0) {
        m_pName->setText(QString::fromStdString(oChn.strName));
        // Showing the camera's speed is no request to set it.
        const QSignalBlocker oBlock(m_pSldSpeed);
        m_pSldSpeed->setValue(oChn.nPtzSpeed);
        // Reads the slider back instead of using nPtzSpeed, because the slider clamps to 1 to 9: a
        // camera speed of 0 is shown, and given in the tooltip, as 1.
        m_pSldSpeed->setToolTip(QString::number(m_pSldSpeed->value()));
    }
    ShowAuxOff();
}

// Runs on each value change, so one drag can send several speeds. The tooltip follows only values
// the service accepted.
void WallTkPtz::OnSetSpeed(int nValue)
{
    if (m_lChnId == -1)
        return;
    const int nRet = CServiceManager::GetInstance()->PtzSetSpeed(m_lChnId, nValue);
    if (nRet == 0)
        m_pSldSpeed->setToolTip(QString::number(nValue));
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

// The direction slots only start a movement; the stop comes from OnBtnReleased when the button is
// let go.
void WallTkPtz::on_btnN_pressed() { SendPtzCmd(PTZ_UP); }
void WallTkPtz::on_btnNE_pressed() { SendPtzCmd(PTZ_UP_RIGHT); }
void WallTkPtz::on_btnE_pressed() { SendPtzCmd(PTZ_RIGHT); }
void WallTkPtz::on_btnSE_pressed() { SendPtzCmd(PTZ_DOWN_RIGHT); }
void WallTkPtz::on_btnS_pressed() { SendPtzCmd(PTZ_DOWN); }
void WallTkPtz::on_btnSW_pressed() { SendPtzCmd(PTZ_DOWN_LEFT); }
void WallTkPtz::on_btnW_pressed() { SendPtzCmd(PTZ_LEFT); }
void WallTkPtz::on_btnNW_pressed() { SendPtzCmd(PTZ_UP_LEFT); }

void WallTkPtz::on_btnZoomPlus_pressed()
{
    // Raised before the send, so the release ends in PTZ_ZOOM_STOP rather than PTZ_STOP even if
    // the start was refused.
    m_bZoom = true;
    SendPtzCmd(PTZ_ZOOM_IN);
}

void WallTkPtz::on_btnZoomSub_pressed()
{
    m_bZoom = true;
    SendPtzCmd(PTZ_ZOOM_OUT);
}

void WallTkPtz::on_btnFocusPlus_pressed()
{
    m_bFocus = true;
    SendPtzCmd(PTZ_FOCUS_FAR);
}

void WallTkPtz::on_btnFocusSub_pressed()
{
    m_bFocus = true;
    SendPtzCmd(PTZ_FOCUS_NEAR);
}

void WallTkPtz::on_btnLightOn_clicked() { SendAuxCmd(PTZ_LIGHT_ON, m_pBtnLightOn, m_pBtnLightOff); }
void WallTkPtz::on_btnLightOff_clicked() { SendAuxCmd(PTZ_LIGHT_OFF, m_pBtnLightOff, m_pBtnLightOn); }
void WallTkPtz::on_btnWiperOn_clicked() { SendAuxCmd(PTZ_WIPER_ON, m_pBtnWiperOn, m_pBtnWiperOff); }
void WallTkPtz::on_btnWiperOff_clicked() { SendAuxCmd(PTZ_WIPER_OFF, m_pBtnWiperOff, m_pBtnWiperOn); }
void WallTkPtz::on_btnHeatOn_clicked() { SendAuxCmd(PTZ_HEATER_ON, m_pBtnHeatOn, m_pBtnHeatOff); }
void WallTkPtz::on_btnHeatOff_clicked() { SendAuxCmd(PTZ_HEATER_OFF, m_pBtnHeatOff, m_pBtnHeatOn); }
void WallTkPtz::on_btnSnowOn_clicked() { SendAuxCmd(PTZ_SNOW_ON, m_pBtnSnowOn, m_pBtnSnowOff); }
void WallTkPtz::on_btnSnowOff_clicked() { SendAuxCmd(PTZ_SNOW_OFF, m_pBtnSnowOff, m_pBtnSnowOn); }

void WallTkPtz::on_btnStop_clicked()
{
    // A checkable button has already toggled when clicked arrives: unchecked here means that the
    // rotation is to end, checked that it is to start.
    if (!m_pBtnStop->isChecked()) {
        SendPtzCmd(PTZ_STOP);
        return;
    }
    // Successive starts alternate: m_bRotateWest begins true, so the first start sends PTZ_LEFT
    // and the next PTZ_RIGHT. Stopping does not change the direction.
    SendPtzCmd(m_bRotateWest ? PTZ_LEFT : PTZ_RIGHT);
    m_bRotateWest = !m_bRotateWest;
}

void WallTkPtz::on_btnClose_clicked()
{
    // hide() does not touch this flag, so it is cleared here for IsShow to report that the window
    // was closed.
    m_bShow = false;
    hide();
}

void WallTkPtz::OnBtnReleased()
{
    // Focus and zoom have stop commands of their own, and the flag raised by the press tells which
    // one is due; with neither raised, a direction button was released. Clearing the flag lets the
    // next direction release send PTZ_STOP again.
    if (m_bFocus) {
        SendPtzCmd(PTZ_FOCUS_STOP);
        m_bFocus = false;
    } else if (m_bZoom) {
        SendPtzCmd(PTZ_ZOOM_STOP);
        m_bZoom = false;
    } else {
        SendPtzCmd(PTZ_STOP);
    }
}

void WallTkPtz::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    QWidget::mousePressEvent(event);
}

void WallTkPtz::mouseMoveEvent(QMouseEvent* event)
{
    // Only a press on the title, left of the close button, drags.
    const int nDragWidth = m_pHead->width() - m_pBtnClose->width();
    // With the head 413 wide and the close button 16, presses at x 1 to 396 and y 1 to 22 can
    // drag. The tests against 0 also rule out the (0, 0) that a release stores.
    const bool bOnHead = m_ptPress.x() > 0 && m_ptPress.x() < nDragWidth && m_ptPress.y() > 0
                         && m_ptPress.y() < m_pHead->height();
    // event->pos() is relative to the window, which follows the pointer, so m_ptPress stays fixed
    // during a drag. Pressed at (50, 10) and now at (57, 12), the window moves by (7, 2) and the
    // pointer is over (50, 10) again.
    if ((event->buttons() & Qt::LeftButton) && bOnHead)
        move(pos() + event->pos() - m_ptPress);
    QWidget::mouseMoveEvent(event);
}

void WallTkPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptPress = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}
