#include "framework/dialog_look.h"

#include "framework/dialogex.h"
#include "framework/dialogtitle.h"

#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace DialogLook {

namespace {

const char kTitleName[] = "DialogLookTitle";
const char kShadowName[] = "DialogLookShadow";

// How far the shadow reaches beyond the window on each side.
constexpr int kShadowLeft = 3;
constexpr int kShadowTop = 2;
constexpr int kShadowRight = 10;
constexpr int kShadowBottom = 10;

// The shadow's strip, darkest next to the window. The screen may have no
// compositor, so it is painted opaque, fading to the dark page's shade.
class ShadowWindow : public QWidget
{
public:
    explicit ShadowWindow(QWidget* pOwner)
        : QWidget(pOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                              | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QLatin1String(kShadowName));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor outer(0x1B, 0x1E, 0x24);
        const QColor inner(0x04, 0x05, 0x07);
        const int steps = kShadowRight;
        for (int i = 0; i < steps; ++i) {
            const qreal t = qreal(i) / (steps - 1);
            const QColor c = QColor::fromRgbF(outer.redF() + (inner.redF() - outer.redF()) * t,
                                              outer.greenF() + (inner.greenF() - outer.greenF()) * t,
                                              outer.blueF() + (inner.blueF() - outer.blueF()) * t);
            painter.fillRect(rect().adjusted(i * kShadowLeft / steps, i * kShadowTop / steps, -i, -i), c);
        }
    }
};

// Keeps the shadow beside its window, below it in the stack.
class ShadowKeeper : public QObject
{
public:
    ShadowKeeper(QWidget* pWindow, ShadowWindow* pShadow)
        : QObject(pWindow)
        , m_pWindow(pWindow)
        , m_pShadow(pShadow)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_pWindow)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            Follow();
            break;
        case QEvent::Hide:
            m_pShadow->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Follow()
    {
        if (!m_pWindow->isVisible() || m_pWindow->isMaximized() || m_pWindow->isFullScreen()) {
            m_pShadow->hide();
            return;
        }
        const QRect window = m_pWindow->frameGeometry();
        const QRect shadow = window.adjusted(-kShadowLeft, -kShadowTop, kShadowRight, kShadowBottom);
        m_pShadow->setGeometry(shadow);
        m_pShadow->setMask(QRegion(QRect(QPoint(0, 0), shadow.size()))
                           - QRegion(window.translated(-shadow.topLeft())));
        if (!m_pShadow->isVisible()) {
            // Always past the window manager: a managed shadow would be a
            // transient of its window, stacked above it, in a frame that
            // takes the shadow's shape only after a while.
            if (!m_pShadow->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
                m_pShadow->setWindowFlag(Qt::X11BypassWindowManagerHint, true);
            m_pShadow->show();
            // Shown after the window, it would stand above it.
            m_pWindow->raise();
        }
    }

    QWidget* m_pWindow;
    ShadowWindow* m_pShadow;
};

// Keeps the title bar across the top and its text the window title.
class TitleKeeper : public QObject
{
public:
    TitleKeeper(QDialog* pDialog, DialogTitle* pTitle)
        : QObject(pDialog)
        , m_pDialog(pDialog)
        , m_pTitle(pTitle)
    {
        Place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pDialog) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                Place();
            else if (event->type() == QEvent::WindowTitleChange)
                m_pTitle->SetTitle(m_pDialog->windowTitle());
        }
        return false;
    }

private:
    void Place()
    {
        m_pTitle->setGeometry(1, 1, qMax(0, m_pDialog->width() - 2), DialogEx::kTitleHeight);
        m_pTitle->raise();
    }

    QDialog* m_pDialog;
    DialogTitle* m_pTitle;
};

} // namespace

DialogTitle* TitleOf(const QDialog* pDialog)
{
    return pDialog ? pDialog->findChild<DialogTitle*>(QLatin1String(kTitleName), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

QWidget* ShadowOf(const QWidget* pWindow)
{
    return pWindow ? pWindow->findChild<QWidget*>(QLatin1String(kShadowName), Qt::FindDirectChildrenOnly) : nullptr;
}

void AddShadow(QWidget* pWindow)
{
    if (!pWindow || ShadowOf(pWindow))
        return;
    auto* pShadow = new ShadowWindow(pWindow);
    pWindow->installEventFilter(new ShadowKeeper(pWindow, pShadow));
}

void Apply(QDialog* pDialog)
{
    if (!pDialog || qobject_cast<DialogEx*>(pDialog) || TitleOf(pDialog))
        return;
    if (pDialog->objectName().isEmpty())
        pDialog->setObjectName(QStringLiteral("DialogBK"));
    pDialog->setWindowFlag(Qt::FramelessWindowHint, true);
    pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QMargins margins = pDialog->contentsMargins();
    pDialog->setContentsMargins(qMax(1, margins.left()), DialogEx::kTitleHeight + 1 + margins.top(),
                                qMax(1, margins.right()), qMax(1, margins.bottom()));
    auto* pTitle = new DialogTitle(pDialog);
    pTitle->setObjectName(QLatin1String(kTitleName));
    pTitle->SetMaxBtnVisible(false);
    pTitle->SetTitle(pDialog->windowTitle());
    QObject::connect(pTitle, &DialogTitle::closeWdtSig, pDialog, &QDialog::reject);
    pDialog->installEventFilter(new TitleKeeper(pDialog, pTitle));
    AddShadow(pDialog);
}

} // namespace DialogLook
