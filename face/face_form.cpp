#include "face/face_form.h"

#include "face/common/face_addtolibdialog.h"
#include "face/lib/face_libform.h"
#include "face/live/face_liveform.h"
#include "face/record/face_recordform.h"
#include "face/record/face_recordpassing.h"
#include "face/task/face_configform.h"
#include "framework/user_rights.h"
#include "widgets/labels/customlabel.h"

#include <QVBoxLayout>

FaceForm::FaceForm(QWidget* parent)
    : RecognitionTabPage(parent)
{
    setObjectName(QStringLiteral("FaceForm"));
    resize(400, 300);
    PageLayout()->setContentsMargins(5, 5, 5, 5);

    SetTabs({
        TabOf<FaceLibForm>(SvcOps::kFaceLib, QT_TR_NOOP("Face Library Management")),
        TabOf<FaceConfigForm>(SvcOps::kFaceTask, QT_TR_NOOP("Monitoring Task")),
        LiveTabOf<FaceLiveForm>(SvcOps::kFaceLive, QT_TR_NOOP("Realtime Monitoring")),
        TabOf<FaceRecordForm>(SvcOps::kFaceAlarmRecord, QT_TR_NOOP("Alarm Records")),
        TabOf<FaceRecordPassing>(SvcOps::kFacePassRecord, QT_TR_NOOP("Pass-Thru Records")),
    });

    // Snapshot labels anywhere open the add dialog of this module.
    CustomLabel::SetAddDialogRunner(&FaceAddToLibDialog::Run);
    CustomLabel::SetAddAllowed([] { return UserRights::Holds(SvcOps::kFaceLib); });
}

FaceLibForm* FaceForm::LibForm()
{
    return PageAs<FaceLibForm>(kLibTab);
}

FaceConfigForm* FaceForm::ConfigForm()
{
    return PageAs<FaceConfigForm>(kTaskTab);
}

FaceLiveForm* FaceForm::LiveForm()
{
    return PageAs<FaceLiveForm>(kLiveTab);
}

FaceRecordForm* FaceForm::RecordForm()
{
    return PageAs<FaceRecordForm>(kAlarmTab);
}

FaceRecordPassing* FaceForm::RecordPassing()
{
    return PageAs<FaceRecordPassing>(kPassTab);
}
