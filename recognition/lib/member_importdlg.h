#pragma once
// The member import dialog of a library: the file, "Import", the progress
// row and the failed-items table, over a worker on a thread of its own. The
// worker reads the file and runs the one import loop; each kind gives its
// row reader, its adder, its columns and its texts.

#include "framework/dialogex.h"
#include "widgets/dialogs/member_importform.h"

#include <QObject>
#include <QSemaphore>
#include <QSize>
#include <QElapsedTimer>
#include <QStringList>

#include <list>
#include <memory>
#include <vector>

struct CBatchTaskResult;
class CsvReader;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

// A kind's side of the import loop (MemberImportWorker::ImportRows): how it
// reads a row, adds a request of rows and lists a refused one. The loop
// reads, checks, batches, sends and lists: every data row is added or
// listed with its reason.
class MemberImportRows
{
public:
    // A data row as the kind read it; each kind derives its own.
    struct Row
    {
        virtual ~Row() = default;
        int nIndex = 0;     // its position in its request, 1 and up
    };
    using RowPtr = std::unique_ptr<Row>;
    // A row holding the record of type T that a kind reads.
    template <class T> struct RowOf : Row
    {
        T value;
    };
    template <class T> static T& ValueOf(Row& row) { return static_cast<RowOf<T>&>(row).value; }

    virtual ~MemberImportRows() = default;

    // Rows per request. A full request goes out on a thread of its own while
    // the next rows are read; one request at a time.
    int nBatch = 1;
    // Milliseconds after which an unchanged percentage is sent again (0:
    // progress only when the percentage changes).
    int nProgressMs = 0;
    // A stop still sends the rows read since the last request.
    bool bSendReadAtStop = false;

    // The reader: the row of the record's cells. With bCheck, the row is
    // checked (its picture read) and strError says why it is refused (left
    // empty when it goes to the library); without, only its fields are read,
    // for a row that is listed anyway.
    virtual RowPtr Read(const QStringList& lstCell, bool bCheck, QString& strError) = 0;
    // The adder, on the sender's thread or the worker's, one call at a time:
    // one request of the rows of lstBatch; lstResult the library's answer,
    // an item per row it names (the low 32 bits of lIndex its position). A
    // row it does not name is refused as "Failed." (or full).
    virtual void Add(const std::vector<Row*>& lstBatch, std::list<CBatchTaskResult>& lstResult) = 0;
    // A refused row and its reason.
    virtual void List(Row& row, const QString& strError) = 0;
    // The reason shown for a code of the library.
    virtual QString CodeText(int nCode) const = 0;
    // The closing notice (the counts follow); strFull the full library's
    // reason, empty when the library had room for the file.
    virtual QString EndText(const QString& strFull) const = 0;

    // A row the library took, as lId.
    virtual void Took(Row& row, qint64 lId);
    // After each answer of a library with room (bEnd false), and once at the
    // end of the run or its stop (bEnd true).
    virtual void Answered(bool bEnd);
    // Before each progress, at the end and at a stop: the rows listed so far
    // go out.
    virtual void Flush();
    // Once, when the library says it is full, with the reason.
    virtual void Full(const QString& strReason);
};

class MemberImportWorker : public QObject
{
    Q_OBJECT
public:
    // The two notices of a file that cannot be read, in the kind's context.
    struct Texts
    {
        QString strInvalidFile;
        QString strEmptyFile;
    };

    // The notice of a file whose header holds no text (a NUL, another
    // control character or bytes of no encoding read), for every kind.
    static QString NotTextMessage();
    // The reason of the reader's last row when it ended at a quote left open
    // (unclosed, or closing past the longest cell); empty for any other row.
    static QString OpenQuoteText(const CsvReader& reader);

signals:
    void show_error_msg(QString strMsg);
    void set_progress(int nProgress);

public slots:
    // The whole import, synchronously on the worker's thread: opens the
    // file, reads its header and hands the rest to Import.
    void OnImportFile(QString strFileName);
    // Any thread: the import stops before its next row.
    void OnStopImport();

protected:
    MemberImportWorker(const char* pszLogModule, QObject* parent);

