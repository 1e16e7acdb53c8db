/*
 * Builds one dialog with a scene column at the left and three frames beside it: one for a vehicle,
 * one for a non-motor vehicle and one shared by face and person. The Set methods run alike: they
 * note the kind, leave one frame visible, show the scene and the small pictures, write the texts
 * and end in SetButtons. The step buttons only signal the noted kind, so another record appears
 * when a Set method is called again.
 */
#include "mixed/live/mixdetectlive_snapdetail.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_picfit.h"
#include "mixed/mix_texts.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "recognition/common/vehicle_texts.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lies behind the small pictures, and behind the scene view when there is no scene to show.
const QColor kGrey(187, 187, 187);

QLabel* captionLabel(const char* pszName, const QString& strText, QWidget* parent)
{
    auto* pLabel = new QLabel(strText, parent);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    return pLabel;
}

// Read-only rather than disabled, so a value can still be selected and copied. SetButtons finds
// these fields by their type, so one added later is covered there without further code.
QLineEdit* valueEdit(const char* pszName, QWidget* parent)
{
    auto* pEdit = new QLineEdit(parent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    pEdit->setReadOnly(true);
    pEdit->setMinimumWidth(150);
    return pEdit;
}

QLabel* pictureLabel(const char* pszName, QWidget* parent)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    return pLabel;
}

// The name given here must match the middle part of the slot's name until connectSlotsByName has
// run: btnPre is paired with on_btnPre_clicked.
QPushButton* button(const char* pszName, const QString& strText, QWidget* parent)
{
    auto* pBtn = new QPushButton(strText, parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    pBtn->setMinimumWidth(120);
    pBtn->setFixedHeight(30);
    return pBtn;
}

} // namespace

