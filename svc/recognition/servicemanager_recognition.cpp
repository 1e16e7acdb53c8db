// Live recognition subscriptions and face records.

#include "svc/core/servicemanager_p.h"
#include "svc/recognition_testseam.h"
#include "svc/resultcode.h"

int CServiceManager::SmartSubscribe(tagSmartSubscribeInfo, qint64, void*)
{
    return 0;   // unfinished
}

bool CServiceManager::SmartUnsubscribe(tagSmartSubscribeInfo, void*)
{
    return false;
}

int CServiceManager::SmartSubscribeGetList(tagSmartSubscribeInfo, std::list<qint64>& lstChnId)
{
    lstChnId.clear();
    return 0;
}

void CServiceManager::SmartSubscribeClear() {}

int CServiceManager::FaceGetBigPicSingle(qint64, tagFaceImageType, CPicFile& pic)
{
    pic = CPicFile();
    return 2120;
}

namespace svc_test {
int RaiseFaceResult(CHN_ID, int, qint64, CFaceRecordLogInfo* out)
{
    if (out)
        *out = CFaceRecordLogInfo();
    return 1;
}
void SetFaceGeneratorManual(bool) {}
int AdvanceFaceGenerator(int) { return 0; }
void SetFaceRecordCap(qint64) {}
qint64 FaceRecordCount(qint64* oldestId, qint64* newestId)
{
    if (oldestId)
        *oldestId = 0;
    if (newestId)
        *newestId = 0;
    return 0;
}
} // namespace svc_test
