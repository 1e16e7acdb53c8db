#include "sysconfig_maintenance.h"

#include "page_record.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent)
    : QWidget(parent)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(22, 22, 22, 22);
    auto* pRow = new QHBoxLayout;
    auto* pButtons = new QVBoxLayout;
    pButtons->setSpacing(12);
    btnImport = new QPushButton(tr("Import Configuration"), this);
    btnExport = new QPushButton(tr("Export Configuration"), this);
    for (QPushButton* pBtn : {btnImport, btnExport}) {
        pBtn->setMinimumSize(158, 32);
        pBtn->setObjectName(QStringLiteral("btnPublic"));
        pButtons->addWidget(pBtn);
    }
    pRow->addLayout(pButtons);
    pRow->addStretch(1);
    pOuter->addLayout(pRow);
    pOuter->addStretch(1);
    connect(btnImport, &QPushButton::clicked, this, &sysConfig_Maintenance::on_btnImport_clicked);
    connect(btnExport, &QPushButton::clicked, this, &sysConfig_Maintenance::on_btnExport_clicked);
}

QString sysConfig_Maintenance::WithZipSuffix(const QString& strName)
{
    if (strName.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return strName;
    return strName + QStringLiteral(".zip");
}

void sysConfig_Maintenance::on_btnImport_clicked()
{
    const QString strName =
        FileDialogs::OpenFile(this, tr("Select File"), QString(), FileDialogs::Documents, QStringLiteral("*.zip"));
    if (strName.isEmpty())
        return;
    if (CServiceManager::GetInstance()->ImportSysConfig(WithZipSuffix(strName)) == 0)
        PageUi::Notice(PopMsg::Kind::Info, tr("Configuration files imported successfully. The new configuration will take effect "
                             "after your next login."));
    else
        PageUi::Notice(PopMsg::Kind::Failure, tr("Failed to import configuration files."));
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString strName = FileDialogs::SaveFile(this, tr("Save File"), QStringLiteral("config_data"),
                                                  FileDialogs::Documents, QStringLiteral("*.zip"));
    if (strName.isEmpty())
        return;
    if (CServiceManager::GetInstance()->ExportSysConfig(WithZipSuffix(strName)) == 0)
        PageUi::Notice(PopMsg::Kind::Info, tr("Configuration files exported successfully."));
    else
        PageUi::Notice(PopMsg::Kind::Info, tr("Failed to export configuration files."));
}
