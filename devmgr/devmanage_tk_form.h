#pragma once
// The camera and recorder list ("oPageIPCNVR" of the device management
// page): adds, deletes, refreshes, synchronises, edits, renames channels,
// opens the status window, a device's web page and the encoder channel
// dialog ("Configuration"), and follows the
// service's device notices (reload 500 ms after the first of a burst,
// status repaint at most every 500 ms). Every change runs on a worker.

#include "framework/pageform.h"
#include "svc/observer.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <QModelIndex>

class CustomIconBtn;
class DevManageDelegate;
class DevManageTKModel;
class DevManagerTKView;
class DevSearchTKForm;
class QLabel;
class QTimer;

class DevManageTKForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit DevManageTKForm(QWidget* parent = nullptr);
    ~DevManageTKForm() override;

    void InitPage() override {}
    void Update(CEventBean* pEvent) override;
    // Add, delete and synchronisation by permission 32.
    void UpdateRights();

    const QList<CDeviceBean>& Devices() const { return m_lstDevices; }
    DevManageTKModel* Model() const { return m_pModel; }
    DevManagerTKView* View() const { return m_pView; }
    QLabel* CountLabel() const { return m_pLblNum; }
    DevSearchTKForm* SearchDialog() const { return m_pSearch; }
    CustomIconBtn* AutoSearchButton() const { return m_pBtnAutoSearch; }
    int LoadCount() const { return m_nLoads; }

signals:
    void notifyBindedFullChn();
    void dev_status_changed(DEV_ID lDevId, long lStatus);
    void refresh_all();

public slots:
    void onTableViewHeaderClicked(int column);
    void on_btnAutoSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnStaust_clicked();
    void on_oModifyEncDevBtn_clicked();
    void doRemoteConfig();
    // Opens the encoder channel dialog for the one checked online device.
    void on_oEncConfigBtn_clicked();
    void OnNotifyBindedFullChn();
    void OnDevStatusChanged(DEV_ID lDevId, long lStatus);
    void OnRePortRefresh();
    void OnRefresh();
    void OnRefreshDevStatus();
    void on_oEncTableView_doubleClicked(QModelIndex index);
    void OnChnNameEdit();
    void on_btnSyncChannel_clicked();
    void on_btnRefresh_clicked();
    void mouseEnterEncView(QModelIndex index);

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

private:
    void LoadDevices();
    // The current record of the first checked device; false (with a notice)
    // when none is checked or it cannot be read.
    bool ReadFirstChecked(CDeviceBean& dev);
    void Log(int nLine, const QString& strText);

    QList<CDeviceBean> m_lstDevices;
    DevManagerTKView* m_pView = nullptr;
    DevManageTKModel* m_pModel = nullptr;
    DevManageDelegate* m_pDelegate = nullptr;
    QLabel* m_pLblNum = nullptr;
    CustomIconBtn* m_pBtnAutoSearch = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    DevSearchTKForm* m_pSearch = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnRefresh = nullptr;
    CustomIconBtn* m_pBtnStatus = nullptr;
    CustomIconBtn* m_pBtnSync = nullptr;
    CustomIconBtn* m_pBtnConfig = nullptr;
    QTimer* m_pStatusTimer = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    bool m_bStatusPending = false;
    bool m_bRefreshPending = false;
    int m_nLoads = 0;
};
