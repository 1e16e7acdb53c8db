/*
 * Holds the steps that take the process from its settings file to a translated and styled program,
 * and the ones that end it. Settings and crash handling work on the user data folder, translations
 * and style sheet on the program folder. Language codes pass SafeLanguageCode before they become
 * part of a file name. The two installed translators are the state kept between calls, which lets
 * a language change remove the old pair first.
 */
#include "startup.h"

#include "app/login/language_list.h"
#include "app/login/login_dlg.h"
#include "app/home/module_access.h"
#include "alarm/host/alarmout_ctrldlg.h"
#include "devmgr/encode/devencodecfg_hook.h"
#include "live/view/view_customlayoutdlg.h"
#include "live/view/viewconfig_dlg.h"
#include "ptz/ptz_module.h"
#include "wall/page/wall_picker_hook.h"
#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "platform/crash_handler.h"
#include "svc/settings/beans_settings.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Has no entry in the locale table of QtLocaleName, so falling back to it also means that no Qt
// translation is looked for.
const char kDefaultLanguage[] = "Eng";

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "startup", nLine,
                            strText);
}

// Brings a stored password into the encrypted form; a missing key stays missing.
void EncryptStoredPassword(QSettings& settings, const QString& strKey)
{
    // The key is relative: the caller must have opened its group already.
    if (!settings.contains(strKey))
        return;
    const std::string strText = settings.value(strKey).toString().toStdString();
    std::string strOut;
    // Any result other than 0 leaves the stored value untouched, so a failed encryption does not
    // lose the password.
    if (CCommonUtil::ClearTextEncrypt(strText, strOut) == 0)
        settings.setValue(strKey, QString::fromStdString(strOut));
}

// The translators are children of the application object. When that object deletes them these
// pointers turn null, so RemoveTranslator cannot delete one a second time.
QPointer<QTranslator> g_pTranslator;
QPointer<QTranslator> g_pQtTranslator;

void RemoveTranslator(QPointer<QTranslator>& pTranslator)
{
    if (pTranslator) {
        QCoreApplication::removeTranslator(pTranslator);
        delete pTranslator;
        pTranslator = nullptr;
    }
}

} // namespace

void InstallModuleHooks()
{
    PtzModule::Install();
    AlarmOutCtrlDlg::InstallPaneHook();
    WallPickerHook::Install();
    DevEncodeCfgHook::Install();
    ModuleAccess::InstallSysConfigPaneHook();
    ViewCustomLayoutdlg::InstallAsEditor();
    ViewConfigDlg::InstallAsViewEditor();
}

