#pragma once
// Base of the device list models: a ModelEx over a page's list of device
// records with the ids of the checked rows. Check-all and the operations act
// on the rows the view shows; a row hidden by the keyword filter is never
// checked by them.

#include "framework/modelex.h"

#include "svc/device/beans_device.h"

#include <QList>

class DevCheckModel : public ModelEx
{
    Q_OBJECT
public:
    // pDevices: the page's rows, not owned.
    DevCheckModel(QAbstractItemView* pView, QList<CDeviceBean>* pDevices, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Check state of column 0: 0 removes the row's id once, 2 adds it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void Filter(QString strKey) override;

    // Unchecks every row when every shown row is checked, else checks
    // exactly the shown rows; then Refresh().
    void ToggleCheckAll();
    // Checked ids in checking order, the hidden rows' left out.
    QList<qint64> CheckedIds() const;
    void ClearChecked();
    // The first record in list order whose id is checked (and shown); null
    // for none.
    const CDeviceBean* FirstChecked() const;

    // Whether the row is checked (check state of column 0).
    bool IsChecked(int nRow) const;
    const CDeviceBean* Row(int nRow) const;

    // Texts and colour the lists share: the second address when given,
    // else the IP address; "Online" or "Offline(<state>)"; white or grey.
    static QString AddressText(const CDeviceBean& dev);
    static QString StateText(int nState);
    static QColor StateColor(int nState);

public slots:
    void OnChangePos(int a, int b);

protected:
    bool IsRowShown(int nRow) const;
    // Drops the ids of rows that are hidden or gone.
    void DropHiddenChecks();

    QList<CDeviceBean>* m_pDevices;
    QList<qint64> m_lstChecked;
};
