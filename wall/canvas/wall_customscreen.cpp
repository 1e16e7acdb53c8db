/*
 * Remembers its geometry on each resize, so that ShowOnTop can put the frame back there after
 * changing its window state.
 */
#include "wall_customscreen.h"

#include "ui_wall_customscreen.h"

#include <QResizeEvent>

WallCustomScreen::WallCustomScreen(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::WallCustomScreen)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

WallCustomScreen::~WallCustomScreen()
{
    delete m_pUi;
}

void WallCustomScreen::ShowOnTop()
{
    const Qt::WindowStates keep = windowState() & Qt::WindowMaximized;
    // Passing through the minimized state makes the next call a real change; a maximized bit is
    // carried over.
    setWindowState(Qt::WindowMinimized);
    setWindowState(keep | Qt::WindowActive);
    setGeometry(m_rcLast);
    raise();
}

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    m_rcLast = geometry();
    QWidget::resizeEvent(event);
}
