#pragma once
// What a finished login leads to, and the texts the login shows: result
// codes with their lock messages, relogin reasons and rights notices.
// Texts are translated in the "LoginDlg" context at each call.

#include <QString>

#include <string>

class LoginResult
{
public:
    LoginResult() = delete;

    enum Outcome
    {
        Ignore = 0,         // a result nobody waits for any more
        LogoutLate,         // an unwanted login that succeeded: end that session
        EnterSession,       // success: store the settings, open the main window
        ShowFailure,        // failure: show the message, keep the dialog
        ShowFailureRelogin  // failed reconnection: message, then the forced relogin
    };

    // bCurrent: the result comes from the worker the dialog is waiting for;
    // bHandle: results are acted on (cleared by a cancelled reconnection);
    // bRelogin: that worker is the automatic reconnection.
    static Outcome Decide(bool bCurrent, bool bHandle, bool bRelogin, int nRet);

    // The message of a failed login: the lock texts for 5013 and 2065 (with
    // the user record's counters), else the result code's text. Empty for 0.
    static QString FailureText(int nRet, int nRemainTimes, int nLockMinutes);
    // The message of a forced relogin; empty for a reason without one.
    static QString ReloginReasonText(int nReason);
    // The rights notice of a session ended for changed rights (0 or 4).
    static QString RightsNoticeText(int nValue);
    // False when the text holds a space or a byte outside 7-bit ASCII.
    static bool CheckUsername(const std::string& strText);
};
