#pragma once
// An application object that knows whether another client of the same
// executable and user runs: at construction it tries the local server of
// that name; when one answers, IsRunning() is true and nothing else is set
// up, otherwise it listens itself and brings the main window forward when a
// later instance connects. Every mouse press, key press and application
// activation is announced with sigAppInput. The start-up keeps the plain
// QApplication; this class is there for a build that wants one client only.
//
// The server name lives in the user's private runtime folder (or carries
// the user's id where there is none), so clients of different users never
// meet and no other user can take the name first.

#include <QApplication>

class QLocalServer;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);

    // True when another instance answered at construction.
    bool IsRunning() const { return m_bRunning; }
    // The window to bring forward when another instance connects.
    void SetMainWindow(QWidget* pWindow) { m_pMainWindow = pWindow; }
    QString GetServerName() const { return m_strServerName; }
    QLocalServer* GetLocalServer() const { return m_pLocalServer; }

    // The server name for an executable's file name (see above).
    static QString ServerNameFor(const QString& strExeName);

    bool notify(QObject* pReceiver, QEvent* pEvent) override;

signals:
    void sigAppInput();

private slots:
    void newLocalConnection();

private:
    QWidget* m_pMainWindow = nullptr;
    bool m_bRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
};
