#include "face_snapinfowdt.h"

#include "face_livepics.h"
#include "svc/commonutil.h"
#include "widgets/customlabel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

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

FaceSnapInfoWdt::~FaceSnapInfoWdt() = default;

void FaceSnapInfoWdt::SetRecord(const CFaceRecordLogInfo& record)
{
    snapLabel->clear();
    snapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const quint64 nSeq = ++m_nSeq;
    if (record.oFacePic.baData.isEmpty() || snapLabel->geometry().height() <= 0) {
        m_bDecoding = false;
        snapLabel->setPixmap(FaceLivePics::Stretched(FaceLivePics::FailPicture(), 200, 200));
    } else {
        // Decoded on a pool thread: filing a snapshot stays cheap.
        snapLabel->setPixmap(FaceLivePics::Placeholder(200, 200));
        m_bDecoding = true;
        const CPicFile pic = record.oFacePic;
        FaceLivePics::OffGuiThread(this, [this, pic, nSeq]() -> std::function<void()> {
            const QImage face = FaceLivePics::DecodeImageStretched(pic, 200, 200);
            return [this, face, nSeq]() {
                if (nSeq != m_nSeq)
                    return;
                m_bDecoding = false;
                snapLabel->setPixmap(face.isNull() ? FaceLivePics::Stretched(FaceLivePics::FailPicture(), 200, 200)
                                                   : QPixmap::fromImage(face));
            };
        });
    }
    timeLabel->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime)));
    timeLabel->setAlignment(Qt::AlignLeft);
    snapLabel->SetLabelSize(200, 200);
    snapLabel->SetPicFile(record.oFacePic);
}
