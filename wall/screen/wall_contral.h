#pragma once
// The power control panel of one wall's displays: the decoder serial port
// and display protocol that drive them, switching all displays on or off
// now, a switch-off after some minutes with its countdown, and the timed
// switching: a daily pair of times, or (when the wall is switched by a
// weekly plan) automatic switching on or off with the weekly plan dialog.
// The service stores and carries out everything; the panel keeps only the
// countdown. Service calls are single calls made on the GUI thread.

#include "svc/wall/beans_wall.h"

#include <QWidget>

class CustomEdit;
class CustomIconBtn;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTimeEdit;
class QTimer;

class WallContral : public QWidget
{
    Q_OBJECT
public:
    // wallId -1: an invalid wall (nothing loaded, the command buttons off).
    explicit WallContral(qint64 wallId, QWidget* parent = nullptr);
    ~WallContral() override;

    qint64 GetWallId() const { return m_lWallId; }
    // The decoder whose serial ports the panel offers.
    DEV_ID GetDevId() const { return m_lDevId; }
    bool IsWeekMode() const { return m_planInfo.bWeekPlan; }
    int GetDelayMin() const { return m_nDelayMin; }
    QTimer* GetDelayTimer() const { return m_pDelayTimer; }
    const CVideoWallTimingSwitchPlanInfo& GetPlanInfo() const { return m_planInfo; }

    // The wall is now driven by another decoder: its ports and protocols are
    // offered afresh (the countdown goes on).
    void OnDecoderChanged(DEV_ID lDevId);

    // The text shown for a display protocol identifier.
    QString GetProtocolText(const std::string& strProtocol) const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void onDelaySetBtn();
    void slotBtnConfigClicled();
    void OnDelayTimeOut();
    void slotRadioScreenChange();

private:
    void SetupForm();
    void InitSerialParam();
    void FillPorts();
    void LoadScreenCtrlCfg();
    void ApplyRights();
    void InitProtocolList(qint64 lDevId);
    void SelectProtocol();
    void ShowCountdown();
    void SwitchAll(tagScreenSwitchType eType);

    qint64 m_lWallId = -1;
    DEV_ID m_lDevId = 0;
    CVideoWallScreenCtrlInfo m_screenCtrlInfo;
    CVideoWallTimingSwitchPlanInfo m_planInfo;
    int m_nDelayMin = 0;
    QTimer* m_pDelayTimer = nullptr;

    QWidget* m_pFrame = nullptr;
    QComboBox* m_pCom = nullptr;
    QComboBox* m_pProtocal = nullptr;
    CustomIconBtn* m_pSaveButton1 = nullptr;
    CustomIconBtn* m_pOpenAll = nullptr;
    CustomIconBtn* m_pCloseAll = nullptr;
    CustomEdit* m_pDelayTime = nullptr;
    CustomIconBtn* m_pDelaySet = nullptr;
    QWidget* m_pDailyWidget = nullptr;
    QCheckBox* m_pOnChk = nullptr;
    QCheckBox* m_pOffChk = nullptr;
    QTimeEdit* m_pOpenTime = nullptr;
    QTimeEdit* m_pCloseTime = nullptr;
    CustomIconBtn* m_pSaveButton = nullptr;
    QWidget* m_pWeekWidget = nullptr;
    QRadioButton* m_pRadioOn = nullptr;
    QRadioButton* m_pRadioOff = nullptr;
    CustomIconBtn* m_pBtnConfig = nullptr;
};
