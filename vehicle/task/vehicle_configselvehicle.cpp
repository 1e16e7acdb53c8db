#include "vehicle_configselvehicle.h"

#include "vehicle_monitorlist.h"
#include "vehicle_selmemberdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VehicleConfigSelVehicle::VehicleConfigSelVehicle(QWidget* parent) : QWidget(parent)
{
    resize(400, 300);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(5);
    pRoot->setContentsMargins(10, 0, 10, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    btnSelVehicle = new QPushButton(tr("Select Vehicle"), this);
    btnSelVehicle->setObjectName(QStringLiteral("btnStep"));
    auto* labelNote = new QLabel(tr("Note: Up to 32 vehicles are allowed."), this);
    labelNote->setObjectName(QStringLiteral("TipText"));
    labelNote->setMargin(5);
    pRow->addWidget(btnSelVehicle);
    pRow->addWidget(labelNote);
    pRow->addStretch();
    m_pMonitorList = new VehicleMonitorList(this);
    m_pMonitorList->setObjectName(QStringLiteral("MonitorList"));
    pRoot->addLayout(pRow);
    pRoot->addWidget(m_pMonitorList, 1);
    connect(btnSelVehicle, &QPushButton::clicked, this, &VehicleConfigSelVehicle::on_btnSelVehicle_clicked);
}

void VehicleConfigSelVehicle::SetSelectList(const std::map<COMMON_ID, std::string>& vehicles)
{
    QList<CVehicleInfo> lst;
    for (const auto& entry : vehicles) {
        CVehicleInfo vehicle;
        vehicle.lMemberId = entry.first;
        vehicle.strPlateNo = entry.second;
        lst << vehicle;
    }
    m_pMonitorList->SetList(lst);
}

void VehicleConfigSelVehicle::GetSelectList(CVehicleTaskInfo& task)
{
    task.lLibId = 0;
    QList<CVehicleInfo> lst;
    m_pMonitorList->GetList(lst);
    for (const CVehicleInfo& vehicle : qAsConst(lst))
        task.mapVehicles.insert({vehicle.lMemberId, vehicle.strPlateNo});
    task.nVehicleCount = int(task.mapVehicles.size());
}

void VehicleConfigSelVehicle::on_btnSelVehicle_clicked()
{
    QList<CVehicleInfo> lst;
    m_pMonitorList->GetList(lst);
    VehicleSelMemberDlg dlg(this);
    dlg.SetList(lst);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetList(lst);
    m_pMonitorList->SetList(lst);
}
