#include "sysconfig_security.h"

#include "page_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

SysConfigSecurity::SysConfigSecurity(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    checkLock = new QCheckBox(tr("Auto-lock client if no mouse or keyboard action after "), this);
    spinTime = new QSpinBox(this);
    spinTime->setRange(1, 60);
    spinTime->setValue(10);
    spinTime->setToolTip(tr("1 to 60"));
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(spinTime);
    pRow->addWidget(new QLabel(tr("min(s)"), this));
    pRow->addStretch(1);
    auto* pColumn = new QVBoxLayout;
    pColumn->addWidget(checkLock);
    pColumn->addLayout(pRow);
    oFrame.pRows->addRow(pColumn);
    connect(checkLock, &QCheckBox::stateChanged, this, &SysConfigSecurity::slotLockStateChanged);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigSecurity::on_btnDefault_clicked);
    spinTime->setEnabled(false);
    LoadConfig();
}

void SysConfigSecurity::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CLockAppParam& r = m_oRecord.Kept();
    checkLock->setChecked(r.bLockApp != 0);
    slotLockStateChanged(checkLock->checkState());
    spinTime->setValue(static_cast<int>(std::min<unsigned>(r.nLockMinutes, 60u)));
}

int SysConfigSecurity::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CLockAppParam r = m_oRecord.Kept();
    r.bLockApp = checkLock->isChecked() ? 1 : 0;
    r.nLockMinutes = static_cast<unsigned>(spinTime->value());
    return m_oRecord.Store(r);
}

void SysConfigSecurity::slotLockStateChanged(int nState)
{
    spinTime->setEnabled(nState != Qt::Unchecked);
}

void SysConfigSecurity::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
