// The Encoding tab of the encoder dialog: reading, the rules between one
// stream's controls, default bit rates and "Save".
#include "devencodecfg.h"

#include "devencodecfg_form.h"
#include "encode_rules.h"
#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace {

// The device types whose sub stream group keeps its check box; InitEncodeForm removes it for
// others. The OSD tab holds the same three values for its layout choice, so the two sets have to
// change together.
constexpr int kKindCamera = 2;
constexpr int kKindSingle = 36868;
constexpr int kKindEncoder = 16;
constexpr int kCollapsed = 15;

using Slot = void (CDevEncodeCfg::*)();

// Select the item whose data is value (none when absent).
void selectData(QComboBox* c, int value)
{
    c->setCurrentIndex(c->findData(value));
}

// The stream index of a stream type, -1 for types the dialog has no controls for.
int streamIndex(qint32 nStreamType)
{
    return nStreamType >= 0 && nStreamType <= 2 ? nStreamType : -1;
}

// Folds by maximum height alone: the controls inside are neither hidden nor cleared, so their
// values survive folding and are still read on save. QWIDGETSIZE_MAX is Qt's value for no limit.
void expand(QGroupBox* g, bool bExpanded)
{
    g->setMaximumHeight(bExpanded ? QWIDGETSIZE_MAX : kCollapsed);
}

} // namespace

