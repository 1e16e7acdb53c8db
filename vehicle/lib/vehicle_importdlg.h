#pragma once
// "Import Data": adds vehicles to one library from a member file on a worker
// thread, line by line, in BatchAddVehicle requests of a few lines; every
// refused line is listed under "Failed Items": the vehicle read from it, in
// the table's texts, and its reason; the new vehicles are assigned to the
// library through sig_BatchWipeIn. Every data line is either added or
// listed.

#include "recognition/lib/member_importdlg.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QList>
#include <QMetaType>

#include <list>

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

signals:
    // A refused line: the vehicle read from it (without its photo) and the
    // reason.
    void show_error_msg(CVehicleInfo info, QString strError);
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
    // The vehicle kind of the import loop: its lines, requests and list.
    class Rows;

    void Fail(CVehicleInfo info, const QString& strError);
    // Hands the vehicles added since the last call to the assignment.
    void FlushAssign();

    COMMON_ID m_lLibId;
    QList<COMMON_ID> m_lstNew;  // added, not yet assigned
};

class VehicleImportDlg : public MemberImportDlg
{
    Q_OBJECT
public:
    explicit VehicleImportDlg(COMMON_ID lLibId, QWidget* parent = nullptr);

    using MemberImportDlg::OnShowImportMsg;

    // The cells of a failed line: the plate, the names of its plate colour,
    // plate type, vehicle type and vehicle colour, and the reason.
    static QStringList FailedRowTexts(const CVehicleInfo& info, const QString& strError);

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);

public slots:
    // The title bar's close stops a running import without asking.
    void OnCloseWindow() override;
    void OnShowImportMsg(CVehicleInfo info, QString strError);

private:
    static Setup MakeSetup();
};
