#include "vehicle/lib/vehicle_importdlg.h"

#include "framework/csv_reader.h"
#include "framework/txt_rc.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/vehicle_form.h"
#include "widgets/dialogs/member_importform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>
#include <vector>

namespace {

constexpr COMMON_ID kRootLibId = 1;

} // namespace

VehicleImportBackground::VehicleImportBackground(COMMON_ID lLibId, QObject* parent)
    : MemberImportWorker("vehicle_importdlg", parent), m_lLibId(lLibId)
{
    qRegisterMetaType<CVehicleInfo>("CVehicleInfo");
}

QString VehicleImportBackground::FinishedText()
{
    return tr("Import finished.");
}

int VehicleImportBackground::AddOne(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult)
{
    return CServiceManager::GetInstance()->BatchAddVehicle(m_lLibId, lstInfo, lstResult);
}

void VehicleImportBackground::Fail(CVehicleInfo info, const QString& strError)
{
    // The table shows no photo: the bytes stay here.
    info.baPicData = QByteArray();
    emit show_error_msg(info, strError);
}

void VehicleImportBackground::FlushAssign()
{
    if (m_lstNew.isEmpty())
        return;
    QList<COMMON_ID> lstNew;
    lstNew.swap(m_lstNew);
    if (m_lLibId == kRootLibId || m_lLibId == -1)
        return;
    QList<COMMON_ID> lstLib{m_lLibId};
    emit sig_BatchWipeIn(lstNew, lstLib);
}

MemberImportWorker::Texts VehicleImportBackground::FileTexts() const
{
    return {tr("Please select a valid file."), tr("Empty file.")};
}

void VehicleImportBackground::Reset()
{
    m_lstNew.clear();
}

bool VehicleImportBackground::IsBlankHeader(const QStringList& lstHeader) const
{
    return VehicleMemberCsv::IsBlank(lstHeader);
}

class VehicleImportBackground::Rows : public MemberImportRows
{
public:
    Rows(VehicleImportBackground* pWorker, const VehicleMemberCsv::Header& header, const QString& strCsvDir)
        : m_pWorker(pWorker), m_oHeader(header), m_strCsvDir(strCsvDir)
    {
        nBatch = kAddBatch;
        // At least every half second on a slow service.
        nProgressMs = 500;
        // The lines read so far are still added and assigned.
        bSendReadAtStop = true;
    }

    RowPtr Read(const QStringList& lstCell, bool bCheck, QString& strError) override
    {
        auto pRow = std::make_unique<RowOf<CVehicleInfo>>();
        if (!bCheck) {
            VehicleMemberCsv::ReadFields(m_oHeader, lstCell, pRow->value);
        } else if (const int nCode = VehicleMemberCsv::ReadLine(m_oHeader, lstCell, m_strCsvDir, pRow->value)) {
            strError = VehicleMemberCsv::CodeText(nCode);
        }
        return pRow;
    }
    void Add(const std::vector<Row*>& lstBatch, std::list<CBatchTaskResult>& lstResult) override
    {
        std::list<CVehicleInfo> lstInfo;
        for (Row* pRow : lstBatch) {
            lstInfo.push_back(std::move(ValueOf<CVehicleInfo>(*pRow)));
            lstInfo.back().nIndex = pRow->nIndex;
        }
        m_pWorker->AddOne(lstInfo, lstResult);
        // The rows take their vehicles back, for the list of those refused.
        auto it = lstInfo.begin();
        for (Row* pRow : lstBatch) {
            if (it == lstInfo.end())
                break;
            ValueOf<CVehicleInfo>(*pRow) = std::move(*it++);
        }
    }
    void List(Row& row, const QString& strError) override { m_pWorker->Fail(ValueOf<CVehicleInfo>(row), strError); }
    QString CodeText(int nCode) const override { return VehicleMemberCsv::CodeText(nCode); }
    QString EndText(const QString&) const override { return FinishedText(); }
    void Took(Row&, qint64 lId) override { m_pWorker->m_lstNew.append(lId); }
    void Answered(bool bEnd) override
    {
        if (bEnd || m_pWorker->m_lstNew.size() >= kAssignBatch)
            m_pWorker->FlushAssign();
    }
    // Told at once; the run still ends with the finished notice.
    void Full(const QString& strReason) override { emit m_pWorker->show_error_msg(strReason); }

private:
    VehicleImportBackground* m_pWorker;
    const VehicleMemberCsv::Header& m_oHeader;
    QString m_strCsvDir;
};

void VehicleImportBackground::Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize,
                                     const QString& strCsvDir)
{
    const VehicleMemberCsv::Header header = VehicleMemberCsv::ReadHeader(lstHeader);
    if (!header.IsValid()) {
        End(tr("Please select a valid file."));
        return;
    }
    Rows rows(this, header, strCsvDir);
    ImportRows(reader, nSize, rows);
}

// ---------------------------------------------------------------------------

MemberImportDlg::Setup VehicleImportDlg::MakeSetup()
{
    Setup setup;
    setup.pszObjectName = "VehicleImportDlg";
    setup.oSize = QSize(790, 519);
    MemberImportForm::Texts& texts = setup.oForm;
    texts.strTip =
        tr("Note: Make sure each photo is less than 2M, and the file to import complies with the template.");
    texts.lstHeaders = QStringList{tr("Plate No."),     tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
                                   tr("Vehicle Color"), tr("Error Info")};
    texts.lstWidths = {90, 95, 110, 90, 100};
    setup.oNames = MemberImportForm::Names{"lineEdit", "oProgress", "tableWidget"};
    setup.strCloseQuestion = tr("Closing the page will stop vehicle data import. Continue?");
    // The end of a run is information; the rest are errors.
    setup.strFinished = VehicleImportBackground::FinishedText();
    return setup;
}

VehicleImportDlg::VehicleImportDlg(COMMON_ID lLibId, QWidget* parent)
    : MemberImportDlg(MakeSetup(), new VehicleImportBackground(lLibId), parent)
{
    auto* pWorker = static_cast<VehicleImportBackground*>(Worker());
    connect(pWorker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), this,
            qOverload<CVehicleInfo, QString>(&VehicleImportDlg::OnShowImportMsg), Qt::QueuedConnection);
    connect(pWorker, &VehicleImportBackground::sig_BatchWipeIn, this, &VehicleImportDlg::sig_BatchWipeIn,
            Qt::DirectConnection);
}

void VehicleImportDlg::OnCloseWindow()
{
    DialogEx::OnCloseWindow();
}

QStringList VehicleImportDlg::FailedRowTexts(const CVehicleInfo& info, const QString& strError)
{
    return {QString::fromStdString(info.strPlateNo), VehicleForm::PlateColorText(info.nPlateColor),
            VehicleForm::PlateTypeText(info.nPlateType), VehicleForm::VehicleTypeText(info.nVehicleType),
            VehicleForm::VehicleColorText(info.nVehicleColor), strError};
}

void VehicleImportDlg::OnShowImportMsg(CVehicleInfo info, QString strError)
{
    AddFailedRow(FailedRowTexts(info, strError));
}
