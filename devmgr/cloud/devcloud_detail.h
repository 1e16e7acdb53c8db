#pragma once
// "Device Details": every own cloud device and every device shared with the
// account, taken into or out of this client's management in a worker thread.
// The page keeps one instance, feeds its lists at every refresh and shows it
// modally.

#include "framework/waittaskdialog.h"
#include "svc/device/beans_device.h"

#include <list>

class DevCloudMineManage;
class DevCloudShareManage;
class DialogTitle;
class QPushButton;

class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudDetail(QWidget* parent = nullptr);
    // Both lists from the page's one query; nManagedCount counts the managed
    // devices of both sets. Checks stay.
    void SetDevLists(const std::list<CDeviceBean>& lstMine, const std::list<CDeviceBean>& lstShared,
                     int nManagedCount);
    // Both lists from their own queries (checks cleared).
    void Refresh();
    void ShowShareList(bool bShow);

    DevCloudMineManage* MineList() const { return m_pMine; }
    DevCloudShareManage* ShareList() const { return m_pShare; }
    QPushButton* DividerButton() const { return m_pDivider; }
    DialogTitle* TitleBar() const { return m_pTitle; }
    bool IsMax() const { return m_bMax; }

public slots:
    void on_pushButton_clicked();
    void OnDevManage(std::list<DEV_ID> oDevIdlist, bool bIsMange);
    void showMax();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    DialogTitle* m_pTitle;
    DevCloudMineManage* m_pMine;
    DevCloudShareManage* m_pShare;
    QPushButton* m_pDivider;
    bool m_bMax = false;
};

// The divider button's sheets: "down" while the lower list shows, "up"
// while it is hidden.
QString CloudDividerSheet(bool bDown);
