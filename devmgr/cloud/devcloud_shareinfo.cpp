#include "devcloud_shareinfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareInfo"));
    setWindowTitle(tr("Share My Cloud Device"));
    SetTitle(tr("Share My Cloud Device"));
    setFixedSize(360, 300);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(40);
    pMain->setContentsMargins(22, 40, 22, 22);
    auto* pForm = new QFormLayout;
    pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    pForm->setHorizontalSpacing(19);
    pForm->setVerticalSpacing(10);
    auto label = [this](const char* name, const QString& strText) {
        auto* pLabel = new QLabel(strText, this);
        pLabel->setObjectName(QLatin1String(name));
        pLabel->setMinimumSize(75, 20);
        return pLabel;
    };
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setMinimumSize(160, 20);
    m_pName->setEnabled(false);
    m_pTo = new CustomEdit(this);
    m_pTo->setObjectName(QStringLiteral("oSharedToEdit"));
    m_pTo->setMinimumSize(160, 20);
    m_pEnd = new CustomDateTimeEdit(this);
    m_pEnd->setObjectName(QStringLiteral("dateTimeEdit"));
    m_pEnd->setMinimumSize(160, 20);
    m_pEnd->setDisplayFormat(QStringLiteral("yyyy/M/d H:mm"));
    m_pEnd->setCalendarPopup(true);
    m_pEnd->setTimeSpec(Qt::LocalTime);
    m_pRights = new QComboBox(this);
    m_pRights->setObjectName(QStringLiteral("cbxUsers"));
    m_pRights->setMinimumSize(160, 20);
    m_pDesc = new MulitLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("oDesc"));
    m_pDesc->setMinimumSize(160, 45);
    m_pDesc->setMaximumHeight(45);
    pForm->addRow(label("label", tr("Device Name")), m_pName);
    pForm->addRow(label("label_2", tr("Share To")), m_pTo);
    pForm->addRow(label("label_3", tr("Valid Until")), m_pEnd);
    pForm->addRow(label("label_4", tr("User Permissions")), m_pRights);
    pForm->addRow(label("label_5", tr("Remarks")), m_pDesc);
    pMain->addLayout(pForm);
    auto* pRow = new QHBoxLayout;
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addStretch();
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setFixedWidth(65);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setFixedWidth(65);
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    pMain->addLayout(pRow);
    connect(pOk, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    connect(pCancel, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnCancel_clicked);

    m_pTo->SetInputLimit(1, 64, 1);
    m_pDesc->SetLimit(kMaxRemarks, 0);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pOk->setObjectName(QStringLiteral("btnPublic"));
    m_pRights->setView(new QListView(m_pRights));
    m_pEnd->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    SetEnd(DefaultEnd(QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime)));
    TxtRc::SetDefaultButton(pOk);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void DevCloudShareInfo::SetDevice(const CDeviceBean* pDevice)
{
    if (!pDevice)
        return;
    m_lDevId = pDevice->lDevId;
    m_pName->setText(QString::fromUtf8(pDevice->strName.c_str()));
    m_pRights->clear();
    m_pRights->addItems(SplitRights(QString::fromUtf8(pDevice->strShareRights.c_str())));
    m_pRights->setCurrentIndex(0);
}

QStringList DevCloudShareInfo::SplitRights(const QString& strRights)
{
    return strRights.split(QLatin1Char(';'));
}

QDateTime DevCloudShareInfo::DefaultEnd(const QDateTime& now)
{
    // QDate::addMonths keeps the last day of a shorter month (31 Jan -> 28/29 Feb).
    return QDateTime(now.date().addMonths(1), QTime(0, 0), now.timeSpec());
}

void DevCloudShareInfo::SetEnd(const QDateTime& end)
{
    m_pEnd->setDateTime(end.toTimeSpec(m_pEnd->timeSpec()));
}

N_TIME_T DevCloudShareInfo::End() const
{
    return N_TIME_T(m_pEnd->dateTime().toSecsSinceEpoch());
}

CShareDevInfo DevCloudShareInfo::Record() const
{
    CShareDevInfo s;
    s.strDevName = m_pName->text().toUtf8().toStdString();
    s.strShareTo = m_pTo->text().toUtf8().toStdString();
    s.strRights = m_pRights->currentText().toUtf8().toStdString();
    s.nValidUntil = End();
    s.strRemarks = m_pDesc->GetText().toUtf8().toStdString();
    s.lDevId = m_lDevId;
    return s;
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    auto warn = [](const QString& s) { PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, s)); };
    if (m_pTo->text().isEmpty()) {
        warn(tr("Please enter the username to share with."));
        return;
    }
    if (m_pRights->currentText().isEmpty()) {
        warn(tr("Please select the user rights."));
        return;
    }
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    if (End() <= now) {
        warn(tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    const int nRet = CServiceManager::GetInstance()->MyCloudShareDevice(m_lDevId, Record());
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}
