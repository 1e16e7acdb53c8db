#include "framework/project_dir.h"

#include "svc/commonutil.h"

#include <QCoreApplication>
#include <QFileInfo>

QString CentralProjectDir()
{
    const QString strExeDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (QFileInfo(strExeDir + QStringLiteral("res")).isDir())
        return strExeDir + QStringLiteral("project/");
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("project/");
}
