/*
 * Offers the same four retention periods for the operation log and the alarm log and passes the
 * choices to and from the kept record. LoadConfig selects entries by item data, and SaveConfig
 * writes back only what has a valid selection.
 */
#include "sysconfig_log.h"

#include "page_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListView>
#include <QPushButton>

SysConfigLog::SysConfigLog(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    oOpLog = new QComboBox(this);
    oAlarmLog = new QComboBox(this);
    for (QComboBox* pCombo : {oOpLog, oAlarmLog}) {
        pCombo->setFixedWidth(160);
        pCombo->setView(new QListView(pCombo));
        // The record holds these codes, not days: 1 stands for 30 days and 3 for no limit.
        pCombo->addItem(tr("10 Days"), 0);
        pCombo->addItem(tr("30 Days"), 1);
        pCombo->addItem(tr("60 Days"), 2);
        pCombo->addItem(tr("Permanent"), 3);
    }
    oFrame.pRows->addRow(tr("Save Operation Log For"), oOpLog);
    oFrame.pRows->addRow(tr("Save Alarm Log For"), oAlarmLog);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigLog::on_btnDefault_clicked);
    LoadConfig();
}

void SysConfigLog::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    PageUi::SelectData(oOpLog, m_oRecord.Kept().nOpLogRetention);
    PageUi::SelectData(oAlarmLog, m_oRecord.Kept().nAlarmLogRetention);
}

int SysConfigLog::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CLogParam r = m_oRecord.Kept();
    // A stored code outside 0 to 3 leaves the list without a selection, and the kept code is then
    // written back unchanged.
    r.nOpLogRetention = PageUi::DataOr(oOpLog, r.nOpLogRetention);
    r.nAlarmLogRetention = PageUi::DataOr(oAlarmLog, r.nAlarmLogRetention);
    return m_oRecord.Store(r);
}

void SysConfigLog::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
