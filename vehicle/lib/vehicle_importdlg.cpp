#include "vehicle/lib/vehicle_importdlg.h"

#include "framework/csv_reader.h"
#include "framework/txt_errcode.h"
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

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

constexpr COMMON_ID kRootLibId = 1;

} // namespace

// Runs one request at a time on a thread of its own, so that the worker
// reads the lines of the next request meanwhile. Its calls never overlap:
// the worker waits for one before it sends the next or assigns.
class VehicleImportBackground::Sender
{
public:
    Sender() : m_oThread([this] { Run(); }) {}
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

    void Start(std::function<void()> fnJob)
    {
        {
            std::lock_guard<std::mutex> lock(m_oMutex);
            m_fnJob = std::move(fnJob);
            m_bDone = false;
        }
        m_oWake.notify_all();
    }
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
                m_oWake.wait(lock, [this] { return m_bQuit || m_fnJob; });
                if (!m_fnJob)
                    return;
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
    std::thread m_oThread;
};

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
    CountRefused();
    // The table shows no photo: the bytes stay here.
    info.baPicData = QByteArray();
    emit show_error_msg(info, strError);
}

void VehicleImportBackground::Progress(qint64 nDone, qint64 nSize)
{
    const int nPercent = int(qMin<qint64>(99, nDone * 100 / qMax<qint64>(1, nSize)));
    // A new percentage, and at least every half second on a slow service.
    if (nPercent == m_nLastPercent && m_oSinceProgress.isValid() && m_oSinceProgress.elapsed() < 500)
        return;
    m_nLastPercent = nPercent;
    m_oSinceProgress.start();
    emit set_progress(nPercent);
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
    m_nLastPercent = -1;
    m_oSinceProgress.invalidate();
    m_lstNew.clear();
    // A stop that came after the previous run ended does not stop this one.
    ClearStop();
}

bool VehicleImportBackground::IsBlankHeader(const QStringList& lstHeader) const
{
    return VehicleMemberCsv::IsBlank(lstHeader);
}

