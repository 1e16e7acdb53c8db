/*
 * Asks for the number and name of a preset and lets the dialog be accepted only after checking
 * them against the channel's existing presets. SetChannel has to run first, as it loads the map
 * that on_oOkBtn_clicked checks. After acceptance the caller reads the entry with GetPreset;
 * nothing is stored here.
 */
#include "live_addpreset.h"

#include "ptz_notice.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LiveAddPreset::LiveAddPreset(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("LiveAddPreset"));
    resize(320, 233);
    SetTitle(tr("Add Preset"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, kTitleHeight, 14, 20);
    outer->addSpacing(20);
    auto* form = new QFormLayout;
    form->setContentsMargins(20, 0, 20, 0);
    oNumber = new CustomEdit(this);
    oNumber->setObjectName(QStringLiteral("oNumber"));
    oNumber->SetNumRange(255, 1, nullptr);
    oNumber->setFixedHeight(22);
    oName = new CustomEdit(this);
    oName->setObjectName(QStringLiteral("oName"));
    oName->SetInputLimit(2, 10, 1);
    oName->setFixedHeight(22);
    form->addRow(tr("Number"), oNumber);
    form->addRow(tr("Name"), oName);
    outer->addLayout(form);
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    oOkBtn = new QPushButton(tr("OK"), this);
    oOkBtn->setObjectName(QStringLiteral("oOkBtn"));
    oCancelBtn = new QPushButton(tr("Cancel"), this);
    oCancelBtn->setObjectName(QStringLiteral("oCancelBtn"));
    buttons->addWidget(oOkBtn);
    buttons->addWidget(oCancelBtn);
    outer->addLayout(buttons);
    // Finds the on_..._clicked slots through the names oOkBtn and oCancelBtn, so the renaming has
    // to come after it.
    QMetaObject::connectSlotsByName(this);
    oOkBtn->setObjectName(QStringLiteral("btnOk"));
    oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(oOkBtn);
}

void LiveAddPreset::SetChannel(CHN_ID lChnId)
{
    m_lChnId = lChnId;
    // Cleared first, so presets of a channel set earlier do not count in the checks.
    m_mapPreset.clear();
    std::list<CResourceBean> lstPreset;
    CServiceManager::GetInstance()->PtzGetPresetList(lChnId, lstPreset);
    for (const CResourceBean& p : lstPreset)
        m_mapPreset[static_cast<int>(p.lId)] = QString::fromStdString(p.strName);
}

void LiveAddPreset::GetPreset(CResourceBean& oPreset) const
{
    oPreset.lId = oNumber->text().toLongLong();
    oPreset.strName = oName->text().toStdString();
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    if (oNumber->text().isEmpty()) {
        PtzWarnNotice(tr("Preset number ranges from 1 to 255."));
        return;
    }
    if (oName->text().isEmpty()) {
        PtzWarnNotice(tr("Please enter the preset name."));
        return;
    }
    // The count is tested before the number, so a full channel also refuses a number already in
    // use. The dialog closes first and the notice follows.
    if (m_mapPreset.size() >= 32) {
        reject();
        PtzWarnNotice(tr("Up to %1 presets are allowed.").arg(32));
        return;
    }
    const int nNo = oNumber->text().toInt();
    const QString strName = oName->text();
    // An unused number yields an empty string here, which differs from any entered name. With
    // preset 5 named "Gate", entering 5 and "Gate" skips the search, while 6 and "Gate" is
    // refused.
    if (m_mapPreset.value(nNo) != strName) {
        for (const QString& strOther : m_mapPreset) {
            if (strOther == strName) {
                PtzWarnNotice(tr("The preset name already exists. Please try another one."));
                return;
            }
        }
    }
    // Success is reported by the opener once the preset is stored.
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    reject();
}
