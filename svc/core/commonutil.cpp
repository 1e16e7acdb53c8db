/*
 * Finds the service's folders and files, converts times, addresses and speeds, picks window counts
 * and streams for layouts, and packs crash dumps. SetFolderName should run first: it stores the
 * command line's folders in the shared CSvcConfig, where GetDefaultDataPath and GetSiteFilePath
 * look them up at each call. The data path is in turn the root of the picture cache folders and of
 * the log and dump folders DumpLogZip uses. Stream choice runs through GetWndCountByViewLayout,
 * which for a custom layout reads the store of the running service. Many converters answer bad
 * input with a fixed value such as 0 or an empty string.
 */
#include "svc/commonutil.h"
#include "svc/core/privatefiles.h"
#include "svc/core/zipio.h"

#include "secretbox.h"
#include "servicemanager_p.h"
#include "svcconfig.h"
#include "svc/servicemanager.h"
#include "svc/view/viewstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>


#include <cmath>

namespace {

QString withSlash(QString path)
{
    // An empty path stays empty: with a slash added it would become the root folder.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The form the folder methods return: absolute, cleaned, with a slash at the end, so that a file
// name can be appended directly. With /srv as the working folder, "a/../b" gives "/srv/b/".
QString absoluteFolder(const QString& path)
{
    return withSlash(QDir::cleanPath(QDir(path).absolutePath()));
}

} // namespace

// Takes "--name value" as well as "--name=value" from an argv that ends with a null pointer.
// Unknown arguments are passed over, and of a repeated option the last value stands.
void CCommonUtil::SetFolderName(char** argv)
{
    if (!argv || !argv[0])
        return;
    QString dataDir;
    QString siteFile;
    for (int i = 1; argv[i]; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto valueOf = [&](const QString& name, QString& out) {
            if (arg == name) {
                // Moving i past the value keeps the loop from reading it as an option of its own.
                // An option at the very end has no value and leaves out as it was.
                if (argv[i + 1])
                    out = QString::fromLocal8Bit(argv[++i]);
                return true;
            }
            if (arg.startsWith(name + QLatin1Char('='))) {
                out = arg.mid(name.size() + 1);
                return true;
            }
            return false;
        };
        if (valueOf(QStringLiteral("--data-dir"), dataDir))
            continue;
        valueOf(QStringLiteral("--site"), siteFile);
    }
    // Relative folders are taken from the working folder at start.
    if (!dataDir.isEmpty())
        dataDir = QFileInfo(dataDir).absoluteFilePath();
    if (!siteFile.isEmpty())
        siteFile = QFileInfo(siteFile).absoluteFilePath();
    CSvcConfig::Instance().SetArguments(dataDir, siteFile);
}

// The first source with a value wins: the override, the command line, the environment variable,
// then the user's data location. The path is worked out anew at each call, so a changed override
// takes effect at the next one, and a missing folder is created on the way.
QString CCommonUtil::GetDefaultDataPath()
{
    const CSvcConfig& config = CSvcConfig::Instance();
    QString path = config.DataOverride();
    if (path.isEmpty())
        path = config.ArgDataDir();
    if (path.isEmpty())
        path = QString::fromLocal8Bit(qgetenv("WALLCLIENT_DATA_DIR"));
    if (path.isEmpty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        path = base + QStringLiteral("/wallclient/");
    }
    path = absoluteFolder(path);
    if (!QFileInfo(path).isDir())
        SvcPrivateFiles::MakeFolder(path);
    return path;
}

QString CCommonUtil::GetModulePath()
{
    const QString path = CSvcConfig::Instance().ModuleOverride();
    if (!path.isEmpty())
        return absoluteFolder(path);
    // applicationDirPath() needs an application object. Before one exists, the link /proc/self/exe
    // leads to the program's folder.
    const QString exeDir = QCoreApplication::instance()
                               ? withSlash(QCoreApplication::applicationDirPath())
                               : withSlash(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath());
#ifdef WC_DATA_FROM_BIN
    // An installed program keeps its files in the data folder of its prefix
    // (share/wallclient beside bin/); the build tree keeps them beside it.
    if (!QFileInfo(exeDir + QStringLiteral("res")).isDir()) {
        const QString installed = absoluteFolder(exeDir + QStringLiteral(WC_DATA_FROM_BIN));
        // The prefix folder is taken when it really holds res; otherwise the program's own folder
        // is returned, even if res is in neither.
        if (QFileInfo(installed + QStringLiteral("res")).isDir())
            return installed;
    }
#endif
    return exeDir;
}

// The override comes before the command line's file, and the demo site in the module folder is the
// last resort. Whether the file exists is not checked here.
QString CCommonUtil::GetSiteFilePath()
{
    const CSvcConfig& config = CSvcConfig::Instance();
    QString path = config.SiteOverride();
    if (path.isEmpty())
        path = config.ArgSiteFile();
    if (path.isEmpty())
        return GetModulePath() + QStringLiteral("site/demo_site.json");
    return QFileInfo(path).absoluteFilePath();
}

quint32 CCommonUtil::ToULongIp(const char* ip)
{
    if (!ip)
        return 0;
    const QStringList parts = QString::fromLatin1(ip).trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 value = 0;
    for (const QString& part : parts) {
        // At most three digits an octet, so toUInt below cannot overflow. Leading zeros are
        // decimal here: "010" is 10.
        if (part.isEmpty() || part.size() > 3)
            return 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        const uint octet = part.toUInt();
        if (octet > 255)
            return 0;
        value = (value << 8) | octet;
    }
    return value;
}

void CCommonUtil::ConvertFolderPath(const QString& path, QString& outPath)
{
    if (path.isEmpty()) {
        outPath.clear();
        return;
    }
    outPath = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

int CCommonUtil::IsContainSpecialSymbols(const QString& path)
{
    for (const QChar c : path) {
        if (c == QLatin1Char('=') || c == QLatin1Char(',') || c.category() == QChar::Other_Control)
            return 1;
    }
    return 0;
}

// Gives the position of the last character of the root the path lies on: 1 for "C:\rec", 0 for the
// file system "/", 8 for one mounted at "/mnt/disk". An empty path gives -1.
void CCommonUtil::GetFolderIndex(const QString& path, int& index)
{
    index = -1;
    if (path.isEmpty())
        return;
    const QString clean = QDir::fromNativeSeparators(path);
    if (clean.size() >= 2 && clean.at(1) == QLatin1Char(':') && clean.at(0).isLetter()) {
        index = 1;
        return;
    }
    QFileInfo info(clean);
    // The path may name a folder still to be created, so the search climbs to the nearest parent
    // that exists, whose file system can then be asked for. It ends at the root, which is its own
    // parent.
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info.setFile(info.absolutePath());
    const QString root = QStorageInfo(info.absoluteFilePath()).rootPath();
    index = root.isEmpty() ? 0 : root.size() - 1;
}

// The answer is in units of 1024^3 bytes, so 5368709120 free bytes give 5.0. It counts what the
// current user may still write; 0.0 stands for a full disk as well as for one that is absent or
// not ready.
double CCommonUtil::GetDiskFreeSpaceMethod(std::string root)
{
    const QStorageInfo disk(QString::fromStdString(root));
    if (!disk.isValid() || !disk.isReady())
        return 0.0;
    return static_cast<double>(disk.bytesAvailable()) / (1024.0 * 1024.0 * 1024.0);
}

void CCommonUtil::SelectAssignedFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(QDir::fromNativeSeparators(path));
    // For a file the folder around it is opened. A path that does not exist is no folder either,
    // so its parent is taken.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

int CCommonUtil::FindFileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? 1 : 0;
}

QString CCommonUtil::GetRecordFileChnName(QString& name)
{
    return QFileInfo(QDir::fromNativeSeparators(name)).fileName();
}

QString CCommonUtil::GetFileName(const QString& path)
{
    return QFileInfo(QDir::fromNativeSeparators(path)).fileName();
}

// Keeps a relative path relative: "rec/a.mp4" gives "rec", and a bare "a.mp4" gives ".".
QString CCommonUtil::GetFilePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(QDir::fromNativeSeparators(path)).path();
}

