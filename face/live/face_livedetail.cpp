#include "face_livedetail.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

FaceLiveDetail::FaceLiveDetail(const char* pszLogSource, QWidget* parent)
    : RecognitionLiveDetail(parent), m_pszLogSource(pszLogSource)
{
}

void FaceLiveDetail::StartTask(const CFaceRecordLogInfo& record, tagFaceImageType eType,
                               std::shared_ptr<void> pPrepared, FaceSceneTask::PrepareFn fnPrepare)
{
    m_pPrepared = std::move(pPrepared);
    m_pTask = new FaceSceneTask(record, eType, std::move(fnPrepare));
    // An abandoned task's finished() may already be queued, and a new task
    // may reuse its address: only the current task's own end counts.
    const quint64 nTask = ++m_nTaskSeq;
    connect(m_pTask, &TaskThread::sig_Ended, this, [this, nTask]() { OnPrepared(nTask); });
    m_pTask->start();
}

void FaceLiveDetail::AbandonTask()
{
    if (!m_pTask)
        return;
    disconnect(m_pTask, nullptr, this, nullptr);
    m_pTask->Abandon();
    m_pTask = nullptr;
    m_pPrepared.reset();
}

void FaceLiveDetail::OnPrepared(quint64 nTask)
{
    FaceSceneTask* pTask = m_pTask;
    if (!pTask || nTask != m_nTaskSeq)
        return;
    const std::shared_ptr<void> pPrepared = m_pPrepared;
    m_pTask = nullptr;
    m_pPrepared.reset();
    pTask->deleteLater();
    if (pTask->GetResult() != 0)
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 2, m_pszLogSource,
                                __LINE__, QStringLiteral("Get face bigpic failed"));
    if (pTask->Fetched())
        emit sig_scene_fetched(pTask->Record().lId, pTask->Record().oScenePic);
    ShowPrepared(*pTask, pPrepared);
}
