// Alarms of the facade: observers, acknowledgement, type tables and the
// linked snapshots.

#include "svc/oplog/oplog.h"
#include "alarmcenter.h"
#include "alarmstore.h"
#include "alarmtypes.h"

#include "svc/commonutil.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

const int kSnapshotsPerAlarm = 3;
const int kMaxRemarks = 128;

QString snapshotUrl(qint64 alarmId, int pos)
{
    return QStringLiteral("alarmsnap://%1/%2").arg(alarmId).arg(pos);
}

} // namespace

void CServiceManager::AlarmAttachEvent(IObserver<CAlarmBean>* pObserver)
{
    CAlarmCenter::Instance().AttachAlarm(pObserver);
}

void CServiceManager::AlarmDetachEvent(IObserver<CAlarmBean>* pObserver)
{
    CAlarmCenter::Instance().DetachAlarm(pObserver);
}

void CServiceManager::AlarmSoundAttachEvent(IObserver<int>* pObserver)
{
    CAlarmCenter::Instance().AttachSound(pObserver);
}

void CServiceManager::AlarmSoundDetachEvent(IObserver<int>* pObserver)
{
    CAlarmCenter::Instance().DetachSound(pObserver);
}

int CServiceManager::AlarmGetElement(qint64 alarmId, CAlarmBean& alarm)
{
    alarm = CAlarmBean();
    SVC_CALL("AlarmGetElement");
    return CAlarmStore::Get(*d->store, alarmId, alarm);
}

int CServiceManager::AlarmCheck(std::list<qint64>& ids, const char* remarks)
{
    return OpLog::Logged(*d, AlarmCheckRun(ids, remarks), 20, QString(), QString(), QString());
}

int CServiceManager::AlarmCheckRun(std::list<qint64>& ids, const char* remarks)
{
    SVC_CALL("AlarmCheck");
    const std::string strRemarks = remarks ? remarks : "";
    if (ids.empty() || QString::fromStdString(strRemarks).size() > kMaxRemarks)
        return LogOperationResult(SVC_ERR_INVALID_PARAM, "servicemanager_alarm", __LINE__, "AlarmCheck");
    // The acknowledging user is the session's.
    CUserBean user;
    if (int rc = d->session.QueryUserInfo(user))
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmCheck");
    const int rc = CAlarmStore::Check(*d->store, ids, user.strUserName, CSvcConfig::Instance().Now(), strRemarks);
    if (rc != SVC_OK)
        return LogOperationResult(rc, "servicemanager_alarm", __LINE__, "AlarmCheck",
                                  QStringLiteral("[%1 alarms]").arg(ids.size()));
    return SVC_OK;
}

void CServiceManager::GetAlarmType(int group, std::list<qint64>& lstType)
{
    lstType = AlarmTypes::GroupTypes(group);
}

int CServiceManager::IsDeviceAlarm(int type, qint64 sourceId)
{
    return AlarmTypes::IsDeviceAlarm(type, sourceId);
}

int CServiceManager::IsRecoverAlarm(int type)
{
    return AlarmTypes::IsRecoverAlarm(type);
}

int CServiceManager::AlarmGetSubTypeList(std::list<qint64>& lstSubType)
{
    lstSubType = AlarmTypes::SubTypes();
    return SVC_OK;
}

int CServiceManager::AlarmGetSubTypeName(qint64 code, std::string& name)
{
    return AlarmTypes::SubTypeName(code, name);
}

int CServiceManager::AlarmFindAlarmSnapShotURL(qint64 sourceId, N_TIME_T time, int type, int subType,
                                               std::list<CAlarmSnapshotPic>& lstPic)
{
    Q_UNUSED(subType);
    lstPic.clear();
    SVC_CALL("AlarmFindAlarmSnapShotURL");
    CAlarmBean alarm;
    const int rc = CAlarmStore::Find(*d->store, sourceId, time, type, alarm);
    if (rc == SVC_ERR_NOT_FOUND || (rc == SVC_OK && !alarm.bHasPicture))
        return SVC_ERR_NO_PICTURE;
    if (rc != SVC_OK)
        return rc;
    for (int pos = 0; pos < kSnapshotsPerAlarm; ++pos) {
        CAlarmSnapshotPic pic;
        pic.strUrl = snapshotUrl(alarm.lAlarmId, pos).toStdString();
        lstPic.push_back(pic);
    }
    return SVC_OK;
}

int CServiceManager::AlarmSaveSnapshotFile(const std::string& url, const QString& path)
{
    SVC_CALL("AlarmSaveSnapshotFile");
    static const QRegularExpression re(QStringLiteral("^alarmsnap://(\\d+)/(\\d+)$"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(url));
    if (!m.hasMatch() || path.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    CAlarmBean alarm;
    if (int rc = CAlarmStore::Get(*d->store, m.captured(1).toLongLong(), alarm))
        return rc;
    if (!alarm.bHasPicture)
        return SVC_ERR_NO_PICTURE;
    // The camera's picture at the alarm: a drawn scene (no fonts: the
    // library may run without a GUI application) with the alarm's data as
    // the picture's comment.
    const int pos = m.captured(2).toInt();
    QImage img(640, 360, QImage::Format_RGB32);
    img.fill(QColor(30 + 20 * (pos % 8), 45, 60));
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(200, 60, 60), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(200 + 40 * (pos % 8), 120, 160, 140);
        p.fillRect(0, 330, 640, 30, QColor(10, 10, 10));
    }
    img.setText(QStringLiteral("Description"), QStringLiteral("%1 %2 %3 #%4")
                                                   .arg(QString::fromStdString(alarm.strSource),
                                                        QString::fromStdString(alarm.strAlarmTime))
                                                   .arg(alarm.nAlarmType)
                                                   .arg(pos + 1));
    const QString file = path + QStringLiteral(".jpg");
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString temp = file + QStringLiteral(".part");
    if (!img.save(temp, "JPG", 85))
        return SVC_ERR_IO;
    QFile::remove(file);
    return QFile::rename(temp, file) ? int(SVC_OK) : int(SVC_ERR_IO);
}

namespace svc_test {

int FireAlarm(const AlarmSpec& spec, qint64* pAlarmId)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CAlarmCenter::Instance().Raise(d, spec, pAlarmId); });
}

int FireRandomAlarm(qint64* pAlarmId)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CAlarmCenter::Instance().RaiseRandom(d, pAlarmId); });
}

void SetAlarmRate(double perMinute)
{
    CAlarmCenter::Instance().SetRate(perMinute);
}

double AlarmRate()
{
    return CAlarmCenter::Instance().Rate();
}

} // namespace svc_test
