#include "settingsrecords.h"

#include "svc/alarm/alarmsettings.h"
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/core/secretbox.h"
#include "svc/servicemanager.h"
#include "svc/session/session.h"
#include "svc/core/store.h"
#include "svc/video/video_sim.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <string>
#include <utility>

#define RECORDS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "settingsrecords", __LINE__, text)

namespace {

const char kDefaultLanguage[] = "Eng";
const int kMaxLockMinutes = 1440;   // record 5: at most a day

QString keyOf(int type)
{
    return QStringLiteral("sysconfig.%1").arg(type);
}

// The record class of a served type.
const std::type_info* recordClass(int type)
{
    switch (type) {
    case SYSCFG_VIDEO:
        return &typeid(CVideoParam);
    case SYSCFG_AUDIO:
        return &typeid(CAudioParam);
    case SYSCFG_SNAPSHOT:
        return &typeid(CSnapshotParam);
    case SYSCFG_RECORD:
        return &typeid(CRecordCfgParam);
    case SYSCFG_STARTUP:
        return &typeid(CStartupParam);
    case SYSCFG_LOCK:
        return &typeid(CLockAppParam);
    case SYSCFG_CUSTOMIZED:
        return &typeid(CCustomizedInfo);
    case SYSCFG_LANGUAGE:
        return &typeid(std::string);
    case SYSCFG_LOGIN_FORM_MODE:
        return &typeid(int);
    case SYSCFG_WALL:
        return &typeid(CWallParam);
    case SYSCFG_ALARM:
        return &typeid(CAlarmParam);
    case SYSCFG_LOG:
        return &typeid(CLogParam);
    case SYSCFG_SERVICE:
        return &typeid(CServiceParam);
    case SYSCFG_EMAIL:
        return &typeid(CEmailParam);
    default:
        return nullptr;
    }
}

// 0 when the type is served and the class fits (or is not told).
int checkType(int type, const void* rec, const std::type_info* recType)
{
    const std::type_info* expected = recordClass(type);
    if (!expected || !rec)
        return SVC_ERR_INVALID_PARAM;
    if (recType && *recType != *expected)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

bool isLanguage(const std::string& code)
{
    const CCustomizedInfo info = CSettingsRecords::Customized();
    return info.mapLanguage.find(code) != info.mapLanguage.end();
}

CStartupParam defaultStartup()
{
    CStartupParam p;
    p.nPort = CSession::kDefaultPort;
    return p;
}

std::string text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString().toStdString();
}

int number(const QJsonObject& o, const char* key, int fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

CStartupParam startupFromJson(const QJsonObject& o)
{
    CStartupParam p = defaultStartup();
    p.nAutoLogin = number(o, "autoLogin", p.nAutoLogin);
    p.nSavePwd = number(o, "savePassword", p.nSavePwd);
    p.bWinAutoLogin = number(o, "winAutoLogin", p.bWinAutoLogin);
    p.strWinUser = text(o, "winUser");
    p.strWinPassword = text(o, "winPassword");
    p.nLoginType = number(o, "loginType", p.nLoginType);
    p.strServerIp = text(o, "serverIp");
    p.nPort = number(o, "port", p.nPort);
    p.strUser = text(o, "user");
    p.strPassword = text(o, "password");
    p.nCloudRegion = number(o, "cloudRegion", p.nCloudRegion);
    p.strCloudUser = text(o, "cloudUser");
    p.strCloudPwd = text(o, "cloudPassword");
    p.strCloudDevId = text(o, "cloudDevId");
    return p;
}

QJsonObject startupToJson(const CStartupParam& p)
{
    auto s = [](const std::string& v) { return QString::fromStdString(v); };
    QJsonObject o;
    o.insert(QStringLiteral("autoLogin"), p.nAutoLogin);
    o.insert(QStringLiteral("savePassword"), p.nSavePwd);
    o.insert(QStringLiteral("winAutoLogin"), p.bWinAutoLogin);
    o.insert(QStringLiteral("winUser"), s(p.strWinUser));
    o.insert(QStringLiteral("winPassword"), s(p.strWinPassword));
    o.insert(QStringLiteral("loginType"), p.nLoginType);
    o.insert(QStringLiteral("serverIp"), s(p.strServerIp));
    o.insert(QStringLiteral("port"), p.nPort);
    o.insert(QStringLiteral("user"), s(p.strUser));
    o.insert(QStringLiteral("password"), s(p.strPassword));
    o.insert(QStringLiteral("cloudRegion"), p.nCloudRegion);
    o.insert(QStringLiteral("cloudUser"), s(p.strCloudUser));
    o.insert(QStringLiteral("cloudPassword"), s(p.strCloudPwd));
    o.insert(QStringLiteral("cloudDevId"), s(p.strCloudDevId));
    return o;
}

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

// A password field as it is to be stored: sealed. A sealed value that does
// not open is refused rather than stored.
int sealField(const std::string& in, std::string& out)
{
    if (CSecretBox::IsSealed(in)) {
        std::string plain;
        const int rc = CSecretBox::Open(in, plain);
        if (!plain.empty())
            std::fill(plain.begin(), plain.end(), '\0');
        if (rc != SVC_OK)
            return rc;
        out = in;
        return SVC_OK;
    }
    return CCommonUtil::ClearTextEncrypt(in, out);
}

// ---- records 0..3: video, audio, snapshots, recordings ----

bool isStream(int v)
{
    return v == 0 || v == 1 || v == 2 || v == 10;
}

bool isSampleRate(int v)
{
    return v == 0 || v == 1;
}

bool isAudioCodec(int v)
{
    return v == 1 || v == 2 || v == 6;
}

bool isRecFormat(int v)
{
    return v == 0 || v == 3;
}

bool isProcessMode(int v)
{
    return v == 0 || v == 1 || v == 3;
}

bool isDisplayMode(int v)
{
    return v >= 0 && v <= 2;
}

// A folder as stored: absolute, "/" separators, ending with "/"; empty when
// the text is no usable folder.
QString folderOf(const QString& path)
{
    if (path.trimmed().isEmpty() || path.contains(QChar(0)))
        return QString();
    QString f = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!QDir::isAbsolutePath(f))
        return QString();
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString textOr(const QJsonObject& o, const char* key, const QString& fallback)
{
    const QString v = folderOf(o.value(QLatin1String(key)).toString());
    return v.isEmpty() ? fallback : v;
}

// A stored number when it passes the check, else the default.
template <class Check>
int checked(const QJsonObject& o, const char* key, int fallback, Check ok)
{
    const int v = number(o, key, fallback);
    return ok(v) ? v : fallback;
}

CVideoParam defaultVideo()
{
    CVideoParam p;
    p.nStreamType = STREAM_TYPE_AUTO;
    p.nTransProtocol = 1;
    p.bMaxWndMainStream = 1;
    return p;
}

CAudioParam defaultAudio()
{
    CAudioParam p;
    p.nAudioCodec = 2;
    p.nSampleRate = 0;
    return p;
}

CSnapshotParam defaultSnapshot()
{
    CSnapshotParam p;
    p.nPicFormat = 1;
    p.nSnapCount = 3;
    p.nSnapInterval = 1;
    p.nSnapMode = 0;
    p.strSavePath = folderOf(CVideoSim::SnapshotDir());
    return p;
}

CRecordCfgParam defaultRecordCfg()
{
    CRecordCfgParam p;
    p.strLocalRecPath = folderOf(CVideoSim::RecordDir());
    p.strDownloadPath = folderOf(CCommonUtil::GetDefaultDataPath() + QStringLiteral("download/"));
    p.nDownloadSpeed = 0;
    return p;
}

bool validVideo(const CVideoParam& p)
{
    return isProcessMode(p.nProcessMode) && isDisplayMode(p.nDisplayMode) && isFlag(p.nStreamPolicy)
           && isStream(p.nStreamType) && isFlag(p.nTransProtocol) && isFlag(p.bMaxWndMainStream) && isFlag(p.bGpuMode)
           && isFlag(p.bShowVcaRule) && isFlag(p.bShortPtzCtrl);
}

bool validAudio(const CAudioParam& p)
{
    return isAudioCodec(p.nAudioCodec) && isSampleRate(p.nSampleRate);
}

bool validSnapCount(int v)
{
    return v >= 1 && v <= 100;
}

bool validSnapInterval(int v)
{
    return v >= 1 && v <= 3600;
}

bool validSnapshot(const CSnapshotParam& p)
{
    return isFlag(p.nPicFormat) && validSnapCount(p.nSnapCount) && validSnapInterval(p.nSnapInterval)
           && isFlag(p.nSnapMode) && !folderOf(p.strSavePath).isEmpty();
}

bool validRecordCfg(const CRecordCfgParam& p)
{
    return isRecFormat(p.nLocalRecFormat) && isRecFormat(p.nDownloadFormat) && p.nDownloadSpeed >= 0 && p.nDownloadSpeed <= 2
           && isFlag(p.nFastCode)
           && !folderOf(p.strLocalRecPath).isEmpty() && !folderOf(p.strDownloadPath).isEmpty();
}

// Reads record 0..3 from its stored text (the defaults for what is missing
// or damaged).
void readMediaRecord(int type, const QString* stored, void* rec)
{
    QJsonObject o;
    if (stored) {
        const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
        if (doc.isObject())
            o = doc.object();
        else
            RECORDS_LOG(3, QStringLiteral("The stored settings record %1 is damaged; using the defaults").arg(type));
    }
    switch (type) {
    case SYSCFG_VIDEO: {
        const CVideoParam def = defaultVideo();
        CVideoParam p;
        p.nProcessMode = checked(o, "processMode", def.nProcessMode, isProcessMode);
        p.nDisplayMode = checked(o, "displayMode", def.nDisplayMode, isDisplayMode);
        p.nStreamPolicy = checked(o, "streamPolicy", def.nStreamPolicy, isFlag);
        p.nStreamType = checked(o, "stream", def.nStreamType, isStream);
        p.nTransProtocol = checked(o, "transport", def.nTransProtocol, isFlag);
        p.bMaxWndMainStream = checked(o, "maxWndMainStream", def.bMaxWndMainStream, isFlag);
        p.bGpuMode = checked(o, "gpu", def.bGpuMode, isFlag);
        p.bShowVcaRule = checked(o, "vcaRule", def.bShowVcaRule, isFlag);
        p.bShortPtzCtrl = checked(o, "shortPtz", def.bShortPtzCtrl, isFlag);
        *static_cast<CVideoParam*>(rec) = p;
        break;
    }
    case SYSCFG_AUDIO: {
        const CAudioParam def = defaultAudio();
        CAudioParam p;
        p.nAudioCodec = checked(o, "codec", def.nAudioCodec, isAudioCodec);
        p.nSampleRate = checked(o, "sampleRate", def.nSampleRate, isSampleRate);
        *static_cast<CAudioParam*>(rec) = p;
        break;
    }
    case SYSCFG_SNAPSHOT: {
        const CSnapshotParam def = defaultSnapshot();
        CSnapshotParam p;
        p.nPicFormat = checked(o, "format", def.nPicFormat, isFlag);
        p.nSnapCount = checked(o, "count", def.nSnapCount, validSnapCount);
        p.nSnapInterval = checked(o, "interval", def.nSnapInterval, validSnapInterval);
        p.nSnapMode = checked(o, "mode", def.nSnapMode, isFlag);
        p.strSavePath = textOr(o, "path", def.strSavePath);
        *static_cast<CSnapshotParam*>(rec) = p;
        break;
    }
    default: {
        const CRecordCfgParam def = defaultRecordCfg();
        CRecordCfgParam p;
        p.nLocalRecFormat = checked(o, "localFormat", def.nLocalRecFormat, isRecFormat);
        p.nDownloadFormat = checked(o, "downloadFormat", def.nDownloadFormat, isRecFormat);
        p.nReserved = number(o, "reserved", def.nReserved);
        p.strLocalRecPath = textOr(o, "localPath", def.strLocalRecPath);
        p.strDownloadPath = textOr(o, "downloadPath", def.strDownloadPath);
        p.nDownloadSpeed = checked(o, "downloadSpeed", def.nDownloadSpeed, [](int v) { return v >= 0 && v <= 2; });
        p.nFastCode = checked(o, "fastCode", def.nFastCode, isFlag);
        *static_cast<CRecordCfgParam*>(rec) = p;
        break;
    }
    }
}

// The text to store for record 0..3; false for a record with a bad field.
bool writeMediaRecord(int type, const void* rec, QString& value)
{
    QJsonObject o;
    switch (type) {
    case SYSCFG_VIDEO: {
        const CVideoParam& p = *static_cast<const CVideoParam*>(rec);
        if (!validVideo(p))
            return false;
        o.insert(QStringLiteral("processMode"), p.nProcessMode);
        o.insert(QStringLiteral("displayMode"), p.nDisplayMode);
        o.insert(QStringLiteral("streamPolicy"), p.nStreamPolicy);
        o.insert(QStringLiteral("stream"), p.nStreamType);
        o.insert(QStringLiteral("transport"), p.nTransProtocol);
        o.insert(QStringLiteral("maxWndMainStream"), p.bMaxWndMainStream);
        o.insert(QStringLiteral("gpu"), p.bGpuMode);
        o.insert(QStringLiteral("vcaRule"), p.bShowVcaRule);
        o.insert(QStringLiteral("shortPtz"), p.bShortPtzCtrl);
        break;
    }
    case SYSCFG_AUDIO: {
        const CAudioParam& p = *static_cast<const CAudioParam*>(rec);
        if (!validAudio(p))
            return false;
        o.insert(QStringLiteral("codec"), p.nAudioCodec);
        o.insert(QStringLiteral("sampleRate"), p.nSampleRate);
        break;
    }
    case SYSCFG_SNAPSHOT: {
        const CSnapshotParam& p = *static_cast<const CSnapshotParam*>(rec);
        if (!validSnapshot(p))
            return false;
        o.insert(QStringLiteral("format"), p.nPicFormat);
        o.insert(QStringLiteral("count"), p.nSnapCount);
        o.insert(QStringLiteral("interval"), p.nSnapInterval);
        o.insert(QStringLiteral("mode"), p.nSnapMode);
        o.insert(QStringLiteral("path"), folderOf(p.strSavePath));
        break;
    }
    default: {
        const CRecordCfgParam& p = *static_cast<const CRecordCfgParam*>(rec);
        if (!validRecordCfg(p))
            return false;
        o.insert(QStringLiteral("localFormat"), p.nLocalRecFormat);
        o.insert(QStringLiteral("downloadFormat"), p.nDownloadFormat);
        o.insert(QStringLiteral("reserved"), p.nReserved);
        o.insert(QStringLiteral("localPath"), folderOf(p.strLocalRecPath));
        o.insert(QStringLiteral("downloadPath"), folderOf(p.strDownloadPath));
        o.insert(QStringLiteral("downloadSpeed"), p.nDownloadSpeed);
        o.insert(QStringLiteral("fastCode"), p.nFastCode);
        break;
    }
    }
    value = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return true;
}

bool isMediaRecord(int type)
{
    return type == SYSCFG_VIDEO || type == SYSCFG_AUDIO || type == SYSCFG_SNAPSHOT || type == SYSCFG_RECORD;
}

// Record 14 while the service is not running: straight from the database
// file, opened read-only; the default when there is none yet.
std::string languageBeforeStart()
{
    const QString file = CCommonUtil::GetDefaultDataPath() + QStringLiteral("wallclient.db");
    if (!QFileInfo::exists(file))
        return kDefaultLanguage;
    static QAtomicInt serial;
    const QString name = QStringLiteral("svc-settings-ro-%1").arg(serial.fetchAndAddRelaxed(1));
    std::string code;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"))) {
                q.addBindValue(keyOf(SYSCFG_LANGUAGE));
                if (q.exec() && q.next())
                    code = q.value(0).toString().toStdString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return isLanguage(code) ? code : std::string(kDefaultLanguage);
}

bool isRetention(int v)
{
    return v >= 0 && v <= 3;
}

bool isSyncInterval(int v)
{
    switch (v) {
    case 5: case 15: case 30: case 60: case 120: case 240: case 480: case 720: case 1440:
        return true;
    default:
        return false;
    }
}

// An absolute http or https address with a host, at most 512 characters.
bool isWebAddress(const std::string& v)
{
    if (v.empty() || v.size() > 512)
        return false;
    const QUrl url(QString::fromStdString(v), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool fitsText(const std::string& v, int maxChars)
{
    return QString::fromStdString(v).size() <= maxChars;
}

bool validEmail(const CEmailParam& p)
{
    if (p.nSmtpPort < 0 || p.nSmtpPort > 65535 || !isFlag(p.bEnableSsl) || !isFlag(p.bEnableAuth))
        return false;
    for (const std::string* f : {&p.strSmtpServer, &p.strMailUser, &p.strSender, &p.strReceiver1, &p.strReceiver2,
                                 &p.strReceiver3})
        if (!fitsText(*f, 32))
            return false;
    return true;
}

QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject objectOf(const QString* stored, int type)
{
    if (!stored)
        return QJsonObject();
    const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
    if (!doc.isObject())
        RECORDS_LOG(3, QStringLiteral("The stored settings record %1 is damaged; using the defaults").arg(type));
    return doc.object();
}

} // namespace

CCustomizedInfo CSettingsRecords::Customized()
{
    CCustomizedInfo info;
    info.strTitle = "Video Wall Client";
    info.strSoftwareName = "Video Wall Client";
    info.mapLanguage = {{"Eng", "English"}, {"Chs", "简体中文"}};
    info.strLanguage = kDefaultLanguage;
    info.nShowProgress = 1;
    info.strClientName = "Video Wall Client";
    return info;
}

QString CSettingsRecords::KeyOf(int type)
{
    return keyOf(type);
}

QString CSettingsRecords::StagedKeyOf(int type)
{
    return QStringLiteral("sysconfig.staged.%1").arg(type);
}

bool CSettingsRecords::IsServed(int type)
{
    return recordClass(type) != nullptr;
}

int CSettingsRecords::Decode(int type, const QString* stored, void* rec)
{
    if (!rec || !recordClass(type) || type == SYSCFG_CUSTOMIZED)
        return SVC_ERR_INVALID_PARAM;
    if (isMediaRecord(type)) {
        readMediaRecord(type, stored, rec);
        return SVC_OK;
    }
    switch (type) {
    case SYSCFG_LANGUAGE: {
        const std::string code = stored ? stored->toStdString() : std::string();
        *static_cast<std::string*>(rec) = isLanguage(code) ? code : std::string(kDefaultLanguage);
        return SVC_OK;
    }
    case SYSCFG_LOCK: {
        CLockAppParam& out = *static_cast<CLockAppParam*>(rec);
        out = CLockAppParam();
        const QJsonObject o = objectOf(stored, type);
        out.bLockApp = number(o, "lock", out.bLockApp) != 0 ? 1 : 0;
        const int minutes = number(o, "minutes", static_cast<int>(out.nLockMinutes));
        out.nLockMinutes = minutes >= 0 && minutes <= kMaxLockMinutes ? static_cast<unsigned>(minutes) : 5u;
        return SVC_OK;
    }
    case SYSCFG_ALARM:
        *static_cast<CAlarmParam*>(rec) = AlarmSettings::Read(stored);
        return SVC_OK;
    case SYSCFG_WALL: {
        // Record 16: {"selWndOnTop": 0/1}; anything else reads as the default.
        CWallParam& out = *static_cast<CWallParam*>(rec);
        out = CWallParam();
        out.bSelWndOnTop = checked(objectOf(stored, type), "selWndOnTop", out.bSelWndOnTop, isFlag);
        return SVC_OK;
    }
    case SYSCFG_LOGIN_FORM_MODE: {
        bool ok = false;
        const int mode = stored ? stored->toInt(&ok) : 0;
        *static_cast<int*>(rec) = ok && isFlag(mode) ? mode : 0;
        return SVC_OK;
    }
    case SYSCFG_LOG: {
        CLogParam& out = *static_cast<CLogParam*>(rec);
        out = CLogParam();
        const QJsonObject o = objectOf(stored, type);
        out.nOpLogRetention = checked(o, "opLog", out.nOpLogRetention, isRetention);
        out.nAlarmLogRetention = checked(o, "alarmLog", out.nAlarmLogRetention, isRetention);
        return SVC_OK;
    }
    case SYSCFG_SERVICE: {
        CServiceParam& out = *static_cast<CServiceParam*>(rec);
        out = CServiceParam();
        const QJsonObject o = objectOf(stored, type);
        out.bAutoTimeSync = checked(o, "autoTimeSync", out.bAutoTimeSync, isFlag);
        out.nSyncInterval = checked(o, "syncInterval", out.nSyncInterval, isSyncInterval);
        for (auto field : {std::make_pair("cloudRegisterUrl", &out.strCloudRegisterUrl),
                           std::make_pair("cloudPasswordUrl", &out.strCloudPasswordUrl)}) {
            const std::string v = text(o, field.first);
            if (isWebAddress(v))
                *field.second = v;
        }
        return SVC_OK;
    }
    case SYSCFG_EMAIL: {
        CEmailParam& out = *static_cast<CEmailParam*>(rec);
        out = CEmailParam();
        const QJsonObject o = objectOf(stored, type);
        if (o.isEmpty())
            return SVC_OK;
        out.strSmtpServer = text(o, "server");
        out.nSmtpPort = checked(o, "port", out.nSmtpPort, [](int v) { return v >= 0 && v <= 65535; });
        out.bEnableSsl = checked(o, "ssl", out.bEnableSsl, isFlag);
        out.bEnableAuth = checked(o, "auth", out.bEnableAuth, isFlag);
        out.strMailUser = text(o, "user");
        out.strMailPassword = text(o, "password");
        out.strSender = text(o, "sender");
        out.strReceiver1 = text(o, "receiver1");
        out.strReceiver2 = text(o, "receiver2");
        out.strReceiver3 = text(o, "receiver3");
        return SVC_OK;
    }
    default: {
        // SYSCFG_STARTUP
        CStartupParam& out = *static_cast<CStartupParam*>(rec);
        const QJsonObject o = objectOf(stored, type);
        out = stored && !o.isEmpty() ? startupFromJson(o) : defaultStartup();
        return SVC_OK;
    }
    }
}

int CSettingsRecords::Encode(int type, const void* rec, QString& value)
{
    if (!rec || !recordClass(type))
        return SVC_ERR_INVALID_PARAM;
    switch (type) {
    case SYSCFG_CUSTOMIZED:
        return SVC_ERR_NOT_SUPPORTED;
    case SYSCFG_LANGUAGE: {
        const std::string& code = *static_cast<const std::string*>(rec);
        if (!isLanguage(code))
            return SVC_ERR_INVALID_PARAM;
        value = QString::fromStdString(code);
        return SVC_OK;
    }
    case SYSCFG_LOCK: {
        const CLockAppParam& p = *static_cast<const CLockAppParam*>(rec);
        if (p.nLockMinutes > static_cast<unsigned>(kMaxLockMinutes))
            return SVC_ERR_INVALID_PARAM;
        QJsonObject o;
        o.insert(QStringLiteral("lock"), p.bLockApp != 0 ? 1 : 0);
        o.insert(QStringLiteral("minutes"), static_cast<int>(p.nLockMinutes));
        value = compact(o);
        return SVC_OK;
    }
    case SYSCFG_LOGIN_FORM_MODE: {
        const int mode = *static_cast<const int*>(rec);
        if (!isFlag(mode))
            return SVC_ERR_INVALID_PARAM;
        value = QString::number(mode);
        return SVC_OK;
    }
    case SYSCFG_WALL: {
        const CWallParam& p = *static_cast<const CWallParam*>(rec);
        if (!isFlag(p.bSelWndOnTop))
            return SVC_ERR_INVALID_PARAM;
        QJsonObject o;
        o.insert(QStringLiteral("selWndOnTop"), p.bSelWndOnTop);
        value = compact(o);
        return SVC_OK;
    }
    case SYSCFG_ALARM:
        return AlarmSettings::Write(*static_cast<const CAlarmParam*>(rec), value) ? SVC_OK : SVC_ERR_INVALID_PARAM;
    case SYSCFG_VIDEO:
    case SYSCFG_AUDIO:
    case SYSCFG_SNAPSHOT:
    case SYSCFG_RECORD:
        return writeMediaRecord(type, rec, value) ? SVC_OK : SVC_ERR_INVALID_PARAM;
    case SYSCFG_LOG: {
        const CLogParam& p = *static_cast<const CLogParam*>(rec);
        if (!isRetention(p.nOpLogRetention) || !isRetention(p.nAlarmLogRetention))
            return SVC_ERR_INVALID_PARAM;
        QJsonObject o;
        o.insert(QStringLiteral("opLog"), p.nOpLogRetention);
        o.insert(QStringLiteral("alarmLog"), p.nAlarmLogRetention);
        value = compact(o);
        return SVC_OK;
    }
    case SYSCFG_SERVICE: {
        const CServiceParam& p = *static_cast<const CServiceParam*>(rec);
        if (!isFlag(p.bAutoTimeSync) || !isSyncInterval(p.nSyncInterval) || !isWebAddress(p.strCloudRegisterUrl) ||
            !isWebAddress(p.strCloudPasswordUrl))
            return SVC_ERR_INVALID_PARAM;
        QJsonObject o;
        o.insert(QStringLiteral("autoTimeSync"), p.bAutoTimeSync);
        o.insert(QStringLiteral("syncInterval"), p.nSyncInterval);
        o.insert(QStringLiteral("cloudRegisterUrl"), QString::fromStdString(p.strCloudRegisterUrl));
        o.insert(QStringLiteral("cloudPasswordUrl"), QString::fromStdString(p.strCloudPasswordUrl));
        value = compact(o);
        return SVC_OK;
    }
    case SYSCFG_EMAIL: {
        const CEmailParam& p = *static_cast<const CEmailParam*>(rec);
        if (!validEmail(p))
            return SVC_ERR_INVALID_PARAM;
        std::string sealed;
        if (int rc = sealField(p.strMailPassword, sealed))
            return rc;
        auto qs = [](const std::string& v) { return QString::fromStdString(v); };
        QJsonObject o;
        o.insert(QStringLiteral("server"), qs(p.strSmtpServer));
        o.insert(QStringLiteral("port"), p.nSmtpPort);
        o.insert(QStringLiteral("ssl"), p.bEnableSsl);
        o.insert(QStringLiteral("auth"), p.bEnableAuth);
        o.insert(QStringLiteral("user"), qs(p.strMailUser));
        o.insert(QStringLiteral("password"), qs(sealed));
        o.insert(QStringLiteral("sender"), qs(p.strSender));
        o.insert(QStringLiteral("receiver1"), qs(p.strReceiver1));
        o.insert(QStringLiteral("receiver2"), qs(p.strReceiver2));
        o.insert(QStringLiteral("receiver3"), qs(p.strReceiver3));
        value = compact(o);
        return SVC_OK;
    }
    default: {
        CStartupParam p = *static_cast<const CStartupParam*>(rec);
        if (!isFlag(p.nAutoLogin) || !isFlag(p.nSavePwd) || !isFlag(p.bWinAutoLogin) || !isFlag(p.nLoginType)
            || !isFlag(p.nCloudRegion) || p.nPort < 0 || p.nPort > 65535)
            return SVC_ERR_INVALID_PARAM;
        for (std::string* field : {&p.strPassword, &p.strCloudPwd, &p.strWinPassword}) {
            std::string sealed;
            if (int rc = sealField(*field, sealed))
                return rc;
            field->swap(sealed);
        }
        value = compact(startupToJson(p));
        return SVC_OK;
    }
    }
}

int CSettingsRecords::Get(CStore* store, int type, void* rec, const std::type_info* recType)
{
    if (int rc = checkType(type, rec, recType))
        return rc;
    if (type == SYSCFG_CUSTOMIZED) {
        *static_cast<CCustomizedInfo*>(rec) = Customized();
        return SVC_OK;
    }
    if (type == SYSCFG_LANGUAGE && !store) {
        *static_cast<std::string*>(rec) = languageBeforeStart();
        return SVC_OK;
    }
    if (!store)
        return SVC_ERR_FAILED;
    QString value;
    const bool stored = store->ReadSetting(keyOf(type), value);
    return Decode(type, stored ? &value : nullptr, rec);
}

int CSettingsRecords::Set(CStore& store, int type, const void* rec, const std::type_info* recType)
{
    if (int rc = checkType(type, rec, recType))
        return rc;
    QString value;
    if (int rc = Encode(type, rec, value))
        return rc;
    return store.WriteSetting(keyOf(type), value) ? SVC_OK : SVC_ERR_DB_OPERATE;
}

void CSettingsRecords::Clear(int type, void* rec, const std::type_info* recType)
{
    if (checkType(type, rec, recType) != SVC_OK)
        return;
    switch (type) {
    case SYSCFG_STARTUP: *static_cast<CStartupParam*>(rec) = CStartupParam(); break;
    case SYSCFG_CUSTOMIZED: *static_cast<CCustomizedInfo*>(rec) = CCustomizedInfo(); break;
    case SYSCFG_LANGUAGE: static_cast<std::string*>(rec)->clear(); break;
    case SYSCFG_LOGIN_FORM_MODE: *static_cast<int*>(rec) = 0; break;
    case SYSCFG_WALL: *static_cast<CWallParam*>(rec) = CWallParam(); break;
    case SYSCFG_LOCK: *static_cast<CLockAppParam*>(rec) = CLockAppParam(); break;
    case SYSCFG_VIDEO: *static_cast<CVideoParam*>(rec) = CVideoParam(); break;
    case SYSCFG_AUDIO: *static_cast<CAudioParam*>(rec) = CAudioParam(); break;
    case SYSCFG_SNAPSHOT: *static_cast<CSnapshotParam*>(rec) = CSnapshotParam(); break;
    case SYSCFG_RECORD: *static_cast<CRecordCfgParam*>(rec) = CRecordCfgParam(); break;
    case SYSCFG_ALARM: *static_cast<CAlarmParam*>(rec) = CAlarmParam(); break;
    case SYSCFG_LOG: *static_cast<CLogParam*>(rec) = CLogParam(); break;
    case SYSCFG_SERVICE: *static_cast<CServiceParam*>(rec) = CServiceParam(); break;
    case SYSCFG_EMAIL: *static_cast<CEmailParam*>(rec) = CEmailParam(); break;
    default: break;
    }
}

int CSettingsRecords::Reset(CStore& store, int type)
{
    if (!recordClass(type))
        return SVC_ERR_INVALID_PARAM;
    if (type == SYSCFG_CUSTOMIZED)
        return SVC_OK;
    return store.RemoveSetting(keyOf(type)) ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CSettingsRecords::ApplyStaged(CStore& store)
{
    int rc = SVC_OK;
    for (int type : ArchiveTypes()) {
        QString value;
        if (!store.ReadSetting(StagedKeyOf(type), value))
            continue;
        if (!store.WriteSetting(keyOf(type), value) || !store.RemoveSetting(StagedKeyOf(type))) {
            RECORDS_LOG(3, QStringLiteral("The imported settings record %1 could not be applied").arg(type));
            rc = SVC_ERR_DB_OPERATE;
        }
    }
    return rc;
}

const std::vector<int>& CSettingsRecords::ArchiveTypes()
{
    static const std::vector<int> types = {SYSCFG_VIDEO,  SYSCFG_AUDIO,   SYSCFG_SNAPSHOT, SYSCFG_RECORD, SYSCFG_STARTUP,
                                           SYSCFG_LOCK,   SYSCFG_LOG,     SYSCFG_ALARM,    SYSCFG_SERVICE, SYSCFG_EMAIL,
                                           SYSCFG_LANGUAGE, SYSCFG_WALL,  SYSCFG_LOGIN_FORM_MODE};
    return types;
}

namespace {
QAtomicInt g_noGpu;
}

void CSettingsRecords::SetNoGpu(bool none)
{
    g_noGpu.storeRelaxed(none ? 1 : 0);
}

tagGpuAbleState CSettingsRecords::GpuState()
{
    tagGpuAbleState state;
    if (g_noGpu.loadRelaxed())
        return state;
    QFile f(CCommonUtil::GetSiteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return state;
    const QJsonObject gpu = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("gpu")).toObject();
    state.bH264 = gpu.value(QStringLiteral("h264")).toInt() == 1 ? 1 : 0;
    state.bH265 = gpu.value(QStringLiteral("h265")).toInt() == 1 ? 1 : 0;
    return state;
}
