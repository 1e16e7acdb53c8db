#pragma once
// The parts of a page that are not seen at once (below the fold, behind a
// tab, spare panes), built in small steps after the page has been shown: one
// step per turn of the event loop, so that the page paints first and the
// operator's input is served between the steps. Whoever needs the parts
// before then calls Finish(), which builds all that is left at once.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class DeferredBuild : public QObject
{
    Q_OBJECT
public:
    // The steps start when pOwner is shown for the first time (or at once if
    // it is visible already); the builder is pOwner's child.
    explicit DeferredBuild(QWidget* pOwner);

    // A step run after those added before it.
    void Add(std::function<void()> fnStep);
    // Runs every step left, now. Safe from inside a step.
    void Finish();
    bool IsDone() const { return m_steps.empty() && !m_bRunning; }

signals:
    // The last step has run.
    void built();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Start();
    void RunNext();
    void RunQueued();
    void RunStep();

    QPointer<QWidget> m_pOwner;
    QTimer m_oTimer;
    std::deque<std::function<void()>> m_steps;
    bool m_bStarted = false;
    bool m_bQueued = false;
    bool m_bRunning = false;
    bool m_bSignalled = false;
};
