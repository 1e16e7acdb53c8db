#pragma once
// Process start-up: pre-start settings, crash reports, translation and style
// sheet. main() runs them in this order; the login dialog calls
// LoadTranslator() again when the operator picks another language.
// Paths of our own files are taken from CCommonUtil::GetModulePath() (the
// executable's folder) and CCommonUtil::GetDefaultDataPath() (user data).

#include <QString>

#include <functional>

// "config.ini" in the user data path. Group "Display" key "EnableDpiScale"
// (int, default 1, always written back): non-zero selects high-DPI scaling,
// 0 fixed 96 DPI; a value that is no number counts as the default. The
// stored encoder passwords ("EncoderUserInfo": "Password", "BatchPassword")
// are brought into their encrypted form where present. Sets application
// attributes, so it must run before the application object exists. Returns
// the scaling value applied.
int PrepareAppConfig();

// Data path + "log/": where crash dumps go.
QString CrashLogFolder();
// Creates data path + "dump" and data path + "log/" and arms the crash
// handler for the whole process. False when the handler is not armed.
bool PrepareCrashReports();
// Data path + "log/dump_" + local time "yyyyMMddHHmmsszzz" + ".dmp";
// strBaseName gets the name without folder and extension.
QString MakeDumpFilePath(QString& strBaseName);
// When the last run left a crash dump that was not reported yet, gathers it
// with the logs into one archive (CCommonUtil::DumpLogZip), shows the crash
// message with the archive's path once and answers true. pfnShow receives the
// message; empty: the program's message box (OK alone).
bool ShowPendingCrashReport(const std::function<void(const QString&)>& pfnShow = {});

// After the event loop: the login dialog and the main window with its pages
// go while the application still exists (a web view left to the end takes
// its engine down with it), then the service stops.
void ShutDownProgram();

// The service did not start: writes the reason to stderr and shows it in
// the program's message box (OK alone) before the process ends. pfnShow
// receives the message instead when given.
void ReportStartupFailure(int nCode, const QString& strReason,
                          const std::function<void(const QString&)>& pfnShow = {});

// The language code as it may go into a file name: strCode when it has 2 to
// 8 letters and nothing else, otherwise "Eng" (logged at level 3).
QString SafeLanguageCode(const QString& strCode);
// The configured language (settings record 14), checked as above.
QString ReadLanguageCode();
// Module path + "lang/lang_<code>.qm" for the checked code.
QString TranslatorFilePath(const QString& strLang);
// The locale of Qt's own translation for a language code ("Chs" -> "zh_CN");
// empty for English and codes without one.
QString QtLocaleName(const QString& strLang);
// Qt's translation folder (QLibraryInfo::TranslationsPath) +
// "qtbase_<locale>.qm"; empty when the code has no locale.
QString QtTranslationFilePath(const QString& strLang);
// Installs the translation of a language code, and Qt's own one for its
// dialogs (QtTranslationFilePath), in place of those installed before and makes the executable's folder the current folder
// (relative picture paths in style sheets rely on it). A code without a
// translation file leaves the source texts; answers whether one loaded.
bool LoadTranslator(QString strLang);

// Fills in the hooks that the lower folders offer (mouse PTZ and the PTZ
// panel, the pane dialogs, the wall picker, the editors): the program and
// its whole-program tests install the same modules.
void InstallModuleHooks();

// Module path + "res/style_wall.qss".
QString StyleSheetPath();
// Applies the style sheet, read whole as UTF-8, to the application. False
// (and nothing applied) when there is no application or the file cannot be
// read.
bool ApplyStyleSheet();
