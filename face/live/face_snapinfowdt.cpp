#include "face_snapinfowdt.h"

#include "face/common/face_livepics.h"
#include "face_scenetask.h"
#include "svc/commonutil.h"
#include "widgets/labels/customlabel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

FaceSnapInfoWdt::FaceSnapInfoWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceSnapInfoWdt"));
    resize(228, 242);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(2);
    pRoot->setContentsMargins(2, 1, 2, 1);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame_3"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pFrame->setMinimumSize(200, 200);
    pRoot->addWidget(pFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(3, 0, 3, 0);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(3);
    snapLabel = new CustomLabel(pFrame);
    snapLabel->setObjectName(QStringLiteral("snapLabel"));
    snapLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    snapLabel->setFixedSize(200, 200);
    timeLabel = new QLabel(pFrame);
    pInner->addWidget(snapLabel);
    pInner->addWidget(timeLabel);
    pFrameLayout->addLayout(pInner);

    snapLabel->SetShowType(6);
    timeLabel->setObjectName(QStringLiteral("CommonLabelColor"));
    connect(snapLabel, &CustomLabel::sigBtnAddFaceToLibClick, this, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick);
}

FaceSnapInfoWdt::~FaceSnapInfoWdt()
{
    AbandonTask();
}

void FaceSnapInfoWdt::AbandonTask()
{
    if (!m_pTask)
        return;
    disconnect(m_pTask, nullptr, this, nullptr);
    m_pTask->Abandon();
    m_pTask = nullptr;
}

void FaceSnapInfoWdt::SetRecord(const CFaceRecordLogInfo& record)
{
    AbandonTask();
    snapLabel->clear();
    snapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    snapLabel->SetLabelSize(200, 200);
    // Empty while the face is cut from the scene: the add button refuses.
    snapLabel->SetPicFile(record.oFacePic);
    timeLabel->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    timeLabel->setAlignment(Qt::AlignLeft);
    const quint64 nSeq = ++m_nSeq;
    if (snapLabel->geometry().height() <= 0) {
        m_bDecoding = false;
        snapLabel->setPixmap(FaceLivePics::Stretched(FaceLivePics::FailPicture(), 200, 200));
        return;
    }
    snapLabel->setPixmap(FaceLivePics::Placeholder(200, 200));
    m_bDecoding = true;
    if (record.oFacePic.baData.isEmpty()) {
        // No face picture: the scene is fetched and the face cut from it.
        auto pFace = std::make_shared<QImage>();
        auto pPic = std::make_shared<CPicFile>();
        const tagFaceImageType type =
            record.nRecordType == CFaceRecordLogInfo::kSnapOnly ? FACE_IMAGE_PASS : FACE_IMAGE_ALARM;
        m_pTask = new FaceSceneTask(record, type, [pFace, pPic](const CFaceRecordLogInfo& rec) {
            const QImage cutOut = FaceLivePics::DecodeCutOut(rec.oScenePic, rec);
            if (cutOut.isNull())
                return;
            *pFace = cutOut.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            *pPic = FaceLivePics::FacePicFile(rec, cutOut);
        });
        FaceSceneTask* pTask = m_pTask;
        // An abandoned task's end may already be queued, and this task may
        // reuse its address: the record's sequence tells them apart.
        connect(pTask, &TaskThread::sig_Ended, this, [this, pTask, pFace, pPic, nSeq]() {
            if (m_pTask != pTask || nSeq != m_nSeq)
                return;
            pTask->deleteLater();
            m_pTask = nullptr;
            ShowFace(*pFace);
            snapLabel->SetPicFile(*pPic);
        });
        m_pTask->start();
        return;
    }
    // Decoded on a pool thread: filing a snapshot stays cheap.
    const CPicFile pic = record.oFacePic;
    FaceLivePics::OffGuiThread(this, [this, pic, nSeq]() -> std::function<void()> {
        const QImage face = FaceLivePics::DecodeImage(pic, QSize(200, 200));
        return [this, face, nSeq]() {
            if (nSeq == m_nSeq)
                ShowFace(face);
        };
    });
}

void FaceSnapInfoWdt::ShowFace(const QImage& face)
{
    m_bDecoding = false;
    snapLabel->setPixmap(face.isNull() ? FaceLivePics::Missing(200, 200)
                                       : QPixmap::fromImage(face));
}
