/*
 * Imports members from a CSV file in the background and shows the outcome in a dialog. The dialog
 * owns a thread on which the worker lives: import_file starts OnImportFile there, and progress and
 * messages come back through queued signals. ImportRows reads, checks and sends the rows in
 * batches, with a Sender thread carrying one request while the next batch is read. A run that is
 * not stopped ends in End, whose progress of 100 gives the dialog its buttons back. A stop is a
 * semaphore released directly from the dialog's thread.
 */
#include "recognition/lib/member_importdlg.h"

#include "framework/csv_cells.h"
#include "framework/csv_reader.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "recognition/lib/batch_outcome.h"
#include "svc/commonutil.h"
#include "svc/core/beans_core.h"
#include "svc/resultcode.h"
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

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Runs one request at a time on a thread of its own, so that the worker
// reads the rows of the next request meanwhile. Its calls never overlap:
// the worker waits for one before it sends the next.
class Sender
{
public:
    Sender() : m_oThread([this] { Run(); }) {}
    // A job handed over but not yet begun is still run: Run leaves only when no job is waiting.
    // The join therefore lasts until the request is over.
    ~Sender()
    {
        {
            std::lock_guard<std::mutex> lock(m_oMutex);
            m_bQuit = true;
        }
        m_oWake.notify_all();
        m_oThread.join();
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // Call it only after Wait has returned for the previous job; a job not yet picked up would be
    // overwritten.
    void Start(std::function<void()> fnJob)
    {
        {
            std::lock_guard<std::mutex> lock(m_oMutex);
            m_fnJob = std::move(fnJob);
            // Cleared under the same lock that sets the job, so Wait cannot return on the previous
            // job's result.
            m_bDone = false;
        }
        m_oWake.notify_all();
    }
    // Returns at once when no job was ever started. Taking the mutex also makes what the job wrote
    // visible to the waiting thread.
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_oMutex);
        m_oWake.wait(lock, [this] { return m_bDone; });
    }

private:
    void Run()
    {
        for (;;) {
            std::function<void()> fnJob;
            {
                std::unique_lock<std::mutex> lock(m_oMutex);
                // One condition variable serves both directions, which is why the notifications go
                // to all and both waits test a predicate.
                m_oWake.wait(lock, [this] { return m_bQuit || m_fnJob; });
                if (!m_fnJob)
                    return;
                // The swap empties m_fnJob, so the job runs once, and it runs outside the lock.
                fnJob.swap(m_fnJob);
            }
            fnJob();
            {
                std::lock_guard<std::mutex> lock(m_oMutex);
                m_bDone = true;
            }
            m_oWake.notify_all();
        }
    }

    std::mutex m_oMutex;
    std::condition_variable m_oWake;
    std::function<void()> m_fnJob;
    bool m_bDone = true;
    bool m_bQuit = false;
    // Declared last so that the mutex, the condition and the flags exist before Run starts using
    // them.
    std::thread m_oThread;
};

} // namespace

// Default hooks that do nothing. ImportRows calls Took for an added row, Answered after an answer
// and at the end of the run, Flush before progress and at the end, and Full when the library has
// no room left.
void MemberImportRows::Took(Row&, qint64) {}
void MemberImportRows::Answered(bool) {}
void MemberImportRows::Flush() {}
void MemberImportRows::Full(const QString&) {}

// ---------------------------------------------------------------------------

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

// An empty result means that the row just read has no open quote; ImportRows takes any other text
// as the reason to refuse the row.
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

// Called on the dialog's thread while OnImportFile is busy on the worker's, so it touches nothing
// but the semaphore.
void MemberImportWorker::OnStopImport()
{
    m_oStop.release();
}

void MemberImportWorker::ClearStop()
{
    // Several stops may have piled up, each adding one to the semaphore, so it is drained to zero.
    while (m_oStop.tryAcquire()) {
    }
}

void MemberImportWorker::End(const QString& strMsg)
{
    // The only place that reports 100, since Progress stops at 99. It goes out before the message,
    // so the dialog has left its importing state when the notice appears.
    emit set_progress(100);
    emit show_error_msg(strMsg);
}

void MemberImportWorker::Finish(const QString& strMsg)
{
    // The kind's text has to stay in front: OnShowImportMsg recognizes a normal end by how the
    // message begins.
    End(strMsg + QLatin1Char(' ') + BatchOutcome::Text(m_nAdded, m_nRefused));
}

