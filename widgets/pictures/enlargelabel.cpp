/*
 * Draws a white border round a picture and reports double clicks only while m_bDoubleClick is set.
 */
#include "enlargelabel.h"

EnlargeLabel::EnlargeLabel(QWidget* parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("QLabel{border-width: 1px;border-style: solid;border-color: #ffffff;}"));
}

void EnlargeLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (m_bDoubleClick)
        emit double_clicked();
}
