#pragma once
// The device switcher of the main window's title bar for a direct device
// session: three sections (decoders, video wall controllers, distributed
// devices), each a section button over a device list in switcher mode; one
// section is expanded at a time. A click on a device other than the current
// one is passed on as sigFullModeLogin(true, device).
//
// Use: build once (as a frameless popup), connect sigFullModeLogin to the
// login dialog's FullModeLogin, and before every pop-up call
// RefreshDevLists(), then place and show it.

#include "svc/device/beans_device.h"

#include <QWidget>

class CustomComboxBtn;
class FullModeDevListForm;
class QFrame;

class FullModeSwitchDevList : public QWidget
{
    Q_OBJECT
public:
    explicit FullModeSwitchDevList(QWidget* parent = nullptr);
    ~FullModeSwitchDevList() override;


    // The expanded section's sub type.
    int GetDevSubType() const { return m_nDevSubType; }
    FullModeDevListForm* List(int nDevSubType) const;
    CustomComboxBtn* SectionButton(int nDevSubType) const;
    // The right image a section button shows.
    QString SectionImage(int nDevSubType) const;

public slots:
    // Reloads the three lists at once and expands the decoder section.
    void RefreshDevLists();

signals:
    void sigFullModeLogin(bool bSwitch, CDeviceBean oDevice);

private slots:
    void on_btnDecoder_clicked();
    void on_btnSplicer_clicked();
    void on_btnKVM_clicked();

private:
    void Expand(int nIndex);
    void RetranslateTexts();
    // Widens the panel (never below its design width) so that the section
    // titles and the device names with their addresses show whole.
    void FitWidth();

    QFrame* m_pFrame = nullptr;
    CustomComboxBtn* m_pButtons[3] = {nullptr, nullptr, nullptr};
    FullModeDevListForm* m_pLists[3] = {nullptr, nullptr, nullptr};
    QString m_strImages[3];
    int m_nDevSubType = 0;
};
