#include "face_livesnapdetail.h"

#include "face/common/face_livepics.h"
#include "face_scenetask.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "widgets/labels/customlabel.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FaceLivePics;

namespace {

const int kViewWidth = 618;
const int kViewHeight = 418;
const int kFaceWidth = 154;

QLineEdit* dataRow(QGridLayout* pGrid, int row, const QString& caption, const char* pszName, QWidget* parent)
{
    pGrid->addWidget(new QLabel(caption, parent), row, 0);
    auto* pEdit = new QLineEdit(parent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    pEdit->setFixedSize(292, 25);
    pGrid->addWidget(pEdit, row, 1);
    return pEdit;
}

} // namespace

FaceLiveSnapDetail::FaceLiveSnapDetail(QWidget* parent) : FaceLiveDetail("facelive_snapdetail", parent)
{
    resize(1004, 559);
    SetTitle(tr("Snapshot Details"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(0, kTitleHeight, 0, 0);
    pRoot->setSpacing(20);
    auto* pBody = new QHBoxLayout;
    pBody->setSpacing(10);
    pBody->setContentsMargins(10, 20, 10, 0);
    pRoot->addLayout(pBody, 1);

    auto* pLeft = new QVBoxLayout;
    pLeft->setSpacing(10);
    auto* pBigCaption = new QLabel(tr("Snapshot"), this);
    pBigCaption->setObjectName(QStringLiteral("label_largePicInfo"));
    pBigCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLeft->addWidget(pBigCaption);
    widget = new PictureEnlarge(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(kViewWidth, kViewHeight);
    pLeft->addWidget(widget);
    pLeft->addStretch();
    pBody->addLayout(pLeft);

    auto* frameSnapInfo = new QFrame(this);
    frameSnapInfo->setObjectName(QStringLiteral("frameSnapInfo"));
    auto* pRight = new QVBoxLayout(frameSnapInfo);
    pRight->setContentsMargins(0, 0, 0, 0);
    auto* pFaceBlock = new QVBoxLayout;
    pFaceBlock->setSpacing(10);
    auto* pFaceCaption = new QLabel(tr("Face"), frameSnapInfo);
    pFaceCaption->setObjectName(QStringLiteral("label_littleInfo"));
    pFaceCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_littlePic = new CustomLabel(frameSnapInfo);
    label_littlePic->setObjectName(QStringLiteral("label_littlePic"));
    label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_littlePic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pFaceBlock->addWidget(pFaceCaption);
    pFaceBlock->addWidget(label_littlePic);
    pRight->addLayout(pFaceBlock);
    auto* frameDetails = new QFrame(frameSnapInfo);
    auto* pDetails = new QVBoxLayout(frameDetails);
    pDetails->setSpacing(0);
    pDetails->setContentsMargins(0, 0, 0, 0);
    auto* frameTitle = new QFrame(frameDetails);
    frameTitle->setFrameShape(QFrame::NoFrame);
    auto* pTitle = new QHBoxLayout(frameTitle);
    pTitle->setContentsMargins(0, 0, 0, 0);
    auto* btn_SnapInfo = new QPushButton(tr("Snapshot Details"), frameTitle);
    pTitle->addWidget(btn_SnapInfo);
    pDetails->addWidget(frameTitle);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);
    pGrid->setContentsMargins(10, 10, 10, 0);
    label_SnapCameraData = dataRow(pGrid, 0, tr("Camera"), "label_SnapCameraData", frameDetails);
    label_SnapTimeData = dataRow(pGrid, 1, tr("Time"), "label_SnapTimeData", frameDetails);
    pDetails->addLayout(pGrid);
    pDetails->addStretch();
    pRight->addWidget(frameDetails);
    pRight->addStretch();
    pBody->addWidget(frameSnapInfo, 1);

    auto* downframe = new QFrame(this);
    auto* pButtons = new QHBoxLayout(downframe);
    pButtons->setContentsMargins(10, 5, 10, 5);
    pButtons->addStretch();
    AddStepButtons(downframe, pButtons, tr("Previous"), tr("Next"), tr("Cancel"));
    pRoot->addWidget(downframe);

    frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    frameTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    btn_SnapInfo->setObjectName(QStringLiteral("PanelCtrl"));
    downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    label_SnapTimeData->setEnabled(false);
    label_SnapCameraData->setEnabled(false);
    btnNext->setFocus();
    TxtRc::SetDefaultButton(btnNext);
}

FaceLiveSnapDetail::~FaceLiveSnapDetail()
{
    AbandonTask();
}

// What the worker makes of a record.
struct FaceLiveSnapDetail::Prepared
{
    QImage big;       // whole size, framed; null without a scene
    QImage shown;     // kViewWidth x kViewHeight, framed
    QImage face;      // kFaceWidth wide, bordered
    CPicFile facePic; // what the add button hands on
};

void FaceLiveSnapDetail::SetSnapInfo(const CFaceRecordLogInfo& record, bool bFromStrip)
{
    AbandonTask();
    m_bIsSnapped = bFromStrip;
    m_lAlarmId = record.lId;
    m_lEventType = record.nRecordType;
    if (record.nRecordType != CFaceRecordLogInfo::kMatch)
        label_littlePic->SetShowType(4);

    widget->SetEnlargeEnabled(false);
    widget->SetPixmapWithBorder(Placeholder(kViewWidth, kViewHeight), QPixmap());
    label_littlePic->SetLabelSize(kFaceWidth, kFaceWidth);
    label_littlePic->setPixmap(Placeholder(kFaceWidth, kFaceWidth));
    // Empty until the worker has the face: the add button refuses meanwhile.
    label_littlePic->SetPicFile(record.oFacePic);
    label_SnapCameraData->setText(QString::fromStdString(record.strAlarmSource));
    label_SnapTimeData->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));

    // Live results come without their scene: the task fetches it.
    const tagFaceImageType type =
        record.nRecordType == CFaceRecordLogInfo::kSnapOnly ? FACE_IMAGE_PASS : FACE_IMAGE_ALARM;
    auto pPrepared = std::make_shared<Prepared>();
    StartTask(record, type, pPrepared, [pPrepared](const CFaceRecordLogInfo& rec) {
        QImage big = DecodeImage(rec.oScenePic);
        QImage face = DecodeImage(rec.oFacePic);
        QImage cutOut;
        if (face.isNull() && !big.isNull())
            face = cutOut = CutOut(big, rec);
        if (big.isNull() || big.width() == 0) {
            big = QImage();
            pPrepared->shown = MissingImage(kViewWidth, kViewHeight);
        } else {
            pPrepared->shown = big.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            DrawFaceFrame(&big, FaceRect(rec, big.width(), big.height()));
            DrawFaceFrame(&pPrepared->shown, FaceRect(rec, kViewWidth, kViewHeight));
        }
        pPrepared->big = big;
        if (face.isNull() || face.width() == 0)
            face = MissingImage(kFaceWidth, kFaceWidth * 186 / 154);
        const int faceHeight = face.height() * kFaceWidth / face.width();
        QImage faceShown = face.scaled(kFaceWidth, faceHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        {
            QPainter painter(&faceShown);
            painter.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine));
            painter.drawRect(0, 0, kFaceWidth, faceHeight);
        }
        pPrepared->face = faceShown;
        pPrepared->facePic = FacePicFile(rec, cutOut);
    });
}

void FaceLiveSnapDetail::ShowPrepared(const FaceSceneTask& /*task*/, const std::shared_ptr<void>& pShown)
{
    const auto pPrepared = std::static_pointer_cast<Prepared>(pShown);
    widget->SetEnlargeEnabled(!pPrepared->big.isNull());
    widget->SetPixmapWithBorder(QPixmap::fromImage(pPrepared->shown), pPrepared->big.isNull()
                                                                          ? FailPicture()
                                                                          : QPixmap::fromImage(pPrepared->big));
    label_littlePic->SetLabelSize(kFaceWidth, pPrepared->face.height());
    label_littlePic->SetPicFile(pPrepared->facePic);
    label_littlePic->setPixmap(QPixmap::fromImage(pPrepared->face));
}
