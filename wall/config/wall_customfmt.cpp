/*
 * Runs a small modal form in which a width, height and refresh rate, with optional sync timing,
 * are typed, checked and handed back as one output mode. SetOutputChannels comes first, because it
 * stores the limits that CheckResolution compares against; SetCustomOutput or ClearInput then
 * fills the fields. Edits of the mode go through QueryAdvanced, which asks the service for
 * matching timing and writes it over the timing fields. OK closes the form after the checks pass,
 * and GetCustomOutput then reads the result straight from the controls. The controls therefore are
 * the state, and exec snapshots them to undo a cancelled run.
 */
#include "wall_customfmt.h"

#include "ui_wall_customfmt.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "wall/wall_log.h"

#include <QButtonGroup>
#include <QListView>
#include <QRegExp>
#include <QRegExpValidator>
#include <limits>

namespace {

// Fixed dialog heights without and with the timing frame; ShowAdvanced and HideAdvanced switch
// frame and height together.
const int kHeightHidden = 190;
const int kHeightShown = 330;
// Bounds in Hz for total width x total height x rate, used by CheckAdvanced.
const qint64 kMinPixelClock = 25000000;
const qint64 kMaxPixelClock = 165000000;

// A typed number; empty, negative or unreadable text is 0, digits beyond 64 bits the
// largest value (such a number fails every limit anyway).
qint64 NumberOf(const QString& strText)
{
    bool bOk = false;
    const qint64 lValue = strText.trimmed().toLongLong(&bOk);
    if (bOk)
        return lValue < 0 ? 0 : lValue;
    // Reached when the conversion failed. Twenty nines match the digits pattern and become the
    // largest value, while "12a" or an overlong negative number does not match and becomes 0.
    static const QRegExp reDigits(QStringLiteral("\\d+"));
    return reDigits.exactMatch(strText.trimmed()) ? std::numeric_limits<qint64>::max() : 0;
}

// a x b of two numbers >= 0; the largest value when it does not fit.
qint64 Product(qint64 a, qint64 b)
{
    // Dividing tests for overflow without causing it: a * b exceeds the maximum exactly when a >
    // max / b. The b != 0 test has to come first, as it guards the division.
    if (b != 0 && a > std::numeric_limits<qint64>::max() / b)
        return std::numeric_limits<qint64>::max();
    return a * b;
}

} // namespace

WallCustomFmt::WallCustomFmt(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallCustomFmt)
{
    ui->setupUi(this);
    // setupUi has already connected the on_..._clicked slots by object name, so renaming the
    // buttons after it leaves those connections intact.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->FrameBox->setView(new QListView(ui->FrameBox));
    ui->HSyncPolarity->setView(new QListView(ui->HSyncPolarity));
    ui->VSyncPolarity->setView(new QListView(ui->VSyncPolarity));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(ui->btnOK);

    // Ids 0 (open) and 1 (close) are what onChangeAdvanced tests. Being exclusive, the group
    // always unchecks one button when the other is checked.
    m_pAdvancedGroup = new QButtonGroup(this);
    m_pAdvancedGroup->setExclusive(true);
    m_pAdvancedGroup->addButton(ui->openButton, 0);
    m_pAdvancedGroup->addButton(ui->closeButton, 1);
    // The start state is set before the connects below, so no slot runs and the service is not
    // queried during construction.
    ui->closeButton->setChecked(true);
    ui->FrameBox->setCurrentIndex(ui->FrameBox->findText(QStringLiteral("60")));
    HideAdvanced();

    connect(m_pAdvancedGroup, &QButtonGroup::idToggled, this,
            &WallCustomFmt::onChangeAdvanced);
    connect(ui->eWidth, &QLineEdit::editingFinished, this, &WallCustomFmt::onWidthEdited);
    connect(ui->eHeight, &QLineEdit::editingFinished, this, &WallCustomFmt::onHeightEdited);
    connect(ui->FrameBox, &QComboBox::currentTextChanged, this, &WallCustomFmt::onFrameChanged);
}

WallCustomFmt::~WallCustomFmt()
{
    // The button group and the validator are children of the dialog and go with it; the ui object
    // has no parent and must be deleted here.
    delete ui;
}

