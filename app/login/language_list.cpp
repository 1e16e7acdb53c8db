#include "language_list.h"

#include "svc/commonutil.h"

#include <QCoreApplication>
#include <QFileInfo>

bool LanguageList::IsValidCode(const QString& strCode)
{
    if (strCode.size() < 2 || strCode.size() > 8)
        return false;
    for (const QChar c : strCode) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}

QList<LanguageEntry> LanguageList::Build(const std::map<std::string, std::string>& mapLanguage,
                                         const QString& strLangDir)
{
    QList<LanguageEntry> lst;
    QString strDir = strLangDir;
    if (!strDir.isEmpty() && !strDir.endsWith(QLatin1Char('/')))
        strDir += QLatin1Char('/');
    for (const auto& item : mapLanguage) {
        const QString strCode = QString::fromStdString(item.first);
        if (!IsValidCode(strCode))
            continue;
        const QFileInfo info(strDir + QStringLiteral("lang_%1.qm").arg(strCode));
        if (!info.isFile() || info.size() == 0)
            continue;
        lst.append(LanguageEntry{strCode, QString::fromStdString(item.second)});
    }
    return lst;
}

QString LanguageList::DefaultLangDir()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("lang/");
}

QString LanguageList::LoginLogoStyle(const QString& strCode)
{
    if (strCode == QLatin1String("Chs"))
        return QStringLiteral("LoginDlg #logo{    background-image:url(res/custom/login-logo.png);}");
    if (strCode == QLatin1String("Eng"))
        return QStringLiteral("LoginDlg #logo{    background-image:url(res/custom/logo_Eng.png);}");
    return QString();
}

QString LanguageList::FrameLogoStyle(const QString& strCode)
{
    QString strPicture;
    if (strCode == QLatin1String("Chs"))
        strPicture = QStringLiteral("res/custom/mainFrame_logo.png");
    else if (strCode == QLatin1String("Eng"))
        strPicture = QStringLiteral("res/custom/logo_Eng.png");
    else
        return QString();
    return QStringLiteral("QPushButton{    background-image:url(%1);    background-position:center;    "
                          "background-repeat:no-repeat;    background-position:center;    background-color: "
                          "#1B1C24;    max-height:60px;    max-width:230px;    min-height:60px;    "
                          "min-width:230px;    border:0px;}")
        .arg(strPicture);
}

QList<RegionEntry> LanguageList::Regions(bool bIntlOnly, const QString& strEditionLang, int& nSelected)
{
    QList<RegionEntry> lst;
    lst.append(RegionEntry{RegionName(1), 1});
    nSelected = 0;
    if (bIntlOnly)
        return lst;
    lst.append(RegionEntry{RegionName(0), 0});
    if (strEditionLang == QLatin1String("Chs"))
        nSelected = 1;
    return lst;
}

QString LanguageList::RegionName(int nCode)
{
    return nCode == 0 ? QCoreApplication::translate("LanguageList", "China Service Area")
                      : QCoreApplication::translate("LanguageList", "International");
}
