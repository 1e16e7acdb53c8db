/*
 * Edits one text or clock LED of a wall, with a live preview. InitDialog must run after
 * construction: it copies the record, fills the lists from the device's capability and connects
 * the remaining edit slots last. Handlers then write each change into m_oWork, let a signal
 * receiver compute the automatic size where it matters, and emit the copy for display. OK checks
 * the fields, LED counts and area, copies m_oWork into m_oRecord and sends that to the service.
 * Several signals carry out-parameters, so their receivers must be connected directly.
 */
#include "wall_ledinfo.h"
#include "framework/dialog_look.h"
#include "framework/window_front.h"

#include "led_text_layout.h"
#include "wall_ledpane.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/settings/beans_settings.h"
#include "wall/wall_log.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Serves both as the smallest LED width and height and as the smallest font height in pixels.
const int kMinLedPixels = 48;
// Item data that marks the custom entry in the size list. It is not a size: while it is selected,
// ApplySizeRule takes the slider's value instead.
const int kCustomSizeItem = 8;

QLabel* NewLabel(const char* pszName, const QString& strText, QWidget* pParent)
{
    QLabel* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(QLatin1String(pszName));
    return pLabel;
}

CustomEdit* NewNumberEdit(const char* pszName, QWidget* pParent)
{
    CustomEdit* pEdit = new CustomEdit(pParent);
    pEdit->setObjectName(QLatin1String(pszName));
    pEdit->setFixedSize(80, 25);
    return pEdit;
}

QComboBox* NewCombo(const char* pszName, QWidget* pParent)
{
    QComboBox* pCombo = new QComboBox(pParent);
    pCombo->setObjectName(QLatin1String(pszName));
    // A plain list view lets the style sheet reach the pop-up list.
    pCombo->setView(new QListView(pCombo));
    return pCombo;
}

// Adding the first item to an empty combo box selects it and emits currentIndexChanged. Lists
// whose handler is already connected therefore need their signals blocked around this call.
void AddItems(QComboBox* pCombo, const QList<QPair<QString, int>>& lstItem)
{
    for (const auto& oItem : lstItem)
        pCombo->addItem(oItem.first, oItem.second);
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent)
    : DialogEx(parent)
{
    // Has to come first, since the connections below use the widgets it creates. The slots for the
    // type, clock, text, font and colour controls follow in ConnectEditSlots, once the controls
    // hold the record's values.
    BuildForm();
    m_pLedTxt->installEventFilter(this);
    connect(m_pHsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue);
    connect(m_pHsFontSize, &QSlider::valueChanged, this, &WallLedInfo::setFontSizeValue);
    for (CustomEdit* pEdit : {m_pLeLeft, m_pLeTop, m_pLeWidth, m_pLeHeight})
        connect(pEdit, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged);
    connect(m_pCbxFontSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallLedInfo::OnFontSizeChanged);
    connect(m_pCbxMoveMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallLedInfo::OnMoveModeChanged);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &WallLedInfo::setLineEditFontSizeValue);
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &WallLedInfo::OnLineEditFinished);
    connect(m_pLeLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished);
    connect(m_pLeTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished);
    // Connected before slotTextChange, and Qt calls slots in connection order. Surplus lines are
    // thus cut before the text reaches m_oWork.
    connect(m_pLedTxt, &QTextEdit::textChanged, this, &WallLedInfo::LimitLines);
    connect(m_pBtnOK, &QPushButton::clicked, this, &WallLedInfo::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &WallLedInfo::on_btnCancel_clicked);
}

WallLedInfo::~WallLedInfo() = default;