void WallCustomFmt::SetOutputChannels(std::list<CHN_ID> lstChannel)
{
    // When the service reports no capabilities, the limits and validators stay as they were.
    std::list<CChnOutCapInfo> lstCap;
    CServiceManager::GetInstance()->GetChnOutputCap(lstCap);
    if (lstCap.empty())
        return;
    // Points into lstCap, so the list must stay unchanged until the entry is copied into
    // m_oOutCap.
    const CChnOutCapInfo* pChosen = nullptr;
    for (const CChnOutCapInfo& oCap : lstCap) {
        // An empty channel list makes every reported output a candidate.
        bool bCandidate = lstChannel.empty();
        for (CHN_ID lChn : lstChannel)
            bCandidate = bCandidate || qint64(oCap.nChnId) == lChn;
        if (!bCandidate)
            continue;
        // A later output replaces the choice when it is at least as large in both directions.
        // After 1920 x 1080, an output of 3840 x 2160 takes over; after 1920 x 1200, one of 3840 x
        // 1080 does not, because its height is smaller. Among equal sizes the last one wins.
        if (!pChosen || (oCap.nMaxHeight >= pChosen->nMaxHeight && oCap.nMaxWidth >= pChosen->nMaxWidth))
            pChosen = &oCap;
    }
    // None of the given channels has a capability entry: the first reported output supplies the
    // limits.
    if (!pChosen)
        pChosen = &lstCap.front();
    // The maximum is passed before the minimum. Clamping at 0 keeps a negative limit from turning
    // into a huge unsigned number.
    ui->eHeight->SetNumRange(quint64(qMax(0, pChosen->nMaxHeight)), quint64(qMax(0, pChosen->nMinHeight)), nullptr);
    ui->eWidth->SetNumRange(quint64(qMax(0, pChosen->nMaxWidth)), quint64(qMax(0, pChosen->nMinWidth)), nullptr);
    // Kept for CheckResolution, which needs the bandwidth and pixel limits of the same output.
    m_oOutCap = *pChosen;

    // Created on the first call and reused afterwards. The pattern bars typed leading zeros and a
    // typed 0, but setText bypasses validators, so ShowTiming can still display 0.
    if (!m_pTimingValidator)
        m_pTimingValidator = new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9]*"), Qt::CaseSensitive), this);
    for (CustomEdit* pEdit : {ui->eHSyncPorch, ui->eHSyncWidth, ui->eTotalHPixel, ui->eVSyncPorch, ui->eVSyncWidth,
                              ui->eTotalVPixel})
        pEdit->setValidator(m_pTimingValidator);
}

void WallCustomFmt::SetCustomOutput(tagVideoModeInfo stMode, CVideoWallCustomOutputInfo stInfo)
{
    // setText does not emit editingFinished, so the effective pixel fields are filled by hand here
    // instead of through onWidthEdited and onHeightEdited.
    ui->eWidth->setText(QString::number(stMode.nWidth));
    ui->eHEPixel->setText(QString::number(stMode.nWidth));
    ui->eHeight->setText(QString::number(stMode.nHeight));
    ui->eVEPixel->setText(QString::number(stMode.nHeight));
    // Rates other than 25, 30 and 50 are shown as 60; a stored 24, for instance, appears as 60.
    const int nRate = stMode.nFrameRate == 25 || stMode.nFrameRate == 30 || stMode.nFrameRate == 50 ? stMode.nFrameRate
                                                                                                       : 60;
    ui->FrameBox->setCurrentIndex(ui->FrameBox->findText(QString::number(nRate)));
    if (stInfo.nAdvanced != 1)
        return;
    // Checking the button can run onChangeAdvanced, which validates the mode and loads the
    // service's timing. The stored timing must therefore be written after it, or it would be
    // overwritten. If the button was already on, no signal comes, and the ShowAdvanced below opens
    // the frame.
    ui->openButton->setChecked(true);
    ShowTiming(stInfo);
    // A stored mode the present limits refuse stays switched off.
    if (ui->openButton->isChecked())
        ShowAdvanced();
}

void WallCustomFmt::ClearInput()
{
    ui->eWidth->clear();
    ui->eHeight->clear();
    ui->FrameBox->setCurrentIndex(ui->FrameBox->findText(QStringLiteral("60")));
}

