/*
 * Presents a list of report rows that someone else owns: the model keeps a pointer, so the list
 * must outlive it.
 */
#pragma once
// The report table's model: one row per channel and unit, as texts.

#include "framework/modelex.h"
#include "svc/counting/beans_counting.h"

#include <QList>

class CPassengerModelEx : public ModelEx
{
    Q_OBJECT
public:
    CPassengerModelEx(QAbstractItemView* pView, const QList<CPassengerInfo>* pRows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void InitHeader();

    // Not owned. After a change to the list its owner calls Refresh, as the model is not told of
    // it.
    const QList<CPassengerInfo>* m_pRows;
};