void MemberImportWorker::OnImportFile(QString strFileName)
{
    m_nAdded = m_nRefused = 0;
    // No percentage equals -1, so the first Progress call always reports and never asks the
    // invalidated timer for its elapsed time.
    m_nLastPercent = -1;
    m_oSinceProgress.invalidate();
    // A stop that came after the previous run ended does not stop this one.
    ClearStop();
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
    // A file with a header and nothing after it counts as empty as well.
    if (!bHeader || reader.AtEnd() || IsBlankHeader(lstHeader)) {
        End(FileTexts().strEmptyFile);
        return;
    }
    Import(reader, lstHeader, qMax<qint64>(1, file.size()), QFileInfo(strFileName).absolutePath());
}

void MemberImportWorker::Progress(qint64 nDone, qint64 nSize, MemberImportRows& kind)
{
    // Half of the bytes read gives 50; all of them give 99, because 100 is kept for End.
    const int nPercent = int(qMin<qint64>(99, nDone * 100 / qMax<qint64>(1, nSize)));
    // An unchanged percentage is normally dropped. With nProgressMs above 0 it is repeated once
    // that time has passed, so that Flush still runs regularly on a large file.
    if (nPercent == m_nLastPercent
        && (kind.nProgressMs <= 0 || m_oSinceProgress.elapsed() < kind.nProgressMs))
        return;
    kind.Flush();
    m_nLastPercent = nPercent;
    m_oSinceProgress.start();
    emit set_progress(nPercent);
}

