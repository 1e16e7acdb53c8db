/*
 * Fills the text rows from a record at once, then runs a worker task that fetches and decodes the
 * pictures. The task and the panel share one Fetch: the worker writes it, and the panel reads it
 * in OnFetched after the task has ended. The panel tracks one task at a time, so a new record, a
 * clear or the destructor abandons the earlier one. A raw pointer to the caller's record lets
 * OnFetched store the scene bytes there, which spares a later showing of a record that is no match
 * alarm the fetch.
 */
#include "vehicle/record/vehicle_recorddetail.h"

#include "svc/core/picturegate.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "vehicle/vehicle_form.h"
#include "framework/taskthread.h"
#include "svc/servicemanager.h"
#include "widgets/pictures/missing_picture.h"
#include "widgets/pictures/picture_decode.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

// What one fetch brings back; owned by the task's closure and the panel.
struct VehicleRecordDetail::Fetch
{
    CVehicleRecordLogInfo record;
    // Both codes use 0 for success. nMemberRet keeps its -1 when no member was asked for, which
    // OnFetched tells apart from a failed call.
    int nPicRet = -1;
    int nMemberRet = -1;
    CVehicleInfo member;
    // Decoded on the worker: the scene whole, the member's photo up to a photo's limit.
    QImage scene;
    // QImage rather than QPixmap, because pixmaps belong to the GUI thread; OnFetched converts
    // both.
    QImage photo;
};

namespace {

// The caller passes its own __LINE__, since one taken in here would name this function's line for
// each entry.
void logLine(bool bAlarm, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), bAlarm ? 2 : 4,
                            bAlarm ? "vehicle_recordalarmdetail" : "vehicle_recordpassingdetail", nLine, strText);
}

class FetchTask : public TaskThread
{
public:
    FetchTask(std::shared_ptr<VehicleRecordDetail::Fetch> fetch, bool bMember)
        : m_fetch(std::move(fetch)), m_bMember(bMember) {}

protected:
    int DoTask() override;

private:
    std::shared_ptr<VehicleRecordDetail::Fetch> m_fetch;
    bool m_bMember;
};

} // namespace

// The monitoring widgets are built for the alarm panel only. On the passing panel their pointers
// stay null, so the other methods test them before use.
VehicleRecordDetail::VehicleRecordDetail(bool bAlarm, QWidget* parent)
    : QWidget(parent), m_bAlarm(bAlarm)
{
    setObjectName(bAlarm ? QStringLiteral("VehicleRecordAlarmDetail") : QStringLiteral("VehicleRecordPassingDetail"));
    setWindowTitle(tr("Details"));
    auto* pAll = new QVBoxLayout(this);
    pAll->setContentsMargins(0, 0, 0, 0);
    pAll->setSpacing(0);
    auto* pTitleFrame = new QFrame(this);
    pTitleFrame->setObjectName(QStringLiteral("PanelBackground8_1"));
    pTitleFrame->setMaximumHeight(29);
    auto* pTitleRow = new QHBoxLayout(pTitleFrame);
    pTitleRow->setContentsMargins(10, 0, 0, 0);
    auto* pTitle = new QLabel(tr("Details"), pTitleFrame);
    pTitle->setObjectName(QStringLiteral("OptionLabel"));
    pTitleRow->addWidget(pTitle);
    pTitleRow->addStretch();
    pAll->addWidget(pTitleFrame);

    auto* pScroll = new QScrollArea(this);
    pScroll->setFrameShape(QFrame::NoFrame);
    pScroll->setWidgetResizable(true);
    auto* pBody = new QWidget(pScroll);
    pBody->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* pCol = new QVBoxLayout(pBody);
    pCol->setContentsMargins(10, 10, 10, 10);
    pCol->setSpacing(10);
    if (bAlarm) {
        m_pMonitorFrame = new QFrame(pBody);
        m_pMonitorFrame->setObjectName(QStringLiteral("frameConPic"));
        auto* pMon = new QVBoxLayout(m_pMonitorFrame);
        pMon->setContentsMargins(0, 0, 0, 0);
        auto* pHead = new QLabel(tr("Monitoring Info"), m_pMonitorFrame);
        pHead->setObjectName(QStringLiteral("labelTitle"));
        pMon->addWidget(pHead);
        m_pMemberCaption = new QLabel(tr("Vehicle Photo"), m_pMonitorFrame);
        m_pMemberCaption->setObjectName(QStringLiteral("OptionLabel"));
        pMon->addWidget(m_pMemberCaption);
        m_pMember = new PictureEnlarge(m_pMonitorFrame);
        m_pMember->setObjectName(QStringLiteral("oConPic"));
        pMon->addWidget(m_pMember);
        pCol->addWidget(m_pMonitorFrame);
        m_pMonitorFrame->hide();
        auto* pCaptured = new QLabel(tr("Captured Info"), pBody);
        pCaptured->setObjectName(QStringLiteral("labelTitle"));
        pCol->addWidget(pCaptured);
    }
    m_pSnap = new PictureEnlarge(pBody);
    m_pSnap->setObjectName(QStringLiteral("oPic"));
    pCol->addWidget(m_pSnap);
    auto* pGridRow = new QHBoxLayout;
    m_pGrid = new QGridLayout;
    m_pGrid->setHorizontalSpacing(14);
    pGridRow->addLayout(m_pGrid);
    pGridRow->addStretch();
    pCol->addLayout(pGridRow);
    pCol->addStretch();
    pScroll->setWidget(pBody);
    pAll->addWidget(pScroll);

    AddRow(QT_TR_NOOP("Snapshot Time"), "time");
    AddRow(QT_TR_NOOP("Camera Name"), "camera");
    AddRow(QT_TR_NOOP("Plate No."), "plate");
    AddRow(QT_TR_NOOP("Plate Color"), "plateColor");
    AddRow(QT_TR_NOOP("Plate Type"), "plateType");
    AddRow(QT_TR_NOOP("Vehicle Type"), "vehicleType");
    AddRow(QT_TR_NOOP("Vehicle Color"), "vehicleColor");
    if (bAlarm)
        AddRow(QT_TR_NOOP("Cause"), "cause");
    AddRow(QT_TR_NOOP("Speed"), "speed");
}

