#pragma once
// The cloud device page of device management: the login, or the account bar
// with the account's managed own devices and managed shared devices. Logs in
// by itself when "config.ini" remembers the password; refreshes all lists
// once per burst of the service's device notices.

#include "framework/waitingdlg.h"
#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <list>

class DevCloudDetail;
class DevCloudMine;
class DevCloudShare;
class QLabel;
class QPushButton;
class QTimer;
class TaskThread;

class DevCloud : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent = nullptr);
    ~DevCloud() override;

    void Update(CEventBean* pData) override;

    bool IsRegistered() const;
    DevCloudMine* MineList() const { return m_pMine; }
    DevCloudShare* ShareList() const { return m_pShare; }
    DevCloudDetail* DetailDlg() const { return m_pDetailDlg; }
    QLabel* AccountLabel() const { return m_pAccount; }
    // Wait for the refresh after notices, in ms.
    static constexpr int kRefreshDelay = 500;

signals:
    void update_sig();
    void devDelete_sig(CHN_ID id);

public slots:
    void on_oLoginBtn_clicked();
    void on_oRegBtn_clicked();
    void on_btnLogout_clicked();
    void on_btnSwitchUser_clicked();
    void on_btnDevDetails_clicked();
    void on_btnRefresh_clicked();
    void on_pushButton_clicked();
    void OnUpdate();
    void OnTaskFinished(int nRet, TaskThread* pThread);
    void OnRefreshDevStatus();
    void OnDevManage(std::list<DEV_ID> oDevIdlist, bool bIsMange);
    void OnAddElement();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    void ShowRegPanel(bool bReg);
    void ShowShareList(bool bShow);
    void ShowAccount();

    QWidget* m_pUnregPanel;
    QWidget* m_pRegPanel;
    QLabel* m_pAccount;
    QPushButton* m_pDividerBtn;
    DevCloudMine* m_pMine;
    DevCloudShare* m_pShare;
    DevCloudDetail* m_pDetailDlg;
    QTimer* m_pRefreshTimer;
    bool m_bRefreshPending = false;
};
