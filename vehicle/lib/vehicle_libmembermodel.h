#pragma once
// The vehicle member table: the model over the page's list of one page of
// members (check, plate, plate colour, plate type, vehicle colour, status,
// operation) with the checked member ids, and the view whose Operation
// column (6) carries the Edit and Delete icons.

#include "framework/modelex.h"
#include "svc/beans.h"
#include "widgets/optable_view.h"

#include <QList>

class VehicleLibMemeberModel : public ModelEx
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_PLATE, COL_PLATE_COLOR, COL_PLATE_TYPE, COL_VEHICLE_COLOR, COL_STATUS,
           COL_OPERATION, COL_COUNT };

    VehicleLibMemeberModel(QAbstractItemView* pView, QList<CVehicleInfo>* pMembers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header toggle of column 0: all members checked unchecks them;
    // otherwise every member whose row the view shows is checked.
    void CheckAll();

    QList<COMMON_ID> m_lCheckedIds;

public slots:
    void OnChangePos(int i, int j);

private:
    QList<CVehicleInfo>* m_pMembers = nullptr;
};

class VehicleLibMemberViewEx : public OpTableViewEx
{
    Q_OBJECT
public:
    explicit VehicleLibMemberViewEx(QWidget* parent = nullptr)
        : OpTableViewEx(VehicleLibMemeberModel::COL_OPERATION, parent)
    {
    }
};