// Returns 0 on success and 1 when either read fails, in which case no slots are connected and
// m_bEncodeLoaded is not set. A second call needs DisconnectStreamSlots first, as in
// SaveEncodeInfo; otherwise clearing the combo boxes would run the rules and the slots would be
// connected twice.
int CDevEncodeCfg::LoadEncodeInfo()
{
    m_stVideoCap = tagVideoCapabilityInfo();
    m_stStreamList = tagVideoStreamInfoList();
    // Emptied before the reads, so a failure does not leave an earlier load's choices on show.
    // InitBitRateTypes relies on this clearing, since it just appends.
    for (int n = 0; n < 3; ++n) {
        const StreamCtrls s = Stream(n);
        for (QComboBox* c : {s.format, s.resolution, s.frameRate, s.mode, s.gop, s.qpack})
            c->clear();
        s.quality->setValue(0);
        s.smoothing->setValue(0);
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->DecGetEncodeCapability(m_nOsdChnId, m_stVideoCap) != 0) {
        m_stVideoCap = tagVideoCapabilityInfo();
        return 1;
    }
    if (pSvc->DevGetEncodeInfo(m_nOsdChnId, m_stStreamList) != 0) {
        m_stStreamList = tagVideoStreamInfoList();
        return 1;
    }
    // Counts beyond the records' arrays are read as the arrays' sizes.
    m_stVideoCap.nStreamNum = std::min<quint32>(m_stVideoCap.nStreamNum, tagVideoCapabilityInfo::MAX_STREAMS);
    m_stVideoCap.nEncFormatNum = std::min<quint32>(m_stVideoCap.nEncFormatNum, tagVideoCapabilityInfo::MAX_FORMATS);
    m_stVideoCap.nGopNum = std::min<quint32>(m_stVideoCap.nGopNum, tagVideoCapabilityInfo::MAX_GOPS);
    for (tagVideoStreamCap& c : m_stVideoCap.stStream)
        c.nResolutionNum = std::min<quint32>(c.nResolutionNum, tagVideoStreamCap::MAX_RESOLUTIONS);
    m_stStreamList.nNum = std::min<quint32>(m_stStreamList.nNum, tagVideoStreamInfoList::MAX_STREAMS);
    m_bEncodeLoaded = 1;
    // Filling comes before connecting, so the rules do not run on half-filled controls;
    // InitEncodeForm calls the ones it needs itself.
    InitEncodeForm();
    for (int n = 0; n < 3; ++n) {
        static const Slot kSlots[3][5] = {
            {&CDevEncodeCfg::encFmt_1_ChangedSlot, &CDevEncodeCfg::encMode_1_ChangedSlot,
             &CDevEncodeCfg::resolution_1_ChangedSlot, &CDevEncodeCfg::frameRate_1_ChangedSlot,
             &CDevEncodeCfg::qpackSet_1_ChangedSlot},
            {&CDevEncodeCfg::encFmt_2_ChangedSlot, &CDevEncodeCfg::encMode_2_ChangedSlot,
             &CDevEncodeCfg::resolution_2_ChangedSlot, &CDevEncodeCfg::frameRate_2_ChangedSlot,
             &CDevEncodeCfg::qpackSet_2_ChangedSlot},
            {&CDevEncodeCfg::encFmt_3_ChangedSlot, &CDevEncodeCfg::encMode_3_ChangedSlot,
             &CDevEncodeCfg::resolution_3_ChangedSlot, &CDevEncodeCfg::frameRate_3_ChangedSlot,
             &CDevEncodeCfg::qpackSet_3_ChangedSlot}};
        const StreamCtrls s = Stream(n);
        // The order here has to match the columns of kSlots: format, mode, resolution, frame rate,
        // qpack. The slots share one signature, so a swapped pair would compile and run the wrong
        // rule.
        const QComboBox* combos[5] = {s.format, s.mode, s.resolution, s.frameRate, s.qpack};
        for (int k = 0; k < 5; ++k)
            connect(combos[k], QOverload<int>::of(&QComboBox::currentIndexChanged), this, kSlots[n][k]);
    }
    connect(ui->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    connect(ui->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
    return 0;
}

// Undoes the connections LoadEncodeInfo makes. The null slot removes whatever this dialog has
// connected to the combo box's index signal, so the table of slots is not needed here.
void CDevEncodeCfg::DisconnectStreamSlots()
{
    for (int n = 0; n < 3; ++n) {
        const StreamCtrls s = Stream(n);
        for (QComboBox* c : {s.format, s.mode, s.resolution, s.frameRate, s.qpack})
            disconnect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    }
    disconnect(ui->oSubGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    disconnect(ui->oThirdGroup, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
}

// Fills the controls from the two records in dependency order: lists from the capability, the
// stored choice in each list, then the rules. The stored bit rates come last because QpackRule
// ends in ResetBitRate, which overwrites the bit rate edit with a computed value.
void CDevEncodeCfg::InitEncodeForm()
{
    const tagVideoCapabilityInfo& cap = m_stVideoCap;
    const tagVideoStreamInfoList& list = m_stStreamList;
    // Items of a stream whose controls show them: main-stream items with a
    // sub type are left out.
    auto shown = [](const tagVideoStreamInfo& i) {
        return streamIndex(i.nStreamType) >= 0 && !(i.nStreamType == STREAM_TYPE_MAIN && i.nSubType != 0);
    };

    ui->oSubGroup->hide();
    ui->oThirdGroup->hide();
    const int nKind = m_stDevice.nDevType;
    if (nKind != kKindCamera && nKind != kKindSingle && nKind != kKindEncoder) {
        ui->oSubGroup->setChecked(true);
        ui->oSubGroup->setCheckable(false);
    }
    for (unsigned i = 0; i < cap.nStreamNum && i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (item.nStreamType == STREAM_TYPE_SUB) {
            ui->oSubGroup->show();
            const bool bOn = item.bEnable != 0;
            expand(ui->oSubGroup, bOn);
            if (ui->oSubGroup->isCheckable())
                ui->oSubGroup->setChecked(bOn);
            // The third stream depends on the sub stream and can be operated only while that one
            // is on. onSubStateChanged keeps the same rule for clicks.
            ui->oThirdGroup->setEnabled(bOn);
        } else if (item.nStreamType == STREAM_TYPE_THIRD) {
            ui->oThirdGroup->show();
            const bool bOn = item.bEnable != 0;
            expand(ui->oThirdGroup, bOn);
            ui->oThirdGroup->setChecked(bOn);
        }
    }
    for (unsigned i = 0; i < cap.nStreamNum; ++i) {
        const int n = streamIndex(cap.stStream[i].nStreamType);
        // A reported 0 leaves the member's value in place; larger values are capped, so 120
        // becomes 60.
        if (n >= 0 && cap.stStream[i].nMjpegMaxFrameRate != 0)
            m_nMjpegMaxFrameRate[n] = int(std::min<quint32>(cap.stStream[i].nMjpegMaxFrameRate, 60));
    }
    static const char* const kFormats[] = {"MJPEG", "H.264", "H.265"};
    for (int n = 0; n < 3; ++n)
        Stream(n).format->clear();
    for (unsigned k = 0; k < cap.nEncFormatNum; ++k) {
        const int code = cap.nEncFormat[k];
        // The code doubles as the index into kFormats, so one outside 0 to 2 is skipped. The three
        // streams get the same list.
        if (code < 0 || code > 2)
            continue;
        for (int n = 0; n < 3; ++n)
            Stream(n).format->addItem(QString::fromLatin1(kFormats[code]), code);
    }
    for (unsigned i = 0; i < list.nNum; ++i) {
        if (shown(list.stStream[i]))
            selectData(Stream(list.stStream[i].nStreamType).format, int(list.stStream[i].nEncFormat));
    }
    for (unsigned i = 0; i < cap.nStreamNum; ++i) {
        const tagVideoStreamCap& c = cap.stStream[i];
        const int n = streamIndex(c.nStreamType);
        if (n < 0)
            continue;
        QComboBox* combo = Stream(n).resolution;
        combo->clear();
        for (unsigned k = 0; k < c.nResolutionNum; ++k) {
            const EncodeRules::Resolution r = EncodeRules::ResolutionOf(c.stResolution[k].nWidth, c.stResolution[k].nHeight);
            combo->addItem(r.strName, r.strData);
        }
    }
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (!shown(item))
            continue;
        QComboBox* combo = Stream(item.nStreamType).resolution;
        // Matching goes by item data in the form width*height, 1920*1080 for example, because the
        // label may read differently. A stored size the capability does not list is appended, so
        // it can be shown and saved back unchanged.
        const QString strText = QStringLiteral("%1*%2").arg(item.nWidth).arg(item.nHeight);
        const int nFound = combo->findData(strText);
        if (nFound >= 0) {
            combo->setCurrentIndex(nFound);
        } else {
            combo->addItem(strText, strText);
            combo->setCurrentIndex(combo->count() - 1);
        }
    }
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (!shown(item))
            continue;
        const int n = item.nStreamType;
        // The capability item at the same position, when there is one.
        const quint32 nMax = i < cap.nStreamNum ? cap.stStream[i].nMaxFrameRate : 0;
        // The limit is kept for FormatRule, which rebuilds the list when the format changes. 0
        // means that no limit is known for this position, and the list is then built up to 30.
        // InitFrameRate selects its last entry, so the stored rate is chosen after it.
        if (nMax != 0) {
            m_nMaxFrameRate[n] = int(std::min<quint32>(nMax, 60));
            InitFrameRate(n, m_nMaxFrameRate[n]);
        } else {
            InitFrameRate(n, 30);
        }
        selectData(Stream(n).frameRate, int(item.nFrameRate));
    }
    InitBitRateTypes();
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (!shown(item))
            continue;
        const StreamCtrls s = Stream(item.nStreamType);
        // The stored type is used as a position, which works because InitBitRateTypes adds CBR as
        // 0 and VBR as 1. A stored 5 selects nothing.
        s.mode->setCurrentIndex(item.nBitRateType >= 0 && item.nBitRateType < s.mode->count() ? item.nBitRateType : -1);
        // Saving passes the slider value through this same function, so it has to be its own
        // inverse for an untouched slider to write back what was read.
        s.quality->setValue(ConvertQuality(item.nQuality));
        s.iFrame->setText(QString::number(item.nIFrameInterval));
    }
    static const char* const kGops[] = {QT_TRANSLATE_NOOP("CDevEncodeCfg", "IP"), QT_TRANSLATE_NOOP("CDevEncodeCfg", "IBP"),
                                        QT_TRANSLATE_NOOP("CDevEncodeCfg", "IBBP"), QT_TRANSLATE_NOOP("CDevEncodeCfg", "I")};
    for (int n = 0; n < 3; ++n) {
        QComboBox* g = Stream(n).gop;
        g->clear();
        // Without reported structures the box still offers one entry, IP with code 0.
        if (cap.nGopNum == 0) {
            g->addItem(tr(kGops[0]), 0);
            continue;
        }
        for (unsigned k = 0; k < cap.nGopNum; ++k) {
            const int code = cap.nGop[k];
            if (code >= 0 && code <= 3)
                g->addItem(tr(kGops[code]), code);
        }
    }
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (!shown(item))
            continue;
        selectData(Stream(item.nStreamType).gop, int(item.nGop));
        Stream(item.nStreamType).smoothing->setValue(item.nSmoothing);
    }
    for (unsigned i = 0; i < cap.nStreamNum; ++i) {
        const tagVideoStreamCap& c = cap.stStream[i];
        const int n = streamIndex(c.nStreamType);
        if (n < 0)
            continue;
        const StreamCtrls s = Stream(n);
        // 0 hides the choice and leaves it empty, which QpackRule reads as off; 1 offers off
        // alone; other values offer the three modes.
        if (c.nQpackCap == 0) {
            s.qpackLabel->hide();
            s.qpack->hide();
            continue;
        }
        s.qpackLabel->show();
        s.qpack->show();
        s.qpack->clear();
        s.qpack->addItem(tr("off"), 0);
        if (c.nQpackCap != 1) {
            s.qpack->addItem(tr("Basic Mode"), 1);
            s.qpack->addItem(tr("Advanced Mode"), 2);
        }
        const int nMode = i < list.nNum ? list.stStream[i].nQpackMode : -1;
        s.qpack->setCurrentIndex(nMode >= 0 && nMode < s.qpack->count() ? nMode : -1);
    }
    // The slots are not connected yet, so these rules are called directly. QpackRule goes first
    // because it can move a stream to VBR, and ModeRule then sets the quality slider for the
    // resulting mode.
    for (int n = 0; n < 3; ++n)
        QpackRule(n);
    for (int n = 0; n < 3; ++n)
        ModeRule(n);
    // Beyond replacing the computed text, this records the stored rate as the base from which
    // later calls of ResetBitRate start.
    for (unsigned i = 0; i < list.nNum; ++i) {
        const tagVideoStreamInfo& item = list.stStream[i];
        if (!shown(item))
            continue;
        Stream(item.nStreamType).bitRate->setText(QString::number(item.nBitRate));
        m_nBaseBitRate[item.nStreamType] = item.nBitRate;
    }
}