VehicleRecordDetail::~VehicleRecordDetail()
{
    if (m_pTask)
        m_pTask->Abandon();
}

void VehicleRecordDetail::AddRow(const char* pszCaption, const char* pszRow)
{
    // A fresh QGridLayout already reports one row, so the first caption lands in row 1, the second
    // in row 2, and row 0 stays empty.
    const int row = m_pGrid->rowCount();
    auto* pCaption = new QLabel(tr(pszCaption), this);
    pCaption->setObjectName(QStringLiteral("OptionLabel"));
    auto* pValue = new QLabel(this);
    pValue->setObjectName(QStringLiteral("OptionValueLabel"));
    pValue->setProperty("row", QByteArray(pszRow));
    pValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pGrid->addWidget(pCaption, row, 0);
    m_pGrid->addWidget(pValue, row, 1);
}

// Finds a value label by the "row" property, as the labels share one object name. Returns null for
// a key that was not added, such as "cause" on the passing panel; setDetailInfo uses the result
// unchecked, so its keys must match the AddRow calls.
QLabel* VehicleRecordDetail::Value(const char* pszRow) const
{
    for (QLabel* pLabel : findChildren<QLabel*>(QStringLiteral("OptionValueLabel"))) {
        if (pLabel->property("row").toByteArray() == pszRow)
            return pLabel;
    }
    return nullptr;
}

namespace {

// Runs on the worker and touches only the shared Fetch, no widget. A failed member call does not
// change the returned code; it is kept in nMemberRet.
int FetchTask::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_fetch->nPicRet = pSvc->VehicleGetRecordPicSingle(m_fetch->record);
    if (m_bMember)
        m_fetch->nMemberRet = pSvc->VehicleGetMemberInfo(m_fetch->record.lMemberId, m_fetch->member);
    m_fetch->scene = CPictureGate::Decode(m_fetch->record.baBigPicData, QSize());
    // True only if the member was asked for and the call succeeded; -1 and error codes both leave
    // the photo null.
    if (m_fetch->nMemberRet == 0)
        m_fetch->photo = CPictureGate::Decode(m_fetch->member.baPicData, CPictureGate::Photo().limit,
                                              CPictureGate::Photo().limit);
    return m_fetch->nPicRet;
}

} // namespace

