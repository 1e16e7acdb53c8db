#pragma once
// The languages the client offers, the cloud regions, and the logo styles
// that follow the language.

#include <QList>
#include <QString>

#include <map>
#include <string>

struct LanguageEntry
{
    QString strCode; // "Eng", "Chs", ...
    QString strName; // display name
};

struct RegionEntry
{
    QString strText;
    int nCode = 0; // 0 China service area, 1 international
};

class LanguageList
{
public:
    LanguageList() = delete;

    // A language code goes into a file name: letters only, 2 to 8 of them.
    static bool IsValidCode(const QString& strCode);
    // One entry per language of mapLanguage (code -> UTF-8 name, in code
    // order) whose code is valid and whose "lang_<code>.qm" in strLangDir
    // exists and is not empty.
    static QList<LanguageEntry> Build(const std::map<std::string, std::string>& mapLanguage,
                                      const QString& strLangDir);
    // The translation folder beside the executable ("<module path>lang/").
    static QString DefaultLangDir();

    // Style of the login dialog's logo label, and of the main window's logo
    // button, for a language code; empty for codes without a logo of their own.
    static QString LoginLogoStyle(const QString& strCode);
    static QString FrameLogoStyle(const QString& strCode);

    // bIntlOnly: only "International"; the index of the entry to select goes
    // to nSelected (the China service area when strEditionLang is "Chs").
    static QList<RegionEntry> Regions(bool bIntlOnly, const QString& strEditionLang, int& nSelected);
    // The shown name of a region code of Regions() in the current language.
    static QString RegionName(int nCode);
};
