/*
 * Writes a short text report when the process is hit by one of five fatal signals, and hands it
 * over at a later start. Install prepares what the handler needs while allocation is still
 * allowed: the folder path, the UTC offset, the unwinder and a separate stack. OnCrashSignal then
 * works with fixed buffers and system calls, writes the dump, leaves its name in a marker file and
 * lets the signal end the process. TakePendingReport reads and removes that marker and returns the
 * dump's path.
 */
#include "platform/crash_handler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kDirCap = 4096;
// Room for a file name. Install keeps this much free behind the folder, so the joined paths fit
// their buffers.
constexpr size_t kNameCap = 64;
constexpr size_t kAltStackSize = 256 * 1024;
constexpr int kMaxFrames = 64;
// Tries with the next millisecond when a dump of the same name exists
// (several clients may run side by side).
constexpr int kNameTries = 16;
const char kMarkerName[] = "dump_pending";
const char kMarkerTemp[] = "dump_pending.tmp";

// The log folder with a trailing '/', prepared by Install().
char g_szDir[kDirCap];
// Kept ready because working out local time may lock or allocate, which a signal handler must not
// do.
std::atomic<long> g_lUtcOffset{0};
volatile sig_atomic_t g_bInHandler = 0;
bool g_bInstalled = false;
void* g_pAltStack = nullptr;

// Appends to a fixed buffer; never allocates, always NUL-terminated.
struct SafeBuf
{
    char* p;
    size_t cap;
    size_t len = 0;

