#pragma once
// Table model of a direct-login device list: the list's devices in five
// columns (state dot, device icon, name and address, current-device tick,
// edit and delete icons) and the set of devices marked by the last click.
// The rows are the owner's list, read and reordered through a pointer; the
// current device sorts first, the others keep the service's order.
//
// Whether a row is the current device is read from the session once per
// reset (Refresh), not on every data() call.

#include "framework/modelex.h"
#include "svc/device/beans_device.h"

#include <QList>
#include <string>

class LoginDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        ColState = 0,
        ColIcon = 1,
        ColName = 2,
        ColCurrent = 3,
        ColOperation = 4,
        ColumnCount = 5,
        OnlineRole = Qt::UserRole + 1
    };

    LoginDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent = nullptr);
    ~LoginDevModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Column 0, check-state role: 2 marks the row's device, 0 unmarks it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The marked devices, in marking order.
    const QList<CDeviceBean>& CheckedList() const { return m_lstChecked; }
    int CheckedCount() const { return m_lstChecked.size(); }
    bool IsChecked(qint64 lDevId) const;
    void ClearChecked();
    // After the owner replaced its rows: marks of devices no longer listed
    // go, the others take the device's new record.
    void PruneChecked();

    // Whether the row's device is the one the session is logged in to.
    bool IsCurrentDevice(int nRow) const;

public slots:
    void OnChangePos(int lRow1, int lRow2);

private slots:
    void ReadCurrentDevice();

private:
    const CDeviceBean* Row(int nRow) const;

    QList<CDeviceBean>* m_pDevList = nullptr;
    QList<CDeviceBean> m_lstChecked;
    std::string m_strCurrentIp; // empty while not logged in
};
