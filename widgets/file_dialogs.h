#pragma once
// The program's file dialogs. Each is parented to the dialog or page that
// opens it (and stacked above it when that window bypasses the window
// manager), and starts in a folder of the user: the given folder when it
// exists and lies outside the program's folder, else the user's snapshot,
// download or documents folder.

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

    // Replaces the dialogs (tests); an empty function restores them.
    using Hook = std::function<QStringList(const Request&)>;
    static void SetHook(Hook fn);

private:
    static QStringList Run(Request oRequest);
};
