#include "sysconfig_rec.h"

#include "page_form.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>

SysConfigRec::SysConfigRec(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    oLocalFmt = new QComboBox(this);
    oDownFmt = new QComboBox(this);
    for (QComboBox* pCombo : {oLocalFmt, oDownFmt}) {
        pCombo->setFixedWidth(160);
        pCombo->setView(new QListView(pCombo));
        pCombo->addItem(QStringLiteral("mp4"), 0);
        pCombo->addItem(QStringLiteral("avi"), 3);
    }
    oFrame.pRows->addRow(tr("Local Recording Format"), oLocalFmt);
    oFrame.pRows->addRow(tr("Downloaded Recording Format"), oDownFmt);
    oLocalPath = new CustomEdit(this);
    oDownPath = new CustomEdit(this);
    btnLocalBrowse = new QPushButton(tr("Browse..."), this);
    btnDownBrowse = new QPushButton(tr("Browse..."), this);
    const QString arrLabels[] = {tr("Local Recording Path"), tr("Downloaded Recording Path")};
    CustomEdit* arrEdits[] = {oLocalPath, oDownPath};
    QPushButton* arrButtons[] = {btnLocalBrowse, btnDownBrowse};
    for (int i = 0; i < 2; ++i) {
        arrEdits[i]->setReadOnly(true);
        arrButtons[i]->setObjectName(QStringLiteral("btnPublic"));
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(arrEdits[i], 1);
        pRow->addWidget(arrButtons[i]);
        oFrame.pRows->addRow(arrLabels[i], pRow);
    }
    connect(btnLocalBrowse, &QPushButton::clicked, this, &SysConfigRec::on_btnLocalBrowse_clicked);
    connect(btnDownBrowse, &QPushButton::clicked, this, &SysConfigRec::on_btnDownBrowse_clicked);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigRec::on_btnDefault_clicked);
    LoadConfig();
}

void SysConfigRec::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CRecordCfgParam& r = m_oRecord.Kept();
    PageUi::SelectData(oLocalFmt, r.nLocalRecFormat);
    PageUi::SelectData(oDownFmt, r.nDownloadFormat);
    oLocalPath->setText(r.strLocalRecPath);
    oDownPath->setText(r.strDownloadPath);
}

void SysConfigRec::ApplyFields(CRecordCfgParam& r) const
{
    const CRecordCfgParam& k = m_oRecord.Kept();
    r.nLocalRecFormat = PageUi::DataOr(oLocalFmt, k.nLocalRecFormat);
    r.nDownloadFormat = PageUi::DataOr(oDownFmt, k.nDownloadFormat);
    r.strLocalRecPath = oLocalPath->text();
    r.strDownloadPath = oDownPath->text();
}

int SysConfigRec::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CRecordCfgParam r = m_oRecord.Kept();
    ApplyFields(r);
    if (r == m_oRecord.Kept())
        return 0;
    // Fields 3-5 belong to the download windows and the playback bar: take
    // them as stored now.
    CRecordCfgParam oNow;
    if (const int nRc = CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oNow))
        return nRc;
    ApplyFields(oNow);
    const int nRc = CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, oNow);
    if (nRc == 0)
        m_oRecord.Adopt(oNow);
    return nRc;
}

void SysConfigRec::on_btnLocalBrowse_clicked()
{
    const QString strPath = PageUi::ChooseFolder(this, tr("Local Recording Path"), oLocalPath->text());
    if (!strPath.isEmpty())
        oLocalPath->setText(strPath);
}

void SysConfigRec::on_btnDownBrowse_clicked()
{
    const QString strPath = PageUi::ChooseFolder(this, tr("Downloaded Recording Path"), oDownPath->text());
    if (!strPath.isEmpty())
        oDownPath->setText(strPath);
}

void SysConfigRec::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
