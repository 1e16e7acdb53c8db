#include "smtpclient.h"

#include "svc/commonutil.h"
#include "svc/mail/mail_testseam.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QSslSocket>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

QAtomicInt s_connectMs(0);
QAtomicInt s_replyMs(0);
QAtomicInt s_totalMs(0);

const int kErrRecipient = 2042;
const int kErrRefused = 5042;
const int kErrTimeout = 5023;

void mailLog(int level, int line, const QString& text)
{
    CServiceManager::SysLog(0, nullptr, level, "smtpclient", line, text);
}

// Wipes a buffer that held the password.
void wipe(QByteArray& bytes)
{
    std::fill(bytes.begin(), bytes.end(), '\0');
    bytes.clear();
}

class Session
{
public:
    Session(const CSmtpClient::Limits& limits) : m_limits(limits) { m_total.start(); }

    int Connect(const QString& host, quint16 port, bool implicitTls)
    {
        if (implicitTls)
            m_socket.connectToHostEncrypted(host, port);
        else
            m_socket.connectToHost(host, port);
        if (!m_socket.waitForConnected(Budget(m_limits.connectMs)))
            return TimedOut() || m_socket.error() == QAbstractSocket::SocketTimeoutError ? kErrTimeout
                                                                                           : SVC_ERR_NETWORK;
        if (implicitTls && !m_socket.waitForEncrypted(Budget(m_limits.connectMs)))
            return SVC_ERR_NETWORK;
        return SVC_OK;
    }

    // Reads one reply (all its lines); code 0 when none came in time.
    int Reply(int& code, QStringList* lines = nullptr)
    {
        code = 0;
        for (;;) {
            while (m_socket.canReadLine()) {
                const QByteArray line = m_socket.readLine().trimmed();
                if (line.size() < 3)
                    return kErrRefused;
                bool ok = false;
                const int n = line.left(3).toInt(&ok);
                if (!ok)
                    return kErrRefused;
                if (lines)
                    *lines << QString::fromUtf8(line.mid(4));
                if (line.size() == 3 || line.at(3) != '-') {
                    code = n;
                    return SVC_OK;
                }
            }
            const int budget = Budget(m_limits.replyMs);
            if (budget <= 0)
                return kErrTimeout;
            if (!m_socket.waitForReadyRead(budget))
                return m_socket.state() == QAbstractSocket::ConnectedState || TimedOut() ? kErrTimeout
                                                                                          : SVC_ERR_NETWORK;
        }
    }

    int Write(const QByteArray& bytes)
    {
        if (m_socket.write(bytes) != bytes.size())
            return SVC_ERR_NETWORK;
        while (m_socket.bytesToWrite() > 0) {
            const int budget = Budget(m_limits.replyMs);
            if (budget <= 0 || !m_socket.waitForBytesWritten(budget))
                return TimedOut() ? kErrTimeout : SVC_ERR_NETWORK;
        }
        return SVC_OK;
    }

    // Sends a command and expects a reply in [okLow, okHigh]; failCode when
    // the server answers otherwise.
    int Command(const QByteArray& cmd, int okLow, int okHigh, int failCode, QStringList* lines = nullptr)
    {
        if (int rc = Write(cmd + "\r\n"))
            return rc;
        int code = 0;
        if (int rc = Reply(code, lines))
            return rc;
        return code >= okLow && code <= okHigh ? SVC_OK : failCode;
    }

    int StartTls()
    {
        if (int rc = Command("STARTTLS", 220, 220, kErrRefused))
            return rc;
        m_socket.startClientEncryption();
        return m_socket.waitForEncrypted(Budget(m_limits.replyMs)) ? SVC_OK : SVC_ERR_NETWORK;
    }

