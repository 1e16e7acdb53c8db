#include "secretbox.h"

#include "keyring.h"
#include "privatefiles.h"
#include "svcconfig.h"
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <functional>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

#define BOX_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "secretbox", \
                            __LINE__, text)

const char* const CSecretBox::kPrefix = "enc1:";

namespace {

constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr size_t kMacBytes = crypto_secretbox_MACBYTES;
static_assert(kKeyBytes == 32, "the key file holds 32 bytes");

bool sodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

QMutex g_keyMutex;
std::map<QString, std::string>& keyCache()
{
    static std::map<QString, std::string> cache;
    return cache;
}

// Reads exactly kKeyBytes from an open descriptor; false for any other size.
bool readKey(int fd, std::string& key)
{
    unsigned char buf[kKeyBytes + 1];
    size_t got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf + got, sizeof(buf) - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
        if (got == sizeof(buf))
            break;
    }
    if (got != kKeyBytes) {
        sodium_memzero(buf, sizeof(buf));
        return false;
    }
    key.assign(reinterpret_cast<const char*>(buf), kKeyBytes);
    sodium_memzero(buf, sizeof(buf));
    return true;
}

bool writeAll(int fd, const unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void wipe(std::string& s)
{
    if (!s.empty())
        sodium_memzero(&s[0], s.size());
    s.clear();
}

// Makes the key file when it is missing: written completely under a
// temporary name, then linked into place, so that no reader ever sees a
// partial key and a racing process keeps the key made first.
bool createKeyFile(const QByteArray& path, const std::string& key)
{
    const QByteArray tmp = path + ".tmp" + QByteArray::number(static_cast<qint64>(::getpid()));
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, reinterpret_cast<const unsigned char*>(key.data()), key.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::link(tmp.constData(), path.constData()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(tmp.constData());
    return ok;
}

std::string randomKey()
{
    std::string key(kKeyBytes, '\0');
    randombytes_buf(&key[0], key.size());
    return key;
}

// Reads a key file: 1 read, 0 missing, -1 unreadable or damaged (logged).
// A file others may read is narrowed to 0600.
int readKeyFile(const QString& file, std::string& key)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        return 0;
    if (fd < 0) {
        BOX_LOG(4, QStringLiteral("Cannot read the key file %1").arg(file));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
        if (::fchmod(fd, 0600) == 0)
            BOX_LOG(3, QStringLiteral("The key file %1 was readable by others; now 0600").arg(file));
    }
    const bool ok = readKey(fd, key);
    ::close(fd);
    if (!ok) {
        // Never replace a damaged key: every stored secret depends on it.
        BOX_LOG(4, QStringLiteral("The key file %1 does not hold a %2-byte key").arg(file).arg(kKeyBytes));
        return -1;
    }
    return 1;
}

struct KeyringSeam
{
    std::function<int(const QString&, std::string&)> lookup;
    std::function<bool(const QString&, const std::string&)> store;
    QString folder;
};
KeyringSeam& seam()
{
    static KeyringSeam s;
    return s;
}

// Tests (a data folder of their own) never reach the user's keyring or
// config folder: a keyring of their own when they set one, and a folder
// of the process's own that goes with it.
bool underTest()
{
    return !CSvcConfig::Instance().DataOverride().isEmpty();
}

int keyringLookup(const QString& folder, std::string& key)
{
    if (underTest())
        return seam().lookup ? seam().lookup(folder, key) : -1;
    return SvcKeyring::Lookup(folder.toStdString(), key);
}

bool keyringStore(const QString& folder, const std::string& key)
{
    if (underTest())
        return seam().store && seam().store(folder, key);
    return SvcKeyring::Store(folder.toStdString(), key);
}

// Removes path once this process has ended, however it ends (also through
// _Exit, which runs no destructors): a shell of its own process group waits
// on a pipe whose writing end only this process holds, and removes the
// folder when the pipe closes.
void removeAtProcessEnd(const QString& path)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    const QByteArray folder = QFile::encodeName(path);
    char sh[] = "sh", c[] = "-c", script[] = "read _ignored; exec rm -rf -- \"$1\"", name[] = "wallclient-keys";
    char* argv[] = {sh, c, script, name, const_cast<char*>(folder.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attr);
    // Not stopped with this process's group: it outlives the process.
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ) != 0)
        BOX_LOG(3, QStringLiteral("The key folder %1 is removed only by a normal end").arg(path));
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    // fds[1] stays open until the process ends (closed in its children).
}

// The key folder of a process under test: in the temporary folder, gone
// when the process ends.
struct OwnKeyFolder
{
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/wallclient-keys-XXXXXX")};
    OwnKeyFolder()
    {
        if (dir.isValid())
            removeAtProcessEnd(dir.path());
    }
};

