/*
 * Runs each picture request on a task of its own: DoTask() fills the task's members on the worker,
 * and the ended signal hands them to the callback. The callback gets references into the task,
 * which is deleted afterwards, so it must copy what it keeps.
 */
#include "face_recordpictask.h"

#include "framework/taskthread.h"
#include "svc/servicemanager.h"

#include <QPointer>

namespace {

class ScenePicTask : public TaskThread
{
public:
    ScenePicTask(qint64 lId, tagFaceImageType type, bool bProperties)
        : m_lId(lId), m_type(type), m_bProperties(bProperties)
    {
    }
    qint64 m_lId;
    tagFaceImageType m_type;
    bool m_bProperties;
    CPicFile m_oPic;
    std::list<CCustomProperty> m_lstProperties;

protected:
    int DoTask() override
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // A failed list leaves it empty; only the picture's code counts.
        if (m_bProperties)
            pSvc->GetAllCustomProperty(m_lstProperties);
        return pSvc->FaceGetBigPicSingle(m_lId, m_type, m_oPic);
    }
};

} // namespace

namespace FaceRecordPicTask {

void Fetch(QObject* receiver, qint64 lId, tagFaceImageType type, bool bProperties, Done done)
{
    auto* pTask = new ScenePicTask(lId, type, bProperties);
    QPointer<QObject> guard(receiver);
    // The task, not the receiver, is the connection's context, so this still runs and frees the
    // task when the receiver is gone; the guard then only skips done.
    QObject::connect(pTask, &TaskThread::sig_Ended, pTask, [pTask, guard, done]() {
        if (guard)
            done(pTask->GetResult(), pTask->m_oPic, pTask->m_lstProperties);
        pTask->deleteLater();
    });
    pTask->start();
}

} // namespace FaceRecordPicTask
