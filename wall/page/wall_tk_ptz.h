#pragma once
// The small PTZ window of the wall operation page: steers the camera the
// selected sub-window plays (pan and tilt while held, continuous rotation,
// zoom and focus while held, light, wiper, heater, snow removal, speed)
// through the service, on the GUI thread. The page aims it (SetPtzChannel),
// places and shows it; the head strip drags it.

#include "svc/device/beans_device.h"
#include "svc/ptz/beans_ptz.h"

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QMouseEvent;

class WallTkPtz : public QWidget
{
    Q_OBJECT
public:
    explicit WallTkPtz(QWidget* parent = nullptr);
    ~WallTkPtz() override;

    // Aims the pop-up at a channel of oDev; a negative id is logged and
    // changes nothing. A device with a device ID has no light, heater or
    // snow removal.
    void SetPtzChannel(const QString& strTitle, const CDeviceBean& oDev, CHN_ID lChnId);
    bool IsShow() const { return m_bShow; }
    void SetShow(bool bShow) { m_bShow = bShow; }

    CHN_ID GetChnId() const { return m_lChnId; }
    bool IsFocusHeld() const { return m_bFocus; }
    bool IsZoomHeld() const { return m_bZoom; }
    // Direction of the next start of rotation: true west, false east.
    bool GetRotateWest() const { return m_bRotateWest; }

public slots:
    void on_btnN_pressed();
    void on_btnNE_pressed();
    void on_btnE_pressed();
    void on_btnSE_pressed();
    void on_btnS_pressed();
    void on_btnSW_pressed();
    void on_btnW_pressed();
    void on_btnNW_pressed();
    void on_btnZoomPlus_pressed();
    void on_btnZoomSub_pressed();
    void on_btnFocusPlus_pressed();
    void on_btnFocusSub_pressed();
    void on_btnLightOn_clicked();
    void on_btnLightOff_clicked();
    void on_btnWiperOn_clicked();
    void on_btnWiperOff_clicked();
    void on_btnHeatOn_clicked();
    void on_btnHeatOff_clicked();
    void on_btnSnowOn_clicked();
    void on_btnSnowOff_clicked();
    void on_btnStop_clicked();
    void on_btnClose_clicked();
    // Release of any hold button: the matching stop.
    void OnBtnReleased();
    void OnSetSpeed(int nValue);
    // Reloads the title, the speed and the auxiliary pairs.
    void OnSetInfoTimeOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildForm();
    void InitBtnMask();
    // One command for the channel; a refusal becomes a notice. The code.
    int SendPtzCmd(tagPtzCmd eCmd);
    // Sends an auxiliary on/off command; the pair swaps only when the
    // camera took it.
    void SendAuxCmd(tagPtzCmd eCmd, QPushButton* pHide, QPushButton* pShow);
    void ShowAuxOff();

    QWidget* m_pHead = nullptr;
    QLabel* m_pName = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QPushButton* m_pBtnN = nullptr;
    QPushButton* m_pBtnNE = nullptr;
    QPushButton* m_pBtnE = nullptr;
    QPushButton* m_pBtnSE = nullptr;
    QPushButton* m_pBtnS = nullptr;
    QPushButton* m_pBtnSW = nullptr;
    QPushButton* m_pBtnW = nullptr;
    QPushButton* m_pBtnNW = nullptr;
    QPushButton* m_pBtnStop = nullptr;
    QPushButton* m_pBtnFocusPlus = nullptr;
    QPushButton* m_pBtnFocusSub = nullptr;
    QPushButton* m_pBtnZoomPlus = nullptr;
    QPushButton* m_pBtnZoomSub = nullptr;
    QPushButton* m_pBtnLightOn = nullptr;
    QPushButton* m_pBtnLightOff = nullptr;
    QPushButton* m_pBtnWiperOn = nullptr;
    QPushButton* m_pBtnWiperOff = nullptr;
    QPushButton* m_pBtnHeatOn = nullptr;
    QPushButton* m_pBtnHeatOff = nullptr;
    QPushButton* m_pBtnSnowOn = nullptr;
    QPushButton* m_pBtnSnowOff = nullptr;
    QSlider* m_pSldSpeed = nullptr;

    CHN_ID m_lChnId = -1;
    bool m_bShow = false;
    bool m_bFocus = false;
    bool m_bZoom = false;
    bool m_bRotateWest = true;
    QPoint m_ptPress;
};
