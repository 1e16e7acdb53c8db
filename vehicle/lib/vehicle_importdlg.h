#pragma once
// "Import Data": adds vehicles to one library from a member file on a worker
// thread, line by line, in BatchAddVehicle requests of a few lines; every
// refused line is listed under "Failed Items" with its reason, and the new
// vehicles are assigned to the library through sig_BatchWipeIn.

#include "framework/dialogex.h"
#include "svc/beans.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSemaphore>

#include <list>
#include <memory>

class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

Q_DECLARE_METATYPE(CVehicleInfo)

class VehicleImportBackground : public QObject
{
    Q_OBJECT
public:
    // Lines are added in requests of up to kAddBatch vehicles, new vehicles
    // assigned in groups of kAssignBatch (and at the end, or a stop).
    enum { kAddBatch = 32, kAssignBatch = 256 };

    explicit VehicleImportBackground(COMMON_ID lLibId, QObject* parent = nullptr);

    // The closing notice of a run that read the file to its end.
    static QString FinishedText();

signals:
    void show_error_msg(QString strMsg);
    void show_error_msg(CVehicleInfo info, QString strError);
    void set_progress(int nProgress);
    // Delivered directly: the receiver assigns before the next line.
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

public slots:
    // The whole import, synchronously on the worker's thread.
    void OnImportFile(QString strFileName);
    // Any thread: the import stops before its next line.
    void OnStopImport();

protected:
    // One request into the library: the call's code; lstResult its items.
    virtual int AddOne(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult);

private:
    void Fail(CVehicleInfo info, const QString& strError);
    void Progress(qint64 nDone, qint64 nSize);
    // Adds the lines read and not yet sent, in one request; false when the
    // library is full.
    bool AddPending(std::list<CVehicleInfo>& lstPending);
    // The results of a request of lstSent: refused lines listed, new
    // vehicles kept for the assignment; false when the library is full.
    bool TakeResults(std::list<CVehicleInfo>& lstSent, const std::list<CBatchTaskResult>& lstResult);
    // Hands the vehicles added since the last call to the assignment.
    void FlushAssign();

    class Sender;

    COMMON_ID m_lLibId;
    QSemaphore m_oStop;
    int m_nLastPercent = -1;
    QElapsedTimer m_oSinceProgress;
    QList<COMMON_ID> m_lstNew;  // added, not yet assigned
};

class VehicleImportDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleImportDlg(COMMON_ID lLibId, QWidget* parent = nullptr);
    ~VehicleImportDlg() override;

    bool IsFinished() const { return m_bFinished; }
    QTableWidget* FailedTable() const { return m_pTable; }
    QProgressBar* ProgressBar() const { return m_pBar; }
    void SetFilePath(const QString& strPath);

signals:
    void download_template();
    void RefreshLater(bool bLater, bool bRefresh = true);
    void import_file(QString strFileName);
    void SigStopImport();
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnCloseWindow() override;
    void OnShowImportMsg(QString strErrMsg);
    void OnShowImportMsg(CVehicleInfo info, QString strError);
    void OnSetProgress(int nProgress);

protected:
    void reject() override;

private:
    void StopWorker(bool bRefresh);

    bool m_bFinished = true;
    QThread* m_pThread = nullptr;
    VehicleImportBackground* m_pWorker = nullptr;
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pBtnBrowse = nullptr;
    QPushButton* m_pBtnImport = nullptr;
    QPushButton* m_pBtnTemplate = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QFrame* m_pProgressFrame = nullptr;
    QProgressBar* m_pBar = nullptr;
    QTableWidget* m_pTable = nullptr;
};
