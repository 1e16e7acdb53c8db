#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <sodium.h>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kKeyLength = 32;

// Argon2id limits of new hashes: libsodium's interactive limits (64 MiB,
// 2 passes, some 0.1 s). Every login and unlock of this in-process service
// hashes on the caller's worker thread, and the moderate limits (256 MiB,
// about 0.7 s) would hold a quarter of a gigabyte per login in the client
// process and slow every test that adds or logs in a user several times over.
// Tests that add many users may ask for libsodium's minimum limits instead.
std::atomic<bool> g_quick{false};

unsigned long long argonOps()
{
    return g_quick.load() ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

size_t argonMem()
{
    return g_quick.load() ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

// What a stored Argon2id string may ask: up to the moderate limits, one lane.
const unsigned long long kMaxArgonOps = crypto_pwhash_OPSLIMIT_MODERATE;
const qint64 kMaxArgonMemKiB = crypto_pwhash_MEMLIMIT_MODERATE / 1024;

bool sodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

bool isArgonForm(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

// The limits a stored Argon2id string asks, checked before libsodium sees it.
bool argonWithinLimits(const QString& stored)
{
    if (stored.size() >= static_cast<int>(crypto_pwhash_STRBYTES))
        return false;
    static const QRegularExpression re(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    const QRegularExpressionMatch m = re.match(stored);
    if (!m.hasMatch())
        return false;
    const qint64 memKiB = m.captured(1).toLongLong();
    const qint64 ops = m.captured(2).toLongLong();
    const int lanes = m.captured(3).toInt();
    return memKiB >= 8 && memKiB <= kMaxArgonMemKiB && ops >= 1 && static_cast<quint64>(ops) <= kMaxArgonOps
           && lanes == 1;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString& stored, Parsed& out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    out.iterations = parts.at(1).toInt(&ok);
    if (!ok || out.iterations < 1 || out.iterations > CPasswordHash::kMaxPbkdf2Iterations)
        return false;
    const auto decode = [](const QString& text, QByteArray& bytes) {
        QByteArray::FromBase64Result r =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        bytes = r.decoded;
        return static_cast<bool>(r) && !bytes.isEmpty();
    };
    return decode(parts.at(2), out.salt) && decode(parts.at(3), out.hash) && out.hash.size() == kKeyLength;
}

// PBKDF2-HMAC-SHA256 of one block (the key is one digest long). The HMAC
// keyed by the password is set up once and copied for each iteration, some
// five times quicker than QPasswordDigestor, which keys it again each time.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    static_assert(kKeyLength == crypto_auth_hmacsha256_BYTES, "one block of PBKDF2");
    if (!sodiumReady())
        return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                                  kKeyLength);
    const QByteArray key = password.toUtf8();
    crypto_auth_hmacsha256_state keyed;
    crypto_auth_hmacsha256_init(&keyed, reinterpret_cast<const unsigned char*>(key.constData()),
                                static_cast<size_t>(key.size()));
    const unsigned char blockIndex[4] = {0, 0, 0, 1};
    unsigned char u[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state = keyed;
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(salt.constData()),
                                  static_cast<unsigned long long>(salt.size()));
    crypto_auth_hmacsha256_update(&state, blockIndex, sizeof blockIndex);
    crypto_auth_hmacsha256_final(&state, u);
    QByteArray out(reinterpret_cast<const char*>(u), kKeyLength);
    for (int i = 1; i < iterations; ++i) {
        state = keyed;
        crypto_auth_hmacsha256_update(&state, u, sizeof u);
        crypto_auth_hmacsha256_final(&state, u);
        for (int j = 0; j < kKeyLength; ++j)
            out[j] = static_cast<char>(out.at(j) ^ static_cast<char>(u[j]));
    }
    sodium_memzero(u, sizeof u);
    sodium_memzero(&state, sizeof state);
    sodium_memzero(&keyed, sizeof keyed);
    return out;
}

} // namespace

QString CPasswordHash::Make(const QString& password)
{
    if (!sodiumReady())
        return QString();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), argonOps(), argonMem())
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

QString CPasswordHash::MakeWithSalt(const QString& password, const QByteArray& salt, int iterations)
{
    iterations = qBound(1, iterations, kMaxPbkdf2Iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()))
        .arg(QString::fromLatin1(derive(password, salt, iterations).toBase64()));
}

bool CPasswordHash::Verify(const QString& password, const QString& stored)
{
    if (isArgonForm(stored)) {
        if (!argonWithinLimits(stored) || !sodiumReady())
            return false;
        const QByteArray utf8 = password.toUtf8();
        const QByteArray str = stored.toLatin1();
        return crypto_pwhash_str_verify(str.constData(), utf8.constData(),
                                        static_cast<unsigned long long>(utf8.size()))
               == 0;
    }
    Parsed p;
    if (!parse(stored, p))
        return false;
    const QByteArray actual = derive(password, p.salt, p.iterations);
    if (actual.size() != p.hash.size())
        return false;
    // Constant time over the whole hash.
    unsigned char diff = 0;
    for (int i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(actual.at(i) ^ p.hash.at(i));
    return diff == 0;
}

bool CPasswordHash::IsHashForm(const QString& stored)
{
    if (isArgonForm(stored))
        return argonWithinLimits(stored);
    Parsed p;
    return parse(stored, p);
}

bool CPasswordHash::NeedsRehash(const QString& stored)
{
    if (!isArgonForm(stored))
        return true;
    if (!sodiumReady())
        return false;
    const QByteArray str = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(str.constData(), argonOps(), argonMem()) != 0;
}

void CPasswordHash::SetQuickForTests(bool quick)
{
    g_quick.store(quick);
}
