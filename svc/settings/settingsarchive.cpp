/*
 * Saves the settings records as a zip archive and turns such an archive back into staged records
 * in the store. Export passes the stored value of each archive type through Decode and Encode,
 * writes the result as a JSON entry and lists the types in a manifest. Import checks the zip
 * directory first, then the contents, the manifest and the records, and touches the store once the
 * last record has passed. It writes under the StagedKeyOf keys, so the records under KeyOf stay as
 * they were. Both directions share entryOf and entryObject, which tie a type to its entry name and
 * its JSON form.
 */
#include "settingsarchive.h"

#include "settingsrecords.h"
#include "svc/core/privatefiles.h"
#include "svc/core/secretbox.h"
#include "svc/core/store.h"
#include "svc/core/zipio.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThread>


#include <cstdio>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <string>

// A macro rather than a function, so that __LINE__ gives the line of the place that logs.
#define ARCHIVE_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "settingsarchive", __LINE__, text)

const char* const CSettingsArchive::kFormat = "wallclient-sysconfig";

namespace {

const char kManifest[] = "manifest.json";

// Type 3 gives "records/3.json". Export names its entries with this and Import builds its list of
// accepted names from it, so a change here makes existing archives unreadable.
QString entryOf(int type)
{
    return QStringLiteral("records/%1.json").arg(type);
}

// Records 14 and 17 are no JSON objects when stored.
bool isScalar(int type)
{
    return type == SYSCFG_LANGUAGE || type == SYSCFG_LOGIN_FORM_MODE;
}

// Scalars are wrapped in an object with one key: "Eng" becomes {"value":"Eng"} and the text 1
// becomes {"value":1}. Stored text that is no JSON object gives an empty object. storedOf is the
// reverse.
QJsonObject entryObject(int type, const QString& stored)
{
    if (type == SYSCFG_LANGUAGE)
        return QJsonObject{{QStringLiteral("value"), stored}};
    if (type == SYSCFG_LOGIN_FORM_MODE)
        return QJsonObject{{QStringLiteral("value"), stored.toInt()}};
    return QJsonDocument::fromJson(stored.toUtf8()).object();
}

// The stored text of an archive entry; false for one of the wrong shape.
bool storedOf(int type, const QJsonObject& o, QString& stored)
{
    // The fields of these records are not looked at here; Import finds wrong ones by decoding and
    // encoding the text again.
    if (!isScalar(type)) {
        stored = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
        return true;
    }
    // A second key beside "value" makes the entry malformed.
    if (o.size() != 1)
        return false;
    const QJsonValue v = o.value(QStringLiteral("value"));
    if (type == SYSCFG_LANGUAGE && v.isString()) {
        stored = v.toString();
        return true;
    }
    // JSON numbers are doubles. toInt gives 0 for a fraction, so 1.5 differs from its integer form
    // and is turned down, while 1 passes.
    if (type == SYSCFG_LOGIN_FORM_MODE && v.isDouble() && v.toDouble() == v.toInt()) {
        stored = QString::number(v.toInt());
        return true;
    }
    return false;
}

// The keys of a record's sealed passwords and of its folders.
QStringList passwordKeys(int type)
{
    // Import uses these keys twice: to keep the local password where the archive's one does not
    // open, and to leave passwords out of its final comparison.
    if (type == SYSCFG_STARTUP)
        return {QStringLiteral("password"), QStringLiteral("cloudPassword"), QStringLiteral("winPassword")};
    if (type == SYSCFG_EMAIL)
        return {QStringLiteral("password")};
    return {};
}

QStringList folderKeys(int type)
{
    if (type == SYSCFG_SNAPSHOT)
        return {QStringLiteral("path")};
    if (type == SYSCFG_RECORD)
        return {QStringLiteral("localPath"), QStringLiteral("downloadPath")};
    return {};
}

// The keys whose values soundUse checks. Other types give an empty list, so Import's loop has
// nothing to do for them.
QStringList soundKeys(int type)
{
    if (type == SYSCFG_ALARM)
        return {QStringLiteral("file"), QStringLiteral("motionFile"), QStringLiteral("offlineFile"),
                QStringLiteral("tamperFile"), QStringLiteral("inputFile"), QStringLiteral("otherFile")};
    return {};
}

// What an archive's path can be on this workstation.
enum class PathUse { Usable, Missing, Refused };

// Trees of the system where no folder of the client belongs, even for root.
bool inSystemTree(const QString& clean)
{
    static const char* const trees[] = {"/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64", "/libx32",
                                        "/proc", "/run", "/sbin", "/sys", "/usr", "/var"};
    // Tested before the list, because the "/var" tree there would match these folders too.
    if (clean == QLatin1String("/var/tmp") || clean.startsWith(QLatin1String("/var/tmp/")))
        return false;
    for (const char* t : trees) {
        const QLatin1String tree(t);
        // The added slash limits the match to whole path parts: "/usr/x" lies in "/usr",
        // "/usrdata" does not.
        if (clean == tree || clean.startsWith(tree + QLatin1Char('/')))
            return true;
    }
    return false;
}

// A folder is usable when it is one the user may write, or could be made
// under one; nothing is made here. Missing when a file stands in its way.
PathUse folderUse(const QString& folder, QString& why)
{
    // Counts as Missing, not Refused, so Import puts the local folder in its place and goes on.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return PathUse::Missing;
    QString probe = QDir::cleanPath(folder);
    QString tail;
    struct stat st;
    // Climbs to the nearest part that exists and collects the rest in tail. For /home/u/a/b with
    // only /home/u present, probe ends as /home/u and tail as /a/b.
    while (::stat(QFile::encodeName(probe).constData(), &st) != 0) {
        const int slash = probe.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            probe = QStringLiteral("/");
            break;
        }
        tail.prepend(probe.mid(slash));
        probe.truncate(slash);
    }
    // Asked again because st holds no result for the root when the loop left by its break. A file
    // where a folder is needed ends here.
    if (::stat(QFile::encodeName(probe).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return PathUse::Missing;
    // Links in the existing part are resolved first, so a link in a home folder that leads to /etc
    // is judged by its target. The tail is added back so that the whole future path is tested.
    const QString real = QFileInfo(probe).canonicalFilePath();
    if (real.isEmpty() || inSystemTree(QDir::cleanPath(real + tail))) {
        why = QStringLiteral("folder %1 is a system folder").arg(folder);
        return PathUse::Refused;
    }
    // Making an entry in a directory needs both write and search permission on it.
    if (::access(QFile::encodeName(real).constData(), W_OK | X_OK) != 0) {
        why = QStringLiteral("folder %1 is not writable").arg(folder);
        return PathUse::Refused;
    }
    return PathUse::Usable;
}

// A sound is a regular WAVE file named by its absolute path. Missing when
// there is nothing at that path on this workstation.
PathUse soundUse(const QString& file, QString& why)
{
    // Unlike an empty folder, an empty sound is a valid value and is kept.
    if (file.isEmpty())
        return PathUse::Usable;
    // The C calls below stop at a null character, so they would check another path than the one
    // stored.
    if (!QDir::isAbsolutePath(file) || file.contains(QChar(0))) {
        why = QStringLiteral("sound %1 is no absolute path").arg(file);
        return PathUse::Refused;
    }
    const QByteArray native = QFile::encodeName(file);
    struct stat st;
    // lstat does not follow links. A link whose target is gone therefore passes here and is
    // refused by the stat below, instead of counting as Missing.
    if (::lstat(native.constData(), &st) != 0)
        return PathUse::Missing;
    // Settled before the file is opened, since opening a pipe for reading could block.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = QStringLiteral("sound %1 is no regular file").arg(file);
        return PathUse::Refused;
    }
    QFile f(file);
    QByteArray head;
    if (f.open(QIODevice::ReadOnly))
        head = f.read(12);
    // A WAVE file starts with "RIFF", four bytes of size and then "WAVE" at offset 8, hence the 12
    // bytes. A file that cannot be opened leaves head empty and fails on its size.
    if (!file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) || head.size() < 12 || !head.startsWith("RIFF")
        || head.mid(8, 4) != "WAVE") {
        why = QStringLiteral("sound %1 is no WAVE file").arg(file);
        return PathUse::Refused;
    }
    return PathUse::Usable;
}

