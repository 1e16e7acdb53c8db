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
    // Deletes the web page before the application ends (the engine's
    // profile must outlive its pages); the view stays empty.
    void ReleasePage();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    bool m_bReleased = false;
};
