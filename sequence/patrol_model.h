#pragma once
// Table model of the sequence page: check mark, name and remarks of every
// sequence; the rows are the page's list.

#include "framework/modelex.h"
#include "svc/beans.h"

#include <QList>
#include <QSet>

class PatrolModel : public ModelEx
{
    Q_OBJECT
public:
    PatrolModel(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // All shown rows checked: uncheck them; otherwise check every shown
    // row (rows hidden by the keyword stay unchecked).
    void ToggleCheckAll();

    QSet<qint64> m_setCheck;

public slots:
    void OnChangePos(int nFrom, int nTo);

private:
    QList<CPatrolBean>* m_pList;
};
