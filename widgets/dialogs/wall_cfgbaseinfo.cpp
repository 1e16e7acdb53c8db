#include "wall_cfgbaseinfo.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "framework/waitwidget.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QVBoxLayout>

namespace {

const int kCfgHeightPlain = 220;
const int kCfgHeightAdvanced = 350;
// Timing values stay within 32 bits: at most 9 digits.
const int kCfgTimingMaxDigits = 9;
const qint64 kCfgMinPixelClock = 25000000;
const int kCfgFrameRates[] = {25, 30, 50, 60};

// Saves an input mode off the GUI thread.
class InputModeSaveTask : public TaskThread
{
public:
    explicit InputModeSaveTask(const CImgInModeInfo& mode) : m_mode(mode) {}

protected:
    int DoTask() override { return CServiceManager::GetInstance()->VideoWallEditConfig(m_mode); }

private:
    CImgInModeInfo m_mode;
};

qint64 cfgEditNumber(const QLineEdit* pEdit)
{
    bool bOk = false;
    const qint64 lValue = pEdit->text().toLongLong(&bOk);
    return bOk ? lValue : 0;
}

} // namespace

WallCfgBaseInfo::WallCfgBaseInfo(QWidget* parent) : DialogEx(parent)
{
    BuildForm();
    QMetaObject::connectSlotsByName(this);
    btnFinish_2->setObjectName(QStringLiteral("btnOk"));
    btnCancel_2->setObjectName(QStringLiteral("btnCancel"));

    for (QWidget* pWidget : std::initializer_list<QWidget*>{lblHEffectPixels, editHEffectPixels, lblVEffectPixel,
                                                            editVEffectPixels})
        pWidget->setEnabled(false);
    framCustomFaram->hide();
    framCustomFaram->setObjectName(QStringLiteral("PanelBackgroud"));
    frameAdvancedParam->setObjectName(QStringLiteral("PanelBackgroud"));

    OnAdvancedFaramShow(false);

    // The hint states the rule that CheckResolution applies.
    const QString strHint = tr("Please input a multiple of %1").arg(kResolutionStep);
    lWidth_2->setPlaceholderText(strHint);
    lHeight_2->setPlaceholderText(strHint);
    m_pTimingValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[1-9]\\d*$")), this);
    for (CustomEdit* pEdit :
         {editTotalHPixel, editTotalVPixel, eidtHSyncWidth, editVSyncWidth, editHSyncFront, editVSyncFront}) {
        pEdit->setValidator(m_pTimingValidator);
        pEdit->setMaxLength(kCfgTimingMaxDigits);
        pEdit->SetRuleText(tr("Enter a number from 1, of at most %1 digits.").arg(kCfgTimingMaxDigits));
    }

    TypeBox->addItem(tr("Adaptive"), 0);
    TypeBox->addItem(tr("Custom"), 1);
    TypeBox->setCurrentIndex(0);
    TypeBox->setView(new QListView(TypeBox));
    Framebox->setView(new QListView(Framebox));

    connect(TypeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WallCfgBaseInfo::OnCurIndexChanged);
    connect(lWidth_2, &QLineEdit::editingFinished, this, &WallCfgBaseInfo::OnTextChanged);
    connect(lHeight_2, &QLineEdit::editingFinished, this, &WallCfgBaseInfo::OnTextChanged);
    AttachFrameBox(true);
    connect(radioButtonON, &QRadioButton::clicked, this, &WallCfgBaseInfo::OnradioBtnOnClicked);
    connect(radioButtonOff, &QRadioButton::clicked, this, &WallCfgBaseInfo::OnradioBtnOffClicked);
}

WallCfgBaseInfo::~WallCfgBaseInfo()
{
    if (m_pSaveTask) {
        disconnect(m_pSaveTask, nullptr, this, nullptr);
        m_pSaveTask->Abandon();
        m_pSaveTask = nullptr;
    }
}

