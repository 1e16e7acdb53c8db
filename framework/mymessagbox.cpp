#include "framework/mymessagbox.h"

#include "framework/dialog_geometry.h"
#include "framework/txt_rc.h"
#include "framework/window_front.h"

#include "ui_mymessagbox.h"

#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

MyMessagBox* MyMessagBox::s_pInstance = nullptr;
QList<MyMessagBox*> MyMessagBox::s_lstPool;

MyMessagBox::MyMessagBox(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::MyMessagBox)
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pUi->icon->setObjectName(QStringLiteral("PopIcon"));
    m_pUi->label->setObjectName(QStringLiteral("Poplabel"));
    m_pUi->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(m_pUi->btnOK);
    DialogGeometry::LastShownDialog();
    // A question is answered, not enlarged: no maximise button, no
    // maximising by a double click on the title bar.
    SetCanMaximize(false);
}

MyMessagBox::~MyMessagBox()
{
    // Gone with the window it opened over: forget it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
    s_lstPool.removeOne(this);
    delete m_pUi;
}

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new MyMessagBox;
    return s_pInstance;
}

void MyMessagBox::ReleaseInstance()
{
    QList<MyMessagBox*> lstBoxes = s_lstPool;
    if (s_pInstance)
        lstBoxes.prepend(s_pInstance);
    s_pInstance = nullptr;
    s_lstPool.clear();
    for (MyMessagBox* pBox : lstBoxes) {
        if (pBox->m_bOpen) {
            // Its ShowMsg is still on the stack: let it answer, then delete.
            pBox->m_bReleased = true;
            pBox->reject();
        } else {
            delete pBox;
        }
    }
}

int MyMessagBox::OpenCount()
{
    int nCount = s_pInstance && s_pInstance->m_bOpen ? 1 : 0;
    for (const MyMessagBox* pBox : qAsConst(s_lstPool))
        nCount += pBox->m_bOpen ? 1 : 0;
    return nCount;
}

MyMessagBox* MyMessagBox::AcquireBox()
{
    MyMessagBox* pShared = GetInstance();
    if (!pShared->m_bOpen)
        return pShared;
    for (MyMessagBox* pBox : qAsConst(s_lstPool)) {
        if (!pBox->m_bOpen)
            return pBox;
    }
    MyMessagBox* pBox = new MyMessagBox;
    pBox->m_pMainWnd = pShared->m_pMainWnd;
    pBox->m_nScreenWidth = pShared->m_nScreenWidth;
    s_lstPool.append(pBox);
    return pBox;
}

int MyMessagBox::ShowMsg(Kind eKind, const QString& strText)
{
    MyMessagBox* pBox = AcquireBox();
    pBox->m_bOpen = true;
    pBox->AttachTo(AnchorWindow());
    pBox->SetMsg(eKind, strText);
    QPointer<MyMessagBox> guard(pBox);
    const int nResult = pBox->exec();
    if (!guard)
        return QDialog::Rejected;
    pBox->m_bOpen = false;
    pBox->AttachTo(nullptr);
    if (pBox->m_bReleased) {
        delete pBox;
        return QDialog::Rejected;
    }
    return nResult;
}

int MyMessagBox::TextWidth(const QFontMetrics& fm, const QString& strText)
{
    // As wide as its longest line, within bounds; longer lines wrap at the
    // upper bound, between words.
    int nLongest = 0;
    for (const QString& strLine : strText.split(QLatin1Char('\n')))
        nLongest = qMax(nLongest, fm.horizontalAdvance(strLine));
    return qBound(int(kMinTextWidth), nLongest + 2, int(kMaxTextWidth));
}

void MyMessagBox::SetMsg(Kind eKind, const QString& strText)
{
    m_pUi->label->setText(strText);
    // The same text gets the same box every time, whatever was asked before.
    const int nTextWidth = TextWidth(m_pUi->label->fontMetrics(), strText);
    m_pUi->label->setFixedWidth(nTextWidth);
    m_pUi->label->setMinimumHeight(0);
    m_pUi->label->setMinimumHeight(m_pUi->label->heightForWidth(nTextWidth));
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    resize(sizeHint());
    switch (eKind) {
    case KindYesNo:
        m_pUi->btnOK->setText(tr("Yes"));
        m_pUi->btnCancel->setText(tr("No"));
        break;
    case KindOk:
        m_pUi->btnOK->setText(tr("OK"));
        break;
    default:
        m_pUi->btnOK->setText(tr("OK"));
        m_pUi->btnCancel->setText(tr("Cancel"));
        break;
    }
    m_pUi->btnCancel->setVisible(eKind != KindOk);
    // The style sheet picks the icon by kind: a question mark for
    // questions, the alert sign for a failure that is only acknowledged.
    m_pUi->icon->setProperty("kind", eKind == KindOk ? KindOk : KindOkCancel);
    m_pUi->icon->style()->unpolish(m_pUi->icon);
    m_pUi->icon->style()->polish(m_pUi->icon);

    m_bCentrePending = false;
    if (parentWidget()) {
        adjustSize();
        CentreOnAnchor();
        // Once more when it shows: the window it belongs to may have been
        // framed or placed by the window manager since.
        m_bCentrePending = true;
        return;
    }
    if (!m_pMainWnd)
        return;
    QScreen* pScreen = m_pMainWnd->screen();
    if (!pScreen)
        return;
    move(Placement(pScreen->availableGeometry(), m_nScreenWidth, QCursor::pos().x(), size()));
}

