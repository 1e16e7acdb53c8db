/*
 * Keeps the shown year and month as the text of the two title buttons and moves the day grid to
 * match. Arrows and item buttons rewrite that text, and SyncSelectedDate then carries it to the
 * grid. A page change in the grid comes back through OnCurCalendarPageChanged, which rewrites the
 * title and tells the owner. m_nPage decides what the arrows and item buttons mean, while m_nMode
 * decides which signal reports a choice and whether the calendar hides afterwards.
 */
#include "custom_calendar.h"
#include "framework/window_front.h"

#include "ui_custom_calendar.h"

#include "framework/txt_rc.h"
#include "svc/video/beans_video.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>

namespace {
// The caller passes its own __LINE__, because the macro used in here would give the same line for
// each message.
void Log(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "custom_calendar",
                            line, text);
}
} // namespace

CustomCalendar::CustomCalendar(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CustomCalendar)
{
    m_pUi->setupUi(this);
    setMouseTracking(true);
    // Must be filled before the first OnCurCalendarPageChanged below, which indexes it by month.
    // MonthFromText searches the same list to get the number back, so the translated names have to
    // differ from each other.
    m_lstMonthName << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun") << tr("Jul")
                   << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    m_nMode = kModeEmbedded;
    m_nPage = kPageDay;
    // The grid's signals are not connected yet, so the handler is called directly to give the
    // title buttons their first text.
    const QDate oSelected = m_pUi->calendarWidget->selectedDate();
    OnCurCalendarPageChanged(oSelected.year(), oSelected.month());

    connect(m_pUi->btnPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnPreClicked);
    connect(m_pUi->btnNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnNextClicked);
    connect(m_pUi->calendarWidget, &QCalendarWidget::currentPageChanged, this,
            &CustomCalendar::OnCurCalendarPageChanged);
    connect(m_pUi->calendarWidget, &QCalendarWidget::selectionChanged, this,
            &CustomCalendar::OnCalendarSelectionChanged);
    connect(m_pUi->calendarWidget, &QCalendarWidget::clicked, this, &CustomCalendar::OnCalendarDateClicked);
    connect(m_pUi->btnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(m_pUi->btnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(m_pUi->btnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);

    // Names the application style sheet draws by.
    m_pUi->oFrameDateTitle->setObjectName(QStringLiteral("oFrameYearMonthInCalendar"));
    m_pUi->btnPre->setObjectName(QStringLiteral("btnMonthPrevious"));
    m_pUi->btnYear->setObjectName(QStringLiteral("btnYearInCalendar"));
    m_pUi->btnMonth->setObjectName(QStringLiteral("btnMonthInCalendar"));
    m_pUi->btnNext->setObjectName(QStringLiteral("btnMonthNext"));
    m_pUi->frameMonthYear->setObjectName(QStringLiteral("PanelBackgroud5"));
    m_pUi->oFrameWeek->setObjectName(QStringLiteral("oFrameWeekInCalendar"));
    m_pUi->frameTime->setObjectName(QStringLiteral("PanelBackgroud8"));

    FillWeekBand();
    m_pUi->frameTime->hide();
    m_pUi->frameMonthYear->hide();
    ConnectItemButtons();
    NameItemButtons();
}

// The Ui object is a plain holder without a Qt parent and needs its own delete. The widgets it
// points to are children of this widget and go with it.
CustomCalendar::~CustomCalendar()
{
    delete m_pUi;
}

// The labels are listed by position from left to right, so label_sun is the first column whatever
// day it shows. With Sunday first (7), column 0 takes (7 - 1 + 0) % 7 = 6, "Sun", and column 1
// takes 7 % 7 = 0, "Mon". With Monday first (1), label_sun reads "Mon".
void CustomCalendar::FillWeekBand()
{
    const QStringList lstDay = {tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
    QLabel* const labels[] = {m_pUi->label_sun, m_pUi->label_mon, m_pUi->label_tue, m_pUi->label_wed,
                              m_pUi->label_thu, m_pUi->label_fri, m_pUi->label_sat};
    const int nFirstDay = int(m_pUi->calendarWidget->firstDayOfWeek()); // 1 Monday .. 7 Sunday
    for (int i = 0; i < 7; ++i) {
        labels[i]->setStyleSheet(QStringLiteral("QLabel{color: #FFFFFF;}"));
        labels[i]->setText(lstDay.at((nFirstDay - 1 + i) % 7));
    }
}

// Maps 0..11 to btn_1..btn_12. The index is used unchecked, so callers must stay in that range.
QPushButton* CustomCalendar::ItemButton(int nIndex) const
{
    QPushButton* const buttons[] = {m_pUi->btn_1, m_pUi->btn_2, m_pUi->btn_3,  m_pUi->btn_4,
                                    m_pUi->btn_5, m_pUi->btn_6, m_pUi->btn_7,  m_pUi->btn_8,
                                    m_pUi->btn_9, m_pUi->btn_10, m_pUi->btn_11, m_pUi->btn_12};
    return buttons[nIndex];
}

void CustomCalendar::NameItemButtons()
{
    for (int i = 0; i < 12; ++i)
        ItemButton(i)->setObjectName(QStringLiteral("BtnCustomDate"));
}

// The slots stand in the same order as the buttons in ItemButton. Each slot reads the text of its
// own button by index, so both orders have to change together.
void CustomCalendar::ConnectItemButtons()
{
    using Slot = void (CustomCalendar::*)();
    const Slot itemSlots[] = {&CustomCalendar::OnBtn1Click, &CustomCalendar::OnBtn2Click,  &CustomCalendar::OnBtn3Click,
                          &CustomCalendar::OnBtn4Click, &CustomCalendar::OnBtn5Click,  &CustomCalendar::OnBtn6Click,
                          &CustomCalendar::OnBtn7Click, &CustomCalendar::OnBtn8Click,  &CustomCalendar::OnBtn9Click,
                          &CustomCalendar::OnBtn10Click, &CustomCalendar::OnBtn11Click, &CustomCalendar::OnBtn12Click};
    for (int i = 0; i < 12; ++i)
        connect(ItemButton(i), &QPushButton::clicked, this, itemSlots[i]);
}

QDate CustomCalendar::GetSelectedDate()
{
    return m_pUi->calendarWidget->selectedDate();
}

void CustomCalendar::SetDateTime(QDateTime oDateTime)
{
    const QDate oDate = oDateTime.date();
    if (oDate.isValid()) {
        m_pUi->calendarWidget->setCurrentPage(oDate.year(), oDate.month());
        m_pUi->calendarWidget->setSelectedDate(oDate);
    } else {
        // Page and selection stay as they were, but the marks are still cleared and the time is
        // still passed on below.
        Log(3, __LINE__, QStringLiteral("Invalid date [%1]").arg(oDateTime.toString(Qt::ISODate)));
    }
    ClearRecMonthResult();
    m_pUi->timeEdit->setTime(oDateTime.time());
}

// An invalid date is replaced here too, so SetDateTime gets a usable date on this path. The
// original time of day is dropped along with the date.
void CustomCalendar::SetPopupDateTime(QDateTime oDateTime)
{
    const int nYear = oDateTime.date().year();
    if (!oDateTime.date().isValid() || nYear < kMinYear || nYear > kMaxYear)
        oDateTime = QDateTime(QDate::currentDate(), QTime(0, 0, 0, 0));
    SetDateTime(oDateTime);
}

void CustomCalendar::ShowDateTime(QDateTime oDateTime)
{
    SetPopupDateTime(oDateTime);
}

// Goes back to the plain day page first and then adds what the mode needs, so nothing is left over
// from an earlier mode or an open item page. Embedded and date pop-up look the same here; they
// differ in OnCalendarDateClicked, where the pop-up hides.
void CustomCalendar::SetCalendarMode(int nMode)
{
    m_nMode = nMode;
    m_pUi->frameMonth->show();
    m_pUi->frameMonthYear->hide();
    m_pUi->frameTime->hide();
    m_nPage = kPageDay;
    if (nMode == kModeDateTimePopup) {
        m_pUi->frameTime->show();
    } else if (nMode == kModeMonthPopup) {
        ShowItemPage(kPageMonth);
        ShowMonthPage();
    }
}

void CustomCalendar::SetTimeFormat(int nFormat)
{
    switch (nFormat) {
    case 1:
        m_pUi->timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
        break;
    case 2:
        m_pUi->timeEdit->setDisplayFormat(QStringLiteral("HH"));
        break;
    default:
        m_pUi->timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        break;
    }
}

void CustomCalendar::SetTimeVisible(bool bVisible)
{
    m_pUi->frameTime->setVisible(bVisible);
}

// The button text is the stored value; text that is not a number would give 0.
int CustomCalendar::TitleYear() const
{
    return m_pUi->btnYear->text().toInt();
}

void CustomCalendar::GetCurYearMonth(int& lYear, int& lMonth)
{
    lYear = TitleYear();
    lMonth = MonthFromText(m_pUi->btnMonth->text());
}

void CustomCalendar::SetRecMonthResult(const CRecMonthResult& oResult)
{
    m_pUi->calendarWidget->SetRecMonthResult(oResult);
}

void CustomCalendar::ClearRecMonthResult()
{
    m_pUi->calendarWidget->ClearRecMonthResult();
}

void CustomCalendar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(m_pUi->btnOk);
}

// Runs for user paging and for setCurrentPage calls alike. The month check protects the list
// access below, where month 1 is index 0.
void CustomCalendar::OnCurCalendarPageChanged(int lYear, int lMonth)
{
    if (lMonth < 1 || lMonth > 12) {
        Log(3, __LINE__, QStringLiteral("Invalid month [%1]").arg(lMonth));
        return;
    }
    m_pUi->btnYear->setText(QString::number(lYear));
    m_pUi->btnMonth->setText(m_lstMonthName.at(lMonth - 1));
    emit currentpage_changed(lYear, lMonth);
}

// False just for January 2001: February 2001 passes by its month, January 2002 by its year.
bool CustomCalendar::HasPreviousMonth()
{
    return TitleYear() > kMinYear || MonthFromText(m_pUi->btnMonth->text()) != 1;
}

bool CustomCalendar::IsLastMonth()
{
    return TitleYear() >= kMaxYear && MonthFromText(m_pUi->btnMonth->text()) == 12;
}

// On the day page the grid signals its new month at once, so the title is already up to date when
// SyncSelectedDate reads it. On the month page the year text changes first and the grid follows.
// On the year page the title stays, and the sync selects the same month again.
void CustomCalendar::OnBtnPreClicked()
{
    switch (m_nPage) {
    case kPageDay:
        if (HasPreviousMonth())
            m_pUi->calendarWidget->showPreviousMonth();
        break;
    case kPageMonth: {
        const int nYear = TitleYear();
        if (nYear > kMinYear)
            m_pUi->btnYear->setText(QString::number(nYear - 1));
        break;
    }
    default:
        // The page is worked out from the first button: 2013 means page 1, so page 0 is shown
        // next. From page 0 this asks for -1, which ShowYearPage refuses, leaving the labels in
        // place.
        ShowYearPage(YearPageOf(ItemButton(0)->text().toInt()) - 1);
        break;
    }
    SyncSelectedDate();
}

void CustomCalendar::OnBtnNextClicked()
{
    switch (m_nPage) {
    case kPageDay:
        if (!IsLastMonth())
            m_pUi->calendarWidget->showNextMonth();
        break;
    case kPageMonth: {
        // The grid ends in 2036: a later year would only bounce back.
        const int nYear = TitleYear();
        if (nYear < kMaxYear)
            m_pUi->btnYear->setText(QString::number(nYear + 1));
        break;
    }
    default:
        // From page 2, whose first button is 2025, this asks for page 3, which is refused in the
        // same way.
        ShowYearPage(YearPageOf(ItemButton(0)->text().toInt()) + 1);
        break;
    }
    SyncSelectedDate();
}

// Also fires when code changes the selection, as the arrows and SetDateTime do. Owners that want
// just the user's clicks use calendar_clicked.
void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(m_pUi->calendarWidget->selectedDate());
}

// In the date-and-time pop-up a click merely selects the day, and the OK button reports it
// together with the time.
void CustomCalendar::OnCalendarDateClicked(QDate oDate)
{
    if (m_nMode == kModeDateTimePopup)
        return;
    emit calendar_clicked(oDate);
    if (m_nMode == kModeDatePopup || m_nMode == kModeMonthPopup)
        hide();
}

// Swaps the frames but leaves the button texts alone, so ShowMonthPage or ShowYearPage has to
// follow.
void CustomCalendar::ShowItemPage(int nPage)
{
    m_nPage = nPage;
    m_pUi->frameMonth->hide();
    m_pUi->frameMonthYear->show();
}

void CustomCalendar::OnBtnYearClick()
{
    ShowItemPage(kPageYear);
    ShowYearPage(YearPageOf(TitleYear()));
}

void CustomCalendar::OnBtnMonthClick()
{
    ShowItemPage(kPageMonth);
    ShowMonthPage();
}

void CustomCalendar::OnBtnOkClick()
{
    emit selected_datetime(QDateTime(m_pUi->calendarWidget->selectedDate(), m_pUi->timeEdit->time()));
    hide();
}

void CustomCalendar::ShowMonthPage()
{
    for (int i = 0; i < 12; ++i)
        ItemButton(i)->setText(m_lstMonthName.at(i));
}

// Three pages of twelve cover the range exactly: page 0 is 2001 to 2012, page 1 is 2013 to 2024,
// and page 2 ends at 2001 + 2 * 12 + 11 = 2036.
void CustomCalendar::ShowYearPage(int nPage)
{
    if (nPage < 0 || nPage > 2) {
        Log(3, __LINE__, QStringLiteral("Invalid year page [%1]").arg(nPage));
        return;
    }
    for (int i = 0; i < 12; ++i)
        ItemButton(i)->setText(QString::number(kMinYear + nPage * 12 + i));
}

// The limits are kMinYear + 12 and kMinYear + 24 written out, so they must move with kMinYear and
// the page size.
int CustomCalendar::YearPageOf(int nYear)
{
    if (nYear >= 2025)
        return 2;
    if (nYear >= 2013)
        return 1;
    if (nYear < kMinYear)
        Log(4, __LINE__, QStringLiteral("Invalid year [%1]").arg(nYear));
    return 0;
}

// Needs the exact text from m_lstMonthName; unknown text is logged and counts as January.
int CustomCalendar::MonthFromText(QString strText)
{
    const int nIndex = m_lstMonthName.indexOf(strText);
    if (nIndex < 0) {
        Log(3, __LINE__, QStringLiteral("Invalid month [%1]").arg(strText));
        return 1;
    }
    return nIndex + 1;
}

// The text on the button is the value chosen. m_nPage tells whether it is a month or a year, so it
// is read before it is reset to the day page.
void CustomCalendar::SelectItem(QString strText)
{
    if (strText.isEmpty())
        return;
    if (m_nPage == kPageMonth)
        m_pUi->btnMonth->setText(strText);
    else
        m_pUi->btnYear->setText(strText);
    m_pUi->frameMonthYear->hide();
    m_pUi->frameMonth->show();
    m_nPage = kPageDay;
    SyncSelectedDate();

    // Here a year completes the choice as well: with "Mar" in the title, picking 2020 reports
    // 2020-03-01 00:00:00 and closes the pop-up.
    if (m_nMode == kModeMonthPopup) {
        int nYear = 0;
        int nMonth = 0;
        GetCurYearMonth(nYear, nMonth);
        emit selected_datetime(QDateTime(QDate(nYear, nMonth, 1), QTime(0, 0, 0, 0)));
        hide();
    }
}

// Keeps the day of the month where the new month has it, otherwise takes the last day. From 31
// January 2024 to February gives min(31, 29) = 29, and going on to March keeps 29. The page change
// may call OnCurCalendarPageChanged, which writes the same title and does not come back here, so
// there is no loop.
void CustomCalendar::SyncSelectedDate()
{
    int nYear = 0;
    int nMonth = 0;
    GetCurYearMonth(nYear, nMonth);
    const int nDay = m_pUi->calendarWidget->selectedDate().day();
    m_pUi->calendarWidget->setCurrentPage(nYear, nMonth);
    const QDate oFirst(nYear, nMonth, 1);
    m_pUi->calendarWidget->setSelectedDate(QDate(nYear, nMonth, qMin(nDay, oFirst.daysInMonth())));
}

// Slot numbers start at 1 and button indexes at 0, here and in the eleven slots below.
void CustomCalendar::OnBtn1Click()
{
    SelectItem(ItemButton(0)->text());
}

void CustomCalendar::OnBtn2Click()
{
    SelectItem(ItemButton(1)->text());
}

void CustomCalendar::OnBtn3Click()
{
    SelectItem(ItemButton(2)->text());
}

void CustomCalendar::OnBtn4Click()
{
    SelectItem(ItemButton(3)->text());
}

void CustomCalendar::OnBtn5Click()
{
    SelectItem(ItemButton(4)->text());
}

void CustomCalendar::OnBtn6Click()
{
    SelectItem(ItemButton(5)->text());
}

void CustomCalendar::OnBtn7Click()
{
    SelectItem(ItemButton(6)->text());
}

void CustomCalendar::OnBtn8Click()
{
    SelectItem(ItemButton(7)->text());
}

void CustomCalendar::OnBtn9Click()
{
    SelectItem(ItemButton(8)->text());
}

void CustomCalendar::OnBtn10Click()
{
    SelectItem(ItemButton(9)->text());
}

void CustomCalendar::OnBtn11Click()
{
    SelectItem(ItemButton(10)->text());
}

void CustomCalendar::OnBtn12Click()
{
    SelectItem(ItemButton(11)->text());
}
