#pragma once
// The program's file dialogs. Each opens over the window in front (the
// dialog or page that opens it, or the active modal dialog), raised above
// it, and starts in the folder the last chooser for that kind of file was
// left in (the kind of folder and the filter's first pattern, kept in the
// data folder's settings), else in a folder of the user: the given folder
// when it exists and lies outside the program's folder, else the user's
// snapshot, download or documents folder.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class FileDialogs
{
public:
    enum Folder { Snapshots, Downloads, Documents };
    enum Mode { OpenOne, OpenMany, Save, Directory };

    struct Request
    {
        Mode eMode = OpenOne;
        QWidget* pParent = nullptr;
        QString strTitle;
        QString strDir;    // the folder the dialog starts in
        QString strName;   // Save: the proposed file name
        QString strFilter;
    };

    // The folder a dialog starts in (see above), with a trailing "/".
    static QString StartFolder(const QString& strDir, Folder eKind);
    // The user's folder of a kind: the client settings' snapshot or
    // download folder, else the desktop's pictures, downloads or documents.
    static QString UserFolder(Folder eKind);

    // Empty when cancelled.
    static QString OpenFile(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind,
                            const QString& strFilter);
    static QStringList OpenFiles(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind,
                                 const QString& strFilter);
    static QString SaveFile(QWidget* parent, const QString& strTitle, const QString& strName, Folder eKind,
                            const QString& strFilter);
    static QString ExistingFolder(QWidget* parent, const QString& strTitle, const QString& strDir, Folder eKind);

    // The folder the last chooser for files of eKind and the filter's first
    // pattern ended in, with a trailing "/"; empty when none was or it is no
    // longer usable.
    static QString LastFolder(Folder eKind, const QString& strFilter);
    // Forgets every last folder (tests).
    static void ForgetLastFolders();

    // Replaces the dialogs (tests); an empty function restores them.
    using Hook = std::function<QStringList(const Request&)>;
    static void SetHook(Hook fn);

private:
    static QStringList Run(Request oRequest);
    // Run, remembering the folder of what was chosen for eKind and the filter.
    static QStringList RunKind(Request oRequest, Folder eKind);
};