void MyMessagBox::SetMainWindow(QWidget* pMainWnd, int nScreenWidth)
{
    m_pMainWnd = pMainWnd;
    m_nScreenWidth = nScreenWidth;
    if (this != s_pInstance)
        return;
    for (MyMessagBox* pBox : qAsConst(s_lstPool)) {
        pBox->m_pMainWnd = pMainWnd;
        pBox->m_nScreenWidth = nScreenWidth;
    }
}

QPoint MyMessagBox::Placement(const QRect& rcAvailable, int nScreenWidth, int nCursorX, const QSize& szBox)
{
    int nLeft = rcAvailable.left() + (rcAvailable.width() - szBox.width()) / 2;
    if (nCursorX > nScreenWidth && rcAvailable.left() == 0)
        nLeft += nScreenWidth;
    const int nTop = rcAvailable.top() + (rcAvailable.height() - szBox.height()) / 2;
    return QPoint(nLeft, nTop);
}

QPoint MyMessagBox::CentredOn(const QRect& rcAnchor, const QRect& rcAvailable, const QSize& szBox)
{
    int nLeft = rcAnchor.left() + (rcAnchor.width() - szBox.width()) / 2;
    int nTop = rcAnchor.top() + (rcAnchor.height() - szBox.height()) / 2;
    // Kept on the screen; a box larger than the screen keeps its top-left.
    nLeft = qMax(rcAvailable.left(), qMin(nLeft, rcAvailable.right() + 1 - szBox.width()));
    nTop = qMax(rcAvailable.top(), qMin(nTop, rcAvailable.bottom() + 1 - szBox.height()));
    return QPoint(nLeft, nTop);
}

QWidget* MyMessagBox::AnchorWindow()
{
    // The window that has the focus: QApplication reports a tool window's
    // parent as the active window instead of the tool window itself.
    QWidget* pFocused = nullptr;
    if (QWindow* pFocusWindow = QGuiApplication::focusWindow()) {
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            if (pTop->windowHandle() == pFocusWindow) {
                pFocused = pTop;
                break;
            }
        }
    }
    // Then a dialog still open over the windows (frameless dialogs bypass the
    // window manager and may never get the focus), the active window, the
    // main window.
    QWidget* pFocusedDialog = qobject_cast<QDialog*>(pFocused);
    const QList<QWidget*> lstCandidates{QApplication::activeModalWidget(), pFocusedDialog, DialogGeometry::LastShownDialog(),
                                        pFocused, QApplication::activeWindow(),
                                        s_pInstance ? s_pInstance->m_pMainWnd.data() : nullptr};
    for (QWidget* pCandidate : lstCandidates) {
        // A box asked over an open box opens over that box's window.
        while (auto* pBox = qobject_cast<MyMessagBox*>(pCandidate))
            pCandidate = pBox->parentWidget() ? pBox->parentWidget()->window() : nullptr;
        if (!pCandidate || !pCandidate->isVisible())
            continue;
        const Qt::WindowType eType = pCandidate->window()->windowType();
        if (eType == Qt::Popup || eType == Qt::ToolTip || eType == Qt::SplashScreen)
            continue;
        return pCandidate->window();
    }
    return nullptr;
}

void MyMessagBox::AttachTo(QWidget* pAnchor)
{
    // A dialog of the anchor, kept above it by the window manager, or
    // bypassing the manager as the anchor does.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::X11BypassWindowManagerHint, WindowFront::Bypasses(pAnchor));
    if (parentWidget() == pAnchor && flags == windowFlags())
        return;
    setParent(pAnchor, flags);
}

void MyMessagBox::CentreOnAnchor()
{
    // Over the window it belongs to, on that window's screen, as the screen
    // shows that window.
    QWidget* pAnchor = parentWidget();
    if (!pAnchor)
        return;
    QWidget* pWindow = pAnchor->window();
    QScreen* pScreen = pWindow->screen();
    if (pScreen)
        move(CentredOn(DialogGeometry::ShownFrame(pWindow), pScreen->availableGeometry(), size()));
}

void MyMessagBox::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    if (QWindow* pHandle = windowHandle())
        pHandle->installEventFilter(this);
    WindowFront::Raise(this);
}

bool MyMessagBox::eventFilter(QObject* watched, QEvent* event)
{
    // At its first exposure the window manager has placed and framed the
    // windows mapped before it: centred again from where its window shows.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()
        && m_bCentrePending) {
        m_bCentrePending = false;
        CentreOnAnchor();
    }
    return DialogEx::eventFilter(watched, event);
}

void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    m_ptDrag = event->pos();
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_bCentrePending = false;
        move(pos() + (event->pos() - m_ptDrag));
    }
    QWidget::mouseMoveEvent(event);
}

void MyMessagBox::on_btnOK_clicked()
{
    accept();
}

void MyMessagBox::on_btnCancel_clicked()
{
    reject();
}
