#pragma once
// Refuses mouse, wheel, touch, context-menu and drag-and-drop input to
// widgets that wait for a task, without painting anything: an application
// event filter, installed while at least one widget is refused. Keys pass,
// as they pass the shown overlay. Buttons held down when a widget starts
// refusing may still be released.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class WaitInputBlocker : public QObject
{
    Q_OBJECT
public:
    // Input to pWidget and everything inside it (within its window) is
    // refused from now on (bRefuse) or taken again.
    static void SetRefused(QWidget* pWidget, bool bRefuse);
    static bool IsRefused(const QWidget* pWidget);
    // True when pEvent for pReceiver would be refused.
    static bool Refuses(QObject* pReceiver, const QEvent* pEvent);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    WaitInputBlocker() = default;
    static WaitInputBlocker* Instance();
    bool Covers(const QWidget* pWidget) const;

    QList<QPointer<QWidget>> m_lstRefused;
    Qt::MouseButtons m_eHeld = Qt::NoButton; // down when the refusing began
    bool m_bInstalled = false;
};
