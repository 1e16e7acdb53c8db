/*
 * Switches a page between an import panel and a web view, and hands a picked or downloaded archive
 * to a copy worker on its own thread. Both import routes end in StartCopy, which counts the
 * request and emits sigCopy; the answer comes back to slotCopyFinished on the form's thread. A
 * good copy is only half the way: the overlay stays up until ReloadProject is called after
 * unpacking.
 */
#include "centralcontrol_form.h"

#include "centralctrl_webview.h"
#include "copyfile_thread.h"
#include "networkimport_dlg.h"

#include "framework/mymessagbox.h"
#include "framework/project_dir.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/dialogs/importform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>

namespace {

void log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "central",
                            nLine, strText);
}

} // namespace

CentralControlForm::CentralControlForm(QWidget* parent)
    : PageForm(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(this);
    pLayout->addWidget(m_pStack);
    m_pImport = new ImportForm(m_pStack);
    m_pWebView = new CentralCtrlWebView(m_pStack);
    m_pStack->addWidget(m_pImport);
    m_pStack->addWidget(m_pWebView);
    connect(m_pImport, &ImportForm::sigManualImport, this, &CentralControlForm::OnpbManualImport);
    connect(m_pImport, &ImportForm::sigNetworkImport, this, &CentralControlForm::OnpbNetworkImport);
    connect(m_pWebView, &QWebEngineView::loadFinished, this, &CentralControlForm::slotLoadFinished);

    m_pCopyThread = new QThread(this);
    m_pCopyThread->setObjectName(QStringLiteral("CopyFileThread"));
    // Created without a parent, because a QObject with a parent cannot be moved to another thread;
    // the finished signal deletes it instead.
    m_pCopy = new CopyFileThread;
    m_pCopy->moveToThread(m_pCopyThread);
    connect(m_pCopyThread, &QThread::finished, m_pCopy, &QObject::deleteLater);
    // The worker lives on another thread, so this connection is queued: slotCopy runs one request
    // after another, in the order they were emitted.
    connect(this, &CentralControlForm::sigCopy, m_pCopy, &CopyFileThread::slotCopy);
    connect(m_pCopy, &CopyFileThread::sigCopyFinished, this, &CentralControlForm::slotCopyFinished);
    m_pCopyThread->start();
}

CentralControlForm::~CentralControlForm()
{
    // The worker is deleted on its own thread as the thread ends.
    m_pCopyThread->quit();
    // quit() takes effect only after a running slotCopy returns, so this can block for the rest of
    // a copy. It must come before the child QThread is destroyed, which may not happen while it
    // runs.
    m_pCopyThread->wait();
}

QString CentralControlForm::ProjectDir() const
{
    if (m_fnProjectDir)
        return m_fnProjectDir();
    return CentralProjectDir();
}

bool CentralControlForm::IsProjectShown() const
{
    return m_pStack->currentWidget() == m_pWebView;
}

void CentralControlForm::ReloadProject()
{
    ShowWait(false);
    const QString strIndex = QDir(ProjectDir()).filePath(QStringLiteral("build/index.html"));
    if (!QFileInfo::exists(strIndex)) {
        m_pStack->setCurrentWidget(m_pImport);
        return;
    }
    // Loading goes on after this call returns; slotLoadFinished brings the view to the front.
    m_pWebView->load(QUrl::fromLocalFile(strIndex));
}

void CentralControlForm::ShowUnpacking()
{
    ShowWait(true);
}

void CentralControlForm::slotLoadFinished(bool bOk)
{
    m_pStack->setCurrentWidget(bOk ? static_cast<QWidget*>(m_pWebView) : static_cast<QWidget*>(m_pImport));
}

void CentralControlForm::OnpbManualImport()
{
    const QString strFile = FileDialogs::OpenFile(this, tr("Select Project Document"), QString(), FileDialogs::Documents,
                                                  tr("Zip File(*.zip)"));
    if (strFile.isEmpty())
        return;
    StartCopy(strFile);
}

void CentralControlForm::OnpbNetworkImport()
{
    NetworkImportDlg oDlg(this);
    // Has to match the folder used by slotStartCopyFile, which keeps only the bare name of the
    // reported file.
    oDlg.SetDownloadDir(DownloadDir());
    connect(&oDlg, &NetworkImportDlg::sigDownLoadSuccess, this, &CentralControlForm::slotStartCopyFile);
    m_pNetworkDlg = &oDlg;
    // exec() runs its own event loop, so slotStartCopyFile is called before this returns.
    oDlg.exec();
    m_pNetworkDlg = nullptr;
}

QString CentralControlForm::DownloadDir() const
{
    return QDir(ProjectDir()).filePath(QStringLiteral("download")) + QLatin1Char('/');
}

void CentralControlForm::slotStartCopyFile(const QString& strFileName)
{
    // Null when the slot is not called through a signal of the dialog. accept() only ends exec();
    // the dialog object lives until OnpbNetworkImport returns.
    if (auto* pDlg = qobject_cast<NetworkImportDlg*>(sender()))
        pDlg->accept();
    // The downloaded archive stays in the download folder.
    StartCopy(QDir(DownloadDir()).filePath(QFileInfo(strFileName).fileName()));
}

void CentralControlForm::StartCopy(const QString& strFile)
{
    // isFile() turns down folders as well as missing paths.
    if (!QFileInfo(strFile).isFile()) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Project file does not exist!"));
        return;
    }
    // A copy asked for while another runs waits for it on the copy thread.
    ++m_nPendingCopies;
    ShowWait(true);
    emit sigCopy(strFile, ProjectDir());
}

void CentralControlForm::slotCopyFinished(bool bOk, const QString& strError)
{
    // With two imports queued the count is 2: if the first fails it drops to 1 and the overlay
    // stays for the second, and if that fails too it reaches 0 and the overlay goes.
    --m_nPendingCopies;
    if (!bOk) {
        log(4, __LINE__, QStringLiteral("Copying the project archive failed: %1").arg(strError));
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Project file copy failed!"));
        if (m_nPendingCopies == 0)
            ShowWait(false);
        return;
    }
    // The main window unpacks and calls ReloadProject when done.
    emit sigCanDecompression();
}