// Ends on the last rate of the list; with an empty list count() - 1 is -1 and nothing is selected.
// Once the slots are connected, refilling here also runs ResetBitRate through the index signal.
void CDevEncodeCfg::InitFrameRate(int n, int max)
{
    QComboBox* c = Stream(n).frameRate;
    c->clear();
    for (int r : EncodeRules::FrameRates(max))
        c->addItem(QString::number(r), r);
    c->setCurrentIndex(c->count() - 1);
}

void CDevEncodeCfg::InitBitRateTypes()
{
    for (int n = 0; n < 3; ++n) {
        QComboBox* c = Stream(n).mode;
        c->addItem(tr("CBR"), 0);
        c->addItem(tr("VBR"), 1);
    }
}

// Enables the controls first so that leaving MJPEG undoes its locks. ResetBitRate comes at the end
// because it reads the frame rate list rebuilt here.
void CDevEncodeCfg::FormatRule(int n)
{
    const StreamCtrls s = Stream(n);
    for (QWidget* w : {static_cast<QWidget*>(s.bitRate), static_cast<QWidget*>(s.mode),
                       static_cast<QWidget*>(s.iFrame), static_cast<QWidget*>(s.qpack),
                       static_cast<QWidget*>(s.smoothing)})
        w->setEnabled(true);
    const int nFormat = s.format->currentIndex() < 0 ? 0 : s.format->currentData().toInt();
    if (nFormat == ENC_FORMAT_MJPEG) {
        // Choosing off can run QpackRule through the index signal, and that enables the mode box
        // again. The loop that disables the controls therefore has to come after both selections.
        s.qpack->setCurrentIndex(0);
        s.mode->setCurrentIndex(1);
        for (QWidget* w : {static_cast<QWidget*>(s.bitRate), static_cast<QWidget*>(s.mode),
                           static_cast<QWidget*>(s.iFrame), static_cast<QWidget*>(s.qpack),
                           static_cast<QWidget*>(s.smoothing)})
            w->setEnabled(false);
        InitFrameRate(n, m_nMjpegMaxFrameRate[n]);
    } else if (nFormat == ENC_FORMAT_H264 || nFormat == ENC_FORMAT_H265) {
        InitFrameRate(n, m_nMaxFrameRate[n]);
    }
    ResetBitRate(n);
}

