#include "popmsg.h"

#include <QFontMetrics>
#include <QStringList>
#include <QGuiApplication>
#include <QTime>

namespace {

// Each line elided on its own, so that a summary keeps the lines under it.
QString ElideLines(const QString& strText, int nWidth)
{
    const QFontMetrics fm(QGuiApplication::font());
    QStringList lstLines = strText.split(QLatin1Char('\n'));
    for (QString& strLine : lstLines)
        strLine = fm.elidedText(strLine, Qt::ElideRight, nWidth);
    return lstLines.join(QLatin1Char('\n'));
}

} // namespace

PopMsg::PopMsg() = default;

PopMsg::PopMsg(Kind eKind, const QString& strMsg_, const QString& strPath_, int lTaskType_,
               const QString& strSelectPath_)
    : lType(int(eKind))
    , strMsg(ElideLines(strMsg_, kMaxTextWidth))
    , strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
    , strPath(strPath_)
    , lTaskType(lTaskType_)
    , strSelectPath(strSelectPath_)
{
}
