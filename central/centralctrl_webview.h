#pragma once
// The central-control project's web view: context menu "Back", "Forward",
// "Reload"; a page asking for a new window gets none.

#include <QWebEngineView>

class CentralCtrlWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit CentralCtrlWebView(QWidget* parent = nullptr);

    // The menu the context menu shows (tests read its entries).
    QMenu* BuildMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
};
