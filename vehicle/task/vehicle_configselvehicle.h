#pragma once
// The vehicle page of the task editors: "Select Vehicle" opens the member
// picker, the list below shows the chosen vehicles.

#include "svc/vehicle/beans_vehicle.h"

#include <QWidget>

#include <map>
#include <string>

class QPushButton;
class VehicleMonitorList;

class VehicleConfigSelVehicle : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelVehicle(QWidget* parent = nullptr);

    void SetSelectList(const std::map<COMMON_ID, std::string>& vehicles);
    void GetSelectList(CVehicleTaskInfo& task);

    VehicleMonitorList* MonitorList() const { return m_pMonitorList; }
    QPushButton* SelectButton() const { return btnSelVehicle; }

public slots:
    void on_btnSelVehicle_clicked();

private:
    QPushButton* btnSelVehicle = nullptr;
    VehicleMonitorList* m_pMonitorList = nullptr;
};
