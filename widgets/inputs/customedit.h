#pragma once
// The line edit behind the client's typed fields. SetInputLimit gives it an
// input kind (number, free text, file-name-safe text, account text, hidden or
// visible password), which installs the validator, length limit, echo mode
// and a tool tip that tells the operator what is accepted:
//   0 unsigned number (through SetNumRange)   5 no settings of its own
//   1 free text                               6 account text with spaces
//   2 text that is safe as a file name        7 login password text
//   3 account text                            8 visible password
//   4 hidden password
// The minimum length that the tool tip names (kinds 0-3, 6, 7) is enforced:
// a shorter entry stays Intermediate, so Return or focus loss reports no
// finished entry (no sigEditEnd) and hasAcceptableInput() answers false.
// Nothing is changed silently: a key or paste that breaks the rule (a
// character outside it, a number above the range, a text too long) is
// refused whole, and an entry left unfinished (a number below the range, a
// text too short) is kept as typed; both show a notice naming the rule
// (RuleText) and emit sigInputRefused. A paste from the context menu is
// checked as a typed one.

#include <QElapsedTimer>
#include <QLineEdit>

class QLabel;

class CustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomEdit(QWidget* parent = nullptr);

    // max and min are lengths: digit counts for kind 0, characters otherwise.
    void SetInputLimit(int kind, int max, int min);
    // Makes the edit a number field for min..max; hint (may be null) shows
    // "[min-max]". Returns 0.
    int SetNumRange(quint64 max, quint64 min, QLabel* hint);

    int GetInputType() const { return m_nInputType; }
    quint64 GetUpperBound() const { return m_ulMax; }
    quint64 GetLowerBound() const { return m_ulMin; }

    // The value a finished number entry becomes: read as an unsigned decimal
    // and pulled into lower..upper. Digits too many for 64 bits count as above
    // the upper bound; any other unreadable text counts as 0.
    static quint64 ClampNumber(const QString& text, quint64 lower, quint64 upper);
    // Decimal digits of a number (0 has one).
    static int DigitCount(quint64 value);
    // The rule of the kind, as the refusal notice names it; empty for kinds
    // without one.
    QString RuleText() const;
    // A rule of the form's own (an edit with its own validator) that the
    // notices name instead of the kind's.
    void SetRuleText(const QString& strRule);
    // Before a form saves: false, with the rule shown and the field focused,
    // when a shown, enabled edit below pForm holds an unfinished entry.
    static bool CheckEntries(QWidget* pForm);
    // The same for this edit alone (when enabled).
    bool CheckEntry();

signals:
    // The operator finished a non-empty, acceptable entry (after any number
    // correction).
    void sigEditEnd();
    // An entry was refused or left unfinished; strRule is what was shown.
    void sigInputRefused(const QString& strRule);

public slots:
    void OnEditEnd();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReplaceValidator(QValidator* validator);
    void OnInputRejected();
    void TellRule();
    void TellUnfinished();
    bool IsPasswordKind() const { return m_nInputType == 4 || m_nInputType == 7; }

    int m_nInputType = 1;
    int m_nMinLength = 0;
    int m_nMaxLength = 32767;
    QElapsedTimer m_oLastRefusal;
    QString m_strLastRule;
    QString m_strRule;
    bool m_bInKey = false;
    quint64 m_ulMax = 0;
    quint64 m_ulMin = 0;
    bool m_bImeOff = false;
    QValidator* m_pValidator = nullptr;
};
