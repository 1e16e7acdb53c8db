/*
 * Draws one LED in a QLabel, as fixed text or as a clock that a one-second timer keeps current.
 * SetContent keeps a copy of the LED, picks font and colours by type, sets the text and builds the
 * base style; ApplyFont then adds size and letter spacing, which it has scaled through signals
 * whose receivers fill a reference argument. Later ticks, layout changes and disabling reuse that
 * stored state. A title strip shows either buttons, while hovered, or pixel coordinates, and its
 * clicks leave as signals carrying the LED's id. The clock texts come from a string of switches
 * counted from its end.
 */
#include "wall_ledpane.h"

#include "led_text_layout.h"
#include "wall_paneledstatus.h"

#include "svc/commonutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace {

// Switch n (1: last character) of the display switches; true when shown.
bool Shown(const std::string& strFlags, int n)
{
    // A string too short to hold switch n counts as shown, so callers that want nothing from a
    // short string test its length first. In "0111111" switch 7 is the leading '0' and is hidden.
    const int nLen = int(strFlags.size());
    return nLen < n || strFlags[size_t(nLen - n)] != '0';
}

QString FontFamily(int nFont)
{
    // An unknown number gives an empty name, on which ApplyFont keeps the family the label already
    // has.
    switch (nFont) {
    case 0: return QStringLiteral("宋体");
    case 1: return QStringLiteral("黑体");
    case 2: return QStringLiteral("楷体");
    case 3: return QStringLiteral("Arial");
    default: return QString();
    }
}

// Drops the doubled and outer separators a removed date part leaves.
void TidySeparators(QString& strFmt)
{
    // One pass for each separator is enough for a single missing part: "yyyy-MM-dd" without its
    // month is "yyyy--dd" and becomes "yyyy-dd"; without its day, "yyyy-MM-" loses the trailing
    // dash.
    for (const QString& strSep : {QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("/"), QStringLiteral(",")}) {
        const int nAt = strFmt.indexOf(strSep + strSep);
        if (nAt >= 0)
            strFmt.remove(nAt, strSep.size());
        if (strFmt.startsWith(strSep))
            strFmt.remove(0, strSep.size());
        if (strFmt.endsWith(strSep))
            strFmt.chop(strSep.size());
    }
    // Two different separators can meet as well: "dd/M yyyy" without its month leaves "dd/ yyyy",
    // which becomes "dd yyyy".
    const int nAt = strFmt.indexOf(QStringLiteral("/ "));
    if (nAt >= 0)
        strFmt.replace(nAt, 2, QStringLiteral(" "));
}

QString HexColor(int nColor)
{
    // The mask drops anything above 24 bits and the padding keeps six digits, so 255 gives
    // "#0000ff".
    return QStringLiteral("#%1").arg(nColor & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

WallLedPane::WallLedPane(const qint64* pMaxX, const qint64* pMaxY, QWidget* parent)
    : WallPaneBase(pMaxX, pMaxY, parent)
{
    setObjectName(QStringLiteral("WallLedPane"));
    resize(400, 144);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("label"));
    // The label covers the whole pane, and tracking is set per widget; without it here, moves with
    // no button pressed would not be reported over the label.
    m_pLabel->setMouseTracking(true);
    pLayout->addWidget(m_pLabel);
    setAutoFillBackground(true);
    setMouseTracking(true);

    // The strip is not in the layout, so RefreshStatus has to place it by hand.
    m_pStatus = new WallPaneLedStatus(this);
    m_pStatus->hide();
    connect(m_pStatus->CloseBtn(), &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_pStatus->DisableBtn(), &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_pStatus->EditBtn(), &QPushButton::clicked, this, &WallLedPane::OnEdit);
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);

    // Only SetContent starts it, and only for a clock; a text LED never ticks.
    m_pClockTimer = new QTimer(this);
    m_pClockTimer->setInterval(1000);
    connect(m_pClockTimer, &QTimer::timeout, this, &WallLedPane::OnClockTick);
}

WallLedPane::~WallLedPane() = default;

// ---- content ---------------------------------------------------------------------

