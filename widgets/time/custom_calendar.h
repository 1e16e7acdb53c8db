#pragma once
// The program's month calendar: a title bar (previous, year, month, next), a
// weekday band, the day grid with recording marks (CalendarPlayback), an item
// page of twelve buttons offering the months or a twelve-year page, and an
// optional time row with an OK button. Dates run from 2001 to 2036.
//
// Modes: 0 embedded, 1 date pop-up, 2 date-and-time pop-up, 3 month pop-up.
// Pages: 0 day page, 1 month page, 2 year page.
//
// The calendar never asks the service itself: its owner answers
// currentpage_changed with the month's recording status (SetRecMonthResult).

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>
#include "svc/video/beans_video.h"

struct CRecMonthResult;
class QPushButton;

namespace Ui {
class CustomCalendar;
}

class CustomCalendar : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMinYear = 2001,
        kMaxYear = 2036
    };
    enum
    {
        kModeEmbedded = 0,
        kModeDatePopup = 1,
        kModeDateTimePopup = 2,
        kModeMonthPopup = 3
    };
    enum
    {
        kPageDay = 0,
        kPageMonth = 1,
        kPageYear = 2
    };

    explicit CustomCalendar(QWidget* parent = nullptr);
    ~CustomCalendar() override;

    QDate GetSelectedDate();
    // Shows the date's month, selects the date, clears the marks and sets
    // the time row.
    void SetDateTime(QDateTime oDateTime);
    // As SetDateTime; a date-time outside 2001..2036 becomes today 00:00:00.
    void SetPopupDateTime(QDateTime oDateTime);
    void ShowDateTime(QDateTime oDateTime);
    void SetCalendarMode(int nMode);
    // 1 "HH:mm", 2 "HH", anything else "HH:mm:ss".
    void SetTimeFormat(int nFormat);
    void SetTimeVisible(bool bVisible);
    // The year and month on the title buttons.
    void GetCurYearMonth(int& lYear, int& lMonth);
    void SetRecMonthResult(const CRecMonthResult& oResult);
    void ClearRecMonthResult();

    int GetCalendarMode() const { return m_nMode; }
    int GetShownPage() const { return m_nPage; }

signals:
    void selection_changed(QDate oDate);
    void calendar_clicked(QDate oDate);
    void selected_datetime(QDateTime oDateTime);
    void currentpage_changed(int lYear, int lMonth);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnPreClicked();
    void OnBtnNextClicked();
    void OnCurCalendarPageChanged(int lYear, int lMonth);
    void OnCalendarSelectionChanged();
    void OnCalendarDateClicked(QDate oDate);
    void OnBtnYearClick();
    void OnBtnMonthClick();
    void OnBtnOkClick();
    void OnBtn1Click();
    void OnBtn2Click();
    void OnBtn3Click();
    void OnBtn4Click();
    void OnBtn5Click();
    void OnBtn6Click();
    void OnBtn7Click();
    void OnBtn8Click();
    void OnBtn9Click();
    void OnBtn10Click();
    void OnBtn11Click();
    void OnBtn12Click();

private:
    void ShowYearPage(int nPage);
    void ShowMonthPage();
    void SelectItem(QString strText);
    int MonthFromText(QString strText);
    int YearPageOf(int nYear);
    bool IsLastMonth();
    bool HasPreviousMonth();
    void SyncSelectedDate();
    void NameItemButtons();
    void ConnectItemButtons();
    void FillWeekBand();
    void ShowItemPage(int nPage);
    int TitleYear() const;
    QPushButton* ItemButton(int nIndex) const;

    Ui::CustomCalendar* m_pUi = nullptr;
    QStringList m_lstMonthName;
    int m_nMode = kModeEmbedded;
    int m_nPage = kPageDay;
};
