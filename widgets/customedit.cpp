/*
 * A line edit whose input rule is picked by a kind number. SetInputLimit turns the kind into a
 * tool tip, a validator, a length limit or a mix of these; SetNumRange stores the bounds of a
 * number and then selects kind 0. The validator restricts what can be typed, while the value of a
 * number is corrected only when editing ends, in OnEditEnd, before sigEditEnd goes out. The focus
 * handlers switch the input method off and on around password entry.
 */
#include "widgets/customedit.h"

#include "widgets/lengthvalidator.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegExpValidator>
#include <QThread>

namespace {
// Characters a file name must not hold, in the order the tool tip lists them.
const QString kFileNameExcluded = QStringLiteral("/\\:*?'\"<>|%&");

// The line is a parameter because __LINE__ used in here would name this function and not the
// caller.
void Log(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "customedit", line,
                            text);
}
} // namespace

CustomEdit::CustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // With a validator set, QLineEdit emits this only for text the validator accepts.
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
}

void CustomEdit::ReplaceValidator(QValidator* validator)
{
    // The new validator, or null, is set before the old one is deleted, so the edit never points
    // to a deleted object.
    setValidator(validator);
    // Only the validator this edit made is ours to delete.
    delete m_pValidator;
    m_pValidator = validator;
}

void CustomEdit::SetInputLimit(int kind, int max, int min)
{
    // A bad pair is corrected, not refused. The maximum is settled first because it bounds the
    // minimum: max 5 with min 8 becomes exactly 5 characters, max -1 with min 3 becomes 0 to 0.
    if (min < 0 || max < 0 || min > max) {
        Log(3, __LINE__, QStringLiteral("Invalid input limit [%1, %2]").arg(min).arg(max));
        max = qMax(0, max);
        min = qBound(0, min, max);
    }
    m_nInputType = kind;

    const QString strMin = QString::number(min);
    const QString strMax = QString::number(max);
    auto regExp = [&](const QString& chars) {
        // For "[0-9]", 1 and 3 the pattern is "[0-9]{1,3}", and the validator matches it against
        // the whole text. The three texts are filled in by one arg call, so a % inside chars is
        // left alone.
        return new QRegExpValidator(QRegExp(QStringLiteral("%1{%2,%3}").arg(chars, strMin, strMax)), this);
    };

    switch (kind) {
    case 0:
        // Here min and max count digits; the tool tip shows the values themselves, so m_ulMin and
        // m_ulMax must be set before this call.
        setToolTip(tr("%1 to %2").arg(QString::number(m_ulMin), QString::number(m_ulMax)));
        ReplaceValidator(regExp(QStringLiteral("[0-9]")));
        break;
    case 1:
        setToolTip(tr("%1 to %2 characters").arg(strMin, strMax));
        // With a minimum of 0 the length limit alone covers the rule.
        ReplaceValidator(min > 0 ? new LengthValidator(min, max, this) : nullptr);
        setMaxLength(max);
        break;
    case 2:
        setToolTip(tr("%1 to %2 characters, excluding %3").arg(strMin, strMax, kFileNameExcluded));
        // The same characters as kFileNameExcluded, escaped for the pattern; change both together.
        ReplaceValidator(regExp(QStringLiteral("[^/\\\\:*?'\"<>|%&]")));
        break;
    case 3:
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                      "hyphens (-), plus signs (+) and dots (.).")
                       .arg(strMin, strMax));
        ReplaceValidator(regExp(QStringLiteral("[a-zA-Z0-9_+.\\-]")));
        break;
    case 4:
        setToolTip(QString());
        ReplaceValidator(nullptr);
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        setMaxLength(max);
        break;
    case 6:
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                      "hyphens (-), plus signs (+), dots (.) and spaces.")
                       .arg(strMin, strMax));
        ReplaceValidator(regExp(QStringLiteral("[a-zA-Z0-9_+. \\-]")));
        break;
    case 7:
        // The placeholders are numbered in reverse and so are the arguments: 1 and 32 still read
        // "1 to 32".
        setToolTip(tr("%2 to %1 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                      "hyphens (-), and @ (@).")
                       .arg(strMax, strMin));
        ReplaceValidator(regExp(QStringLiteral("[0-9a-zA-Z_@-]")));
        break;
    case 8:
        // Differs from kind 4 only in the echo mode: the text stays readable.
        setToolTip(QString());
        ReplaceValidator(nullptr);
        setEchoMode(QLineEdit::Normal);
        setInputMethodHints(Qt::ImhHiddenText);
        setMaxLength(max);
        break;
    default: // 5 and unknown kinds: no settings of their own
        setToolTip(QString());
        ReplaceValidator(nullptr);
        break;
    }
}

int CustomEdit::DigitCount(quint64 value)
{
    // Starts at 1 so that 0 counts as one digit; 255 goes 255, 25, 2 and gives 3.
    int nDigits = 1;
    while (value >= 10) {
        value /= 10;
        ++nDigits;
    }
    return nDigits;
}

int CustomEdit::SetNumRange(quint64 max, quint64 min, QLabel* hint)
{
    if (min > max) {
        Log(3, __LINE__, QStringLiteral("Invalid number range [%1-%2]").arg(min).arg(max));
        qSwap(min, max);
    }
    // Stored before SetInputLimit, which reads them for the tool tip. A maximum of 255 allows
    // three digits, so 999 can be typed and becomes 255 in OnEditEnd.
    m_ulMin = min;
    m_ulMax = max;
    SetInputLimit(0, DigitCount(max), 1);
    if (hint)
        hint->setText(QStringLiteral("[%1-%2]").arg(min).arg(max));
    return 0;
}

quint64 CustomEdit::ClampNumber(const QString& text, quint64 lower, quint64 upper)
{
    // Expects lower <= upper. For 1 to 255, "300" gives 255, "0" gives 1, and text that is no
    // number counts as 0 and gives 1.
    bool bOk = false;
    quint64 value = text.toULongLong(&bOk, 10);
    if (!bOk) {
        bool bAllDigits = !text.isEmpty();
        for (const QChar ch : text)
            bAllDigits = bAllDigits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        // Only an overflow makes a row of digits unreadable: it is too large.
        value = bAllDigits ? upper : 0;
    }
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

void CustomEdit::OnEditEnd()
{
    // An empty edit is left empty and sends no sigEditEnd.
    const QString strText = text();
    if (strText.isEmpty())
        return;
    if (m_nInputType == 0) {
        // Also drops leading zeros: "007" becomes "7" when 7 is in range. setText does not emit
        // editingFinished, so this does not run again.
        const QString strValue = QString::number(ClampNumber(strText, m_ulMin, m_ulMax));
        if (strValue != strText)
            setText(strValue);
    }
    emit sigEditEnd();
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    if (IsPasswordKind() && !m_bImeOff) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_bImeOff = true;
    }
    QLineEdit::focusInEvent(event);
    // After the base handler, so that its own cursor and selection handling does not undo it.
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    // Restored whatever the kind is now: the kind may have changed meanwhile.
    if (m_bImeOff) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_bImeOff = false;
    }
    QLineEdit::focusOutEvent(event);
}