void WallCfgBaseInfo::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("wall_cfgbaseinfo"));
    resize(562, 336);
    setWindowTitle(tr("Configure Resolution"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(0, 40, 0, 0);
    auto* pStack = new QVBoxLayout();
    pStack->setSpacing(0);

    auto* pTop = new QHBoxLayout();
    pTop->setSpacing(6);
    pTop->setContentsMargins(10, 0, 0, 0);
    lResolutionType_2 = new QLabel(tr("Input Resolution Type"), this);
    lResolutionType_2->setObjectName(QStringLiteral("lResolutionType_2"));
    lResolutionType_2->setFixedWidth(126);
    TypeBox = new QComboBox(this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->setFixedWidth(180);
    pTop->addWidget(lResolutionType_2);
    pTop->addWidget(TypeBox);
    pTop->addStretch();
    pStack->addLayout(pTop);

    framCustomFaram = new QFrame(this);
    framCustomFaram->setObjectName(QStringLiteral("framCustomFaram"));
    framCustomFaram->setFrameShape(QFrame::StyledPanel);
    framCustomFaram->setFrameShadow(QFrame::Raised);
    auto* pCustom = new QGridLayout(framCustomFaram);
    pCustom->setSpacing(6);
    pCustom->setContentsMargins(11, 11, 11, 11);
    lResolution_2 = new QLabel(tr("Input Resolution   "), framCustomFaram);
    lResolution_2->setObjectName(QStringLiteral("lResolution_2"));
    lWidth_2 = new CustomEdit(framCustomFaram);
    lWidth_2->setObjectName(QStringLiteral("lWidth_2"));
    lWidth_2->setFixedWidth(180);
    labelX2_2 = new QLabel(QStringLiteral("×"), framCustomFaram);
    labelX2_2->setObjectName(QStringLiteral("labelX2_2"));
    lHeight_2 = new CustomEdit(framCustomFaram);
    lHeight_2->setObjectName(QStringLiteral("lHeight_2"));
    lHeight_2->setFixedWidth(180);
    lFrame_2 = new QLabel(tr("Frame Rate"), framCustomFaram);
    lFrame_2->setObjectName(QStringLiteral("lFrame_2"));
    Framebox = new QComboBox(framCustomFaram);
    Framebox->setObjectName(QStringLiteral("Framebox"));
    Framebox->setFixedWidth(180);
    lblAdvancedParm = new QLabel(tr("Advanced Parameters"), framCustomFaram);
    lblAdvancedParm->setObjectName(QStringLiteral("lblAdvancedParm"));
    lblAdvancedParm->setFixedWidth(126);
    radioButtonON = new QRadioButton(tr("On"), framCustomFaram);
    radioButtonON->setObjectName(QStringLiteral("radioButtonON"));
    radioButtonOff = new QRadioButton(tr("Off"), framCustomFaram);
    radioButtonOff->setObjectName(QStringLiteral("radioButtonOff"));
    pCustom->addWidget(lResolution_2, 0, 0);
    pCustom->addWidget(lWidth_2, 0, 1, 1, 2);
    pCustom->addWidget(labelX2_2, 0, 3);
    pCustom->addWidget(lHeight_2, 0, 4);
    pCustom->setColumnStretch(5, 1);
    pCustom->addWidget(lFrame_2, 1, 0);
    pCustom->addWidget(Framebox, 1, 1, 1, 2);
    pCustom->addWidget(lblAdvancedParm, 2, 0);
    pCustom->addWidget(radioButtonON, 2, 1);
    pCustom->addWidget(radioButtonOff, 2, 2);
    pStack->addWidget(framCustomFaram);

    frameAdvancedParam = new QFrame(this);
    frameAdvancedParam->setObjectName(QStringLiteral("frameAdvancedParam"));
    frameAdvancedParam->setFrameShape(QFrame::StyledPanel);
    frameAdvancedParam->setFrameShadow(QFrame::Raised);
    auto* pAdvanced = new QGridLayout(frameAdvancedParam);
    pAdvanced->setSpacing(6);
    pAdvanced->setContentsMargins(11, 11, 11, 11);
    auto addPair = [this, pAdvanced](int nRow, int nCol, const char* pszLabel, const QString& strText,
                                     const char* pszEdit, QLabel*& pLabel, CustomEdit*& pEdit) {
        pLabel = new QLabel(strText, frameAdvancedParam);
        pLabel->setObjectName(QLatin1String(pszLabel));
        pEdit = new CustomEdit(frameAdvancedParam);
        pEdit->setObjectName(QLatin1String(pszEdit));
        pAdvanced->addWidget(pLabel, nRow, nCol);
        pAdvanced->addWidget(pEdit, nRow, nCol + 1);
    };
    addPair(0, 0, "lblHEffectPixels", tr("Horizontal Effective Pixels"), "editHEffectPixels", lblHEffectPixels,
            editHEffectPixels);
    addPair(0, 2, "lblVEffectPixel", tr("Vertical Effective Pixels"), "editVEffectPixels", lblVEffectPixel,
            editVEffectPixels);
    addPair(1, 0, "lblTotalHPixel", tr("Total Horizontal Pixels"), "editTotalHPixel", lblTotalHPixel,
            editTotalHPixel);
    addPair(1, 2, "lblTotalVPixel", tr("Total Vertical Pixels"), "editTotalVPixel", lblTotalVPixel, editTotalVPixel);
    addPair(2, 0, "lblHSyncWidth", tr("Horizontally Sync Width"), "eidtHSyncWidth", lblHSyncWidth, eidtHSyncWidth);
    addPair(2, 2, "lblVSyncWidth", tr("Vertically Sync Width"), "editVSyncWidth", lblVSyncWidth, editVSyncWidth);
    addPair(3, 0, "lblHSyncFront", tr("Horizontally Sync Front Porch"), "editHSyncFront", lblHSyncFront,
            editHSyncFront);
    addPair(3, 2, "lblVSyncFront", tr("Vertically Sync Front Porch"), "editVSyncFront", lblVSyncFront,
            editVSyncFront);
    pStack->addWidget(frameAdvancedParam);
    pStack->addStretch();

    auto* pBottom = new QHBoxLayout();
    pBottom->setSpacing(10);
    pBottom->setContentsMargins(0, 0, 10, 0);
    pBottom->addStretch();
    btnFinish_2 = new QPushButton(tr("OK"), this);
    btnFinish_2->setObjectName(QStringLiteral("btnFinish_2"));
    btnCancel_2 = new QPushButton(tr("Cancel"), this);
    btnCancel_2->setObjectName(QStringLiteral("btnCancel_2"));
    pBottom->addWidget(btnFinish_2);
    pBottom->addWidget(btnCancel_2);
    pStack->addLayout(pBottom);
    pOuter->addLayout(pStack);
}

QList<int> WallCfgBaseInfo::OfferedFrameRates(qint64 nWidth, qint64 nHeight, qint64 nMaxPixelRate)
{
    QList<int> lstRates{25, 30};
    if (nWidth == 0 || nHeight == 0)
        return lstRates;
    for (int nRate : {50, 60}) {
        if (nWidth * nHeight * nRate <= nMaxPixelRate)
            lstRates << nRate;
    }
    return lstRates;
}

void WallCfgBaseInfo::SetChnId(CHN_ID nChnId)
{
    m_modeInfo.nChnId = nChnId;
}

void WallCfgBaseInfo::SetInputInfo(CChnInCapInfo cap, CImgInModeInfo mode)
{
    m_modeInfo = mode;
    m_capInfo = cap;
    lWidth_2->SetNumRange(quint64(qMax(0, cap.nMaxWidth)), quint64(qMax(0, cap.nMinWidth)), nullptr);
    lHeight_2->SetNumRange(quint64(qMax(0, cap.nMaxHeight)), quint64(qMax(0, cap.nMinHeight)), nullptr);
    AttachFrameBox(false);
    ClearInputs();
    if (mode.nMode == 1) {
        framCustomFaram->show();
        TypeBox->setCurrentIndex(TypeBox->findData(1));
        lWidth_2->setText(QString::number(mode.nWidth));
        editHEffectPixels->setText(QString::number(mode.nWidth));
        lHeight_2->setText(QString::number(mode.nHeight));
        editVEffectPixels->setText(QString::number(mode.nHeight));
        FillFrameRates();
        int nRateIndex = -1;
        for (int i = 0; i < 4; ++i) {
            if (kCfgFrameRates[i] == mode.nFrameRate)
                nRateIndex = i;
        }
        // A rate the list lacks leaves it without a selection; any other
        // value keeps the first entry.
        if (nRateIndex >= 0)
            Framebox->setCurrentIndex(nRateIndex < Framebox->count() ? nRateIndex : -1);
        if (mode.nAdvanced) {
            OnAdvancedFaramShow(true);
            radioButtonON->setChecked(true);
            ShowAdvancedParam(mode);
        } else {
            OnAdvancedFaramShow(false);
            radioButtonOff->setChecked(true);
        }
    } else if (mode.nMode == 0) {
        TypeBox->setCurrentIndex(TypeBox->findData(0));
        framCustomFaram->hide();
        radioButtonOff->setChecked(true);
        OnAdvancedFaramShow(false);
    }
    AttachFrameBox(true);
}

void WallCfgBaseInfo::AttachFrameBox(bool bAttach)
{
    if (bAttach)
        connect(Framebox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &WallCfgBaseInfo::OnFraneRateChanged, Qt::UniqueConnection);
    else
        disconnect(Framebox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &WallCfgBaseInfo::OnFraneRateChanged);
}

void WallCfgBaseInfo::FillFrameRates()
{
    Framebox->clear();
    const QList<int> lstRates = OfferedFrameRates(m_modeInfo.nWidth, m_modeInfo.nHeight, m_capInfo.nMaxPixelRate);
    for (int i = 0; i < lstRates.size(); ++i)
        Framebox->addItem(QString::number(lstRates[i]), i);
}

void WallCfgBaseInfo::ClearInputs()
{
    for (CustomEdit* pEdit : {lWidth_2, lHeight_2, editHEffectPixels, editVEffectPixels, editTotalHPixel,
                              editTotalVPixel, eidtHSyncWidth, editVSyncWidth, editHSyncFront, editVSyncFront})
        pEdit->clear();
    Framebox->clear();
}

bool WallCfgBaseInfo::IsCustom() const
{
    return TypeBox->currentData().toInt() == 1;
}

void WallCfgBaseInfo::OnCurIndexChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    const int nType = TypeBox->currentData().toInt();
    if (nType == 1) {
        framCustomFaram->show();
        OnAdvancedFaramShow(m_modeInfo.nAdvanced != 0);
        m_modeInfo.nMode = 1;
    } else if (nType == 0) {
        framCustomFaram->hide();
        OnAdvancedFaramShow(false);
        m_modeInfo.nMode = 0;
    }
}

void WallCfgBaseInfo::OnTextChanged()
{
    m_modeInfo.nHeight = int(cfgEditNumber(lHeight_2));
    m_modeInfo.nWidth = int(cfgEditNumber(lWidth_2));
    editHEffectPixels->setText(QString::number(m_modeInfo.nWidth));
    editVEffectPixels->setText(QString::number(m_modeInfo.nHeight));

    AttachFrameBox(false);
    const int nIndex = Framebox->currentIndex();
    FillFrameRates();
    if (nIndex < Framebox->count()) {
        Framebox->setCurrentIndex(nIndex);
    } else {
        Framebox->setCurrentIndex(0);
        m_modeInfo.nFrameRate = 25;
    }
    if (radioButtonON->isChecked())
        FetchAdvancedParam(true);
    AttachFrameBox(true);
}

void WallCfgBaseInfo::OnFraneRateChanged(int nIndex)
{
    Q_UNUSED(nIndex);
    const int nData = Framebox->currentData().toInt();
    if (Framebox->currentIndex() >= 0 && nData >= 0 && nData < 4)
        m_modeInfo.nFrameRate = kCfgFrameRates[nData];
    if (radioButtonON->isChecked())
        FetchAdvancedParam(true);
}

bool WallCfgBaseInfo::FetchAdvancedParam(bool bResolutionErrorNotice)
{
    if (CheckResolution() != 0) {
        if (bResolutionErrorNotice)
            Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED));
        return false;
    }
    CImgInModeInfo mode = m_modeInfo;
    if (CServiceManager::GetInstance()->VideoWallGetResolutionAdvanceParam(mode) != 0) {
        Notice(PopMsg::Kind::Info, tr("Failed to get advanced parameters."));
        return false;
    }
    m_modeInfo.nHTotal = mode.nHTotal;
    m_modeInfo.nHFrontPorch = mode.nHFrontPorch;
    m_modeInfo.nHSyncWidth = mode.nHSyncWidth;
    m_modeInfo.nVTotal = mode.nVTotal;
    m_modeInfo.nVFrontPorch = mode.nVFrontPorch;
    m_modeInfo.nVSyncWidth = mode.nVSyncWidth;
    ShowAdvancedParam(m_modeInfo);
    return true;
}

