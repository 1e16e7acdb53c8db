#include "recognition/lib/member_importdlg.h"

#include "framework/csv_cells.h"
#include "framework/csv_reader.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "recognition/lib/batch_outcome.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

MemberImportWorker::MemberImportWorker(const char* pszLogModule, QObject* parent)
    : QObject(parent), m_pszLogModule(pszLogModule)
{
}

void MemberImportWorker::Log(int nLevel, int nLine, const QString& strText) const
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, m_pszLogModule,
                            nLine, strText);
}

QString MemberImportWorker::NotTextMessage()
{
    return tr("The file cannot be read: it is not CSV text in UTF-8 or UTF-16.");
}

QString MemberImportWorker::OpenQuoteText(const CsvReader& reader)
{
    const int nLine = reader.OpenQuoteLine();
    if (nLine == 0)
        return QString();
    if (reader.OpenQuoteClosesLater())
        return tr("The quoted cell that begins on line %1 is longer than %2 characters: the row ends at that line.")
            .arg(nLine)
            .arg(reader.MaxCell());
    return tr("The quote opened on line %1 is not closed: the row ends at that line.").arg(nLine);
}

bool MemberImportWorker::IsBlankHeader(const QStringList&) const
{
    return false;
}

void MemberImportWorker::OnStopImport()
{
    m_oStop.release();
}

void MemberImportWorker::ClearStop()
{
    while (m_oStop.tryAcquire()) {
    }
}

void MemberImportWorker::End(const QString& strMsg)
{
    emit set_progress(100);
    emit show_error_msg(strMsg);
}

void MemberImportWorker::Finish(const QString& strMsg)
{
    End(strMsg + QLatin1Char(' ') + BatchOutcome::Text(m_nAdded, m_nRefused));
}

void MemberImportWorker::OnImportFile(QString strFileName)
{
    m_nAdded = m_nRefused = 0;
    Reset();
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Log(4, __LINE__, QStringLiteral("Open file [%1] failed").arg(strFileName));
        End(FileTexts().strInvalidFile);
        return;
    }
    CsvReader reader(&file);
    QStringList lstHeader;
    const bool bHeader = reader.ReadRecord(lstHeader);
    // A header that cannot be read: the file is no text the reader knows.
    for (const QString& strField : qAsConst(lstHeader)) {
        if (CsvCells::Check(CsvCells::Column(), 0, strField) != 0) {
            Log(3, __LINE__, QStringLiteral("File [%1] is not CSV text").arg(strFileName));
            End(NotTextMessage());
            return;
        }
    }
    if (!bHeader || reader.AtEnd() || IsBlankHeader(lstHeader)) {
        End(FileTexts().strEmptyFile);
        return;
    }
    Import(reader, lstHeader, qMax<qint64>(1, file.size()), QFileInfo(strFileName).absolutePath());
}

// ---------------------------------------------------------------------------

MemberImportDlg::MemberImportDlg(const Setup& setup, MemberImportWorker* pWorker, QWidget* parent)
    : DialogEx(parent), m_oSetup(setup), m_pWorker(pWorker)
{
    setObjectName(QLatin1String(setup.pszObjectName));
    resize(setup.oSize);
    SetTitle(tr("Import Data"));
    MemberImportForm::Texts texts = setup.oForm;
    texts.strTemplate = tr("Download Template");
    texts.strFilePath = tr("File Path");
    texts.strBrowse = tr("Browse...");
    texts.strImport = tr("Import");
    texts.strImporting = tr("Importing data");
    texts.strFailed = tr("Failed Items");
    texts.strClose = tr("Close");
    MemberImportForm form;
    form.Build(this, kTitleHeight, texts, setup.oNames);
    m_pPath = form.pPath;
    m_pBtnBrowse = form.pBtnBrowse;
    m_pBtnImport = form.pBtnImport;
    m_pBtnTemplate = form.pBtnTemplate;
    m_pBtnClose = form.pBtnClose;
    m_pProgressFrame = form.pProgressFrame;
    m_pBar = form.pBar;
    m_pTable = form.pTable;

    m_pThread = new QThread;
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);

    connect(m_pWorker, &MemberImportWorker::show_error_msg, this, &MemberImportDlg::OnShowImportMsg,
            Qt::QueuedConnection);
    connect(m_pWorker, &MemberImportWorker::set_progress, this, &MemberImportDlg::OnSetProgress,
            Qt::QueuedConnection);
    connect(this, &MemberImportDlg::import_file, m_pWorker, &MemberImportWorker::OnImportFile,
            Qt::QueuedConnection);
    connect(this, &MemberImportDlg::SigStopImport, m_pWorker, &MemberImportWorker::OnStopImport,
            Qt::DirectConnection);
    connect(m_pBtnTemplate, &QPushButton::clicked, this, &MemberImportDlg::download_template);
    connect(m_pBtnBrowse, &QPushButton::clicked, this, &MemberImportDlg::on_btnBrowse_clicked);
    connect(m_pBtnImport, &QPushButton::clicked, this, &MemberImportDlg::on_btnUpload_clicked);
    connect(m_pBtnClose, &QPushButton::clicked, this, &MemberImportDlg::on_btnClose_clicked);
}

