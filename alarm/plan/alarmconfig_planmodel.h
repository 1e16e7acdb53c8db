#pragma once
// The table model of the plan list: name, time template and status per
// plan, and the checked plans (by their 64-bit ids, in checking order).

#include "checkedlist_model.h"
#include "svc/alarm/beans_alarm.h"

#include <QHash>
#include <QList>

class AlarmConfigPlanModel : public CheckedListModel
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(QAbstractItemView* view, QList<CAlarmPlanInfo>* plans, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The template names, read once per refresh of the list.
    void SetTemplateNames(const QHash<qint64, QString>& mapName) { m_mapTemplate = mapName; }

protected:
    int RowCount() const override { return m_pPlans->size(); }
    qint64 RowId(int nRow) const override { return m_pPlans->at(nRow).m_lPlanId; }
    void SwapRows(int nFrom, int nTo) override { m_pPlans->swapItemsAt(nFrom, nTo); }
    QVariant DisplayText(int nRow, int nColumn) const override;

private:
    QList<CAlarmPlanInfo>* m_pPlans = nullptr;
    QHash<qint64, QString> m_mapTemplate;
};