// Creates the widgets and their layout but leaves the combo boxes empty, because their entries
// depend on the capability and edition that InitDialog learns. The widgets end up as children of
// the dialog, so Qt deletes them with it.
void WallLedInfo::BuildForm()
{
    setObjectName(QStringLiteral("WallLedInfo"));
    SetTitle(tr("LED Configuration"));
    SetCanMaximize(false);
    resize(483, 743);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QVBoxLayout* pMain = new QVBoxLayout(this);
    pMain->setSpacing(20);
    pMain->setContentsMargins(20, 45, 20, 20);
    QGridLayout* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(20);
    pGrid->setVerticalSpacing(10);
    pMain->addLayout(pGrid);

    m_pCbxLEDShowType = NewCombo("cbxLEDShowType", this);
    pGrid->addWidget(NewLabel("label_15", tr("LED Type"), this), 0, 0);
    pGrid->addWidget(m_pCbxLEDShowType, 0, 1, 1, 3);

    m_pLeLeft = NewNumberEdit("leLeft", this);
    m_pLeWidth = NewNumberEdit("leWidth", this);
    m_pLeTop = NewNumberEdit("leTop", this);
    m_pLeHeight = NewNumberEdit("leHeight", this);
    pGrid->addWidget(NewLabel("label_11", tr("X Coordinate(px)"), this), 1, 0);
    pGrid->addWidget(m_pLeLeft, 1, 1);
    pGrid->addWidget(NewLabel("label_13", tr("Width(px)"), this), 1, 2);
    pGrid->addWidget(m_pLeWidth, 1, 3);
    pGrid->addWidget(NewLabel("label_12", tr("Y Coordinate(px)"), this), 2, 0);
    pGrid->addWidget(m_pLeTop, 2, 1);
    pGrid->addWidget(NewLabel("label_14", tr("Height(px)"), this), 2, 2);
    pGrid->addWidget(m_pLeHeight, 2, 3);

    m_pLabTimeStyle = NewLabel("labTimeStyle", tr("Time Format"), this);
    m_pWidgetTimeStyle = new QWidget(this);
    // Four panels of this form carry the same object name, so findChild with that name cannot tell
    // them apart; use the members.
    m_pWidgetTimeStyle->setObjectName(QStringLiteral("FarmBackGround"));
    QHBoxLayout* pTimeRow = new QHBoxLayout(m_pWidgetTimeStyle);
    m_pRadio12 = new QRadioButton(tr("12-hour"), m_pWidgetTimeStyle);
    m_pRadio12->setObjectName(QStringLiteral("radioBtn12Hour"));
    m_pRadio24 = new QRadioButton(tr("24-hour"), m_pWidgetTimeStyle);
    m_pRadio24->setObjectName(QStringLiteral("radioBtn24Hour"));
    pTimeRow->addWidget(m_pRadio12);
    pTimeRow->addWidget(m_pRadio24);
    pGrid->addWidget(m_pLabTimeStyle, 3, 0);
    pGrid->addWidget(m_pWidgetTimeStyle, 3, 1, 1, 3);

    m_pWidgetTimeTypecheck = new QWidget(this);
    m_pWidgetTimeTypecheck->setObjectName(QStringLiteral("FarmBackGround"));
    m_pWidgetTimeTypecheck->setMinimumHeight(70);
    QGridLayout* pParts = new QGridLayout(m_pWidgetTimeTypecheck);
    // The order fixes the meaning of the clock flags: index 0, the year, is the last character of
    // the flag string and index 6, the week, is the seventh from the end. Reordering the boxes
    // would change what stored records show.
    const char* const arrName[7] = {"checkYear", "checkMonth", "checkDate", "checkHour",
                                    "checkMinute", "checkSecond", "checkWeek"};
    const QString arrText[7] = {tr("Year"), tr("Month"), tr("Day"), tr("Hour"), tr("Minute"), tr("Second"), tr("Week")};
    for (int i = 0; i < 7; ++i) {
        m_arrPart[i] = new QCheckBox(arrText[i], m_pWidgetTimeTypecheck);
        m_arrPart[i]->setObjectName(QLatin1String(arrName[i]));
        // Three boxes to a row: index 5 goes to row 1, column 2, and index 6 to row 2, column 0,
        // which leaves column 1 of that row for the AM/PM box.
        pParts->addWidget(m_arrPart[i], i / 3, i % 3);
    }
    m_pCheckAmPm = new QCheckBox(tr("AM/PM"), m_pWidgetTimeTypecheck);
    m_pCheckAmPm->setObjectName(QStringLiteral("checkAmPm"));
    pParts->addWidget(m_pCheckAmPm, 2, 1);
    pGrid->addWidget(m_pWidgetTimeTypecheck, 4, 0, 1, 4);

    m_pLabDateStyle = NewLabel("labDateStyle", tr("Date Format"), this);
    m_pCbxDateType = NewCombo("cbxDateType", this);
    pGrid->addWidget(m_pLabDateStyle, 5, 0);
    pGrid->addWidget(m_pCbxDateType, 5, 1, 1, 3);

    m_pLabShowStyle = NewLabel("labShowStyle", tr("Display Style"), this);
    m_pWidgetShowStyle = new QWidget(this);
    m_pWidgetShowStyle->setObjectName(QStringLiteral("FarmBackGround"));
    QHBoxLayout* pRowStyle = new QHBoxLayout(m_pWidgetShowStyle);
    m_pRadioSingle = new QRadioButton(tr("Single Row"), m_pWidgetShowStyle);
    m_pRadioSingle->setObjectName(QStringLiteral("radioBtnSignal"));
    m_pRadioMulti = new QRadioButton(tr("Multiple Rows"), m_pWidgetShowStyle);
    m_pRadioMulti->setObjectName(QStringLiteral("radioBtnMulti"));
    pRowStyle->addWidget(m_pRadioSingle);
    pRowStyle->addWidget(m_pRadioMulti);
    pGrid->addWidget(m_pLabShowStyle, 6, 0);
    pGrid->addWidget(m_pWidgetShowStyle, 6, 1, 1, 3);

    m_pWidgetContent = new QWidget(this);
    m_pWidgetContent->setObjectName(QStringLiteral("FarmBackGround"));
    QHBoxLayout* pContent = new QHBoxLayout(m_pWidgetContent);
    pContent->setContentsMargins(0, 0, 0, 0);
    pContent->addWidget(NewLabel("label", tr("Content"), m_pWidgetContent));
    m_pLedTxt = new MulitLineEdit(this);
    m_pLedTxt->setObjectName(QStringLiteral("ledTxt"));
    m_pLedTxt->setFixedHeight(65);
    m_pLedTxt->setAcceptRichText(false);
    pGrid->addWidget(m_pWidgetContent, 7, 0);
    pGrid->addWidget(m_pLedTxt, 7, 1, 1, 3);

    m_pCbxShowMode = NewCombo("cbxShowMode", this);
    pGrid->addWidget(NewLabel("label_2", tr("Font"), this), 8, 0);
    pGrid->addWidget(m_pCbxShowMode, 8, 1, 1, 3);

    m_pCbxFontSize = NewCombo("cbxFontSize", this);
    pGrid->addWidget(NewLabel("label_6", tr("Font Size"), this), 10, 0);
    pGrid->addWidget(m_pCbxFontSize, 10, 1, 1, 3);
    m_pFrame3 = new QFrame(this);
    m_pFrame3->setObjectName(QStringLiteral("frameLedBackParency"));
    QHBoxLayout* pSizeRow = new QHBoxLayout(m_pFrame3);
    pSizeRow->setContentsMargins(0, 0, 0, 0);
    m_pHsFontSize = new QSlider(Qt::Horizontal, m_pFrame3);
    m_pHsFontSize->setObjectName(QStringLiteral("WallLedSlider"));
    m_pHsFontSize->setMinimumWidth(214);
    // A provisional upper bound; OnFontSizeChanged replaces it with the device's limit when the
    // custom entry is selected.
    m_pHsFontSize->setRange(kMinLedPixels, 1024);
    m_pLineEdit = new CustomEdit(m_pFrame3);
    m_pLineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_pLineEdit->setMaximumSize(48, 20);
    pSizeRow->addWidget(m_pHsFontSize);
    pSizeRow->addWidget(m_pLineEdit);
    pGrid->addWidget(m_pFrame3, 11, 1, 1, 3);
    // Stays hidden until OnFontSizeChanged finds the custom entry selected.
    m_pFrame3->hide();

    m_pCbxFontCap = NewCombo("cbxFontCap", this);
    pGrid->addWidget(NewLabel("label_9", tr("Font Spacing"), this), 12, 0);
    pGrid->addWidget(m_pCbxFontCap, 12, 1, 1, 3);

    m_pCbxLeftRight = NewCombo("cbxLeftRight", this);
    m_pCbxUpDown = NewCombo("cbxUpDown", this);
    pGrid->addWidget(NewLabel("label_10", tr("Font Alignment"), this), 13, 0);
    pGrid->addWidget(m_pCbxLeftRight, 13, 1);
    pGrid->addWidget(m_pCbxUpDown, 13, 2, 1, 2);

    m_pBtnFontColor = new QPushButton(this);
    m_pBtnFontColor->setObjectName(QStringLiteral("btnFontColor"));
    m_pBtnFontColor->setFixedSize(80, 25);
    m_pBtnBackColor = new QPushButton(this);
    m_pBtnBackColor->setObjectName(QStringLiteral("btnBackColor"));
    m_pBtnBackColor->setFixedSize(80, 25);
    pGrid->addWidget(NewLabel("label_7", tr("Font Color"), this), 15, 0);
    pGrid->addWidget(m_pBtnFontColor, 15, 1);
    pGrid->addWidget(NewLabel("label_8", tr("Background Color"), this), 15, 2);
    pGrid->addWidget(m_pBtnBackColor, 15, 3);

    m_pCbxTransparent = NewCombo("cbxTransparent", this);
    pGrid->addWidget(NewLabel("label_4", tr("Transparent"), this), 16, 0);
    pGrid->addWidget(m_pCbxTransparent, 16, 1, 1, 3);

    m_pLabelMovingSpeed = NewLabel("labelMovingSpeed", tr("Scrolling Speed"), this);
    m_pFrame2 = new QFrame(this);
    m_pFrame2->setObjectName(QStringLiteral("frameLedBackParency"));
    QHBoxLayout* pSpeedRow = new QHBoxLayout(m_pFrame2);
    pSpeedRow->setContentsMargins(0, 0, 0, 0);
    m_pHsMovingSpeed = new QSlider(Qt::Horizontal, m_pFrame2);
    m_pHsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    m_pHsMovingSpeed->setMinimumWidth(214);
    m_pLabelMoveSpeedValue = NewLabel("labelMoveSpeedValue", QString(), m_pFrame2);
    m_pLabelMoveSpeedValue->setFixedSize(40, 20);
    pSpeedRow->addWidget(m_pHsMovingSpeed);
    pSpeedRow->addWidget(m_pLabelMoveSpeedValue);
    pGrid->addWidget(m_pLabelMovingSpeed, 20, 0);
    pGrid->addWidget(m_pFrame2, 20, 1, 1, 3);

    m_pLabelMoveMode = NewLabel("labelMoveMode", tr("Scrolling Mode"), this);
    m_pCbxMoveMode = NewCombo("cbxMoveMode", this);
    pGrid->addWidget(m_pLabelMoveMode, 22, 0);
    pGrid->addWidget(m_pCbxMoveMode, 22, 1, 1, 3);

    QHBoxLayout* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOK);
    pButtons->addWidget(m_pBtnCancel);
    pMain->addStretch();
    pMain->addLayout(pButtons);
    TxtRc::SetDefaultButton(m_pBtnOK);

    // The groups keep each pair exclusive. The defaults checked below make sure one button of each
    // pair is on before a record is loaded.
    m_pTimeGroup = new QButtonGroup(this);
    m_pTimeGroup->addButton(m_pRadio12);
    m_pTimeGroup->addButton(m_pRadio24);
    m_pRowGroup = new QButtonGroup(this);
    m_pRowGroup->addButton(m_pRadioSingle);
    m_pRowGroup->addButton(m_pRadioMulti);
    m_pRadio12->setChecked(true);
    m_pRadioSingle->setChecked(true);
}

