#pragma once
// A light tab widget: a row of checkable tab buttons (gathered at the left
// of the tab bar "SubCustomTabBar") above a stacked page area. The widget
// owns its buttons and pages.

#include <QList>
#include <QWidget>

class CSubTabButton;
class QHBoxLayout;
class QLabel;
class QStackedLayout;

class CSubTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CSubTabWidget(QWidget* parent = nullptr);
    ~CSubTabWidget() override;

    // Appends a tab and makes it current. A null page, or one already
    // shown by the widget, is refused with a warning.
    void AddTab(const QString& strText, QWidget* pPage);
    // Removes every tab; buttons and pages are hidden at once and deleted
    // from the event loop, so a tab's own handler may call this safely.
    void RemoveAllTabs();
    void SetCurrentTab(int nIndex);
    // A null widget, or one that is no page of this widget, changes nothing.
    void SetCurrentWidget(QWidget* pPage);
    // -1 before the first tab is added and after RemoveAllTabs.
    int GetCurrentIndex() const;
    // Null when the index is out of range.
    QWidget* GetTabWidget(int nIndex) const;
    int GetTabCount() const;

signals:
    // The operator clicked a tab; sent before the switch.
    void sendTabIndex(int nIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_tabbar_clicked(int nIndex);

private:
    QList<CSubTabButton*> m_lstTabBtn;
    QHBoxLayout* m_pTabBarLayout = nullptr;
    QLabel* m_pTabBar = nullptr;
    QStackedLayout* m_pPageLayout = nullptr;
    QWidget* m_pPageContainer = nullptr;
    int m_nCurrentIndex = -1;
};