MemberImportDlg::~MemberImportDlg()
{
    if (!m_bFinished) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    delete m_pWorker;
}

void MemberImportDlg::SetFilePath(const QString& strPath)
{
    m_pPath->setText(strPath);
}

void MemberImportDlg::on_btnBrowse_clicked()
{
    const QString strFile = FileDialogs::OpenFile(this, tr("Select File"), QString(), FileDialogs::Documents,
                                                  tr("Import File(*.csv)"));
    if (strFile.isEmpty())
        return;
    QString strPath;
    CCommonUtil::ConvertFolderPath(strFile, strPath);
    m_pPath->setText(strPath);
}

void MemberImportDlg::on_btnUpload_clicked()
{
    if (m_pPath->text().isEmpty()) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Please select the file to import."));
        return;
    }
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pBtnBrowse->setEnabled(false);
    m_pBtnImport->setEnabled(false);
    m_pBar->setValue(0);
    m_pProgressFrame->show();
    m_bFinished = false;
    emit RefreshLater(true, true);
    emit import_file(m_pPath->text());
}

void MemberImportDlg::StopWorker(bool bRefresh)
{
    emit SigStopImport();
    emit RefreshLater(false, bRefresh);
    // The worker returns after the row under way; its thread then quits.
    m_pThread->quit();
    m_pThread->wait();
    m_bFinished = true;
}

void MemberImportDlg::on_btnClose_clicked()
{
    if (!m_bFinished && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, m_oSetup.strCloseQuestion) != 1)
        return;
    reject();
}

void MemberImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}

void MemberImportDlg::reject()
{
    if (!m_bFinished)
        StopWorker(true);
    DialogEx::reject();
}

void MemberImportDlg::OnShowImportMsg(QString strErrMsg)
{
    // The end of a run is information where the kind says so; the rest
    // are errors.
    const bool bInfo = !m_oSetup.strFinished.isEmpty() && strErrMsg.startsWith(m_oSetup.strFinished);
    PopInfo::GetInstance()->ShowMsg(PopMsg(bInfo ? PopMsg::Kind::Info : PopMsg::Kind::Failure, strErrMsg));
}

void MemberImportDlg::AddFailedRow(const QStringList& lstCells)
{
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    for (int i = 0; i < lstCells.size(); ++i) {
        auto* pItem = new QTableWidgetItem(lstCells.at(i));
        pItem->setToolTip(lstCells.at(i));
        m_pTable->setItem(nRow, i, pItem);
    }
}

void MemberImportDlg::OnSetProgress(int nProgress)
{
    m_pBar->setValue(nProgress);
    if (nProgress < 100)
        return;
    m_pProgressFrame->hide();
    m_pBtnBrowse->setEnabled(true);
    m_pBtnImport->setEnabled(true);
    if (!m_bFinished) {
        m_bFinished = true;
        emit RefreshLater(false, true);
    }
}
