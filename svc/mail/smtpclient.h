#pragma once
// A small SMTP client on the calling thread: EHLO, STARTTLS or implicit TLS
// (port 465), AUTH PLAIN or LOGIN, one RCPT per filled recipient, a UTF-8
// plain-text body, QUIT. Every wait has a time limit. The password comes
// sealed or plain and is opened in memory only.

#include "svc/mail/beans_mail.h"
#include "svc/settings/beans_settings.h"

class CSmtpClient
{
public:
    struct Limits
    {
        int connectMs = 10000;
        int replyMs = 15000;
        int totalMs = 60000;
    };
    static Limits CurrentLimits();
    static void SetLimits(const Limits& limits);

    // 0, or a result code: 2 bad input (line breaks in an address or the
    // subject, no recipient, no server), 2035 connection failed, 5023 time
    // limit, 5013 authentication refused, 2042 recipient refused, 5042 the
    // server refused the mail or the protocol broke.
    static int Send(const CEmailParam& account, const CEmailLetter& letter);

    // The parts that need no server (tests read them too).
    static bool HasLineBreak(const std::string& text);
    static QByteArray EncodedSubject(const std::string& subject);
    static QByteArray DotStuffed(const QByteArray& body);
};
