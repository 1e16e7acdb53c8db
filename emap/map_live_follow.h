#pragma once
// The live windows of a map view go with the view: hidden when the view is
// hidden (its page left for another tab, the other kind of map shown in its
// place, the main window hidden) and shown again when it comes back. A live
// window is a window of its own over the view, which Qt does not hide with
// it. Both map views watch themselves through one of these.

#include <QObject>

class QWidget;

class MapLiveFollow : public QObject
{
    Q_OBJECT
public:
    // Watches pView's showing and hiding (the watcher is its child).
    explicit MapLiveFollow(QWidget* pView);

    // A live window as its view is shown (true) or hidden (false); true
    // when the window is shown afterwards.
    static bool Follow(QWidget* pWnd, bool bViewShown);

signals:
    void viewShown(bool bShown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