QCheckBox* WallLedInfo::PartBox(int nIndex) const
{
    // An index outside 0 to 6 gives null, so the caller has to test the result.
    return nIndex >= 0 && nIndex < 7 ? m_arrPart[nIndex] : nullptr;
}

bool WallLedInfo::IsCustomSize() const
{
    // The capability alone decides between two size scales: multiples from 1x to 7x, or pixel
    // heights from 48 upwards. The answer means something only after InitDialog has stored m_oCap.
    return LedTextLayout::IsCustomSize(&m_oCap);
}

void WallLedInfo::SelectData(QComboBox* pCombo, int nData, bool bFirstWhenNone)
{
    // Without bFirstWhenNone a value that is not in the list leaves the combo box with no
    // selection. That keeps an unlisted stored value from being shown as something else.
    int nIndex = pCombo->findData(nData);
    if (nIndex < 0 && bFirstWhenNone)
        nIndex = 0;
    pCombo->setCurrentIndex(nIndex);
}

QString WallLedInfo::ColorStyle(const QString& strColor)
{
    // Takes a colour in any notation style sheets accept; the callers pass both "#00ff00" and
    // "rgb(0,255,0)" forms.
    return QStringLiteral("QPushButton{background-color: %1;border: 1px solid #B2B6B9;border-radius: 2px;}")
        .arg(strColor);
}

// ---- opening -------------------------------------------------------------------------

