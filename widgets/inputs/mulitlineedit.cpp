#include "mulitlineedit.h"

#include <QTextCursor>

MulitLineEdit::MulitLineEdit(QWidget* parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &MulitLineEdit::OnTextChanged);
}

void MulitLineEdit::SetLimit(int max, int min)
{
    m_nMaxLength = qMax(0, max);
    m_nMinLength = qMax(0, min);
    setToolTip(tr("%1 to %2 characters").arg(m_nMinLength).arg(m_nMaxLength));
}

QString MulitLineEdit::GetText() const
{
    return toPlainText();
}

void MulitLineEdit::OnTextChanged()
{
    QString strText = toPlainText();
    const int nCount = strText.size();
    if (nCount <= m_nMaxLength)
        return;

    const int nPos = textCursor().position();
    int nExcess = nCount - m_nMaxLength;
    int nStart = nPos - nExcess;
    if (nStart < 0) {
        // Text set with the cursor near the start: drop what stands before
        // the cursor, then cut the rest from the end.
        strText.remove(0, nPos);
        strText.truncate(m_nMaxLength);
        nStart = 0;
    } else {
        // Never leave half of a surrogate pair behind.
        if (nStart > 0 && strText.at(nStart).isLowSurrogate() && strText.at(nStart - 1).isHighSurrogate()) {
            --nStart;
            ++nExcess;
        }
        strText.remove(nStart, nExcess);
    }
    setPlainText(strText); // raises textChanged once more, now within the limit
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(nStart, strText.size()));
    setTextCursor(cursor);
}
