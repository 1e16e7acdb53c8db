#include "face_picshow.h"

#include "face/common/face_livepics.h"
#include "face_scenetask.h"
#include "svc/servicemanager.h"
#include "widgets/labels/customlabel.h"

#include <QCache>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

using namespace FaceLivePics;

namespace {

// The members' library photos as shown: the same few members match again
// and again. An entry is used only for the very bytes it was made from.
// GUI thread only.
struct LibPhoto
{
    QByteArray baData;
    QPixmap shown;
};

// Bounded by the photos' size (KiB, about 16 shown photos), not their number.
const int kLibPhotosKb = 16 * 154 * 186 * 4 / 1024;

int CostKb(const LibPhoto& entry)
{
    const qint64 bytes = entry.baData.size() + qint64(entry.shown.width()) * entry.shown.height() * 4;
    return int(qMax<qint64>(1, bytes / 1024));
}

QCache<qint64, LibPhoto>& libPhotos()
{
    static QCache<qint64, LibPhoto> s_cache(kLibPhotosKb);
    return s_cache;
}

QPixmap CachedLibraryPhoto(const CFaceRecordLogInfo& record)
{
    if (const LibPhoto* pEntry = libPhotos().object(record.lMemberId)) {
        if (pEntry->baData == record.oLibPic.baData)
            return pEntry->shown;
    }
    return QPixmap();
}

// What the pair shows of a record, made on a pool thread.
struct PairPictures
{
    QImage face;
    QImage standard;
    CPicFile facePic;
    bool bFacePic = false;
};

PairPictures PreparePictures(const CFaceRecordLogInfo& record, bool bLib)
{
    PairPictures out;
    const bool bNoMatch = record.nRecordType == CFaceRecordLogInfo::kNoMatch;
    const bool bNoFace = record.oFacePic.baData.isEmpty();
    if (!bNoFace)
        out.face = DecodeImage(record.oFacePic, QSize(154, 186));
    if (bNoFace) {
        // The face is cut from the scene; only its part is decoded.
        const QImage cutOut = DecodeCutOut(record.oScenePic, record);
        if (!cutOut.isNull()) {
            out.face = cutOut.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            out.facePic = FacePicFile(record, cutOut);
            out.bFacePic = true;
            if (bNoMatch)
                out.standard = DecodeImage(record.oScenePic, QSize(230, 186));
        }
    } else if (bNoMatch) {
        out.standard = DecodeImage(record.oScenePic, QSize(230, 186));
    }
    if (bLib)
        out.standard = DecodeImage(record.oLibPic, QSize(154, 186));
    return out;
}

} // namespace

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
    m_pTask = new FaceSceneTask(m_record, FACE_IMAGE_ALARM);
    // sig_Ended never comes for the abandoned task: the end heard is this
    // fetch's own.
    connect(m_pTask, &TaskThread::sig_Ended, this, &FacePicShow::OnSceneFetched);
    m_pTask->start();
}

void FacePicShow::OnSceneFetched()
{
    FaceSceneTask* pTask = m_pTask;
    if (!pTask)
        return;
    m_pTask = nullptr;
    const qint64 lId = pTask->Record().lId;
    if (pTask->GetResult() != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, "face_picshow",
                                __LINE__, QStringLiteral("Get face bigpic failed"));
    } else {
        emit sig_scene_fetched(lId, pTask->Record().oScenePic);
        if (lId == m_record.lId) {
            m_record.oScenePic = pTask->Record().oScenePic;
            ShowPictures();
        }
    }
    pTask->deleteLater();
}

void FacePicShow::ShowPictures()
{
    // What needs no decoding shows at once; the pictures are decoded on a
    // pool thread and show when they arrive, if the record is still shown.
    const bool bMatch = m_record.nRecordType == CFaceRecordLogInfo::kMatch;
    const bool bNoMatch = m_record.nRecordType == CFaceRecordLogInfo::kNoMatch;
    const bool bNoFace = m_record.oFacePic.baData.isEmpty();
    const bool bScene = !m_record.oScenePic.baData.isEmpty();
    bool bLib = false;
    if (bMatch) {
        QPixmap lib = m_record.oLibPic.baData.isEmpty() ? Missing(154, 186)
                                                         : CachedLibraryPhoto(m_record);
        bLib = lib.isNull();
            labelStandarPic->setPixmap(bLib ? Placeholder(154, 186) : lib);
        PlaceSimilarLabel();
        labelSnapPic->SetShowType(1);
    } else if (bNoMatch) {
        labelStandarPic->setPixmap(bScene ? Placeholder(230, 186) : Missing(230, 186));
        m_pSimilarLabel->hide();
        labelSnapPic->SetShowType(5);
    }
    labelSnapPic->SetLabelSize(154, 186);
    labelSnapPic->SetPicFile(m_record.oFacePic);
    const quint64 nSeq = ++m_nShowSeq;
    if (bNoFace && !bScene && !bLib) {
        m_bDecoding = false;
        labelSnapPic->setPixmap(Missing(154, 186));
        return;
    }
    labelSnapPic->setPixmap(Placeholder(154, 186));
    m_bDecoding = true;
    const CFaceRecordLogInfo record = m_record;
    OffGuiThread(this, [this, record, bLib, nSeq]() -> std::function<void()> {
        const PairPictures pics = PreparePictures(record, bLib);
        return [this, record, bLib, nSeq, pics]() { ShowDecoded(record, bLib, nSeq, pics.face, pics.standard,
                                                                pics.bFacePic ? &pics.facePic : nullptr); };
    });
}

void FacePicShow::ShowDecoded(const CFaceRecordLogInfo& record, bool bLib, quint64 nSeq, const QImage& face,
                              const QImage& standard, const CPicFile* pFacePic)
{
    const bool bMatch = record.nRecordType == CFaceRecordLogInfo::kMatch;
    if (bLib) {
        auto* pEntry = new LibPhoto{record.oLibPic.baData, standard.isNull() ? QPixmap() : QPixmap::fromImage(standard)};
        if (!pEntry->shown.isNull())
            libPhotos().insert(record.lMemberId, pEntry, CostKb(*pEntry));
        else
            delete pEntry;
    }
    if (nSeq != m_nShowSeq)
        return;
    m_bDecoding = false;
    if (bLib || !bMatch) {
        const int width = bMatch ? 154 : 230;
        labelStandarPic->setPixmap(standard.isNull() ? Missing(width, 186)
                                                     : QPixmap::fromImage(standard));
    }
    labelSnapPic->setPixmap(face.isNull() ? Missing(154, 186) : QPixmap::fromImage(face));
    if (pFacePic)
        labelSnapPic->SetPicFile(*pFacePic);
}