void VehicleRecordDetail::setDetailInfo(CVehicleRecordLogInfo& record)
{
    // Disconnecting before the pointer is dropped keeps the old task's end from being taken for
    // the new record's. The old worker still holds its own share of its Fetch.
    if (m_pTask) {
        disconnect(m_pTask, nullptr, this, nullptr);
        m_pTask->Abandon();
        m_pTask = nullptr;
    }
    const bool bMatch = m_bAlarm && record.nRecordType == CVehicleRecordLogInfo::kMatch;
    Value("time")->setText(VehicleRecordCond::TimeText(record.nSnapTime));
    Value("camera")->setText(QString::fromStdString(record.strChnName));
    Value("plate")->setText(QString::fromStdString(record.strPlateNo));
    Value("plateColor")->setText(VehicleForm::PlateColorText(record.nPlateColor));
    Value("plateType")->setText(VehicleForm::PlateTypeText(record.nPlateType));
    Value("vehicleType")->setText(VehicleForm::VehicleTypeText(record.nVehicleType));
    Value("vehicleColor")->setText(VehicleForm::VehicleColorText(record.nVehicleColor));
    if (m_bAlarm)
        Value("cause")->setText(bMatch ? VehicleForm::MonitorReasonText(record.nMonitorReason) : QString());
    Value("speed")->setText(VehicleRecordCond::SpeedText(record.fSpeed, record.nSpeedUnit));
    if (m_pMonitorFrame)
        m_pMonitorFrame->hide();
    m_pSnap->Clear();
    CancelPicture(m_pSnap);
    // A match alarm is fetched again even when its scene is stored, because the member's data is
    // not kept in the record.
    if (!record.baBigPicData.isEmpty() && !bMatch) {
        // Fetched before: the stored record holds the scene, decoded off
        // the GUI thread when larger than a thumbnail.
        DecodePicture(m_pSnap, record.baBigPicData, QSize(), CPictureGate::Largest(),
                      [this](const QPixmap& pix) { ShowSnapshot(pix); });
        m_pRecord = nullptr;
        return;
    }
    auto fetch = std::make_shared<Fetch>();
    // The worker gets a copy, so the caller's record is touched on the GUI thread alone.
    fetch->record = record;
    m_pRecord = &record;
    auto* pTask = new FetchTask(fetch, bMatch);
    m_pTask = pTask;
    m_pFetchHold = fetch;
    // Connected before start, so that even a very quick task cannot end unheard.
    connect(m_pTask, &TaskThread::sig_Ended, this, &VehicleRecordDetail::OnFetched);
    m_pTask->start();
}

void VehicleRecordDetail::OnFetched()
{
    TaskThread* pTask = m_pTask;
    // Drops a late signal from a task that has since been replaced or cleared.
    if (!pTask || sender() != pTask)
        return;
    m_pTask = nullptr;
    pTask->deleteLater();
    std::shared_ptr<Fetch> fetch = std::move(m_pFetchHold);
    if (!fetch)
        return;
    if (fetch->nPicRet != 0)
        logLine(m_bAlarm, __LINE__, m_bAlarm ? QStringLiteral("Get bigpic failed")
                                             : QStringLiteral("setDetailInfo::Get Play Picture failed"));
    else if (m_pRecord)
        m_pRecord->baBigPicData = fetch->record.baBigPicData;
    m_pRecord = nullptr;
    ShowSnapshot(QPixmap::fromImage(fetch->scene));
    // -1 means no member was requested; the frame was already hidden by setDetailInfo.
    if (!m_pMonitorFrame || fetch->nMemberRet == -1)
        return;
    if (fetch->nMemberRet != 0) {
        logLine(true, __LINE__, QStringLiteral("Get conpic failed"));
        m_pMonitorFrame->hide();
        return;
    }
    const QImage& photo = fetch->photo;
    if (photo.isNull()) {
        m_pMemberCaption->setText(tr("Plate No.") + QLatin1Char(' ') + QString::fromStdString(fetch->member.strPlateNo));
        m_pMember->Clear();
        m_pMember->hide();
    } else {
        // Caption and visibility are set again because an earlier member without a photo may have
        // left the plate number here and hidden the view.
        m_pMemberCaption->setText(tr("Vehicle Photo"));
        m_pMember->SetEnlargeEnabled(true);
        m_pMember->SetPixMapFixedWidth(QPixmap::fromImage(photo), 160);
        m_pMember->SetEnlargeBtnToolTip(tr("Show Vehicle Photo"));
        m_pMember->show();
    }
    m_pMonitorFrame->show();
}

void VehicleRecordDetail::ShowSnapshot(QPixmap pix)
{
    const bool bOk = !pix.isNull();
    if (!bOk)
        pix = MissingPicture::Pixmap(QSize(260, 314));
    m_pSnap->SetEnlargeEnabled(bOk);
    m_pSnap->SetPixMapFixedWidth(pix, 260);
    m_pSnap->SetEnlargeBtnToolTip(tr("Show Original Snapshot"));
}

// Afterwards the panel holds no pointer to the record, so its owner may free it.
void VehicleRecordDetail::clearDetailInfo()
{
    if (m_pTask) {
        disconnect(m_pTask, nullptr, this, nullptr);
        m_pTask->Abandon();
        m_pTask = nullptr;
    }
    m_pFetchHold.reset();
    m_pRecord = nullptr;
    CancelPicture(m_pSnap);
    m_pSnap->Clear();
    if (m_pMember)
        m_pMember->Clear();
    if (m_pMonitorFrame)
        m_pMonitorFrame->hide();
    for (QLabel* pLabel : findChildren<QLabel*>(QStringLiteral("OptionValueLabel")))
        pLabel->clear();
}
