#include "sysconfig_service.h"

#include "page_form.h"
#include "widgets/buttons/customcheck.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListView>
#include <QPushButton>

SysConfigService::SysConfigService(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    EnableSync = new CustomCheck(this);
    EnableSync->setText(tr("Enable Auto Time Sync"));
    oInterval = new QComboBox(this);
    oInterval->setFixedWidth(160);
    oInterval->setEnabled(false);
    oInterval->setView(new QListView(oInterval));
    oInterval->addItem(tr("5 Minutes"), 5);
    oInterval->addItem(tr("15 Minutes"), 15);
    oInterval->addItem(tr("30 Minutes"), 30);
    oInterval->addItem(tr("1 Hour"), 60);
    oInterval->addItem(tr("2 Hours"), 120);
    oInterval->addItem(tr("4 Hours"), 240);
    oInterval->addItem(tr("8 Hours"), 480);
    oInterval->addItem(tr("12 Hours"), 720);
    oInterval->addItem(tr("24 Hours"), 1440);
    oFrame.pRows->addRow(EnableSync);
    oFrame.pRows->addRow(tr("Interval"), oInterval);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigService::on_btnDefault_clicked);
    LoadConfig();
    connect(EnableSync, QOverload<>::of(&CustomCheck::clicked), this, &SysConfigService::EnableSync_clicked);
}

void SysConfigService::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CServiceParam& r = m_oRecord.Kept();
    EnableSync->setChecked(r.bAutoTimeSync == 1);
    oInterval->setEnabled(r.bAutoTimeSync == 1);
    PageUi::SelectData(oInterval, r.nSyncInterval);
}

int SysConfigService::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CServiceParam r = m_oRecord.Kept();
    r.bAutoTimeSync = EnableSync->isChecked() ? 1 : 0;
    r.nSyncInterval = PageUi::DataOr(oInterval, r.nSyncInterval);
    return m_oRecord.Store(r);
}

void SysConfigService::EnableSync_clicked()
{
    if (!EnableSync->isChecked()) {
        oInterval->setEnabled(false);
        return;
    }
    if (PageUi::Ask(tr("The device will sync time with your PC. Continue?")) != 1) {
        EnableSync->setChecked(false);
        oInterval->setEnabled(false);
        return;
    }
    oInterval->setEnabled(true);
}

void SysConfigService::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
