#include "face_scenetask.h"

#include "svc/servicemanager.h"

#include <atomic>

namespace {

std::atomic<int> s_nAlive{0};

} // namespace

FaceSceneTask::FaceSceneTask(const CFaceRecordLogInfo& record, tagFaceImageType eType, PrepareFn fnPrepare)
    : m_record(record), m_eType(eType), m_fnPrepare(std::move(fnPrepare))
{
    ++s_nAlive;
}

FaceSceneTask::~FaceSceneTask()
{
    // A QThread's destructor must not run while the thread does.
    wait();
    --s_nAlive;
}

int FaceSceneTask::Alive()
{
    return s_nAlive;
}

int FaceSceneTask::DoTask()
{
    int nRet = 0;
    if (m_record.oScenePic.baData.isEmpty()) {
        CPicFile scene;
        nRet = CServiceManager::GetInstance()->FaceGetBigPicSingle(m_record.lId, m_eType, scene);
        if (nRet == 0 && !scene.baData.isEmpty()) {
            m_record.oScenePic = scene;
            m_bFetched = true;
        }
    }
    if (m_fnPrepare && !IsStop())
        m_fnPrepare(m_record);
    return nRet;
}
