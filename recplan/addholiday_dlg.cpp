#include "addholiday_dlg.h"

#include "okcancel_row.h"

#include "framework/txt_rc.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AddHolidayDlg::AddHolidayDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AddHolidayDlg"));
    resize(400, 315);
    setWindowTitle(tr("Holiday"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addSpacing(30);
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setObjectName(QStringLiteral("calendarWidget"));
    pLayout->addWidget(m_pCalendar);
    auto* pRow = new QHBoxLayout;
    pRow->setContentsMargins(15, 0, 0, 0);
    auto* pName = new QLabel(tr("Current Time"), this);
    pName->setObjectName(QStringLiteral("nameLable"));
    pName->setFixedWidth(100);
    pRow->addWidget(pName);
    m_pTimeLabel = new QLabel(this);
    m_pTimeLabel->setObjectName(QStringLiteral("timeLable"));
    QFont font(QStringLiteral("Agency FB"));
    font.setBold(true);
    font.setUnderline(true);
    m_pTimeLabel->setFont(font);
    pRow->addWidget(m_pTimeLabel);
    pRow->addSpacing(50);
    pLayout->addLayout(pRow);
    const auto buttons = OkCancelRow::Add(this, pLayout);
    QPushButton* pOk = buttons.first;
    QPushButton* pCancel = buttons.second;
    connect(pOk, &QPushButton::clicked, this, &AddHolidayDlg::on_okBtn_clicked);
    connect(pCancel, &QPushButton::clicked, this, &AddHolidayDlg::on_cancleBtn_clicked);
    pOk->setObjectName(QStringLiteral("btnPublic"));
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTimeLabel->setText(FormatDate(QDate::currentDate()));
    TxtRc::SetDefaultButton(pOk);
    connect(m_pCalendar, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    connect(this, &AddHolidayDlg::date_sig, m_pTimeLabel, &QLabel::setText);
}

QString AddHolidayDlg::FormatDate(const QDate& date)
{
    m_strDate = QStringLiteral("%1-%2-%3")
                    .arg(date.year())
                    .arg(date.month(), 2, 10, QLatin1Char('0'))
                    .arg(date.day(), 2, 10, QLatin1Char('0'));
    return m_strDate;
}

void AddHolidayDlg::setDate_slot()
{
    emit date_sig(FormatDate(m_pCalendar->selectedDate()));
}

void AddHolidayDlg::on_okBtn_clicked()
{
    accept();
}

void AddHolidayDlg::on_cancleBtn_clicked()
{
    close();
}
