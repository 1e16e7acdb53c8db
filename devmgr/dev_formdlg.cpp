#include "dev_formdlg.h"

#include "dev_checkmodel.h"
#include "dev_okcancel.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DevFormDialog::DevFormDialog(QWidget* parent)
    : DialogEx(parent)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, kTitleHeight + 16, 22, 16);
    m_pForm = new QFormLayout;
    m_pForm->setHorizontalSpacing(19);
    m_pForm->setVerticalSpacing(10);
    m_pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    pMain->addLayout(m_pForm);
    m_pBody = new QVBoxLayout;
    pMain->addLayout(m_pBody);
    pMain->addStretch(1);
    SetCanMaximize(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pButtons = DevOkCancel::AddRow(pMain, m_pBtnOk, m_pBtnCancel);
    // An unfinished entry keeps the form open, focused, with its rule shown.
    connect(m_pBtnOk, &QPushButton::clicked, this, [this] {
        if (CustomEdit::CheckEntries(this))
            Confirm();
    });
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DevFormDialog::AddFieldRow(const QString& strLabel, QWidget* pField)
{
    auto* pLabel = new QLabel(strLabel, this);
    pLabel->setMinimumSize(75, 20);
    pField->setMinimumHeight(20);
    m_pForm->addRow(pLabel, pField);
}

QLabel* DevFormDialog::LabelOf(QWidget* pField) const
{
    return qobject_cast<QLabel*>(m_pForm->labelForField(pField));
}

void DevFormDialog::SetRowVisible(QWidget* pField, bool bVisible)
{
    pField->setVisible(bVisible);
    if (QLabel* pLabel = LabelOf(pField))
        pLabel->setVisible(bVisible);
}

void DevFormDialog::Notice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

void DevFormDialog::NoticeCode(int nCode)
{
    Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode));
}

int DevFormDialog::ReadDevices(tagDeviceType eDevType, QList<CDeviceBean>& lstDevices)
{
    lstDevices.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstId;
    const int nRet = pSvc->DevGetDeviceList(eDevType, lstId);
    if (nRet != 0) {
        NoticeCode(nRet);
        return nRet;
    }
    for (qint64 lId : lstId) {
        CDeviceBean dev;
        if (pSvc->DevGetElement(lId, dev) == 0)
            lstDevices.append(dev);
    }
    return 0;
}

QList<qint64> DevFormDialog::AskForChecked(const DevCheckModel* pModel, const QString& strQuestion)
{
    const QList<qint64> lstId = pModel->CheckedIds();
    if (lstId.isEmpty()) {
        Notice(PopMsg::Kind::Failure, tr("Please select one or more devices."));
        return {};
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strQuestion) != 1)
        return {};
    return lstId;
}

QString DevFormDialog::DeleteQuestion()
{
    return tr("Deleting the device may affect existing services. Continue?");
}

void DevFormDialog::OpenRemoteConfig(qint64 lDevId)
{
    const int nRet = CServiceManager::GetInstance()->DevGotoRemoteConfig(lDevId, 0);
    if (nRet != 0)
        Notice(PopMsg::Kind::Failure, tr("The device's web page is not available: %1.")
                      .arg(TxtErrCode::GetInstance()->GetErrTextInSentence(nRet)));
}

bool DevIsValidPort(const QString& strText)
{
    bool bOk = false;
    const int nPort = strText.trimmed().toInt(&bOk);
    return bOk && nPort >= 1 && nPort <= 65535;
}
