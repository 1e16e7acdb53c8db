#include "recognition/common/face_texts.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

namespace {

QString tr(const char* pszText)
{
    return QCoreApplication::translate("FaceLibForm", pszText);
}

const char* const kAttributeNames[5] = {
    QT_TRANSLATE_NOOP("FaceLibForm", "Attribute1"), QT_TRANSLATE_NOOP("FaceLibForm", "Attribute2"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Attribute3"), QT_TRANSLATE_NOOP("FaceLibForm", "Attribute4"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Attribute5")};

const char* const kCustomAttributeNames[5] = {
    QT_TRANSLATE_NOOP("FaceLibForm", "Custom Attribute 1"), QT_TRANSLATE_NOOP("FaceLibForm", "Custom Attribute 2"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Custom Attribute 3"), QT_TRANSLATE_NOOP("FaceLibForm", "Custom Attribute 4"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Custom Attribute 5")};

void logLine(int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "face_libform", nLine,
                            strText);
}

} // namespace

const int FaceLibTexts::kIdTypes[4] = {0, 2, 3, 99};

QString FaceLibTexts::LibraryName(qint64 lLibId, const QString& strName)
{
    return lLibId == 1 ? QCoreApplication::translate("FaceLibForm", "Root Library") : strName;
}

QString FaceLibTexts::GenderText(int nGender)
{
    switch (nGender) {
    case 1:
        return QCoreApplication::translate("FaceLibForm", "Male");
    case 2:
        return QCoreApplication::translate("FaceLibForm", "Female");
    default:
        return QCoreApplication::translate("FaceLibForm", "Unidentified");
    }
}

QString FaceLibTexts::IdTypeText(int nIdType)
{
    switch (nIdType) {
    case 0:
        return QCoreApplication::translate("FaceLibForm", "ID Card");
    case 2:
        return QCoreApplication::translate("FaceLibForm", "Passport");
    case 3:
        return QCoreApplication::translate("FaceLibForm", "Driver's License");
    case 99:
        break;
    default:
        logLine(__LINE__, QStringLiteral("Invalid ID type [%1]").arg(nIdType));
        break;
    }
    return QCoreApplication::translate("FaceLibForm", "Other");
}

QString FaceLibTexts::TemplateColumnText(int nColumn)
{
    static const char* const kColumns[9] = {
        QT_TRANSLATE_NOOP("FaceLibForm", "Name"),
        QT_TRANSLATE_NOOP("FaceLibForm", "Gender (Unidentified Male Female)"),
        QT_TRANSLATE_NOOP("FaceLibForm", "Date of Birth"),
        QT_TRANSLATE_NOOP("FaceLibForm", "Nationality"),
        QT_TRANSLATE_NOOP("FaceLibForm", "Province"),
        QT_TRANSLATE_NOOP("FaceLibForm", "City"),
        QT_TRANSLATE_NOOP("FaceLibForm", "ID Type (ID Card Passport Driver's License Other)"),
        QT_TRANSLATE_NOOP("FaceLibForm", "ID No."),
        QT_TRANSLATE_NOOP("FaceLibForm", "Image Path")};
    if (nColumn < 0 || nColumn > 8) {
        logLine(__LINE__, QStringLiteral("Invalid template col [%1]").arg(nColumn));
        return QString();
    }
    return tr(kColumns[nColumn]);
}

QString FaceLibTexts::CustomAttributeText(const QString& strLabel)
{
    // The initial label may have been stored in another language than the
    // one shown: the English source counts as kept too.
    for (int i = 0; i < 5; ++i) {
        if (strLabel == tr(kAttributeNames[i]) || strLabel == QLatin1String(kAttributeNames[i]))
            return tr(kCustomAttributeNames[i]);
    }
    return strLabel;
}

QString FaceLibTexts::DefaultAttributeName(int nId)
{
    if (nId < 1 || nId > 5)
        return QString();
    return tr(kAttributeNames[nId - 1]);
}