// Creates the widgets once; the Set methods later change only texts, pictures and visibility. No
// frame is hidden here, so a record has to be set before the dialog is shown, or all three frames
// stand side by side.
MixDetectLiveFormSnapDetail::MixDetectLiveFormSnapDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectLiveFormSnapDetail"));
    resize(1436, 586);
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, kTitleHeight, 11, 11);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(10);
    verticalLayout_2->addLayout(horizontalLayout, 1);

    // 1. The scene with camera and time.
    auto* verticalLayout_4 = new QVBoxLayout;
    verticalLayout_4->setSpacing(10);
    verticalLayout_4->setContentsMargins(0, 10, 0, 0);
    QLabel* label_largePicInfo = captionLabel("label_largePicInfo", tr("Snapshot"), this);
    label_largePicInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_largePicInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widget = new PictureEnlarge(this);
    widget->setObjectName(QStringLiteral("widget"));
    // ShowScene scales the scene to this same 614, so the two numbers have to change together.
    widget->setFixedWidth(614);
    widget->setMinimumHeight(335);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* formLayout_5 = new QFormLayout;
    formLayout_5->setSpacing(6);
    formLayout_5->setHorizontalSpacing(20);
    formLayout_5->setVerticalSpacing(20);
    formLayout_5->setContentsMargins(0, 20, 0, 0);
    AlarmSourceEdit = valueEdit("AlarmSourceEdit", this);
    TimeEdit = valueEdit("TimeEdit", this);
    formLayout_5->addRow(captionLabel("label_33", tr("Alarm Source"), this), AlarmSourceEdit);
    formLayout_5->addRow(captionLabel("label_34", tr("Snapshot Time"), this), TimeEdit);
    verticalLayout_4->addWidget(label_largePicInfo);
    verticalLayout_4->addWidget(widget);
    verticalLayout_4->addLayout(formLayout_5);
    verticalLayout_4->addStretch();
    horizontalLayout->addLayout(verticalLayout_4);

    // 2. Motor vehicle.
    MotorVehicleWig = new QFrame(this);
    MotorVehicleWig->setObjectName(QStringLiteral("MotorVehicleWig"));
    auto* horizontalLayout_3 = new QHBoxLayout(MotorVehicleWig);
    horizontalLayout_3->setSpacing(10);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_13 = new QVBoxLayout;
    verticalLayout_13->setSpacing(0);
    verticalLayout_13->setContentsMargins(0, 10, 0, 0);
    QLabel* label_littleInfo_4 = captionLabel("label_littleInfo_4", tr("Motor Vehicle Info"), MotorVehicleWig);
    label_littleInfo_4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_PicMotorVehicle = pictureLabel("label_PicMotorVehicle", MotorVehicleWig);
    label_PicMotorVehiclePlate = pictureLabel("label_PicMotorVehiclePlate", MotorVehicleWig);
    // A fixed size takes effect at once, before any layout has run, so SetVehicleInfo can scale
    // the plate to the label's size() even while the dialog is still hidden.
    label_PicMotorVehiclePlate->setFixedSize(140, 60);
    verticalLayout_13->addWidget(label_littleInfo_4);
    verticalLayout_13->addSpacing(10);
    verticalLayout_13->addWidget(label_PicMotorVehicle);
    verticalLayout_13->addWidget(label_PicMotorVehiclePlate);
    verticalLayout_13->addStretch();
    horizontalLayout_3->addLayout(verticalLayout_13);
    auto* gridLayout_2 = new QGridLayout;
    gridLayout_2->setSpacing(10);
    gridLayout_2->setContentsMargins(0, 32, 0, 0);
    // A row's position in this table is its index in m_pVehicleValues, which SetVehicleInfo writes
    // by number, so a row moved here has to move there too. QT_TR_NOOP only marks a text for
    // translation; the tr call in the loop looks it up while the dialog is built, so a later
    // change of language does not reach these captions.
    const struct
    {
        const char* pszCaption;
        const char* pszText;
        const char* pszValue;
    } kVehicleRows[kGridRows] = {
        {"labelPlateCor", QT_TR_NOOP("Plate Color"), "oPlateCor"},
        {"labelPlateType", QT_TR_NOOP("Plate Type"), "oPlateType"},
        {"labelVehicleType", QT_TR_NOOP("Vehicle Type"), "oVheicleType"},
        {"labelVehicleCor", QT_TR_NOOP("Vehicle Color"), "oVehicleCor"},
        {"label_2", QT_TR_NOOP("Vehicle Logo"), "oBrand"},
        {"labelDirection", QT_TR_NOOP("Direction"), "oDirention"},
        {"labelSpeed", QT_TR_NOOP("Speed"), "oSpeed"},
    };
    for (int i = 0; i < kGridRows; ++i) {
        gridLayout_2->addWidget(captionLabel(kVehicleRows[i].pszCaption, tr(kVehicleRows[i].pszText), MotorVehicleWig),
                                i, 0);
        m_pVehicleValues[i] = valueEdit(kVehicleRows[i].pszValue, MotorVehicleWig);
        gridLayout_2->addWidget(m_pVehicleValues[i], i, 1);
    }
    // Rows 0 to 6 hold the fields; the empty row 7 takes the spare height, which keeps the fields
    // together at the top.
    gridLayout_2->setRowStretch(7, 1);
    horizontalLayout_3->addLayout(gridLayout_2);
    horizontalLayout->addWidget(MotorVehicleWig);

    // 3. Non-motor vehicle.
    NonMotorVehicleWig = new QFrame(this);
    NonMotorVehicleWig->setObjectName(QStringLiteral("NonMotorVehicleWig"));
    auto* verticalLayout_9 = new QVBoxLayout(NonMotorVehicleWig);
    verticalLayout_9->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_10 = new QVBoxLayout;
    verticalLayout_10->setSpacing(10);
    verticalLayout_10->setContentsMargins(0, 10, 0, 0);
    QLabel* label_littleInfo_3 = captionLabel("label_littleInfo_3", tr("Non-Motor Vehicle Info"), NonMotorVehicleWig);
    label_littleInfo_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_littlePicNonMotorVehicle = pictureLabel("label_littlePicNonMotorVehicle", NonMotorVehicleWig);
    label_littlePicNonMotorVehicle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label_littlePicNonMotorVehicle->setMinimumSize(140, 180);
    auto* gridLayout_3 = new QGridLayout;
    gridLayout_3->setSpacing(10);
    // Rows 0 to 2 describe the rider, rows 3 to 5 the vehicle itself. SetNonMotorVehicleInfo
    // relies on this split when it empties the first three.
    const struct
    {
        const char* pszCaption;
        const char* pszText;
        const char* pszValue;
    } kNonMotorRows[6] = {
        {"label_6", QT_TR_NOOP("Gender"), "NonVePrGender"},
        {"label_4", QT_TR_NOOP("Age"), "NonVePrAge"},
        {"label", QT_TR_NOOP("Upper Garment"), "NonVePrUpper"},
        {"label_SnapCamera_3", QT_TR_NOOP("Speed"), "NonMotorSpeedLab"},
        {"label_SnapTime_3", QT_TR_NOOP("Direction"), "NonMotorVehicleDirectionLab"},
        {"Agelab_3", QT_TR_NOOP("Non-Motor Vehicle Type"), "NonMotorTypeLab"},
    };
    // The 6 here, the table's size and the size of m_pNonMotorValues in the header belong
    // together; a further row needs all three raised.
    for (int i = 0; i < 6; ++i) {
        gridLayout_3->addWidget(
            captionLabel(kNonMotorRows[i].pszCaption, tr(kNonMotorRows[i].pszText), NonMotorVehicleWig), i, 0);
        m_pNonMotorValues[i] = valueEdit(kNonMotorRows[i].pszValue, NonMotorVehicleWig);
        gridLayout_3->addWidget(m_pNonMotorValues[i], i, 1);
    }
    gridLayout_3->setRowStretch(7, 1);
    verticalLayout_10->addWidget(label_littleInfo_3);
    verticalLayout_10->addWidget(label_littlePicNonMotorVehicle);
    verticalLayout_10->addLayout(gridLayout_3);
    verticalLayout_9->addLayout(verticalLayout_10);
    horizontalLayout->addWidget(NonMotorVehicleWig);

    // 4. Face and person.
    frameSnapInfo = new QFrame(this);
    frameSnapInfo->setObjectName(QStringLiteral("frameSnapInfo"));
    auto* verticalLayout_3 = new QVBoxLayout(frameSnapInfo);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(10);
    verticalLayout->setContentsMargins(0, 10, 0, 0);
    // Left empty because the frame serves two kinds; SetFaceInfo and SetPersonInfo put in the
    // heading.
    label_littleInfo = captionLabel("label_littleInfo", QString(), frameSnapInfo);
    auto* horizontalLayout_6 = new QHBoxLayout;
    horizontalLayout_6->setSpacing(10);
    label_littlePicFace = pictureLabel("label_littlePicFace", frameSnapInfo);
    label_littlePicPerson = pictureLabel("label_littlePicPerson", frameSnapInfo);
    // The minimum height of 180 is the height ShowSmallPicture scales to, so a fitted picture has
    // room from top to bottom.
    for (QLabel* pLabel : {label_littlePicFace, label_littlePicPerson}) {
        pLabel->setMinimumSize(140, 180);
        pLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout_6->addWidget(pLabel);
    }
    auto* gridLayout = new QGridLayout;
    gridLayout->setSpacing(10);
    // For rows 0 to 5 these captions are only starting texts, rewritten with each face or person.
    // Row 6 keeps its caption for good and is merely hidden for a face and shown for a person.
    const struct
    {
        const char* pszCaption;
        const char* pszText;
        const char* pszValue;
    } kSnapRows[kGridRows] = {
        {"label_SnapCamera", QT_TR_NOOP("Camera"), "label_SnapCameraData"},
        {"label_SnapTime", QT_TR_NOOP("Time"), "label_SnapTimeData"},
        {"Agelab", QT_TR_NOOP("Age"), "Age_Edit"},
        {"Genderlab", QT_TR_NOOP("Gender"), "Gender_Edit"},
        {"label_53", QT_TR_NOOP("Ethnicity"), "EthicEdit"},
        {"Glasseslab", QT_TR_NOOP("Glasses Type"), "GlassesEdit"},
        {"label_7", QT_TR_NOOP("Bag Style"), "lineEdit_7"},
    };
    for (int i = 0; i < kGridRows; ++i) {
        m_pSnapCaptions[i] = captionLabel(kSnapRows[i].pszCaption, tr(kSnapRows[i].pszText), frameSnapInfo);
        m_pSnapValues[i] = valueEdit(kSnapRows[i].pszValue, frameSnapInfo);
        gridLayout->addWidget(m_pSnapCaptions[i], i, 0);
        gridLayout->addWidget(m_pSnapValues[i], i, 1);
    }
    verticalLayout->addWidget(label_littleInfo);
    verticalLayout->addLayout(horizontalLayout_6);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addStretch();
    verticalLayout_3->addLayout(verticalLayout);
    horizontalLayout->addWidget(frameSnapInfo);

    // Buttons.
    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setSpacing(6);
    horizontalLayout_4->addStretch();
    btnPre = button("btnPre", tr("Previous"), this);
    btnNext = button("btnNext", tr("Next"), this);
    btnCancel = button("btnCancel", tr("Close"), this);
    horizontalLayout_4->addWidget(btnPre);
    horizontalLayout_4->addWidget(btnNext);
    horizontalLayout_4->addWidget(btnCancel);
    verticalLayout_2->addLayout(horizontalLayout_4);

    // The slots by the designer names, before the style hooks rename them.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Details"));
    SetTitle(tr("Details"));
    m_eShowType = kNoKind;
    // From here on both step buttons carry one name, so a search by object name can't tell them
    // apart; use the members btnPre and btnNext.
    btnNext->setObjectName(QStringLiteral("btnMixStep"));
    btnPre->setObjectName(QStringLiteral("btnMixStep"));
    btnCancel->setObjectName(QStringLiteral("btnMixClose"));
    hide();
}

