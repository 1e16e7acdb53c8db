#pragma once
// Orderly end on SIGTERM, SIGINT and SIGHUP (session end, service stop,
// Ctrl+C): the request reaches the GUI thread and ends the application's
// event loops with exit code 0, as closing the login dialog does, so that
// main() shuts the service down before the process ends.
//
// Install() arms the signals as early as possible; a request that arrives
// before the watcher exists is kept and acted on once it does.

#include <QObject>

class QSocketNotifier;

class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    // Arms the signals (a self-pipe written by an async-signal-safe handler).
    // Safe to call more than once; false when the pipe cannot be made.
    static bool Install();
    // True once a request has reached a watcher.
    static bool IsRequested();

    // Watches on the event loop of the calling thread; installs first when
    // needed.
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

signals:
    void sigTerminationRequested();

private slots:
    void OnPipeReadable();

private:
    QSocketNotifier* m_pNotifier = nullptr;
};
