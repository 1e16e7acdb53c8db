/*
 * Turns the left button's press and release into a true and a false signal; the eye picture
 * changes only through SetEyeOpen.
 */
#include "cpswdbtn.h"

#include <QIcon>
#include <QMouseEvent>

CPswdBtn::CPswdBtn(QWidget* parent)
    : QPushButton(parent)
{
    setFixedSize(23, 23);
    setStyleSheet(QStringLiteral("QPushButton{border:0px;}"));
    SetEyeOpen(false);
}

void CPswdBtn::SetEyeOpen(bool bOpen)
{
    setIcon(QIcon(bOpen ? QStringLiteral(":/pic/button/OpenEye.png") : QStringLiteral(":/pic/button/CloseEye.png")));
}

void CPswdBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sigmouseEvent(true);
    // The base class still needs the event for its pressed look and its clicked signal.
    QPushButton::mousePressEvent(event);
}

void CPswdBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sigmouseEvent(false);
    QPushButton::mouseReleaseEvent(event);
}