void CCommonUtil::GetCurTime(N_TIME_T& now)
{
    now = CSvcConfig::Instance().Now();
}

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

std::string CCommonUtil::GetLocalTimeString(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).toString(kTimeFormat).toStdString();
}

// Both ends belong to the day, in seconds since 1970. An invalid date sets both to -1.
void CCommonUtil::GetDayBeginEndTime(const QDate& date, N_TIME_T& begin, N_TIME_T& end)
{
    if (!date.isValid()) {
        begin = end = -1;
        return;
    }
    begin = QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    // The end is one second before the next local midnight, not begin plus 86399: a day on which
    // the clocks change has 23 or 25 hours.
    end = QDateTime(date.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - 1;
}

// Reads local time in the exact form GetLocalTimeString writes. Null, empty or malformed text
// gives 0, which is also the value of the first second of 1970 UTC, so 0 cannot tell the two
// apart.
N_TIME_T CCommonUtil::TimeStringToSecCount(const char* text)
{
    if (!text || !*text)
        return 0;
    const QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), kTimeFormat);
    if (!dt.isValid())
        return 0;
    return dt.toSecsSinceEpoch();
}

// The date can change with the hour: at UTC+2, 01:30 becomes 23:30 of the day before. Malformed
// text gives an empty string.
QString CCommonUtil::AscLocalTime2SysTime(const QString& localTime)
{
    QDateTime dt = QDateTime::fromString(localTime, kTimeFormat);
    if (!dt.isValid())
        return QString();
    dt.setTimeSpec(Qt::LocalTime);
    return dt.toUTC().toString(kTimeFormat);
}

