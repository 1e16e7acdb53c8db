#pragma once
// The "Selected" panel of the task editors and the member picker: one row
// per chosen vehicle with its plate, each with a delete button. It checks
// neither duplicates nor the limit; its owners do.

#include "svc/vehicle/beans_vehicle.h"
#include "trees/selectedlist_panel.h"

#include <QList>

class VehicleMonitorList : public SelectedListPanel
{
    Q_OBJECT
public:
    explicit VehicleMonitorList(QWidget* parent = nullptr);

    void SetList(const QList<CVehicleInfo>& lstVehicle);
    void GetList(QList<CVehicleInfo>& lstOut) const;

protected:
    // The first vehicle of the id.
    bool RemoveId(qint64 lId) override;
    void Rebuild() override;

private:
    QList<CVehicleInfo> m_listVehicle;
};
