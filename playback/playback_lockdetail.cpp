#include "playback_lockdetail.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* DetailFormLabel(QDialog* pDialog, const char* szName)
{
    auto* pLabel = new QLabel(pDialog);
    pLabel->setObjectName(QLatin1String(szName));
    return pLabel;
}

QDateTimeEdit* DetailTimeEdit(QDialog* pDialog, const char* szName)
{
    auto* pEdit = new QDateTimeEdit(pDialog);
    pEdit->setObjectName(QLatin1String(szName));
    pEdit->setDisplayFormat(QStringLiteral("yyyy/M/d H:mm:ss"));
    return pEdit;
}

void DetailNotice(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText, QString(), -1, QString()));
}

} // namespace

void PlaybackLockDetailForm::setupUi(QDialog* pDialog)
{
    pDialog->resize(384, 268);
    auto* pRoot = new QVBoxLayout(pDialog);
    pRoot->setContentsMargins(0, 40, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pForm = new QFormLayout;
    labelChannelName = DetailFormLabel(pDialog, "labelChannelName");
    labelChannelName->setText(tr("Video Channel"));
    lineEditChannel = new QLineEdit(pDialog);
    lineEditChannel->setObjectName(QStringLiteral("lineEditChannel"));
    lineEditChannel->setReadOnly(true);
    pForm->addRow(labelChannelName, lineEditChannel);
    labelStartTime = DetailFormLabel(pDialog, "labelStartTime");
    labelStartTime->setText(tr("Start Time"));
    oBeginDateTime = DetailTimeEdit(pDialog, "oBeginDateTime");
    pForm->addRow(labelStartTime, oBeginDateTime);
    labelEndTime = DetailFormLabel(pDialog, "labelEndTime");
    labelEndTime->setText(tr("End Time"));
    oEndDateTime = DetailTimeEdit(pDialog, "oEndDateTime");
    pForm->addRow(labelEndTime, oEndDateTime);
    labelDescribe = DetailFormLabel(pDialog, "labelDescribe");
    labelDescribe->setText(tr("Remarks"));
    oTextDescribe = new MulitLineEdit(pDialog);
    oTextDescribe->setObjectName(QStringLiteral("oTextDescribe"));
    oTextDescribe->SetLimit(20, 0);
    oTextDescribe->setFixedHeight(60);
    pForm->addRow(labelDescribe, oTextDescribe);
    pRow->addLayout(pForm);
    pRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRoot->addLayout(pRow);

    auto* pFrame = new QFrame(pDialog);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pButtons = new QHBoxLayout(pFrame);
    pButtons->addSpacerItem(new QSpacerItem(112, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new QPushButton(tr("OK"), pFrame);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    pButtons->addWidget(btnOK);
    btnCancel = new QPushButton(tr("Cancel"), pFrame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(btnCancel);
    pRoot->addWidget(pFrame);
}

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new PlaybackLockDetailForm)
{
    ui->setupUi(this);
    SetTitle(tr("Details"));
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackLockDetail::on_btnOK_clicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackLockDetail::on_btnCancel_clicked);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->btnOK);
}

PlaybackLockDetail::~PlaybackLockDetail()
{
    delete ui;
}

void PlaybackLockDetail::SetLockInfo(const CPlaybackLockInfo& oLock)
{
    m_oLock = oLock;
    ui->oBeginDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(oLock.nStartTime, Qt::LocalTime));
    ui->oEndDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(oLock.nEndTime, Qt::LocalTime));
    CChannelBean oChannel;
    if (CServiceManager::GetInstance()->GetChnInfo(oLock.lChnId, oChannel) == 0)
        ui->lineEditChannel->setText(QString::fromStdString(oChannel.strName));
    else
        ui->lineEditChannel->clear();
    ui->oTextDescribe->setPlainText(QString::fromStdString(oLock.strRemarks));
    if (!oLock.strLockId.empty()) {
        ui->oBeginDateTime->setReadOnly(true);
        ui->oEndDateTime->setReadOnly(true);
        ui->oTextDescribe->setReadOnly(true);
        ui->btnOK->hide();
        ui->btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    m_oLock.nStartTime = ui->oBeginDateTime->dateTime().toSecsSinceEpoch();
    m_oLock.nEndTime = ui->oEndDateTime->dateTime().toSecsSinceEpoch();
    m_oLock.strRemarks = ui->oTextDescribe->GetText().toStdString();
    const N_TIME_T tSpan = m_oLock.nEndTime - m_oLock.nStartTime;
    if (m_oLock.nStartTime >= m_oLock.nEndTime)
        DetailNotice(tr("The start time should be earlier than the end time."));
    else if (tSpan > 86400)
        DetailNotice(tr("A maximum of 24 hours is allowed."));
    else if (tSpan < 10)
        DetailNotice(tr("The minimum recording length is 10 seconds."));
    else
        accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}
