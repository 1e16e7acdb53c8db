#pragma once
// "Select Vehicle": the library page in selection use on the left, the
// chosen vehicles on the right; the add button copies the checked members
// into the list, never past 32 vehicles and never one twice.

#include "framework/dialogex.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QList>

class QPushButton;
class VehicleLibForm;
class VehicleMonitorList;

class VehicleSelMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    enum { kMaxVehicles = 32 };

    explicit VehicleSelMemberDlg(QWidget* parent = nullptr);
    ~VehicleSelMemberDlg() override;

    void SetList(const QList<CVehicleInfo>& lstVehicle);
    void GetList(QList<CVehicleInfo>& lstOut) const;

    // The list with the checked vehicles added (duplicates skipped);
    // false, and lstOut unchanged, when that would be more than nMax.
    static bool MergeChecked(const QList<CVehicleInfo>& lstCurrent, const QList<CVehicleInfo>& lstChecked,
                             int nMax, QList<CVehicleInfo>& lstOut);

    VehicleLibForm* LibForm() const { return vehicleLibForm; }
    VehicleMonitorList* MonitorList() const { return m_pMonitorList; }
    QPushButton* AddButton() const { return btnAdd; }

public slots:
    void on_btnAdd_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    VehicleLibForm* vehicleLibForm = nullptr;
    VehicleMonitorList* m_pMonitorList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
