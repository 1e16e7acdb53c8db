#pragma once
// Fetches the scene of one face record on a worker thread when the record
// comes without it, then runs the owner's preparation (decoding, scaling)
// on the same thread. The result code is the fetch's (0 when the record
// carried its scene). An owner that goes first calls Abandon().

#include "framework/taskthread.h"
#include "svc/recognition/beans_recognition.h"

#include <functional>

class FaceSceneTask : public TaskThread
{
    Q_OBJECT
public:
    using PrepareFn = std::function<void(const CFaceRecordLogInfo& record)>;
    FaceSceneTask(const CFaceRecordLogInfo& record, tagFaceImageType eType, PrepareFn fnPrepare = PrepareFn());
    ~FaceSceneTask() override;

    // Tasks not yet deleted (an abandoned one deletes itself when it ends):
    // the service must not be cleaned up under a running one.
    static int Alive();

    // The record with its scene once the task has ended.
    const CFaceRecordLogInfo& Record() const { return m_record; }
    // Whether the scene came from the service in this task.
    bool Fetched() const { return m_bFetched; }

protected:
    int DoTask() override;

private:
    CFaceRecordLogInfo m_record;
    tagFaceImageType m_eType;
    PrepareFn m_fnPrepare;
    bool m_bFetched = false;
};
