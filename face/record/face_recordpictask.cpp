#include "face_recordpictask.h"

#include "framework/taskthread.h"
#include "svc/servicemanager.h"

#include <QPointer>

namespace {

class ScenePicTask : public TaskThread
{
public:
    ScenePicTask(qint64 lId, tagFaceImageType type) : m_lId(lId), m_type(type) {}
    qint64 m_lId;
    tagFaceImageType m_type;
    CPicFile m_oPic;

protected:
    int DoTask() override { return CServiceManager::GetInstance()->FaceGetBigPicSingle(m_lId, m_type, m_oPic); }
};

} // namespace

namespace FaceRecordPicTask {

void Fetch(QObject* receiver, qint64 lId, tagFaceImageType type, Done done)
{
    auto* pTask = new ScenePicTask(lId, type);
    QPointer<QObject> guard(receiver);
    QObject::connect(pTask, &QThread::finished, pTask, [pTask, guard, done]() {
        if (guard)
            done(pTask->GetResult(), pTask->m_oPic);
        pTask->deleteLater();
    });
    pTask->start();
}

} // namespace FaceRecordPicTask
