#include "face_liverecorddetail.h"

#include "recognition/common/face_texts.h"
#include "face/common/face_livepics.h"
#include "face/common/face_properties.h"
#include "face_scenetask.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "widgets/pictures/picturefullscreen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FaceLivePics;

namespace {

QPushButton* header(const QString& text, const char* pszName, QWidget* parent)
{
    auto* pBtn = new QPushButton(text, parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    pBtn->setMinimumHeight(30);
    return pBtn;
}

QLineEdit* fieldRow(QGridLayout* pGrid, int row, const QString& caption, const char* pszName, QWidget* parent)
{
    auto* pCaption = new QLabel(caption, parent);
    auto* pEdit = new QLineEdit(parent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    pGrid->addWidget(pCaption, row, 0);
    pGrid->addWidget(pEdit, row, 1);
    return pEdit;
}

} // namespace

FaceLiveRecordDetail::FaceLiveRecordDetail(QWidget* parent) : FaceLiveDetail("facelive_recorddetail", parent)
{
    resize(943, 525);
    SetTitle(tr("Details"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(0, kTitleHeight, 0, 0);
    pRoot->setSpacing(0);
    auto* pBody = new QHBoxLayout;
    pBody->setContentsMargins(9, 15, 9, 0);
    pRoot->addLayout(pBody, 1);

    auto* frame_3 = new QFrame(this);
    frame_3->setFrameShape(QFrame::NoFrame);
    frame_3->setMinimumSize(500, 440);
    auto* pLeft = new QVBoxLayout(frame_3);
    pLeft->setSpacing(10);
    pLeft->setContentsMargins(0, 0, 0, 0);
    auto* pushButton = header(tr("Comparison"), "pushButton", frame_3);
    pLeft->addWidget(pushButton);
    frame = new QFrame(frame_3);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* pPics = new QGridLayout(frame);
    pPics->setHorizontalSpacing(2);
    pPics->setVerticalSpacing(10);
    pPics->setContentsMargins(10, 0, 10, 0);
    pPics->addWidget(new QLabel(tr("Face"), frame), 0, 0);
    pPics->addWidget(new QLabel(tr("Library Photo"), frame), 0, 1);
    snapLabel = new QLabel(frame);
    snapLabel->setObjectName(QStringLiteral("snapLabel"));
    libLabel = new QLabel(frame);
    libLabel->setObjectName(QStringLiteral("libLabel"));
    pPics->addWidget(snapLabel, 1, 0);
    pPics->addWidget(libLabel, 1, 1);
    pPics->setRowStretch(1, 1);
    pLeft->addWidget(frame);
    auto* pWhere = new QGridLayout;
    pWhere->setSpacing(12);
    pWhere->setContentsMargins(10, 10, 10, 10);
    cameraName = fieldRow(pWhere, 0, tr("Camera"), "cameraName", frame_3);
    snapTime = fieldRow(pWhere, 1, tr("Time"), "snapTime", frame_3);
    pLeft->addLayout(pWhere);
    pLeft->addStretch();
    pBody->addWidget(frame_3);

    auto* frame_4 = new QFrame(this);
    frame_4->setFrameShape(QFrame::NoFrame);
    frame_4->setMinimumSize(378, 440);
    auto* pRight = new QVBoxLayout(frame_4);
    pRight->setSpacing(0);
    pRight->setContentsMargins(0, 0, 0, 0);
    auto* pushButton_2 = header(tr("Personal Info"), "pushButton_2", frame_4);
    pRight->addWidget(pushButton_2);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(10);
    pGrid->setContentsMargins(6, 10, 9, 0);
    oName = fieldRow(pGrid, 0, tr("Name"), "oName", frame_4);
    oGender = fieldRow(pGrid, 1, tr("Gender"), "oGender", frame_4);
    oBirth = fieldRow(pGrid, 2, tr("Date of Birth"), "oBirth", frame_4);
    oRegion = fieldRow(pGrid, 3, tr("Native Place"), "oRegion", frame_4);
    oIdNo = fieldRow(pGrid, 4, tr("ID No."), "oIdNo", frame_4);
    for (int i = 0; i < 5; ++i) {
        m_aPropertyLabel[i] = new QLabel(frame_4);
        m_aPropertyLabel[i]->setObjectName(QStringLiteral("labelProperty%1").arg(i + 1));
        m_aPropertyValue[i] = new QLabel(frame_4);
        m_aPropertyValue[i]->setObjectName(QStringLiteral("oProperty%1").arg(i + 1));
        pGrid->addWidget(m_aPropertyLabel[i], 5 + i, 0);
        pGrid->addWidget(m_aPropertyValue[i], 5 + i, 1);
    }
    pRight->addLayout(pGrid);
    pRight->addStretch();
    pBody->addWidget(frame_4, 1);

    auto* downframe = new QFrame(this);
    auto* pButtons = new QHBoxLayout(downframe);
    pButtons->setContentsMargins(9, 5, 9, 5);
    btnShowOrgPic = new QPushButton(tr("Show Original Snapshot"), downframe);
    btnShowOrgPic->setObjectName(QStringLiteral("btnOk"));
    pButtons->addWidget(btnShowOrgPic);
    pButtons->addStretch();
    AddStepButtons(downframe, pButtons, tr("Previous"), tr("Next"), tr("Cancel"));
    pRoot->addWidget(downframe);
    connect(btnShowOrgPic, &QPushButton::clicked, this, &FaceLiveRecordDetail::on_btnShowOrgPic_clicked);

    m_pSimilarLabel = new QLabel(frame);
    m_pSimilarLabel->setObjectName(QStringLiteral("SimilarLabel"));
    frame_3->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    frame_4->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    pushButton->setObjectName(QStringLiteral("PanelCtrl"));
    pushButton_2->setObjectName(QStringLiteral("PanelCtrl"));
    downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    btnNext->setFocus();
    TxtRc::SetDefaultButton(btnNext);
    m_pFullScreen = new PictureFullScreen(this);
    m_pFullScreen->hide();
}

FaceLiveRecordDetail::~FaceLiveRecordDetail()
{
    AbandonTask();
    delete m_pFullScreen;
}

QLineEdit* FaceLiveRecordDetail::Field(const char* pszName) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(pszName));
}

// What the worker makes of a record.
struct FaceLiveRecordDetail::Prepared
{
    QImage scene;     // framed, whole size
    QImage face;      // 230 x 280
    QImage lib;       // 230 x 280
    std::list<CCustomProperty> properties;
    bool bProperties = false;
};

void FaceLiveRecordDetail::SetAlarmInfo(const CFaceRecordLogInfo& record)
{
    AbandonTask();
    m_lAlarmId = record.lId;
    m_lEventType = record.nRecordType;

    m_pixSnapshot = QPixmap();
    btnShowOrgPic->hide();
    snapLabel->setPixmap(Placeholder(230, 280));
    libLabel->setPixmap(Placeholder(230, 280));
    cameraName->setText(QString::fromStdString(record.strAlarmSource));
    snapTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    oName->setText(QString::fromStdString(record.strName));
    oGender->setText(FaceLibTexts::GenderText(record.nGender));
    oBirth->setText(QString::fromStdString(record.strBirthday));
    oRegion->setText(QStringLiteral("%1 %2 %3").arg(QString::fromStdString(record.strCountry),
                                                    QString::fromStdString(record.strProvince),
                                                    QString::fromStdString(record.strCity)));
    oIdNo->setText(QString::fromStdString(record.strIdNo));
    m_pSimilarLabel->setText(QStringLiteral("%1%").arg(record.nSimilarity));
    UpdateSimilarLabelPos();

    auto pPrepared = std::make_shared<Prepared>();
    StartTask(record, FACE_IMAGE_ALARM, pPrepared, [pPrepared](const CFaceRecordLogInfo& rec) {
        QImage scene = DecodeImage(rec.oScenePic);
        QImage face = DecodeImage(rec.oFacePic);
        if (!scene.isNull()) {
            const QRect rect = FaceRect(rec, scene.width(), scene.height());
            if (face.isNull())
                face = scene.copy(rect);
            DrawFaceFrame(&scene, rect);
        }
        const QImage lib = DecodeImage(rec.oLibPic);
        pPrepared->scene = scene;
        if (!face.isNull())
            pPrepared->face = face.scaled(230, 280, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!lib.isNull())
            pPrepared->lib = lib.scaled(230, 280, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        pPrepared->bProperties = CServiceManager::GetInstance()->GetAllCustomProperty(pPrepared->properties) == 0;
    });
}

void FaceLiveRecordDetail::ShowPrepared(const FaceSceneTask& task, const std::shared_ptr<void>& pShown)
{
    const auto pPrepared = std::static_pointer_cast<Prepared>(pShown);
    btnShowOrgPic->setVisible(!pPrepared->scene.isNull());
    m_pixSnapshot = QPixmap::fromImage(pPrepared->scene);
    snapLabel->setPixmap(pPrepared->face.isNull() ? Missing(230, 280) : QPixmap::fromImage(pPrepared->face));
    libLabel->setPixmap(pPrepared->lib.isNull() ? Missing(230, 280) : QPixmap::fromImage(pPrepared->lib));
    if (!pPrepared->bProperties)
        return;
    FaceProperties::ShowRows(pPrepared->properties, task.Record(), m_aPropertyLabel, m_aPropertyValue,
                             "facelive_recorddetail");
}

void FaceLiveRecordDetail::UpdateSimilarLabelPos()
{
    m_pSimilarLabel->setAlignment(Qt::AlignCenter);
    m_pSimilarLabel->resize(frame->width() - 22, 20);
    m_pSimilarLabel->move(11, frame->rect().bottom() - 20);
    m_pSimilarLabel->raise();
    m_pSimilarLabel->update();
}

void FaceLiveRecordDetail::showEvent(QShowEvent* event)
{
    UpdateSimilarLabelPos();
    DialogEx::showEvent(event);
}

void FaceLiveRecordDetail::on_btnShowOrgPic_clicked()
{
    m_pFullScreen->showFullScreen();
    m_pFullScreen->SetPixmap(m_pixSnapshot);
}
