#pragma once
// The table model of the plan list: name, time template and status per
// plan, and the checked plans (by their 64-bit ids, in checking order).

#include "framework/modelex.h"
#include "svc/beans.h"

#include <QHash>
#include <QList>

class AlarmConfigPlanModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(QAbstractItemView* view, QList<CAlarmPlanInfo>* plans, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void CheckAll();
    QList<qint64>& Checked() { return m_lstChecked; }
    // The template names, read once per refresh of the list.
    void SetTemplateNames(const QHash<qint64, QString>& mapName) { m_mapTemplate = mapName; }

public slots:
    void OnChangePos(int nFrom, int nTo);

private:
    QList<qint64> m_lstChecked;
    QList<CAlarmPlanInfo>* m_pPlans = nullptr;
    QHash<qint64, QString> m_mapTemplate;
};
