#include "face_picshow.h"

#include "face_livepics.h"
#include "framework/taskthread.h"
#include "svc/servicemanager.h"
#include "widgets/customlabel.h"

#include <QCache>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

using namespace FaceLivePics;

namespace {

// The members' library photos as shown: the same few members match again
// and again, and decoding is the dearest step of showing a match. An entry
// is used only for the very bytes it was made from.
struct LibPhoto
{
    QByteArray baData;
    QPixmap shown;
};

QPixmap LibraryPhoto(const CFaceRecordLogInfo& record)
{
    static QCache<qint64, LibPhoto> s_cache(64);
    if (record.oLibPic.baData.isEmpty())
        return QPixmap();
    if (const LibPhoto* pEntry = s_cache.object(record.lMemberId)) {
        if (pEntry->baData == record.oLibPic.baData)
            return pEntry->shown;
    }
    auto* pEntry = new LibPhoto{record.oLibPic.baData, DecodeStretched(record.oLibPic, 154, 186)};
    const QPixmap shown = pEntry->shown;
    s_cache.insert(record.lMemberId, pEntry);
    return shown;
}

} // namespace

// One scene picture fetched from the service.
class FaceScenePicTask : public TaskThread
{
public:
    explicit FaceScenePicTask(qint64 lId) : m_lId(lId) {}
    qint64 m_lId;
    CPicFile m_oPic;

protected:
    int DoTask() override
    {
        return CServiceManager::GetInstance()->FaceGetBigPicSingle(m_lId, FACE_IMAGE_ALARM, m_oPic);
    }
};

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

FacePicShow::~FacePicShow()
{
    if (m_pTask)
        m_pTask->Abandon();
}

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
    m_record = record;
    if (m_record.nRecordType == CFaceRecordLogInfo::kNoMatch && m_record.oScenePic.baData.isEmpty())
        FetchScene();
    ShowPictures();
}

void FacePicShow::FetchScene()
{
    if (m_pTask) {
        disconnect(m_pTask, nullptr, this, nullptr);
        m_pTask->Abandon();
    }
    m_pTask = new FaceScenePicTask(m_record.lId);
    connect(m_pTask, &QThread::finished, this, &FacePicShow::OnSceneFetched);
    m_pTask->start();
}

void FacePicShow::OnSceneFetched()
{
    FaceScenePicTask* pTask = m_pTask;
    m_pTask = nullptr;
    if (!pTask)
        return;
    if (pTask->GetResult() != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, "face_picshow",
                                __LINE__, QStringLiteral("Get face bigpic failed"));
    } else {
        emit sig_scene_fetched(pTask->m_lId, pTask->m_oPic);
        if (pTask->m_lId == m_record.lId) {
            m_record.oScenePic = pTask->m_oPic;
            ShowPictures();
        }
    }
    pTask->deleteLater();
}

void FacePicShow::ShowPictures()
{
    // The scene is decoded whole only where it shows or a face is cut from it.
    const bool bNoMatch = m_record.nRecordType == CFaceRecordLogInfo::kNoMatch;
    const bool bNoFace = m_record.oFacePic.baData.isEmpty();
    const QPixmap scene = bNoMatch || bNoFace ? Decode(m_record.oScenePic) : QPixmap();
    QPixmap face = bNoFace ? QPixmap() : DecodeStretched(m_record.oFacePic, 154, 186);
    if (m_record.nRecordType == CFaceRecordLogInfo::kMatch) {
        QPixmap lib = LibraryPhoto(m_record);
        if (lib.isNull())
            lib = Stretched(FailPicture(), 154, 186);
        labelStandarPic->setPixmap(lib);
        PlaceSimilarLabel();
        labelSnapPic->SetShowType(1);
    } else if (bNoMatch) {
        const QPixmap shown = scene.isNull() ? FailPicture() : scene;
        labelStandarPic->setPixmap(Stretched(shown, 230, 186));
        m_pSimilarLabel->hide();
        labelSnapPic->SetShowType(5);
    }
    QPixmap cutOut;
    if (face.isNull() && !scene.isNull())
        face = Stretched(cutOut = CutOut(scene, m_record), 154, 186);
    if (face.isNull())
        face = Stretched(FailPicture(), 154, 186);
    labelSnapPic->SetLabelSize(154, 186);
    labelSnapPic->SetPicFile(FacePicFile(m_record, cutOut));
    labelSnapPic->setPixmap(face);
}
