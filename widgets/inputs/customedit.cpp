#include "customedit.h"

#include "lengthvalidator.h"
#include "pasteguard.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegExpValidator>
#include <QThread>

namespace {
// Characters a file name must not hold, in the order the tool tip lists them.
const QString kFileNameExcluded = QStringLiteral("/\\:*?'\"<>|%&");

// A refused entry is told once per this many milliseconds, not per key.
const qint64 kRefusalQuietMs = 1500;

void Log(int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "customedit", line,
                            text);
}

// Decimal digits for min..max: a number above max is refused as it is typed;
// below min, or empty, it is not finished yet.
class NumberValidator : public QValidator
{
public:
    NumberValidator(quint64 min, quint64 max, QObject* parent)
        : QValidator(parent)
        , m_ulMin(min)
        , m_ulMax(max)
    {
    }

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        for (const QChar ch : input) {
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return Invalid;
        }
        bool bOk = false;
        const quint64 value = input.toULongLong(&bOk, 10);
        if (!bOk || value > m_ulMax)
            return Invalid;
        return value < m_ulMin ? Intermediate : Acceptable;
    }

private:
    quint64 m_ulMin;
    quint64 m_ulMax;
};
} // namespace

CustomEdit::CustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
    connect(this, &QLineEdit::inputRejected, this, &CustomEdit::OnInputRejected);
}

void CustomEdit::SetRuleText(const QString& strRule)
{
    m_strRule = strRule;
}

QString CustomEdit::RuleText() const
{
    if (!m_strRule.isEmpty())
        return m_strRule;
    switch (m_nInputType) {
    case 0:
        return tr("Enter a number from %1 to %2.").arg(QString::number(m_ulMin), QString::number(m_ulMax));
    case 1:
    case 4:
    case 8:
        return tr("Enter %1 to %2 characters.")
            .arg(QString::number(m_nMinLength), QString::number(qMin(m_nMaxLength, maxLength())));
    case 2:
    case 3:
    case 6:
    case 7:
        return tr("Allowed: %1").arg(toolTip());
    default:
        return QString();
    }
}

bool CustomEdit::CheckEntry()
{
    if (!isEnabled() || text().isEmpty() || hasAcceptableInput())
        return true;
    setProperty("inputError", true);
    TellRule();
    setFocus(Qt::OtherFocusReason);
    return false;
}

bool CustomEdit::CheckEntries(QWidget* pForm)
{
    if (!pForm)
        return true;
    for (CustomEdit* pEdit : pForm->findChildren<CustomEdit*>()) {
        if (pEdit->isVisibleTo(pForm) && !pEdit->CheckEntry())
            return false;
    }
    return true;
}

void CustomEdit::OnInputRejected()
{
    // A text set by the program is not the operator's entry.
    if (m_bInKey || hasFocus())
        TellRule();
}

void CustomEdit::TellRule()
{
    const QString strRule = RuleText();
    if (strRule.isEmpty())
        return;
    if (m_oLastRefusal.isValid() && m_oLastRefusal.elapsed() < kRefusalQuietMs && m_strLastRule == strRule)
        return;
    m_oLastRefusal.start();
    m_strLastRule = strRule;
    emit sigInputRefused(strRule);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strRule));
}

void CustomEdit::TellUnfinished()
{
    if (!text().isEmpty() && !hasAcceptableInput()) {
        setProperty("inputError", true);
        TellRule();
    }
}

void CustomEdit::ReplaceValidator(QValidator* validator)
{
    setValidator(validator);
    // Only the validator this edit made is ours to delete.
    delete m_pValidator;
    m_pValidator = validator;
}

void CustomEdit::SetInputLimit(int kind, int max, int min)
{
    if (min < 0 || max < 0 || min > max) {
        Log(3, __LINE__, QStringLiteral("Invalid input limit [%1, %2]").arg(min).arg(max));
        max = qMax(0, max);
        min = qBound(0, min, max);
    }
    m_nInputType = kind;
    m_nMinLength = min;
    m_nMaxLength = max;

    const QString strMin = QString::number(min);
    const QString strMax = QString::number(max);
    auto regExp = [&](const QString& chars) {
        return new QRegExpValidator(QRegExp(QStringLiteral("%1{%2,%3}").arg(chars, strMin, strMax)), this);
    };

    switch (kind) {
    case 0:
        setToolTip(tr("%1 to %2").arg(QString::number(m_ulMin), QString::number(m_ulMax)));
        ReplaceValidator(new NumberValidator(m_ulMin, m_ulMax, this));
        break;
    case 1:
        setToolTip(tr("%1 to %2 characters").arg(strMin, strMax));
        ReplaceValidator(min > 0 ? new LengthValidator(min, max, this) : nullptr);
        setMaxLength(max);
        break;
    case 2:
        setToolTip(tr("%1 to %2 characters, excluding %3").arg(strMin, strMax, kFileNameExcluded));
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
        setToolTip(tr("%2 to %1 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
                      "hyphens (-), and @ (@).")
                       .arg(strMax, strMin));
        ReplaceValidator(regExp(QStringLiteral("[0-9a-zA-Z_@-]")));
        break;
    case 8:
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
    m_ulMin = min;
    m_ulMax = max;
    SetInputLimit(0, DigitCount(max), 1);
    if (hint)
        hint->setText(QStringLiteral("[%1-%2]").arg(min).arg(max));
    return 0;
}

quint64 CustomEdit::ClampNumber(const QString& text, quint64 lower, quint64 upper)
{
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
    const QString strText = text();
    if (strText.isEmpty())
        return;
    if (!hasAcceptableInput()) {
        TellUnfinished();
        return;
    }
    setProperty("inputError", false);
    // An accepted number lies in the range; only leading zeros go.
    if (m_nInputType == 0) {
        const QString strValue = QString::number(strText.toULongLong());
        if (strValue != strText)
            setText(strValue);
    }
    emit sigEditEnd();
}

void CustomEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        TellUnfinished();
    // A paste that the rule or the length would cut is refused whole.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()
        && !PasteGuard::Fits(this, QApplication::clipboard()->text())) {
        TellRule();
        event->accept();
        return;
    }
    m_bInKey = true;
    QLineEdit::keyPressEvent(event);
    m_bInKey = false;
}

void CustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QPointer<QMenu> pMenu = PasteGuard::CreateMenu(this, [this] { TellRule(); });
    pMenu->exec(event->globalPos());
    delete pMenu.data();
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    if (IsPasswordKind() && !m_bImeOff) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_bImeOff = true;
    }
    QLineEdit::focusInEvent(event);
    // Coming back to the window (or from a menu) goes on where the operator
    // was typing; only a new visit to the field selects its text.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    // Restored whatever the kind is now: the kind may have changed meanwhile.
    if (m_bImeOff) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_bImeOff = false;
    }
    // Leaving the window (a dialog closing, another program) tells nothing.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        TellUnfinished();
    QLineEdit::focusOutEvent(event);
}