// With a batch of 100 and 250 good rows, rows 1 to 100 go to the sender while 101 to 200 are read;
// these go out once the first answer is in, and the last 50 are sent on this thread at the end.
// Every path lists a refused row through fnList, which keeps m_nRefused right.
void MemberImportWorker::ImportRows(CsvReader& reader, qint64 nSize, MemberImportRows& kind)
{
    using RowPtr = MemberImportRows::RowPtr;
    // A row refused while a request is out, kept with its reason until the answer has been dealt
    // with.
    struct Held
    {
        RowPtr pRow;
        QString strError;
    };
    // At least 1, so a kind with a batch size of 0 sends row by row.
    const size_t nBatch = size_t(qMax(1, kind.nBatch));
    QStringList lstCell;
    // Read, checked, not yet sent.
    std::vector<RowPtr> lstPending;
    // A full request goes out on the sender's thread while the next rows are
    // read; the rows refused meanwhile are listed after its answer, in the
    // order of the file.
    std::vector<RowPtr> lstSent;
    // Plain pointers into lstSent, in the form Add takes; they hold only as long as lstSent is
    // unchanged.
    std::vector<MemberImportRows::Row*> lstSentRows;
    std::list<CBatchTaskResult> lstSentResult;
    std::vector<Held> lstHeld;
    // While this is true the sender thread uses lstSentRows and lstSentResult, and this thread
    // must leave them and lstSent alone until Wait returns.
    bool bSent = false;
    // Once the library is full, its reason: the rest is only listed.
    QString strFull;
    // Goes before what its request uses.
    std::unique_ptr<Sender> pSender;

    const auto fnList = [&](MemberImportRows::Row& row, const QString& strError) {
        ++m_nRefused;
        kind.List(row, strError);
    };
    // The answer to a request of lstRows: the rows it refused listed, the
    // others taken; false when the library is full.
    const auto fnTake = [&](std::vector<RowPtr>& lstRows, const std::list<CBatchTaskResult>& lstResult) {
        // An empty answer is not taken as success: all the rows fall through to the end and are
        // listed as failed.
        if (lstResult.empty())
            Log(2, __LINE__, QStringLiteral("BatchAddResult size is zero"));
        int nFull = 0;
        for (const CBatchTaskResult& res : lstResult) {
            // The low 32 bits of lIndex carry the row number: 0x100000003 stands for row 3.
            const int nIndex = static_cast<int>(static_cast<quint32>(res.lIndex & 0xffffffff));
            auto it = std::find_if(lstRows.begin(), lstRows.end(),
                                   [nIndex](const RowPtr& pRow) { return pRow->nIndex == nIndex; });
            // Also the case of a second result for the same row, which was erased at the first
            // one; it is logged and counts for nothing.
            if (it == lstRows.end()) {
                Log(3, __LINE__, QStringLiteral("BatchAddResult of no item [%1]").arg(nIndex));
                continue;
            }
            if (res.nResult == 0) {
                ++m_nAdded;
                kind.Took(**it, res.lId);
            } else {
                // The library is full: this and the following rows are not added.
                if (res.nResult == SVC_ERR_LIBRARY_FULL || res.nResult == SVC_ERR_FACES_FULL)
                    nFull = res.nResult;
                fnList(**it, kind.CodeText(res.nResult));
            }
            // What remains in lstRows after the loop is exactly what the answer did not name.
            lstRows.erase(it);
        }
        // Rows the answer does not name were not added.
        const QString strLeft = kind.CodeText(nFull != 0 ? nFull : SVC_ERR_FAILED);
        for (const RowPtr& pRow : lstRows)
            fnList(*pRow, strLeft);
        lstRows.clear();
        if (nFull == 0)
            return true;
        // From here on the main loop refuses each further row with this text instead of sending
        // it.
        strFull = kind.CodeText(nFull);
        kind.Full(strFull);
        return false;
    };
    // Ends the request under way, if there is one. False only when its answer said that the
    // library is full; with nothing sent it is true.
    const auto fnFinishSent = [&]() -> bool {
        if (!bSent)
            return true;
        // The wait comes before any use of the sent rows or results, which belong to the sender
        // until then.
        pSender->Wait();
        bSent = false;
        const bool bRoom = fnTake(lstSent, lstSentResult);
        lstSentResult.clear();
        if (bRoom)
            kind.Answered(false);
        // Held rows were read after the sent ones, so they are listed after that request's
        // refusals.
        for (Held& held : lstHeld)
            fnList(*held.pRow, held.strError);
        lstHeld.clear();
        return bRoom;
    };
    // The rows read and not sent, in one request on this thread.
    const auto fnSendPending = [&]() {
        if (lstPending.empty())
            return;
        std::vector<MemberImportRows::Row*> lstRows;
        for (const RowPtr& pRow : lstPending)
            lstRows.push_back(pRow.get());
        std::list<CBatchTaskResult> lstResult;
        // Callers run fnFinishSent first, so this call does not overlap one on the sender's
        // thread.
        kind.Add(lstRows, lstResult);
        fnTake(lstPending, lstResult);
    };
    const auto fnListPending = [&]() {
        // Used only after fnFinishSent returned false, when strFull holds the reason.
        for (const RowPtr& pRow : lstPending)
            fnList(*pRow, strFull);
        lstPending.clear();
    };
    // A stop: the request under way ends (and, where the kind says so, the
    // rows read since are sent); no notice.
    const auto fnStop = [&]() {
        // fnFinishSent stands first so that it runs for every kind; the pending rows are sent only
        // if the library still has room.
        if (fnFinishSent() && kind.bSendReadAtStop)
            fnSendPending();
        kind.Answered(true);
        kind.Flush();
    };
    for (;;) {
        // Asked without waiting: a wait here would be paid on every row.
        if (StopAsked()) {
            fnStop();
            return;
        }
        if (!reader.ReadRecord(lstCell))
            break;
        // Counted in bytes read, so blank and refused rows move the bar too.
        Progress(reader.BytesRead(), nSize, kind);
        if (reader.BlankRecord(lstCell))
            continue;
        // A row cut at an open quote, or read once the library is full, is
        // listed with the fields as far as they were read.
        QString strError = OpenQuoteText(reader);
        // An open quote is the nearer cause and is named even when the library is full.
        if (strError.isEmpty())
            strError = strFull;
        QString strRefused;
        // The flag is false for a row already refused.
        RowPtr pRow = kind.Read(lstCell, strError.isEmpty(), strRefused);
        if (strError.isEmpty())
            strError = strRefused;
        if (!strError.isEmpty()) {
            // Listing it at once would put it ahead of refusals still to come from the request
            // under way.
            if (bSent)
                lstHeld.push_back({std::move(pRow), strError});
            else
                fnList(*pRow, strError);
            continue;
        }
        // The position in the request, from 1: the third good row gets 3, and refused rows take no
        // number. fnTake finds the row by it.
        pRow->nIndex = int(lstPending.size()) + 1;
        lstPending.push_back(std::move(pRow));
        if (lstPending.size() < nBatch)
            continue;
        // The library filled up while this batch was being read, so the batch is listed and never
        // sent.
        if (!fnFinishSent()) {
            fnListPending();
            continue;
        }
        // The stop is looked at again after the wait: the next request is
        // not sent after it.
        if (StopAsked()) {
            fnStop();
            return;
        }
        // fnTake emptied lstSent, so the swap moves the full batch over and leaves lstPending
        // ready for new rows.
        lstSent.swap(lstPending);
        lstPending.clear();
        lstSentRows.clear();
        for (const RowPtr& p : lstSent)
            lstSentRows.push_back(p.get());
        // The extra thread is started only once a batch is full; a shorter file is sent entirely
        // by fnSendPending.
        if (!pSender)
            pSender = std::make_unique<Sender>();
        pSender->Start([&kind, &lstSentRows, &lstSentResult] { kind.Add(lstSentRows, lstSentResult); });
        bSent = true;
    }
    // If the library was found full earlier, nothing is under way or pending here, and the empty
    // fnSendPending does nothing.
    if (fnFinishSent())
        fnSendPending();
    else
        fnListPending();
    kind.Answered(true);
    kind.Flush();
    Finish(kind.EndText(strFull));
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
    // Slots reached through queued connections now run on m_pThread. moveToThread needs a worker
    // without a parent.
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);

    connect(m_pWorker, &MemberImportWorker::show_error_msg, this, &MemberImportDlg::OnShowImportMsg,
            Qt::QueuedConnection);
    connect(m_pWorker, &MemberImportWorker::set_progress, this, &MemberImportDlg::OnSetProgress,
            Qt::QueuedConnection);
    connect(this, &MemberImportDlg::import_file, m_pWorker, &MemberImportWorker::OnImportFile,
            Qt::QueuedConnection);
    // Direct, because a queued stop would wait in the worker's event loop until the import it
    // should stop had ended.
    connect(this, &MemberImportDlg::SigStopImport, m_pWorker, &MemberImportWorker::OnStopImport,
            Qt::DirectConnection);
    connect(m_pBtnTemplate, &QPushButton::clicked, this, &MemberImportDlg::download_template);
    connect(m_pBtnBrowse, &QPushButton::clicked, this, &MemberImportDlg::on_btnBrowse_clicked);
    connect(m_pBtnImport, &QPushButton::clicked, this, &MemberImportDlg::on_btnUpload_clicked);
    connect(m_pBtnClose, &QPushButton::clicked, this, &MemberImportDlg::on_btnClose_clicked);
}

