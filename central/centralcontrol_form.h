#pragma once
// The central-control page (page 27): the import panel while no project is
// loaded, else the project ("project/build/index.html" beside the program)
// in the web view. "Local Import" copies the chosen archive into the project
// folder on the copy thread and asks the main window to unpack it
// (sigCanDecompression); the main window calls ReloadProject afterwards.
// "Online Import" downloads the archive (NetworkImportDlg) into "download/"
// of the project folder and copies it the same way; the download stays.
// Imports asked for during a copy are copied after it, in order.

#include "framework/pageform.h"

#include <functional>

class CentralCtrlWebView;
class CopyFileThread;
class ImportForm;
class NetworkImportDlg;
class QStackedWidget;
class QThread;

class CentralControlForm : public PageForm
{
    Q_OBJECT
public:
    explicit CentralControlForm(QWidget* parent = nullptr);
    // Stops the copy thread before the worker goes.
    ~CentralControlForm() override;

    void InitPage() override {}
    void OnPageOpen() override {}
    void OnPageClose() override {}
    void OnTabChanged(TAB_PAGE_E) override {}

    // The project folder ("<program>/project/"); set by the main window.
    using ProjectDirFn = std::function<QString()>;
    void SetProjectDir(ProjectDirFn fn) { m_fnProjectDir = std::move(fn); }

    // Loads the unpacked project, or shows the import panel without one.
    void ReloadProject();
    // The wait overlay while an archive is copied or unpacked.
    void ShowUnpacking();

    CentralCtrlWebView* WebView() const { return m_pWebView; }
    ImportForm* ImportPanel() const { return m_pImport; }
    bool IsProjectShown() const;
    bool IsCopying() const { return m_nPendingCopies > 0; }
    // The online import's dialog while it is open.
    NetworkImportDlg* NetworkDialog() const { return m_pNetworkDlg; }
    // "download/" in the project folder.
    QString DownloadDir() const;

public slots:
    void OnpbManualImport();
    void OnpbNetworkImport();
    void slotLoadFinished(bool bOk);

signals:
    void sigCanDecompression();
    void sigCopy(const QString& strSource, const QString& strProjectDir);

private slots:
    void slotCopyFinished(bool bOk, const QString& strError);
    // A finished download: the dialog closes, the file is copied into place.
    void slotStartCopyFile(const QString& strFileName);

private:
    QString ProjectDir() const;
    // Refuses a missing file, else queues its copy.
    void StartCopy(const QString& strFile);

    QStackedWidget* m_pStack = nullptr;
    ImportForm* m_pImport = nullptr;
    CentralCtrlWebView* m_pWebView = nullptr;
    QThread* m_pCopyThread = nullptr;
    CopyFileThread* m_pCopy = nullptr;
    ProjectDirFn m_fnProjectDir;
    int m_nPendingCopies = 0;
    NetworkImportDlg* m_pNetworkDlg = nullptr;
};
