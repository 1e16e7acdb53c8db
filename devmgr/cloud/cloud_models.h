#pragma once
// Table models of the four cloud device lists. Each reads the list's own
// records through a pointer (the sort swaps the list's entries) and keeps the
// checked rows as device ids in the order of checking, so that checks survive
// sorting, filtering and reloads.
//
//   CloudDevModelEx             own managed devices (page, upper list)
//   CloudShareDevModelEx        shared managed devices (page, lower list)
//   CloudDevManageModelEx       every own device (details window)
//   CloudShareDevManageModelEx  every shared device (details window)
//
// The two manage models show the cloud's view of a device ("Online" while
// nCloudOnline is set) and filter by that status column; the page's models
// show the connection status in this client.

#include "framework/modelex.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/face/beans_face.h"

#include <QList>
#include <QVector>

class CloudCheckModel : public ModelEx
{
    Q_OBJECT
public:
    // What a column shows.
    enum Field
    {
        kCheck,         // empty; the check box
        kAdded,         // "Yes" while managed here
        kName,          // the name on the cloud
        kLocalName,     // the name this client keeps (asked every time)
        kModel,
        kConfig,
        kIp,
        kStatus,
        kOwner,         // shared devices: the sharing account
        kValidUntil,    // shared devices: the end of the share
        kOperation      // empty; the delegate paints the buttons
    };
    CloudCheckModel(QAbstractItemView* pView, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display texts of the derived model, the status colour (role 9) and the
    // check state of column 0 (role 10); ModelEx for the rest.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Role 10 of column 0: 0 removes the row's id (its first occurrence), 2
    // appends it. False only for an invalid index.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Header section 0: with n checked ids, forgets them all and, when n is
    // not the number of listed devices (hidden rows included), checks every
    // row the view shows, in list order.
    void CheckAll();

    QList<DEV_ID>& CheckedIds() { return m_lstCheckedId; }
    const QList<DEV_ID>& CheckedIds() const { return m_lstCheckedId; }
    // The record of a row, null outside the list.
    const CDeviceBean* Device(int nRow) const;
    // The first record, in list order, whose id is checked; null for none.
    const CDeviceBean* FirstChecked() const;
    // The text of the row's status column.
    virtual QString StatusText(const CDeviceBean& dev) const = 0;

    static const QColor& BrightText();
    static const QColor& DimText();

public slots:
    void OnChangePos(int lRow1, int lRow2);

protected:
    virtual int Count() const = 0;
    virtual const CDeviceBean& At(int nRow) const = 0;
    virtual void Swap(int lRow1, int lRow2) = 0;
    // The fields of the columns, in column order.
    virtual const QVector<Field>& Columns() const = 0;
    // The sharing account and the end of the share of a row.
    virtual QString Owner(int /*nRow*/) const { return QString(); }
    virtual N_TIME_T ValidUntil(int /*nRow*/) const { return 0; }
    QString Text(const CDeviceBean& dev, int nRow, int nColumn) const;
    // White text for this record, else grey.
    virtual bool Bright(const CDeviceBean& dev) const = 0;
    // Hides every row and shows those whose last column holds the key
    // (case ignored); remembers the key for Refresh().
    void FilterByStatus(const QString& strKey);

    QList<DEV_ID> m_lstCheckedId;
};

// The rows of one list type.
template <class T>
class CloudRowsModel : public CloudCheckModel
{
public:
    CloudRowsModel(QAbstractItemView* pView, QList<T>* pList, QObject* parent)
        : CloudCheckModel(pView, parent)
        , m_pDevList(pList)
    {
    }

protected:
    int Count() const override { return m_pDevList ? m_pDevList->size() : 0; }
    const CDeviceBean& At(int nRow) const override { return m_pDevList->at(nRow); }
    void Swap(int lRow1, int lRow2) override { m_pDevList->swapItemsAt(lRow1, lRow2); }
    const T& Row(int nRow) const { return m_pDevList->at(nRow); }

    QList<T>* m_pDevList;
};

class CloudDevModelEx : public CloudRowsModel<CDeviceBean>
{
    Q_OBJECT
public:
    CloudDevModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent = nullptr);
    // "Online", or "Offline(<reason>)" with code 4 read as 5023.
    QString StatusText(const CDeviceBean& dev) const override;

protected:
    const QVector<Field>& Columns() const override;
    bool Bright(const CDeviceBean& dev) const override { return dev.nStatus == 1; }
};

class CloudDevManageModelEx : public CloudRowsModel<CDeviceBean>
{
    Q_OBJECT
public:
    CloudDevManageModelEx(QAbstractItemView* pView, QList<CDeviceBean>* pList, QObject* parent = nullptr);
    QString StatusText(const CDeviceBean& dev) const override;
    // Keeps the rows whose "Status" holds the key.
    void Filter(QString strKey) override { FilterByStatus(strKey); }

protected:
    const QVector<Field>& Columns() const override;
    bool Bright(const CDeviceBean& dev) const override { return dev.nCloudOnline != 0; }
};

class CloudShareDevModelEx : public CloudRowsModel<CloudShareDevInfo>
{
    Q_OBJECT
public:
    CloudShareDevModelEx(QAbstractItemView* pView, QList<CloudShareDevInfo>* pList, QObject* parent = nullptr);
    // "Online", or "Offline(<reason>)" of the status code itself.
    QString StatusText(const CDeviceBean& dev) const override;

protected:
    const QVector<Field>& Columns() const override;
    QString Owner(int nRow) const override { return QString::fromUtf8(Row(nRow).strShareOwner.c_str()); }
    N_TIME_T ValidUntil(int nRow) const override { return Row(nRow).nShareValidUntil; }
    bool Bright(const CDeviceBean& dev) const override { return dev.nStatus == 1; }
};

class CloudShareDevManageModelEx : public CloudRowsModel<CloudShareDevInfo>
{
    Q_OBJECT
public:
    CloudShareDevManageModelEx(QAbstractItemView* pView, QList<CloudShareDevInfo>* pList,
                               QObject* parent = nullptr);
    QString StatusText(const CDeviceBean& dev) const override;
    void Filter(QString strKey) override { FilterByStatus(strKey); }

protected:
    const QVector<Field>& Columns() const override;
    QString Owner(int nRow) const override { return QString::fromUtf8(Row(nRow).strShareOwner.c_str()); }
    N_TIME_T ValidUntil(int nRow) const override { return Row(nRow).nShareValidUntil; }
    bool Bright(const CDeviceBean& dev) const override { return dev.nCloudOnline != 0; }
};

// A shared-device record built from a device record.
CloudShareDevInfo MakeCloudShareDevInfo(const CDeviceBean& dev);
