#pragma once
// The list of the login devices of one sub type for the direct login: in
// the login form (mode 0: state, name and operation columns, "Enter system"
// button) and in the title bar's device switcher (mode 1: icon, name and
// current-device columns only). It never logs in itself: it emits
// sigFullModeLogin(bool, device) with a copy of the chosen device, the flag
// false in the login form and true in the switcher.
//
// Reloads: at once on the GUI thread on SetDevSubType and on every service
// notice of group 0 with code 0 or 119 (marks of devices still listed
// survive, marks of devices gone are dropped); on request in a worker behind
// the waiting overlay, 300 ms after the last request (all marks dropped).

#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class LoginDevItemDelegate;
class LoginDevModelEx;
class LoginDevViewEx;
class QPushButton;
class QTimer;
class RefreshDevListThread;
class WaitWidget;

class FullModeDevListForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kRefreshDelayMs = 300
    };

    explicit FullModeDevListForm(QWidget* parent = nullptr);
    ~FullModeDevListForm() override;

    void SetDevSubType(int nDevSubType);
    int GetDevSubType() const { return m_nDevSubType; }
    void SetSwitchMode();
    int GetMode() const { return m_nMode; }
    // A worker reload; bForce: the operator's refresh button.
    void StartRefresh(bool bForce);
    void UpdateLoginButtonText();

    // Library thread: group 0 notices.
    void Update(CEventBean* pEvent) override;

    LoginDevModelEx* Model() const { return m_pModel; }
    LoginDevViewEx* View() const { return m_pView; }
    QPushButton* LoginButton() const { return m_pBtnLogin; }
    const QList<CDeviceBean>& Devices() const { return m_lstDev; }
    const CDeviceBean& SelectedDevice() const { return m_oSelDev; }
    QTimer* RefreshTimer() const { return m_pRefreshTimer; }
    WaitWidget* Overlay() const { return m_pWaitWidget; }
    RefreshDevListThread* Worker() const { return m_pRefreshThread; }

public slots:
    void RefreshDevList();

signals:
    void update_signal();
    void sigFullModeLogin(bool bSwitch, CDeviceBean oDevice);

private slots:
    void mouseEnterRecView(QModelIndex index);
    void on_btnDel_clicked();
    void on_btnEdit_clicked();
    void onTableClickChanged();
    void on_btnLogin_clicked();
    void slotRefreshDevListFinish(DEV_LOGINCOMMDEVICES& lstDev);
    void OnRefresh();
    void slot_tooltip(QModelIndex index);
    void onFullModeLogin();

private:
    void BuildForm();
    // The first listed device that is marked, copied into m_oSelDev; false
    // when none is.
    bool TakeMarkedDevice();
    static bool IsOnline(const CDeviceBean& oDevice);

    LoginDevModelEx* m_pModel = nullptr;
    LoginDevViewEx* m_pView = nullptr;
    LoginDevItemDelegate* m_pDelegate = nullptr;
    QPushButton* m_pBtnLogin = nullptr;
    QWidget* m_pStrips[4] = {nullptr, nullptr, nullptr, nullptr};
    QList<CDeviceBean> m_lstDev;
    CDeviceBean m_oSelDev;
    int m_nDevSubType = -1;
    int m_nMode = 0;
    bool m_bRefresh = false;
    QTimer* m_pRefreshTimer = nullptr;
    RefreshDevListThread* m_pRefreshThread = nullptr;
    WaitWidget* m_pWaitWidget = nullptr;
};