void WallLedInfo::InitDialog(qint64 lWallId, const CVideoWallLEDBean* pLed, CRXCCapability oCap, int& nWallWidth,
                             int& nWallHeight, int nScrollCount)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_lWallId = lWallId;
    // With a null pLed the record keeps the member's initial values. An id of -1 is what marks an
    // LED as new further down and when it is stored.
    if (pLed)
        m_oRecord = *pLed;
    // Kept apart from m_oRecord, because OK overwrites m_oRecord before the service has answered.
    // After a refusal the next OK must still know which type and scrolling mode the canvas counts
    // for this LED.
    m_oOpened = m_oRecord;
    m_oCap = oCap;
    m_nWallWidth = nWallWidth;
    m_nWallHeight = nWallHeight;
    const int W = m_nWallWidth;
    const int H = m_nWallHeight;

    // SetNumRange takes the maximum first. The start stops 48 pixels short of the wall's end, so
    // the smallest LED still fits: a wall 1920 wide allows 0 to 1872. The qMax keeps a wall under
    // 48 from wrapping to a huge unsigned value.
    m_pLeLeft->SetNumRange(quint64(qMax(0, W - kMinLedPixels)), 0, nullptr);
    m_pLeTop->SetNumRange(quint64(qMax(0, H - kMinLedPixels)), 0, nullptr);
    // The size may at first span the whole wall, whatever the start is. Leaving the X or Y field
    // narrows it, and OK checks the sum again.
    m_pLeWidth->SetNumRange(quint64(qMax(kMinLedPixels, W)), kMinLedPixels, nullptr);
    m_pLeHeight->SetNumRange(quint64(qMax(kMinLedPixels, H)), kMinLedPixels, nullptr);

    // Text and clock part mirror each other.
    if (m_oRecord.nLedType == 1) {
        // For a clock the clock fields are the ones that count, so they overwrite the common ones.
        // The controls below can then read the common fields for both types.
        m_oRecord.nBgColor = m_oRecord.nClockBgColor;
        m_oRecord.nTransparent = m_oRecord.nClockTransparent;
        m_oRecord.oFont = m_oRecord.oClockStyle.oFont;
    } else {
        m_oRecord.nClockBgColor = m_oRecord.nBgColor;
        m_oRecord.nClockTransparent = m_oRecord.nTransparent;
        m_oRecord.oClockStyle.oFont = m_oRecord.oFont;
    }
    // Copied after the mirroring, so both halves agree from the start. Edits go to this copy,
    // while the code below goes on reading the stored values from m_oRecord.
    m_oWork = m_oRecord;
    Recompute();

    // Type.
    AddItems(m_pCbxLEDShowType, {{tr("Text"), 0}, {tr("Time"), 1}});
    SelectData(m_pCbxLEDShowType, m_oRecord.nLedType, true);
    // The index can stand for the type because the two entries carry data 0 and 1 in that order.
    // An unknown stored type falls back to entry 0, text.
    m_oWork.nLedType = m_pCbxLEDShowType->currentIndex();
    UpdateTypeControls();

    // Clock switches, read from the end.
    const std::string& strFlags = m_oRecord.oClockStyle.strShowFlags;
    if (strFlags.size() >= 7) {
        // Index 0 reads the last character. "0000000111" therefore checks year, month and day and
        // clears the rest; a string shorter than seven characters leaves the boxes as they were.
        for (int i = 0; i < 7; ++i)
            m_arrPart[i]->setChecked(strFlags[strFlags.size() - 1 - size_t(i)] == '1');
    }
    (m_oRecord.oClockStyle.n24Hour == 0 ? m_pRadio12 : m_pRadio24)->setChecked(true);
    // The AM/PM switch has a meaning for the 12-hour clock only, so it is hidden, with its state
    // kept, for the 24-hour one.
    m_pCheckAmPm->setVisible(!m_pRadio24->isChecked());
    m_pCheckAmPm->setChecked(m_oRecord.oClockStyle.nAmPm != 0);

    // Date formats as the pane shows them with every part on.
    std::string strLanguage;
    pSvc->GetSysConfig(SYSCFG_LANGUAGE, strLanguage);
    CWallDigitalClockStyle oAll;
    oAll.strShowFlags = "1111111";
    // The Chinese setting offers one format more than the others. Format numbers start at 1 and
    // are stored as item data, so entry 0 is format 1.
    const int nFormats = strLanguage == "Chs" ? 12 : 11;
    for (int nFormat = 1; nFormat <= nFormats; ++nFormat) {
        oAll.nDateFormat = nFormat;
        m_pCbxDateType->addItem(WallLedPane::DateText(oAll), nFormat);
    }
    SelectData(m_pCbxDateType, m_oRecord.oClockStyle.nDateFormat, true);
    // Taken back from the list, because a stored format outside it has just been replaced by the
    // first entry.
    m_oWork.oClockStyle.nDateFormat = m_pCbxDateType->currentData().toInt();
    (m_oRecord.oClockStyle.bSingleRow ? m_pRadioSingle : m_pRadioMulti)->setChecked(true);

    // Fonts by edition.
    CDeviceVerInfo oVersion;
    pSvc->GetDevVersion(oVersion);
    if (oVersion.nInternational != 0)
        AddItems(m_pCbxShowMode, {{QStringLiteral("Arial"), 3}});
    else
        AddItems(m_pCbxShowMode, {{QStringLiteral("宋体"), 0}, {QStringLiteral("黑体"), 1}, {QStringLiteral("楷体"), 2}});
    // A stored font missing from this edition's list shows as no selection and stays in m_oWork.
    // Font 0 under the international list is such a case: it survives unless the user picks
    // another. A new LED has no font to keep, so it takes the first entry.
    if (m_oRecord.lId != -1) {
        SelectData(m_pCbxShowMode, m_oRecord.oFont.nFont, false);
    } else {
        m_pCbxShowMode->setCurrentIndex(0);
        m_oWork.oFont.nFont = m_pCbxShowMode->currentData().toInt();
    }

    // Size: the handler runs once for the selection.
    m_pCbxFontSize->blockSignals(true);
    if (!IsCustomSize()) {
        AddItems(m_pCbxFontSize, {{QStringLiteral("1x"), 0}, {QStringLiteral("2x"), 1}, {QStringLiteral("3x"), 2},
                                  {QStringLiteral("4x"), 3}, {QStringLiteral("5x"), 4}, {QStringLiteral("6x"), 5},
                                  {QStringLiteral("7x"), 6}, {tr("Auto"), 7}});
        SelectData(m_pCbxFontSize, m_oRecord.oFont.nSize, false);
        m_pCbxFontSize->blockSignals(false);
        // The selection was made with signals blocked, so the handler has to be called by hand to
        // set up the slider row and the working size.
        OnFontSizeChanged(m_pCbxFontSize->currentIndex());
    } else {
        AddItems(m_pCbxFontSize, {{tr("Auto"), 7}, {tr("Custom"), kCustomSizeItem}});
        // On this scale a stored size other than the automatic one counts as custom; its pixel
        // value goes to the slider and the edit below.
        m_pCbxFontSize->setCurrentIndex(m_oRecord.oFont.nSize == LedTextLayout::kAutoSize ? 0 : 1);
        m_pCbxFontSize->blockSignals(false);
        OnFontSizeChanged(m_pCbxFontSize->currentIndex());
        m_pHsFontSize->setValue(m_oRecord.oFont.nSize);
        m_pLineEdit->setText(QString::number(m_oRecord.oFont.nSize));
    }

    // Spacing, alignments, scrolling mode.
    if (!LedTextLayout::IsCustomSize(&m_oCap))
        AddItems(m_pCbxFontCap, {{QStringLiteral("1x"), 0}, {QStringLiteral("2x"), 1}, {QStringLiteral("3x"), 2},
                                 {QStringLiteral("4x"), 3}, {QStringLiteral("5x"), 4}});
    else
        AddItems(m_pCbxFontCap, {{tr("Auto"), 10}, {QStringLiteral("1x"), 0}, {QStringLiteral("2x"), 5},
                                 {QStringLiteral("3x"), 1}, {QStringLiteral("4x"), 6}, {QStringLiteral("5x"), 2},
                                 {QStringLiteral("6x"), 7}, {QStringLiteral("7x"), 3}, {QStringLiteral("8x"), 8},
                                 {QStringLiteral("9x"), 4}, {QStringLiteral("10x"), 9}});
    // Spacing codes do not follow the list order and differ between the two lists: 2x is code 1 in
    // the first and code 5 in the second. Selection therefore has to go by item data, not by
    // index.
    SelectData(m_pCbxFontCap, m_oRecord.oFont.nSpacing, false);
    AddItems(m_pCbxLeftRight, {{tr("Align Left"), 0}, {tr("Align Center"), 1}, {tr("Align Right"), 2}});
    SelectData(m_pCbxLeftRight, m_oRecord.oFont.nHAlign, false);
    AddItems(m_pCbxUpDown, {{tr("Align Top"), 0}, {tr("Align Center"), 1}, {tr("Align Bottom"), 2}});
    SelectData(m_pCbxUpDown, m_oRecord.oFont.nVAlign, false);
    // The handler has been connected since construction. Unblocked, the first item added would run
    // it with the static mode before the stored mode is selected.
    m_pCbxMoveMode->blockSignals(true);
    AddItems(m_pCbxMoveMode, {{tr("Static"), 0}, {tr("From Left to Right"), 2}, {tr("From Right to Left"), 1},
                              {tr("From Top to Bottom"), 4}, {tr("From Bottom to Top"), 3}});
    SelectData(m_pCbxMoveMode, m_oRecord.oFont.nScrollMode, false);
    m_pCbxMoveMode->blockSignals(false);
    OnMoveModeChanged(m_pCbxMoveMode->currentIndex());

    AddItems(m_pCbxTransparent, {{tr("Yes"), 100}, {tr("No"), 0}});
    SelectData(m_pCbxTransparent, m_oRecord.nTransparent, true);
    // A value other than 0 or 100 matches no entry and falls to the first, so a stored 50 becomes
    // 100. Both halves of the working copy take the result.
    m_oWork.nTransparent = m_oWork.nClockTransparent = m_pCbxTransparent->currentData().toInt();

    // Raising the minimum to 1 moves the fresh slider off 0 and already runs setMovingSpeedValue,
    // which writes 1 into m_oWork. The stored speed is therefore read from m_oRecord; the slider
    // clamps it, so 0 becomes 1.
    m_pHsMovingSpeed->setRange(1, 10);
    m_pHsMovingSpeed->setPageStep(1);
    m_pHsMovingSpeed->setValue(m_oRecord.oFont.nScrollSpeed);
    // Called directly because setValue emits nothing when the value does not change, and the label
    // must be filled in any case.
    setMovingSpeedValue(m_pHsMovingSpeed->value());

    // Stored text separates its lines with carriage returns, while the edit works with line feeds;
    // slotTextChange converts the other way.
    m_pLedTxt->setPlainText(QString::fromStdString(m_oRecord.strText).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // Colours are numbers of the form 0xRRGGBB. Padding to six hex digits keeps low values valid:
    // 255 becomes "#0000ff" rather than "#ff".
    m_pBtnFontColor->setStyleSheet(ColorStyle(QStringLiteral("#%1").arg(m_oRecord.oFont.nColor & 0xffffff, 6, 16, QLatin1Char('0'))));
    m_pBtnBackColor->setStyleSheet(ColorStyle(QStringLiteral("#%1").arg(m_oRecord.nBgColor & 0xffffff, 6, 16, QLatin1Char('0'))));

    QRectF oPixel;
    // The receiver fills oPixel before emit returns. The stored area is read here, ahead of the
    // four setText calls, which run OnCoordTextChanged and change m_oWork's area while the fields
    // are only partly filled.
    emit convert_pos_2_pixel(m_oRecord.rcArea, oPixel);
    m_pLeLeft->setText(QString::number(qRound(oPixel.x())));
    m_pLeTop->setText(QString::number(qRound(oPixel.y())));
    m_pLeWidth->setText(QString::number(qRound(oPixel.width())));
    m_pLeHeight->setText(QString::number(qRound(oPixel.height())));

    const bool bScroll = m_oCap.nMaxScrollLed > 0 && m_oWork.nLedType == 0;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pLabelMovingSpeed, m_pFrame2, m_pLabelMoveMode, m_pCbxMoveMode})
        pWidget->setVisible(bScroll);

    // Set this late on purpose: the OnMoveModeChanged call above has already gone through
    // UpdateScrollCount. The caller's count and the stored mode are the starting point for later
    // changes.
    m_nPrevMoveIndex = m_pCbxMoveMode->currentIndex();
    m_nScrollCount = nScrollCount;
    // Runs once more with all four fields in place, so the working area no longer rests on a
    // half-filled state, and a field whose text did not change is covered too.
    OnCoordTextChanged();
    Refresh();
    // Last, so that filling the controls above did not run these slots and overwrite stored values
    // that have no matching entry. It must run once per dialog, since a second call would connect
    // each slot twice.
    ConnectEditSlots();
}