void WallLedPane::SetContent(CVideoWallLEDBean oBean)
{
    m_oRecord = oBean;
    const bool bClock = oBean.nLedType == 1;
    m_oFont = bClock ? oBean.oClockStyle.oFont : oBean.oFont;
    const int nBg = bClock ? oBean.nClockBgColor : oBean.nBgColor;
    const int nTransparent = bClock ? oBean.nClockTransparent : oBean.nTransparent;
    // The text goes in before ApplyFont runs, because automatic spacing is measured on the label's
    // current text.
    ApplyText();
    if (bClock)
        m_pClockTimer->start();
    else
        m_pClockTimer->stop();

    // Six padded digits let each colour channel be cut out by position: 0xff8000 splits into ff,
    // 80 and 00, that is 255, 128 and 0. Transparency is all or nothing here, alpha 0 or 255.
    const QString strBg = QStringLiteral("%1").arg(nBg & 0xffffff, 6, 16, QLatin1Char('0'));
    m_strBaseStyle = QStringLiteral("QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);border: 1px Dashed #6a6a6a}")
                         .arg(HexColor(m_oFont.nColor))
                         .arg(strBg.mid(0, 2).toInt(nullptr, 16))
                         .arg(strBg.mid(2, 2).toInt(nullptr, 16))
                         .arg(strBg.mid(4, 2).toInt(nullptr, 16))
                         .arg(nTransparent != 0 ? 0 : 255);
    ApplyFont();
}

void WallLedPane::ApplyText()
{
    QString strText = m_oRecord.nLedType == 1 ? ClockText(m_oRecord.oClockStyle)
                                              : QString::fromStdString(m_oRecord.strText);
    // ClockText separates its rows with '\r', while the label breaks lines at '\n'.
    strText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_pLabel->setText(strText);
}

void WallLedPane::OnClockTick()
{
    if (m_oRecord.nLedType != 1)
        return;
    // A clock without seconds keeps the same text between minutes; comparing spares those ticks a
    // new font and style sheet.
    const QString strOld = m_pLabel->text();
    ApplyText();
    // The spacing of an automatic fit depends on the text.
    if (m_pLabel->text() != strOld)
        ApplyFont();
}

bool WallLedPane::IsClockRunning() const
{
    return m_pClockTimer->isActive();
}

void WallLedPane::ApplyFont()
{
    QFont oFont = m_pLabel->font();
    const QString strFamily = FontFamily(m_oFont.nFont);
    if (!strFamily.isEmpty())
        oFont.setFamily(strFamily);
    // With automatic size the size to use is in nAutoSize; either way the value is a size type
    // that still has to be turned into pixels.
    const int nValue = m_oFont.nSize == LedTextLayout::kAutoSize ? m_oFont.nAutoSize : m_oFont.nSize;
    const int p = LedTextLayout::SizeTypeToPixel(nValue);
    // The receiver writes the scaled size into r during the emit, so it must be connected
    // directly. If r stays 0, the label keeps its font size.
    double r = 0;
    emit cal_RealPointSize(p, r);
    if (r > 0)
        oFont.setPixelSize(int(r));
    double dSpacing = 0;
    if (m_oFont.nSpacing == LedTextLayout::kAutoSpacing) {
        // The fit uses the pane's present width, so a changed width calls for another ApplyFont; a
        // fixed spacing is instead derived from the unscaled size p and scaled like the size.
        dSpacing = LedTextLayout::FitSpacing(m_pLabel->text(), width(), int(r));
    } else {
        emit cal_RealPointSize(LedTextLayout::SpacingTypeToPixel(m_oFont.nSpacing, p), dSpacing);
    }
    oFont.setLetterSpacing(QFont::AbsoluteSpacing, dSpacing);
    m_pLabel->setFont(oFont);
    // Work on a copy, so that repeated calls do not pile up size rules in the base style. The
    // appended rule comes last and therefore overrides a font-size in the base, such as the one
    // SetLedEnabled writes.
    QString strStyle = m_strBaseStyle;
    if (r > 0)
        strStyle += QStringLiteral("QLabel{font-size: %1px;}").arg(int(r));
    m_pLabel->setStyleSheet(strStyle);
}

