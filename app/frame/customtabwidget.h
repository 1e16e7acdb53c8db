#pragma once
// The page tab bar of a window: one tab per page the window's page stack
// holds, the current page, tabs that don't fit behind an overflow menu, and
// page tabs dragged between bars or out of every bar. All bars share the main
// window's table of 28 page slots; a page sits in at most one stack, and only
// that stack's bar shows a tab for it. Pages taken out of a stack become
// hidden children of the main window.

#include "framework/tab_page.h"

#include <QList>
#include <QWidget>
#include <functional>

class MainTabButton;
class TabCtrlWidget;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QMenu;
class QMimeData;
class QPushButton;
class QStackedLayout;
class PageForm;

class CCustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kReserve = 20 // pixels kept free at the right end of the strip
    };

    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    // The one main window (or the widget in it that holds its pages):
    // parent of pages that leave every stack.
    static void SetMainWindow(QWidget* pMainWindow);
    static QWidget* MainWindow();

    // Pages built on first showing, shared by all bars: fnAvailable tells
    // whether an unbuilt page may be opened (its tab comes at once, a
    // stand-in holds its place in the stack), fnBuild builds it (or gives
    // the built page; null when it cannot be built).
    using PageBuilder = std::function<QWidget*(int nPage)>;
    static void SetPageBuilder(std::function<bool(int)> fnAvailable, PageBuilder fnBuild);
    // Builds the current page when it is a stand-in (before the window shows).
    void BuildCurrentPage();
    // Builds a page of this bar that waits as a stand-in.
    void BuildOpenPage(int nPage);
    // Whether the page sits in this bar's stack built (not as a stand-in).
    bool IsPageBuilt(int nPage) const;

    void SetStackedLayout(QStackedLayout* pStack);
    // ppPages: the main window's table of 28 page slots (read, never owned).
    void Init(QWidget** ppPages, bool bHomeFirst);
    void Init(PageForm** ppPages, bool bHomeFirst);
    void InitActionGroup();

    bool OpenPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore);
    bool ShowPage(TAB_PAGE_E ePage, bool bAppend, bool bRestore);
    void SelectPage(int nPage);
    void RemovePage(TAB_PAGE_E ePage, bool bClose);
    void ReleaseAllPages();
    QList<int> GetOpenPages() const;
    int GetCurrentPage() const { return m_nCurPage; }

    // What the tabs and tests read.
    const QList<MainTabButton*>& GetVisibleTabs() const { return m_lstVisible; }
    const QList<MainTabButton*>& GetOverflowTabs() const { return m_lstOverflow; }
    MainTabButton* GetTab(int nPage) const;
    QPushButton* GetOverflowButton() const { return m_pAddBtn; }
    QMenu* GetOverflowMenu() const { return m_pMenu; }
    QAction* GetAction(int nPage) const;
    TabCtrlWidget* GetStrip() const { return m_pTabBar; }
    QStackedLayout* GetStackedLayout() const { return m_pStack; }
    bool IsHomeFirst() const { return m_bHomeFirst; }
    int GetBarWidth() const { return m_nWidth; }

    // The drag data of a page tab; the caller owns it.
    static QMimeData* CreatePageMimeData(TAB_PAGE_E ePage);
    // Runs a drag (tests replace it to simulate a drop without a real
    // drag); the default runs QDrag::exec with the move action.
    using DragRunner = std::function<void(CCustomTabWidget* pSource, QMimeData* pData, const QPixmap& oPixmap)>;
    static void SetDragRunner(DragRunner fnRunner);

signals:
    void dragTab_out(TAB_PAGE_E nTabId);
    void shut_down_aux();
    // The open pages, their order or the current page may have changed.
    void sigLayoutChanged();

public slots:
    void on_tabbar_closeClicked(TAB_PAGE_E nBtnId);
    void on_tabbar_clicked(TAB_PAGE_E nBtnId);
    void OnDragStart(TAB_PAGE_E nBtnId);
    void OnDropEvent(TAB_PAGE_E nBtnId);
    void OnMoveHorizonal(int nPosX);
    void ReFreshMenu();
    void OnTriggeredAction(QAction* pAction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddPage(TAB_PAGE_E ePage, QWidget* pWidget);
    // Puts the built page in the stand-in's place; null when it cannot be built.
    PageForm* BuildPage(PageForm* pStub);
    void InitTabs(bool bHomeFirst);
    PageForm* FindInStack(int nPage) const;
    void InsertTab(MainTabButton* pTab, int nPos);
    void TakeTab(MainTabButton* pTab);
    void UpdateTabs();
    int FrontPos(int nPage) const;
    void OnPageDestroyed(int nPage);

    QHBoxLayout* m_pStripLayout = nullptr;
    QPushButton* m_pAddBtn = nullptr;
    TabCtrlWidget* m_pTabBar = nullptr;
    int m_nCurPage = 0;
    MainTabButton* m_arrTab[TAB_PAGE_COUNT] = {};
    std::function<QWidget*(int)> m_fnPage;
    // Every tab of the bar in tab order; the strip shows m_lstVisible of
    // them, the overflow menu m_lstOverflow (both in that order).
    QList<MainTabButton*> m_lstOrder;
    QList<MainTabButton*> m_lstVisible;
    QList<MainTabButton*> m_lstOverflow;
    bool m_bHomeFirst = true;
    int m_nWidth = 0;
    QMenu* m_pMenu = nullptr;
    QAction* m_arrAction[TAB_PAGE_COUNT] = {};
    QActionGroup* m_pActionGroup = nullptr;
    QStackedLayout* m_pStack = nullptr;
    QMetaObject::Connection m_arrPageConn[TAB_PAGE_COUNT];
};
