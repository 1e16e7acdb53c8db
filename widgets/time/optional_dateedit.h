#pragma once
// A date field that may hold no date: it then shows nothing and Date() is
// invalid. A click selects the section under the pointer, so typed digits
// replace it; a digit typed into the empty field starts at 2000/01/01 with the
// year selected. Delete or Backspace over the whole selected text empties it.

#include <QDateEdit>

class OptionalDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);

    // The date shown, or an invalid date when the field is empty.
    QDate Date() const;
    // An invalid date empties the field.
    void SetDate(const QDate& date);
    bool IsEmpty() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
};
