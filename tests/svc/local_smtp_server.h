/*
 * Runs a scripted SMTP dialogue for tests and records what the client said. The constructor starts
 * the thread and opens the listener on it, Accept() gives each socket its own Conn, and Read()
 * takes the input line by line, using the Conn to remember where the dialogue stands. When a
 * message ends, its Mail moves from the Conn to the shared list. The test thread and the server
 * thread share the cues, mails and commands, which are touched only under m_mutex. The sockets and
 * Conns belong to the server thread alone.
 */
#pragma once
// For tests: a small SMTP server on 127.0.0.1 on a thread of its own, so a
// client that blocks on any thread reaches it. It speaks EHLO, AUTH (PLAIN
// and LOGIN), MAIL, RCPT, DATA, RSET, NOOP and QUIT, keeps every mail, and on
// cue refuses the login, refuses a recipient, refuses the message or stalls
// (answers nothing) at a command.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSemaphore>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

class LocalSmtpServer
{
public:
    // Filled step by step during the dialogue and reset after the dot that ends a message, so a
    // second mail on the same connection starts without the login of the first.
    struct Mail
    {
        QByteArray from;
        QList<QByteArray> to;
        QByteArray data;        // as received, dot-stuffing included
        QByteArray authUser;    // empty without AUTH
        QByteArray authPassword;
    };
    struct Cues
    {
        QByteArray user = "mailer";
        QByteArray password = "Mail@123";
        bool refuseAuth = false;
        QByteArray refuseRecipient;   // this address gets 550
        bool refuseData = false;      // the message gets 554
        // Compared with the upper-cased verb, so it must be given in capitals; empty means no
        // stall.
        QByteArray stallAt;           // a command ("MAIL", "DATA", ...) answered by nothing
        bool offerStartTls = false;
        QByteArray authMechs = "PLAIN LOGIN";
    };

    LocalSmtpServer()
    {
        // m_anchor moves to the thread so that a call queued to it runs there. The listener, and
        // with it the sockets it creates, then belongs to the thread whose event loop serves it.
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        QSemaphore ready;
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, &ready] {
                m_server = new QTcpServer;
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] { Accept(); });
                // Port 0 lets the system pick a free port, so servers in tests running side by
                // side do not collide.
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                ready.release();
            },
            Qt::QueuedConnection);
        // Waits until the listener is up: Port() is valid once the constructor returns, and the
        // lambda's reference to the local semaphore stays good.
        ready.acquire();
    }
    ~LocalSmtpServer()
    {
        QSemaphore done;
        // The listener is deleted on its own thread, taking the accepted sockets, its children,
        // along. This must come before quit(), since a queued call needs a running event loop.
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, &done] {
                delete m_server;
                m_server = nullptr;
                done.release();
            },
            Qt::QueuedConnection);
        done.acquire();
        m_thread.quit();
        // A QThread must not be destroyed while it still runs, so the destructor waits for its
        // end.
        m_thread.wait();
    }

    // Needs no lock: the port is written once, before the constructor returns.
    quint16 Port() const { return m_port; }
    void SetCues(const Cues& cues)
    {
        QMutexLocker lock(&m_mutex);
        m_cues = cues;
    }
    QList<Mail> Mails() const
    {
        QMutexLocker lock(&m_mutex);
        return m_mails;
    }
    // Commands received, in order (AUTH payloads left out).
    QStringList Commands() const
    {
        QMutexLocker lock(&m_mutex);
        return m_commands;
    }

