#include "login_secret.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

std::string LoginSecret::Protect(const QString& strPassword, bool bSave, bool bAuto)
{
    if ((!bSave && !bAuto) || strPassword.isEmpty())
        return std::string();
    std::string strOut;
    if (CCommonUtil::ClearTextEncrypt(strPassword.toStdString(), strOut) != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "login_secret",
                                __LINE__, QStringLiteral("Cannot protect the login password; it is not stored"));
        return std::string();
    }
    return strOut;
}

QString LoginSecret::Reveal(const std::string& strStored)
{
    if (strStored.empty())
        return QString();
    std::string strOut;
    if (CCommonUtil::ClearTextDecrypt(strStored, strOut) != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "login_secret",
                                __LINE__, QStringLiteral("A stored login password cannot be read; it is ignored"));
        return QString();
    }
    return QString::fromStdString(strOut);
}
