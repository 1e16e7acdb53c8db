#pragma once
// The online device search list of the direct-login device dialog: the
// devices that answer a discovery, filtered to one device sub type (128 at
// start), each with a check box. A press on the table while a device is
// ticked hands the first ticked device's record to the dialog
// (sigTableCurrentChange), completed from the stored login device at its
// address when there is one.

#include "framework/waitingdlg.h"
#include "svc/beans.h"
#include "svc/observer.h"

#include <QList>

class QTableWidget;
class QTableWidgetItem;
class QTimer;

class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean>
{
    Q_OBJECT
public:
    enum
    {
        kRefreshMs = 30000
    };

    explicit DevSearchForm(QWidget* parent = nullptr);
    ~DevSearchForm() override;

    void SetDevSubType(int nDevSubType);
    int GetDevSubType() const { return m_nDevSubType; }

    // Library thread: one discovery answer.
    void Update(CDiscoveryBean* pData) override;

    QTableWidget* Table() const { return m_pTable; }
    // The devices shown, in table order.
    const QList<CDiscoveryBean>& ShownDevices() const { return m_lstShown; }

public slots:
    // Empties the lists, restarts the refresh timer and searches again.
    void on_btnRefresh_clicked();

signals:
    void sigTableCurrentChange(QList<CDeviceBean>& oList, bool bAdded);
    void sigDiscovered(CDiscoveryBean oDevice);

private slots:
    void OnDiscovered(CDiscoveryBean oDevice);
    void OnTablePressed();
    void OnItemChanged(QTableWidgetItem* pItem);

private:
    void AddRow(const CDiscoveryBean& oDevice);
    void RebuildRows();
    void ReportTicked();

    QTableWidget* m_pTable = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    int m_nDevSubType = DEV_SUBTYPE_DECODER;
    QList<CDiscoveryBean> m_lstFound;
    QList<CDiscoveryBean> m_lstShown;
};