void VehicleImportBackground::Import(CsvReader& reader, const QStringList& lstHeader, qint64 nSize,
                                     const QString& strCsvDir)
{
    const VehicleMemberCsv::Header header = VehicleMemberCsv::ReadHeader(lstHeader);
    if (!header.IsValid()) {
        End(tr("Please select a valid file."));
        return;
    }
    struct Held
    {
        CVehicleInfo info;
        QString strError;
    };
    QStringList lstField;
    std::list<CVehicleInfo> lstPending;
    // A full request goes out on the sender's thread while the next lines
    // are read; the lines refused meanwhile are listed after its results,
    // in the order of the file.
    std::list<CVehicleInfo> lstSent;
    std::list<CBatchTaskResult> lstSentResult;
    QList<Held> lstHeld;
    bool bSent = false;
    // Goes before what its request uses.
    std::unique_ptr<Sender> pSender;
    const auto fnFinishSent = [&]() -> bool {
        if (!bSent)
            return true;
        pSender->Wait();
        bSent = false;
        const bool bRoom = TakeResults(lstSent, lstSentResult);
        lstSentResult.clear();
        if (bRoom && m_lstNew.size() >= kAssignBatch)
            FlushAssign();
        for (const Held& held : qAsConst(lstHeld))
            Fail(held.info, held.strError);
        lstHeld.clear();
        return bRoom;
    };
    bool bFull = false;
    while (!bFull) {
        // Asked without waiting: a wait here would be paid on every line.
        if (StopAsked()) {
            // The lines read so far are still added and assigned.
            if (fnFinishSent())
                AddPending(lstPending);
            FlushAssign();
            return;
        }
        if (!reader.ReadRecord(lstField))
            break;
        Progress(reader.BytesRead(), nSize);
        if (reader.BlankRecord(lstField))
            continue;
        CVehicleInfo info;
        int nCode = 0;
        QString strError = OpenQuoteText(reader);
        if (!strError.isEmpty()) {
            VehicleMemberCsv::ReadFields(header, lstField, info);
        } else if ((nCode = VehicleMemberCsv::ReadLine(header, lstField, strCsvDir, info)) != 0) {
            strError = VehicleMemberCsv::CodeText(nCode);
        }
        if (!strError.isEmpty()) {
            if (bSent) {
                info.baPicData = QByteArray();
                lstHeld.append({info, strError});
            } else {
                Fail(info, strError);
            }
            continue;
        }
        // Its position in the request, 1 and up.
        info.nIndex = int(lstPending.size()) + 1;
        lstPending.push_back(std::move(info));
        if (lstPending.size() >= size_t(kAddBatch)) {
            if (!fnFinishSent()) {
                bFull = true;
                break;
            }
            lstSent.swap(lstPending);
            lstPending.clear();
            if (!pSender)
                pSender = std::make_unique<Sender>();
            pSender->Start([this, &lstSent, &lstSentResult] { AddOne(lstSent, lstSentResult); });
            bSent = true;
        }
    }
    if (!bFull && fnFinishSent())
        bFull = !AddPending(lstPending);
    else
        bFull = true;
    FlushAssign();
    if (bFull) {
        // The library is full: the lines not sent and the rest of the file
        // are listed, none is left out of the counts.
        const QString strFull = VehicleMemberCsv::CodeText(SVC_ERR_LIBRARY_FULL);
        for (const CVehicleInfo& info : lstPending)
            Fail(info, strFull);
        lstPending.clear();
        while (reader.ReadRecord(lstField)) {
            Progress(reader.BytesRead(), nSize);
            if (reader.BlankRecord(lstField))
                continue;
            CVehicleInfo info;
            VehicleMemberCsv::ReadFields(header, lstField, info);
            const QString strQuote = OpenQuoteText(reader);
            Fail(info, strQuote.isEmpty() ? strFull : strQuote);
        }
    }
    Finish(FinishedText());
}

bool VehicleImportBackground::AddPending(std::list<CVehicleInfo>& lstPending)
{
    if (lstPending.empty())
        return true;
    std::list<CBatchTaskResult> lstResult;
    AddOne(lstPending, lstResult);
    return TakeResults(lstPending, lstResult);
}

bool VehicleImportBackground::TakeResults(std::list<CVehicleInfo>& lstPending,
                                          const std::list<CBatchTaskResult>& lstResult)
{
    if (lstResult.empty())
        Log(2, __LINE__, QStringLiteral("BatchAddResult size is zero"));
    bool bFull = false;
    for (const CBatchTaskResult& res : lstResult) {
        // The item's position: the low 32 bits of lIndex.
        const int nIndex = static_cast<int>(static_cast<quint32>(res.lIndex & 0xffffffff));
        auto it = std::find_if(lstPending.begin(), lstPending.end(),
                               [nIndex](const CVehicleInfo& info) { return info.nIndex == nIndex; });
        if (it == lstPending.end()) {
            Log(3, __LINE__, QStringLiteral("BatchAddResult of no item [%1]").arg(nIndex));
            continue;
        }
        if (res.nResult == 0) {
            CountAdded();
            m_lstNew.append(res.lId);
        } else {
            // The library is full: this and the following lines are not added.
            if (res.nResult == SVC_ERR_LIBRARY_FULL)
                bFull = true;
            Fail(*it, VehicleMemberCsv::CodeText(res.nResult));
        }
        lstPending.erase(it);
    }
    // Lines the answer does not name were not added.
    const QString strLeft = TxtErrCode::GetInstance()->GetErrText(bFull ? SVC_ERR_LIBRARY_FULL : SVC_ERR_FAILED);
    for (const CVehicleInfo& info : lstPending)
        Fail(info, strLeft);
    lstPending.clear();
    if (bFull)
        emit show_error_msg(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_LIBRARY_FULL));
    return !bFull;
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
