#pragma once
// The server addresses used before: group "Login", key "Servers" of an INI
// file, joined by "$". Splitting keeps empty parts; comparisons are
// case-sensitive.

#include <QString>
#include <QStringList>

class ServerHistory
{
public:
    // strIniPath: the settings file ("config.ini" in the user data path).
    explicit ServerHistory(const QString& strIniPath);

    // "config.ini" in the user data path.
    static QString DefaultIniPath();

    // The stored addresses in stored order; empty when nothing is stored.
    QStringList Load() const;
    // Appends the address unless it is listed already. An empty address or
    // one holding the separator is not stored. True when the file changed.
    bool Add(const QString& strAddr) const;
    // Removes every entry equal to the address. True when the file changed.
    bool Remove(const QString& strAddr) const;

private:
    QString ReadRaw() const;
    bool WriteRaw(const QString& strValue) const;

    QString m_strIniPath;
};
