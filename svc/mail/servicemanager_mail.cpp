#include "smtpclient.h"

#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/servicemanager.h"

int CServiceManager::SendMail(CEmailParam& account, CEmailLetter& letter)
{
    CServiceManagerPrivate::Call call(*d, "SendMail");
    if (call.rc)
        return call.rc;
    const QString to = QString::fromStdString(account.strReceiver1);
    return SvcOps::Log(*d, "SendMail", CSmtpClient::Send(account, letter), to);
}
