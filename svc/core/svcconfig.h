#pragma once
// Process-wide settings of the service library: folders taken from the
// command line and from test overrides, and the clock. Thread-safe.

#include "svc/core/beans_core.h"

#include <QString>
#include <functional>

class CSvcConfig
{
public:
    static CSvcConfig& Instance();

    void SetArguments(const QString& dataDir, const QString& siteFile);
    QString ArgDataDir() const;
    QString ArgSiteFile() const;

    void SetModuleOverride(const QString& path);
    QString ModuleOverride() const;
    void SetDataOverride(const QString& path);
    QString DataOverride() const;
    void SetSiteOverride(const QString& path);
    QString SiteOverride() const;

    void SetClock(std::function<N_TIME_T()> clock);
    N_TIME_T Now() const;

private:
    CSvcConfig() = default;
    struct Data;
    Data& data() const;
};