void WallCfgBaseInfo::OnAdvancedFaramShow(bool bShowFlag)
{
    setFixedHeight(bShowFlag ? kCfgHeightAdvanced : kCfgHeightPlain);
    frameAdvancedParam->setVisible(bShowFlag);
}

void WallCfgBaseInfo::OnradioBtnOnClicked(bool checked)
{
    if (!checked)
        return;
    if (!FetchAdvancedParam(false)) {
        radioButtonOff->setChecked(true);
        return;
    }
    OnAdvancedFaramShow(true);
    m_modeInfo.nAdvanced = 1;
}

void WallCfgBaseInfo::OnradioBtnOffClicked(bool checked)
{
    if (!checked)
        return;
    OnAdvancedFaramShow(false);
    m_modeInfo.nAdvanced = 0;
}

int WallCfgBaseInfo::CheckResolution()
{
    if (!IsCustom())
        return 0;
    if (!lWidth_2->CheckEntry() || !lHeight_2->CheckEntry())
        return 1;
    const qint64 nWidth = cfgEditNumber(lWidth_2);
    const qint64 nHeight = cfgEditNumber(lHeight_2);
    if (nHeight % kResolutionStep != 0 || nWidth % kResolutionStep != 0) {
        Notice(PopMsg::Kind::Info, tr("Resolution cannot be divided by 4."));
        return 1;
    }
    if (nWidth == 0 || nHeight == 0 || Framebox->currentIndex() < 0) {
        Notice(PopMsg::Kind::Info, tr("Resolution cannot be empty."));
        return 1;
    }
    if (nWidth * nHeight > qint64(m_capInfo.nMaxPixels)) {
        Notice(PopMsg::Kind::Info, tr("Resolution exceeds the maximum resolution limit."));
        return 1;
    }
    m_modeInfo.nWidth = int(nWidth);
    m_modeInfo.nHeight = int(nHeight);
    return 0;
}

