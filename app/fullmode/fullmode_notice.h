#pragma once
// Where the direct-login forms send their notices and questions: the notice
// window (PopInfo) and the program's message box by default. Tests put their
// own handlers in place.

#include "framework/mymessagbox.h"
#include "framework/popmsg.h"

#include <QString>

#include <functional>

class FullModeNotice
{
public:
    static void Notice(PopMsg::Kind nKind, const QString& strText);
    // 1 for "OK"/"Yes".
    static int Ask(MyMessagBox::Kind eKind, const QString& strText);

    // Null restores the default.
    static void SetNoticeHandler(std::function<void(int, const QString&)> fnHandler);
    static void SetAskHandler(std::function<int(int, const QString&)> fnHandler);
};