void WallLedInfo::ConnectEditSlots()
{
    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_pCbxLEDShowType, comboChanged, this, &WallLedInfo::slotLEDShowTypeValue);
    // The signal is clicked, not toggled: it comes from the user's action and not from setChecked,
    // so code can set these buttons without starting an edit.
    connect(m_pRadio12, &QRadioButton::clicked, this, &WallLedInfo::slotTimeFormatChange);
    connect(m_pRadio24, &QRadioButton::clicked, this, &WallLedInfo::slotTimeFormatChange);
    for (QCheckBox* pBox : m_arrPart)
        connect(pBox, &QCheckBox::clicked, this, &WallLedInfo::slotTimeTypeCheckChange);
    connect(m_pCheckAmPm, &QCheckBox::clicked, this, &WallLedInfo::slotAmPmChange);
    connect(m_pCbxDateType, comboChanged, this, &WallLedInfo::slotDateFormatChange);
    connect(m_pRadioSingle, &QRadioButton::clicked, this, &WallLedInfo::slotDisplayStyleChange);
    connect(m_pRadioMulti, &QRadioButton::clicked, this, &WallLedInfo::slotDisplayStyleChange);
    connect(m_pLedTxt, &QTextEdit::textChanged, this, &WallLedInfo::slotTextChange);
    connect(m_pCbxShowMode, comboChanged, this, &WallLedInfo::slotFontChange);
    connect(m_pCbxFontCap, comboChanged, this, &WallLedInfo::slotFontCapChange);
    connect(m_pCbxLeftRight, comboChanged, this, &WallLedInfo::slotLevelTypeChange);
    connect(m_pCbxUpDown, comboChanged, this, &WallLedInfo::slotVerticalTypeChange);
    connect(m_pBtnFontColor, &QPushButton::clicked, this, &WallLedInfo::on_btnFontColor_clicked);
    connect(m_pBtnBackColor, &QPushButton::clicked, this, &WallLedInfo::on_btnBackColor_clicked);
    connect(m_pCbxTransparent, comboChanged, this, &WallLedInfo::slotTransparentChange);
}

// ---- live editing ------------------------------------------------------------------------

void WallLedInfo::Refresh()
{
    // Sends the whole working copy, so the receiver needs no knowledge of which field changed.
    // Nothing is stored by this.
    emit signalRefreshLedShow(m_oWork);
}

void WallLedInfo::Recompute()
{
    // Handlers that call both run this before Refresh, so that a size the receiver puts into
    // m_oWork is already in the copy sent for display.
    emit sign_CalcAutoSize(m_oWork);
}

void WallLedInfo::Mirror()
{
    // Copies the font alone. Background colour and transparency also exist twice, and their
    // handlers set both fields themselves.
    m_oWork.oClockStyle.oFont = m_oWork.oFont;
}

void WallLedInfo::UpdateTypeControls()
{
    const bool bText = m_pCbxLEDShowType->currentData().toInt() == 0;
    m_pWidgetContent->setVisible(bText);
    m_pLedTxt->setVisible(bText);
    // Scrolling needs a text LED and a device that allows at least one scrolling LED; for a clock
    // the speed and mode rows are hidden.
    const bool bScroll = bText && m_oCap.nMaxScrollLed > 0;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pFrame2, m_pLabelMovingSpeed, m_pLabelMoveMode, m_pCbxMoveMode})
        pWidget->setVisible(bScroll);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pLabTimeStyle, m_pWidgetTimeStyle, m_pWidgetTimeTypecheck,
                                                           m_pLabDateStyle, m_pCbxDateType, m_pLabShowStyle,
                                                           m_pWidgetShowStyle})
        pWidget->setVisible(!bText);
}

void WallLedInfo::slotLEDShowTypeValue(int nIndex)
{
    // The index equals the type because the list holds text at 0 and time at 1. An entry added in
    // another order would break this.
    m_oWork.nLedType = nIndex;
    UpdateTypeControls();
    Recompute();
    Refresh();
}

int WallLedInfo::FieldValue(CustomEdit* pEdit) const
{
    // An empty or non-numeric field gives 0, so callers that must tell empty from zero test the
    // text themselves.
    return pEdit->text().toInt();
}

