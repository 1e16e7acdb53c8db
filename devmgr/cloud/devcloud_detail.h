#pragma once
// The cloud device details window: every own device and every device shared
// with the account, taken into or out of management in a worker thread.

#include "framework/waittaskdialog.h"
#include "svc/beans.h"

#include <list>

class DevCloudList;
class QPushButton;

class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudDetail(QWidget* parent = nullptr);
    // Both lists from their own queries (checks cleared).
    void Refresh();
    // Both lists from the page's one query; nManaged counts the managed
    // devices of both sets. Checks stay.
    void SetDevLists(const std::list<CDeviceBean>& lstOwn, const std::list<CDeviceBean>& lstShared, int nManaged);

    DevCloudList* OwnList() const { return m_pOwn; }
    DevCloudList* SharedList() const { return m_pShared; }

private slots:
    void OnDevManage(std::list<DEV_ID> lstId, bool bManage);
    void OnAdd();
    void OnDivider();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    DevCloudList* m_pOwn;
    DevCloudList* m_pShared;
    QPushButton* m_pDivider;
};
