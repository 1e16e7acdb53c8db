#pragma once
// The session of the demo installation: login against the server named by
// the site file, the users' salted hashes, per-user failure counters with a
// lock that survive restarts (kept in the store's settings table), the
// logged-in user's record and the session flags.

#include "svc/session/beans_session.h"

#include <QMutex>
#include <functional>
#include <string>

class CStore;

class CSession
{
public:
    static constexpr int kMaxTries = 5;         // failed logins before the lock
    static constexpr int kLockMinutes = 30;
    static constexpr int kDefaultPort = 9000;
    static const char* const kDefaultAddress;   // "127.0.0.1"

    // Progress steps reported while a login runs (group 8 code 54).
    using Progress = std::function<void(int step)>;

    // 0 logged in; 5013 unknown user or wrong password; 2065 locked; 2035 no
    // server at the address and port (after the connection time-out); 4 for
    // the full-mode device login. A password may come in its sealed form.
    int Login(CStore& store, const std::string& address, int port, const std::string& user,
              const std::string& password, tagLoginFormMode mode, const std::string& text, const Progress& progress);
    // Opens a session to a full-mode device whose login the caller has
    // checked: the user record as the session's (nLoginMode 1). The password
    // it was opened with is kept only as a salted hash, for the unlock.
    void StartDeviceSession(const CUserBean& user, const std::string& password);
    // A refused login to a full-mode device: the device counts its own
    // tries, so the record of the attempt (QueryUserInfo without a session)
    // tells a wrong password with every try left, not a lock.
    void DeviceLoginFailed(const std::string& address, int port, const std::string& user);
    // Ends the session; harmless without one.
    void Logout();
    // Ends the session as the server would; false when there was none.
    bool End();
    bool LoggedIn() const;
    // Counts up whenever a session opens or ends: work started under one
    // session sees that it has ended.
    quint64 Generation() const;
    // 0 when the password matches the logged-in user's stored hash (for a
    // device session: the password the device session was opened with); 1
    // without a session, 5013 otherwise, 2065 while the user is locked.
    // locked: the user is locked after the attempt (it was, or this was the
    // last try); the caller ends the session then.
    int Unlock(CStore& store, const std::string& password, bool& locked);
    // The logged-in user's record (with the lock counters of a login that
    // failed since it opened); without a session the record of the last
    // failed login (its lock counters). 1 and an empty record when neither.
    int QueryUserInfo(CUserBean& user) const;
    // A user's password against the stored hash, counted as a login
    // attempt: 0, 5013 wrong (a failed try), 2065 locked, 8 no such user.
    static int CheckUserPassword(CStore& store, qint64 userId, const std::string& password);
    // The user's tries left (0 while locked) and the minutes its lock lasts
    // (0 when it is not locked).
    static void LockState(CStore& store, qint64 userId, int& remain, int& lockMinutes);
    // A fresh set of tries for the user (lock lifted).
    static void ClearLoginCounters(CStore& store, qint64 userId);
    // Forgets the session and the last failed login (service stop).
    void Reset();

    // Opens the session of a user whom the cloud has vouched for (a device
    // reached through a cloud account): no password check here.
    void OpenVouched(const CUserBean& user);
    // The cloud account logged in, 0 for none. Kept apart from the server
    // session: Logout keeps it, Reset forgets it.
    void SetCloudAccount(qint64 accountId);
    qint64 CloudAccount() const;

    // The server of the demo installation (site file "server").
    static void ServerOf(CStore& store, QString& address, int& port);
    // The server's model and version as the status bar shows them.
    static void ServerFacts(CStore& store, CUserBean& user);

    // Test settings, process-wide.
    static void SetSubscribePush(int value);
    static int SubscribePush();
    static void SetStandby(int value);
    static int Standby();
    static void SetConnectTimeout(int ms);

private:
    mutable QMutex m_mutex;
    QMutex m_loginMutex;            // one login at a time: counters stay consistent
    bool m_loggedIn = false;
    quint64 m_generation = 0;
    CUserBean m_user;
    bool m_haveAttempt = false;
    CUserBean m_attempt;            // the last failed login
    QString m_deviceHash;           // device session: hash of its password
    qint64 m_cloudAccountId = 0;
    bool m_vouched = false;         // opened by OpenVouched (a cloud device)
};
