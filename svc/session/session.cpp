/*
 * Keeps the process's login session: who is logged in, how the session was opened, and the last
 * failed attempt. Login checks the typed server address, finds the user row, runs the password
 * through the counted check and then swaps in a filled user record; device and cloud sessions are
 * installed ready-made by their own methods. Unlock later picks the password that belongs to the
 * kind of session that is open. Session fields are guarded by m_mutex, while m_loginMutex
 * serialises the methods that open a session and is taken first where both are needed. Failure
 * counts and lock ends live in the settings table, so they outlast the session.
 */
#include "session.h"

#include "rightcheck.h"
#include "userstore.h"

#include "svc/core/passwordhash.h"
#include "svc/resultcode.h"
#include "svc/core/secretbox.h"
#include "svc/servicemanager.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>

// A macro rather than a function, so that __LINE__ gives the line of the logging call.
#define SESSION_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "session", \
                            __LINE__, text)

const char* const CSession::kDefaultAddress = "127.0.0.1";

namespace {

constexpr int kDefaultConnectTimeoutMs = 1000;

// These three belong to the process, not to a session: they are read and set without m_mutex, and
// Reset leaves them as they are.
std::atomic<int> g_subscribePush{0};
std::atomic<int> g_standby{0};
std::atomic<int> g_connectTimeoutMs{kDefaultConnectTimeoutMs};

struct UserRow
{
    qint64 id = 0;
    QString name;
    QString hash;
    int level = 0;
    qint64 roleId = 0;
    QString roleName;
};

// 1 found, 0 not found, -1 store failure.
int findUser(CStore& store, const QString& column, const QVariant& value, UserRow& row)
{
    // The row is filled only when 1 is returned; on 0 or -1 the caller's defaults stay in it.
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return -1;
    QSqlQuery q(db);
    // The column is one of this file's two constants, never caller text.
    if (!q.prepare(QStringLiteral("SELECT id, name, password_hash, user_level, role_id, role_name FROM users WHERE %1 = ?")
                       .arg(column)))
        return -1;
    // A bound parameter can stand for a value but not for a column name, which is why the column
    // is put in with arg() and the value is bound here.
    q.addBindValue(value);
    if (!q.exec())
        return -1;
    if (!q.next())
        return 0;
    // The indexes follow the column order of the SELECT above; changing one means changing the
    // other.
    row.id = q.value(0).toLongLong();
    row.name = q.value(1).toString();
    row.hash = q.value(2).toString();
    row.level = q.value(3).toInt();
    row.roleId = q.value(4).toLongLong();
    row.roleName = q.value(5).toString();
    return 1;
}

// Failure counter and lock end of one user, kept in the settings table.
struct LoginCounters
{
    // Wrong passwords since the last success, unlock or clearing.
    int failures = 0;
    // End of the lock in seconds, on the same clock as CSvcConfig's Now(); 0 means that no lock
    // was set.
    N_TIME_T lockedUntil = 0;
};

QString countersKey(qint64 userId)
{
    return QStringLiteral("login.failures.%1").arg(userId);
}

// The setting holds two numbers with one space between: "3 0" is three failures and no lock. A
// missing setting counts as no failures, and so does a malformed one, which is logged.
LoginCounters readCounters(CStore& store, qint64 userId)
{
    LoginCounters c;
    QString text;
    if (!store.ReadSetting(countersKey(userId), text))
        return c;
    const QStringList parts = text.split(QLatin1Char(' '));
    // Both flags start false, so a text that does not split into exactly two parts also ends in
    // the malformed branch.
    bool ok1 = false, ok2 = false;
    if (parts.size() == 2) {
        c.failures = parts.at(0).toInt(&ok1);
        c.lockedUntil = parts.at(1).toLongLong(&ok2);
    }
    if (!ok1 || !ok2 || c.failures < 0) {
        SESSION_LOG(3, QStringLiteral("Ignoring malformed login counters of user %1").arg(userId));
        return LoginCounters();
    }
    return c;
}

bool writeCounters(CStore& store, qint64 userId, const LoginCounters& c)
{
    if (!store.WriteSetting(countersKey(userId), QStringLiteral("%1 %2").arg(c.failures).arg(c.lockedUntil))) {
        SESSION_LOG(4, QStringLiteral("Cannot store the login counters of user %1").arg(userId));
        return false;
    }
    return true;
}

// The typed password; a sealed one is opened first. False when a sealed
// password does not open.
bool plainPassword(const std::string& password, QString& plain)
{
    if (!CSecretBox::IsSealed(password)) {
        plain = QString::fromStdString(password);
        return true;
    }
    std::string opened;
    if (CSecretBox::Open(password, opened) != SVC_OK)
        return false;
    plain = QString::fromStdString(opened);
    return true;
}

// A sealed password that does not open gives the same false as a wrong one, so checkCounted counts
// it as a failed try.
bool passwordMatches(const std::string& password, const QString& hash)
{
    QString plain;
    return plainPassword(password, plain) && CPasswordHash::Verify(plain, hash);
}

bool isLoopbackName(const QString& address)
{
    if (address.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress host;
    return host.setAddress(address) && host.isLoopback();
}

bool matchesServer(const QString& given, int port, const QString& server, int serverPort)
{
    if (port != serverPort)
        return false;
    const QString address = given.trimmed();
    if (address.compare(server, Qt::CaseInsensitive) == 0)
        return true;
    if (!isLoopbackName(server))
        return false;
    return isLoopbackName(address) || address.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0;
}

// Rounds up, so a lock that still runs is never shown as 0 minutes: 1 second left gives 60 / 60 =
// 1, and 61 seconds give 120 / 60 = 2. Callers make sure that until is later than now.
int minutesLeft(N_TIME_T until, N_TIME_T now)
{
    const N_TIME_T seconds = until - now;
    return static_cast<int>((seconds + 59) / 60);
}

// After a match: an older hash form (PBKDF2) or other limits are replaced
// by a fresh hash of the password; a failure keeps the old hash.
void renewHash(CStore& store, qint64 userId, const QString& name, const QString& hash, const std::string& password)
{
    if (!CPasswordHash::NeedsRehash(hash))
        return;
    QString plain;
    if (!plainPassword(password, plain))
        return;
    const QString fresh = CPasswordHash::Make(plain);
    if (fresh.isEmpty() || CUserStore::SetPasswordHash(store, userId, fresh) != SVC_OK) {
        SESSION_LOG(4, QStringLiteral("Cannot renew the password hash of user %1").arg(name));
        return;
    }
    SESSION_LOG(2, QStringLiteral("Password hash of user %1 renewed").arg(name));
}

// Checks a password against a user's hash with the failure counters: 0, or
// 2065 while the user is locked, 5013 for a wrong password (counted; the
// fifth locks). remain and lockMinutes tell the tries left and the lock.
int checkCounted(CStore& store, qint64 userId, const QString& name, const QString& hash,
                 const std::string& password, int& remain, int& lockMinutes)
{
    lockMinutes = CSession::kLockMinutes;
    const N_TIME_T now = CSvcConfig::Instance().Now();
    // Two copies are kept: counters is changed below, while stored still tells what the settings
    // table holds when success has to decide whether to write.
    const LoginCounters stored = readCounters(store, userId);
    LoginCounters counters = stored;
    // While the lock runs, the password is not looked at and nothing is written, so further tries
    // neither extend the lock nor end it early.
    if (counters.lockedUntil > now) {
        remain = 0;
        lockMinutes = minutesLeft(counters.lockedUntil, now);
        SESSION_LOG(3, QStringLiteral("Password refused: user %1 is locked").arg(name));
        return SVC_ERR_USER_LOCKED;
    }
    if (counters.lockedUntil != 0) {
        // The lock has passed: a fresh set of tries.
        counters = LoginCounters();
    }

    if (!passwordMatches(password, hash)) {
        ++counters.failures;
        // With five tries, the fourth failure stores 4 and leaves remain at 1; the fifth stores 5
        // with a lock end and leaves 0. The fifth still returns the wrong-login code, and the
        // locked code comes from the next try on. The count is capped so that remain cannot go
        // below 0.
        if (counters.failures >= CSession::kMaxTries) {
            counters.failures = CSession::kMaxTries;
            counters.lockedUntil = now + static_cast<N_TIME_T>(CSession::kLockMinutes) * 60;
            SESSION_LOG(3, QStringLiteral("User %1 locked for %2 minutes after %3 failed logins")
                               .arg(name)
                               .arg(CSession::kLockMinutes)
                               .arg(CSession::kMaxTries));
        } else {
            SESSION_LOG(3, QStringLiteral("Password refused: wrong password for user %1").arg(name));
        }
        writeCounters(store, userId, counters);
        remain = CSession::kMaxTries - counters.failures;
        return SVC_ERR_WRONG_LOGIN;
    }
    // Tests stored, not counters: after an expired lock counters is already zero, but the old
    // values are still in the table and must be overwritten. A user without failures costs no
    // write.
    if (stored.failures != 0 || stored.lockedUntil != 0)
        writeCounters(store, userId, LoginCounters());
    remain = CSession::kMaxTries;
    // Runs after the match is settled, so a failed renewal is logged but does not turn the login
    // down.
    renewHash(store, userId, name, hash, password);
    return SVC_OK;
}

} // namespace

// Starts from the defaults and replaces them only with usable settings: a blank address, or a port
// that is no number or lies outside 1 to 65535, leaves the default in place.
void CSession::ServerOf(CStore& store, QString& address, int& port)
{
    address = QString::fromLatin1(kDefaultAddress);
    port = kDefaultPort;
    QString text;
    if (store.ReadSetting(QStringLiteral("server.address"), text) && !text.trimmed().isEmpty())
        address = text.trimmed();
    bool ok = false;
    if (store.ReadSetting(QStringLiteral("server.port"), text)) {
        const int value = text.toInt(&ok);
        if (ok && value > 0 && value <= 65535)
            port = value;
    }
}

// progress gets 1 on entry, 2 once the server address matches and 3 after the session is stored. A
// refused login leaves the current session untouched. Wrong-password, unknown-user and locked
// results are kept in m_attempt for QueryUserInfo; an unsupported mode, an address that does not
// match and a store failure are returned without recording anything.
int CSession::Login(CStore& store, const std::string& address, int port, const std::string& user,
                    const std::string& password, tagLoginFormMode mode, const std::string& text,
                    const Progress& progress)
{
    Q_UNUSED(text);
    // Held for the whole login, including the wait, the password check and the progress calls.
    // m_mutex is taken only for short moments, so LoggedIn and the other readers do not wait for a
    // slow login.
    QMutexLocker loginLock(&m_loginMutex);
    progress(1);
    if (mode != LOGIN_FORM_SERVER)
        return SVC_ERR_NOT_SUPPORTED;

    QString serverAddress;
    int serverPort = 0;
    ServerOf(store, serverAddress, serverPort);
    const QString typedAddress = QString::fromStdString(address);
    if (!matchesServer(typedAddress, port, serverAddress, serverPort)) {
        // No server answers there: the connection attempt times out.
        QThread::msleep(static_cast<unsigned long>(qMax(0, g_connectTimeoutMs.load())));
        SESSION_LOG(3, QStringLiteral("Login: no server at %1:%2").arg(typedAddress).arg(port));
        return SVC_ERR_NETWORK;
    }
    progress(2);

    const QString userName = QString::fromStdString(user);
    CUserBean attempt;
    attempt.strUserName = user;
    attempt.strServerIp = address;
    attempt.nPort = port;
    attempt.nLockMinutes = kLockMinutes;
    // Captures attempt by reference, so the user id and counters filled in further down are part
    // of what gets recorded.
    auto failed = [this, &attempt](int rc) {
        QMutexLocker lock(&m_mutex);
        m_attempt = attempt;
        m_haveAttempt = true;
        return rc;
    };

    UserRow row;
    const int found = findUser(store, QStringLiteral("name"), userName, row);
    if (found < 0)
        return SVC_ERR_DB_OPERATE;
    if (found == 0) {
        // As slow as a wrong password, so that timing does not tell user names.
        static const QString dummy = CPasswordHash::Make(QStringLiteral("-"));
        passwordMatches(password, dummy);
        SESSION_LOG(3, QStringLiteral("Login refused: unknown user"));
        attempt.nRemainTimes = kMaxTries;
        return failed(SVC_ERR_WRONG_LOGIN);
    }
    attempt.lUserId = row.id;

    const int checked = checkCounted(store, row.id, row.name, row.hash, password, attempt.nRemainTimes,
                                     attempt.nLockMinutes);
    if (checked != SVC_OK)
        return failed(checked);

    CUserBean u;
    u.lUserId = row.id;
    u.strUserName = row.name.toStdString();
    // The session's record, which QueryUserInfo hands out, carries this constant instead of the
    // typed password.
    u.strPassword = USER_PASSWORD_PLACEHOLDER;
    u.nRoleId = row.roleId;
    u.strRoleName = row.roleName.toStdString();
    u.nUserLevel = row.level;
    u.strServerIp = address;
    u.nPort = port;
    u.nLoginMode = 0;
    u.nRemainTimes = kMaxTries;
    u.nLockMinutes = kLockMinutes;
    u.strClientVersion = QCoreApplication::applicationVersion().toStdString();
    const QHostAddress ip(typedAddress.trimmed());
    const QString host = ip.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(typedAddress.trimmed())
                             : typedAddress.trimmed();
    u.strWebUrl = QStringLiteral("http://%1:%2").arg(host).arg(port).toStdString();
    // This and the rights query read the store before m_mutex is taken, so the session changes in
    // one short step with a complete record.
    ServerFacts(store, u);
    u.nWallRight = SvcRights::RoleEditsWalls(store, row.roleId) ? 1 : 0;
    {
        QMutexLocker lock(&m_mutex);
        m_user = u;
        m_loggedIn = true;
        m_vouched = false;
        ++m_generation;
        m_haveAttempt = false;
        m_attempt = CUserBean();
    }
    SESSION_LOG(2, QStringLiteral("User %1 logged in").arg(row.name));
    progress(3);
    return SVC_OK;
}

// Records a refused device login for QueryUserInfo, with the full number of tries, since the
// counters of server users play no part here. A session that is open stays open.
void CSession::DeviceLoginFailed(const std::string& address, int port, const std::string& user)
{
    QMutexLocker lock(&m_mutex);
    m_attempt = CUserBean();
    m_attempt.strUserName = user;
    m_attempt.strServerIp = address;
    m_attempt.nPort = port;
    m_attempt.nLoginMode = 1;
    m_attempt.nRemainTimes = kMaxTries;
    m_attempt.nLockMinutes = kLockMinutes;
    m_haveAttempt = true;
}

// Hashes the password before taking either mutex, as hashing is slow by design. The hash is kept
// in memory for Unlock, and the login mode is forced to 1 because Unlock uses that value to
// recognise a device session.
void CSession::StartDeviceSession(const CUserBean& user, const std::string& password)
{
    QString plain;
    // A password that cannot be opened leaves no hash: nothing unlocks then.
    const QString hash = plainPassword(password, plain) ? CPasswordHash::Make(plain) : QString();
    QMutexLocker loginLock(&m_loginMutex);
    QMutexLocker lock(&m_mutex);
    m_deviceHash = hash;
    m_user = user;
    m_user.nLoginMode = 1;
    m_loggedIn = true;
    m_vouched = false;
    ++m_generation;
    m_haveAttempt = false;
    m_attempt = CUserBean();
    SESSION_LOG(2, QStringLiteral("Device session to %1:%2 opened")
                       .arg(QString::fromStdString(user.strServerIp))
                       .arg(user.nPort));
}

// Closes the session but keeps a recorded failed attempt and the cloud account id; Reset clears
// those too. The generation goes up even when nobody was logged in.
void CSession::Logout()
{
    QMutexLocker lock(&m_mutex);
    // Must come before m_user is cleared, as the name is taken from it.
    if (m_loggedIn)
        SESSION_LOG(2, QStringLiteral("User %1 logged out").arg(QString::fromStdString(m_user.strUserName)));
    m_loggedIn = false;
    m_vouched = false;
    ++m_generation;
    m_user = CUserBean();
    m_deviceHash.clear();
}

// Like Logout, but tells whether there was a session to close and leaves the generation alone when
// there was none.
bool CSession::End()
{
    QMutexLocker lock(&m_mutex);
    if (!m_loggedIn)
        return false;
    m_loggedIn = false;
    m_vouched = false;
    ++m_generation;
    m_user = CUserBean();
    m_deviceHash.clear();
    return true;
}

bool CSession::LoggedIn() const
{
    QMutexLocker lock(&m_mutex);
    return m_loggedIn;
}

// Changes whenever a session is opened or closed, so a caller that remembers the number can notice
// that the session was replaced even if LoggedIn is true both times.
quint64 CSession::Generation() const
{
    QMutexLocker lock(&m_mutex);
    return m_generation;
}

// Checks the password of the open session without opening a new one, trying the cloud account,
// then the device hash, then the server user. Only the last goes through the failure counters and
// can set locked.
int CSession::Unlock(CStore& store, const std::string& password, bool& locked)
{
    locked = false;
    qint64 userId = 0;
    qint64 cloudAccount = 0;
    QString deviceHash;
    {
        // What is needed is copied out under the mutex, which is then released, so that the
        // queries and the slow hash check do not hold up other callers.
        QMutexLocker lock(&m_mutex);
        if (!m_loggedIn)
            return SVC_ERR_FAILED;
        userId = m_user.lUserId;
        // The mode test matters because Login and OpenVouched do not clear m_deviceHash; a hash
        // left from an earlier device session must not count for theirs.
        if (m_user.nLoginMode == 1)
            deviceHash = m_deviceHash;
        // The account id outlives Logout and End, so it is used only while m_vouched says that the
        // present session came from the cloud.
        if (m_vouched)
            cloudAccount = m_cloudAccountId;
    }
    // A session the cloud vouched for opens with the cloud account's own
    // password, not with the server user's it runs as.
    if (cloudAccount != 0) {
        QSqlQuery q(store.Connection());
        q.prepare(QStringLiteral("SELECT password_hash FROM cloud_accounts WHERE id = ?"));
        q.addBindValue(cloudAccount);
        if (!q.exec())
            return SVC_ERR_DB_OPERATE;
        if (!q.next() || !passwordMatches(password, q.value(0).toString()))
            return SVC_ERR_WRONG_LOGIN;
        return SVC_OK;
    }
    // A device session has no user of the server: its own credentials count.
    if (!deviceHash.isEmpty())
        return passwordMatches(password, deviceHash) ? SVC_OK : SVC_ERR_WRONG_LOGIN;
    // The stored hash, not the session's copy: a changed password counts.
    UserRow row;
    const int found = findUser(store, QStringLiteral("id"), userId, row);
    if (found < 0)
        return SVC_ERR_DB_OPERATE;
    if (found == 0)
        return SVC_ERR_WRONG_LOGIN;
    // A wrong password counts as a wrong login: the fifth locks the user.
    int remain = kMaxTries;
    int lockMinutes = kLockMinutes;
    const int rc = checkCounted(store, row.id, row.name, row.hash, password, remain, lockMinutes);
    // True both for a try during the lock and for the failure that sets it: the latter returns the
    // wrong-login code, but its remain is 0 as well.
    locked = rc != SVC_OK && remain == 0;
    QMutexLocker lock(&m_mutex);
    // The mutex was free during the check, so the session may have ended or passed to another user
    // meanwhile; the result is then returned but not recorded. A success wipes an earlier failed
    // attempt.
    if (m_loggedIn && m_user.lUserId == userId) {
        // The session's user record tells the counters of the attempt.
        m_haveAttempt = rc != SVC_OK;
        m_attempt = CUserBean();
        if (m_haveAttempt) {
            m_attempt = m_user;
            m_attempt.nRemainTimes = remain;
            m_attempt.nLockMinutes = lockMinutes;
        }
    }
    return rc;
}

// SVC_OK does not mean that someone is logged in: without a session, the last failed attempt is
// returned with the same code. LoggedIn answers that question.
int CSession::QueryUserInfo(CUserBean& user) const
{
    QMutexLocker lock(&m_mutex);
    if (m_loggedIn) {
        user = m_user;
        // A login that failed during the session (a refused user switch)
        // tells its counters, as it does without a session.
        if (m_haveAttempt) {
            user.nRemainTimes = m_attempt.nRemainTimes;
            user.nLockMinutes = m_attempt.nLockMinutes;
        }
        return SVC_OK;
    }
    if (m_haveAttempt) {
        user = m_attempt;
        return SVC_OK;
    }
    user = CUserBean();
    return SVC_ERR_FAILED;
}

// The full clearing: unlike Logout and End, it also drops the failed attempt and the cloud
// account. The generation is raised rather than zeroed, so that an old number does not come up
// again.
void CSession::Reset()
{
    QMutexLocker lock(&m_mutex);
    m_loggedIn = false;
    m_vouched = false;
    ++m_generation;
    m_user = CUserBean();
    m_deviceHash.clear();
    m_haveAttempt = false;
    m_attempt = CUserBean();
    m_cloudAccountId = 0;
}

// Installs the record as given, with no password check here. Taking m_loginMutex makes it wait for
// a running Login, so the two cannot interleave.
void CSession::OpenVouched(const CUserBean& user)
{
    QMutexLocker loginLock(&m_loginMutex);
    QMutexLocker lock(&m_mutex);
    m_user = user;
    m_loggedIn = true;
    m_vouched = true;
    ++m_generation;
    m_haveAttempt = false;
    m_attempt = CUserBean();
    SESSION_LOG(2, QStringLiteral("User %1 logged in through the cloud").arg(QString::fromStdString(user.strUserName)));
}

// A setting that is missing leaves its field in user as it was.
void CSession::ServerFacts(CStore& store, CUserBean& user)
{
    QString fact;
    if (store.ReadSetting(QStringLiteral("server.model"), fact))
        user.strDevModel = fact.toStdString();
    if (store.ReadSetting(QStringLiteral("server.version"), fact))
        user.strDevVersion = fact.toStdString();
}

// Independent of the session flags: Unlock looks at the id only in a vouched session, and 0 stands
// for no account.
void CSession::SetCloudAccount(qint64 accountId)
{
    QMutexLocker lock(&m_mutex);
    m_cloudAccountId = accountId;
}

qint64 CSession::CloudAccount() const
{
    QMutexLocker lock(&m_mutex);
    return m_cloudAccountId;
}

void CSession::SetSubscribePush(int value)
{
    g_subscribePush.store(value);
}

int CSession::SubscribePush()
{
    return g_subscribePush.load();
}

void CSession::SetStandby(int value)
{
    g_standby.store(value);
}

int CSession::Standby()
{
    return g_standby.load();
}

// A negative value restores the default, so -1 gives 1000 ms; 0 is kept and makes Login report an
// unmatched address without waiting.
void CSession::SetConnectTimeout(int ms)
{
    g_connectTimeoutMs.store(ms < 0 ? kDefaultConnectTimeoutMs : ms);
}

// Shares its counters with Login and Unlock, so wrong passwords given here use up the same tries
// and can lock the user, and a right one clears them.
int CSession::CheckUserPassword(CStore& store, qint64 userId, const std::string& password)
{
    UserRow row;
    const int found = findUser(store, QStringLiteral("id"), userId, row);
    if (found < 0)
        return SVC_ERR_DB_OPERATE;
    if (found == 0)
        return SVC_ERR_NOT_FOUND;
    int remain = 0, lockMinutes = 0;
    return checkCounted(store, row.id, row.name, row.hash, password, remain, lockMinutes);
}

// Reads without changing anything. With five tries, a stored "3 0" gives remain 2 and lockMinutes
// 0. An expired lock reports the full number of tries, although the old record stays in the table
// until the next password check.
void CSession::LockState(CStore& store, qint64 userId, int& remain, int& lockMinutes)
{
    const N_TIME_T now = CSvcConfig::Instance().Now();
    const LoginCounters c = readCounters(store, userId);
    if (c.lockedUntil > now) {
        remain = 0;
        lockMinutes = minutesLeft(c.lockedUntil, now);
        return;
    }
    lockMinutes = 0;
    remain = c.lockedUntil != 0 ? kMaxTries : kMaxTries - c.failures;
}

void CSession::ClearLoginCounters(CStore& store, qint64 userId)
{
    QString text;
    // Writes zeros only over an existing setting, so users who never failed get no entry.
    if (store.ReadSetting(countersKey(userId), text))
        writeCounters(store, userId, LoginCounters());
}