int WallCustomFmt::GetCustomOutput(CVideoWallCustomOutputInfo& stInfo, tagVideoModeInfo& stMode)
{
    // The mode is filled before the acceptance test, so a caller gets it even when 1 is returned.
    // Text that is not a number reads as 0.
    stMode.nWidth = ui->eWidth->text().toUInt();
    stMode.nHeight = ui->eHeight->text().toUInt();
    stMode.nFrameRate = ui->FrameBox->currentText().toInt();
    // The flag stays set once an OK has passed. After a later cancelled run the call still returns
    // 0, with the values exec has put back.
    if (!m_bAccepted)
        return 1;
    // Builds text such as "1920x1080@60".
    stInfo.strFormat = (ui->eWidth->text() + QLatin1Char('x') + ui->eHeight->text() + QLatin1Char('@')
                        + ui->FrameBox->currentText())
                           .toStdString();
    const bool bAdvanced = ui->openButton->isChecked();
    stInfo.nAdvanced = bAdvanced ? 1 : 0;
    // With advanced timing off, the timing members of stInfo keep whatever the caller passed in.
    if (bAdvanced) {
        stInfo.nHFrontPorch = ui->eHSyncPorch->text().toInt();
        stInfo.nHSyncWidth = ui->eHSyncWidth->text().toInt();
        stInfo.nHTotal = ui->eTotalHPixel->text().toInt();
        stInfo.nVFrontPorch = ui->eVSyncPorch->text().toInt();
        stInfo.nVSyncWidth = ui->eVSyncWidth->text().toInt();
        stInfo.nVTotal = ui->eTotalVPixel->text().toInt();
        stInfo.nHSyncPolarity = ui->HSyncPolarity->currentIndex();
        stInfo.nVSyncPolarity = ui->VSyncPolarity->currentIndex();
    }
    return 0;
}

int WallCustomFmt::exec()
{
    // The snapshot must be taken before the dialog runs, as the user edits the same controls it is
    // restored to.
    const Controls oBefore = SaveControls();
    const int nResult = DialogEx::exec();
    if (nResult != QDialog::Accepted)
        RestoreControls(oBefore);
    return nResult;
}

void WallCustomFmt::on_btnOK_clicked()
{
    // The resolution is checked first because CheckAdvanced builds on the same width and height.
    // CheckAdvanced reports its own failures, so its branch just returns and leaves the dialog
    // open.
    if (CheckResolution() != 0) {
        ShowFailed();
        return;
    }
    if (ui->openButton->isChecked() && CheckAdvanced() != 0)
        return;
    m_bAccepted = true;
    accept();
}

void WallCustomFmt::on_btnCancel_clicked()
{
    reject();
}

void WallCustomFmt::onChangeAdvanced(int nId, bool bChecked)
{
    // Switching reports two toggles, one for the button going off and one for the button going on;
    // the second decides.
    if (!bChecked)
        return;
    if (nId == 0) {
        if (CheckResolution() != 0) {
            ShowFailed();
            // Switching back re-enters this slot with id 1, which hides the frame, so returning at
            // once is enough.
            ui->closeButton->setChecked(true);
            return;
        }
        // Loads the service's timing before the frame appears, replacing what the fields held.
        QueryAdvanced();
        ShowAdvanced();
    } else if (nId == 1) {
        HideAdvanced();
    }
}

void WallCustomFmt::onWidthEdited()
{
    ui->eHEPixel->setText(ui->eWidth->text());
    // Timing belongs to one mode, so a finished width edit replaces even hand-typed timing values.
    QueryAdvanced();
}

void WallCustomFmt::onHeightEdited()
{
    ui->eVEPixel->setText(ui->eHeight->text());
    QueryAdvanced();
}

void WallCustomFmt::onFrameChanged(const QString& strText)
{
    Q_UNUSED(strText);
    QueryAdvanced();
}

