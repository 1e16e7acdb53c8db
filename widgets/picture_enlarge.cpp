/*
 * Shows a picture scaled to a fixed width and, on a double click or a press of the corner button,
 * opens the unscaled picture in a modal full-screen dialog. SetPixMapFixedWidth keeps the full
 * pixmap and gives the label only a framed copy, so Enlarge has the original to pass on. The label
 * merely turns mouse events into signals; PictureEnlarge decides from m_bEnlarge and m_pixmap
 * whether they have any effect. In the dialog, PicView fits the picture on show, and the wheel
 * scales it from there.
 */
#include "picture_enlarge.h"

#include "mapscene.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

EnlargeLabel::EnlargeLabel(QWidget* parent) : QLabel(parent) {}

void EnlargeLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit double_clicked();
}

void EnlargeLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit hover_changed(true);
}

void EnlargeLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit hover_changed(false);
}

PicView::PicView(QWidget* parent) : QGraphicsView(parent)
{
    // setScene takes no ownership; the view as parent deletes the scene.
    setScene(new MapScene(this));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Hidden bars still hold the scroll position, so dragging by hand keeps working.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(QColor(20, 20, 20));
}

void PicView::SetPixmap(const QPixmap& pixmap)
{
    // This deletes the previous item, so m_pItem dangles until the next line replaces it.
    scene()->clear();
    m_pItem = scene()->addPixmap(pixmap);
    m_pItem->setTransformationMode(Qt::SmoothTransformation);
    // Left unset, the scene rect only grows, and a smaller picture after a larger one would keep
    // the old scroll area.
    scene()->setSceneRect(m_pItem->boundingRect());
    FitPicture();
}

void PicView::FitPicture()
{
    if (m_pItem)
        fitInView(m_pItem, Qt::KeepAspectRatio);
}

double PicView::Scale() const
{
    // The picture is never rotated and both axes scale alike, so the horizontal factor stands for
    // both.
    return transform().m11();
}

void PicView::wheelEvent(QWheelEvent* event)
{
    // The two factors are inverses, so a step in and a step out cancel. The result is tested
    // before it is applied: at scale 35 a step in would give 43.75, so the scale stays 35.
    const double factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    const double next = Scale() * factor;
    if (next > 0.05 && next < 40)
        scale(factor, factor);
    event->accept();
}

PictureFullScreen::PictureFullScreen(const QPixmap& pixmap, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PictureFullScreen"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Enlarge creates the dialog on the stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new PicView(this);
    pLayout->addWidget(m_pView);
    // Kept out of the layout so that it floats over the view; it is therefore placed by hand, here
    // and again on show.
    auto* pClose = new QPushButton(this);
    pClose->setObjectName(QStringLiteral("btnClose"));
    pClose->setText(QStringLiteral("\u2715"));
    pClose->setToolTip(tr("Close"));
    pClose->setFixedSize(36, 36);
    pClose->raise();
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    m_pView->SetPixmap(pixmap);
    if (QScreen* pScreen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(pScreen->geometry());
    // 46 is the button's 36 pixels plus a margin of 10: on a screen 1920 wide it starts at x 1874.
    pClose->move(width() - 46, 10);
}

void PictureFullScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PictureFullScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (auto* pClose = findChild<QPushButton*>(QStringLiteral("btnClose")))
        pClose->move(width() - 46, 10);
    // The fit made in the constructor ran before the view had its final size.
    m_pView->FitPicture();
}

PictureEnlarge::PictureEnlarge(QWidget* parent) : QWidget(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new EnlargeLabel(this);
    m_pLabel->setObjectName(QStringLiteral("labelPic"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(m_pLabel);
    // As a child of the label, the button can take the pointer without the label getting a leave
    // event, which would hide it.
    m_pBtn = new QPushButton(m_pLabel);
    m_pBtn->setObjectName(QStringLiteral("PicEnlargeBtn"));
    m_pBtn->setFixedSize(20, 20);
    m_pBtn->hide();
    connect(m_pLabel, &EnlargeLabel::double_clicked, this, &PictureEnlarge::Enlarge);
    connect(m_pBtn, &QPushButton::clicked, this, &PictureEnlarge::Enlarge);
    connect(m_pLabel, &EnlargeLabel::hover_changed, this, [this](bool bInside) {
        m_pBtn->setVisible(bInside && m_bEnlarge && !m_pixmap.isNull());
        m_pBtn->move(m_pLabel->width() - m_pBtn->width() - 2, 2);
    });
}

QPixmap PictureEnlarge::Framed(const QPixmap& pixmap, int width)
{
    // Also keeps a null picture away from the painter, which cannot draw on an empty pixmap.
    if (pixmap.isNull() || pixmap.width() <= 0 || width <= 0)
        return QPixmap();
    const QPixmap scaled = pixmap.scaledToWidth(width, Qt::SmoothTransformation);
    QPixmap out(scaled.size());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, scaled);
    p.setPen(QColor(210, 210, 210));
    // A one-pixel outline reaches one pixel past the rect's width and height, so a 100 x 50
    // picture needs a 99 x 49 rect to keep its right and bottom lines.
    p.drawRect(out.rect().adjusted(0, 0, -1, -1));
    p.end();
    return out;
}

void PictureEnlarge::SetPixMapFixedWidth(const QPixmap& pixmap, int width)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 1, "picture_enlarge", __LINE__,
                            QStringLiteral("Set picture %1x%2 at width %3").arg(pixmap.width()).arg(pixmap.height()).arg(width));
    m_pixmap = pixmap;
    const QPixmap shown = Framed(pixmap, width);
    m_pLabel->setPixmap(shown);
    // With nothing to show, the label goes blank but keeps its last size.
    if (!shown.isNull())
        m_pLabel->setFixedSize(shown.size());
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 1, "picture_enlarge", __LINE__,
                            QStringLiteral("Picture shown at %1x%2").arg(shown.width()).arg(shown.height()));
}

void PictureEnlarge::SetEnlargeEnabled(bool bEnabled)
{
    m_bEnlarge = bEnabled;
    // The hover handler runs only on enter and leave, so a button already showing has to be hidden
    // here.
    if (!bEnabled)
        m_pBtn->hide();
}

void PictureEnlarge::Clear()
{
    m_pixmap = QPixmap();
    m_pLabel->clear();
}

void PictureEnlarge::Enlarge()
{
    if (!m_bEnlarge || m_pixmap.isNull())
        return;
    PictureFullScreen view(m_pixmap, window());
    // Emitted before exec blocks, so receivers can reach the open view; the pointer is invalid
    // once Enlarge returns.
    emit sig_full_screen_opened(&view);
    view.exec();
}
