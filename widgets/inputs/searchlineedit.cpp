/*
 * Keeps the hint as real text in the edit and marks it with m_bShowHint; focus changes place and
 * remove it, and each text change passes through onEditChanged.
 */
#include "searchlineedit.h"

namespace {
const char kHintStyle[] = "QLineEdit{font: italic;}";
} // namespace

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setStyleSheet(QLatin1String(kHintStyle));
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::onEditChanged);
}

// The mark changes before the text, so placing or removing the hint
// reports the empty text.
void SearchLineEdit::ResetHint()
{
    m_bShowHint = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(QLatin1String(kHintStyle));
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_bShowHint) {
        // Cleared before the hint text goes; the base class then gets the focus with an empty box.
        m_bShowHint = false;
        setText(QString());
        setStyleSheet(QString::fromUtf8("QLineEdit{font: 微软雅黑;}"));
    }
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty())
        ResetHint();
    else
        m_bShowHint = false;
    QLineEdit::focusOutEvent(event);
}

void SearchLineEdit::onEditChanged(QString strText)
{
    // The mark decides, not the wording, so a typed "Enter Keywords" is still reported.
    emit input_changed(m_bShowHint ? QString() : strText);
}
