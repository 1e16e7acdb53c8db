/*
 * Sends each notice or question to an installed handler, or to the default window when the handler
 * is empty.
 */
#include "fullmode_notice.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"

namespace {
// Shared by the whole program and not locked, so handlers must be set while no other thread sends
// notices.
std::function<void(int, const QString&)> g_fnNotice;
std::function<int(int, const QString&)> g_fnAsk;
} // namespace

void FullModeNotice::Notice(PopMsg::Kind nKind, const QString& strText)
{
    if (g_fnNotice) {
        g_fnNotice(int(nKind), strText);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

int FullModeNotice::Ask(MyMessagBox::Kind eKind, const QString& strText)
{
    if (g_fnAsk)
        return g_fnAsk(eKind, strText);
    return MyMessagBox::ShowMsg(eKind, strText);
}

void FullModeNotice::SetNoticeHandler(std::function<void(int, const QString&)> fnHandler)
{
    g_fnNotice = std::move(fnHandler);
}

void FullModeNotice::SetAskHandler(std::function<int(int, const QString&)> fnHandler)
{
    g_fnAsk = std::move(fnHandler);
}
