// Editing a channel's own record and its audio source.

#include "svc/core/nametext.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Writes the editable columns of a channel's row in the channels table, and reads or switches its
// audio source. Both edits do their work in a lambda, so an early return leaves only the lambda
// and its result still reaches the operation log through SvcOps. readAudioSource serves the getter
// and the setter alike, and the setter relies on it to tell an unknown channel from one that has
// no source to choose. ModifyChnInfo sends a channels event once the row is written, while the
// audio setter sends none.
constexpr int kMaxChnNameChars = 64;

int chnEditLogged(int rc, int line, const char* operation, CHN_ID chnId)
{
    return LogOperationResult(rc, "servicemanager_chnedit", line, operation, QStringLiteral("channel %1").arg(chnId));
}

// The stored audio source of a channel; false (rc set) when it is unknown.
bool readAudioSource(CStore& store, CHN_ID chnId, int& source, int& rc)
{
    // The source is written only when a row was read, so callers must look at the return value
    // before using it.
    QSqlQuery q(store.Connection());
    q.prepare(QStringLiteral("SELECT audio_source FROM channels WHERE id = ?"));
    q.addBindValue(chnId);
    if (!q.exec()) {
        rc = SVC_ERR_DB_OPERATE;
        return false;
    }
    if (!q.next()) {
        rc = SVC_ERR_NOT_FOUND;
        return false;
    }
    source = q.value(0).toInt();
    rc = SVC_OK;
    return true;
}

} // namespace

int CServiceManager::ModifyChnInfo(CChannelBean& chn)
{
    // These live outside the lambda because the log call after it needs them. They are filled
    // before the UPDATE, as the old name can't be read from the row afterwards.
    QString oldName;
    QString devName;
    const int result = [&]() -> int {
        SVC_CALL("ModifyChnInfo");
        oldName = SvcOps::ChannelName(*d, chn.lChnId, &devName);
        const QString name = QString::fromStdString(chn.strName);
        if (const int rc = SvcNames::Check(name, "strName"))
            return chnEditLogged(rc, __LINE__, "ModifyChnInfo", chn.lChnId);
        // Only the blank test trims. Length and stored text are those of the name as given, so 64
        // UTF-16 units pass and 65 fail, outer spaces included.
        if (name.trimmed().isEmpty() || name.size() > kMaxChnNameChars)
            return chnEditLogged(SVC_ERR_INVALID_PARAM, __LINE__, "ModifyChnInfo", chn.lChnId);
        if (ChnNoOfChn(chn.lChnId) == 0)
            return chnEditLogged(SVC_ERR_NOT_FOUND, __LINE__, "ModifyChnInfo", chn.lChnId);
        // The record replaces what the channel itself keeps; its kind, device and
        // states belong to the device.
        QSqlQuery q(d->store->Connection());
        q.prepare(QStringLiteral("UPDATE channels SET name = ?, ability = ?, privilege = ?, interface_type = ?,"
                                 " feature = ?, ptz = ?, input_cfg_off = ? WHERE id = ?"));
        q.addBindValue(name);
        q.addBindValue(static_cast<qint64>(chn.ulAbility));
        q.addBindValue(chn.nPrivilege);
        q.addBindValue(chn.nInterfaceType);
        q.addBindValue(static_cast<qint64>(chn.nFeature));
        q.addBindValue(chn.bPtz ? 1 : 0);
        // Only the value 1 is stored as 1, and a 2, for example, becomes 0.
        q.addBindValue(chn.nInputCfgOff == 1 ? 1 : 0);
        q.addBindValue(chn.lChnId);
        if (!q.exec())
            return chnEditLogged(SVC_ERR_DB_OPERATE, __LINE__, "ModifyChnInfo", chn.lChnId);
        // An UPDATE that matches no row is not an SQL error, so the row count is what reveals an
        // id without a channel. SQLite counts matched rows, so saving unchanged values still
        // passes.
        if (q.numRowsAffected() < 1)
            return chnEditLogged(SVC_ERR_NOT_FOUND, __LINE__, "ModifyChnInfo", chn.lChnId);
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE, chn.lChnId);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "ModifyChnInfo", result, oldName, QString::fromStdString(chn.strName), devName);

}

int CServiceManager::GetChnAudioSourceInfo(CHN_ID chnId, tagAudioSourceType& source)
{
    // Set before anything can return, so a failed call leaves the caller with no source rather
    // than an old value.
    source = AUDIO_SOURCE_NONE;
    SVC_CALL("GetChnAudioSourceInfo");
    int stored = 0;
    int rc = SVC_OK;
    if (!readAudioSource(*d->store, chnId, stored, rc))
        return rc;
    source = static_cast<tagAudioSourceType>(stored);
    return SVC_OK;
}

int CServiceManager::SetChnAudioSourceInfo(CHN_ID chnId, tagAudioSourceType source)
{
    const int result = [&]() -> int {
        SVC_CALL("SetChnAudioSourceInfo");
        // AUDIO_SOURCE_NONE is refused here too, so a channel that has a source can be switched
        // between the two but not left without one.
        if (source != AUDIO_SOURCE_INDEPENDENT && source != AUDIO_SOURCE_HDMI)
            return chnEditLogged(SVC_ERR_INVALID_PARAM, __LINE__, "SetChnAudioSourceInfo", chnId);
        int stored = 0;
        int rc = SVC_OK;
        if (!readAudioSource(*d->store, chnId, stored, rc))
            return chnEditLogged(rc, __LINE__, "SetChnAudioSourceInfo", chnId);
        // A channel without a selectable source keeps none.
        if (stored == AUDIO_SOURCE_NONE)
            return chnEditLogged(SVC_ERR_NOT_SUPPORTED, __LINE__, "SetChnAudioSourceInfo", chnId);
        QSqlQuery q(d->store->Connection());
        q.prepare(QStringLiteral("UPDATE channels SET audio_source = ? WHERE id = ?"));
        q.addBindValue(static_cast<int>(source));
        q.addBindValue(chnId);
        if (!q.exec())
            return chnEditLogged(SVC_ERR_DB_OPERATE, __LINE__, "SetChnAudioSourceInfo", chnId);
        return SVC_OK;
    }();
    return SvcOps::LoggedChannel(*d, "SetChnAudioSourceInfo", result, chnId);

}