int WallCfgBaseInfo::CheckAdvancedParam()
{
    const QList<CustomEdit*> lstEdits{editTotalHPixel, editHSyncFront, eidtHSyncWidth,
                                      editTotalVPixel, editVSyncFront, editVSyncWidth};
    for (CustomEdit* pEdit : lstEdits) {
        if (pEdit->text().isEmpty()) {
            Notice(PopMsg::Kind::Info, tr("Advanced Param cannot be empty."));
            return 1;
        }
    }
    const qint64 lHTotal = cfgEditNumber(editTotalHPixel);
    const qint64 lHFront = cfgEditNumber(editHSyncFront);
    const qint64 lHSync = cfgEditNumber(eidtHSyncWidth);
    const qint64 lVTotal = cfgEditNumber(editTotalVPixel);
    const qint64 lVFront = cfgEditNumber(editVSyncFront);
    const qint64 lVSync = cfgEditNumber(editVSyncWidth);
    if (lHTotal * lVTotal * m_modeInfo.nFrameRate <= kCfgMinPixelClock) {
        Notice(PopMsg::Kind::Info, tr("The calculation result must meet the following condition:\nTotal Horizontal Pixels * Total "
                     "Vertical Pixels * Refresh Rate > 25 MHz"));
        return 1;
    }
    if (lHFront + lHSync + m_modeInfo.nWidth >= lHTotal) {
        Notice(PopMsg::Kind::Info, tr("The calculation result must meet the following condition:\nHorizontally Sync Front Porch + "
                     "Horizontally Sync Width + Horizontal Effective Pixels < Total Horizontal Pixels"));
        return 1;
    }
    if (lVFront + lVSync + m_modeInfo.nHeight >= lVTotal) {
        Notice(PopMsg::Kind::Info, tr("The calculation result must meet the following condition: \nVertically Sync Front Porch + "
                     "Vertically Sync Width + Vertical Effective Pixels < Total Vertical Pixels"));
        return 1;
    }
    m_modeInfo.nHTotal = int(lHTotal);
    m_modeInfo.nHFrontPorch = int(lHFront);
    m_modeInfo.nHSyncWidth = int(lHSync);
    m_modeInfo.nVTotal = int(lVTotal);
    m_modeInfo.nVFrontPorch = int(lVFront);
    m_modeInfo.nVSyncWidth = int(lVSync);
    return 0;
}

