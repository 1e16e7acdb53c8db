/*
 * Lays a dark, half-transparent sheet over its parent and keeps mouse and wheel input from the
 * widgets below. An event filter on the parent ties the two together: while the sheet is shown it
 * follows the parent's size and refuses its close. It starts hidden, and button clicks go out as
 * signals.
 */
#include "wall/page/wall_patrolprogress.h"
#include "ui_wall_patrolprogress.h"

#include <QCloseEvent>
#include <QPainter>

WallPatrolProgress::WallPatrolProgress(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::WallPatrolProgress)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_NativeWindow);
    m_pParent = parent;
    // Without a parent there is nothing to cover or filter. The QPointer turns null if the parent
    // is destroyed first, which the later checks rely on.
    if (parent)
        parent->installEventFilter(this);
    m_pUi->frame->setObjectName(QStringLiteral("patrolFrame"));
    m_pUi->btnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    m_pUi->btnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    m_pUi->btnPause->setCheckable(true);
    connect(m_pUi->btnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_progress);
    connect(m_pUi->btnPause, &PauseAndResumeBtn::btn_left_clicked, this, &WallPatrolProgress::pause_progress);
    hide();
}

WallPatrolProgress::~WallPatrolProgress()
{
    if (m_pParent)
        m_pParent->removeEventFilter(this);
    delete m_pUi;
}

void WallPatrolProgress::SetPaused(bool bPaused)
{
    m_pUi->btnPause->setChecked(bPaused);
    m_pUi->btnPause->setToolTip(bPaused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::SetPauseDisabled(bool bDisabled)
{
    m_pUi->btnPause->setDisabled(bDisabled);
}

void WallPatrolProgress::CoverParent()
{
    if (m_pParent)
        setGeometry(0, 0, m_pParent->width(), m_pParent->height());
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    // isHidden is about this widget's own hide, so the close is refused even while the parent's
    // window itself is not visible.
    if (watched == m_pParent && !isHidden())
    {
        if (event->type() == QEvent::Resize)
        {
            CoverParent();
        }
        else if (event->type() == QEvent::Close)
        {
            // the parent stays open while a run is shown
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WallPatrolProgress::showEvent(QShowEvent* event)
{
    // Resizes are not followed while hidden, so the size is caught up on here, and raise puts the
    // sheet above siblings added since.
    CoverParent();
    raise();
    QWidget::showEvent(event);
}

void WallPatrolProgress::paintEvent(QPaintEvent*)
{
    QPainter oPainter(this);
    oPainter.fillRect(rect(), QColor(0, 0, 0, 150));
}

void WallPatrolProgress::mousePressEvent(QMouseEvent* event)
{
    // An accepted event is not passed on to the parent widget; the handlers below do the same.
    event->accept();
}

void WallPatrolProgress::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void WallPatrolProgress::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void WallPatrolProgress::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void WallPatrolProgress::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
