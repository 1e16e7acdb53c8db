#pragma once
// The base of the two detail dialogs of the live face page: a record's
// pictures are made on a worker thread (its scene fetched first when the
// record comes without it). A new record or closing abandons the running
// work; the dialog shows what the work made once it is done.

#include "face_scenetask.h"
#include "recognition/live/recognition_livedetail.h"

#include <memory>

class FaceLiveDetail : public RecognitionLiveDetail
{
    Q_OBJECT
public:
    // Whether the pictures are still being fetched or made.
    bool IsFetching() const { return m_pTask != nullptr; }
    FaceSceneTask* Task() const { return m_pTask; }

signals:
    // A scene fetched from the service, for the owner to keep.
    void sig_scene_fetched(qint64 lRecordId, const CPicFile& scene);

protected:
    // pszLogSource: the source of the line logged when a fetch fails.
    FaceLiveDetail(const char* pszLogSource, QWidget* parent);

    // Runs fnPrepare for record on a new worker; pPrepared is what it fills,
    // handed to ShowPrepared when the work is done.
    void StartTask(const CFaceRecordLogInfo& record, tagFaceImageType eType, std::shared_ptr<void> pPrepared,
                   FaceSceneTask::PrepareFn fnPrepare);
    void AbandonTask();
    // The finished task and what its work filled.
    virtual void ShowPrepared(const FaceSceneTask& task, const std::shared_ptr<void>& pPrepared) = 0;

private:
    void OnPrepared(quint64 nTask);

    const char* m_pszLogSource;
    FaceSceneTask* m_pTask = nullptr;
    quint64 m_nTaskSeq = 0;
    std::shared_ptr<void> m_pPrepared;
};