void WallLedPane::SetBackground(CVideoWallLEDBean oBean)
{
    const int nTransparent = oBean.nLedType == 1 ? oBean.nClockTransparent : oBean.nTransparent;
    setAutoFillBackground(true);
    QPalette oPal = palette();
    // This colours the pane itself, behind the label; the label's own background comes from the
    // style sheet.
    oPal.setColor(QPalette::Window, nTransparent != 0 ? QColor(255, 255, 255, 0) : QColor(255, 255, 255));
    setPalette(oPal);
}

void WallLedPane::SetTextAlign(CVideoWallLEDBean oBean)
{
    // Types other than text (0) and clock (1) ignore the stored alignment.
    if (oBean.nLedType != 0 && oBean.nLedType != 1) {
        m_pLabel->setAlignment(Qt::AlignCenter);
        return;
    }
    const CVideoWallFontInfo& oFont = oBean.nLedType == 1 ? oBean.oClockStyle.oFont : oBean.oFont;
    // On both axes 0 is the near edge, 2 the far edge and any other value the centre: nHAlign 2
    // with nVAlign 0 puts the text at the top right.
    Qt::Alignment eAlign = oFont.nHAlign == 0 ? Qt::AlignLeft : oFont.nHAlign == 2 ? Qt::AlignRight : Qt::AlignHCenter;
    eAlign |= oFont.nVAlign == 0 ? Qt::AlignTop : oFont.nVAlign == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
    m_pLabel->setAlignment(eAlign);
}

void WallLedPane::SetLedEnabled(bool bEnabled)
{
    m_pStatus->SetEnableState(bEnabled);
    m_bEnabled = bEnabled;
    // Setting the check state in code does not emit clicked(), so OnDisable is not triggered and
    // no led_enabled goes out from here.
    m_pStatus->DisableBtn()->setChecked(!bEnabled);
    if (bEnabled)
        return;
    QPalette oPal = palette();
    oPal.setColor(QPalette::Window, TransparentWhite(80));
    setPalette(oPal);
    // Replacing the stored base style, not just the label's sheet, keeps the grey look through
    // later ApplyFont calls from ticks or layout changes, until SetContent builds a new one.
    m_strBaseStyle = QStringLiteral("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px Dashed "
                                    "#6a6a6a; font-size: %1px}")
                         .arg(m_pLabel->font().pixelSize());
    ApplyFont();
}

void WallLedPane::UpdateLayout()
{
    // Geometry comes first because ApplyFont fits automatic spacing to width().
    UpdateGeometry();
    ApplyFont();
}

QColor WallLedPane::TransparentWhite(int nPercent)
{
    // The percentage is transparency, not opacity: 80 gives alpha 255 - 204 = 51.
    return QColor(255, 255, 255, 255 - nPercent * 255 / 100);
}

// ---- title strip and signals -------------------------------------------------------

void WallLedPane::RefreshStatus()
{
    QPushButton* const arrBtn[] = {m_pStatus->DisableBtn(), m_pStatus->EditBtn(), m_pStatus->CloseBtn()};
    // Coordinates take the place of the buttons and stay visible without hovering; the buttons
    // need the mouse over the pane.
    if (m_bShowCoord) {
        QRectF oPixel;
        emit convert_pos_2_pixel(GetArea(), oPixel);
        m_pStatus->AreaLabel()->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                            .arg(qRound(oPixel.left()))
                                            .arg(qRound(oPixel.top()))
                                            .arg(qRound(oPixel.left() + oPixel.width()))
                                            .arg(qRound(oPixel.top() + oPixel.height())));
        m_pStatus->AreaLabel()->show();
        for (QPushButton* pBtn : arrBtn)
            pBtn->hide();
        m_pStatus->show();
    } else {
        m_pStatus->AreaLabel()->hide();
        for (QPushButton* pBtn : arrBtn)
            pBtn->show();
        m_pStatus->setVisible(m_bHovered);
    }
    // Size before position: the strip's width depends on which children were just shown or hidden.
    // A strip 120 wide in a pane of 400 lands at x = 280, flush right.
    m_pStatus->adjustSize();
    m_pStatus->move(width() - m_pStatus->width(), 0);
    m_pStatus->raise();
}