// Seconds of a time of day or duration: "01:02:03" gives 3600 + 120 + 3 = 3723. Fields of one
// digit are accepted, and malformed text gives 0 just as "00:00:00" does.
int CCommonUtil::TimeStringToSecCount2(const char* hhmmss)
{
    if (!hhmmss || !*hhmmss)
        return 0;
    const QStringList parts = QString::fromLatin1(hhmmss).trimmed().split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts.at(i);
        if (p.isEmpty() || p.size() > 2)
            return 0;
        for (QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return 0;
        }
        values[i] = p.toInt();
    }
    // Hours have no test here because values past a day are clamped below: "25:10:00" is 90600
    // seconds and comes back as 86400.
    if (values[1] > 59 || values[2] > 59)
        return 0;
    // Well-formed durations past a day are clamped to "24:00:00".
    return qMin(values[0] * 3600 + values[1] * 60 + values[2], 86400);
}

// The counterpart of TimeStringToSecCount2: 3723 gives "01:02:03". The hours are not wrapped at
// 24, so the upper bound 86400 reads "24:00:00" and stays distinct from the start of the day;
// negative values become "00:00:00".
void CCommonUtil::SecCountToString2(int seconds, std::string& out)
{
    seconds = qBound(0, seconds, 86400);
    out = QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60).toStdString();
}

// ---- secrets ------------------------------------------------------------------

int CCommonUtil::ClearTextEncrypt(const std::string& in, std::string& out)
{
    // Already protected (re-protection at every start): unchanged.
    if (CSecretBox::IsSealed(in)) {
        out = in;
        return 0;
    }
    return CSecretBox::Seal(in, out);
}

int CCommonUtil::ClearTextDecrypt(const std::string& in, std::string& out)
{
    return CSecretBox::Open(in, out);
}

// Goes through ClearTextEncrypt, so text that is already sealed is passed on unchanged here too
// and not sealed twice.
int CCommonUtil::Encrypt(const std::string& in, std::string& out)
{
    return ClearTextEncrypt(in, out);
}

int CCommonUtil::Decrypt(const std::string& in, std::string& out)
{
    return CSecretBox::Open(in, out);
}

// ---- playback speeds, layouts -----------------------------------------------------

