/*
 * Runs the file choosers and remembers where each kind of file was last picked. A public opener
 * builds a Request with a start folder; RunKind puts the remembered folder in its place if there
 * is a usable one, Run shows the dialog or calls the hook, and RunKind then stores the folder of
 * the choice. Configured, remembered and passed-in folders go through UsableFolder, which refuses
 * what is missing, relative or inside the program's folder. An empty string means "no folder"
 * between these helpers, and an empty list means "cancelled".
 */
#include "file_dialogs.h"

#include "framework/dialog_look.h"
#include "framework/window_front.h"
#include "svc/settings/beans_settings.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

FileDialogs::Hook& TheHook()
{
    // Starts as an empty function, which makes Run show the real dialogs.
    static FileDialogs::Hook s_fn;
    return s_fn;
}

QString WithSlash(const QString& strDir)
{
    // The closing slash makes prefix comparison work on whole folder names: "/opt/app2/" does not
    // start with "/opt/app/", though "/opt/app2" starts with "/opt/app".
    QString strOut = QDir::fromNativeSeparators(strDir);
    if (!strOut.endsWith(QLatin1Char('/')))
        strOut += QLatin1Char('/');
    return strOut;
}

bool InProgramFolder(const QString& strAbs)
{
    // Links are resolved on this side, so strAbs must be a canonical path too. The program's
    // folder itself counts as inside.
    const QString strProgram = WithSlash(QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    return WithSlash(strAbs).startsWith(strProgram);
}

// An existing folder outside the program's folder, or empty.
QString UsableFolder(const QString& strDir)
{
    if (strDir.trimmed().isEmpty())
        return QString();
    const QFileInfo oInfo(QDir::fromNativeSeparators(strDir));
    // A relative path would depend on the current working directory.
    if (!oInfo.isAbsolute() || !oInfo.isDir())
        return QString();
    // Resolving links first means that a link leading into the program's folder is refused as
    // well.
    const QString strAbs = oInfo.canonicalFilePath();
    if (strAbs.isEmpty() || InProgramFolder(strAbs))
        return QString();
    return WithSlash(strAbs);
}

QString DesktopFolder(QStandardPaths::StandardLocation eLocation)
{
    // The desktop's folder of the kind, made when it is missing (a fresh
    // account has none yet); the bare home folder only when it cannot be.
    const QString strLocation = QStandardPaths::writableLocation(eLocation);
    if (!strLocation.isEmpty() && QDir::cleanPath(strLocation) != QDir::cleanPath(QDir::homePath()))
        QDir().mkpath(strLocation);
    const QString strDir = UsableFolder(strLocation);
    // The home folder is taken without the UsableFolder check, so the result is never empty.
    return strDir.isEmpty() ? WithSlash(QDir::homePath()) : strDir;
}

// The extension of the filter's first pattern ("csv"); empty for none.
QString FirstExtension(const QString& strFilter)
{
    // "Tables (*.csv *.txt)" gives "csv" and "*.PNG" gives "png"; "*.*" has no letters or digits
    // after the dot and gives nothing.
    static const QRegularExpression s_reExt(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = s_reExt.match(strFilter);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The settings key of a kind of file: the folder kind and the filter's first
// pattern ("2_csv").
QString KindKey(FileDialogs::Folder eKind, const QString& strFilter)
{
    const QString strExt = FirstExtension(strFilter);
    // The number of the enum value is part of the stored key, so reordering Folder would mix up
    // remembered folders. Filters without an extension, and the folder chooser with its empty
    // filter, share "any": Downloads gives "LastFolder/1_any".
    return QStringLiteral("LastFolder/%1_%2").arg(int(eKind)).arg(strExt.isEmpty() ? QStringLiteral("any") : strExt);
}

// The settings file of the present data folder, opened for each use: a
// kept one would stay on the folder of its first use.
QString LastFoldersFile()
{
    // Joined without a separator, so the data path has to end with one.
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

QString FileDialogs::LastFolder(Folder eKind, const QString& strFilter)
{
    const QSettings oSettings(LastFoldersFile(), QSettings::IniFormat);
    // Checked on each read, because the folder may have been removed since it was stored.
    return UsableFolder(oSettings.value(KindKey(eKind, strFilter)).toString());
}

void FileDialogs::ForgetLastFolders()
{
    QSettings oSettings(LastFoldersFile(), QSettings::IniFormat);
    // Removes the group with all keys below it; other settings in the file stay.
    oSettings.remove(QStringLiteral("LastFolder"));
}

QStringList FileDialogs::RunKind(Request oRequest, Folder eKind)
{
    // The remembered folder wins over the one the caller asked for, which serves until a first
    // choice is stored.
    const QString strLast = LastFolder(eKind, oRequest.strFilter);
    if (!strLast.isEmpty())
        oRequest.strDir = strLast;
    const QStringList lstChosen = Run(oRequest);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!lstChosen.isEmpty()) {
        const QFileInfo oInfo(lstChosen.first());
        // A chosen folder is stored itself, since absolutePath would give its parent; for a file
        // "/home/u/pics/a.png" the stored folder is "/home/u/pics". With several files the first
        // one decides.
        const QString strDir = oRequest.eMode == Directory ? oInfo.absoluteFilePath() : oInfo.absolutePath();
        QSettings oSettings(LastFoldersFile(), QSettings::IniFormat);
        oSettings.setValue(KindKey(eKind, oRequest.strFilter), strDir);
    }
    return lstChosen;
}

QString FileDialogs::UserFolder(Folder eKind)
{
    // A setting that cannot be read leaves strConfigured empty, which leads to the desktop's
    // folder just like an unusable one. Documents has no setting and goes there directly.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QString strConfigured;
    QStandardPaths::StandardLocation eDesktop = QStandardPaths::DocumentsLocation;
    if (eKind == Snapshots) {
        CSnapshotParam oParam;
        if (pSvc->GetSysConfig(SYSCFG_SNAPSHOT, oParam) == 0)
            strConfigured = oParam.strSavePath;
        eDesktop = QStandardPaths::PicturesLocation;
    } else if (eKind == Downloads) {
        CRecordCfgParam oParam;
        if (pSvc->GetSysConfig(SYSCFG_RECORD, oParam) == 0)
            strConfigured = oParam.strDownloadPath;
        eDesktop = QStandardPaths::DownloadLocation;
    }
    const QString strDir = UsableFolder(strConfigured);
    return strDir.isEmpty() ? DesktopFolder(eDesktop) : strDir;
}

QString FileDialogs::StartFolder(const QString& strDir, Folder eKind)
{
    const QString strUsable = UsableFolder(strDir);
    return strUsable.isEmpty() ? UserFolder(eKind) : strUsable;
}

void FileDialogs::SetHook(Hook fn)
{
    TheHook() = std::move(fn);
}

QString FileDialogs::OpenFile(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind,
                              const QString& strFilter)
{
    // The braces fill Request in the order its fields are declared, so a field added in the middle
    // shifts the values here and in the other openers. value(0) turns the empty list of a
    // cancelled dialog into an empty string.
    return RunKind({OpenOne, parent, strTitle, StartFolder(strDir, eKind), QString(), strFilter}, eKind).value(0);
}

QStringList FileDialogs::OpenFiles(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind,
                                   const QString& strFilter)
{
    return RunKind({OpenMany, parent, strTitle, StartFolder(strDir, eKind), QString(), strFilter}, eKind);
}

QString FileDialogs::SaveFile(QWidget* parent, const QString& strTitle, const QString& strName, Folder eKind,
                              const QString& strFilter)
{
    // Takes a proposed name instead of a folder, so it starts from UserFolder when nothing is
    // remembered.
    return RunKind({Save, parent, strTitle, UserFolder(eKind), strName, strFilter}, eKind).value(0);
}

QString FileDialogs::ExistingFolder(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind)
{
    return RunKind({Directory, parent, strTitle, StartFolder(strDir, eKind), QString(), QString()}, eKind).value(0);
}

QStringList FileDialogs::Run(Request oRequest)
{
    // The hook gets the request with its final start folder, and no dialog is created.
    if (TheHook())
        return TheHook()(oRequest);

    QFileDialog oDlg(nullptr, oRequest.strTitle, oRequest.strDir, oRequest.strFilter);
    // Qt's own chooser, in the program's language and look, over the window
    // in front.
    oDlg.setOption(QFileDialog::DontUseNativeDialog, true);
    DialogLook::Apply(&oDlg);
    // Set before the dialog is shown, since changing window flags hides a visible window.
    if (WindowFront::Bypasses(WindowFront::FrontFor(&oDlg, oRequest.pParent)))
        oDlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    WindowFront::OpenOver(&oDlg, oRequest.pParent);
    switch (oRequest.eMode) {
    case OpenOne:
        oDlg.setFileMode(QFileDialog::ExistingFile);
        break;
    case OpenMany:
        oDlg.setFileMode(QFileDialog::ExistingFiles);
        break;
    case Save:
        oDlg.setAcceptMode(QFileDialog::AcceptSave);
        oDlg.setFileMode(QFileDialog::AnyFile);
        // A name typed without the filter's extension gets it, and the
        // chooser asks before it replaces a file of that name.
        oDlg.setDefaultSuffix(FirstExtension(oRequest.strFilter));
        if (!oRequest.strName.isEmpty())
            oDlg.selectFile(oRequest.strName);
        break;
    case Directory:
        oDlg.setFileMode(QFileDialog::Directory);
        // Leaves files out of the list, as only a folder can be the answer.
        oDlg.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    if (oDlg.exec() != QDialog::Accepted)
        return QStringList();
    return oDlg.selectedFiles();
}