void WallCfgBaseInfo::ShowAdvancedParam(const CImgInModeInfo& mode)
{
    editTotalHPixel->setText(QString::number(mode.nHTotal));
    editHSyncFront->setText(QString::number(mode.nHFrontPorch));
    eidtHSyncWidth->setText(QString::number(mode.nHSyncWidth));
    editTotalVPixel->setText(QString::number(mode.nVTotal));
    editVSyncFront->setText(QString::number(mode.nVFrontPorch));
    editVSyncWidth->setText(QString::number(mode.nVSyncWidth));
}

void WallCfgBaseInfo::on_btnFinish_2_clicked()
{
    if (m_pSaveTask)
        return;
    if (CheckResolution() != 0)
        return;
    // The timing is in force only for a custom resolution; in adaptive mode
    // its hidden edits are not the operator's to correct.
    if (IsCustom() && m_modeInfo.nAdvanced && CheckAdvancedParam() != 0) {
        Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED));
        return;
    }
    m_pSaveTask = new InputModeSaveTask(m_modeInfo);
    connect(m_pSaveTask, &TaskThread::sig_Ended, this, &WallCfgBaseInfo::OnSaveFinished);
    if (!m_pWait) {
        m_pWait = new WaitWidget(true);
        m_pWait->AttachTo(this);
    }
    m_pWait->setGeometry(rect());
    m_pWait->show();
    m_pWait->raise();
    btnFinish_2->setEnabled(false);
    m_pSaveTask->start();
}

void WallCfgBaseInfo::OnSaveFinished()
{
    TaskThread* pTask = m_pSaveTask;
    m_pSaveTask = nullptr;
    if (!pTask)
        return;
    const int nRet = pTask->GetResult();
    pTask->deleteLater();
    if (m_pWait)
        m_pWait->hide();
    btnFinish_2->setEnabled(true);
    if (nRet != 0) {
        // Stays open with the operator's values so that they can be corrected.
        Notice(PopMsg::Kind::Failure, tr("Setting input resolution failed."));
        return;
    }
    accept();
}

void WallCfgBaseInfo::on_btnCancel_2_clicked()
{
    if (m_pSaveTask)
        return;
    reject();
}

void WallCfgBaseInfo::Notice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}