void WallLedPane::OnLedMoved(QRect& oArea)
{
    emit led_moved(m_lLedId, oArea);
}

void WallLedPane::OnClose()
{
    emit led_closed(m_lLedId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(m_lLedId);
}

void WallLedPane::OnDisable()
{
    // The button has toggled already: checked asks to disable.
    emit led_enabled(m_lLedId, !m_pStatus->DisableBtn()->isChecked());
}

void WallLedPane::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    RefreshStatus();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_bHovered = true;
    RefreshStatus();
    WallPaneBase::enterEvent(event);
}

void WallLedPane::leaveEvent(QEvent* event)
{
    m_bHovered = false;
    RefreshStatus();
    WallPaneBase::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    WallPaneBase::resizeEvent(event);
    // A new width moves the right edge the strip is aligned to, and may change the coordinates it
    // shows.
    RefreshStatus();
}

// ---- clock texts -------------------------------------------------------------------

QDateTime WallLedPane::Now()
{
    // Date, weekday and time of the clock all come from this one source, converted from epoch
    // seconds to local time.
    N_TIME_T tNow = 0;
    CCommonUtil::GetCurTime(tNow);
    return QDateTime::fromSecsSinceEpoch(tNow).toLocalTime();
}

QString WallLedPane::WeekdayText(int nDay)
{
    // Numbered as QDate::dayOfWeek() returns it, Monday being 1.
    switch (nDay) {
    case 1: return tr("Monday");
    case 2: return tr("Tuesday");
    case 3: return tr("Wednesday");
    case 4: return tr("Thursday");
    case 5: return tr("Friday");
    case 6: return tr("Saturday");
    case 7: return tr("Sunday");
    default: return QString();
    }
}

QString WallLedPane::MonthName(int nMonth)
{
    // Fixed English names, not passed through tr() as the weekdays are.
    static const char* const arrName[12] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    return nMonth >= 1 && nMonth <= 12 ? QString::fromLatin1(arrName[nMonth - 1]) : QString();
}

QString WallLedPane::DateText(const CWallDigitalClockStyle& oStyle)
{
    // Format n is entry n - 1; format 12 is not in the table and is assembled part by part below.
    static const char* const arrFmt[11] = {"yyyy-MM-dd", "MM/dd/yyyy", "d/MM/yyyy",   "yyyy MM dd",
                                           "yyyy/M/dd",  "MMMM dd,yyyy", "dd/MM/yyyy", "dd,M,yyyy",
                                           "dd/M yyyy",  "dd MMM.yyyy", "dd-MMM-yyyy"};
    const QDate oDate = Now().date();
    const std::string& strFlags = oStyle.strShowFlags;
    // Switches 1 to 3 are year, month and day. With fewer than three, format 12 gives no date,
    // while formats 1 to 11 show the date in full.
    const bool bFlags = strFlags.size() >= 3;
    const int nFormat = oStyle.nDateFormat;
    if (nFormat == 12) {
        if (!bFlags)
            return QString();
        QString strText;
        // Each part brings its own unit character, so a hidden part leaves no separator behind: 5
        // March 2024 gives "2024年3月05日", and without the year "3月05日".
        if (Shown(strFlags, 1))
            strText += oDate.toString(QStringLiteral("yyyy")) + QStringLiteral("年");
        if (Shown(strFlags, 2))
            strText += oDate.toString(QStringLiteral("M")) + QStringLiteral("月");
        if (Shown(strFlags, 3))
            strText += oDate.toString(QStringLiteral("dd")) + QStringLiteral("日");
        return strText;
    }
    if (nFormat < 1 || nFormat > 11)
        return QString();
    QString strFmt = QString::fromLatin1(arrFmt[nFormat - 1]);
    if (bFlags) {
        const QString strBefore = strFmt;
        // Dropping the letter removes the whole part, since the table's formats contain letters
        // only as date fields.
        if (!Shown(strFlags, 1))
            strFmt.remove(QLatin1Char('y'));
        if (!Shown(strFlags, 2))
            strFmt.remove(QLatin1Char('M'));
        if (!Shown(strFlags, 3))
            strFmt.remove(QLatin1Char('d'));
        if (strFmt != strBefore)
            TidySeparators(strFmt);
    }
    // The name is joined between two separately formatted halves; inside the format string its own
    // letters, such as the M of March, would be read as fields. Format 6 on 5 March 2024 has an
    // empty left half and " dd,yyyy" on the right, giving "March 05,2024".
    if ((nFormat == 6 || nFormat == 10 || nFormat == 11) && strFmt.contains(QLatin1Char('M'))) {
        const QString strPattern = nFormat == 6 ? QStringLiteral("MMMM")
                                   : nFormat == 10 ? QStringLiteral("MMM.")
                                                   : QStringLiteral("MMM");
        // For format 10 the pattern includes the dot, so the dot added here replaces it instead of
        // doubling it: "05 Mar.2024".
        const QString strName = nFormat == 10 ? MonthName(oDate.month()).left(3) + QLatin1Char('.')
                                              : MonthName(oDate.month());
        const int nAt = strFmt.indexOf(strPattern);
        if (nAt >= 0) {
            const QString strLeft = strFmt.left(nAt);
            const QString strRight = strFmt.mid(nAt + strPattern.size());
            return (strLeft.isEmpty() ? QString() : oDate.toString(strLeft)) + strName
                   + (strRight.isEmpty() ? QString() : oDate.toString(strRight));
        }
    }
    return oDate.toString(strFmt);
}

