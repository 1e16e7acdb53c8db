#pragma once
// The member import dialog of a library: the file, "Import", the progress
// row and the failed-items table, over a worker on a thread of its own. The
// worker reads the file; each kind gives its rows, columns and service call.

#include "framework/dialogex.h"
#include "widgets/dialogs/member_importform.h"

#include <QObject>
#include <QSemaphore>
#include <QSize>
#include <QStringList>

class CsvReader;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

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

    // Whether a stop was asked since the last look; takes it.
    bool StopAsked() { return m_oStop.tryAcquire(); }
    // Forgets the stops asked so far.
    void ClearStop();
    // The end of a run: the bar full, then the notice.
    void End(const QString& strMsg);
    // The end of a run that read rows: End with the counts of the records
    // added and refused after the text.
    void Finish(const QString& strMsg);
    // Counts one record the library took, or one refused with its reason.
    void CountAdded() { ++m_nAdded; }
    void CountRefused() { ++m_nRefused; }
    void Log(int nLevel, int nLine, const QString& strText) const;

private:
    const char* m_pszLogModule;
    QSemaphore m_oStop;
    int m_nAdded = 0;
    int m_nRefused = 0;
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
