#pragma once
// Accepts a text of min to max characters. A shorter text is Intermediate, so
// the operator can go on typing but the line edit reports no finished entry.

#include <QValidator>

class LengthValidator : public QValidator
{
    Q_OBJECT
public:
    LengthValidator(int nMin, int nMax, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }

private:
    int m_nMin = 0;
    int m_nMax = 0;
};