void WallLedInfo::OnCoordTextChanged()
{
    const int x = FieldValue(m_pLeLeft);
    const int y = FieldValue(m_pLeTop);
    const int w = FieldValue(m_pLeWidth);
    const int h = FieldValue(m_pLeHeight);
    // While a field is empty, as when the user clears it to type a new number, the marker shrinks
    // to one pixel at the origin. The area below is still computed, with 0 for the empty field.
    const bool bAll = !m_pLeLeft->text().isEmpty() && !m_pLeTop->text().isEmpty() && !m_pLeWidth->text().isEmpty()
                      && !m_pLeHeight->text().isEmpty();
    QRect oMark = bAll ? QRect(x, y, w, h) : QRect(0, 0, 1, 1);
    emit sig_AreaChanged(oMark);
    // Starts from the present area, so it stays as it is if no receiver converts the pixels.
    QRectF oArea = m_oWork.rcArea;
    emit convert_pixel_2_pos(QRectF(x, y, w, h), oArea);
    m_oWork.rcArea = oArea;
    Recompute();
    Refresh();
}

void WallLedInfo::OnStartXEditFinished()
{
    // The width may reach from the start to the wall's right edge, but its limit does not fall
    // below 48. On a wall 1920 wide, a start of 1800 allows up to 120. A start of 1900 leaves 20,
    // so the limit becomes 48 and OK refuses the sum.
    const int nRoom = m_nWallWidth - FieldValue(m_pLeLeft);
    m_pLeWidth->SetNumRange(quint64(nRoom > 0 ? qMax(kMinLedPixels, nRoom) : kMinLedPixels), kMinLedPixels, nullptr);
}

void WallLedInfo::OnStartYEditFinished()
{
    // The same rule for the height. A negative remainder must not reach the unsigned conversion,
    // where it would turn into an enormous limit.
    const int nRoom = m_nWallHeight - FieldValue(m_pLeTop);
    m_pLeHeight->SetNumRange(quint64(nRoom > 0 ? qMax(kMinLedPixels, nRoom) : kMinLedPixels), kMinLedPixels, nullptr);
}

void WallLedInfo::slotTimeFormatChange()
{
    m_oWork.oClockStyle.n24Hour = m_pRadio24->isChecked() ? 1 : 0;
    m_pCheckAmPm->setVisible(!m_pRadio24->isChecked());
    Refresh();
}

void WallLedInfo::slotTimeTypeCheckChange()
{
    // Week, second, minute, hour, day, month, year.
    QString strFlags = QStringLiteral("000");
    // Counting down puts the year last, which is the order InitDialog reads back. With year, month
    // and day checked the result is "0000000111": three fixed zeros, then seven flags.
    for (int i = 6; i >= 0; --i)
        strFlags += m_arrPart[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    m_oWork.oClockStyle.strShowFlags = strFlags.toStdString();
    Recompute();
    Refresh();
}

void WallLedInfo::slotAmPmChange()
{
    m_oWork.oClockStyle.nAmPm = m_pCheckAmPm->isChecked() ? 1 : 0;
    Recompute();
    Refresh();
}

void WallLedInfo::slotDateFormatChange()
{
    m_oWork.oClockStyle.nDateFormat = m_pCbxDateType->currentData().toInt();
    Refresh();
}

void WallLedInfo::slotDisplayStyleChange()
{
    // One row or several changes how much room the clock's text takes, so the automatic size is
    // computed again before the preview.
    m_oWork.oClockStyle.bSingleRow = m_pRadioSingle->isChecked();
    Recompute();
    Refresh();
}

void WallLedInfo::slotTextChange()
{
    QString strText = m_pLedTxt->toPlainText();
    // The record keeps carriage returns between lines; InitDialog turns them back into line feeds
    // for the edit.
    strText.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    m_oWork.strText = strText.toStdString();
    Recompute();
    Refresh();
}

void WallLedInfo::LimitLines()
{
    const int nMaxLines = m_oCap.nMaxLedLines;
    // A limit of zero or less means that no lines are cut here.
    if (nMaxLines <= 0)
        return;
    // Catches what the key filter cannot, such as pasted text. With a limit of 4, six pasted lines
    // are cut to the first four. Setting the text runs this slot again, and that second pass
    // returns because the count now fits.
    const QStringList lstLine = m_pLedTxt->toPlainText().split(QLatin1Char('\n'));
    if (lstLine.size() <= nMaxLines)
        return;
    // The first lines stay; the cursor goes to the end of what is kept.
    m_pLedTxt->setPlainText(lstLine.mid(0, nMaxLines).join(QLatin1Char('\n')));
    m_pLedTxt->moveCursor(QTextCursor::End);
}

bool WallLedInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pLedTxt && pEvent->type() == QEvent::KeyPress) {
        // Swallows Return and Enter once the document has as many blocks as the device allows
        // lines. Without this the new line would appear and be cut by LimitLines, which moves the
        // cursor to the end. An empty document already counts as one block.
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if ((nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
            && m_pLedTxt->document()->blockCount() >= m_oCap.nMaxLedLines)
            return true;
    }
    return DialogEx::eventFilter(pWatched, pEvent);
}

void WallLedInfo::slotFontChange()
{
    m_oWork.oFont.nFont = m_pCbxShowMode->currentData().toInt();
    Mirror();
    Refresh();
}

void WallLedInfo::ApplySizeRule()
{
    // On the pixel scale the automatic entry stores its own code and the custom one stores the
    // slider's value passed through Even. On the multiples scale the item data is the size itself.
    // Mirror then gives the clock part the same font.
    if (IsCustomSize())
        m_oWork.oFont.nSize = m_pCbxFontSize->currentData().toInt() == LedTextLayout::kAutoSize
                                  ? int(LedTextLayout::kAutoSize)
                                  : Even(m_pHsFontSize->value());
    else
        m_oWork.oFont.nSize = m_pCbxFontSize->currentData().toInt();
    Mirror();
}

void WallLedInfo::OnFontSizeChanged(int nIndex)
{
    if (m_pCbxFontSize->itemData(nIndex).toInt() == kCustomSizeItem) {
        // The decoder's largest free height stays the limit.
        const int nMax = qMax(kMinLedPixels, m_oCap.nMaxFontSize);
        m_pFrame3->show();
        m_pHsFontSize->setRange(kMinLedPixels, nMax);
        m_pHsFontSize->setPageStep(1);
        m_pLineEdit->SetNumRange(quint64(nMax), kMinLedPixels, nullptr);
        m_pLineEdit->setToolTip(tr("Please enter an even number in the range of %1-%2").arg(kMinLedPixels).arg(nMax));
        // The slider starts from the size in m_oRecord and clamps it to the new range. If its
        // value changes, setFontSizeValue runs and fills the edit.
        m_pHsFontSize->setValue(m_oRecord.oFont.nSize);
    } else {
        m_pFrame3->hide();
    }
    // Runs after the range is set, because on the pixel scale it reads the slider, whose value the
    // new range may have moved.
    ApplySizeRule();
    Recompute();
    Refresh();
}

