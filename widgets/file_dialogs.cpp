#include "widgets/file_dialogs.h"

#include "svc/beans.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace {

FileDialogs::Hook& TheHook()
{
    static FileDialogs::Hook s_fn;
    return s_fn;
}

QString WithSlash(const QString& strDir)
{
    QString strOut = QDir::fromNativeSeparators(strDir);
    if (!strOut.endsWith(QLatin1Char('/')))
        strOut += QLatin1Char('/');
    return strOut;
}

bool InProgramFolder(const QString& strAbs)
{
    const QString strProgram = WithSlash(QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    return WithSlash(strAbs).startsWith(strProgram);
}

// An existing folder outside the program's folder, or empty.
QString UsableFolder(const QString& strDir)
{
    if (strDir.trimmed().isEmpty())
        return QString();
    const QFileInfo oInfo(QDir::fromNativeSeparators(strDir));
    if (!oInfo.isAbsolute() || !oInfo.isDir())
        return QString();
    const QString strAbs = oInfo.canonicalFilePath();
    if (strAbs.isEmpty() || InProgramFolder(strAbs))
        return QString();
    return WithSlash(strAbs);
}

QString DesktopFolder(QStandardPaths::StandardLocation eLocation)
{
    const QString strDir = UsableFolder(QStandardPaths::writableLocation(eLocation));
    return strDir.isEmpty() ? WithSlash(QDir::homePath()) : strDir;
}

} // namespace

QString FileDialogs::UserFolder(Folder eKind)
{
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
    return Run({OpenOne, parent, strTitle, StartFolder(strDir, eKind), QString(), strFilter}).value(0);
}

QStringList FileDialogs::OpenFiles(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind,
                                   const QString& strFilter)
{
    return Run({OpenMany, parent, strTitle, StartFolder(strDir, eKind), QString(), strFilter});
}

QString FileDialogs::SaveFile(QWidget* parent, const QString& strTitle, const QString& strName, Folder eKind,
                              const QString& strFilter)
{
    return Run({Save, parent, strTitle, UserFolder(eKind), strName, strFilter}).value(0);
}

QString FileDialogs::ExistingFolder(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind)
{
    return Run({Directory, parent, strTitle, StartFolder(strDir, eKind), QString(), QString()}).value(0);
}

QStringList FileDialogs::Run(Request oRequest)
{
    if (TheHook())
        return TheHook()(oRequest);

    QFileDialog oDlg(oRequest.pParent, oRequest.strTitle, oRequest.strDir, oRequest.strFilter);
    // A window that bypasses the window manager stays above every managed
    // window: the chooser bypasses it as well, or it opens out of reach.
    const QWidget* pOpener = oRequest.pParent ? oRequest.pParent->window() : nullptr;
    if (pOpener && pOpener->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
        oDlg.setOption(QFileDialog::DontUseNativeDialog, true);
        oDlg.setWindowFlags(oDlg.windowFlags() | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    }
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
        if (!oRequest.strName.isEmpty())
            oDlg.selectFile(oRequest.strName);
        break;
    case Directory:
        oDlg.setFileMode(QFileDialog::Directory);
        oDlg.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    oDlg.show();
    oDlg.raise();
    oDlg.activateWindow();
    if (oDlg.exec() != QDialog::Accepted)
        return QStringList();
    return oDlg.selectedFiles();
}
