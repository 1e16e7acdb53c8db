/*
 * Offers cameras and devices in two trees and returns the checked ids as one list. The filters
 * given to the trees decide what can be picked, using the device's kind and state and the ids
 * passed in at the start. OK closes the dialog only when GetSelected finds something; the caller
 * can then call GetSelected itself while the dialog still exists.
 */
#include "addalarmsource_dlg.h"

#include "alarmcfg_camerapanel.h"
#include "alarmcfg_devicepanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/device/beans_device.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

AddAlarmSourceDlg::AddAlarmSourceDlg(const QList<qint64>& lstExistId, QWidget* parent)
    : DialogEx(parent), m_lstExistId(lstExistId)
{
    setObjectName(QStringLiteral("AddAlarmSourceDlg"));
    resize(356, 487);
    SetTitle(tr("Select Camera/Device to Link"));
    // Takes the "?" button out of the title bar and leaves the other window flags alone.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(11, 11, 11, 11);
    pOuter->addSpacing(30);
    m_pTabWidget = new QTabWidget(this);
    m_pDevicePanel = new AlarmCfgDevicePanel(m_pTabWidget);
    m_pDevicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    m_pGroupPanel = new AlarmCfgCameraPanel(m_pTabWidget);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pTabWidget->addTab(m_pGroupPanel, tr("Camera"));
    m_pTabWidget->addTab(m_pDevicePanel, tr("Device"));
    m_pTabWidget->setCurrentIndex(0);
    pOuter->addWidget(m_pTabWidget);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    auto* pBtnOk = new QPushButton(tr("OK"), this);
    pBtnOk->setObjectName(QStringLiteral("btnPublic"));
    auto* pBtnCancel = new QPushButton(tr("Cancel"), this);
    pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pBtnOk);
    pButtons->addWidget(pBtnCancel);
    pOuter->addLayout(pButtons);
    connect(pBtnOk, &QPushButton::clicked, this, &AddAlarmSourceDlg::on_btnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &AddAlarmSourceDlg::on_btnCancel_clicked);
    TxtRc::SetDefaultButton(pBtnOk);

    // A camera is judged by its device's kind and state and by its own id.
    m_pGroupPanel->InitFilterTree(
        true, false, false, false, [this](const CDeviceBean& oDev) { return IsDevKindSelectable(oDev); },
        [this](const CChannelBean& oChn) { return !m_lstExistId.contains(oChn.lChnId); });
    // Devices use the stricter test, which also looks for the device's own id in m_lstExistId.
    m_pDevicePanel->InitFilterTree(true, false, false, false,
                                   [this](const CDeviceBean& oDev) { return IsDevSelectable(oDev); });
}

AddAlarmSourceDlg::~AddAlarmSourceDlg() = default;

bool AddAlarmSourceDlg::IsDevKindSelectable(const CDeviceBean& oDev) const
{
    // All three conditions must hold: a device of kind 2 is refused even with status 1, and one of
    // another kind is refused with status 0.
    return oDev.nDevType != 2 && oDev.nDevType != 36868 && oDev.nStatus == 1;
}

bool AddAlarmSourceDlg::IsDevSelectable(const CDeviceBean& oDev) const
{
    // The id test is kept apart from the kind test because the camera tree uses the kind test
    // alone: a device that is already listed must still offer its cameras.
    return IsDevKindSelectable(oDev) && !m_lstExistId.contains(oDev.lDevId);
}

void AddAlarmSourceDlg::GetSelected(QList<qint64>& lstId)
{
    // The caller's list is replaced, not added to.
    lstId.clear();
    QList<qint64> lstChn, lstDev;
    m_pGroupPanel->GetCheckedChnIds(lstChn, false, true);
    m_pDevicePanel->GetCheckedDevIds(lstDev, false);
    // Cameras go first, and both lists are checked against the same result: cameras 4 and 6 with
    // devices 6 and 9 give 4, 6, 9.
    for (const QList<qint64>* pList : {&lstChn, &lstDev}) {
        for (qint64 lId : *pList) {
            if (!lstId.contains(lId))
                lstId << lId;
        }
    }
}

void AddAlarmSourceDlg::on_btnOk_clicked()
{
    QList<qint64> lstId;
    GetSelected(lstId);
    if (!lstId.isEmpty()) {
        accept();
        return;
    }
    // With nothing checked the dialog stays open and the user can go on choosing.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select at least one record."), QString(), -1, QString()));
}

void AddAlarmSourceDlg::on_btnCancel_clicked()
{
    reject();
}
