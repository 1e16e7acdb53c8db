#pragma once
// A second top-level window that shows module pages on another monitor: a
// title bar with its own page tab bar above a page area. Its pages belong to
// the main window; closing the window hands them back. The window never
// deletes itself: it asks the main window through delete_aux_screen, which
// should destroy it with deleteLater (the request may come from inside the
// window's own close event or button click).

#include "framework/tab_page.h"
#include "framework/waitingdlg.h"

#include <QList>
#include <QPoint>
#include <QRect>

class AuxiliaryTitleForm;
class CCustomTabWidget;
class FrameCentral;
class PageForm;
class QStackedLayout;

namespace Ui {
class AuxiliaryMonitorForm;
}

class AuxiliaryMonitorForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    // ppPages: the main window's table of 28 page slots.
    AuxiliaryMonitorForm(QWidget** ppPages, QWidget* parent = nullptr);
    AuxiliaryMonitorForm(PageForm** ppPages, QWidget* parent = nullptr);
    ~AuxiliaryMonitorForm() override;

    bool ShowPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore);
    bool AddPage(TAB_PAGE_E ePage);
    void CloseTab(TAB_PAGE_E ePage);
    QList<int> GetOpenPages() const;
    int GetCurrentPage() const;

    bool IsMaximized() const { return m_bMax; }
    AuxiliaryTitleForm* GetTitle() const { return m_pTitle; }
    CCustomTabWidget* GetTabWidget() const;
    QStackedLayout* GetStackedLayout() const { return m_pStack; }
    FrameCentral* GetCentral() const { return m_pCentral; }

signals:
    void delete_aux_screen(WId id);
    void dragTab_out(TAB_PAGE_E ePage);
    // close_slot handed these pages (in tab order, nCurrent current) back to
    // the main window; sent just before delete_aux_screen.
    void pages_released(QList<int> lstPages, int nCurrent);

public slots:
    void showMax(bool bMax);
    void close_slot();
    void OnVideoFullScreen(bool bFull);
    void OnAuxShutdown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    QRect AvailableGeometry() const;

    Ui::AuxiliaryMonitorForm* m_pUi = nullptr;
    bool m_bMax = false;
    AuxiliaryTitleForm* m_pTitle = nullptr;
    FrameCentral* m_pCentral = nullptr; // the page area
    QStackedLayout* m_pStack = nullptr;
    QPoint m_ptSaved;
    QRect m_rcSaved;
    bool m_bClosing = false;
};
