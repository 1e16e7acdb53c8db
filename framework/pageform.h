#pragma once
// Base of every module page shown as a tab. The main window sets the page
// number right after construction, marks the page opened while it sits in a
// page stack and drives it through the four hooks below. While one of its
// tasks runs, every main window is covered.

#include "tab_page.h"
#include "waitingdlg.h"

class PageForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PageForm(QWidget* parent = nullptr);

    TAB_PAGE_E GetPageType() const { return m_ePageType; }
    void SetPageType(TAB_PAGE_E ePage) { m_ePageType = ePage; }
    bool IsOpened() const { return m_bOpened; }
    void SetOpened(bool bOpened) { m_bOpened = bOpened; }

    // Builds or rebuilds the page for the logged-in user; called after each
    // login, possibly after OnPageOpen().
    virtual void InitPage() = 0;
    // The page's tab was opened for the first time.
    virtual void OnPageOpen() {}
    // The page's tab was closed (not when dragged to another screen).
    virtual void OnPageClose() {}
    // The operator made ePage current in this page's window.
    virtual void OnTabChanged(TAB_PAGE_E /*ePage*/) {}

signals:
    // ePage: this page's number; bFull: enter (true) or leave full screen.
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);

private:
    TAB_PAGE_E m_ePageType = TAB_PAGE_COUNT;
    bool m_bOpened = false;
};
