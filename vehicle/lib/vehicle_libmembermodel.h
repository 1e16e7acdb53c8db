#pragma once
// The vehicle member table: the model over the page's list of one page of
// members (check, plate, plate colour, plate type, vehicle colour, status,
// operation) with the checked member ids, and the view whose Operation
// column (6) carries the Edit and Delete icons.

#include "framework/membertablemodel.h"
#include "svc/vehicle/beans_vehicle.h"
#include "widgets/tables/optable_view.h"

#include <QList>

class VehicleLibMemeberModel : public MemberTableModel
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_PLATE, COL_PLATE_COLOR, COL_PLATE_TYPE, COL_VEHICLE_COLOR, COL_STATUS,
           COL_OPERATION, COL_COUNT };

    VehicleLibMemeberModel(QAbstractItemView* pView, QList<CVehicleInfo>* pMembers, QObject* parent = nullptr);

    // The checked member ids under their own name.
    QList<COMMON_ID>& m_lCheckedIds = CheckedIds();

private:
    bool HasMembers() const override { return m_pMembers != nullptr; }
    int MemberCount() const override { return m_pMembers->size(); }
    qint64 MemberId(int nRow) const override { return m_pMembers->at(nRow).lMemberId; }
    bool MemberInUse(int nRow) const override { return m_pMembers->at(nRow).nMonitor != 0; }
    QVariant MemberText(int nRow, int nCol) const override;
    void SwapMembers(int i, int j) override { m_pMembers->swapItemsAt(i, j); }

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