    void Quit()
    {
        if (m_socket.state() == QAbstractSocket::ConnectedState) {
            m_socket.write("QUIT\r\n");
            m_socket.waitForBytesWritten(std::min(1000, std::max(1, Budget(1000))));
        }
        m_socket.abort();
    }

private:
    bool TimedOut() const { return m_total.elapsed() >= m_limits.totalMs; }
    // The wait allowed now: the step's limit within what is left of the whole.
    int Budget(int stepMs) const
    {
        const qint64 left = m_limits.totalMs - m_total.elapsed();
        return static_cast<int>(std::max<qint64>(0, std::min<qint64>(stepMs, left)));
    }

    CSmtpClient::Limits m_limits;
    QElapsedTimer m_total;
    QSslSocket m_socket;
};

QByteArray quotedAddress(const std::string& address)
{
    return "<" + QByteArray::fromStdString(address) + ">";
}

} // namespace

namespace svc_test {
void SetMailTimeLimits(int connectMs, int replyMs, int totalMs)
{
    s_connectMs = connectMs;
    s_replyMs = replyMs;
    s_totalMs = totalMs;
}
} // namespace svc_test

CSmtpClient::Limits CSmtpClient::CurrentLimits()
{
    Limits limits;
    if (s_connectMs.loadAcquire() > 0)
        limits.connectMs = s_connectMs.loadAcquire();
    if (s_replyMs.loadAcquire() > 0)
        limits.replyMs = s_replyMs.loadAcquire();
    if (s_totalMs.loadAcquire() > 0)
        limits.totalMs = s_totalMs.loadAcquire();
    return limits;
}

void CSmtpClient::SetLimits(const Limits& limits)
{
    svc_test::SetMailTimeLimits(limits.connectMs, limits.replyMs, limits.totalMs);
}

bool CSmtpClient::HasLineBreak(const std::string& text)
{
    return text.find('\r') != std::string::npos || text.find('\n') != std::string::npos;
}

QByteArray CSmtpClient::EncodedSubject(const std::string& subject)
{
    const QByteArray raw = QByteArray::fromStdString(subject);
    bool plain = true;
    for (char c : raw) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) {
            plain = false;
            break;
        }
    }
    if (plain && !raw.contains("=?"))
        return raw;
    return "=?UTF-8?B?" + raw.toBase64() + "?=";
}

QByteArray CSmtpClient::DotStuffed(const QByteArray& body)
{
    // Lines end with CRLF; a line that starts with "." gets a second one.
    QByteArray text = body;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QByteArray out;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith('.'))
            out += '.';
        out += line;
        out += "\r\n";
    }
    return out;
}

