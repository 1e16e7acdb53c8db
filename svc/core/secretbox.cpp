#include "secretbox.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <map>
#include <mutex>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Makes the key file when it is missing: written completely under a
// temporary name, then linked into place, so that no reader ever sees a
// partial key and a racing process keeps the key made first.
bool createKeyFile(const QByteArray& path)
{
    const QByteArray tmp = path + ".tmp" + QByteArray::number(static_cast<qint64>(::getpid()));
    ::unlink(tmp.constData());
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    unsigned char key[kKeyBytes];
    randombytes_buf(key, sizeof(key));
    bool ok = writeAll(fd, key, sizeof(key)) && ::fsync(fd) == 0;
    sodium_memzero(key, sizeof(key));
    ok = (::close(fd) == 0) && ok;
    if (ok && ::link(tmp.constData(), path.constData()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(tmp.constData());
    return ok;
}

// The key of the current data folder, read or made once per folder.
bool installationKey(std::string& key)
{
    if (!sodiumReady()) {
        BOX_LOG(4, QStringLiteral("The encryption library cannot be initialised"));
        return false;
    }
    const QString file = CSecretBox::KeyFilePath();
    QMutexLocker lock(&g_keyMutex);
    auto it = keyCache().find(file);
    if (it != keyCache().end()) {
        key = it->second;
        return true;
    }
    const QByteArray path = QFile::encodeName(file);
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (!createKeyFile(path)) {
            BOX_LOG(4, QStringLiteral("Cannot create the key file %1").arg(file));
            return false;
        }
        BOX_LOG(2, QStringLiteral("Created the key file %1").arg(file));
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        BOX_LOG(4, QStringLiteral("Cannot read the key file %1").arg(file));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
        if (::fchmod(fd, 0600) == 0)
            BOX_LOG(3, QStringLiteral("The key file %1 was readable by others; now 0600").arg(file));
    }
    std::string read;
    const bool ok = readKey(fd, read);
    ::close(fd);
    if (!ok) {
        // Never replace a damaged key: every stored secret depends on it.
        BOX_LOG(4, QStringLiteral("The key file %1 does not hold a %2-byte key").arg(file).arg(kKeyBytes));
        return false;
    }
    keyCache()[file] = read;
    key.swap(read);
    return true;
}

void wipe(std::string& s)
{
    if (!s.empty())
        sodium_memzero(&s[0], s.size());
    s.clear();
}

} // namespace

bool CSecretBox::IsSealed(const std::string& text)
{
    return text.compare(0, std::char_traits<char>::length(kPrefix), kPrefix) == 0;
}

QString CSecretBox::KeyFilePath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("secret.key");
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
