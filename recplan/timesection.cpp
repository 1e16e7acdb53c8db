/*
 * Edits one period in four line edits and converts between their texts, the time strings of
 * CTimeSectBean and QTime. Every text change passes through OnTimeChanged, which keeps the minute
 * at "00" while its hour is "24". When an edit is finished it is padded to two digits first, and
 * then the widget's own editingFinished goes out. The end of the day has a special form in each
 * direction, so the load, save and QTime conversions must be changed together.
 */
#include "timesection.h"
#include "widgets/inputs/pasteguard.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* newTimeEdit(QWidget* parent, const char* name, int max)
{
    auto* pEdit = new QLineEdit(parent);
    pEdit->setObjectName(QLatin1String(name));
    pEdit->setFrame(false);
    pEdit->setAlignment(Qt::AlignCenter);
    pEdit->setValidator(new QIntValidator(0, max, pEdit));
    pEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pEdit->setMinimumWidth(18);
    return pEdit;
}

// Wide enough for two digits under whatever style sheet applies: the
// margins, frame and padding are what the size hint adds to its 17 'x'.
void FitTwoDigits(QLineEdit* pEdit)
{
    // A style sheet can change font and padding, so the widget has to be polished before it is
    // measured. Example: with an 'x' of 7 pixels and a hint of 131, nChrome is 131 - 119 = 12; if
    // "00" is 16 wide, the minimum becomes 12 + 16 + 2 = 30.
    pEdit->ensurePolished();
    const QFontMetrics oMetrics = pEdit->fontMetrics();
    const int nChrome = pEdit->sizeHint().width() - 17 * oMetrics.horizontalAdvance(QLatin1Char('x'));
    pEdit->setMinimumWidth(nChrome + oMetrics.horizontalAdvance(QStringLiteral("00")) + 2);
}

} // namespace

TimeSection::TimeSection(QWidget* parent) : QWidget(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pStartH = newTimeEdit(pFrame, "oStartH", 24);
    m_pStartM = newTimeEdit(pFrame, "oStartM", 59);
    m_pEndH = newTimeEdit(pFrame, "oEndH", 24);
    m_pEndM = newTimeEdit(pFrame, "oEndM", 59);
    pRow->addWidget(m_pStartH);
    pRow->addWidget(new QLabel(QStringLiteral(":"), pFrame));
    pRow->addWidget(m_pStartM);
    pRow->addWidget(new QLabel(QStringLiteral("~"), pFrame));
    pRow->addWidget(m_pEndH);
    pRow->addWidget(new QLabel(QStringLiteral(":"), pFrame));
    pRow->addWidget(m_pEndM);
    pLayout->addWidget(pFrame);
    setObjectName(QStringLiteral("PanelBackgroud5"));
    // The shared object name replaces the one given by newTimeEdit. The text is set before
    // textChanged is connected, so the initial "00" does not reach OnTimeChanged while the other
    // edits are still being set up.
    for (QLineEdit* pEdit : {m_pStartH, m_pStartM, m_pEndH, m_pEndM}) {
        pEdit->setText(QStringLiteral("00"));
        pEdit->setObjectName(QStringLiteral("TimeSectionEdit"));
        pEdit->setMaxLength(2);
        const auto* pRange = qobject_cast<const QIntValidator*>(pEdit->validator());
        PasteGuard::Install(pEdit, TimeSection::tr("Enter a number from 0 to %1.").arg(pRange ? pRange->top() : 99));
        FitTwoDigits(pEdit);
        connect(pEdit, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
    }
    connect(m_pStartH, &QLineEdit::editingFinished, this, &TimeSection::OnStartHEditFinished);
    connect(m_pStartM, &QLineEdit::editingFinished, this, &TimeSection::OnStartMEditFinished);
    connect(m_pEndH, &QLineEdit::editingFinished, this, &TimeSection::OnEndHEditFinished);
    connect(m_pEndM, &QLineEdit::editingFinished, this, &TimeSection::OnEndMEditFinished);
}

// Works on the number, not the length: "7" and "07" both give "07", and "12" comes back as typed.
// Empty text, text that is no number, and zero give "00".
QString TimeSection::TwoDigits(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        return QStringLiteral("00");
    if (value > 9)
        return text;
    return QStringLiteral("0%1").arg(value);
}

void TimeSection::LoadTime(const std::string& text, QLineEdit* pHour, QLineEdit* pMinute)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(':'));
    // Text without a colon loads as 00:00. Both spellings of the end of the day show as 24:00, so
    // a period loaded with "23:59:59" is saved as "24:00:00". Other seconds are dropped.
    if (parts.size() < 2) {
        pHour->setText(QStringLiteral("00"));
        pMinute->setText(QStringLiteral("00"));
    } else if (text == "23:59:59" || text == "24:00:00") {
        pHour->setText(QStringLiteral("24"));
        pMinute->setText(QStringLiteral("00"));
    } else {
        // The hour must be set before the minute. If the edits still hold 24:00 and "08:30:00" is
        // loaded, setting the minute first would let OnTimeChanged put it back to "00", because
        // the hour would still read "24".
        pHour->setText(parts[0]);
        pMinute->setText(parts[1]);
    }
}

