/*
 * Builds a settings page, fills its controls from one CVideoParam record and writes the edited
 * values back. The constructor creates the controls, wires them and then runs LoadConfig, which
 * reads through m_oRecord. SaveConfig is called from outside, takes a copy of the kept record,
 * overlays the controls on it and stores it. The combo boxes carry record values as item data, so
 * a value does not depend on its position in the list. GPU mode also goes through CServiceManager,
 * and its answer in m_oGpu decides which codec marks show.
 */
#include "sysconfig_video.h"

#include "page_form.h"
#include "video/video_types.h"
#include "widgets/buttons/customcheck.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SysConfigVideo::SysConfigVideo(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    defaultBtn = oFrame.pDefault;

    cbxProcess = new QComboBox(this);
    cbxProcess->addItem(tr("Real Time Priority"), 0);
    cbxProcess->addItem(tr("Fluency Priority"), 1);
    // The item data is what gets saved, not the row: this entry sits at index 2 but stores 3, so
    // saving currentIndex() would write another value.
    cbxProcess->addItem(tr("Ultra-Low Delay"), 3);
    oFrame.pRows->addRow(tr("Processing Mode"), cbxProcess);

    radAdaptionStream = new QRadioButton(tr("Adapt to Screen Layout"), this);
    radDefaultStream = new QRadioButton(tr("Use Default Stream Type"), this);
    cbxStreamtype = new QComboBox(this);
    cbxStreamtype->addItem(tr("Main"), 0);
    cbxStreamtype->addItem(tr("Sub"), 1);
    cbxStreamtype->addItem(tr("Third"), 2);
    auto* pStream = new QVBoxLayout;
    pStream->addWidget(radAdaptionStream);
    auto* pDefaultRow = new QHBoxLayout;
    pDefaultRow->addWidget(radDefaultStream);
    pDefaultRow->addWidget(cbxStreamtype);
    pDefaultRow->addStretch(1);
    pStream->addLayout(pDefaultRow);
    oFrame.pRows->addRow(tr("Stream Type"), pStream);
    auto* pStreamGroup = new QButtonGroup(this);
    pStreamGroup->addButton(radAdaptionStream);
    pStreamGroup->addButton(radDefaultStream);
    // Exclusive grouping means exactly one of the two is checked once one has been set, so
    // SaveConfig needs to ask radDefaultStream alone.
    pStreamGroup->setExclusive(true);

    cbxDisplay = new QComboBox(this);
    cbxDisplay->addItem(tr("High Quality"), 0);
    cbxDisplay->addItem(tr("Normal Quality"), 1);
    cbxDisplay->addItem(tr("Auto"), 2);
    oFrame.pRows->addRow(tr("Display Mode"), cbxDisplay);
    cbxProto = new QComboBox(this);
    cbxProto->addItem(QStringLiteral("UDP"), 0);
    cbxProto->addItem(QStringLiteral("TCP"), 1);
    oFrame.pRows->addRow(tr("Stream Transmission Protocol"), cbxProto);
    cbxPolicy = new QComboBox(this);
    cbxPolicy->setMinimumWidth(160);
    cbxPolicy->addItem(tr("Forwarding First"), 0);
    cbxPolicy->addItem(tr("Direct Connection First"), 1);
    oFrame.pRows->addRow(tr("Stream Transmission Policy"), cbxPolicy);
    for (QComboBox* pCombo : {cbxDisplay, cbxPolicy, cbxProto, cbxProcess})
        pCombo->setView(new QListView(pCombo));

    auto* pChecks = new QVBoxLayout;
    cbxMain = new CustomCheck(this);
    cbxMain->setText(tr("Play Main Stream in Maximized Live View Window"));
    cbxPTZ = new CustomCheck(this);
    cbxPTZ->setText(tr("Enable Short PTZ Control"));
    cbxIVA = new CustomCheck(this);
    cbxIVA->setText(tr("Enable VCA Rule"));
    cbxGPU = new CustomCheck(this);
    cbxGPU->setText(tr("Enable GPU Mode"));
    for (CustomCheck* pCheck : {cbxMain, cbxPTZ, cbxIVA, cbxGPU})
        pChecks->addWidget(pCheck);
    label_H264 = new QLabel(this);
    label_H265 = new QLabel(this);
    for (QLabel* pMark : {label_H264, label_H265}) {
        pMark->setIndent(20);
        // The marks start hidden and without text; ShowGpuMarks supplies both the text and the
        // visibility.
        pMark->hide();
        pChecks->addWidget(pMark);
    }
    pChecks->addSpacing(10);
    auto* pTip = new QLabel(tr("Note: The changed Display Mode takes effect after the program restarts."), this);
    pTip->setObjectName(QStringLiteral("TipText"));
    pChecks->addWidget(pTip);
    // Index 1 places the switches directly after the first item of the outer layout instead of at
    // its end.
    oFrame.pOuter->insertLayout(1, pChecks);

    radAdaptionStream->setChecked(true);
    // Done by hand because the toggled connection is made further down and would miss the state
    // set here.
    cbxStreamtype->setEnabled(false);
    connect(radDefaultStream, &QRadioButton::toggled, this, &SysConfigVideo::OnDefaultStream);
    connect(defaultBtn, &QPushButton::clicked, this, &SysConfigVideo::on_defaultBtn_clicked);
    connect(cbxGPU, QOverload<>::of(&CustomCheck::clicked), this, &SysConfigVideo::on_cbxGPU_clicked);
    // Must come last: it fills the controls created above and relies on the toggled connection.
    LoadConfig();
}

