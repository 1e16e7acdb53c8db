#pragma once
// One list of cloud devices: the own or shared devices under management (on
// the page) or all own or all shared devices (in the details window). The
// checked rows are kept as device ids in the order of checking, so they
// survive sorting, filtering and reloads; the local names are read once per
// reload.

#include "svc/beans.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <list>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class DevCloudList : public QWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        kMine,          // own devices under management
        kShare,         // shared devices under management
        kAllOwn,        // every own device
        kAllShared      // every device shared with the account
    };
    explicit DevCloudList(Kind eKind, QWidget* parent = nullptr);

    Kind GetKind() const { return m_eKind; }
    // Shows the devices; bClearChecks forgets the checked rows, otherwise the
    // checks of devices still listed stay.
    void SetDevList(const std::list<CDeviceBean>& lstDev, bool bClearChecks);
    // Reads the list's own set from the service and clears the checks.
    void Refresh();
    QList<DEV_ID> CheckedIds() const { return m_lstChecked; }
    void SetChecked(DEV_ID id, bool bChecked);
    // The managed devices of both sets, for the limit of "Add Manage".
    void SetManagedCount(int n) { m_nManaged = n; }
    // Status filter of the details window: 0 all, 1 online, 2 offline.
    void SetStatusFilter(int n);
    void SetTableVisible(bool bShow);
    bool IsTableVisible() const;
    // The status text of a device record.
    static QString StatusText(const CDeviceBean& dev);
    static bool IsOnline(int nStatus);
    // Online and its installation device's own record has the time
    // synchronisation bit (read with the full 64-bit device id).
    static bool SupportsTimeSync(const CDeviceBean& dev);

    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }
    QPushButton* Button(const QString& strName) const;
    // The resource picture of a tool button by its object name ("" for none).
    static QString ButtonIcon(const QString& strName);
    const std::list<CDeviceBean>& Devices() const { return m_lstDev; }

public slots:
    // A deleted device leaves the checked rows.
    void upateCheckedList(CHN_ID id);
    // Header section 0: with every shown row checked, clears the checks;
    // otherwise exactly the shown rows end up checked, in list order.
    void ToggleAllChecks();

signals:
    void devManage_sig(std::list<DEV_ID> lstId, bool bIsMange);
    void click_AddBtn();
    void click_title();
    void timeSync_sig(std::list<DEV_ID> lstId);
    void devChanged();

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

private slots:
    void OnItemChanged();
    void OnManage();
    void OnRelease();
    void OnTimeSync();
    void OnEdit();
    void OnDelete();
    void OnShare();
    void OnRecords();
    void OnCancelShare();
    void OnContextMenu(const QPoint& pos);
    void OnRemote();

private:
    QPushButton* AddButton(const QString& strName, const QString& strText, const char* slot);
    void Fill();
    const CDeviceBean* Find(DEV_ID id) const;
    // The checked devices that fnKeep accepts, in the order they were checked.
    std::list<DEV_ID> CheckedWhere(const std::function<bool(const CDeviceBean&)>& fnKeep) const;
    bool Shared() const { return m_eKind == kShare || m_eKind == kAllShared; }
    static void Warn(const QString& strText);

    Kind m_eKind;
    QFrame* m_pTitle = nullptr;
    QFrame* m_pTools = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    std::list<CDeviceBean> m_lstDev;
    QList<DEV_ID> m_lstChecked;
    int m_nManaged = 0;
    int m_nOpColumn = 0;
    bool m_bFilling = false;
    // The sort before a press on header section 0, which only checks.
    int m_nSortColumn = -1;
    Qt::SortOrder m_eSortOrder = Qt::AscendingOrder;
    bool m_bCheckPress = false;
};
