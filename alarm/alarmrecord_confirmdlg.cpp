/*
 * Shows the session user's name and a remarks box, and sends the ids with the remarks to the
 * service in one call. SetAlarmIds() has to run before exec(), as the id list starts out empty. A
 * failed call keeps the ids and the remarks, so OK can be pressed again.
 */
#include "alarmrecord_confirmdlg.h"

#include "alarm_notice.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kMaxRemarks = 128;
}

AlarmRecordConfirmDlg::AlarmRecordConfirmDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmRecordConfirmDlg"));
    resize(416, 329);
    SetTitle(tr("Acknowledge Alarm "));
    SetCanMaximize(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 40, 20, 20);
    pLayout->addSpacing(30);
    auto* pForm = new QFormLayout;
    auto* pUserLabel = new QLabel(tr("Acknowledged By"), this);
    pUserLabel->setObjectName(QStringLiteral("label"));
    m_pUserEdit = new QLineEdit(this);
    m_pUserEdit->setObjectName(QStringLiteral("userEdit"));
    m_pUserEdit->setEnabled(false);
    m_pUserEdit->setMinimumWidth(150);
    auto* pDescLabel = new QLabel(tr("Remarks"), this);
    pDescLabel->setObjectName(QStringLiteral("label_2"));
    m_pDescEdit = new MulitLineEdit(this);
    m_pDescEdit->setObjectName(QStringLiteral("descriptionEdit"));
    m_pDescEdit->setMinimumWidth(150);
    m_pDescEdit->SetLimit(kMaxRemarks, 0);
    pForm->addRow(pUserLabel, m_pUserEdit);
    pForm->addRow(pDescLabel, m_pDescEdit);
    pLayout->addLayout(pForm);
    pLayout->addStretch(1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pOkBtn = new QPushButton(tr("OK"), this);
    m_pCancelBtn = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(m_pOkBtn);
    pButtons->addWidget(m_pCancelBtn);
    pLayout->addLayout(pButtons);
    connect(m_pOkBtn, &QPushButton::clicked, this, &AlarmRecordConfirmDlg::on_okBtn_clicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &AlarmRecordConfirmDlg::on_cancleBtn_clicked);
    // Changing the flags hides a window that is already visible, so it is done here, before the
    // dialog is shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pOkBtn->setObjectName(QStringLiteral("btnOk"));
    m_pCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(m_pOkBtn);
}

void AlarmRecordConfirmDlg::SetAlarmIds(std::list<qint64> lstIds)
{
    CUserBean oUser;
    const int nRet = CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    if (nRet == 0)
        m_pUserEdit->setText(QString::fromStdString(oUser.strUserName));
    else
        AlarmNotice::ShowError(nRet);
    m_lstIds = std::move(lstIds);
}

void AlarmRecordConfirmDlg::on_okBtn_clicked()
{
    // The named string keeps the c_str() pointer valid during the call. The text is UTF-8, so
    // bytes can outnumber characters: 128 characters of three bytes each make 384 bytes.
    const std::string strRemarks = m_pDescEdit->toPlainText().toStdString();
    const int nRet = CServiceManager::GetInstance()->AlarmCheck(m_lstIds, strRemarks.c_str());
    if (nRet != 0) {
        AlarmNotice::ShowError(nRet);
        return;
    }
    // Both signals go out before accept(), so directly connected slots run while exec() has not
    // returned yet.
    emit removeData_sig();
    emit addData_sig();
    accept();
}

void AlarmRecordConfirmDlg::on_cancleBtn_clicked()
{
    // Nothing is sent and accept() is not called, so the caller does not take the alarms as
    // acknowledged.
    close();
}
