#pragma once
// A small read-only HTTP/1.x responder on 127.0.0.1, on a thread of its
// own: one GET a connection, answered by its owner's handler and closed.
// Request lines that are not HTTP get 400, other methods 405, headers over
// 8 KiB 431; a connection idle for 15 s is dropped. Files are sent in
// chunks. A running server stops when the application object ends, so its
// thread never outlives it.

#include <QByteArray>
#include <QIODevice>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class QThread;
class CLoopbackHttpWorker;

class CLoopbackHttpServer
{
public:
    // How the server's own refusals are written: plain words, or the JSON
    // object {"code": <status>, "message": <words>}.
    enum class Style { Text, Json };

    struct Reply
    {
        QByteArray status;               // "200 OK"
        QByteArray type;                 // the Content-Type
        QByteArray body;
        // When set (open for reading): sent instead of body.
        std::unique_ptr<QIODevice> file;
    };
    // The answer to a GET of target (the request line's second word); runs
    // on the server's thread.
    using Handler = std::function<Reply(const QByteArray& target)>;

    explicit CLoopbackHttpServer(const QString& strThreadName);
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    // Stops a running server, then listens on 127.0.0.1:nPort (0: any free
    // port). False, with the reason in *pError, when it cannot listen there.
    bool Start(int nPort, Handler handler, Style style, QString* pError = nullptr);
    void Stop();
    bool IsRunning() const;
    // The port listened on, 0 when not running.
    int Port() const;

    // A refusal in style: "404 Not Found" with "not found" and so on.
    static Reply Refusal(Style style, int nCode, const QByteArray& message);
    static QByteArray JsonBody(int nCode, const QByteArray& message);
    // The file below strRoot that a request target names, or empty: the
    // path is decoded and its dot segments resolved; a path that climbs,
    // names a folder or leads out of strRoot through a link names nothing.
    static QString FileBelow(const QString& strRoot, const QByteArray& target);
    // A handler answering the files below strRoot (FileBelow), anything
    // else with a 404 in style.
    static Handler FilesBelow(const QString& strRoot, Style style);

private:
    void StopLocked();

    const QString m_strThreadName;
    mutable QMutex m_oMutex;
    QThread* m_pThread = nullptr;
    CLoopbackHttpWorker* m_pWorker = nullptr;
    int m_nPort = 0;
};
