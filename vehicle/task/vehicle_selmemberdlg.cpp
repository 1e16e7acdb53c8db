#include "vehicle_selmemberdlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle_monitorlist.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VehicleSelMemberDlg::VehicleSelMemberDlg(QWidget* parent) : DialogEx(parent)
{
    resize(1170, 780);
    setWindowTitle(tr("Select Vehicle"));
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->addSpacerItem(new QSpacerItem(654, 30, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    auto* horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 10, 10, 10);
    vehicleLibForm = new VehicleLibForm(frame);
    vehicleLibForm->setObjectName(QStringLiteral("vehicleLibForm"));
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(6);
    btnAdd = new QPushButton(frame);
    btnAdd->setObjectName(QStringLiteral("btnStep1"));
    btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    btnAdd->setIconSize(QSize(60, 24));
    btnAdd->setToolTip(tr("Add"));
    verticalLayout->addStretch();
    verticalLayout->addWidget(btnAdd);
    verticalLayout->addStretch();
    m_pMonitorList = new VehicleMonitorList(frame);
    m_pMonitorList->setObjectName(QStringLiteral("MonitorList"));
    m_pMonitorList->setMinimumWidth(180);
    horizontalLayout->addWidget(vehicleLibForm, 1);
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addSpacing(10);
    horizontalLayout->addWidget(m_pMonitorList);
    verticalLayout_2->addWidget(frame, 1);
    auto* frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    auto* horizontalLayout_2 = new QHBoxLayout(frame_2);
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
    horizontalLayout_2->addStretch();
    btnOk = new QPushButton(tr("OK"), frame_2);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"), frame_2);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    horizontalLayout_2->addWidget(btnOk);
    horizontalLayout_2->addWidget(btnCancel);
    verticalLayout_2->addWidget(frame_2);
    connect(btnAdd, &QPushButton::clicked, this, &VehicleSelMemberDlg::on_btnAdd_clicked);
    connect(btnOk, &QPushButton::clicked, this, &VehicleSelMemberDlg::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleSelMemberDlg::on_btnCancel_clicked);

    vehicleLibForm->SetManageMode(false);
    vehicleLibForm->ResetPage();
    btnAdd->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    TxtRc::SetDefaultButton(btnOk);
}

VehicleSelMemberDlg::~VehicleSelMemberDlg() = default;

void VehicleSelMemberDlg::SetList(const QList<CVehicleInfo>& lstVehicle)
{
    m_pMonitorList->SetList(lstVehicle);
}

void VehicleSelMemberDlg::GetList(QList<CVehicleInfo>& lstOut) const
{
    m_pMonitorList->GetList(lstOut);
}

bool VehicleSelMemberDlg::MergeChecked(const QList<CVehicleInfo>& lstCurrent, const QList<CVehicleInfo>& lstChecked,
                                       int nMax, QList<CVehicleInfo>& lstOut)
{
    QList<CVehicleInfo> lst = lstCurrent;
    const int nBefore = lst.size();
    for (const CVehicleInfo& vehicle : lstChecked) {
        bool bListed = false;
        for (const CVehicleInfo& listed : qAsConst(lst)) {
            if (listed.lMemberId == vehicle.lMemberId) {
                bListed = true;
                break;
            }
        }
        if (!bListed)
            lst.append(vehicle);
    }
    // Counted after duplicates are skipped; a list handed in longer than
    // the limit refuses only additions.
    if (lst.size() > nMax && lst.size() > nBefore)
        return false;
    lstOut = lst;
    return true;
}

void VehicleSelMemberDlg::on_btnAdd_clicked()
{
    QList<CVehicleInfo> lstChecked;
    vehicleLibForm->GetCheckedMembers(lstChecked);
    if (lstChecked.isEmpty())
        return;
    QList<CVehicleInfo> lstCurrent;
    m_pMonitorList->GetList(lstCurrent);
    QList<CVehicleInfo> lstNew;
    if (!MergeChecked(lstCurrent, lstChecked, kMaxVehicles, lstNew)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Up to %1 vehicles are allowed.").arg(kMaxVehicles), QString(), -1));
        return;
    }
    m_pMonitorList->SetList(lstNew);
    vehicleLibForm->UncheckAll();
}

void VehicleSelMemberDlg::on_btnOk_clicked()
{
    QList<CVehicleInfo> lstChecked;
    vehicleLibForm->GetCheckedMembers(lstChecked);
    if (!lstChecked.isEmpty()
        && MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                                tr("The selected vehicle(s) are not added to the monitoring list. Do you want to "
                                   "cancel the selection and continue the current operation?"))
            != 1)
        return;
    accept();
}

void VehicleSelMemberDlg::on_btnCancel_clicked()
{
    reject();
}
