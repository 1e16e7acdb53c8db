#include "devcloud_sharedlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DevCloudShareDlg::DevCloudShareDlg(const CDeviceBean& dev, QWidget* parent)
    : DialogEx(parent)
    , m_oDev(dev)
{
    setObjectName(QStringLiteral("DevCloudShareDlg"));
    SetTitle(tr("Share"));
    resize(400, 300);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, 44, 22, 16);
    auto* pForm = new QFormLayout;
    auto* pName = new QLabel(QString::fromStdString(dev.strName), this);
    pName->setObjectName(QStringLiteral("lblDevName"));
    m_pTo = new QLineEdit(this);
    m_pTo->setObjectName(QStringLiteral("oShareToEdit"));
    m_pTo->setMaxLength(64);
    m_pRights = new QComboBox(this);
    m_pRights->setObjectName(QStringLiteral("oRightsCbx"));
    m_pRights->addItems(SplitRights(QString::fromStdString(dev.strShareRights)));
    m_pEnd = new QDateTimeEdit(this);
    m_pEnd->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    m_pEnd->setCalendarPopup(true);
    m_pEnd->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_pEnd->setTimeSpec(Qt::LocalTime);
    SetEnd(DefaultEnd(QDateTime::currentDateTime()));
    m_pRemarks = new QLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("oRemarksEdit"));
    m_pRemarks->setMaxLength(kMaxRemarks);
    pForm->addRow(tr("Device Name"), pName);
    pForm->addRow(tr("Share To"), m_pTo);
    pForm->addRow(tr("User Permissions"), m_pRights);
    pForm->addRow(tr("Valid Until"), m_pEnd);
    pForm->addRow(tr("Remarks"), m_pRemarks);
    pMain->addLayout(pForm);
    pMain->addStretch();
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    pMain->addLayout(pRow);
    connect(pOk, &QPushButton::clicked, this, &DevCloudShareDlg::OnOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList DevCloudShareDlg::SplitRights(const QString& strRights)
{
    QStringList out;
    for (const QString& s : strRights.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!s.trimmed().isEmpty())
            out << s.trimmed();
    }
    return out;
}

QDateTime DevCloudShareDlg::DefaultEnd(const QDateTime& now)
{
    // QDate::addMonths keeps the last day of a shorter month (31 Jan -> 28/29 Feb).
    return now.addMonths(1);
}

void DevCloudShareDlg::SetEnd(const QDateTime& end)
{
    m_pEnd->setDateTime(end.toTimeSpec(m_pEnd->timeSpec()));
}

N_TIME_T DevCloudShareDlg::End() const
{
    return N_TIME_T(m_pEnd->dateTime().toSecsSinceEpoch());
}

CShareDevInfo DevCloudShareDlg::Record() const
{
    CShareDevInfo s;
    s.strDevName = m_oDev.strName;
    s.strShareTo = m_pTo->text().trimmed().toStdString();
    s.strRights = m_pRights->currentText().toStdString();
    s.nValidUntil = End();
    s.strRemarks = m_pRemarks->text().toStdString();
    s.lDevId = m_oDev.lDevId;
    return s;
}

void DevCloudShareDlg::OnOk()
{
    auto warn = [](const QString& s) { PopInfo::GetInstance()->ShowMsg(PopMsg(0, s)); };
    if (m_pTo->text().trimmed().isEmpty()) {
        warn(tr("Please enter the account to share with."));
        return;
    }
    if (m_pRights->currentIndex() < 0) {
        warn(tr("Please select the user permissions."));
        return;
    }
    if (m_pEnd->dateTime() <= QDateTime::currentDateTime()) {
        warn(tr("The end time must be later than now."));
        return;
    }
    const int nRet = CServiceManager::GetInstance()->MyCloudShareDevice(m_oDev.lDevId, Record());
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}
