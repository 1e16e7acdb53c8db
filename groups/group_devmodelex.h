#pragma once
// The channel table of the channel-group page: check box, name, the IP
// address of the channel's device and the online state, one row per channel
// of the page's list (which the model reorders as it sorts). The checked
// rows are kept as channel ids in the order they were checked.

#include "framework/modelex.h"
#include "svc/device/beans_device.h"

#include <QList>

class GroupDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    GroupDevModelEx(QAbstractItemView* pView, QList<CChannelBean>* pLstChannel, QObject* parent = nullptr);

    void InitHeaders();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Unchecks every row when all are checked, else checks every shown row.
    void ToggleCheckAll();

    QList<qint64> m_lstCheckedId;

private slots:
    void OnChangePos(int lRow1, int lRow2);

private:
    QList<CChannelBean>* m_pLstChannel;
    QAbstractItemView* m_pView;
};
