#include "sysconfig_pic.h"

#include "page_form.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

SysConfigPic::SysConfigPic(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;

    rbtnModeAuto = new QRadioButton(tr("Auto"), this);
    rbtnModeManual = new QRadioButton(tr("Manual"), this);
    auto* pMode = new QHBoxLayout;
    pMode->setSpacing(20);
    pMode->addWidget(rbtnModeAuto);
    pMode->addWidget(rbtnModeManual);
    pMode->addStretch(1);
    oFrame.pRows->addRow(tr("Snapshot Mode"), pMode);

    SnapInterval = new QComboBox(this);
    SnapInterval->setFixedWidth(160);
    SnapInterval->setView(new QListView(SnapInterval));
    SnapInterval->addItem(tr("1 second"), 1);
    for (int n = 2; n <= 10; ++n)
        SnapInterval->addItem(tr("%1 seconds").arg(n), n);
    oFrame.pRows->addRow(tr("Continuous Snapshot Interval"), SnapInterval);
    SnapNumber = new QComboBox(this);
    SnapNumber->setFixedWidth(160);
    SnapNumber->setView(new QListView(SnapNumber));
    for (int n = 2; n <= 10; ++n)
        SnapNumber->addItem(tr("%1 pcs").arg(n), n);
    oFrame.pRows->addRow(tr("Continuous Snapshots"), SnapNumber);

    rbtnFormatJPEG = new QRadioButton(QStringLiteral("JPEG"), this);
    rbtnFormatBMP = new QRadioButton(QStringLiteral("BMP"), this);
    auto* pFormat = new QHBoxLayout;
    pFormat->setSpacing(20);
    pFormat->addWidget(rbtnFormatJPEG);
    pFormat->addWidget(rbtnFormatBMP);
    pFormat->addStretch(1);
    oFrame.pRows->addRow(tr("Snapshot Format"), pFormat);

    oImgPath = new CustomEdit(this);
    oImgPath->setReadOnly(true);
    btnImgBrowse = new QPushButton(tr("Browse..."), this);
    btnImgBrowse->setObjectName(QStringLiteral("btnPublic"));
    auto* pPath = new QHBoxLayout;
    pPath->addWidget(oImgPath, 1);
    pPath->addWidget(btnImgBrowse);
    oFrame.pRows->addRow(tr("Image Save Path"), pPath);

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->addButton(rbtnModeAuto, 0);
    m_pModeGroup->addButton(rbtnModeManual, 1);
    rbtnModeAuto->setChecked(true);
    m_pFormatGroup = new QButtonGroup(this);
    m_pFormatGroup->addButton(rbtnFormatBMP, 0);
    m_pFormatGroup->addButton(rbtnFormatJPEG, 1);
    rbtnFormatJPEG->setChecked(true);

    connect(btnImgBrowse, &QPushButton::clicked, this, &SysConfigPic::on_btnImgBrowse_clicked);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigPic::on_btnDefault_clicked);
    LoadConfig();
}

void SysConfigPic::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CSnapshotParam& r = m_oRecord.Kept();
    if (QAbstractButton* pBtn = m_pFormatGroup->button(r.nPicFormat))
        pBtn->setChecked(true);
    if (QAbstractButton* pBtn = m_pModeGroup->button(r.nSnapMode))
        pBtn->setChecked(true);
    PageUi::SelectData(SnapNumber, r.nSnapCount);
    PageUi::SelectData(SnapInterval, r.nSnapInterval);
    oImgPath->setText(r.strSavePath);
}

int SysConfigPic::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CSnapshotParam r = m_oRecord.Kept();
    r.nSnapInterval = PageUi::DataOr(SnapInterval, r.nSnapInterval);
    r.nSnapCount = PageUi::DataOr(SnapNumber, r.nSnapCount);
    r.nPicFormat = PageUi::CheckedOr(m_pFormatGroup, r.nPicFormat);
    r.nSnapMode = PageUi::CheckedOr(m_pModeGroup, r.nSnapMode);
    r.strSavePath = oImgPath->text();
    return m_oRecord.Store(r);
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    const QString strPath = PageUi::ChooseFolder(this, tr("Select folder"), oImgPath->text());
    if (!strPath.isEmpty())
        oImgPath->setText(strPath);
}

void SysConfigPic::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