QString WallLedPane::TimeText(const CWallDigitalClockStyle& oStyle)
{
    const std::string& strFlags = oStyle.strShowFlags;
    // Switches 4 to 6 are hour, minute and second; a string that lacks them gives no time at all.
    if (strFlags.size() < 6)
        return QString();
    const bool bHour = Shown(strFlags, 4);
    QString strPattern = QStringLiteral("hh:mm:ss");
    if (!bHour)
        strPattern.remove(QStringLiteral("hh:"));
    if (!Shown(strFlags, 5))
        strPattern.remove(QStringLiteral("mm:"));
    // Hour and minute go together with their colon, but the seconds have none after them: "hh:mm:"
    // still needs its last colon cut to become "hh:mm".
    if (!Shown(strFlags, 6)) {
        strPattern.remove(QStringLiteral("ss"));
        if (strPattern.endsWith(QLatin1Char(':')))
            strPattern.chop(1);
    }
    const QTime oTime = Now().time();
    QTime oShown = oTime;
    const bool b12 = oStyle.n24Hour == 0;
    if (b12 && bHour) {
        // The pattern carries no AM/PM field, so "hh" would print 24-hour values; the hour is
        // mapped by hand, 13 to 1 and 0 to 12.
        const int nHour = oTime.hour() % 12 == 0 ? 12 : oTime.hour() % 12;
        oShown = QTime(nHour, oTime.minute(), oTime.second());
    }
    QString strText = strPattern.isEmpty() ? QString() : oShown.toString(strPattern);
    // The marker is taken from the real hour, not the mapped one: half past midnight is shown as
    // 12:30, whose hour would wrongly read as PM.
    if (b12 && oStyle.nAmPm == 1 && !strText.isEmpty())
        strText = (oTime.hour() > 11 ? tr("PM") : tr("AM")) + QLatin1Char(' ') + strText;
    return strText;
}

QString WallLedPane::ClockText(const CWallDigitalClockStyle& oStyle)
{
    const std::string& strFlags = oStyle.strShowFlags;
    QStringList lstPart;
    lstPart << DateText(oStyle);
    // Switch 7, the weekday, has to be an explicit '1'; unlike in Shown, a missing switch means
    // hidden.
    if (strFlags.size() > 6 && strFlags[strFlags.size() - 7] == '1')
        lstPart << WeekdayText(Now().date().dayOfWeek());
    lstPart << TimeText(oStyle);
    // Hidden parts come back empty and are removed before joining, so they leave neither a blank
    // row nor a doubled space.
    lstPart.removeAll(QString());
    return lstPart.join(oStyle.bSingleRow ? QStringLiteral(" ") : QStringLiteral("\r"));
}
