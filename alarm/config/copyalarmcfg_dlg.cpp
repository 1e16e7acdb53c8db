#include "copyalarmcfg_dlg.h"

#include "alarmcfg_camerapanel.h"
#include "alarmcfg_devicepanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void appendOnce(const QList<qint64>& lstFrom, QList<qint64>& lstTo)
{
    for (qint64 lId : lstFrom) {
        if (!lstTo.contains(lId))
            lstTo << lId;
    }
}

} // namespace

CopyAlarmCfgDlg::CopyAlarmCfgDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CopyAlarmCfgDlg"));
    resize(305, 495);
    SetTitle(tr("Copy To"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(11, 11, 11, 11);
    pOuter->addSpacing(30);
    m_pDevicePanel = new AlarmCfgDevicePanel(this);
    m_pDevicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    m_pGroupPanel = new AlarmCfgCameraPanel(this);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pGroupPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pOuter->addWidget(m_pDevicePanel);
    pOuter->addWidget(m_pGroupPanel);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnPublic"));
    auto* pBtnCancel = new QPushButton(tr("Cancel"), this);
    pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(pBtnCancel);
    pOuter->addLayout(pButtons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &CopyAlarmCfgDlg::on_btnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &CopyAlarmCfgDlg::on_btnCancel_clicked);
    TxtRc::SetDefaultButton(m_pBtnOk);
    m_pDevicePanel->InitFilterTree(true, false, false, false, nullptr);
    m_pGroupPanel->InitFilterTree(true, false, false, false, nullptr);
}

CopyAlarmCfgDlg::~CopyAlarmCfgDlg() = default;

void CopyAlarmCfgDlg::SetMode(bool bDevice)
{
    m_bDevice = bDevice;
    m_pGroupPanel->setVisible(!bDevice);
    m_pDevicePanel->setVisible(bDevice);
}

void CopyAlarmCfgDlg::GetSelected(QList<qint64>& lstId)
{
    lstId.clear();
    QList<qint64> lstChecked;
    if (m_bDevice)
        m_pDevicePanel->GetCheckedDevIds(lstChecked, false);
    else
        m_pGroupPanel->GetCheckedChnIds(lstChecked, false, true);
    appendOnce(lstChecked, lstId);
}

void CopyAlarmCfgDlg::on_btnOk_clicked()
{
    QList<qint64> lstChn, lstDev;
    m_pGroupPanel->GetCheckedChnIds(lstChn, false, true);
    m_pDevicePanel->GetCheckedDevIds(lstDev, false);
    if (!lstChn.isEmpty() || !lstDev.isEmpty()) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select at least one record."), QString(), -1, QString()));
}

void CopyAlarmCfgDlg::on_btnCancel_clicked()
{
    reject();
}
