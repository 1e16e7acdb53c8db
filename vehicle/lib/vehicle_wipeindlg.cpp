#include "vehicle/lib/vehicle_wipeindlg.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/vehicle/beans_vehicle.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VehicleWipeInDlg::VehicleWipeInDlg(COMMON_ID lCurLibId, QWidget* parent)
    : LibWipeInDlg(lCurLibId, parent)
{
    setObjectName(QStringLiteral("VehicleWipeInDlg"));
    resize(362, 417);
    SetTitle(tr("Assign"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(0);
    pInner->setContentsMargins(20, 20, 20, 20);
    auto* pHeader = new QPushButton(tr("Select Library"), this);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pInner->addWidget(pHeader);
    auto* pTree = new TreeViewEx(this);
    pTree->setObjectName(QStringLiteral("treeView"));
    pTree->setFrameShape(QFrame::NoFrame);
    pInner->addWidget(pTree, 1);
    pMain->addLayout(pInner, 1);
    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 10, 10, 10);
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), pBottom);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(pOk);

    pTree->setItemDelegate(new TreeItemDelegate(false, true, this));
    connect(pOk, &QPushButton::clicked, this, &LibWipeInDlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &LibWipeInDlg::on_btnCancel_clicked);
    SetTree(pTree, new TreeModel(pTree, true));
}

QList<LibWipeInDlg::Library> VehicleWipeInDlg::Libraries() const
{
    std::list<CVehicleLibInfo> lstLib;
    CServiceManager::GetInstance()->VehicleGetAllLib(lstLib);
    QList<Library> lst;
    for (const CVehicleLibInfo& lib : lstLib)
        lst.append({lib.lLibId, QString::fromStdString(lib.strLibName)});
    return lst;
}

bool VehicleWipeInDlg::IsMonitored(qint64 lLibId, QString& strName) const
{
    CVehicleLibInfo lib;
    if (CServiceManager::GetInstance()->VehicleGetLibInfo(lLibId, lib) != 0 || lib.nMonitor != 1)
        return false;
    strName = QString::fromStdString(lib.strLibName);
    return true;
}

QString VehicleWipeInDlg::InUseQuestion(const QStringList& lstNames)
{
    const QString strNames = lstNames.join(QStringLiteral(", "));
    if (lstNames.size() == 1)
        return tr("%1 is already in use for monitoring, and the assign operation will affect the related "
                  "monitoring task(s). Continue?")
            .arg(strNames);
    return tr("%1 are already in use for monitoring, and the assign operation will affect the related "
              "monitoring task(s). Continue?")
        .arg(strNames);
}
