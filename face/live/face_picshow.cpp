#include "face_picshow.h"

#include "face_livepics.h"
#include "svc/servicemanager.h"
#include "widgets/customlabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

using namespace FaceLivePics;

FacePicShow::FacePicShow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FacePicShow"));
    resize(269, 196);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(10);
    pRoot->setContentsMargins(0, 0, 0, 10);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(2);
    pRow->setContentsMargins(10, 0, 10, 0);
    labelSnapPic = new CustomLabel(this);
    labelSnapPic->setObjectName(QStringLiteral("labelSnapPic"));
    labelSnapPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelStandarPic = new QLabel(this);
    labelStandarPic->setObjectName(QStringLiteral("labelStandarPic"));
    pRow->addWidget(labelSnapPic);
    pRow->addWidget(labelStandarPic);
    pRoot->addLayout(pRow, 1);
    m_pSimilarLabel = new QLabel(this);
    m_pSimilarLabel->setObjectName(QStringLiteral("SimilarLabel"));
}

FacePicShow::~FacePicShow() = default;

void FacePicShow::Clear()
{
    labelSnapPic->setPixmap(FailPicture());
    labelStandarPic->hide();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pSimilarLabel->isVisible())
        PlaceSimilarLabel();
}

void FacePicShow::PlaceSimilarLabel()
{
    m_pSimilarLabel->setText(QStringLiteral("%1%").arg(m_record.nSimilarity));
    m_pSimilarLabel->setAlignment(Qt::AlignCenter);
    m_pSimilarLabel->resize(width() - 20, 20);
    m_pSimilarLabel->move(10, height() - 30);
    m_pSimilarLabel->update();
    m_pSimilarLabel->show();
    m_pSimilarLabel->raise();
}

void FacePicShow::SetRecord(CFaceRecordLogInfo& record)
{
    labelStandarPic->show();
    if (record.nRecordType == CFaceRecordLogInfo::kNoMatch) {
        const int nRet = CServiceManager::GetInstance()->FaceGetBigPicSingle(record.lId, FACE_IMAGE_ALARM,
                                                                              record.oScenePic);
        if (nRet != 0)
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, "face_picshow",
                                    __LINE__, QStringLiteral("Get face bigpic failed"));
    }
    m_record = record;
    QPixmap scene = Decode(m_record.oScenePic);
    QPixmap face = Decode(m_record.oFacePic);
    if (m_record.nRecordType == CFaceRecordLogInfo::kMatch) {
        QPixmap lib = Decode(m_record.oLibPic);
        if (lib.isNull())
            lib = FailPicture();
        labelStandarPic->setPixmap(Stretched(lib, 154, 186));
        PlaceSimilarLabel();
        labelSnapPic->SetShowType(1);
    } else if (m_record.nRecordType == CFaceRecordLogInfo::kNoMatch) {
        const QPixmap shown = scene.isNull() ? FailPicture() : scene;
        labelStandarPic->setPixmap(Stretched(shown, 230, 186));
        m_pSimilarLabel->hide();
        labelSnapPic->SetShowType(5);
    }
    QPixmap cutOut;
    if (face.isNull() && !scene.isNull())
        face = cutOut = CutOut(scene, m_record);
    if (face.isNull())
        face = FailPicture();
    labelSnapPic->SetLabelSize(154, 186);
    labelSnapPic->SetPicFile(FacePicFile(m_record, cutOut));
    labelSnapPic->setPixmap(Stretched(face, 154, 186));
}
