#pragma once
// The result table of the device search: check box, "Added", address, port,
// type, model, serial number, version and the add button column. An added
// row has no check box. The rows are the dialog's list.

#include "onlinedev_item.h"

#include "framework/modelex.h"

class OnLineDevTKModel : public ModelEx
{
    Q_OBJECT
public:
    enum { kColumns = 9, kOperationColumn = 8, kVersionColumn = 7 };

    OnLineDevTKModel(QAbstractItemView* pView, QList<COnLineDevItem>* pList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void SetAllChecked(bool bCheck);
    // The type column's text of a found device.
    static QString TypeText(const CDiscoveryBean& oBean);

public slots:
    void OnChangePos(int i, int j);

private:
    void InitHeader();

    QList<COnLineDevItem>* m_pList;
};
