#pragma once
// Full screen of a page that lives in a tab: the page becomes a frameless
// window of its own over the screen of its parent (its side panel hidden)
// and goes back into the tab as a sub-window. Entering ends 100 ms after
// the request, once the new window exists.

#include <QObject>
#include <QPointer>

class QWidget;

class TabFullScreen : public QObject
{
    Q_OBJECT
public:
    TabFullScreen(QWidget* pPage, QWidget* pSide);

    bool IsFull() const { return m_bFull; }
    // Enters or leaves; the state is the new one at once.
    void Toggle();
    // The second half of entering (the page's timer slot).
    void FinishEnter();

signals:
    // Entering has finished (true) or the page is back (false).
    void changed(bool bFull);

private:
    QPointer<QWidget> m_pPage;
    QPointer<QWidget> m_pSide;
    bool m_bFull = false;
};
