#pragma once
// A multi-line text edit with a maximum length: the characters typed or
// pasted beyond it are removed again, the newest first.

#include <QTextEdit>

class MulitLineEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit MulitLineEdit(QWidget* parent = nullptr);

    // Call before the operator types: with the initial maximum 0 no
    // character stays. The minimum is only named in the tool tip.
    void SetLimit(int max, int min);
    QString GetText() const;

    int GetMaxLength() const { return m_nMaxLength; }
    int GetMinLength() const { return m_nMinLength; }

private slots:
    void OnTextChanged();

private:
    int m_nMaxLength = 0;
    int m_nMinLength = 0;
};