    SafeBuf(char* buf, size_t size)
        : p(buf)
        , cap(size)
    {
        p[0] = '\0';
    }
    // Text that does not fit is cut; one byte stays reserved for the NUL.
    void Put(const char* s)
    {
        while (*s && len + 1 < cap)
            p[len++] = *s++;
        p[len] = '\0';
    }
    // Decimal, zero-padded to at least nWidth digits.
    void PutNum(unsigned long long v, int nWidth = 1)
    {
        char tmp[24];
        int n = 0;
        // Digits come out lowest first and are copied back to front: 7 with width 3 is stored as
        // 7, 0, 0 and written as 007.
        do {
            tmp[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v && n < 24);
        while (n < nWidth && n < 24)
            tmp[n++] = '0';
        while (n > 0 && len + 1 < cap)
            p[len++] = tmp[--n];
        p[len] = '\0';
    }
    void PutHex(uintptr_t v)
    {
        Put("0x");
        char tmp[2 * sizeof(uintptr_t)];
        int n = 0;
        do {
            tmp[n++] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        } while (v && n < static_cast<int>(sizeof(tmp)));
        while (n > 0 && len + 1 < cap)
            p[len++] = tmp[--n];
        p[len] = '\0';
    }
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d)
{
    // Counts from 1 March of year 0, so a leap day falls at the end of its year. Day 0 becomes
    // 719468: era 4, day 135080 of the era, year 369 of it, day 306 of that year and month index
    // 10. That is January 1, and the last step raises 1969 to 1970.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2)
        ++y;
}

// "dump_yyyyMMddHHmmsszzz". Async-signal-safe.
void FormatBaseName(SafeBuf& out, long long llSecs, long lMsec, long lOffset)
{
    long long local = llSecs + lOffset;
    long long days = local / 86400;
    long long rem = local % 86400;
    // Division rounds toward zero, so a negative remainder borrows a day: -3600 becomes day -1
    // with 82800 seconds, which is 23:00 on 1969-12-31.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    long long y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(days, y, m, d);
    out.Put("dump_");
    out.PutNum(static_cast<unsigned long long>(y < 0 ? 0 : y), 4);
    out.PutNum(m, 2);
    out.PutNum(d, 2);
    out.PutNum(static_cast<unsigned long long>(rem / 3600), 2);
    out.PutNum(static_cast<unsigned long long>(rem / 60 % 60), 2);
    out.PutNum(static_cast<unsigned long long>(rem % 60), 2);
    out.PutNum(static_cast<unsigned long long>(lMsec), 3);
}

void WriteAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        // write() may take only part of the bytes or be interrupted by a signal; both cases go on,
        // while another error ends the output silently.
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

const char* SignalName(int nSig)
{
    switch (nSig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

void WriteHeader(int fd, int nSig, const siginfo_t* pInfo, const char* szName)
{
    char szText[512];
    SafeBuf text(szText, sizeof(szText));
    text.Put("wallclient crash report\nsignal: ");
    text.PutNum(static_cast<unsigned long long>(nSig));
    text.Put(" (");
    text.Put(SignalName(nSig));
    text.Put(")\n");
    if (pInfo) {
        text.Put("code: ");
        if (pInfo->si_code < 0) {
            text.Put("-");
            text.PutNum(static_cast<unsigned long long>(-static_cast<long long>(pInfo->si_code)));
        } else {
            text.PutNum(static_cast<unsigned long long>(pInfo->si_code));
        }
        text.Put("\naddress: ");
        text.PutHex(reinterpret_cast<uintptr_t>(pInfo->si_addr));
        text.Put("\n");
    }
    text.Put("pid: ");
    text.PutNum(static_cast<unsigned long long>(::getpid()));
    text.Put("\nthread: ");
    text.PutNum(static_cast<unsigned long long>(::syscall(SYS_gettid)));
    text.Put("\nname: ");
    text.Put(szName);
    text.Put("\n\nbacktrace:\n");
    WriteAll(fd, szText, text.len);
}

// Writes the dump's file name into the marker: a temporary file renamed
// over the marker, so a reader never sees half a name.
void WriteMarker(const char* szFileName)
{
    char szTemp[kDirCap + kNameCap];
    SafeBuf temp(szTemp, sizeof(szTemp));
    temp.Put(g_szDir);
    temp.Put(kMarkerTemp);
    char szMarker[kDirCap + kNameCap];
    SafeBuf marker(szMarker, sizeof(szMarker));
    marker.Put(g_szDir);
    marker.Put(kMarkerName);
    const int fd = ::open(szTemp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    WriteAll(fd, szFileName, std::strlen(szFileName));
    ::close(fd);
    ::rename(szTemp, szMarker);
}

// The signal is blocked while its handler runs, so the raise takes effect once the handler
// returns. The process then ends by the default action, with the original signal as its cause.
void ResetAndRaise(int nSig)
{
    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(nSig, &sa, nullptr);
    ::raise(nSig);
}

void OnCrashSignal(int nSig, siginfo_t* pInfo, void*)
{
    // A crash during the handling of another writes no second report.
    if (g_bInHandler) {
        ResetAndRaise(nSig);
        return;
    }
    g_bInHandler = 1;

    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const long lOffset = g_lUtcOffset.load(std::memory_order_relaxed);
    long long llMs = static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;

    char szName[kNameCap];
    char szPath[kDirCap + kNameCap];
    int fd = -1;
    // Milliseconds are counted as one number so that a retry carries over: after 05.999 comes
    // 06.000. O_EXCL makes the creation fail when the name is taken, and an error other than that
    // ends the tries.
    for (int i = 0; i < kNameTries && fd < 0; ++i, ++llMs) {
        SafeBuf name(szName, sizeof(szName));
        FormatBaseName(name, llMs / 1000, static_cast<long>(llMs % 1000), lOffset);
        name.Put(".dmp");
        SafeBuf path(szPath, sizeof(szPath));
        path.Put(g_szDir);
        path.Put(szName);
        fd = ::open(szPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd >= 0) {
        WriteHeader(fd, nSig, pInfo, szName);
        void* frames[kMaxFrames];
        // The frames are then written straight to the file by backtrace_symbols_fd, because
        // backtrace_symbols would call malloc.
        const int nFrames = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, nFrames, fd);
        ::close(fd);
        // Comes last, so the marker names a dump that is already closed.
        WriteMarker(szName);
    }
    ResetAndRaise(nSig);
}

} // namespace

bool CrashHandler::Install(const QString& strLogDir)
{
    if (strLogDir.isEmpty() || !QDir().mkpath(strLogDir))
        return false;
    QByteArray dir = QFile::encodeName(QDir(strLogDir).absolutePath());
    if (!dir.endsWith('/'))
        dir += '/';
    // A folder of 4031 bytes including its slash still passes, one of 4032 does not.
    if (static_cast<size_t>(dir.size()) + kNameCap >= kDirCap)
        return false;
    std::memcpy(g_szDir, dir.constData(), static_cast<size_t>(dir.size()) + 1);
    RefreshUtcOffset();

    // The first backtrace() loads the unwinder, which may allocate: do it
    // now rather than in the handler.
    void* frame[1];
    ::backtrace(frame, 1);

    // A repeated Install reuses the stack. It is not freed, as the handler may need it until the
    // process ends.
    if (!g_pAltStack) {
        g_pAltStack = std::malloc(kAltStackSize);
        if (g_pAltStack) {
            // An alternate stack is per thread: this one serves the thread
            // that installs (the GUI thread), where a stack overflow is most
            // likely; other threads run the handler on their own stacks.
            stack_t ss{};
            ss.ss_sp = g_pAltStack;
            ss.ss_size = kAltStackSize;
            ss.ss_flags = 0;
            ::sigaltstack(&ss, nullptr);
        }
    }

    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_sigaction = OnCrashSignal;
    sigemptyset(&sa.sa_mask);
    // Blocks all five signals in the thread that runs the handler, not just the one being handled.
    for (int nSig : kSignals)
        sigaddset(&sa.sa_mask, nSig);
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    bool bOk = true;
    // The call stands before bOk in the condition, so the remaining signals are still set after
    // one has failed.
    for (int nSig : kSignals)
        bOk = ::sigaction(nSig, &sa, nullptr) == 0 && bOk;
    g_bInstalled = bOk;
    return bOk;
}

bool CrashHandler::IsInstalled()
{
    return g_bInstalled;
}

// The handler uses the last stored offset, so this must run again after a change of time zone or
// daylight saving time to keep the names in local time.
void CrashHandler::RefreshUtcOffset()
{
    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        g_lUtcOffset.store(local.tm_gmtoff, std::memory_order_relaxed);
}

QString CrashHandler::DumpBaseName(qint64 msecsSinceEpoch, int utcOffsetSecs)
{
    long long llSecs = msecsSinceEpoch / 1000;
    long long llMs = msecsSinceEpoch % 1000;
    // For example, -1 ms becomes second -1 with 999 ms.
    if (llMs < 0) {
        llMs += 1000;
        --llSecs;
    }
    char szName[kNameCap];
    SafeBuf name(szName, sizeof(szName));
    FormatBaseName(name, llSecs, static_cast<long>(llMs), utcOffsetSecs);
    return QString::fromLatin1(szName);
}

bool CrashHandler::IsDumpFileName(const QString& strName)
{
    // The 17 digits are 4 for the year, five pairs and 3 for the milliseconds, as FormatBaseName
    // writes them. A path separator cannot match, so the marker's text cannot name a file in
    // another folder.
    static const QRegularExpression re(QStringLiteral("^dump_\\d{17}\\.dmp$"));
    return re.match(strName).hasMatch();
}

QString CrashHandler::MarkerFileName()
{
    return QString::fromLatin1(kMarkerName);
}

QString CrashHandler::TakePendingReport(const QString& strLogDir)
{
    if (strLogDir.isEmpty())
        return QString();
    const QDir dir(strLogDir);
    QFile marker(dir.filePath(MarkerFileName()));
    if (!marker.exists())
        return QString();
    QByteArray content;
    // A valid name has 26 characters, so 64 bytes are enough and a longer file is not read whole.
    if (marker.open(QIODevice::ReadOnly))
        content = marker.read(kNameCap).trimmed();
    marker.close();
    // Report only what can be taken away, so each crash is shown once.
    if (!marker.remove())
        return QString();
    // The marker is gone by now, so a bad name or a missing dump is dropped for good and not tried
    // again at the next call.
    const QString strName = QString::fromLatin1(content);
    if (!IsDumpFileName(strName) || !QFileInfo(dir.filePath(strName)).isFile())
        return QString();
    return QDir::cleanPath(dir.absoluteFilePath(strName));
}
