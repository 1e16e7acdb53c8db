#pragma once
// One tab of a page tab bar: the page's title and, for some pages, an icon,
// drawn normal, hovered or current with thin separators. A press reports a
// click on its page. Dragging it out of the strip starts a page drag
// (drag_start); a drag that ends inside the strip reports the release
// position (drag_completed). Pages other than the home page show a close
// button.

#include "framework/tab_page.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class CCustomTabWidget;
class QFrame;
class QLabel;
class QPushButton;

class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kStateNone = 0,
        kStateHover = 1,
        kStateCurrent = 2,
        kStateNormal = 3
    };

    explicit MainTabButton(TAB_PAGE_E ePage, QWidget* parent = nullptr);
    ~MainTabButton() override;

    TAB_PAGE_E GetPage() const { return m_ePage; }
    CCustomTabWidget* GetContainer() const { return m_pContainer; }
    void SetContainer(CCustomTabWidget* pContainer) { m_pContainer = pContainer; }
    bool IsHovered() const { return m_bHover; }
    void SetHover(bool bHover);
    void RefreshStyle();
    // The state of pTab as seen from this tab's container (0 without one).
    int GetTabState(const MainTabButton* pTab) const;
    QString GetIconStyle(int nState) const;
    static QString IconStyleOf(TAB_PAGE_E ePage, int nState);
    QString GetTitle() const;
    // The tab title of a page: empty, without asking, for a page this build
    // lacks and no module names.
    static QString TitleOf(TAB_PAGE_E ePage);

    // The cached states of the last restyling.
    int LeftState() const { return m_nLeftState; }
    int OwnState() const { return m_nOwnState; }
    int RightState() const { return m_nRightState; }
    QFrame* LeftSeparator() const { return m_pLeft; }
    QFrame* RightSeparator() const { return m_pRight; }
    QFrame* MiddleFrame() const { return m_pMiddle; }
    QPushButton* IconButton() const { return m_pBtnIcon; }
    QPushButton* CloseButton() const { return m_pBtnClose; }

signals:
    void clicked(TAB_PAGE_E ePage);
    void closeClicked(TAB_PAGE_E ePage);
    void drag_completed(int nPosX);
    void drag_start(TAB_PAGE_E ePage);

public slots:
    void OnIconClick();
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TAB_PAGE_E m_ePage = TAB_PAGE_HOME;
    CCustomTabWidget* m_pContainer = nullptr;
    bool m_bHover = false;
    int m_nLeftState = 0;
    int m_nOwnState = 0;
    int m_nRightState = 0;
    // Drag gesture: where the left button went down, and whether it moved
    // far enough sideways to count as a reorder.
    QPoint m_ptPress;
    bool m_bPressed = false;
    bool m_bMoved = false;
    QFrame* m_pLeft = nullptr;
    QFrame* m_pMiddle = nullptr;
    QFrame* m_pRight = nullptr;
    QPushButton* m_pBtnIcon = nullptr;
    QLabel* m_pLabel = nullptr;
    QPushButton* m_pBtnClose = nullptr;
};
