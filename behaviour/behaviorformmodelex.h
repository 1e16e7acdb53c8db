#pragma once
// The list view's model over the page's record list: device, channel,
// alarm time and alarm type of each record.

#include "behavior_common.h"
#include "framework/modelex.h"

#include <QList>

class BehaviorFormModelEx : public ModelEx
{
    Q_OBJECT
public:
    BehaviorFormModelEx(QAbstractItemView* pView, QList<CBehaviorBean>* pList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private slots:
    void OnChangePos(int lRow1, int lRow2);

private:
    QList<CBehaviorBean>* m_pList;
};
