#include "popmsg.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTime>

PopMsg::PopMsg() = default;

PopMsg::PopMsg(int lType_, const QString& strMsg_, const QString& strPath_, int lTaskType_,
               const QString& strSelectPath_)
    : lType(lType_)
    , strMsg(QFontMetrics(QGuiApplication::font()).elidedText(strMsg_, Qt::ElideRight, kMaxTextWidth))
    , strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
    , strPath(strPath_)
    , lTaskType(lTaskType_)
    , strSelectPath(strSelectPath_)
{
}
