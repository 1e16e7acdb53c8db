// Live recognition subscriptions and the scene pictures of face records.

#include "face_recordseed.h"
#include "facelive.h"
#include "facerecordsearch.h"
#include "facerecordstore.h"
#include "recognitionkinds.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/searchtexts.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/mixed/mixedlive.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/vehicle/vehiclelive.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <atomic>

namespace {

const char* const kRecognitionSource = "servicemanager_recognition";

} // namespace

int CServiceManager::SmartSubscribe(tagSmartSubscribeInfo kind, qint64 chnId, void* hwnd)
{
    CServiceManagerPrivate::Call call(*d, "SmartSubscribe");
    // Answers whether the list changed: a refusal changes nothing.
    if (call.rc || !CSmartSubscriptions::ValidKind(kind) || !hwnd)
        return 0;
    if (SvcOps::RequireRight(*d, "SmartSubscribe", RecognitionKinds::Of(kind)->right) != SVC_OK)
        return 0;
    CChannelBean chn;
    if (d->store->Channel(chnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return 0;
    // Live results only of the channels the session's role sees.
    if (!SvcRights::SessionScope(*d).SeesChannel(chnId))
        return 0;
    if (kind == SMART_SUBSCRIBE_VEHICLE && !VehicleLiveAllowed(*d, chnId))
        return 0;
    if (kind == SMART_SUBSCRIBE_STRUCT && !CMixedLive::MaySubscribe(*d, chn))
        return 0;
    CFaceLive& live = CFaceLive::Instance();
    const int changed = live.Subscriptions().Subscribe(kind, chnId, hwnd);
    if (changed) {
        live.SubscriptionsChanged();
        CMixedLive::Instance().SubscriptionsChanged();
    }
    if (changed && kind == SMART_SUBSCRIBE_VEHICLE)
        CVehicleLive::Instance().SubscriptionsChanged();
    return changed;
}

bool CServiceManager::SmartUnsubscribe(tagSmartSubscribeInfo kind, void* hwnd)
{
    CServiceManagerPrivate::Call call(*d, "SmartUnsubscribe");
    if (call.rc)
        return false;
    CFaceLive& live = CFaceLive::Instance();
    const bool changed = live.Subscriptions().Unsubscribe(kind, hwnd);
    if (changed) {
        live.SubscriptionsChanged();
        CMixedLive::Instance().SubscriptionsChanged();
    }
    return changed;
}

int CServiceManager::SmartSubscribeGetList(tagSmartSubscribeInfo kind, std::list<qint64>& lstChnId)
{
    lstChnId.clear();
    SVC_CALL("SmartSubscribeGetList");
    if (!CSmartSubscriptions::ValidKind(kind))
        return SVC_ERR_INVALID_PARAM;
    lstChnId = CFaceLive::Instance().Subscriptions().List(kind);
    return SVC_OK;
}

void CServiceManager::SmartSubscribeClear()
{
    CFaceLive& live = CFaceLive::Instance();
    if (live.Subscriptions().Clear()) {
        live.SubscriptionsChanged();
        CMixedLive::Instance().SubscriptionsChanged();
    }
}

int CServiceManager::FaceGetBigPicSingle(qint64 recordId, tagFaceImageType type, CPicFile& pic)
{
    pic = CPicFile();
    SVC_CALL("FaceGetBigPicSingle");
    if (type != FACE_IMAGE_PASS && type != FACE_IMAGE_ALARM)
        return SVC_ERR_INVALID_PARAM;
    // The live page shows both kinds; a record tab only its own.
    if (int rc = SvcOps::RequireEither(*d, "FaceGetBigPicSingle", SvcOps::kFaceLive,
                                       type == FACE_IMAGE_ALARM ? SvcOps::kFaceAlarmRecord : SvcOps::kFacePassRecord))
        return rc;
    const int rc = CFaceLive::Instance().ScenePicture(*d, recordId, type, pic);
    return LogOperationResult(rc, kRecognitionSource, __LINE__, "FaceGetBigPicSingle", QString::number(recordId));
}

int CServiceManager::FaceAlarmGetElement(const CAlarmQueryCond& given, const tagFaceRecordType& type,
                                         unsigned int& total, std::list<CFaceRecordLogInfo>& records)
{
    total = 0;
    records.clear();
    SVC_CALL("FaceAlarmGetElement");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    if (type != FACE_RECORD_ALARM && type != FACE_RECORD_PASS)
        return SVC_ERR_INVALID_PARAM;
    if (int rc = SvcOps::RequireRight(*d, "FaceAlarmGetElement",
                                      type == FACE_RECORD_ALARM ? SvcOps::kFaceAlarmRecord : SvcOps::kFacePassRecord))
        return rc;
    const int rc = FaceRecordSearch::Run(*d->store, cond, type, SvcRights::SessionScope(*d), total, records);
    return LogOperationResult(rc, kRecognitionSource, __LINE__, "FaceAlarmGetElement", QString::number(int(type)));
}

namespace svc_test {

int RaiseFaceResult(CHN_ID chnId, int kind, qint64 memberId, CFaceRecordLogInfo* out)
{
    if (out)
        *out = CFaceRecordLogInfo();
    if (kind < CFaceRecordLogInfo::kMatch || kind > CFaceRecordLogInfo::kSnapOnly)
        return SVC_ERR_INVALID_PARAM;
    return WithRunning([&](CServiceManagerPrivate& d) {
        CFaceLive& live = CFaceLive::Instance();
        if (!live.Subscriptions().IsSubscribed(SMART_SUBSCRIBE_FACE, chnId))
            return int(SVC_ERR_NOT_FOUND);
        // Forced results draw their faces from a range of their own.
        static std::atomic<quint64> s_forced{quint64(1) << 40};
        return live.Raise(d, chnId, s_forced++, kind, memberId, out);
    });
}

void SetFaceGeneratorManual(bool manual)
{
    CFaceLive::Instance().SetManual(manual);
}

int AdvanceFaceGenerator(int ms)
{
    return CFaceLive::Instance().Advance(ms);
}

void SetFaceRecordCap(qint64 cap)
{
    CFaceRecordStore::SetCap(cap);
}

qint64 FaceRecordCount(qint64* oldestId, qint64* newestId)
{
    qint64 count = 0, oldest = 0, newest = 0;
    WithRunning([&](CServiceManagerPrivate& d) { return CFaceRecordStore::Count(*d.store, count, oldest, newest); });
    if (oldestId)
        *oldestId = oldest;
    if (newestId)
        *newestId = newest;
    return count;
}

int SeedFaceRecords(qint64 count, quint64 seed)
{
    if (count < 0)
        return SVC_ERR_INVALID_PARAM;
    const qint64 now = CSvcConfig::Instance().Now();
    return WithRunning([&](CServiceManagerPrivate& d) {
        constexpr qint64 kBatch = 20000;
        for (qint64 first = 0; first < count; first += kBatch) {
            const int rc = RunInWriteTx(*d.store, [&](QSqlDatabase& db) {
                QString error;
                if (FaceRecordSeed::Insert(db, first, std::min(kBatch, count - first), count, seed, now, 30, error))
                    return int(SVC_OK);
                CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                        kRecognitionSource, __LINE__,
                                        QStringLiteral("Face records not seeded: %1").arg(error));
                return int(SVC_ERR_DB_OPERATE);
            });
            if (rc != SVC_OK)
                return rc;
        }
        return int(SVC_OK);
    });
}

int HeldFaceResults()
{
    return CFaceLive::HeldRecords();
}

} // namespace svc_test
