#pragma once
// The channels the pop-up view plays: pane number and channel name.

#include "framework/modelex.h"
#include "svc/core/beans_core.h"

#include <QList>
#include <QStringList>

class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(QAbstractItemView* pView, const QList<CHN_ID>* pList, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Reads the channels' names again (empty for a channel the service
    // does not know) and refreshes.
    void Reload();

private:
    const QList<CHN_ID>* m_pList = nullptr;
    QStringList m_lstName;
};