QString keyFolder()
{
    if (underTest()) {
        if (!seam().folder.isEmpty())
            return seam().folder;
        static OwnKeyFolder own;
        return own.dir.path();
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/wallclient/keys");
}

// The key a legacy file holds moves to where keys are kept now; the file
// goes once the key is there.
void dropLegacy(const QString& legacy, const std::string& kept, const std::string& legacyKey)
{
    if (kept != legacyKey) {
        BOX_LOG(3, QStringLiteral("The key file %1 differs from the kept key; it stays").arg(legacy));
        return;
    }
    if (::unlink(QFile::encodeName(legacy).constData()) == 0)
        BOX_LOG(2, QStringLiteral("Moved the key file %1 out of the data folder").arg(legacy));
}

// The key of the data folder: from the keyring, else the config folder;
// made (or taken from the legacy file) when neither has one. False when
// no key can be had.
bool findKey(const QString& dataFolder, std::string& key)
{
    const QString legacy = CSecretBox::LegacyKeyFilePath();
    std::string legacyKey;
    const int legacyRc = readKeyFile(legacy, legacyKey);
    if (legacyRc < 0)
        return false;
    const bool haveLegacy = legacyRc == 1;

    std::string stored;
    int rc = keyringLookup(dataFolder, stored);
    if (rc == 1) {
        key = haveLegacy ? legacyKey : stored;
        if (haveLegacy)
            dropLegacy(legacy, stored, legacyKey);
        wipe(stored);
        return true;
    }
    if (rc == 0) {
        const std::string made = haveLegacy ? legacyKey : randomKey();
        std::string back;
        if (keyringStore(dataFolder, made) && keyringLookup(dataFolder, back) == 1 && back == made) {
            wipe(back);
            if (haveLegacy)
                dropLegacy(legacy, made, legacyKey);
            else
                BOX_LOG(2, QStringLiteral("Made the key of %1 in the keyring").arg(dataFolder));
            key = made;
            return true;
        }
        wipe(back);
        BOX_LOG(3, QStringLiteral("The keyring did not keep the key of %1; the config folder keeps it").arg(dataFolder));
    }

    const QString file = CSecretBox::KeyFilePath();
    rc = readKeyFile(file, stored);
    if (rc < 0)
        return false;
    if (rc == 0) {
        const std::string made = haveLegacy ? legacyKey : randomKey();
        if (!createKeyFile(QFile::encodeName(file), made)) {
            BOX_LOG(4, QStringLiteral("Cannot create the key file %1").arg(file));
            if (!haveLegacy)
                return false;
            key = legacyKey;
            return true;
        }
        BOX_LOG(2, QStringLiteral("Created the key file %1").arg(file));
        // A racing process may have linked its own first: the file decides.
        if (readKeyFile(file, stored) != 1)
            return false;
    }
    key = haveLegacy ? legacyKey : stored;
    if (haveLegacy)
        dropLegacy(legacy, stored, legacyKey);
    wipe(stored);
    return true;
}

// The key of the current data folder, read or made once per folder.
bool installationKey(std::string& key)
{
    if (!sodiumReady()) {
        BOX_LOG(4, QStringLiteral("The encryption library cannot be initialised"));
        return false;
    }
    const QString folder = QDir::cleanPath(CCommonUtil::GetDefaultDataPath());
    QMutexLocker lock(&g_keyMutex);
    auto it = keyCache().find(folder);
    if (it != keyCache().end()) {
        key = it->second;
        return true;
    }
    std::string found;
    if (!findKey(folder, found))
        return false;
    keyCache()[folder] = found;
    key.swap(found);
    return true;
}

} // namespace

bool CSecretBox::IsSealed(const std::string& text)
{
    return text.compare(0, std::char_traits<char>::length(kPrefix), kPrefix) == 0;
}

QString CSecretBox::KeyFilePath()
{
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(CCommonUtil::GetDefaultDataPath()));
    unsigned char digest[16];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(folder.constData()),
                       static_cast<unsigned long long>(folder.size()), nullptr, 0);
    const QString dir = keyFolder() + QLatin1Char('/')
                        + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex());
    SvcPrivateFiles::MakeFolder(dir);
    SvcPrivateFiles::RestrictFolder(keyFolder());
    return dir + QStringLiteral("/secret.key");
}

QString CSecretBox::LegacyKeyFilePath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("secret.key");
}

void CSecretBox::SetKeyringForTests(std::function<int(const QString&, std::string&)> lookup,
                                    std::function<bool(const QString&, const std::string&)> store)
{
    QMutexLocker lock(&g_keyMutex);
    seam().lookup = std::move(lookup);
    seam().store = std::move(store);
}

void CSecretBox::SetKeyFolderForTests(const QString& folder)
{
    QMutexLocker lock(&g_keyMutex);
    seam().folder = folder;
}

void CSecretBox::ForgetKeys()
{
    QMutexLocker lock(&g_keyMutex);
    for (auto& entry : keyCache())
        wipe(entry.second);
    keyCache().clear();
}

int CSecretBox::Seal(const std::string& plain, std::string& sealed)
{
    sealed.clear();
    if (plain.empty())
        return SVC_OK;
    std::string key;
    if (!installationKey(key))
        return SVC_ERR_IO;
    QByteArray box(static_cast<int>(kNonceBytes + kMacBytes + plain.size()), Qt::Uninitialized);
    unsigned char* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, kNonceBytes);
    crypto_secretbox_easy(nonce + kNonceBytes, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, reinterpret_cast<const unsigned char*>(key.data()));
    wipe(key);
    sealed = kPrefix;
    sealed += box.toBase64().toStdString();
    return SVC_OK;
}

int CSecretBox::Open(const std::string& sealed, std::string& plain)
{
    plain.clear();
    if (sealed.empty())
        return SVC_OK;
    if (!IsSealed(sealed))
        return SVC_ERR_INVALID_PARAM;
    const QByteArray text = QByteArray::fromStdString(sealed.substr(std::char_traits<char>::length(kPrefix)));
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || static_cast<size_t>(decoded.decoded.size()) < kNonceBytes + kMacBytes)
        return SVC_ERR_INVALID_PARAM;
    std::string key;
    if (!installationKey(key))
        return SVC_ERR_IO;
    const unsigned char* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    const size_t cipherSize = static_cast<size_t>(decoded.decoded.size()) - kNonceBytes;
    std::string out(cipherSize - kMacBytes, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(&out[0]), nonce + kNonceBytes,
                                              cipherSize, nonce, reinterpret_cast<const unsigned char*>(key.data()));
    wipe(key);
    if (rc != 0) {
        wipe(out);
        return SVC_ERR_INVALID_PARAM;
    }
    plain.swap(out);
    return SVC_OK;
}