// The quality slider is usable in VBR and disabled in CBR. Without a selected mode it stays as it
// was.
void CDevEncodeCfg::ModeRule(int n)
{
    const StreamCtrls s = Stream(n);
    if (s.mode->currentIndex() < 0)
        return;
    const int nMode = s.mode->currentData().toInt();
    if (nMode == 0)
        s.quality->setEnabled(false);
    else if (nMode == 1)
        s.quality->setEnabled(true);
}

// Modes 1 and 2 fix the stream to VBR and hide the widgets listed in qpackHidden. Mode 0 brings
// them back and unlocks the bit rate type, but leaves it at VBR until it is changed. No selection
// counts as 0.
void CDevEncodeCfg::QpackRule(int n)
{
    const StreamCtrls s = Stream(n);
    const int nMode = s.qpack->currentIndex() < 0 ? 0 : s.qpack->currentData().toInt();
    if (nMode == 0) {
        s.mode->setEnabled(true);
        for (QWidget* w : s.qpackHidden)
            w->show();
    } else if (nMode == 1 || nMode == 2) {
        s.mode->setCurrentIndex(1);
        s.mode->setEnabled(false);
        for (QWidget* w : s.qpackHidden)
            w->hide();
    }
    ResetBitRate(n);
}

// Replaces whatever the edit holds, a typed value included. The base is the rate read from the
// channel and not the edit's text, so changing the resolution back and forth does not compound the
// result.
void CDevEncodeCfg::ResetBitRate(int n)
{
    const StreamCtrls s = Stream(n);
    const QString strRes = s.resolution->currentIndex() < 0 ? QString() : s.resolution->currentData().toString();
    const int nFps = s.frameRate->currentIndex() < 0 ? 0 : s.frameRate->currentData().toInt();
    const int nQpack = s.qpack->currentIndex() < 0 ? 0 : s.qpack->currentData().toInt();
    const int nFormat = s.format->currentIndex() < 0 ? 0 : s.format->currentData().toInt();
    const quint32 nRate = EncodeRules::DefaultBitRate(strRes, m_nBaseBitRate[n], nFps, nQpack, nFormat);
    s.bitRate->setText(QString::number(nRate));
}