MemberImportDlg::~MemberImportDlg()
{
    // Covers a dialog destroyed without reject(); after StopWorker m_bFinished is set and only the
    // thread is cleaned up.
    if (!m_bFinished) {
        emit SigStopImport();
        emit RefreshLater(false, false);
    }
    m_pThread->quit();
    // The worker is deleted only after its thread has ended, so none of its slots can be running.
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
    // A cancelled selection keeps the path already entered.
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
    // Disabled until progress reaches 100, so that a second import cannot be queued behind this
    // one.
    m_pBtnBrowse->setEnabled(false);
    m_pBtnImport->setEnabled(false);
    m_pBar->setValue(0);
    m_pProgressFrame->show();
    // Set before the request goes out; closing the dialog from now on asks first and stops the
    // worker.
    m_bFinished = false;
    emit RefreshLater(true, true);
    emit import_file(m_pPath->text());
}

void MemberImportDlg::StopWorker(bool bRefresh)
{
    // The stop is given before the wait, which blocks this thread until the import has returned.
    // The thread does not run again, so the dialog can only be closed afterwards.
    emit SigStopImport();
    emit RefreshLater(false, bRefresh);
    // The worker returns after the row under way; its thread then quits.
    m_pThread->quit();
    m_pThread->wait();
    // A stopped run reports no 100, so the flag is set here; it also keeps the destructor from
    // stopping again.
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
    // Stops a running import whichever way led to the rejection; the question is asked only in
    // on_btnClose_clicked.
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
    // The old row count is the index of the new last row.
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
    // A 100 that was queued before StopWorker may arrive after it; the flag keeps RefreshLater
    // from being sent twice.
    if (!m_bFinished) {
        m_bFinished = true;
        emit RefreshLater(false, true);
    }
}