    // The kind's texts; called on the worker's thread.
    virtual Texts FileTexts() const = 0;
    // Called before the file is opened.
    virtual void Reset() {}
    // A header line the kind reads as an empty file.
    virtual bool IsBlankHeader(const QStringList& lstHeader) const;
    // The records after the header; nSize is the file's size (at least 1).
    virtual void Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize,
                        const QString& strCsvDir) = 0;
    // The import loop over the records after the header, for every kind:
    // each row read and checked, the rows it takes sent in requests, the
    // others listed; then the closing notice with the counts. A stop ends it
    // silently after the request under way (and kind.bSendReadAtStop's
    // rows). Once the library is full the rows not sent and the rest of the
    // file are listed with its reason.
    void ImportRows(CsvReader& reader, qint64 nSize, MemberImportRows& kind);

    // Whether a stop was asked since the last look; takes it.
    bool StopAsked() { return m_oStop.tryAcquire(); }
    // Forgets the stops asked so far; a run starts so.
    void ClearStop();
    // The end of a run: the bar full, then the notice.
    void End(const QString& strMsg);
    // The end of a run that read rows: End with the counts of the records
    // added and refused after the text.
    void Finish(const QString& strMsg);
    void Log(int nLevel, int nLine, const QString& strText) const;

private:
    // The progress after nDone bytes of nSize: below 100, at a new
    // percentage or after kind.nProgressMs without one.
    void Progress(qint64 nDone, qint64 nSize, MemberImportRows& kind);

    const char* m_pszLogModule;
    QSemaphore m_oStop;
    int m_nAdded = 0;
    int m_nRefused = 0;
    int m_nLastPercent = -1;
    QElapsedTimer m_oSinceProgress;
};

class MemberImportDlg : public DialogEx
{
    Q_OBJECT
public:
    // What the kind gives: its texts (in its own context), names and size.
    // The dialog's own texts (title, buttons, file dialog) are the base's.
    struct Setup
    {
        const char* pszObjectName;
        QSize oSize;
        MemberImportForm::Texts oForm;   // the tip, the columns and their widths
        MemberImportForm::Names oNames;
        QString strCloseQuestion;   // closing while a run goes on
        QString strFinished;        // the closing notice (then the counts), shown as information
    };

    ~MemberImportDlg() override;

    bool IsFinished() const { return m_bFinished; }
    QTableWidget* FailedTable() const { return m_pTable; }
    QProgressBar* ProgressBar() const { return m_pBar; }
    void SetFilePath(const QString& strPath);

signals:
    void download_template();
    void RefreshLater(bool bLater, bool bRefresh = true);
    void import_file(QString strFileName);
    void SigStopImport();

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    // The title bar's close asks as "Close" does.
    void OnCloseWindow() override;
    void OnShowImportMsg(QString strErrMsg);
    void OnSetProgress(int nProgress);

protected:
    // Takes pWorker: it runs on the dialog's thread of imports.
    MemberImportDlg(const Setup& setup, MemberImportWorker* pWorker, QWidget* parent);

    // Close, the title bar and Escape: a running import stops after its
    // row, and the page reloads once.
    void reject() override;
    MemberImportWorker* Worker() const { return m_pWorker; }
    // One failed item, its cells in column order.
    void AddFailedRow(const QStringList& lstCells);

private:
    void StopWorker(bool bRefresh);

    Setup m_oSetup;
    bool m_bFinished = true;
    QThread* m_pThread = nullptr;
    MemberImportWorker* m_pWorker = nullptr;
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pBtnBrowse = nullptr;
    QPushButton* m_pBtnImport = nullptr;
    QPushButton* m_pBtnTemplate = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QFrame* m_pProgressFrame = nullptr;
    QProgressBar* m_pBar = nullptr;
    QTableWidget* m_pTable = nullptr;
};