int WallCustomFmt::CheckResolution()
{
    const qint64 lRate = NumberOf(ui->FrameBox->currentText());
    const qint64 lWidth = NumberOf(ui->eWidth->text());
    const qint64 lHeight = NumberOf(ui->eHeight->text());
    QString strError;
    // Zero is divisible by 4, so empty input passes this test and is caught by the next one. A
    // width of 1366 leaves 2 and is refused here; the saturated largest value leaves 3 and is
    // refused as well.
    if (lHeight % 4 != 0 || lWidth % 4 != 0)
        strError = tr("Resolution cannot be divided by 4.");
    else if (lHeight == 0 || lWidth == 0)
        strError = tr("Resolution cannot be empty.");
    // Products in 64 bits, saturated where even those would overflow.
    else if (Product(Product(lRate, lHeight), lWidth) > m_oOutCap.nMaxBandwidth)
        strError = tr("Resolution exceeds the maximum bandwidth limit.");
    else if (Product(lWidth, lHeight) > m_oOutCap.nMaxPixels)
        strError = tr("Resolution exceeds the maximum resolution limit.");
    if (strError.isEmpty())
        return 0;
    PopInfo::Notify(PopMsg::Kind::Failure, strError);
    return 1;
}

int WallCustomFmt::CheckAdvanced()
{
    // Stops at the first failure, so one message is shown per attempt: empty fields, then pixel
    // clock, then horizontal and vertical sums.
    for (CustomEdit* pEdit : {ui->eHSyncPorch, ui->eHSyncWidth, ui->eTotalHPixel, ui->eVSyncPorch, ui->eVSyncWidth,
                              ui->eTotalVPixel}) {
        if (pEdit->text().isEmpty()) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Advanced Param cannot be empty."));
            return 1;
        }
    }
    const qint64 lRate = NumberOf(ui->FrameBox->currentText());
    const qint64 lWidth = NumberOf(ui->eWidth->text());
    const qint64 lHeight = NumberOf(ui->eHeight->text());
    const qint64 lHTotal = NumberOf(ui->eTotalHPixel->text());
    const qint64 lVTotal = NumberOf(ui->eTotalVPixel->text());
    const QString strFirst = tr("The calculation result must meet the following condition: ");
    // A total beyond the clock limit fails before the product can overflow.
    const bool bClockOk = lHTotal <= kMaxPixelClock && lVTotal <= kMaxPixelClock && lRate <= kMaxPixelClock
                          && lRate * lHTotal * lVTotal >= kMinPixelClock
                          && lRate * lHTotal * lVTotal <= kMaxPixelClock;
    // Totals of 2200 x 1125 at 60 Hz give 148500000, which passes. At that rate the largest
    // product formed is 60 x 165000000 x 165000000, about 1.6e18, which fits in 64 bits.
    if (!bClockOk) {
        PopInfo::Notify(PopMsg::Kind::Failure, strFirst + QLatin1Char('\n')
                      + tr(" 25 MHz < Total Horizontal Pixels * Total Vertical Pixels * Refresh Rate < 165 MHz"));
        return 1;
    }
    // For 1920 wide, porch 88 and sync 44 give 2052, within a total of 2200; the remaining 148
    // pixels are the back porch. A sum equal to the total also passes.
    const qint64 lHPorch = NumberOf(ui->eHSyncPorch->text()), lHSync = NumberOf(ui->eHSyncWidth->text());
    const qint64 lVPorch = NumberOf(ui->eVSyncPorch->text()), lVSync = NumberOf(ui->eVSyncWidth->text());
    // Each part is at most the total when the sum may pass, so the sums cannot overflow.
    if (lHPorch > lHTotal || lHSync > lHTotal || lWidth > lHTotal || lWidth + lHPorch + lHSync > lHTotal) {
        PopInfo::Notify(PopMsg::Kind::Failure, strFirst + QLatin1Char('\n')
                      + tr(" Horizontally Sync Front Porch + Horizontally Sync Width + Horizontal Effective Pixels "
                           "< Total Horizontal Pixels"));
        return 1;
    }
    // The same rule for lines: 1080 + 4 + 5 = 1089 fits a total of 1125.
    if (lVPorch > lVTotal || lVSync > lVTotal || lHeight > lVTotal || lHeight + lVPorch + lVSync > lVTotal) {
        PopInfo::Notify(PopMsg::Kind::Failure, strFirst + QLatin1Char('\n')
                      + tr(" Vertically Sync Front Porch + Vertically Sync Width + Vertical Effective Pixels "
                           "< Total Vertical Pixels"));
        return 1;
    }
    return 0;
}

