#include "emap/jscontext.h"
#include "emap/gismessages.h"

#include <QWebEnginePage>

JsContext::JsContext(QObject* parent)
    : QObject(parent)
{
}

void JsContext::slotSendMsgToBS(QWebEnginePage* page, const QString& msg)
{
    if (page)
        page->runJavaScript(GisMessages::RecvMessageScript(msg));
}

void JsContext::slotSendMsgToCS(const QString& msg)
{
    emit sigRecvMsg(msg);
}