// The widget pointers need no delete: the widgets are children of the dialog or of its frames, and
// Qt destroys children with their parent.
MixDetectLiveFormSnapDetail::~MixDetectLiveFormSnapDetail() = default;

// Bound by name through connectSlotsByName, so renaming the slot silently cuts the button off. The
// dialog doesn't know its record's neighbours: it passes on the kind and keeps its content until a
// Set method is called.
void MixDetectLiveFormSnapDetail::on_btnPre_clicked()
{
    emit show_pre(static_cast<MIXDETECTION_TYPE_E>(m_eShowType));
}

void MixDetectLiveFormSnapDetail::on_btnNext_clicked()
{
    emit show_next(static_cast<MIXDETECTION_TYPE_E>(m_eShowType));
}

void MixDetectLiveFormSnapDetail::on_btnCancel_clicked()
{
    reject();
}

// A plain child label doesn't paint its palette's Window colour by itself; without the auto-fill
// flag the colour set here would stay invisible.
void MixDetectLiveFormSnapDetail::SetLabelBackground(QLabel* pLabel, const QColor& color)
{
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::Window, color);
    pLabel->setPalette(palette);
    pLabel->setAutoFillBackground(true);
}

QString MixDetectLiveFormSnapDetail::TimeText(N_TIME_T snapTime)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(snapTime));
}

