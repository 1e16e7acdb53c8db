/*
 * A web view with its own navigation menu and no pop-up windows, whose page is deleted when the
 * application is about to quit.
 */
#include "centralctrl_webview.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

CentralCtrlWebView::CentralCtrlWebView(QWidget* parent)
    : QWebEngineView(parent)
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &CentralCtrlWebView::ReleasePage);
}

void CentralCtrlWebView::ReleasePage()
{
    // Lets the page be deleted once only, however often this is called.
    if (m_bReleased)
        return;
    m_bReleased = true;
    delete page();
}

QMenu* CentralCtrlWebView::BuildMenu()
{
    auto* pMenu = new QMenu(this);
    // popup() does not wait for the menu, so it has to delete itself on closing; otherwise the
    // menus would pile up as children of the view.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* pBack = pMenu->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), tr("Back"), this,
                                      &QWebEngineView::back);
    pBack->setObjectName(QStringLiteral("actBack"));
    // Read once, while building, so contextMenuEvent needs a fresh menu for each click.
    pBack->setEnabled(history()->canGoBack());
    QAction* pForward = pMenu->addAction(QIcon::fromTheme(QStringLiteral("go-next")), tr("Forward"), this,
                                         &QWebEngineView::forward);
    pForward->setObjectName(QStringLiteral("actForward"));
    pForward->setEnabled(history()->canGoForward());
    QAction* pReload = pMenu->addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Reload"), this,
                                        &QWebEngineView::reload);
    pReload->setObjectName(QStringLiteral("actReload"));
    return pMenu;
}

void CentralCtrlWebView::contextMenuEvent(QContextMenuEvent* event)
{
    BuildMenu()->popup(event->globalPos());
}

QWebEngineView* CentralCtrlWebView::createWindow(QWebEnginePage::WebWindowType)
{
    // Null refuses the request, so a link that wants a new window opens nothing.
    return nullptr;
}
