#include "recognition/common/face_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>

namespace FaceNotice {

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

void Error(int nCode)
{
    Warn(TxtErrCode::GetInstance()->GetErrText(nCode));
}

bool Ask(const QString& strText)
{
    return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText) == 1;
}

void Refuse(const QString& strText)
{
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}

bool ConfirmInUse(qint64 lLibId)
{
    if (!CServiceManager::GetInstance()->isFaceLibMonitor(lLibId))
        return true;
    return Ask(QCoreApplication::translate(
        "FaceLibForm", "This library is already in use, and operations (add, delete, import, remove) to its member(s) "
                       "will be synced to the library on the monitoring device and affect the related monitoring "
                       "task(s). Continue?"));
}

} // namespace FaceNotice