double CCommonUtil::GetPlaybackSpeedMagnification(tagPlaybackSpeed speed)
{
    // A speed code is a group times 100 plus a step. Groups 0 and 1 start at a quarter: code 5
    // gives 2^(5-3) = 4 and code 103 gives 1. Groups 2 and 3 start at 2: code 208 gives 2^8 = 256.
    // Unknown codes give 0, and the direction does not show in the result.
    const int code = static_cast<int>(speed);
    const int group = code / 100;
    const int step = code % 100;
    if ((group == 0 || group == 1) && step >= 1 && step <= 7)
        return std::ldexp(1.0, step - 3);           // 1/4 .. 16
    if ((group == 2 || group == 3) && step >= 1 && step <= 8)
        return std::ldexp(1.0, step);               // 2 .. 256
    return 0.0;
}

// Groups 0 and 2 run forward. The step ranges must match those of GetPlaybackSpeedMagnification. A
// 0 means backward or an unknown code, so a caller that must tell these apart needs the
// magnification as well.
int CCommonUtil::IsPlayForward(int speed)
{
    const int group = speed / 100;
    const int step = speed % 100;
    if (group == 0 && step >= 1 && step <= 7)
        return 1;
    if (group == 2 && step >= 1 && step <= 8)
        return 1;
    return 0;
}

int CCommonUtil::GetWndCountByViewLayout(tagVideoLayout layout)
{
    // The panes the layout engine places for the built-in layouts 0..21
    // (3, 5, 6 and 21 are the 2 x 2 arrangement).
    static const int counts[22] = {1, 2, 3, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64, 4};
    const int index = static_cast<int>(layout);
    if (index >= 0 && index < 22)
        return counts[index];
    if (index < VLAYOUT_CUSTOM_FIRST || index > VLAYOUT_CUSTOM_LAST)
        return 0;
    // A custom layout: its stored window count, 0 when it is a free slot or
    // the service is not running. Only tried for the lock: the caller may
    // already be inside an operation while the service is being stopped.
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d || !d->started.load())
        return 0;
    // The user count goes up before the lock is tried and comes down after it is released, so it
    // covers the whole time this thread may hold the lock. Each way out from here must lower it
    // again.
    ++d->lifeUsers;
    if (!d->lifecycle.tryLockForRead()) {
        --d->lifeUsers;
        return 0;
    }
    int count = 0;
    CCustomLayout record;
    // started is tested again under the lock, since the service may have stopped between the first
    // test and the lock. If the record cannot be read, count keeps its 0.
    if (d->started.load() && d->store && CViewStore::CustomLayout(*d->store, index, record) == 0)
        count = record.nWndNum;
    d->lifecycle.unlock();
    --d->lifeUsers;
    return count;
}

// ---- wall outputs and stream choice ----------------------------------------------

namespace {

// Picture size in pixels of one output format; the format code is the index into the table below,
// so the order of its rows matters.
struct OutputSize
{
    int w;
    int h;
};

// tagVideoFmt 0..28 in code order ("720*486/30Hz" ... "7680*4320/60Hz").
const OutputSize kOutputSizes[] = {
    {720, 486},   {720, 576},   {1024, 768},  {1280, 720},  {1280, 720},  {1280, 720},  {1280, 720},
    {1280, 720},  {1280, 1024}, {1366, 768},  {1400, 1050}, {1440, 900},  {1600, 1200}, {1920, 1080},
    {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080}, {1920, 1080},
    {1920, 1200}, {2048, 1536}, {2560, 1600}, {2560, 1440}, {3840, 2160}, {3840, 2160}, {7680, 4320},
    {7680, 4320}};

// Windows of at most this many panes get the main stream.
const int kMainStreamMaxPanes = 4;

// The rule for both panes and wall windows: stream 10 becomes the main
// stream in a layout of 1..4 windows and the sub stream in a larger layout
// or one whose window count is not known (an empty custom slot, a code out
// of range), where many pictures share the screen.
void switchAutoStream(int layout, int& stream)
{
    // A stream chosen explicitly is left alone; the layout decides just for the automatic one.
    if (stream != STREAM_TYPE_AUTO)
        return;
    int count = 0;
    // The range is tested before the cast to the enum. Codes between the built-in and the custom
    // layouts pass here and get 0 from the count itself.
    if (layout >= 0 && layout <= VLAYOUT_CUSTOM_LAST)
        count = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout));
    // Layout 3 has 4 windows and gets the main stream, layout 7 has 5 and gets the sub stream. The
    // lower bound matters: without it an unknown count of 0 would select the main stream.
    stream = count >= 1 && count <= kMainStreamMaxPanes ? STREAM_TYPE_MAIN : STREAM_TYPE_SUB;
}

} // namespace

