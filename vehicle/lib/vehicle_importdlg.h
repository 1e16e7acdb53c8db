#pragma once
// "Import Data": adds vehicles to one library from a member file on a worker
// thread, line by line, in BatchAddVehicle requests of a few lines; every
// refused line is listed under "Failed Items" with its line number, its
// cells as the file has them and its reason, and the new vehicles are
// assigned to the library through sig_BatchWipeIn. Every data line is
// either added or listed.

#include "recognition/lib/member_importdlg.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaType>

#include <list>
#include <memory>

Q_DECLARE_METATYPE(CVehicleInfo)

class VehicleImportBackground : public MemberImportWorker
{
    Q_OBJECT
public:
    // Lines are added in requests of up to kAddBatch vehicles, new vehicles
    // assigned in groups of kAssignBatch (and at the end, or a stop).
    enum { kAddBatch = 32, kAssignBatch = 256 };

    explicit VehicleImportBackground(COMMON_ID lLibId, QObject* parent = nullptr);

    // The closing notice of a run that read the file to its end.
    static QString FinishedText();

    using MemberImportWorker::show_error_msg;

    // A line of the file: its number and the cells the failed list shows.
    struct Row
    {
        int nLine = 0;
        QStringList lstCells;
    };

signals:
    // A refused line: the vehicle read from it, the reason, its line number
    // and its cells of the failed list's columns, as the file has them.
    void show_error_msg(CVehicleInfo info, QString strError, int nLine, QStringList lstCells);
    // Delivered directly: the receiver assigns before the next line.
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

protected:
    // One request into the library: the call's code; lstResult its items.
    virtual int AddOne(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult);

    Texts FileTexts() const override;
    void Reset() override;
    bool IsBlankHeader(const QStringList& lstHeader) const override;
    void Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize, const QString& strCsvDir) override;

private:
    void Fail(CVehicleInfo info, const QString& strError, const Row& row);
    void Progress(qint64 nDone, qint64 nSize);
    // Adds the lines read and not yet sent, in one request; false when the
    // library is full.
    bool AddPending(std::list<CVehicleInfo>& lstPending, QList<Row>& lstRows);
    // The results of a request of lstSent (lstRows: its lines in request
    // order): refused lines listed, new vehicles kept for the assignment;
    // false when the library is full.
    bool TakeResults(std::list<CVehicleInfo>& lstSent, QList<Row>& lstRows,
                     const std::list<CBatchTaskResult>& lstResult);
    // Hands the vehicles added since the last call to the assignment.
    void FlushAssign();

    class Sender;

    COMMON_ID m_lLibId;
    int m_nLastPercent = -1;
    QElapsedTimer m_oSinceProgress;
    QList<COMMON_ID> m_lstNew;  // added, not yet assigned
};

class VehicleImportDlg : public MemberImportDlg
{
    Q_OBJECT
public:
    explicit VehicleImportDlg(COMMON_ID lLibId, QWidget* parent = nullptr);

    using MemberImportDlg::OnShowImportMsg;

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

public slots:
    // The title bar's close stops a running import without asking.
    void OnCloseWindow() override;
    void OnShowImportMsg(CVehicleInfo info, QString strError, int nLine, QStringList lstCells);

private:
    static Setup MakeSetup();
};
