#pragma once
// The rows of the weekly grid: the seven weekdays, the holiday schedule
// and one row per holiday date, over the schedule editor's row list.

#include "framework/modelex.h"

#include <QList>
#include <QString>

struct PlanRow
{
    QString strName;
    QString strText;
};

class PlanModel : public ModelEx
{
    Q_OBJECT
public:
    PlanModel(QAbstractItemView* pView, QList<PlanRow>* pRows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<PlanRow>* m_pRows = nullptr;
};