void WallCustomFmt::QueryAdvanced()
{
    // Runs whether or not the timing frame is visible, so hidden fields follow the mode too.
    tagVideoModeInfo stMode;
    stMode.nWidth = ui->eWidth->text().toUInt();
    stMode.nHeight = ui->eHeight->text().toUInt();
    stMode.nFrameRate = ui->FrameBox->currentText().toInt();
    CVideoWallCustomOutputInfo stInfo;
    CServiceManager::GetInstance()->GetAdvancedResoPara(stMode, stInfo);
    ShowTiming(stInfo);
}

void WallCustomFmt::ShowTiming(const CVideoWallCustomOutputInfo& stInfo)
{
    // Setting these texts triggers no slot, so filling the fields cannot start another query.
    ui->eHSyncPorch->setText(QString::number(stInfo.nHFrontPorch));
    ui->eHSyncWidth->setText(QString::number(stInfo.nHSyncWidth));
    ui->eTotalHPixel->setText(QString::number(stInfo.nHTotal));
    ui->eVSyncPorch->setText(QString::number(stInfo.nVFrontPorch));
    ui->eVSyncWidth->setText(QString::number(stInfo.nVSyncWidth));
    ui->eTotalVPixel->setText(QString::number(stInfo.nVTotal));
    ui->VSyncPolarity->setCurrentIndex(stInfo.nVSyncPolarity == 1 ? 1 : 0);
    ui->HSyncPolarity->setCurrentIndex(stInfo.nHSyncPolarity == 1 ? 1 : 0);
}

void WallCustomFmt::ShowAdvanced()
{
    ui->frame->show();
    setFixedHeight(kHeightShown);
}

void WallCustomFmt::HideAdvanced()
{
    ui->frame->hide();
    setFixedHeight(kHeightHidden);
}

void WallCustomFmt::ShowFailed()
{
    ShowErrNotice(1);
}

WallCustomFmt::Controls WallCustomFmt::SaveControls() const
{
    Controls o;
    o.strWidth = ui->eWidth->text();
    o.strHeight = ui->eHeight->text();
    o.strHEPixel = ui->eHEPixel->text();
    o.strVEPixel = ui->eVEPixel->text();
    // The order of this array must match the one in RestoreControls, since the values are stored
    // by position.
    const CustomEdit* apTiming[6] = {ui->eHSyncPorch, ui->eHSyncWidth, ui->eTotalHPixel,
                                     ui->eVSyncPorch, ui->eVSyncWidth, ui->eTotalVPixel};
    for (int i = 0; i < 6; ++i)
        o.strTiming[i] = apTiming[i]->text();
    o.nRate = ui->FrameBox->currentIndex();
    o.nHPolarity = ui->HSyncPolarity->currentIndex();
    o.nVPolarity = ui->VSyncPolarity->currentIndex();
    o.bAdvanced = ui->openButton->isChecked();
    return o;
}

void WallCustomFmt::RestoreControls(const Controls& o)
{
    // Put back silently: no timing query, no checks.
    const QSignalBlocker oBlockGroup(m_pAdvancedGroup);
    // Without this blocker, restoring the rate would call onFrameChanged, and its query would
    // overwrite the timing just put back.
    const QSignalBlocker oBlockRate(ui->FrameBox);
    ui->eWidth->setText(o.strWidth);
    ui->eHeight->setText(o.strHeight);
    ui->eHEPixel->setText(o.strHEPixel);
    ui->eVEPixel->setText(o.strVEPixel);
    CustomEdit* apTiming[6] = {ui->eHSyncPorch, ui->eHSyncWidth, ui->eTotalHPixel,
                               ui->eVSyncPorch, ui->eVSyncWidth, ui->eTotalVPixel};
    for (int i = 0; i < 6; ++i)
        apTiming[i]->setText(o.strTiming[i]);
    ui->FrameBox->setCurrentIndex(o.nRate);
    ui->HSyncPolarity->setCurrentIndex(o.nHPolarity);
    ui->VSyncPolarity->setCurrentIndex(o.nVPolarity);
    (o.bAdvanced ? ui->openButton : ui->closeButton)->setChecked(true);
    // With the group's signals blocked, onChangeAdvanced does not run, so the frame and height are
    // set here directly.
    if (o.bAdvanced)
        ShowAdvanced();
    else
        HideAdvanced();
}
