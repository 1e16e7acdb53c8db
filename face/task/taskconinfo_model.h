#pragma once
// The detail table of the monitoring task page: member rows, each followed
// by its device rows while unfolded, over the page's row list.

#include "framework/modelex.h"
#include "svc/face/beans_face.h"

#include <QList>

class TaskConInfoModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        kDeviceRowRole = 255,   // bool: a device row
    };
    TaskConInfoModelEx(QAbstractItemView* view, QList<CFaceTaskConfigShowInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CFaceTaskConfigShowInfo>* m_pRows;
};
