#include "video/record_cut.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "widgets/inputs/customedit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

const char* const kEditFormat = "yyyy/M/d H:mm:ss";
const char* const kTimeTextFormat = "yyyy-MM-dd hh:mm:ss";

QDateTime LocalTimeOf(N_TIME_T lTime)
{
    return QDateTime::fromString(QString::fromStdString(CCommonUtil::GetLocalTimeString(lTime)),
                                 QString::fromLatin1(kTimeTextFormat));
}

QDateTimeEdit* MakeTimeEdit(QWidget* parent)
{
    auto* pEdit = new QDateTimeEdit(parent);
    pEdit->setDisplayFormat(QString::fromLatin1(kEditFormat));
    pEdit->setCalendarPopup(true);
    pEdit->setMinimumWidth(200);
    return pEdit;
}

} // namespace

RecordCut::RecordCut(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc, int enType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Form)
    , m_lChnId(lChnId)
    , m_enSrc(enSrc)
    , m_enType(enType)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    CChannelBean oChannel;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lChnId, oChannel) == 0)
        ui->oCameraName->setText(QString::fromStdString(oChannel.strName));

    ui->oStartTime->setDateTime(LocalTimeOf(lBeginTime));
    ui->oEndTime->setDateTime(LocalTimeOf(lEndTime));

    ui->oStartTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->btnDownloadCut->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->btnDownloadCut);
    connect(ui->btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);

    m_bRecordCfgRead = CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_oRecordCfg) == 0;
    ui->oInstant->hide();
    switch (m_oRecordCfg.nDownloadSpeed)
    {
    case SPEED_NORMAL:
        ui->oLow->setChecked(true);
        break;
    case SPEED_TOP:
        ui->oInstant->setChecked(true);
        break;
    default:
        ui->oHigh->setChecked(true);
        break;
    }
}

RecordCut::~RecordCut()
{
    delete ui;
}

void RecordCut::SetupForm()
{
    setWindowTitle(tr("Clip"));
    resize(351, 249);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(10, DialogEx::kTitleHeight + 10, 10, 10);

    auto* pForm = new QFormLayout;
    ui->oCameraName = new CustomEdit(this);
    ui->oCameraName->setObjectName(QStringLiteral("oCameraName"));
    ui->oCameraName->setReadOnly(true);
    ui->oCameraName->setMinimumWidth(200);
    ui->oStartTime = MakeTimeEdit(this);
    ui->oEndTime = MakeTimeEdit(this);

    auto* pSpeedRow = new QHBoxLayout;
    ui->oInstant = new QRadioButton(tr("Top"), this);
    ui->oHigh = new QRadioButton(tr("High"), this);
    ui->oLow = new QRadioButton(tr("Normal"), this);
    ui->oInstant->setObjectName(QStringLiteral("oInstant"));
    ui->oHigh->setObjectName(QStringLiteral("oHigh"));
    ui->oLow->setObjectName(QStringLiteral("oLow"));
    pSpeedRow->addWidget(ui->oInstant);
    pSpeedRow->addWidget(ui->oHigh);
    pSpeedRow->addWidget(ui->oLow);
    pSpeedRow->addStretch();

    pForm->addRow(new QLabel(tr("Video Channel"), this), ui->oCameraName);
    pForm->addRow(new QLabel(tr("Start Time"), this), ui->oStartTime);
    pForm->addRow(new QLabel(tr("End Time"), this), ui->oEndTime);
    pForm->addRow(new QLabel(tr("Download Speed"), this), pSpeedRow);
    pOuter->addLayout(pForm);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    ui->btnDownloadCut = new QPushButton(tr("OK"), this);
    ui->btnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(ui->btnDownloadCut);
    pButtons->addWidget(ui->btnCancel);
    pOuter->addLayout(pButtons);
}

int RecordCut::SelectedSpeed() const
{
    if (ui->oLow->isChecked())
        return SPEED_NORMAL;
    if (ui->oInstant->isChecked())
        return SPEED_TOP;
    return SPEED_HIGH;
}

void RecordCut::onBtnOkClicked()
{
    const int nSpeed = SelectedSpeed();
    const N_TIME_T lBegin = ui->oStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T lEnd = ui->oEndTime->dateTime().toSecsSinceEpoch();
    if (lBegin >= lEnd)
    {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The start time should be earlier than the end time.")));
        return;
    }

    // A download the service refused is reported and the dialog stays open,
    // so the operator can correct the span or cancel.
    const int nRet = CServiceManager::GetInstance()->AvRecordStartDownload(
        m_lChnId, static_cast<int>(m_enSrc), static_cast<tagRecordType>(m_enType), lBegin, lEnd,
        static_cast<tagDownloadSpeed>(nSpeed));
    if (nRet != 0)
    {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "record_cut",
                                __LINE__,
                                QStringLiteral("Clip download of channel [%1] failed [%2]").arg(m_lChnId).arg(nRet));
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    SaveSpeed(nSpeed);
    accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}

void RecordCut::SaveSpeed(int nSpeed)
{
    // Only a record that was read is written back, so no other recording
    // setting is replaced by defaults.
    if (!m_bRecordCfgRead)
        return;
    m_oRecordCfg.nDownloadSpeed = nSpeed;
    const int nRet = CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, m_oRecordCfg);
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}