int PrepareAppConfig()
{
    QSettings settings(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"), QSettings::IniFormat);

    settings.beginGroup(QStringLiteral("Display"));
    // Examples: no key gives 1, " 0 " is trimmed to 0 and selects 96 DPI, "abc" is logged and
    // gives 1, and "2" stays 2, which also turns scaling on.
    int nScale = 1;
    const QVariant varScale = settings.value(QStringLiteral("EnableDpiScale"));
    if (varScale.isValid()) {
        bool bOk = false;
        const int nValue = varScale.toString().trimmed().toInt(&bOk);
        if (bOk)
            nScale = nValue;
        else
            Log(3, __LINE__, QStringLiteral("Invalid EnableDpiScale value [%1], using 1").arg(varScale.toString()));
    }
    settings.setValue(QStringLiteral("EnableDpiScale"), nScale);
    // Groups nest in QSettings; without this the next one would be read as
    // "Display/EncoderUserInfo".
    settings.endGroup();
    QCoreApplication::setAttribute(nScale != 0 ? Qt::AA_EnableHighDpiScaling : Qt::AA_Use96Dpi);

    settings.beginGroup(QStringLiteral("EncoderUserInfo"));
    EncryptStoredPassword(settings, QStringLiteral("Password"));
    EncryptStoredPassword(settings, QStringLiteral("BatchPassword"));
    settings.endGroup();

    // Writes the file now, so that status() below reflects this write. A failure is only logged:
    // the scaling value is already in effect for this run.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        Log(4, __LINE__, QStringLiteral("Cannot write %1").arg(settings.fileName()));
    return nScale;
}

QString CrashLogFolder()
{
    // Ends with a slash because callers append the file name directly.
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("log/");
}

bool PrepareCrashReports()
{
    // mkdir answers false for a folder that already exists as well, so its result says nothing
    // useful here.
    QDir(CCommonUtil::GetDefaultDataPath()).mkdir(QStringLiteral("dump"));
    const QString strLogDir = CrashLogFolder();
    if (!CrashHandler::Install(strLogDir)) {
        Log(4, __LINE__, QStringLiteral("Crash handler not installed for %1").arg(strLogDir));
        return false;
    }
    return true;
}

QString MakeDumpFilePath(QString& strBaseName)
{
    const QDateTime now = QDateTime::currentDateTime();
    // One clock reading supplies both values: milliseconds since the epoch in UTC and the local
    // offset in seconds, for example 3600 at UTC+1.
    strBaseName = CrashHandler::DumpBaseName(now.toMSecsSinceEpoch(), now.offsetFromUtc());
    return CrashLogFolder() + strBaseName + QStringLiteral(".dmp");
}

bool ShowPendingCrashReport(const std::function<void(const QString&)>& pfnShow)
{
    const QString strDump = CrashHandler::TakePendingReport(CrashLogFolder());
    if (strDump.isEmpty())
        return false;
    // The dump and the logs go into one archive; its path is what the
    // operator sends on (the dump's own when no archive could be made).
    // The archive takes whole daily logs, which have no size limit: it is
    // written on a worker thread while this thread goes on with its events.
    QString strPath;
    // The worker fills strPath through a reference, so this thread may read it, and leave the
    // function, only after wait() below. strDump is copied into the lambda.
    std::unique_ptr<QThread> pWorker(QThread::create([&strPath, strDump] {
        QString strBaseName = QFileInfo(strDump).completeBaseName();
        strPath = CCommonUtil::DumpLogZip(strBaseName);
    }));
    QEventLoop oLoop;
    // The signal comes from the worker thread and is queued for this one. A worker that ends
    // before exec() is reached therefore still stops the loop.
    QObject::connect(pWorker.get(), &QThread::finished, &oLoop, &QEventLoop::quit);
    pWorker->start();
    oLoop.exec();
    // An application quit ends the loop early: the archive is still awaited.
    pWorker->wait();
    if (strPath.isEmpty())
        strPath = strDump;
    const QString strText = TxtRc::CrashMessage(QDir::toNativeSeparators(strPath));
    if (pfnShow)
        pfnShow(strText);
    else
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
    return true;
}

void ShutDownProgram()
{
    LoginDlg::ReleaseInstance();
    // Only the cleanup needs an instance; DelInstance is called either way.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->CleanupService();
    CServiceManager::DelInstance();
}

void ReportStartupFailure(int nCode, const QString& strReason, const std::function<void(const QString&)>& pfnShow)
{
    // An empty reason with code 5 becomes "code 5", so the operator always gets something to pass
    // on.
    const QString strWhy = strReason.isEmpty() ? QStringLiteral("code %1").arg(nCode) : strReason;
    std::fprintf(stderr, "wallclient: the service did not start (code %d): %s\n", nCode, qPrintable(strWhy));
    // Flushed before the message box, which waits for the operator; the reason is then already on
    // stderr.
    std::fflush(stderr);
    const QString strText = TxtRc::StartupFailedMessage(strWhy);
    if (pfnShow)
        pfnShow(strText);
    else
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}

QString SafeLanguageCode(const QString& strCode)
{
    // A code such as "../x" fails the check and becomes "Eng", which keeps the path built by
    // TranslatorFilePath inside the lang folder.
    if (LanguageList::IsValidCode(strCode))
        return strCode;
    Log(3, __LINE__, QStringLiteral("Invalid language code [%1], using %2").arg(strCode, kDefaultLanguage));
    return QString::fromLatin1(kDefaultLanguage);
}

QString ReadLanguageCode()
{
    std::string strCode;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // A missing service counts as a failed read with result 1, so both cases take the same way to
    // the default.
    const int nRet = pSvc ? pSvc->GetSysConfig(SYSCFG_LANGUAGE, strCode) : 1;
    if (nRet != 0) {
        Log(3, __LINE__, QStringLiteral("Language setting not read (%1), using %2").arg(nRet).arg(kDefaultLanguage));
        return QString::fromLatin1(kDefaultLanguage);
    }
    return SafeLanguageCode(QString::fromStdString(strCode));
}

QString TranslatorFilePath(const QString& strLang)
{
    return CCommonUtil::GetModulePath() + QStringLiteral("lang/lang_%1.qm").arg(SafeLanguageCode(strLang));
}

QString QtLocaleName(const QString& strLang)
{
    // The program's codes and the locales of Qt's own translations.
    static const struct
    {
        const char* szCode;
        const char* szLocale;
    } kLocales[] = {{"Chs", "zh_CN"}, {"Cht", "zh_TW"}, {"Jpn", "ja"}, {"Kor", "ko"}, {"Rus", "ru"},
                    {"Fra", "fr"},    {"Deu", "de"},    {"Spa", "es"}, {"Ita", "it"}, {"Por", "pt"},
                    {"Pol", "pl"},    {"Tur", "tr"},    {"Cze", "cs"}, {"Hun", "hu"}, {"Ukr", "uk"}};
    for (const auto& entry : kLocales) {
        // The comparison is case-sensitive: "Chs" finds zh_CN, "chs" finds nothing.
        if (strLang == QLatin1String(entry.szCode))
            return QString::fromLatin1(entry.szLocale);
    }
    return QString();
}

QString QtTranslationFilePath(const QString& strLang)
{
    const QString strLocale = QtLocaleName(SafeLanguageCode(strLang));
    // "Jpn" leads to qtbase_ja.qm, while "Eng" ends here and LoadTranslator then skips the Qt part
    // without logging.
    if (strLocale.isEmpty())
        return QString();
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(strLocale);
}

bool LoadTranslator(QString strLang)
{
    QDir::setCurrent(CCommonUtil::GetModulePath());
    // Both old translators go before anything is loaded, so a failed load shows the source texts
    // and not the previous language.
    RemoveTranslator(g_pTranslator);
    RemoveTranslator(g_pQtTranslator);
    // Qt's own dialogs and buttons (file choosers, standard buttons) speak
    // the same language; a missing file leaves them in English.
    const QString strQtFile = QtTranslationFilePath(strLang);
    if (!strQtFile.isEmpty()) {
        auto* pQt = new QTranslator(QCoreApplication::instance());
        if (pQt->load(strQtFile)) {
            QCoreApplication::installTranslator(pQt);
            // Remembered only once installed. One that failed to load is deleted at once, as it
            // would otherwise stay a child of the application until the end.
            g_pQtTranslator = pQt;
        } else {
            Log(3, __LINE__, QStringLiteral("Qt translation not loaded: %1").arg(strQtFile));
            delete pQt;
        }
    }
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // Qt's. The return value concerns this file alone: it is false even if the Qt translation was
    // installed.
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (!pTranslator->load(TranslatorFilePath(strLang))) {
        delete pTranslator;
        return false;
    }
    QCoreApplication::installTranslator(pTranslator);
    g_pTranslator = pTranslator;
    return true;
}

QString StyleSheetPath()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("res/style_wall.qss");
}

bool ApplyStyleSheet()
{
    // The cast also gives null for a plain QCoreApplication, which has no style sheet.
    auto* pApp = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!pApp)
        return false;
    QFile file(StyleSheetPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Replaces the whole previous sheet; the failing returns above leave that one in place.
    pApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