int CSmtpClient::Send(const CEmailParam& account, const CEmailLetter& letter)
{
    std::vector<std::string> recipients;
    for (const std::string* r : {&account.strReceiver1, &account.strReceiver2, &account.strReceiver3}) {
        if (!r->empty())
            recipients.push_back(*r);
    }
    const std::string& sender = account.strSender.empty() ? account.strMailUser : account.strSender;
    if (account.strSmtpServer.empty() || recipients.empty() || account.nSmtpPort <= 0 || account.nSmtpPort > 65535)
        return SVC_ERR_INVALID_PARAM;
    for (const std::string* text : {&account.strSmtpServer, &sender, &letter.strSubject, &account.strMailUser}) {
        if (HasLineBreak(*text))
            return SVC_ERR_INVALID_PARAM;
    }
    for (const std::string& r : recipients) {
        if (HasLineBreak(r))
            return SVC_ERR_INVALID_PARAM;
    }

    const Limits limits = CurrentLimits();
    Session s(limits);
    const quint16 port = static_cast<quint16>(account.nSmtpPort);
    const bool tls = account.bEnableSsl == 1;
    const bool implicitTls = tls && port == 465;
    const QString host = QString::fromStdString(account.strSmtpServer);
    int rc = s.Connect(host, port, implicitTls);
    int code = 0;
    if (!rc)
        rc = s.Reply(code);
    if (!rc && code != 220)
        rc = kErrRefused;
    QStringList ehlo;
    const QByteArray helo = "EHLO " + (QHostInfo::localHostName().isEmpty() ? QByteArray("localhost")
                                                                              : QHostInfo::localHostName().toUtf8());
    if (!rc)
        rc = s.Command(helo, 250, 250, kErrRefused, &ehlo);
    if (!rc && tls && !implicitTls) {
        const bool offered = std::any_of(ehlo.begin(), ehlo.end(), [](const QString& l) {
            return l.trimmed().compare(QLatin1String("STARTTLS"), Qt::CaseInsensitive) == 0;
        });
        rc = offered ? s.StartTls() : kErrRefused;
        if (!rc) {
            ehlo.clear();
            rc = s.Command(helo, 250, 250, kErrRefused, &ehlo);
        }
    }
    if (!rc && account.bEnableAuth == 1) {
        QByteArray password;
        {
            std::string plain;
            if (CCommonUtil::Decrypt(account.strMailPassword, plain) == 0)
                password = QByteArray::fromStdString(plain);
            else
                password = QByteArray::fromStdString(account.strMailPassword);
            std::fill(plain.begin(), plain.end(), '\0');
        }
        const QByteArray user = QByteArray::fromStdString(account.strMailUser);
        QString mechs;
        for (const QString& l : ehlo) {
            if (l.startsWith(QLatin1String("AUTH"), Qt::CaseInsensitive))
                mechs += l.toUpper() + QLatin1Char(' ');
        }
        if (mechs.contains(QLatin1String(" PLAIN")) || !mechs.contains(QLatin1String(" LOGIN"))) {
            QByteArray token = QByteArray(1, '\0') + user + QByteArray(1, '\0') + password;
            QByteArray cmd = "AUTH PLAIN " + token.toBase64();
            rc = s.Command(cmd, 235, 235, SVC_ERR_WRONG_LOGIN);
            wipe(token);
            wipe(cmd);
        } else {
            rc = s.Command("AUTH LOGIN", 334, 334, SVC_ERR_WRONG_LOGIN);
            if (!rc)
                rc = s.Command(user.toBase64(), 334, 334, SVC_ERR_WRONG_LOGIN);
            if (!rc) {
                QByteArray cmd = password.toBase64();
                rc = s.Command(cmd, 235, 235, SVC_ERR_WRONG_LOGIN);
                wipe(cmd);
            }
        }
        wipe(password);
    }
    if (!rc)
        rc = s.Command("MAIL FROM:" + quotedAddress(sender), 250, 250, kErrRefused);
    for (const std::string& r : recipients) {
        if (rc)
            break;
        rc = s.Command("RCPT TO:" + quotedAddress(r), 250, 251, kErrRecipient);
    }
    if (!rc)
        rc = s.Command("DATA", 354, 354, kErrRefused);
    if (!rc) {
        QByteArray to;
        for (const std::string& r : recipients)
            to += (to.isEmpty() ? "" : ", ") + quotedAddress(r);
        QByteArray message;
        message += "From: " + quotedAddress(sender) + "\r\n";
        message += "To: " + to + "\r\n";
        message += "Subject: " + EncodedSubject(letter.strSubject) + "\r\n";
        message += "MIME-Version: 1.0\r\n";
        message += "Content-Type: text/plain; charset=UTF-8\r\n";
        message += "Content-Transfer-Encoding: 8bit\r\n\r\n";
        message += DotStuffed(QByteArray::fromStdString(letter.strContent));
        rc = s.Write(message);
        if (!rc)
            rc = s.Command(".", 250, 250, kErrRefused);
    }
    s.Quit();
    if (rc)
        mailLog(4, __LINE__, QStringLiteral("Mail to %1 recipient(s) through %2:%3 failed (%4)")
                                 .arg(recipients.size())
                                 .arg(host)
                                 .arg(port)
                                 .arg(rc));
    return rc;
}
