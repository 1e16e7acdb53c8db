#include "csubtabbutton.h"

CSubTabButton::CSubTabButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setMinimumHeight(25);
    setMinimumWidth(79);
}

void CSubTabButton::SetTabText(const QString& strText)
{
    setText(strText);
    setToolTip(strText);
}

void CSubTabButton::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
}

void CSubTabButton::mousePressEvent(QMouseEvent* /*event*/)
{
    // Not passed on: the button never toggles itself.
    emit clicked(m_nIndex);
}