// The index signal carries no stream number, so each stream has its own slot. The suffix is one
// above the index passed on: _1 stands for stream 0.
void CDevEncodeCfg::encFmt_1_ChangedSlot() { FormatRule(0); }
void CDevEncodeCfg::encFmt_2_ChangedSlot() { FormatRule(1); }
void CDevEncodeCfg::encFmt_3_ChangedSlot() { FormatRule(2); }
void CDevEncodeCfg::encMode_1_ChangedSlot() { ModeRule(0); }
void CDevEncodeCfg::encMode_2_ChangedSlot() { ModeRule(1); }
void CDevEncodeCfg::encMode_3_ChangedSlot() { ModeRule(2); }
void CDevEncodeCfg::qpackSet_1_ChangedSlot() { QpackRule(0); }
void CDevEncodeCfg::qpackSet_2_ChangedSlot() { QpackRule(1); }
void CDevEncodeCfg::qpackSet_3_ChangedSlot() { QpackRule(2); }
void CDevEncodeCfg::resolution_1_ChangedSlot() { ResetBitRate(0); }
void CDevEncodeCfg::resolution_2_ChangedSlot() { ResetBitRate(1); }
void CDevEncodeCfg::resolution_3_ChangedSlot() { ResetBitRate(2); }
void CDevEncodeCfg::frameRate_1_ChangedSlot() { ResetBitRate(0); }
void CDevEncodeCfg::frameRate_2_ChangedSlot() { ResetBitRate(1); }
void CDevEncodeCfg::frameRate_3_ChangedSlot() { ResetBitRate(2); }
void CDevEncodeCfg::resetMainbyteByOtherparameter() { ResetBitRate(0); }
void CDevEncodeCfg::resetSubbyteByOtherparameter() { ResetBitRate(1); }
void CDevEncodeCfg::resetThirdbyteByOtherparameter() { ResetBitRate(2); }