private:
    // Dialogue state of one connection, kept between readyRead signals because the input may
    // arrive in pieces.
    struct Conn
    {
        Mail mail;
        bool inData = false;
        int authStep = 0;       // AUTH LOGIN: 1 user next, 2 password next
    };

    void Accept()
    {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            auto* conn = new Conn;
            // The Conn lives exactly until the disconnect. The socket is the sender of this
            // signal, so it is deleted later and not inside its own handler.
            QObject::connect(s, &QTcpSocket::disconnected, s, [s, conn] {
                delete conn;
                s->deleteLater();
            });
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, conn] { Read(s, *conn); });
            s->write("220 localhost test SMTP\r\n");
        }
    }

    void Read(QTcpSocket* s, Conn& c)
    {
        // An incomplete line stays in the socket's buffer until a later readyRead completes it.
        while (s->canReadLine()) {
            QByteArray line = s->readLine();
            if (line.endsWith("\r\n"))
                line.chop(2);
            // A copy taken per line: SetCues() takes effect from the next line on, and the lock is
            // not held while the line is handled.
            Cues cues;
            {
                QMutexLocker lock(&m_mutex);
                cues = m_cues;
            }
            // Checked before the verbs, so a line of mail text such as "QUIT" is stored and not
            // obeyed.
            if (c.inData) {
                if (line == ".") {
                    c.inData = false;
                    if (cues.refuseData) {
                        s->write("554 message refused\r\n");
                    } else {
                        QMutexLocker lock(&m_mutex);
                        // Stored before the 250 goes out, so a test whose client has seen the
                        // reply finds the mail in Mails() without waiting.
                        m_mails << c.mail;
                        s->write("250 queued\r\n");
                    }
                    c.mail = Mail();
                } else {
                    c.mail.data += line + "\r\n";
                }
                continue;
            }
            if (c.authStep == 1) {
                c.mail.authUser = QByteArray::fromBase64(line);
                c.authStep = 2;
                s->write("334 UGFzc3dvcmQ6\r\n");
                continue;
            }
            if (c.authStep == 2) {
                c.mail.authPassword = QByteArray::fromBase64(line);
                c.authStep = 0;
                Authenticated(s, c, cues);
                continue;
            }
            const QByteArray verb = line.split(' ').value(0).toUpper();
            {
                QMutexLocker lock(&m_mutex);
                // Ten characters hold "AUTH PLAIN" or "AUTH LOGIN" and cut off the credentials
                // after them.
                m_commands << QString::fromUtf8(verb == "AUTH" ? line.left(10) : line);
            }
            // Comes after the recording, so Commands() shows the stalled command. The connection
            // stays open, which leaves the client only its own time limit.
            if (!cues.stallAt.isEmpty() && verb == cues.stallAt)
                continue;
            if (verb == "EHLO" || verb == "HELO") {
                QByteArray reply = "250-localhost\r\n";
                if (cues.offerStartTls)
                    reply += "250-STARTTLS\r\n";
                // "250-" announces a further line and "250 " ends the reply, so the fixed 8BITMIME
                // line comes last and the optional one goes in before it.
                reply += "250-AUTH " + cues.authMechs + "\r\n250 8BITMIME\r\n";
                s->write(reply);
            } else if (verb == "AUTH") {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.value(1).toUpper() == "PLAIN") {
                    // The token is an identity, the user and the password parted by NUL bytes: an
                    // empty identity, "mailer" and "pw" give parts 0, 1 and 2. value() yields an
                    // empty array for a missing part instead of reading past the end.
                    const QList<QByteArray> token = QByteArray::fromBase64(parts.value(2)).split('\0');
                    c.mail.authUser = token.value(1);
                    c.mail.authPassword = token.value(2);
                    Authenticated(s, c, cues);
                } else if (parts.value(1).toUpper() == "LOGIN") {
                    c.authStep = 1;
                    s->write("334 VXNlcm5hbWU6\r\n");
                } else {
                    s->write("504 unknown mechanism\r\n");
                }
            } else if (verb == "MAIL") {
                c.mail.from = Address(line);
                s->write("250 ok\r\n");
            } else if (verb == "RCPT") {
                const QByteArray to = Address(line);
                if (!cues.refuseRecipient.isEmpty() && to == cues.refuseRecipient) {
                    s->write("550 no such user\r\n");
                } else {
                    c.mail.to << to;
                    s->write("250 ok\r\n");
                }
            } else if (verb == "DATA") {
                c.inData = true;
                s->write("354 go ahead\r\n");
            } else if (verb == "QUIT") {
                s->write("221 bye\r\n");
                s->disconnectFromHost();
                // The disconnect can fire at once and delete the Conn behind c, so the loop must
                // not go round again.
                return;
            } else if (verb == "RSET" || verb == "NOOP") {
                s->write("250 ok\r\n");
            } else {
                s->write("502 not implemented\r\n");
            }
        }
    }

    static void Authenticated(QTcpSocket* s, Conn& c, const Cues& cues)
    {
        const bool ok = !cues.refuseAuth && c.mail.authUser == cues.user && c.mail.authPassword == cues.password;
        s->write(ok ? "235 ok\r\n" : "535 authentication failed\r\n");
    }

    // Takes the text between the angle brackets: in "MAIL FROM:<a@b>" they stand at 10 and 14, so
    // mid(11, 3) gives "a@b". Parameters after the bracket are ignored, and a line without
    // brackets gives an empty address.
    static QByteArray Address(const QByteArray& line)
    {
        const int from = line.indexOf('<');
        const int to = line.indexOf('>', from);
        return from >= 0 && to > from ? line.mid(from + 1, to - from - 1) : QByteArray();
    }

    QThread m_thread;
    QObject m_anchor;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    // Mutable so that the const getters can lock it.
    mutable QMutex m_mutex;
    Cues m_cues;
    QList<Mail> m_mails;
    QStringList m_commands;
};
