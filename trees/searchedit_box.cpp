#include "trees/searchedit_box.h"

#include <QFocusEvent>
#include <QSignalBlocker>

namespace {
const char kHintStyle[] = "QLineEdit{ color: #ffffff; font: italic; border:none; }";
const char kEditStyle[] = "QLineEdit{ background-color: #14151B; color: #ffffff; border:none; }";
} // namespace

SearchEditBox::SearchEditBox(QWidget* parent)
    : KeywordEdit(parent)
{
    ShowHint();
}

void SearchEditBox::ShowHint()
{
    if (hasFocus())
        SetEditState();
    else
        SetHintState();
}

// The flag changes before the text so that a listener of textChanged never
// takes the hint for a keyword.
void SearchEditBox::SetHintState()
{
    m_bShowHint = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(QLatin1String(kHintStyle));
}

void SearchEditBox::SetEditState()
{
    m_bShowHint = false;
    clear();
    setStyleSheet(QLatin1String(kEditStyle));
}

void SearchEditBox::focusInEvent(QFocusEvent* event)
{
    if (m_bShowHint)
        SetEditState();
    KeywordEdit::focusInEvent(event);
}

void SearchEditBox::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty()) {
        if (event->reason() == Qt::ActiveWindowFocusReason) {
            // The window went inactive, or is going with its owner, which
            // may be half destroyed by now: the hint shows at once and its
            // report follows from the event loop, dropped with the box.
            {
                const QSignalBlocker quiet(this);
                SetHintState();
            }
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_bShowHint)
                        emit textChanged(text());
                },
                Qt::QueuedConnection);
        } else {
            SetHintState();
        }
    } else {
        m_bShowHint = false;
    }
    KeywordEdit::focusOutEvent(event);
}
