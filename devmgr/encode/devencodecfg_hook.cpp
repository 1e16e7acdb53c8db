#include "devencodecfg_hook.h"

#include "devencodecfg.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "wall/page/wall_channelpanel.h"

#include <QApplication>

void DevEncodeCfgHook::Install()
{
    WallChannelPanel::SetConfigOpener(&DevEncodeCfgHook::OpenForWallChannel);
}

void DevEncodeCfgHook::OpenForWallChannel(const CChannelBean& channel)
{
    if (const int nRet = CDevEncodeCfg::CheckOperate(channel)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    CDevEncodeCfg oDlg(QApplication::activeWindow());
    oDlg.SetWallChannel(channel);
    oDlg.exec();
}
