#pragma once
// "Import Data": adds members to one library from a member CSV file, one
// record at a time on a worker thread, each row with its own BatchAddFace;
// every refused row is listed under "Failed Items" with its reason.

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSemaphore>
#include <QStringList>

#include <list>

class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

// A refused row: the record as read (without its picture) and the reason.
struct FaceImportFailure
{
    CFaceInfo oFace;
    QString strError;
};
Q_DECLARE_METATYPE(FaceImportFailure)
Q_DECLARE_METATYPE(QList<FaceImportFailure>)

class ImportBackground : public QObject
{
    Q_OBJECT
public:
    enum {
        kMaxPictureBytes = 524288,
        kMaxWidth = 1920,
        kMaxHeight = 1080,
        // A row's own result: a date of birth in none of the accepted forms.
        kBadDate = -2,
        kEmptyName = -4,    // -3 is MemberFiles::kPictureOutside
        kLongName = -5,     // more than kFaceNameMaxLength characters
        kPictureMissing = 2145,
        kFailuresPerBatch = 32
    };

    explicit ImportBackground(qint64 lLibId, QObject* parent = nullptr);

    // Reads one data record into face (trimmed cells, missing ones empty);
    // 0, or the code that refuses the row. Picture cells: relative ones
    // below strCsvDir only, absolute ones as given.
    static int ReadRow(const QStringList& lstCell, const QString& strCsvDir,
                       const std::list<CCustomProperty>& lstProperty, CFaceInfo& face);
    // "yyyy/M/d", "yyyy-M-d" or "yyyyMMdd" as "yyyyMMdd"; empty stays
    // empty; false for anything else.
    static bool NormaliseDate(const QString& strCell, std::string& strOut);
    // The reason shown for a row's code.
    static QString CodeText(int nCode);

signals:
    void show_error_msg(QString strMsg);
    void show_failed_rows(QList<FaceImportFailure> lstFailed);
    void set_progress(int nProgress);

public slots:
    // The whole import, synchronously on the worker's thread.
    void OnImportFile(QString strFileName);
    // Any thread: the import stops before its next row.
    void OnStopImport();

protected:
    // One record into the library: the call's code; lstResult its items.
    virtual int AddOne(CFaceInfo& face, std::list<CBatchTaskResult>& lstResult);

private:
    // false when the import ended (stopped or the library full).
    bool ImportRecords(class CsvReader& reader, qint64 nSize, const QString& strCsvDir);
    void Fail(const CFaceInfo& face, const QString& strError);
    void Flush();
    void Progress(int nPercent);

    qint64 m_lLibId;
    QSemaphore m_oStop;
    QList<FaceImportFailure> m_lstPending;
    int m_nLastPercent = -1;
};

class FaceImportDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceImportDlg(qint64 lLibId, QWidget* parent = nullptr);
    ~FaceImportDlg() override;

    bool IsFinished() const { return m_bFinished; }
    QTableWidget* FailedTable() const { return m_pTable; }
    void SetFilePath(const QString& strPath);

signals:
    void download_template();
    void RefreshLater(bool bLater, bool bRefresh);
    void import_file(QString strFileName);
    void SigStopImport();

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnCloseWindow() override;
    void OnShowImportMsg(QString strErrMsg);
    void OnShowFailedRows(QList<FaceImportFailure> lstFailed);
    void OnSetProgress(int nProgress);

private:
    void StopWorker(bool bRefresh);

    qint64 m_lLibId;
    bool m_bFinished = true;
    QThread* m_pThread = nullptr;
    ImportBackground* m_pWorker = nullptr;
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pBtnBrowse = nullptr;
    QPushButton* m_pBtnImport = nullptr;
    QPushButton* m_pBtnTemplate = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QFrame* m_pProgressFrame = nullptr;
    QProgressBar* m_pBar = nullptr;
    QTableWidget* m_pTable = nullptr;
};