// A record class's storage, for the check of an entry.
struct AnyRecord
{
    CVideoParam video;
    CAudioParam audio;
    CSnapshotParam snapshot;
    CRecordCfgParam record;
    CStartupParam startup;
    CLockAppParam lock;
    CLogParam log;
    CAlarmParam alarm;
    CServiceParam service;
    CEmailParam email;
    std::string language;
    CWallParam wall;
    int formMode = 0;

    // Decode and Encode get an untyped pointer, so the member returned must be of the class that
    // belongs to the type. A new archive type needs a member and a case here, else it gets null.
    void* of(int type)
    {
        switch (type) {
        case SYSCFG_VIDEO: return &video;
        case SYSCFG_AUDIO: return &audio;
        case SYSCFG_SNAPSHOT: return &snapshot;
        case SYSCFG_RECORD: return &record;
        case SYSCFG_STARTUP: return &startup;
        case SYSCFG_LOCK: return &lock;
        case SYSCFG_LOG: return &log;
        case SYSCFG_ALARM: return &alarm;
        case SYSCFG_SERVICE: return &service;
        case SYSCFG_EMAIL: return &email;
        case SYSCFG_LANGUAGE: return &language;
        case SYSCFG_WALL: return &wall;
        case SYSCFG_LOGIN_FORM_MODE: return &formMode;
        default: return nullptr;
        }
    }
};