// Returns 1 with the size, or 0 with both sizes set to 0 for a code outside the table. Code 13,
// for example, gives 1920 x 1080.
int CCommonUtil::GetRealPixel(int videoFmt, int& w, int& h)
{
    const int known = static_cast<int>(sizeof(kOutputSizes) / sizeof(kOutputSizes[0]));
    if (videoFmt < 0 || videoFmt >= known) {
        w = 0;
        h = 0;
        return 0;
    }
    w = kOutputSizes[videoFmt].w;
    h = kOutputSizes[videoFmt].h;
    return 1;
}

// Finds the smallest square that holds count screens, then drops the rows it does not need. For 5
// screens cols grows to 3, as 2 x 2 is too small, and rows becomes 2.
void CCommonUtil::GetDefaultWallLayout(int count, int& rows, int& cols)
{
    if (count <= 0) {
        rows = 0;
        cols = 0;
        return;
    }
    cols = 1;
    while (cols * cols < count)
        ++cols;
    // Division rounded up, so that a last row that is not full still counts: (5 + 3 - 1) / 3 = 2.
    rows = (count + cols - 1) / cols;
}

void CCommonUtil::SwitchStreamId(int layout, int& stream)
{
    switchAutoStream(layout, stream);
}

void CCommonUtil::SwitchWallStreamId(int layout, int& stream)
{
    switchAutoStream(layout, stream);
}

// ---- picture caches ---------------------------------------------------------------------

namespace {

// The folder is made at each call, so one deleted while the program runs comes back at the next
// use. The result ends with a slash.
QString cacheFolder(const char* name)
{
    const QString path = CCommonUtil::GetDefaultDataPath() + QLatin1String(name) + QLatin1Char('/');
    QDir().mkpath(path);
    return path;
}

} // namespace

QString CCommonUtil::GetPicTempDir()
{
    return cacheFolder("pic_temp");
}

QString CCommonUtil::GetLitPicTempDir()
{
    return cacheFolder("litpic_temp");
}

QString CCommonUtil::GetIconTempDir(tagPicType type)
{
    // Each picture type has a folder of its own, named by its number. The temporary byte array
    // lives until the call returns, so the pointer into it stays valid inside cacheFolder.
    return cacheFolder(QStringLiteral("icon_temp/%1").arg(static_cast<int>(type)).toLatin1().constData());
}

// A name that passes has no separator and is neither "." nor "..", so joined to a folder it means
// an entry directly in that folder. The backslash is refused as well, although it is an ordinary
// character in Linux file names.
bool CCommonUtil::IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

void CCommonUtil::FindPicFilesInDir(const QString& dir, QStringList& names)
{
    names.clear();
    // An empty name must stop here, after the list is cleared: QDir takes it as the working folder
    // and would list the pictures there.
    if (dir.isEmpty())
        return;
    static const QStringList kPicFilters = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                            QStringLiteral("*.png"), QStringLiteral("*.bmp"),
                                            QStringLiteral("*.gif")};
    QDir folder(dir);
    folder.setNameFilters(kPicFilters);
    folder.setFilter(QDir::Files | QDir::NoSymLinks);
    // The result holds bare file names in name order; the caller has to put dir in front. Symbolic
    // links and subfolders are left out.
    folder.setSorting(QDir::Name);
    // The filters match any case on their own (QDir's default for names).
    names = folder.entryList();
}

// ---- crash information ------------------------------------------------------------------

namespace {

const int kDumpLogCount = 3; // the newest library logs that go with a dump

// Takes the line from the caller, who passes __LINE__, so that the log shows the place of the
// failure and not this helper.
void logCommonUtil(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "commonutil",
                            line, text);
}

bool isDumpBaseName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^dump_\\d{17}$"));
    return re.match(name).hasMatch();
}

} // namespace

