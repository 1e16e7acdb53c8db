/*
 * Judges a text by its length alone, against bounds put in order at construction.
 */
#include "lengthvalidator.h"

// m_nMax reads m_nMin, which is declared and so initialised first; bounds 5 and 3 become 5 and 5.
LengthValidator::LengthValidator(int nMin, int nMax, QObject* parent)
    : QValidator(parent)
    , m_nMin(qMax(0, nMin))
    , m_nMax(qMax(m_nMin, nMax))
{
}

QValidator::State LengthValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    if (input.size() > m_nMax)
        return Invalid;
    if (input.size() < m_nMin)
        return Intermediate;
    return Acceptable;
}
