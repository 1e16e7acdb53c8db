#pragma once
// A keyword box that shows the italic hint "Enter Keywords" while it is
// empty and unfocused, and never reports the hint as a keyword.

#include <QLineEdit>

class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    void ResetHint();
    bool IsHintShown() const { return m_bShowHint; }

signals:
    // The keyword to search for; empty while the hint is shown.
    void input_changed(QString strText);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onEditChanged(QString strText);

private:
    bool m_bShowHint = true;
};