// Packs the dump and the newest logs into one zip and returns its path. If that fails, the caller
// gets the bare dump when there is one; an empty string means there is nothing to hand over.
QString CCommonUtil::DumpLogZip(QString& name)
{
    // The name goes into the dump, part and zip paths below, so its form is tested before a file
    // is touched.
    if (!isDumpBaseName(name)) {
        logCommonUtil(3, __LINE__, QStringLiteral("Invalid dump name [%1]").arg(name));
        return QString();
    }
    const QString data = GetDefaultDataPath();
    const QString logDir = data + QStringLiteral("log/");
    const QString dumpPath = logDir + name + QStringLiteral(".dmp");
    const bool hasDump = QFileInfo(dumpPath).isFile();

    // The newest logs by name (svc_yyyyMMdd.log).
    QDir logs(logDir);
    QStringList logNames = logs.entryList({QStringLiteral("svc_*.log")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    // The date in the names makes name order date order, so the oldest stand first. Of five logs
    // the first two are dropped and three remain.
    while (logNames.size() > kDumpLogCount)
        logNames.removeFirst();
    if (!hasDump && logNames.isEmpty())
        return QString();

    const QString zipDir = data + QStringLiteral("dump/");
    QDir().mkpath(zipDir);
    const QString zipPath = zipDir + name + QStringLiteral(".zip");
    const QString partPath = zipPath + QStringLiteral(".part");
    // A part file may be left from a run that was cut short; it must not mix with the new one.
    QFile::remove(partPath);
    bool ok = true;
    {
        // The writer has its own block so that it is gone before the file is renamed or removed
        // below.
        CZipWriter zip(partPath);
        ok = zip.IsOpen();
        if (ok && hasDump)
            ok = zip.AddFile(name + QStringLiteral(".dmp"), dumpPath);
        for (int i = 0; ok && i < logNames.size(); ++i)
            ok = zip.AddFile(QStringLiteral("log/") + logNames.at(i), logDir + logNames.at(i));
        // Close stands first in the condition so that it also runs after a failed AddFile; the
        // other way round, && would skip it.
        if (zip.IsOpen())
            ok = zip.Close() && ok;
    }
    if (ok) {
        // QFile::rename does not replace an existing file, so an earlier zip of this name has to
        // go first. Working on the part file keeps that zip until the new one is complete.
        QFile::remove(zipPath);
        ok = QFile::rename(partPath, zipPath);
    }
    if (!ok) {
        QFile::remove(partPath);
        logCommonUtil(4, __LINE__, QStringLiteral("Cannot write %1").arg(zipPath));
        return hasDump ? dumpPath : QString();
    }
    return zipPath;
}

// True when the start times run forward round the clock and come back to the first entry within
// one day. The table may pass midnight once: 22:00, 02:00, 06:00 is accepted, while 22:00, 02:00,
// 23:00 is not. An empty table and a single valid time are accepted.
bool CCommonUtil::IsCyclicTimeTable(const std::list<CPatrolTimeTableInfo>& lstTimeTable)
{
    if (lstTimeTable.empty())
        return true;
    const int kDayMs = 24 * 3600 * 1000;
    int firstMs = -1;
    int prevOffset = 0;
    for (const CPatrolTimeTableInfo& entry : lstTimeTable) {
        const QTime t = QTime::fromString(QString::fromStdString(entry.strStartTime), QStringLiteral("hh:mm:ss"));
        if (!t.isValid())
            return false;
        const int ms = t.msecsSinceStartOfDay();
        // A time of day is 0 or more, so -1 can mark that no first entry has been read yet.
        if (firstMs < 0) {
            firstMs = ms;
            continue;
        }
        // Offsets from the first entry, time-of-day arithmetic.
        const int offset = ((ms - firstMs) % kDayMs + kDayMs) % kDayMs;
        // For 22:00 then 02:00 the offset is -20 hours plus 24, that is 4 hours. A later 23:00 has
        // offset 1 hour, which is less, and fails. Since prevOffset starts at 0, a repeat of the
        // first time fails too, as does any other duplicate.
        if (offset <= prevOffset)
            return false;
        prevOffset = offset;
    }
    return true;
}
