#pragma once
// What the four cloud device lists share: the tool panel with the count
// label, the named tool buttons, the keyword box or the status filter, the
// table with its model and delegate, the checked rows (device ids in the
// order of checking, kept by the model) and the actions on them. Each list
// is one of the thin classes below, which say which set it shows and which
// buttons and rules apply:
//
//   DevCloudMine         own devices under management (the page, upper)
//   DevCloudShare        shared devices under management (the page, lower)
//   DevCloudMineManage   every own device (details window, upper)
//   DevCloudShareManage  every shared device (details window, lower)

#include "svc/cloud/beans_cloud.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <list>

class CloudCheckModel;
class CloudTimeSyncThread;
class CustomIconBtn;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QStyledItemDelegate;
class QTableView;
class SearchEdit;

class DevCloudList : public QWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        kMine,          // own devices under management
        kShare,         // shared devices under management
        kMineManage,    // every own device
        kShareManage    // every device shared with the account
    };
    ~DevCloudList() override;

    Kind GetKind() const { return m_eKind; }
    // Shows the devices; bClearChecks forgets the checked rows, otherwise the
    // checked ids stay (also those of devices no longer listed).
    void SetDevList(const std::list<CDeviceBean>& lstDev, bool bClearChecks);
    // The same with the managed devices of both sets (see SetManagedCount).
    void SetDevList(const std::list<CDeviceBean>& lstDev, int nManagedCount, bool bClearChecks)
    {
        SetManagedCount(nManagedCount);
        SetDevList(lstDev, bClearChecks);
    }
    // Reads the list's own set from the service and clears the checks.
    void Refresh();
    int GetDevCount() const;
    void SetTableVisible(bool bShow);
    bool IsTableVisible() const;

    // The managed devices of both sets, for the limit of "Add Manage".
    void SetManagedCount(int n) { m_nManagedCount = n; }
    int GetManagedCount() const { return m_nManagedCount; }

    QList<DEV_ID> CheckedIds() const;
    void SetChecked(DEV_ID id, bool bChecked);
    QTableView* Table() const { return m_pTable; }
    CloudCheckModel* Model() const { return m_pModel; }
    QLabel* CountLabel() const { return m_pNum; }
    CustomIconBtn* Button(const QString& strName) const;
    // The record of the table row, null outside the list.
    const CDeviceBean* DeviceAt(int nRow) const;
    CloudTimeSyncThread* TimeSyncThread() const { return m_pTimeSyncThread; }

    // The listed devices whose clocks can be set: online, with the time
    // synchronisation bit on the channel record of the installation's own
    // device of the cloud device.
    static bool SupportsTimeSync(const CDeviceBean& dev);
    // Online states: 1, and the online variants 2014 and 5095.
    static bool IsOnline(int nStatus);

    // Most lists hold at most this many own cloud devices; a client manages
    // at most kMaxManaged of them.
    static constexpr int kMaxCloudDevices = 1024;
    static constexpr int kMaxManaged = 64;

public slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_oCancelShareBtn_clicked();
    void on_btnTimeSync_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void TimeSyncfinished();
    void mouseEnterView(const QModelIndex& index);
    void doRemoteConfig();
    void doConfig();
    void doRestart();
    void onTableViewHeaderClicked(int column);
    void onFilter(const QString& str);
    void show_ViewContextMenu(const QPoint& pos);
    // A deleted device leaves the checked rows.
    void upateCheckedList(CHN_ID id);

signals:
    void devManage_sig(std::list<DEV_ID> oDevIdlist, bool bIsMange);
    void click_AddBtn();
    void click_title();

protected:
    DevCloudList(Kind eKind, QWidget* parent);
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

private:
    bool Shared() const { return m_eKind == kShare || m_eKind == kShareManage; }
    bool ManageList() const { return m_eKind == kMineManage || m_eKind == kShareManage; }
    CustomIconBtn* AddButton(const char* name, const QString& strText, const QString& strNormal,
                             const QString& strActive);
    void BuildTable();
    void ShowCount(bool bFromPage);
    void Rename();
    // Exactly one checked id, else the warning; the first checked row (null
    // when its device has left the list).
    bool OneChecked(const CDeviceBean** ppDev) const;
    bool AnyChecked() const;
    void ClearChecks();
    static void Warn(const QString& strText);
    static void Inform(const QString& strText);

    Kind m_eKind;
    QFrame* m_pTools = nullptr;
    QLabel* m_pNum = nullptr;
    SearchEdit* m_pSearch = nullptr;
    QComboBox* m_pFilter = nullptr;
    QTableView* m_pTable = nullptr;
    CloudCheckModel* m_pModel = nullptr;
    QStyledItemDelegate* m_pDelegate = nullptr;
    QList<CDeviceBean> m_lstDev;
    QList<CloudShareDevInfo> m_lstShareDev;
    CloudTimeSyncThread* m_pTimeSyncThread = nullptr;
    QAction* m_pActConfig = nullptr;
    QAction* m_pActRestart = nullptr;
    int m_nManagedCount = 0;
};

class DevCloudMine : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudMine(QWidget* parent = nullptr);
};

class DevCloudShare : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudShare(QWidget* parent = nullptr);
};

class DevCloudMineManage : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);
};

class DevCloudShareManage : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);
};
