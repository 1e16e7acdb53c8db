#pragma once
// The values that fill an empty login form (no stored server, user or
// password): group "LoginDefaults" of "config.ini". They are written there,
// the password in protected form, the first time they are needed, so that
// an installation can change them without a new build.

#include <QString>

class LoginDefaults
{
public:
    // strIniPath: the settings file ("config.ini" in the user data path).
    explicit LoginDefaults(const QString& strIniPath);

    // Reads the three values, creating the missing keys first.
    void Read(QString& strServer, QString& strUser, QString& strPassword) const;

private:
    QString m_strIniPath;
};