void WallLedInfo::setFontSizeValue(int nValue)
{
    // m_nLastShownSize stops the slider and the edit from calling each other in turn. Moving the
    // slider to 60 notes 60 and writes "60"; the edit's slot then finds 60 already noted and
    // stops.
    if (nValue != m_nLastShownSize) {
        m_nLastShownSize = nValue;
        m_pLineEdit->setText(QString::number(nValue));
    }
    ApplySizeRule();
    Recompute();
    Refresh();
}

void WallLedInfo::setLineEditFontSizeValue()
{
    const QString strText = m_pLineEdit->text();
    const int nValue = strText.isEmpty() ? kMinLedPixels : strText.toInt();
    // 48 is a size like any other.
    if (nValue != m_nLastShownSize && nValue >= kMinLedPixels && nValue <= qMax(kMinLedPixels, m_oCap.nMaxFontSize)) {
        // Noted before the slider moves, so setFontSizeValue does not rewrite the text while the
        // user types. On the way to "72" the lone "7" lies below 48 and is ignored; "72" moves the
        // slider, which applies the size.
        m_nLastShownSize = nValue;
        m_pHsFontSize->setValue(nValue);
    }
}

void WallLedInfo::OnLineEditFinished()
{
    // Typing is left alone until the field is finished, and then the text is brought into range.
    // An empty field or "20" becomes 48, and a number above the device's limit becomes that limit.
    // Writing the text passes the value on to the slider.
    int nValue = Even(m_pLineEdit->text().toInt());
    nValue = qMax(nValue, kMinLedPixels);
    nValue = qMin(nValue, qMax(kMinLedPixels, m_oCap.nMaxFontSize));
    m_pLineEdit->setText(QString::number(nValue));
}

void WallLedInfo::slotFontCapChange()
{
    m_oWork.oFont.nSpacing = m_pCbxFontCap->currentData().toInt();
    Mirror();
    Refresh();
}

void WallLedInfo::slotLevelTypeChange()
{
    m_oWork.oFont.nHAlign = m_pCbxLeftRight->currentData().toInt();
    Mirror();
    Refresh();
}

void WallLedInfo::slotVerticalTypeChange()
{
    m_oWork.oFont.nVAlign = m_pCbxUpDown->currentData().toInt();
    Mirror();
    Refresh();
}

bool WallLedInfo::PickColor(int nColor, int& nPicked)
{
    // The mask drops whatever lies above the 24 colour bits.
    QColorDialog oDlg(QColor(QRgb(nColor & 0xffffff)), nullptr);
    // Qt's own dialog is needed because the search for the button box below works on Qt child
    // widgets, which a native dialog does not offer.
    oDlg.setOption(QColorDialog::DontUseNativeDialog);
    DialogLook::Apply(&oDlg);
    WindowFront::OpenOver(&oDlg, this);
    if (QDialogButtonBox* pBox = oDlg.findChild<QDialogButtonBox*>()) {
        if (QPushButton* pOk = pBox->button(QDialogButtonBox::Ok))
            pOk->setText(tr("OK"));
        if (QPushButton* pCancel = pBox->button(QDialogButtonBox::Cancel))
            pCancel->setText(tr("Cancel"));
    }
    // On cancel nPicked is left untouched, so the callers return before they use it.
    if (oDlg.exec() != QDialog::Accepted)
        return false;
    const QColor oColor = oDlg.selectedColor();
    // Packs the parts as 0xRRGGBB: red 255, green 128 and blue 0 give 16711680 + 32768 + 0 =
    // 16744448. The button styles take the same number apart again into rgb(255,128,0).
    nPicked = oColor.red() * 65536 + oColor.green() * 256 + oColor.blue();
    return true;
}

void WallLedInfo::on_btnFontColor_clicked()
{
    int nColor = 0;
    if (!PickColor(m_oWork.oFont.nColor, nColor))
        return;
    m_oWork.oFont.nColor = nColor;
    m_pBtnFontColor->setStyleSheet(
        ColorStyle(QStringLiteral("rgb(%1,%2,%3)").arg(nColor >> 16).arg((nColor >> 8) & 0xff).arg(nColor & 0xff)));
    Mirror();
    Refresh();
}

void WallLedInfo::on_btnBackColor_clicked()
{
    int nColor = 0;
    if (!PickColor(m_oWork.nBgColor, nColor))
        return;
    // Text and clock background are set together, because Mirror copies the font alone.
    m_oWork.nBgColor = m_oWork.nClockBgColor = nColor;
    m_pBtnBackColor->setStyleSheet(
        ColorStyle(QStringLiteral("rgb(%1,%2,%3)").arg(nColor >> 16).arg((nColor >> 8) & 0xff).arg(nColor & 0xff)));
    Refresh();
}

void WallLedInfo::slotTransparentChange()
{
    m_oWork.nTransparent = m_oWork.nClockTransparent = m_pCbxTransparent->currentData().toInt();
    Refresh();
}

void WallLedInfo::setMovingSpeedValue(int nValue)
{
    m_pLabelMoveSpeedValue->setText(QStringLiteral("%1x").arg(nValue));
    // Read from the slider, which has already clamped the value to 1 to 10.
    m_oWork.oFont.nScrollSpeed = m_pHsMovingSpeed->value();
    Refresh();
}

void WallLedInfo::UpdateScrollCount(int nModeIndex)
{
    // Entry 0 is the static mode. Going from static to a scrolling mode adds one and going back
    // takes one off, while a change between two scrolling modes leaves the count alone.
    if (m_nPrevMoveIndex != 0 && nModeIndex == 0)
        --m_nScrollCount;
    else if (m_nPrevMoveIndex == 0 && nModeIndex != 0)
        ++m_nScrollCount;
    m_nPrevMoveIndex = nModeIndex;
}

void WallLedInfo::OnMoveModeChanged(int nIndex)
{
    // With no selection the mode counts as static.
    const int nMode = nIndex >= 0 ? m_pCbxMoveMode->itemData(nIndex).toInt() : 0;
    // The separate limit for static text applies when the LED does not scroll and the device uses
    // pixel sizes; otherwise nMaxLedTextLen rules. The edit gets a third of the chosen limit,
    // rounded down, so 512 allows 170 characters.
    const bool bLimitAll = nMode != 0 || !IsCustomSize();
    const int nLimit = (bLimitAll ? m_oCap.nMaxLedTextLen : m_oCap.nMaxStaticTextLen) / 3;
    m_pLedTxt->SetLimit(nLimit, 1);
    m_pLedTxt->setToolTip(
        tr("At least 1 character. Up to %1 characters and %2 lines.").arg(nLimit).arg(m_oCap.nMaxLedLines));
    // Switching to the limit for scrolling text can leave the present text too long, so its end is
    // cut off. In the static case with pixel sizes existing text is not shortened here.
    if (bLimitAll && m_pLedTxt->toPlainText().size() > nLimit)
        m_pLedTxt->setPlainText(m_pLedTxt->toPlainText().left(nLimit));
    UpdateScrollCount(nIndex);
    m_oWork.oFont.nScrollMode = nMode;
    Refresh();
}

