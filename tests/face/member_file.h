#pragma once
// A face member file as the import reads it: the template's header, then
// the rows as given.

#include "recognition/common/face_texts.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace face_test {

// The file strName in dir; its path, or empty when it cannot be written.
inline QString MemberFile(const QTemporaryDir& dir, const QString& strName, const QByteArray& baRows)
{
    const QString strFile = dir.filePath(strName);
    QFile file(strFile);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QStringList lstHeader;
    for (int i = 0; i < 9; ++i)
        lstHeader << FaceLibTexts::TemplateColumnText(i);
    file.write((lstHeader.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8());
    file.write(baRows);
    return strFile;
}

} // namespace face_test
