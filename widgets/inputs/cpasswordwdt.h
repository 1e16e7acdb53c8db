#pragma once
// A framed password field: a CustomEdit with an eye button (CPswdBtn) at its
// right end that shows the password in clear while the left button is held
// on it. The eye is offered only for a password the operator types afresh:
// a password put in with setText (a stored one) cannot be revealed unless
// the operator erases it or selects all of it and types over it.

#include <QString>
#include <QWidget>

namespace Ui {
class CPasswordWdt;
}

class CPasswordWdt : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxLength = 127
    };

    explicit CPasswordWdt(QWidget* parent = nullptr);
    ~CPasswordWdt() override;

    QString text() const;
    // Sets the text; a non-empty text counts as stored (no eye), an empty one
    // starts a fresh entry.
    void setText(const QString& strText);
    // Input kind and lengths of the inner CustomEdit.
    void SetInputLimit(int kind, int max, int min);
    void setFocus();
    void clear();
    // Fresh entry: the eye may be offered. Shows the eye exactly when true.
    void SetFreshEntry(bool bFresh);

    bool IsFreshEntry() const { return m_bFreshEntry; }

signals:
    void textChanged(const QString& strText);

private slots:
    void slotLineEditTextChanged(const QString& strText);
    void slotLineEditSelectChanged();
    void slotShowPwd(bool bShow);

private:
    void SetEyeVisible(bool bVisible);

    Ui::CPasswordWdt* m_pUi = nullptr;
    bool m_bFreshEntry = false;
    bool m_bWholeSelected = false;
    bool m_bWatchSelection = true;
    bool m_bRevealed = false;
};
