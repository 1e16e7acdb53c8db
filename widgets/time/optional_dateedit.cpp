/*
 * Uses the lowest date as the mark for "no date", so emptying the field, testing it and showing it
 * blank all come down to that one value. Owners should go through Date() and SetDate(), because
 * the inherited date() returns the mark itself.
 */
#include "optional_dateedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {
const QDate kFirstTyped(2000, 1, 1);
} // namespace

OptionalDateEdit::OptionalDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    // Shown instead of the lowest date, which stands for "no date".
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
    // Clicks on the text go to the inner line edit, not to this widget, hence the filter.
    lineEdit()->installEventFilter(this);
}

QDate OptionalDateEdit::Date() const
{
    return IsEmpty() ? QDate() : date();
}

// A valid date at or below the minimum also empties the field.
void OptionalDateEdit::SetDate(const QDate& oDate)
{
    setDate(oDate.isValid() && oDate > minimumDate() ? oDate : minimumDate());
}

bool OptionalDateEdit::IsEmpty() const
{
    return date() <= minimumDate();
}

bool OptionalDateEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == lineEdit() && pEvent->type() == QEvent::MouseButtonRelease && !IsEmpty()
        && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        // After the line edit has placed its cursor; a dragged selection stays.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the field may have changed before the timer ran.
            if (!IsEmpty() && !lineEdit()->hasSelectedText())
                setSelectedSection(currentSection());
        });
    }
    return QDateEdit::eventFilter(pWatched, pEvent);
}

void OptionalDateEdit::keyPressEvent(QKeyEvent* pEvent)
{
    const QString strText = pEvent->text();
    const bool bDigit = strText.size() == 1 && strText.at(0).isDigit();
    if (bDigit && IsEmpty() && !isReadOnly()) {
        // The key is still passed on below, so the digit replaces the selected year.
        setDate(kFirstTyped);
        setSelectedSection(YearSection);
    } else if ((pEvent->key() == Qt::Key_Delete || pEvent->key() == Qt::Key_Backspace) && !isReadOnly()
               && !IsEmpty() && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(minimumDate());
        pEvent->accept();
        return;
    }
    QDateEdit::keyPressEvent(pEvent);
}
