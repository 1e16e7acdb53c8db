/*
 * Lets the user pick the audio encoding and, for AAC-LC, the sampling rate. The combo entries
 * carry the stored values as item data, so loading and saving go through PageUi::SelectData and
 * DataOr. changeRateState ties the two lists together and has to run after every change of the
 * encoding, whether by the user or by LoadConfig.
 */
#include "sysconfig_audio.h"

#include "page_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListView>
#include <QPushButton>

#include <string>

namespace {
// Item data of the one encoding that leaves the rate open to choice.
const int kAacLc = 6;
}

SysConfigAudio::SysConfigAudio(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    oEncode = new QComboBox(this);
    oEncode->setFixedWidth(160);
    oEncode->setView(new QListView(oEncode));
    oEncode->addItem(QStringLiteral("G.711U"), 2);
    oEncode->addItem(QStringLiteral("G.711A"), 1);
    std::string strLanguage;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_LANGUAGE, strLanguage);
    // Decided once, while the page is built; a later language change does not alter the list.
    if (strLanguage == "Chs")
        oEncode->addItem(QStringLiteral("AAC-LC"), kAacLc);
    oSample = new QComboBox(this);
    oSample->setFixedWidth(160);
    oSample->setView(new QListView(oSample));
    oSample->addItem(QStringLiteral("8"), 0);
    oSample->addItem(QStringLiteral("16"), 1);
    oFrame.pRows->addRow(tr("Audio Compression"), oEncode);
    oFrame.pRows->addRow(tr("Sampling Rate(KHz)"), oSample);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigAudio::on_btnDefault_clicked);
    LoadConfig();
    // activated fires only for a choice made by the user, so LoadConfig calls changeRateState
    // itself.
    connect(oEncode, QOverload<int>::of(&QComboBox::activated), this, &SysConfigAudio::changeRateState);
}

void SysConfigAudio::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CAudioParam& r = m_oRecord.Kept();
    PageUi::SelectData(oEncode, r.nAudioCodec);
    PageUi::SelectData(oSample, r.nSampleRate);
    changeRateState(oEncode->currentIndex());
}

void SysConfigAudio::changeRateState(int)
{
    // Reads the combo instead of the argument. With no current entry, the rate is locked as it is
    // for G.711.
    if (oEncode->currentIndex() >= 0 && oEncode->currentData().toInt() == kAacLc) {
        oSample->setEnabled(true);
        return;
    }
    // Item data 0 is the 8 kHz entry.
    PageUi::SelectData(oSample, 0);
    oSample->setEnabled(false);
}

int SysConfigAudio::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CAudioParam r = m_oRecord.Kept();
    // An encoding the list does not offer keeps the stored encoding and rate.
    if (oEncode->currentIndex() >= 0) {
        // Going from AAC-LC at 16 kHz to G.711A stores encoding 1 and rate 0, because
        // changeRateState has already moved the rate list to 8.
        r.nAudioCodec = PageUi::DataOr(oEncode, r.nAudioCodec);
        r.nSampleRate = PageUi::DataOr(oSample, r.nSampleRate);
    }
    return m_oRecord.Store(r);
}

void SysConfigAudio::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
