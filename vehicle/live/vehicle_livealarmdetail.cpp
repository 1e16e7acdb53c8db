#include "vehicle_livealarmdetail.h"

#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "vehicle/vehicle_form.h"
#include "widgets/pictures/picture_decode.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent) : VehicleLiveDetail(true, parent)
{
    label_6 = new QLabel(tr("Vehicle Photo"), this);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_lConPic = new QLabel(this);
    label_lConPic->setObjectName(QStringLiteral("label_lConPic"));
    label_lConPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The plate block and the member block share the height 1 : 2.
    m_pRightColumn->setStretch(1, 1);
    m_pRightColumn->addWidget(label_6);
    m_pRightColumn->addWidget(label_lConPic, 2);
    m_pRightColumn->addStretch();
}

void VehicleLiveAlarmDetail::SetAlarmInfo(const CVehicleRecordLogInfo* pRecord)
{
    if (!pRecord)
        return;
    CVehicleInfo member;
    if (CServiceManager::GetInstance()->VehicleGetMemberInfo(pRecord->lMemberId, member) != 0) {
        // The text is the log's own, though the lookup is no picture.
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2,
                                "vehiclelive_alarmdetail", __LINE__, QStringLiteral("Get bigpic failed"));
        member = CVehicleInfo();
    }
    ShowRecord(*pRecord);
    // Off the GUI thread when larger than a thumbnail; until it is ready
    // the photo's place is empty.
    label_6->clear();
    label_lConPic->clear();
    const QString strPlate = QString::fromStdString(member.strPlateNo);
    DecodePicture(label_lConPic, member.baPicData, CPictureGate::Photo().limit, CPictureGate::Photo().limit,
                  [this, strPlate](const QPixmap& photo) {
                      if (!photo.isNull() && photo.width() > 0) {
                          label_lConPic->setPixmap(PictureEnlarge::Framed(photo, 200));
                          label_6->setText(tr("Vehicle Photo"));
                      } else if (!strPlate.isEmpty()) {
                          label_6->setText(tr("Monitored Plate No."));
                          label_lConPic->setText(strPlate);
                      } else {
                          label_6->clear();
                          label_lConPic->clear();
                      }
                  });
    Value("labelCause")->setText(VehicleForm::MonitorReasonText(pRecord->nMonitorReason));
}