void TimeSection::LoadPeriod(const CTimeSectBean& sect)
{
    SetError(false);
    LoadTime(sect.strStartTime, m_pStartH, m_pStartM);
    LoadTime(sect.strEndTime, m_pEndH, m_pEndM);
}

std::string TimeSection::SavedTime(const QLineEdit* pHour, const QLineEdit* pMinute)
{
    // With hour 24 the minute is not looked at. Other texts are padded again here, because a field
    // left empty does not count as finished and has not been through TwoDigitsAndEmit.
    if (pHour->text() == QLatin1String("24"))
        return "24:00:00";
    return QStringLiteral("%1:%2:00").arg(TwoDigits(pHour->text()), TwoDigits(pMinute->text())).toStdString();
}

void TimeSection::SavePeriod(CTimeSectBean& sect) const
{
    sect.strStartTime = SavedTime(m_pStartH, m_pStartM);
    sect.strEndTime = SavedTime(m_pEndH, m_pEndM);
}

QTime TimeSection::TimeOf(const QLineEdit* pHour, const QLineEdit* pMinute)
{
    // QTime takes hours 0 to 23 only, and an hour of 24 would give an invalid time that cannot be
    // compared. An empty field reads as 0.
    if (pHour->text() == QLatin1String("24"))
        return QTime(23, 59, 59);
    return QTime(pHour->text().toInt(), pMinute->text().toInt(), 0);
}

void TimeSection::GetTimes(QTime& start, QTime& end) const
{
    start = TimeOf(m_pStartH, m_pStartM);
    end = TimeOf(m_pEndH, m_pEndM);
}

void TimeSection::SetError(bool bError)
{
    setStyleSheet(bError ? QStringLiteral(".QFrame{color: #FF0000;}") : QString());
    setProperty("periodError", bError);
}

void TimeSection::TwoDigitsAndEmit(QLineEdit* pEdit)
{
    // The text is padded before the signal is emitted, so a receiver that reads the period sees
    // the final digits.
    pEdit->setText(TwoDigits(pEdit->text()));
    emit editingFinished();
}

void TimeSection::OnStartHEditFinished()
{
    TwoDigitsAndEmit(m_pStartH);
}

void TimeSection::OnStartMEditFinished()
{
    TwoDigitsAndEmit(m_pStartM);
}

void TimeSection::OnEndHEditFinished()
{
    TwoDigitsAndEmit(m_pEndH);
}

void TimeSection::OnEndMEditFinished()
{
    TwoDigitsAndEmit(m_pEndM);
}

void TimeSection::OnTimeChanged()
{
    // Setting the minute calls this slot again; by then the minute is "00", so the nested call
    // changes nothing and the recursion ends.
    if (m_pStartH->text() == QLatin1String("24") && m_pStartM->text() != QLatin1String("00"))
        m_pStartM->setText(QStringLiteral("00"));
    if (m_pEndH->text() == QLatin1String("24") && m_pEndM->text() != QLatin1String("00"))
        m_pEndM->setText(QStringLiteral("00"));
}
