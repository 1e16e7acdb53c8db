/*
 * Hands LogicDevicePanel a static function as its config opener; a nonzero result of CheckOperate
 * ends in an error popup, while 0 leads to the dialog.
 */
#include "devencodecfg_hook.h"

#include "devencodecfg.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "trees/logic_device_panel.h"

#include <QApplication>

void DevEncodeCfgHook::Install()
{
    LogicDevicePanel::SetConfigOpener(&DevEncodeCfgHook::OpenForWallChannel);
}

void DevEncodeCfgHook::OpenForWallChannel(const CChannelBean& channel)
{
    if (const int nRet = CDevEncodeCfg::CheckOperate(channel)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    // Can live on the stack because exec() does not return until the dialog is closed.
    CDevEncodeCfg oDlg(QApplication::activeWindow());
    oDlg.SetWallChannel(channel);
    oDlg.exec();
}
