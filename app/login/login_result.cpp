#include "login_result.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"

#include <QCoreApplication>

LoginResult::Outcome LoginResult::Decide(bool bCurrent, bool bHandle, bool bRelogin, int nRet)
{
    if (!bCurrent || !bHandle)
        return nRet == 0 ? LogoutLate : Ignore;
    if (nRet == 0)
        return EnterSession;
    return bRelogin ? ShowFailureRelogin : ShowFailure;
}

QString LoginResult::FailureText(int nRet, int nRemainTimes, int nLockMinutes)
{
    if (nRet == SVC_OK)
        return QString();
    if (nRet == SVC_ERR_WRONG_LOGIN && nRemainTimes != 0) {
        return QCoreApplication::translate("LoginDlg",
                                           "Incorrect username or password. Locked after %1 failed attempts.")
            .arg(nRemainTimes);
    }
    if (nRet == SVC_ERR_WRONG_LOGIN || nRet == SVC_ERR_USER_LOCKED) {
        return QCoreApplication::translate("LoginDlg", "The user has been locked. Please try again in %1 minutes.")
            .arg(nLockMinutes);
    }
    return TxtErrCode::GetInstance()->GetErrText(nRet);
}

QString LoginResult::ReloginReasonText(int nReason)
{
    switch (nReason) {
    case 0:
        return QCoreApplication::translate("LoginDlg", "Your permission has been changed. Please log in again.");
    case 1:
        return QCoreApplication::translate("LoginDlg", "User information changed. Please log in again.");
    case 2:
        return QCoreApplication::translate("LoginDlg", "Server is restarting. Please log in again.");
    case 3:
        return QCoreApplication::translate("LoginDlg", "Disconnected from server. Please log in again.");
    case 4:
        return QCoreApplication::translate("LoginDlg", "User role has been changed. Please log in again.");
    case 5:
        return QCoreApplication::translate(
            "LoginDlg", "The relevant organization(s) assigned to your role(s) has changed. Please log in again.");
    case 6:
    case 7:
        return QCoreApplication::translate("LoginDlg",
                                           "An alarm subscription exception has occurred. Please log in again.");
    case 8:
        return QCoreApplication::translate("LoginDlg",
                                           "You are not allowed to log in during this period. Please contact admin.");
    default:
        return QString();
    }
}

QString LoginResult::RightsNoticeText(int nValue)
{
    if (nValue == 4)
        return QCoreApplication::translate("LoginDlg", "The user information has been changed,Please log in agin.");
    if (nValue == 0)
        return QCoreApplication::translate("LoginDlg", "The user permission has changed,Please log in agin.");
    return QString();
}

bool LoginResult::CheckUsername(const std::string& strText)
{
    for (const char c : strText) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == ' ' || u > 0x7f)
            return false;
    }
    return true;
}
