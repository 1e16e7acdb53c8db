#pragma once
// A page of tabs laid out from a table {right, title, build}: a tab shows
// only to a user whose role holds its right, and its page is built the
// first time the tab is selected or the page is asked for; until then the
// tab holds an empty placeholder. The first tab's page follows the laying
// out in a few short turns of the event loop. The titles are translated in
// the context of the subclass.

#include "framework/pageform.h"
#include "svc/session/optable.h"

#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QVBoxLayout;

class RecognitionTabPage : public PageForm
{
    Q_OBJECT
public:
    struct Tab
    {
        SvcOps::Right eRight;
        const char* pszTitle;                     // QT_TR_NOOP in the subclass
        std::function<QWidget*(QWidget*)> fnBuild; // the page, for this parent
        std::function<void(QWidget*)> fnReset;     // the tab is granted and shown
        std::function<void(QWidget*)> fnHidden;    // a built page whose tab is refused (may be empty)
        std::function<void(QWidget*)> fnClose;     // a built page when the page closes (may be empty)
    };

    // The row of a page class T built with its parent and reset by its
    // ResetPage(); when refused it is left as it is, or reset too.
    template <typename T>
    static Tab TabOf(SvcOps::Right eRight, const char* pszTitle, bool bResetRefused = false)
    {
        Tab tab{eRight, pszTitle, [](QWidget* parent) -> QWidget* { return new T(parent); },
                [](QWidget* pPage) { static_cast<T*>(pPage)->ResetPage(); }, nullptr, nullptr};
        if (bResetRefused)
            tab.fnHidden = tab.fnReset;
        return tab;
    }

    // The rows of a kind with libraries of its own (face, vehicle), in
    // tab order.
    enum LibraryKindTab
    {
        kLibTab,
        kTaskTab,
        kLiveTab,
        kAlarmTab,
        kPassTab,
    };

    ~RecognitionTabPage() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    // The page of table row nRow, built now when it is not yet.
    QWidget* Page(int nRow);
    // The page of row nRow when built, else null.
    QWidget* BuiltPage(int nRow) const;
    int TabCount() const { return int(m_vecRows.size()); }

protected:
    explicit RecognitionTabPage(QWidget* parent = nullptr);
    // Rows in tab order; the index a row gets is its nRow.
    void SetTabs(std::vector<Tab> vecTabs);
    QVBoxLayout* PageLayout() const { return m_pLayout; }

    // A live monitoring tab (T has StopMonitor() and sig_full_screen):
    // its full screen is the page's, and nothing runs behind it once
    // refused or closed.
    template <typename T>
    Tab LiveTabOf(SvcOps::Right eRight, const char* pszTitle)
    {
        Tab tab = TabOf<T>(eRight, pszTitle);
        tab.fnBuild = [this](QWidget* parent) -> QWidget* {
            auto* pLive = new T(parent);
            connect(pLive, &T::sig_full_screen, this, &PageForm::sig_full_screen);
            return pLive;
        };
        tab.fnHidden = [](QWidget* pPage) {
            static_cast<T*>(pPage)->StopMonitor();
            static_cast<T*>(pPage)->ResetPage();
        };
        tab.fnClose = [](QWidget* pPage) { static_cast<T*>(pPage)->StopMonitor(); };
        return tab;
    }

    template <typename T>
    T* PageAs(int nRow)
    {
        return static_cast<T*>(Page(nRow));
    }

private:
    struct Row
    {
        Tab tab;
        QWidget* pPage = nullptr;
        QWidget* pHolder = nullptr; // in the tab widget while the page is not built
        bool bResetDue = false;     // put in place, not yet reset
    };

    void OnCurrentChanged(int nIndex);
    // The steps of a page's first showing, each doing nothing once done.
    void Build(Row& row);
    void Place(Row& row);
    void FinishReset(Row& row);
    // Step nStep of row nRow's first showing after layout nLayout, the
    // next one in the next turn of the event loop.
    void FollowFirst(int nRow, int nLayout, int nStep);
    int RowOfHolder(const QWidget* pWidget) const;

    QVBoxLayout* m_pLayout = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    std::vector<Row> m_vecRows;
    std::unique_ptr<QWidget> m_pNursery; // the pages' first parent, never shown
    bool m_bLaying = false;
    int m_nLayout = 0; // counts the layouts: a step of an older one does nothing
};