// Clears the view first, so the scene of the record before can't remain. Whether there is a scene
// is judged by the decoded picture alone: if picFile yields a null pixmap, the placeholder is
// shown on grey.
void MixDetectLiveFormSnapDetail::ShowScene(const CAlarmSnapshotPic& scene, const char* pszPlaceholder)
{
    widget->Clear();
    CPicFile picFile;
    CServiceManager::GetInstance()->GetSystemPicture(scene, picFile);
    const QPixmap pixmap = MixPicFit::Decode(picFile.baData);
    if (pixmap.isNull()) {
        widget->SetBackgroundColor(kGrey);
        widget->SetPixmap(MixPicFit::Placeholder(pszPlaceholder));
        return;
    }
    widget->SetPixMapFixedWidth(pixmap, 614);
}

// Scales a picture to a height of 180 and lets the width follow: 300 by 400 becomes 135 by 180,
// since 300 * 180 / 400 is 135. If nothing could be decoded, a 60 by 60 placeholder stands in the
// middle of the grey label instead.
void MixDetectLiveFormSnapDetail::ShowSmallPicture(QLabel* pLabel, const QByteArray& baData,
                                                   const char* pszPlaceholder)
{
    SetLabelBackground(pLabel, kGrey);
    pLabel->clear();
    pLabel->setAlignment(Qt::AlignCenter);
    // With scaled contents on, the label would stretch the pixmap over its whole area and undo the
    // fitted size.
    pLabel->setScaledContents(false);
    const QPixmap pixmap = MixPicFit::Decode(baData);
    if (pixmap.height() != 0) {
        // HeightFitSize already returns a size in the picture's proportions, so ignoring the
        // aspect ratio distorts nothing beyond the width's rounding down.
        pLabel->setPixmap(
            pixmap.scaled(MixPicFit::HeightFitSize(pixmap.size(), 180), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    pLabel->setPixmap(
        MixPicFit::Placeholder(pszPlaceholder).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Fills the two fields under the scene. They lie outside the three frames, so they stay visible
// for each kind.
void MixDetectLiveFormSnapDetail::ShowCameraAndTime(const QString& strCamera, N_TIME_T snapTime)
{
    AlarmSourceEdit->setText(strCamera);
    TimeEdit->setText(TimeText(snapTime));
}

// Has to run after the texts are set: setText leaves the cursor at the end of a field, and a value
// wider than its field would then show its tail. The search covers all levels of children, so the
// fields of hidden frames are reset as well.
void MixDetectLiveFormSnapDetail::SetButtons(bool bHasPre, bool bHasNext)
{
    // Long values read from their start.
    for (QLineEdit* pEdit : findChildren<QLineEdit*>())
        pEdit->setCursorPosition(0);
    btnPre->setVisible(bHasPre);
    btnNext->setVisible(bHasNext);
}

// Passes the matching part of the item to the method for its kind. A kind without a case leaves
// the record before, its noted kind and the step buttons as they were; a vehicle is shown by
// calling SetVehicleInfo directly.
void MixDetectLiveFormSnapDetail::SetSnapInfo(const CMixSnapItem& item, bool bHasPre, bool bHasNext)
{
    switch (item.nType) {
    case MIXDETECTION_TYPE_PERSON:
        SetPersonInfo(item.oPersonInfo, bHasPre, bHasNext);
        break;
    case MIXDETECTION_TYPE_FACE:
        SetFaceInfo(item.oFaceInfo, bHasPre, bHasNext);
        break;
    case MIXDETECTION_TYPE_NONMOTOR:
        SetNonMotorVehicleInfo(item.oNonMotorInfo, bHasPre, bHasNext);
        break;
    default:
        break;
    }
}

// Shares the frame and its grid with SetPersonInfo, so either method has to rewrite the captions
// and undo what the other hid. Row 2, for example, is the age here and the upper garment there.
void MixDetectLiveFormSnapDetail::SetFaceInfo(const CStructFaceInfo& face, bool bHasPre, bool bHasNext)
{
    label_littleInfo->setText(tr("Face Info"));
    m_eShowType = MIXDETECTION_TYPE_FACE;
    frameSnapInfo->show();
    NonMotorVehicleWig->hide();
    MotorVehicleWig->hide();
    ShowScene(face.scenePicture, MixPicFit::kPersonPlaceholder);
    // An earlier person record may have hidden this label.
    label_littlePicFace->show();
    ShowSmallPicture(label_littlePicFace, face.facePicture, MixPicFit::kPersonPlaceholder);
    ShowSmallPicture(label_littlePicPerson, face.personPicture, MixPicFit::kPersonPlaceholder);
    m_pSnapCaptions[0]->setText(tr("Camera"));
    m_pSnapCaptions[1]->setText(tr("Time"));
    m_pSnapCaptions[2]->setText(tr("Age"));
    m_pSnapCaptions[3]->setText(tr("Gender"));
    m_pSnapCaptions[4]->setText(tr("Ethnicity"));
    m_pSnapCaptions[5]->setText(tr("Glasses Type"));
    ShowCameraAndTime(face.cameraName, face.snapTime);
    // For a face, camera and time stand twice: under the scene and in the grid's first two rows.
    m_pSnapValues[0]->setText(face.cameraName);
    m_pSnapValues[1]->setText(TimeText(face.snapTime));
    m_pSnapValues[2]->setText(MixDetectionTexts::AgeGroupText(face.ageGroup));
    m_pSnapValues[3]->setText(FaceLibTexts::GenderText(face.gender));
    m_pSnapValues[4]->setText(MixDetectionTexts::NationText(face.nation));
    m_pSnapValues[5]->setText(MixDetectionTexts::GlassesText(face.glasses));
    // A face fills six rows only. Caption and field are hidden together; SetPersonInfo brings both
    // back.
    m_pSnapCaptions[6]->hide();
    m_pSnapValues[6]->hide();
    SetButtons(bHasPre, bHasNext);
}

// The row numbers differ from those of a face: gender and age are rows 0 and 1 here, but rows 3
// and 2 there. When changing a row, change its caption and its value as a pair.
void MixDetectLiveFormSnapDetail::SetPersonInfo(const CStructPersonInfo& person, bool bHasPre, bool bHasNext)
{
    label_littleInfo->setText(tr("Person Info"));
    m_eShowType = MIXDETECTION_TYPE_PERSON;
    frameSnapInfo->show();
    NonMotorVehicleWig->hide();
    MotorVehicleWig->hide();
    ShowScene(person.scenePicture, MixPicFit::kPersonPlaceholder);
    // Cleared as well as hidden, so that the label doesn't hold on to an earlier face. Once
    // hidden, it gives up its place in the row to the person picture.
    label_littlePicFace->clear();
    label_littlePicFace->hide();
    ShowSmallPicture(label_littlePicPerson, person.personPicture, MixPicFit::kPersonPlaceholder);
    m_pSnapCaptions[6]->show();
    m_pSnapValues[6]->show();
    m_pSnapCaptions[0]->setText(tr("Gender"));
    m_pSnapCaptions[1]->setText(tr("Age"));
    m_pSnapCaptions[2]->setText(tr("Upper Garment"));
    m_pSnapCaptions[3]->setText(tr("Lower Garment"));
    m_pSnapCaptions[4]->setText(tr("Shoe Style"));
    m_pSnapCaptions[5]->setText(tr("Hairstyle"));
    ShowCameraAndTime(person.cameraName, person.snapTime);
    m_pSnapValues[0]->setText(FaceLibTexts::GenderText(person.gender));
    m_pSnapValues[1]->setText(MixDetectionTexts::AgeGroupText(person.ageGroup));
    m_pSnapValues[2]->setText(MixDetectionTexts::UpperGarmentText(person.upperColor, person.sleeve));
    m_pSnapValues[3]->setText(MixDetectionTexts::LowerGarmentText(person.lowerColor, person.trousers));
    m_pSnapValues[4]->setText(MixDetectionTexts::ShoesText(person.shoes));
    m_pSnapValues[5]->setText(MixDetectionTexts::HairText(person.hair));
    m_pSnapValues[6]->setText(MixDetectionTexts::BagText(person.bag));
    SetButtons(bHasPre, bHasNext);
}

void MixDetectLiveFormSnapDetail::SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& nonMotor, bool bHasPre,
                                                          bool bHasNext)
{
    m_eShowType = MIXDETECTION_TYPE_NONMOTOR;
    frameSnapInfo->hide();
    NonMotorVehicleWig->show();
    MotorVehicleWig->hide();
    ShowScene(nonMotor.scenePicture, MixPicFit::kNonMotorPlaceholder);
    ShowSmallPicture(label_littlePicNonMotorVehicle, nonMotor.nonMotorPicture, MixPicFit::kNonMotorPlaceholder);
    ShowCameraAndTime(nonMotor.cameraName, nonMotor.snapTime);
    // Without riders the rider fields are emptied, not left from before.
    if (!nonMotor.riders.isEmpty()) {
        // Only the first rider is shown; further riders in the list don't appear in the dialog.
        const PersonAttr& rider = nonMotor.riders.first();
        m_pNonMotorValues[0]->setText(FaceLibTexts::GenderText(rider.gender));
        m_pNonMotorValues[1]->setText(MixDetectionTexts::AgeGroupText(rider.ageGroup));
        m_pNonMotorValues[2]->setText(MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve));
    } else {
        for (int i = 0; i < 3; ++i)
            m_pNonMotorValues[i]->clear();
    }
    // These three belong to the vehicle, so they are written with or without a rider.
    m_pNonMotorValues[3]->setText(MixDetectionTexts::SpeedText(nonMotor.speedLevel));
    m_pNonMotorValues[4]->setText(MixDetectionTexts::DirectionText(nonMotor.direction));
    m_pNonMotorValues[5]->setText(MixDetectionTexts::NonMotorTypeText(nonMotor.nonMotorType));
    SetButtons(bHasPre, bHasNext);
}

// Prepares its two pictures itself instead of using ShowSmallPicture: they get no grey background,
// and a placeholder is scaled like a real picture rather than to 60 by 60.
void MixDetectLiveFormSnapDetail::SetVehicleInfo(const CStructVehicleInfo& vehicle, bool bHasPre, bool bHasNext)
{
    m_eShowType = MIXDETECTION_TYPE_VEHICLE;
    frameSnapInfo->hide();
    NonMotorVehicleWig->hide();
    MotorVehicleWig->show();
    ShowScene(vehicle.scenePicture, MixPicFit::kVehicleDetailsPlaceholder);
    label_PicMotorVehicle->clear();
    QPixmap car = MixPicFit::Decode(vehicle.vehiclePicture);
    // A null pixmap has height 0, so a missing or undecodable picture is caught here and the
    // placeholder goes through the same scaling below.
    if (car.height() == 0)
        car = MixPicFit::Placeholder(MixPicFit::kVehicleSnapPlaceholder);
    // The result is 140 by 180 whatever the picture's proportions: a car of 400 by 300 is brought
    // to that upright size, where ShowSmallPicture would make it 240 by 180.
    label_PicMotorVehicle->setPixmap(car.scaled(140, 180, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ShowCameraAndTime(vehicle.cameraName, vehicle.snapTime);
    label_PicMotorVehiclePlate->clear();
    QPixmap plate = MixPicFit::Decode(vehicle.platePicture);
    if (plate.height() == 0)
        plate = MixPicFit::Placeholder(MixPicFit::kVehicleListPlaceholder);
    label_PicMotorVehiclePlate->setScaledContents(true);
    label_PicMotorVehiclePlate->setPixmap(
        plate.scaled(label_PicMotorVehiclePlate->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    m_pVehicleValues[0]->setText(VehicleTexts::PlateColorText(vehicle.plateColor));
    m_pVehicleValues[1]->setText(VehicleTexts::PlateTypeText(vehicle.plateType));
    m_pVehicleValues[2]->setText(VehicleTexts::VehicleTypeText(vehicle.vehicleType));
    m_pVehicleValues[3]->setText(VehicleTexts::VehicleColorText(vehicle.vehicleColor));
    QString strLogo;
    // Any result but 0 counts as no name found; the text is emptied so that nothing the call may
    // have left in it is shown.
    if (CServiceManager::GetInstance()->VehicleGetCarLogoName(vehicle.logoCode, strLogo) != 0)
        strLogo.clear();
    m_pVehicleValues[4]->setText(strLogo);
    m_pVehicleValues[5]->setText(MixDetectionTexts::DirectionText(vehicle.direction));
    m_pVehicleValues[6]->setText(MixDetectionTexts::SpeedText(vehicle.speedLevel));
    SetButtons(bHasPre, bHasNext);
}
