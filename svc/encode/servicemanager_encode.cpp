// Encoder channel settings: image, streams, OSD content and style.
#include "encode_osd_route.h"
#include "encodestore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"

namespace {

// Device management: who may change a channel's settings.

int encodeLogged(int rc, const char* operation, qint64 id)
{
    // The id goes into the log text in square brackets, so channel 12 shows as [12]. The line
    // number passed is the one of this helper, the same for each caller, so entries are told apart
    // by the operation name.
    return LogOperationResult(rc, "servicemanager_encode", __LINE__, operation, QStringLiteral("[%1]").arg(id));
}

} // namespace

int CServiceManager::DevGetImageInfo(qint64 chnId, CImageBean& image)
{
    // The caller's bean is reset first, so a failing call doesn't leave the values of an earlier
    // channel in it.
    image = CImageBean();
    SVC_CALL("DevGetImageInfo");
    return CEncodeStore::Image(*d->store, chnId, image);
}

int CServiceManager::DevSetImageInfo(qint64 chnId, CImageBean& image)
{
    // A return inside the lambda ends just the lambda, so whatever leaves it, early or late, still
    // reaches LoggedChannel below.
    const int result = [&]() -> int {
        SVC_CALL("DevSetImageInfo");
        const int rc = CEncodeStore::SetImage(*d->store, chnId, image);
        // Success passes straight through; a failure is also reported with the channel id before
        // it goes on.
        return rc == SVC_OK ? rc : encodeLogged(rc, "DevSetImageInfo", chnId);
    }();
    return SvcOps::LoggedChannel(*d, "DevSetImageInfo", result, chnId);

}

int CServiceManager::DecGetEncodeCapability(qint64 chnId, tagVideoCapabilityInfo& cap)
{
    cap = tagVideoCapabilityInfo();
    SVC_CALL("DecGetEncodeCapability");
    return CEncodeStore::Capability(*d->store, chnId, cap);
}

int CServiceManager::DevGetEncodeInfo(qint64 chnId, tagVideoStreamInfoList& list)
{
    list = tagVideoStreamInfoList();
    SVC_CALL("DevGetEncodeInfo");
    return CEncodeStore::Streams(*d->store, chnId, list);
}

int CServiceManager::DevSetEncodeInfo(qint64 chnId, tagVideoStreamInfoList& list)
{
    // Same shape as DevSetImageInfo: the inner returns give the result that LoggedChannel then
    // takes for both outcomes.
    const int result = [&]() -> int {
        SVC_CALL("DevSetEncodeInfo");
        const int rc = CEncodeStore::SetStreams(*d->store, chnId, list);
        return rc == SVC_OK ? rc : encodeLogged(rc, "DevSetEncodeInfo", chnId);
    }();
    return SvcOps::LoggedChannel(*d, "DevSetEncodeInfo", result, chnId);

}

int CServiceManager::DevGetOsdContentStyleInfo(qint64 chnId, tagOsdContentStyle& style)
{
    style = tagOsdContentStyle();
    SVC_CALL("DevGetOsdContentStyleInfo");
    return CEncodeStore::OsdStyle(*d->store, chnId, style);
}

int CServiceManager::DevSetOsdContentStyleInfo(qint64 chnId, tagOsdContentStyle& style)
{
    const int result = [&]() -> int {
        SVC_CALL("DevSetOsdContentStyleInfo");
        const int rc = CEncodeStore::SetOsdStyle(*d->store, chnId, style);
        return rc == SVC_OK ? rc : encodeLogged(rc, "DevSetOsdContentStyleInfo", chnId);
    }();
    return SvcOps::LoggedChannel(*d, "DevSetOsdContentStyleInfo", result, chnId);

}

bool EncodeOsdRoute::IsChannel(CServiceManagerPrivate& dp, qint64 id)
{
    CChannelBean chn;
    CDeviceBean dev;
    // The two beans only satisfy the lookup and are dropped. Any code but SVC_OK counts as no
    // channel, so a failed lookup and an unknown id look alike to the caller.
    return CEncodeStore::Target(*dp.store, id, chn, dev) == SVC_OK;
}

int EncodeOsdRoute::Capability(CServiceManagerPrivate& dp, qint64 chnId, tagOsdCapabilities& cap)
{
    return CEncodeStore::OsdCapability(*dp.store, chnId, cap);
}

int EncodeOsdRoute::Content(CServiceManagerPrivate& dp, qint64 chnId, tagOsdContent& content)
{
    // Read into a local first: on failure the caller's content keeps what it held, unlike the Dev
    // getters above, which reset theirs.
    tagOsdContent out;
    const int rc = CEncodeStore::OsdContent(*dp.store, chnId, out);
    if (rc == SVC_OK)
        content = out;
    return rc;
}

int EncodeOsdRoute::SetContent(CServiceManagerPrivate& dp, qint64 chnId, const tagOsdContent& content)
{
    CServiceManagerPrivate* d = &dp;
    // The right is checked before the store is touched. A non-zero code is logged with the
    // channel's name and ends the call, so a refused user changes nothing.
    if (const int rightRc = SvcOps::RequireRight(dp, "DevSetOsdContentInfo", SvcOps::kDevManage))
        return SvcOps::Log(dp, "DevSetOsdContentInfo", rightRc, SvcOps::ChannelName(dp, chnId));
    const int rc = CEncodeStore::SetOsdContent(*d->store, chnId, content);
    // Logged for success and failure alike; a failure then gets its second report from
    // encodeLogged.
    SvcOps::Log(dp, "DevSetOsdContentInfo", rc, SvcOps::ChannelName(dp, chnId));
    return rc == SVC_OK ? rc : encodeLogged(rc, "DevSetOsdContentInfo", chnId);
}