// Fills the controls from the record. When the read fails it returns early and leaves the controls
// as they were. It runs at construction and is also the callback handed to RunDefault.
void SysConfigVideo::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CVideoParam& r = m_oRecord.Kept();
    PageUi::SelectData(cbxProcess, r.nProcessMode);
    PageUi::SelectData(cbxDisplay, r.nDisplayMode);
    PageUi::SelectData(cbxProto, r.nTransProtocol);
    PageUi::SelectData(cbxPolicy, r.nStreamPolicy);
    cbxIVA->setChecked(r.bShowVcaRule != 0);
    cbxPTZ->setChecked(r.bShortPtzCtrl != 0);
    // With the adaptive value the stream combo keeps its former selection, since that value has no
    // entry in it.
    if (r.nStreamType != VIDEO_STREAM_ADAPT) {
        PageUi::SelectData(cbxStreamtype, r.nStreamType);
        radDefaultStream->setChecked(true);
    } else {
        radAdaptionStream->setChecked(true);
    }
    // toggled fires only on a change, so the combo is brought in line explicitly for the case
    // where the radio already had the loaded state.
    OnDefaultStream(radDefaultStream->isChecked());
    cbxMain->setChecked(r.bMaxWndMainStream != 0);
    if (r.bGpuMode == 1) {
        cbxGPU->setChecked(true);
        m_oGpu = tagGpuAbleState();
        // A stored GPU mode is switched on again here. A failure is just logged and the box stays
        // ticked, so a later save does not turn the stored setting off; a failing click, in
        // contrast, unticks it.
        const int nRc = CServiceManager::GetInstance()->SetGpuMode(1, m_oGpu);
        if (nRc != 0)
            CServiceManager::SysLog(0, nullptr, 1, "sysconfig_video", __LINE__,
                                    QStringLiteral("SetGpuMode failed(lRet:%1)").arg(nRc));
    } else {
        cbxGPU->setChecked(false);
    }
    ShowGpuMarks();
}

// Shows a mark per codec whose flag in m_oGpu is exactly 1; with bH264 = 1 and bH265 = 0 only the
// first appears.
void SysConfigVideo::ShowGpuMarks()
{
    label_H264->setText(QStringLiteral("\u221A  H264"));
    label_H265->setText(QStringLiteral("\u221A  H265"));
    label_H264->setVisible(m_oGpu.bH264 == 1);
    label_H265->setVisible(m_oGpu.bH265 == 1);
}

// Returns 0 on success or when there was nothing loaded, otherwise the result of Store;
// SaveAllPages stops on a non-zero answer.
int SysConfigVideo::SaveConfig()
{
    // Without a loaded record the controls hold just their initial values, which must not replace
    // the stored ones.
    if (!m_oRecord.IsLoaded())
        return 0;
    // Working on a copy carries over the fields this page has no control for, and the kept values
    // serve as alternatives in the DataOr calls.
    CVideoParam r = m_oRecord.Kept();
    r.nProcessMode = PageUi::DataOr(cbxProcess, r.nProcessMode);
    r.nDisplayMode = PageUi::DataOr(cbxDisplay, r.nDisplayMode);
    r.nTransProtocol = PageUi::DataOr(cbxProto, r.nTransProtocol);
    r.nStreamPolicy = PageUi::DataOr(cbxPolicy, r.nStreamPolicy);
    r.bShowVcaRule = cbxIVA->isChecked() ? 1 : 0;
    r.bShortPtzCtrl = cbxPTZ->isChecked() ? 1 : 0;
    // The box counts unless the page itself hides it, whichever page shows.
    if (cbxGPU->isVisibleTo(this))
        r.bGpuMode = cbxGPU->isChecked() ? 1 : 0;
    r.nStreamType = radDefaultStream->isChecked() ? PageUi::DataOr(cbxStreamtype, r.nStreamType) : VIDEO_STREAM_ADAPT;
    r.bMaxWndMainStream = cbxMain->isChecked() ? 1 : 0;
    return m_oRecord.Store(r);
}

// Tries GPU mode at once instead of waiting for Apply. Support for one of the two codecs is enough
// to keep the tick; an error or neither codec takes it back with a notice. Unticking makes no
// service call and just resets the marks, the new choice being written by SaveConfig.
void SysConfigVideo::on_cbxGPU_clicked()
{
    m_oGpu = tagGpuAbleState();
    if (!cbxGPU->isChecked()) {
        ShowGpuMarks();
        return;
    }
    const int nRc = CServiceManager::GetInstance()->SetGpuMode(1, m_oGpu);
    if (nRc != 0 || (m_oGpu.bH264 != 1 && m_oGpu.bH265 != 1)) {
        m_oGpu = tagGpuAbleState();
        cbxGPU->setChecked(false);
        PageUi::Notice(PopMsg::Kind::Failure, tr("GPU mode is not supported by the computer."));
    }
    ShowGpuMarks();
}

void SysConfigVideo::OnDefaultStream(bool bChecked)
{
    cbxStreamtype->setEnabled(bChecked);
}

void SysConfigVideo::on_defaultBtn_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