void WallLedInfo::on_btnCancel_clicked()
{
    // The live edits went into m_oWork and to the preview, and nothing has been sent to the
    // service. This call does not emit the old values again.
    reject();
}

// ---- OK: checks and storing ----------------------------------------------------------------

bool WallLedInfo::Refuse(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
    return false;
}

void WallLedInfo::on_btnOK_clicked()
{
    // The editor's own checks, in their order, name the rule (the fields'
    // shared entry check would answer the range first).
    if (m_pLeLeft->text().isEmpty() || m_pLeTop->text().isEmpty() || m_pLeWidth->text().isEmpty()
        || m_pLeHeight->text().isEmpty()) {
        Refuse(tr("Please complete the settings."));
        return;
    }
    if (m_pCbxLEDShowType->currentData().toInt() == 0 && m_pLedTxt->toPlainText().isEmpty()) {
        Refuse(tr("The content cannot be empty."));
        return;
    }
    const int m = m_pCbxMoveMode->currentIndex() >= 0 ? m_pCbxMoveMode->currentData().toInt() : 0;
    // Limits are checked at OK rather than while editing, so the user may try modes freely in the
    // preview.
    if (m_oWork.nLedType == 0) {
        qint32 nScrolling = 0;
        qint32 nStatic = 0;
        emit sign_getDLEDCount(nScrolling, nStatic);
        // The other text LEDs: this LED, when stored as a text LED, is
        // counted by the canvas and is left out.
        if (m_oOpened.lId != -1 && m_oOpened.nLedType == 0) {
            // The mode it was opened with decides, since that is what the canvas has counted. If a
            // static LED is now set to scroll, nStatic loses one and nScrolling keeps the full
            // number of other scrolling LEDs.
            if (m_oOpened.oFont.nScrollMode != 0)
                --nScrolling;
            else
                --nStatic;
        }
        const int nMostText = m_oCap.nMaxLed;
        // A device without scrolling gives 0, one with pixel sizes gives its own limit, and one
        // with multiples gives a single scrolling LED, whatever its limit says.
        const int nMostScrolling = m_oCap.nMaxScrollLed <= 0 ? 0 : IsCustomSize() ? m_oCap.nMaxScrollLed : 1;
        // Both kinds share one total. With room for four, four other text LEDs refuse this one;
        // editing one of the four leaves three others and passes.
        if (nScrolling + nStatic >= nMostText) {
            Refuse(m == 0 ? tr("No more static LEDs allowed.") : tr("No more scrolling LEDs allowed."));
            return;
        }
        if (m != 0 && nScrolling >= nMostScrolling) {
            Refuse(tr("No more scrolling LEDs allowed."));
            return;
        }
    } else if (m_oWork.nLedType == 1) {
        qint32 nCount = 0;
        // The LED's own id goes along with the request, and the count is used as it comes back,
        // with nothing subtracted here.
        emit sigGetTimeLedNum(nCount, m_oWork.lId);
        // Tested before the count: with a limit of 0 the next test would refuse as well, but with
        // a message that suggests removing another clock.
        if (m_oCap.nMaxTimeLed == 0) {
            Refuse(tr("This device does not support Time type LED."));
            return;
        }
        if (nCount >= m_oCap.nMaxTimeLed) {
            Refuse(tr("No more Time type LEDs allowed."));
            return;
        }
    }
    const int x = FieldValue(m_pLeLeft);
    const int y = FieldValue(m_pLeTop);
    const int w = FieldValue(m_pLeWidth);
    const int h = FieldValue(m_pLeHeight);
    // The ranges of the fields do not guarantee the sum. An LED may end exactly at the edge, so
    // 1800 + 120 on a wall 1920 wide passes and 1900 + 48 does not.
    if (x + w > m_nWallWidth || y + h > m_nWallHeight) {
        Refuse(tr("Width/height exceeds the range."));
        return;
    }
    // The area itself is checked: edges that touch another LED do not overlap.
    QRectF oArea = m_oRecord.rcArea;
    emit convert_pixel_2_pos(QRectF(x, y, w, h), oArea);
    // Starts as false, so an unanswered check counts as a refusal. This branch shows no message of
    // its own.
    bool bOk = false;
    emit sign_CheckLedArea(m_oRecord.lId, oArea, bOk);
    if (!bOk)
        return;

    ApplySizeRule();
    // From here m_oRecord holds the edited values even if a later step refuses. The dialog then
    // stays open, and the next OK copies m_oWork over it again.
    m_oRecord = m_oWork;
    if (m_oRecord.nLedType == 1) {
        m_oRecord.nReserved1 = 0;
        m_oRecord.strReserved.clear();
        m_oRecord.nReserved3 = 1;
        // The clock fields take the common ones once more before storing. The scrolling handlers
        // write oFont without calling Mirror, so this copy is what brings the two fonts level.
        m_oRecord.nClockBgColor = m_oRecord.nBgColor;
        m_oRecord.nClockTransparent = m_oRecord.nTransparent;
        m_oRecord.oClockStyle.oFont = m_oRecord.oFont;
    }
    // Has to precede the spacing check, which reads nAutoSize when the size is automatic.
    emit sign_CalcAutoSize(m_oRecord);

    // A free spacing stays within the decoder's limit.
    const CVideoWallFontInfo& oFont = m_oRecord.oFont;
    if (LedTextLayout::IsCustomSpacing(&m_oCap) && oFont.nSpacing != LedTextLayout::kAutoSpacing) {
        // Spacing is judged in pixels, and its pixel value depends on the font height, so the same
        // code can pass with a small font and fail with a large one. A spacing equal to the limit
        // is accepted; the automatic one is not checked.
        const int nHeight = LedTextLayout::SizeTypeToPixel(
            oFont.nSize == LedTextLayout::kAutoSize ? oFont.nAutoSize : oFont.nSize);
        if (LedTextLayout::SpacingTypeToPixel(oFont.nSpacing, nHeight) > m_oCap.nMaxFontSpacing) {
            Refuse(tr("The font spacing exceeds the largest spacing of the device (%1 px).")
                       .arg(m_oCap.nMaxFontSpacing));
            return;
        }
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    // An id of -1 marks an LED that has not been stored yet and is added; another id edits the
    // existing one.
    const int nRet = m_oRecord.lId == -1 ? pSvc->VideoWallAddLED(m_lWallId, m_oRecord)
                                         : pSvc->VideoWallEditLED(m_lWallId, m_oRecord);
    // On a refusal the dialog stays open with the entries intact, so the user can correct them and
    // press OK again. It closes as accepted only after the service has returned 0.
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    accept();
}
