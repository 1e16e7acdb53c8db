#pragma once
// The discovery switches of "config.ini": group "DevSearch" (mode 0,
// encoders) or "DevDcSearch" (mode 1, decoders), keys "EnableAuto",
// "EnableSection", "StartAddress", "EndAddress".

#include <QString>

struct DiscoverySettings
{
    bool bAuto = true;
    bool bSection = false;
    QString strStart = QStringLiteral("192.168.0.1");
    QString strEnd = QStringLiteral("192.168.0.255");

    static QString File();
    static QString GroupOf(int nMode);
    // With bDefaults a missing key reads its default, else false or empty.
    static DiscoverySettings Read(int nMode, bool bDefaults);
    void Write(int nMode) const;
};