// Runs after the box has changed. Switching off while the third stream is on would break the rule
// that the third needs the sub stream, so the user is asked and both go off together.
void CDevEncodeCfg::onSubStateChanged(bool checked)
{
    if (checked) {
        expand(ui->oSubGroup, true);
        ui->oThirdGroup->setEnabled(true);
        return;
    }
    if (ui->oThirdGroup->isChecked()) {
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                                 tr("This operation will also disable the third stream. Continue?"))
            != 1) {
            // Puts the check back after a refusal. Nothing has been folded or disabled yet, and
            // setChecked does not emit clicked, so this slot is not entered again.
            ui->oSubGroup->setChecked(true);
            return;
        }
        expand(ui->oSubGroup, false);
        expand(ui->oThirdGroup, false);
        ui->oThirdGroup->setChecked(false);
        ui->oThirdGroup->setEnabled(false);
        return;
    }
    expand(ui->oSubGroup, false);
    ui->oThirdGroup->setEnabled(false);
}

void CDevEncodeCfg::onThirdStateChanged(bool checked)
{
    expand(ui->oThirdGroup, checked);
}

// Writes the controls into m_stStreamList itself. Items of a type without controls, and fields not
// named here, go back as they were read. Combo boxes without a selection are stored as 0, except
// for the resolution.
void CDevEncodeCfg::GetEncodeInfoFromForm()
{
    const unsigned nNum = std::min<quint32>(m_stStreamList.nNum, tagVideoStreamInfoList::MAX_STREAMS);
    for (unsigned i = 0; i < nNum; ++i) {
        tagVideoStreamInfo& item = m_stStreamList.stStream[i];
        const int n = streamIndex(item.nStreamType);
        if (n < 0)
            continue;
        const StreamCtrls s = Stream(n);
        item.bEnable = n == 0 ? 1 : (n == 1 ? ui->oSubGroup->isChecked() : ui->oThirdGroup->isChecked()) ? 1 : 0;
        auto data = [](QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); };
        item.nEncFormat = quint32(data(s.format));
        // A resolution text without two numbers keeps the values read.
        quint32 w = 0, h = 0;
        if (s.resolution->currentIndex() >= 0
            && EncodeRules::SplitResolution(s.resolution->currentData().toString(), w, h)) {
            item.nWidth = w;
            item.nHeight = h;
        }
        item.nFrameRate = quint32(data(s.frameRate));
        // toUInt gives 0 for text that is not a number; SaveEncodeInfo runs CheckEntries before
        // the edits are read.
        item.nBitRate = s.bitRate->text().toUInt();
        item.nBitRateType = data(s.mode);
        item.nQuality = ConvertQuality(s.quality->value());
        item.nIFrameInterval = s.iFrame->text().toUInt();
        item.nGop = quint32(data(s.gop));
        item.nSmoothing = s.smoothing->value();
        item.nQpackMode = data(s.qpack);
    }
}

// m_stStreamList takes the form's values before they are sent, so after a rejected write it no
// longer shows the channel's state; a failure therefore leads to a full reload.
void CDevEncodeCfg::SaveEncodeInfo()
{
    // Only what was read goes back: an unread list would be empty.
    if (!m_bEncodeLoaded) {
        Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
        return;
    }
    if (!CustomEdit::CheckEntries(this))
        return;
    GetEncodeInfoFromForm();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->DevSetEncodeInfo(m_nChnId, m_stStreamList) == 0) {
        Notice(PopMsg::Kind::Info, tr("Configuration succeeded"));
        return;
    }
    Notice(PopMsg::Kind::Failure, tr("Configuration Failed."));
    // Show what the channel holds again.
    DisconnectStreamSlots();
    // Cleared so that a failed reload blocks the next save; LoadEncodeInfo sets it again after
    // both reads succeed.
    m_bEncodeLoaded = 0;
    if (LoadEncodeInfo() != 0)
        Notice(PopMsg::Kind::Failure, tr("Failed to obtain configurations."));
}
