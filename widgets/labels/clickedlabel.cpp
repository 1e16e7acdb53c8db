#include "clickedlabel.h"

#include <QMouseEvent>
#include <QPushButton>

namespace {

// Both keep the 2-pixel border so that the picture does not move.
const char kRestingStyle[] = "QLabel{border: 2px transparent;border-style: solid;}";
const char kHoverStyle[] = "QLabel{border-width: 2px;border-style: solid;border-color: #b0b0b0;}";

} // namespace

ClickedLabel::ClickedLabel(QWidget* parent)
    : QLabel(parent)
    , m_closeBtn(new QPushButton(this))
{
    setStyleSheet(QLatin1String(kRestingStyle));
    m_closeBtn->setObjectName(QStringLiteral("CloseBtn5"));
    m_closeBtn->hide();
    connect(m_closeBtn, &QPushButton::clicked, this, &ClickedLabel::sig_Close);
}

ClickedLabel::~ClickedLabel()
{
    delete m_closeBtn;
}

void ClickedLabel::SetClickable(bool clickable)
{
    m_clickable = clickable;
}

void ClickedLabel::SetShowClose(bool show)
{
    m_showClose = show;
}

void ClickedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The label receives the release of every press made on it; only a
    // release over the label counts as a click.
    if (m_clickable && rect().contains(event->pos()))
        emit Clicked();
}

void ClickedLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    if (m_clickable)
        setStyleSheet(QLatin1String(kHoverStyle));
    if (m_showClose) {
        // Shown first so that the button has its real size before it is
        // placed against the right edge.
        m_closeBtn->show();
        m_closeBtn->move(width() - m_closeBtn->width(), 1);
    }
}

void ClickedLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    // Also when clickability was switched off during the hover, so that the
    // grey border does not stay.
    setStyleSheet(QLatin1String(kRestingStyle));
    m_closeBtn->hide();
}