// The record's stored text as this installation reads it (defaults included).
QString currentStored(CStore& store, int type)
{
    QString value;
    const bool stored = store.ReadSetting(CSettingsRecords::KeyOf(type), value);
    AnyRecord rec;
    // A null text tells Decode that nothing is stored. Encoding the result gives the same
    // canonical form that Import compares with and stages.
    CSettingsRecords::Decode(type, stored ? &value : nullptr, rec.of(type));
    QString canonical;
    CSettingsRecords::Encode(type, rec.of(type), canonical);
    return canonical;
}

bool opensHere(const std::string& sealed)
{
    std::string plain;
    const int rc = CSecretBox::Open(sealed, plain);
    std::fill(plain.begin(), plain.end(), '\0');
    return rc == SVC_OK;
}

// Works on its own copy; the caller's object keeps its passwords.
QJsonObject withoutKeys(QJsonObject o, const QStringList& keys)
{
    for (const QString& k : keys)
        o.remove(k);
    return o;
}

// Compares whole path parts: "a/../b" fails, "a..b" passes. The colon test catches drive names
// such as "C:".
bool safeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || name.contains(QLatin1Char('\\')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return false;
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

int CSettingsArchive::Export(CStore& store, const QString& file)
{
    if (file.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    const QString target = QFileInfo(file).absoluteFilePath();
    // The archive grows under this name beside the target, so a failed export leaves an existing
    // target as it was.
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    QJsonArray types;
    {
        CZipWriter zip(temp);
        if (!zip.IsOpen()) {
            ARCHIVE_LOG(3, QStringLiteral("Cannot create the configuration archive %1").arg(target));
            return SVC_ERR_FAILED;
        }
        bool ok = true;
        // Add stands before "&& ok" so that it still runs after a failure, while one failure keeps
        // ok false to the end.
        auto put = [&](const QString& name, const QByteArray& data) { ok = zip.Add(name, data) && ok; };
        for (int type : CSettingsRecords::ArchiveTypes()) {
            const QJsonObject o = entryObject(type, currentStored(store, type));
            put(entryOf(type), QJsonDocument(o).toJson(QJsonDocument::Indented));
            types.append(type);
        }
        // Written last, because the loop above collects the type list.
        QJsonObject manifest;
        manifest.insert(QStringLiteral("format"), QLatin1String(kFormat));
        manifest.insert(QStringLiteral("version"), kVersion);
        manifest.insert(QStringLiteral("types"), types);
        put(QLatin1String(kManifest), QJsonDocument(manifest).toJson(QJsonDocument::Indented));
        // Close comes first in the test, so the zip is finished and its result known even when an
        // Add failed.
        if (!zip.Close() || !ok) {
            QFile::remove(temp);
            ARCHIVE_LOG(3, QStringLiteral("Writing the configuration archive %1 failed").arg(target));
            return SVC_ERR_FAILED;
        }
    }
    // Sealed passwords inside: the user's alone, as the data folder.
    SvcPrivateFiles::Restrict(temp);
    // Source and target share a folder, so rename replaces an existing target in one step. The
    // permissions were set before, under the temporary name.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temp);
        ARCHIVE_LOG(3, QStringLiteral("Cannot move the configuration archive to %1").arg(target));
        return SVC_ERR_FAILED;
    }
    return SVC_OK;
}

// Returns SVC_ERR_INVALID_PARAM for a file it does not accept and SVC_ERR_DB_OPERATE when staging
// fails.
int CSettingsArchive::Import(CStore& store, const QString& file)
{
    // The caller gets the same code for each refusal; the reason is found in the log alone.
    auto refuse = [&](const QString& why) {
        ARCHIVE_LOG(3, QStringLiteral("Configuration archive %1 refused: %2").arg(file, why));
        return SVC_ERR_INVALID_PARAM;
    };
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return SVC_ERR_INVALID_PARAM;
    CZipReader zip(file);
    if (!zip.IsOpen())
        return refuse(QStringLiteral("not a zip file"));
    QList<CZipReader::Entry> infos;
    if (!zip.Entries(infos))
        return refuse(QStringLiteral("damaged directory"));
    if (infos.size() > kMaxEntries)
        return refuse(QStringLiteral("too many entries"));
    QSet<QString> allowed{QLatin1String(kManifest)};
    std::map<QString, int> typeOfEntry;
    for (int type : CSettingsRecords::ArchiveTypes()) {
        allowed.insert(entryOf(type));
        typeOfEntry[entryOf(type)] = type;
    }
    QSet<QString> seen;
    qint64 total = 0;
    for (const CZipReader::Entry& info : infos) {
        if (!safeName(info.name))
            return refuse(QStringLiteral("unsafe entry name"));
        if (info.IsLink())
            return refuse(QStringLiteral("link entry"));
        if (info.IsEncrypted())
            return refuse(QStringLiteral("encrypted entry"));
        if (!allowed.contains(info.name))
            return refuse(QStringLiteral("unknown entry"));
        // The contents are later read by name, so a name must stand for one entry.
        if (seen.contains(info.name))
            return refuse(QStringLiteral("repeated entry"));
        seen.insert(info.name);
        // Compared as unsigned, before the cast: a huge size would turn negative as qint64 and
        // lower the total.
        if (info.size > quint64(kMaxEntrySize))
            return refuse(QStringLiteral("entry too large"));
        total += static_cast<qint64>(info.size);
        if (total > kMaxTotalSize)
            return refuse(QStringLiteral("archive too large"));
    }
    if (!seen.contains(QLatin1String(kManifest)))
        return refuse(QStringLiteral("no manifest"));

    // Contents, read whole into memory within the limits (sizes in the
    // directory are not trusted).
    std::map<QString, QByteArray> data;
    qint64 read = 0;
    for (const QString& name : seen) {
        QByteArray bytes;
        if (!zip.ReadEntry(name, kMaxEntrySize, bytes))
            return refuse(QStringLiteral("unreadable or oversized entry"));
        // Counts the bytes really unpacked, against the same limit as the declared sizes.
        read += bytes.size();
        if (read > kMaxTotalSize)
            return refuse(QStringLiteral("archive too large"));
        data[name] = bytes;
    }

    QJsonParseError err;
    const QJsonDocument manifestDoc = QJsonDocument::fromJson(data[QLatin1String(kManifest)], &err);
    if (err.error != QJsonParseError::NoError || !manifestDoc.isObject())
        return refuse(QStringLiteral("malformed manifest"));
    const QJsonObject manifest = manifestDoc.object();
    if (manifest.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
        return refuse(QStringLiteral("another format"));
    const QJsonValue version = manifest.value(QStringLiteral("version"));
    // A fraction or a number too large for an int reads as 0 and fails the lower bound. Archives
    // of a higher version than kVersion are refused, lower ones from 1 up are read.
    if (!version.isDouble() || version.toInt() < 1 || version.toInt() > kVersion)
        return refuse(QStringLiteral("unsupported version"));
    QSet<int> listed;
    for (const QJsonValue& v : manifest.value(QStringLiteral("types")).toArray()) {
        if (!v.isDouble() || listed.contains(v.toInt()) || !typeOfEntry.count(entryOf(v.toInt())))
            return refuse(QStringLiteral("malformed type list"));
        listed.insert(v.toInt());
    }
    // The manifest is in seen but not in the list: three records make four names and three types.
    // Together with the check of each entry below, equal counts mean that both sets are the same.
    if (listed.size() != seen.size() - 1)
        return refuse(QStringLiteral("type list does not match the entries"));

    // Each record as SetSysConfig would take it.
    std::map<int, QString> staged;
    for (const auto& entry : data) {
        if (entry.first == QLatin1String(kManifest))
            continue;
        const int type = typeOfEntry[entry.first];
        if (!listed.contains(type))
            return refuse(QStringLiteral("entry not in the type list"));
        const QJsonDocument doc = QJsonDocument::fromJson(entry.second, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            return refuse(QStringLiteral("malformed record %1").arg(type));
        QJsonObject o = doc.object();
        // The local values, which stand in for passwords and paths that do not work here.
        const QJsonObject here = entryObject(type, currentStored(store, type));
        for (const QString& key : passwordKeys(type)) {
            const QJsonValue v = o.value(key);
            // A missing key is no string either, so a record without its password key is refused.
            if (!v.isString())
                return refuse(QStringLiteral("malformed record %1").arg(type));
            const std::string text = v.toString().toStdString();
            if (!text.empty() && CSecretBox::IsSealed(text) && !opensHere(text)) {
                ARCHIVE_LOG(3, QStringLiteral("A password of record %1 was sealed on another workstation; "
                                              "this installation keeps its own")
                                   .arg(type));
                o.insert(key, here.value(key));
            }
        }
        // Paths are checked as they are; nothing is made before the whole
        // archive is accepted.
        for (const bool sound : {false, true}) {
            for (const QString& key : sound ? soundKeys(type) : folderKeys(type)) {
                // A missing or non-string value reads as empty: for a folder the local one is
                // taken, for a sound the comparison below decides.
                const QString path = o.value(key).toString();
                QString why;
                const PathUse use = sound ? soundUse(path, why) : folderUse(path, why);
                if (use == PathUse::Refused)
                    return refuse(QStringLiteral("record %1: %2").arg(type).arg(why));
                if (use == PathUse::Missing) {
                    ARCHIVE_LOG(3, QStringLiteral("A path of record %1 is not usable here; this installation keeps "
                                                  "its own")
                                       .arg(type));
                    o.insert(key, here.value(key));
                }
            }
        }
        QString stored;
        if (!storedOf(type, o, stored))
            return refuse(QStringLiteral("malformed record %1").arg(type));
        AnyRecord rec;
        CSettingsRecords::Decode(type, &stored, rec.of(type));
        QString canonical;
        if (CSettingsRecords::Encode(type, rec.of(type), canonical) != SVC_OK)
            return refuse(QStringLiteral("record %1 not valid").arg(type));
        // A field the reader had to replace was out of range or missing.
        const QStringList secrets = passwordKeys(type);
        // Decoding and encoding must give back what came in. A missing field filled with its
        // default, or a key that Encode does not write, makes the objects differ. Passwords are
        // left out, so a difference in them alone does not refuse the record.
        if (withoutKeys(entryObject(type, canonical), secrets) != withoutKeys(o, secrets))
            return refuse(QStringLiteral("record %1 not valid").arg(type));
        staged[type] = canonical;
    }

    // Clears what an earlier import staged, so that its records do not mix with those of this
    // archive. An archive with a manifest and an empty type list gets this far too and stages
    // nothing.
    for (int type : CSettingsRecords::ArchiveTypes())
        store.RemoveSetting(CSettingsRecords::StagedKeyOf(type));
    for (const auto& s : staged) {
        if (!store.WriteSetting(CSettingsRecords::StagedKeyOf(s.first), s.second)) {
            // Removes the records already written as well, so that a partial set is not left
            // staged.
            for (int type : CSettingsRecords::ArchiveTypes())
                store.RemoveSetting(CSettingsRecords::StagedKeyOf(type));
            return SVC_ERR_DB_OPERATE;
        }
    }
    return SVC_OK;
}
