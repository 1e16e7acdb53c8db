#pragma once
// How the login keeps passwords: only when the operator asked for it (Save
// Password or automatic login), only in the service library's protected
// form, never in a log line.

#include <QString>

#include <string>

class LoginSecret
{
public:
    LoginSecret() = delete;

    // The form to store for a typed password: protected when bSave or bAuto
    // is set, else empty. Empty also when protection fails: a password is
    // never stored in clear.
    static std::string Protect(const QString& strPassword, bool bSave, bool bAuto);
    // The password behind a stored form; empty for an empty or damaged one.
    static QString Reveal(const std::string& strStored);
};
