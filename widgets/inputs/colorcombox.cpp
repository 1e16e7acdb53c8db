#include "colorcombox.h"

#include "framework/dialog_look.h"
#include "framework/window_front.h"

#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>

CColorCombox::CColorCombox(QWidget* parent)
    : QComboBox(parent)
    , m_color(0, 0, 0, 255)
    , m_dialog(new QColorDialog(this))
    , m_swatch(new QLabel(this))
{
    // Qt's own dialog everywhere: a platform dialog would ignore the flag.
    m_dialog->setOption(QColorDialog::DontUseNativeDialog);
    m_dialog->setWindowFlags(m_dialog->windowFlags() | Qt::FramelessWindowHint);
    DialogLook::Apply(m_dialog);
    setColor(m_color);

    connect(this, &CColorCombox::clicked, this, &CColorCombox::selectNewColor);
    connect(m_dialog, &QColorDialog::colorSelected, this, &CColorCombox::setColor);
}

CColorCombox::~CColorCombox()
{
    delete m_dialog;
    delete m_swatch;
}

void CColorCombox::SetCurColor(const QColor& color)
{
    if (!color.isValid())
        return;
    m_color = color;
    UpdateSwatch();
}

QColor CColorCombox::GetColor() const
{
    return m_color;
}

void CColorCombox::SetSwatchGeometry(int x, int y, int w, int h)
{
    resize(w, h);
    m_swatch->setAutoFillBackground(true);
    // The caller passes the widget's place in its parent; the swatch is a
    // child, so its place is taken relative to the widget itself.
    QPoint origin(x, y);
    if (!isWindow())
        origin = mapFromParent(origin);
    m_swatch->setGeometry(origin.x() + 5, origin.y() + 5, w - 30, h - 10);
}

void CColorCombox::mousePressEvent(QMouseEvent* event)
{
    // No call to the base: the combo box's own list must never open.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void CColorCombox::selectNewColor()
{
    WindowFront::OpenOver(m_dialog, this);
    m_dialog->show();
}

void CColorCombox::setColor(QColor newColor)
{
    if (!newColor.isValid())
        return;
    m_color = newColor;
    UpdateSwatch();
    emit colorChanged(m_color);
}

void CColorCombox::UpdateSwatch()
{
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, m_color);
    m_swatch->setPalette(palette);
}
