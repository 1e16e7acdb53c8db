#pragma once
// The table of the deployment result dialog: device rows, each followed by
// the members that failed on it while unfolded.

#include "framework/modelex.h"
#include "svc/face/beans_face.h"

#include <QList>

class TaskResultInfoModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        kDeviceRowRole = 255,
    };
    TaskResultInfoModelEx(QAbstractItemView* view, QList<CFaceTaskConfigShowInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<CFaceTaskConfigShowInfo>* m_pRows;
};
